/*
 * Exercises the slider-like UxSelector, its gradient variant and the two-axis UxXYSelector through
 * their public calls, synthetic mouse and wheel events, and the pixels they paint. The helpers
 * render a widget to an image and average the pixels that stand out, so a painted arrow or marker
 * becomes a coordinate to compare with a computed one. Functions ending in _data fill a table, and
 * the test of the same name runs once per row. Tests share no widgets: each builds its own on the
 * stack, while init() and cleanup() guard against stray warnings and leaked windows.
 */
#include <UxGradientSelector>
#include <UxSelector>
#include <UxXYSelector>

#include <QAccessible>
#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QWheelEvent>

#include <climits>

namespace
{
// A selector strip with nothing in it, so that only the arrow differs from the background.
QImage grabbed(QWidget *widget)
{
    // grab() paints the widget even if it was never shown. The fixed RGB32 format makes pixel
    // values comparable, and widget coordinates match image coordinates as long as the device
    // pixel ratio is 1.
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Mean coordinate (along the strip) of the pixels in the band that differ from the band's
// first pixel of the far end, or -1 when there are none.
double arrowCentre(const QImage &image, const QRect &band, Qt::Orientation orientation, QRgb background)
{
    // The sum is a double so that the mean keeps its fraction; the callers compare it with a
    // tolerance of one pixel.
    double sum = 0;
    int count = 0;
    for (int y = band.top(); y <= band.bottom(); ++y) {
        for (int x = band.left(); x <= band.right(); ++x) {
            // Masking with 0xffffff drops the alpha byte, so only the colour decides whether a
            // pixel belongs to the arrow.
            if ((image.pixel(x, y) & 0xffffff) != (background & 0xffffff)) {
                sum += orientation == Qt::Horizontal ? x : y;
                ++count;
            }
        }
    }
    // Coordinates are never negative, so -1 cannot be mistaken for a real centre.
    return count ? sum / count : -1;
}

// Delivers one wheel event at the middle of the widget. Qt counts angleDelta in eighths of a
// degree, so 120 is one notch of a usual mouse wheel. sendEvent() returns after the event has been
// handled, which lets the caller check the value at once, and it leaves ownership of the stack
// event here.
void sendWheel(QWidget *widget, const QPoint &angleDelta)
{
    const QPointF pos(widget->width() / 2, widget->height() / 2);
    QWheelEvent event(pos, widget->mapToGlobal(pos), QPoint(), angleDelta, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// A plane painted black so that the white marker stands out.
class BlackPlane : public UxXYSelector
{
protected:
    void drawContents(QPainter *painter) override { painter->fillRect(contentsRect(), Qt::black); }
};

// Averages the positions of the bright pixels to find the marker. It needs a dark background,
// which is why it is used with BlackPlane; it gives (-1, -1) when nothing is bright.
QPointF markerCentre(UxXYSelector *selector)
{
    const QImage image = grabbed(selector);
    // Leaves out the outermost pixel on each side so that bright edge pixels cannot pull the mean
    // away from the marker.
    const QRect area = selector->contentsRect().adjusted(1, 1, -1, -1);
    double sx = 0;
    double sy = 0;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) > 128) {
                sx += x;
                sy += y;
                ++count;
            }
        }
    }
    return count ? QPointF(sx / count, sy / count) : QPointF(-1, -1);
}

// Fusion, recording the rectangles of the frames it draws.
class FrameRecordingStyle : public QProxyStyle
{
public:
    // QProxyStyle takes ownership of the base style created here.
    FrameRecordingStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        // Notes the rectangle and then still forwards the call, so the widget is painted as usual.
        if (element == PE_Frame)
            frames.append(option->rect);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    // Mutable because drawPrimitive() is const in the QStyle interface. The list grows with each
    // paint, so a test that grabs twice has to clear it in between.
    mutable QList<QRect> frames;
};

// The frame width depends on the style in use, so expected geometry is computed from it instead of
// being written as a fixed number.
int frameWidth(QWidget *widget)
{
    return widget->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, widget);
}
}

