/*
 * Checks the LED and the capacity bar by grabbing them into images and comparing pixels, along
 * with their properties, size hints and accessibility interfaces. Bars are compared with a grab of
 * the same bar at value 0, so the filled part is found without knowing its colours. A proxy style
 * that offers its own bar element records what the bar asks of a style and passes to it. As init()
 * turns warnings into failures, the size and range tests also demand that odd input is handled
 * silently.
 */
#include <UxCapacityBar>
#include <UxLed>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QStyleOptionProgressBar>
#include <QTest>

namespace
{
// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    // Counts from construction on, so it is created once the window is exposed and the first
    // paints are over.
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Lets the event through; returning true would keep the widget from painting.
        return false;
    }
    // Read directly by the tests and not reset, so it is a total since construction.
    int paints = 0;
};

// A style that offers the capacity bar as a custom control element and records what it is asked.
class CustomElementStyle : public QProxyStyle
{
    Q_OBJECT
    Q_CLASSINFO("X-Tessary-CustomElements", "true")
public:
    // Names Fusion as the base, so results do not depend on the platform's style. The proxy owns
    // the style it is given.
    CustomElementStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }
    // Lies in the range Qt leaves to custom elements, so it cannot collide with an element the
    // base style draws.
    static constexpr auto capacityElement = QStyle::ControlElement(QStyle::CE_CustomBase + 7);

    // The bar asks for its element by carrying the element's name as object name during this call.
    // The answer is the element's number, or 0 when the name is unknown.
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *data) const override
    {
        if (hint == StyleHint(0xff000001)) {
            // Recorded before answering, so tests can see how often and under which names the
            // style was asked. A call without a widget is logged as an empty string.
            askedNames.append(widget ? widget->objectName() : QString());
            return widget && widget->objectName() == QLatin1String("CE_CapacityBar") ? int(capacityElement) : 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element == capacityElement) {
            // Gives null when the option is of another type. A default option is recorded then,
            // whose progress is not the 100 the test expects.
            const auto *bar = qstyleoption_cast<const QStyleOptionProgressBar *>(option);
            drawn.append(bar ? *bar : QStyleOptionProgressBar());
            // A colour the ordinary drawing is checked not to have at that point, so one pixel
            // shows who drew the bar.
            painter->fillRect(option->rect, Qt::magenta);
            // The base style does not know this element, so it is not passed on.
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    // Mutable, because the style functions that record into these lists are const.
    mutable QStringList askedNames;
    // Holds copies, as the option passed in need not outlive the drawing call.
    mutable QList<QStyleOptionProgressBar> drawn;
};

// Brings all grabs to one pixel format, so that pixels and whole images can be compared directly.
QImage grabImage(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Columns where two images of the same size differ in any of the rows ys.
QList<QPair<int, int>> differingRuns(const QImage &a, const QImage &b, const QList<int> &ys)
{
    // Holds pairs of first and last column, both inclusive, from left to right. The second image
    // must be at least as large as the first, and the rows must lie inside both.
    QList<QPair<int, int>> result;
    int start = -1;
    // Goes one step past the last column, where nothing counts as different, so that a run
    // touching the right edge is closed too.
    for (int x = 0; x <= a.width(); ++x) {
        bool differs = false;
        for (const int y : ys)
            differs = differs || (x < a.width() && a.pixel(x, y) != b.pixel(x, y));
        if (differs && start < 0)
            start = x;
        // The run ended one column earlier: with columns 14 to 19 different, x is 20 here and 14
        // to 19 is stored.
        if (!differs && start >= 0) {
            result.append({start, x - 1});
            start = -1;
        }
    }
    return result;
}

// The value stays set on the bar afterwards, so a later grab without a new value shows this one.
QImage barImage(UxCapacityBar *bar, int value)
{
    bar->setValue(value);
    return grabImage(bar);
}

// Also true for an image without pixels.
bool allPixels(const QImage &image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != colour)
                return false;
        }
    }
    return true;
}
}

