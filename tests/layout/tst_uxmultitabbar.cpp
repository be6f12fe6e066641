/*
 * Drives a bar of tabs and buttons through its public calls and checks the outcome in layout
 * geometry, grabbed pixels, emitted signals and accessibility data. One recording style serves the
 * whole application: it notes the labels and bevels drawn for tabs, then paints them normally, so
 * a test can compare what was requested with the ink that inkOf finds. Tests that need a real
 * window build a BarWindow, append tabs or buttons and then call its show(). Showing can itself
 * paint, so tests that read the style's records clear them right before grabbing a tab.
 */
#include <UxMultiTabBar>
#include <UxMultiTabBarButton>
#include <UxMultiTabBarTab>

#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QCursor>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

namespace
{
// Fusion, recording the tool button labels and bevels that tabs draw.
class RecordingStyle : public QProxyStyle
{
public:
    // QProxyStyle takes ownership of the Fusion style passed to it. Naming the base style fixes
    // what is drawn, whatever the platform's default style would be.
    RecordingStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        // The bevel draws an empty label of its own.
        if (element == CE_ToolButtonLabel && qobject_cast<const UxMultiTabBarTab *>(widget)) {
            // The cast result is used without a null check, so whatever draws a tool button label
            // for a tab has to pass a QStyleOptionToolButton.
            const QString text = qstyleoption_cast<const QStyleOptionToolButton *>(option)->text;
            if (!text.isEmpty())
                labels.append(text);
        }
        // Forwarding keeps the real painting; without it the records would fill up but the grabbed
        // image would hold no label for inkOf to measure.
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        // The cast restricts the count to tabs, so tool buttons of other classes leave it alone.
        // It yields null for a null widget, so a call without a widget is not counted either.
        if (control == CC_ToolButton && qobject_cast<const UxMultiTabBarTab *>(widget))
            ++bevels;
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    // Const like the drawing functions, which it can be because both records are mutable. Call it
    // directly before the grab whose drawing is to be examined.
    void clear() const
    {
        labels.clear();
        bevels = 0;
    }

    // Mutable because QStyle declares its drawing functions const, and the overrides have to write
    // here.
    mutable QStringList labels;
    mutable int bevels = 0;
};

// A solid 16 by 16 square. inkOf looks for exactly this kind of red, and tests compare the box it
// finds with QSize(16, 16) to prove that the icon was neither scaled nor clipped.
QIcon redIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}

// Where the red icon and the dark text pixels of a grabbed tab are.
struct Ink
{
    // Both boxes start as null rectangles, and uniting a null rectangle with another gives the
    // other one. The first pixel found therefore starts the box: (3,4) and then (5,4) give a box
    // at 3,4 that is 3 wide and 1 high.
    QRect icon;
    QRect text;
    QPointF textCentroid;
    int textPixels = 0;
};

// Sorts each pixel by colour into icon, text or background. Black sums to 0 and is text, while mid
// grey at 128 per channel sums to 384 and is skipped, so pale background and faint antialiased
// edges do not count.
Ink inkOf(const QImage &image)
{
    Ink ink;
    double sumX = 0;
    double sumY = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Red has to be tested first: pure red sums to 255, which is below the text limit of
            // 300, so in the other order the icon would be counted as text.
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) {
                ink.icon |= QRect(x, y, 1, 1);
            } else if (c.red() + c.green() + c.blue() < 300) {
                ink.text |= QRect(x, y, 1, 1);
                sumX += x;
                sumY += y;
                ++ink.textPixels;
            }
        }
    }
    // Avoids dividing by zero. Without text pixels the centroid stays at (0,0) and says nothing,
    // so look at textPixels before relying on it.
    if (ink.textPixels > 0)
        ink.textCentroid = QPointF(sumX / ink.textPixels, sumY / ink.textPixels);
    return ink;
}

