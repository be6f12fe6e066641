#pragma once

#include <tandril_export.h>

#include <QMetaType>
#include <QPixmap>
#include <QSharedDataPointer>

class QSize;
class QString;
class UxPixmapSequencePrivate;

/**
 * An image cut into equally sized frames, in row-major order, for animations. Implicitly shared:
 * copies are cheap and may be handed to other threads.
 *
 * Bad input gives an empty sequence with a warning: a null pixmap ("Invalid pixmap specified."),
 * or a frame size that does not divide the pixmap or has a zero side ("Invalid framesize.").
 *
 * @code
 * const UxPixmapSequence spinner(u":/icons/process-working.png"_s, 22);
 * auto *widget = new UxPixmapSequenceWidget(spinner, this);
 * @endcode
 */
class TANDRIL_EXPORT UxPixmapSequence
{
public:
    /// An empty sequence.
    UxPixmapSequence();
    /// Shares the frames of @p other.
    UxPixmapSequence(const UxPixmapSequence &other);
    /**
     * Cuts @p pixmap into frames of @p frameSize; a negative width or height (as in QSize())
     * means square frames as wide as the pixmap.
     */
    UxPixmapSequence(const QPixmap &pixmap, const QSize &frameSize = QSize());
    /// Loads the image at @p fullPath and cuts it into @p size × @p size frames.
    UxPixmapSequence(const QString &fullPath, int size);
    ~UxPixmapSequence();

    /// Shares the frames of @p other.
    UxPixmapSequence &operator=(const UxPixmapSequence &other);

    /// Whether there is at least one frame.
    bool isValid() const;
    /// Whether there is no frame.
    bool isEmpty() const;

    /// The size of the frames; QSize() with the warning "No frame loaded" when there is none.
    QSize frameSize() const;
    /// The number of frames.
    int frameCount() const;
    /// Frame @p index; a null pixmap with the warning "No frame loaded" when out of range.
    QPixmap frameAt(int index) const;

private:
    QSharedDataPointer<UxPixmapSequencePrivate> d;
};

Q_DECLARE_METATYPE(UxPixmapSequence)
