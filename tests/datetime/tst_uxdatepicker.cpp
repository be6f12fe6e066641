/*
 * Drives the date table, the picker built around it and the popup menu that hosts the picker with
 * simulated key, mouse, wheel and hover input, and compares the resulting dates, texts and painted
 * pixels with fixed expectations. Each case starts with today's date overridden and ends with the
 * override removed and a check that no top-level widget is left. Where opening a menu or popup
 * blocks, the case queues its input beforehand. Many child widgets are looked up by object name
 * and some slots are invoked by name, so these names are part of what is tested.
 */
#include "datetimetestutil.h"

#include "datetime/uxdatepickerhelpers.h"
#include "datetime/uxdatetable.h"
#include "datetime/uxdatetoday.h"

#include <UxDatePicker>
#include <UxDatePickerPopup>
#include <UxPopupFrame>

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QToolButton>
#include <QWheelEvent>
#include <QWidgetAction>

using namespace Qt::Literals::StringLiterals;

namespace
{
const QDate pinnedToday(2024, 5, 15); // a Wednesday

// A shown table of a fixed size, so that every cell is 40 × 30 pixels.
struct TableFixture
{
    TableFixture(const QDate &date, const QLocale &locale, Qt::LayoutDirection direction = Qt::LeftToRight)
        : table(date)
    {
        table.setLocale(locale);
        table.setLayoutDirection(direction);
        // Goes one day ahead and back, so that the second call is a real change of date.
        table.setDate(date.addDays(1));
        table.setDate(date); // recomputed with the locale in place
        // Seven columns of 40 pixels, and seven rows of 30: the header as row 0 and six weeks
        // below it.
        table.resize(280, 210);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
    }

    // The centre of the cell at row, column, column counted in reading order.
    QPoint cellCentre(int row, int column) const
    {
        // Right to left, the first column in reading order is the rightmost: column 1 becomes
        // visual column 5, with its centre at x = 220.
        const int visual = table.layoutDirection() == Qt::RightToLeft ? 6 - column : column;
        return QPoint(visual * 40 + 20, row * 30 + 15);
    }

    // Scans 36 × 24 pixels around the centre, which stays inside the 40 × 30 cell and keeps clear
    // of its neighbours. A pixel counts when red exceeds both green and blue by more than 50;
    // black, white and grey have equal channels and never do, even where the edges of the text are
    // smoothed.
    bool cellHasDarkRed(const QImage &image, int row, int column) const
    {
        const QPoint centre = cellCentre(row, column);
        for (int y = centre.y() - 12; y < centre.y() + 12; ++y) {
            for (int x = centre.x() - 18; x < centre.x() + 18; ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 80 && c.red() - c.green() > 50 && c.red() - c.blue() > 50)
                    return true;
            }
        }
        return false;
    }

    UxDateTable table;
};

// Fusion with a different frame width, to see whether style changes reach the frame.
class WideFrameStyle : public QProxyStyle
{
public:
    // The proxy style takes ownership of the Fusion style it is given.
    WideFrameStyle()
        : QProxyStyle(QStyleFactory::create(u"Fusion"_s))
    {
    }
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        // Only this metric changes; styleChangesReachTheFrame() expects to find the 7 in the
        // picker's frame.
        if (metric == PM_DefaultFrameWidth)
            return 7;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// Records the item panels the table asks the style to draw.
class PanelRecordingStyle : public QProxyStyle
{
public:
    PanelRecordingStyle()
        : QProxyStyle(QStyleFactory::create(u"Fusion"_s))
    {
    }
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_PanelItemViewItem) {
            // In widget coordinates: the table paints each cell with the painter moved onto it.
            const QRect rect = painter->transform().mapRect(option->rect);
            // The two states are recorded independently, so a cell that is both hovered and
            // selected lands in both lists.
            if (option->state & State_MouseOver)
                hovered.append(rect);
            if (option->state & State_Selected)
                selected.append(rect);
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    // Mutable because drawPrimitive() is const. The lists grow with each paint, so a case clears
    // them right before the repaint it wants to look at.
    mutable QList<QRect> hovered;
    mutable QList<QRect> selected;
};

// Describes a menu as a list of strings that can be compared in one go. A separator is tested for
// first and always gives "---", even if it carries a text; an entry with an embedded widget gives
// "[picker]".
QStringList actionTexts(const QMenu &menu)
{
    QStringList texts;
    const QList<QAction *> actions = menu.actions();
    for (QAction *action : actions) {
        if (action->isSeparator())
            texts.append(u"---"_s);
        else if (qobject_cast<QWidgetAction *>(action))
            texts.append(u"[picker]"_s);
        else
            texts.append(action->text());
    }
    return texts;
}
}

class TestUxDatePicker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Repeated for each case, since Qt Test forgets the pattern when a test function ends.
        failOnUnexpectedWarnings();
        UxDateToday::setOverride(pinnedToday);
    }
    void cleanup()
    {
        // An invalid date removes the override, so that the real date is back in force.
        UxDateToday::setOverride(QDate());
        // Retries because menus and popups may be freed through the event loop only after the case
        // has returned.
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void todayIsTheRealDateByDefault();
    void firstOfMonthPosition_data();
    void firstOfMonthPosition();
    void headerAndSundayColours_data();
    void headerAndSundayColours();
    void restDaysStayReadableInADarkPalette();
    void keysMoveTheDate_data();
    void keysMoveTheDate();
    void shortcutActions_data();
    void shortcutActions();
    void wheelMovesByWholeNotches_data();
    void wheelMovesByWholeNotches();
    void clickOnGreyedDaySwitchesMonth_data();
    void clickOnGreyedDaySwitchesMonth();
    void contextMenuIsFreedAfterClosing();
    void hoverMarksOneCell_data();
    void hoverMarksOneCell();
    void disabledTableIgnoresClicks();
    void tableAccessibility();

    void pickerShowsDateEverywhere_data();
    void pickerShowsDateEverywhere();
    void weekListAtYearEdges_data();
    void weekListAtYearEdges();
    void navigationButtons();
    void monthMenuKeepsDayInsideMonth();
    void yearEntry_data();
    void yearEntry();
    void typedEntry_data();
    void typedEntry();
    void lineEditForwardsArrowKeys();
    void styleChangesReachTheFrame();
    void closeButtonClosesWindow();
    void pickerAccessibility();

    void popupEntries_data();
    void popupEntries();
    void popupRangeKeepsNoDate();
    void popupReversedRangeIsIgnored();
    void popupChoosingEmitsAndHides();
    void popupLendsPickerToMenu();
};

