/*
 * Paints a row of stars for an integer rating and turns a position in that row back into a rating.
 * Both directions start from UxRatingPainterPrivate::layoutRow, which derives star size, step and
 * extent from the rectangle and the current settings, so a change there moves the picture and the
 * clickable area together. paint() then prepares one pixmap look per state and walks the row star
 * by star. No layout or pixmap is kept between calls: the setters store their value and the next
 * paint or hit test reads it.
 */
#include "uxratingpainter.h"

#include "display/uximageeffects.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QRect>
#include <cmath>

class UxRatingPainterPrivate
{
    Q_DECLARE_PUBLIC(UxRatingPainter)
public:
    explicit UxRatingPainterPrivate(UxRatingPainter *q)
        : q_ptr(q)
    {
    }

    // The row as painted into a rectangle: star size, first star, step and the whole extent.
    struct Row
    {
        int stars = 0;
        // Side of the square asked of the pixmap source; starWidth and starHeight hold the size
        // that really came back.
        int edge = 0;
        int starWidth = 0;
        int starHeight = 0;
        int spacing = 0;
        int firstX = 0;
        // Signed distance from one star to the next: negative for right-to-left, where firstX is
        // the rightmost star.
        int step = 0;
        int y = 0;
        // Its left edge is the smaller x in both directions, so ratingFromPosition can test a
        // point without knowing the direction.
        QRect extent;
    };

    // With half steps two rating units share a star: a maximum of 10 gives 5 stars, and an odd
    // maximum of 5 gives 2.
    int starCount() const { return halfSteps ? maxRating / 2 : maxRating; }
    // False when the rectangle or the maximum leave no room for a star.
    bool layoutRow(const QRect &rect, qreal devicePixelRatio, Row *row) const;
    QPixmap activePixmap(int edge, qreal devicePixelRatio) const;
    QPixmap inactivePixmap(int edge, qreal devicePixelRatio) const;

    UxRatingPainter *const q_ptr;
    int maxRating = 10;
    int spacing = 0;
    QIcon icon;
    bool enabled = true;
    bool halfSteps = true;
    Qt::Alignment alignment = Qt::AlignCenter;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    QPixmap customPixmap;
};

namespace
{
// Converts pixmap pixels to logical units, rounding to nearest: 32 pixels at ratio 2 are 16 units,
// 33 are 17.
int roundedLogical(int pixels, qreal ratio)
{
    return int(std::lround(pixels / ratio));
}

QPixmap iconPixmap(const QIcon &icon, int edge, qreal ratio)
{
    return icon.pixmap(QSize(edge, edge), ratio, QIcon::Normal, QIcon::Off);
}
}

