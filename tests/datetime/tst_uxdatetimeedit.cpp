/*
 * Drives a date and time editor and the four combo boxes inside it through setters, key presses,
 * emitted signals and focus changes, then checks the values, signals and warning boxes that
 * follow. Today is pinned before each test and replaced after it, so the editor's starting value
 * is known. Tests that depend on focus build an EditorWindow, while several others use a bare
 * editor on the stack that is never shown. The inner boxes are found by object name or type, so
 * renaming one breaks tests here. Many expected texts are German and some offsets are Berlin's,
 * which environmentIsPinned() checks first.
 */
#include "datetimetestutil.h"

#include "datetime/uxdatetoday.h"

#include <UxDateComboBox>
#include <UxDateTimeEdit>
#include <UxTimeComboBox>

#include <QAccessible>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace
{
// Pinned because a new editor starts at midnight of today. The day lies in Berlin's summer time.
const QDate pinnedToday(2024, 5, 15);

// Puts a second field beside the editor, so a test can move the focus out of the editor while the
// window stays active.
struct EditorWindow
{
    // Both widgets are created without a parent; adding them to the layout makes them children of
    // the window, which then deletes them.
    EditorWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        editor = new UxDateTimeEdit;
        outside = new QLineEdit;
        layout->addWidget(editor);
        layout->addWidget(outside);
        window.show();
        // Focus changes reach widgets only in the active window, so the focus tests depend on this
        // wait. A window that stays inactive is reported by a warning and the test carries on.
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("window not active");
    }
    // Gives null when no box below the editor has that object name.
    QComboBox *combo(const char *name) const { return editor->findChild<QComboBox *>(QString::fromLatin1(name)); }

    // A value member, so the window and its children go when the test function ends. A window left
    // behind would be caught in cleanup().
    QWidget window;
    UxDateTimeEdit *editor = nullptr;
    QLineEdit *outside = nullptr;
};

// Gives at most the first count entries and fewer when the box is shorter. Asking for 10 from a
// box of four returns four, so a generous count lets a comparison cover the whole list, while 2
// looks only at the leading entries.
QStringList comboTexts(const QComboBox *combo, int count)
{
    QStringList texts;
    for (int i = 0; i < qMin(count, combo->count()); ++i)
        texts.append(combo->itemText(i));
    return texts;
}
}

class TestUxDateTimeEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test function and each data row. The day has to be pinned before an editor
    // is built, since the editor takes its first value from it.
    void init()
    {
        failOnUnexpectedWarnings();
        UxDateToday::setOverride(pinnedToday);
    }
    void cleanup()
    {
        // Replaces the pinned day so that it does not carry over into the next test.
        UxDateToday::setOverride(QDate());
        // The retrying check runs the event loop while it waits, which gives widgets waiting for
        // deferred deletion time to go. A top-level widget that survives fails the test.
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void environmentIsPinned();
    void defaults();
    void optionsShowAndEnableBoxes_data();
    void optionsShowAndEnableBoxes();
    void timeZoneList();
    void choosingTimeZones();
    void setDateTimeSignals();
    void partsSignalOnlyChanges();
    void invalidZoneIsIgnored();
    void rangeRules();
    void resetDateTimeRangeClearsBoth();
    void typedDateReachesEditor();
    void calendarLocales();
    void customTimeZonesShowAfterRebuild();
    void passedOnToTheBoxes();
    void focusOutWarnings_data();
    void focusOutWarnings();
    void typedInvalidDateWarnsOnLeaving();
    void accessibility();
};

// Separates a wrongly set up test run from a real fault: if this fails, the German texts and
// Berlin offsets expected further down cannot be relied on either.
void TestUxDateTimeEdit::environmentIsPinned()
{
    QCOMPARE(QTimeZone::systemTimeZoneId(), QByteArray("Europe/Berlin"));
    QCOMPARE(QLocale().name(), u"de_DE"_s);
    // The zone database is the system's: summer time is known.
    const QTimeZone berlin("Europe/Berlin");
    // Offsets are in seconds: 7200 is two hours ahead of UTC in July, and 3600 below is one hour
    // in January.
    QCOMPARE(berlin.offsetFromUtc(QDateTime(QDate(2024, 7, 1), QTime(12, 0), QTimeZone::utc())), 7200);
    QCOMPARE(berlin.offsetFromUtc(QDateTime(QDate(2024, 1, 1), QTime(12, 0), QTimeZone::utc())), 3600);
}