void TestUxDatePicker::todayIsTheRealDateByDefault()
{
    // Lifts the override set by init(), which would otherwise hide the real date.
    UxDateToday::setOverride(QDate());
    QCOMPARE(UxDateToday::today(), QDate::currentDate());
    UxDatePicker picker;
    QCOMPARE(picker.date(), QDate::currentDate());
}

void TestUxDatePicker::firstOfMonthPosition_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QDate>("date");
    // A zero-based index into the 42 day cells. 1 May 2024 is a Wednesday: with Sunday first,
    // three cells precede it and it is at 3; with Monday first, two do and it is at 2.
    QTest::addColumn<int>("position");
    // A 1st on the locale's first weekday starts row 2, after a whole week of the month before.
    QTest::newRow("Monday first, 1 January 2024 is a Monday") << QLocale(u"de_DE"_s) << QDate(2024, 1, 10) << 7;
    QTest::newRow("Sunday first, 1 September 2024 is a Sunday") << QLocale(u"en_US"_s) << QDate(2024, 9, 3) << 7;
    QTest::newRow("Sunday first, Wednesday 1 May") << QLocale(u"en_US"_s) << QDate(2024, 5, 20) << 3;
    QTest::newRow("Monday first, Wednesday 1 May") << QLocale(u"de_DE"_s) << QDate(2024, 5, 20) << 2;
    QTest::newRow("Hebrew, Sunday first") << QLocale(u"he_IL"_s) << QDate(2024, 9, 3) << 7;
}

void TestUxDatePicker::firstOfMonthPosition()
{
    QFETCH(QLocale, locale);
    QFETCH(QDate, date);
    QFETCH(int, position);
    UxDateTable table(date);
    table.setLocale(locale);
    const QDate first(date.year(), date.month(), 1);
    // Checks the 1st, the day before it and the last cell, which fixes both ends of the run. With
    // the 1st of May at position 3, cell 41 holds 1 May + 38 days = 8 June.
    QCOMPARE(table.dateAtPosition(position), first);
    QCOMPARE(table.dateAtPosition(position - 1), first.addDays(-1));
    QCOMPARE(table.dateAtPosition(41), first.addDays(41 - position));
}

void TestUxDatePicker::headerAndSundayColours_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    // Columns are counted in reading order. The header marks the locale's days off, while the day
    // cells mark Sundays: for he_IL, Friday and Saturday are red in the header, and column 0 is a
    // working day there but its dates are still red.
    QTest::addColumn<QList<int>>("redHeaderColumns");
    QTest::addColumn<int>("sundayColumn");
    QTest::newRow("en_US: Sunday first, Monday to Friday")
        << QLocale(u"en_US"_s) << Qt::LeftToRight << QList<int>{0, 6} << 0;
    QTest::newRow("de_DE: Monday first") << QLocale(u"de_DE"_s) << Qt::LeftToRight << QList<int>{5, 6} << 6;
    // Sunday to Thursday: the working week wraps past Sunday; the layout is mirrored.
    QTest::newRow("he_IL: right to left, wrapping week")
        << QLocale(u"he_IL"_s) << Qt::RightToLeft << QList<int>{5, 6} << 0;
    // Saturday to Wednesday, starting on Saturday.
    QTest::newRow("ps_AF: Saturday first, wrapping week")
        << QLocale(u"ps_AF"_s) << Qt::RightToLeft << QList<int>{5, 6} << 1;
}

void TestUxDatePicker::headerAndSundayColours()
{
    QFETCH(QLocale, locale);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QList<int>, redHeaderColumns);
    QFETCH(int, sundayColumn);
    // 12 May 2024 is a Sunday, and selected: still dark red.
    TableFixture f(QDate(2024, 5, 12), locale, direction);
    const QImage image = f.table.grab().toImage();
    // Compares in both directions: a working day's header that turned red fails just like a day
    // off that did not.
    for (int column = 0; column < 7; ++column)
        QVERIFY2(f.cellHasDarkRed(image, 0, column) == redHeaderColumns.contains(column),
                 qPrintable(u"header column %1"_s.arg(column)));
    int selectedPos = -1;
    for (int pos = 0; pos < 42 && selectedPos < 0; ++pos) {
        if (f.table.dateAtPosition(pos) == f.table.date())
            selectedPos = pos;
    }
    // If the date was not found, selectedPos is still -1, and -1 % 7 is -1, which fails here
    // before the position is used for a cell.
    QCOMPARE(selectedPos % 7, sundayColumn);
    // One is added to the row because row 0 is the header.
    QVERIFY(f.cellHasDarkRed(image, selectedPos / 7 + 1, sundayColumn));
    // A weekday of the month is not red.
    QVERIFY(!f.cellHasDarkRed(image, selectedPos / 7 + 1, (sundayColumn + 2) % 7));
}