// The private slots are the tests. Slots ending in _data supply rows, and most tests build their
// widgets on the stack so that cleanup() finds none left.
class TestUxLedCapacityBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void newLedIsGreenRaisedCircularAndOn();
    void accessibleNameFollowsStateUnlessSetByTheApplication();
    void unchangedStateDoesNotRepaint();
    void anyNonZeroStateIsOn();
    void ledPaintsItsShapeInsideAOnePixelBorder_data();
    void ledPaintsItsShapeInsideAOnePixelBorder();
    void ledColoursFollowStateLookAndDarkFactor();
    void ledRebuildsItsPixmapAfterChanges();
    void tinyLedPaintsNothing_data();
    void tinyLedPaintsNothing();
    void ledSizeHints();

    void barSettersNormaliseTheirValues();
    void barMinimumSize_data();
    void barMinimumSize();
    void continuousFillCoversTheValueShare_data();
    void continuousFillCoversTheValueShare();
    void valuesOutsideThePercentRangeAreClamped_data();
    void valuesOutsideThePercentRangeAreClamped();
    void blockModeDrawsWholeBlocks_data();
    void blockModeDrawsWholeBlocks();
    void tinyBarPaintsNothing_data();
    void tinyBarPaintsNothing();
    void styleWithCustomElementDrawsTheBar();
    void barDrawsIntoAnyPainter();
    void accessibility();
};

void TestUxLedCapacityBar::init()
{
    // Fails a test on any warning except this exact message. It belongs in init() because Qt Test
    // forgets the pattern when a test function ends.
    QTest::failOnWarning(
        QRegularExpression(QStringLiteral("^(?!This plugin does not support propagateSizeHints\\(\\)$)")));
}

void TestUxLedCapacityBar::cleanup()
{
    // Catches widgets that outlive their test, hidden ones included.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Pins the defaults, then builds an LED that differs from them in colour, state, look and shape,
// so that mixed-up constructor arguments would show.
void TestUxLedCapacityBar::newLedIsGreenRaisedCircularAndOn()
{
    UxLed led;
    QCOMPARE(led.color(), QColor(Qt::green));
    QCOMPARE(led.look(), UxLed::Raised);
    QCOMPARE(led.shape(), UxLed::Circular);
    QCOMPARE(led.state(), UxLed::On);
    QCOMPARE(led.darkFactor(), 300);
    // The name is there from construction on, without a state change having happened.
    QCOMPARE(led.accessibleName(), QStringLiteral("LED on"));
    led.toggle();
    QCOMPARE(led.state(), UxLed::Off);
    QCOMPARE(led.accessibleName(), QStringLiteral("LED off"));

    UxLed red(Qt::red, UxLed::Off, UxLed::Sunken, UxLed::Rectangular);
    QCOMPARE(red.accessibleName(), QStringLiteral("LED off"));
    QCOMPARE(red.look(), UxLed::Sunken);
    QCOMPARE(red.shape(), UxLed::Rectangular);
    // Read through the property system, which needs the colour to be declared as a property.
    QCOMPARE(red.property("color").value<QColor>(), QColor(Qt::red));
}

// An LED names itself after its state until the application sets a name. The checked state keeps
// following the LED in either case.
void TestUxLedCapacityBar::accessibleNameFollowsStateUnlessSetByTheApplication()
{
    UxLed led;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&led);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Indicator);
    QVERIFY(iface->state().checkable);
    QVERIFY(iface->state().checked);
    led.off();
    QVERIFY(!iface->state().checked);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("LED off"));

    led.setAccessibleName(QStringLiteral("Network"));
    // Two state changes, on and then off, and neither may overwrite the application's name.
    led.on();
    led.toggle();
    QCOMPARE(led.accessibleName(), QStringLiteral("Network"));
    // Clearing the name hands naming back to the LED. It is off at this point, so the next toggle
    // gives "LED on".
    led.setAccessibleName(QString());
    led.toggle();
    QCOMPARE(led.accessibleName(), QStringLiteral("LED on"));
}

