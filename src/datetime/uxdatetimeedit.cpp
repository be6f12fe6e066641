/*
 * Joins a calendar, a date, a time and a time zone box into one editor around a single stored
 * QDateTime. A change in the date or time box enters through setDate() or setTime(), which compare
 * it with the stored value, store it, hand it to the box and then emit the change signals. Options
 * are pushed down to the boxes by rebuild(), which needs initWidgets() to have created them. The
 * permitted range does not alter the value: isValid() reports on it, and warn() tells the user
 * when the focus leaves the editor. Slots may delete the editor, hence the guards between signals.
 */
#include "uxdatetimeedit.h"

#include "uxdatetoday.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QStandardItemModel>
#include <UxDateComboBox>
#include <UxMessageBox>
#include <UxTimeComboBox>
#include <optional>

namespace
{
// Every zone the system knows, built once per process: reading the zone database is by far the
// most expensive part of making an editor.
const QList<QByteArray> &systemZoneIds()
{
    // The shared zone model is filled from these ids alone, so showing the system zones in a box
    // constructs no QTimeZone objects.
    static const QList<QByteArray> ids = QTimeZone::availableTimeZoneIds();
    return ids;
}

// The same zones as objects, in the order of systemZoneIds(). They are built when zones() is first
// asked for them, which timeZones() and setTimeZones() do; an editor that calls neither does not
// pay for this list.
const QList<QTimeZone> &systemZones()
{
    static const QList<QTimeZone> zones = [] {
        QList<QTimeZone> list;
        list.reserve(systemZoneIds().size());
        for (const QByteArray &id : systemZoneIds())
            list.append(QTimeZone(id));
        return list;
    }();
    return zones;
}

// Puts two fixed rows ahead of the zones, in the shared model and in a custom one alike, so the
// first real zone is row 2. Row 0 is UTC, which is where fillTimeZoneCombo() leaves the current
// index.
void appendZoneHead(QStandardItemModel *model)
{
    auto *utc =
        new QStandardItem(QCoreApplication::translate("UxDateTimeEdit", "UTC", "@item:inlistbox UTC time zone"));
    // The user role carries the zone id that timeZoneActivated() turns back into a QTimeZone. The
    // visible text is translated and could not serve for that.
    utc->setData(QByteArray("UTC"), Qt::UserRole);
    auto *floating = new QStandardItem(
        QCoreApplication::translate("UxDateTimeEdit", "Floating", "@item:inlistbox No specific time zone"));
    floating->setData(QByteArray(), Qt::UserRole);
    model->appendRow(utc);
    model->appendRow(floating);
}

void appendZone(QStandardItemModel *model, const QByteArray &id)
{
    auto *item = new QStandardItem(QString::fromUtf8(id));
    item->setData(id, Qt::UserRole);
    model->appendRow(item);
}

// The items of the system zone list, shared by every editor that offers it (each combo box keeps
// its own current row). Owned by the application object.
QStandardItemModel *sharedZoneModel()
{
    // A QPointer, because the model is deleted along with the application object. The pointer then
    // reads null and the next call builds a new model instead of using a dangling one.
    static QPointer<QStandardItemModel> model;
    if (!model) {
        model = new QStandardItemModel(QCoreApplication::instance());
        appendZoneHead(model);
        for (const QByteArray &id : systemZoneIds())
            appendZone(model, id);
    }
    return model;
}
}

// The state behind UxDateTimeEdit. dateTime is the value the editor answers with, while the boxes
// hold what is on screen; the null and valid queries about the date or the time alone are put to
// the boxes.
class UxDateTimeEditPrivate
{
    Q_DECLARE_PUBLIC(UxDateTimeEdit)
public:
    // Runs inside the constructor of UxDateTimeEdit, after its QWidget base is complete, so the
    // locale of q can be read here. The box pointers are still null until initWidgets() has run.
    explicit UxDateTimeEditPrivate(UxDateTimeEdit *q)
        : q_ptr(q)
        , calendarLocales({q->locale()})
    {
    }
    virtual ~UxDateTimeEditPrivate() = default;

    void initWidgets();
    void rebuild();
    void fillCalendarCombo();
    void fillTimeZoneCombo();
    void selectCalendarOfLocale();
    void calendarActivated(int index);
    void timeZoneActivated(int index);
    void warn();
    bool isInRange() const;
    // The zones on offer: the custom list once one has been set, otherwise the process-wide system
    // list. The reference is into one of these two, so it must not be kept across setTimeZones().
    const QList<QTimeZone> &zones() const { return customZones ? *customZones : systemZones(); }