// Qt Test finds the private slots through the meta-object and runs them in order of declaration. A
// _data slot is tied to its test by name alone, so both must be renamed together.
class TestUxSelectors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Called before each test function and, for tests with a table, before each row; cleanup()
    // likewise runs after each.
    void init();
    void cleanup();

    void arrowDirectionFollowsOrientation_data();
    void arrowDirectionFollowsOrientation();
    void contentsRectLeavesRoomForFrameAndArrow_data();
    void contentsRectLeavesRoomForFrameAndArrow();
    void frameSurroundsTheStrip_data();
    void frameSurroundsTheStrip();
    void arrowIsDrawnAtTheValue_data();
    void arrowIsDrawnAtTheValue();
    void pointerSetsTheValue_data();
    void pointerSetsTheValue();
    void invertedRangeCollapsesToOneValue();
    void draggingHoldsTheSliderDown();
    void wheelStepsByNotches();
    void selectorIsAccessible();

    void gradientReportsItsEnds();
    void gradientFillsTheStrip_data();
    void gradientFillsTheStrip();
    void gradientLabelsReadWellOverTheirEnds();
    void translucentGradientShowsCheckerboard();

    void xyRangeRefusesEmptyBounds_data();
    void xyRangeRefusesEmptyBounds();
    void xyValuesAreBounded();
    void xyMarkerIsDrawnAtTheValues_data();
    void xyMarkerIsDrawnAtTheValues();
    void xyDraggingEmitsInRangeValues();
    void xyWheelStepsBothValues();
    void xyTinyWidgetMapsToTheStart();
    void xySelectorIsAccessible();
};

void TestUxSelectors::init()
{
    // The negative lookahead makes any warning fail the test unless it begins with the quoted
    // plugin message. Qt Test forgets these patterns when a test function ends, so they have to be
    // set again here. A warning announced with ignoreMessage() is consumed first and does not
    // fail.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!This plugin does not support)")));
}

void TestUxSelectors::cleanup()
{
    // The widgets are locals of the test functions, so they are gone by now. A window that is
    // still alive was leaked and would disturb later tests.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// NoArrow selects the default of the orientation. An arrow that does not fit the orientation is
// turned a quarter counterclockwise: right becomes up, up becomes left, left becomes down and down
// becomes right.
void TestUxSelectors::arrowDirectionFollowsOrientation_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<Qt::ArrowType>("set");
    QTest::addColumn<Qt::ArrowType>("expected");
    QTest::newRow("horizontal default") << Qt::Horizontal << Qt::NoArrow << Qt::UpArrow;
    QTest::newRow("vertical default") << Qt::Vertical << Qt::NoArrow << Qt::LeftArrow;
    QTest::newRow("horizontal left is down") << Qt::Horizontal << Qt::LeftArrow << Qt::DownArrow;
    QTest::newRow("horizontal right is up") << Qt::Horizontal << Qt::RightArrow << Qt::UpArrow;
    QTest::newRow("horizontal down") << Qt::Horizontal << Qt::DownArrow << Qt::DownArrow;
    QTest::newRow("vertical up is left") << Qt::Vertical << Qt::UpArrow << Qt::LeftArrow;
    QTest::newRow("vertical down is right") << Qt::Vertical << Qt::DownArrow << Qt::RightArrow;
    QTest::newRow("vertical right") << Qt::Vertical << Qt::RightArrow << Qt::RightArrow;
}

void TestUxSelectors::arrowDirectionFollowsOrientation()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(Qt::ArrowType, set);
    QFETCH(Qt::ArrowType, expected);
    UxSelector selector(orientation);
    selector.setArrowDirection(set);
    QCOMPARE(selector.arrowDirection(), expected);
    QCOMPARE(selector.orientation(), orientation);
    // The indent is on by default; tests that need bare geometry switch it off.
    QVERIFY(selector.indent());
    // The arrow does not follow a later change of orientation.
    selector.setOrientation(orientation == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal);
    // Flipping the orientation leaves the arrow as it was, so a horizontal selector with an up
    // arrow becomes a vertical one that still reports UpArrow.
    QCOMPARE(selector.arrowDirection(), expected);

    UxSelector plain;
    QCOMPARE(plain.orientation(), Qt::Horizontal);
    QCOMPARE(plain.arrowDirection(), Qt::UpArrow);
}

void TestUxSelectors::contentsRectLeavesRoomForFrameAndArrow_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<Qt::ArrowType>("arrow");
    QTest::addColumn<bool>("indent");
    QTest::addColumn<QRect>("expected");
    // The widget is 100 by 30. Five pixels at each end let the arrow reach the extremes without
    // being cut off, giving x = 5 and width 90, and five pixels below hold the arrow, giving
    // height 25.
    QTest::newRow("horizontal up, no indent") << Qt::Horizontal << Qt::UpArrow << false << QRect(5, 0, 90, 25);
    QTest::newRow("horizontal down, no indent") << Qt::Horizontal << Qt::DownArrow << false << QRect(5, 5, 90, 25);
    // A left arrow sits to the right of the strip, so the width loses 5 there and the height loses
    // 5 at both ends: 95 by 20.
    QTest::newRow("vertical left, no indent") << Qt::Vertical << Qt::LeftArrow << false << QRect(0, 5, 95, 20);
    QTest::newRow("vertical right, no indent") << Qt::Vertical << Qt::RightArrow << false << QRect(5, 5, 95, 20);
    // With the indent, the frame width f takes room on the sides without the arrow strip.
    QTest::newRow("horizontal up, indent") << Qt::Horizontal << Qt::UpArrow << true << QRect();
}

