/*
 * Recognises a quick two-finger swipe and carries its positions and angle. A touch begin stores
 * the start time and the reference positions; updates then measure how far the first finger has
 * moved since its press and trigger, finish or cancel the gesture. The start time and the flag for
 * a decided sequence live in the recognizer, not in the gesture, so all gestures handled by one
 * recognizer share them. Both are reset by the next touch begin that has points.
 */
#include "uxtwofingerswipe.h"
#include "uxtwofingerswiperecognizer.h"

#include <QLineF>
#include <QTouchEvent>

class UxTwoFingerSwipePrivate
{
    Q_DECLARE_PUBLIC(UxTwoFingerSwipe)
public:
    explicit UxTwoFingerSwipePrivate(UxTwoFingerSwipe *q)
        : q_ptr(q)
    {
    }

    UxTwoFingerSwipe *const q_ptr;
    QPointF pos = QPointF(-1, -1);
    QPointF screenPos = QPointF(-1, -1);
    QPointF scenePos = QPointF(-1, -1);
    qreal swipeAngle = 0;
};

UxTwoFingerSwipe::UxTwoFingerSwipe(QObject *parent)
    : QGesture(parent)
    , d_ptr(new UxTwoFingerSwipePrivate(this))
{
}

UxTwoFingerSwipe::~UxTwoFingerSwipe() = default;

QPointF UxTwoFingerSwipe::pos() const
{
    Q_D(const UxTwoFingerSwipe);
    return d->pos;
}

void UxTwoFingerSwipe::setPos(const QPointF &pos)
{
    Q_D(UxTwoFingerSwipe);
    d->pos = pos;
}

QPointF UxTwoFingerSwipe::screenPos() const
{
    Q_D(const UxTwoFingerSwipe);
    return d->screenPos;
}

void UxTwoFingerSwipe::setScreenPos(const QPointF &screenPos)
{
    Q_D(UxTwoFingerSwipe);
    d->screenPos = screenPos;
}

QPointF UxTwoFingerSwipe::scenePos() const
{
    Q_D(const UxTwoFingerSwipe);
    return d->scenePos;
}

void UxTwoFingerSwipe::setScenePos(const QPointF &scenePos)
{
    Q_D(UxTwoFingerSwipe);
    d->scenePos = scenePos;
}

qreal UxTwoFingerSwipe::swipeAngle() const
{
    Q_D(const UxTwoFingerSwipe);
    return d->swipeAngle;
}

void UxTwoFingerSwipe::setSwipeAngle(qreal swipeAngle)
{
    Q_D(UxTwoFingerSwipe);
    d->swipeAngle = swipeAngle;
}

class UxTwoFingerSwipeRecognizerPrivate
{
    Q_DECLARE_PUBLIC(UxTwoFingerSwipeRecognizer)
public:
    explicit UxTwoFingerSwipeRecognizerPrivate(UxTwoFingerSwipeRecognizer *q)
        : q_ptr(q)
    {
    }

    UxTwoFingerSwipeRecognizer *const q_ptr;
    qint64 touchBeginTimestamp = 0;
    int maxSwipeTime = 90;
    int minSwipeDistance = 30;
    // Set when an update finishes or cancels the swipe; further updates are then ignored until the
    // next touch begin.
    bool gestureAlreadyTriggered = false;
};

UxTwoFingerSwipeRecognizer::UxTwoFingerSwipeRecognizer()
    : d_ptr(new UxTwoFingerSwipeRecognizerPrivate(this))
{
}

UxTwoFingerSwipeRecognizer::~UxTwoFingerSwipeRecognizer() = default;

QGesture *UxTwoFingerSwipeRecognizer::create(QObject *)
{
    return new UxTwoFingerSwipe;
}

QGestureRecognizer::Result UxTwoFingerSwipeRecognizer::recognize(QGesture *gesture, QObject *, QEvent *event)
{
    Q_D(UxTwoFingerSwipeRecognizer);
    auto *swipe = static_cast<UxTwoFingerSwipe *>(gesture);
    switch (event->type()) {
    case QEvent::TouchBegin: {
        const auto *touch = static_cast<const QTouchEvent *>(event);
        // A synthetic event may come without points; there is no reference point then.
        if (touch->points().isEmpty())
            return Ignore;
        // Kept signed, so an update stamped slightly before the begin gives a small negative age
        // instead of a huge unsigned one.
        d->touchBeginTimestamp = qint64(touch->timestamp());
        d->gestureAlreadyTriggered = false;
        const QEventPoint &first = touch->points().constFirst();
        swipe->setHotSpot(first.globalPressPosition());
        swipe->setPos(first.pressPosition());
        swipe->setScreenPos(first.globalPressPosition());
        swipe->setScenePos(first.scenePressPosition());
        swipe->setSwipeAngle(0);
        return MayBeGesture;
    }
    case QEvent::TouchUpdate: {
        if (d->gestureAlreadyTriggered)
            return Ignore;
        const auto *touch = static_cast<const QTouchEvent *>(event);
        const QList<QEventPoint> &points = touch->points();
        if (points.isEmpty())
            return Ignore;
        const QEventPoint &first = points.constFirst();
        // Distance and angle depend on the press and current positions alone, not on the path
        // between them. QLineF angles run counter-clockwise from the right: moving from (100, 100)
        // to (140, 100) gives 0 degrees, to (100, 60) gives 90.
        const QLineF line(first.pressPosition(), first.position());
        swipe->setSwipeAngle(line.angle());
        if (points.size() >= 3) {
            d->gestureAlreadyTriggered = true;
            return CancelGesture;
        }
        if (points.size() != 2)
            return Ignore;
        // With the default limit an age of exactly 90 still passes. The time is tested before the
        // distance, so a long but late swipe is cancelled.
        if (qint64(touch->timestamp()) - d->touchBeginTimestamp > d->maxSwipeTime) {
            d->gestureAlreadyTriggered = true;
            return CancelGesture;
        }
        // Too short so far: the gesture stays active and waits for more updates. With the default,
        // a length of 29 triggers and 30 finishes.
        if (line.length() < d->minSwipeDistance)
            return TriggerGesture;
        d->gestureAlreadyTriggered = true;
        return FinishGesture;
    }
    case QEvent::TouchEnd:
        if (static_cast<const QTouchEvent *>(event)->points().isEmpty())
            return Ignore;
        // The fingers left before the distance was reached, so a gesture still under way must be
        // cancelled here.
        if ((gesture->state() == Qt::GestureStarted || gesture->state() == Qt::GestureUpdated)
            && !d->gestureAlreadyTriggered)
            return CancelGesture;
        return Ignore;
    default:
        return Ignore;
    }
}

int UxTwoFingerSwipeRecognizer::maxSwipeTime() const
{
    Q_D(const UxTwoFingerSwipeRecognizer);
    return d->maxSwipeTime;
}

void UxTwoFingerSwipeRecognizer::setMaxSwipeTime(int i)
{
    Q_D(UxTwoFingerSwipeRecognizer);
    // Negative values become 0, which lets through just the updates stamped no later than the
    // touch begin.
    d->maxSwipeTime = qMax(0, i);
}

int UxTwoFingerSwipeRecognizer::minSswipeDistance() const
{
    Q_D(const UxTwoFingerSwipeRecognizer);
    return d->minSwipeDistance;
}

void UxTwoFingerSwipeRecognizer::setSwipeDistance(int i)
{
    Q_D(UxTwoFingerSwipeRecognizer);
    d->minSwipeDistance = qMax(0, i);
}
