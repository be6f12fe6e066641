/*
 * Checks the animation classes through what they paint: pixmap sequences, the overlay painter, the
 * sequence widget, the busy indicator and the animated button. Frames are filled with one solid
 * colour, so a single pixel of a grab or an icon tells which frame is showing. Child objects
 * looked up by object name give the tests the timer and the rotation. init() turns unexpected
 * warnings into failures, so a test that provokes a warning announces it with ignoreMessage() just
 * before the call. cleanup() takes the fixture theme away and demands that no top-level widget is
 * left.
 */
#include "displayfixtures.h"

#include <UxAnimatedButton>
#include <UxBusyIndicatorWidget>
#include <UxPixmapSequence>
#include <UxPixmapSequenceOverlayPainter>
#include <UxPixmapSequenceWidget>

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVariantAnimation>
#include <thread>

namespace
{
// Frame i of a fixture strip has colour i modulo 8, so the order of this list is part of the
// expectations: the tests name red, green, blue and yellow for frames 0 to 3.
const QList<QColor> &frameColours()
{
    // A function-local static, so the returned reference stays valid for the whole run.
    static const QList<QColor> colours{Qt::red,  Qt::green,   Qt::blue,  Qt::yellow,
                                       Qt::cyan, Qt::magenta, Qt::black, Qt::white};
    return colours;
}

// A widget that paints itself gray, so the overlay shows against it.
class GrayWidget : public QWidget
{
public:
    // The temporary painter ends with the statement, before anything else paints on the widget.
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Qt::gray); }
};

// Renders the widget on the spot instead of waiting for a paint event, which also works while it
// is hidden. The position indexes the pixels of the grab, so it equals the widget position at a
// device pixel ratio of 1.
QColor colourAt(QWidget *widget, const QPoint &pos)
{
    return widget->grab().toImage().pixelColor(pos);
}

// Reads the centre pixel of the icon at its first available size. A missing icon gives an invalid
// colour, which fails a comparison with any fixture colour.
QColor iconColour(const QToolButton *button)
{
    const QList<QSize> sizes = button->icon().availableSizes();
    // Has to come before constFirst(), which needs a list with at least one entry.
    if (button->icon().isNull() || sizes.isEmpty())
        return QColor();
    const QImage image = button->icon().pixmap(sizes.constFirst()).toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// Allows each channel to be off by up to 7: (255, 0, 0) matches (249, 3, 0) but not (247, 0, 0).
// Two invalid colours do not match, so a button without an icon cannot pass by accident.
bool sameColour(const QColor &a, const QColor &b)
{
    return a.isValid() && b.isValid() && qAbs(a.red() - b.red()) < 8 && qAbs(a.green() - b.green()) < 8
        && qAbs(a.blue() - b.blue()) < 8;
}

// Finds the timer by its object name; the result is null if the painter renames it, and the
// callers use it unchecked.
QTimer *frameTimer(UxPixmapSequenceOverlayPainter *painter)
{
    return painter->findChild<QTimer *>(QStringLiteral("frameTimer"));
}
}

// Qt Test runs the private slots as tests, with init() and cleanup() around each data row. A slot
// ending in _data fills the table for the test it is named after.
class TestUxAnimations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void cuttingAPixmap_data();
    void cuttingAPixmap();
    void badFramesWarnAndGiveNothing_data();
    void badFramesWarnAndGiveNothing();
    void loadingFromFiles();
    void sequencesAreSharedValues();
    void sequenceTravelsThroughQueuedSignals();

    void overlayPlaysOnTopOfTheWidget();
    void overlayTicksOnlyWhileShown();
    void overlayRestartsWhenPlacementChanges();
    void overlayRectAndOffset();
    void overlayOutlivesItsWidget();
    void sequenceWidgetSizesToTheFrame();

    void busyIndicatorTurnsAndResumes();

    void animatedButtonPlaysStrips_data();
    void animatedButtonPlaysStrips();
    void animatedButtonIgnoresUnusableStrips();
    void animatedButtonPlaysAnimatedFiles_data();
    void animatedButtonPlaysAnimatedFiles();
    void animatedFileWithoutFramesNeverRestarts_data();
    void animatedFileWithoutFramesNeverRestarts();

    void accessibility();