// Days off are marked red; on a dark palette that red is lightened, so that the header and the
// Sundays can still be read.
void TestUxDatePicker::restDaysStayReadableInADarkPalette()
{
    TableFixture f(QDate(2024, 5, 15), QLocale(u"en_US"_s));
    QPalette dark = f.table.palette();
    // Both background roles and both text roles are changed, so the result does not depend on
    // which pair the table paints with.
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base})
        dark.setColor(role, QColor(0x23, 0x26, 0x29));
    dark.setColor(QPalette::WindowText, QColor(0xef, 0xf0, 0xf1));
    dark.setColor(QPalette::Text, QColor(0xef, 0xf0, 0xf1));
    f.table.setPalette(dark);
    const QImage image = f.table.grab().toImage();
    // The brightest red of the Sunday header (column 0) and of Sunday 19 May (row 3, column 0).
    for (const QPoint &cell : {QPoint(0, 0), QPoint(0, 3)}) {
        // The brightest reddish pixel stands for the text colour, as smoothed edges are mixed with
        // the dark background. It stays 0 if there is no red at all, which fails the check too.
        int brightestRed = 0;
        const QPoint centre = f.cellCentre(cell.y(), cell.x());
        for (int y = centre.y() - 12; y < centre.y() + 12; ++y) {
            for (int x = centre.x() - 18; x < centre.x() + 18; ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() - c.green() > 50 && c.red() - c.blue() > 50)
                    brightestRed = qMax(brightestRed, c.lightness());
            }
        }
        // A plain dark red such as (128, 0, 0) has a lightness of 64 and would not pass.
        QVERIFY2(brightestRed > 110, qPrintable(u"row %1: lightness %2"_s.arg(cell.y()).arg(brightestRed)));
    }
}

void TestUxDatePicker::keysMoveTheDate_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QDate>("expected");
    QTest::addColumn<int>("clicks");
    // On the first day of a month, so that going back crosses into February of a leap year: one
    // day back is the 29th, seven days back the 23rd.
    const QDate start(2024, 3, 1);
    QTest::newRow("up") << int(Qt::Key_Up) << start.addDays(-7) << 0;
    QTest::newRow("down") << int(Qt::Key_Down) << start.addDays(7) << 0;
    QTest::newRow("left") << int(Qt::Key_Left) << start.addDays(-1) << 0;
    QTest::newRow("minus") << int(Qt::Key_Minus) << start.addDays(-1) << 0;
    QTest::newRow("right") << int(Qt::Key_Right) << start.addDays(1) << 0;
    QTest::newRow("plus") << int(Qt::Key_Plus) << start.addDays(1) << 0;
    QTest::newRow("n is today") << int(Qt::Key_N) << pinnedToday << 0;
    // Return and Enter confirm the current date: they emit tableClicked() and leave the date
    // alone, while the moving keys do the opposite.
    QTest::newRow("return") << int(Qt::Key_Return) << start << 1;
    QTest::newRow("enter") << int(Qt::Key_Enter) << start << 1;
    QTest::newRow("other key") << int(Qt::Key_Q) << start << 0;
}

void TestUxDatePicker::keysMoveTheDate()
{
    QFETCH(int, key);
    QFETCH(QDate, expected);
    QFETCH(int, clicks);
    UxDateTable table(QDate(2024, 3, 1));
    QSignalSpy clicked(&table, &UxDateTable::tableClicked);
    // The table need not be shown, as Qt Test delivers the key straight to the widget.
    QTest::keyClick(&table, Qt::Key(key));
    QCOMPARE(table.date(), expected);
    QCOMPARE(clicked.count(), clicks);
}

void TestUxDatePicker::shortcutActions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("expected");
    // A month step keeps the day where it can and otherwise takes the month's last one: 31 January
    // goes to 29 February, as does 31 March on the way back.
    QTest::newRow("next") << u"next"_s << QDate(2024, 1, 31) << QDate(2024, 2, 29);
    QTest::newRow("prior") << u"prior"_s << QDate(2024, 3, 31) << QDate(2024, 2, 29);
    QTest::newRow("beginMonth") << u"beginMonth"_s << QDate(2024, 3, 17) << QDate(2024, 3, 1);
    QTest::newRow("endMonth in February of a leap year") << u"endMonth"_s << QDate(2024, 2, 10) << QDate(2024, 2, 29);
    QTest::newRow("endMonth in December") << u"endMonth"_s << QDate(2024, 12, 1) << QDate(2024, 12, 31);
    // 15 May 2024 is a Wednesday; the week runs from Monday the 13th to Sunday the 19th.
    QTest::newRow("beginWeek") << u"beginWeek"_s << QDate(2024, 5, 15) << QDate(2024, 5, 13);
    QTest::newRow("endWeek") << u"endWeek"_s << QDate(2024, 5, 15) << QDate(2024, 5, 19);
}

void TestUxDatePicker::shortcutActions()
{
    QFETCH(QString, name);
    QFETCH(QDate, start);
    QFETCH(QDate, expected);
    UxDateTable table(start);
    auto *action = table.findChild<QAction *>(name);
    QVERIFY(action);
    // Limits the shortcut to the table and its children. With a window-wide context it would also
    // fire while the focus is elsewhere in the window.
    QCOMPARE(action->shortcutContext(), Qt::WidgetWithChildrenShortcut);
    QVERIFY(!action->shortcuts().isEmpty());
    // trigger() tests the action's effect without its key; the second half goes through the key
    // sequence.
    action->trigger();
    QCOMPARE(table.date(), expected);

    // The shortcut itself reaches the table.
    table.setDate(start);
    table.show();
    // Qt matches shortcuts against the active window and the focus widget, so both have to be in
    // place before the keys are sent.
    QVERIFY(QTest::qWaitForWindowActive(&table));
    table.setFocus();
    QTest::keySequence(&table, action->shortcuts().first());
    QCOMPARE(table.date(), expected);
}

void TestUxDatePicker::wheelMovesByWholeNotches_data()
{
    // A notch is 120 units and moves by one month, upwards into the past. 119 units do not make a
    // notch and leave the date alone.
    QTest::addColumn<int>("delta");
    QTest::addColumn<QDate>("expected");
    QTest::newRow("one notch up") << 120 << QDate(2024, 2, 29);
    QTest::newRow("almost a notch") << 119 << QDate(2024, 3, 31);
    // Both months are added in one step: going through April would have cut the 31st to the 30th
    // and ended on 30 May.
    QTest::newRow("two notches down") << -240 << QDate(2024, 5, 31);
}

