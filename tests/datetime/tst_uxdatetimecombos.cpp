/*
 * Tests a date combo box and a time combo box through what a user or caller can see: text, value,
 * signals, popup menu, item model and accessibility. Before each test row, init() pins today's
 * date and the default locale, and a box built afterwards takes its starting text from them. Tests
 * then drive a box by setters, key and wheel events, line edit text or hand-emitted signals, and
 * compare the result with fixed values. Where focus matters, FocusFixture supplies a window with a
 * second widget to move to. Signal spies are connected just before the step under test, so that
 * setup does not count.
 */
#include "datetimetestutil.h"

#include "datetime/uxdatetoday.h"

#include <UxDateComboBox>
#include <UxDatePicker>
#include <UxDatePickerPopup>
#include <UxTimeComboBox>

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QCompleter>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWheelEvent>

using namespace Qt::Literals::StringLiterals;

namespace
{
// A Wednesday in the middle of a month. The expected texts and steps are derived from it, such as
// 5/16/2024 for tomorrow and "Wednesday, May 15, 2024" in the long format, so changing it means
// changing those as well.
const QDate pinnedToday(2024, 5, 15);

// A shown window with the box under test and a line edit to move the focus to.
template<typename Box>
struct FocusFixture
{
    explicit FocusFixture(const QLocale &locale = QLocale(u"en_US"_s))
    {
        // The locale is set on the window first. The box is created without a parent and takes
        // over the window's locale when the layout makes it a child.
        window.setLocale(locale);
        auto *layout = new QVBoxLayout(&window);
        box = new Box;
        other = new QLineEdit;
        layout->addWidget(box);
        layout->addWidget(other);
        window.show();
        // The focus changes made by enter() and leave() reach the widgets only in an active
        // window, so the constructor waits for that before it gives the box the focus.
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("window not active");
        box->setFocus();
    }

    // Moving the focus to the line edit makes the box lose it, which is the moment the tests
    // expect a typed value to be checked and reported.
    void leave() { other->setFocus(); }
    void enter() { box->setFocus(); }
    void type(const QString &text)
    {
        // Keys go to the box, the focus widget, which hands them to its line edit.
        box->lineEdit()->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    QWidget window;
    Box *box = nullptr;
    QLineEdit *other = nullptr;
};

QStringList menuTexts(UxDatePickerPopup *menu)
{
    // The signal is emitted by hand because the entries depend on the range set at the time the
    // menu is about to show. This way they can be read without opening a popup.
    Q_EMIT menu->aboutToShow();
    QStringList texts;
    for (QAction *action : menu->actions()) {
        // Separators and actions without a text are left out, so the size of the result counts
        // named entries only.
        if (!action->isSeparator() && !action->text().isEmpty())
            texts.append(action->text());
    }
    return texts;
}
}

// QtTest pairs slots by name: a slot ending in _data fills the table, and the slot without the
// suffix runs once for each row. init() and cleanup() run around every such row, not just around
// each function.
class TestUxDateTimeCombos : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        failOnUnexpectedWarnings();
        // This has to come before a test builds its box, since a new date box shows today's date
        // at once.
        UxDateToday::setOverride(pinnedToday);
        QLocale::setDefault(QLocale(u"en_US"_s));
    }
    void cleanup()
    {
        UxDateToday::setOverride(QDate());
        QLocale::setDefault(QLocale(u"en_US"_s));
        // Each row must leave no window behind. The check retries while events are processed,
        // which gives deferred deletions time to finish, and a widget that stays alive fails the
        // row that made it.
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void dateShowsTodayWithFourDigitYear_data();
    void dateShowsTodayWithFourDigitYear();
    void setDateSignalsOnlyChanges();
    void menuKeywordEntersDate();
    void menuLeavesOutDatesAfterMaximum();
    void dateKeysAndWheelStayInRange_data();
    void dateKeysAndWheelStayInRange();
    void dateRangeArguments();
    void typedDates_data();
    void typedDates();
    void returnEntersTypedDate();
    void dateWarnings_data();
    void dateWarnings();
    void dateOptionsRebuild();
    void dateSizeHintFollowsText_data();
    void dateSizeHintFollowsText();
    void dateMenuStaysOnScreen_data();
    void dateMenuStaysOnScreen();
    void dateAccessibility();
    void boxesGetTheirCompleterOnFirstUse_data();
    void boxesGetTheirCompleterOnFirstUse();
    void typedDateCompletesInline();

    void defaultTimeList();
    void boxesKeepTheirOwnListAndEntry();
    void timeListInterval_data();
    void timeListInterval();
    void forceTimeSnapsToList_data();
    void forceTimeSnapsToList();
    void timeKeysWrapAtMidnight_data();
    void timeKeysWrapAtMidnight();
    void customTimeList();
    void timeEntriesTakeEditsLikeOtherItems();
    void updatedTimeListEqualsDirectOne_data();
    void updatedTimeListEqualsDirectOne();
    void timeListWithoutValidTimeIsIgnored();
    void inputMaskFromLocale_data();
    void inputMaskFromLocale();
    void localeChangeRebuildsText();
    void typedTimes_data();
    void typedTimes();
    void choosingFromListEntersTime();
    void timeWarnings_data();
    void timeWarnings();
    void timeRangeArguments();
    void timeAccessibility();
};

void TestUxDateTimeCombos::dateShowsTodayWithFourDigitYear_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    // The usual en_US short format has a two-digit year, so this row shows that the box widens it
    // to four digits. The German row keeps its zero-padded month, while the Hebrew one has none.
    QTest::newRow("en_US") << QLocale(u"en_US"_s) << u"5/15/2024"_s;
    QTest::newRow("de_DE") << QLocale(u"de_DE"_s) << u"15.05.2024"_s;
    QTest::newRow("he_IL") << QLocale(u"he_IL"_s) << u"15.5.2024"_s;
}

void TestUxDateTimeCombos::dateShowsTodayWithFourDigitYear()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    // A box without a parent takes the default locale when it is constructed, so the default must
    // be changed before the next line.
    QLocale::setDefault(locale);
    UxDateComboBox box;
    QCOMPARE(box.currentText(), text);
    QCOMPARE(box.date(), pinnedToday);
    QVERIFY(box.isValid());
    QVERIFY(!box.isNull());
    QCOMPARE(box.count(), 1);
    // 15 is 1 + 2 + 4 + 8, the four lowest option bits all set. WarnOnInvalid is not among them,
    // which dateWarnings() relies on.
    QCOMPARE(int(box.options()), 15);
    QCOMPARE(box.displayFormat(), QLocale::ShortFormat);
}

