/*
 * Shows a borrowed content widget in a frameless tool tip window, at a given point or beside a
 * rectangle where the screen has room. The content moves into the tip's layout for the showing and
 * is handed back to its former parent in hideEvent() or the destructor. The timer behind
 * hideLater(), the pointer leaving, the content being destroyed or a change in the transient
 * parent's active state can hide the tip, and hideEvent() then does the clean-up.
 */
#include "uxtooltipwidget.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

class UxToolTipWidgetPrivate
{
    Q_DECLARE_PUBLIC(UxToolTipWidget)
public:
    explicit UxToolTipWidgetPrivate(UxToolTipWidget *q)
        : q_ptr(q)
    {
    }

    void init();
    void takeContent(QWidget *newContent);
    void releaseContent();
    void show(const QPoint &pos, QWindow *transientParent);
    QScreen *screenFor(const QRect &rect, QWindow *transientParent) const;

    UxToolTipWidget *const q_ptr;
    QTimer hideTimer;
    QVBoxLayout *layout = nullptr;
    // Guarded pointers, because the content, its old parent and the transient window may be
    // deleted while the tip is up.
    QPointer<QWidget> content;
    QPointer<QWidget> contentParent;
    QPointer<QWindow> transientParent;
    QMetaObject::Connection contentDestroyed;
};

void UxToolTipWidgetPrivate::init()
{
    Q_Q(UxToolTipWidget);
    hideTimer.setSingleShot(true);
    hideTimer.setInterval(500);
    QObject::connect(&hideTimer, &QTimer::timeout, q, &QWidget::hide);
    layout = new QVBoxLayout(q);
    q->setAttribute(Qt::WA_TranslucentBackground);
    q->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
}

// Hands the content back only if its old parent still exists and the content has not been moved
// out of the tip meanwhile. Content that came without a parent stays a child of the tip.
void UxToolTipWidgetPrivate::releaseContent()
{
    Q_Q(UxToolTipWidget);
    QObject::disconnect(contentDestroyed);
    if (content) {
        layout->removeWidget(content);
        if (contentParent && content->parentWidget() == q)
            content->setParent(contentParent);
    }
    content = nullptr;
    contentParent = nullptr;
}

// Notes the old parent before addWidget() makes the tip the new one. Content that is already held
// stays in place, so contentParent keeps naming the original parent.
void UxToolTipWidgetPrivate::takeContent(QWidget *newContent)
{
    Q_Q(UxToolTipWidget);
    if (newContent == content)
        return;
    releaseContent();
    if (!newContent)
        return;
    content = newContent;
    contentParent = newContent->parentWidget();
    layout->addWidget(newContent);
    contentDestroyed = QObject::connect(newContent, &QObject::destroyed, q, &QWidget::hide);
}

void UxToolTipWidgetPrivate::show(const QPoint &pos, QWindow *parentWindow)
{
    Q_Q(UxToolTipWidget);
    // The point (0, 0) stands for "no position", and nothing is shown for it.
    if (pos.isNull())
        return;
    q->move(pos);
    // windowHandle() is null until the native window exists, and the transient parent should be
    // set before the window is shown.
    q->create();
    if (QWindow *handle = q->windowHandle()) {
        handle->setProperty("ENABLE_BLUR_BEHIND_HINT", true);
        handle->setTransientParent(parentWindow);
    }
    if (transientParent)
        QObject::disconnect(transientParent, &QWindow::activeChanged, q, &QWidget::hide);
    transientParent = parentWindow;
    if (parentWindow)
        QObject::connect(parentWindow, &QWindow::activeChanged, q, &QWidget::hide, Qt::UniqueConnection);
    q->show();
}

QScreen *UxToolTipWidgetPrivate::screenFor(const QRect &rect, QWindow *parentWindow) const
{
    if (parentWindow && parentWindow->screen())
        return parentWindow->screen();
    // Without a transient parent the tool tip goes to the screen under the rectangle.
    if (QScreen *screen = QGuiApplication::screenAt(rect.center()))
        return screen;
    return QGuiApplication::primaryScreen();
}

