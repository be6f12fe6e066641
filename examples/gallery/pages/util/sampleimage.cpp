/*
 * Paints a fixed scene from back to front, so that later shapes cover earlier ones.
 */
#include "sampleimage.h"

#include <QLinearGradient>
#include <QPainter>

QPixmap sampleLandscape()
{
    // Starts uninitialised; the sky (rows 0 to 399) and the sea (rows 400 to 639) together cover
    // every pixel.
    QPixmap pixmap(960, 640);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 400);
    sky.setColorAt(0, QColor(60, 110, 190));
    sky.setColorAt(1, QColor(250, 200, 150));
    painter.fillRect(0, 0, 960, 400, sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 230, 120));
    painter.drawEllipse(QPoint(700, 300), 70, 70);
    QLinearGradient sea(0, 400, 0, 640);
    sea.setColorAt(0, QColor(30, 90, 120));
    sea.setColorAt(1, QColor(10, 40, 60));
    painter.fillRect(0, 400, 960, 240, sea);
    painter.setBrush(QColor(40, 70, 40));
    painter.drawPolygon(
        QPolygon({QPoint(0, 400), QPoint(160, 250), QPoint(300, 330), QPoint(420, 220), QPoint(600, 400)}));
    painter.setBrush(QColor(240, 240, 240));
    // Staggers five bars: x runs 80, 230, 380, 530, 680 while y alternates between 470 and 510.
    for (int i = 0; i < 5; ++i)
        painter.drawRect(80 + i * 150, 470 + (i % 2) * 40, 60, 14);
    return pixmap;
}
