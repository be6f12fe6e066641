/*
 * Wraps a UxRatingPainter in a frame widget that shows a rating, previews the one under the
 * pointer and sets it on a left click. Mouse events go through UxRatingWidgetPrivate::ratingAt,
 * which turns the painter's raw hit into the value a click there would give. Press and move store
 * that value in hoverRating, and paintEvent hands it to the painter together with the rating.
 * Display settings live in the painter alone, so their setters forward and schedule a repaint.
 */
#include "uxratingwidget.h"

#include "uxratingpainter.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

class UxRatingWidgetPrivate
{
    Q_DECLARE_PUBLIC(UxRatingWidget)
public:
    explicit UxRatingWidgetPrivate(UxRatingWidget *q)
        : q_ptr(q)
    {
    }

    int ratingAt(const QPoint &pos) const;

    UxRatingWidget *const q_ptr;
    int rating = 0;
    // Negative means no hover. ratingAt can return -2 as well as -1, so test the sign rather than
    // compare with -1.
    int hoverRating = -1;
    // Feeds sizeHint() only; the drawn star size follows from contentsRect().
    int pixmapSize = 16;
    UxRatingPainter painter;
};

// With half steps, repeated clicks on the last star lower the rating. Pointing at the third star
// with rating 6 gives 5; with 5 the hit rounds to 6, which is rating + 1, and gives 4; with 4 it
// gives 6 again. A raw 0 skips this and stays 0, and a miss of -1 becomes -2.
int UxRatingWidgetPrivate::ratingAt(const QPoint &pos) const
{
    Q_Q(const UxRatingWidget);
    int r = painter.ratingFromPosition(q->contentsRect(), pos);
    if (painter.halfStepsEnabled() && r != 0) {
        // Up to the next whole star; clicking the last full star (or a trailing half) halves it.
        r = r + r % 2;
        if (r == rating || r == rating + 1)
            r = rating - 1;
    }
    return r;
}

UxRatingWidget::UxRatingWidget(QWidget *parent)
    : QFrame(parent)
    , d_ptr(new UxRatingWidgetPrivate(this))
{
    // Without tracking, move events arrive only while a button is held and there would be no hover
    // preview.
    setMouseTracking(true);
}

UxRatingWidget::~UxRatingWidget() = default;

int UxRatingWidget::rating() const
{
    Q_D(const UxRatingWidget);
    return d->rating;
}

int UxRatingWidget::maxRating() const
{
    Q_D(const UxRatingWidget);
    return d->painter.maxRating();
}

Qt::Alignment UxRatingWidget::alignment() const
{
    Q_D(const UxRatingWidget);
    return d->painter.alignment();
}

Qt::LayoutDirection UxRatingWidget::layoutDirection() const
{
    Q_D(const UxRatingWidget);
    return d->painter.layoutDirection();
}

int UxRatingWidget::spacing() const
{
    Q_D(const UxRatingWidget);
    return d->painter.spacing();
}

bool UxRatingWidget::halfStepsEnabled() const
{
    Q_D(const UxRatingWidget);
    return d->painter.halfStepsEnabled();
}

QIcon UxRatingWidget::icon() const
{
    Q_D(const UxRatingWidget);
    return d->painter.icon();
}

// The early return means ratingChanged is emitted for real changes only, which also ends loops
// between connected objects. The value is not bounded here; the painter bounds it when drawing.
void UxRatingWidget::setRating(int rating)
{
    Q_D(UxRatingWidget);
    if (rating == d->rating)
        return;
    d->rating = rating;
    // Equal values make the painter leave out the hover look until the pointer moves again.
    d->hoverRating = rating;
    Q_EMIT ratingChanged(rating);
    update();
}

void UxRatingWidget::setMaxRating(int max)
{
    Q_D(UxRatingWidget);
    d->painter.setMaxRating(max);
    update();
}

