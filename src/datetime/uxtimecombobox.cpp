/*
 * An editable combo box for a time of day, with an input mask and a list of times made from the
 * locale, the range and either a step or a given list. A change of any of these runs
 * initTimeWidget(), which rebuilds mask and list, and then updateTimeWidget(), which puts the
 * stored time back into the text; the two belong together in this order. Choices and arrow keys go
 * through enterTime() to setTime(), while time() and isValid() read the text on screen. Formatted
 * entry texts are cached for the whole process and shared between boxes.
 */
#include "uxtimecombobox.h"

#include "uxeditablecombo.h"

#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStandardItemModel>
#include <UxMessageBox>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace
{
using TimeTexts = QHash<int, QString>;
using TimeTextCache = QHash<QString, TimeTexts>;
// Used without a lock, so it belongs to the GUI thread, as the widgets do.
Q_GLOBAL_STATIC(TimeTextCache, timeTextCache)

// The entry texts of one locale and format, shared by every box: formatting a time through the
// system locale asks the system for the format each time, and a list at interval 1 has 1441
// entries. Keyed by everything the text depends on, so that two locales of one name (the system
// one and the one made from its name) do not mix.
TimeTexts &timeTexts(const QLocale &locale, QLocale::FormatType format)
{
    const QString key = locale.name() + QLatin1Char('\n') + locale.timeFormat(format) + QLatin1Char('\n')
        + locale.amText() + QLatin1Char('\n') + locale.pmText() + QLatin1Char('\n') + locale.zeroDigit();
    // A crude bound on memory: with 33 keys held, a new key empties the cache before it is added.
    // The returned reference points into the hash, so a later call with another key may invalidate
    // it; initTimeWidget() uses it up before returning.
    TimeTextCache *cache = timeTextCache();
    if (cache->size() > 32 && !cache->contains(key))
        cache->clear();
    return (*cache)[key];
}
}

// One list entry: its time and text are plain members instead of two entries in the item's
// role list, which costs an allocation and a list search each. Any other role, or a text set
// later, goes through QStandardItem as usual.
class TimeItem : public QStandardItem
{
public:
    TimeItem(const QTime &time, const QString &text)
        : m_time(time)
        , m_text(text)
    {
    }

    QVariant data(int role) const override
    {
        // The time stands in the user role, where itemData() looks by default. setTime(),
        // updateTimeWidget() and timeList() read entries that way.
        if (role == Qt::UserRole)
            return m_time;
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return m_text;
        return QStandardItem::data(role);
    }

    void setData(const QVariant &value, int role) override
    {
        if (role == Qt::UserRole) {
            m_time = value.toTime();
        } else if (role == Qt::DisplayRole || role == Qt::EditRole) {
            m_text = value.toString();
        } else {
            QStandardItem::setData(value, role);
            return;
        }
        // QStandardItem announces changes in its own setData(), which the two branches above
        // bypass; without this call, views would keep the old text.
        emitDataChanged();
    }

    // The base class answers a batch request from its own role list, which holds neither the time
    // nor the text. Sending each role through data() gives the same answers as single requests.
    void multiData(QModelRoleDataSpan roleDataSpan) const override
    {
        for (QModelRoleData &roleData : roleDataSpan)
            roleData.setData(data(roleData.role()));
    }

    QStandardItem *clone() const override { return new TimeItem(m_time, m_text); }

    // Lets syncItems() recognise its own entries before it casts to TimeItem; a plain
    // QStandardItem put into the model has another type.
    static constexpr int Type = QStandardItem::UserType + 1;
    int type() const override { return Type; }
    const QTime &time() const { return m_time; }
    const QString &text() const { return m_text; }

private:
    QTime m_time;
    QString m_text;
};

