/*
 * Drives the region selector widget and its dialog through synthetic mouse, key and accessibility
 * input and checks which part of an image ends up selected. Most tests build a Selector over an
 * image whose pixels encode their own position, so a cut-out can be compared with the same cut
 * from the source. Regions come in two coordinate systems: displayed pixels, in which the mouse
 * and setSelectedRegion() work, and full-size image pixels, which unzoomedSelectedRegion() and the
 * dialog functions return. Tests with a _data twin run once per row. init() and cleanup() frame
 * each run, so no warning, cursor or window may leak into the next one.
 */
#include <UxPixmapRegionSelectorDialog>
#include <UxPixmapRegionSelectorWidget>

#include "modalanswer.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QRubberBand>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cmath>

namespace
{
// Every pixel tells where it is, so that a copied part shows where it came from.
QImage coordinateImage(int width, int height)
{
    // Red and green hold x and y modulo 256, blue holds the two quotients in four bits each. Pixel
    // (3199, 300) becomes red 127, green 44, blue 12 * 16 + 1 = 193. Colours are unique only while
    // both sides stay at or below 4096; beyond that the quotients overflow their four bits and a
    // wrong cut could compare equal.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb(x % 256, y % 256, ((x / 256) << 4) | (y / 256));
    }
    return image;
}

QLabel *labelOf(UxPixmapRegionSelectorWidget *selector)
{
    // Looks the label up by object name, so renaming it in the widget turns this into a null
    // pointer and breaks nearly every test here.
    return selector->findChild<QLabel *>(QStringLiteral("pixmapLabel"));
}

QRubberBand *bandOf(UxPixmapRegionSelectorWidget *selector)
{
    // Takes whichever rubber band is found first; a second one in the widget would make the result
    // ambiguous.
    return selector->findChild<QRubberBand *>();
}

Qt::CursorShape overrideShape()
{
    // Without an override cursor there is no object to ask. BlankCursor stands for that case,
    // since no test expects it, and a comparison then fails instead of dereferencing null.
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::BlankCursor;
}

// A shown selector over a 200 x 150 coordinate image, unscaled.
struct Selector
{
    // No size limit is set here, so the image is displayed one to one and label coordinates equal
    // image coordinates. Tests that want a zoom call setMaximumWidgetSize() afterwards.
    explicit Selector(int width = 200, int height = 150)
        : source(coordinateImage(width, height))
    {
        widget.setPixmap(QPixmap::fromImage(source));
        // Larger than the default image on purpose: the label then sits at an offset inside the
        // widget, and mixing up label and widget coordinates shows.
        widget.resize(600, 600);
        widget.show();
    }

    QLabel *label() { return labelOf(&widget); }

    // Both points are in label coordinates and may lie outside the label. The release repeats the
    // end point, so the press, move and release describe one consistent path.
    void drag(QPoint from, QPoint to)
    {
        QTest::mousePress(label(), Qt::LeftButton, {}, from);
        QTest::mouseMove(label(), to);
        QTest::mouseRelease(label(), Qt::LeftButton, {}, to);
    }

    QImage source;
    UxPixmapRegionSelectorWidget widget;
};
}

// Qt Test runs each private slot as a test, apart from init(), cleanup() and the _data functions.
// A _data function has to add its columns with the same names and types that the test fetches.
class TestUxPixmapRegionSelector : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void newPixmapIsSelectedWholeAndShown();
    void composesTheSelectionOverADimmedImage();
    void scaledImageIsSharpOnHighDensityScreen();
    void selectionInFullSizeCoordinatesForEachImageSize_data();
    void selectionInFullSizeCoordinatesForEachImageSize();
    void freeDragsInEachDirection_data();
    void freeDragsInEachDirection();
    void fixedRatioDrags_data();
    void fixedRatioDrags();
    void clickOrEmptyDragSelectsEverything_data();
    void clickOrEmptyDragSelectsEverything();
    void movingTheSelectionStopsAtTheEdges_data();
    void movingTheSelectionStopsAtTheEdges();
    void rotationKeepsOrResetsTheSelection_data();
    void rotationKeepsOrResetsTheSelection();
    void contextMenuRotates();
    void zoomStaysSaneForNullAndDegenerateSizes_data();
    void zoomStaysSaneForNullAndDegenerateSizes();
    void oddSelectionsAndRatios();
    void dialogFunctionsGiveFullSizeResults_data();
    void dialogFunctionsGiveFullSizeResults();
    void accessibleNameDescriptionAndActions();
};