void UxRatingWidget::setHalfStepsEnabled(bool enabled)
{
    Q_D(UxRatingWidget);
    d->painter.setHalfStepsEnabled(enabled);
    update();
}

void UxRatingWidget::setSpacing(int spacing)
{
    Q_D(UxRatingWidget);
    d->painter.setSpacing(spacing);
    update();
}

void UxRatingWidget::setAlignment(Qt::Alignment align)
{
    Q_D(UxRatingWidget);
    d->painter.setAlignment(align);
    update();
}

void UxRatingWidget::setLayoutDirection(Qt::LayoutDirection direction)
{
    Q_D(UxRatingWidget);
    d->painter.setLayoutDirection(direction);
    update();
}

void UxRatingWidget::setIcon(const QIcon &icon)
{
    Q_D(UxRatingWidget);
    d->painter.setIcon(icon);
    update();
}

void UxRatingWidget::setCustomPixmap(const QPixmap &pixmap)
{
    Q_D(UxRatingWidget);
    d->painter.setCustomPixmap(pixmap);
    update();
}

void UxRatingWidget::setPixmapSize(int size)
{
    Q_D(UxRatingWidget);
    d->pixmapSize = size;
    updateGeometry();
}

// Room for the full row at the preferred star size, plus the frame on both sides: 5 stars of 16
// with spacing 2 and a frame of 1 give 80 + 8 + 2 = 90 by 18. A custom pixmap replaces pixmapSize
// with its own logical size, so 48 pixels at ratio 2 count as 24.
QSize UxRatingWidget::sizeHint() const
{
    Q_D(const UxRatingWidget);
    const int frame = 2 * frameWidth();
    const int n = d->painter.halfStepsEnabled() ? d->painter.maxRating() / 2 : d->painter.maxRating();
    if (n <= 0)
        return QSize(frame, frame);
    QSize star(qMax(0, d->pixmapSize), qMax(0, d->pixmapSize));
    const QPixmap custom = d->painter.customPixmap();
    if (!custom.isNull())
        star = QSize(int(std::lround(custom.width() / custom.devicePixelRatio())),
                     int(std::lround(custom.height() / custom.devicePixelRatio())));
    // Huge counts or sizes are bounded to what a widget can be.
    const qint64 width = qint64(star.width()) * n + qint64(n - 1) * d->painter.spacing() + frame;
    const qint64 height = qint64(star.height()) + frame;
    return QSize(int(qMin<qint64>(width, QWIDGETSIZE_MAX)), int(qMin<qint64>(height, QWIDGETSIZE_MAX)));
}

void UxRatingWidget::mousePressEvent(QMouseEvent *event)
{
    Q_D(UxRatingWidget);
    if (event->button() != Qt::LeftButton)
        return;
    const int r = d->ratingAt(event->position().toPoint());
    d->hoverRating = r;
    // A click outside the stars only clears the hover and leaves the rating alone.
    if (r >= 0)
        setRating(r);
    update();
}

// Repaints only when the previewed value changes, not on each pixel of movement.
void UxRatingWidget::mouseMoveEvent(QMouseEvent *event)
{
    Q_D(UxRatingWidget);
    const int r = d->ratingAt(event->position().toPoint());
    if (r != d->hoverRating) {
        d->hoverRating = r;
        update();
    }
}

void UxRatingWidget::leaveEvent(QEvent *)
{
    Q_D(UxRatingWidget);
    d->hoverRating = -1;
    update();
}

void UxRatingWidget::paintEvent(QPaintEvent *event)
{
    Q_D(UxRatingWidget);
    // The frame is drawn before the QPainter below is opened, since a widget can have only one
    // active painter at a time.
    QFrame::paintEvent(event);
    QPainter p(this);
    // The enabled state is copied on each paint, so the painter follows the widget without
    // tracking change events.
    d->painter.setEnabled(isEnabled());
    d->painter.paint(&p, contentsRect(), d->rating, d->hoverRating);
}

void UxRatingWidget::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
}
