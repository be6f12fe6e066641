#pragma once

#include <tandril_export.h>

#include <QAction>
#include <memory>

class UxGuiItem;
class UxToggleActionPrivate;

/**
 * A checkable action that can swap its text, tool tip and icon with a second look, the
 * checked-state item, whenever it toggles: the item always holds the look that is not shown.
 * @code
 * auto *lock = new UxToggleAction(tr("Lock"), this);
 * lock->setCheckedState(UxGuiItem(tr("Unlock")));
 * @endcode
 */
class TANDRIL_EXPORT UxToggleAction : public QAction
{
    Q_OBJECT

public:
    /// A checkable action.
    explicit UxToggleAction(QObject *parent);
    /// A checkable action with @p text.
    UxToggleAction(const QString &text, QObject *parent);
    /// A checkable action with @p icon and @p text.
    UxToggleAction(const QIcon &icon, const QString &text, QObject *parent);
    ~UxToggleAction() override;

    /**
     * The look to swap in when the action toggles: its text and tool tip always, its icon only
     * when it has one. Replaces an earlier item.
     */
    void setCheckedState(const UxGuiItem &checkedItem);

protected Q_SLOTS:
    /// Swaps the action's look with the checked-state item.
    virtual void slotToggled(bool checked);

protected:
    /// For subclasses with a private class derived from UxToggleActionPrivate.
    UxToggleAction(UxToggleActionPrivate &dd, QObject *parent);

    /// The private object, shared with subclasses.
    const std::unique_ptr<UxToggleActionPrivate> d_ptr;

private:
    Q_DECLARE_PRIVATE(UxToggleAction)
};
