/*
 * Builds a bar of checkable tabs with optional buttons in front of them, set apart by a separator.
 * The public class owns the buttons and the separator and passes tab calls on to an inner frame,
 * which keeps the tab list, the style and the position that new tabs are created with. Tabs and
 * buttons are found by the caller's id through a linear search. The separator follows the buttons'
 * visibility through updateSeparator(). At the end, accessible interfaces for the bar and its tabs
 * are registered at application startup.
 */
#include "uxmultitabbar.h"
#include "uxmultitabbarbutton_p.h"
#include "uxmultitabbarinternal.h"

#include "frame/uxaccessiblefactory.h"
#include "frame/uxtextfunctions.h"

#include <uxmultitabbarbutton.h>
#include <uxmultitabbartab.h>

#include <QAccessibleWidget>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

class UxMultiTabBarPrivate
{
    Q_DECLARE_PUBLIC(UxMultiTabBar)
public:
    UxMultiTabBarPrivate(UxMultiTabBar *q, UxMultiTabBar::UxMultiTabBarPosition position)
        : q_ptr(q)
        , position(position)
    {
    }

    void init();

    UxMultiTabBar *const q_ptr;
    UxMultiTabBarInternal *internal = nullptr;
    QBoxLayout *layout = nullptr;
    QFrame *separator = nullptr;
    // In the order of appending, which is the reverse of the order on screen.
    QList<UxMultiTabBarButton *> buttons;
    UxMultiTabBar::UxMultiTabBarPosition position;
};

static bool isVerticalPosition(UxMultiTabBar::UxMultiTabBarPosition pos)
{
    return pos == UxMultiTabBar::Left || pos == UxMultiTabBar::Right;
}