// Setting a value that is already set must neither schedule a paint nor touch the accessible name.
void TestUxLedCapacityBar::unchangedStateDoesNotRepaint()
{
    UxLed led;
    led.resize(20, 20);
    led.show();
    QVERIFY(QTest::qWaitForWindowExposed(&led));
    PaintCounter counter(&led);
    led.setAccessibleName(QStringLiteral("kept"));
    // On, green and raised are the defaults of a new LED, so these three calls change nothing.
    led.setState(UxLed::On);
    led.setColor(Qt::green);
    led.setLook(UxLed::Raised);
    // Delivers pending events, so a repaint that had been asked for would be counted by now.
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 0);
    QCOMPARE(led.accessibleName(), QStringLiteral("kept"));
    led.setState(UxLed::Off);
    // Repaints come through the event loop, so the count has to be waited for.
    QTRY_COMPARE(counter.paints, 1);
}

// Values outside the two named states are turned into On, by the constructor and by the setter
// alike.
void TestUxLedCapacityBar::anyNonZeroStateIsOn()
{
    UxLed led(Qt::blue, UxLed::State(7), UxLed::Flat, UxLed::Circular);
    QCOMPARE(led.state(), UxLed::On);
    // Switches off first, so that the On below must come from the setter.
    led.off();
    led.setState(UxLed::State(-2));
    QCOMPARE(led.state(), UxLed::On);
    QCOMPARE(led.accessibleName(), QStringLiteral("LED on"));
}

void TestUxLedCapacityBar::ledPaintsItsShapeInsideAOnePixelBorder_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("painted");
    // The diameter is the shorter side less one pixel at each end: 20 - 2 = 18. The circle sits at
    // the top left instead of in the middle.
    QTest::newRow("circle in 30 x 20") << int(UxLed::Circular) << QSize(30, 20) << QRect(1, 1, 18, 18);
    QTest::newRow("circle in 20 x 30") << int(UxLed::Circular) << QSize(20, 30) << QRect(1, 1, 18, 18);
    // A rectangle uses both sides: 30 - 2 = 28 by 20 - 2 = 18.
    QTest::newRow("rectangle in 30 x 20") << int(UxLed::Rectangular) << QSize(30, 20) << QRect(1, 1, 28, 18);
}

void TestUxLedCapacityBar::ledPaintsItsShapeInsideAOnePixelBorder()
{
    QFETCH(int, shape);
    QFETCH(QSize, size);
    QFETCH(QRect, painted);
    // The circle is expected in the same place in both directions, so it is not mirrored to the
    // right.
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        UxLed led(Qt::red, UxLed::On, UxLed::Flat, UxLed::Shape(shape));
        led.setLayoutDirection(direction);
        led.resize(size);
        const QImage image = grabImage(&led);
        // The corner lies in the one-pixel border that stays unpainted, so it gives the
        // background.
        const QRgb background = image.pixel(0, 0);
        // Starts out null and grows to the smallest rectangle around the pixels that differ from
        // the background.
        QRect covered;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != background)
                    covered |= QRect(x, y, 1, 1);
            }
        }
        QCOMPARE(covered, painted);
        // Flat and on: the plain colour inside the border line.
        QCOMPARE(image.pixelColor(painted.center()), QColor(Qt::red));
    }
}

