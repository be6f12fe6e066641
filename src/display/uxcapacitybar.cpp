/*
 * Paints a horizontal gauge for a value from 0 to 100, with a text inside or below it.
 * paintEvent() calls drawCapacityBar(), which hands the work to the style if queryStyleElement()
 * got a control element from it, and otherwise calls drawTube() and then draws the text on top.
 * drawTube() fills the value as one continuous shape or through drawBlocks(). The setters store
 * their setting and ask for a repaint or a new layout.
 */
#include "uxcapacitybar.h"

#include "uxstyleextensions.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStyle>
#include <QStyleOptionProgressBar>
#include <cmath>

class UxCapacityBarPrivate
{
    Q_DECLARE_PUBLIC(UxCapacityBar)
public:
    explicit UxCapacityBarPrivate(UxCapacityBar *q, UxCapacityBar::DrawTextMode mode)
        : q_ptr(q)
        , drawTextMode(mode)
    {
    }

    void queryStyleElement();
    void drawTube(QPainter *painter, const QRect &rect, int W, int H, int value, bool rtl) const;
    void drawBlocks(QPainter *painter, int W, int H, int value, const QBrush &brush) const;

    UxCapacityBar *const q_ptr;
    QString text;
    int value = 0;
    bool fillFullBlocks = true;
    bool continuous = true;
    int barHeight = 12;
    Qt::Alignment horizontalTextAlignment = Qt::AlignCenter;
    // Zero stands for no element of the style's own and makes drawCapacityBar() paint the bar
    // itself.
    QStyle::ControlElement customElement = QStyle::ControlElement(0);
    UxCapacityBar::DrawTextMode drawTextMode;
};

void UxCapacityBarPrivate::queryStyleElement()
{
    Q_Q(UxCapacityBar);
    customElement = UxStyleExtensions::customControlElement(QStringLiteral("CE_CapacityBar"), q);
}

// Blocks laid out from the left; a right-to-left bar mirrors them as a whole.
void UxCapacityBarPrivate::drawBlocks(QPainter *painter, int W, int H, int value, const QBrush &brush) const
{
    // For W = 186, m is 20. A value of 50 gives F = floor(0.5 * 22) = 11, so with full blocks the
    // left cap and blocks 0 to 11 are painted. A value of 4 gives floor(0.88) = 0 and paints
    // nothing.
    const int m = (W - 26) / 8;
    const int F = int(std::floor(value / 100.0 * (m + 2)));
    int o = 0;
    if (fillFullBlocks) {
        if (F == 0)
            return;
        // Half of the width that the 8 pixel steps leave over shifts the blocks and widens the
        // left cap: W = 190 leaves 4, so o is 2.
        o = int(((W - 26) - 8 * m) * 0.5);
    }
    const qreal mid = (H - 2) / 2.0;

    QPainterPath leftCap;
    leftCap.moveTo(1, 1);
    leftCap.lineTo(o + 7, 1);
    leftCap.lineTo(o + 7, H - 3);
    leftCap.lineTo(1, H - 3);
    leftCap.quadTo(0, mid, 1, 1);
    painter->fillPath(leftCap, brush);

    int lastRight = -1;
    if (W >= 19) {
        // With full blocks F sets where the row ends. Without them the whole row is painted, and
        // the clip set in drawTube() cuts it at the value, through a block if need be.
        const int last = fillFullBlocks ? qMin(qMax(m, 0), F) : qMax(m, 0);
        for (int i = 0; i <= last; ++i) {
            // Both corners are inclusive, so a block is 6 pixels wide and 2 stay free before the
            // next one.
            const QRect block(QPoint(o + 9 + 8 * i, 1), QPoint(o + 14 + 8 * i, H - 4));
            painter->fillRect(block, brush);
            lastRight = block.right();
        }
    }

    // With full blocks the right cap needs F to reach m + 2, which happens only at a value of 100.
    if (!fillFullBlocks || F >= m + 2) {
        // right() is the last painted column, so adding 3 keeps the same gap of 2 pixels. If no
        // block was painted, the cap starts where block 0 would be.
        const int s = lastRight >= 0 ? lastRight + 3 : o + 9;
        QPainterPath rightCap;
        rightCap.moveTo(s, 1);
        rightCap.lineTo(s, H - 3);
        rightCap.lineTo(s + o + 6, H - 3);
        rightCap.quadTo(s + 6, mid, s + o + 6, 1);
        rightCap.lineTo(s, 1);
        painter->fillPath(rightCap, brush);
    }
}

