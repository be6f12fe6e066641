/*
 * Turns a left-button drag on a widget into a drag and drop operation without subclassing that
 * widget. The decorator is a child of the widget and filters its events: a press stores the
 * position, and a move far enough from it calls startDrag, which runs whatever dragObject
 * supplies.
 */
#include "uxdragwidgetdecoratorbase.h"

#include <QApplication>
#include <QDrag>
#include <QMouseEvent>
#include <QWidget>

class UxDragWidgetDecoratorBasePrivate
{
    Q_DECLARE_PUBLIC(UxDragWidgetDecoratorBase)
public:
    explicit UxDragWidgetDecoratorBasePrivate(UxDragWidgetDecoratorBase *q)
        : q_ptr(q)
    {
    }

    UxDragWidgetDecoratorBase *const q_ptr;
    bool dragEnabled = true;
    QWidget *decoratedWidget = nullptr;
    QPoint pressPosition;
};

UxDragWidgetDecoratorBase::UxDragWidgetDecoratorBase(QWidget *parent)
    : QObject(parent)
    , d_ptr(new UxDragWidgetDecoratorBasePrivate(this))
{
    Q_D(UxDragWidgetDecoratorBase);
    d->decoratedWidget = parent;
    if (parent)
        parent->installEventFilter(this);
}

UxDragWidgetDecoratorBase::~UxDragWidgetDecoratorBase() = default;

bool UxDragWidgetDecoratorBase::isDragEnabled() const
{
    Q_D(const UxDragWidgetDecoratorBase);
    return d->dragEnabled;
}

void UxDragWidgetDecoratorBase::setDragEnabled(bool enable)
{
    Q_D(UxDragWidgetDecoratorBase);
    d->dragEnabled = enable;
}

QWidget *UxDragWidgetDecoratorBase::decoratedWidget() const
{
    Q_D(const UxDragWidgetDecoratorBase);
    return d->decoratedWidget;
}

// Supplies nothing by default, so startDrag then does nothing, although eventFilter still consumes
// the move.
QDrag *UxDragWidgetDecoratorBase::dragObject()
{
    return nullptr;
}

void UxDragWidgetDecoratorBase::startDrag()
{
    if (QDrag *drag = dragObject())
        drag->exec(Qt::CopyAction);
}

bool UxDragWidgetDecoratorBase::eventFilter(QObject *watched, QEvent *event)
{
    Q_D(UxDragWidgetDecoratorBase);
    if (!d->dragEnabled || watched != d->decoratedWidget)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        // Falls through to return false, so the widget handles the press as usual.
        d->pressPosition = static_cast<QMouseEvent *>(event)->position().toPoint();
    } else if (event->type() == QEvent::MouseMove) {
        auto *mouseEvent = static_cast<QMouseEvent *>(event);
        // The sum of both distances counts. With a start distance of 10, a move by (6, 4) is not
        // enough, while (7, 4) starts the drag.
        if ((mouseEvent->buttons() & Qt::LeftButton)
            && (mouseEvent->position().toPoint() - d->pressPosition).manhattanLength()
                > QApplication::startDragDistance()) {
            startDrag();
            // The drag takes over the mouse and the widget may not see the release, so a button
            // would keep looking pressed.
            if (d->decoratedWidget)
                d->decoratedWidget->setProperty("down", false);
            return true;
        }
    }
    return false;
}