// A shown window holding one bar for the position.
struct BarWindow
{
    // The window's layout runs across the bar: side by side for a vertical bar, stacked for a
    // horizontal one. The trailing stretch takes the spare room, so the bar keeps its own
    // thickness. The layout makes the bar a child of the window, which deletes it when the
    // BarWindow goes out of scope.
    explicit BarWindow(UxMultiTabBar::UxMultiTabBarPosition pos, Qt::LayoutDirection direction = Qt::LeftToRight)
    {
        // Set on the window so that the bar and its tabs inherit the direction.
        window.setLayoutDirection(direction);
        auto *layout =
            new QBoxLayout(pos == UxMultiTabBar::Left || pos == UxMultiTabBar::Right ? QBoxLayout::LeftToRight
                                                                                     : QBoxLayout::TopToBottom,
                           &window);
        layout->setContentsMargins(0, 0, 0, 0);
        bar = new UxMultiTabBar(pos);
        layout->addWidget(bar);
        layout->addStretch();
    }

    // Gives false when the window is not exposed in time, hence the QVERIFY around each call. The
    // 500 pixel size matters to the tests: short texts fit in full, and the 10000 letter one
    // cannot.
    bool show()
    {
        window.resize(500, 500);
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    QWidget window;
    UxMultiTabBar *bar;
};

// Finds the separator by object name among the bar's direct children, so a frame of that name
// deeper down is not picked up. Gives null when there is none.
QFrame *separatorOf(UxMultiTabBar *bar)
{
    return bar->findChild<QFrame *>(QStringLiteral("separator"), Qt::FindDirectChildrenOnly);
}

// Heavy at its start, light at its end: the ink's centroid shows which way the text runs.
const QString heavyStart = QStringLiteral("MMMMMM..........");
}

// Qt Test runs the private slots in the order declared, apart from the special ones: initTestCase
// runs once at the start, init and cleanup run around each test and each of its data rows. A slot
// ending in _data supplies the rows for the slot of the same name.
class TestUxMultiTabBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void orientationIsFixedAtConstruction_data();
    void orientationIsFixedAtConstruction();
    void lookupsActOnTheFirstMatchAndIgnoreUnknownIds();
    void clickTogglesTheTabAndReportsItsId();
    void removingFromTheOwnClickHandlerIsSafe();
    void buttonsComeFirstAndDriveTheSeparator();
    void sizeHintGrowsAlongTheBarWhenTextShows_data();
    void sizeHintGrowsAlongTheBarWhenTextShows();
    void paintsIconAndTextOnTheRightSides_data();
    void paintsIconAndTextOnTheRightSides();
    void loweredTabOfVsnetShowsOnlyItsIconCentred();
    void textTooLongIsElidedOrLeftOut_data();
    void textTooLongIsElidedOrLeftOut();
    void laterPositionChangesDrawingButNotOrientation();
    void oddTextsAndIconsAreHandled();
    void accessibleRolesNamesAndStates();

private:
    // Borrowed: QApplication::setStyle takes ownership, so nothing here deletes it.
    RecordingStyle *m_style = nullptr;
};

void TestUxMultiTabBar::initTestCase()
{
    m_style = new RecordingStyle;
    QApplication::setStyle(m_style);
}

void TestUxMultiTabBar::init()
{
    // The pattern matches every message except the one that consists of exactly the quoted
    // sentence, so any other warning fails the test. It is registered here because Qt Test forgets
    // such patterns when a test function ends.
    QTest::failOnWarning(
        QRegularExpression(QStringLiteral("^(?!This plugin does not support propagateSizeHints\\(\\)$)")));
    m_style->clear();
    // Away from every window, so that no tab is hovered.
    QCursor::setPos(QPoint(799, 799));
}