private:
    // Shared by the whole run, so files written by one test are still there for the next. File
    // names must not clash, and missing.png must not be written at all.
    QTemporaryDir m_dir;
};

void TestUxAnimations::initTestCase()
{
    // A failure here stops the run before tests write to paths that do not exist.
    QVERIFY(m_dir.isValid());
}

void TestUxAnimations::init()
{
    // The lookahead ends in $, so just this exact message gets through and any other warning
    // matches. Qt Test drops the pattern after each test function, which is why it is set here and
    // not in initTestCase().
    QTest::failOnWarning(
        QRegularExpression(QStringLiteral("^(?!This plugin does not support propagateSizeHints\\(\\)$)")));
}

void TestUxAnimations::cleanup()
{
    // Done here so that the theme goes away even when a failed check made the test return early.
    DisplayFixtures::uninstallTheme();
    // Hidden windows count too. Widgets therefore live on the stack of their test or are deleted
    // in it.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// The rows differ in how the frame size is given; the result is 16 x 16 in all of them.
void TestUxAnimations::cuttingAPixmap_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QSize>("frameSize");
    QTest::newRow("two rows of four") << 4 << 2 << QSize(16, 16);
    QTest::newRow("one column") << 1 << 5 << QSize(16, 16);
    // A default QSize is -1 x -1. The 16 x 48 pixmap is then cut into three squares of 16.
    QTest::newRow("default: square as wide as the pixmap") << 1 << 3 << QSize();
    // A usable width does not help here: the negative height alone brings the square default, so
    // 16 x 32 gives two frames.
    QTest::newRow("negative height: square as wide as the pixmap") << 1 << 2 << QSize(16, -1);
}

// Builds a strip with known colours, cuts it and reads the centre of each frame. With two rows of
// four, frame 5 is row 1, column 1 and has to be magenta.
void TestUxAnimations::cuttingAPixmap()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QSize, frameSize);
    const QPixmap pixmap = QPixmap::fromImage(DisplayFixtures::strip(16, columns, rows, frameColours()));
    const UxPixmapSequence seq(pixmap, frameSize);
    QVERIFY(seq.isValid());
    QVERIFY(!seq.isEmpty());
    QCOMPARE(seq.frameCount(), columns * rows);
    QCOMPARE(seq.frameSize(), QSize(16, 16));
    // Row-major: frame row * columns + column.
    for (int i = 0; i < seq.frameCount(); ++i)
        QCOMPARE(seq.frameAt(i).toImage().pixelColor(8, 8), frameColours().at(i % frameColours().size()));
}

void TestUxAnimations::badFramesWarnAndGiveNothing_data()
{
    QTest::addColumn<QSize>("pixmapSize");
    QTest::addColumn<QSize>("frameSize");
    QTest::addColumn<QString>("warning");
    const QString invalidSize = QStringLiteral("Invalid framesize.");
    // The default would be a square of 64, which does not fit into a height of 16.
    QTest::newRow("64 x 16, default frame size") << QSize(64, 16) << QSize() << invalidSize;
    // 50 is three frames of 16 with 2 pixels left over.
    QTest::newRow("width not a multiple") << QSize(50, 16) << QSize(16, 16) << invalidSize;
    QTest::newRow("zero width") << QSize(64, 16) << QSize(0, 16) << invalidSize;
    QTest::newRow("zero height") << QSize(64, 16) << QSize(16, 0) << invalidSize;
    // The invalid pixmap size makes the test keep a null pixmap, which has a warning of its own.
    QTest::newRow("null pixmap") << QSize() << QSize(16, 16) << QStringLiteral("Invalid pixmap specified.");
}

