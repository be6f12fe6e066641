/*
 * Builds a tool button as a child of the tool bar. The current size and style are copied first,
 * because the change signals report later changes only.
 */
#include "actions/uxtoolbarbutton.h"

#include <QToolBar>
#include <QToolButton>

QToolButton *uxCreateToolBarButton(QToolBar *toolBar, QAction *action)
{
    auto *button = new QToolButton(toolBar);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(toolBar->iconSize());
    button->setToolButtonStyle(toolBar->toolButtonStyle());
    QObject::connect(toolBar, &QToolBar::iconSizeChanged, button, &QToolButton::setIconSize);
    QObject::connect(toolBar, &QToolBar::toolButtonStyleChanged, button, &QToolButton::setToolButtonStyle);
    button->setDefaultAction(action);
    // The tool bar connects only the buttons it creates itself, so this one has to forward its
    // triggered signal.
    QObject::connect(button, &QToolButton::triggered, toolBar, &QToolBar::actionTriggered);
    return button;
}
