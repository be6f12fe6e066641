/*
 * Offers dates in a drop-down menu that is rebuilt from the stored modes, range and date map
 * whenever it is about to show. Both ways of choosing end in dateChanged(): preset entries emit it
 * directly, while a pick in the embedded picker goes through chosen(), which also closes the menu.
 * The picker outlives the rebuilds, as a new action borrows it each time. Changes to modes, range
 * or map therefore show up at the next opening, whereas setDate() reaches an existing picker at
 * once.
 */
#include "uxdatepickerpopup.h"

#include "uxdatepicker.h"
#include "uxdatepickeraction.h"
#include "uxdatetoday.h"

#include <QCoreApplication>
#include <QPointer>

using namespace Qt::Literals::StringLiterals;

class UxDatePickerPopupPrivate
{
    Q_DECLARE_PUBLIC(UxDatePickerPopup)
public:
    UxDatePickerPopupPrivate(UxDatePickerPopup *q, UxDatePickerPopup::Modes modes, const QDate &date)
        : q_ptr(q)
        , pickerDate(date.isValid() ? date : UxDateToday::today())
        , modes(modes)
    {
    }

    void buildMenu();
    // Both bounds are inclusive, and a null bound leaves that side open. A null date counts as in
    // range, which keeps the "No Date" entry from being filtered out.
    bool outOfRange(const QDate &date) const
    {
        return date.isValid() && ((minDate.isValid() && date < minDate) || (maxDate.isValid() && date > maxDate));
    }
    void addDateEntry(const QString &text, const QDate &date);
    void chosen(const QDate &date);
    UxDatePicker *picker();

    UxDatePickerPopup *const q_ptr;
    QDate minDate;
    QDate maxDate;
    // Made on first use: most date boxes are built and never opened.
    UxDatePicker *datePicker = nullptr;
    // Holds the date for a picker that does not exist yet; picker() starts the new widget with it.
    QDate pickerDate;
    UxDatePickerPopup::Modes modes;
    QMap<QDate, QString> dateMap;
};

void UxDatePickerPopupPrivate::chosen(const QDate &date)
{
    Q_Q(UxDatePickerPopup);
    // A slot connected to dateChanged() may delete the popup, so it is hidden only if it survived
    // the signal. The hide is explicit because the pick happens inside an embedded widget, not by
    // triggering a menu action.
    QPointer<UxDatePickerPopup> guard(q);
    Q_EMIT q->dateChanged(date);
    if (guard)
        q->hide();
}

UxDatePicker *UxDatePickerPopupPrivate::picker()
{
    Q_Q(UxDatePickerPopup);
    if (datePicker)
        return datePicker;
    // The popup is the parent, so it owns the picker and is also the parent that the action later
    // hands it back to.
    datePicker = new UxDatePicker(pickerDate, q);
    datePicker->setObjectName(u"datePicker"_s);
    datePicker->setCloseButton(false);
    // Shown only through its menu entry, never as a plain child over the menu.
    datePicker->hide();
    QObject::connect(datePicker, &UxDatePicker::dateEntered, q, [this](const QDate &picked) { chosen(picked); });
    QObject::connect(datePicker, &UxDatePicker::dateSelected, q, [this](const QDate &picked) { chosen(picked); });
    return datePicker;
}

void UxDatePickerPopupPrivate::addDateEntry(const QString &text, const QDate &date)
{
    Q_Q(UxDatePickerPopup);
    // Entries outside the range are left out rather than shown disabled.
    if (outOfRange(date))
        return;
    auto *action = new QAction(text, q);
    action->setData(date);
    QObject::connect(action, &QAction::triggered, q, [q, date] { Q_EMIT q->dateChanged(date); });
    q->addAction(action);
}

