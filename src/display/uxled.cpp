/*
 * Paints a round or rectangular light and keeps the result as a pixmap, so that a repaint normally
 * only copies it. A setter ignores an unchanged value; otherwise it stores the new one, drops the
 * cached pixmaps and calls update(), and paintEvent() renders again on demand. Palette, colour
 * group and pixel density have no setter here, so they are compared at paint time. A change of
 * state also renews the accessible name, unless the application has set its own.
 */
#include "uxled.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <QStyle>
#include <QStyleOption>

class UxLedPrivate
{
    Q_DECLARE_PUBLIC(UxLed)
public:
    // Any state other than Off is stored as On, because the state later serves as an index into
    // the two entries of cached.
    UxLedPrivate(UxLed *q, UxLed::State state, UxLed::Look look, UxLed::Shape shape)
        : q_ptr(q)
        , state(state == UxLed::Off ? UxLed::Off : UxLed::On)
        , look(look)
        , shape(shape)
    {
    }

    void dropCache();
    void updateAccessibleName();
    QPixmap render() const;

    UxLed *const q_ptr;
    // A percentage as QColor::darker() takes it: 300 divides the brightness by 3 for the unlit
    // light.
    int darkFactor = 300;
    QColor color;
    UxLed::State state;
    UxLed::Look look;
    UxLed::Shape shape;
    QPixmap cached[2];
    // What the cached pixmaps were painted with: the palette (its colour group included) and
    // the pixel density; either changing means they are stale.
    qint64 cachedPaletteKey = 0;
    QPalette::ColorGroup cachedColorGroup = QPalette::Active;
};

namespace
{
QString onText()
{
    return QCoreApplication::translate("UxLed", "LED on", "Accessible name of a Led whose state is on");
}

QString offText()
{
    return QCoreApplication::translate("UxLed", "LED off", "Accessible name of a Led whose state is off");
}

// The colour a single pixel of `below` gets when `above` is painted over it (source-over).
QColor blended(const QColor &above, const QColor &below)
{
    // Filling a single pixel lets QPainter do the mixing, so the result follows the same rules as
    // real painting.
    QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    pixel.fill(below);
    QPainter painter(&pixel);
    painter.fillRect(0, 0, 1, 1, above);
    painter.end();
    return pixel.pixelColor(0, 0);
}
}

void UxLedPrivate::dropCache()
{
    cached[0] = QPixmap();
    cached[1] = QPixmap();
}

// The default texts double as a marker: a name equal to neither of them was set from outside and
// is kept.
void UxLedPrivate::updateAccessibleName()
{
    Q_Q(UxLed);
    const QString name = q->accessibleName();
    if (name.isEmpty() || name == onText() || name == offText())
        q->setAccessibleName(state == UxLed::On ? onText() : offText());
}

