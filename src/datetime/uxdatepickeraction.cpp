/*
 * Reparents one borrowed picker into whichever container asks the action for a widget, then back
 * to the parent recorded at construction, which needs a non-null picker.
 */
#include "uxdatepickeraction.h"

#include "uxdatepicker.h"

UxDatePickerAction::UxDatePickerAction(UxDatePicker *widget, QObject *parent)
    : QWidgetAction(parent)
    , m_datePicker(widget)
    , m_originalParent(widget->parentWidget())
{
}

QWidget *UxDatePickerAction::createWidget(QWidget *parent)
{
    if (!m_datePicker)
        return nullptr;
    m_datePicker->setParent(parent);
    return m_datePicker;
}

void UxDatePickerAction::deleteWidget(QWidget *widget)
{
    if (widget != m_datePicker)
        return;
    m_datePicker->setParent(m_originalParent);
}