void TestUxDateTimeCombos::setDateSignalsOnlyChanges()
{
    UxDateComboBox box;
    QSignalSpy changed(&box, &UxDateComboBox::dateChanged);
    QSignalSpy entered(&box, &UxDateComboBox::dateEntered);
    QSignalSpy edited(&box, &UxDateComboBox::dateEdited);
    // Today is already the value, so setting it again must stay silent.
    box.setDate(pinnedToday);
    QCOMPARE(changed.count(), 0);
    box.setDate(QDate(2024, 12, 24));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toDate(), QDate(2024, 12, 24));
    // A date set by code counts as a change only. The entered and edited signals are kept for what
    // comes from the user.
    QCOMPARE(entered.count(), 0);
    QCOMPARE(edited.count(), 0);
    QCOMPARE(box.currentText(), u"12/24/2024"_s);
    QCOMPARE(box.property("date").toDate(), QDate(2024, 12, 24));
}

void TestUxDateTimeCombos::menuKeywordEntersDate()
{
    UxDateComboBox box;
    // The popup is a child object of the box, which is how the tests reach it without an accessor.
    auto *menu = box.findChild<UxDatePickerPopup *>();
    QVERIFY(menu);
    QStringList order;
    // Both connections append to one list, so the test sees the order between the two signals. A
    // separate spy for each would only show how often each one came.
    connect(&box, &UxDateComboBox::dateChanged, this,
            [&](const QDate &d) { order << u"changed "_s + d.toString(Qt::ISODate); });
    connect(&box, &UxDateComboBox::dateEntered, this,
            [&](const QDate &d) { order << u"entered "_s + d.toString(Qt::ISODate); });
    Q_EMIT menu->aboutToShow();
    QAction *tomorrow = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text() == u"Tomorrow"_s)
            tomorrow = action;
    }
    QVERIFY(tomorrow);
    tomorrow->trigger();
    QCOMPARE(order, (QStringList{u"changed 2024-05-16"_s, u"entered 2024-05-16"_s}));
    QCOMPARE(box.currentText(), u"5/16/2024"_s);
    // The picker inside the menu must follow the new date, or it would open on the old one next
    // time.
    QCOMPARE(menu->datePicker()->date(), QDate(2024, 5, 16));
}

void TestUxDateTimeCombos::menuLeavesOutDatesAfterMaximum()
{
    UxDateComboBox box;
    auto *menu = box.findChild<UxDatePickerPopup *>();
    QVERIFY(menuTexts(menu).contains(u"Tomorrow"_s));
    // The maximum is today itself. Today stays in the menu while Tomorrow goes, so the upper limit
    // is inclusive.
    box.setDateRange(QDate(2024, 1, 1), pinnedToday);
    const QStringList texts = menuTexts(menu);
    QVERIFY(!texts.contains(u"Tomorrow"_s));
    QVERIFY(texts.contains(u"Today"_s));
    QCOMPARE(texts.size(), 4); // Today, Yesterday, Last Week, Last Month
    // "No Date" would be a null date: never entered.
    QSignalSpy entered(&box, &UxDateComboBox::dateEntered);
    // These emissions stand for a choice in the menu. The box has to check the date itself: a null
    // date and one after the maximum must both be refused, even when the menu hands them over.
    Q_EMIT menu->dateChanged(QDate());
    Q_EMIT menu->dateChanged(QDate(2030, 1, 1));
    QCOMPARE(entered.count(), 0);
    box.resetDateRange();
    // Without the maximum, entries that lie far ahead come back.
    QVERIFY(menuTexts(menu).contains(u"Next Year"_s));
}

void TestUxDateTimeCombos::dateKeysAndWheelStayInRange_data()
{
    QTest::addColumn<int>("key"); // 0: wheel up, -1: wheel down
    QTest::addColumn<QDate>("open");
    QTest::addColumn<QDate>("limited");
    const QDate today = pinnedToday;
    // The "open" column is the result without a range, "limited" the one with a range from April
    // 25 to May 15. A step that would leave the range is refused whole: page down aims at April
    // 15, before the minimum, so the date stays at May 15 and is not moved to April 25.
    QTest::newRow("up") << int(Qt::Key_Up) << today.addDays(1) << today;
    QTest::newRow("down") << int(Qt::Key_Down) << today.addDays(-1) << today.addDays(-1);
    QTest::newRow("page up") << int(Qt::Key_PageUp) << today.addMonths(1) << today;
    QTest::newRow("page down") << int(Qt::Key_PageDown) << today.addMonths(-1) << today;
    QTest::newRow("wheel up") << 0 << today.addDays(1) << today;
    QTest::newRow("wheel down") << -1 << today.addDays(-1) << today.addDays(-1);
}

void TestUxDateTimeCombos::dateKeysAndWheelStayInRange()
{
    QFETCH(int, key);
    QFETCH(QDate, open);
    QFETCH(QDate, limited);
    auto press = [key](UxDateComboBox *box) {
        if (key > 0) {
            QTest::keyClick(box, Qt::Key(key));
            return;
        }
        // An angle delta of 120 is one notch of an ordinary mouse wheel, positive when turned away
        // from the user. The event goes straight to the box, so no window or pointer position is
        // needed.
        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, key == 0 ? 120 : -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &wheel);
    };
    UxDateComboBox box;
    QSignalSpy entered(&box, &UxDateComboBox::dateEntered);
    press(&box);
    QCOMPARE(box.date(), open);
    QCOMPARE(entered.count(), 1);

    UxDateComboBox bounded;
    bounded.setDateRange(pinnedToday.addDays(-20), pinnedToday);
    QSignalSpy boundedEntered(&bounded, &UxDateComboBox::dateEntered);
    press(&bounded);
    QCOMPARE(bounded.date(), limited);
    // A refused step must not report an entry. In this table a result equal to today always means
    // a refusal, because each step that succeeds changes the date.
    QCOMPARE(boundedEntered.count(), limited == pinnedToday ? 0 : 1);
}

