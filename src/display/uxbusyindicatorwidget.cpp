/*
 * Spins a themed icon for as long as the widget is shown. An endless animation feeds its value
 * into rotation and requests a repaint, and paintEvent() draws the icon turned by that angle about
 * paintCenter, which resizeEvent() keeps up to date. The show and hide handlers resume and pause
 * the animation, so a hidden widget causes no repaints.
 */
#include "uxbusyindicatorwidget.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <QVariantAnimation>

class UxBusyIndicatorWidgetPrivate
{
    Q_DECLARE_PUBLIC(UxBusyIndicatorWidget)
public:
    explicit UxBusyIndicatorWidgetPrivate(UxBusyIndicatorWidget *q)
        : q_ptr(q)
    {
    }

    UxBusyIndicatorWidget *const q_ptr;
    QIcon icon = QIcon::fromTheme(QStringLiteral("view-refresh"));
    QVariantAnimation *animation = nullptr;
    qreal rotation = 0;
    QPointF paintCenter;
};

UxBusyIndicatorWidget::UxBusyIndicatorWidget(QWidget *parent)
    : QWidget(parent)
    , d_ptr(new UxBusyIndicatorWidgetPrivate(this))
{
    Q_D(UxBusyIndicatorWidget);
    d->animation = new QVariantAnimation(this);
    d->animation->setObjectName(QStringLiteral("rotation"));
    d->animation->setStartValue(0);
    // One turn takes two seconds, so 500 ms into a loop the angle is 90. As 360 looks the same as
    // 0, the loop restarts without a visible jump.
    d->animation->setEndValue(360);
    d->animation->setDuration(2000);
    d->animation->setLoopCount(-1);
    connect(d->animation, &QVariantAnimation::valueChanged, this, [this, d](const QVariant &value) {
        d->rotation = value.toReal();
        update();
    });
}

UxBusyIndicatorWidget::~UxBusyIndicatorWidget() = default;

QSize UxBusyIndicatorWidget::minimumSizeHint() const
{
    const int side = QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize);
    return QSize(side, side);
}

void UxBusyIndicatorWidget::showEvent(QShowEvent *event)
{
    Q_D(UxBusyIndicatorWidget);
    QWidget::showEvent(event);
    // A paused animation is resumed to carry on from the angle it had; start() would begin again
    // at 0.
    if (d->animation->state() == QAbstractAnimation::Paused)
        d->animation->resume();
    else
        d->animation->start();
}

void UxBusyIndicatorWidget::hideEvent(QHideEvent *event)
{
    Q_D(UxBusyIndicatorWidget);
    QWidget::hideEvent(event);
    // Only a running animation can be paused; Qt warns about pausing a stopped one.
    if (d->animation->state() == QAbstractAnimation::Running)
        d->animation->pause();
}

void UxBusyIndicatorWidget::resizeEvent(QResizeEvent *event)
{
    Q_D(UxBusyIndicatorWidget);
    QWidget::resizeEvent(event);
    // Kept in floating point: a width of 33 gives 16.5, where a rounded centre would make the icon
    // wobble.
    d->paintCenter = QPointF(event->size().width() * 0.5, event->size().height() * 0.5);
}

void UxBusyIndicatorWidget::paintEvent(QPaintEvent *)
{
    Q_D(UxBusyIndicatorWidget);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Moves the origin to the centre, turns, and moves it back; without the two shifts the icon
    // would swing round the top left corner.
    painter.translate(d->paintCenter);
    painter.rotate(d->rotation);
    painter.translate(-d->paintCenter);
    d->icon.paint(&painter, rect(), Qt::AlignCenter, QIcon::Normal, QIcon::Off);
}

bool UxBusyIndicatorWidget::event(QEvent *event)
{
    // The icon is looked up again when the theme changes.
    if (event->type() == QEvent::ThemeChange || event->type() == QEvent::StyleChange) {
        Q_D(UxBusyIndicatorWidget);
        d->icon = QIcon::fromTheme(QStringLiteral("view-refresh"));
        update();
    }
    return QWidget::event(event);
}
