/*
 * Gives columns in several grid and form layouts a common width, the largest width hint among the
 * registered widgets. Registering or removing a widget, its resize or destruction, and a changed
 * hint reported by a form item all start one zero-interval, single-shot timer, so a burst of
 * changes leads to one recalculation from the event loop. That step sets a minimum width on grid
 * columns; form layouts have no such setting, so their widget items are swapped for ones that
 * report a forced width.
 */
#include "uxcolumnresizer.h"

#include "formlayoutwidgetitem.h"
#include "frame/uxlogging.h"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <algorithm>

class UxColumnResizerPrivate : public FormLayoutWidgetItemOwner
{
    Q_DECLARE_PUBLIC(UxColumnResizer)
public:
    explicit UxColumnResizerPrivate(UxColumnResizer *q)
        : q_ptr(q)
    {
    }
    ~UxColumnResizerPrivate();

    void applyWidth();
    void addFormColumn(QFormLayout *formLayout, QFormLayout::ItemRole role);

    void formItemDestroyed(FormLayoutWidgetItem *item) override { formItems.removeOne(item); }
    // Called from an item's sizeHint(), that is, possibly in the middle of a layout pass, so the
    // work is only scheduled and not done here.
    void formItemHintChanged() override { timer->start(); }

    UxColumnResizer *const q_ptr;
    QTimer *timer = nullptr;
    // Destroyed widgets leave the set through their destroyed() signal, and destroyed form items
    // leave the list from their destructor, so both hold only live objects.
    QSet<QWidget *> widgets;
    QList<FormLayoutWidgetItem *> formItems;
    QList<QPair<QPointer<QGridLayout>, int>> gridColumns;
};

// Items can outlive the resizer. Without the reset, their destructors and sizeHint() would call
// into this deleted object.
UxColumnResizerPrivate::~UxColumnResizerPrivate()
{
    // The items stay in their form layouts with their last width.
    for (FormLayoutWidgetItem *item : std::as_const(formItems))
        item->setOwner(nullptr);
}

void UxColumnResizerPrivate::applyWidth()
{
    // Hints of 40, 75 and 60 give 75. With no widgets left the result is 0, which lifts the
    // minimum from the grid columns.
    int width = 0;
    for (const QWidget *widget : std::as_const(widgets))
        width = qMax(width, widget->sizeHint().width());

    for (FormLayoutWidgetItem *item : std::as_const(formItems)) {
        if (item->forcedWidth() != width) {
            item->setForcedWidth(width);
            item->invalidate();
        }
        if (QFormLayout *formLayout = item->formLayout())
            formLayout->update();
    }

    // The pointers turn null when a grid layout is deleted, so dead entries have to go before the
    // loop below dereferences the rest.
    gridColumns.removeIf([](const QPair<QPointer<QGridLayout>, int> &entry) { return entry.first.isNull(); });
    for (const auto &[gridLayout, column] : std::as_const(gridColumns))
        gridLayout->setColumnMinimumWidth(column, width);
}

void UxColumnResizerPrivate::addFormColumn(QFormLayout *formLayout, QFormLayout::ItemRole role)
{
    Q_Q(UxColumnResizer);
    // removeItem() searches the whole layout for every item it removes. The layout indexes of
    // the column's items are looked up in one pass instead and the items taken from the last
    // to the first, so that the indexes still to be used stay valid.
    QHash<QLayoutItem *, int> layoutIndex;
    layoutIndex.reserve(formLayout->count());
    for (int index = 0; index < formLayout->count(); ++index)
        layoutIndex.insert(formLayout->itemAt(index), index);

    struct Cell
    {
        int row;
        int index;
        QWidget *widget;
    };
    QList<Cell> cells;
    for (int row = 0; row < formLayout->rowCount(); ++row) {
        QLayoutItem *item = formLayout->itemAt(row, role);
        if (item && item->widget())
            cells.append(Cell{row, layoutIndex.value(item, -1), item->widget()});
    }
    // With items at indexes 0, 2 and 4, taking 4 first leaves 0 and 2 valid; taking 0 first would
    // shift the others.
    std::sort(cells.begin(), cells.end(), [](const Cell &a, const Cell &b) { return a.index > b.index; });
    // This deletes the layout items, not their widgets. takeAt() empties a cell but keeps its row,
    // so the row numbers hold for setItem(). An item from an earlier call leaves its owner's list
    // through its destructor, so adding a column twice does not pile up items.
    for (const Cell &cell : std::as_const(cells))
        delete formLayout->takeAt(cell.index);

    std::sort(cells.begin(), cells.end(), [](const Cell &a, const Cell &b) { return a.row < b.row; });
    for (const Cell &cell : std::as_const(cells)) {
        auto *formItem = new FormLayoutWidgetItem(cell.widget, formLayout, role, this);
        formLayout->setItem(cell.row, role, formItem);
        formItems.append(formItem);
        q->addWidget(cell.widget);
    }
}

