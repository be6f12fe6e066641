/*
 * Shows the date and time input widgets side by side: a calendar picker with a label that follows
 * it, and a form of combo boxes and a combined editor. The form's rows differ in options, locale,
 * date map and permitted range, so their behaviour can be compared. Only the picker is connected
 * to anything; the form's fields work on their own. All dates are fixed, so the page looks the
 * same on each run.
 */
#include "gallerypage.h"

#include <UxDateComboBox>
#include <UxDatePicker>
#include <UxDateTimeEdit>
#include <UxTimeComboBox>

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace
{
QWidget *createDatePickerPage()
{
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);

    auto *pickerBox = new QGroupBox(QStringLiteral("Date picker"));
    auto *pickerLayout = new QVBoxLayout(pickerBox);
    auto *picker = new UxDatePicker(QDate(2025, 3, 14));
    pickerLayout->addWidget(picker);
    auto *picked = new QLabel;
    pickerLayout->addWidget(picked);
    pickerLayout->addStretch();
    // Formats with the picker's own locale, read at each call, so the label follows a later change
    // of locale the next time a date is picked.
    auto showPicked = [picked, picker](const QDate &date) {
        picked->setText(QStringLiteral("Selected: %1").arg(picker->locale().toString(date, QLocale::LongFormat)));
    };
    // Fills the label once by hand, because the starting date was set in the constructor, before
    // the connection below existed.
    showPicked(picker->date());
    QObject::connect(picker, &UxDatePicker::dateChanged, picked, showPicked);
    layout->addWidget(pickerBox);

    auto *combos = new QGroupBox(QStringLiteral("Date and time combo boxes"));
    auto *form = new QFormLayout(combos);
    auto *due = new UxDateComboBox;
    // Adds one flag to the default options. The next combo box instead replaces the whole set, so
    // there only the flags listed apply.
    due->setOptions(due->options() | UxDateComboBox::WarnOnInvalid);
    due->setDate(QDate(2025, 3, 14));
    form->addRow(QStringLiteral("Due date (keywords):"), due);
    auto *festival = new UxDateComboBox;
    festival->setOptions(UxDateComboBox::EditDate | UxDateComboBox::SelectDate | UxDateComboBox::DateKeywords);
    festival->setDateMap({{QDate(2025, 4, 19), QStringLiteral("Lantern walk")},
                          {QDate(2025, 6, 1), QStringLiteral("separator")},
                          {QDate(2025, 9, 27), QStringLiteral("Harvest fair at Thornbury Green")}});
    form->addRow(QStringLiteral("Event (date map):"), festival);
    auto *morning = new UxTimeComboBox;
    // The locale decides how the time is written: 9:30 AM here, while the German field below
    // writes 18:30.
    morning->setLocale(QLocale(QStringLiteral("en_US")));
    morning->setTime(QTime(9, 30));
    form->addRow(QStringLiteral("Start, 12-hour (en_US):"), morning);
    auto *evening = new UxTimeComboBox;
    evening->setLocale(QLocale(QStringLiteral("de_DE")));
    // Restricts the field to 08:00 until 20:00. Only the upper limit gets a message text of its
    // own, with %1 as the place for the time.
    evening->setTimeRange(QTime(8, 0), QTime(20, 0), QString(), QStringLiteral("The hall closes at %1."));
    evening->setTimeListInterval(30);
    // 18:30 lies inside the range set above and on a half-hour step counted from 08:00, so it
    // matches an entry of the list.
    evening->setTime(QTime(18, 30));
    form->addRow(QStringLiteral("End, 24-hour (de_DE):"), evening);

    auto *editor = new UxDateTimeEdit;
    editor->setLocale(QLocale(QStringLiteral("en_GB")));
    editor->setCalendarLocalesList(
        {QLocale(QStringLiteral("en_GB")), QLocale(QStringLiteral("de_DE")), QLocale(QStringLiteral("he_IL"))});
    editor->setOptions(UxDateTimeEdit::ShowCalendar | UxDateTimeEdit::ShowDate | UxDateTimeEdit::ShowTime
                       | UxDateTimeEdit::ShowTimeZone | UxDateTimeEdit::EditDate | UxDateTimeEdit::EditTime
                       | UxDateTimeEdit::SelectCalendar | UxDateTimeEdit::SelectDate | UxDateTimeEdit::SelectTime
                       | UxDateTimeEdit::SelectTimeZone | UxDateTimeEdit::DatePicker | UxDateTimeEdit::DateKeywords
                       | UxDateTimeEdit::ForceTime | UxDateTimeEdit::WarnOnInvalid);
    // The starting value lies within the limits set next, which run from the first to the last
    // minute of 2025. Move both together if either changes.
    editor->setDateTime(QDateTime(QDate(2025, 3, 14), QTime(10, 15)));
    editor->setDateTimeRange(QDateTime(QDate(2025, 1, 1), QTime(0, 0)), QDateTime(QDate(2025, 12, 31), QTime(23, 59)),
                             QStringLiteral("Bookings open on %1."), QStringLiteral("Bookings close on %1."));
    form->addRow(QStringLiteral("Booking (every option):"), editor);
    layout->addWidget(combos, 1);
    return page;
}

const GalleryPageRegistration registration(110, "Date picker, date and time boxes", createDatePickerPage);
}