void UxDatePickerPopupPrivate::buildMenu()
{
    Q_Q(UxDatePickerPopup);
    // Removing the old picker action makes QMenu release its widget through deleteWidget(), so the
    // picker is back with the popup before the next action borrows it.
    q->clear();
    if (modes & UxDatePickerPopup::DatePickerEntry) {
        q->addAction(new UxDatePickerAction(picker(), q));
        // The line is added only if a further section was asked for, so a menu with just the
        // picker does not end in a separator.
        if (modes & (UxDatePickerPopup::NoDateEntry | UxDatePickerPopup::KeywordEntries))
            q->addSeparator();
    }
    if (modes & UxDatePickerPopup::KeywordEntries) {
        if (!dateMap.isEmpty()) {
            // The map is walked in ascending date order. A text of "separator", in any letter
            // case, draws a line and ignores its date; an empty text is replaced by the date in
            // long format.
            for (auto it = dateMap.cbegin(); it != dateMap.cend(); ++it) {
                if (it.value().toLower() == u"separator"_s)
                    q->addSeparator();
                else if (it.value().isEmpty())
                    addDateEntry(QLocale().toString(it.key(), QLocale::LongFormat), it.key());
                else
                    addDateEntry(it.value(), it.key());
            }
        } else {
            // Used when no map is set. Month and year steps are clamped to the end of the month:
            // from 31 January, "Next Month" gives 28 or 29 February.
            const QDate today = UxDateToday::today();
            addDateEntry(QCoreApplication::translate("UxDatePickerPopup", "Next Year", "@option next year"),
                         today.addYears(1));
            addDateEntry(QCoreApplication::translate("UxDatePickerPopup", "Next Month", "@option next month"),
                         today.addMonths(1));
            addDateEntry(QCoreApplication::translate("UxDatePickerPopup", "Next Week", "@option next week"),
                         today.addDays(7));
            addDateEntry(QCoreApplication::translate("UxDatePickerPopup", "Tomorrow", "@option tomorrow"),
                         today.addDays(1));
            addDateEntry(QCoreApplication::translate("UxDatePickerPopup", "Today", "@option today"), today);
            addDateEntry(QCoreApplication::translate("UxDatePickerPopup", "Yesterday", "@option yesterday"),
                         today.addDays(-1));
            addDateEntry(QCoreApplication::translate("UxDatePickerPopup", "Last Week", "@option last week"),
                         today.addDays(-7));
            addDateEntry(QCoreApplication::translate("UxDatePickerPopup", "Last Month", "@option last month"),
                         today.addMonths(-1));
            addDateEntry(QCoreApplication::translate("UxDatePickerPopup", "Last Year", "@option last year"),
                         today.addYears(-1));
        }
        if (modes & UxDatePickerPopup::NoDateEntry)
            q->addSeparator();
    }
    // This entry emits dateChanged() with a null date, so receivers must be ready for one.
    if (modes & UxDatePickerPopup::NoDateEntry)
        addDateEntry(QCoreApplication::translate("UxDatePickerPopup", "No Date", "@option do not specify a date"),
                     QDate());
}

UxDatePickerPopup::UxDatePickerPopup(Modes modes, QDate date, QWidget *parent)
    : QMenu(parent)
    , d_ptr(new UxDatePickerPopupPrivate(this, modes, date))
{
    Q_D(UxDatePickerPopup);
    connect(this, &QMenu::aboutToShow, this, [d] { d->buildMenu(); });
}

UxDatePickerPopup::~UxDatePickerPopup() = default;

UxDatePicker *UxDatePickerPopup::datePicker() const
{
    // The picker is made on first use, from this getter too.
    Q_D(const UxDatePickerPopup);
    return const_cast<UxDatePickerPopupPrivate *>(d)->picker();
}

void UxDatePickerPopup::setDate(QDate date)
{
    Q_D(UxDatePickerPopup);
    // A null date leaves the picker where it was, since it needs some month to show.
    if (!date.isValid())
        return;
    d->pickerDate = date;
    if (d->datePicker)
        d->datePicker->setDate(date);
}

void UxDatePickerPopup::setModes(Modes modes)
{
    Q_D(UxDatePickerPopup);
    d->modes = modes;
}

UxDatePickerPopup::Modes UxDatePickerPopup::modes() const
{
    Q_D(const UxDatePickerPopup);
    return d->modes;
}

void UxDatePickerPopup::setDateRange(const QDate &minDate, const QDate &maxDate)
{
    Q_D(UxDatePickerPopup);
    // A reversed range is ignored as a whole and the earlier bounds stay in force.
    if (minDate.isValid() && maxDate.isValid() && maxDate < minDate)
        return;
    d->minDate = minDate;
    d->maxDate = maxDate;
}

QMap<QDate, QString> UxDatePickerPopup::dateMap() const
{
    Q_D(const UxDatePickerPopup);
    return d->dateMap;
}

void UxDatePickerPopup::setDateMap(const QMap<QDate, QString> &map)
{
    Q_D(UxDatePickerPopup);
    d->dateMap = map;
}