// The position decides the layout direction and size policy once, here. Widgets go in at index 0,
// the frame first and the separator second, and appendButton() does the same: after buttons A and
// B the order is B, A, separator, tabs.
void UxMultiTabBarPrivate::init()
{
    Q_Q(UxMultiTabBar);
    if (isVerticalPosition(position)) {
        layout = new QVBoxLayout(q);
        q->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    } else {
        layout = new QHBoxLayout(q);
        q->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    internal = new UxMultiTabBarInternal(q, position);
    internal->setObjectName(QStringLiteral("internal"));
    internal->setPosition(position);
    internal->setStyle(UxMultiTabBar::VSNET);
    layout->insertWidget(0, internal);

    separator = new QFrame(q);
    separator->setObjectName(QStringLiteral("separator"));
    layout->insertWidget(0, separator);
    // 4 pixels across the line: its height on a vertical bar, its width on a horizontal one
    // (a fixed height alone would leave it without any width there).
    if (isVerticalPosition(position))
        separator->setFixedHeight(4);
    else
        separator->setFixedWidth(4);
    separator->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    separator->setLineWidth(2);
    separator->hide();

    q->updateGeometry();
}

UxMultiTabBarInternal::UxMultiTabBarInternal(QWidget *parent, UxMultiTabBar::UxMultiTabBarPosition pos)
    : QFrame(parent)
    , position(pos)
{
    if (isVerticalPosition(pos))
        layout = new QVBoxLayout(this);
    else
        layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The stretch takes up the spare room, so the tabs stay packed at the start.
    layout->addStretch();
    setFrameStyle(QFrame::NoFrame);
    setBackgroundRole(QPalette::Window);
}

UxMultiTabBarInternal::~UxMultiTabBarInternal()
{
    qDeleteAll(tabs);
    tabs.clear();
}

// Ids are not checked for uniqueness when tabs are added; with duplicates the first one added is
// found, and removeTab() likewise removes just that one.
UxMultiTabBarTab *UxMultiTabBarInternal::tab(int id) const
{
    for (UxMultiTabBarTab *tab : tabs) {
        if (tab->id() == id)
            return tab;
    }
    return nullptr;
}

void UxMultiTabBarInternal::appendTab(const QIcon &icon, int id, const QString &text)
{
    auto *tab = new UxMultiTabBarTab(icon, text, id, this, position, style);
    // With two tabs present, the third makes tabs.size() 3 and goes in at layout index 2, where
    // the stretch was. This needs the list and the layout to stay in step, so a removed tab has to
    // leave both.
    tabs.append(tab);
    // Before the stretch, which stays last.
    layout->insertWidget(tabs.size() - 1, tab);
    tab->show();
}

void UxMultiTabBarInternal::removeTab(int id)
{
    for (int i = 0; i < tabs.size(); ++i) {
        UxMultiTabBarTab *tab = tabs.at(i);
        if (tab->id() != id)
            continue;
        // Off the list first, so that tab() no longer finds it even while its deletion is pending.
        tabs.removeAt(i);
        // A tab removed from its own click handler is still inside QAbstractButton's event
        // handling: it leaves the bar at once and is deleted when that handling is over.
        if (UxMultiTabBarButtonPrivate::get(tab)->inClick) {
            tab->hide();
            layout->removeWidget(tab);
            tab->deleteLater();
        } else {
            delete tab;
        }
        return;
    }
}

void UxMultiTabBarInternal::setPosition(UxMultiTabBar::UxMultiTabBarPosition pos)
{
    position = pos;
    for (UxMultiTabBarTab *tab : std::as_const(tabs))
        tab->setPosition(pos);
}

void UxMultiTabBarInternal::setStyle(UxMultiTabBar::UxMultiTabBarStyle newStyle)
{
    style = newStyle;
    for (UxMultiTabBarTab *tab : std::as_const(tabs))
        tab->setStyle(newStyle);
    updateGeometry();
}

void UxMultiTabBarInternal::mousePressEvent(QMouseEvent *event)
{
    // Presses beside the tabs go on to the bar and its parents.
    event->ignore();
}

UxMultiTabBar::UxMultiTabBar(QWidget *parent)
    : UxMultiTabBar(Left, parent)
{
}

UxMultiTabBar::UxMultiTabBar(UxMultiTabBarPosition pos, QWidget *parent)
    : QWidget(parent)
    , d_ptr(new UxMultiTabBarPrivate(this, pos))
{
    Q_D(UxMultiTabBar);
    d->init();
}

UxMultiTabBar::~UxMultiTabBar()
{
    Q_D(UxMultiTabBar);
    // Buttons call back into updateSeparator() when they hide: drop the list first.
    const QList<UxMultiTabBarButton *> buttons = d->buttons;
    d->buttons.clear();
    qDeleteAll(buttons);
    // Takes the tabs along while the bar is still whole, rather than later among the children that
    // the QWidget destructor deletes.
    delete d->internal;
    d->internal = nullptr;
}

// The text does not become the button's label, which is left empty; it only names the button for
// screen readers. The result is always 0.
int UxMultiTabBar::appendButton(const QIcon &icon, int id, QMenu *menu, const QString &text)
{
    Q_D(UxMultiTabBar);
    auto *button = new UxMultiTabBarButton(icon, QString(), id, this);
    // A fresh child's default height, which the style then renders as a square icon button.
    button->setFixedWidth(button->height());
    button->setMenu(menu);
    if (!text.isEmpty())
        button->setAccessibleName(text);
    d->buttons.append(button);
    d->layout->insertWidget(0, button);
    button->show();
    d->separator->show();
    return 0;
}

void UxMultiTabBar::removeButton(int id)
{
    Q_D(UxMultiTabBar);
    for (int i = 0; i < d->buttons.size(); ++i) {
        UxMultiTabBarButton *button = d->buttons.at(i);
        if (button->id() != id)
            continue;
        d->buttons.removeAt(i);
        // Deletion waits for the event loop, so a button may be removed from a slot of its own
        // signal. It is off the list already, so button() no longer returns it.
        button->deleteLater();
        if (d->buttons.isEmpty())
            d->separator->hide();
        return;
    }
}

int UxMultiTabBar::appendTab(const QIcon &icon, int id, const QString &text)
{
    Q_D(UxMultiTabBar);
    d->internal->appendTab(icon, id, text);
    return 0;
}

void UxMultiTabBar::removeTab(int id)
{
    Q_D(UxMultiTabBar);
    d->internal->removeTab(id);
}

void UxMultiTabBar::setTab(int id, bool state)
{
    // An unknown id is ignored here, and isTabRaised() answers false for one.
    if (UxMultiTabBarTab *found = tab(id))
        found->setState(state);
}

bool UxMultiTabBar::isTabRaised(int id) const
{
    const UxMultiTabBarTab *found = tab(id);
    return found && found->isChecked();
}

UxMultiTabBarButton *UxMultiTabBar::button(int id) const
{
    Q_D(const UxMultiTabBar);
    for (UxMultiTabBarButton *button : d->buttons) {
        if (button->id() == id)
            return button;
    }
    return nullptr;
}

UxMultiTabBarTab *UxMultiTabBar::tab(int id) const
{
    Q_D(const UxMultiTabBar);
    return d->internal->tab(id);
}

void UxMultiTabBar::setStyle(UxMultiTabBarStyle style)
{
    Q_D(UxMultiTabBar);
    d->internal->setStyle(style);
}

UxMultiTabBar::UxMultiTabBarStyle UxMultiTabBar::tabStyle() const
{
    Q_D(const UxMultiTabBar);
    return d->internal->style;
}

void UxMultiTabBar::setPosition(UxMultiTabBarPosition pos)
{
    Q_D(UxMultiTabBar);
    // The box layouts and the size policy keep the direction chosen at construction; this changes
    // the stored position and that of the tabs.
    d->position = pos;
    d->internal->setPosition(pos);
}

UxMultiTabBar::UxMultiTabBarPosition UxMultiTabBar::position() const
{
    Q_D(const UxMultiTabBar);
    return d->position;
}

void UxMultiTabBar::fontChange(const QFont &)
{
    updateGeometry();
}

void UxMultiTabBar::paintEvent(QPaintEvent *)
{
    // A direct QWidget subclass does not paint a style sheet background by itself, so the style is
    // asked to draw one.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void UxMultiTabBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        fontChange(font());
    QWidget::changeEvent(event);
}

void UxMultiTabBar::updateSeparator()
{
    Q_D(UxMultiTabBar);
    bool anyVisible = false;
    for (const UxMultiTabBarButton *button : std::as_const(d->buttons)) {
        // Asks whether the button would show if the bar did. isVisible() is false for every button
        // while the bar itself is hidden, and the separator would then be hidden although buttons
        // are there.
        if (button->isVisibleTo(this)) {
            anyVisible = true;
            break;
        }
    }
    d->separator->setVisible(anyVisible);
}

namespace
{
// A tab is a check box to screen readers; both of its actions click it, so that the
// application hears of the change through clicked(id) as it does for a mouse click.
class TabAccessible : public QAccessibleWidget
{
public:
    explicit TabAccessible(UxMultiTabBarTab *tab)
        : QAccessibleWidget(tab, QAccessible::CheckBox)
    {
    }

    UxMultiTabBarTab *tab() const { return static_cast<UxMultiTabBarTab *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        // A name set by the application wins. Otherwise the tab's text is read without its marker,
        // "&Files" as "Files".
        if (t == QAccessible::Name && tab()->accessibleName().isEmpty())
            return stripAcceleratorMarkers(tab()->text());
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = tab()->isChecked();
        return s;
    }

    QStringList actionNames() const override
    {
        return {QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::pressAction()};
    }

    void doAction(const QString &actionName) override
    {
        // Unknown action names and disabled tabs are passed over without effect.
        if (tab()->isEnabled() && actionNames().contains(actionName))
            tab()->click();
    }
};

QAccessibleInterface *createBarInterface(QObject *object)
{
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::ToolBar);
}

QAccessibleInterface *createTabInterface(QObject *object)
{
    return new TabAccessible(static_cast<UxMultiTabBarTab *>(object));
}

// The factories cast without a check, so the class name given here has to fit the type that its
// factory casts to.
void registerMultiTabBarAccessibility()
{
    uxRegisterAccessibleInterface("UxMultiTabBar", createBarInterface);
    uxRegisterAccessibleInterface("UxMultiTabBarTab", createTabInterface);
}
}
// Runs when the application object is constructed, and so before the program can create its first
// bar.
Q_COREAPP_STARTUP_FUNCTION(registerMultiTabBarAccessibility)
