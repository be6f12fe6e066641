// The month table answers a screen reader as a table whose value is the selected date.
#include "frame/uxaccessiblefactory.h"
#include "uxdatetable.h"

#include <QAccessibleWidget>
#include <QCoreApplication>

namespace
{
class DateTableAccessible : public QAccessibleWidget
{
public:
    explicit DateTableAccessible(UxDateTable *table)
        : QAccessibleWidget(table, QAccessible::Table)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // The constructor takes nothing but a UxDateTable, so the widget behind this interface has
        // that type.
        auto *table = static_cast<UxDateTable *>(widget());
        switch (t) {
        case QAccessible::Name:
            if (!table->accessibleName().isEmpty())
                return table->accessibleName();
            // A table that was given no accessible name of its own is announced as "Month".
            return QCoreApplication::translate("UxDatePicker", "Month", "@label:table");
        case QAccessible::Value:
            return table->locale().toString(table->date(), QLocale::LongFormat);
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface *createDateTableInterface(QObject *object)
{
    // An object of another class gives null here, and so no interface.
    auto *table = qobject_cast<UxDateTable *>(object);
    return table ? new DateTableAccessible(table) : nullptr;
}

void registerDateTimeAccessibleInterfaces()
{
    uxRegisterAccessibleInterface("UxDateTable", createDateTableInterface);
}
}

// Qt runs the registration when the QCoreApplication is constructed, so no other code has to call
// it.
Q_COREAPP_STARTUP_FUNCTION(registerDateTimeAccessibleInterfaces)