// The negative lookahead makes the pattern match every message except the listed ones, so any
// other warning fails the test. Qt Test drops such patterns when a test function ends, which is
// why this is set again in init() and not once for the program.
void TestUxPixmapRegionSelector::init()
{
    // The offscreen platform says so for every window shown and every popup menu.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(
        "^(?!This plugin does not support (propagateSizeHints\\(\\)|raise\\(\\)|grabbing the (keyboard|mouse))$)")));
}

void TestUxPixmapRegionSelector::cleanup()
{
    // The override cursor belongs to the whole application, so one left behind by an unbalanced
    // press and release would also disturb the tests that follow.
    QVERIFY(!QGuiApplication::overrideCursor());
    // Retries while the event loop runs, which gives widgets scheduled with deleteLater() the time
    // to go away.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestUxPixmapRegionSelector::newPixmapIsSelectedWholeAndShown()
{
    Selector s;
    QVERIFY(QTest::qWaitForWindowExposed(&s.widget));
    QCOMPARE(s.widget.pixmap().size(), QSize(200, 150));
    QCOMPARE(s.widget.selectedRegion(), QRect(0, 0, 200, 150));
    QCOMPARE(s.widget.unzoomedSelectedRegion(), QRect(0, 0, 200, 150));
    QCOMPARE(s.widget.selectedImage(), s.source);
    // The label shrinks to the image and does not fill the widget. Its geometry is (200, 225, 200,
    // 150) in the 600 x 600 widget, and both centres come out as (299, 299).
    QCOMPARE(s.label()->size(), QSize(200, 150));
    // Centred in the widget.
    QCOMPARE(s.label()->geometry().center(), s.widget.rect().center());
    QVERIFY(bandOf(&s.widget)->isHidden());
}

void TestUxPixmapRegionSelector::composesTheSelectionOverADimmedImage()
{
    Selector s;
    QVERIFY(QTest::qWaitForWindowExposed(&s.widget));
    s.widget.setSelectedRegion(QRect(40, 30, 60, 50));
    // The widget must be exposed and the selection set before the grab, as the grab shows what the
    // label paints at that moment. Converting to RGB32 makes the pixels comparable with the
    // source.
    const QImage shown = s.label()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(200, 150));
    // The selection covers columns 40 to 99 and rows 30 to 79, so the first two points are its
    // first and last pixels. The first two outside points below lie one column beyond them and
    // catch an error of one.
    for (const QPoint inside : {QPoint(40, 30), QPoint(99, 79), QPoint(70, 50)})
        QCOMPARE(QColor(shown.pixel(inside)), QColor(s.source.pixel(inside)));
    for (const QPoint outside : {QPoint(39, 30), QPoint(100, 79), QPoint(150, 120)}) {
        // Alpha 100 leaves 155/255 of each channel. Pixel (150, 120) has red 150 and green 120 and
        // should show about 91 and 72; the tolerance of 2 absorbs rounding. Blue is 0 throughout
        // an image of this size and would prove nothing.
        const QColor original(s.source.pixel(outside));
        const QColor dimmed(shown.pixel(outside));
        // Black at alpha 100 over the image.
        QVERIFY(qAbs(dimmed.red() - original.red() * 155 / 255) <= 2);
        QVERIFY(qAbs(dimmed.green() - original.green() * 155 / 255) <= 2);
    }
}