// The constructor warns once and leaves an empty sequence, which can still be queried without
// harm.
void TestUxAnimations::badFramesWarnAndGiveNothing()
{
    QFETCH(QSize, pixmapSize);
    QFETCH(QSize, frameSize);
    QFETCH(QString, warning);
    QPixmap pixmap;
    if (pixmapSize.isValid()) {
        pixmap = QPixmap(pixmapSize);
        pixmap.fill(Qt::red);
    }
    // Works both ways: the warning is let through, and the test fails if it does not come.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    const UxPixmapSequence seq(pixmap, frameSize);
    QVERIFY(!seq.isValid());
    QVERIFY(seq.isEmpty());
    QCOMPARE(seq.frameCount(), 0);
    // One ignoreMessage() covers one message, so it is repeated for each query that warns. The
    // state and count queries above have to stay silent.
    QTest::ignoreMessage(QtWarningMsg, "No frame loaded");
    QCOMPARE(seq.frameSize(), QSize());
    QTest::ignoreMessage(QtWarningMsg, "No frame loaded");
    QVERIFY(seq.frameAt(0).isNull());
}

// Covers the constructor that takes a file path and the side of a square frame. Unreadable files
// and a zero side give an empty sequence with the same warnings as a bad pixmap.
void TestUxAnimations::loadingFromFiles()
{
    const QString path = m_dir.filePath(QStringLiteral("spinner.png"));
    QVERIFY(DisplayFixtures::strip(22, 4, 1, frameColours()).save(path));
    const UxPixmapSequence seq(path, 22);
    QCOMPARE(seq.frameCount(), 4);
    QCOMPARE(seq.frameAt(3).toImage().pixelColor(11, 11), frameColours().at(3));
    QTest::ignoreMessage(QtWarningMsg, "No frame loaded");
    // The index one past the end, 4 here, is refused just like a negative one.
    QVERIFY(seq.frameAt(seq.frameCount()).isNull());
    QTest::ignoreMessage(QtWarningMsg, "No frame loaded");
    QVERIFY(seq.frameAt(-1).isNull());

    QTest::ignoreMessage(QtWarningMsg, "Invalid pixmap specified.");
    QVERIFY(UxPixmapSequence(m_dir.filePath(QStringLiteral("missing.png")), 22).isEmpty());
    const QString corrupt = m_dir.filePath(QStringLiteral("corrupt.png"));
    // An 8-byte PNG signature followed by 20 bytes of plain text, 28 in all: the file looks like a
    // PNG but holds no image.
    QVERIFY(DisplayFixtures::writeFile(corrupt, QByteArray("\x89PNG\r\n\x1a\n garbage, not chunks", 28)));
    QTest::ignoreMessage(QtWarningMsg, "Invalid pixmap specified.");
    QVERIFY(UxPixmapSequence(corrupt, 22).isEmpty());
    QTest::ignoreMessage(QtWarningMsg, "Invalid framesize.");
    // The file is good here, so the warning is about the frame side.
    QVERIFY(UxPixmapSequence(path, 0).isEmpty());
}

// Copies share their frames, while assigning to a copy leaves the original as it was.
void TestUxAnimations::sequencesAreSharedValues()
{
    const UxPixmapSequence original(QPixmap::fromImage(DisplayFixtures::strip(16, 4, 1, frameColours())),
                                    QSize(16, 16));
    UxPixmapSequence copy = original;
    QCOMPARE(copy.frameCount(), 4);
    // Equal cache keys mean that both hold the same pixmap data, not a second cut of the strip.
    QCOMPARE(copy.frameAt(2).cacheKey(), original.frameAt(2).cacheKey());
    copy = UxPixmapSequence(QPixmap::fromImage(DisplayFixtures::strip(16, 2, 1, frameColours())), QSize(16, 16));
    QCOMPARE(copy.frameCount(), 2);
    QCOMPARE(original.frameCount(), 4);
    UxPixmapSequence empty;
    QVERIFY(empty.isEmpty());
    empty = original;
    QCOMPARE(empty.frameCount(), 4);

    // Copies may be made on other threads; only the reference count is touched.
    int countSeenByThread = -1;
    // The thread works on references to locals, so it is joined before they are read or go away.
    // No check may stand between here and join(): a failing one would return and destroy a running
    // std::thread, which ends the program.
    std::thread worker([&original, &countSeenByThread] {
        const UxPixmapSequence threadCopy = original;
        countSeenByThread = threadCopy.frameCount();
    });
    worker.join();
    QCOMPARE(countSeenByThread, 4);
}