void TestUxDatePicker::wheelMovesByWholeNotches()
{
    QFETCH(int, delta);
    QFETCH(QDate, expected);
    UxDateTable table(QDate(2024, 3, 31));
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&table, &wheel);
    // Holds for the incomplete notch as well, so the event does not go on to a parent widget.
    QVERIFY(wheel.isAccepted());
    QCOMPARE(table.date(), expected);
}

void TestUxDatePicker::clickOnGreyedDaySwitchesMonth_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

void TestUxDatePicker::clickOnGreyedDaySwitchesMonth()
{
    QFETCH(Qt::LayoutDirection, direction);
    TableFixture f(QDate(2024, 5, 15), QLocale(u"en_US"_s), direction);
    QSignalSpy clicked(&f.table, &UxDateTable::tableClicked);
    // Row 6, last column: Saturday 8 June 2024 in a Sunday-first May.
    QTest::mouseClick(&f.table, Qt::LeftButton, {}, f.cellCentre(6, 6));
    // Row 6, column 6 is position 5 * 7 + 6 = 41. With 1 May at position 3, that is 38 days later.
    // In the right to left case the same cell is at the left edge.
    QCOMPARE(f.table.date(), QDate(2024, 6, 8));
    QCOMPARE(clicked.count(), 1);
    // The header row does nothing.
    QTest::mouseClick(&f.table, Qt::LeftButton, {}, f.cellCentre(0, 3));
    QCOMPARE(f.table.date(), QDate(2024, 6, 8));
    QCOMPARE(clicked.count(), 1);
}

void TestUxDatePicker::contextMenuIsFreedAfterClosing()
{
    TableFixture f(QDate(2024, 5, 15), QLocale(u"en_US"_s));
    // Becomes null when the menu is destroyed, which is how the last check sees that it was freed.
    QPointer<QMenu> shown;
    QDate menuDate;
    connect(&f.table, &UxDateTable::aboutToShowContextMenu, this, [&](QMenu *menu, const QDate &date) {
        shown = menu;
        menuDate = date;
        menu->addAction(u"Plan a visit"_s);
    });
    // Without the option the right button only selects.
    QTest::mouseClick(&f.table, Qt::RightButton, {}, f.cellCentre(3, 2));
    QVERIFY(shown.isNull());
    f.table.setPopupMenuEnabled(true);
    QVERIFY(f.table.property("popupMenu").toBool());
    // Row 3, column 3 is position 17, two weeks after 1 May at position 3.
    QTest::mouseClick(&f.table, Qt::RightButton, {}, f.cellCentre(3, 3));
    QVERIFY(shown);
    QCOMPARE(menuDate, QDate(2024, 5, 15));
    QCOMPARE(f.table.date(), QDate(2024, 5, 15));
    // The handler added its entry during the signal, yet the section comes first: it is already in
    // the menu when aboutToShowContextMenu() is emitted.
    QVERIFY(shown->actions().first()->isSeparator()); // the section with the date
    QCOMPARE(shown->actions().first()->text(), QLocale(u"en_US"_s).toString(menuDate, QLocale::LongFormat));
    // The click has returned with the menu still open, so the table shows it without blocking.
    QTRY_VERIFY(shown->isVisible());
    shown->hide();
    // The menu is freed after it has been hidden, once the event loop runs, hence the retry.
    QTRY_VERIFY(shown.isNull());
}

void TestUxDatePicker::hoverMarksOneCell_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

void TestUxDatePicker::hoverMarksOneCell()
{
    QFETCH(Qt::LayoutDirection, direction);
    TableFixture f(QDate(2024, 5, 15), QLocale(u"en_US"_s), direction);
    PanelRecordingStyle style;
    f.table.setStyle(&style);
    // Sends the hover events directly, so the result does not depend on where the mouse pointer
    // is.
    auto hover = [&f](QEvent::Type type, const QPoint &pos) {
        QHoverEvent event(type, pos, pos, QPointF(-1, -1));
        QApplication::sendEvent(&f.table, &event);
    };
    // Row 2, reading column 1: its panel is drawn hovered, on the mirrored side in right to left.
    const QPoint centre = f.cellCentre(2, 1);
    hover(QEvent::HoverMove, centre);
    // Drops what was painted up to now. repaint() paints at once, so the lists then hold exactly
    // one pass.
    style.hovered.clear();
    style.selected.clear();
    f.table.repaint();
    QCOMPARE(style.hovered.size(), 1);
    QVERIFY(style.hovered.first().contains(centre));
    QCOMPARE(style.selected.size(), 1); // the selected date, which is elsewhere
    QVERIFY(!style.selected.first().contains(centre));
    // The header row never hovers; leaving clears it.
    hover(QEvent::HoverMove, f.cellCentre(0, 1));
    style.hovered.clear();
    f.table.repaint();
    QVERIFY(style.hovered.isEmpty());
    // Hovers over the cell again first; the header has cleared the mark, and leaving would
    // otherwise have nothing to clear.
    hover(QEvent::HoverMove, centre);
    hover(QEvent::HoverLeave, QPoint(-1, -1));
    style.hovered.clear();
    f.table.repaint();
    QVERIFY(style.hovered.isEmpty());
    // setStyle() does not take ownership, and style is destroyed before the fixture's table, which
    // must not be left pointing to it.
    f.table.setStyle(nullptr);
}

