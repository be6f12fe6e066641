#pragma once

#include <QDate>
#include <QLineEdit>
#include <QValidator>

class QIntValidator;
class UxDatePicker;

// The year entry shown in a popup frame above the picker's year button.
class UxDatePickerPrivateYearSelector : public QLineEdit
{
    Q_OBJECT

public:
    UxDatePickerPrivateYearSelector(const QDate &currentDate, QWidget *parent = nullptr);

    // 0 until a year has been accepted.
    int year() const { return m_year; }
    void setYear(int year);

public Q_SLOTS:
    void yearEnteredSlot();

Q_SIGNALS:
    void closeMe(int result);

private:
    QIntValidator *m_validator;
    QDate m_oldDate;
    int m_year = 0;
};

// Accepts what the picker can read as a date; never refuses a keystroke.
class DatePickerValidator : public QValidator
{
    Q_OBJECT

public:
    explicit DatePickerValidator(UxDatePicker *parent);

    State validate(QString &text, int &pos) const override;
    // Long, short and narrow formats of the picker's locale, the short one with four-digit years,
    // then ISO; a null date when none fits.
    QDate toDate(const QString &text) const;

private:
    UxDatePicker *m_picker;
};