// Exists to send a sequence through a signal; the receiver is the sequence widget's own setter.
class SequenceSender : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void sequenceReady(const UxPixmapSequence &seq);
};

void TestUxAnimations::sequenceTravelsThroughQueuedSignals()
{
    // Looked up before the connection and the QVariant below, which could register the type
    // themselves and hide a missing registration.
    QVERIFY(QMetaType::fromName("UxPixmapSequence").isValid());
    SequenceSender sender;
    UxPixmapSequenceWidget widget;
    // A queued call stores a copy of its argument, so the temporary emitted below may be gone by
    // the time the event loop delivers it.
    connect(&sender, &SequenceSender::sequenceReady, &widget, &UxPixmapSequenceWidget::setSequence,
            Qt::QueuedConnection);
    Q_EMIT sender.sequenceReady(
        UxPixmapSequence(QPixmap::fromImage(DisplayFixtures::strip(12, 3, 1, frameColours())), QSize(12, 12)));
    // Spins the event loop; until then the widget still has no sequence.
    QTRY_COMPARE(widget.sequence().frameCount(), 3);
    const QVariant variant = QVariant::fromValue(widget.sequence());
    QCOMPARE(variant.value<UxPixmapSequence>().frameCount(), 3);
}

void TestUxAnimations::overlayPlaysOnTopOfTheWidget()
{
    GrayWidget widget;
    widget.resize(100, 100);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // Declared after the widget, so it is destroyed first and the widget outlives it here.
    UxPixmapSequenceOverlayPainter painter(
        UxPixmapSequence(QPixmap::fromImage(DisplayFixtures::strip(10, 3, 1, frameColours())), QSize(10, 10)));
    QCOMPARE(painter.interval(), 200);
    QCOMPARE(painter.alignment(), Qt::AlignCenter);
    // Shortens the wait from the default 200 ms per frame.
    painter.setInterval(20);
    painter.start(); // no widget yet: nothing happens
    QVERIFY(!frameTimer(&painter)->isActive());
    painter.setWidget(&widget);
    painter.start();
    QVERIFY(frameTimer(&painter)->isActive());
    // Centred: the frame spans 44..53 of a 100-pixel widget (centre 49, minus half a frame).
    QTRY_COMPARE(colourAt(&widget, QPoint(48, 48)), QColor(Qt::green));
    // Green was frame 1, so the timer has ticked. Red after blue shows the step from the last
    // frame back to frame 0.
    QTRY_COMPARE(colourAt(&widget, QPoint(48, 48)), QColor(Qt::blue));
    QTRY_COMPARE(colourAt(&widget, QPoint(48, 48)), QColor(Qt::red));
    // 43 and 54 are the first pixels on either side of the frame, so this pins both edges.
    QCOMPARE(colourAt(&widget, QPoint(43, 48)), QColor(Qt::gray));
    QCOMPARE(colourAt(&widget, QPoint(54, 48)), QColor(Qt::gray));
    painter.stop();
    // Stopping also takes the last frame off the widget.
    QCOMPARE(colourAt(&widget, QPoint(48, 48)), QColor(Qt::gray));
}

// The timer follows the widget's visibility between start() and stop(), so a hidden widget costs
// no ticks.
void TestUxAnimations::overlayTicksOnlyWhileShown()
{
    GrayWidget widget;
    widget.resize(60, 60);
    UxPixmapSequenceOverlayPainter painter(
        UxPixmapSequence(QPixmap::fromImage(DisplayFixtures::strip(10, 2, 1, frameColours())), QSize(10, 10)));
    painter.setInterval(20);
    painter.setWidget(&widget);
    // Starting on a hidden widget is remembered: the timer waits for the widget to be shown.
    painter.start();
    QVERIFY(!frameTimer(&painter)->isActive());
    widget.show();
    // show() delivers its event directly, so the timer can be checked without running the event
    // loop.
    QVERIFY(frameTimer(&painter)->isActive());
    QTRY_COMPARE(colourAt(&widget, QPoint(30, 30)), QColor(Qt::green));
    widget.hide();
    QVERIFY(!frameTimer(&painter)->isActive());
    widget.show();
    QVERIFY(frameTimer(&painter)->isActive());
    // After stop(), hiding and showing must not bring the timer back.
    painter.stop();
    widget.hide();
    widget.show();
    QVERIFY(!frameTimer(&painter)->isActive());
}

