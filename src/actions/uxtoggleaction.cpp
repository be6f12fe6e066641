/*
 * Implements a checkable action that can present a second set of texts while it is checked. The
 * toggled signal, connected in the constructor, runs slotToggled, which swaps the action's own
 * values with those held in checkedItem.
 */
#include "actions/uxtoggleaction_p.h"

UxToggleAction::UxToggleAction(QObject *parent)
    : UxToggleAction(*new UxToggleActionPrivate(this), parent)
{
}

UxToggleAction::UxToggleAction(const QString &text, QObject *parent)
    : UxToggleAction(parent)
{
    setText(text);
}

UxToggleAction::UxToggleAction(const QIcon &icon, const QString &text, QObject *parent)
    : UxToggleAction(parent)
{
    setIcon(icon);
    setText(text);
}

UxToggleAction::UxToggleAction(UxToggleActionPrivate &dd, QObject *parent)
    : QAction(parent)
    , d_ptr(&dd)
{
    setCheckable(true);
    connect(this, &QAction::toggled, this, &UxToggleAction::slotToggled);
}

UxToggleAction::~UxToggleAction() = default;

void UxToggleAction::setCheckedState(const UxGuiItem &checkedItem)
{
    Q_D(UxToggleAction);
    d->checkedItem = std::make_unique<UxGuiItem>(checkedItem);
}

void UxToggleAction::slotToggled(bool)
{
    Q_D(UxToggleAction);
    // Without a checked item the action looks the same in both states.
    if (!d->checkedItem)
        return;
    // The item doubles as storage for the values not on show. With text "Show" and item text
    // "Hide", checking puts "Hide" on the action and "Show" in the item.
    UxGuiItem &item = *d->checkedItem;
    const QString previousText = text();
    setText(item.text());
    item.setText(previousText);
    const QString previousToolTip = toolTip();
    setToolTip(item.toolTip());
    item.setToolTip(previousToolTip);
    if (item.hasIcon()) {
        const QIcon previousIcon = icon();
        setIcon(item.icon());
        item.setIcon(previousIcon);
    }
}
