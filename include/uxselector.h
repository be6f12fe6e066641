#pragma once

#include <tandril_export.h>

#include <QAbstractSlider>
#include <memory>

class UxSelectorPrivate;

/**
 * A one-dimensional value selector: a strip whose contents a subclass paints in `drawContents`,
 * an optional sunken frame around it, and a small triangular arrow beside the strip at the
 * current value. Clicking or dragging moves the arrow and sets the value; one wheel notch steps
 * it by one. Range, value, orientation and the value signals are those of QAbstractSlider.
 *
 * The mapping between values and pixels uses 64-bit arithmetic, so the arrow is placed right for
 * any `int` range, the full one included. An empty range (minimum equal to maximum) or a strip
 * too small to have a usable length puts the arrow at the start and maps every point to the
 * minimum.
 *
 * @code
 * class LightnessStrip : public UxSelector
 * {
 * protected:
 *     void drawContents(QPainter *painter) override { painter->fillRect(contentsRect(), m_gradient); }
 * };
 * @endcode
 */
class TANDRIL_EXPORT UxSelector : public QAbstractSlider
{
    Q_OBJECT
    /// The slider's value, bounded to the range.
    Q_PROPERTY(int value READ value WRITE setValue)
    /// The slider's minimum; a minimum above the maximum raises the maximum to it.
    Q_PROPERTY(int minValue READ minimum WRITE setMinimum)
    /// The slider's maximum; a maximum below the minimum lowers the minimum to it.
    Q_PROPERTY(int maxValue READ maximum WRITE setMaximum)
    /// Whether a sunken frame is drawn around the strip, with room left for it; on at first.
    Q_PROPERTY(bool indent READ indent WRITE setIndent)
    /// The way the arrow points; see `setArrowDirection`.
    Q_PROPERTY(Qt::ArrowType arrowDirection READ arrowDirection WRITE setArrowDirection)

public:
    /// A horizontal selector with its arrow below the strip, pointing up.
    explicit UxSelector(QWidget *parent = nullptr);
    /// A selector of orientation @p orientation: arrow pointing up (horizontal) or left (vertical).
    explicit UxSelector(Qt::Orientation orientation, QWidget *parent = nullptr);
    ~UxSelector() override;

    /// Stores whether to draw the frame; no repaint.
    void setIndent(bool indent);
    /// Whether the frame is drawn.
    bool indent() const;

    /**
     * Sets the arrow's direction, fitted to the orientation: a horizontal selector takes Up or
     * Right as up and Down or Left as down; a vertical one takes Up or Left as left and Down or
     * Right as right. Qt::NoArrow changes nothing. No repaint; changing the orientation later
     * keeps the arrow.
     */
    void setArrowDirection(Qt::ArrowType direction);
    /// The direction the arrow points.
    Qt::ArrowType arrowDirection() const;

    /// The strip's rectangle: the widget less the frame (when indented) and the 5-pixel arrow strip.
    QRect contentsRect() const;

protected:
    /// Paints the strip inside `contentsRect()`; does nothing here.
    virtual void drawContents(QPainter *painter);
    /// Draws the arrow whose tip lies at @p pos, with the style's arrow indicator.
    virtual void drawArrow(QPainter *painter, const QPoint &pos);

    /// Paints the frame, the contents and the arrow.
    void paintEvent(QPaintEvent *event) override;
    /// Holds the slider down and sets the value under the pointer.
    void mousePressEvent(QMouseEvent *event) override;
    /// Sets the value under the pointer.
    void mouseMoveEvent(QMouseEvent *event) override;
    /// Sets the value under the pointer and releases the slider.
    void mouseReleaseEvent(QMouseEvent *event) override;
    /// Steps the value by one per notch of the vertical wheel.
    void wheelEvent(QWheelEvent *event) override;

private:
    const std::unique_ptr<UxSelectorPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxSelector)
};