// Fixes what a new editor looks like before any setter is called, including the object names by
// which other tests find its parts.
void TestUxDateTimeEdit::defaults()
{
    UxDateTimeEdit editor;
    QCOMPARE(editor.objectName(), u"UxDateTimeEdit"_s);
    // Compared as a plain number, so both a changed default set and a renumbered flag show up
    // here.
    QCOMPARE(int(editor.options()), 13926);
    QCOMPARE(editor.dateTime(), QDateTime(pinnedToday, QTime(0, 0)));
    QCOMPARE(editor.timeZone(), QTimeZone::systemTimeZone());
    QVERIFY(editor.isValid());
    QVERIFY(!editor.isNull());
    QVERIFY(editor.isValidDate() && editor.isValidTime());
    QVERIFY(!editor.isNullDate() && !editor.isNullTime());
    QVERIFY(editor.findChild<QHBoxLayout *>(u"horizontalLayout"_s));
    auto *dateCombo = editor.findChild<UxDateComboBox *>(u"m_dateCombo"_s);
    auto *timeCombo = editor.findChild<UxTimeComboBox *>(u"m_timeCombo"_s);
    QVERIFY(dateCombo && timeCombo);
    QCOMPARE(dateCombo->currentText(), u"15.05.2024"_s);
    QCOMPARE(timeCombo->currentText(), u"00:00"_s);
    // The boxes have option sets of their own, with other numbers than the editor's.
    QCOMPARE(int(dateCombo->options()), 15);
    QCOMPARE(int(timeCombo->options()), 3);
    QCOMPARE(dateCombo->sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
    QCOMPARE(dateCombo->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    // Read by name through the property system, so this also fails when the property is not
    // declared: an unknown name gives an invalid variant, which converts to a null date.
    QCOMPARE(editor.property("date").toDate(), pinnedToday);
    QCOMPARE(editor.property("timeListInterval").toInt(), 15);
}

// Each row gives an option set and the state expected of the four boxes, listed in the same order
// as the names array in the test function.
void TestUxDateTimeEdit::optionsShowAndEnableBoxes_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<QList<bool>>("visible"); // calendar, date, time, zone
    QTest::addColumn<QList<bool>>("enabled");
    using E = UxDateTimeEdit;
    QTest::newRow("default") << int(E::ShowDate | E::ShowTime | E::EditDate | E::EditTime | E::SelectDate
                                    | E::SelectTime | E::DatePicker | E::DateKeywords)
                             << QList<bool>{false, true, true, false} << QList<bool>{false, true, true, false};
    // No edit or select flag for date or time is set in this row, yet both boxes are expected to
    // be enabled.
    QTest::newRow("everything shown") << int(E::ShowCalendar | E::ShowDate | E::ShowTime | E::ShowTimeZone
                                             | E::SelectCalendar | E::SelectTimeZone)
                                      << QList<bool>{true, true, true, true} << QList<bool>{true, true, true, true};
    // The date and time boxes are hidden but still enabled, whereas the zone box is shown but
    // disabled because SelectTimeZone is missing.
    QTest::newRow("zone shown, not selectable")
        << int(E::ShowTimeZone) << QList<bool>{false, false, false, true} << QList<bool>{false, true, true, false};
}

// Sets the options of one row on a fresh editor, then reads the state back from the boxes
// themselves.
void TestUxDateTimeEdit::optionsShowAndEnableBoxes()
{
    QFETCH(int, options);
    QFETCH(QList<bool>, visible);
    QFETCH(QList<bool>, enabled);
    UxDateTimeEdit editor;
    editor.setOptions(UxDateTimeEdit::Options(options));
    QCOMPARE(int(editor.options()), options);
    const char *names[] = {"m_calendarCombo", "m_dateCombo", "m_timeCombo", "m_timeZoneCombo"};
    for (int i = 0; i < 4; ++i) {
        auto *combo = editor.findChild<QComboBox *>(QString::fromLatin1(names[i]));
        QVERIFY2(combo, names[i]);
        // The editor is never shown here, so isVisible() would be false for every box.
        // isVisibleTo() tells whether the box would appear once the editor does.
        QCOMPARE(combo->isVisibleTo(&editor), visible.at(i));
        QCOMPARE(combo->isEnabled(), enabled.at(i));
    }
    // Options reach the date and time boxes.
    auto *dateCombo = editor.findChild<UxDateComboBox *>();
    // The date box keeps its line edit even without EditDate; it only becomes read-only, as in the
    // second and third rows.
    QCOMPARE(dateCombo->lineEdit()->isReadOnly(), !(options & UxDateTimeEdit::EditDate));
}

// Checks the zone box against the system's own list, so the test does not depend on which zones a
// machine has installed.
void TestUxDateTimeEdit::timeZoneList()
{
    EditorWindow w;
    w.editor->setOptions(w.editor->options() | UxDateTimeEdit::ShowTimeZone | UxDateTimeEdit::SelectTimeZone);
    QComboBox *zones = w.combo("m_timeZoneCombo");
    const QList<QByteArray> ids = QTimeZone::availableTimeZoneIds();
    QVERIFY(ids.size() > 100);
    // The two extra entries are the fixed ones at the top, "UTC" and "Floating". The system's
    // zones therefore start at index 2.
    QCOMPARE(zones->count(), ids.size() + 2);
    QCOMPARE(comboTexts(zones, 2), (QStringList{u"UTC"_s, u"Floating"_s}));
    QCOMPARE(zones->itemData(0).toByteArray(), QByteArray("UTC"));
    // "Floating" carries an empty id, which sets it apart from the real zones.
    QVERIFY(zones->itemData(1).toByteArray().isEmpty());
    QCOMPARE(zones->itemText(2), QString::fromUtf8(ids.first()));
    // The box stands on its first entry although the value of a new editor is in the system zone,
    // as defaults() checks.
    QCOMPARE(zones->currentIndex(), 0);
    // timeZones() leaves out the two fixed entries, so its size is two less than the box's count.
    QCOMPARE(w.editor->timeZones().size(), ids.size());
    QCOMPARE(w.editor->timeZones().first(), QTimeZone(ids.first()));
    QVERIFY(zones->isVisible());
}

// Chooses zones as a user would and tells two kinds of signal apart: the "entered" ones report a
// choice even when it alters nothing, the "changed" ones only a new value.
void TestUxDateTimeEdit::choosingTimeZones()
{
    EditorWindow w;
    // Has the same options but is never touched, so it would show a choice leaking from one editor
    // to another.
    UxDateTimeEdit second;
    w.editor->setOptions(w.editor->options() | UxDateTimeEdit::ShowTimeZone | UxDateTimeEdit::SelectTimeZone);
    second.setOptions(w.editor->options());
    QComboBox *zones = w.combo("m_timeZoneCombo");
    QSignalSpy entered(w.editor, &UxDateTimeEdit::dateTimeEntered);
    QSignalSpy zoneEntered(w.editor, &UxDateTimeEdit::timeZoneEntered);
    QSignalSpy changed(w.editor, &UxDateTimeEdit::dateTimeChanged);
    QSignalSpy zoneChanged(w.editor, &UxDateTimeEdit::timeZoneChanged);

    // "Floating" is no zone: nothing changes, but the choice is reported.
    zones->setCurrentIndex(1);
    // QComboBox sends activated() only for a choice made by the user, not for setCurrentIndex(),
    // so the test emits it itself.
    Q_EMIT zones->activated(1);
    QCOMPARE(w.editor->timeZone(), QTimeZone::systemTimeZone());
    QCOMPARE(entered.count(), 1);
    QCOMPARE(zoneEntered.count(), 1);
    QCOMPARE(changed.count(), 0);

    const int tokyo = zones->findText(u"Asia/Tokyo"_s);
    // Also rules out -1, which findText() gives when the zone is not in the list.
    QVERIFY(tokyo > 1);
    zones->setCurrentIndex(tokyo);
    Q_EMIT zones->activated(tokyo);
    QCOMPARE(w.editor->timeZone(), QTimeZone("Asia/Tokyo"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(zoneChanged.count(), 1);
    QCOMPARE(zoneChanged.at(0).at(0).value<QTimeZone>(), QTimeZone("Asia/Tokyo"));
    // The last entry is read because the "Floating" choice has already put one into this spy.
    QCOMPARE(zoneEntered.last().at(0).value<QTimeZone>(), QTimeZone("Asia/Tokyo"));
    // The wall-clock time stays; the instant moves with the zone.
    QCOMPARE(w.editor->time(), QTime(0, 0));
    // Tokyo is nine hours ahead of UTC, so midnight there on 15 May is 15:00 UTC on 14 May.
    QCOMPARE(w.editor->dateTime().toUTC(), QDateTime(pinnedToday.addDays(-1), QTime(15, 0), QTimeZone::utc()));
    // Each editor keeps its own choice.
    QCOMPARE(second.findChild<QComboBox *>(u"m_timeZoneCombo"_s)->currentIndex(), 0);
    QCOMPARE(second.timeZone(), QTimeZone::systemTimeZone());

    zones->setCurrentIndex(0);
    Q_EMIT zones->activated(0);
    QCOMPARE(w.editor->timeZone(), QTimeZone("UTC"));
    QCOMPARE(zoneChanged.count(), 2);
}

// Records the signals in one list, because separate spies could count them but not show their
// order.
void TestUxDateTimeEdit::setDateTimeSignals()
{
    UxDateTimeEdit editor;
    QStringList order;
    connect(&editor, &UxDateTimeEdit::dateTimeChanged, this, [&] { order << u"dateTime"_s; });
    connect(&editor, &UxDateTimeEdit::dateChanged, this, [&] { order << u"date"_s; });
    connect(&editor, &UxDateTimeEdit::timeChanged, this, [&] { order << u"time"_s; });
    // Setting the value the editor already has must stay silent.
    editor.setDateTime(editor.dateTime());
    QVERIFY(order.isEmpty());
    // Only the time differs, yet all three are reported once.
    const QDateTime value(pinnedToday, QTime(14, 30));
    editor.setDateTime(value);
    QCOMPARE(order, (QStringList{u"dateTime"_s, u"date"_s, u"time"_s}));
    QCOMPARE(editor.dateTime(), value);
    QCOMPARE(editor.findChild<UxTimeComboBox *>()->time(), QTime(14, 30));
    // Across the spring-forward gap in Berlin the value stays a valid instant.
    order.clear();
    // On this day Berlin's clocks jump from 02:00 to 03:00, so 02:30 does not exist. The checks
    // below compare the date alone and leave open which time the value ends up with.
    editor.setDateTime(QDateTime(QDate(2024, 3, 31), QTime(2, 30)));
    QCOMPARE(order.size(), 3);
    QCOMPARE(editor.date(), QDate(2024, 3, 31));
    QCOMPARE(editor.findChild<UxDateComboBox *>()->date(), QDate(2024, 3, 31));
}

// Counterpart to setDateTimeSignals(): setDate() and setTime() report the combined value and the
// part that moved, but not the other part. Setting the current values again reports nothing.
void TestUxDateTimeEdit::partsSignalOnlyChanges()
{
    UxDateTimeEdit editor;
    QSignalSpy changed(&editor, &UxDateTimeEdit::dateTimeChanged);
    QSignalSpy dateChanged(&editor, &UxDateTimeEdit::dateChanged);
    QSignalSpy timeChanged(&editor, &UxDateTimeEdit::timeChanged);
    editor.setDate(pinnedToday);
    editor.setTime(QTime(0, 0));
    QCOMPARE(changed.count(), 0);
    editor.setDate(QDate(2025, 1, 2));
    QCOMPARE(changed.count(), 1);
    // Only the date moved, so the counts after this step are one for the whole value, one for the
    // date and none for the time.
    QCOMPARE(dateChanged.count(), 1);
    QCOMPARE(timeChanged.count(), 0);
    QCOMPARE(editor.findChild<UxDateComboBox *>()->currentText(), u"02.01.2025"_s);
    editor.setTime(QTime(7, 45));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(timeChanged.count(), 1);
    QCOMPARE(editor.dateTime(), QDateTime(QDate(2025, 1, 2), QTime(7, 45)));
}

void TestUxDateTimeEdit::invalidZoneIsIgnored()
{
    UxDateTimeEdit editor;
    QSignalSpy zoneChanged(&editor, &UxDateTimeEdit::timeZoneChanged);
    // A default-built zone and one with an unknown id are both invalid and must be dropped. The
    // third call passes a valid zone, but it is the one already in use, so it is silent as well.
    editor.setTimeZone(QTimeZone());
    editor.setTimeZone(QTimeZone("Not/AZone"));
    editor.setTimeZone(QTimeZone::systemTimeZone());
    QCOMPARE(zoneChanged.count(), 0);
    editor.setTimeZone(QTimeZone("America/New_York"));
    QCOMPARE(zoneChanged.count(), 1);
    QCOMPARE(editor.timeZone().id(), QByteArray("America/New_York"));
}

// Walks one editor through a chain of range calls in which each step builds on the limits left by
// the one before, so the order of the lines matters.
void TestUxDateTimeEdit::rangeRules()
{
    UxDateTimeEdit editor;
    const QDateTime a(QDate(2024, 1, 1), QTime(8, 0));
    const QDateTime b(QDate(2024, 12, 31), QTime(18, 0));
    editor.setMinimumDateTime(a);
    QVERIFY(!editor.minimumDateTime().isValid()); // needs a stored maximum
    editor.setDateTimeRange(b, a); // reversed
    QVERIFY(!editor.minimumDateTime().isValid());
    // A range with only one valid limit is refused as a whole; the valid minimum is not kept
    // either.
    editor.setDateTimeRange(a, QDateTime());
    QVERIFY(!editor.minimumDateTime().isValid());
    editor.setDateTimeRange(a, b);
    QCOMPARE(editor.minimumDateTime(), a);
    QCOMPARE(editor.maximumDateTime(), b);
    // Gives 11 January 08:00, which is still before the maximum and is therefore accepted.
    const QDateTime later = a.addDays(10);
    editor.setMinimumDateTime(later);
    QCOMPARE(editor.minimumDateTime(), later);
    // 1 January lies before the minimum of 11 January, so the call is ignored and the old maximum
    // stays.
    editor.setMaximumDateTime(a); // before the minimum
    QCOMPARE(editor.maximumDateTime(), b);
    QVERIFY(editor.isValid());
    // The setter takes a value outside the range without complaint; only isValid() tells that it
    // lies before the minimum.
    editor.setDateTime(QDateTime(QDate(2023, 6, 1), QTime(9, 0)));
    QVERIFY(!editor.isValid());
    // Removes one limit and keeps the other. June 2023 is before the remaining maximum, so the
    // same value counts as valid again.
    editor.resetMinimumDateTime();
    QVERIFY(!editor.minimumDateTime().isValid());
    QCOMPARE(editor.maximumDateTime(), b);
    QVERIFY(editor.isValid());
    editor.resetMaximumDateTime();
    QVERIFY(!editor.maximumDateTime().isValid());
}

// Checks the limits directly, but the warning texts only through their effect: a second range is
// set without texts and the box that appears is read.
void TestUxDateTimeEdit::resetDateTimeRangeClearsBoth()
{
    // Declared before the window, so it is destroyed after it and is still there while the window
    // closes.
    MessageBoxRecorder boxes;
    EditorWindow w;
    w.editor->setOptions(w.editor->options() | UxDateTimeEdit::WarnOnInvalid);
    w.editor->setDateTimeRange(QDateTime(QDate(2030, 1, 1), QTime(0, 0)), QDateTime(QDate(2031, 1, 1), QTime(0, 0)),
                               u"Frühestens %1"_s, u"Spätestens %1"_s);
    // The pinned day in 2024 lies before the minimum in 2030.
    QVERIFY(!w.editor->isValid());
    w.editor->resetDateTimeRange();
    QVERIFY(!w.editor->minimumDateTime().isValid());
    QVERIFY(!w.editor->maximumDateTime().isValid());
    QVERIFY(w.editor->isValid());
    // The texts went too: a new range without texts warns with the standard one.
    w.editor->setDateTimeRange(QDateTime(QDate(2030, 1, 1), QTime(0, 0)), QDateTime(QDate(2031, 1, 1), QTime(0, 0)));
    // The focus has to enter the editor first, or there would be no leaving it on the next line.
    w.combo("m_dateCombo")->setFocus();
    w.outside->setFocus();
    QTRY_COMPARE(boxes.texts(),
                 QStringList{u"The entered date and time is before the minimum allowed date and time."_s});
}

// Follows input from the inner boxes to the editor, once by keyboard in the date box and once by a
// choice in the time box.
void TestUxDateTimeEdit::typedDateReachesEditor()
{
    EditorWindow w;
    QSignalSpy dateChanged(w.editor, &UxDateTimeEdit::dateChanged);
    auto *dateCombo = w.editor->findChild<UxDateComboBox *>();
    dateCombo->setFocus();
    // With the old text selected, the first key replaces it; otherwise the new date would be mixed
    // into "15.05.2024".
    dateCombo->lineEdit()->selectAll();
    QTest::keyClicks(dateCombo, u"24.12.2024"_s);
    QTest::keyClick(dateCombo, Qt::Key_Return);
    QCOMPARE(w.editor->date(), QDate(2024, 12, 24));
    // The number of signals is left open, since typing may report more than once. Only the last
    // date has to be the finished one.
    QVERIFY(dateChanged.count() >= 1);
    QCOMPARE(dateChanged.last().at(0).toDate(), QDate(2024, 12, 24));
    // A time chosen from the list reaches it too.
    auto *timeCombo = w.editor->findChild<UxTimeComboBox *>();
    // With entries every 15 minutes from 00:00, index 4 is 4 x 15 = 60 minutes, so 01:00.
    Q_EMIT timeCombo->activated(4);
    QCOMPARE(w.editor->time(), QTime(1, 0));
}

// Covers the list of calendar locales, the moment at which the box takes over a new list, and the
// effect of a choice on the editor's locale.
void TestUxDateTimeEdit::calendarLocales()
{
    UxDateTimeEdit editor;
    editor.setOptions(editor.options() | UxDateTimeEdit::ShowCalendar | UxDateTimeEdit::SelectCalendar);
    QComboBox *calendars = editor.findChild<QComboBox *>(u"m_calendarCombo"_s);
    // Up to five entries are asked for, so the comparison also proves that there is just the one.
    QCOMPARE(comboTexts(calendars, 5), QStringList{u"de_DE"_s});
    QCOMPARE(editor.calendarLocalesList().size(), 1);
    QCOMPARE(editor.calendarLocalesList().first().name(), u"de_DE"_s);
    editor.setCalendarLocalesList({QLocale(u"de_DE"_s), QLocale(u"he_IL"_s), QLocale(u"en_US"_s)});
    QCOMPARE(calendars->count(), 1); // shown after the next rebuild
    // The first call makes sure ShowTime is set, so the second, which removes it, is a real change
    // of the options. After that the box must list the three new locales.
    editor.setOptions(editor.options() | UxDateTimeEdit::ShowTime);
    editor.setOptions(editor.options() & ~UxDateTimeEdit::ShowTime);
    QCOMPARE(comboTexts(calendars, 5), (QStringList{u"de_DE"_s, u"he_IL"_s, u"en_US"_s}));
    QCOMPARE(calendars->currentIndex(), 0);
    QSignalSpy entered(&editor, &UxDateTimeEdit::calendarEntered);
    calendars->setCurrentIndex(1);
    Q_EMIT calendars->activated(1);
    QCOMPARE(editor.locale(), QLocale(u"he_IL"_s));
    QCOMPARE(entered.count(), 1);
    QCOMPARE(entered.at(0).at(0).value<QLocale>(), QLocale(u"he_IL"_s));
    QCOMPARE(editor.layoutDirection(), QApplication::layoutDirection()); // the locale alone does not mirror
}

void TestUxDateTimeEdit::customTimeZonesShowAfterRebuild()
{
    UxDateTimeEdit editor;
    editor.setOptions(editor.options() | UxDateTimeEdit::ShowTimeZone);
    QComboBox *zones = editor.findChild<QComboBox *>(u"m_timeZoneCombo"_s);
    // The count with the system's full list, kept to show that setTimeZones() alone leaves the box
    // as it was.
    const int all = zones->count();
    const QList<QTimeZone> mine{QTimeZone("Pacific/Auckland"), QTimeZone("America/Sao_Paulo")};
    editor.setTimeZones(mine);
    QCOMPARE(editor.timeZones(), mine);
    QCOMPARE(zones->count(), all);
    // Adding a flag changes the options, and with that the box takes over the new list. The two
    // fixed entries stay in front of the custom zones.
    editor.setOptions(editor.options() | UxDateTimeEdit::SelectTimeZone);
    QCOMPARE(comboTexts(zones, 10),
             (QStringList{u"UTC"_s, u"Floating"_s, u"Pacific/Auckland"_s, u"America/Sao_Paulo"_s}));
    // The editor still reads its value's zone, whatever the list.
    editor.setTimeZone(QTimeZone("Europe/Lisbon"));
    QCOMPARE(editor.timeZone().id(), QByteArray("Europe/Lisbon"));
}

// Sets things on the editor and reads them back twice where possible, from the editor and from the
// inner box, so a value that is stored but not passed on is noticed.
void TestUxDateTimeEdit::passedOnToTheBoxes()
{
    UxDateTimeEdit editor;
    auto *dateCombo = editor.findChild<UxDateComboBox *>();
    auto *timeCombo = editor.findChild<UxTimeComboBox *>();
    editor.setDateDisplayFormat(QLocale::LongFormat);
    QCOMPARE(editor.dateDisplayFormat(), QLocale::LongFormat);
    QCOMPARE(dateCombo->currentText(), u"Mittwoch, 15. Mai 2024"_s);
    editor.setDateMap({{QDate(2024, 8, 1), u"Sommerfest"_s}});
    QCOMPARE(dateCombo->dateMap().value(QDate(2024, 8, 1)), u"Sommerfest"_s);
    QCOMPARE(editor.dateMap().size(), 1);
    editor.setTimeDisplayFormat(QLocale::LongFormat);
    QCOMPARE(editor.timeDisplayFormat(), QLocale::LongFormat);
    editor.setTimeListInterval(60);
    QCOMPARE(editor.timeListInterval(), 60);
    // An interval of 60 minutes gives one entry more than the 24 hours of the day.
    QCOMPARE(timeCombo->count(), 25);
    editor.setTimeList({QTime(12, 0), QTime(9, 0)});
    // The times were given as 12:00, 09:00 and come back in ascending order.
    QCOMPARE(editor.timeList(), (QList<QTime>{QTime(9, 0), QTime(12, 0)}));
    editor.setOptions(editor.options() | UxDateTimeEdit::ForceTime);
    QVERIFY(timeCombo->options() & UxTimeComboBox::ForceTime);
    QVERIFY(!(timeCombo->options() & UxTimeComboBox::WarnOnInvalid));
}

// An empty minText stands for the standard warning, and an empty expected text means that no box
// may appear.
void TestUxDateTimeEdit::focusOutWarnings_data()
{
    QTest::addColumn<QDateTime>("value");
    QTest::addColumn<QString>("minText");
    QTest::addColumn<QString>("expected");
    // Same day as the minimum but two hours before its 08:00, so only a comparison that includes
    // the time finds it out of range.
    const QDateTime before(QDate(2024, 1, 1), QTime(6, 0));
    QTest::newRow("before the minimum") << before << QString()
                                        << u"The entered date and time is before the minimum allowed date and time."_s;
    // The placeholder is filled with the limit, 08:00, not with the entered 06:00.
    QTest::newRow("custom text with the limit")
        << before << u"Frühestens %1"_s << u"Frühestens Montag, 1. Januar 2024 08:00:00 CET"_s;
    // Only six hours after the maximum of 31 December 18:00.
    QTest::newRow("after the maximum") << QDateTime(QDate(2025, 1, 1), QTime(0, 0)) << QString()
                                       << u"The entered date and time is after the maximum allowed date and time."_s;
    // A valid time without a valid date still makes the whole value invalid.
    QTest::newRow("not a date") << QDateTime(QDate(), QTime(6, 0)) << QString()
                                << u"The date and time you entered is invalid"_s;
    QTest::newRow("inside") << QDateTime(QDate(2024, 6, 1), QTime(6, 0)) << QString() << QString();
}

// Leaves the editor twice with the same value, first with the warnings off and then with them on.
// One recorder serves both rounds, so a box from the first would spoil the later checks.
void TestUxDateTimeEdit::focusOutWarnings()
{
    QFETCH(QDateTime, value);
    QFETCH(QString, minText);
    QFETCH(QString, expected);
    MessageBoxRecorder boxes;
    EditorWindow w;
    w.editor->setDateTimeRange(QDateTime(QDate(2024, 1, 1), QTime(8, 0)), QDateTime(QDate(2024, 12, 31), QTime(18, 0)),
                               minText);
    w.editor->setDateTime(value);
    w.combo("m_dateCombo")->setFocus();
    w.outside->setFocus();
    // Lets a box that was only queued appear before the test claims that there is none.
    QCoreApplication::processEvents();
    QVERIFY(boxes.texts().isEmpty()); // WarnOnInvalid is off
    w.editor->setOptions(w.editor->options() | UxDateTimeEdit::WarnOnInvalid);
    w.combo("m_dateCombo")->setFocus();
    w.combo("m_timeCombo")->setFocus(); // moving inside the editor is not leaving it
    QCoreApplication::processEvents();
    QVERIFY(boxes.texts().isEmpty());
    w.outside->setFocus();
    if (expected.isEmpty()) {
        QCoreApplication::processEvents();
        QVERIFY(boxes.texts().isEmpty());
    } else {
        // Compares the whole list, so a second box for the same departure fails too.
        QTRY_COMPARE(boxes.texts(), QStringList{expected});
    }
}

// Here the bad value comes from typing, not from a setter. Return is never pressed, so leaving the
// field has to be enough to have the text judged.
void TestUxDateTimeEdit::typedInvalidDateWarnsOnLeaving()
{
    MessageBoxRecorder boxes;
    EditorWindow w;
    w.editor->setOptions(w.editor->options() | UxDateTimeEdit::WarnOnInvalid);
    auto *dateCombo = w.editor->findChild<UxDateComboBox *>();
    dateCombo->setFocus();
    dateCombo->lineEdit()->selectAll();
    // February has no 31st day, so the text has the right form but names no date.
    QTest::keyClicks(dateCombo, u"31.02.2024"_s);
    w.outside->setFocus();
    QTRY_COMPARE(boxes.texts(), QStringList{u"The date and time you entered is invalid"_s});
    QVERIFY(!w.editor->isValid());
    QVERIFY(!w.editor->isValidDate());
}

// Checks what a screen reader is told: a role and a name for each box, and the zone box's current
// entry as its value.
void TestUxDateTimeEdit::accessibility()
{
    UxDateTimeEdit editor;
    const QList<QPair<const char *, QString>> expected = {{"m_calendarCombo", u"Calendar"_s},
                                                          {"m_dateCombo", u"Date"_s},
                                                          {"m_timeCombo", u"Time"_s},
                                                          {"m_timeZoneCombo", u"Time zone"_s}};
    for (const auto &entry : expected) {
        auto *combo = editor.findChild<QComboBox *>(QString::fromLatin1(entry.first));
        // Qt keeps these interfaces in its own cache, so the test must not delete them.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(combo);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::ComboBox);
        QCOMPARE(combo->accessibleName(), entry.second);
    }
    // The zone box, which is not editable, reads its current entry.
    editor.setOptions(editor.options() | UxDateTimeEdit::ShowTimeZone);
    auto *zones = editor.findChild<QComboBox *>(u"m_timeZoneCombo"_s);
    QCOMPARE(QAccessible::queryAccessibleInterface(zones)->text(QAccessible::Value), u"UTC"_s);
    QAccessibleInterface *editorIface = QAccessible::queryAccessibleInterface(&editor);
    QVERIFY(editorIface);
    // One child for each of the four boxes; the layout is not a widget and does not count.
    QCOMPARE(editorIface->childCount(), 4);
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it.
QTEST_MAIN(TestUxDateTimeEdit)
#include "tst_uxdatetimeedit.moc"
