/*
 * Paints a ruler into an image and works out from the dark pixels where its marks, pointer and
 * label landed. grabRuler() renders the widget, then inkAcross() measures how far ink reaches at
 * one position and inkAlong() lists the inked positions at one cross coordinate. Tests about
 * repaints show the widget and count paint events with PaintCounter instead. init() makes
 * unexpected warnings fail a test, and cleanup() checks that no top-level widget outlives it. Many
 * expected positions follow from the default offset of -20, which puts the start at 20.
 */
#include <UxRuler>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <limits>

namespace
{
// Counts from its construction onward, so it has to be created after the first paints are
// delivered. Declared after the widget it watches, it is also destroyed before it.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false passes the event on, so the widget still paints while it is watched.
        return false;
    }
    int paints = 0;
};

bool isInk(QRgb pixel)
{
    return qGray(pixel) < 100;
}

// The inked span across the ruler at position pos along it: (first, last), or (-1, -1).
QPair<int, int> inkAcross(const QImage &image, Qt::Orientation orientation, int pos)
{
    int first = -1;
    int last = -1;
    const int across = orientation == Qt::Horizontal ? image.height() : image.width();
    for (int c = 0; c < across; ++c) {
        const QRgb pixel = orientation == Qt::Horizontal ? image.pixel(pos, c) : image.pixel(c, pos);
        if (isInk(pixel)) {
            if (first < 0)
                first = c;
            // Only the outermost dark pixels are kept and gaps go unnoticed: ink at 3 and 17 alone
            // gives the same (3, 17) as a solid line.
            last = c;
        }
    }
    return {first, last};
}

// Positions along the ruler inked at cross coordinate c.
QList<int> inkAlong(const QImage &image, Qt::Orientation orientation, int c)
{
    QList<int> result;
    const int along = orientation == Qt::Horizontal ? image.width() : image.height();
    for (int p = 0; p < along; ++p) {
        if (isInk(orientation == Qt::Horizontal ? image.pixel(p, c) : image.pixel(c, p)))
            result.append(p);
    }
    return result;
}

QImage grabRuler(UxRuler *ruler)
{
    // Tests use widget coordinates as image coordinates, which match at a device pixel ratio of 1.
    return ruler->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The end is exclusive: every(20, 72, 280) gives 20, 92, 164 and 236, as 308 is too far. The step
// must be positive or the loop would not advance.
QList<int> every(int from, int step, int before)
{
    QList<int> result;
    for (int p = from; p < before; p += step)
        result.append(p);
    return result;
}
}

class TestUxRuler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void newRulerMarksItsStretch_data();
    void newRulerMarksItsStretch();
    void metricStylePresets_data();
    void metricStylePresets();
    void inchMarksEveryNinePixels();
    void noTicksWhenStartReachesEnd();
    void stepsOfNoLengthAreSkipped_data();
    void stepsOfNoLengthAreSkipped();
    void hugeRangesAndTinyStepsStayBounded();
    void unchangedSettingsDoNotRepaint();
    void slidingAndOffsets();
    void pointerMovesWithinTheRange();
    void lengthAndEndOffset();
    void endLabelIsDrawnAtTheStart();
    void accessibility();
};

void TestUxRuler::init()
{
    // Qt keeps this setting only for the running test function, so it is renewed here before each
    // one. The negative lookahead makes the pattern match any warning except the exact message
    // quoted.
    QTest::failOnWarning(
        QRegularExpression(QStringLiteral("^(?!This plugin does not support propagateSizeHints\\(\\)$)")));
}

void TestUxRuler::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestUxRuler::newRulerMarksItsStretch_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("direction");
    QTest::newRow("horizontal") << int(Qt::Horizontal) << int(Qt::LeftToRight);
    // Expects the same pixels as the left-to-right row: the layout direction must not mirror the
    // scale.
    QTest::newRow("horizontal, right to left") << int(Qt::Horizontal) << int(Qt::RightToLeft);
    QTest::newRow("vertical") << int(Qt::Vertical) << int(Qt::LeftToRight);
}

