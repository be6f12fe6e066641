/*
 * Cuts one pixmap into equally sized frames and hands them out by index. The cutting happens once,
 * in the constructor; if it fails, the list stays empty and isValid() is false. Errors are logged,
 * not thrown.
 */
#include "uxpixmapsequence.h"

#include "frame/uxlogging.h"

#include <QList>
#include <QSize>

class UxPixmapSequencePrivate : public QSharedData
{
public:
    void cut(const QPixmap &pixmap, QSize frameSize);

    QList<QPixmap> frames;
};

void UxPixmapSequencePrivate::cut(const QPixmap &pixmap, QSize frameSize)
{
    if (pixmap.isNull()) {
        qCWarning(tandrilLog, "Invalid pixmap specified.");
        return;
    }
    // A negative side, as in a default QSize, selects square frames as wide as the pixmap: 32 by
    // 128 gives four frames of 32 by 32.
    if (frameSize.width() < 0 || frameSize.height() < 0)
        frameSize = QSize(pixmap.width(), pixmap.width());
    // Zero is tested first, since a remainder by zero is undefined. The frames must tile the
    // pixmap exactly: a width of 100 with frames of 32 is refused as a whole.
    if (frameSize.width() == 0 || frameSize.height() == 0 || pixmap.width() % frameSize.width() != 0
        || pixmap.height() % frameSize.height() != 0) {
        qCWarning(tandrilLog, "Invalid framesize.");
        return;
    }
    const int rows = pixmap.height() / frameSize.height();
    const int columns = pixmap.width() / frameSize.width();
    frames.reserve(rows * columns);
    // Frames are numbered row by row: with 4 columns, index 5 is row 1, column 1.
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            frames.append(pixmap.copy(column * frameSize.width(), row * frameSize.height(), frameSize.width(),
                                      frameSize.height()));
    }
}

UxPixmapSequence::UxPixmapSequence()
    : d(new UxPixmapSequencePrivate)
{
}

UxPixmapSequence::UxPixmapSequence(const UxPixmapSequence &other) = default;

UxPixmapSequence::UxPixmapSequence(const QPixmap &pixmap, const QSize &frameSize)
    : d(new UxPixmapSequencePrivate)
{
    d->cut(pixmap, frameSize);
}

UxPixmapSequence::UxPixmapSequence(const QString &fullPath, int size)
    : d(new UxPixmapSequencePrivate)
{
    // A file that can't be loaded gives a null pixmap, which cut() logs, leaving the sequence
    // empty.
    d->cut(QPixmap(fullPath), QSize(size, size));
}

UxPixmapSequence::~UxPixmapSequence() = default;

UxPixmapSequence &UxPixmapSequence::operator=(const UxPixmapSequence &other) = default;

bool UxPixmapSequence::isValid() const
{
    return !d->frames.isEmpty();
}

bool UxPixmapSequence::isEmpty() const
{
    return d->frames.isEmpty();
}

QSize UxPixmapSequence::frameSize() const
{
    if (d->frames.isEmpty()) {
        qCWarning(tandrilLog, "No frame loaded");
        return QSize();
    }
    return d->frames.first().size();
}

int UxPixmapSequence::frameCount() const
{
    return d->frames.size();
}

QPixmap UxPixmapSequence::frameAt(int index) const
{
    if (index < 0 || index >= d->frames.size()) {
        qCWarning(tandrilLog, "No frame loaded");
        return QPixmap();
    }
    return d->frames.at(index);
}

namespace
{
void registerPixmapSequence()
{
    qRegisterMetaType<UxPixmapSequence>();
}
}
Q_CONSTRUCTOR_FUNCTION(registerPixmapSequence)