void TestUxAnimations::overlayRestartsWhenPlacementChanges()
{
    GrayWidget widget;
    widget.resize(60, 60);
    widget.show();
    UxPixmapSequenceOverlayPainter painter(
        UxPixmapSequence(QPixmap::fromImage(DisplayFixtures::strip(10, 3, 1, frameColours())), QSize(10, 10)));
    painter.setInterval(20);
    painter.setWidget(&widget);
    painter.start();
    // Waits for frame 2, so that a restart at frame 0 can be told from an animation that simply
    // goes on.
    QTRY_COMPARE(colourAt(&widget, QPoint(30, 30)), QColor(Qt::blue));
    // Ten minutes per frame: the red seen below has to come from the restart, not from a tick.
    painter.setInterval(600000); // no further ticks
    painter.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QCOMPARE(painter.alignment(), Qt::AlignLeft | Qt::AlignTop);
    QCOMPARE(colourAt(&widget, QPoint(5, 5)), QColor(Qt::red));
    // The old place in the middle has to be cleared as well.
    QCOMPARE(colourAt(&widget, QPoint(30, 30)), QColor(Qt::gray));
    painter.setAlignment(Qt::AlignRight | Qt::AlignBottom);
    // The frame starts at 59 - 10 = 49 and so covers 49 to 58 in both directions.
    QCOMPARE(colourAt(&widget, QPoint(55, 55)), QColor(Qt::red));
    QCOMPARE(colourAt(&widget, QPoint(59, 59)), QColor(Qt::gray)); // right - width: one pixel short
}

// The area falls back from the set rectangle to the whole widget, and to a null rectangle without
// a widget.
void TestUxAnimations::overlayRectAndOffset()
{
    UxPixmapSequenceOverlayPainter painter;
    QCOMPARE(painter.rect(), QRect());
    GrayWidget widget;
    widget.resize(80, 40);
    painter.setWidget(&widget);
    QCOMPARE(painter.rect(), QRect(0, 0, 80, 40));
    painter.setRect(QRect(10, 10, 20, 20));
    QCOMPARE(painter.rect(), QRect(10, 10, 20, 20));
    painter.setSequence(
        UxPixmapSequence(QPixmap::fromImage(DisplayFixtures::strip(6, 1, 1, frameColours())), QSize(6, 6)));
    painter.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    painter.setOffset(QPoint(3, 4));
    QCOMPARE(painter.offset(), QPoint(3, 4));
    // The widget is not shown in this test; a started overlay still paints into a grab.
    painter.start();
    // The frame starts at 10 + 3 = 13 across and 10 + 4 = 14 down and is 6 pixels wide, so it ends
    // at 18 and 19. Neither the alignment nor the offset is mirrored from right to left.
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        widget.setLayoutDirection(direction);
        QCOMPARE(colourAt(&widget, QPoint(13, 14)), QColor(Qt::red));
        QCOMPARE(colourAt(&widget, QPoint(18, 19)), QColor(Qt::red));
        QCOMPARE(colourAt(&widget, QPoint(12, 14)), QColor(Qt::gray));
    }
    // A null rectangle undoes setRect() and gives the whole widget back.
    painter.setRect(QRect());
    QCOMPARE(painter.rect(), QRect(0, 0, 80, 40));
}