void TestUxRuler::newRulerMarksItsStretch()
{
    QFETCH(int, orientation);
    QFETCH(int, direction);
    const auto o = Qt::Orientation(orientation);
    UxRuler ruler(o);
    ruler.setLayoutDirection(Qt::LayoutDirection(direction));
    QCOMPARE(ruler.offset(), -20);
    QCOMPARE(ruler.length(), 0);
    QCOMPARE(ruler.minimum(), 0);
    QCOMPARE(ruler.maximum(), 100);
    QCOMPARE(ruler.pageStep(), 10);
    if (o == Qt::Horizontal) {
        QCOMPARE(ruler.minimumHeight(), 20);
        QCOMPARE(ruler.maximumHeight(), 20);
        ruler.resize(100, 20);
    } else {
        QCOMPARE(ruler.minimumWidth(), 20);
        QCOMPARE(ruler.maximumWidth(), 20);
        ruler.resize(20, 100);
    }
    // start = 0 + 20, end = 100 - 20: little marks at 20 and 70, medium and big at 20.
    const QImage image = grabRuler(&ruler);
    // With 10 pixels per mark, the little distance of 5 gives a step of 50: marks at 20 and 70,
    // while 120 is past the end at 80. The medium step of 100 and the big step of 500 leave only
    // their first mark.
    QCOMPARE(inkAcross(image, o, 20), qMakePair(3, 17)); // end mark over the big mark
    QCOMPARE(inkAcross(image, o, 70), qMakePair(14, 17));
    QCOMPARE(inkAcross(image, o, 80), qMakePair(3, 17)); // the far end mark
    QCOMPARE(inkAcross(image, o, 45), qMakePair(-1, -1));
    QCOMPARE(inkAcross(image, o, 90), qMakePair(-1, -1));
    // Cross coordinate 16 meets even the little marks, which start at 14, but misses the pointer,
    // whose ink stops at 15.
    QCOMPARE(inkAlong(image, o, 16), (QList<int>{20, 70, 80}));
    // The pointer at value 0: a triangle from 10 to 15 across, outlined, reaching 5 along.
    QCOMPARE(inkAcross(image, o, 0), qMakePair(10, 15));
    QCOMPARE(inkAcross(image, o, 5).first, 10);
    QCOMPARE(inkAcross(image, o, 8), qMakePair(-1, -1));
}

void TestUxRuler::metricStylePresets_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QList<int>>("distances");
    QTest::addColumn<bool>("tiny");
    QTest::addColumn<double>("pixels");
    QTest::addColumn<QString>("label");
    // The tiny distance stays 1 where a preset does not name it.
    QTest::newRow("pixel") << int(UxRuler::Pixel) << QList<int>{1, 1, 5, 10} << false << 10.0
                           << QStringLiteral("pixel");
    QTest::newRow("inch") << int(UxRuler::Inch) << QList<int>{1, 2, 4, 8} << true << 9.0 << QStringLiteral("inch");
    QTest::newRow("millimetres") << int(UxRuler::Millimetres) << QList<int>{1, 1, 5, 10} << false << 3.0
                                 << QStringLiteral("mm");
    QTest::newRow("centimetres") << int(UxRuler::Centimetres) << QList<int>{1, 1, 5, 10} << false << 3.0
                                 << QStringLiteral("cm");
    QTest::newRow("metres") << int(UxRuler::Metres) << QList<int>{1, 1, 5, 10} << false << 3.0 << QStringLiteral("m");
    // The custom style changes nothing, so this row also states the defaults of a new ruler.
    QTest::newRow("custom keeps everything")
        << int(UxRuler::Custom) << QList<int>{1, 5, 10, 50} << false << 10.0 << QString();
}

void TestUxRuler::metricStylePresets()
{
    QFETCH(int, style);
    QFETCH(QList<int>, distances);
    QFETCH(bool, tiny);
    QFETCH(double, pixels);
    QFETCH(QString, label);
    UxRuler ruler;
    // A new ruler has end marks. Turning them off first shows that a preset turns them on again
    // while the custom style leaves them off.
    ruler.setShowEndMarks(false);
    ruler.setRulerMetricStyle(UxRuler::MetricStyle(style));
    QCOMPARE(ruler.tinyMarkDistance(), distances.at(0));
    QCOMPARE(ruler.littleMarkDistance(), distances.at(1));
    QCOMPARE(ruler.mediumMarkDistance(), distances.at(2));
    QCOMPARE(ruler.bigMarkDistance(), distances.at(3));
    QCOMPARE(ruler.showTinyMarks(), tiny);
    QVERIFY(ruler.showLittleMarks() && ruler.showMediumMarks() && ruler.showBigMarks());
    QCOMPARE(ruler.showEndMarks(), style != UxRuler::Custom);
    QCOMPARE(ruler.pixelPerMark(), pixels);
    QCOMPARE(ruler.endLabel(), label);
}

void TestUxRuler::inchMarksEveryNinePixels()
{
    UxRuler ruler;
    ruler.setRulerMetricStyle(UxRuler::Inch);
    // Has to follow the preset, which switches the end marks on. The pointer and label go too,
    // because their ink would fall into the rows examined below.
    ruler.setShowEndMarks(false);
    ruler.setShowPointer(false);
    ruler.setShowEndLabel(false);
    ruler.setRange(0, 300);
    ruler.resize(300, 20);
    const QImage image = grabRuler(&ruler);
    // start 20, end 280: tiny marks reach up to 16, little to 14, medium to 10, big to 7.
    QCOMPARE(inkAlong(image, Qt::Horizontal, 16), every(20, 9, 280));
    // At 9 pixels per mark the distances 1, 2, 4 and 8 give steps of 9, 18, 36 and 72. Each step
    // is twice the one before, so longer marks fall on shorter ones and a row shows the step of
    // the shortest mark reaching it.
    QCOMPARE(inkAlong(image, Qt::Horizontal, 14), every(20, 18, 280));
    QCOMPARE(inkAlong(image, Qt::Horizontal, 10), every(20, 36, 280));
    QCOMPARE(inkAlong(image, Qt::Horizontal, 7), every(20, 72, 280));
    QCOMPARE(inkAlong(image, Qt::Horizontal, 6), QList<int>());
}