void TestUxDateTimeCombos::dateRangeArguments()
{
    UxDateComboBox box;
    // A null end makes the whole call void, so the valid minimum next to it is not taken over
    // either. The same holds for the reversed range that follows.
    box.setDateRange(QDate(2024, 1, 1), QDate());
    QCOMPARE(box.minimumDate(), QDate());
    box.setDateRange(QDate(2024, 2, 1), QDate(2024, 1, 1));
    QCOMPARE(box.minimumDate(), QDate());
    box.setDateRange(QDate(2024, 1, 1), QDate(2024, 12, 31));
    QCOMPARE(box.minimumDate(), QDate(2024, 1, 1));
    QCOMPARE(box.maximumDate(), QDate(2024, 12, 31));
    // A null minimum is ignored and does not clear the limit. Clearing is done by
    // resetMinimumDate().
    box.setMinimumDate(QDate());
    box.setMinimumDate(QDate(2025, 1, 1)); // after the maximum
    QCOMPARE(box.minimumDate(), QDate(2024, 1, 1));
    box.setMinimumDate(QDate(2024, 3, 1));
    QCOMPARE(box.minimumDate(), QDate(2024, 3, 1));
    QCOMPARE(box.maximumDate(), QDate(2024, 12, 31));
    // Resetting one end must leave the other as it was.
    box.resetMinimumDate();
    QCOMPARE(box.minimumDate(), QDate());
    QCOMPARE(box.maximumDate(), QDate(2024, 12, 31));
    box.setMaximumDate(QDate(2024, 6, 1));
    QCOMPARE(box.property("maximumDate").toDate(), QDate(2024, 6, 1));
    // Resetting through the meta object proves that the property declares a reset function, as
    // reset() returns false for a property without one.
    QVERIFY(box.metaObject()->property(box.metaObject()->indexOfProperty("maximumDate")).reset(&box));
    QCOMPARE(box.maximumDate(), QDate());
    // A range change does not touch the shown date.
    box.setDateRange(QDate(2030, 1, 1), QDate(2030, 2, 1));
    QCOMPARE(box.date(), pinnedToday);
    // The date of May 2024 is kept although it lies before the new minimum. The box reports it as
    // not valid instead of moving it into the range.
    QVERIFY(!box.isValid());
}

void TestUxDateTimeCombos::typedDates_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected");
    const QLocale us(u"en_US"_s);
    const QLocale de(u"de_DE"_s);
    QTest::newRow("US") << us << u"7/4/2025"_s << QDate(2025, 7, 4);
    QTest::newRow("German") << de << u"04.07.2025"_s << QDate(2025, 7, 4);
    QTest::newRow("Hebrew") << QLocale(u"he_IL"_s) << u"4.7.2025"_s << QDate(2025, 7, 4);
    QTest::newRow("empty") << us << QString() << QDate();
    QTest::newRow("letters") << us << u"tomorrow"_s << QDate();
    // With the US order the 13 is the month. The text must not be saved by reading it as day 13 of
    // April.
    QTest::newRow("month 13") << us << u"13/4/2025"_s << QDate();
    QTest::newRow("day 32") << de << u"32.01.2025"_s << QDate();
    // A two-digit year gives no date at all, so the century is never guessed.
    QTest::newRow("two-digit year") << us << u"7/4/25"_s << QDate();
    // Only the format of the box's own locale is accepted. Reading other formats as well could
    // turn 04.07. into April 7 or July 4, depending on which was tried first.
    QTest::newRow("German text in a US box") << us << u"04.07.2025"_s << QDate();
    QTest::newRow("ISO in a US box") << us << u"2025-07-04"_s << QDate();
    QTest::newRow("10000 characters") << us << QString(10000, u'9') << QDate();
}

void TestUxDateTimeCombos::typedDates()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    QLocale::setDefault(locale);
    UxDateComboBox box;
    QSignalSpy edited(&box, &UxDateComboBox::dateEdited);
    // QLineEdit does not emit textEdited() for setText(), yet the box is expected to report one
    // edit. The signal also comes when the text is no date, then with a null date.
    box.lineEdit()->setText(text);
    QCOMPARE(edited.count(), text.isEmpty() ? 1 : 1);
    QCOMPARE(edited.last().at(0).toDate(), expected);
    QCOMPARE(box.date(), expected);
    // Valid and null are not opposites: "tomorrow" is neither, since the text is no date but the
    // field is not empty. Only empty text counts as null.
    QCOMPARE(box.isValid(), expected.isValid());
    QCOMPARE(box.isNull(), text.isEmpty());
}

void TestUxDateTimeCombos::returnEntersTypedDate()
{
    FocusFixture<UxDateComboBox> f;
    QSignalSpy changed(f.box, &UxDateComboBox::dateChanged);
    QSignalSpy entered(f.box, &UxDateComboBox::dateEntered);
    // Return enters a date only after an edit, so pressing it in an untouched box gives no signal.
    QTest::keyClick(f.box, Qt::Key_Return); // nothing typed yet
    QCOMPARE(entered.count(), 0);
    f.type(u"12/31/2024"_s);
    QTest::keyClick(f.box, Qt::Key_Return);
    QCOMPARE(entered.count(), 1);
    QCOMPARE(entered.at(0).at(0).toDate(), QDate(2024, 12, 31));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.box->currentText(), u"12/31/2024"_s);
    // Leaving after an edit reports the date as changed once more.
    f.leave();
    QCOMPARE(changed.count(), 2);
    // Coming back and leaving without typing must not report again: the mark left by an edit is
    // used up by the first focus loss.
    f.enter();
    f.leave();
    QCOMPARE(changed.count(), 2);
}

void TestUxDateTimeCombos::dateWarnings_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("minText");
    QTest::addColumn<QString>("expected");
    QTest::newRow("invalid") << u"someday"_s << QString() << u"The date you entered is invalid"_s;
    // An empty minText selects the built-in message. In either message %1 is replaced by the limit
    // in the box's own format, so the minimum of March 1 appears as 3/1/2024.
    QTest::newRow("before the minimum") << u"1/1/2023"_s << QString() << u"Date cannot be earlier than 3/1/2024"_s;
    QTest::newRow("custom minimum text") << u"1/1/2023"_s << u"Not before %1!"_s << u"Not before 3/1/2024!"_s;
    QTest::newRow("after the maximum") << u"1/1/2026"_s << QString() << u"Date cannot be later than 12/31/2024"_s;
    QTest::newRow("inside") << u"6/1/2024"_s << QString() << QString();
}

void TestUxDateTimeCombos::dateWarnings()
{
    QFETCH(QString, typed);
    QFETCH(QString, minText);
    QFETCH(QString, expected);
    // The recorder collects texts over the whole test, so the sizes checked below are running
    // totals: 0, 1, 1 and 2 for a rejected date, and 0 throughout for the row inside the range.
    MessageBoxRecorder boxes;
    FocusFixture<UxDateComboBox> f;
    f.box->setDateRange(QDate(2024, 3, 1), QDate(2024, 12, 31), minText);
    f.type(typed);
    f.leave();
    QVERIFY(boxes.texts().isEmpty()); // WarnOnInvalid is off
    // The option is added to the present ones. Setting it alone would take away EditDate, and the
    // typing below would have nothing to act on.
    f.box->setOptions(f.box->options() | UxDateComboBox::WarnOnInvalid);
    f.enter();
    f.type(typed);
    f.leave();
    QCOMPARE(boxes.texts(), expected.isEmpty() ? QStringList() : QStringList{expected});
    // Once per edit: leaving again without typing shows nothing.
    f.enter();
    f.leave();
    QCOMPARE(boxes.texts().size(), expected.isEmpty() ? 0 : 1);
    // Typing and Return warn once; the focus leaving afterwards adds nothing.
    f.enter();
    f.type(typed);
    // Return makes the check here, so the total of 2 below is one message from the first focus
    // loss and one from this key.
    QTest::keyClick(f.box, Qt::Key_Return);
    QCOMPARE(f.box->currentText(), typed); // an invalid entry stays to be corrected
    f.leave();
    QCOMPARE(boxes.texts().size(), expected.isEmpty() ? 0 : 2);
    if (!expected.isEmpty())
        QCOMPARE(boxes.texts().last(), expected);
}