void TestUxPixmapRegionSelector::scaledImageIsSharpOnHighDensityScreen()
{
    // The program runs with a second screen of device pixel ratio 2.
    QScreen *hiDpi = nullptr;
    // Found by its ratio and not by its index, so the order in which the platform lists the
    // screens does not matter.
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->devicePixelRatio() == 2)
            hiDpi = screen;
    }
    QVERIFY(hiDpi);
    // A one-pixel checker board, halved to 200 x 100 for the widget: on this screen every image
    // pixel is one screen pixel, which a pixmap of widget size would blur to gray.
    QImage checker(400, 200, QImage::Format_RGB32);
    for (int y = 0; y < checker.height(); ++y) {
        for (int x = 0; x < checker.width(); ++x)
            checker.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    }
    UxPixmapRegionSelectorWidget widget;
    // Screen and position are both set before show(), so that the window comes up on the high
    // density screen; the ratio check further down confirms it.
    widget.setScreen(hiDpi);
    widget.move(hiDpi->geometry().topLeft() + QPoint(20, 20));
    widget.setPixmap(QPixmap::fromImage(checker));
    widget.setMaximumWidgetSize(200, 200);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QCOMPARE(widget.devicePixelRatioF(), 2.0);
    QCOMPARE(labelOf(&widget)->size(), QSize(200, 100));
    // The zoom is 200 / 400 = 0.5, so displayed coordinates double on the way to the image: (20,
    // 10, 60, 40) becomes (40, 20, 120, 80).
    QCOMPARE(widget.unzoomedSelectedRegion(), QRect(0, 0, 400, 200));
    widget.setSelectedRegion(QRect(20, 10, 60, 40));
    QCOMPARE(widget.unzoomedSelectedRegion(), QRect(40, 20, 120, 80));

    // At a ratio of 2 the 200 x 100 label is grabbed as 400 x 200 pixels, so positions in the grab
    // equal positions in the checker image.
    const QImage shown = labelOf(&widget)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(400, 200));
    // Screen pixels: (60, 40) lies inside the selection, (20, 100) in the dimmed rest.
    for (const QPoint at : {QPoint(60, 40), QPoint(20, 100)}) {
        // The bounds are the selection in screen pixels, columns 40 to 159 and rows 20 to 99.
        const bool inside = at.x() >= 40 && at.x() < 160 && at.y() >= 20 && at.y() < 100;
        const int white = inside ? 255 : 255 * 155 / 255;
        // Two neighbours are needed because one must be black and the other white. (60, 40) has an
        // even sum and stays 0, (61, 40) is 255; in the dimmed part (20, 100) is 0 and (21, 100)
        // is 155. Blurring would pull both neighbours towards the same middle gray, far outside
        // the tolerance of 8.
        for (int dx = 0; dx < 2; ++dx) {
            const QPoint p = at + QPoint(dx, 0);
            const int expected = (p.x() + p.y()) % 2 ? white : 0;
            QVERIFY2(qAbs(qGray(shown.pixel(p)) - expected) <= 8,
                     qPrintable(QStringLiteral("(%1, %2): %3").arg(p.x()).arg(p.y()).arg(qGray(shown.pixel(p)))));
        }
    }
}

// The shown size keeps the proportions and is never enlarged. The tighter side decides: 300 x 1200
// in 640 x 600 is limited by its height, a zoom of 0.5, which gives 150 x 600.
void TestUxPixmapRegionSelector::selectionInFullSizeCoordinatesForEachImageSize_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("space");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("smaller than the space") << QSize(200, 150) << QSize(640, 640) << QSize(200, 150);
    QTest::newRow("equal to the space") << QSize(640, 480) << QSize(640, 480) << QSize(640, 480);
    QTest::newRow("much larger than the space") << QSize(3200, 2400) << QSize(640, 640) << QSize(640, 480);
    QTest::newRow("tall and larger") << QSize(300, 1200) << QSize(640, 600) << QSize(150, 600);
}

void TestUxPixmapRegionSelector::selectionInFullSizeCoordinatesForEachImageSize()
{
    QFETCH(QSize, image);
    QFETCH(QSize, space);
    QFETCH(QSize, shown);
    Selector s(image.width(), image.height());
    s.widget.setMaximumWidgetSize(space.width(), space.height());
    QCOMPARE(labelOf(&s.widget)->pixmap().size(), shown);
    QCOMPARE(s.widget.selectedRegion(), QRect(QPoint(0, 0), shown));
    // Only the displayed copy is scaled; pixmap() still returns the image at full size.
    QCOMPARE(s.widget.pixmap().size(), image);

    const double zoom = double(shown.width()) / image.width();
    // A selection off the origin with unequal sides, so that swapped axes or a lost offset show.
    // For 3200 x 2400 shown at 640 x 480 it is (160, 96, 320, 160), and dividing by 0.2 gives
    // (800, 480, 1600, 800) in the image.
    const QRect displayed(shown.width() / 4, shown.height() / 5, shown.width() / 2, shown.height() / 3);
    s.widget.setSelectedRegion(displayed);
    // Position and size are each divided and then truncated. Scaling the right and bottom edges
    // instead could differ by a pixel where the zoom does not divide evenly.
    const QRect full(int(displayed.left() / zoom), int(displayed.top() / zoom), int(displayed.width() / zoom),
                     int(displayed.height() / zoom));
    QCOMPARE(s.widget.unzoomedSelectedRegion(), full);
    QCOMPARE(s.widget.selectedImage(), s.source.copy(full));

    // A new limit keeps the selection on the same part of the image.
    s.widget.setMaximumWidgetSize(space.width() / 2, space.height() / 2);
    // The selection is rounded to whole displayed pixels at the new, coarser zoom, so an exact
    // match is not possible. With the zoom going from 0.2 to 0.1, one displayed pixel covers 10
    // image pixels, and the tolerance of 4 / 0.2 = 20 allows two of them.
    const QRect again = s.widget.unzoomedSelectedRegion();
    QVERIFY2(
        qAbs(again.left() - full.left()) <= 4 / zoom && qAbs(again.width() - full.width()) <= 4 / zoom,
        qPrintable(QStringLiteral("%1,%2 %3x%4").arg(again.x()).arg(again.y()).arg(again.width()).arg(again.height())));
}

