/*
 * Packs a colour into mime data and reads it back, and builds drags that carry it. The reader
 * prefers the colour datum, which keeps the alpha, and falls back to the text, whose name form
 * drops it.
 */
#include "uxcolormimedata.h"

#include <QDrag>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>

void writeColorMimeData(QMimeData *mime, const QColor &color)
{
    mime->setColorData(QVariant(color));
    mime->setText(color.name());
}

bool canDecodeColorMimeData(const QMimeData *mime)
{
    if (!mime)
        return false;
    if (mime->hasColor())
        return true;
    if (mime->hasText()) {
        const QString text = mime->text();
        // Four characters is the length of the shortest form, "#rgb". The digits are not checked,
        // so readColorMimeData() can still return an invalid colour.
        return text.size() >= 4 && text.startsWith(u'#');
    }
    return false;
}

QColor readColorMimeData(const QMimeData *mime)
{
    if (!mime)
        return QColor();
    if (mime->hasColor())
        return mime->colorData().value<QColor>();
    if (canDecodeColorMimeData(mime))
        return QColor::fromString(mime->text());
    return QColor();
}

QDrag *createColorDrag(const QColor &color, QObject *source)
{
    auto *drag = new QDrag(source);
    auto *mime = new QMimeData;
    writeColorMimeData(mime, color);
    // The drag takes ownership of the mime data.
    drag->setMimeData(mime);
    QPixmap pixmap(25, 20);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    // A one-pixel outline covers one pixel more than the given size, so 24 by 19 reaches the edges
    // of the 25 by 20 pixmap.
    painter.drawRect(0, 0, 24, 19);
    painter.end();
    drag->setPixmap(pixmap);
    // The negative hot spot places the swatch 5 pixels right of and 7 below the pointer, so the
    // pointer does not cover it.
    drag->setHotSpot(QPoint(-5, -7));
    return drag;
}

QPixmap colorCheckerboard()
{
    QPixmap tile(16, 16);
    QPainter painter(&tile);
    painter.fillRect(0, 0, 8, 8, Qt::black);
    painter.fillRect(8, 8, 8, 8, Qt::black);
    painter.fillRect(0, 8, 8, 8, Qt::white);
    painter.fillRect(8, 0, 8, 8, Qt::white);
    return tile;
}
