#pragma once

#include <QColor>
#include <QPixmap>

class QDrag;
class QMimeData;
class QObject;

// Colour drag data shared by the colour widgets: the colour datum, plus its "#rrggbb" name as
// text for targets that only read text.
void writeColorMimeData(QMimeData *mime, const QColor &color);
bool canDecodeColorMimeData(const QMimeData *mime);
QColor readColorMimeData(const QMimeData *mime);
// A drag owned by source, carrying the colour, with a small swatch as its pixmap.
QDrag *createColorDrag(const QColor &color, QObject *source);

// The 16 × 16 checkerboard tile shown under colours that are not opaque.
QPixmap colorCheckerboard();