void TestUxAnimations::overlayOutlivesItsWidget()
{
    UxPixmapSequenceOverlayPainter painter(
        UxPixmapSequence(QPixmap::fromImage(DisplayFixtures::strip(10, 2, 1, frameColours())), QSize(10, 10)));
    painter.setInterval(5);
    // On the heap, because it has to die before the painter.
    auto *widget = new GrayWidget;
    widget->resize(40, 40);
    widget->show();
    painter.setWidget(widget);
    painter.start();
    QVERIFY(frameTimer(&painter)->isActive());
    // Set up before the widget is deleted, so that ticks after the deletion are counted. Two more
    // ticks or a stopped timer both satisfy the wait.
    QSignalSpy ticks(frameTimer(&painter), &QTimer::timeout);
    delete widget;
    // The timer may still tick once the widget is gone; that must do no harm.
    QTRY_VERIFY(ticks.size() >= 2 || !frameTimer(&painter)->isActive());
    painter.stop();
    // With its widget gone the painter behaves as if it had none: starting does nothing.
    painter.start();
    QVERIFY(!frameTimer(&painter)->isActive());
    QCOMPARE(painter.rect(), QRect());
}

void TestUxAnimations::sequenceWidgetSizesToTheFrame()
{
    UxPixmapSequenceWidget empty;
    // Without frames the widget keeps the plain QWidget hint and does not warn about a missing
    // frame.
    QCOMPARE(empty.sizeHint(), QWidget().sizeHint());
    const UxPixmapSequence seq(QPixmap::fromImage(DisplayFixtures::strip(14, 2, 2, frameColours())), QSize(14, 14));
    UxPixmapSequenceWidget widget(seq);
    QCOMPARE(widget.sizeHint(), QSize(14, 14));
    QCOMPARE(widget.interval(), 200);
    widget.setInterval(15);
    QCOMPARE(widget.interval(), 15);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // Yellow is frame 3, the last of the 2 x 2 strip, so playing crosses from the first row into
    // the second.
    QTRY_COMPARE(colourAt(&widget, QPoint(7, 7)), QColor(Qt::yellow));

    UxPixmapSequenceWidget later;
    later.setSequence(seq);
    // Equal minimum and maximum fix the widget at the frame size, also when the sequence arrives
    // later.
    QCOMPARE(later.minimumSize(), QSize(14, 14));
    QCOMPARE(later.maximumSize(), QSize(14, 14));
    // Covers the constructor's one warning. If setSequence() asked the empty sequence for its
    // frame size, a second warning would fail the test.
    QTest::ignoreMessage(QtWarningMsg, "Invalid pixmap specified.");
    later.setSequence(UxPixmapSequence(QPixmap(), QSize(14, 14)));
    QVERIFY(later.sequence().isEmpty());
}

// Visibility drives the rotation: stopped before the first show, running while shown, paused while
// hidden.
void TestUxAnimations::busyIndicatorTurnsAndResumes()
{
    // Set before the widget is made, as the colours checked below come from a fixture icon.
    DisplayFixtures::installTheme(QStringLiteral("displaytest"));
    UxBusyIndicatorWidget busy;
    const int side = QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize);
    QCOMPARE(busy.minimumSizeHint(), QSize(side, side));
    busy.resize(32, 32);
    auto *animation = busy.findChild<QVariantAnimation *>(QStringLiteral("rotation"));
    QVERIFY(animation);
    QCOMPARE(animation->state(), QAbstractAnimation::Stopped);
    // The icon is green on the left and black on the right until it has turned.
    QCOMPARE(colourAt(&busy, QPoint(6, 16)), QColor(Qt::green));

    busy.show();
    QVERIFY(QTest::qWaitForWindowExposed(&busy));
    QCOMPARE(animation->state(), QAbstractAnimation::Running);
    // qGray() gives 127 for pure green and 0 for black, so a value under 40 means that the dark
    // half has turned to this point.
    QTRY_VERIFY(qGray(colourAt(&busy, QPoint(6, 16)).rgb()) < 40);

    busy.hide();
    QCOMPARE(animation->state(), QAbstractAnimation::Paused);
    const int pausedAt = animation->currentTime();
    busy.show();
    QCOMPARE(animation->state(), QAbstractAnimation::Running);
    // Resuming must not jump back; a restart would put the time at 0.
    QVERIFY(animation->currentTime() >= pausedAt);
    QTRY_VERIFY(animation->currentLoop() >= 1 || animation->currentTime() > pausedAt);
}