void TestUxDatePicker::disabledTableIgnoresClicks()
{
    TableFixture f(QDate(2024, 5, 15), QLocale(u"en_US"_s));
    f.table.setEnabled(false);
    // A disabled widget does not take the events.
    QTest::ignoreMessage(QtWarningMsg, "Mouse event \"MousePress\" not accepted by receiving widget");
    // Without these two lines the warnings would trip the filter set in init(). They are also
    // required: Qt Test fails a case in which an ignored message does not appear.
    QTest::ignoreMessage(QtWarningMsg, "Mouse event \"MouseRelease\" not accepted by receiving widget");
    QSignalSpy clicked(&f.table, &UxDateTable::tableClicked);
    // The same cell that moves to 8 June in an enabled table.
    QTest::mouseClick(&f.table, Qt::LeftButton, {}, f.cellCentre(6, 6));
    QCOMPARE(f.table.date(), QDate(2024, 5, 15));
    QCOMPARE(clicked.count(), 0);
}

void TestUxDatePicker::tableAccessibility()
{
    UxDateTable table(QDate(2024, 5, 15));
    table.setLocale(QLocale(u"en_US"_s));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&table);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Table);
    QCOMPARE(iface->text(QAccessible::Name), u"Month"_s);
    // The value is the selected date in the long format of the table's own locale.
    QCOMPARE(iface->text(QAccessible::Value), u"Wednesday, May 15, 2024"_s);
    QVERIFY(iface->state().focusable);
    QVERIFY(table.sizeHint().width() > 0 && table.sizeHint().height() > 0);
}

void TestUxDatePicker::pickerShowsDateEverywhere_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("month");
    QTest::newRow("en_US") << QLocale(u"en_US"_s) << u"3/5/2024"_s << u"March"_s;
    QTest::newRow("de_DE") << QLocale(u"de_DE"_s) << u"05.03.2024"_s << u"März"_s;
}

void TestUxDatePicker::pickerShowsDateEverywhere()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, line);
    QFETCH(QString, month);
    // The picker takes the default locale when it is created. The default is set to en_US right
    // afterwards, so that a check that fails and returns early cannot leave German behind for the
    // next cases.
    QLocale::setDefault(locale);
    UxDatePicker picker(QDate(2024, 3, 5));
    QLocale::setDefault(QLocale(u"en_US"_s));
    QSignalSpy changed(&picker, &UxDatePicker::dateChanged);
    QCOMPARE(picker.findChild<QLineEdit *>(u"dateLineEdit"_s)->text(), line);
    QCOMPARE(picker.findChild<QToolButton *>(u"selectMonth"_s)->text(), month);
    QCOMPARE(picker.findChild<QToolButton *>(u"selectYear"_s)->text(), u"2024"_s);
    // An invalid date is refused with false and changes nothing. The date already shown is
    // accepted with true but emits no signal.
    QVERIFY(!picker.setDate(QDate()));
    QCOMPARE(picker.date(), QDate(2024, 3, 5));
    QVERIFY(picker.setDate(QDate(2024, 3, 5)));
    QCOMPARE(changed.count(), 0);
    QVERIFY(picker.setDate(QDate(812, 7, 1)));
    QCOMPARE(changed.count(), 1);
    // Years below 1000 are padded to four digits.
    QCOMPARE(picker.findChild<QToolButton *>(u"selectYear"_s)->text(), u"0812"_s);
    QCOMPARE(picker.property("date").toDate(), QDate(812, 7, 1));
}

void TestUxDatePicker::weekListAtYearEdges_data()
{
    // The list covers each week that has a day in the year, and an asterisk marks a week numbered
    // in the neighbouring year. 2021 has the end of week 53 and its own 52 weeks, 2024 its own 52
    // and the start of week 1: 53 entries either way.
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("count");
    // 2021 starts on a Friday: its first days belong to week 53 of 2020.
    QTest::newRow("2021") << QDate(2021, 6, 9) << u"Week 53*"_s << u"Week 52"_s << 53;
    // 2024 starts on a Monday and ends on a Tuesday of week 1 of 2025.
    QTest::newRow("2024") << QDate(2024, 6, 9) << u"Week 1"_s << u"Week 1*"_s << 53;
    QTest::newRow("year 9999") << QDate(9999, 12, 31) << u"Week 53*"_s << u"Week 52"_s << 53;
    // Year 1 starts on a Monday in the proleptic Gregorian calendar.
    QTest::newRow("year 1") << QDate(1, 1, 1) << u"Week 1"_s << u"Week 1*"_s << 53;
}

void TestUxDatePicker::weekListAtYearEdges()
{
    QFETCH(QDate, date);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, count);
    UxDatePicker picker(date);
    picker.setLocale(QLocale(u"en_US"_s));
    auto *weeks = picker.findChild<QComboBox *>(u"weekCombo"_s);
    QCOMPARE(weeks->itemText(0), first);
    QCOMPARE(weeks->itemText(weeks->count() - 1), last);
    QCOMPARE(weeks->count(), count);
    for (int i = 0; i < weeks->count(); ++i) {
        // Each entry carries a date with the weekday of the picker's date, so choosing a week
        // needs no further calculation.
        const QDate entry = weeks->itemData(i).toDate();
        QVERIFY(entry.isValid());
        QCOMPARE(entry.dayOfWeek(), date.dayOfWeek());
    }
    QCOMPARE(weeks->itemData(weeks->currentIndex()).toDate(), date);
    // Choosing a week keeps the weekday.
    QSignalSpy changed(&picker, &UxDatePicker::dateChanged);
    // Called through the meta-object, so the slot's name and its int parameter must stay as they
    // are. Entry 1 is not the current week in any of the rows, so the date really changes.
    QMetaObject::invokeMethod(&picker, "weekSelected", Q_ARG(int, 1));
    QCOMPARE(picker.date(), weeks->itemData(1).toDate());
    QCOMPARE(changed.count(), 1);
}

