/*
 * Times the repaint of a two-dimensional colour plane drawn with two gradients, against filling an
 * image of the same size pixel by pixel. Both sides use the same hue and run at full screen size
 * and then at a quarter of that area. At the end, a paint counter and one pixel of the image
 * confirm that both sides really drew something.
 */
#include <benchharness.h>

#include <UxXYSelector>

#include <QApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <cstdio>

namespace
{
const QColor hue = QColor::fromHsv(200, 255, 255);

// Saturation grows to the right (white to the hue), value upwards (black at the bottom).
class SaturationValuePlane : public UxXYSelector
{
protected:
    void drawContents(QPainter *painter) override
    {
        const QRect rect = contentsRect();
        QLinearGradient saturation(rect.topLeft(), rect.topRight());
        saturation.setColorAt(0, Qt::white);
        saturation.setColorAt(1, hue);
        painter->fillRect(rect, saturation);
        // The second gradient is laid over the first and runs from clear to opaque black, so it
        // only darkens what is there. The saturation fill must therefore come first.
        QLinearGradient value(rect.topLeft(), rect.bottomLeft());
        value.setColorAt(0, Qt::transparent);
        value.setColorAt(1, Qt::black);
        painter->fillRect(rect, value);
        ++paints;
    }

public:
    int paints = 0;
};

// The same plane, pixel by pixel: the top row (saturation) once, then each row darkened by
// its value in fixed-point arithmetic.
void paintPlane(QImage &image)
{
    const int w = image.width();
    const int h = image.height();
    QList<int> red(w), green(w), blue(w);
    for (int x = 0; x < w; ++x) {
        // The weight s runs from 0 to 256, and qMax() avoids a division by zero for an image one
        // pixel wide. With a width of 101, x = 50 gives s = 128, half white and half hue. The sums
        // stay scaled by 256.
        const int s = x * 256 / qMax(1, w - 1);
        red[x] = 255 * (256 - s) + hue.red() * s;
        green[x] = 255 * (256 - s) + hue.green() * s;
        blue[x] = 255 * (256 - s) + hue.blue() * s;
    }
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        // Runs from 256 in the top row to 0 in the bottom one. The product then carries two
        // factors of 256, which the shift by 16 removes: 255 * 256 * 256 >> 16 is 255 again, and
        // the product fits an int.
        const int value = 256 - y * 256 / qMax(1, h - 1);
        for (int x = 0; x < w; ++x)
            line[x] = qRgb(red[x] * value >> 16, green[x] * value >> 16, blue[x] * value >> 16);
    }
}
}

int main(int argc, char **argv)
{
    BenchHarness bench(argc, argv, "Value selectors");
    const QSize screen = QGuiApplication::primaryScreen()->size();

    SaturationValuePlane plane;
    plane.setRange(0, 0, 255, 255);
    plane.setValues(180, 200);
    plane.resize(screen);
    plane.show();
    QApplication::processEvents();

    QImage image(screen, QImage::Format_RGB32);
    bench.compare(
        QStringLiteral("2-D gradient selector, full-screen repaint (%1x%2)").arg(screen.width()).arg(screen.height()),
        [&] { plane.repaint(); }, [&] { paintPlane(image); }, 20);

    // A quarter of the area, to show how the cost follows the pixel count.
    plane.resize(screen / 2);
    QImage quarter(screen / 2, QImage::Format_RGB32);
    // Handles the resize and its own repaint now, so that neither is counted in the first timed
    // run.
    QApplication::processEvents();
    bench.compare(
        QStringLiteral("2-D gradient selector, quarter-screen repaint"), [&] { plane.repaint(); },
        [&] { paintPlane(quarter); }, 20);

    // The top left corner has no saturation and full value, so it must be almost white.
    if (plane.paints == 0 || qGray(image.pixel(0, 0)) < 250) {
        std::fprintf(stderr, "case failed: nothing painted\n");
        return 1;
    }
    return bench.finish();
}
