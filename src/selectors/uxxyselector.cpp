/*
 * Lets the user pick an x and a y value together by clicking, dragging or turning the wheel, and
 * shows the pair as a small circle. Pointer and wheel input joins the public setters in
 * UxXYSelectorPrivate::setValues, which bounds both values, recomputes the marker's pixel position
 * and asks for a repaint. The input handlers then emit valueChanged, which the setters do not.
 * Painting uses the stored marker position and computes it only when nothing has placed it yet.
 */
#include "uxxyselector.h"

#include "frame/uxlogging.h"
#include "uxselectorgeometry.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWheelEvent>

class UxXYSelectorPrivate
{
    Q_DECLARE_PUBLIC(UxXYSelector)
public:
    explicit UxXYSelectorPrivate(UxXYSelector *q)
        : q_ptr(q)
    {
    }

    int frameWidth() const;
    // Takes 64-bit values so that a caller can add a step to a current value without overflowing
    // int. Narrowing happens only after bounding by int limits.
    void setValues(qint64 x, qint64 y);
    void placeMarker();

    UxXYSelector *const q_ptr;
    int xValue = 0;
    int yValue = 0;
    int minX = 0;
    int maxX = 100;
    int minY = 0;
    int maxY = 100;
    // Placed for the start values (0, 0) on first paint, until a setter places it.
    bool markerPlaced = false;
    int markerX = 0;
    int markerY = 0;
    QColor markerColor = Qt::white;
};

namespace
{
qint64 bounded(qint64 value, qint64 minimum, qint64 maximum)
{
    if (value > maximum)
        return maximum;
    if (value < minimum)
        return minimum;
    return value;
}
}

int UxXYSelectorPrivate::frameWidth() const
{
    Q_Q(const UxXYSelector);
    return q->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, q);
}

void UxXYSelectorPrivate::setValues(qint64 x, qint64 y)
{
    Q_Q(UxXYSelector);
    xValue = int(bounded(x, minX, maxX));
    yValue = int(bounded(y, minY, maxY));
    placeMarker();
    q->update();
}

// The result depends on the widget size and the style's frame width at the time of the call.
void UxXYSelectorPrivate::placeMarker()
{
    Q_Q(UxXYSelector);
    const int f = frameWidth();
    const qint64 width = q->width() - 2 * f;
    const qint64 height = q->height() - 2 * f;
    const qint64 px = f + UxSelectorGeometry::offsetOfValue(xValue, minX, maxX, width);
    // Measured from the bottom edge, so that a larger offset lands higher up in the widget.
    const qint64 py = q->height() - f - UxSelectorGeometry::offsetOfValue(yValue, minY, maxY, height);
    // In a widget narrower than its frame the bounds cross; the frame's corner wins.
    markerX = int(qMax<qint64>(f, qMin<qint64>(px, q->width() - f)));
    // With a height of 3 and a frame of 2 the lower bound is 1: qMin gives at most 1, then qMax
    // lifts it to 2.
    markerY = int(qMax<qint64>(f, qMin<qint64>(py, q->height() - f)));
    markerPlaced = true;
}

UxXYSelector::UxXYSelector(QWidget *parent)
    : QWidget(parent)
    , d_ptr(new UxXYSelectorPrivate(this))
{
}

UxXYSelector::~UxXYSelector() = default;

// Both axes are checked before anything is stored, so a refused range leaves all four limits as
// they were.
void UxXYSelector::setRange(int minX, int minY, int maxX, int maxY)
{
    Q_D(UxXYSelector);
    if (minX == maxX) {
        qCWarning(tandrilLog) << "UxXYSelector::setRange invalid range: " << maxX << " == " << minX << " (for X) ";
        return;
    }
    if (minY == maxY) {
        qCWarning(tandrilLog) << "UxXYSelector::setRange invalid range: " << maxY << " == " << minY << " (for Y) ";
        return;
    }
    d->minX = minX;
    d->maxX = maxX;
    d->minY = minY;
    d->maxY = maxY;
    const int f = d->frameWidth();
    d->markerX = f;
    d->markerY = f;
    d->markerPlaced = true;
}

