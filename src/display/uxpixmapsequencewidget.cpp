/*
 * Shows an animated pixmap sequence as a widget of its own. It keeps neither sequence nor timer:
 * the accessors forward to an overlay painter whose target is this same widget, so the frames are
 * drawn from the painter's event filter.
 */
#include "uxpixmapsequencewidget.h"

#include "uxpixmapsequence.h"
#include "uxpixmapsequenceoverlaypainter.h"

class UxPixmapSequenceWidgetPrivate
{
    Q_DECLARE_PUBLIC(UxPixmapSequenceWidget)
public:
    explicit UxPixmapSequenceWidgetPrivate(UxPixmapSequenceWidget *q)
        : q_ptr(q)
    {
    }

    void init();

    UxPixmapSequenceWidget *const q_ptr;
    UxPixmapSequenceOverlayPainter *painter = nullptr;
};

void UxPixmapSequenceWidgetPrivate::init()
{
    Q_Q(UxPixmapSequenceWidget);
    // The painter is a QObject child of the widget and is deleted with it.
    painter = new UxPixmapSequenceOverlayPainter(q);
    painter->setObjectName(QStringLiteral("overlayPainter"));
    painter->setWidget(q);
}

UxPixmapSequenceWidget::UxPixmapSequenceWidget(QWidget *parent)
    : QWidget(parent)
    , d_ptr(new UxPixmapSequenceWidgetPrivate(this))
{
    Q_D(UxPixmapSequenceWidget);
    d->init();
}

UxPixmapSequenceWidget::UxPixmapSequenceWidget(const UxPixmapSequence &seq, QWidget *parent)
    : UxPixmapSequenceWidget(parent)
{
    Q_D(UxPixmapSequenceWidget);
    d->painter->setSequence(seq);
    // No size is fixed here, unlike in setSequence(); a layout learns the frame size from
    // sizeHint().
    if (seq.isValid())
        d->painter->start();
}

UxPixmapSequenceWidget::~UxPixmapSequenceWidget() = default;

UxPixmapSequence UxPixmapSequenceWidget::sequence() const
{
    Q_D(const UxPixmapSequenceWidget);
    return d->painter->sequence();
}

int UxPixmapSequenceWidget::interval() const
{
    Q_D(const UxPixmapSequenceWidget);
    return d->painter->interval();
}

QSize UxPixmapSequenceWidget::sizeHint() const
{
    Q_D(const UxPixmapSequenceWidget);
    const UxPixmapSequence seq = d->painter->sequence();
    return seq.isValid() ? seq.frameSize() : QWidget::sizeHint();
}

void UxPixmapSequenceWidget::setSequence(const UxPixmapSequence &seq)
{
    Q_D(UxPixmapSequenceWidget);
    d->painter->setSequence(seq);
    // An invalid sequence has no frame to take a size from, so the widget keeps its previous size.
    if (!seq.isValid()) {
        d->painter->stop();
        return;
    }
    setFixedSize(seq.frameSize());
    // Still needed after the painter's setSequence(), which restarts a running animation but
    // leaves a stopped one stopped.
    d->painter->start();
}

void UxPixmapSequenceWidget::setInterval(int msecs)
{
    Q_D(UxPixmapSequenceWidget);
    d->painter->setInterval(msecs);
}