UxToolTipWidget::UxToolTipWidget(QWidget *parent)
    : QWidget(parent)
    , d_ptr(new UxToolTipWidgetPrivate(this))
{
    Q_D(UxToolTipWidget);
    d->init();
}

UxToolTipWidget::~UxToolTipWidget()
{
    Q_D(UxToolTipWidget);
    // Has to happen before the base destructor deletes the child widgets, which would take the
    // borrowed content along.
    d->releaseContent();
}

void UxToolTipWidget::showAt(const QPoint &pos, QWidget *content, QWindow *transientParent)
{
    Q_D(UxToolTipWidget);
    d->takeContent(content);
    d->show(pos, transientParent);
}

void UxToolTipWidget::showBelow(const QRect &rect, QWidget *content, QWindow *transientParent)
{
    Q_D(UxToolTipWidget);
    d->takeContent(content);
    QScreen *screen = d->screenFor(rect, transientParent);
    if (!screen)
        return;
    const QMargins margins = d->layout->contentsMargins();
    // Set before sizeHint() is read, so that the hint respects the limit.
    if (d->content)
        d->content->setMaximumSize(screen->size()
                                   - QSize(margins.left() + margins.right(), margins.top() + margins.bottom()));

    const QSize hint = sizeHint();
    const int w = hint.width();
    const int h = hint.height();
    const int m = style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this);
    const QRect S = screen->geometry();
    // With a screen from 0 to 1079, m = 4 and h = 60, a rectangle ending at 1000 leaves room below
    // (1064) and the tip starts at 1004. One from 1020 to 1040 does not (1104), so the tip goes
    // above and starts at 957.
    const bool below = rect.bottom() + m + h <= S.bottom();
    const bool above = rect.top() - m - h >= S.top();
    const bool left = rect.left() - m - w >= S.left();
    const bool right = rect.right() + m + w <= S.right();

    QPoint pos;
    // When no side has room, (0, 0) makes show() return without showing anything.
    if (!below && !above && !left && !right) {
        pos = QPoint(0, 0);
    } else if (!below && !above) {
        pos.setX(right ? rect.right() + m : rect.left() - m - w + 1);
        pos.setY(S.bottom() - h + 1);
    } else {
        // Centred on the rectangle, then pushed back inside the screen. On a screen from 0 to 1919
        // with w = 200, a centre of 1900 gives 1800, which becomes 1720.
        int x = qMax(rect.center().x() - w / 2, S.left());
        if (x + w >= S.right())
            x = S.right() - w + 1;
        pos = QPoint(x, below ? rect.bottom() + m : rect.top() - m - h + 1);
    }
    d->show(pos, transientParent);
}

int UxToolTipWidget::hideDelay() const
{
    Q_D(const UxToolTipWidget);
    return d->hideTimer.interval();
}

void UxToolTipWidget::hideLater()
{
    Q_D(UxToolTipWidget);
    if (!isVisible())
        return;
    if (d->hideTimer.interval() < 1) {
        hide();
        return;
    }
    d->hideTimer.start();
}

void UxToolTipWidget::setHideDelay(int delay)
{
    Q_D(UxToolTipWidget);
    d->hideTimer.setInterval(delay);
}

// Reaching the tip cancels a pending hide, so the pointer can move onto the content; leaveEvent()
// hides it later.
void UxToolTipWidget::enterEvent(QEnterEvent *)
{
    Q_D(UxToolTipWidget);
    if (d->hideTimer.interval() < 1)
        hide();
    else
        d->hideTimer.stop();
}

void UxToolTipWidget::hideEvent(QHideEvent *event)
{
    Q_D(UxToolTipWidget);
    QWidget::hideEvent(event);
    d->hideTimer.stop();
    d->releaseContent();
    if (d->transientParent)
        disconnect(d->transientParent, &QWindow::activeChanged, this, &QWidget::hide);
    // Emitted from the event loop once the hide event has been handled, and not at all if the tip
    // is deleted first.
    QTimer::singleShot(0, this, &UxToolTipWidget::hidden);
}

void UxToolTipWidget::leaveEvent(QEvent *)
{
    hide();
}

void UxToolTipWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipRegion(event->region());
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelTipLabel, &option, &painter, this);
    painter.end();
    QWidget::paintEvent(event);
}