// The state behind UxTimeComboBox. The time is held twice: time is the value last set, and the
// text in the line edit is what the user sees and may be typing. parse() reads the text and
// formatTime() writes it, with one locale and format.
class UxTimeComboBoxPrivate
{
    Q_DECLARE_PUBLIC(UxTimeComboBox)
public:
    explicit UxTimeComboBoxPrivate(UxTimeComboBox *q)
        : q_ptr(q)
    {
    }
    virtual ~UxTimeComboBoxPrivate() = default;

    QString formatTime(const QTime &value) const
    {
        Q_Q(const UxTimeComboBox);
        return q->locale().toString(value, displayFormat);
    }
    QTime parse() const
    {
        Q_Q(const UxTimeComboBox);
        return q->locale().toTime(q->currentText(), displayFormat);
    }
    // Both ends belong to the range. It expects minTime not to be later than maxTime, which
    // setTimeRange() ensures.
    bool isInRange(const QTime &value) const { return value.isValid() && value >= minTime && value <= maxTime; }
    void makeMask();
    void initTimeWidget();
    void updateTimeWidget();
    void syncItems(const QList<QTime> &times, TimeTexts &texts);
    void enterTime(const QTime &value);
    void warnTime();

    UxTimeComboBox *const q_ptr;
    QTime time = QTime(0, 0, 0, 0);
    UxTimeComboBox::Options options = UxTimeComboBox::EditTime | UxTimeComboBox::SelectTime;
    QTime minTime = QTime(0, 0, 0, 0);
    QTime maxTime = QTime(23, 59, 59, 999);
    QString minWarnMsg;
    QString maxWarnMsg;
    QString nullString;
    // Set once a message has been shown and cleared by the next edit of the text, so one wrong
    // text is reported once.
    bool warningShown = false;
    QLocale::FormatType displayFormat = QLocale::ShortFormat;
    int timeListInterval = 15;
    QList<QTime> timeList;
};

// Derives the input mask from a formatted sample time. With a format of HH:mm the sample is 12:34,
// which turns into 09:99 and gives a mask of optional digit, required digit, colon and two
// required digits. nullString becomes ":", the text that such a mask leaves when nothing is typed.
void UxTimeComboBoxPrivate::makeMask()
{
    Q_Q(UxTimeComboBox);
    const QLocale locale = q->locale();
    // The four parts of the sample differ from one another, so each can be found in the text. Hour
    // 12 has two digits in 12-hour and 24-hour formats alike.
    QString example = locale.toString(QTime(12, 34, 56, 789), displayFormat);
    example.replace(locale.toString(12), u"09"_s);
    example.replace(locale.toString(34), u"99"_s);
    example.replace(locale.toString(56), u"99"_s);
    example.replace(locale.toString(789), u"900"_s);
    const QString format = locale.timeFormat(displayFormat);
    const int ap = format.indexOf(u"AP"_s, 0, Qt::CaseInsensitive);
    if (ap >= 0) {
        const bool upper = format.at(ap).isUpper();
        const QString am = upper ? locale.amText().toUpper() : locale.amText().toLower();
        const QString pm = upper ? locale.pmText().toUpper() : locale.pmText().toLower();
        // The sample is after noon, so the pm text is the one to be found. Its place gets as many
        // optional characters as the longer of the two texts has, so that am fits as well.
        example.replace(pm, QString(qMax(am.size(), pm.size()), QLatin1Char('x')));
    }
    QString mask;
    nullString.clear();
    for (const QChar c : std::as_const(example)) {
        if (c == QLatin1Char('0') || c == QLatin1Char('9') || c == QLatin1Char('x')) {
            mask += c;
        } else {
            // The backslash makes the character a literal; a letter from the locale's format could
            // otherwise act as a mask character.
            mask += QLatin1Char('\\');
            mask += c;
            nullString += c;
        }
    }
    // A new mask can alter the text already in the line edit, one reason why updateTimeWidget()
    // has to follow.
    q->lineEdit()->setInputMask(mask);
}