QPixmap UxLedPrivate::render() const
{
    Q_Q(const UxLed);
    // One pixel stays free on each side, which matches the offset of (1, 1) in paintEvent(). A
    // circle takes the shorter side, so a widget of 30 by 20 gives 18 by 18.
    int w = q->width() - 2;
    int h = q->height() - 2;
    if (shape == UxLed::Circular)
        w = h = qMin(q->width(), q->height()) - 2;
    // A widget of 2 pixels or less has no room left; the null pixmap tells paintEvent() to draw
    // nothing.
    if (w <= 0 || h <= 0)
        return QPixmap();

    // Made at the screen's pixel density, so that the light stays sharp on high-density screens.
    const qreal ratio = q->devicePixelRatioF();
    QImage image(QSize(w, h) * ratio, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return QPixmap();
    // With the ratio set, the painting below works in logical units: a width of 18 at ratio 2 has
    // 36 device pixels but is still addressed as 18.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);

    const QColor base = state == UxLed::On ? color : color.darker(darkFactor);
    const QPointF centre(w / 2.0, h / 2.0);
    // The focal point lies at a third of the height, above the centre, so the bright spot looks
    // lit from above.
    QRadialGradient fill(centre, qMin(w, h) / 2.0, QPointF(w / 2.0, h / 3.0));
    fill.setColorAt(0, base.lighter(250));
    fill.setColorAt(0.5, base.lighter(130));
    fill.setColorAt(1, base);

    const QPalette &palette = q->palette();
    QColor border = palette.color(QPalette::Dark);
    // A lit light tints its rim: the base colour at alpha 80 of 255, about 31 percent, is mixed
    // over the border. The border is made opaque first, so that the mixture is opaque too.
    if (state == UxLed::On) {
        QColor glow = base;
        glow.setAlpha(80);
        QColor opaqueBorder = border;
        opaqueBorder.setAlpha(255);
        border = blended(glow, opaqueBorder);
    }
    // The light stop at 0.5 lies opposite the start angle. Sunken starts at the top and so is
    // bright at the bottom; the other way round the rim looks raised.
    QConicalGradient rim(centre, look == UxLed::Sunken ? 90 : -90);
    rim.setColorAt(0.2, border);
    rim.setColorAt(0.5, palette.color(QPalette::Light));
    rim.setColorAt(0.8, border);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal penWidth = qMin(w, h) / 8.0;
    painter.setBrush(look == UxLed::Flat ? QBrush(base) : QBrush(fill));
    painter.setPen(
        QPen(look == UxLed::Flat ? QBrush(border) : QBrush(rim), penWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    // The pen straddles the outline, so the shape is inset by half its width to avoid clipping.
    // With w = h = 16 the pen is 2 wide and the rectangle is 14 by 14 at (1, 1).
    const QRectF shapeRect(penWidth / 2, penWidth / 2, w - penWidth, h - penWidth);
    if (shape == UxLed::Circular)
        painter.drawEllipse(shapeRect);
    else
        painter.drawRect(shapeRect);
    painter.end();
    return QPixmap::fromImage(image);
}

UxLed::UxLed(QWidget *parent)
    : UxLed(QColor(Qt::green), On, Raised, Circular, parent)
{
}

UxLed::UxLed(const QColor &color, QWidget *parent)
    : UxLed(color, On, Raised, Circular, parent)
{
}

UxLed::UxLed(const QColor &color, State state, Look look, Shape shape, QWidget *parent)
    : QWidget(parent)
    , d_ptr(new UxLedPrivate(this, state, look, shape))
{
    Q_D(UxLed);
    setColor(color);
    d->updateAccessibleName();
}

UxLed::~UxLed() = default;

UxLed::State UxLed::state() const
{
    Q_D(const UxLed);
    return d->state;
}

UxLed::Shape UxLed::shape() const
{
    Q_D(const UxLed);
    return d->shape;
}

QColor UxLed::color() const
{
    Q_D(const UxLed);
    return d->color;
}

UxLed::Look UxLed::look() const
{
    Q_D(const UxLed);
    return d->look;
}

int UxLed::darkFactor() const
{
    Q_D(const UxLed);
    return d->darkFactor;
}

void UxLed::setState(State state)
{
    Q_D(UxLed);
    const State normalised = state == Off ? Off : On;
    if (normalised == d->state)
        return;
    d->state = normalised;
    d->dropCache();
    update();
    d->updateAccessibleName();
}

void UxLed::setShape(Shape shape)
{
    Q_D(UxLed);
    if (shape == d->shape)
        return;
    d->shape = shape;
    d->dropCache();
    update();
}

void UxLed::setColor(const QColor &color)
{
    Q_D(UxLed);
    if (color == d->color)
        return;
    d->color = color;
    d->dropCache();
    update();
}

void UxLed::setLook(Look look)
{
    Q_D(UxLed);
    if (look == d->look)
        return;
    d->look = look;
    d->dropCache();
    update();
}

void UxLed::setDarkFactor(int darkFactor)
{
    Q_D(UxLed);
    if (darkFactor == d->darkFactor)
        return;
    d->darkFactor = darkFactor;
    d->dropCache();
    update();
}

void UxLed::toggle()
{
    Q_D(UxLed);
    d->state = d->state == On ? Off : On;
    d->dropCache();
    update();
    d->updateAccessibleName();
}

void UxLed::on()
{
    setState(On);
}

void UxLed::off()
{
    setState(Off);
}

QSize UxLed::sizeHint() const
{
    QStyleOption option;
    option.initFrom(this);
    const int side = style()->pixelMetric(QStyle::PM_SmallIconSize, &option, this);
    return QSize(side, side);
}

QSize UxLed::minimumSizeHint() const
{
    return QSize(16, 16);
}

void UxLed::paintEvent(QPaintEvent *)
{
    Q_D(UxLed);
    const QPalette &pal = palette();
    if (pal.cacheKey() != d->cachedPaletteKey || pal.currentColorGroup() != d->cachedColorGroup) {
        d->dropCache();
        d->cachedPaletteKey = pal.cacheKey();
        d->cachedColorGroup = pal.currentColorGroup();
    }
    // Taken by reference, so that clearing and rendering below write back to the cache entry.
    QPixmap &pixmap = d->cached[d->state];
    if (!pixmap.isNull() && pixmap.devicePixelRatio() != devicePixelRatioF())
        pixmap = QPixmap();
    // A failed rendering leaves the entry null, so it is tried again at the next paint.
    if (pixmap.isNull()) {
        pixmap = d->render();
        if (pixmap.isNull())
            return;
    }
    QPainter painter(this);
    painter.drawPixmap(1, 1, pixmap);
}

// The pixmap is rendered for one widget size and drawn unscaled, so a new size makes it useless.
void UxLed::resizeEvent(QResizeEvent *)
{
    Q_D(UxLed);
    d->dropCache();
    update();
}
