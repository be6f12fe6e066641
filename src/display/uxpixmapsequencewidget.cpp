#include "uxpixmapsequencewidget.h"

#include "uxpixmapsequence.h"
#include "uxpixmapsequenceoverlaypainter.h"

class UxPixmapSequenceWidgetPrivate
{
public:
    UxPixmapSequenceOverlayPainter *painter = nullptr;
};

UxPixmapSequenceWidget::UxPixmapSequenceWidget(QWidget *parent)
    : QWidget(parent)
    , d_ptr(new UxPixmapSequenceWidgetPrivate)
{
    d_ptr->painter = new UxPixmapSequenceOverlayPainter(this);
    d_ptr->painter->setObjectName(QStringLiteral("overlayPainter"));
    d_ptr->painter->setWidget(this);
}

UxPixmapSequenceWidget::UxPixmapSequenceWidget(const UxPixmapSequence &seq, QWidget *parent)
    : UxPixmapSequenceWidget(parent)
{
    d_ptr->painter->setSequence(seq);
    if (seq.isValid())
        d_ptr->painter->start();
}

UxPixmapSequenceWidget::~UxPixmapSequenceWidget() = default;

UxPixmapSequence UxPixmapSequenceWidget::sequence() const
{
    return d_ptr->painter->sequence();
}

int UxPixmapSequenceWidget::interval() const
{
    return d_ptr->painter->interval();
}

QSize UxPixmapSequenceWidget::sizeHint() const
{
    const UxPixmapSequence seq = d_ptr->painter->sequence();
    return seq.isValid() ? seq.frameSize() : QWidget::sizeHint();
}

void UxPixmapSequenceWidget::setSequence(const UxPixmapSequence &seq)
{
    d_ptr->painter->setSequence(seq);
    if (!seq.isValid()) {
        d_ptr->painter->stop();
        return;
    }
    setFixedSize(seq.frameSize());
    d_ptr->painter->start();
}

void UxPixmapSequenceWidget::setInterval(int msecs)
{
    d_ptr->painter->setInterval(msecs);
}