// Brings the list to the given times with few model changes. For example, cutting the full day in
// quarter hours (97 entries) to a maximum of 18:00 keeps the first 73 rows and removes 24; raising
// the minimum to 09:00 instead keeps the last 61 and removes 36.
void UxTimeComboBoxPrivate::syncItems(const QList<QTime> &times, TimeTexts &texts)
{
    Q_Q(UxTimeComboBox);
    auto *model = qobject_cast<QStandardItemModel *>(q->model());
    // The entries need a standard item model; with another kind of model the box is cleared
    // instead.
    if (!model) {
        q->clear();
        return;
    }
    // Formats a time the first time it is asked for and takes it from the cache afterwards. The
    // reference it returns lasts until the next insertion into texts, so callers use it at once.
    auto textOf = [this, &texts](const QTime &value) -> const QString & {
        const int key = value.msecsSinceStartOfDay();
        auto found = texts.constFind(key);
        if (found == texts.constEnd())
            found = texts.insert(key, formatTime(value));
        return *found;
    };
    QStandardItem *root = model->invisibleRootItem();
    auto matches = [root, &textOf](int row, const QTime &value) {
        const QStandardItem *item = root->child(row);
        if (!item || item->type() != TimeItem::Type)
            return false;
        const auto *entry = static_cast<const TimeItem *>(item);
        // The text is compared too: after a change of locale or format the times are the same, but
        // the entries must be replaced.
        return entry->time() == value && entry->text() == textOf(value);
    };
    // Entries that already show the wanted time and text stay: a range that moves one end
    // replaces only the entries at that end, in one removal and one insertion.
    const int oldCount = root->rowCount();
    const int newCount = int(times.size());
    int prefix = 0;
    while (prefix < oldCount && prefix < newCount && matches(prefix, times.at(prefix)))
        ++prefix;
    // Limited to the rows the prefix has not claimed. Otherwise a row could count for both ends
    // and the number of rows to remove could turn negative.
    int suffix = 0;
    while (suffix < oldCount - prefix && suffix < newCount - prefix
           && matches(oldCount - 1 - suffix, times.at(newCount - 1 - suffix)))
        ++suffix;
    if (oldCount - prefix - suffix > 0)
        model->removeRows(prefix, oldCount - prefix - suffix);
    QList<QStandardItem *> items;
    items.reserve(newCount - prefix - suffix);
    for (int i = prefix; i < newCount - suffix; ++i)
        items.append(new TimeItem(times.at(i), textOf(times.at(i))));
    // The removal has closed the gap, so the new entries belong directly after the kept prefix.
    // The model takes ownership of them.
    if (!items.isEmpty())
        root->insertRows(prefix, items);
}

void UxTimeComboBoxPrivate::initTimeWidget()
{
    Q_Q(UxTimeComboBox);
    // Changing the mask and the rows alters text and current index. Blocked, so that this does not
    // come out as timeEdited or as a selection.
    const QSignalBlocker blocker(q);
    makeMask();
    q->lineEdit()->setReadOnly(!(options & UxTimeComboBox::EditTime));
    // Without SelectTime the list shows no rows but is still filled, because setTime() needs the
    // entries for ForceTime.
    q->setMaxVisibleItems((options & UxTimeComboBox::SelectTime) ? 10 : 0);
    TimeTexts &texts = timeTexts(q->locale(), displayFormat);
    QList<QTime> times;
    if (!timeList.isEmpty()) {
        // Entries outside the range are left out of the list on screen but stay in timeList, so
        // they come back when the range is widened.
        for (const QTime &entry : std::as_const(timeList)) {
            if (entry.isValid() && entry >= minTime && entry <= maxTime)
                times.append(entry);
        }
        syncItems(times, texts);
        return;
    }
    // The steps start at the minimum's whole hour; an advance that wraps past midnight ends them.
    const qint64 step = qint64(timeListInterval) * 60;
    // QTime wraps at midnight: 23:45 plus 15 minutes is 00:00, which is not later than 23:45. The
    // null time returned then ends both loops below.
    auto advance = [step](const QTime &from) {
        const QTime next = from.addSecs(step);
        return next > from ? next : QTime();
    };
    QTime stepTime(minTime.hour(), 0);
    // Skips steps up to and including the minimum, which is added by itself. With a minimum of
    // 09:10 and 15 minutes the steps go 09:00, 09:15, and the list starts 09:10, 09:15, 09:30.
    while (stepTime.isValid() && stepTime <= minTime)
        stepTime = advance(stepTime);
    // For the full day in quarter hours this is 86399999 / 900000 = 95, plus 2 for the ends:
    // exactly the 97 entries that result.
    times.reserve(int((maxTime.msecsSinceStartOfDay() - minTime.msecsSinceStartOfDay()) / (step * 1000)) + 2);
    times.append(minTime);
    while (stepTime.isValid() && stepTime < maxTime) {
        times.append(stepTime);
        stepTime = advance(stepTime);
    }
    times.append(maxTime);
    syncItems(times, texts);
}

