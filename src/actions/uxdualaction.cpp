/*
 * An action with two states, each with its own icon, text and tool tip. The setters of these looks
 * go through changeLook, which edits the stored look and copies it to the QAction only when that
 * state is the one shown. setActive switches the state; a trigger reaches it through the private
 * triggered(), unless automatic toggling is off. activeChanged reports each switch, and
 * activeChangedByUser follows it when a trigger was the cause.
 */
#include "uxdualaction.h"

#include <QPointer>

class UxDualActionPrivate
{
    Q_DECLARE_PUBLIC(UxDualAction)
public:
    explicit UxDualActionPrivate(UxDualAction *q)
        : q_ptr(q)
    {
    }

    void init();
    void applyLook();
    void triggered();
    UxGuiItem &item(bool active) { return active ? activeItem : inactiveItem; }
    // Runs change on the look of the given state and shows it again when it is the one shown.
    template<typename Change>
    void changeLook(bool active, Change change)
    {
        change(item(active));
        // The parameter hides the member of the same name, so the state now shown has to be read
        // through this->.
        if (active == this->active)
            applyLook();
    }

    UxDualAction *const q_ptr;
    UxGuiItem inactiveItem;
    UxGuiItem activeItem;
    bool autoToggle = true;
    bool active = false;
};

void UxDualActionPrivate::init()
{
    Q_Q(UxDualAction);
    QObject::connect(q, &QAction::triggered, q, [this] { triggered(); });
}

// Only these three properties are copied; whatever else is set on the QAction stays the same in
// both states.
void UxDualActionPrivate::applyLook()
{
    Q_Q(UxDualAction);
    const UxGuiItem &look = item(active);
    q->setIcon(look.icon());
    q->setText(look.text());
    q->setToolTip(look.toolTip());
}

void UxDualActionPrivate::triggered()
{
    Q_Q(UxDualAction);
    if (!autoToggle)
        return;
    // A slot connected to activeChanged may delete the action, after which neither q nor active
    // may be used.
    QPointer<UxDualAction> guard(q);
    q->setActive(!active);
    // setActive has stored the new state by now, so a trigger in the inactive state reports true.
    if (guard)
        Q_EMIT q->activeChangedByUser(active);
}

UxDualAction::UxDualAction(QObject *parent)
    : QAction(parent)
    , d_ptr(new UxDualActionPrivate(this))
{
    Q_D(UxDualAction);
    d->init();
}

UxDualAction::UxDualAction(const QString &inactiveText, const QString &activeText, QObject *parent)
    : UxDualAction(parent)
{
    Q_D(UxDualAction);
    // Written straight to the items and not through changeLook, so that the look is applied once,
    // after both texts are set.
    d->inactiveItem.setText(inactiveText);
    d->activeItem.setText(activeText);
    d->applyLook();
}

UxDualAction::~UxDualAction() = default;

void UxDualAction::setActiveGuiItem(const UxGuiItem &item)
{
    Q_D(UxDualAction);
    d->changeLook(true, [&](UxGuiItem &look) { look = item; });
}

UxGuiItem UxDualAction::activeGuiItem() const
{
    Q_D(const UxDualAction);
    return d->activeItem;
}

void UxDualAction::setInactiveGuiItem(const UxGuiItem &item)
{
    Q_D(UxDualAction);
    d->changeLook(false, [&](UxGuiItem &look) { look = item; });
}

UxGuiItem UxDualAction::inactiveGuiItem() const
{
    Q_D(const UxDualAction);
    return d->inactiveItem;
}

void UxDualAction::setActiveIcon(const QIcon &icon)
{
    Q_D(UxDualAction);
    d->changeLook(true, [&](UxGuiItem &look) { look.setIcon(icon); });
}

QIcon UxDualAction::activeIcon() const
{
    Q_D(const UxDualAction);
    return d->activeItem.icon();
}

void UxDualAction::setInactiveIcon(const QIcon &icon)
{
    Q_D(UxDualAction);
    d->changeLook(false, [&](UxGuiItem &look) { look.setIcon(icon); });
}

QIcon UxDualAction::inactiveIcon() const
{
    Q_D(const UxDualAction);
    return d->inactiveItem.icon();
}

void UxDualAction::setActiveText(const QString &text)
{
    Q_D(UxDualAction);
    d->changeLook(true, [&](UxGuiItem &look) { look.setText(text); });
}

QString UxDualAction::activeText() const
{
    Q_D(const UxDualAction);
    return d->activeItem.text();
}

void UxDualAction::setInactiveText(const QString &text)
{
    Q_D(UxDualAction);
    d->changeLook(false, [&](UxGuiItem &look) { look.setText(text); });
}

QString UxDualAction::inactiveText() const
{
    Q_D(const UxDualAction);
    return d->inactiveItem.text();
}

void UxDualAction::setActiveToolTip(const QString &toolTip)
{
    Q_D(UxDualAction);
    d->changeLook(true, [&](UxGuiItem &look) { look.setToolTip(toolTip); });
}

QString UxDualAction::activeToolTip() const
{
    Q_D(const UxDualAction);
    return d->activeItem.toolTip();
}

void UxDualAction::setInactiveToolTip(const QString &toolTip)
{
    Q_D(UxDualAction);
    d->changeLook(false, [&](UxGuiItem &look) { look.setToolTip(toolTip); });
}

QString UxDualAction::inactiveToolTip() const
{
    Q_D(const UxDualAction);
    return d->inactiveItem.toolTip();
}

void UxDualAction::setIconForStates(const QIcon &icon)
{
    // Each call changes one stored look; only the one of the current state reaches the visible
    // icon.
    setInactiveIcon(icon);
    setActiveIcon(icon);
}

void UxDualAction::setAutoToggle(bool autoToggle)
{
    Q_D(UxDualAction);
    d->autoToggle = autoToggle;
}

bool UxDualAction::autoToggle() const
{
    Q_D(const UxDualAction);
    return d->autoToggle;
}

bool UxDualAction::isActive() const
{
    Q_D(const UxDualAction);
    return d->active;
}

void UxDualAction::setActive(bool state)
{
    Q_D(UxDualAction);
    // Setting the state that already holds emits nothing, which also ends a loop between two
    // actions that set each other.
    if (state == d->active)
        return;
    // State and look are both in place before the signal goes out, so a slot that asks isActive()
    // gets the new value.
    d->active = state;
    d->applyLook();
    Q_EMIT activeChanged(state);
}
