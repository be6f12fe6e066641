#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

// The screen-reader interface of a widget that also has a value (a slider, a fill level, a
// rating): assistive tools reach the value interface through interface_cast; subclasses give the
// values.
class UxAccessibleValueWidget
    : public QAccessibleWidget
    , public QAccessibleValueInterface
{
public:
    UxAccessibleValueWidget(QWidget *widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
};
