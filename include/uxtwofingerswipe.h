#pragma once

#include <tandril_export.h>

#include <QGesture>
#include <QPointF>
#include <memory>

class UxTwoFingerSwipePrivate;

/**
 * The state of a two-finger swipe gesture, delivered in QGestureEvent to widgets that grab the
 * gesture type returned by registering a UxTwoFingerSwipeRecognizer. The positions are those of
 * the first finger where it touched down; they are (-1, -1) until a touch begins.
 */
class TANDRIL_EXPORT UxTwoFingerSwipe : public QGesture
{
    Q_OBJECT
    /// Where the first finger touched down, in the coordinates of the widget.
    Q_PROPERTY(QPointF pos READ pos WRITE setPos)
    /// Where the first finger touched down, in screen coordinates.
    Q_PROPERTY(QPointF screenPos READ screenPos WRITE setScreenPos)
    /// Where the first finger touched down, in scene coordinates.
    Q_PROPERTY(QPointF scenePos READ scenePos WRITE setScenePos)
    /// The angle of the first finger's movement in degrees, counter-clockwise from 3 o'clock (as QLineF::angle gives it); 0 at the start.
    Q_PROPERTY(qreal swipeAngle READ swipeAngle WRITE setSwipeAngle)

public:
    /// A gesture with no positions yet.
    explicit UxTwoFingerSwipe(QObject *parent = nullptr);
    ~UxTwoFingerSwipe() override;

    /// Where the first finger touched down, widget coordinates.
    QPointF pos() const;
    /// Sets pos().
    void setPos(const QPointF &pos);
    /// Where the first finger touched down, screen coordinates.
    QPointF screenPos() const;
    /// Sets screenPos().
    void setScreenPos(const QPointF &screenPos);
    /// Where the first finger touched down, scene coordinates.
    QPointF scenePos() const;
    /// Sets scenePos().
    void setScenePos(const QPointF &scenePos);
    /// The direction of the first finger's movement in degrees (0 = rightwards, 90 = upwards).
    qreal swipeAngle() const;
    /// Sets swipeAngle().
    void setSwipeAngle(qreal swipeAngle);

private:
    const std::unique_ptr<UxTwoFingerSwipePrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxTwoFingerSwipe)
};