void TestUxDateTimeCombos::dateOptionsRebuild()
{
    UxDateComboBox box;
    auto *menu = box.findChild<UxDatePickerPopup *>();
    QCOMPARE(menu->modes(), UxDatePickerPopup::DatePickerEntry | UxDatePickerPopup::KeywordEntries);
    // EditDate is left out, which makes the line edit read-only, and without the picker option the
    // existing menu drops its picker entry. The menu object found before the call stays in use.
    box.setOptions(UxDateComboBox::SelectDate | UxDateComboBox::DateKeywords);
    QVERIFY(box.lineEdit()->isReadOnly());
    QCOMPARE(menu->modes(), UxDatePickerPopup::Modes(UxDatePickerPopup::KeywordEntries));
    QCOMPARE(box.currentText(), u"5/15/2024"_s);
    box.setDisplayFormat(QLocale::LongFormat);
    QCOMPARE(box.currentText(), u"Wednesday, May 15, 2024"_s);
    // The long format is only another way to show the date. Reading it back must still give the
    // same day.
    QCOMPARE(box.date(), pinnedToday);
    // Without SelectDate the menu stays closed.
    box.setOptions(UxDateComboBox::EditDate);
    box.showPopup();
    QVERIFY(!menu->isVisible());
}

void TestUxDateTimeCombos::dateSizeHintFollowsText_data()
{
    QTest::addColumn<bool>("shown");
    // Both cases matter because a size hint may be kept from an earlier call. A change of text has
    // to renew it whether or not the box has been on screen.
    QTest::newRow("shown") << true;
    QTest::newRow("not shown yet") << false;
}

void TestUxDateTimeCombos::dateSizeHintFollowsText()
{
    QFETCH(bool, shown);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *box = new UxDateComboBox;
    layout->addWidget(box);
    if (shown) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    const int shortWidth = box->sizeHint().width();
    box->setDisplayFormat(QLocale::LongFormat);
    QCOMPARE(box->currentText(), u"Wednesday, May 15, 2024"_s);
    const int longWidth = box->sizeHint().width();
    QVERIFY2(longWidth > shortWidth, qPrintable(u"%1 -> %2"_s.arg(shortWidth).arg(longWidth)));
    box->setDisplayFormat(QLocale::ShortFormat);
    // Going back to the short format must give exactly the first width, so a hint that only ever
    // grows would fail here.
    QCOMPARE(box->sizeHint().width(), shortWidth);
}

void TestUxDateTimeCombos::dateMenuStaysOnScreen_data()
{
    // Screens: Main (0, 0, 1280 x 800) and Side (1280, 200, 1024 x 768).
    QTest::addColumn<QPoint>("boxPos");
    QTest::addColumn<bool>("above");
    QTest::newRow("middle of main") << QPoint(300, 200) << false;
    // The box is 28 pixels high, so at y = 770 it ends at 798 of 800 and leaves no room below. At
    // 940 on the second screen it ends at 968, which is 200 + 768, the very bottom.
    QTest::newRow("bottom of main") << QPoint(300, 770) << true;
    // At x = 2250 a box 140 wide reaches 2390, past the right edge of the second screen at 2304.
    // The menu therefore has to move left to fit, and must not jump to the other screen.
    QTest::newRow("right edge of side") << QPoint(2250, 400) << false;
    QTest::newRow("bottom right of side") << QPoint(2250, 940) << true;
}

void TestUxDateTimeCombos::dateMenuStaysOnScreen()
{
    QFETCH(QPoint, boxPos);
    QFETCH(bool, above);
    UxDateComboBox box;
    box.setDateMap({{QDate(2024, 6, 1), u"Harvest fair"_s}});
    box.move(boxPos);
    box.resize(140, 28);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto *menu = box.findChild<UxDatePickerPopup *>();
    Q_EMIT menu->aboutToShow(); // size the menu before it is placed
    box.showPopup();
    QTRY_VERIFY(menu->isVisible());
    const QRect screen = box.screen()->geometry();
    const QRect menuRect = menu->geometry();
    // The whole menu has to lie within the screen the box is on. The message prints its rectangle,
    // as a bare failure would not tell which edge was crossed.
    QVERIFY2(
        screen.contains(menuRect),
        qPrintable(u"%1,%2 %3x%4"_s.arg(menuRect.x()).arg(menuRect.y()).arg(menuRect.width()).arg(menuRect.height())));
    const QRect boxRect(box.mapToGlobal(QPoint(0, 0)), box.size());
    // QRect::bottom() is the last row inside the rectangle. For a box at y = 770, a menu touching
    // it from above ends at 769 and counts as above, while a menu below ends well past the box's
    // top.
    QCOMPARE(menuRect.bottom() <= boxRect.top(), above);
    menu->hide();
}

void TestUxDateTimeCombos::dateAccessibility()
{
    UxDateComboBox box;
    box.setAccessibleName(u"Due date"_s);
    // QAccessible keeps the interface in its own cache and owns it, so the test must not delete
    // it.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&box);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::ComboBox);
    // Qt reads an editable combo box's text as its name; the label comes through the relation.
    QCOMPARE(iface->text(QAccessible::Value), u"5/15/2024"_s);
    QCOMPARE(box.accessibleName(), u"Due date"_s);
    // Opening through the screen reader shows the date menu.
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY(iface->actionInterface());
    QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    // The action has to end in the box's own popup. The plain list of a QComboBox would not show
    // the date menu checked below.
    iface->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    auto *menu = box.findChild<UxDatePickerPopup *>();
    QTRY_VERIFY(menu->isVisible());
    menu->hide();
}

void TestUxDateTimeCombos::boxesGetTheirCompleterOnFirstUse_data()
{
    QTest::addColumn<bool>("timeBox");
    QTest::addColumn<bool>("byKey");
    QTest::newRow("date box, focus") << false << false;
    QTest::newRow("date box, key") << false << true;
    QTest::newRow("time box, focus") << true << false;
    QTest::newRow("time box, key") << true << true;
}