void TestUxMultiTabBar::cleanup()
{
    // Test objects live on the stack and are gone by now. A top-level widget still listed, even a
    // hidden one, has leaked out of its test and could disturb the next.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestUxMultiTabBar::orientationIsFixedAtConstruction_data()
{
    QTest::addColumn<UxMultiTabBar::UxMultiTabBarPosition>("position");
    QTest::addColumn<bool>("vertical");
    QTest::newRow("left") << UxMultiTabBar::Left << true;
    QTest::newRow("right") << UxMultiTabBar::Right << true;
    QTest::newRow("top") << UxMultiTabBar::Top << false;
    QTest::newRow("bottom") << UxMultiTabBar::Bottom << false;
}

void TestUxMultiTabBar::orientationIsFixedAtConstruction()
{
    QFETCH(UxMultiTabBar::UxMultiTabBarPosition, position);
    QFETCH(bool, vertical);
    UxMultiTabBar bar(position);
    QCOMPARE(bar.position(), position);
    QCOMPARE(bar.tabStyle(), UxMultiTabBar::VSNET);
    // Reads the style through the meta-object as well, which proves that it is available as a
    // property under this name and converts to an integer.
    QCOMPARE(bar.property("tabStyle").toInt(), int(UxMultiTabBar::VSNET));
    QCOMPARE(bool(qobject_cast<QVBoxLayout *>(bar.layout())), vertical);
    QCOMPARE(bool(qobject_cast<QHBoxLayout *>(bar.layout())), !vertical);
    QCOMPARE(bar.sizePolicy().horizontalPolicy(), vertical ? QSizePolicy::Fixed : QSizePolicy::Expanding);
    QCOMPARE(bar.sizePolicy().verticalPolicy(), vertical ? QSizePolicy::Expanding : QSizePolicy::Fixed);
    QVERIFY(separatorOf(&bar));
    // The bar is never shown here, so isVisible() would be false in any case. isHidden() tells
    // whether the separator itself is hidden.
    QVERIFY(separatorOf(&bar)->isHidden());

    // Moves to a position on the other axis, the case where a layout rebuilt to suit the position
    // would show.
    bar.setPosition(vertical ? UxMultiTabBar::Top : UxMultiTabBar::Left);
    QCOMPARE(bool(qobject_cast<QVBoxLayout *>(bar.layout())), vertical);

    UxMultiTabBar defaultBar;
    QCOMPARE(defaultBar.position(), UxMultiTabBar::Left);
}

// Ids need not be unique: two tabs share 7, and lookup, raising and removal act on the one
// appended first. Once it is removed, the same id reaches the second.
void TestUxMultiTabBar::lookupsActOnTheFirstMatchAndIgnoreUnknownIds()
{
    UxMultiTabBar bar;
    QCOMPARE(bar.appendTab(redIcon(), 7, QStringLiteral("First")), 0);
    QCOMPARE(bar.appendTab(redIcon(), 7, QStringLiteral("Second")), 0);
    QCOMPARE(bar.appendTab(QIcon(), 9, QStringLiteral("Other")), 0);

    UxMultiTabBarTab *first = bar.tab(7);
    QVERIFY(first);
    QCOMPARE(first->text(), QStringLiteral("First"));
    QCOMPARE(first->toolTip(), QStringLiteral("First"));
    QCOMPARE(first->id(), 7);
    QVERIFY(first->isCheckable());
    QCOMPARE(first->focusPolicy(), Qt::NoFocus);

    QVERIFY(!bar.tab(8));
    // Tabs and buttons are looked up separately, so an id used by tabs finds no button.
    QVERIFY(!bar.button(7));
    QVERIFY(!bar.isTabRaised(8));
    // Calls with an unknown id must change nothing and log nothing, as a warning would fail the
    // test.
    bar.setTab(8, true);
    bar.removeTab(8);

    bar.setTab(7, true);
    QVERIFY(first->isChecked());
    QVERIFY(bar.isTabRaised(7));

    QPointer<UxMultiTabBarTab> guard(first);
    bar.removeTab(7);
    // Checked without running the event loop: a tab removed from outside its own event handling is
    // deleted before removeTab returns.
    QVERIFY(guard.isNull());
    QVERIFY(bar.tab(7));
    QCOMPARE(bar.tab(7)->text(), QStringLiteral("Second"));
    // The second tab was not raised along with the first, although setTab was given the id of
    // both.
    QVERIFY(!bar.isTabRaised(7));
}

void TestUxMultiTabBar::clickTogglesTheTabAndReportsItsId()
{
    BarWindow w(UxMultiTabBar::Left);
    w.bar->appendTab(redIcon(), 3, QStringLiteral("Files"));
    QVERIFY(w.show());
    UxMultiTabBarTab *tab = w.bar->tab(3);
    QSignalSpy clicked(tab, &UxMultiTabBarButton::clicked);

    QTest::mouseClick(tab, Qt::LeftButton, {}, tab->rect().center());
    QCOMPARE(clicked.size(), 1);
    // The signal's first argument is the tab's id, which lets one handler serve many tabs.
    QCOMPARE(clicked.at(0).at(0).toInt(), 3);
    QVERIFY(w.bar->isTabRaised(3));
    QTest::mouseClick(tab, Qt::LeftButton, {}, tab->rect().center());
    QCOMPARE(clicked.size(), 2);
    QVERIFY(!w.bar->isTabRaised(3));

    // Programmatic changes are not clicks.
    w.bar->setTab(3, true);
    QCOMPARE(clicked.size(), 2);
}

void TestUxMultiTabBar::removingFromTheOwnClickHandlerIsSafe()
{
    BarWindow w(UxMultiTabBar::Bottom);
    w.bar->appendTab(redIcon(), 1, QStringLiteral("Close me"));
    w.bar->appendTab(redIcon(), 2, QStringLiteral("Stay"));
    w.bar->appendButton(redIcon(), 5);
    QVERIFY(w.show());

    // QPointers, because the clicks below lead to the deletion of both objects; a plain pointer
    // would dangle and could not be checked.
    QPointer<UxMultiTabBarTab> tab = w.bar->tab(1);
    QPointer<UxMultiTabBarButton> button = w.bar->button(5);
    // The id carried by clicked goes straight into the remove slot, so the sender is removed while
    // it is still handling its own mouse release.
    connect(tab, &UxMultiTabBarButton::clicked, w.bar, &UxMultiTabBar::removeTab);
    connect(button, &UxMultiTabBarButton::clicked, w.bar, &UxMultiTabBar::removeButton);

    // Through the window, as the window system delivers it, not straight to the tab.
    QTest::mouseClick(w.window.windowHandle(), Qt::LeftButton, {}, tab->mapTo(&w.window, tab->rect().center()));
    QVERIFY(!w.bar->tab(1));
    QVERIFY(w.bar->tab(2));
    // The lookup above must miss at once, but the object may outlive the click handler, so this
    // check lets the event loop run until it is gone.
    QTRY_VERIFY(tab.isNull());

    QTest::mouseClick(w.window.windowHandle(), Qt::LeftButton, {}, button->mapTo(&w.window, button->rect().center()));
    QVERIFY(!w.bar->button(5));
    QTRY_VERIFY(button.isNull());
    QVERIFY(separatorOf(w.bar)->isHidden());
}

void TestUxMultiTabBar::buttonsComeFirstAndDriveTheSeparator()
{
    BarWindow w(UxMultiTabBar::Top);
    w.bar->appendTab(redIcon(), 1, QStringLiteral("Tab"));
    QMenu menu;
    QCOMPARE(w.bar->appendButton(redIcon(), 10, &menu, QStringLiteral("Ignored on screen")), 0);
    QCOMPARE(w.bar->appendButton(redIcon(), 11), 0);
    QVERIFY(w.show());

    UxMultiTabBarButton *first = w.bar->button(10);
    UxMultiTabBarButton *second = w.bar->button(11);
    QVERIFY(first && second);
    QCOMPARE(first->menu(), &menu);
    // The text given to appendButton does not become the button's text. It serves as the
    // accessible name, which the accessibility test checks.
    QVERIFY(first->text().isEmpty());
    // As wide as a fresh child widget is high, which makes an icon button about square.
    const QWidget probe(&w.window);
    QCOMPARE(first->width(), probe.height());
    QCOMPARE(first->minimumWidth(), first->maximumWidth());
    QFrame *separator = separatorOf(w.bar);
    QVERIFY(separator->isVisible());
    // Later buttons come first, then the separator, then the tabs.
    QVERIFY(second->x() < first->x());
    // Mapped into the bar's coordinates, because x() is relative to a widget's own parent. The
    // separator is a direct child of the bar, so the two can be compared.
    const int tabX = w.bar->tab(1)->mapTo(w.bar, QPoint(0, 0)).x();
    QVERIFY(separator->width() >= 4 && separator->height() >= 4);
    // QRect::right() is the last column inside the rectangle, so the strict comparison also
    // accepts neighbours that touch: a button ending at 49 and a separator starting at 50 pass.
    QVERIFY2(first->geometry().right() < separator->x() && separator->geometry().right() < tabX,
             qPrintable(QStringLiteral("%1 %2 %3 %4")
                            .arg(first->geometry().right())
                            .arg(separator->x())
                            .arg(separator->geometry().right())
                            .arg(tabX)));

    // The separator follows the buttons' visibility, not their number: it stays while one is
    // shown, goes when both are hidden and returns with the first one shown again.
    first->hide();
    QVERIFY(separator->isVisible());
    second->hide();
    QVERIFY(separator->isHidden());
    second->show();
    QVERIFY(separator->isVisible());

    w.bar->removeButton(99);
    QVERIFY(separator->isVisible());
    QPointer<UxMultiTabBarButton> guard(first);
    // Removes the button that is still hidden. The visible one keeps the separator up until it is
    // removed too.
    w.bar->removeButton(10);
    QVERIFY(!w.bar->button(10));
    QVERIFY(separator->isVisible());
    QTRY_VERIFY(guard.isNull());
    w.bar->removeButton(11);
    QVERIFY(separator->isHidden());
}

void TestUxMultiTabBar::sizeHintGrowsAlongTheBarWhenTextShows_data()
{
    QTest::addColumn<UxMultiTabBar::UxMultiTabBarPosition>("position");
    QTest::newRow("left") << UxMultiTabBar::Left;
    QTest::newRow("right") << UxMultiTabBar::Right;
    QTest::newRow("top") << UxMultiTabBar::Top;
    QTest::newRow("bottom") << UxMultiTabBar::Bottom;
}

// Compares size hints only, so the bar is never shown. The lambdas map width and height to the
// directions along and across the bar, which lets one set of checks serve all four positions.
void TestUxMultiTabBar::sizeHintGrowsAlongTheBarWhenTextShows()
{
    QFETCH(UxMultiTabBar::UxMultiTabBarPosition, position);
    const bool vertical = position == UxMultiTabBar::Left || position == UxMultiTabBar::Right;
    UxMultiTabBar bar(position);
    const QString text = QStringLiteral("Bookmarks");
    bar.appendTab(redIcon(), 1, text);
    UxMultiTabBarTab *tab = bar.tab(1);
    const int textWidth = tab->fontMetrics().size(0, text).width();
    auto along = [vertical](QSize s) { return vertical ? s.height() : s.width(); };
    auto across = [vertical](QSize s) { return vertical ? s.width() : s.height(); };

    // A lowered VSNET tab shows no text, so its preferred and minimum sizes are the same.
    const QSize iconOnly = tab->minimumSizeHint();
    QCOMPARE(tab->sizeHint(), iconOnly);
    QVERIFY(along(iconOnly) >= tab->iconSize().width());

    bar.setTab(1, true);
    const QSize raised = tab->sizeHint();
    // Strictly more than icon plus text, so there has to be some extra space besides the text
    // itself.
    QVERIFY2(along(raised) > along(iconOnly) + textWidth,
             qPrintable(QStringLiteral("%1 vs %2").arg(along(raised)).arg(along(iconOnly))));
    QCOMPARE(across(raised), across(iconOnly));
    // The minimum ignores the text even while it shows, which lets a crowded layout squeeze the
    // tab and elide its text.
    QCOMPARE(tab->minimumSizeHint(), iconOnly);

    bar.setTab(1, false);
    // ORIN3ICON shows the text on lowered tabs too, so the hint has to equal that of the raised
    // VSNET tab. The tab already in the bar must pick up the change.
    bar.setStyle(UxMultiTabBar::ORIN3ICON);
    QCOMPARE(bar.tabStyle(), UxMultiTabBar::ORIN3ICON);
    QCOMPARE(tab->sizeHint(), raised);

    // A tab appended later takes the bar's current style.
    bar.appendTab(redIcon(), 2, text);
    QCOMPARE(bar.tab(2)->sizeHint(), raised);
}

// On vertical bars right-to-left swaps both icon end and reading direction, so "left, rtl" expects
// the same as "right, ltr". On horizontal bars only the icon changes sides, as the Latin text
// still runs from left to right.
void TestUxMultiTabBar::paintsIconAndTextOnTheRightSides_data()
{
    QTest::addColumn<UxMultiTabBar::UxMultiTabBarPosition>("position");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    // Where the icon is: 'b'ottom, 't'op, 'l'eft, 'r'ight; how the text runs: 'u'p, 'd'own, 'h'orizontal.
    QTest::addColumn<char>("iconSide");
    QTest::addColumn<char>("reading");
    QTest::newRow("left, ltr") << UxMultiTabBar::Left << Qt::LeftToRight << 'b' << 'u';
    QTest::newRow("left, rtl") << UxMultiTabBar::Left << Qt::RightToLeft << 't' << 'd';
    QTest::newRow("right, ltr") << UxMultiTabBar::Right << Qt::LeftToRight << 't' << 'd';
    QTest::newRow("right, rtl") << UxMultiTabBar::Right << Qt::RightToLeft << 'b' << 'u';
    QTest::newRow("top, ltr") << UxMultiTabBar::Top << Qt::LeftToRight << 'l' << 'h';
    QTest::newRow("top, rtl") << UxMultiTabBar::Top << Qt::RightToLeft << 'r' << 'h';
    QTest::newRow("bottom, ltr") << UxMultiTabBar::Bottom << Qt::LeftToRight << 'l' << 'h';
    QTest::newRow("bottom, rtl") << UxMultiTabBar::Bottom << Qt::RightToLeft << 'r' << 'h';
}

void TestUxMultiTabBar::paintsIconAndTextOnTheRightSides()
{
    QFETCH(UxMultiTabBar::UxMultiTabBarPosition, position);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(char, iconSide);
    QFETCH(char, reading);

    for (const auto style : {UxMultiTabBar::ORIN3ICON, UxMultiTabBar::VSNET}) {
        BarWindow w(position, direction);
        w.bar->setStyle(style);
        w.bar->appendTab(redIcon(), 1, heavyStart);
        // VSNET draws text only on a raised tab, while ORIN3ICON needs no raising.
        if (style == UxMultiTabBar::VSNET)
            w.bar->setTab(1, true);
        QVERIFY(w.show());
        UxMultiTabBarTab *tab = w.bar->tab(1);
        // Makes sure that the tab got all the room it asked for; otherwise the label could be
        // elided and the comparison below would fail for the wrong reason.
        QCOMPARE(tab->size(), tab->sizeHint());
        m_style->clear();
        const Ink ink = inkOf(tab->grab().toImage());
        QCOMPARE(m_style->labels, QStringList{heavyStart});
        // Only the raised VSNET tab draws a button bevel; ORIN3ICON draws its label without one.
        QCOMPARE(m_style->bevels, style == UxMultiTabBar::VSNET ? 1 : 0);

        QCOMPARE(ink.icon.size(), QSize(16, 16));
        QVERIFY(ink.textPixels > 20);
        const QString where = QStringLiteral("icon %1,%2 text %3,%4 %5x%6")
                                  .arg(ink.icon.x())
                                  .arg(ink.icon.y())
                                  .arg(ink.text.x())
                                  .arg(ink.text.y())
                                  .arg(ink.text.width())
                                  .arg(ink.text.height());
        switch (iconSide) {
        case 'b':
            QVERIFY2(ink.text.bottom() < ink.icon.top(), qPrintable(where));
            QVERIFY(ink.icon.center().y() > tab->height() / 2);
            break;
        case 't':
            QVERIFY2(ink.icon.bottom() < ink.text.top(), qPrintable(where));
            QVERIFY(ink.icon.center().y() < tab->height() / 2);
            break;
        case 'l':
            QVERIFY2(ink.icon.right() < ink.text.left(), qPrintable(where));
            break;
        case 'r':
            QVERIFY2(ink.text.right() < ink.icon.left(), qPrintable(where));
            break;
        }
        // Evenly spread ink would have its centroid at the centre of its box, but the heavy
        // letters pull it towards the start. For a box 100 high from y 10 the centre is 60, so
        // text running up, with its start at the bottom, needs a centroid below y 62. The margin
        // of 2 keeps nearly even ink from passing.
        const QPointF textCentre = QRectF(ink.text).center();
        switch (reading) {
        case 'u': // Starts at the bottom.
            QVERIFY(ink.text.height() > ink.text.width());
            QVERIFY2(ink.textCentroid.y() > textCentre.y() + 2, qPrintable(where));
            break;
        case 'd':
            QVERIFY(ink.text.height() > ink.text.width());
            QVERIFY2(ink.textCentroid.y() < textCentre.y() - 2, qPrintable(where));
            break;
        case 'h':
            QVERIFY(ink.text.width() > ink.text.height());
            QVERIFY2(ink.textCentroid.x() < textCentre.x() - 2, qPrintable(where));
            break;
        }
    }
}

void TestUxMultiTabBar::loweredTabOfVsnetShowsOnlyItsIconCentred()
{
    // One vertical and one horizontal position, as the icon is centred along a different axis in
    // each.
    for (const auto position : {UxMultiTabBar::Left, UxMultiTabBar::Top}) {
        BarWindow w(position);
        w.bar->appendTab(redIcon(), 1, heavyStart);
        QVERIFY(w.show());
        UxMultiTabBarTab *tab = w.bar->tab(1);
        m_style->clear();
        const Ink ink = inkOf(tab->grab().toImage());
        QVERIFY(m_style->labels.isEmpty());
        QCOMPARE(m_style->bevels, 0);
        QCOMPARE(ink.textPixels, 0);
        QCOMPARE(ink.icon.size(), QSize(16, 16));
        // One pixel of slack for integer centres: in a tab 25 wide the centre is 12, while a 16
        // wide icon starting at 4 has its centre at 11.
        QVERIFY(qAbs(ink.icon.center().x() - tab->rect().center().x()) <= 1);
        QVERIFY(qAbs(ink.icon.center().y() - tab->rect().center().y()) <= 1);
    }
}

void TestUxMultiTabBar::textTooLongIsElidedOrLeftOut_data()
{
    // Pixels of height added to the tab's minimum, which covers the icon alone.
    QTest::addColumn<int>("room");
    QTest::addColumn<bool>("someText");
    QTest::newRow("room for a few letters") << 40 << true;
    QTest::newRow("room for nothing but an ellipsis") << 2 << false;
}

void TestUxMultiTabBar::textTooLongIsElidedOrLeftOut()
{
    QFETCH(int, room);
    QFETCH(bool, someText);
    const QString text = QStringLiteral("A rather long panel title");
    BarWindow w(UxMultiTabBar::Left);
    w.bar->setStyle(UxMultiTabBar::ORIN3ICON);
    w.bar->appendTab(redIcon(), 1, text);
    UxMultiTabBarTab *tab = w.bar->tab(1);
    QVERIFY(w.show());
    // Resized after showing, so that the layout's first pass does not undo it. The bar is
    // vertical, so the height limits the text.
    tab->resize(tab->width(), tab->minimumSizeHint().height() + room);
    m_style->clear();
    const Ink ink = inkOf(tab->grab().toImage());
    QCOMPARE(ink.icon.size(), QSize(16, 16));
    if (someText) {
        QCOMPARE(m_style->labels.size(), 1);
        const QString shown = m_style->labels.constFirst();
        // The ellipsis is a single character, so a size above 1 means that at least one letter
        // survived. Cutting it off has to leave a prefix of the title, which shows that the end
        // was elided, not the start or middle.
        QVERIFY2(shown.endsWith(QChar(0x2026)) && shown.size() > 1 && shown.size() < text.size(), qPrintable(shown));
        QVERIFY(text.startsWith(shown.chopped(1)));
        QVERIFY(ink.textPixels > 0);
    } else {
        // With too little room the label is left out altogether instead of drawing a lone
        // ellipsis, and the icon keeps its full size.
        QVERIFY(m_style->labels.isEmpty());
        QCOMPARE(ink.textPixels, 0);
    }
}

void TestUxMultiTabBar::laterPositionChangesDrawingButNotOrientation()
{
    BarWindow w(UxMultiTabBar::Left);
    w.bar->setStyle(UxMultiTabBar::ORIN3ICON);
    w.bar->appendTab(redIcon(), 1, heavyStart);
    QVERIFY(w.show());
    UxMultiTabBarTab *tab = w.bar->tab(1);
    Ink ink = inkOf(tab->grab().toImage());
    QVERIFY(ink.icon.center().y() > tab->height() / 2);

    // The new position takes effect in the next grab: the icon moves from the bottom end to the
    // top and the text now runs downwards, while the layout stays vertical.
    w.bar->setPosition(UxMultiTabBar::Right);
    QCOMPARE(w.bar->position(), UxMultiTabBar::Right);
    QVERIFY(qobject_cast<QVBoxLayout *>(w.bar->layout()));
    ink = inkOf(tab->grab().toImage());
    QVERIFY(ink.icon.center().y() < tab->height() / 2);
    QVERIFY(ink.textCentroid.y() < QRectF(ink.text).center().y());
}

void TestUxMultiTabBar::oddTextsAndIconsAreHandled()
{
    BarWindow w(UxMultiTabBar::Right);
    w.bar->setStyle(UxMultiTabBar::ORIN3ICON);
    w.bar->appendTab(QIcon(), 1, QString());
    w.bar->appendTab(QIcon(), 2, QString(10000, QLatin1Char('x')));
    w.bar->appendTab(redIcon(), 3, QStringLiteral("\u05e7\u05d1\u05e6\u05d9\u05dd"));
    w.bar->appendButton(QIcon(), -1);
    QVERIFY(w.show());

    const UxMultiTabBarTab *empty = w.bar->tab(1);
    // Without text there is nothing to add to the minimum, even in the style that always shows
    // text.
    QCOMPARE(empty->sizeHint(), empty->minimumSizeHint());
    UxMultiTabBarTab *huge = w.bar->tab(2);
    QVERIFY(huge->sizeHint().height() > 10000);
    // The window is 500 high: the huge tab gets what is left and elides its text.
    QVERIFY(huge->height() < 500);
    m_style->clear();
    // Grabbed only for its effect on the recording style. The label count below then shows that
    // the text was shortened before it reached the style, not merely clipped while painting.
    huge->grab();
    QCOMPARE(m_style->labels.size(), 1);
    QVERIFY(m_style->labels.constFirst().size() < 200);
    QVERIFY(!w.bar->tab(3)->grab().isNull());
    // A negative id works like any other and is not taken to mean "no id".
    QVERIFY(w.bar->button(-1));
}

void TestUxMultiTabBar::accessibleRolesNamesAndStates()
{
    BarWindow w(UxMultiTabBar::Left);
    w.bar->appendTab(redIcon(), 1, QStringLiteral("&Files"));
    w.bar->appendButton(redIcon(), 2, nullptr, QStringLiteral("Configure panels"));
    QVERIFY(w.show());

    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(w.bar);
    QVERIFY(bar);
    QCOMPARE(bar->role(), QAccessible::ToolBar);

    QAccessibleInterface *tab = QAccessible::queryAccessibleInterface(w.bar->tab(1));
    QVERIFY(tab);
    QCOMPARE(tab->role(), QAccessible::CheckBox);
    // The mnemonic ampersand in "&Files" must not reach the screen reader.
    QCOMPARE(tab->text(QAccessible::Name), QStringLiteral("Files"));
    QVERIFY(tab->state().checkable);
    QVERIFY(!tab->state().checked);
    w.bar->setTab(1, true);
    // state() returns a snapshot, so it is asked again after each change.
    QVERIFY(tab->state().checked);
    QAccessibleActionInterface *actions = tab->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Toggling through the screen reader is a click: the application hears of it.
    QSignalSpy clicked(w.bar->tab(1), &UxMultiTabBarButton::clicked);
    // The tab was raised above, so toggling lowers it, and it must emit clicked, unlike setTab.
    actions->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(clicked.size(), 1);
    QVERIFY(!w.bar->isTabRaised(1));
    QVERIFY(!tab->state().checked);

    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(w.bar->button(2));
    QVERIFY(button);
    QCOMPARE(button->role(), QAccessible::Button);
    // The text that the button does not show on screen is what identifies it to a screen reader.
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Configure panels"));
}

// Supplies main() with the application object the widgets need. The moc include below is required
// because a class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(TestUxMultiTabBar)
#include "tst_uxmultitabbar.moc"
