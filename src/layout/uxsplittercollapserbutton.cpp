/*
 * A small button laid over a splitter that collapses one of its children and brings it back. It
 * filters the child's events, so that dragging a handle and clicking the button both lead to the
 * same update of place, opacity and arrow. Whether the child is collapsed is read from its size
 * each time, not remembered. A timeline fades the button in under the pointer and out elsewhere.
 */
#include "uxsplittercollapserbutton.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QSplitter>
#include <QStyleOptionToolButton>
#include <QTimeLine>

namespace
{
// The values index the rows of arrowTable, so their order must match it.
enum Direction { CollapseLeft, CollapseRight, CollapseUp, CollapseDown };

// Indexed by direction: the arrow while the child is shown, and while it is collapsed.
const Qt::ArrowType arrowTable[4][2] = {
    {Qt::LeftArrow, Qt::RightArrow},
    {Qt::RightArrow, Qt::LeftArrow},
    {Qt::UpArrow, Qt::DownArrow},
    {Qt::DownArrow, Qt::UpArrow},
};

// A child in the first half of the splitter collapses towards the splitter's start.
Direction collapseDirection(QWidget *child, const QSplitter *splitter)
{
    // The division rounds down: of three children, index 0 collapses towards the start, 1 and 2
    // towards the end. An only child also collapses towards the end, as 0 < 0 is false.
    const bool firstHalf = splitter->indexOf(child) < splitter->count() / 2;
    if (splitter->orientation() == Qt::Horizontal)
        return firstHalf ? CollapseLeft : CollapseRight;
    return firstHalf ? CollapseUp : CollapseDown;
}
}

class UxSplitterCollapserButtonPrivate
{
    Q_DECLARE_PUBLIC(UxSplitterCollapserButton)
public:
    UxSplitterCollapserButtonPrivate(UxSplitterCollapserButton *q, QWidget *child, QSplitter *splitter)
        : q_ptr(q)
        , splitter(splitter)
        , childWidget(child)
        , direction(collapseDirection(child, splitter))
    {
    }

    bool isVertical() const { return splitter->orientation() == Qt::Vertical; }
    // False while the splitter is being destroyed (it is then no longer a QSplitter) or once the
    // child is gone: the child's last hide events must not reach into either.
    bool isAlive() const { return childWidget && qobject_cast<const QSplitter *>(splitter) != nullptr; }
    // A right-to-left horizontal splitter lays its first child out at the right: the button
    // then sits, points and opens on the mirrored side.
    Direction visualDirection() const
    {
        if (isVertical() || splitter->layoutDirection() != Qt::RightToLeft)
            return direction;
        return direction == CollapseLeft ? CollapseRight : CollapseLeft;
    }
    void placeButton();
    void fadeByPointer();
    void chooseArrow();
    void updateAccessibleName();

    UxSplitterCollapserButton *const q_ptr;
    QSplitter *const splitter;
    QPointer<QWidget> childWidget;
    // Worked out once, from the child's index and the splitter's orientation at construction, so
    // the child must already be in the splitter by then.
    const Direction direction;
    QTimeLine *opacityTimeLine = nullptr;
    // Sizes of all the splitter's children just before the last collapse by this button; empty
    // until there has been one.
    QList<int> savedSizes;
};

// Works in the splitter's coordinates and keeps the button 30 pixels from the start of the handle.
// For an open child at x 300, a handle of 5 and a button 12 wide, x is 300 - 5 - 12 = 283. A
// collapsed child gives no usable edge, so the splitter's own border is used. The caller must have
// checked isAlive().
void UxSplitterCollapserButtonPrivate::placeButton()
{
    Q_Q(UxSplitterCollapserButton);
    const QSize hint = q->sizeHint();
    const int handle = splitter->handleWidth();
    const QRect child = childWidget->geometry();
    const bool collapsed = q->isWidgetCollapsed();
    int x = 0;
    int y = 0;
    if (!isVertical()) {
        y = 30;
        if (visualDirection() == CollapseLeft)
            x = collapsed ? 0 : child.right() + handle;
        else
            x = collapsed ? splitter->width() - handle - hint.width() : child.left() - handle - hint.width();
    } else {
        x = 30;
        if (direction == CollapseUp)
            y = collapsed ? 0 : child.bottom() + handle;
        else
            y = collapsed ? splitter->height() - handle - hint.height() : child.top() - handle - hint.height();
    }
    q->move(x, y);
}