// Uses a colour that is neither pure nor fully bright, so lighter and darker shades can both be
// told apart.
void TestUxLedCapacityBar::ledColoursFollowStateLookAndDarkFactor()
{
    UxLed led(QColor(200, 40, 40), UxLed::On, UxLed::Flat, UxLed::Circular);
    led.resize(40, 40);
    QCOMPARE(grabImage(&led).pixelColor(20, 20), QColor(200, 40, 40));
    led.off();
    // A factor of 300 makes the colour a third as bright, 150 two thirds.
    QCOMPARE(grabImage(&led).pixel(20, 20), QColor(200, 40, 40).darker(300).rgb());
    led.setDarkFactor(150);
    // The new factor shows at once, although the LED was already off.
    QCOMPARE(grabImage(&led).pixel(20, 20), QColor(200, 40, 40).darker(150).rgb());

    // Raised: lit from above, brighter than the plain colour near the top of the centre line.
    led.on();
    // Switched on before the look is changed, because the shades are compared with the undimmed
    // colour.
    led.setLook(UxLed::Raised);
    const QImage raised = grabImage(&led);
    QVERIFY(raised.pixelColor(20, 14).lightness() > QColor(200, 40, 40).lightness());
    QVERIFY(raised.pixelColor(20, 14).lightness() > raised.pixelColor(20, 34).lightness());
    // The rims of a raised and a sunken LED are lit from opposite sides.
    led.setLook(UxLed::Sunken);
    const QImage sunken = grabImage(&led);
    QVERIFY(raised.pixel(20, 3) != sunken.pixel(20, 3));
    // The two looks agree in the centre of the face.
    QCOMPARE(sunken.pixel(20, 20), raised.pixel(20, 20));
}

// After each change the next grab has to show the new state, not a picture kept from before.
void TestUxLedCapacityBar::ledRebuildsItsPixmapAfterChanges()
{
    UxLed led(Qt::blue, UxLed::On, UxLed::Flat, UxLed::Circular);
    led.resize(30, 30);
    QCOMPARE(grabImage(&led).pixelColor(15, 15), QColor(Qt::blue));
    led.setColor(Qt::yellow);
    QCOMPARE(grabImage(&led).pixelColor(15, 15), QColor(Qt::yellow));
    led.resize(12, 12);
    // Kept as the reference for the corner check after the shape changes.
    const QImage small = grabImage(&led);
    QCOMPARE(small.size(), QSize(12, 12));
    QCOMPARE(small.pixelColor(6, 6), QColor(Qt::yellow));
    // The corner is outside a circle, inside a rectangle.
    QCOMPARE(small.pixel(1, 1), small.pixel(0, 0));
    led.setShape(UxLed::Rectangular);
    // (1, 1) is the first pixel inside the border, which a rectangle covers.
    QVERIFY(grabImage(&led).pixel(1, 1) != small.pixel(0, 0));

    // A new palette (a dark one, say) repaints the rim in its colours. Off, so the plain Dark.
    led.setState(UxLed::Off);
    led.resize(40, 40);
    led.show();
    QVERIFY(QTest::qWaitForWindowExposed(&led));
    // Both palettes differ from the original in the Dark role alone, so the rim's change can only
    // come from that role.
    QPalette light = led.palette();
    light.setColor(QPalette::Dark, QColor(120, 130, 140));
    led.setPalette(light);
    // (3, 20) is on the left rim, halfway down the 40-pixel LED.
    QCOMPARE(grabImage(&led).pixelColor(3, 20), QColor(120, 130, 140));
    QPalette dark = light;
    dark.setColor(QPalette::Dark, QColor(20, 22, 24));
    led.setPalette(dark);
    QCOMPARE(grabImage(&led).pixelColor(3, 20), QColor(20, 22, 24));
}

// With a pixel of border on both sides, a side of 2 or less leaves no room for the shape.
void TestUxLedCapacityBar::tinyLedPaintsNothing_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("2 x 2") << QSize(2, 2);
    QTest::newRow("2 x 30") << QSize(2, 30);
    QTest::newRow("30 x 1") << QSize(30, 1);
    QTest::newRow("0 x 0") << QSize(0, 0);
}

void TestUxLedCapacityBar::tinyLedPaintsNothing()
{
    QFETCH(QSize, size);
    for (const int shape : {int(UxLed::Circular), int(UxLed::Rectangular)}) {
        UxLed led(Qt::red, UxLed::On, UxLed::Raised, UxLed::Shape(shape));
        led.resize(size);
        const QImage image = grabImage(&led);
        // A grab of an empty widget may be a null image, which has no pixel to compare with.
        if (!image.isNull())
            QVERIFY(allPixels(image, image.pixel(0, 0)));
    }
}