UxCapacityBar::UxCapacityBar(QWidget *parent)
    : UxCapacityBar(DrawTextOutline, parent)
{
}

UxCapacityBar::UxCapacityBar(DrawTextMode drawTextMode, QWidget *parent)
    : QWidget(parent)
    , d_ptr(new UxCapacityBarPrivate(this, drawTextMode))
{
    Q_D(UxCapacityBar);
    d->queryStyleElement();
}

UxCapacityBar::~UxCapacityBar() = default;

void UxCapacityBar::setValue(int value)
{
    Q_D(UxCapacityBar);
    // Stored as given and limited only when drawn: after setValue(150), value() returns 150 and
    // the bar looks like 100.
    d->value = value;
    update();
}

int UxCapacityBar::value() const
{
    Q_D(const UxCapacityBar);
    return d->value;
}

void UxCapacityBar::setText(const QString &text)
{
    Q_D(UxCapacityBar);
    const bool geometryChanges = d->text.isEmpty() || text.isEmpty();
    d->text = text;
    if (geometryChanges)
        updateGeometry();
    setAccessibleName(text);
    update();
}

QString UxCapacityBar::text() const
{
    Q_D(const UxCapacityBar);
    return d->text;
}

void UxCapacityBar::setFillFullBlocks(bool fillFullBlocks)
{
    Q_D(UxCapacityBar);
    d->fillFullBlocks = fillFullBlocks;
    update();
}

bool UxCapacityBar::fillFullBlocks() const
{
    Q_D(const UxCapacityBar);
    return d->fillFullBlocks;
}

void UxCapacityBar::setContinuous(bool continuous)
{
    Q_D(UxCapacityBar);
    d->continuous = continuous;
    update();
}

bool UxCapacityBar::continuous() const
{
    Q_D(const UxCapacityBar);
    return d->continuous;
}

void UxCapacityBar::setBarHeight(int barHeight)
{
    Q_D(UxCapacityBar);
    // Odd heights go up to the next even number, 13 to 14, so that the integer halves in
    // drawTube() hit the exact middle of the bar.
    d->barHeight = barHeight + (barHeight & 1);
    updateGeometry();
}

int UxCapacityBar::barHeight() const
{
    Q_D(const UxCapacityBar);
    return d->barHeight;
}

void UxCapacityBar::setHorizontalTextAlignment(Qt::Alignment textAlignment)
{
    Q_D(UxCapacityBar);
    // The top, bottom and vertical centre flags are dropped because drawCapacityBar() adds
    // AlignBottom itself.
    d->horizontalTextAlignment = textAlignment & ~(Qt::AlignTop | Qt::AlignBottom | Qt::AlignVCenter);
    update();
}

Qt::Alignment UxCapacityBar::horizontalTextAlignment() const
{
    Q_D(const UxCapacityBar);
    return d->horizontalTextAlignment;
}

void UxCapacityBar::setDrawTextMode(DrawTextMode mode)
{
    Q_D(UxCapacityBar);
    d->drawTextMode = mode;
    update();
}

UxCapacityBar::DrawTextMode UxCapacityBar::drawTextMode() const
{
    Q_D(const UxCapacityBar);
    return d->drawTextMode;
}

