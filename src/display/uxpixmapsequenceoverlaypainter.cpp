/*
 * Animates a pixmap sequence on top of a widget that needs no code for it. start() installs an
 * event filter on the widget and runs a timer; a timeout moves to the next frame and asks for a
 * repaint, and the filter draws that frame after the widget has painted itself. The timer pauses
 * while the widget is hidden. Changes to the sequence or its placement are made between stop() and
 * start(), so a running animation begins again at frame 0.
 */
#include "uxpixmapsequenceoverlaypainter.h"

#include "uxpixmapsequence.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class UxPixmapSequenceOverlayPainterPrivate
{
    Q_DECLARE_PUBLIC(UxPixmapSequenceOverlayPainter)
public:
    UxPixmapSequenceOverlayPainterPrivate(UxPixmapSequenceOverlayPainter *q, const UxPixmapSequence &sequence)
        : q_ptr(q)
        , sequence(sequence)
        , timer(new QTimer(q))
    {
        timer->setObjectName(QStringLiteral("frameTimer"));
        timer->setInterval(200);
    }

    QRect frameRect() const;
    void tick();
    // The order matters: stop() asks for a repaint of the old frame's area with the geometry still
    // in force, and only then does change() alter it. An animation that wasn't running stays
    // stopped.
    template<typename Change>
    void restartAround(Change change)
    {
        Q_Q(UxPixmapSequenceOverlayPainter);
        const bool wasStarted = started;
        q->stop();
        change();
        if (wasStarted)
            q->start();
    }

    UxPixmapSequenceOverlayPainter *const q_ptr;
    UxPixmapSequence sequence;
    // The widget isn't owned and may be deleted first; the guarded pointer then turns null.
    QPointer<QWidget> widget;
    Qt::Alignment alignment = Qt::AlignCenter;
    QPoint offset;
    QRect rect;
    QTimer *const timer;
    int current = 0;
    // Stays true while the widget is hidden and the timer rests, which tells the Show event to
    // resume.
    bool started = false;
};

QRect UxPixmapSequenceOverlayPainterPrivate::frameRect() const
{
    Q_Q(const UxPixmapSequenceOverlayPainter);
    const QRect base = q->rect();
    // The check keeps frameSize() from logging a warning for an empty sequence.
    const QSize size = sequence.isValid() ? sequence.frameSize() : QSize(0, 0);
    QPoint topLeft;
    // For a base 100 wide starting at 0, center() is 49, so a frame 22 wide starts at 49 - 11 =
    // 38.
    if (alignment & Qt::AlignHCenter)
        topLeft.setX(base.center().x() - size.width() / 2);
    else if (alignment & Qt::AlignRight)
        topLeft.setX(base.right() - size.width());
    else
        topLeft.setX(base.left());
    if (alignment & Qt::AlignVCenter)
        topLeft.setY(base.center().y() - size.height() / 2);
    else if (alignment & Qt::AlignBottom)
        topLeft.setY(base.bottom() - size.height());
    else
        topLeft.setY(base.top());
    return QRect(topLeft + offset, size);
}

void UxPixmapSequenceOverlayPainterPrivate::tick()
{
    // Also guards the remainder below against a frame count of 0. With 8 frames, 7 is followed by
    // 0.
    if (sequence.isEmpty())
        return;
    current = (current + 1) % sequence.frameCount();
    if (widget)
        widget->update(frameRect());
}

UxPixmapSequenceOverlayPainter::UxPixmapSequenceOverlayPainter(QObject *parent)
    : UxPixmapSequenceOverlayPainter(UxPixmapSequence(), parent)
{
}

UxPixmapSequenceOverlayPainter::UxPixmapSequenceOverlayPainter(const UxPixmapSequence &seq, QObject *parent)
    : QObject(parent)
    , d_ptr(new UxPixmapSequenceOverlayPainterPrivate(this, seq))
{
    Q_D(UxPixmapSequenceOverlayPainter);
    connect(d->timer, &QTimer::timeout, this, [d] { d->tick(); });
}

UxPixmapSequenceOverlayPainter::~UxPixmapSequenceOverlayPainter()
{
    // Takes the filter off and has the last frame painted away while the private data still
    // exists.
    stop();
}

UxPixmapSequence UxPixmapSequenceOverlayPainter::sequence() const
{
    Q_D(const UxPixmapSequenceOverlayPainter);
    return d->sequence;
}