void TestUxDatePicker::navigationButtons()
{
    UxDatePicker picker(QDate(2024, 1, 31));
    auto click = [&picker](const char *name) { picker.findChild<QToolButton *>(QString::fromLatin1(name))->click(); };
    // The steps build on each other. The day is cut from 31 to 29 and then to 28, and it stays at
    // 28 in longer months: the picker does not remember the original day.
    click("monthForward");
    QCOMPARE(picker.date(), QDate(2024, 2, 29));
    click("yearForward");
    QCOMPARE(picker.date(), QDate(2025, 2, 28));
    click("monthBackward");
    QCOMPARE(picker.date(), QDate(2025, 1, 28));
    click("yearBackward");
    QCOMPARE(picker.date(), QDate(2024, 1, 28));
    click("todayButton");
    QCOMPARE(picker.date(), pinnedToday);

    // There is no year 0: one year back from year 1 is 1 BC, still a valid date with its weeks.
    picker.setDate(QDate(1, 3, 15));
    click("yearBackward");
    QCOMPARE(picker.date(), QDate(-1, 3, 15));
    auto *weeks = picker.findChild<QComboBox *>(u"weekCombo"_s);
    // The week list has to be filled for years before 1 as well, with an entry for the current
    // date.
    QVERIFY(weeks->count() >= 52);
    QVERIFY(weeks->itemData(weeks->currentIndex()).toDate().isValid());
}

void TestUxDatePicker::monthMenuKeepsDayInsideMonth()
{
    UxDatePicker picker(QDate(2024, 3, 31));
    picker.setLocale(QLocale(u"en_US"_s));
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QStringList seen;
    QString active;
    // Has to be set up before the click, which returns only when the menu has closed.
    whenMenuOpens([&](QMenu *menu) {
        for (QAction *action : menu->actions())
            seen.append(action->text());
        // The month shown should be preselected. It is read before the loop below makes February
        // the active entry.
        active = menu->activeAction() ? menu->activeAction()->text() : QString();
        for (QAction *action : menu->actions()) {
            // The entries carry the number of their month, so February is found without depending
            // on the language.
            if (action->data().toInt() == 2)
                menu->setActiveAction(action);
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    picker.findChild<QToolButton *>(u"selectMonth"_s)->click();
    QCOMPARE(seen.size(), 12);
    QCOMPARE(seen.first(), u"January"_s);
    QCOMPARE(active, u"March"_s);
    // 31 March becomes the last day of February 2024.
    QCOMPARE(picker.date(), QDate(2024, 2, 29));
}

void TestUxDatePicker::yearEntry_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("expected");
    QTest::newRow("29 February to a leap year") << u"2028"_s << QDate(2028, 2, 29);
    // The day is not moved to the 28th here, unlike with the year buttons: a year without this
    // date is refused, and the popup stays open.
    QTest::newRow("29 February to a common year is refused") << u"2023"_s << QDate(2024, 2, 29);
    QTest::newRow("year 0 does not exist") << u"0"_s << QDate(2024, 2, 29);
    QTest::newRow("empty") << QString() << QDate(2024, 2, 29);
}

void TestUxDatePicker::yearEntry()
{
    QFETCH(QString, typed);
    QFETCH(QDate, expected);
    UxDatePicker picker(QDate(2024, 2, 29));
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    auto *yearButton = picker.findChild<QToolButton *>(u"selectYear"_s);
    QString shownYear;
    bool stayedOpen = false;
    // Queued before the button is checked, as that call runs the popup and returns only when it
    // has closed. The timer fires inside that run.
    QTimer::singleShot(0, &picker, [&] {
        auto *selector = picker.findChild<UxDatePickerPrivateYearSelector *>();
        QVERIFY(selector);
        shownYear = selector->text();
        selector->setText(typed);
        QTest::keyClick(selector, Qt::Key_Return);
        // An accepted year ends the run before the next pass of the event loop.
        QTimer::singleShot(0, &picker, [&] {
            auto *frame = picker.findChild<UxPopupFrame *>();
            // The frame can still exist while it waits for its deletion, so being found is not
            // enough; it has to be visible.
            stayedOpen = frame && frame->isVisible();
            if (stayedOpen)
                QTest::keyClick(frame, Qt::Key_Escape);
        });
    });
    yearButton->setChecked(true);
    QCOMPARE(shownYear, u"2024"_s);
    QCOMPARE(picker.date(), expected);
    // The starting date is also the expected one exactly in the rows where the entry is refused,
    // so it tells whether the popup should have stayed open.
    QCOMPARE(stayedOpen, expected == QDate(2024, 2, 29));
    QVERIFY(!yearButton->isChecked());
    // The frame is deleted from the event loop, so it may outlive the run for a moment.
    QTRY_VERIFY(!picker.findChild<UxPopupFrame *>());
}

void TestUxDatePicker::typedEntry_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    // An invalid date marks a text that has to be refused. Two-digit years are taken as 19xx, so
    // 3/5/24 is a day in 1924.
    QTest::addColumn<QDate>("expected");
    const QLocale us(u"en_US"_s);
    const QLocale de(u"de_DE"_s);
    QTest::newRow("ISO") << us << u"2024-03-05"_s << QDate(2024, 3, 5);
    QTest::newRow("not a day") << us << u"2024-02-30"_s << QDate();
    QTest::newRow("US short") << us << u"3/5/24"_s << QDate(1924, 3, 5);
    QTest::newRow("US four-digit year") << us << u"3/5/2024"_s << QDate(2024, 3, 5);
    QTest::newRow("US long") << us << u"Tuesday, March 5, 2024"_s << QDate(2024, 3, 5);
    QTest::newRow("German short") << de << u"05.03.24"_s << QDate(1924, 3, 5);
    QTest::newRow("German four-digit year") << de << u"05.03.2024"_s << QDate(2024, 3, 5);
    QTest::newRow("German text in a US picker") << us << u"05.03.2024"_s << QDate();
    QTest::newRow("empty") << us << QString() << QDate();
    QTest::newRow("letters") << us << u"soon"_s << QDate();
    QTest::newRow("month 13") << us << u"13/5/2024"_s << QDate();
    QTest::newRow("10000 characters") << us << QString(10000, u'7') << QDate();
}

void TestUxDatePicker::typedEntry()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    QLocale::setDefault(locale);
    UxDatePicker picker(QDate(2000, 1, 1));
    QLocale::setDefault(QLocale(u"en_US"_s));
    QSignalSpy entered(&picker, &UxDatePicker::dateEntered);
    auto *line = picker.findChild<QLineEdit *>(u"dateLineEdit"_s);
    auto *validator = qobject_cast<const DatePickerValidator *>(line->validator());
    QVERIFY(validator);
    // validate() takes the text and the cursor position by reference and may change them, so it
    // gets a copy.
    QString copy = text;
    int pos = 0;
    // Text that is not a date is Intermediate, not Invalid: a line edit rejects keystrokes that
    // lead to Invalid, and a date could then not be typed character by character.
    QCOMPARE(validator->validate(copy, pos), expected.isValid() ? QValidator::Acceptable : QValidator::Intermediate);
    line->setText(text);
    // Invoked by name, as for Return in the line edit; the slot must keep this name.
    QMetaObject::invokeMethod(&picker, "lineEnterPressed");
    QCOMPARE(entered.count(), expected.isValid() ? 1 : 0);
    // After a refused text the picker keeps the date it had before.
    QCOMPARE(picker.date(), expected.isValid() ? expected : QDate(2000, 1, 1));
}

