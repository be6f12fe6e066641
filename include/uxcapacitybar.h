#pragma once

#include <tandril_export.h>

#include <QWidget>
#include <memory>

class UxCapacityBarPrivate;

/**
 * Shows a fill level, for example of a storage device, as a glossy tube, continuous or in blocks,
 * with a text inside or below it. A widget style that offers the custom control element
 * "CE_CapacityBar" draws the bar instead. Values are percentages; values outside 0..100 are
 * painted as the nearest bound. A bar of 2 pixels or less in either direction paints nothing.
 *
 * @code
 * auto *bar = new UxCapacityBar(UxCapacityBar::DrawTextInline, this);
 * bar->setValue(72);
 * bar->setText(tr("72% used"));
 * @endcode
 */
class TANDRIL_EXPORT UxCapacityBar : public QWidget
{
    Q_OBJECT
    /// The fill level in percent (0 initially; stored as given).
    Q_PROPERTY(int value READ value WRITE setValue)
    /// The text shown with the bar (empty initially); also the accessible name.
    Q_PROPERTY(QString text READ text WRITE setText)
    /// Whether the text goes inside or below the bar.
    Q_PROPERTY(DrawTextMode drawTextMode READ drawTextMode WRITE setDrawTextMode)
    /// In block mode, whether only complete blocks are drawn (true by default).
    Q_PROPERTY(bool fillFullBlocks READ fillFullBlocks WRITE setFillFullBlocks)
    /// Whether the bar is one continuous fill (true by default) or blocks.
    Q_PROPERTY(bool continuous READ continuous WRITE setContinuous)
    /// Height of the bar below a text, in pixels, always even (12 by default).
    Q_PROPERTY(int barHeight READ barHeight WRITE setBarHeight)
    /// Horizontal alignment of a text below the bar (Qt::AlignCenter by default).
    Q_PROPERTY(Qt::Alignment horizontalTextAlignment READ horizontalTextAlignment WRITE setHorizontalTextAlignment)

public:
    /// Where the text goes.
    enum DrawTextMode {
        DrawTextInline = 0, ///< inside the bar, which takes the whole height
        DrawTextOutline = 1 ///< below a bar of barHeight()
    };
    Q_ENUM(DrawTextMode)

    /// A bar with its text below it.
    explicit UxCapacityBar(QWidget *parent = nullptr);
    /// A bar with the text placed by @p drawTextMode.
    explicit UxCapacityBar(DrawTextMode drawTextMode, QWidget *parent = nullptr);
    ~UxCapacityBar() override;

    /// Sets the fill level in percent and repaints.
    void setValue(int value);
    /// The fill level as set.
    int value() const;

    /// Sets the text, which also becomes the accessible name.
    void setText(const QString &text);
    /// The text.
    QString text() const;

    /// Draw only complete blocks in block mode.
    void setFillFullBlocks(bool fillFullBlocks);
    /// Whether only complete blocks are drawn.
    bool fillFullBlocks() const;

    /// One continuous fill, or blocks.
    void setContinuous(bool continuous);
    /// Whether the fill is continuous.
    bool continuous() const;

    /// Sets the bar height; odd values are rounded up to even.
    void setBarHeight(int barHeight);
    /// The bar height.
    int barHeight() const;

    /// Sets the horizontal alignment of the text; vertical flags are dropped.
    void setHorizontalTextAlignment(Qt::Alignment textAlignment);
    /// The horizontal alignment of the text.
    Qt::Alignment horizontalTextAlignment() const;

    /// Places the text inside or below the bar.
    void setDrawTextMode(DrawTextMode mode);
    /// Where the text goes.
    DrawTextMode drawTextMode() const;

    /**
     * Paints the whole bar, text included, into @p rect of @p painter, with this widget's
     * palette, font and settings; item delegates use it to paint bars in rows.
     */
    void drawCapacityBar(QPainter *painter, const QRect &rect) const;

    /// Room for the text and the bar.
    QSize minimumSizeHint() const override;

protected:
    /// Paints the bar into the contents rectangle.
    void paintEvent(QPaintEvent *event) override;
    /// Asks a new style again for its capacity bar element.
    void changeEvent(QEvent *event) override;

private:
    const std::unique_ptr<UxCapacityBarPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxCapacityBar)
};