void TestUxAnimations::animatedButtonPlaysStrips_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::newRow("four frames in a column (22 x 88)") << 1 << 4;
    QTest::newRow("four frames in a row (88 x 22)") << 4 << 1;
}

// The button is given just a path, so it has to find the 22-pixel frames itself in both directions
// of the strip.
void TestUxAnimations::animatedButtonPlaysStrips()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    const QString path = m_dir.filePath(QStringLiteral("strip-%1x%2.png").arg(columns).arg(rows));
    QVERIFY(DisplayFixtures::strip(22, columns, rows, frameColours()).save(path));

    UxAnimatedButton button;
    button.setAnimationPath(path);
    QCOMPARE(button.animationPath(), path);
    // The first frame is the icon as soon as the path is set, before start().
    QCOMPARE(iconColour(&button), frameColours().at(0));
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    button.start();
    // Every frame comes round, the last one included, and then the first again.
    for (int frame = 1; frame < columns * rows; ++frame)
        QTRY_COMPARE(iconColour(&button), frameColours().at(frame));
    QTRY_COMPARE(iconColour(&button), frameColours().at(0));
    // Stopping leaves the first frame as the icon.
    button.stop();
    QCOMPARE(iconColour(&button), frameColours().at(0));
}

// A path that yields no usable strip is ignored without a warning, and the earlier animation
// stays.
void TestUxAnimations::animatedButtonIgnoresUnusableStrips()
{
    const QString good = m_dir.filePath(QStringLiteral("good.png"));
    QVERIFY(DisplayFixtures::strip(22, 1, 4, frameColours()).save(good));
    const QString oblong = m_dir.filePath(QStringLiteral("oblong.png"));
    QVERIFY(QImage(30, 22, QImage::Format_ARGB32).save(oblong));
    const QString corrupt = m_dir.filePath(QStringLiteral("corrupt-strip.png"));
    QVERIFY(DisplayFixtures::writeFile(corrupt, QByteArray("\x89PNG\r\n\x1a\n not an image", 22)));

    UxAnimatedButton button;
    button.setAnimationPath(good);
    // The key changes when the icon is replaced, so an equal key shows that the icon was left
    // alone.
    const qint64 key = button.icon().cacheKey();
    for (const QString &bad : {oblong, corrupt, m_dir.filePath(QStringLiteral("missing.png")), QString()}) {
        button.setAnimationPath(bad);
        QCOMPARE(button.icon().cacheKey(), key);
    }
    // The previous strip still plays.
    button.show();
    button.start();
    QTRY_COMPARE(iconColour(&button), frameColours().at(2));
}

void TestUxAnimations::animatedButtonPlaysAnimatedFiles_data()
{
    QTest::addColumn<bool>("loop");
    QTest::newRow("looping file") << true;
    QTest::newRow("file that plays once, looped by the button") << false;
}

void TestUxAnimations::animatedButtonPlaysAnimatedFiles()
{
    QFETCH(bool, loop);
    const QString path = m_dir.filePath(loop ? QStringLiteral("loop.gif") : QStringLiteral("once.gif"));
    const QList<QColor> colours{Qt::red, Qt::green, Qt::blue};
    // 8 hundredths of a second per frame, so one round takes about a quarter of a second.
    QVERIFY(DisplayFixtures::writeFile(path, DisplayFixtures::animatedGif(colours, 12, 8, loop)));
    // Checks the fixture itself first, so that a bad file is not blamed on the button.
    QCOMPARE(QImage(path).pixelColor(6, 6), QColor(Qt::red));

    UxAnimatedButton button;
    button.setAnimationPath(path);
    QVERIFY(sameColour(iconColour(&button), Qt::red));
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    button.start();
    QTRY_VERIFY(sameColour(iconColour(&button), Qt::green));
    QTRY_VERIFY(sameColour(iconColour(&button), Qt::blue));
    // After the last frame the movie starts over.
    QTRY_VERIFY(sameColour(iconColour(&button), Qt::red));
    // A second green shows that the movie really runs again and has not just gone back to its
    // first frame.
    QTRY_VERIFY(sameColour(iconColour(&button), Qt::green));
    button.stop();
    QVERIFY(sameColour(iconColour(&button), Qt::red));
}