void TestUxDatePicker::lineEditForwardsArrowKeys()
{
    UxDatePicker picker(QDate(2024, 5, 15));
    auto *line = picker.findChild<QLineEdit *>(u"dateLineEdit"_s);
    // The keys go to the line edit, yet Up and Down move the date by a week, as they do in the
    // table. A letter is left to the line edit and does not touch the date.
    QTest::keyClick(line, Qt::Key_Up);
    QCOMPARE(picker.date(), QDate(2024, 5, 8));
    QTest::keyClick(line, Qt::Key_Down);
    QCOMPARE(picker.date(), QDate(2024, 5, 15));
    QTest::keyClick(line, Qt::Key_A);
    QCOMPARE(picker.date(), QDate(2024, 5, 15));
}

void TestUxDatePicker::styleChangesReachTheFrame()
{
    UxDatePicker picker;
    // For a styled panel the frame width comes from the style's metric, so it shows whether the
    // new style was taken up.
    picker.setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    WideFrameStyle style;
    picker.setStyle(&style);
    QCOMPARE(picker.frameWidth(), 7);
    // The style is destroyed before the picker and is not owned by it, so it has to be taken off
    // first.
    picker.setStyle(nullptr);
}

void TestUxDatePicker::closeButtonClosesWindow()
{
    QWidget window;
    auto *picker = new UxDatePicker(&window);
    QVERIFY(!picker->hasCloseButton());
    picker->setCloseButton(true);
    // The repeated call must not add a second button.
    picker->setCloseButton(true);
    QCOMPARE(picker->findChildren<QToolButton *>(u"closeButton"_s).size(), 1);
    QVERIFY(picker->property("closeButton").toBool());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    picker->findChild<QToolButton *>(u"closeButton"_s)->click();
    // The button closes the window that contains the picker, not just the picker.
    QVERIFY(!window.isVisible());
    picker->setCloseButton(false);
    // The button is no longer found right after the call, without a pass of the event loop.
    QVERIFY(!picker->findChild<QToolButton *>(u"closeButton"_s));
}

void TestUxDatePicker::pickerAccessibility()
{
    UxDatePicker picker;
    for (const char *name :
         {"yearBackward", "monthBackward", "selectMonth", "selectYear", "monthForward", "yearForward", "todayButton"}) {
        QAccessibleInterface *iface =
            QAccessible::queryAccessibleInterface(picker.findChild<QToolButton *>(QString::fromLatin1(name)));
        QVERIFY(iface);
        // qstrcmp() gives 0 for equal strings, so selectYear alone is expected to be a check box:
        // it is checkable, and stays down while its popup is open.
        QCOMPARE(iface->role(), qstrcmp(name, "selectYear") ? QAccessible::Button : QAccessible::CheckBox);
        // A button has to have a name for assistive tools, whether or not it shows a text.
        QVERIFY2(!iface->text(QAccessible::Name).isEmpty(), name);
    }
    QAccessibleInterface *yearButton =
        QAccessible::queryAccessibleInterface(picker.findChild<QToolButton *>(u"selectYear"_s));
    QVERIFY(yearButton->state().checkable);
    QAccessibleInterface *line = QAccessible::queryAccessibleInterface(picker.findChild<QLineEdit *>());
    QCOMPARE(line->role(), QAccessible::EditableText);
    QCOMPARE(line->text(QAccessible::Name), u"Date"_s);
}

void TestUxDatePicker::popupEntries_data()
{
    QTest::addColumn<int>("modes");
    QTest::addColumn<bool>("withMap");
    QTest::addColumn<QStringList>("expected");
    // In menu order, from the latest date to the earliest.
    const QStringList keywords = {u"Next Year"_s, u"Next Month"_s, u"Next Week"_s,  u"Tomorrow"_s, u"Today"_s,
                                  u"Yesterday"_s, u"Last Week"_s,  u"Last Month"_s, u"Last Year"_s};
    QTest::newRow("picker only") << int(UxDatePickerPopup::DatePickerEntry) << false << QStringList{u"[picker]"_s};
    QTest::newRow("keywords") << int(UxDatePickerPopup::KeywordEntries) << false << keywords;
    QTest::newRow("everything")
        << int(UxDatePickerPopup::DatePickerEntry | UxDatePickerPopup::KeywordEntries | UxDatePickerPopup::NoDateEntry)
        << false << (QStringList{u"[picker]"_s, u"---"_s} + keywords + QStringList{u"---"_s, u"No Date"_s});
    // With a date map, its entries take the place of the keywords. An entry without a text shows
    // its date in the long format.
    QTest::newRow("date map") << int(UxDatePickerPopup::KeywordEntries | UxDatePickerPopup::NoDateEntry) << true
                              << QStringList{u"Tuesday, January 2, 2024"_s, u"---"_s, u"Moon festival"_s, u"---"_s,
                                             u"No Date"_s};
}

