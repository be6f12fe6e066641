/*
 * Recognises a tap with two fingers and carries the positions where it began. A touch begin stores
 * the first finger's press positions and resets the state; a two-finger update near the press
 * points triggers the gesture, and lifting the fingers finishes it. The state lives in the
 * recognizer and is shared by the gestures it handles. Released and Cancelled end a sequence:
 * later updates and touch ends are ignored until the next touch begin with points.
 */
#include "uxtwofingertap.h"
#include "uxtwofingertaprecognizer.h"

#include <QTouchEvent>

class UxTwoFingerTapPrivate
{
    Q_DECLARE_PUBLIC(UxTwoFingerTap)
public:
    explicit UxTwoFingerTapPrivate(UxTwoFingerTap *q)
        : q_ptr(q)
    {
    }

    UxTwoFingerTap *const q_ptr;
    QPointF pos = QPointF(-1, -1);
    QPointF screenPos = QPointF(-1, -1);
    QPointF scenePos = QPointF(-1, -1);
};

UxTwoFingerTap::UxTwoFingerTap(QObject *parent)
    : QGesture(parent)
    , d_ptr(new UxTwoFingerTapPrivate(this))
{
}

UxTwoFingerTap::~UxTwoFingerTap() = default;

QPointF UxTwoFingerTap::pos() const
{
    Q_D(const UxTwoFingerTap);
    return d->pos;
}

void UxTwoFingerTap::setPos(const QPointF &pos)
{
    Q_D(UxTwoFingerTap);
    d->pos = pos;
}

QPointF UxTwoFingerTap::screenPos() const
{
    Q_D(const UxTwoFingerTap);
    return d->screenPos;
}

void UxTwoFingerTap::setScreenPos(const QPointF &screenPos)
{
    Q_D(UxTwoFingerTap);
    d->screenPos = screenPos;
}

QPointF UxTwoFingerTap::scenePos() const
{
    Q_D(const UxTwoFingerTap);
    return d->scenePos;
}

void UxTwoFingerTap::setScenePos(const QPointF &scenePos)
{
    Q_D(UxTwoFingerTap);
    d->scenePos = scenePos;
}

class UxTwoFingerTapRecognizerPrivate
{
    Q_DECLARE_PUBLIC(UxTwoFingerTapRecognizer)
public:
    explicit UxTwoFingerTapRecognizerPrivate(UxTwoFingerTapRecognizer *q)
        : q_ptr(q)
    {
    }

    // StartedWithoutState and Going differ in whether the gesture already had a state when the
    // update came; the touch end finishes the tap from either one.
    enum TapState {
        NoTap = 0,
        StartedWithoutState = 1,
        Going = 2,
        Released = 3,
        Cancelled = 4,
    };

    UxTwoFingerTapRecognizer *const q_ptr;
    int tapRadius = 40;
    TapState tapState = NoTap;
};

UxTwoFingerTapRecognizer::UxTwoFingerTapRecognizer()
    : d_ptr(new UxTwoFingerTapRecognizerPrivate(this))
{
}

UxTwoFingerTapRecognizer::~UxTwoFingerTapRecognizer() = default;

QGesture *UxTwoFingerTapRecognizer::create(QObject *)
{
    return new UxTwoFingerTap;
}

QGestureRecognizer::Result UxTwoFingerTapRecognizer::recognize(QGesture *gesture, QObject *, QEvent *event)
{
    Q_D(UxTwoFingerTapRecognizer);
    using P = UxTwoFingerTapRecognizerPrivate;
    auto *tap = static_cast<UxTwoFingerTap *>(gesture);
    switch (event->type()) {
    case QEvent::TouchBegin: {
        const auto *touch = static_cast<const QTouchEvent *>(event);
        // A synthetic event may come without points; there is no reference point then.
        if (touch->points().isEmpty())
            return Ignore;
        const QEventPoint &first = touch->points().constFirst();
        tap->setHotSpot(first.globalPressPosition());
        tap->setPos(first.pressPosition());
        tap->setScreenPos(first.globalPressPosition());
        tap->setScenePos(first.scenePressPosition());
        d->tapState = P::NoTap;
        return MayBeGesture;
    }
    case QEvent::TouchUpdate: {
        if (d->tapState == P::Released || d->tapState == P::Cancelled)
            return Ignore;
        const auto *touch = static_cast<const QTouchEvent *>(event);
        const QList<QEventPoint> &points = touch->points();
        if (points.isEmpty())
            return Ignore;
        // A third finger ends the attempt for the whole sequence, even if it is lifted again.
        if (points.size() >= 3) {
            d->tapState = P::Cancelled;
            return CancelGesture;
        }
        if (points.size() != 2)
            return Ignore;
        for (const QEventPoint &point : points) {
            // Each finger is measured against its own press position, by the sum of horizontal and
            // vertical offset. With the default radius an offset of (25, 20) gives 45 and cancels,
            // though the straight distance is about 32; a sum of exactly 40 still passes.
            if ((point.position() - point.pressPosition()).manhattanLength() > d->tapRadius) {
                d->tapState = P::Cancelled;
                return CancelGesture;
            }
        }
        const QEventPoint::States states = touch->touchPointStates();
        // The states of both points are combined here. Testing Pressed and Updated before Released
        // means that one finger lifting while the other moves keeps the tap running.
        if (states & (QEventPoint::Pressed | QEventPoint::Updated)) {
            d->tapState = gesture->state() != Qt::NoGesture ? P::Going : P::StartedWithoutState;
            return TriggerGesture;
        }
        if (states & QEventPoint::Released) {
            d->tapState = P::Released;
            return FinishGesture;
        }
        return Ignore;
    }
    case QEvent::TouchEnd:
        if (static_cast<const QTouchEvent *>(event)->points().isEmpty())
            return Ignore;
        // A touch that never had a fitting two-finger update is still in NoTap here and is
        // ignored.
        if (d->tapState == P::StartedWithoutState || d->tapState == P::Going) {
            // The toolkit may pass one touch end through the recognizer twice: a tap that has
            // finished must not finish (and be reported) again.
            d->tapState = P::Released;
            return FinishGesture;
        }
        return Ignore;
    default:
        return Ignore;
    }
}

int UxTwoFingerTapRecognizer::tapRadius() const
{
    Q_D(const UxTwoFingerTapRecognizer);
    return d->tapRadius;
}

void UxTwoFingerTapRecognizer::setTapRadius(int i)
{
    Q_D(UxTwoFingerTapRecognizer);
    // Negative values become 0; then a two-finger update in which either finger has moved at all
    // cancels the tap.
    d->tapRadius = qMax(0, i);
}