void UxCapacityBar::drawCapacityBar(QPainter *painter, const QRect &rect) const
{
    Q_D(const UxCapacityBar);
    if (!painter || rect.width() <= 2 || rect.height() <= 2)
        return;
    const int value = qBound(0, d->value, 100);

    // In this branch the style paints the text too, so the text mode and the horizontal alignment
    // set on the widget are not used.
    if (d->customElement) {
        QStyleOptionProgressBar option;
        option.initFrom(this);
        option.rect = rect;
        option.minimum = 0;
        option.maximum = 100;
        option.progress = value;
        option.text = d->text;
        option.textAlignment = Qt::AlignCenter;
        option.textVisible = !d->text.isEmpty();
        option.state |= QStyle::State_Horizontal;
        style()->drawControl(d->customElement, &option, painter, this);
        return;
    }

    const bool inlineText = d->drawTextMode == DrawTextInline;
    const int W = rect.width();
    // Inline text needs a tube as high as the rectangle. Otherwise the tube takes up to barHeight
    // at the top, and the text sits at the bottom of the same rectangle.
    const int H = inlineText ? rect.height() : qMin(d->barHeight, rect.height());
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The tube's inside is H - 2 high, so a lower bar has nothing to fill; the text is still
    // drawn.
    if (H > 2)
        d->drawTube(painter, rect, W, H, value, rtl);

    const QFontMetrics metrics = fontMetrics();
    if (inlineText) {
        const QString shown = metrics.elidedText(d->text, Qt::ElideRight, W - 16);
        painter->drawText(QRect(rect.left(), rect.top(), W - 4, H + 2), Qt::AlignCenter, shown);
    } else {
        const QString shown = metrics.elidedText(d->text, Qt::ElideRight, W - 4);
        painter->drawText(rect, int(d->horizontalTextAlignment | Qt::AlignBottom), shown);
    }
}