void TestUxRuler::noTicksWhenStartReachesEnd()
{
    UxRuler ruler;
    ruler.resize(100, 20);
    ruler.setOffset(-90); // start 90, end 80
    const QImage image = grabRuler(&ruler);
    // The end marks do not need room for a scale: both are drawn although the far one now lies
    // before the near one.
    QCOMPARE(inkAlong(image, Qt::Horizontal, 16), (QList<int>{80, 90}));
    QCOMPARE(inkAcross(image, Qt::Horizontal, 90), qMakePair(3, 17));
    QCOMPARE(inkAcross(image, Qt::Horizontal, 0), qMakePair(10, 15));
}

void TestUxRuler::stepsOfNoLengthAreSkipped_data()
{
    QTest::addColumn<double>("pixels");
    QTest::addColumn<int>("distance");
    // The step in pixels is the product of both columns, so 10 times -4 gives -40, which would
    // lead away from the end.
    QTest::newRow("no pixels per mark") << 0.0 << 5;
    QTest::newRow("negative pixels per mark") << -3.0 << 5;
    // Not-a-number compares false with everything, so a check such as step <= 0 alone would let it
    // through.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 5;
    QTest::newRow("zero distances") << 10.0 << 0;
    QTest::newRow("negative distances") << 10.0 << -4;
}

void TestUxRuler::stepsOfNoLengthAreSkipped()
{
    QFETCH(double, pixels);
    QFETCH(int, distance);
    UxRuler ruler;
    ruler.resize(100, 20);
    ruler.setShowTinyMarks(true);
    ruler.setPixelPerMark(pixels);
    ruler.setTinyMarkDistance(distance);
    ruler.setLittleMarkDistance(distance);
    ruler.setMediumMarkDistance(distance);
    ruler.setBigMarkDistance(distance);
    QElapsedTimer timer;
    timer.start();
    const QImage image = grabRuler(&ruler);
    QVERIFY(timer.elapsed() < 2000);
    // Only the end marks remain.
    QCOMPARE(inkAlong(image, Qt::Horizontal, 16), (QList<int>{20, 80}));
}

void TestUxRuler::hugeRangesAndTinyStepsStayBounded()
{
    UxRuler ruler;
    ruler.resize(400, 20);
    ruler.setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    ruler.setShowTinyMarks(true);
    // At this scale ten million tiny marks fall on one pixel, four billion on 400 pixels. Drawing
    // them one by one would exceed the time limit.
    ruler.setPixelPerMark(1e-7);
    QElapsedTimer timer;
    timer.start();
    QImage image = grabRuler(&ruler);
    QVERIFY(timer.elapsed() < 2000);
    // Marks closer than a pixel ink every pixel.
    QCOMPARE(inkAlong(image, Qt::Horizontal, 16).size(), 400);

    ruler.setPixelPerMark(7.0);
    // Sums with the largest int overflow easily. Only the time and the presence of some ink are
    // checked, not exact positions.
    ruler.setOffset(std::numeric_limits<int>::max());
    timer.restart();
    image = grabRuler(&ruler);
    QVERIFY(timer.elapsed() < 2000);
    QVERIFY(!inkAlong(image, Qt::Horizontal, 16).isEmpty());
}

void TestUxRuler::unchangedSettingsDoNotRepaint()
{
    UxRuler ruler;
    ruler.resize(100, 20);
    // A hidden widget gets no paint events, so the ruler is shown and its first paints are
    // delivered before counting starts.
    ruler.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ruler));
    QCoreApplication::processEvents();
    PaintCounter counter(&ruler);
    ruler.setShowTinyMarks(false);
    ruler.setShowBigMarks(true);
    ruler.setLittleMarkDistance(5);
    ruler.setOffset(-20);
    ruler.slideUp(0);
    ruler.slotNewValue(0);
    ruler.setLengthFixed(false);
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 0);
    // A real change proves that the counter works. Its paint arrives through the event loop, hence
    // the retrying check.
    ruler.setShowTinyMarks(true);
    QTRY_COMPARE(counter.paints, 1);
}