void TestUxLedCapacityBar::ledSizeHints()
{
    UxLed led;
    // Asks the LED's own style for the small icon size. The minimum of 16 does not depend on the
    // style.
    const int side = led.style()->pixelMetric(QStyle::PM_SmallIconSize);
    QCOMPARE(led.sizeHint(), QSize(side, side));
    QCOMPARE(led.minimumSizeHint(), QSize(16, 16));
}

// The setters bring values into a form the painting can rely on; the percentage is the exception.
void TestUxLedCapacityBar::barSettersNormaliseTheirValues()
{
    UxCapacityBar bar;
    QCOMPARE(bar.drawTextMode(), UxCapacityBar::DrawTextOutline);
    QCOMPARE(bar.barHeight(), 12);
    bar.setBarHeight(7);
    // Odd heights go up to the next even number, so 7 becomes 8 and 10 stays.
    QCOMPARE(bar.barHeight(), 8);
    bar.setBarHeight(10);
    QCOMPARE(bar.barHeight(), 10);
    bar.setHorizontalTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Just the horizontal part of an alignment is kept. AlignCenter, which holds both parts, is
    // reduced to AlignHCenter below.
    QCOMPARE(bar.horizontalTextAlignment(), Qt::AlignRight);
    bar.setHorizontalTextAlignment(Qt::AlignCenter);
    QCOMPARE(bar.horizontalTextAlignment(), Qt::AlignHCenter);
    bar.setValue(250);
    QCOMPARE(bar.value(), 250); // stored as given, painted clamped
    bar.setText(QStringLiteral("3.2 GiB free"));
    // Setting the text names the bar for assistive technology as well.
    QCOMPARE(bar.accessibleName(), QStringLiteral("3.2 GiB free"));
    QCOMPARE(UxCapacityBar(UxCapacityBar::DrawTextInline).drawTextMode(), UxCapacityBar::DrawTextInline);
}

void TestUxLedCapacityBar::barMinimumSize_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("barHeight");
    QTest::newRow("inline") << int(UxCapacityBar::DrawTextInline) << QStringLiteral("Backup disk") << 12;
    // The bar is meant to be taller than the text here, so its height decides instead of the
    // font's.
    QTest::newRow("inline, tall bar") << int(UxCapacityBar::DrawTextInline) << QStringLiteral("Backup disk") << 40;
    QTest::newRow("below") << int(UxCapacityBar::DrawTextOutline) << QStringLiteral("Backup disk") << 12;
    QTest::newRow("below, no text") << int(UxCapacityBar::DrawTextOutline) << QString() << 12;
}

// Works out the expected size from the bar's own font metrics, so the test holds for whatever font
// is in use.
void TestUxLedCapacityBar::barMinimumSize()
{
    QFETCH(int, mode);
    QFETCH(QString, text);
    QFETCH(int, barHeight);
    UxCapacityBar bar{UxCapacityBar::DrawTextMode(mode)};
    bar.setText(text);
    bar.setBarHeight(barHeight);
    const QFontMetrics metrics = bar.fontMetrics();
    const int textWidth = metrics.boundingRect(text).width();
    int height = barHeight;
    int width = textWidth;
    if (mode == UxCapacityBar::DrawTextInline) {
        // Inline text gets 12 pixels of room across and shares the height with the bar, so the
        // taller of the two counts.
        width += 12;
        height = qMax(metrics.height(), barHeight);
    } else if (!text.isEmpty()) {
        // Text below the bar adds its own height and a gap of 2. Without text, just the bar's
        // height remains.
        height = metrics.height() + barHeight + 2;
    }
    // Rounds up to even. With a font height of 17 and a bar of 12, 17 + 12 + 2 = 31 becomes 32.
    height += height % 2;
    QCOMPARE(bar.minimumSizeHint(), QSize(width, height));
    QCOMPARE(bar.minimumSizeHint().height() % 2, 0);
}

