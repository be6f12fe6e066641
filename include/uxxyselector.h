#pragma once

#include <tandril_export.h>

#include <QColor>
#include <QWidget>
#include <memory>

class UxXYSelectorPrivate;

/**
 * A two-dimensional value selector: a framed rectangle whose contents a subclass paints in
 * `drawContents`, with a small circle marking the current (x, y) pair. Larger y values lie
 * higher. Pressing or dragging sets both values and emits `valueChanged`; the wheel steps them.
 *
 * Values are always kept inside their ranges. The mapping between values and pixels uses 64-bit
 * arithmetic, so the marker is right for any `int` range; a widget too small to have a usable
 * area puts the marker at the frame's corner and maps every point to the range's start.
 *
 * @code
 * class SaturationValuePlane : public UxXYSelector
 * {
 * protected:
 *     void drawContents(QPainter *painter) override { painter->drawImage(contentsRect(), m_plane); }
 * };
 * plane->setRange(0, 0, 255, 255);
 * @endcode
 */
class TANDRIL_EXPORT UxXYSelector : public QWidget
{
    Q_OBJECT
    /// The x value, inside [minX, maxX]; 0 at first.
    Q_PROPERTY(int xValue READ xValue WRITE setXValue)
    /// The y value, inside [minY, maxY]; 0 at first.
    Q_PROPERTY(int yValue READ yValue WRITE setYValue)

public:
    /// A selector with both ranges 0 to 100 and both values 0.
    explicit UxXYSelector(QWidget *parent = nullptr);
    ~UxXYSelector() override;

    /**
     * Sets both ranges. An empty range (minX equal to maxX, or minY equal to maxY) is refused
     * with a warning and keeps the old ranges. The current values are kept as they are until the
     * next value change; the marker moves to the frame's top-left corner. No repaint.
     */
    void setRange(int minX, int minY, int maxX, int maxY);

    /// Sets both values, each bounded to its range, and moves the marker. Emits nothing.
    void setValues(int x, int y);
    /// Sets the x value, keeping y; see `setValues`.
    void setXValue(int x);
    /// Sets the y value, keeping x; see `setValues`.
    void setYValue(int y);
    /// The x value.
    int xValue() const;
    /// The y value.
    int yValue() const;

    /// The marker's pen colour (white at first); no repaint.
    void setMarkerColor(const QColor &color);

    /// The rectangle inside the frame.
    QRect contentsRect() const;

    /// The values under the widget position (@p x, @p y), bounded to the ranges.
    void valuesFromPosition(int x, int y, int &xVal, int &yVal) const;

    /// Room for the frame only.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    /// The user pressed, dragged or turned the wheel; sent also when the values stayed the same.
    void valueChanged(int x, int y);

protected:
    /// Paints the area inside the frame; does nothing here.
    virtual void drawContents(QPainter *painter);
    /// Draws the marker, a circle of 8 pixels around (@p x, @p y).
    virtual void drawMarker(QPainter *painter, int x, int y);

    /// Handled as a move.
    void mousePressEvent(QMouseEvent *event) override;
    /// Sets the values under the pointer and emits `valueChanged`.
    void mouseMoveEvent(QMouseEvent *event) override;
    /// Steps x by horizontal and y by vertical notches, and emits `valueChanged`.
    void wheelEvent(QWheelEvent *event) override;
    /// Paints the contents, the marker, and the frame over both.
    void paintEvent(QPaintEvent *event) override;

private:
    const std::unique_ptr<UxXYSelectorPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxXYSelector)
};