void TestUxDatePicker::popupEntries()
{
    QFETCH(int, modes);
    QFETCH(bool, withMap);
    QFETCH(QStringList, expected);
    UxDatePickerPopup popup(UxDatePickerPopup::Modes(modes), QDate(2024, 5, 1));
    QCOMPARE(int(popup.modes()), modes);
    QVERIFY(popup.actions().isEmpty()); // built when about to show
    if (withMap) {
        // The entries appear in the order of their dates, so the date given to SEPARATOR puts the
        // line between January and September.
        popup.setDateMap({{QDate(2024, 1, 2), QString()},
                          {QDate(2024, 2, 1), u"SEPARATOR"_s},
                          {QDate(2024, 9, 17), u"Moon festival"_s}});
        QCOMPARE(popup.dateMap().size(), 3);
    }
    // The menu is filled in response to this signal, so emitting it builds the entries without
    // opening a popup.
    Q_EMIT popup.aboutToShow();
    QCOMPARE(actionTexts(popup), expected);
    // Built again at every showing: no entries pile up.
    Q_EMIT popup.aboutToShow();
    QCOMPARE(actionTexts(popup), expected);
}

void TestUxDatePicker::popupRangeKeepsNoDate()
{
    UxDatePickerPopup popup(UxDatePickerPopup::KeywordEntries | UxDatePickerPopup::NoDateEntry);
    // An invalid first date leaves the range open at that end. Entries after today are dropped,
    // while "No Date" has no date to compare and stays.
    popup.setDateRange(QDate(), pinnedToday);
    Q_EMIT popup.aboutToShow();
    QCOMPARE(actionTexts(popup),
             (QStringList{u"Today"_s, u"Yesterday"_s, u"Last Week"_s, u"Last Month"_s, u"Last Year"_s, u"---"_s,
                          u"No Date"_s}));
    const QList<QAction *> actions = popup.actions();
    QCOMPARE(actions.first()->data().toDate(), pinnedToday);
    // Entry 3 is "Last Month": one month before 15 May.
    QCOMPARE(actions.at(3)->data().toDate(), QDate(2024, 4, 15));
}

void TestUxDatePicker::popupReversedRangeIsIgnored()
{
    UxDatePickerPopup popup(UxDatePickerPopup::KeywordEntries);
    popup.setDateRange(pinnedToday, pinnedToday.addDays(1));
    popup.setDateRange(pinnedToday, pinnedToday.addDays(-1)); // refused
    // The refused call must leave the earlier range, 15 to 16 May, as it was; taking over just its
    // end would have removed both entries.
    Q_EMIT popup.aboutToShow();
    QCOMPARE(actionTexts(popup), (QStringList{u"Tomorrow"_s, u"Today"_s}));
}

void TestUxDatePicker::popupChoosingEmitsAndHides()
{
    UxDatePickerPopup popup(UxDatePickerPopup::DatePickerEntry | UxDatePickerPopup::NoDateEntry, QDate(2024, 5, 1));
    QSignalSpy changed(&popup, &UxDatePickerPopup::dateChanged);
    popup.popup(QPoint(20, 20));
    QTRY_VERIFY(popup.isVisible());
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&popup);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::PopupMenu);
    // Each action is one accessible child, the picker's entry included, so the last child is the
    // last action.
    QCOMPARE(iface->childCount(), popup.actions().size());
    QCOMPARE(iface->child(iface->childCount() - 1)->text(QAccessible::Name), u"No Date"_s);
    popup.actions().last()->trigger(); // "No Date"
    QCOMPARE(changed.count(), 1);
    // "No Date" is reported as an invalid date. takeFirst() also empties the spy, so that the next
    // count starts from zero.
    QCOMPARE(changed.takeFirst().at(0).toDate(), QDate());
    // Return in the picker's table selects its date and closes the menu.
    popup.setDate(QDate(2024, 6, 2));
    QTest::keyClick(popup.datePicker()->findChild<UxDateTable *>(), Qt::Key_Return);
    // A count of 1 after both calls shows that setDate() alone emits nothing and that only Return
    // reports the date.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.takeFirst().at(0).toDate(), QDate(2024, 6, 2));
    QTRY_VERIFY(!popup.isVisible());
}

void TestUxDatePicker::popupLendsPickerToMenu()
{
    UxDatePickerPopup popup(UxDatePickerPopup::KeywordEntries);
    // Turns null if the popup ever destroys the picker while changing its entries.
    QPointer<UxDatePicker> picker = popup.datePicker();
    QVERIFY(!picker->hasCloseButton());
    popup.popup(QPoint(20, 20));
    QTRY_VERIFY(popup.isVisible());
    QVERIFY(!picker->isVisible()); // not offered: not shown over the entries
    popup.hide();
    // The modes are changed while the popup is hidden and take effect when the entries are built
    // for the next showing.
    popup.setModes(UxDatePickerPopup::DatePickerEntry);
    popup.popup(QPoint(20, 20));
    QTRY_VERIFY(picker->isVisible());
    QCOMPARE(picker->parentWidget(), &popup);
    popup.hide();
    popup.setModes(UxDatePickerPopup::KeywordEntries);
    Q_EMIT popup.aboutToShow(); // the picker action goes; the picker stays
    // A QWidgetAction deletes its default widget along with itself, so the picker must be out of
    // the action before the rebuild removes it, and must go back to the popup as its parent.
    QVERIFY(picker);
    QCOMPARE(picker->parentWidget(), &popup);
}

// Widgets need a full QApplication, which QTEST_MAIN creates.
QTEST_MAIN(TestUxDatePicker)
#include "tst_uxdatepicker.moc"
