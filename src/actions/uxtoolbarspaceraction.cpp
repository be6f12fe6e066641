/*
 * Supplies a blank widget that takes up spare width in a toolbar; a new spacer is made whenever a
 * container asks the action for a widget.
 */
#include "uxtoolbarspaceraction.h"

#include <QWidget>

class UxToolBarSpacerActionPrivate
{
    Q_DECLARE_PUBLIC(UxToolBarSpacerAction)
public:
    explicit UxToolBarSpacerActionPrivate(UxToolBarSpacerAction *q)
        : q_ptr(q)
    {
    }

    UxToolBarSpacerAction *const q_ptr;
};

UxToolBarSpacerAction::UxToolBarSpacerAction(QObject *parent)
    : QWidgetAction(parent)
    , d_ptr(new UxToolBarSpacerActionPrivate(this))
{
}

UxToolBarSpacerAction::~UxToolBarSpacerAction() = default;

QWidget *UxToolBarSpacerAction::createWidget(QWidget *parent)
{
    // Without a parent nothing would own the spacer, so the base class answers.
    if (!parent)
        return QWidgetAction::createWidget(parent);
    auto *spacer = new QWidget(parent);
    spacer->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    return spacer;
}
