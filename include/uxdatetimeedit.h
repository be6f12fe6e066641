#pragma once

#include <tandril_export.h>

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QMap>
#include <QTimeZone>
#include <QWidget>
#include <memory>

class UxDateTimeEditPrivate;

/**
 * Edits one QDateTime with up to four combo boxes in a row: calendar locale, date (a
 * UxDateComboBox), time (a UxTimeComboBox) and time zone. Options choose which of them are shown,
 * editable and selectable. An optional range with warning texts limits the value; with
 * `WarnOnInvalid` leaving the editor with an invalid or out-of-range value shows an error box.
 *
 * @code
 * auto *when = new UxDateTimeEdit(this);
 * when->setOptions(when->options() | UxDateTimeEdit::ShowTimeZone | UxDateTimeEdit::SelectTimeZone);
 * when->setDateTime(QDateTime(QDate(2025, 3, 14), QTime(9, 30), QTimeZone("Europe/Berlin")));
 * connect(when, &UxDateTimeEdit::dateTimeChanged, this, &Event::setStart);
 * @endcode
 */
class TANDRIL_EXPORT UxDateTimeEdit : public QWidget
{
    Q_OBJECT
    /// The date part of the value; today by default.
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dateChanged USER true)
    /// The time part of the value; 00:00 by default.
    Q_PROPERTY(QTime time READ time WRITE setTime NOTIFY timeChanged USER true)
    /// Minutes between the time list's entries; 15 by default.
    Q_PROPERTY(int timeListInterval READ timeListInterval WRITE setTimeListInterval)
    /// Which boxes are shown and usable; date and time, editable and selectable, by default.
    Q_PROPERTY(Options options READ options WRITE setOptions)

public:
    /// Behaviour switches.
    enum Option {
        ShowCalendar = 0x0001, ///< the calendar box is visible
        ShowDate = 0x0002, ///< the date box is visible
        ShowTime = 0x0004, ///< the time box is visible
        ShowTimeZone = 0x0008, ///< the time-zone box is visible
        EditDate = 0x0020, ///< the date can be typed
        EditTime = 0x0040, ///< the time can be typed
        SelectCalendar = 0x0100, ///< the calendar box is enabled
        SelectDate = 0x0200, ///< the date menu can be opened
        SelectTime = 0x0400, ///< the time list can be opened
        SelectTimeZone = 0x0800, ///< the time-zone box is enabled
        DatePicker = 0x1000, ///< the date menu holds the date picker
        DateKeywords = 0x2000, ///< the date menu holds the date keywords
        ForceTime = 0x4000, ///< times snap to the time list
        WarnOnInvalid = 0x8000, ///< leaving the editor with a bad value shows an error box
    };
    /// A combination of `Option` values.
    Q_DECLARE_FLAGS(Options, Option)
    Q_FLAG(Options)

    /// An editor at today, 00:00 local time.
    explicit UxDateTimeEdit(QWidget *parent = nullptr);
    /// Destroys the editor.
    ~UxDateTimeEdit() override;

    /// The behaviour switches.
    Options options() const;

    /// The value.
    QDateTime dateTime() const;
    /// The value's date.
    QDate date() const;
    /// The value's time.
    QTime time() const;
    /// The value's time zone.
    QTimeZone timeZone() const;

    /// Whether the value is valid and inside the range.
    bool isValid() const;
    /// Whether both the date and the time box are empty.
    bool isNull() const;
    /// Whether the date box is empty.
    bool isNullDate() const;
    /// Whether the date box holds a date inside its range.
    bool isValidDate() const;
    /// Whether the time box is empty.
    bool isNullTime() const;
    /// Whether the time box holds a time inside its range.
    bool isValidTime() const;

    /// The earliest allowed value; invalid when open.
    QDateTime minimumDateTime() const;
    /// The latest allowed value; invalid when open.
    QDateTime maximumDateTime() const;

    /// The locales offered by the calendar box; the widget's locale at construction by default.
    QList<QLocale> calendarLocalesList() const;
    /// The zones offered by the time-zone box; every zone the system knows by default.
    QList<QTimeZone> timeZones() const;

    /// The date box's text format.
    QLocale::FormatType dateDisplayFormat() const;
    /// The date box's custom menu entries.
    QMap<QDate, QString> dateMap() const;
    /// The time box's text format.
    QLocale::FormatType timeDisplayFormat() const;
    /// Minutes between the time list's entries.
    int timeListInterval() const;
    /// The times of the time list.
    QList<QTime> timeList() const;