void TestUxLedCapacityBar::continuousFillCoversTheValueShare_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("value");
    QTest::newRow("left to right, 50") << int(Qt::LeftToRight) << 50;
    QTest::newRow("left to right, 20") << int(Qt::LeftToRight) << 20;
    QTest::newRow("right to left, 50") << int(Qt::RightToLeft) << 50;
    QTest::newRow("right to left, 80") << int(Qt::RightToLeft) << 80;
}

// Finds the filled part as the columns that differ from the empty bar, then checks both of its
// ends with some tolerance for the rounded caps.
void TestUxLedCapacityBar::continuousFillCoversTheValueShare()
{
    QFETCH(int, direction);
    QFETCH(int, value);
    UxCapacityBar bar(UxCapacityBar::DrawTextInline);
    bar.setLayoutDirection(Qt::LayoutDirection(direction));
    bar.resize(200, 20);
    // Taken from the same bar at the same size and direction, so the value is the sole difference.
    const QImage empty = barImage(&bar, 0);
    const QImage filled = barImage(&bar, value);

    // Below the gloss (the upper half) only the value share differs from an empty bar.
    const auto differing = differingRuns(empty, filled, {11, 14});
    QVERIFY(!differing.isEmpty());
    // The share is taken of 198 pixels, the width less one at each end: 50 gives 99, and 20 gives
    // 39 after cutting off the fraction.
    const int share = int(value / 100.0 * 198);
    const int first = differing.constFirst().first;
    const int last = differing.constLast().second;
    if (direction == Qt::LeftToRight) {
        QVERIFY2(first <= 4, qPrintable(QString::number(first)));
        QVERIFY2(qAbs(last - share) <= 3, qPrintable(QStringLiteral("%1 vs %2").arg(last).arg(share)));
    } else {
        // Mirrored, the fill grows from the right edge: at 80 it covers 158 pixels and starts near
        // 200 - 158 = 42.
        QVERIFY2(qAbs(first - (200 - share)) <= 3, qPrintable(QStringLiteral("%1 vs %2").arg(first).arg(200 - share)));
        QVERIFY2(last >= 195, qPrintable(QString::number(last)));
    }
}

void TestUxLedCapacityBar::valuesOutsideThePercentRangeAreClamped_data()
{
    QTest::addColumn<bool>("continuous");
    QTest::addColumn<bool>("fullBlocks");
    QTest::newRow("continuous") << true << true;
    QTest::newRow("full blocks") << false << true;
    QTest::newRow("partial blocks") << false << false;
}

// A value beyond either end has to look exactly like the end itself, in all three ways of filling.
void TestUxLedCapacityBar::valuesOutsideThePercentRangeAreClamped()
{
    QFETCH(bool, continuous);
    QFETCH(bool, fullBlocks);
    UxCapacityBar bar(UxCapacityBar::DrawTextInline);
    bar.setContinuous(continuous);
    bar.setFillFullBlocks(fullBlocks);
    bar.resize(160, 20);
    QCOMPARE(barImage(&bar, 150), barImage(&bar, 100));
    // This value and the smallest int further down would overflow if they were scaled by the width
    // before being clamped.
    QCOMPARE(barImage(&bar, 2000000000), barImage(&bar, 100));
    QCOMPARE(barImage(&bar, -20), barImage(&bar, 0));
    QCOMPARE(barImage(&bar, std::numeric_limits<int>::min()), barImage(&bar, 0));
    // Without this, a bar that ignored its value would pass the comparisons above.
    QVERIFY(barImage(&bar, 50) != barImage(&bar, 0));
}

void TestUxLedCapacityBar::blockModeDrawsWholeBlocks_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("runs");
    // 200 wide: 22 blocks between a left and a right cap.
    QTest::newRow("empty") << 0 << 0;
    // The right cap belongs to the full bar, so at 50 one cap and 12 blocks make 13 runs.
    QTest::newRow("half: left cap and 12 blocks") << 50 << 13;
    // Both caps and the 22 blocks: 24 runs.
    QTest::newRow("full: caps and all blocks") << 100 << 24;
}

