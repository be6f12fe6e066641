#pragma once

#include <tandril_export.h>

#include <QObject>
#include <QPoint>
#include <QRect>
#include <memory>

class QWidget;
class UxPixmapSequence;
class UxPixmapSequenceOverlayPainterPrivate;

/**
 * Plays a pixmap sequence on top of any widget by filtering its paint events: the widget paints
 * itself, then the current frame is drawn over it at the chosen place. The sequence only ticks
 * while the widget is visible; a widget that goes away simply ends the animation.
 *
 * Changing the sequence, rectangle, alignment or offset of a running painter restarts it at the
 * first frame.
 *
 * @code
 * auto *overlay = new UxPixmapSequenceOverlayPainter(busySequence, this);
 * overlay->setWidget(listView->viewport());
 * overlay->setAlignment(Qt::AlignRight | Qt::AlignBottom);
 * overlay->start();
 * @endcode
 */
class TANDRIL_EXPORT UxPixmapSequenceOverlayPainter : public QObject
{
    Q_OBJECT

public:
    /// A painter without sequence or widget.
    explicit UxPixmapSequenceOverlayPainter(QObject *parent = nullptr);
    /// A painter for @p seq, without a widget.
    explicit UxPixmapSequenceOverlayPainter(const UxPixmapSequence &seq, QObject *parent = nullptr);
    /// Stops first.
    ~UxPixmapSequenceOverlayPainter() override;

    /// The sequence played.
    UxPixmapSequence sequence() const;
    /// Milliseconds between frames (200 by default).
    int interval() const;
    /// The rectangle set by setRect() when valid, else the widget's rect(), else QRect().
    QRect rect() const;
    /// Placement of the frame in rect() (Qt::AlignCenter by default).
    Qt::Alignment alignment() const;
    /// Shift of the frame from its aligned place ((0, 0) by default).
    QPoint offset() const;

public Q_SLOTS:
    /// Plays @p seq instead; restarts a running painter.
    void setSequence(const UxPixmapSequence &seq);
    /// Sets the milliseconds between frames, without a restart.
    void setInterval(int msecs);
    /// Stops, then paints on @p widget from the next start().
    void setWidget(QWidget *widget);
    /// Places the frame in @p rect of the widget; an invalid rectangle means the whole widget.
    void setRect(const QRect &rect);
    /// Sets the placement of the frame; restarts a running painter.
    void setAlignment(Qt::Alignment align);
    /// Sets the shift of the frame; restarts a running painter.
    void setOffset(const QPoint &offset);
    /// Starts playing from the first frame; does nothing without a widget.
    void start();
    /// Stops playing and removes the frame from the widget.
    void stop();

protected:
    /// Paints the frame over the widget and follows its showing and hiding.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const std::unique_ptr<UxPixmapSequenceOverlayPainterPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxPixmapSequenceOverlayPainter)
};