void TestUxSelectors::contentsRectLeavesRoomForFrameAndArrow()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(Qt::ArrowType, arrow);
    QFETCH(bool, indent);
    QFETCH(QRect, expected);
    UxSelector selector(orientation);
    selector.setArrowDirection(arrow);
    selector.setIndent(indent);
    selector.resize(100, 30);
    // The table holds an empty rectangle for this row, because the frame width is known only once
    // a widget with its style exists.
    if (indent) {
        const int f = frameWidth(&selector);
        // At the ends the frame and the arrow's overhang share the same room, so the larger one
        // counts instead of their sum. With a frame of 2, iw is 5 and the result is QRect(5, 2,
        // 90, 21), the height being 30 - 4 - 5.
        const int iw = qMax(f, 5);
        expected = QRect(iw, f, 100 - 2 * iw, 30 - 2 * f - 5);
    }
    QCOMPARE(selector.contentsRect(), expected);
}

void TestUxSelectors::frameSurroundsTheStrip_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<Qt::ArrowType>("arrow");
    QTest::newRow("horizontal, arrow below") << Qt::Horizontal << Qt::UpArrow;
    QTest::newRow("horizontal, arrow above") << Qt::Horizontal << Qt::DownArrow;
    QTest::newRow("vertical, arrow on the right") << Qt::Vertical << Qt::LeftArrow;
    QTest::newRow("vertical, arrow on the left") << Qt::Vertical << Qt::RightArrow;
}

void TestUxSelectors::frameSurroundsTheStrip()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(Qt::ArrowType, arrow);
    // Must be declared before the selector: setStyle() does not take ownership, and locals are
    // destroyed in reverse order, so the style outlives the widget using it.
    FrameRecordingStyle style;
    UxSelector selector(orientation);
    selector.setStyle(&style);
    selector.setArrowDirection(arrow);
    selector.resize(orientation == Qt::Horizontal ? QSize(120, 30) : QSize(30, 120));
    selector.grab();
    QCOMPARE(style.frames.size(), 1);
    const int f = frameWidth(&selector);
    // The frame lies just outside the contents, f pixels wider on every side, so it encloses the
    // strip and not the arrow.
    QCOMPARE(style.frames.constFirst(), selector.contentsRect().adjusted(-f, -f, f, f));
    style.frames.clear();
    selector.setIndent(false);
    selector.grab();
    // Without the indent no room is kept for a frame, and none may be drawn.
    QVERIFY(style.frames.isEmpty());
}

void TestUxSelectors::arrowIsDrawnAtTheValue_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");
    // Strips of 310 pixels: the arrow runs from 5 to 304 (299 steps).
    QTest::newRow("small, min") << Qt::Horizontal << 0 << 10 << 0 << 5;
    // Halfway is 5 + 299 * 5 / 10 = 154.5, listed as 154; the comparison allows one pixel for such
    // rounding.
    QTest::newRow("small, mid") << Qt::Horizontal << 0 << 10 << 5 << 154;
    QTest::newRow("small, max") << Qt::Horizontal << 0 << 10 << 10 << 304;
    QTest::newRow("large, three quarters") << Qt::Horizontal << 0 << 10000000 << 7500000 << 229;
    QTest::newRow("large, max") << Qt::Horizontal << 0 << 10000000 << 10000000 << 304;
    // The span of this range does not fit in an int, so these rows catch overflow in the mapping
    // from value to pixel.
    QTest::newRow("full, min") << Qt::Horizontal << INT_MIN << INT_MAX << INT_MIN << 5;
    QTest::newRow("full, zero") << Qt::Horizontal << INT_MIN << INT_MAX << 0 << 154;
    QTest::newRow("full, max") << Qt::Horizontal << INT_MIN << INT_MAX << INT_MAX << 304;
    QTest::newRow("empty range") << Qt::Horizontal << 7 << 7 << 7 << 5;
    // Vertical: the maximum at the top (y = 5), the minimum at the bottom (y = 304).
    QTest::newRow("vertical, offset range, max") << Qt::Vertical << -50 << 50 << 50 << 5;
    QTest::newRow("vertical, offset range, min") << Qt::Vertical << -50 << 50 << -50 << 304;
    // A quarter of 299 steps is 74.75, cut to 74 and counted up from the bottom: 304 - 74 = 230.
    QTest::newRow("vertical, large, quarter") << Qt::Vertical << 0 << 10000000 << 2500000 << 230;
    QTest::newRow("vertical, full, max") << Qt::Vertical << INT_MIN << INT_MAX << INT_MAX << 5;
    // With no span to divide by, the arrow rests at the minimum end, which is the bottom here and
    // the left in the horizontal row.
    QTest::newRow("vertical, empty range") << Qt::Vertical << 3 << 3 << 3 << 304;
}