void TestUxDateTimeCombos::boxesGetTheirCompleterOnFirstUse()
{
    QFETCH(bool, timeBox);
    QFETCH(bool, byKey);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    // The cast gives both branches a common type. Pointers to the two box classes do not convert
    // to each other, so the conditional would not compile without it.
    QComboBox *box = timeBox ? static_cast<QComboBox *>(new UxTimeComboBox) : new UxDateComboBox;
    // Without this widget ahead of it, the box could receive the focus as the window opens, and
    // the completer would exist before the test looks for it.
    auto *first = new QLineEdit; // takes the focus when the window is shown
    layout->addWidget(first);
    layout->addWidget(box);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), first);
    QVERIFY(box->isEditable());
    // Made on first use only: most boxes are never typed into.
    QVERIFY(!box->completer());
    // The End key is sent straight to the box, which does not have the focus, so this path shows
    // that a key alone is enough. It moves the cursor and leaves the text as it was.
    if (byKey)
        QTest::keyClick(box, Qt::Key_End);
    else
        box->lineEdit()->setFocus();
    QCompleter *completer = box->completer();
    QVERIFY(completer);
    QCOMPARE(completer->completionMode(), QCompleter::InlineCompletion);
    QCOMPARE(completer->caseSensitivity(), Qt::CaseInsensitive);
    // The completer works on the box's own model and not on a copy, so a rebuilt list is what it
    // completes from.
    QCOMPARE(completer->model(), box->model());
    QCOMPARE(completer->widget(), box);
    QCOMPARE(box->lineEdit()->completer(), completer);
}

void TestUxDateTimeCombos::typedDateCompletesInline()
{
    FocusFixture<UxDateComboBox> w;
    QCOMPARE(w.box->currentText(), u"5/15/2024"_s);
    // The list holds one item, today's text, and "5/1" is its beginning. The rest, "5/2024", is
    // filled in and left selected, so the next key typed replaces it.
    w.type(u"5/1"_s);
    QCOMPARE(w.box->lineEdit()->text(), u"5/15/2024"_s);
    QCOMPARE(w.box->lineEdit()->selectedText(), u"5/2024"_s);
}

void TestUxDateTimeCombos::defaultTimeList()
{
    UxTimeComboBox box;
    const QList<QTime> list = box.timeList();
    // A day has 96 quarter hours, and the end of the day is added as one more entry. It shows as
    // 11:59 PM but holds 23:59:59.999, so the list covers the whole range.
    QCOMPARE(list.size(), 97);
    QCOMPARE(list.first(), QTime(0, 0));
    QCOMPARE(list.at(1), QTime(0, 15));
    QCOMPARE(list.at(95), QTime(23, 45));
    QCOMPARE(list.last(), QTime(23, 59, 59, 999));
    QCOMPARE(box.itemText(96), u"11:59 PM"_s);
    QCOMPARE(box.time(), QTime(0, 0));
    QCOMPARE(box.currentText(), u"12:00 AM"_s);
    // 3 is 1 + 2, the two lowest option bits. Neither ForceTime nor WarnOnInvalid is on at first,
    // so the tests that need them switch them on.
    QCOMPARE(int(box.options()), 3);
    QCOMPARE(box.maxVisibleItems(), 10);
}

void TestUxDateTimeCombos::boxesKeepTheirOwnListAndEntry()
{
    UxTimeComboBox first;
    UxTimeComboBox second;
    first.setTime(QTime(9, 0));
    second.setTime(QTime(17, 30));
    // Nine hours of four quarters give index 36. For 17:30 it is 17 * 4 + 2 = 70.
    QCOMPARE(first.currentIndex(), 36);
    QCOMPARE(second.currentIndex(), 70);
    // An hourly list has 24 entries and the end of the day, and 17:30 is not in it. The box must
    // keep that time all the same, as shown once the 15-minute list is back.
    second.setTimeListInterval(60);
    QCOMPARE(second.count(), 25);
    QCOMPARE(first.count(), 97);
    QCOMPARE(first.time(), QTime(9, 0));
    second.setTimeListInterval(15);
    QCOMPARE(second.count(), 97);
    QCOMPARE(second.time(), QTime(17, 30));
    // The locale of one box must not reach the texts of the other, which rules out a shared list
    // of texts.
    first.setLocale(QLocale(u"de_DE"_s));
    QCOMPARE(first.itemText(1), u"00:15"_s);
    QCOMPARE(second.itemText(1), u"12:15 AM"_s);
}

void TestUxDateTimeCombos::timeListInterval_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("expectedInterval");
    QTest::addColumn<int>("items");
    // 1440 minutes divided by 30 make 48 entries, plus the end of the day. An interval of 1 gives
    // 1441 in the same way.
    QTest::newRow("30 divides the day") << 30 << 30 << 49;
    // 1440 / 7 leaves a remainder, so the box ends up with 15 minutes, and timeListInterval()
    // reports the interval in use and not the number asked for.
    QTest::newRow("7 does not divide 1440") << 7 << 15 << 97;
    QTest::newRow("1 minute") << 1 << 1 << 1441;
    QTest::newRow("zero is ignored") << 0 << 15 << 97;
    QTest::newRow("negative is ignored") << -30 << 15 << 97;
}

void TestUxDateTimeCombos::timeListInterval()
{
    QFETCH(int, minutes);
    QFETCH(int, expectedInterval);
    QFETCH(int, items);
    UxTimeComboBox box;
    box.setTime(QTime(10, 0));
    box.setTimeListInterval(minutes);
    QCOMPARE(box.timeListInterval(), expectedInterval);
    QCOMPARE(box.count(), items);
    QCOMPARE(box.time(), QTime(10, 0));
    const QList<QTime> list = box.timeList();
    // Strictly ascending also means without duplicates, so the added end of the day must never
    // repeat a regular entry.
    for (int i = 1; i < list.size(); ++i)
        QVERIFY(list.at(i - 1) < list.at(i));
}

void TestUxDateTimeCombos::forceTimeSnapsToList_data()
{
    QTest::addColumn<QTime>("given");
    QTest::addColumn<QTime>("stored");
    // 10:05 lies between 08:00 and 10:15 and goes on to 10:15. Times outside the list go to its
    // nearer end, so 19:40 becomes 18:00 and 06:10 becomes 08:00.
    QTest::newRow("between entries") << QTime(10, 5) << QTime(10, 15);
    QTest::newRow("on an entry") << QTime(10, 30) << QTime(10, 30);
    QTest::newRow("after the last entry") << QTime(19, 40) << QTime(18, 0);
    QTest::newRow("before the first entry") << QTime(6, 10) << QTime(8, 0);
}