// Each block or cap shows up as one run of columns that differ from the empty bar, so counting
// runs counts blocks.
void TestUxLedCapacityBar::blockModeDrawsWholeBlocks()
{
    QFETCH(int, value);
    QFETCH(int, runs);
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        UxCapacityBar bar(UxCapacityBar::DrawTextInline);
        bar.setContinuous(false);
        bar.setLayoutDirection(direction);
        bar.resize(200, 20);
        const QImage empty = barImage(&bar, 0);
        // The horizontal gradient of the blocks crosses the tube's colour at one column per row:
        // two rows below the gloss, which cross at different columns, show every block whole.
        const auto differing = differingRuns(empty, barImage(&bar, value), {11, 14});
        // Lists the runs found, so that a failure tells where the blocks were.
        QString shown;
        for (const auto &run : differing)
            shown += QStringLiteral("%1-%2 ").arg(run.first).arg(run.second);
        QVERIFY2(differing.size() == runs, qPrintable(shown));
        // An empty bar has no first block to look up.
        if (runs == 0)
            continue;
        // Block 0 spans tube x 12 to 17, two pixels in from the widget's edge.
        const QPair<int, int> firstBlock =
            direction == Qt::LeftToRight ? differing.at(1) : differing.at(differing.size() - 2);
        // Mirroring column x gives 199 - x, so 14 to 19 become 180 to 185. Runs are sorted from
        // left to right, which puts the first block next to last here, just before the cap.
        const QPair<int, int> expected =
            direction == Qt::LeftToRight ? qMakePair(14, 19) : qMakePair(200 - 20, 200 - 15);
        QCOMPARE(firstBlock, expected);
    }
}

void TestUxLedCapacityBar::tinyBarPaintsNothing_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("continuous");
    QTest::newRow("2 x 30") << QSize(2, 30) << true;
    QTest::newRow("30 x 2") << QSize(30, 2) << true;
    QTest::newRow("2 x 30 blocks") << QSize(2, 30) << false;
    QTest::newRow("1 x 1 blocks") << QSize(1, 1) << false;
}

// Where there is no room for the tube, neither the bar nor its text may leave a mark, in both text
// modes.
void TestUxLedCapacityBar::tinyBarPaintsNothing()
{
    QFETCH(QSize, size);
    QFETCH(bool, continuous);
    for (const int mode : {int(UxCapacityBar::DrawTextInline), int(UxCapacityBar::DrawTextOutline)}) {
        UxCapacityBar bar{UxCapacityBar::DrawTextMode(mode)};
        bar.setContinuous(continuous);
        bar.setText(QStringLiteral("Full"));
        bar.setValue(60);
        bar.resize(size);
        const QImage image = grabImage(&bar);
        // The corner serves as the background: one differing pixel anywhere means something was
        // painted.
        QVERIFY(allPixels(image, image.pixel(0, 0)));
    }
    // A bar height of nothing leaves the text below alone.
    UxCapacityBar flat;
    // Negative heights are kept and rounded up to even as well, -7 to -6.
    flat.setBarHeight(-7);
    QCOMPARE(flat.barHeight(), -6);
    flat.setText(QStringLiteral("Nearly empty"));
    flat.resize(120, 30);
    const QImage textOnly = grabImage(&flat);
    flat.setText(QString());
    // Taking the text away changes the picture, so the text had been painted in spite of the
    // missing bar.
    QVERIFY(grabImage(&flat) != textOnly);
    // With the text gone nothing is left but the background, taken from the corner of the earlier
    // grab.
    QVERIFY(allPixels(grabImage(&flat), textOnly.pixel(0, 0)));

    // Small but not tiny: blocks narrower than the caps still paint without trouble.
    UxCapacityBar narrow;
    narrow.setContinuous(false);
    narrow.setValue(100);
    narrow.resize(12, 12);
    // There is no pixel to compare; the grab just has to finish without a warning.
    narrow.grab();
}

