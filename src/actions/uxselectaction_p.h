#pragma once

#include "uxselectaction.h"

#include <QList>

class QComboBox;
class QToolButton;

// State of a select action; the font actions derive their private classes from it.
class UxSelectActionPrivate
{
    Q_DECLARE_PUBLIC(UxSelectAction)
public:
    explicit UxSelectActionPrivate(UxSelectAction *q);
    virtual ~UxSelectActionPrivate();

    void init();
    void comboBoxDeleted(QComboBox *combo);
    void comboBoxCurrentIndexChanged(QComboBox *combo, int index);
    int trueCurrentItem() const;
    void copyHelpTexts(QWidget *widget) const;

    // The text of an action with accelerator markers dropped.
    static QString dropAmpersands(const QString &text);
    // Every "&" doubled.
    static QString escapeAmpersands(const QString &text);

    bool edit = false;
    bool menuAccelsEnabled = true;
    int comboWidth = -1;
    int maxComboViewCount = -1;
    UxSelectAction::ToolBarMode toolBarMode = UxSelectAction::ComboBoxMode;
    QToolButton::ToolButtonPopupMode toolButtonPopupMode = QToolButton::InstantPopup;
    QActionGroup *actionGroup;
    QList<QToolButton *> buttons;
    QList<QComboBox *> comboBoxes;
    UxSelectAction *q_ptr;
};
