#pragma once

#include <QPointer>
#include <QWidgetAction>

class UxDatePicker;

// Lends the pop-up's date picker to the menu: the picker is moved into the menu while it shows
// and handed back (not deleted) when the menu lets go of it.
class UxDatePickerAction : public QWidgetAction
{
    Q_OBJECT

public:
    UxDatePickerAction(UxDatePicker *widget, QObject *parent);

protected:
    QWidget *createWidget(QWidget *parent) override;
    void deleteWidget(QWidget *widget) override;

private:
    QPointer<UxDatePicker> m_datePicker;
    QPointer<QWidget> m_originalParent;
};