void TestUxSelectors::arrowIsDrawnAtTheValue()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(int, expected);
    UxSelector selector(orientation);
    selector.setIndent(false);
    // The range has to come before the value, since QAbstractSlider clamps a value to the range in
    // force when it is set.
    selector.setRange(minimum, maximum);
    selector.setValue(value);
    QCOMPARE(selector.value(), value);
    QRect band;
    if (orientation == Qt::Horizontal) {
        selector.resize(310, 30);
        // The default arrow of a horizontal selector points up from below the strip, so it is
        // painted in the lowest five rows. For a vertical one it is in the rightmost five columns.
        band = QRect(0, 25, 310, 5);
    } else {
        selector.resize(30, 310);
        band = QRect(25, 0, 5, 310);
    }
    const QImage image = grabbed(&selector);
    const QRgb background = selector.palette().color(QPalette::Window).rgb();
    const double centre = arrowCentre(image, band, orientation, background);
    // If no arrow pixel is found the centre is -1, which is at least 6 away from every expected
    // position and therefore fails.
    QVERIFY2(qAbs(centre - expected) <= 1.0, qPrintable(QString::number(centre)));
}

void TestUxSelectors::pointerSetsTheValue_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("expected");
    // 310 pixels leave 300 between the two 5-pixel ends.
    QTest::newRow("large, middle") << Qt::Horizontal << QSize(310, 30) << 0 << 10000000 << 155 << 5000000;
    QTest::newRow("large, end") << Qt::Horizontal << QSize(310, 30) << 0 << 10000000 << 305 << 10000000;
    QTest::newRow("large, start") << Qt::Horizontal << QSize(310, 30) << 0 << 10000000 << 5 << 0;
    // A click in the margin before the strip counts as its start instead of giving a negative
    // value.
    QTest::newRow("large, before start") << Qt::Horizontal << QSize(310, 30) << 0 << 10000000 << 1 << 0;
    // Half of the span 4294967295 is 2147483647 after truncation, and added to INT_MIN that gives
    // -1.
    QTest::newRow("full, middle") << Qt::Horizontal << QSize(310, 30) << INT_MIN << INT_MAX << 155 << -1;
    QTest::newRow("full, end") << Qt::Horizontal << QSize(310, 30) << INT_MIN << INT_MAX << 305 << INT_MAX;
    QTest::newRow("full, start") << Qt::Horizontal << QSize(310, 30) << INT_MIN << INT_MAX << 5 << INT_MIN;
    QTest::newRow("vertical top is max") << Qt::Vertical << QSize(30, 310) << -50 << 50 << 5 << 50;
    QTest::newRow("vertical bottom is min") << Qt::Vertical << QSize(30, 310) << -50 << 50 << 305 << -50;
    QTest::newRow("vertical middle") << Qt::Vertical << QSize(30, 310) << -50 << 50 << 155 << 0;
    QTest::newRow("empty range") << Qt::Horizontal << QSize(310, 30) << 7 << 7 << 200 << 7;
    // Eight pixels are fewer than the two ends of five need, so no usable length remains and any
    // click yields the minimum. The next row leaves a length of exactly zero, with the same
    // result.
    QTest::newRow("too narrow") << Qt::Horizontal << QSize(8, 30) << 0 << 100 << 6 << 0;
    QTest::newRow("too low") << Qt::Vertical << QSize(30, 10) << 20 << 100 << 2 << 20;
}

