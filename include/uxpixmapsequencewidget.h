#pragma once

#include <tandril_export.h>

#include <QWidget>
#include <memory>

class UxPixmapSequence;
class UxPixmapSequenceWidgetPrivate;

/**
 * A widget that shows nothing but a playing pixmap sequence, sized to one frame.
 *
 * @code
 * auto *spinner = new UxPixmapSequenceWidget(UxPixmapSequence(u"/path/to/strip.png"_s, 22), this);
 * spinner->setInterval(100);
 * @endcode
 */
class TANDRIL_EXPORT UxPixmapSequenceWidget : public QWidget
{
    Q_OBJECT
    /// Milliseconds between frames (200 by default).
    Q_PROPERTY(int interval READ interval WRITE setInterval)

public:
    /// A widget without a sequence.
    explicit UxPixmapSequenceWidget(QWidget *parent = nullptr);
    /// A widget playing @p seq (when it is valid).
    explicit UxPixmapSequenceWidget(const UxPixmapSequence &seq, QWidget *parent = nullptr);
    ~UxPixmapSequenceWidget() override;

    /// The sequence played.
    UxPixmapSequence sequence() const;
    /// Milliseconds between frames.
    int interval() const;

    /// The frame size for a valid sequence, else the base class's hint.
    QSize sizeHint() const override;

public Q_SLOTS:
    /// Plays @p seq with the widget fixed to its frame size; an invalid sequence stops playing.
    void setSequence(const UxPixmapSequence &seq);
    /// Sets the milliseconds between frames.
    void setInterval(int msecs);

private:
    const std::unique_ptr<UxPixmapSequenceWidgetPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxPixmapSequenceWidget)
};