void UxSplitterCollapserButtonPrivate::fadeByPointer()
{
    Q_Q(UxSplitterCollapserButton);
    // The pointer is compared with the button's current place, because the button can move away
    // from under a resting pointer without being left by the mouse.
    const QPoint pos = splitter->mapFromGlobal(QCursor::pos());
    opacityTimeLine->setDirection(q->geometry().contains(pos) ? QTimeLine::Forward : QTimeLine::Backward);
    // QTimeLine refuses to start while running, so it is stopped first. start() then begins at the
    // end that fits the direction: the lowest opacity going forward, the highest going backward.
    if (opacityTimeLine->state() == QTimeLine::Running)
        opacityTimeLine->stop();
    opacityTimeLine->start();
}

void UxSplitterCollapserButtonPrivate::chooseArrow()
{
    Q_Q(UxSplitterCollapserButton);
    q->setArrowType(arrowTable[visualDirection()][q->isWidgetCollapsed() ? 1 : 0]);
    updateAccessibleName();
}

void UxSplitterCollapserButtonPrivate::updateAccessibleName()
{
    Q_Q(UxSplitterCollapserButton);
    // Names what a click will do, not the present state, so it has to change along with the arrow.
    q->setAccessibleName(q->isWidgetCollapsed()
                             ? QCoreApplication::translate("UxSplitterCollapserButton", "Restore", "@action:button")
                             : QCoreApplication::translate("UxSplitterCollapserButton", "Collapse", "@action:button"));
}

UxSplitterCollapserButton::UxSplitterCollapserButton(QWidget *child, QSplitter *splitter)
    : QToolButton()
    , d_ptr(new UxSplitterCollapserButtonPrivate(this, child, splitter))
{
    Q_D(UxSplitterCollapserButton);
    setObjectName(QStringLiteral("splittercollapser"));
    // QSplitter takes in widgets it learns of through child events, and would make the button a
    // pane of its own. That is why the button is created without a parent, and this attribute must
    // be set before setParent().
    setAttribute(Qt::WA_NoChildEventsForParent);
    d->opacityTimeLine = new QTimeLine(500, this);
    // Frames are thousandths of the opacity, so paintEvent draws between 0.3 and 1.0 and the
    // button never vanishes completely.
    d->opacityTimeLine->setFrameRange(300, 1000);
    connect(d->opacityTimeLine, &QTimeLine::valueChanged, this, [this] { update(); });
    d->childWidget->installEventFilter(this);
    setParent(splitter);
    connect(this, &QToolButton::clicked, this, &UxSplitterCollapserButton::slotClicked);
    d->chooseArrow();
}

UxSplitterCollapserButton::~UxSplitterCollapserButton() = default;

bool UxSplitterCollapserButton::isWidgetCollapsed() const
{
    Q_D(const UxSplitterCollapserButton);
    if (!d->childWidget)
        return false;
    // One zero dimension is enough, which covers both orientations.
    return d->childWidget->width() == 0 || d->childWidget->height() == 0;
}

QSize UxSplitterCollapserButton::sizeHint() const
{
    Q_D(const UxSplitterCollapserButton);
    QStyleOption option;
    option.initFrom(this);
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, &option, this);
    // Multiplying before dividing keeps the precision: an extent of 16 gives 12x38, or 38x12 in a
    // vertical splitter.
    const QSize size(extent * 3 / 4, extent * 240 / 100);
    return d->isVertical() ? size.transposed() : size;
}