    UxDateTimeEdit *const q_ptr;
    // By default the date and time boxes are shown and can be edited. The calendar and zone boxes
    // stay hidden, and WarnOnInvalid is not set, so warn() does nothing until a caller asks for
    // it.
    UxDateTimeEdit::Options options = UxDateTimeEdit::ShowDate | UxDateTimeEdit::ShowTime | UxDateTimeEdit::EditDate
        | UxDateTimeEdit::EditTime | UxDateTimeEdit::SelectDate | UxDateTimeEdit::SelectTime
        | UxDateTimeEdit::DatePicker | UxDateTimeEdit::DateKeywords;
    // Midnight at the start of today, in local time. Going through UxDateToday makes a pinned date
    // apply to the initial value as well.
    QDateTime dateTime = QDateTime(UxDateToday::today(), QTime(0, 0, 0, 0));
    // An invalid limit means that there is no limit on that side; isInRange() skips the comparison
    // for it.
    QDateTime minDateTime;
    QDateTime maxDateTime;
    QString minWarnMsg;
    QString maxWarnMsg;
    QList<QLocale> calendarLocales;
    // Unset while the editor offers every system zone (the common case, which shares one model).
    std::optional<QList<QTimeZone>> customZones;
    // True while warn() has its message box open, which keeps a second call from stacking another
    // box on top.
    bool warning = false;

    QHBoxLayout *layout = nullptr;
    QComboBox *calendarCombo = nullptr;
    UxDateComboBox *dateCombo = nullptr;
    UxTimeComboBox *timeCombo = nullptr;
    QComboBox *timeZoneCombo = nullptr;
};

// Creates the boxes and the layout, once per editor. Options and contents are left to rebuild(),
// which dereferences the box pointers set here.
void UxDateTimeEditPrivate::initWidgets()
{
    Q_Q(UxDateTimeEdit);
    if (q->objectName().isEmpty())
        q->setObjectName(QStringLiteral("UxDateTimeEdit"));
    q->resize(450, 33);
    layout = new QHBoxLayout(q);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    calendarCombo = new QComboBox(q);
    calendarCombo->setObjectName(QStringLiteral("m_calendarCombo"));
    dateCombo = new UxDateComboBox(q);
    dateCombo->setObjectName(QStringLiteral("m_dateCombo"));
    timeCombo = new UxTimeComboBox(q);
    timeCombo->setObjectName(QStringLiteral("m_timeCombo"));
    timeZoneCombo = new QComboBox(q);
    timeZoneCombo->setObjectName(QStringLiteral("m_timeZoneCombo"));
    calendarCombo->setAccessibleName(QCoreApplication::translate("UxDateTimeEdit", "Calendar", "@label:listbox"));
    dateCombo->setAccessibleName(QCoreApplication::translate("UxDateTimeEdit", "Date", "@label:listbox"));
    timeCombo->setAccessibleName(QCoreApplication::translate("UxDateTimeEdit", "Time", "@label:listbox"));
    timeZoneCombo->setAccessibleName(QCoreApplication::translate("UxDateTimeEdit", "Time zone", "@label:listbox"));
    // The order of this list is the order on screen, from calendar to time zone. A box grows
    // sideways but keeps its height.
    for (QWidget *widget : {static_cast<QWidget *>(calendarCombo), static_cast<QWidget *>(dateCombo),
                            static_cast<QWidget *>(timeCombo), static_cast<QWidget *>(timeZoneCombo)}) {
        QSizePolicy policy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
        policy.setHorizontalStretch(0);
        policy.setVerticalStretch(0);
        // A new QSizePolicy starts without the height-for-width flag, so the box's own setting is
        // carried over before its policy is replaced.
        policy.setHeightForWidth(widget->sizePolicy().hasHeightForWidth());
        widget->setSizePolicy(policy);
        layout->addWidget(widget);
        // The editor watches the boxes for FocusOut, which is how eventFilter() notices that the
        // user has left the editor.
        widget->installEventFilter(q);
    }
    // Has to come after the setObjectName() calls, because it pairs slots with child objects by
    // their names.
    QMetaObject::connectSlotsByName(q);
}