// Shows the stored time after the list or the time has changed. The current entry is the first one
// not earlier than the time; an invalid time or one before the minimum selects the first, one
// after the maximum the last.
void UxTimeComboBoxPrivate::updateTimeWidget()
{
    Q_Q(UxTimeComboBox);
    const QSignalBlocker blocker(q);
    QLineEdit *edit = q->lineEdit();
    const int cursor = edit->cursorPosition();
    int index = 0;
    if (time.isValid() && time >= minTime) {
        index = q->count() - 1;
        if (time <= maxTime) {
            for (int i = 0; i < q->count(); ++i) {
                if (q->itemData(i).toTime() >= time) {
                    index = i;
                    break;
                }
            }
        }
    }
    // Selecting an entry writes its text into the line edit, so the real text has to be set
    // afterwards: 10:07 makes 10:15 the current entry, yet the box must read 10:07.
    q->setCurrentIndex(index);
    edit->setText(time.isValid() ? formatTime(time) : QString());
    // setText() moves the cursor to the end; putting it back lets the user step with the arrow
    // keys without losing the place.
    edit->setCursorPosition(cursor);
}

// The path for a time chosen by the user, from the list or by key. timeEntered carries the stored
// time, which ForceTime may have moved, and is emitted even if the time did not change.
void UxTimeComboBoxPrivate::enterTime(const QTime &value)
{
    Q_Q(UxTimeComboBox);
    QPointer<UxTimeComboBox> guard(q);
    q->setTime(value);
    if (!guard)
        return;
    warnTime();
    if (guard)
        Q_EMIT q->timeEntered(time);
}

// Reports a text that is unreadable or out of range. It judges the text on screen, not the stored
// time.
void UxTimeComboBoxPrivate::warnTime()
{
    Q_Q(UxTimeComboBox);
    const QTime parsed = parse();
    if (warningShown || isInRange(parsed) || !(options & UxTimeComboBox::WarnOnInvalid))
        return;
    // Custom and standard messages both may hold "%1" for the limit, written here in the format
    // the box itself uses.
    auto limitText = [this](const QString &custom, const QTime &limit, const QString &standard) {
        if (!custom.isEmpty()) {
            QString result = custom;
            return result.replace(QLatin1String("%1"), formatTime(limit));
        }
        return standard.arg(formatTime(limit));
    };
    QString text;
    if (!parsed.isValid())
        text = QCoreApplication::translate("UxTimeComboBox", "The time you entered is invalid", "@info");
    else if (parsed < minTime)
        text = limitText(minWarnMsg, minTime,
                         QCoreApplication::translate("UxTimeComboBox", "Time cannot be earlier than %1", "@info"));
    else
        text = limitText(maxWarnMsg, maxTime,
                         QCoreApplication::translate("UxTimeComboBox", "Time cannot be later than %1", "@info"));
    // Set before the message appears, since the box loses the focus to it and focusOutEvent()
    // calls this method again.
    warningShown = true;
    UxMessageBox::error(q, text, QString(), UxMessageBox::Notify);
}