void UxSplitterCollapserButton::collapse()
{
    // slotClicked() toggles, so collapse(), restore() and setCollapsed() compare the state first
    // and do nothing when it already fits.
    if (!isWidgetCollapsed())
        slotClicked();
}

void UxSplitterCollapserButton::restore()
{
    if (isWidgetCollapsed())
        slotClicked();
}

void UxSplitterCollapserButton::setCollapsed(bool collapsed)
{
    if (collapsed != isWidgetCollapsed())
        slotClicked();
}

void UxSplitterCollapserButton::slotClicked()
{
    Q_D(UxSplitterCollapserButton);
    if (!d->isAlive())
        return;
    QList<int> sizes = d->splitter->sizes();
    const int index = d->splitter->indexOf(d->childWidget);
    // The child may have been taken out of this splitter since, and then has no size to change.
    if (index < 0)
        return;
    if (!isWidgetCollapsed()) {
        // The whole list is kept, because the siblings take over the freed room and must give it
        // back. From 200, 300, 500, collapsing the first child asks for 0, 300, 500, and restoring
        // asks for the old three again.
        d->savedSizes = sizes;
        sizes[index] = 0;
    } else if (!d->savedSizes.isEmpty()) {
        sizes = d->savedSizes;
    } else {
        // Reached when the child was collapsed by other means, such as dragging the handle, before
        // this button ever saved any sizes.
        const QSize hint = d->childWidget->sizeHint();
        sizes[index] = d->isVertical() ? hint.height() : hint.width();
    }
    d->splitter->setSizes(sizes);
    d->opacityTimeLine->setDirection(QTimeLine::Backward);
    if (d->opacityTimeLine->state() == QTimeLine::Running)
        d->opacityTimeLine->stop();
    d->opacityTimeLine->start();
}

bool UxSplitterCollapserButton::eventFilter(QObject *object, QEvent *event)
{
    Q_D(UxSplitterCollapserButton);
    if (object == d->childWidget && d->isAlive()) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            // The button is placed first, since the fade tests the pointer against its new
            // geometry. The event itself is not consumed, so the child still receives it.
            d->placeButton();
            d->fadeByPointer();
            d->chooseArrow();
            break;
        default:
            break;
        }
    }
    return QToolButton::eventFilter(object, event);
}

void UxSplitterCollapserButton::enterEvent(QEnterEvent *event)
{
    Q_D(UxSplitterCollapserButton);
    Q_UNUSED(event)
    if (d->isAlive())
        d->fadeByPointer();
}

void UxSplitterCollapserButton::leaveEvent(QEvent *event)
{
    Q_D(UxSplitterCollapserButton);
    Q_UNUSED(event)
    if (d->isAlive())
        d->fadeByPointer();
}

void UxSplitterCollapserButton::showEvent(QShowEvent *event)
{
    Q_D(UxSplitterCollapserButton);
    Q_UNUSED(event)
    if (d->isAlive())
        d->fadeByPointer();
}

void UxSplitterCollapserButton::paintEvent(QPaintEvent *event)
{
    Q_D(UxSplitterCollapserButton);
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(d->opacityTimeLine->currentFrame() / 1000.0);

    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The panel's edge towards the splitter handle is pushed outside the button, so that the
    // button looks attached to the handle.
    switch (d->visualDirection()) {
    case CollapseLeft:
        // With a width of 12 the panel spans -12 to 11; its left half falls outside the button and
        // is clipped. The other directions double the rectangle in the same way.
        option.rect.setLeft(-width());
        break;
    case CollapseRight:
        option.rect.setWidth(width() * 2);
        break;
    case CollapseUp:
        option.rect.setTop(-height());
        break;
    case CollapseDown:
        option.rect.setHeight(height() * 2);
        break;
    }
    style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &painter, this);

    // A fresh option, because the arrow must be laid out in the real button area and not in the
    // enlarged one.
    QStyleOptionToolButton labelOption;
    initStyleOption(&labelOption);
    style()->drawControl(QStyle::CE_ToolButtonLabel, &labelOption, &painter, this);
}
