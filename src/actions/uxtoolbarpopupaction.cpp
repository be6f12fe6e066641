/*
 * Provides an action whose tool bar buttons can open a popup menu held by the action. The popup
 * mode is stored here and put on buttons through applyMode, both when createWidget makes one and
 * when setPopupMode changes the mode afterwards.
 */
#include "uxtoolbarpopupaction.h"

#include "actions/uxtoolbarbutton.h"

#include <QMenu>
#include <QToolBar>
#include <QToolButton>

class UxToolBarPopupActionPrivate
{
    Q_DECLARE_PUBLIC(UxToolBarPopupAction)
public:
    explicit UxToolBarPopupActionPrivate(UxToolBarPopupAction *q)
        : q_ptr(q)
    {
    }

    void applyMode(QToolButton *button) const;

    UxToolBarPopupAction *const q_ptr;
    UxToolBarPopupAction::PopupMode popupMode = UxToolBarPopupAction::MenuButtonPopup;
    // Created with the action, so it can be filled before any button exists. It has no parent
    // widget and lives as long as this object.
    const std::unique_ptr<QMenu> menu = std::make_unique<QMenu>();
};

void UxToolBarPopupActionPrivate::applyMode(QToolButton *button) const
{
    Q_Q(const UxToolBarPopupAction);
    // QToolButton has no mode for the absence of a popup, so the menu is taken off the button
    // instead.
    if (popupMode == UxToolBarPopupAction::NoPopup) {
        button->setMenu(nullptr);
        button->setPopupMode(QToolButton::InstantPopup);
        return;
    }
    // A menu set on the action itself takes precedence and reaches the button through its default
    // action.
    if (!q->menu())
        button->setMenu(menu.get());
    // The cast relies on the remaining enumerators having the same values as those of QToolButton.
    button->setPopupMode(static_cast<QToolButton::ToolButtonPopupMode>(popupMode));
}

UxToolBarPopupAction::UxToolBarPopupAction(const QIcon &icon, const QString &text, QObject *parent)
    : QWidgetAction(parent)
    , d_ptr(new UxToolBarPopupActionPrivate(this))
{
    setIcon(icon);
    setText(text);
}

UxToolBarPopupAction::~UxToolBarPopupAction() = default;

QMenu *UxToolBarPopupAction::popupMenu() const
{
    Q_D(const UxToolBarPopupAction);
    return d->menu.get();
}

UxToolBarPopupAction::PopupMode UxToolBarPopupAction::popupMode() const
{
    Q_D(const UxToolBarPopupAction);
    return d->popupMode;
}

void UxToolBarPopupAction::setPopupMode(PopupMode mode)
{
    Q_D(UxToolBarPopupAction);
    d->popupMode = mode;
    // Updates the buttons already in use; later ones read the stored mode on creation.
    const QList<QWidget *> widgets = createdWidgets();
    for (QWidget *widget : widgets) {
        if (auto *button = qobject_cast<QToolButton *>(widget))
            d->applyMode(button);
    }
}

QWidget *UxToolBarPopupAction::createWidget(QWidget *parent)
{
    Q_D(UxToolBarPopupAction);
    auto *toolBar = qobject_cast<QToolBar *>(parent);
    if (!toolBar)
        return QWidgetAction::createWidget(parent);
    QToolButton *button = uxCreateToolBarButton(toolBar, this);
    // Must follow the assignment of the default action, which can change the button's popup mode
    // when the action has a menu.
    d->applyMode(button);
    return button;
}
