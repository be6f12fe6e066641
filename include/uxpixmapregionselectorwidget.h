#pragma once

#include <tandril_export.h>

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QWidget>
#include <memory>

class QMenu;
class UxPixmapRegionSelectorWidgetPrivate;

/**
 * Shows an image and lets the user draw or drag a rectangular selection on it, free or with a
 * fixed aspect ratio, and turn the image by quarter turns from its context menu. Images larger
 * than the space given with setMaximumWidgetSize() are shown scaled down; the selection can be
 * read in the coordinates of the full-size image (unzoomedSelectedRegion()) or as the selected
 * part of it (selectedImage()). Outside the selection the image is shown darkened.
 *
 * @code
 * auto *selector = new UxPixmapRegionSelectorWidget(this);
 * selector->setPixmap(photo);
 * selector->setMaximumWidgetSize(600, 400);
 * selector->setSelectionAspectRatio(1, 1);
 * // later
 * const QImage avatar = selector->selectedImage();
 * @endcode
 */
class TANDRIL_EXPORT UxPixmapRegionSelectorWidget : public QWidget
{
    Q_OBJECT
    /// The full-size image; a null pixmap shows nothing and gives null results.
    Q_PROPERTY(QPixmap pixmap READ pixmap WRITE setPixmap)

public:
    /// The turns rotate() makes, all clockwise on screen.
    enum RotateDirection {
        QuarterTurn = 0, ///< 90 degrees.
        HalfTurn = 1, ///< 180 degrees.
        ThreeQuarterTurn = 2, ///< 270 degrees.
    };
    Q_ENUM(RotateDirection)

    /// An empty selector; call setPixmap().
    explicit UxPixmapRegionSelectorWidget(QWidget *parent = nullptr);
    ~UxPixmapRegionSelectorWidget() override;

    /// Shows @p pixmap unscaled (call setMaximumWidgetSize() to fit it) and selects all of it.
    void setPixmap(const QPixmap &pixmap);
    /// The full-size image, turned as the user turned it.
    QPixmap pixmap() const;

    /// Selects the whole image.
    void resetSelection();
    /// The selection in the coordinates of the image as shown (scaled down when it is large).
    QRect selectedRegion() const;
    /**
     * Selects @p rect, in the coordinates of the image as shown. A rectangle with its right edge
     * left of its left edge, or its bottom above its top, selects the whole image instead.
     */
    void setSelectedRegion(const QRect &rect);
    /// The selection in the coordinates of the full-size image.
    QRect unzoomedSelectedRegion() const;
    /// The selected part of the full-size image; null for a null pixmap.
    QImage selectedImage() const;

    /**
     * Makes rectangles the user draws keep the ratio @p width : @p height. The selection as it is
     * stays. A height of 0 (an infinite or undefined ratio) makes the selection free; a negative
     * ratio acts as free when drawing.
     */
    void setSelectionAspectRatio(int width, int height);
    /// Lets the user draw rectangles of any shape (the default).
    void setFreeSelectionAspectRatio();

    /**
     * Shows the image scaled down (keeping its aspect ratio) when it is wider than @p width or
     * taller than @p height, keeping the selection on the same part of the image. The image is
     * never scaled below one pixel in either direction.
     */
    void setMaximumWidgetSize(int width, int height);

    /// Turns the image and, where it can, the selection with it; emits pixmapRotated().
    void rotate(RotateDirection direction);

    /// A new context menu (owned by the caller, parented to this widget) with the rotate actions.
    virtual QMenu *createPopupMenu();

    /// Handles the mouse on the image: drawing, moving the selection, and the context menu.
    bool eventFilter(QObject *watched, QEvent *event) override;

public Q_SLOTS:
    /// Turns the image a quarter clockwise.
    void rotateClockwise();
    /// Turns the image a quarter counterclockwise.
    void rotateCounterclockwise();

Q_SIGNALS:
    /// Emitted after every turn of the image.
    void pixmapRotated();

private:
    const std::unique_ptr<UxPixmapRegionSelectorWidgetPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxPixmapRegionSelectorWidget)
};
