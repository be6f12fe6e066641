#pragma once

#include <tandril_export.h>

#include <QGestureRecognizer>
#include <memory>

class UxTwoFingerTapRecognizerPrivate;

/**
 * Recognizes a two-finger tap: two fingers that touch down and lift again, neither of them
 * moving farther than tapRadius pixels (|dx| + |dy|) from where it touched down. A third finger
 * or a longer movement cancels it.
 *
 * Nothing registers it by itself; the application does:
 * @code
 * const Qt::GestureType tap = QGestureRecognizer::registerRecognizer(new UxTwoFingerTapRecognizer);
 * widget->setAttribute(Qt::WA_AcceptTouchEvents);
 * widget->grabGesture(tap);
 * @endcode
 */
class TANDRIL_EXPORT UxTwoFingerTapRecognizer : public QGestureRecognizer
{
public:
    /// A recognizer with a 40 pixel tap radius.
    UxTwoFingerTapRecognizer();
    ~UxTwoFingerTapRecognizer() override;

    /// A new UxTwoFingerTap without parent.
    QGesture *create(QObject *target) override;
    /**
     * Turns touch begin, update and end events into gesture results; other events, and touch
     * events without any touch point, are ignored.
     */
    Result recognize(QGesture *gesture, QObject *watched, QEvent *event) override;

    /// How far (|dx| + |dy|, pixels) each finger may move before the tap is cancelled; 40 by default.
    int tapRadius() const;
    /// Sets tapRadius(); negative values are stored as 0.
    void setTapRadius(int i);

private:
    const std::unique_ptr<UxTwoFingerTapRecognizerPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxTwoFingerTapRecognizer)
};