void TestUxPixmapRegionSelector::freeDragsInEachDirection_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("selection");
    // The far end is not part of the selection: from 50 to 150 is 100 columns, 50 to 149. The
    // reverse drags must give the same rectangle, whichever corner they start from.
    QTest::newRow("down right") << QPoint(50, 40) << QPoint(150, 120) << QRect(50, 40, 100, 80);
    QTest::newRow("up left") << QPoint(150, 120) << QPoint(50, 40) << QRect(50, 40, 100, 80);
    QTest::newRow("up right") << QPoint(50, 120) << QPoint(150, 40) << QRect(50, 40, 100, 80);
    QTest::newRow("down left") << QPoint(150, 40) << QPoint(50, 120) << QRect(50, 40, 100, 80);
    // The end point is held at the image border, so 150 to 400 yields the 50 columns that are
    // left, and 100 to 300 the 50 rows.
    QTest::newRow("out past the bottom right") << QPoint(150, 100) << QPoint(400, 300) << QRect(150, 100, 50, 50);
    QTest::newRow("out past the top left") << QPoint(60, 50) << QPoint(-40, -30) << QRect(0, 0, 60, 50);
    // (Not (0, 0) itself: QTest takes a null point for the widget's centre.)
}

void TestUxPixmapRegionSelector::freeDragsInEachDirection()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QRect, selection);
    Selector s;
    QVERIFY(QTest::qWaitForWindowExposed(&s.widget));
    QTest::mousePress(s.label(), Qt::LeftButton, {}, from);
    // The press lies inside the selection, as the whole image is selected at first, yet it starts
    // a new rectangle. Only a smaller selection can be moved, as
    // movingTheSelectionStopsAtTheEdges() checks.
    QCOMPARE(overrideShape(), Qt::CrossCursor);
    QTest::mouseMove(s.label(), to);
    // The selection already follows the pointer during the drag, not just on release, and the band
    // has to match it without any offset.
    QCOMPARE(s.widget.selectedRegion(), selection);
    QVERIFY(bandOf(&s.widget)->isVisible());
    QCOMPARE(bandOf(&s.widget)->geometry(), selection);
    QTest::mouseRelease(s.label(), Qt::LeftButton, {}, to);
    // The release has to undo what the press set up, cursor and band, while leaving the selection
    // as it was.
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(bandOf(&s.widget)->isHidden());
    QCOMPARE(s.widget.selectedRegion(), selection);
    QCOMPARE(s.widget.selectedImage(), s.source.copy(selection));
}

void TestUxPixmapRegionSelector::fixedRatioDrags_data()
{
    QTest::addColumn<int>("ratioWidth");
    QTest::addColumn<int>("ratioHeight");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("selection");
    // Grows along the dominant direction of the drag.
    QTest::newRow("16:9, wide drag") << 16 << 9 << QPoint(10, 10) << QPoint(170, 50) << QRect(10, 10, 160, 90);
    // Here the drag measures 20 x 90, the height dominates and the width becomes 90 * 16 / 9 =
    // 160.
    QTest::newRow("16:9, tall drag") << 16 << 9 << QPoint(10, 10) << QPoint(30, 100) << QRect(10, 10, 160, 90);
    // The starting point stays the fixed corner. Going up left from (180, 140), a 160 x 90
    // rectangle has its top left at (20, 50).
    QTest::newRow("16:9, tall drag up left")
        << 16 << 9 << QPoint(180, 140) << QPoint(170, 50) << QRect(20, 50, 160, 90);
    // Shrunk where it would cross an edge, keeping the ratio.
    QTest::newRow("16:9, across the bottom")
        << 16 << 9 << QPoint(100, 130) << QPoint(200, 140) << QRect(100, 130, 35, 20);
    // The height of 120 would ask for a width of 213, but only 50 columns remain, so the height
    // drops to 50 * 9 / 16 = 28, rounded down. In the row before, the 20 rows left at the bottom
    // give 20 * 16 / 9 = 35 columns.
    QTest::newRow("16:9, across the right") << 16 << 9 << QPoint(150, 20) << QPoint(190, 140) << QRect(150, 20, 50, 28);
    // The 40 columns to the left allow a height of 22, and since the start at row 100 is the
    // bottom edge, the top moves to 78.
    QTest::newRow("16:9, across the left going up")
        << 16 << 9 << QPoint(40, 100) << QPoint(-1, -1) << QRect(0, 78, 40, 22);
    QTest::newRow("1:1") << 1 << 1 << QPoint(20, 20) << QPoint(60, 120) << QRect(20, 20, 100, 100);
    // A ratio with a side of zero or less counts as no ratio, so the rectangle is simply the 40 x
    // 100 of the drag.
    QTest::newRow("negative ratio draws freely")
        << -4 << 3 << QPoint(20, 20) << QPoint(60, 120) << QRect(20, 20, 40, 100);
    QTest::newRow("zero height draws freely") << 4 << 0 << QPoint(20, 20) << QPoint(60, 120) << QRect(20, 20, 40, 100);
}

