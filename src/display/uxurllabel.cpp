/*
 * Turns a label into a clickable link that changes colour under the pointer and after a click, and
 * reports clicks, entering and leaving as signals. Colours reach the label through applyColor(),
 * which writes them into its palette. A click starts colorTimer, and while that runs the label
 * shows its click highlight; colourTimeout() ends it unless the pointer still rests on the label
 * with glow or float on. event() follows palette changes from outside and uses applyingPalette to
 * tell them from the label's own.
 */
#include "uxurllabel.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QTimer>

class UxUrlLabelPrivate
{
    Q_DECLARE_PUBLIC(UxUrlLabel)
public:
    UxUrlLabelPrivate(UxUrlLabel *q, const QString &url)
        : q_ptr(q)
        , url(url)
        , tipText(url)
        , linkColor(q->palette().color(QPalette::Active, QPalette::Link))
        , highlightedLinkColor(q->palette().color(QPalette::Active, QPalette::BrightText))
    {
    }

    void init();
    void applyColor(const QColor &color);
    void colourTimeout();
    bool cursorInside() const;

    UxUrlLabel *const q_ptr;
    QString url;
    QString tipText;
    QColor linkColor;
    QColor highlightedLinkColor;
    QCursor *customCursor = nullptr;
    bool underline = true;
    // Underline setting from before the pointer entered. Floating forces the underline on until
    // leaveEvent() puts this value back.
    bool savedUnderline = true;
    bool useTips = false;
    bool useCursor = false;
    bool glow = true;
    bool floating = false;
    QPixmap alternatePixmap;
    QPixmap savedPixmap;
    QTimer *colorTimer = nullptr;
    bool applyingPalette = false;
};

void UxUrlLabelPrivate::init()
{
    Q_Q(UxUrlLabel);
    colorTimer = new QTimer(q);
    colorTimer->setObjectName(QStringLiteral("colorTimer"));
    QObject::connect(colorTimer, &QTimer::timeout, q, [this] { colourTimeout(); });
    applyColor(linkColor);
    q->setCursor(Qt::PointingHandCursor);
    // Goes through the label's own setFont(), which adds the underline flag.
    q->setFont(q->font());
}

// Sets the same colour for all three groups, so the link does not change when inactive or
// disabled. The flag gets its earlier value back rather than false, so a call made while it is set
// leaves it set.
void UxUrlLabelPrivate::applyColor(const QColor &color)
{
    Q_Q(UxUrlLabel);
    QPalette pal = q->palette();
    pal.setColor(QPalette::Active, QPalette::WindowText, color);
    pal.setColor(QPalette::Inactive, QPalette::WindowText, color);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, color);
    // The change event this causes is the label's own doing, not a new palette from outside.
    const bool wasApplying = applyingPalette;
    applyingPalette = true;
    q->setPalette(pal);
    applyingPalette = wasApplying;
    q->update();
}

bool UxUrlLabelPrivate::cursorInside() const
{
    Q_Q(const UxUrlLabel);
    return q->rect().contains(q->mapFromGlobal(QCursor::pos()));
}

// Stopping first makes the repeating timer act once per click, and marks the click highlight as
// over even if the colour stays.
void UxUrlLabelPrivate::colourTimeout()
{
    colorTimer->stop();
    if ((glow || floating) && cursorInside())
        return;
    applyColor(linkColor);
}

UxUrlLabel::UxUrlLabel(QWidget *parent)
    : UxUrlLabel(QString(), QString(), parent)
{
}

// A null text shows the URL instead, while an empty but non-null text is kept. init() runs in the
// body because it calls setFont(), which needs d_ptr.
UxUrlLabel::UxUrlLabel(const QString &url, const QString &text, QWidget *parent)
    : QLabel(text.isNull() ? url : text, parent)
    , d_ptr(new UxUrlLabelPrivate(this, url))
{
    Q_D(UxUrlLabel);
    d->init();
}

UxUrlLabel::~UxUrlLabel() = default;

QString UxUrlLabel::url() const
{
    Q_D(const UxUrlLabel);
    return d->url;
}

QString UxUrlLabel::tipText() const
{
    Q_D(const UxUrlLabel);
    return d->tipText;
}

bool UxUrlLabel::useTips() const
{
    Q_D(const UxUrlLabel);
    return d->useTips;
}

bool UxUrlLabel::useCursor() const
{
    Q_D(const UxUrlLabel);
    return d->useCursor;
}

bool UxUrlLabel::isGlowEnabled() const
{
    Q_D(const UxUrlLabel);
    return d->glow;
}

bool UxUrlLabel::isFloatEnabled() const
{
    Q_D(const UxUrlLabel);
    return d->floating;
}

QPixmap UxUrlLabel::alternatePixmap() const
{
    Q_D(const UxUrlLabel);
    return d->alternatePixmap;
}

void UxUrlLabel::setUrl(const QString &url)
{
    Q_D(UxUrlLabel);
    // The tip follows the URL as long as both are equal, so this test must come before url is
    // overwritten. With both at "a", setUrl("b") changes both; a tip of "x" would stay.
    if (d->tipText == d->url) {
        d->tipText = url;
        setUseTips(d->useTips);
    }
    d->url = url;
}