public Q_SLOTS:
    /// Changes the behaviour and rebuilds the four boxes.
    void setOptions(Options options);
    /// Sets the value; emits `dateTimeChanged`, `dateChanged` and `timeChanged` unless unchanged.
    void setDateTime(const QDateTime &dateTime);
    /// Sets the value's date; emits `dateTimeChanged` and `dateChanged` unless unchanged.
    void setDate(const QDate &date);
    /// Sets the value's time; emits `dateTimeChanged` and `timeChanged` unless unchanged.
    void setTime(const QTime &time);
    /// Sets the value's zone; ignored for an invalid or unchanged zone.
    void setTimeZone(const QTimeZone &zone);
    /**
     * Sets the allowed range and its warning texts ("%1" stands for the limit). Ignored unless
     * both are valid and @p minDateTime is not after @p maxDateTime.
     */
    void setDateTimeRange(const QDateTime &minDateTime, const QDateTime &maxDateTime,
                          const QString &minWarnMsg = QString(), const QString &maxWarnMsg = QString());
    /// Opens both ends of the range and clears both texts.
    void resetDateTimeRange();
    /// Replaces the earliest value; needs a stored latest value, else ignored.
    void setMinimumDateTime(const QDateTime &minDateTime, const QString &minWarnMsg = QString());
    /// Opens the start of the range, keeping its text.
    void resetMinimumDateTime();
    /// Replaces the latest value; needs a stored earliest value, else ignored.
    void setMaximumDateTime(const QDateTime &maxDateTime, const QString &maxWarnMsg = QString());
    /// Opens the end of the range, keeping its text.
    void resetMaximumDateTime();
    /// Sets the calendar locales; the box shows them after the next `setOptions`.
    void setCalendarLocalesList(QList<QLocale> calendarLocales);
    /// Sets the offered zones; the box shows them after the next `setOptions`.
    void setTimeZones(QList<QTimeZone> zones);
    /// Passed to the date box.
    void setDateDisplayFormat(QLocale::FormatType format);
    /// Passed to the date box.
    void setDateMap(QMap<QDate, QString> dateMap);
    /// Passed to the time box.
    void setTimeDisplayFormat(QLocale::FormatType format);
    /// Passed to the time box.
    void setTimeListInterval(int minutes);
    /// Passed to the time box.
    void setTimeList(QList<QTime> timeList, const QString &minWarnMsg = QString(),
                     const QString &maxWarnMsg = QString());

Q_SIGNALS:
    /// The user chose a time zone (also one that did not change the value).
    void dateTimeEntered(const QDateTime &dateTime);
    /// The value changed.
    void dateTimeChanged(const QDateTime &dateTime);
    /// Declared for subclasses; the editor itself does not emit it.
    void dateTimeEdited(const QDateTime &dateTime);
    /// The user chose a calendar locale.
    void calendarEntered(const QLocale &locale);
    /// Declared for subclasses; the editor itself does not emit it.
    void calendarChanged(const QLocale &locale);
    /// Declared for subclasses; the editor itself does not emit it.
    void dateEntered(const QDate &date);
    /// The value's date changed.
    void dateChanged(const QDate &date);
    /// Declared for subclasses; the editor itself does not emit it.
    void dateEdited(const QDate &date);
    /// Declared for subclasses; the editor itself does not emit it.
    void timeEntered(const QTime &time);
    /// The value's time changed.
    void timeChanged(const QTime &time);
    /// Declared for subclasses; the editor itself does not emit it.
    void timeEdited(const QTime &time);
    /// The user chose a time zone.
    void timeZoneEntered(const QTimeZone &zone);
    /// The value's time zone changed.
    void timeZoneChanged(const QTimeZone &zone);

protected:
    /// Stores @p dateTime and shows its date and time.
    virtual void assignDateTime(const QDateTime &dateTime);
    /// Stores @p date in the value and shows it.
    virtual void assignDate(const QDate &date);
    /// Stores @p time in the value and shows it.
    virtual void assignTime(const QTime &time);
    /// Stores @p zone in the value.
    void assignTimeZone(const QTimeZone &zone);

    /// Warns when focus leaves the boxes for a widget outside the editor.
    bool eventFilter(QObject *object, QEvent *event) override;
    /// The base handling.
    void focusInEvent(QFocusEvent *event) override;
    /// Warns about a bad value, then the base handling.
    void focusOutEvent(QFocusEvent *event) override;
    /// The base handling.
    void resizeEvent(QResizeEvent *event) override;

private:
    const std::unique_ptr<UxDateTimeEditPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxDateTimeEdit)
};

Q_DECLARE_OPERATORS_FOR_FLAGS(UxDateTimeEdit::Options)
