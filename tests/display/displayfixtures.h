#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>

namespace DisplayFixtures
{
// Makes one of the fixture themes current: "displaytest" has "rating", "rating-unrated",
// "view-refresh" and "help-contextual"; "displaytest-plain" has only "rating".
void installTheme(const QString &name);
void uninstallTheme();

// The pure colours the fixture icons are drawn in.
inline QColor starColour()
{
    return QColor(255, 0, 0);
}
inline QColor unratedColour()
{
    return QColor(0, 0, 255);
}

// A real GIF file: one frame per colour, each `size` × `size`, `delayCs` hundredths of a second
// apart; looping forever when `loop` is set, played once otherwise.
QByteArray animatedGif(const QList<QColor> &frames, int size, int delayCs, bool loop);
// A GIF whose header and colour table are valid but whose only frame is cut off in its data.
QByteArray truncatedGif();
// Writes bytes to a file; false when that fails.
bool writeFile(const QString &path, const QByteArray &bytes);

// An image strip of square frames of side `side`, `columns` × `rows` of them, each filled with
// the next colour of `colours` (cycled), in row-major order.
QImage strip(int side, int columns, int rows, const QList<QColor> &colours);

// Pixel runs along row `y` of `image`: the x ranges whose pixels `matches` accepts.
QList<QPair<int, int>> runs(const QImage &image, int y, const std::function<bool(QRgb)> &matches);
}