UxTimeComboBox::UxTimeComboBox(QWidget *parent)
    : QComboBox(parent)
    , d_ptr(new UxTimeComboBoxPrivate(this))
{
    Q_D(UxTimeComboBox);
    // Has to come first: lineEdit() is null until the box is editable, and both the accessible
    // name and makeMask() need it.
    uxMakeComboEditable(this);
    // The editable text is the control a screen reader lands on: it is named like the box.
    lineEdit()->setAccessibleName(tr("Time", "@label:textbox"));
    // Keeps Enter from adding the typed text to the list as an entry without a time.
    setInsertPolicy(QComboBox::NoInsert);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    d->initTimeWidget();
    d->updateTimeWidget();
    // Connected after the first fill, so construction emits nothing through these handlers.
    connect(this, &QComboBox::activated, this, [this, d](int index) { d->enterTime(itemData(index).toTime()); });
    connect(this, &QComboBox::editTextChanged, this, [this, d] {
        d->warningShown = false;
        Q_EMIT timeEdited(d->parse());
    });
}

UxTimeComboBox::~UxTimeComboBox() = default;

// Reads the text, so the result is invalid while it is incomplete, and anything the format does
// not show is lost: with hours and minutes alone, 10:07:30 comes back as 10:07.
QTime UxTimeComboBox::time() const
{
    Q_D(const UxTimeComboBox);
    return d->parse();
}

// Stores and shows a time. An invalid one is accepted and empties the text. The range is not
// checked here; isValid() and warnTime() do that.
void UxTimeComboBox::setTime(const QTime &time)
{
    Q_D(UxTimeComboBox);
    if (time == d->time)
        return;
    QTime value = time;
    // With ForceTime the time moves to the next entry at or after it, so 10:07 becomes 10:15 in a
    // quarter-hour list. The search relies on the entries being in ascending order.
    if ((d->options & ForceTime) && value.isValid() && count() > 0) {
        // Times after the last entry snap to the last entry.
        value = itemData(count() - 1).toTime();
        for (int i = 0; i < count(); ++i) {
            const QTime entry = itemData(i).toTime();
            if (entry >= time) {
                value = entry;
                break;
            }
        }
        // Snapping may lead back to the present time: at 10:15, a request for 10:07 changes
        // nothing and emits nothing.
        if (value == d->time)
            return;
    }
    // Stored before timeChanged goes out, so a slot that hands the same time back, as
    // UxDateTimeEdit does, ends at the first comparison.
    assignTime(value);
    d->updateTimeWidget();
    Q_EMIT timeChanged(value);
}

void UxTimeComboBox::assignTime(const QTime &time)
{
    Q_D(UxTimeComboBox);
    d->time = time;
}

bool UxTimeComboBox::isValid() const
{
    Q_D(const UxTimeComboBox);
    return d->isInRange(d->parse());
}

// An untouched mask still contains its separators, so an empty box reads for instance ":" and not
// an empty string.
bool UxTimeComboBox::isNull() const
{
    Q_D(const UxTimeComboBox);
    return lineEdit()->text() == d->nullString;
}

UxTimeComboBox::Options UxTimeComboBox::options() const
{
    Q_D(const UxTimeComboBox);
    return d->options;
}

void UxTimeComboBox::setOptions(Options options)
{
    Q_D(UxTimeComboBox);
    if (options == d->options)
        return;
    d->options = options;
    d->initTimeWidget();
    d->updateTimeWidget();
}

QLocale::FormatType UxTimeComboBox::displayFormat() const
{
    Q_D(const UxTimeComboBox);
    return d->displayFormat;
}

void UxTimeComboBox::setDisplayFormat(QLocale::FormatType format)
{
    Q_D(UxTimeComboBox);
    if (format == d->displayFormat)
        return;
    d->displayFormat = format;
    d->initTimeWidget();
    d->updateTimeWidget();
}

