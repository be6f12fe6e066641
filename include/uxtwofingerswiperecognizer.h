#pragma once

#include <tandril_export.h>

#include <QGestureRecognizer>
#include <memory>

class UxTwoFingerSwipeRecognizerPrivate;

/**
 * Recognizes a quick two-finger swipe: two fingers that move at least swipeDistance pixels
 * (measured on the first finger) within maxSwipeTime milliseconds of touching down. A third finger
 * or too slow a movement cancels it; movement that is still too short keeps it going.
 *
 * Nothing registers it by itself; the application does:
 * @code
 * const Qt::GestureType swipe = QGestureRecognizer::registerRecognizer(new UxTwoFingerSwipeRecognizer);
 * widget->setAttribute(Qt::WA_AcceptTouchEvents);
 * widget->grabGesture(swipe);
 * @endcode
 */
class TANDRIL_EXPORT UxTwoFingerSwipeRecognizer : public QGestureRecognizer
{
public:
    /// A recognizer with a 90 ms time limit and a 30 pixel minimum distance.
    UxTwoFingerSwipeRecognizer();
    ~UxTwoFingerSwipeRecognizer() override;

    /// A new UxTwoFingerSwipe without parent.
    QGesture *create(QObject *target) override;
    /**
     * Turns touch begin, update and end events into gesture results; other events, and touch
     * events without any touch point, are ignored.
     */
    Result recognize(QGesture *gesture, QObject *watched, QEvent *event) override;

    /// The time limit in milliseconds from touching down to the end of the swipe; 90 by default.
    int maxSwipeTime() const;
    /// Sets maxSwipeTime(); negative values are stored as 0.
    void setMaxSwipeTime(int i);
    /// The minimum distance in pixels the first finger has to move; 30 by default.
    int minSswipeDistance() const;
    /// Sets minSswipeDistance(); negative values are stored as 0.
    void setSwipeDistance(int i);

private:
    const std::unique_ptr<UxTwoFingerSwipeRecognizerPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxTwoFingerSwipeRecognizer)
};