void UxCapacityBarPrivate::drawTube(QPainter *painter, const QRect &rect, int W, int H, int value, bool rtl) const
{
    Q_Q(const UxCapacityBar);
    const QPalette &pal = q->palette();
    const QColor window = pal.color(QPalette::Window);
    const QColor base = pal.color(QPalette::Base);
    const bool inlineText = drawTextMode == UxCapacityBar::DrawTextInline;

    // The origin, pen, brush and clip all change below. Without the matching restore() the text
    // drawn afterwards would be shifted and, with NoPen set, invisible.
    painter->save();
    painter->translate(rect.topLeft());

    QPainterPath outer;
    outer.moveTo(2, 0);
    outer.lineTo(W - 2, 0);
    outer.quadTo(W + 3, H / 2, W - 2, H);
    outer.lineTo(2, H);
    outer.quadTo(-3, H / 2, 2, 0);
    QColor outerColour = window.darker(300);
    outerColour.setAlpha(50);
    painter->fillPath(outer, outerColour);

    QRadialGradient shadow(W / 2, H, W / 2);
    shadow.setColorAt(0, window);
    shadow.setColorAt(1, Qt::transparent);
    painter->fillRect(QRect(0, H - 1, W, 1), shadow);

    // From here on the coordinates are those of the inside of the tube, W - 4 wide and H - 2 high.
    painter->translate(2, 1);
    const int inner = H - 2;
    QPainterPath tube;
    tube.moveTo(1, 0);
    tube.lineTo(W - 5, 0);
    tube.quadTo(W - 1, inner / 2, W - 5, inner);
    tube.lineTo(1, inner);
    tube.quadTo(-3, inner / 2, 1, 0);
    QLinearGradient tubeFill(0, 0, 0, inner);
    tubeFill.setColorAt(0.5, window.darker(200));
    tubeFill.setColorAt(1, window);
    painter->fillPath(tube, tubeFill);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(Qt::NoPen);

    if (continuous || !fillFullBlocks) {
        // The clip turns the full-width shape into the value. With W = 102 and a value of 25, k is
        // 25 and the clip starts at x = -1, or at x = 75 from right to left. Intersecting keeps
        // the clip that paintEvent() has set.
        const int k = int(value / 100.0 * (W - 2));
        const int x = rtl ? int((W - 2) - (W - 2) * value / 100.0) : -1;
        painter->setClipRect(QRect(x, 0, k, inner), Qt::IntersectClip);
    }

    // A is the end where the value begins and B the end where it stops, so swapping them and the
    // sign of dq mirrors the shape for right-to-left layouts.
    const int A = rtl ? W - 4 : 0;
    const int B = rtl ? 0 : W - 4;
    const int dq = rtl ? -1 : 1; // a quarter of the rounding, signed by direction
    QPainterPath valueShape;
    valueShape.moveTo(A + dq, 0);
    valueShape.lineTo(B - dq, 0);
    valueShape.quadTo(B + 3 * dq, inner / 2, B - dq, inner);
    valueShape.lineTo(A + dq, inner);
    valueShape.quadTo(A - 3 * dq, inner / 2, A + dq, 0);
    QLinearGradient valueFill(A, 0, B, 0);
    valueFill.setColorAt(0, window.darker(200));
    valueFill.setColorAt(0.5, window);
    valueFill.setColorAt(1, window.darker(200));

    const qreal opacity = painter->opacity();
    // The fill is made fainter behind inline text. Multiplying respects an opacity already set on
    // the painter.
    if (inlineText)
        painter->setOpacity(opacity * 0.7);
    if (continuous) {
        painter->fillPath(valueShape, valueFill);
    } else {
        painter->save();
        if (rtl) {
            // The tube is symmetric about its middle: mirror the left-to-right blocks into it.
            painter->translate(W - 4, 0);
            // Together with the shift this maps x to W - 4 - x, so the left cap's x = 1 lands at W
            // - 5.
            painter->scale(-1, 1);
        }
        drawBlocks(painter, W, H, value, valueFill);
        painter->restore();
    }
    painter->setOpacity(opacity);
    // The highlight spans the full width, so the value clip has to be gone before it is drawn.
    painter->setClipping(false);

    QRadialGradient highlight(W / 2, 0, W / 2);
    QColor halfWindow = window;
    halfWindow.setAlpha(127);
    highlight.setColorAt(0, halfWindow);
    highlight.setColorAt(1, Qt::transparent);
    painter->fillRect(QRect(0, 0, W, 2), highlight);

    // The gloss covers the upper half of the tube along its whole length, whatever the value is.
    painter->setClipRect(QRect(-1, 0, W, inner / 2));
    QLinearGradient gloss(0, -5, 0, inner);
    QColor opaqueBase = base;
    opaqueBase.setAlpha(255);
    gloss.setColorAt(0, opaqueBase);
    gloss.setColorAt(1, Qt::transparent);
    painter->fillPath(valueShape, gloss);
    painter->restore();
}

QSize UxCapacityBar::minimumSizeHint() const
{
    Q_D(const UxCapacityBar);
    const QFontMetrics metrics = fontMetrics();
    const int textWidth = metrics.boundingRect(d->text).width();
    const bool inlineText = d->drawTextMode == DrawTextInline;
    const int width = inlineText ? textWidth + 12 : textWidth;
    // With a font height of 17 and a bar of 12, text below gives 17 + 12 + 2 = 31, made even as
    // 32; inline text gives 17, made 18; no text below gives just 12.
    int height = d->barHeight;
    if (inlineText)
        height = qMax(metrics.height(), d->barHeight);
    else if (!d->text.isEmpty())
        height = metrics.height() + d->barHeight + 2;
    height += height & 1;
    return QSize(width, height);
}

void UxCapacityBar::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setClipRect(event->rect());
    drawCapacityBar(&painter, contentsRect());
}

void UxCapacityBar::changeEvent(QEvent *event)
{
    Q_D(UxCapacityBar);
    QWidget::changeEvent(event);
    // The control element belongs to the style, so it has to be asked for again when the style
    // changes.
    if (event->type() == QEvent::StyleChange)
        d->queryStyleElement();
}
