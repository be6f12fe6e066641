#pragma once

#include <tandril_export.h>

#include <QIcon>
#include <QPixmap>
#include <memory>

class QPainter;
class QPoint;
class QRect;
class UxRatingPainterPrivate;

/**
 * Paints a rating as a row of stars and maps positions in the row back to rating values, for use
 * inside any painting code (item delegates, views).
 *
 * Rating values count half stars while half steps are enabled (the default) and whole stars
 * otherwise; the default maximum of 10 therefore gives five stars. Stars come from the custom
 * pixmap when one is set, else from icon(), else from the theme icons "rating" (and
 * "rating-unrated" for empty stars when the theme has it). A maximum that gives no star (0 or
 * less, or 1 with half steps) paints nothing, and so does a rectangle too small for a star.
 *
 * @code
 * void Delegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
 * {
 *     UxRatingPainter::paintRating(painter, option.rect, Qt::AlignLeft | Qt::AlignVCenter, index.data().toInt());
 * }
 * @endcode
 */
class TANDRIL_EXPORT UxRatingPainter
{
public:
    /// A painter with ten rating units, half steps, no spacing, centred, left to right.
    UxRatingPainter();
    ~UxRatingPainter();

    /// The highest rating, in rating units (10 by default). Not clamped.
    int maxRating() const;
    /// Sets the highest rating; 0 or less (or 1 with half steps) gives no stars at all.
    void setMaxRating(int max);

    /// Whether rating units are half stars (true by default).
    bool halfStepsEnabled() const;
    /// Makes rating units half stars or whole stars.
    void setHalfStepsEnabled(bool enabled);

    /// Placement of the row in the painted rectangle; Qt::AlignJustify spreads the stars.
    Qt::Alignment alignment() const;
    /// Sets the placement of the row (Qt::AlignCenter by default).
    void setAlignment(Qt::Alignment align);

    /// The reading direction of the row (Qt::LeftToRight by default).
    Qt::LayoutDirection layoutDirection() const;
    /// Sets the reading direction; right to left fills the stars from the right.
    void setLayoutDirection(Qt::LayoutDirection direction);

    /// The star icon; a null icon (the default) means the theme icon "rating".
    QIcon icon() const;
    /// Sets the star icon.
    void setIcon(const QIcon &icon);

    /// Whether the enabled looks are used (true by default); disabled rows show no hover.
    bool isEnabled() const;
    /// Chooses the enabled or the disabled looks.
    void setEnabled(bool enabled);

    /// A pixmap used instead of any icon, scaled to the star size; null by default.
    QPixmap customPixmap() const;
    /// Sets the custom star pixmap; a null pixmap goes back to the icon.
    void setCustomPixmap(const QPixmap &pixmap);

    /// Pixels between two stars (0 by default).
    int spacing() const;
    /// Sets the pixels between two stars; negative values are stored as 0.
    void setSpacing(int spacing);

    /**
     * Paints @p rating into @p rect, previewing @p hoverRating (-1 for none). Ratings above the
     * maximum paint as the maximum, negative ratings as 0.
     */
    void paint(QPainter *painter, const QRect &rect, int rating, int hoverRating = -1) const;

    /**
     * The rating at @p pos within a row painted into @p rect, or -1 outside the painted row (and
     * for a maximum that gives no stars). Follows the painted stars, justified or right to left.
     */
    int ratingFromPosition(const QRect &rect, const QPoint &pos) const;

    /// Paints with default settings, @p align and the layout direction of @p painter.
    static void paintRating(QPainter *painter, const QRect &rect, Qt::Alignment align, int rating,
                            int hoverRating = -1);

    /// Hit-tests with default settings, @p align and @p direction; see ratingFromPosition().
    static int getRatingFromPosition(const QRect &rect, Qt::Alignment align, Qt::LayoutDirection direction,
                                     const QPoint &pos);

private:
    Q_DISABLE_COPY(UxRatingPainter)
    const std::unique_ptr<UxRatingPainterPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxRatingPainter)
};