QTime UxTimeComboBox::minimumTime() const
{
    Q_D(const UxTimeComboBox);
    return d->minTime;
}

QTime UxTimeComboBox::maximumTime() const
{
    Q_D(const UxTimeComboBox);
    return d->maxTime;
}

// Refuses invalid or reversed limits and keeps the former range then. The stored time is not moved
// into the new range: its text stays, and isValid() reports the conflict.
void UxTimeComboBox::setTimeRange(const QTime &minTime, const QTime &maxTime, const QString &minWarnMsg,
                                  const QString &maxWarnMsg)
{
    Q_D(UxTimeComboBox);
    if (!minTime.isValid() || !maxTime.isValid() || maxTime < minTime)
        return;
    if (minTime == d->minTime && maxTime == d->maxTime && minWarnMsg == d->minWarnMsg && maxWarnMsg == d->maxWarnMsg)
        return;
    d->minTime = minTime;
    d->maxTime = maxTime;
    d->minWarnMsg = minWarnMsg;
    d->maxWarnMsg = maxWarnMsg;
    d->initTimeWidget();
    d->updateTimeWidget();
}

void UxTimeComboBox::resetTimeRange()
{
    setTimeRange(QTime(0, 0, 0, 0), QTime(23, 59, 59, 999), QString(), QString());
}

// The new minimum is checked against the present maximum. Going from 08:00-12:00 to 14:00-18:00,
// setting the minimum first is refused; raise the maximum first or use setTimeRange().
void UxTimeComboBox::setMinimumTime(const QTime &minTime, const QString &minWarnMsg)
{
    Q_D(UxTimeComboBox);
    setTimeRange(minTime, d->maxTime, minWarnMsg, d->maxWarnMsg);
}

void UxTimeComboBox::resetMinimumTime()
{
    Q_D(UxTimeComboBox);
    setTimeRange(QTime(0, 0, 0, 0), d->maxTime, QString(), d->maxWarnMsg);
}

void UxTimeComboBox::setMaximumTime(const QTime &maxTime, const QString &maxWarnMsg)
{
    Q_D(UxTimeComboBox);
    setTimeRange(d->minTime, maxTime, d->minWarnMsg, maxWarnMsg);
}

void UxTimeComboBox::resetMaximumTime()
{
    Q_D(UxTimeComboBox);
    setTimeRange(d->minTime, QTime(23, 59, 59, 999), d->minWarnMsg, QString());
}

int UxTimeComboBox::timeListInterval() const
{
    Q_D(const UxTimeComboBox);
    return d->timeListInterval;
}

// Takes an interval that divides the range evenly and ignores others: over the full day, 15 fits
// into 1440 minutes and 7 does not. A custom list is dropped in favour of the steps.
void UxTimeComboBox::setTimeListInterval(int minutes)
{
    Q_D(UxTimeComboBox);
    if (minutes <= 0 || minutes == d->timeListInterval)
        return;
    const int lower = d->minTime.hour() * 60 + d->minTime.minute();
    int upper = d->maxTime.hour() * 60 + d->maxTime.minute();
    // A range from a full hour to minute 59 counts as ending on the next hour. The full day would
    // otherwise be 1439 minutes, and an interval of 15 would be refused.
    if (d->minTime.minute() == 0 && d->maxTime.minute() == 59)
        ++upper;
    if ((upper - lower) % minutes != 0)
        return;
    d->timeListInterval = minutes;
    d->timeList.clear();
    d->initTimeWidget();
    // Keeps the text on the stored time; a rebuilt list alone would show its first entry.
    d->updateTimeWidget();
}

// Gives the entries on screen, so it also returns the generated steps when no custom list is set.
QList<QTime> UxTimeComboBox::timeList() const
{
    QList<QTime> list;
    list.reserve(count());
    for (int i = 0; i < count(); ++i)
        list.append(itemData(i).toTime());
    return list;
}

