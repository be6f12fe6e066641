/*
 * Times the painting or cutting work of five display classes against stock Qt code or, in some LED
 * cases, against a plain repaint of the same LED. Each case sits in its own block, so its widgets
 * are gone before the next one starts. Widgets that are timed through repaint() are shown first
 * and pending events are processed, because repaint() does nothing on a widget that is not
 * visible. No application object is created here, so the harness has to be constructed before the
 * first widget or pixmap.
 */
#include <benchharness.h>

#include <UxBusyIndicatorWidget>
#include <UxCapacityBar>
#include <UxLed>
#include <UxPixmapSequence>
#include <UxRuler>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionProgressBar>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv)
{
    BenchHarness bench(argc, argv, "Indicators");

    // Delegate rows: 1,000 bars of 300 x 20 into the same image, row after row.
    {
        // The bar is not shown: drawCapacityBar() paints it through a painter into the image, the
        // way an item delegate paints one bar per row.
        UxCapacityBar bar(UxCapacityBar::DrawTextInline);
        bar.setText(QStringLiteral("Volume"));
        QProgressBar styleSource;
        // 800 pixels hold 40 rows of 20, so i % 40 reuses the image: bar 39 is drawn at y = 780
        // and bar 40 goes back to y = 0.
        QImage rows(300, 800, QImage::Format_ARGB32_Premultiplied);
        for (const int count : {100, 1000}) {
            bench.compare(
                QStringLiteral("%1 capacity bars into delegate rows").arg(count),
                [&] {
                    // Made inside the timed work on both sides, so opening and closing a painter
                    // counts once per batch and not once per bar.
                    QPainter painter(&rows);
                    for (int i = 0; i < count; ++i) {
                        // Cycles through 0 to 100: i = 100 gives a full bar and i = 101 starts
                        // again at 0.
                        bar.setValue(i % 101);
                        bar.drawCapacityBar(&painter, QRect(0, (i % 40) * 20, 300, 20));
                    }
                },
                [&] {
                    QPainter painter(&rows);
                    // Set up once per batch; inside the loop only the rectangle and the progress
                    // change.
                    QStyleOptionProgressBar option;
                    option.initFrom(&styleSource);
                    option.minimum = 0;
                    option.maximum = 100;
                    option.text = QStringLiteral("Volume");
                    option.textVisible = true;
                    // initFrom() does not set an orientation, and without this flag a style may
                    // treat the bar as vertical.
                    option.state |= QStyle::State_Horizontal;
                    for (int i = 0; i < count; ++i) {
                        option.rect = QRect(0, (i % 40) * 20, 300, 20);
                        option.progress = i % 101;
                        styleSource.style()->drawControl(QStyle::CE_ProgressBar, &option, &painter, &styleSource);
                    }
                },
                5);
        }
    }

    // Rulers and sliders of the same length, shown side by side, repainted at once.
    {
        for (const int length : {500, 2000}) {
            QWidget host;
            host.resize(length + 20, 80);
            auto *ruler = new UxRuler(Qt::Horizontal, &host);
            ruler->setRulerMetricStyle(UxRuler::Millimetres);
            // The range equals the width in pixels, here and on the slider, so one unit takes
            // about one pixel.
            ruler->setRange(0, length);
            ruler->setGeometry(0, 0, length, 20);
            auto *slider = new QSlider(Qt::Horizontal, &host);
            slider->setRange(0, length);
            slider->setTickPosition(QSlider::TicksBelow);
            slider->setTickInterval(3); // a tick every 3 pixels, like the millimetre marks
            slider->setGeometry(0, 30, length, 30);
            host.show();
            QApplication::processEvents();
            bench.compare(
                QStringLiteral("ruler of %1 px vs QSlider with ticks").arg(length), [&] { ruler->repaint(); },
                [&] { slider->repaint(); }, 50);
        }
    }

    // Cutting strips of 16 and 64 frames of 32 x 32, against copying the frames out by hand.
    {
        for (const int frames : {16, 64}) {
            // Eight frames per row: 16 frames make a strip of 256 x 64 and 64 frames one of 256 x
            // 256. A count that is not a multiple of 8 would lose its last, partly filled row in
            // the division.
            QPixmap strip(32 * 8, 32 * (frames / 8));
            strip.fill(Qt::darkCyan);
            bench.compare(
                QStringLiteral("cutting a %1-frame strip vs QPixmap::copy").arg(frames),
                [&] {
                    const UxPixmapSequence seq(strip, QSize(32, 32));
                    Q_UNUSED(seq.frameCount())
                },
                [&] {
                    QList<QPixmap> copies;
                    for (int row = 0; row < strip.height() / 32; ++row) {
                        for (int column = 0; column < 8; ++column)
                            copies.append(strip.copy(column * 32, row * 32, 32, 32));
                    }
                },
                50);
        }
    }

    // A busy indicator and a busy progress bar, 22 x 22 and 100 x 22, one frame each. The
    // indicator needs its theme icon to have something to turn: a one-icon theme is made here.
    {
        // The directory is deleted at the end of this block, so the theme set below can be used
        // only within it.
        QTemporaryDir themes;
        QDir(themes.path()).mkpath(QStringLiteral("bench/scalable"));
        // Returns true only if the file opened and every byte was accepted. QFile does not create
        // missing directories, so mkpath() has to run first.
        auto write = [&themes](const QString &name, const QByteArray &bytes) {
            QFile file(QDir(themes.path()).filePath(name));
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        if (!write(QStringLiteral("bench/index.theme"),
                   "[Icon "
                   "Theme]\nName=bench\nDirectories=scalable\n\n[scalable]\nSize=16\nType=Scalable\nMinSize=1\nMaxSize="
                   "256\n")
            || !write(QStringLiteral("bench/scalable/view-refresh.svg"),
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\"><path d=\"M8 1a7 7 0 1 0 7 "
                      "7h-2a5 5 0 1 1-5-5z\" fill=\"#3070c0\"/></svg>")) {
            std::fprintf(stderr, "could not write the icon theme\n");
            return 1;
        }
        QIcon::setThemeSearchPaths({themes.path()});
        QIcon::setThemeName(QStringLiteral("bench"));
        if (!QIcon::hasThemeIcon(QStringLiteral("view-refresh"))) {
            std::fprintf(stderr, "the icon theme has no view-refresh icon\n");
            return 1;
        }
        QWidget host;
        host.resize(200, 60);
        auto *busy = new UxBusyIndicatorWidget(&host);
        busy->setGeometry(0, 0, 22, 22);
        auto *progress = new QProgressBar(&host);
        // A range from 0 to 0 is what puts a QProgressBar into its busy state.
        progress->setRange(0, 0);
        progress->setGeometry(0, 30, 100, 22);
        host.show();
        QApplication::processEvents();
        bench.compare(
            QStringLiteral("busy indicator frame vs busy QProgressBar frame"), [&] { busy->repaint(); },
            [&] { progress->repaint(); }, 200);
    }

    // LEDs keep one pixmap per state: a repaint draws it; a change rebuilds it once.
    {
        QWidget host;
        host.resize(200, 60);
        auto *led = new UxLed(Qt::green, &host);
        led->setGeometry(0, 0, 24, 24);
        auto *radio = new QRadioButton(&host);
        radio->setGeometry(40, 0, 24, 24);
        radio->setChecked(true);
        host.show();
        QApplication::processEvents();
        bench.compare(
            QStringLiteral("LED repaint from its cache vs QRadioButton"), [&] { led->repaint(); },
            [&] { radio->repaint(); }, 500);
        // False stands for the green the LED was built with, so the first flip is already a real
        // change of colour, and so is each later one.
        bool red = false;
        bench.compare(
            QStringLiteral("LED repaint after a colour change vs cached repaint"),
            [&] {
                red = !red;
                led->setColor(red ? Qt::red : Qt::green);
                led->repaint();
            },
            [&] { led->repaint(); }, 500);
        // The flag still matches the LED's colour after the case above, so the flips below remain
        // real changes. 64 x 64 has about seven times the pixels of 24 x 24 (4096 against 576).
        led->resize(64, 64);
        bench.compare(
            QStringLiteral("64 px LED: rebuilt vs cached"),
            [&] {
                red = !red;
                led->setColor(red ? Qt::red : Qt::green);
                led->repaint();
            },
            [&] { led->repaint(); }, 500);
    }
    return bench.finish();
}
