/*
 * Reads years and dates typed as text for the date picker. On Return the year editor checks the
 * number, stores it and emits closeMe(1), so year() is already set when a receiver runs. The
 * validator takes the picker's locale afresh on each call, so a locale change applies to the next
 * text it reads.
 */
#include "uxdatepickerhelpers.h"

#include "frame/uxlogging.h"
#include "frame/uxtextfunctions.h"
#include "uxdatepicker.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIntValidator>

using namespace Qt::Literals::StringLiterals;

UxDatePickerPrivateYearSelector::UxDatePickerPrivateYearSelector(const QDate &currentDate, QWidget *parent)
    : QLineEdit(parent)
    , m_validator(new QIntValidator(0, 9999, this))
    , m_oldDate(currentDate)
{
    setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    setFrame(false);
    setValidator(m_validator);
    connect(this, &QLineEdit::returnPressed, this, &UxDatePickerPrivateYearSelector::yearEnteredSlot);
}

void UxDatePickerPrivateYearSelector::setYear(int year)
{
    setText(locale().toString(QDate(year, 1, 1), u"yyyy"_s).rightJustified(4, QLatin1Char('0')));
}

void UxDatePickerPrivateYearSelector::yearEnteredSlot()
{
    bool ok = false;
    const int year = text().toInt(&ok);
    // The year must also be valid with the old month and day: from 29 February 2024, typing 2023
    // beeps and leaves the editor open, while 2028 passes.
    if (!ok || !QDate(year, m_oldDate.month(), m_oldDate.day()).isValid()) {
        QApplication::beep();
        return;
    }
    m_year = year;
    Q_EMIT closeMe(1);
}

DatePickerValidator::DatePickerValidator(UxDatePicker *parent)
    : QValidator(parent)
    , m_picker(parent)
{
}

QDate DatePickerValidator::toDate(const QString &text) const
{
    const QLocale locale = m_picker->locale();
    const QString formats[] = {
        locale.dateFormat(QLocale::LongFormat),
        locale.dateFormat(QLocale::ShortFormat),
        locale.dateFormat(QLocale::NarrowFormat),
        fourDigitYearDateFormat(locale, QLocale::ShortFormat),
        u"yyyy-MM-dd"_s,
    };
    // The first format that fits wins, so their order decides how ambiguous text is read.
    for (const QString &format : formats) {
        const QDate date = locale.toDate(text, format);
        if (date.isValid())
            return date;
    }
    qCDebug(tandrilLog) << "Could not parse text as date:" << text;
    return QDate();
}

QValidator::State DatePickerValidator::validate(QString &text, int &pos) const
{
    Q_UNUSED(pos)
    return toDate(text).isValid() ? QValidator::Acceptable : QValidator::Intermediate;
}