void TestUxRuler::slidingAndOffsets()
{
    UxRuler ruler;
    // slideUp() adds to the offset and slideDown() subtracts: -20 + 5 = -15, then back to -20.
    ruler.slideUp(5);
    QCOMPARE(ruler.offset(), -15);
    ruler.slideDown(5);
    QCOMPARE(ruler.offset(), -20);
    ruler.slotNewOffset(12);
    QCOMPARE(ruler.offset(), 12);
    QCOMPARE(ruler.property("offset").toInt(), 12);
    ruler.resize(100, 20);
    ruler.setOffset(-30); // start 30: the near end mark moves with the offset
    QCOMPARE(inkAcross(grabRuler(&ruler), Qt::Horizontal, 30), qMakePair(3, 17));
}

void TestUxRuler::pointerMovesWithinTheRange()
{
    UxRuler ruler;
    ruler.resize(120, 20);
    // The pointer ignores the offset that shifts the scale: value 50 is drawn at 50, between the
    // marks at 20 and 70.
    ruler.slotNewValue(50);
    QCOMPARE(ruler.value(), 50);
    QCOMPARE(inkAcross(grabRuler(&ruler), Qt::Horizontal, 50), qMakePair(10, 15));
    ruler.slotNewValue(500);
    QCOMPARE(ruler.value(), 100);
    ruler.slotNewValue(-8);
    QCOMPARE(ruler.value(), 0);
    ruler.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ruler));
    QCoreApplication::processEvents();
    PaintCounter counter(&ruler);
    // -40 is clamped to 0, the present value, so whether to repaint must be decided after
    // clamping.
    ruler.slotNewValue(-40); // already at the bound
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 0);
    // No events are processed before the count, so the paint must happen inside slotNewValue()
    // itself, unlike the queued one for changed settings.
    ruler.slotNewValue(60);
    QCOMPARE(counter.paints, 1); // repainted at once
    QCOMPARE(ruler.value(), 60);
}

void TestUxRuler::lengthAndEndOffset()
{
    UxRuler ruler;
    ruler.resize(200, 20);
    ruler.setLength(150);
    QCOMPARE(ruler.length(), 150);
    QCOMPARE(ruler.endOffset(), 50);
    ruler.setLengthFixed(false);
    ruler.setLength(120);
    QCOMPARE(ruler.length(), 120);
    QCOMPARE(ruler.endOffset(), 80);
    ruler.resize(300, 20);
    // The end offset of 80 is kept while the width grows: 300 - 80 = 220.
    QCOMPARE(ruler.length(), 220); // follows the width now
    ruler.slotEndOffset(30);
    QCOMPARE(ruler.endOffset(), 30);
    ruler.setLengthFixed(true);
    ruler.slotEndOffset(30);
    QCOMPARE(ruler.endOffset(), 30);
    QCOMPARE(ruler.length(), 270);
}

void TestUxRuler::endLabelIsDrawnAtTheStart()
{
    UxRuler ruler;
    ruler.resize(200, 20);
    ruler.setShowEndMarks(false);
    ruler.setShowPointer(false);
    ruler.setShowLittleMarks(false);
    ruler.setShowMediumMarks(false);
    ruler.setShowBigMarks(false);
    QVERIFY(inkAlong(grabRuler(&ruler), Qt::Horizontal, 7).isEmpty());
    ruler.setEndLabel(QStringLiteral("mm"));
    // Drawn at (4, 10) from the start, 20 here.
    const QList<int> inked = inkAlong(grabRuler(&ruler), Qt::Horizontal, 7);
    // With marks and pointer off, any ink comes from the label. Row 7 cuts through the letters
    // just above their baseline at 10, and 24 is the start of 20 plus 4.
    QVERIFY(!inked.isEmpty());
    QVERIFY(inked.constFirst() >= 24);
    QVERIFY(inked.constLast() < 60);
    ruler.setShowEndLabel(false);
    QVERIFY(inkAlong(grabRuler(&ruler), Qt::Horizontal, 7).isEmpty());

    UxRuler vertical(Qt::Vertical);
    vertical.resize(20, 200);
    UxRuler negative(Qt::Vertical, -5);
    QCOMPARE(negative.maximumWidth(), 0);
    vertical.setEndLabel(QStringLiteral("inch"));
    // The pixels are not examined here; painting a vertical label only has to finish without a
    // warning, which would fail the test.
    vertical.grab();
}

void TestUxRuler::accessibility()
{
    UxRuler ruler;
    ruler.slotNewValue(30);
    // Qt's accessibility cache owns the interface, so it is not deleted here.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&ruler);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Indicator);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Ruler"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("30"));
    QAccessibleValueInterface *value = iface->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->maximumValue().toInt(), 100);
    value->setCurrentValue(45);
    QCOMPARE(ruler.value(), 45);
}

QTEST_MAIN(TestUxRuler)
#include "tst_uxruler.moc"
