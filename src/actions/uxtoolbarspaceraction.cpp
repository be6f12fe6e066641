#include "uxtoolbarspaceraction.h"

#include <QWidget>

class UxToolBarSpacerActionPrivate
{ };

UxToolBarSpacerAction::UxToolBarSpacerAction(QObject *parent)
    : QWidgetAction(parent)
    , d_ptr(new UxToolBarSpacerActionPrivate)
{
}

UxToolBarSpacerAction::~UxToolBarSpacerAction() = default;

QWidget *UxToolBarSpacerAction::createWidget(QWidget *parent)
{
    if (!parent)
        return QWidgetAction::createWidget(parent);
    auto *spacer = new QWidget(parent);
    spacer->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    return spacer;
}
