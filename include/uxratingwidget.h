#pragma once

#include <tandril_export.h>

#include <QFrame>
#include <QIcon>
#include <memory>

class UxRatingWidgetPrivate;

/**
 * A frame that shows one rating as stars and lets the user set it by clicking; the stars under
 * the mouse preview the rating a click would give.
 *
 * With half steps a click on the last full star makes it a half star, a click on a trailing half
 * star empties it, and a click elsewhere fills the row up to the clicked star.
 *
 * @code
 * auto *rating = new UxRatingWidget(this);
 * rating->setRating(6);   // three of five stars
 * connect(rating, &UxRatingWidget::ratingChanged, this, &Editor::storeRating);
 * @endcode
 */
class TANDRIL_EXPORT UxRatingWidget : public QFrame
{
    Q_OBJECT
    /// The rating in rating units (0 initially); not clamped to the maximum.
    Q_PROPERTY(int rating READ rating WRITE setRating)
    /// The highest rating in rating units (10 by default).
    Q_PROPERTY(int maxRating READ maxRating WRITE setMaxRating)
    /// Placement of the stars in the frame (Qt::AlignCenter by default).
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)
    /// Whether rating units are half stars (true by default).
    Q_PROPERTY(bool halfStepsEnabled READ halfStepsEnabled WRITE setHalfStepsEnabled)
    /// Pixels between stars (0 by default; negative values become 0).
    Q_PROPERTY(int spacing READ spacing WRITE setSpacing)
    /// The star icon; null (the default) means the theme icon "rating".
    Q_PROPERTY(QIcon icon READ icon WRITE setIcon)

public:
    /// A rating widget showing rating 0 of 10 with mouse tracking on.
    explicit UxRatingWidget(QWidget *parent = nullptr);
    ~UxRatingWidget() override;

    /// The stored rating.
    int rating() const;
    /// The highest rating.
    int maxRating() const;
    /// Placement of the stars.
    Qt::Alignment alignment() const;
    /// Reading direction of the stars, as set by setLayoutDirection() (left to right by default).
    Qt::LayoutDirection layoutDirection() const;
    /// Pixels between stars.
    int spacing() const;
    /// Whether rating units are half stars.
    bool halfStepsEnabled() const;
    /// The star icon.
    QIcon icon() const;

    /// Room for the stars at the pixmap size (16 by default) or the custom pixmap's size, plus the frame.
    QSize sizeHint() const override;

public Q_SLOTS:
    /// Stores @p rating and emits ratingChanged() when it differs from the stored one.
    void setRating(int rating);
    /// Sets the highest rating; the stored rating is kept as it is.
    void setMaxRating(int max);
    /// Makes rating units half or whole stars.
    void setHalfStepsEnabled(bool enabled);
    /// Sets the pixels between stars.
    void setSpacing(int spacing);
    /// Sets the placement of the stars.
    void setAlignment(Qt::Alignment align);
    /**
     * Sets the reading direction of the stars only; the widget's own layout direction is not
     * changed, and the stars do not follow it by themselves.
     */
    void setLayoutDirection(Qt::LayoutDirection direction);
    /// Sets the star icon.
    void setIcon(const QIcon &icon);
    /// Sets a pixmap used for the stars instead of any icon.
    void setCustomPixmap(const QPixmap &pixmap);
    /// Sets the star edge the size hint is made for (16 by default); painting follows the frame.
    void setPixmapSize(int size);

Q_SIGNALS:
    /// The stored rating changed, by a click or by setRating().
    void ratingChanged(int rating);

protected:
    /// Sets the rating under the mouse.
    void mousePressEvent(QMouseEvent *event) override;
    /// Previews the rating under the mouse.
    void mouseMoveEvent(QMouseEvent *event) override;
    /// Ends the preview.
    void leaveEvent(QEvent *event) override;
    /// Paints the frame and the stars.
    void paintEvent(QPaintEvent *event) override;
    /// Handled by the frame.
    void resizeEvent(QResizeEvent *event) override;

private:
    const std::unique_ptr<UxRatingWidgetPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxRatingWidget)
};