// Makes the calendar box show the editor's locale. If neither the locale itself nor its name is in
// the list, the index stays -1 and the box shows no selection.
void UxDateTimeEditPrivate::selectCalendarOfLocale()
{
    Q_Q(UxDateTimeEdit);
    const QSignalBlocker blocker(calendarCombo);
    int index = calendarCombo->findData(q->locale(), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // The system locale never equals a locale made from its name: match those by name.
    if (index < 0)
        index = calendarCombo->findText(q->locale().name(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    calendarCombo->setCurrentIndex(index);
}

// Refills the calendar box from calendarLocales. The text is the locale's name and the item data
// the QLocale itself, which calendarActivated() reads back when the user picks an entry.
void UxDateTimeEditPrivate::fillCalendarCombo()
{
    // clear() and the first addItem() change the current index; listeners should not see these
    // passing states. The nested blocker in selectCalendarOfLocale() restores the blocked state,
    // so this one still holds after that call.
    const QSignalBlocker blocker(calendarCombo);
    calendarCombo->clear();
    for (const QLocale &calendarLocale : std::as_const(calendarLocales))
        calendarCombo->addItem(calendarLocale.name(), calendarLocale);
    selectCalendarOfLocale();
    calendarCombo->setVisible(options & UxDateTimeEdit::ShowCalendar);
    calendarCombo->setEnabled(options & UxDateTimeEdit::SelectCalendar);
    calendarCombo->setEditable(false);
}

void UxDateTimeEditPrivate::fillTimeZoneCombo()
{
    const QSignalBlocker blocker(timeZoneCombo);
    timeZoneCombo->setVisible(options & UxDateTimeEdit::ShowTimeZone);
    timeZoneCombo->setEnabled(options & UxDateTimeEdit::SelectTimeZone);
    timeZoneCombo->setEditable(false);
    // A hidden zone box is filled when it is first shown: most editors never show it, and the
    // zone list is the most expensive part of an editor.
    if (!(options & UxDateTimeEdit::ShowTimeZone))
        return;
    // Sized for typical zone names instead of measuring every one of several hundred entries.
    // Set here, not at construction: the policy builds the box's pop-up, which costs more than
    // the rest of a hidden box.
    if (timeZoneCombo->sizeAdjustPolicy() != QComboBox::AdjustToMinimumContentsLengthWithIcon) {
        timeZoneCombo->setMinimumContentsLength(18);
        timeZoneCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    if (!customZones) {
        // The application object owns the shared model, so a combo box that drops it for another
        // one does not delete it. Skipping the call when the model is already in place avoids
        // resetting the box for nothing.
        if (timeZoneCombo->model() != sharedZoneModel())
            timeZoneCombo->setModel(sharedZoneModel());
    } else {
        // The combo box is the parent, and QComboBox deletes a replaced model that it owns.
        // Without this parent, each refill would leave the former custom model behind.
        auto *model = new QStandardItemModel(timeZoneCombo);
        appendZoneHead(model);
        for (const QTimeZone &zone : std::as_const(*customZones))
            appendZone(model, zone.id());
        timeZoneCombo->setModel(model); // drops a previous model of this combo box
    }
    timeZoneCombo->setCurrentIndex(0);
}

// Applies the current options to the four boxes. The constructor and setOptions() call it; nothing
// in it changes dateTime.
void UxDateTimeEditPrivate::rebuild()
{
    {
        // Blocked so that a box adjusting itself to new options does not report a date through
        // setDate(). The enclosing block ends the silence before the next box is handled; the time
        // box below is treated alike.
        const QSignalBlocker blocker(dateCombo);
        dateCombo->setVisible(options & UxDateTimeEdit::ShowDate);
        // The editor and its boxes have separate option types, so flags are carried over one by
        // one. A flag that is not named here does not reach the box.
        UxDateComboBox::Options dateOptions;
        if (options & UxDateTimeEdit::EditDate)
            dateOptions |= UxDateComboBox::EditDate;
        if (options & UxDateTimeEdit::SelectDate)
            dateOptions |= UxDateComboBox::SelectDate;
        if (options & UxDateTimeEdit::DatePicker)
            dateOptions |= UxDateComboBox::DatePicker;
        if (options & UxDateTimeEdit::DateKeywords)
            dateOptions |= UxDateComboBox::DateKeywords;
        dateCombo->setOptions(dateOptions);
    }
    {
        const QSignalBlocker blocker(timeCombo);
        timeCombo->setVisible(options & UxDateTimeEdit::ShowTime);
        // WarnOnInvalid is not passed on, so the time box raises no message of its own; the
        // editor's warn() judges date and time together.
        UxTimeComboBox::Options timeOptions;
        if (options & UxDateTimeEdit::EditTime)
            timeOptions |= UxTimeComboBox::EditTime;
        if (options & UxDateTimeEdit::SelectTime)
            timeOptions |= UxTimeComboBox::SelectTime;
        if (options & UxDateTimeEdit::ForceTime)
            timeOptions |= UxTimeComboBox::ForceTime;
        timeCombo->setOptions(timeOptions);
    }
    fillCalendarCombo();
    fillTimeZoneCombo();
}

// Runs when the user picks a calendar. Changing the editor's locale also changes that of child
// widgets without a locale of their own, and UxTimeComboBox rebuilds its mask, list and text in
// answer to that.
void UxDateTimeEditPrivate::calendarActivated(int index)
{
    Q_Q(UxDateTimeEdit);
    q->setLocale(calendarCombo->itemData(index).toLocale());
    Q_EMIT q->calendarEntered(q->locale());
}

void UxDateTimeEditPrivate::timeZoneActivated(int index)
{
    Q_Q(UxDateTimeEdit);
    // setTimeZone() emits signals, and a slot may delete the editor. The guard is asked before
    // each later use of q or dateTime.
    QPointer<UxDateTimeEdit> guard(q);
    q->setTimeZone(QTimeZone(timeZoneCombo->itemData(index).toByteArray()));
    if (!guard)
        return;
    Q_EMIT q->dateTimeEntered(dateTime);
    if (guard)
        Q_EMIT q->timeZoneEntered(dateTime.timeZone());
}

// Both limits are part of the range: with a minimum of 1 May 08:00, exactly 08:00 passes and 07:59
// does not. An invalid dateTime is out of range even when no limit is set.
bool UxDateTimeEditPrivate::isInRange() const
{
    return dateTime.isValid() && (!minDateTime.isValid() || dateTime >= minDateTime)
        && (!maxDateTime.isValid() || dateTime <= maxDateTime);
}

// Tells the user why the stored value is not acceptable. It does nothing for a value in range,
// without WarnOnInvalid, or while an earlier message is still open.
void UxDateTimeEditPrivate::warn()
{
    Q_Q(UxDateTimeEdit);
    if (warning || isInRange() || !(options & UxDateTimeEdit::WarnOnInvalid))
        return;
    // A custom message wins over the standard text. A "%1" in it becomes the limit in the long
    // format of the editor's locale, and a message without "%1" is shown as it is.
    auto limitText = [q](const QString &custom, const QDateTime &limit, const QString &standard) {
        if (custom.isEmpty())
            return standard;
        QString result = custom;
        return result.replace(QLatin1String("%1"), q->locale().toString(limit, QLocale::LongFormat));
    };
    QString text;
    // The order of the tests matters: comparing with a limit makes sense for a valid value alone.
    // As isInRange() has already failed, a valid value that is not below the minimum must be above
    // the maximum, so the last branch needs no test.
    if (!dateTime.isValid())
        text = QCoreApplication::translate("UxDateTimeEdit", "The date and time you entered is invalid", "@info");
    else if (minDateTime.isValid() && dateTime < minDateTime)
        text = limitText(
            minWarnMsg, minDateTime,
            QCoreApplication::translate(
                "UxDateTimeEdit", "The entered date and time is before the minimum allowed date and time.", "@info"));
    else
        text = limitText(
            maxWarnMsg, maxDateTime,
            QCoreApplication::translate(
                "UxDateTimeEdit", "The entered date and time is after the maximum allowed date and time.", "@info"));
    // The box takes focus from the editor; that must not warn a second time.
    warning = true;
    // The editor may be destroyed while the message is up; the flag is reset only if it still
    // exists.
    QPointer<UxDateTimeEdit> guard(q);
    UxMessageBox::error(q, text, QString(), UxMessageBox::Notify);
    if (guard)
        warning = false;
}

UxDateTimeEdit::UxDateTimeEdit(QWidget *parent)
    : QWidget(parent)
    , d_ptr(new UxDateTimeEditPrivate(this))
{
    Q_D(UxDateTimeEdit);
    d->initWidgets();
    d->rebuild();
    // Connected after rebuild(), so setting up the boxes does not come back as a change of value.
    connect(d->dateCombo, &UxDateComboBox::dateChanged, this, &UxDateTimeEdit::setDate);
    connect(d->timeCombo, &UxTimeComboBox::timeChanged, this, &UxDateTimeEdit::setTime);
    // QComboBox emits activated for a choice by the user, not for setCurrentIndex(). Filling the
    // boxes in code is therefore not mistaken for an entry.
    connect(d->calendarCombo, &QComboBox::activated, this, [d](int index) { d->calendarActivated(index); });
    connect(d->timeZoneCombo, &QComboBox::activated, this, [d](int index) { d->timeZoneActivated(index); });
}

UxDateTimeEdit::~UxDateTimeEdit() = default;

UxDateTimeEdit::Options UxDateTimeEdit::options() const
{
    Q_D(const UxDateTimeEdit);
    return d->options;
}

void UxDateTimeEdit::setOptions(Options options)
{
    Q_D(UxDateTimeEdit);
    if (options == d->options)
        return;
    d->options = options;
    d->rebuild();
}

QDateTime UxDateTimeEdit::dateTime() const
{
    Q_D(const UxDateTimeEdit);
    return d->dateTime;
}

QDate UxDateTimeEdit::date() const
{
    Q_D(const UxDateTimeEdit);
    return d->dateTime.date();
}

QTime UxDateTimeEdit::time() const
{
    Q_D(const UxDateTimeEdit);
    return d->dateTime.time();
}

QTimeZone UxDateTimeEdit::timeZone() const
{
    Q_D(const UxDateTimeEdit);
    return d->dateTime.timeZone();
}

// Judges the stored value against the range. isValidDate() and isValidTime() ask the boxes
// instead, and the time box answers from the text it shows and its own range.
bool UxDateTimeEdit::isValid() const
{
    Q_D(const UxDateTimeEdit);
    return d->isInRange();
}

// True when both boxes are empty; a date without a time, or the reverse, is not null.
bool UxDateTimeEdit::isNull() const
{
    Q_D(const UxDateTimeEdit);
    return d->dateCombo->isNull() && d->timeCombo->isNull();
}

bool UxDateTimeEdit::isNullDate() const
{
    Q_D(const UxDateTimeEdit);
    return d->dateCombo->isNull();
}

bool UxDateTimeEdit::isValidDate() const
{
    Q_D(const UxDateTimeEdit);
    return d->dateCombo->isValid();
}

bool UxDateTimeEdit::isNullTime() const
{
    Q_D(const UxDateTimeEdit);
    return d->timeCombo->isNull();
}

bool UxDateTimeEdit::isValidTime() const
{
    Q_D(const UxDateTimeEdit);
    return d->timeCombo->isValid();
}

// Replaces date and time together and then emits three signals, the combined one first. The part
// signals are sent even if that part stayed the same: moving from 1 May 08:00 to 2 May 08:00 also
// emits timeChanged.
void UxDateTimeEdit::setDateTime(const QDateTime &dateTime)
{
    Q_D(UxDateTimeEdit);
    if (dateTime == d->dateTime)
        return;
    assignDateTime(dateTime);
    QPointer<UxDateTimeEdit> guard(this);
    Q_EMIT dateTimeChanged(d->dateTime);
    if (guard)
        Q_EMIT dateChanged(d->dateTime.date());
    if (guard)
        Q_EMIT timeChanged(d->dateTime.time());
}

void UxDateTimeEdit::assignDateTime(const QDateTime &dateTime)
{
    Q_D(UxDateTimeEdit);
    // Stored before the boxes are touched. A box that reports its new value calls setDate() or
    // setTime(), which then find it already stored and return, so the round trip ends there.
    d->dateTime = dateTime;
    d->dateCombo->setDate(dateTime.date());
    d->timeCombo->setTime(dateTime.time());
}

// Entry point for callers and for the date box alike. The comparison with the stored date ends the
// loop between editor and box.
void UxDateTimeEdit::setDate(const QDate &date)
{
    Q_D(UxDateTimeEdit);
    if (date == d->dateTime.date())
        return;
    assignDate(date);
    QPointer<UxDateTimeEdit> guard(this);
    Q_EMIT dateTimeChanged(d->dateTime);
    if (guard)
        Q_EMIT dateChanged(date);
}

// Changes the date and keeps the time of day and the zone.
void UxDateTimeEdit::assignDate(const QDate &date)
{
    Q_D(UxDateTimeEdit);
    d->dateTime.setDate(date);
    d->dateCombo->setDate(date);
}

void UxDateTimeEdit::setTime(const QTime &time)
{
    Q_D(UxDateTimeEdit);
    if (time == d->dateTime.time())
        return;
    assignTime(time);
    QPointer<UxDateTimeEdit> guard(this);
    Q_EMIT dateTimeChanged(d->dateTime);
    if (guard)
        Q_EMIT timeChanged(time);
}

// Stores the time first, so that the box's timeChanged finds nothing new in setTime(). With
// ForceTime the box may snap to a list entry: 10:07 with quarter-hour steps comes back as 10:15,
// which setTime() sees as a new time and stores.
void UxDateTimeEdit::assignTime(const QTime &time)
{
    Q_D(UxDateTimeEdit);
    d->dateTime.setTime(time);
    d->timeCombo->setTime(time);
}

// Ignores an invalid zone as well as the present one. timeZoneActivated() comes through here too.
void UxDateTimeEdit::setTimeZone(const QTimeZone &zone)
{
    Q_D(UxDateTimeEdit);
    if (!zone.isValid() || zone == d->dateTime.timeZone())
        return;
    assignTimeZone(zone);
    QPointer<UxDateTimeEdit> guard(this);
    Q_EMIT dateTimeChanged(d->dateTime);
    if (guard)
        Q_EMIT timeZoneChanged(d->dateTime.timeZone());
}

// QDateTime keeps the clock reading and moves the instant: 09:00 in UTC becomes 09:00 in the new
// zone. Date and time boxes therefore need no update.
void UxDateTimeEdit::assignTimeZone(const QTimeZone &zone)
{
    Q_D(UxDateTimeEdit);
    d->dateTime.setTimeZone(zone);
}

QDateTime UxDateTimeEdit::minimumDateTime() const
{
    Q_D(const UxDateTimeEdit);
    return d->minDateTime;
}

QDateTime UxDateTimeEdit::maximumDateTime() const
{
    Q_D(const UxDateTimeEdit);
    return d->maxDateTime;
}

// Takes a range whose two ends are valid and in order; equal ends are accepted. Otherwise the old
// range and messages stay. The current value is not moved into the new range, so isValid() may
// turn false without a signal.
void UxDateTimeEdit::setDateTimeRange(const QDateTime &minDateTime, const QDateTime &maxDateTime,
                                      const QString &minWarnMsg, const QString &maxWarnMsg)
{
    Q_D(UxDateTimeEdit);
    if (!minDateTime.isValid() || !maxDateTime.isValid() || minDateTime > maxDateTime)
        return;
    d->minDateTime = minDateTime;
    d->maxDateTime = maxDateTime;
    d->minWarnMsg = minWarnMsg;
    d->maxWarnMsg = maxWarnMsg;
}

void UxDateTimeEdit::resetDateTimeRange()
{
    Q_D(UxDateTimeEdit);
    d->minDateTime = QDateTime();
    d->maxDateTime = QDateTime();
    d->minWarnMsg.clear();
    d->maxWarnMsg.clear();
}

void UxDateTimeEdit::setMinimumDateTime(const QDateTime &minDateTime, const QString &minWarnMsg)
{
    Q_D(UxDateTimeEdit);
    setDateTimeRange(minDateTime, d->maxDateTime, minWarnMsg, d->maxWarnMsg);
}

void UxDateTimeEdit::resetMinimumDateTime()
{
    Q_D(UxDateTimeEdit);
    d->minDateTime = QDateTime();
}

void UxDateTimeEdit::setMaximumDateTime(const QDateTime &maxDateTime, const QString &maxWarnMsg)
{
    Q_D(UxDateTimeEdit);
    setDateTimeRange(d->minDateTime, maxDateTime, d->minWarnMsg, maxWarnMsg);
}

void UxDateTimeEdit::resetMaximumDateTime()
{
    Q_D(UxDateTimeEdit);
    d->maxDateTime = QDateTime();
}

QList<QLocale> UxDateTimeEdit::calendarLocalesList() const
{
    Q_D(const UxDateTimeEdit);
    return d->calendarLocales;
}

void UxDateTimeEdit::setCalendarLocalesList(QList<QLocale> calendarLocales)
{
    Q_D(UxDateTimeEdit);
    if (calendarLocales == d->calendarLocales)
        return;
    d->calendarLocales = calendarLocales;
    d->selectCalendarOfLocale();
}

QList<QTimeZone> UxDateTimeEdit::timeZones() const
{
    Q_D(const UxDateTimeEdit);
    return d->zones();
}

void UxDateTimeEdit::setTimeZones(QList<QTimeZone> zones)
{
    Q_D(UxDateTimeEdit);
    // Compared with the list on offer, so passing the system's own list to an editor that has no
    // custom one leaves customZones unset and the shared model in use.
    if (zones == d->zones())
        return;
    d->customZones = zones;
}

QLocale::FormatType UxDateTimeEdit::dateDisplayFormat() const
{
    Q_D(const UxDateTimeEdit);
    return d->dateCombo->displayFormat();
}

void UxDateTimeEdit::setDateDisplayFormat(QLocale::FormatType format)
{
    Q_D(UxDateTimeEdit);
    d->dateCombo->setDisplayFormat(format);
}

QMap<QDate, QString> UxDateTimeEdit::dateMap() const
{
    Q_D(const UxDateTimeEdit);
    return d->dateCombo->dateMap();
}

void UxDateTimeEdit::setDateMap(QMap<QDate, QString> dateMap)
{
    Q_D(UxDateTimeEdit);
    d->dateCombo->setDateMap(dateMap);
}

QLocale::FormatType UxDateTimeEdit::timeDisplayFormat() const
{
    Q_D(const UxDateTimeEdit);
    return d->timeCombo->displayFormat();
}

void UxDateTimeEdit::setTimeDisplayFormat(QLocale::FormatType format)
{
    Q_D(UxDateTimeEdit);
    d->timeCombo->setDisplayFormat(format);
}

int UxDateTimeEdit::timeListInterval() const
{
    Q_D(const UxDateTimeEdit);
    return d->timeCombo->timeListInterval();
}

void UxDateTimeEdit::setTimeListInterval(int minutes)
{
    Q_D(UxDateTimeEdit);
    d->timeCombo->setTimeListInterval(minutes);
}

QList<QTime> UxDateTimeEdit::timeList() const
{
    Q_D(const UxDateTimeEdit);
    return d->timeCombo->timeList();
}

// Hands the list to the time box, which also narrows its own time range to the first and last
// entry. That range is separate from the one set by setDateTimeRange().
void UxDateTimeEdit::setTimeList(QList<QTime> timeList, const QString &minWarnMsg, const QString &maxWarnMsg)
{
    Q_D(UxDateTimeEdit);
    d->timeCombo->setTimeList(timeList, minWarnMsg, maxWarnMsg);
}

// Watches the boxes for the moment the focus leaves the whole editor. The event itself is not
// consumed, so the box still handles it.
bool UxDateTimeEdit::eventFilter(QObject *object, QEvent *event)
{
    Q_D(UxDateTimeEdit);
    // The boxes hold the focus, never the editor itself: leaving the last of them for a widget
    // outside the editor is what leaving the editor means.
    if (event->type() == QEvent::FocusOut && object->isWidgetType()) {
        // Opening a pop-up or switching to another window also takes the focus from a box, but the
        // user has not finished with the editor then, so both reasons are left out.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Qt has already recorded the new focus widget when it delivers FocusOut. Moving from the
        // date box to the time box gives a descendant of the editor here, so no warning follows.
        // The queued call is bound to the editor and is dropped if the editor is destroyed first.
        QWidget *next = QApplication::focusWidget();
        // Queued: the box losing the focus first reports what was typed in it.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && next && next != this
            && !isAncestorOf(next))
            QMetaObject::invokeMethod(
                this, [d] { d->warn(); }, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(object, event);
}

void UxDateTimeEdit::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
}

void UxDateTimeEdit::focusOutEvent(QFocusEvent *event)
{
    Q_D(UxDateTimeEdit);
    // warn() may show a message box, and the editor can be gone by the time it returns.
    QPointer<UxDateTimeEdit> guard(this);
    d->warn();
    if (guard)
        QWidget::focusOutEvent(event);
}

void UxDateTimeEdit::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}