void TestUxDateTimeCombos::forceTimeSnapsToList()
{
    QFETCH(QTime, given);
    QFETCH(QTime, stored);
    UxTimeComboBox box;
    box.setOptions(UxTimeComboBox::EditTime | UxTimeComboBox::SelectTime | UxTimeComboBox::ForceTime);
    box.setTimeList({QTime(8, 0), QTime(10, 15), QTime(10, 30), QTime(18, 0)});
    // The spy is connected after the options and the list are set, since those may change the time
    // themselves.
    QSignalSpy changed(&box, &UxTimeComboBox::timeChanged);
    box.setTime(given);
    QCOMPARE(box.time(), stored);
    QCOMPARE(changed.count(), 1);
    // The signal has to carry the time that was stored, not the one passed in, or a listener would
    // hold a value the box never had.
    QCOMPARE(changed.at(0).at(0).toTime(), stored);
    // Setting it again snaps to the same entry: no change.
    box.setTime(given);
    QCOMPARE(changed.count(), 1);
}

void TestUxDateTimeCombos::timeKeysWrapAtMidnight_data()
{
    QTest::addColumn<QTime>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QTime>("minimum");
    QTest::addColumn<QTime>("expected");
    // One minute after 23:59 is 00:00, as QTime starts again at midnight. The result is checked
    // against the range after wrapping, so with a minimum of 08:00 the step is refused.
    QTest::newRow("up wraps to midnight") << QTime(23, 59) << int(Qt::Key_Up) << QTime(0, 0) << QTime(0, 0);
    QTest::newRow("wrap refused by a range from 08:00")
        << QTime(23, 59) << int(Qt::Key_Up) << QTime(8, 0) << QTime(23, 59);
    QTest::newRow("down") << QTime(9, 0) << int(Qt::Key_Down) << QTime(0, 0) << QTime(8, 59);
    // A page step is one hour. From 08:30 down it would give 07:30, below the minimum, so the time
    // stays at 08:30 and is not set to 08:00.
    QTest::newRow("page up") << QTime(9, 0) << int(Qt::Key_PageUp) << QTime(0, 0) << QTime(10, 0);
    QTest::newRow("page down below the minimum")
        << QTime(8, 30) << int(Qt::Key_PageDown) << QTime(8, 0) << QTime(8, 30);
}

void TestUxDateTimeCombos::timeKeysWrapAtMidnight()
{
    QFETCH(QTime, start);
    QFETCH(int, key);
    QFETCH(QTime, minimum);
    QFETCH(QTime, expected);
    UxTimeComboBox box;
    // The minimum and the start time are set before the spy is connected, so only the key press
    // can be counted.
    box.setMinimumTime(minimum);
    box.setTime(start);
    QSignalSpy entered(&box, &UxTimeComboBox::timeEntered);
    QTest::keyClick(&box, Qt::Key(key));
    QCOMPARE(box.time(), expected);
    QCOMPARE(entered.count(), expected == start ? 0 : 1);
}

