// Page views in a screen reader. The tabbed face is an item view that shows a tab widget instead
// of items; Qt reads a scroll area as its viewport and scroll bars only, which would hide the
// tabs, so the face is read as a plain widget. Its tabs are read as page tabs named by the page
// names, the tab of the current page selected (Qt's own tab interface only marks it focused).
#include "frame/uxaccessiblefactory.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>

namespace
{
// Stands for a position in the bar, not for a certain page: if tabs are inserted or moved, the
// same object describes whichever tab is now at its index. All it reports is read from the bar at
// the time of the call.
class PageTabAccessible
    : public QAccessibleInterface
    , public QAccessibleActionInterface
{
public:
    PageTabAccessible(QTabBar *bar, int index)
        : m_bar(bar)
        , m_index(index)
    {
    }

    // Screen readers may hold on to a tab after the bar is destroyed or has lost tabs, so the
    // methods that read the tab check this first. A negative index needs no check, because child()
    // creates no such tab.
    bool isValid() const override { return m_bar && m_index < m_bar->count(); }
    // A tab is not a QObject, so Qt cannot find its interface by object. PageTabBarAccessible
    // keeps track of it by id instead.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_bar.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override { }
    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        switch (t) {
        case QAccessible::Name:
            return uxAccessibleText(m_bar->tabText(m_index), true);
        case QAccessible::Description:
            return m_bar->tabToolTip(m_index);
        default:
            return QString();
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.focusable = true;
        s.selected = m_index == m_bar->currentIndex();
        // The bar holds the keyboard focus as a whole, so it is credited to the selected tab: with
        // tab 1 current and the bar focused, tab 1 is selected and focused, tab 2 neither.
        s.focused = s.selected && m_bar->hasFocus();
        s.disabled = !m_bar->isTabEnabled(m_index);
        s.invisible = !m_bar->isVisible() || !m_bar->isTabVisible(m_index);
        // Offscreen means wholly outside the bar, as with tabs scrolled out of view. In a bar 200
        // pixels wide, a tab starting at x = 180 still counts as on screen, one starting at x =
        // 200 does not.
        s.offscreen = !m_bar->rect().intersects(m_bar->tabRect(m_index));
        return s;
    }

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect local = m_bar->tabRect(m_index);
        // tabRect() is relative to the bar, while accessibility rectangles are in screen
        // coordinates.
        return QRect(m_bar->mapToGlobal(local.topLeft()), local.size());
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Qt asks for the action interface through this cast; without it the press action would
        // not be offered.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &actionName) override
    {
        if (isValid() && actionName == pressAction())
            m_bar->setCurrentIndex(m_index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QTabBar> m_bar;
    int m_index;
};

class PageTabBarAccessible : public QAccessibleWidget
{
public:
    explicit PageTabBarAccessible(QTabBar *bar)
        : QAccessibleWidget(bar, QAccessible::PageTabList)
    {
    }

    ~PageTabBarAccessible() override
    {
        // The tab interfaces have no QObject whose destruction would free them, so they stay
        // registered with Qt until they are deleted by id here.
        for (QAccessible::Id id : std::as_const(m_tabs))
            QAccessible::deleteAccessibleInterface(id);
    }

    QTabBar *bar() const { return static_cast<QTabBar *>(widget()); }

    int childCount() const override { return bar()->count(); }

    QAccessibleInterface *child(int index) const override
    {
        // Also catches the -1 that childAt() passes on when tabAt() finds no tab at the point.
        if (index < 0 || index >= bar()->count())
            return nullptr;
        // Valid ids are never 0, so the default 0 means that no interface has been made for this
        // index. The first child(2) creates, registers and stores one, and a second child(2)
        // returns the same object, which gives clients a stable identity.
        if (QAccessible::Id id = m_tabs.value(index))
            return QAccessible::accessibleInterface(id);
        auto *tab = new PageTabAccessible(bar(), index);
        m_tabs.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Finds just the tabs that child() has handed out; any other interface gives -1.
        for (auto it = m_tabs.cbegin(); it != m_tabs.cend(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        }
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        const int index = bar()->tabAt(bar()->mapFromGlobal(QPoint(x, y)));
        return child(index);
    }

private:
    // Maps tab index to interface id; mutable because the const child() fills it on demand.
    // Entries past the current tab count stay until the destructor, but child() checks the count
    // before it looks here.
    mutable QHash<int, QAccessible::Id> m_tabs;
};

bool isPageTabBar(QObject *object)
{
    // The expected chain is tab bar, QTabWidget, page view. The view is matched by class name, so
    // its header is not needed here.
    QObject *tabWidget = object->parent();
    return tabWidget && qobject_cast<QTabWidget *>(tabWidget) && tabWidget->parent()
        && tabWidget->parent()->inherits("TessaryPrivate::UxPageTabbedView");
}

QAccessibleInterface *createTabbedViewAccessible(QObject *object)
{
    return object->isWidgetType() ? new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Grouping)
                                  : nullptr;
}

// Asked for every tab bar of the application: only those of page views are ours.
QAccessibleInterface *createPageTabBarAccessible(QObject *object)
{
    auto *bar = qobject_cast<QTabBar *>(object);
    return bar && isPageTabBar(bar) ? new PageTabBarAccessible(bar) : nullptr;
}

void registerPageAccessibles()
{
    uxRegisterAccessibleInterface("TessaryPrivate::UxPageTabbedView", createTabbedViewAccessible);
    uxRegisterAccessibleInterface("QTabBar", createPageTabBarAccessible);
}
}

Q_COREAPP_STARTUP_FUNCTION(registerPageAccessibles)
