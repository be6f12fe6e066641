// Screen-reader roles of the separator and the popup frame, which Qt's interfaces report as
// plain client areas.
#include "frame/uxaccessiblefactory.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QWidget>

namespace
{
QAccessibleInterface *createSeparatorInterface(QObject *object)
{
    return object->isWidgetType() ? new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Separator)
                                  : nullptr;
}

QAccessibleInterface *createPopupFrameInterface(QObject *object)
{
    return object->isWidgetType() ? new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window)
                                  : nullptr;
}

void registerLayoutAccessibleInterfaces()
{
    uxRegisterAccessibleInterface("UxSeparator", createSeparatorInterface);
    uxRegisterAccessibleInterface("UxPopupFrame", createPopupFrameInterface);
}
}

Q_COREAPP_STARTUP_FUNCTION(registerLayoutAccessibleInterfaces)
