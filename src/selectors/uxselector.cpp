/*
 * Implements a slider shown as a strip with an arrow running along one side. Mouse positions are
 * turned into values by setValueFromPosition(), and arrowPosition() turns the value back into a
 * place for the arrow; both leave the same margin at the strip's ends. Painting goes from the
 * frame to drawContents(), which subclasses fill within contentsRect(), and ends with the arrow.
 * The arrow's style element also records which side of the strip it runs on, so the geometry code
 * and the frame both depend on it.
 */
#include "uxselector.h"

#include "uxselectorgeometry.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWheelEvent>

namespace
{
constexpr int arrowSize = 5;
}

class UxSelectorPrivate
{
    Q_DECLARE_PUBLIC(UxSelector)
public:
    UxSelectorPrivate(UxSelector *q, Qt::Orientation orientation)
        : q_ptr(q)
        , arrow(orientation == Qt::Vertical ? QStyle::PE_IndicatorArrowLeft : QStyle::PE_IndicatorArrowUp)
    {
    }

    int frameWidth() const;
    // The margin at each end of the strip is at least the arrow's size, so an arrow centred on the
    // first or last value is not cut off.
    int arrowIndent() const { return qMax(frameWidth(), arrowSize); }
    QPoint arrowPosition() const;
    void setValueFromPosition(const QPointF &position);

    UxSelector *const q_ptr;
    bool indent = true;
    // Up means below a horizontal strip and Down above it; Left means right of a vertical strip
    // and Right left of it. The arrow thus points at the strip.
    QStyle::PrimitiveElement arrow;
};

int UxSelectorPrivate::frameWidth() const
{
    Q_Q(const UxSelector);
    return q->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, q);
}

// Gives the point that drawArrow() centres the arrow on. With a width of 111 and a margin of 5,
// the length is 100; value 50 in 0 to 100 then gives x = 55. Vertically the offset is taken from
// the bottom: at the same height the minimum lies at y = 105 and the maximum at y = 5.
QPoint UxSelectorPrivate::arrowPosition() const
{
    Q_Q(const UxSelector);
    const int iw = arrowIndent();
    const qint64 minimum = q->minimum();
    const qint64 maximum = q->maximum();
    const qint64 value = q->value();
    if (q->orientation() == Qt::Vertical) {
        const qint64 length = q->height() - 2 * iw - 1;
        const int y = q->height() - iw - 1 - int(UxSelectorGeometry::offsetOfValue(value, minimum, maximum, length));
        const int x = arrow == QStyle::PE_IndicatorArrowRight ? 0 : q->width() - arrowSize;
        return QPoint(x, y);
    }
    const qint64 length = q->width() - 2 * iw - 1;
    const int x = iw + int(UxSelectorGeometry::offsetOfValue(value, minimum, maximum, length));
    const int y = arrow == QStyle::PE_IndicatorArrowDown ? 0 : q->height() - arrowSize;
    return QPoint(x, y);
}

// Sets the value that belongs to a point in widget coordinates. With a width of 110, a margin of 5
// and a range of 0 to 255, x = 55 is offset 50 of 100 and gives 127. A vertical offset is counted
// from the bottom, so values rise upwards.
void UxSelectorPrivate::setValueFromPosition(const QPointF &position)
{
    Q_Q(UxSelector);
    const QPoint pos = position.toPoint();
    const int iw = arrowIndent();
    qint64 offset = 0;
    qint64 length = 0;
    if (q->orientation() == Qt::Vertical) {
        offset = q->height() - pos.y() - iw;
        length = q->height() - 2 * iw;
    } else {
        offset = pos.x() - iw;
        length = q->width() - 2 * iw;
    }
    const qint64 value = UxSelectorGeometry::valueOfOffset(offset, q->minimum(), q->maximum(), length);
    // A point in the margins gives a value just outside the range: in that example x = 0 gives -2,
    // which becomes 0. Bounding in 64 bits comes before the cast, so the result fits an int.
    q->setValue(int(qBound(qint64(q->minimum()), value, qint64(q->maximum()))));
    q->update();
}

UxSelector::UxSelector(QWidget *parent)
    : UxSelector(Qt::Horizontal, parent)
{
}

UxSelector::UxSelector(Qt::Orientation orientation, QWidget *parent)
    : QAbstractSlider(parent)
    , d_ptr(new UxSelectorPrivate(this, orientation))
{
    // QAbstractSlider starts out vertical, so the orientation has to be set even for the
    // horizontal default.
    setOrientation(orientation);
}

UxSelector::~UxSelector() = default;

void UxSelector::setIndent(bool indent)
{
    Q_D(UxSelector);
    d->indent = indent;
}

bool UxSelector::indent() const
{
    Q_D(const UxSelector);
    return d->indent;
}