void TestUxSelectors::pointerSetsTheValue()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QSize, size);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, position);
    QFETCH(int, expected);
    UxSelector selector(orientation);
    selector.setRange(minimum, maximum);
    // Starting at the maximum makes the rows that expect another value fail if the click has no
    // effect.
    selector.setValue(maximum);
    selector.resize(size);
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    // The click lies halfway across the strip, so only the coordinate along it varies between
    // rows.
    const QPoint point =
        orientation == Qt::Horizontal ? QPoint(position, size.height() / 2) : QPoint(size.width() / 2, position);
    QTest::mouseClick(&selector, Qt::LeftButton, Qt::NoModifier, point);
    QCOMPARE(selector.value(), expected);
    // Painting a strip of any size and range draws without failing.
    QVERIFY(!selector.grab().isNull());
}

void TestUxSelectors::invertedRangeCollapsesToOneValue()
{
    UxSelector selector;
    selector.setRange(10, 5);
    // The lower bound wins when the bounds are inverted: 10 to 5 becomes 10 to 10.
    QCOMPARE(selector.property("minValue").toInt(), 10);
    QCOMPARE(selector.property("maxValue").toInt(), 10);
    selector.setProperty("maxValue", 100);
    // The range is 10 to 100 at this point. Raising the minimum above the maximum pulls the
    // maximum along, leaving 200 to 200.
    selector.setProperty("minValue", 200);
    QCOMPARE(selector.maximum(), 200);
    selector.setProperty("value", -50);
    QCOMPARE(selector.value(), 200);
    selector.resize(100, 30);
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    QTest::mouseClick(&selector, Qt::LeftButton, Qt::NoModifier, QPoint(60, 10));
    // A click on a range with a single value must neither divide by zero nor leave that value.
    QCOMPARE(selector.value(), 200);
}

void TestUxSelectors::draggingHoldsTheSliderDown()
{
    UxSelector selector;
    // With 300 values over the 300 pixels between the ends, the value is simply x - 5, so a press
    // at 105 gives 100.
    selector.setRange(0, 300);
    selector.resize(310, 30);
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    QSignalSpy pressed(&selector, &QAbstractSlider::sliderPressed);
    QSignalSpy released(&selector, &QAbstractSlider::sliderReleased);
    QSignalSpy values(&selector, &QAbstractSlider::valueChanged);
    QTest::mousePress(&selector, Qt::LeftButton, Qt::NoModifier, QPoint(105, 10));
    QVERIFY(selector.isSliderDown());
    QCOMPARE(selector.value(), 100);
    QTest::mouseMove(&selector, QPoint(205, 10));
    QCOMPARE(selector.value(), 200);
    QTest::mouseMove(&selector, QPoint(900, 10));
    // A drag past the widget is held at the maximum instead of being ignored.
    QCOMPARE(selector.value(), 300);
    QTest::mouseRelease(&selector, Qt::LeftButton, Qt::NoModifier, QPoint(55, 10));
    // The release position counts too, even without a move event before it.
    QCOMPARE(selector.value(), 50);
    QVERIFY(!selector.isSliderDown());
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(released.count(), 1);
    // One change each for 100, 200, 300 and 50.
    QCOMPARE(values.count(), 4);
}

void TestUxSelectors::wheelStepsByNotches()
{
    UxSelector selector;
    // The full range keeps the steps below zero from being clamped, and the limits themselves can
    // then be tested for overflow.
    selector.setRange(INT_MIN, INT_MAX);
    selector.setValue(0);
    sendWheel(&selector, QPoint(0, 120));
    QCOMPARE(selector.value(), 1);
    sendWheel(&selector, QPoint(0, -360));
    // Three notches back from 1.
    QCOMPARE(selector.value(), -2);
    sendWheel(&selector, QPoint(0, 60));
    // Half a notch alone does not move the value.
    QCOMPARE(selector.value(), -2);
    selector.setValue(INT_MAX);
    sendWheel(&selector, QPoint(0, 240));
    // Two notches beyond the limit must stop there, not wrap around to the negative end.
    QCOMPARE(selector.value(), INT_MAX);
    selector.setValue(INT_MIN);
    sendWheel(&selector, QPoint(0, -240));
    QCOMPARE(selector.value(), INT_MIN);
    QVERIFY(!selector.isSliderDown());
}

void TestUxSelectors::selectorIsAccessible()
{
    UxGradientSelector selector;
    selector.setRange(0, 255);
    selector.setValue(40);
    selector.setAccessibleName(QStringLiteral("Opacity"));
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    // The interface belongs to Qt's accessibility cache and must not be deleted here.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&selector);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Slider);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Opacity"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("40"));
    QAccessibleValueInterface *value = iface->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 255);
    value->setCurrentValue(300);
    // A value set through assistive technology is clamped like any other, so 300 ends up as 255.
    QCOMPARE(selector.value(), 255);
}