void TestUxAnimations::animatedFileWithoutFramesNeverRestarts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("decodable");
    // A frame cut off in its data still decodes, partly.
    QTest::newRow("frame data cut off") << DisplayFixtures::truncatedGif() << true;
    // 6 bytes of signature, 7 of screen descriptor and 12 of colour table, that is 4 colours of 3
    // bytes. The 25 bytes hold no frame.
    QTest::newRow("header only") << DisplayFixtures::truncatedGif().left(6 + 7 + 12) << false;
    QByteArray garbage = DisplayFixtures::truncatedGif().left(6 + 7 + 12);
    garbage.append(QByteArray(64, '\xee'));
    QTest::newRow("garbage after the header") << garbage << false;
}

// A movie that ends at once because it has no frames must not be restarted over and over, which
// would block the program.
void TestUxAnimations::animatedFileWithoutFramesNeverRestarts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, decodable);
    // Gives each row its own file, for example broken-header-only.gif.
    const QString path = m_dir.filePath(
        QStringLiteral("broken-%1.gif").arg(QString::fromLatin1(QTest::currentDataTag())).replace(u' ', u'-'));
    QVERIFY(DisplayFixtures::writeFile(path, bytes));
    // Stricter than init(): the message let through there fails this test too.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));

    UxAnimatedButton button;
    button.show();
    // The clock covers loading, starting, one round of events and stopping, the places where an
    // endless restart would hang.
    QElapsedTimer timer;
    timer.start();
    button.setAnimationPath(path);
    button.start();
    QCoreApplication::processEvents();
    button.stop();
    QVERIFY(timer.elapsed() < 2000);
    // The button has an icon exactly when a frame could be decoded, even partly.
    QCOMPARE(!button.icon().isNull(), decodable);

    // A usable strip afterwards still works.
    const QString strip = m_dir.filePath(QStringLiteral("after-broken.png"));
    QVERIFY(DisplayFixtures::strip(16, 2, 1, frameColours()).save(strip));
    button.setAnimationPath(strip);
    QCOMPARE(iconColour(&button), frameColours().at(0));
}

// Asks for roles and names the way assistive technology does, and presses the button through the
// same interface.
void TestUxAnimations::accessibility()
{
    UxBusyIndicatorWidget busy;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&busy);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Animation);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Busy"));
    UxPixmapSequenceWidget sequenceWidget;
    sequenceWidget.setAccessibleName(QStringLiteral("Syncing"));
    iface = QAccessible::queryAccessibleInterface(&sequenceWidget);
    QCOMPARE(iface->role(), QAccessible::Animation);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Syncing"));
    UxAnimatedButton button;
    button.setAccessibleName(QStringLiteral("Refresh"));
    iface = QAccessible::queryAccessibleInterface(&button);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Refresh"));
    QVERIFY(iface->actionInterface());
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    // The click has to happen inside doAction(), as the count is read without running the event
    // loop.
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicked.count(), 1);

    // Without a name of its own the button is named by its text, then its tool tip, then a
    // generic name: never silent.
    UxAnimatedButton unnamed;
    iface = QAccessible::queryAccessibleInterface(&unnamed);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Activity"));
    // The same interface object is asked again, so the name has to be worked out at each call. The
    // text set last wins over this tool tip.
    unnamed.setToolTip(QStringLiteral("Downloading"));
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Downloading"));
    unnamed.setText(QStringLiteral("Sync"));
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Sync"));
}

// Creates the QApplication that widgets need. The moc output is included below because the
// Q_OBJECT classes are declared in this source file.
QTEST_MAIN(TestUxAnimations)
#include "tst_uxanimations.moc"
