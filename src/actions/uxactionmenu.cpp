/*
 * Wraps a QMenu in a QWidgetAction: the menu is created with the action, and the calls that add,
 * insert and remove actions are passed on to it. In a tool bar the action appears as a button,
 * made by createWidget with the popup mode kept in the private object.
 */
#include "uxactionmenu.h"

#include "actions/uxtoolbarbutton.h"

#include <QMenu>
#include <QToolBar>

class UxActionMenuPrivate
{
    Q_DECLARE_PUBLIC(UxActionMenu)
public:
    explicit UxActionMenuPrivate(UxActionMenu *q)
        : q_ptr(q)
    {
    }

    UxActionMenu *const q_ptr;
    QToolButton::ToolButtonPopupMode popupMode = QToolButton::DelayedPopup;
};

UxActionMenu::UxActionMenu(QObject *parent)
    : QWidgetAction(parent)
    , d_ptr(new UxActionMenuPrivate(this))
{
    setMenu(new QMenu);
    setProperty("isShortcutConfigurable", false);
}

UxActionMenu::UxActionMenu(const QString &text, QObject *parent)
    : UxActionMenu(parent)
{
    setText(text);
}

UxActionMenu::UxActionMenu(const QIcon &icon, const QString &text, QObject *parent)
    : UxActionMenu(parent)
{
    setIcon(icon);
    setText(text);
}

UxActionMenu::~UxActionMenu()
{
    // QAction::setMenu does not take ownership of the menu, so the one made in the constructor is
    // deleted here.
    delete menu();
}

QToolButton::ToolButtonPopupMode UxActionMenu::popupMode() const
{
    Q_D(const UxActionMenu);
    return d->popupMode;
}

void UxActionMenu::setPopupMode(QToolButton::ToolButtonPopupMode popupMode)
{
    Q_D(UxActionMenu);
    // The mode is only stored; createWidget gives it to the buttons it makes from then on.
    d->popupMode = popupMode;
}

void UxActionMenu::addAction(QAction *action)
{
    menu()->addAction(action);
}

void UxActionMenu::insertAction(QAction *before, QAction *action)
{
    menu()->insertAction(before, action);
}

void UxActionMenu::removeAction(QAction *action)
{
    menu()->removeAction(action);
}

QAction *UxActionMenu::addSeparator()
{
    // Owned by this action, so a separator lives as long as the action even after it was taken out
    // of the menu.
    auto *separator = new QAction(this);
    separator->setSeparator(true);
    addAction(separator);
    return separator;
}

QAction *UxActionMenu::insertSeparator(QAction *before)
{
    auto *separator = new QAction(this);
    separator->setSeparator(true);
    insertAction(before, separator);
    return separator;
}

QWidget *UxActionMenu::createWidget(QWidget *parent)
{
    Q_D(UxActionMenu);
    auto *toolBar = qobject_cast<QToolBar *>(parent);
    if (!toolBar)
        return QWidgetAction::createWidget(parent);
    QToolButton *button = uxCreateToolBarButton(toolBar, this);
    button->setPopupMode(d->popupMode);
    return button;
}