void TestUxPixmapRegionSelector::fixedRatioDrags()
{
    QFETCH(int, ratioWidth);
    QFETCH(int, ratioHeight);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QRect, selection);
    Selector s;
    QVERIFY(QTest::qWaitForWindowExposed(&s.widget));
    s.widget.setSelectionAspectRatio(ratioWidth, ratioHeight);
    // The ratio applies to the next rectangle drawn, not to the selection there is.
    QCOMPARE(s.widget.selectedRegion(), QRect(0, 0, 200, 150));
    s.drag(from, to);
    QCOMPARE(s.widget.selectedRegion(), selection);
    QVERIFY(QRect(0, 0, 200, 150).contains(s.widget.selectedRegion()));
}

void TestUxPixmapRegionSelector::clickOrEmptyDragSelectsEverything_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::newRow("click") << QPoint(50, 50) << QPoint(50, 50);
    // One side of zero is enough to make the rectangle empty, even with 70 pixels along the other.
    QTest::newRow("drag of zero width") << QPoint(50, 50) << QPoint(50, 120);
    QTest::newRow("drag of zero height") << QPoint(50, 50) << QPoint(120, 50);
}

void TestUxPixmapRegionSelector::clickOrEmptyDragSelectsEverything()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    Selector s;
    QVERIFY(QTest::qWaitForWindowExposed(&s.widget));
    // A fresh widget already has everything selected, so without a smaller selection first the
    // test could not tell a reset from nothing happening.
    s.widget.setSelectedRegion(QRect(10, 10, 20, 20));
    // Outside the selection, so this draws a new one.
    s.drag(from, to);
    QCOMPARE(s.widget.selectedRegion(), QRect(0, 0, 200, 150));
}

void TestUxPixmapRegionSelector::movingTheSelectionStopsAtTheEdges_data()
{
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("selection");
    // The selection starts at (20, 20) and is gripped at (30, 30). Moving the pointer by (30, 20)
    // shifts it to (50, 40), so the grip point keeps its place within the selection.
    QTest::newRow("inside") << QPoint(60, 50) << QRect(50, 40, 50, 40);
    // The right edge stops at the last column (199), the bottom at the last row (149).
    QTest::newRow("pushed past the right edge") << QPoint(195, 50) << QRect(150, 40, 50, 40);
    // The pointer ends 20 rows below the press, yet the top stays at 20: with the pointer off the
    // image at the right, the selection goes to that edge and its vertical position is left alone.
    // In the row before, the pointer is still on the image and both axes move.
    QTest::newRow("pointer beyond the right") << QPoint(260, 50) << QRect(150, 20, 50, 40);
    QTest::newRow("pointer beyond the top left") << QPoint(-10, -10) << QRect(0, 0, 50, 40);
    // The size never changes in a move, so the lowest possible top is 150 - 40 = 110.
    QTest::newRow("pointer beyond the bottom") << QPoint(30, 400) << QRect(20, 110, 50, 40);
}

void TestUxPixmapRegionSelector::movingTheSelectionStopsAtTheEdges()
{
    QFETCH(QPoint, to);
    QFETCH(QRect, selection);
    Selector s;
    QVERIFY(QTest::qWaitForWindowExposed(&s.widget));
    s.widget.setSelectedRegion(QRect(20, 20, 50, 40));
    // Inside a selection smaller than the image, so this press grips it; the cursor on the next
    // line tells moving from drawing.
    QTest::mousePress(s.label(), Qt::LeftButton, {}, QPoint(30, 30));
    QCOMPARE(overrideShape(), Qt::SizeAllCursor);
    QVERIFY(bandOf(&s.widget)->isVisible());
    QTest::mouseMove(s.label(), to);
    QCOMPARE(s.widget.selectedRegion(), selection);
    QTest::mouseRelease(s.label(), Qt::LeftButton, {}, to);
    QCOMPARE(s.widget.selectedRegion(), selection);
    QVERIFY(s.widget.selectedRegion().right() <= 199 && s.widget.selectedRegion().bottom() <= 149);
}