void TestUxDateTimeCombos::timeEntriesTakeEditsLikeOtherItems()
{
    UxTimeComboBox box;
    // The tester follows the model's signals for as long as it lives, and reports an inconsistent
    // insertion, removal or reset as a test failure at the step that caused it.
    QAbstractItemModelTester tester(box.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changed(box.model(), &QAbstractItemModel::dataChanged);
    // The spy on dataChanged is already connected, so the count of 3 further down also demands
    // that this rebuild emits none.
    box.setTimeListInterval(60);
    QCOMPARE(box.count(), 25);
    const QModelIndex second = box.model()->index(1, 0);
    QCOMPARE(second.data(Qt::DisplayRole).toString(), u"1:00 AM"_s);
    QCOMPARE(second.data(Qt::EditRole).toString(), u"1:00 AM"_s);
    // The time itself is stored under Qt::UserRole, apart from the shown text. timeList() reflects
    // that role, so an edited text leaves the time alone and edited data changes it.
    QCOMPARE(second.data(Qt::UserRole).toTime(), QTime(1, 0));
    QVERIFY(!second.data(Qt::ToolTipRole).isValid());

    box.setItemText(1, u"early"_s);
    QCOMPARE(box.itemText(1), u"early"_s);
    box.setItemData(1, QTime(1, 30), Qt::UserRole);
    box.setItemData(1, u"tip"_s, Qt::ToolTipRole);
    // Three edits, three signals: each call must announce its own row, or a view would go on
    // painting the old value.
    QCOMPARE(changed.count(), 3);
    for (const QList<QVariant> &arguments : std::as_const(changed))
        QCOMPARE(arguments.at(0).toModelIndex(), second);
    QCOMPARE(box.timeList().at(1), QTime(1, 30));
    QCOMPARE(box.itemData(1, Qt::ToolTipRole).toString(), u"tip"_s);
    // The views read several roles at once.
    QModelRoleData roles[] = {QModelRoleData(Qt::DisplayRole), QModelRoleData(Qt::UserRole),
                              QModelRoleData(Qt::ToolTipRole), QModelRoleData(Qt::DecorationRole)};
    // One call fills all four roles and must agree with data(). A role that holds nothing, here
    // the decoration, has to come back as an invalid variant.
    second.multiData(roles);
    QCOMPARE(roles[0].data().toString(), u"early"_s);
    QCOMPARE(roles[1].data().toTime(), QTime(1, 30));
    QCOMPARE(roles[2].data().toString(), u"tip"_s);
    QVERIFY(!roles[3].data().isValid());
}

void TestUxDateTimeCombos::updatedTimeListEqualsDirectOne_data()
{
    // Ranges as minimum, maximum pairs, applied in turn to one box; a second box gets only the last.
    QTest::addColumn<int>("interval");
    QTest::addColumn<QList<QTime>>("ranges");
    const QTime midnight(0, 0);
    const QTime last(23, 59, 59, 999);
    QTest::newRow("minimum moves up") << 1 << QList<QTime>{midnight, last, QTime(0, 1), last};
    QTest::newRow("minimum moves down") << 1 << QList<QTime>{QTime(0, 1), last, midnight, last};
    QTest::newRow("maximum moves down") << 15 << QList<QTime>{midnight, last, midnight, QTime(17, 0)};
    // Neither new end lies on a quarter hour, and the maximum even has seconds. Both ends move
    // outwards, so entries have to be added at the front and at the back.
    QTest::newRow("both ends move") << 15 << QList<QTime>{QTime(8, 0), QTime(18, 0), QTime(7, 10), QTime(18, 30, 5)};
    // The old and the new range share no time, so nothing of the previous list can be kept.
    QTest::newRow("no common entry") << 15 << QList<QTime>{QTime(1, 0), QTime(2, 0), QTime(5, 0), QTime(6, 0)};
    // Three ranges in a row, so that a mistake left by one update would show up in the next.
    QTest::newRow("back and forth") << 1 << QList<QTime>{QTime(0, 1), last, midnight, QTime(12, 0), QTime(0, 1), last};
}

void TestUxDateTimeCombos::updatedTimeListEqualsDirectOne()
{
    QFETCH(int, interval);
    QFETCH(QList<QTime>, ranges);
    UxTimeComboBox updated;
    UxTimeComboBox direct;
    // Only the box updated step by step is watched, as its rows come and go between ranges.
    QAbstractItemModelTester tester(updated.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    updated.setTimeListInterval(interval);
    direct.setTimeListInterval(interval);
    // A text edited by hand is not a list entry's text: the update puts the entry's own back.
    updated.setItemText(1, u"edited"_s);
    // The list is read in pairs, so i is always a minimum and i + 1 its maximum.
    for (qsizetype i = 0; i + 1 < ranges.size(); i += 2)
        updated.setTimeRange(ranges.at(i), ranges.at(i + 1), QString(), QString());
    direct.setTimeRange(ranges.at(ranges.size() - 2), ranges.last(), QString(), QString());
    QCOMPARE(updated.timeList(), direct.timeList());
    QCOMPARE(updated.count(), direct.count());
    for (int i = 0; i < direct.count(); ++i)
        QCOMPARE(updated.itemText(i), direct.itemText(i));
    // The selection has to agree as well: rows added or removed ahead of the current entry shift
    // its index.
    QCOMPARE(updated.currentIndex(), direct.currentIndex());
    QCOMPARE(updated.currentText(), direct.currentText());
}

void TestUxDateTimeCombos::customTimeList()
{
    UxTimeComboBox box;
    // The list is sorted, the repeated 09:00 dropped, and so is QTime(25, 0), which is not a valid
    // time. The first and last of what remains become the range.
    box.setTimeList({QTime(9, 0), QTime(8, 0), QTime(9, 0), QTime(25, 0)}, u"Too early"_s, u"Too late"_s);
    QCOMPARE(box.timeList(), (QList<QTime>{QTime(8, 0), QTime(9, 0)}));
    QCOMPARE(box.minimumTime(), QTime(8, 0));
    QCOMPARE(box.maximumTime(), QTime(9, 0));
    // The same range with another list still shows the new list.
    box.setTimeList({QTime(8, 0), QTime(8, 30), QTime(9, 0)}, u"Too early"_s, u"Too late"_s);
    QCOMPARE(box.timeList(), (QList<QTime>{QTime(8, 0), QTime(8, 30), QTime(9, 0)}));
    // An interval drops the custom list.
    box.setTimeListInterval(20);
    // The range taken from the custom list stays in force, so 20-minute steps run from 08:00 to
    // 09:00 only.
    QCOMPARE(box.timeList(), (QList<QTime>{QTime(8, 0), QTime(8, 20), QTime(8, 40), QTime(9, 0)}));
}

void TestUxDateTimeCombos::timeListWithoutValidTimeIsIgnored()
{
    UxTimeComboBox box;
    box.setTimeList({QTime(8, 0), QTime(12, 0)});
    // QTime(24, 0) is invalid, since a day ends at 23:59:59.999. With no usable time in it, the
    // call must change neither the list nor the range, and the same goes for the empty list.
    box.setTimeList({QTime(), QTime(24, 0)});
    box.setTimeList({});
    QCOMPARE(box.timeList(), (QList<QTime>{QTime(8, 0), QTime(12, 0)}));
    QCOMPARE(box.minimumTime(), QTime(8, 0));
}

void TestUxDateTimeCombos::inputMaskFromLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QLocale::FormatType>("format");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("shown");
    // In a Qt input mask 0 is an optional digit, 9 a required one and x an optional character, and
    // the backslash makes the colon and the space literal. The hour may thus have one digit, the
    // minutes need two, and the last two places take AM or PM.
    QTest::newRow("en_US, 12-hour") << QLocale(u"en_US"_s) << QLocale::ShortFormat << u"09\\:99\\ xx"_s << u"9:30 PM"_s;
    QTest::newRow("de_DE, 24-hour") << QLocale(u"de_DE"_s) << QLocale::ShortFormat << u"09\\:99"_s << u"21:30"_s;
    QTest::newRow("he_IL, 24-hour, right to left")
        << QLocale(u"he_IL"_s) << QLocale::ShortFormat << u"09\\:99"_s << u"21:30"_s;
    QTest::newRow("ur_PK, 12-hour, right to left")
        << QLocale(u"ur_PK"_s) << QLocale::ShortFormat << u"09\\:99\\ xx"_s << u"9:30 PM"_s;
}

void TestUxDateTimeCombos::inputMaskFromLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QLocale::FormatType, format);
    QFETCH(QString, mask);
    QFETCH(QString, shown);
    QLocale::setDefault(locale);
    UxTimeComboBox box;
    box.setDisplayFormat(format);
    // What follows the semicolon in a mask is the character drawn for blanks. It is cut off, so
    // only the pattern is compared.
    QCOMPARE(box.lineEdit()->inputMask().section(u';', 0, 0), mask);
    box.setTime(QTime(21, 30));
    QCOMPARE(box.currentText(), shown);
    QCOMPARE(box.time(), QTime(21, 30));
    QVERIFY(!box.isNull());
    // With a mask set, a cleared line edit still holds the literals, such as the colon. The box
    // must nevertheless count as null, so testing the plain text for emptiness would not be
    // enough.
    box.lineEdit()->clear();
    QVERIFY(box.isNull());
    QVERIFY(!box.time().isValid());
}

void TestUxDateTimeCombos::localeChangeRebuildsText()
{
    QLocale::setDefault(QLocale(u"de_DE"_s));
    UxTimeComboBox time;
    UxDateComboBox date;
    time.setTime(QTime(21, 30));
    QCOMPARE(time.lineEdit()->inputMask().section(u';', 0, 0), u"09\\:99"_s);
    // The boxes exist already, so the mask, the current text and every list entry have to be
    // rebuilt for the new locale. The time of 21:30 must survive although 9:30 PM replaces its
    // text.
    time.setLocale(QLocale(u"en_US"_s));
    date.setLocale(QLocale(u"en_US"_s));
    QCOMPARE(time.lineEdit()->inputMask().section(u';', 0, 0), u"09\\:99\\ xx"_s);
    QCOMPARE(time.currentText(), u"9:30 PM"_s);
    QCOMPARE(time.itemText(1), u"12:15 AM"_s);
    QCOMPARE(date.currentText(), u"5/15/2024"_s);
    QCOMPARE(date.date(), pinnedToday);
}