void TestUxSelectors::gradientReportsItsEnds()
{
    UxGradientSelector selector;
    QCOMPARE(selector.firstColor(), QColor(Qt::black));
    QCOMPARE(selector.secondColor(), QColor(Qt::white));
    selector.setColors(Qt::red, Qt::blue);
    QCOMPARE(selector.firstColor(), QColor(Qt::red));
    QCOMPARE(selector.secondColor(), QColor(Qt::blue));
    selector.setSecondColor(Qt::green);
    QCOMPARE(selector.secondColor(), QColor(Qt::green));
    selector.setStops({{0.0, Qt::yellow}, {0.5, Qt::cyan}, {1.0, Qt::magenta}});
    QCOMPARE(selector.stops().size(), 3);
    // The end colours are read from the outer stops, so replacing the stops changes both.
    QCOMPARE(selector.firstColor(), QColor(Qt::yellow));
    QCOMPARE(selector.secondColor(), QColor(Qt::magenta));
    selector.setText(QStringLiteral("Low"), QStringLiteral("High"));
    QCOMPARE(selector.firstText(), QStringLiteral("Low"));
    QCOMPARE(selector.property("secondText").toString(), QStringLiteral("High"));
    // The minimum size follows the size hint once the labels are set, so the layout cannot squeeze
    // the widget below it.
    QCOMPARE(selector.minimumSize(), selector.sizeHint());
}

void TestUxSelectors::gradientFillsTheStrip_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::newRow("horizontal") << Qt::Horizontal;
    QTest::newRow("vertical") << Qt::Vertical;
}

void TestUxSelectors::gradientFillsTheStrip()
{
    QFETCH(Qt::Orientation, orientation);
    UxGradientSelector selector(orientation);
    selector.setColors(QColor(255, 0, 0), QColor(0, 0, 255));
    selector.resize(orientation == Qt::Horizontal ? QSize(200, 40) : QSize(40, 200));
    const QImage image = grabbed(&selector);
    const QRect rect = selector.contentsRect();
    // One pixel in from the corner avoids the edge. In a vertical strip the first colour is at the
    // top, which is also where the maximum value lies.
    const QPoint first = rect.topLeft() + QPoint(1, 1);
    const QPoint last =
        orientation == Qt::Horizontal ? rect.topRight() + QPoint(-1, 1) : rect.bottomLeft() + QPoint(1, -1);
    // Near an end the blend is not quite the pure colour. Over a strip of 190 pixels, a point 1.5
    // pixels in has moved about 2 of 255 steps, well within the margin of 15.
    QVERIFY(qRed(image.pixel(first)) > 240 && qBlue(image.pixel(first)) < 15);
    QVERIFY(qBlue(image.pixel(last)) > 240 && qRed(image.pixel(last)) < 15);
}

void TestUxSelectors::gradientLabelsReadWellOverTheirEnds()
{
    UxGradientSelector selector;
    selector.setColors(Qt::white, Qt::black);
    selector.resize(300, 40);
    const QRect rect = selector.contentsRect();
    const QRect firstEnd(rect.left(), rect.top(), 30, rect.height());
    const QRect secondEnd(rect.right() - 30, rect.top(), 30, rect.height());
    // Counts pixels that are clearly dark or clearly light, skipping the greys between 80 and 180
    // so that soft edges of the text do not count.
    auto count = [](const QImage &image, const QRect &area, bool dark) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const int gray = qGray(image.pixel(x, y));
                n += dark ? gray < 80 : gray > 180;
            }
        }
        return n;
    };
    const QImage plain = grabbed(&selector);
    // Baseline without labels: the light end has no dark pixels and the dark end no light ones.
    // Whatever is counted after setText() must therefore come from the text.
    QCOMPARE(count(plain, firstEnd, true), 0);
    QCOMPARE(count(plain, secondEnd, false), 0);

    selector.setText(QStringLiteral("WWW"), QStringLiteral("MMM"));
    const QImage labelled = grabbed(&selector);
    // A label has to contrast with its own end, dark on white and light on black, so one text
    // colour for both would fail.
    QVERIFY(count(labelled, firstEnd, true) > 5);
    QVERIFY(count(labelled, secondEnd, false) > 5);
}