int UxPixmapSequenceOverlayPainter::interval() const
{
    Q_D(const UxPixmapSequenceOverlayPainter);
    return d->timer->interval();
}

QRect UxPixmapSequenceOverlayPainter::rect() const
{
    Q_D(const UxPixmapSequenceOverlayPainter);
    // An explicit rectangle wins; without a valid one the frame is placed within the whole widget.
    if (d->rect.isValid())
        return d->rect;
    if (d->widget)
        return d->widget->rect();
    return QRect();
}

Qt::Alignment UxPixmapSequenceOverlayPainter::alignment() const
{
    Q_D(const UxPixmapSequenceOverlayPainter);
    return d->alignment;
}

QPoint UxPixmapSequenceOverlayPainter::offset() const
{
    Q_D(const UxPixmapSequenceOverlayPainter);
    return d->offset;
}

void UxPixmapSequenceOverlayPainter::setSequence(const UxPixmapSequence &seq)
{
    Q_D(UxPixmapSequenceOverlayPainter);
    d->restartAround([d, &seq] { d->sequence = seq; });
}

void UxPixmapSequenceOverlayPainter::setInterval(int msecs)
{
    Q_D(UxPixmapSequenceOverlayPainter);
    // No restart is needed: QTimer applies a new interval to a running timer, and the frame's
    // place doesn't change.
    d->timer->setInterval(msecs);
}

void UxPixmapSequenceOverlayPainter::setWidget(QWidget *widget)
{
    Q_D(UxPixmapSequenceOverlayPainter);
    // Must come before the pointer is replaced, or the filter would stay on the old widget. The
    // new widget shows nothing until start() is called.
    stop();
    d->widget = widget;
}

void UxPixmapSequenceOverlayPainter::setRect(const QRect &rect)
{
    Q_D(UxPixmapSequenceOverlayPainter);
    d->restartAround([d, &rect] { d->rect = rect; });
}

void UxPixmapSequenceOverlayPainter::setAlignment(Qt::Alignment align)
{
    Q_D(UxPixmapSequenceOverlayPainter);
    d->restartAround([d, align] { d->alignment = align; });
}

void UxPixmapSequenceOverlayPainter::setOffset(const QPoint &offset)
{
    Q_D(UxPixmapSequenceOverlayPainter);
    d->restartAround([d, &offset] { d->offset = offset; });
}

void UxPixmapSequenceOverlayPainter::start()
{
    Q_D(UxPixmapSequenceOverlayPainter);
    if (!d->widget)
        return;
    stop();
    d->started = true;
    d->current = 0;
    d->widget->installEventFilter(this);
    // For a hidden widget only the filter is installed; its Show event starts the timer later.
    if (d->widget->isVisible()) {
        d->timer->start();
        d->widget->update(d->frameRect());
    }
}

void UxPixmapSequenceOverlayPainter::stop()
{
    Q_D(UxPixmapSequenceOverlayPainter);
    d->timer->stop();
    // Without a running animation there is no filter to remove and no frame to clear, so a
    // repeated stop() does no harm.
    if (d->widget && d->started) {
        d->started = false;
        d->widget->removeEventFilter(this);
        d->widget->update(d->frameRect());
    }
}

bool UxPixmapSequenceOverlayPainter::eventFilter(QObject *watched, QEvent *event)
{
    Q_D(UxPixmapSequenceOverlayPainter);
    if (watched != d->widget)
        return false;
    switch (event->type()) {
    case QEvent::Hide:
        d->timer->stop();
        break;
    case QEvent::Show:
        if (d->started) {
            d->timer->start();
            d->widget->update(d->frameRect());
        }
        break;
    case QEvent::Paint: {
        QWidget *widget = d->widget;
        // Let the widget paint itself first, then draw the frame over it.
        widget->removeEventFilter(this);
        // The filter has to be off during this call, or the same paint event would come back here
        // without end.
        QCoreApplication::sendEvent(widget, event);
        // The widget's own painting may have deleted it or changed the sequence, so both are
        // checked again. An empty sequence has 0 frames and draws nothing.
        if (d->widget && d->current < d->sequence.frameCount()) {
            QPainter painter(widget);
            painter.drawPixmap(d->frameRect(), d->sequence.frameAt(d->current));
        }
        // Put back only while still started, so that a stop() made during the painting isn't
        // undone.
        if (d->widget && d->started)
            widget->installEventFilter(this);
        // The widget has already handled the event; passing it on would paint over the frame.
        return true;
    }
    default:
        break;
    }
    return false;
}