void UxUrlLabel::setTipText(const QString &tip)
{
    Q_D(UxUrlLabel);
    d->tipText = tip;
    setUseTips(d->useTips);
}

void UxUrlLabel::setUseTips(bool on)
{
    Q_D(UxUrlLabel);
    d->useTips = on;
    setToolTip(on ? d->tipText : QString());
}

void UxUrlLabel::setUseCursor(bool on, QCursor *cursor)
{
    Q_D(UxUrlLabel);
    d->useCursor = on;
    d->customCursor = cursor;
    if (!on) {
        unsetCursor();
        return;
    }
    setCursor(cursor ? *cursor : QCursor(Qt::PointingHandCursor));
}

void UxUrlLabel::setUnderline(bool on)
{
    Q_D(UxUrlLabel);
    d->underline = on;
    setFont(font());
}

// Replaces the underline flag of the given font with the label's own setting, so setFont(font())
// is enough to make a changed setting take effect.
void UxUrlLabel::setFont(const QFont &font)
{
    Q_D(UxUrlLabel);
    QFont underlined = font;
    underlined.setUnderline(d->underline);
    QLabel::setFont(underlined);
}

// Sets the resting link colour. During a click highlight it is only stored, and applying it is
// left to colourTimeout().
void UxUrlLabel::setHighlightedColor(const QColor &highcolor)
{
    Q_D(UxUrlLabel);
    d->linkColor = highcolor;
    if (!d->colorTimer->isActive())
        d->applyColor(d->linkColor);
}

void UxUrlLabel::setHighlightedColor(const QString &highcolor)
{
    setHighlightedColor(QColor::fromString(highcolor));
}

// Sets the colour used for hovering and clicks, shown at once only during a click highlight.
void UxUrlLabel::setSelectedColor(const QColor &color)
{
    Q_D(UxUrlLabel);
    d->highlightedLinkColor = color;
    if (d->colorTimer->isActive())
        d->applyColor(d->highlightedLinkColor);
}

void UxUrlLabel::setSelectedColor(const QString &color)
{
    setSelectedColor(QColor::fromString(color));
}

void UxUrlLabel::setGlowEnabled(bool glow)
{
    Q_D(UxUrlLabel);
    d->glow = glow;
}

void UxUrlLabel::setFloatEnabled(bool do_float)
{
    Q_D(UxUrlLabel);
    d->floating = do_float;
}

void UxUrlLabel::setAlternatePixmap(const QPixmap &pixmap)
{
    Q_D(UxUrlLabel);
    d->alternatePixmap = pixmap;
}

void UxUrlLabel::mouseReleaseEvent(QMouseEvent *event)
{
    Q_D(UxUrlLabel);
    QLabel::mouseReleaseEvent(event);
    d->applyColor(d->highlightedLinkColor);
    // Started before the signals, because d must not be touched after them.
    d->colorTimer->start(300);
    // A slot may delete the label.
    switch (event->button()) {
    case Qt::LeftButton:
        Q_EMIT leftClickedUrl();
        break;
    case Qt::RightButton:
        Q_EMIT rightClickedUrl();
        break;
    case Qt::MiddleButton:
        Q_EMIT middleClickedUrl();
        break;
    default:
        break;
    }
}

void UxUrlLabel::enterEvent(QEnterEvent *event)
{
    Q_D(UxUrlLabel);
    QLabel::enterEvent(event);
    // The swap needs both pixmaps, so a label showing text keeps its text.
    if (!d->alternatePixmap.isNull() && !pixmap().isNull()) {
        d->savedPixmap = pixmap();
        setPixmap(d->alternatePixmap);
    }
    d->savedUnderline = d->underline;
    if (d->glow || d->floating) {
        d->colorTimer->stop();
        d->applyColor(d->highlightedLinkColor);
        if (d->floating) {
            d->underline = true;
            setFont(font());
        }
    }
    Q_EMIT enteredUrl();
}

void UxUrlLabel::leaveEvent(QEvent *event)
{
    Q_D(UxUrlLabel);
    QLabel::leaveEvent(event);
    if (!d->alternatePixmap.isNull() && !pixmap().isNull())
        setPixmap(d->savedPixmap);
    // A running click highlight is left alone; colourTimeout() takes the colour back when it ends.
    if ((d->glow || d->floating) && !d->colorTimer->isActive())
        d->applyColor(d->linkColor);
    d->underline = d->savedUnderline;
    setFont(font());
    Q_EMIT leftUrl();
}

bool UxUrlLabel::event(QEvent *event)
{
    Q_D(UxUrlLabel);
    if (event->type() != QEvent::PaletteChange || d->applyingPalette)
        return QLabel::event(event);
    // Starts from the parent's palette, or the application's, and keeps the text colour now shown.
    // A palette change caused by setPalette() finds the flag set and goes to QLabel instead of
    // recursing through here.
    QPalette pal = parentWidget() ? parentWidget()->palette() : QApplication::palette();
    pal.setBrush(QPalette::Base, pal.brush(QPalette::Active, QPalette::Window));
    pal.setColor(QPalette::WindowText, palette().color(QPalette::Active, QPalette::WindowText));
    d->applyingPalette = true;
    setPalette(pal);
    d->applyingPalette = false;
    d->linkColor = pal.color(QPalette::Active, QPalette::Link);
    d->colourTimeout();
    return true;
}