void TestUxSelectors::translucentGradientShowsCheckerboard()
{
    UxGradientSelector selector;
    selector.resize(200, 40);
    // Captures the selector by reference, so each call paints it with the colours set at that
    // moment.
    auto distinct = [&selector] {
        const QImage image = grabbed(&selector);
        QSet<QRgb> colors;
        const QRect rect = selector.contentsRect().adjusted(1, 1, -1, -1);
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x)
                colors.insert(image.pixel(x, y));
        }
        return colors.size();
    };
    selector.setColors(QColor(255, 0, 0), QColor(255, 0, 0));
    // Equal opaque ends give a single flat colour, so nothing of the checkerboard shows through.
    QCOMPARE(distinct(), 1);
    selector.setColors(QColor(255, 0, 0, 128), QColor(255, 0, 0, 128));
    // The half-transparent red mixes with the two tones of the checkerboard, giving exactly two
    // colours.
    QCOMPARE(distinct(), 2);
}

void TestUxSelectors::xyRangeRefusesEmptyBounds_data()
{
    QTest::addColumn<QList<int>>("bounds");
    QTest::addColumn<QString>("warning");
    // The bounds are in the order minimum x, minimum y, maximum x, maximum y, so this row has an
    // empty x range and a valid y range of 0 to 10.
    QTest::newRow("x") << QList<int>{0, 0, 0, 10}
                       << QStringLiteral("UxXYSelector::setRange invalid range:  0  ==  0  (for X) ");
    QTest::newRow("y") << QList<int>{0, 5, 10, 5}
                       << QStringLiteral("UxXYSelector::setRange invalid range:  5  ==  5  (for Y) ");
    QTest::newRow("inverted is kept") << QList<int>{10, 0, 0, 10} << QString();
}

void TestUxSelectors::xyRangeRefusesEmptyBounds()
{
    QFETCH(QList<int>, bounds);
    QFETCH(QString, warning);
    UxXYSelector selector;
    selector.resize(110, 110);
    // The text must match the emitted warning in full, spaces included. An announced warning that
    // never arrives also fails the test, so the warning is required and not merely tolerated.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    selector.setRange(bounds.at(0), bounds.at(1), bounds.at(2), bounds.at(3));
    // The old ranges hold after a refusal: 0 to 100 on both axes.
    selector.setValues(1000, 1000);
    if (warning.isEmpty()) {
        // For x the bounds run from 10 down to 0, and a value above both settles on the second
        // bound, 0. The y range of 0 to 10 gives 10.
        QCOMPARE(selector.xValue(), 0);
        QCOMPARE(selector.yValue(), 10);
    } else {
        QCOMPARE(selector.xValue(), 100);
        // One empty axis refuses the whole call: in the row named x the y range was valid, yet y
        // still reaches the old limit of 100.
        QCOMPARE(selector.yValue(), 100);
    }
}

void TestUxSelectors::xyValuesAreBounded()
{
    UxXYSelector selector;
    QCOMPARE(selector.xValue(), 0);
    QCOMPARE(selector.yValue(), 0);
    QSignalSpy spy(&selector, &UxXYSelector::valueChanged);
    selector.setValues(500, -3);
    QCOMPARE(selector.xValue(), 100);
    QCOMPARE(selector.yValue(), 0);
    selector.setYValue(40);
    QCOMPARE(selector.xValue(), 100);
    QCOMPARE(selector.yValue(), 40);
    selector.setXValue(INT_MIN);
    QCOMPARE(selector.xValue(), 0);
    selector.setProperty("yValue", INT_MAX);
    QCOMPARE(selector.yValue(), 100);
    // Values set from code do not emit valueChanged; the dragging and wheel tests show that user
    // input does.
    QCOMPARE(spy.count(), 0);
    // The range does not clamp the stored values until the next change.
    selector.setRange(200, 200, 300, 300);
    QCOMPARE(selector.xValue(), 0);
    selector.setYValue(250);
    // Setting one value bounds both, so x moves from 0 to 200 although only y was set.
    QCOMPARE(selector.xValue(), 200);
}

void TestUxSelectors::xyMarkerIsDrawnAtTheValues_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("quarters");
    QTest::newRow("small, quarter") << 0 << 100 << 1;
    QTest::newRow("small, three quarters") << 0 << 100 << 3;
    QTest::newRow("large, three quarters") << 0 << 10000000 << 3;
    QTest::newRow("large, half") << -5000000 << 5000000 << 2;
    QTest::newRow("full, quarter") << INT_MIN << INT_MAX << 1;
    QTest::newRow("full, three quarters") << INT_MIN << INT_MAX << 3;
}