// Replaces the steps by the given times and makes the first and last of them the range. Given
// 14:00, 09:00 and 09:00 again, the list is 09:00, 14:00 and the range 09:00 to 14:00. A list
// without a valid time is ignored.
void UxTimeComboBox::setTimeList(QList<QTime> timeList, const QString &minWarnMsg, const QString &maxWarnMsg)
{
    Q_D(UxTimeComboBox);
    if (timeList == d->timeList)
        return;
    QList<QTime> cleaned;
    for (const QTime &entry : std::as_const(timeList)) {
        if (entry.isValid() && !cleaned.contains(entry))
            cleaned.append(entry);
    }
    if (cleaned.isEmpty())
        return;
    std::sort(cleaned.begin(), cleaned.end());
    // Stored before setTimeRange(), which rebuilds the entries from it. sameRange is likewise
    // worked out first, as the call overwrites the limits it compares.
    d->timeList = cleaned;
    const bool sameRange = cleaned.first() == d->minTime && cleaned.last() == d->maxTime && minWarnMsg == d->minWarnMsg
        && maxWarnMsg == d->maxWarnMsg;
    setTimeRange(cleaned.first(), cleaned.last(), minWarnMsg, maxWarnMsg);
    if (sameRange) {
        // setTimeRange leaves an unchanged range alone; the new list is shown all the same.
        d->initTimeWidget();
        d->updateTimeWidget();
    }
}

bool UxTimeComboBox::eventFilter(QObject *object, QEvent *event)
{
    return QComboBox::eventFilter(object, event);
}

// Up and Down step by a minute, Page Up and Page Down by an hour, instead of walking through the
// list as QComboBox would.
void UxTimeComboBox::keyPressEvent(QKeyEvent *event)
{
    Q_D(UxTimeComboBox);
    int seconds = 0;
    switch (event->key()) {
    case Qt::Key_Up:
        seconds = 60;
        break;
    case Qt::Key_Down:
        seconds = -60;
        break;
    case Qt::Key_PageUp:
        seconds = 3600;
        break;
    case Qt::Key_PageDown:
        seconds = -3600;
        break;
    default:
        QComboBox::keyPressEvent(event);
        return;
    }
    event->accept();
    // addSecs() wraps at midnight, so over the full day 23:59 steps up to 00:00. In a narrower
    // range a step past the end is dropped, and so is one from an invalid time; the key counts as
    // handled all the same.
    const QTime next = d->time.addSecs(seconds);
    if (d->isInRange(next))
        d->enterTime(next);
}

void UxTimeComboBox::focusOutEvent(QFocusEvent *event)
{
    Q_D(UxTimeComboBox);
    // A message box may be shown first, and the box may be gone when it closes.
    QPointer<UxTimeComboBox> guard(this);
    d->warnTime();
    if (guard)
        QComboBox::focusOutEvent(event);
}

void UxTimeComboBox::showPopup()
{
    QComboBox::showPopup();
}

void UxTimeComboBox::hidePopup()
{
    QComboBox::hidePopup();
}

void UxTimeComboBox::mousePressEvent(QMouseEvent *event)
{
    QComboBox::mousePressEvent(event);
}

void UxTimeComboBox::wheelEvent(QWheelEvent *event)
{
    QComboBox::wheelEvent(event);
}

void UxTimeComboBox::focusInEvent(QFocusEvent *event)
{
    QComboBox::focusInEvent(event);
}

void UxTimeComboBox::resizeEvent(QResizeEvent *event)
{
    QComboBox::resizeEvent(event);
}

// This also brings in a calendar picked in UxDateTimeEdit, whose change of locale is passed down
// to its boxes.
void UxTimeComboBox::changeEvent(QEvent *event)
{
    Q_D(UxTimeComboBox);
    QComboBox::changeEvent(event);
    // Text, format and mask follow the widget's locale.
    if (event->type() == QEvent::LocaleChange) {
        d->initTimeWidget();
        d->updateTimeWidget();
    }
}