void TestUxDateTimeCombos::typedTimes_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QTime>("expected");
    const QLocale us(u"en_US"_s);
    const QLocale de(u"de_DE"_s);
    // The mask supplies the colon and the space, so only the other characters are typed: 0245PM
    // becomes 02:45 PM.
    QTest::newRow("US afternoon") << us << u"0245PM"_s << QTime(14, 45);
    QTest::newRow("German") << de << u"1445"_s << QTime(14, 45);
    // The mask checks for digits only, so 25:00 and 10:61 can be typed. They have to be rejected
    // when the text is read as a time.
    QTest::newRow("hour 25") << de << u"2500"_s << QTime();
    QTest::newRow("minute 61") << de << u"1061"_s << QTime();
    // The 24-hour mask takes no letters, so both keys are refused and the field stays empty.
    QTest::newRow("letters") << de << u"ab"_s << QTime();
    QTest::newRow("nothing") << de << QString() << QTime();
    // The 12-hour mask has six places to fill. Further characters have nowhere to go, and the
    // fives that fit do not make a time.
    QTest::newRow("10000 characters") << us << QString(10000, u'5') << QTime();
}

void TestUxDateTimeCombos::typedTimes()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QTime, expected);
    QLocale::setDefault(locale);
    FocusFixture<UxTimeComboBox> f(locale);
    QSignalSpy edited(f.box, &UxTimeComboBox::timeEdited);
    QSignalSpy changed(f.box, &UxTimeComboBox::timeChanged);
    f.type(typed);
    QCOMPARE(f.box->time(), expected);
    // The number of edit signals depends on how many keys the mask lets through, so just the last
    // one is checked, and only if there was one.
    if (!edited.isEmpty())
        QCOMPARE(edited.last().at(0).toTime(), expected);
    QCOMPARE(changed.count(), 0); // typing alone does not change the value
}

void TestUxDateTimeCombos::choosingFromListEntersTime()
{
    UxTimeComboBox box;
    QSignalSpy entered(&box, &UxTimeComboBox::timeEntered);
    QSignalSpy changed(&box, &UxTimeComboBox::timeChanged);
    // setCurrentIndex() alone is what code would do. QComboBox emits activated() only when a user
    // picks an item, so the test emits it to stand for that choice. Entry 6 is 6 * 15 minutes, or
    // 01:30.
    box.setCurrentIndex(6);
    Q_EMIT box.activated(6);
    QCOMPARE(entered.count(), 1);
    QCOMPARE(entered.at(0).at(0).toTime(), QTime(1, 30));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(box.time(), QTime(1, 30));
    QCOMPARE(box.property("time").toTime(), QTime(1, 30));
}

void TestUxDateTimeCombos::timeWarnings_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("maxText");
    QTest::addColumn<QString>("expected");
    // 25:99 fits the mask but is no time, so it gets the message for invalid input. That comes
    // before any comparison with the range.
    QTest::newRow("invalid") << u"2599"_s << QString() << u"The time you entered is invalid"_s;
    QTest::newRow("before the minimum") << u"0700"_s << QString() << u"Time cannot be earlier than 08:00"_s;
    QTest::newRow("after the maximum") << u"1900"_s << QString() << u"Time cannot be later than 18:00"_s;
    // The text passed to setTimeRange() replaces the built-in one, and %1 becomes the limit in the
    // format of the box's locale, 18:00 for German.
    QTest::newRow("custom maximum text") << u"1900"_s << u"We close at %1."_s << u"We close at 18:00."_s;
    QTest::newRow("inside") << u"1200"_s << QString() << QString();
}

void TestUxDateTimeCombos::timeWarnings()
{
    QFETCH(QString, typed);
    QFETCH(QString, maxText);
    QFETCH(QString, expected);
    QLocale::setDefault(QLocale(u"de_DE"_s));
    MessageBoxRecorder boxes;
    FocusFixture<UxTimeComboBox> f(QLocale(u"de_DE"_s));
    f.box->setOptions(f.box->options() | UxTimeComboBox::WarnOnInvalid);
    f.box->setTimeRange(QTime(8, 0), QTime(18, 0), QString(), maxText);
    f.type(typed);
    f.leave();
    QCOMPARE(boxes.texts(), expected.isEmpty() ? QStringList() : QStringList{expected});
    // The earlier warning has used up the edit, so a second visit without typing must not repeat
    // it.
    f.enter();
    f.leave();
    QCOMPARE(boxes.texts().size(), expected.isEmpty() ? 0 : 1);
}

void TestUxDateTimeCombos::timeRangeArguments()
{
    UxTimeComboBox box;
    // A reversed range and a null minimum each make the call void. Both limits must still be those
    // of a whole day.
    box.setTimeRange(QTime(10, 0), QTime(9, 0), QString(), QString());
    box.setTimeRange(QTime(), QTime(9, 0), QString(), QString());
    QCOMPARE(box.minimumTime(), QTime(0, 0));
    QCOMPARE(box.maximumTime(), QTime(23, 59, 59, 999));
    box.setMaximumTime(QTime(12, 0));
    box.setMinimumTime(QTime(13, 0)); // after the maximum
    QCOMPARE(box.minimumTime(), QTime(0, 0));
    box.setMinimumTime(QTime(9, 0));
    // The list is cut to the range, with both limits included as its first and last entries.
    QCOMPARE(box.timeList().first(), QTime(9, 0));
    QCOMPARE(box.timeList().last(), QTime(12, 0));
    box.resetMaximumTime();
    QCOMPARE(box.maximumTime(), QTime(23, 59, 59, 999));
    box.resetTimeRange();
    QCOMPARE(box.minimumTime(), QTime(0, 0));
    // Resetting both ends brings back the full list of 96 quarter hours and the end of the day.
    QCOMPARE(box.count(), 97);
}

void TestUxDateTimeCombos::timeAccessibility()
{
    UxTimeComboBox box;
    box.setAccessibleName(u"Start"_s);
    box.setTime(QTime(9, 15));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&box);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::ComboBox);
    QCOMPARE(iface->text(QAccessible::Value), u"9:15 AM"_s);
    QVERIFY(iface->actionInterface());
    // The test asks only whether the action is offered and does not carry it out.
    QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
}

// QTEST_MAIN creates the QApplication that widgets need. The moc file is included after it because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestUxDateTimeCombos)
#include "tst_uxdatetimecombos.moc"
