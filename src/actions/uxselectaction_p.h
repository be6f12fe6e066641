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

    // While a batch runs, combo boxes skip their per-action work and are rebuilt once when the
    // outermost batch ends. Batches nest.
    void beginBatch();
    void endBatch();
    void refillComboBox(QComboBox *combo);

    // The text of an action with accelerator markers dropped.
    static QString dropAmpersands(const QString &text);
    // Every "&" doubled.
    static QString escapeAmpersands(const QString &text);

    UxSelectAction *const q_ptr;
    bool edit = false;
    bool menuAccelsEnabled = true;
    int comboWidth = -1;
    int maxComboViewCount = -1;
    UxSelectAction::ToolBarMode toolBarMode = UxSelectAction::ComboBoxMode;
    QToolButton::ToolButtonPopupMode toolButtonPopupMode = QToolButton::InstantPopup;
    QActionGroup *const actionGroup;
    QList<QToolButton *> buttons;
    QList<QComboBox *> comboBoxes;
    QList<QComboBox *> staleComboBoxes;
    int batchDepth = 0;
};

// A batch of the select action for the length of a scope.
class UxSelectActionBatch
{
public:
    explicit UxSelectActionBatch(UxSelectActionPrivate *d)
        : m_d(d)
    {
        m_d->beginBatch();
    }
    ~UxSelectActionBatch() { m_d->endBatch(); }
    UxSelectActionBatch(const UxSelectActionBatch &) = delete;
    UxSelectActionBatch &operator=(const UxSelectActionBatch &) = delete;

private:
    UxSelectActionPrivate *const m_d;
};