void UxXYSelector::setValues(int x, int y)
{
    Q_D(UxXYSelector);
    d->setValues(x, y);
}

void UxXYSelector::setXValue(int x)
{
    Q_D(UxXYSelector);
    // The unchanged y takes the common path too, so it is bounded again by the limits now in
    // force.
    d->setValues(x, d->yValue);
}

void UxXYSelector::setYValue(int y)
{
    Q_D(UxXYSelector);
    d->setValues(d->xValue, y);
}

int UxXYSelector::xValue() const
{
    Q_D(const UxXYSelector);
    return d->xValue;
}

int UxXYSelector::yValue() const
{
    Q_D(const UxXYSelector);
    return d->yValue;
}

void UxXYSelector::setMarkerColor(const QColor &color)
{
    Q_D(UxXYSelector);
    d->markerColor = color;
}

// QWidget::contentsRect is not virtual, so this version is used only in calls made through
// UxXYSelector or a class derived from it.
QRect UxXYSelector::contentsRect() const
{
    Q_D(const UxXYSelector);
    const int f = d->frameWidth();
    return QRect(f, f, width() - 2 * f, height() - 2 * f);
}

// A position outside the contents, as when a drag leaves the widget, ends at the nearest limit
// because both results are bounded.
void UxXYSelector::valuesFromPosition(int x, int y, int &xVal, int &yVal) const
{
    Q_D(const UxXYSelector);
    const int f = d->frameWidth();
    const qint64 width = qint64(this->width()) - 2 * f;
    const qint64 height = qint64(this->height()) - 2 * f;
    const qint64 xv = UxSelectorGeometry::valueOfOffset(qint64(x) - f, d->minX, d->maxX, width);
    // y grows downwards while values grow upwards: map from the top against maxY.
    const qint64 yv = UxSelectorGeometry::valueOfOffset(qint64(y) - f, d->maxY, d->minY, height);
    xVal = int(bounded(xv, d->minX, d->maxX));
    // A widget without any height inside its frame has no position to map, so minY is taken.
    yVal = int(bounded(height > 0 ? yv : d->minY, d->minY, d->maxY));
}

QSize UxXYSelector::minimumSizeHint() const
{
    Q_D(const UxXYSelector);
    const int f = d->frameWidth();
    return QSize(2 * f, 2 * f);
}

// An empty hook: paintEvent calls it before the marker and the frame, so whatever is painted here
// lies beneath both.
void UxXYSelector::drawContents(QPainter *) { }

void UxXYSelector::drawMarker(QPainter *painter, int x, int y)
{
    Q_D(UxXYSelector);
    painter->setPen(QPen(d->markerColor));
    painter->drawEllipse(x - 4, y - 4, 8, 8);
}

void UxXYSelector::mousePressEvent(QMouseEvent *event)
{
    mouseMoveEvent(event);
}

void UxXYSelector::mouseMoveEvent(QMouseEvent *event)
{
    Q_D(UxXYSelector);
    const QPoint pos = event->position().toPoint();
    int x = 0;
    int y = 0;
    valuesFromPosition(pos.x(), pos.y(), x, y);
    d->setValues(x, y);
    // Reports the stored values, which are already bounded, and does so even when the pair has not
    // changed.
    Q_EMIT valueChanged(d->xValue, d->yValue);
}

void UxXYSelector::wheelEvent(QWheelEvent *event)
{
    Q_D(UxXYSelector);
    const QPoint delta = event->angleDelta();
    // One wheel notch is 120 units, so a delta of 240 adds 2. The sum is made in 64 bits: a notch
    // up from the largest int is bounded instead of wrapping round.
    d->setValues(qint64(d->xValue) + delta.x() / 120, qint64(d->yValue) + delta.y() / 120);
    Q_EMIT valueChanged(d->xValue, d->yValue);
}

void UxXYSelector::paintEvent(QPaintEvent *)
{
    Q_D(UxXYSelector);
    if (!d->markerPlaced)
        d->placeMarker();
    QPainter painter(this);
    drawContents(&painter);
    drawMarker(&painter, d->markerX, d->markerY);
    QStyleOptionFrame option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, this);
}