void TestUxPixmapRegionSelector::rotationKeepsOrResetsTheSelection_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("ratioWidth");
    QTest::addColumn<int>("ratioHeight");
    QTest::addColumn<bool>("keepsContent");
    // A quarter turn swaps the sides of the selection. That suits a free selection or 1:1, but
    // 16:9 would become 9:16 and break the ratio, so the whole image is selected again. A half
    // turn also resets, even without a ratio.
    QTest::newRow("clockwise, free") << int(UxPixmapRegionSelectorWidget::QuarterTurn) << 0 << 0 << true;
    QTest::newRow("counterclockwise, free") << int(UxPixmapRegionSelectorWidget::ThreeQuarterTurn) << 0 << 0 << true;
    QTest::newRow("clockwise, 1:1") << int(UxPixmapRegionSelectorWidget::QuarterTurn) << 1 << 1 << true;
    QTest::newRow("clockwise, 16:9") << int(UxPixmapRegionSelectorWidget::QuarterTurn) << 16 << 9 << false;
    QTest::newRow("half turn") << int(UxPixmapRegionSelectorWidget::HalfTurn) << 0 << 0 << false;
}

void TestUxPixmapRegionSelector::rotationKeepsOrResetsTheSelection()
{
    QFETCH(int, direction);
    QFETCH(int, ratioWidth);
    QFETCH(int, ratioHeight);
    QFETCH(bool, keepsContent);
    Selector s;
    if (ratioHeight != 0)
        s.widget.setSelectionAspectRatio(ratioWidth, ratioHeight);
    const QRect before(30, 20, 60, 40);
    s.widget.setSelectedRegion(before);
    QSignalSpy rotated(&s.widget, &UxPixmapRegionSelectorWidget::pixmapRotated);
    s.widget.rotate(UxPixmapRegionSelectorWidget::RotateDirection(direction));
    QCOMPARE(rotated.size(), 1);

    // QTransform turns clockwise for positive angles, because y points down, so three quarter
    // turns stand for one counterclockwise.
    QTransform turn;
    turn.rotate(direction == UxPixmapRegionSelectorWidget::QuarterTurn    ? 90
                    : direction == UxPixmapRegionSelectorWidget::HalfTurn ? 180
                                                                          : 270);
    const QImage turned = s.source.transformed(turn);
    QCOMPARE(s.widget.pixmap().toImage().convertToFormat(QImage::Format_RGB32), turned);
    // Cutting before turning must equal what the widget cuts after turning. Clockwise, the region
    // (30, 20, 60, 40) lands at (90, 30, 40, 60) in the 150 x 200 result.
    if (keepsContent) {
        QCOMPARE(s.widget.selectedImage(), s.source.copy(before).transformed(turn));
    } else {
        QCOMPARE(s.widget.selectedRegion(), QRect(QPoint(0, 0), turned.size()));
    }
}

void TestUxPixmapRegionSelector::contextMenuRotates()
{
    Selector s;
    QVERIFY(QTest::qWaitForWindowExposed(&s.widget));
    QSignalSpy rotated(&s.widget, &UxPixmapRegionSelectorWidget::pixmapRotated);
    QStringList texts;
    QString objectName;
    bool answered = false;
    // The menu runs its own event loop: answer it from there.
    std::function<void()> answer = [&] {
        // No popup is active until the menu has opened, so the function reschedules itself every
        // 10 ms. It needs a named std::function captured by reference to be able to do that.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu) {
            QTimer::singleShot(10, answer);
            return;
        }
        // Name and texts are copied out while the menu exists; it is expected to be gone once the
        // press returns.
        objectName = menu->objectName();
        const QList<QAction *> actions = menu->actions();
        for (QAction *action : actions)
            texts.append(action->text());
        // The last entry is the counterclockwise rotation, and Return triggers the active entry
        // and closes the menu.
        menu->setActiveAction(actions.constLast());
        QTest::keyClick(menu, Qt::Key_Return);
        answered = true;
    };
    // Must be scheduled before the press, which does not return until the menu has closed.
    QTimer::singleShot(0, answer);
    QTest::mousePress(s.label(), Qt::RightButton, {}, QPoint(20, 20));
    QVERIFY(answered);
    QCOMPARE(objectName, QStringLiteral("PixmapRegionSelectorPopup"));
    QCOMPARE(texts,
             (QStringList{QStringLiteral("Image Operations"), QStringLiteral("&Rotate Clockwise"),
                          QStringLiteral("Rotate &Counterclockwise")}));
    QCOMPARE(rotated.size(), 1);
    QCOMPARE(s.widget.pixmap().size(), QSize(150, 200));
    // Counterclockwise, the top right corner (199, 0) becomes the top left. A clockwise turn would
    // bring (0, 149) there, so this pixel tells the two apart.
    QCOMPARE(s.widget.pixmap().toImage().pixel(0, 0), s.source.pixel(199, 0));
    QVERIFY(!s.widget.findChild<QMenu *>());
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestUxPixmapRegionSelector::zoomStaysSaneForNullAndDegenerateSizes_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("space");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("null pixmap") << QSize() << QSize(100, 100) << QSize();
    QTest::newRow("1 x 1") << QSize(1, 1) << QSize(100, 100) << QSize(1, 1);
    // The displayed image never falls below one pixel per side, which also keeps the zoom above
    // zero and the division back to image size finite.
    QTest::newRow("no space at all") << QSize(300, 200) << QSize(0, 0) << QSize(1, 1);
    QTest::newRow("negative space") << QSize(300, 200) << QSize(-5, -5) << QSize(1, 1);
    // The zoom of 1/40 would leave a height of 0.025, held at 1.
    QTest::newRow("long and thin") << QSize(4000, 1) << QSize(100, 100) << QSize(100, 1);
}