UxColumnResizer::UxColumnResizer(QObject *parent)
    : QObject(parent)
    , d_ptr(new UxColumnResizerPrivate(this))
{
    Q_D(UxColumnResizer);
    d->timer = new QTimer(this);
    d->timer->setSingleShot(true);
    d->timer->setInterval(0);
    connect(d->timer, &QTimer::timeout, this, [d] { d->applyWidth(); });
}

UxColumnResizer::~UxColumnResizer() = default;

void UxColumnResizer::addWidget(QWidget *widget)
{
    Q_D(UxColumnResizer);
    if (!widget || d->widgets.contains(widget))
        return;
    d->widgets.insert(widget);
    widget->installEventFilter(this);
    // The widget is already partly destroyed when this runs, so its pointer serves as a key only.
    connect(widget, &QObject::destroyed, this, [d, widget] {
        d->widgets.remove(widget);
        d->timer->start();
    });
    d->timer->start();
}

void UxColumnResizer::removeWidget(QWidget *widget)
{
    Q_D(UxColumnResizer);
    // An unknown or null pointer returns here, before it is dereferenced. A form item made for the
    // widget stays in its layout and still follows the common width.
    if (!d->widgets.remove(widget))
        return;
    widget->removeEventFilter(this);
    disconnect(widget, &QObject::destroyed, this, nullptr);
    d->timer->start();
}

// For a form layout the column is an item role: 0 for labels, 1 for fields, 2 for spanning
// widgets. Cells that hold a nested layout or a spacer are skipped. A null layout matches neither
// cast and ends in the last warning.
void UxColumnResizer::addWidgetsFromLayout(QLayout *layout, int column)
{
    Q_D(UxColumnResizer);
    if (column < 0) {
        qCWarning(tandrilLog) << "column must be >= 0";
        return;
    }
    if (auto *gridLayout = qobject_cast<QGridLayout *>(layout)) {
        for (int row = 0; row < gridLayout->rowCount(); ++row) {
            QLayoutItem *item = gridLayout->itemAtPosition(row, column);
            if (item && item->widget())
                addWidget(item->widget());
        }
        d->gridColumns.append(qMakePair(QPointer<QGridLayout>(gridLayout), column));
    } else if (auto *formLayout = qobject_cast<QFormLayout *>(layout)) {
        if (column > QFormLayout::SpanningRole) {
            qCWarning(tandrilLog) << "column should not be more than" << QFormLayout::SpanningRole << "for QFormLayout";
            return;
        }
        d->addFormColumn(formLayout, QFormLayout::ItemRole(column));
    } else {
        qCWarning(tandrilLog) << "Don't know how to handle layout" << layout;
    }
}

bool UxColumnResizer::eventFilter(QObject *watched, QEvent *event)
{
    Q_D(UxColumnResizer);
    if (event->type() == QEvent::Resize && watched->isWidgetType()
        && d->widgets.contains(static_cast<QWidget *>(watched)))
        d->timer->start();
    // The resizer only watches; the widget still gets the event.
    return false;
}
