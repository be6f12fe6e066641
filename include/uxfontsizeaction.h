#pragma once

#include <tandril_export.h>

#include <uxselectaction.h>

class UxFontSizeActionPrivate;

/**
 * An editable select action of point sizes, filled with QFontDatabase::standardSizes(). A size
 * the user picks or types is reported as a number by fontSizeChanged().
 * @code
 * auto *sizeAction = new UxFontSizeAction(tr("Font Size"), this);
 * sizeAction->setFontSize(12);
 * connect(sizeAction, &UxFontSizeAction::fontSizeChanged, editor, &Editor::setPointSize);
 * @endcode
 */
class TANDRIL_EXPORT UxFontSizeAction : public UxSelectAction
{
    Q_OBJECT
    /// The current font size in points; 0 when none is chosen.
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize)

public:
    /// The standard sizes.
    explicit UxFontSizeAction(QObject *parent);
    /// The standard sizes, with @p text.
    UxFontSizeAction(const QString &text, QObject *parent);
    /// The standard sizes, with @p icon and @p text.
    UxFontSizeAction(const QIcon &icon, const QString &text, QObject *parent);
    ~UxFontSizeAction() override;

    /// The current size; 0 when none is chosen or its text is not a whole number.
    int fontSize() const;
    /**
     * Makes @p size current, inserting it in ascending order when it is not listed. Sizes of 0
     * and below are refused with a warning.
     */
    void setFontSize(int size);

Q_SIGNALS:
    /// The user chose @p size (0 for a text that is not a whole number).
    void fontSizeChanged(int size);

protected Q_SLOTS:
    /// Emits fontSizeChanged(), then the select action's three signals.
    void slotActionTriggered(QAction *action) override;

private:
    Q_DECLARE_PRIVATE(UxFontSizeAction)
};