void TestUxSelectors::xyMarkerIsDrawnAtTheValues()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, quarters);
    BlackPlane selector;
    selector.resize(304, 304);
    const int f = frameWidth(&selector);
    // Widened to 64 bits before subtracting, because INT_MAX - INT_MIN overflows an int.
    const qint64 span = qint64(maximum) - minimum;
    // For the full range and one quarter this is INT_MIN + 1073741823 = -1073741825, which fits in
    // an int again.
    const int value = int(minimum + span * quarters / 4);
    selector.setRange(minimum, minimum, maximum, maximum);
    selector.setValues(value, value);
    QCOMPARE(selector.xValue(), value);
    const double length = 304 - 2 * f;
    // Larger y values lie higher, so y counts from the bottom edge. With a frame of 2 the length
    // is 300, and one quarter is expected at (77, 227).
    const QPointF expected(f + length * quarters / 4, 304 - f - length * quarters / 4);
    const QPointF centre = markerCentre(&selector);
    QVERIFY2(qAbs(centre.x() - expected.x()) <= 1.0 && qAbs(centre.y() - expected.y()) <= 1.0,
             qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
}

void TestUxSelectors::xyDraggingEmitsInRangeValues()
{
    UxXYSelector selector;
    selector.setRange(-10, 0, 10, 1000);
    selector.resize(204, 204);
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    const int f = frameWidth(&selector);
    QSignalSpy spy(&selector, &UxXYSelector::valueChanged);
    // The first point inside the frame at the top left stands for the smallest x and the largest
    // y.
    QTest::mousePress(&selector, Qt::LeftButton, Qt::NoModifier, QPoint(f, f));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0), (QList<QVariant>{-10, 1000}));
    QTest::mouseMove(&selector, QPoint(-400, 5000));
    QCOMPARE(spy.count(), 2);
    // Each axis is clamped on its own: far left gives -10 and far below gives 0.
    QCOMPARE(spy.at(1), (QList<QVariant>{-10, 0}));
    QTest::mouseMove(&selector, QPoint(5000, -400));
    QCOMPARE(spy.at(2), (QList<QVariant>{10, 1000}));
    // The same point again still reports.
    QTest::mouseMove(&selector, QPoint(5000, -400));
    QCOMPARE(spy.count(), 4);
    QTest::mouseMove(&selector, QPoint(102, 102));
    // The middle of a widget 204 pixels wide maps to half of each range whatever the frame width,
    // since the frame takes the same on both sides.
    QCOMPARE(spy.at(4), (QList<QVariant>{0, 500}));
    QTest::mouseRelease(&selector, Qt::LeftButton, Qt::NoModifier, QPoint(102, 102));
}

void TestUxSelectors::xyWheelStepsBothValues()
{
    UxXYSelector selector;
    selector.setValues(50, 50);
    QSignalSpy spy(&selector, &UxXYSelector::valueChanged);
    sendWheel(&selector, QPoint(120, -240));
    QCOMPARE(spy.count(), 1);
    // The horizontal delta drives x and the vertical one y: one notch up and two down, reported in
    // a single signal.
    QCOMPARE(spy.at(0), (QList<QVariant>{51, 48}));
    selector.setRange(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    selector.setValues(INT_MAX, INT_MIN);
    sendWheel(&selector, QPoint(240, -240));
    // Steps past the limits are held without overflow, and the signal is still emitted although
    // neither value changed.
    QCOMPARE(spy.at(1), (QList<QVariant>{INT_MAX, INT_MIN}));
}

void TestUxSelectors::xyTinyWidgetMapsToTheStart()
{
    UxXYSelector selector;
    selector.setRange(5, 7, 50, 70);
    selector.resize(2, 2);
    // These values differ from both minimums, so returning the current values would not pass as
    // mapping to the start.
    selector.setValues(30, 30);
    // Neither range contains -1, so the checks also prove that both output references are written.
    int x = -1;
    int y = -1;
    selector.valuesFromPosition(1, 1, x, y);
    QCOMPARE(x, 5);
    QCOMPARE(y, 7);
    QVERIFY(!selector.grab().isNull());
    // The smallest useful size is the frame alone, with no room demanded for contents.
    QCOMPARE(selector.minimumSizeHint(), QSize(2 * frameWidth(&selector), 2 * frameWidth(&selector)));
}

void TestUxSelectors::xySelectorIsAccessible()
{
    UxXYSelector selector;
    selector.setValues(12, 34);
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&selector);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Slider);
    // Both values are packed into one text, because a slider role has just a single value to
    // report.
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("x: 12, y: 34"));
}

// Creates the application object the widgets need and runs the slots. The moc output is included
// after it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestUxSelectors)
#include "tst_uxselectors.moc"