// Only two arrows suit each orientation, so a direction across it is mapped to one of them: on a
// horizontal selector Left becomes Down and Right becomes Up. NoArrow keeps the present arrow.
void UxSelector::setArrowDirection(Qt::ArrowType direction)
{
    Q_D(UxSelector);
    const bool horizontal = orientation() == Qt::Horizontal;
    switch (direction) {
    case Qt::UpArrow:
        d->arrow = horizontal ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowLeft;
        break;
    case Qt::DownArrow:
        d->arrow = horizontal ? QStyle::PE_IndicatorArrowDown : QStyle::PE_IndicatorArrowRight;
        break;
    case Qt::LeftArrow:
        d->arrow = horizontal ? QStyle::PE_IndicatorArrowDown : QStyle::PE_IndicatorArrowLeft;
        break;
    case Qt::RightArrow:
        d->arrow = horizontal ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowRight;
        break;
    case Qt::NoArrow:
        break;
    }
}

Qt::ArrowType UxSelector::arrowDirection() const
{
    Q_D(const UxSelector);
    switch (d->arrow) {
    case QStyle::PE_IndicatorArrowDown:
        return Qt::DownArrow;
    case QStyle::PE_IndicatorArrowLeft:
        return Qt::LeftArrow;
    case QStyle::PE_IndicatorArrowRight:
        return Qt::RightArrow;
    default:
        return Qt::UpArrow;
    }
}

// The strip that is left after the frame, the arrow's lane and the end margins. At 200 by 30 with
// a frame of 2 and the arrow below, it is (5, 2) with size 190 by 21; with the arrow above, y
// becomes 7. Very small widgets can give an empty rectangle, which drawContents() has to expect.
QRect UxSelector::contentsRect() const
{
    Q_D(const UxSelector);
    const int w = d->indent ? d->frameWidth() : 0;
    const int iw = qMax(w, arrowSize);
    const int W = width();
    const int H = height();
    if (orientation() == Qt::Vertical) {
        const int x = d->arrow == QStyle::PE_IndicatorArrowRight ? w + arrowSize : w;
        return QRect(x, iw, W - 2 * w - arrowSize, H - 2 * iw);
    }
    const int y = d->arrow == QStyle::PE_IndicatorArrowUp ? w : w + arrowSize;
    return QRect(iw, y, W - 2 * iw, H - 2 * w - arrowSize);
}

void UxSelector::drawContents(QPainter *) { }

void UxSelector::drawArrow(QPainter *painter, const QPoint &pos)
{
    Q_D(UxSelector);
    painter->setPen(QPen());
    painter->setBrush(QBrush(palette().color(QPalette::ButtonText)));
    QStyleOption option;
    // Moving back by 2 centres the 5 pixel arrow on the point: a y of 55 covers 53 to 57.
    if (orientation() == Qt::Vertical)
        option.rect = QRect(pos.x(), pos.y() - 2, arrowSize, arrowSize);
    else
        option.rect = QRect(pos.x() - 2, pos.y(), arrowSize, arrowSize);
    style()->drawPrimitive(d->arrow, &option, painter, this);
}

void UxSelector::paintEvent(QPaintEvent *)
{
    Q_D(UxSelector);
    QPainter painter(this);
    if (d->indent) {
        const int f = d->frameWidth();
        const int iw = qMax(f, arrowSize);
        QStyleOptionFrame option;
        option.initFrom(this);
        option.state = QStyle::State_Sunken;
        // The frame goes around the strip, on whichever side the arrow runs.
        if (orientation() == Qt::Vertical) {
            // The ends are drawn in by the margin less the frame width, so the frame's inner edge
            // meets contentsRect(). With a margin of 5 and a frame of 2 that is 3 pixels at each
            // end.
            if (d->arrow == QStyle::PE_IndicatorArrowRight)
                option.rect.adjust(arrowSize, iw - f, 0, f - iw);
            else
                option.rect.adjust(0, iw - f, -arrowSize, f - iw);
        } else if (d->arrow == QStyle::PE_IndicatorArrowDown) {
            option.rect.adjust(iw - f, arrowSize, f - iw, 0);
        } else {
            option.rect.adjust(iw - f, 0, f - iw, -arrowSize);
        }
        const QBrush brush = painter.brush();
        painter.setBrush(Qt::NoBrush);
        style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, this);
        painter.setBrush(brush);
    }
    drawContents(&painter);
    drawArrow(&painter, d->arrowPosition());
}

void UxSelector::mousePressEvent(QMouseEvent *event)
{
    Q_D(UxSelector);
    // The slider is marked as down before the value changes, so that Qt reports the change as a
    // slider move following the press.
    setSliderDown(true);
    d->setValueFromPosition(event->position());
}

void UxSelector::mouseMoveEvent(QMouseEvent *event)
{
    Q_D(UxSelector);
    d->setValueFromPosition(event->position());
}

void UxSelector::mouseReleaseEvent(QMouseEvent *event)
{
    Q_D(UxSelector);
    // The final value is set while the slider still counts as down; sliderReleased() then finds it
    // in place.
    d->setValueFromPosition(event->position());
    setSliderDown(false);
}

void UxSelector::wheelEvent(QWheelEvent *event)
{
    const qint64 previous = value();
    setSliderDown(true);
    // One wheel notch is 120 units and moves the value by 1, so 240 adds 2 and -120 subtracts 1.
    // The sum is 64-bit so that it cannot overflow next to the ends of the int range.
    const qint64 stepped = previous + event->angleDelta().y() / 120;
    setValue(int(qBound(qint64(minimum()), stepped, qint64(maximum()))));
    setSliderDown(false);
}