// The custom pixmap wins over the icon, and the icon over the theme's "rating" icon. A custom
// pixmap is stretched to a square, while an icon may come back smaller than edge, which is why
// layoutRow measures the result.
QPixmap UxRatingPainterPrivate::activePixmap(int edge, qreal ratio) const
{
    if (!customPixmap.isNull())
        return customPixmap.scaled(edge, edge, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QIcon source = icon.isNull() ? QIcon::fromTheme(QStringLiteral("rating")) : icon;
    return iconPixmap(source, edge, ratio);
}

// The theme's own unrated icon is used only when neither a custom pixmap nor an icon is set, since
// it would not match their shape. Otherwise the look is derived from the active pixmap.
QPixmap UxRatingPainterPrivate::inactivePixmap(int edge, qreal ratio) const
{
    if (customPixmap.isNull() && icon.isNull() && QIcon::hasThemeIcon(QStringLiteral("rating-unrated")))
        return iconPixmap(QIcon::fromTheme(QStringLiteral("rating-unrated")), edge, ratio);
    const QPixmap active = activePixmap(edge, ratio);
    if (active.isNull())
        return active;
    // The effects work on a converted copy, so they get 32-bit pixels with alpha whatever the
    // source format was, and the active look stays untouched.
    QImage image = active.toImage().convertToFormat(QImage::Format_ARGB32);
    UxImageEffects::toGray(image, 1.0);
    UxImageEffects::semiTransparent(image);
    QPixmap inactive = QPixmap::fromImage(image);
    inactive.setDevicePixelRatio(active.devicePixelRatio());
    return inactive;
}

// Finds the largest square that fits both the height and each star's share of the width, asks for
// a pixmap to learn the real star size, then places the row by alignment. On false, row is left as
// it was. Example: 120x20 with 5 stars and spacing 5 leaves 100 for the stars, so edge is min(100
// / 5, 20) = 20.
bool UxRatingPainterPrivate::layoutRow(const QRect &rect, qreal ratio, Row *row) const
{
    const int n = starCount();
    if (n <= 0 || rect.width() <= 0 || rect.height() <= 0)
        return false;
    // In 64 bits: a huge spacing times the star count must not wrap around into a valid size.
    const qint64 room = qint64(rect.width()) - qint64(spacing) * (n - 1);
    // Bounded by the rectangle's height, so the cast to int below cannot lose bits. Spacing wider
    // than the rectangle makes room negative and ends in the check that follows.
    const qint64 edge = qMin<qint64>(room / n, rect.height());
    if (edge <= 0)
        return false;
    row->stars = n;
    row->edge = int(edge);
    const QPixmap probe = activePixmap(row->edge, ratio);
    row->starWidth = roundedLogical(probe.width(), probe.devicePixelRatio());
    row->starHeight = roundedLogical(probe.height(), probe.devicePixelRatio());
    // Without a pixmap the row keeps its square size, so positions still map to ratings.
    if (probe.isNull()) {
        row->starWidth = row->edge;
        row->starHeight = row->edge;
    }
    const int D = row->starWidth;
    row->spacing = spacing;
    // Justify replaces the set spacing with the leftover width: 120 wide with five stars of 20
    // gives (120 - 100) / 4 = 5. The n > 1 test keeps a single star from dividing by zero.
    if ((alignment & Qt::AlignJustify) && n > 1)
        row->spacing = qMax(0, (rect.width() - n * D) / (n - 1));
    const int total = n * D + (n - 1) * row->spacing;

    int x = rect.left();
    // QRect::right() is the last column inside the rectangle, hence the + 1.
    if (alignment & Qt::AlignRight)
        x = rect.right() - total + 1;
    else if (alignment & Qt::AlignHCenter)
        x = rect.left() + (rect.width() - total) / 2;
    row->extent = QRect(x, 0, total, 0);
    row->step = D + row->spacing;
    // Mirrors the row inside the rectangle. With left 0, width 100 and three stars of 20 starting
    // at x = 0, the first star moves to 0 + 99 + 1 - 20 - 0 = 80, the next ones to 60 and 40, and
    // the extent starts at 40.
    if (direction == Qt::RightToLeft) {
        row->step = -row->step;
        x = rect.left() + rect.right() + 1 - D - x;
        row->extent.moveLeft(rect.left() + rect.right() + 1 - row->extent.right() - 1);
    }
    row->firstX = x;

    const int K = row->starHeight;
    if (alignment & Qt::AlignVCenter)
        row->y = rect.top() + rect.height() / 2 - K / 2;
    else if (alignment & Qt::AlignBottom)
        row->y = rect.bottom() - K + 1;
    else
        row->y = rect.top();
    // setTop() moves only the top edge and so changes the height; setHeight() has to come after
    // it.
    row->extent.setTop(row->y);
    row->extent.setHeight(K);
    return true;
}

UxRatingPainter::UxRatingPainter()
    : d_ptr(new UxRatingPainterPrivate(this))
{
}

UxRatingPainter::~UxRatingPainter() = default;

int UxRatingPainter::maxRating() const
{
    Q_D(const UxRatingPainter);
    return d->maxRating;
}

// Takes any value. A maximum that yields no star makes layoutRow fail, so paint() draws nothing
// and ratingFromPosition() returns -1.
void UxRatingPainter::setMaxRating(int max)
{
    Q_D(UxRatingPainter);
    d->maxRating = max;
}

bool UxRatingPainter::halfStepsEnabled() const
{
    Q_D(const UxRatingPainter);
    return d->halfSteps;
}

void UxRatingPainter::setHalfStepsEnabled(bool enabled)
{
    Q_D(UxRatingPainter);
    d->halfSteps = enabled;
}

Qt::Alignment UxRatingPainter::alignment() const
{
    Q_D(const UxRatingPainter);
    return d->alignment;
}

void UxRatingPainter::setAlignment(Qt::Alignment align)
{
    Q_D(UxRatingPainter);
    d->alignment = align;
}

Qt::LayoutDirection UxRatingPainter::layoutDirection() const
{
    Q_D(const UxRatingPainter);
    return d->direction;
}

void UxRatingPainter::setLayoutDirection(Qt::LayoutDirection direction)
{
    Q_D(UxRatingPainter);
    d->direction = direction;
}

QIcon UxRatingPainter::icon() const
{
    Q_D(const UxRatingPainter);
    return d->icon;
}

void UxRatingPainter::setIcon(const QIcon &icon)
{
    Q_D(UxRatingPainter);
    d->icon = icon;
}

bool UxRatingPainter::isEnabled() const
{
    Q_D(const UxRatingPainter);
    return d->enabled;
}

void UxRatingPainter::setEnabled(bool enabled)
{
    Q_D(UxRatingPainter);
    d->enabled = enabled;
}

QPixmap UxRatingPainter::customPixmap() const
{
    Q_D(const UxRatingPainter);
    return d->customPixmap;
}

void UxRatingPainter::setCustomPixmap(const QPixmap &pixmap)
{
    Q_D(UxRatingPainter);
    d->customPixmap = pixmap;
}

int UxRatingPainter::spacing() const
{
    Q_D(const UxRatingPainter);
    return d->spacing;
}

// Negative spacing becomes 0, so stars cannot be laid out overlapping.
void UxRatingPainter::setSpacing(int spacing)
{
    Q_D(UxRatingPainter);
    d->spacing = qMax(0, spacing);
}

// Draws rated stars up to the lower of the two ratings, hover stars up to the higher one, then
// empty stars, with split stars at odd borders. Example with half steps, maximum 10, rating 3 and
// hover 7: one rated star, one half rated and half hover, one hover, one half hover and half
// empty, one empty.
void UxRatingPainter::paint(QPainter *painter, const QRect &rect, int rating, int hoverRating) const
{
    Q_D(const UxRatingPainter);
    if (!painter)
        return;
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    UxRatingPainterPrivate::Row row;
    if (!d->layoutRow(rect, ratio, &row))
        return;

    const QPixmap active = d->activePixmap(row.edge, ratio);
    const QPixmap inactive = d->inactivePixmap(row.edge, ratio);
    const int n = row.stars;
    const int D = row.starWidth;
    const int K = row.starHeight;

    // A successful layout implies a positive maximum, so the bounds are in order. hoverRating gets
    // no lower bound because a negative value means that nothing is hovered.
    rating = qBound(0, rating, d->maxRating);
    hoverRating = qMin(hoverRating, d->maxRating);
    int lower = rating;
    int upper = hoverRating;
    // Hovering below the rating shows what would be taken away: rating 8 and hover 4 keep the
    // rating look up to 4 and use the hover look from there to 8.
    if (hoverRating >= 0 && hoverRating < rating) {
        lower = hoverRating;
        upper = rating;
    }

    QPixmap ratingLook = active;
    QPixmap emptyLook = inactive;
    // A disabled row shifts both looks down one level: rated stars take the inactive look and
    // empty ones a further faded copy. The hover look is not built, so hovering changes nothing.
    if (!d->enabled) {
        ratingLook = inactive;
        QImage image = inactive.toImage().convertToFormat(QImage::Format_ARGB32);
        UxImageEffects::semiTransparent(image);
        emptyLook = QPixmap::fromImage(image);
        emptyLook.setDevicePixelRatio(inactive.devicePixelRatio());
    }

    QPixmap hoverLook;
    int hoverStars = 0;
    bool halfHover = false;
    if (d->enabled && upper >= 0 && upper != lower) {
        QImage image = active.toImage().convertToFormat(QImage::Format_ARGB32);
        UxImageEffects::toGray(image, 0.5);
        hoverLook = QPixmap::fromImage(image);
        hoverLook.setDevicePixelRatio(active.devicePixelRatio());
        hoverStars = d->halfSteps ? upper / 2 : upper;
        halfHover = d->halfSteps && (upper % 2) == 1;
    }

    const int ratingStars = d->halfSteps ? lower / 2 : lower;
    const bool halfRating = d->halfSteps && (lower % 2) == 1;
    const bool rtl = d->direction == Qt::RightToLeft;

    int x = row.firstX;
    const int y = row.y;
    int drawn = 0;
    auto drawStar = [&](const QPixmap &look) {
        painter->drawPixmap(QRect(x, y, D, K), look);
        x += row.step;
        ++drawn;
    };
    // The arguments are in reading order, so right-to-left swaps them before drawing from the
    // smaller x. Targets are in logical units but source rectangles in pixmap pixels, so each half
    // is cut by its own pixmap's width.
    auto drawHalves = [&](const QPixmap &left, const QPixmap &right) {
        const QPixmap &first = rtl ? right : left;
        const QPixmap &second = rtl ? left : right;
        const int sourceHalf = first.width() / 2;
        painter->drawPixmap(QRect(x, y, D / 2, K), first, QRect(0, 0, sourceHalf, first.height()));
        painter->drawPixmap(QRect(x + D / 2, y, D / 2, K), second,
                            QRect(second.width() / 2, 0, second.width() - second.width() / 2, second.height()));
        x += row.step;
        ++drawn;
    };

    // The drawn < n guards matter for odd maximums: 5 in half steps has 2 stars, while a rating of
    // 5 asks for two and a half.
    for (int i = 0; i < ratingStars && drawn < n; ++i)
        drawStar(ratingLook);
    // When a hover look exists, upper is above an odd lower, so it is at least 2 and hoverStars at
    // least 1; the null hoverLook is not picked here.
    if (halfRating && drawn < n)
        drawHalves(ratingLook, hoverStars > 0 ? hoverLook : emptyLook);
    while (drawn < hoverStars && drawn < n)
        drawStar(hoverLook);
    if (halfHover && drawn < n)
        drawHalves(hoverLook, emptyLook);
    while (drawn < n)
        drawStar(emptyLook);
}

// Returns -1 outside the row, otherwise 0 to maxRating, counted from the side where reading
// starts.
int UxRatingPainter::ratingFromPosition(const QRect &rect, const QPoint &pos) const
{
    Q_D(const UxRatingPainter);
    UxRatingPainterPrivate::Row row;
    if (!d->layoutRow(rect, 1.0, &row) || d->maxRating <= 0)
        return -1;
    const QRect used = row.extent;
    if (!used.contains(pos) || used.width() <= 0)
        return -1;
    const int distance = d->direction == Qt::RightToLeft ? used.right() - pos.x() : pos.x() - used.left();
    // Measured as if the stars were packed without spacing: a position inside a star maps to the
    // same value wherever justification or spacing put that star, and a gap counts as the end of
    // the star before it. For a packed row this is the plain linear mapping.
    const int slot = row.starWidth + row.spacing;
    // The last index is capped at the final star, and qMax keeps the division valid if both star
    // width and spacing are 0.
    const int index = qMin(distance / qMax(1, slot), row.stars - 1);
    const int within = qMin(distance - index * slot, row.starWidth);
    const double packedDistance = double(index) * row.starWidth + within;
    const double packedWidth = double(row.stars) * row.starWidth;
    // Rounds to the nearest unit. Five stars of 20 with maximum 10 give 10 per unit: distance 30
    // yields 3, 35 yields 4, and anything below 5 yields 0. With spacing 5, distance 47 lies in
    // the gap after the second star, so it counts as 40 and yields 4.
    return int(packedDistance / (packedWidth / d->maxRating) + 0.5);
}

// Works on a temporary painter with default settings apart from alignment and direction.
// getRatingFromPosition() uses the same defaults, so the two agree when given the same rectangle,
// alignment and direction.
void UxRatingPainter::paintRating(QPainter *painter, const QRect &rect, Qt::Alignment align, int rating,
                                  int hoverRating)
{
    if (!painter)
        return;
    UxRatingPainter rp;
    rp.setAlignment(align);
    rp.setLayoutDirection(painter->layoutDirection());
    rp.paint(painter, rect, rating, hoverRating);
}

int UxRatingPainter::getRatingFromPosition(const QRect &rect, Qt::Alignment align, Qt::LayoutDirection direction,
                                           const QPoint &pos)
{
    UxRatingPainter rp;
    rp.setAlignment(align);
    rp.setLayoutDirection(direction);
    return rp.ratingFromPosition(rect, pos);
}