void TestUxPixmapRegionSelector::zoomStaysSaneForNullAndDegenerateSizes()
{
    QFETCH(QSize, image);
    QFETCH(QSize, space);
    QFETCH(QSize, shown);
    UxPixmapRegionSelectorWidget widget;
    const QImage source = image.isEmpty() ? QImage() : coordinateImage(image.width(), image.height());
    widget.setPixmap(QPixmap::fromImage(source));
    widget.setMaximumWidgetSize(space.width(), space.height());
    // A null pixmap reports the size 0 x 0, whereas a default QSize is -1 x -1, hence the
    // translation.
    QCOMPARE(labelOf(&widget)->pixmap().size(), shown.isValid() ? shown : QSize(0, 0));

    // For 300 x 200 shown as 1 x 1 the zoom is 1/300, so the region is 300 x 300, higher than the
    // image. For 4000 x 1 shown as 100 x 1 it is 4000 x 40. The bounds below admit exactly this
    // excess in height.
    const QRect full = widget.unzoomedSelectedRegion();
    if (source.isNull()) {
        QCOMPARE(full, QRect(0, 0, 0, 0));
        QVERIFY(widget.selectedImage().isNull());
    } else {
        // The whole shown image maps back onto (about) the whole width, not onto nonsense. The
        // zoom comes from the widths, so a height squeezed to one pixel maps back to 1 / zoom.
        QVERIFY2(qAbs(full.width() - image.width()) <= 1 && full.height() >= image.height()
                     && full.height() <= qMax(image.height(), int(image.width() / double(shown.width()))),
                 qPrintable(QStringLiteral("%1x%2").arg(full.width()).arg(full.height())));
        QVERIFY(!widget.selectedImage().isNull());
    }
    // The remaining operations must also cope with these sizes, and a null image must not turn
    // into a non-null one along the way.
    widget.rotateClockwise();
    widget.resetSelection();
    widget.setSelectedRegion(QRect(0, 0, 1, 1));
    QCOMPARE(widget.selectedImage().isNull(), source.isNull());
}

void TestUxPixmapRegionSelector::oddSelectionsAndRatios()
{
    // The first rectangle below runs from column 50 back to 20, a width of 20 - 50 + 1 = -29,
    // which makes it invalid.
    Selector s;
    // Right of its left edge: the whole image.
    s.widget.setSelectedRegion(QRect(QPoint(50, 50), QPoint(20, 80)));
    QCOMPARE(s.widget.selectedRegion(), QRect(0, 0, 200, 150));
    // Outside the image: taken as it is; the image part outside is empty.
    s.widget.setSelectedRegion(QRect(500, 400, 20, 10));
    QCOMPARE(s.widget.unzoomedSelectedRegion(), QRect(500, 400, 20, 10));
    QCOMPARE(s.widget.selectedImage().size(), QSize(20, 10));
    // Larger than the image: shortened to it.
    s.widget.setSelectedRegion(QRect(0, 0, 1000, 1000));
    QCOMPARE(s.widget.selectedRegion(), QRect(0, 0, 200, 150));

    s.widget.setSelectionAspectRatio(0, 0);
    s.widget.setFreeSelectionAspectRatio();
    // Replacing a real image by a null one must clear the selection and the label rather than keep
    // those of the previous image.
    s.widget.setPixmap(QPixmap());
    QCOMPARE(s.widget.selectedRegion(), QRect(0, 0, 0, 0));
    QVERIFY(s.widget.selectedImage().isNull());
    QVERIFY(labelOf(&s.widget)->pixmap().isNull());
}