// When the style offers the element, the bar leaves the drawing to it; otherwise it paints itself.
void TestUxLedCapacityBar::styleWithCustomElementDrawsTheBar()
{
    // Declared before the bar so that it outlives it, since setStyle() does not take ownership.
    CustomElementStyle style;
    UxCapacityBar bar(UxCapacityBar::DrawTextInline);
    bar.setObjectName(QStringLiteral("diskBar"));
    bar.setText(QStringLiteral("Photos"));
    // Above 100 on purpose: the style must be given the clamped progress.
    bar.setValue(140);
    bar.resize(100, 20);
    QVERIFY(grabImage(&bar).pixelColor(50, 10) != QColor(Qt::magenta));

    // A style change asks again; the object name is put back afterwards.
    bar.setStyle(&style);
    // Exactly one question, asked while the style is being set and not at painting time.
    QCOMPARE(style.askedNames, QStringList{QStringLiteral("CE_CapacityBar")});
    QCOMPARE(bar.objectName(), QStringLiteral("diskBar"));
    QCOMPARE(grabImage(&bar).pixelColor(50, 10), QColor(Qt::magenta));
    // One grab so far, so one drawing call. More grabs before this line would change the count.
    QCOMPARE(style.drawn.size(), 1);
    const QStyleOptionProgressBar option = style.drawn.constFirst();
    QCOMPARE(option.progress, 100);
    QCOMPARE(option.minimum, 0);
    QCOMPARE(option.maximum, 100);
    QCOMPARE(option.text, QStringLiteral("Photos"));
    QVERIFY(option.textVisible);
    QCOMPARE(option.textAlignment, Qt::AlignCenter);
    QVERIFY(option.state & QStyle::State_Horizontal);
    // The element gets the whole contents rectangle, not just the strip the bar itself would fill.
    QCOMPARE(option.rect, bar.contentsRect());

    // Returning to the application's style has to make the bar forget the element.
    bar.setStyle(nullptr);
    QVERIFY(grabImage(&bar).pixelColor(50, 10) != QColor(Qt::magenta));
}

// The bar can be drawn on a foreign device at a given place, without being shown or resized.
void TestUxLedCapacityBar::barDrawsIntoAnyPainter()
{
    UxCapacityBar bar(UxCapacityBar::DrawTextInline);
    bar.setValue(100);
    QImage image(300, 40, QImage::Format_ARGB32_Premultiplied);
    // Starts fully transparent, so the alpha value alone tells whether a pixel was painted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    bar.drawCapacityBar(&painter, QRect(50, 10, 200, 20));
    // Too small to draw: (1, 1) is checked to be still transparent below.
    bar.drawCapacityBar(&painter, QRect(0, 0, 2, 2));
    // A null painter is accepted and nothing is drawn.
    bar.drawCapacityBar(nullptr, QRect(0, 0, 100, 20));
    // Ends the painting before the pixels are read.
    painter.end();
    QCOMPARE(qAlpha(image.pixel(1, 1)), 0);
    QCOMPARE(qAlpha(image.pixel(40, 20)), 0);
    // The rectangle covers columns 50 to 249 and rows 10 to 29, so this point is inside. The
    // neighbouring checks lie to its left and below it.
    QVERIFY(qAlpha(image.pixel(150, 25)) > 0);
    QCOMPARE(qAlpha(image.pixel(150, 36)), 0);
}

// The bar presents itself as a progress bar: its text is the name, and its value comes both as a
// percentage string and as a number out of 100.
void TestUxLedCapacityBar::accessibility()
{
    UxCapacityBar bar;
    bar.setValue(42);
    bar.setText(QStringLiteral("42% of 2 TB used"));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&bar);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::ProgressBar);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("42% of 2 TB used"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("42%"));
    QAccessibleValueInterface *value = iface->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 42);
    QCOMPARE(value->maximumValue().toInt(), 100);
}

// Supplies main() with a QApplication. The moc include below is needed for the Q_OBJECT classes
// declared in this source file, the proxy style among them.
QTEST_MAIN(TestUxLedCapacityBar)
#include "tst_uxledcapacitybar.moc"
