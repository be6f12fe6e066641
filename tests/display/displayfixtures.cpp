/*
 * Supplies the display tests with made-up input: an icon theme from built-in resources, GIF files
 * put together byte by byte, and images made of coloured squares. It also has a scanner that
 * reports where matching pixels lie in one row. An animation is a header with the palette followed
 * by one block for each frame, whose pixels pass through the LZW packer.
 */
#include "displayfixtures.h"

#include <QFile>
#include <QIcon>
#include <QPainter>

// Q_INIT_RESOURCE must not be used inside a namespace, hence this function outside the ones below.
static void initDisplayIcons()
{
    Q_INIT_RESOURCE(displayicons);
}

namespace
{
// GIF stores numbers low byte first: 300 becomes 0x2c, 0x01.
void put16(QByteArray &out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

// LZW data for 2-bit pixels that never grows past 3-bit codes: a clear code before every two
// pixels keeps the code table from filling up. Bigger than real compression, but plain and valid.
QByteArray lzwData(const QList<int> &pixels)
{
    QByteArray bytes;
    quint32 bitBuffer = 0;
    int bitCount = 0;
    auto emitCode = [&](int code) {
        // Codes fill each byte from its lowest bit. Clear code 4 and two pixels of value 1 give 4
        // + (1 << 3) + (1 << 6) = 76, so byte 0x4c is written and one bit stays in the buffer.
        bitBuffer |= quint32(code) << bitCount;
        bitCount += 3;
        while (bitCount >= 8) {
            bytes.append(char(bitBuffer & 0xff));
            bitBuffer >>= 8;
            bitCount -= 8;
        }
    };
    // Two-bit pixels take the values 0 to 3, so the format puts the clear code at 4 and the end
    // code at 5.
    const int clearCode = 4;
    const int endCode = 5;
    for (int i = 0; i < pixels.size(); ++i) {
        if (i % 2 == 0)
            emitCode(clearCode);
        emitCode(pixels.at(i));
    }
    emitCode(endCode);
    // Writes the bits left over from the last code, padded with zeros.
    if (bitCount > 0)
        bytes.append(char(bitBuffer & 0xff));

    QByteArray blocks;
    // A length byte precedes each piece and can say no more than 255. The zero length after the
    // loop ends the data.
    for (int offset = 0; offset < bytes.size(); offset += 255) {
        const QByteArray chunk = bytes.mid(offset, 255);
        blocks.append(char(chunk.size()));
        blocks.append(chunk);
    }
    blocks.append(char(0));
    return blocks;
}

QByteArray gifHeader(int size, const QList<QColor> &palette)
{
    QByteArray out("GIF89a");
    put16(out, size);
    put16(out, size);
    out.append(char(0x91)); // global colour table of 4 entries
    out.append(char(0));
    out.append(char(0));
    for (int i = 0; i < 4; ++i) {
        // The table always has four entries, so missing colours are filled up with black.
        const QColor c = palette.value(i, Qt::black);
        out.append(char(c.red()));
        out.append(char(c.green()));
        out.append(char(c.blue()));
    }
    return out;
}
}

namespace DisplayFixtures
{
void installTheme(const QString &name)
{
    // Makes the resources available before the search path points at them.
    initDisplayIcons();
    QIcon::setThemeSearchPaths({QStringLiteral(":/displayicons")});
    QIcon::setThemeName(name);
}

void uninstallTheme()
{
    QIcon::setThemeName(QString());
    QIcon::setThemeSearchPaths({});
}

QByteArray animatedGif(const QList<QColor> &frames, int size, int delayCs, bool loop)
{
    // Each frame uses its own number as its colour index, and the palette holds four.
    Q_ASSERT(frames.size() <= 4);
    QByteArray out = gifHeader(size, frames);
    if (loop) {
        out.append("\x21\xff\x0bNETSCAPE2.0\x03\x01", 16);
        // A repeat count of zero means looping without end.
        put16(out, 0);
        out.append(char(0));
    }
    for (int frame = 0; frame < frames.size(); ++frame) {
        out.append("\x21\xf9\x04", 3);
        out.append(char(0x04)); // keep the frame, no transparency
        // In hundredths of a second, so 10 is a tenth of a second.
        put16(out, delayCs);
        out.append(char(0));
        out.append(char(0));
        out.append(char(0x2c));
        put16(out, 0);
        put16(out, 0);
        put16(out, size);
        put16(out, size);
        out.append(char(0));
        out.append(char(2)); // minimum code size
        out.append(lzwData(QList<int>(size * size, frame)));
    }
    out.append(char(0x3b));
    return out;
}

// Header and image description are complete, so a reader gets as far as the pixel data before it
// runs out of bytes.
QByteArray truncatedGif()
{
    QByteArray out = gifHeader(8, {Qt::red, Qt::green});
    out.append(char(0x2c));
    put16(out, 0);
    put16(out, 0);
    put16(out, 8);
    put16(out, 8);
    out.append(char(0));
    out.append(char(2));
    out.append(char(0x7f)); // announces 127 bytes of data, then the file ends
    out.append("\x54\x03", 2);
    return out;
}

// True only if the file opened and all bytes were accepted; an existing file is overwritten.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QImage strip(int side, int columns, int rows, const QList<QColor> &colours)
{
    QImage image(side * columns, side * rows, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            painter.fillRect(column * side, row * side, side, side,
                             colours.at((row * columns + column) % colours.size()));
    }
    return image;
}

// Returns first and last column of each run, both inclusive. The row y has to lie inside the
// image.
QList<QPair<int, int>> runs(const QImage &image, int y, const std::function<bool(QRgb)> &matches)
{
    QList<QPair<int, int>> result;
    int start = -1;
    // Goes one step past the last column so that a run touching the right edge is closed: in a
    // width of 5 with hits at 3 and 4, x = 5 adds {3, 4}.
    for (int x = 0; x <= image.width(); ++x) {
        const bool hit = x < image.width() && matches(image.pixel(x, y));
        if (hit && start < 0)
            start = x;
        if (!hit && start >= 0) {
            result.append({start, x - 1});
            start = -1;
        }
    }
    return result;
}
}
