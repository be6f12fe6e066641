/*
 * Both functions rewrite the image in place, row by row: a null image is left alone, and another
 * format is first converted to ARGB32, so that each scan line can be read as an array of QRgb.
 */
#include "display/uximageeffects.h"

#include <QImage>

namespace UxImageEffects
{
void toGray(QImage &image, double value)
{
    if (image.isNull())
        return;
    if (image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    const int f = int(value * 255);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            const int r = qRed(pixel);
            const int g = qGreen(pixel);
            const int b = qBlue(pixel);
            // The weights add up to 32, so the shift by 5 divides by their sum without floating
            // point: pure red of 255 gives 2805 >> 5 = 87.
            const int gray = (11 * r + 16 * g + 5 * b) >> 5;
            line[x] = qRgba((f * gray + (255 - f) * r) >> 8, (f * gray + (255 - f) * g) >> 8,
                            (f * gray + (255 - f) * b) >> 8, qAlpha(pixel));
        }
    }
}

void semiTransparent(QImage &image)
{
    if (image.isNull())
        return;
    if (image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), qAlpha(line[x]) >> 1);
    }
}
}