void TestUxPixmapRegionSelector::dialogFunctionsGiveFullSizeResults_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("withRatio");
    QTest::newRow("accepted") << true << false;
    QTest::newRow("accepted, with a ratio") << true << true;
    QTest::newRow("cancelled") << false << false;
}

void TestUxPixmapRegionSelector::dialogFunctionsGiveFullSizeResults()
{
    QFETCH(bool, accept);
    QFETCH(bool, withRatio);
    // Larger than 4/5 of the 800 x 800 screen: shown at 640 x 480, a zoom of 1/5.
    const QImage source = coordinateImage(3200, 2400);
    const QPixmap pixmap = QPixmap::fromImage(source);
    QString title;
    QSize shown;
    // Works inside the running dialog and sets its selection and presses a button just as a user's
    // choice would end it. A modal widget of another type is left alone.
    const auto answer = [&](QWidget *modal) {
        auto *dialog = qobject_cast<UxPixmapRegionSelectorDialog *>(modal);
        if (!dialog)
            return;
        title = dialog->windowTitle();
        UxPixmapRegionSelectorWidget *selector = dialog->pixmapRegionSelectorWidget();
        shown = labelOf(selector)->pixmap().size();
        // Displayed coordinates; at a zoom of 1/5 they become (320, 240, 640, 480). The sides are
        // 4:3, so the same rectangle also fits the rows with a ratio.
        selector->setSelectedRegion(QRect(64, 48, 128, 96));
        const auto button = accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel;
        dialog->findChild<QDialogButtonBox *>()->button(button)->click();
    };

    // Cancelling is reported as a null rectangle, and by getSelectedImage() as a null image, so
    // callers can tell it from a real choice.
    const QRect expectedRegion = accept ? QRect(320, 240, 640, 480) : QRect();
    // Has to be set up before the dialog function, which returns only after the dialog is closed,
    // and again before the second one, as that call opens a dialog of its own.
    ModalAnswer::when(answer);
    const QRect region = withRatio ? UxPixmapRegionSelectorDialog::getSelectedRegion(pixmap, 4, 3)
                                   : UxPixmapRegionSelectorDialog::getSelectedRegion(pixmap);
    QVERIFY(ModalAnswer::wasAnswered());
    QCOMPARE(title, QStringLiteral("Select Region of Image"));
    QCOMPARE(shown, QSize(640, 480));
    QCOMPARE(region, expectedRegion);
    QCOMPARE(region.isNull(), !accept);

    ModalAnswer::when(answer);
    const QImage image = withRatio ? UxPixmapRegionSelectorDialog::getSelectedImage(pixmap, 4, 3)
                                   : UxPixmapRegionSelectorDialog::getSelectedImage(pixmap);
    QVERIFY(ModalAnswer::wasAnswered());
    QCOMPARE(image.isNull(), !accept);
    if (accept)
        QCOMPARE(image, source.copy(expectedRegion));
}

void TestUxPixmapRegionSelector::accessibleNameDescriptionAndActions()
{
    Selector s;
    QVERIFY(QTest::qWaitForWindowExposed(&s.widget));
    s.widget.setSelectedRegion(QRect(10, 20, 30, 40));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&s.widget);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Graphic);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Image region"));
    // The text gives width by height first, then left and top, then the size of the image.
    QCOMPARE(iface->text(QAccessible::Description),
             QStringLiteral("Selected 30 by 40 pixels at 10, 20 of an image of 200 by 150 pixels"));
    QAccessibleActionInterface *actions = iface->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames().size(), 2);
    QCOMPARE(actions->localizedActionName(actions->actionNames().constFirst()), QStringLiteral("Rotate Clockwise"));
    // Actions are called by their untranslated name; the localized one is only for display. The
    // first is the clockwise rotation, which swaps 200 x 150 to 150 x 200.
    actions->doAction(actions->actionNames().constFirst());
    QCOMPARE(s.widget.pixmap().size(), QSize(150, 200));
    // The same interface is asked again, so the description has to be made from the current state.
    // Only its end is compared, because the rotation changes the selection part too.
    QVERIFY(iface->text(QAccessible::Description).endsWith(QStringLiteral("of an image of 150 by 200 pixels")));
}

// Creates the QApplication that widgets need and runs the slots. The moc output is included below
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestUxPixmapRegionSelector)
#include "tst_uxpixmapregionselector.moc"
