/*
 * Fills the strip of a selector with a linear gradient and writes a text at each end. The setters
 * store stops or texts and request a repaint; the base class's paintEvent() then calls
 * drawContents(), which fits the gradient to the current strip. Colours are kept as gradient stops
 * and nowhere else, so the colour getters read them back from there.
 */
#include "uxgradientselector.h"

#include "uxcolormimedata.h"

#include <QLinearGradient>
#include <QPainter>

class UxGradientSelectorPrivate
{
    Q_DECLARE_PUBLIC(UxGradientSelector)
public:
    explicit UxGradientSelectorPrivate(UxGradientSelector *q)
        : q_ptr(q)
    {
    }

    UxGradientSelector *const q_ptr;
    // Only the stops last between paints; the start and end points are set again in drawContents()
    // because they depend on size and orientation.
    QLinearGradient gradient;
    QString firstText;
    QString secondText;
};

namespace
{
QColor labelColor(const QColor &background)
{
    // qGray() weights green most and blue least, and ignores alpha. Yellow (255, 255, 0) gives 215
    // and a black label; pure green gives 127 and a white one.
    return qGray(background.rgb()) > 180 ? QColor(Qt::black) : QColor(Qt::white);
}
}

UxGradientSelector::UxGradientSelector(QWidget *parent)
    : UxSelector(parent)
    , d_ptr(new UxGradientSelectorPrivate(this))
{
}

UxGradientSelector::UxGradientSelector(Qt::Orientation orientation, QWidget *parent)
    : UxSelector(orientation, parent)
    , d_ptr(new UxGradientSelectorPrivate(this))
{
}

UxGradientSelector::~UxGradientSelector() = default;

void UxGradientSelector::setStops(const QGradientStops &stops)
{
    Q_D(UxGradientSelector);
    // Replaces the whole set of stops, whereas the colour setters below touch just the stops at
    // positions 0 and 1 and leave those between them alone.
    d->gradient.setStops(stops);
    update();
}

QGradientStops UxGradientSelector::stops() const
{
    Q_D(const UxGradientSelector);
    return d->gradient.stops();
}

void UxGradientSelector::setColors(const QColor &first, const QColor &second)
{
    Q_D(UxGradientSelector);
    d->gradient.setColorAt(0, first);
    d->gradient.setColorAt(1, second);
    update();
}

void UxGradientSelector::setFirstColor(const QColor &color)
{
    Q_D(UxGradientSelector);
    d->gradient.setColorAt(0, color);
    update();
}

void UxGradientSelector::setSecondColor(const QColor &color)
{
    Q_D(UxGradientSelector);
    d->gradient.setColorAt(1, color);
    update();
}

QColor UxGradientSelector::firstColor() const
{
    Q_D(const UxGradientSelector);
    // Qt reports a black to white pair when no stops were set, so the list is not empty here. With
    // a single stop, firstColor() and secondColor() return the same colour.
    return d->gradient.stops().constFirst().second;
}

QColor UxGradientSelector::secondColor() const
{
    Q_D(const UxGradientSelector);
    return d->gradient.stops().constLast().second;
}

void UxGradientSelector::setText(const QString &first, const QString &second)
{
    Q_D(UxGradientSelector);
    d->firstText = first;
    d->secondText = second;
    update();
}

void UxGradientSelector::setFirstText(const QString &text)
{
    Q_D(UxGradientSelector);
    d->firstText = text;
    update();
}

void UxGradientSelector::setSecondText(const QString &text)
{
    Q_D(UxGradientSelector);
    d->secondText = text;
    update();
}

QString UxGradientSelector::firstText() const
{
    Q_D(const UxGradientSelector);
    return d->firstText;
}

QString UxGradientSelector::secondText() const
{
    Q_D(const UxGradientSelector);
    return d->secondText;
}

QSize UxGradientSelector::minimumSize() const
{
    return sizeHint();
}

void UxGradientSelector::drawContents(QPainter *painter)
{
    Q_D(UxGradientSelector);
    const QRect rect = contentsRect();
    // A widget too small for its frame and arrow leaves no strip to paint.
    if (rect.isEmpty())
        return;
    const bool vertical = orientation() == Qt::Vertical;
    // Position 0 is at the left of a horizontal strip and at the top of a vertical one.
    d->gradient.setStart(rect.topLeft());
    d->gradient.setFinalStop(vertical ? rect.bottomLeft() : rect.topRight());
    const QBrush brush(d->gradient);
    // The tile must go down before the gradient, so that it shows through wherever the colours are
    // not opaque.
    if (!brush.isOpaque())
        painter->fillRect(rect, QBrush(colorCheckerboard()));
    painter->fillRect(rect, brush);

    const QFontMetrics metrics = painter->fontMetrics();
    const QColor firstLabel = labelColor(firstColor());
    const QColor secondLabel = labelColor(secondColor());
    painter->save();
    // Values grow upwards in a vertical selector, so the second text belongs at the top, although
    // the first colour lies there. Each pen is therefore chosen from the colour beneath the text,
    // not from the text's own number.
    if (vertical) {
        painter->setPen(firstLabel);
        // The point given to drawText() is the start of the baseline: adding the ascent keeps the
        // text below the top edge, and subtracting the descent keeps it above the bottom one. For
        // centring, a 30 pixel text in a 40 pixel strip starts 5 pixels in.
        painter->drawText(QPoint(rect.left() + (rect.width() - metrics.horizontalAdvance(d->secondText)) / 2,
                                 rect.top() + metrics.ascent() + 2),
                          d->secondText);
        painter->setPen(secondLabel);
        painter->drawText(QPoint(rect.left() + (rect.width() - metrics.horizontalAdvance(d->firstText)) / 2,
                                 rect.bottom() - metrics.descent() - 2),
                          d->firstText);
    } else {
        painter->setPen(firstLabel);
        painter->drawText(QPoint(rect.left() + 2, rect.bottom() - metrics.descent() - 2), d->firstText);
        painter->setPen(secondLabel);
        // The text's advance is subtracted so that it ends 2 pixels before the right edge.
        painter->drawText(
            QPoint(rect.right() - metrics.horizontalAdvance(d->secondText) - 2, rect.bottom() - metrics.descent() - 2),
            d->secondText);
    }
    painter->restore();
}
