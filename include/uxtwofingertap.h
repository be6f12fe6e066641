#pragma once

#include <tandril_export.h>

#include <QGesture>
#include <QPointF>
#include <memory>

class UxTwoFingerTapPrivate;

/**
 * The state of a two-finger tap gesture, delivered in QGestureEvent to widgets that grab the
 * gesture type returned by registering a UxTwoFingerTapRecognizer. The positions are those of
 * the first finger where it touched down; they are (-1, -1) until a touch begins.
 */
class TANDRIL_EXPORT UxTwoFingerTap : public QGesture
{
    Q_OBJECT
    /// Where the first finger touched down, in the coordinates of the widget.
    Q_PROPERTY(QPointF pos READ pos WRITE setPos)
    /// Where the first finger touched down, in screen coordinates.
    Q_PROPERTY(QPointF screenPos READ screenPos WRITE setScreenPos)
    /// Where the first finger touched down, in scene coordinates.
    Q_PROPERTY(QPointF scenePos READ scenePos WRITE setScenePos)

public:
    /// A gesture with no positions yet.
    explicit UxTwoFingerTap(QObject *parent = nullptr);
    ~UxTwoFingerTap() override;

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

private:
    const std::unique_ptr<UxTwoFingerTapPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxTwoFingerTap)
};
