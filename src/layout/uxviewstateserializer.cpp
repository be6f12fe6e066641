/*
 * Saves the current item, selection, expanded nodes and scroll offsets of an item view, and puts
 * them back even when the model fills in later. The restore methods remember what was asked for,
 * apply what the model can resolve now and leave the other keys waiting. waitForRows() then
 * listens for inserted rows and runs restoreAll() again until no key is left. The object schedules
 * its own deletion when that waiting ends or when the timer of restoreState() fires, so the view
 * or selection model must be set before restoring, and a plain pointer to it should not be kept.
 */
#include "uxviewstateserializer.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <QTreeView>

class UxViewStateSerializerPrivate
{
    Q_DECLARE_PUBLIC(UxViewStateSerializer)
public:
    explicit UxViewStateSerializerPrivate(UxViewStateSerializer *q)
        : q_ptr(q)
    {
    }

    QAbstractItemModel *modelToWaitOn() const;
    bool hasPendingWork() const;
    // True once a view, tree view or selection model that was set has been deleted.
    bool lostWatchedObject() const;
    void collectExpansionKeys(const QAbstractItemModel *model, const QModelIndex &parent, QStringList &keys) const;
    void waitForRows();
    void stopWaiting();
    void restoreAll();
    void applyScrollState();
    // After a new view or selection model: wait on its model instead of the old one.
    void rewait();

    UxViewStateSerializer *const q_ptr;
    // Guarded: a view may be deleted while the model it showed goes on inserting rows.
    QPointer<QTreeView> treeView;
    QPointer<QAbstractItemView> view;
    QPointer<QItemSelectionModel> selectionModel;
    QPointer<QAbstractItemView> scrollArea;
    // The had flags tell a deleted object from one that was not set; the guarded pointer is null
    // in both cases, but just the first ends the waiting.
    bool hadTreeView = false;
    bool hadView = false;
    bool hadSelectionModel = false;
    // A negative offset means there is nothing to apply. applyScrollState() writes -1 back once
    // the scroll bar has taken the value.
    int horizontalScroll = -1;
    int verticalScroll = -1;
    // Keys requested but not yet found in the model. As sets they absorb a key that is asked for
    // twice.
    QSet<QString> waitingSelectionKeys;
    QSet<QString> waitingExpansionKeys;
    QString waitingCurrentKey;
    QMetaObject::Connection rowsInsertedConnection;
    QList<QMetaObject::Connection> watchConnections;
};

// The selection model's own model comes first, since the current item and the selection are looked
// up in it. The result can be null, in which case waitForRows() gives up.
QAbstractItemModel *UxViewStateSerializerPrivate::modelToWaitOn() const
{
    if (selectionModel && selectionModel->model())
        return const_cast<QAbstractItemModel *>(selectionModel->model());
    if (view)
        return view->model();
    return nullptr;
}

// Scroll offsets do not count as pending work: the wait ends with the last key.
bool UxViewStateSerializerPrivate::hasPendingWork() const
{
    return !waitingCurrentKey.isEmpty() || !waitingSelectionKeys.isEmpty() || !waitingExpansionKeys.isEmpty();
}

bool UxViewStateSerializerPrivate::lostWatchedObject() const
{
    return (hadView && !view) || (hadTreeView && !treeView) || (hadSelectionModel && !selectionModel);
}

// Walks the tree depth first, so a parent's key comes before those of its descendants. Collapsed
// nodes are entered too, which keeps the state of a node expanded beneath a collapsed parent. The
// caller must have checked treeView, as expansionKeys() does.
void UxViewStateSerializerPrivate::collectExpansionKeys(const QAbstractItemModel *model, const QModelIndex &parent,
                                                        QStringList &keys) const
{
    Q_Q(const UxViewStateSerializer);
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (!model->hasChildren(index))
            continue;
        if (treeView->isExpanded(index))
            keys.append(q->keyFromIndex(index));
        collectExpansionKeys(model, index, keys);
    }
}

// Ends the object's life along with the waiting. deleteLater() is used because this can run from a
// slot connected to the same object, which must still exist when the slot returns.
void UxViewStateSerializerPrivate::stopWaiting()
{
    Q_Q(UxViewStateSerializer);
    QObject::disconnect(rowsInsertedConnection);
    rowsInsertedConnection = {};
    for (const QMetaObject::Connection &connection : std::as_const(watchConnections))
        QObject::disconnect(connection);
    watchConnections.clear();
    q->deleteLater();
}

void UxViewStateSerializerPrivate::waitForRows()
{
    Q_Q(UxViewStateSerializer);
    if (lostWatchedObject()) {
        stopWaiting();
        return;
    }
    if (!hasPendingWork()) {
        stopWaiting();
        return;
    }
    QAbstractItemModel *model = modelToWaitOn();
    if (!model) {
        stopWaiting();
        return;
    }
    // Drop the earlier connection first. If all three kinds of key stay unresolved, restoreState()
    // leads here four times, and one insertion would then start the whole restore four times.
    QObject::disconnect(rowsInsertedConnection);
    rowsInsertedConnection = QObject::connect(model, &QAbstractItemModel::rowsInserted, q, [this] {
        if (lostWatchedObject()) {
            stopWaiting();
            return;
        }
        restoreAll();
        if (!hasPendingWork())
            stopWaiting();
    });

    for (const QMetaObject::Connection &connection : std::as_const(watchConnections))
        QObject::disconnect(connection);
    watchConnections.clear();
    const auto gone = [this] { stopWaiting(); };
    // A destroyed model inserts no more rows, so the wait has to be ended from here. The tree view
    // needs no watch of its own, because setView() makes it the same object as the view.
    watchConnections.append(QObject::connect(model, &QObject::destroyed, q, gone));
    if (view)
        watchConnections.append(QObject::connect(view, &QObject::destroyed, q, gone));
    if (selectionModel)
        watchConnections.append(QObject::connect(selectionModel, &QObject::destroyed, q, gone));
}

// Feeds the waiting values back through the public restore methods, which return early on empty
// ones. Expansion comes before scrolling because opened nodes enlarge the scroll range.
void UxViewStateSerializerPrivate::restoreAll()
{
    Q_Q(UxViewStateSerializer);
    q->restoreCurrentItem(waitingCurrentKey);
    q->restoreSelection(QStringList(waitingSelectionKeys.cbegin(), waitingSelectionKeys.cend()));
    q->restoreExpanded(QStringList(waitingExpansionKeys.cbegin(), waitingExpansionKeys.cend()));
    q->restoreScrollState(verticalScroll, horizontalScroll);
}

// Does nothing unless a wait is running, so setting a view beforehand starts none. The connections
// are dropped here and not through stopWaiting(), which would also delete the object.
void UxViewStateSerializerPrivate::rewait()
{
    if (!rowsInsertedConnection)
        return;
    QObject::disconnect(rowsInsertedConnection);
    rowsInsertedConnection = {};
    for (const QMetaObject::Connection &connection : std::as_const(watchConnections))
        QObject::disconnect(connection);
    watchConnections.clear();
    if (hasPendingWork())
        waitForRows();
}

// Applies the offsets that fit the present range and keeps the others for a later pass. With a
// maximum of 250, an offset of 200 is set and forgotten, while 400 stays stored until more rows
// have raised the maximum.
void UxViewStateSerializerPrivate::applyScrollState()
{
    if (!scrollArea)
        return;
    QScrollBar *horizontal = scrollArea->horizontalScrollBar();
    QScrollBar *vertical = scrollArea->verticalScrollBar();
    if (!horizontal || !vertical)
        return;
    if (horizontalScroll >= 0 && horizontalScroll <= horizontal->maximum()) {
        horizontal->setValue(horizontalScroll);
        horizontalScroll = -1;
    }
    if (verticalScroll >= 0 && verticalScroll <= vertical->maximum()) {
        vertical->setValue(verticalScroll);
        verticalScroll = -1;
    }
}

// The parent argument is ignored. Without a parent, the lifetime rests on deleteLater() or on the
// owner.
UxViewStateSerializer::UxViewStateSerializer(QObject *)
    : QObject(nullptr)
    , d_ptr(new UxViewStateSerializerPrivate(this))
{
    qRegisterMetaType<QModelIndex>("QModelIndex");
}

UxViewStateSerializer::~UxViewStateSerializer() = default;

// Also takes over the view's selection model, so a different one must be set after this call. For
// a view that is no QTreeView the tree pointer is null and the expansion methods do nothing.
void UxViewStateSerializer::setView(QAbstractItemView *view)
{
    Q_D(UxViewStateSerializer);
    d->view = view;
    d->scrollArea = view;
    d->selectionModel = view ? view->selectionModel() : nullptr;
    d->treeView = qobject_cast<QTreeView *>(view);
    d->hadView = d->view;
    d->hadSelectionModel = d->selectionModel;
    d->hadTreeView = d->treeView;
    // Last, because the model to wait on is chosen from the pointers set above.
    d->rewait();
}

QAbstractItemView *UxViewStateSerializer::view() const
{
    Q_D(const UxViewStateSerializer);
    return d->view;
}

void UxViewStateSerializer::setSelectionModel(QItemSelectionModel *selectionModel)
{
    Q_D(UxViewStateSerializer);
    d->selectionModel = selectionModel;
    // Passing null clears the flag, so it is not mistaken for a deleted selection model.
    d->hadSelectionModel = selectionModel;
    d->rewait();
}

QItemSelectionModel *UxViewStateSerializer::selectionModel() const
{
    Q_D(const UxViewStateSerializer);
    return d->selectionModel;
}

QString UxViewStateSerializer::currentIndexKey() const
{
    Q_D(const UxViewStateSerializer);
    if (!d->selectionModel)
        return QString();
    return keyFromIndex(d->selectionModel->currentIndex());
}

QStringList UxViewStateSerializer::selectionKeys() const
{
    Q_D(const UxViewStateSerializer);
    QStringList keys;
    if (!d->selectionModel)
        return keys;
    // selectedRows() reports rows that are selected across all columns; a single selected cell in
    // a wider table is not saved.
    const QModelIndexList rows = d->selectionModel->selectedRows(0);
    keys.reserve(rows.size());
    for (const QModelIndex &index : rows)
        keys.append(keyFromIndex(index));
    return keys;
}

QStringList UxViewStateSerializer::expansionKeys() const
{
    Q_D(const UxViewStateSerializer);
    QStringList keys;
    if (!d->treeView || !d->treeView->model())
        return keys;
    d->collectExpansionKeys(d->treeView->model(), QModelIndex(), keys);
    return keys;
}

// The vertical offset comes first, in the order restoreScrollState() takes them. The -1 pair
// returned without a view restores as nothing to do.
QPair<int, int> UxViewStateSerializer::scrollState() const
{
    Q_D(const UxViewStateSerializer);
    if (!d->scrollArea)
        return qMakePair(-1, -1);
    return qMakePair(d->scrollArea->verticalScrollBar()->value(), d->scrollArea->horizontalScrollBar()->value());
}

// A new key replaces one still waiting, while an empty key leaves it alone. Without a model the
// key is not remembered.
void UxViewStateSerializer::restoreCurrentItem(const QString &indexKey)
{
    Q_D(UxViewStateSerializer);
    if (!d->selectionModel || !d->selectionModel->model() || indexKey.isEmpty())
        return;
    d->waitingCurrentKey = indexKey;
    const QModelIndex index = indexFromKey(d->selectionModel->model(), indexKey);
    if (index.isValid()) {
        // Through the selection model for every kind of view: a view's own setCurrentIndex()
        // would replace the selection restored a moment ago by the current item.
        d->selectionModel->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        d->waitingCurrentKey.clear();
    }
    if (d->hasPendingWork())
        d->waitForRows();
}

void UxViewStateSerializer::restoreSelection(const QStringList &indexStrings)
{
    Q_D(UxViewStateSerializer);
    if (!d->selectionModel || !d->selectionModel->model() || indexStrings.isEmpty())
        return;
    for (const QString &key : indexStrings)
        d->waitingSelectionKeys.insert(key);
    // Loop over a copy: found keys are removed from the member set on the way, and signals sent by
    // select() can lead back into this object.
    const QSet<QString> pending = d->waitingSelectionKeys;
    for (const QString &key : pending) {
        // A slot reacting to the previous select() may have deleted the selection model.
        if (!d->selectionModel)
            break;
        const QModelIndex index = indexFromKey(d->selectionModel->model(), key);
        if (!index.isValid())
            continue;
        // Whole rows: a row selected in column 0 alone would not count as a selected row.
        d->selectionModel->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        d->waitingSelectionKeys.remove(key);
    }
    if (d->hasPendingWork())
        d->waitForRows();
}

// Adds to the keys already waiting. A node whose parent's children are not loaded yet stays in the
// set, and the next rowsInserted() tries it again.
void UxViewStateSerializer::restoreExpanded(const QStringList &indexStrings)
{
    Q_D(UxViewStateSerializer);
    if (!d->treeView || !d->treeView->model() || indexStrings.isEmpty())
        return;
    for (const QString &key : indexStrings)
        d->waitingExpansionKeys.insert(key);
    const QSet<QString> pending = d->waitingExpansionKeys;
    for (const QString &key : pending) {
        if (!d->treeView)
            break;
        const QModelIndex index = indexFromKey(d->treeView->model(), key);
        if (!index.isValid())
            continue;
        d->treeView->expand(index);
        d->waitingExpansionKeys.remove(key);
    }
    if (d->hasPendingWork())
        d->waitForRows();
}

void UxViewStateSerializer::restoreScrollState(int vertical, int horizontal)
{
    Q_D(UxViewStateSerializer);
    if (!d->scrollArea)
        return;
    d->verticalScroll = vertical;
    d->horizontalScroll = horizontal;
    // Deferred to the event loop so the view can lay out expanded rows and update its scroll
    // ranges first. With this object as context, the call is dropped if the object is gone by
    // then.
    QTimer::singleShot(0, this, [d] { d->applyScrollState(); });
}

// Starts the restore with a limit of 60 seconds, after which the object is deleted whether or not
// keys are still waiting. If everything resolves at once, nothing here stops the timer, so the
// object lives until it fires.
void UxViewStateSerializer::restoreState()
{
    Q_D(UxViewStateSerializer);
    // A child timer rather than a bare single shot, so that a second call restarts it.
    auto *timeout = findChild<QTimer *>(QStringLiteral("restoreTimeout"), Qt::FindDirectChildrenOnly);
    if (!timeout) {
        timeout = new QTimer(this);
        timeout->setObjectName(QStringLiteral("restoreTimeout"));
        timeout->setSingleShot(true);
        timeout->setTimerType(Qt::CoarseTimer);
        connect(timeout, &QTimer::timeout, this, &QObject::deleteLater);
    }
    // Starting a running timer begins the full 60000 ms again.
    timeout->start(60000);
    d->restoreAll();
    if (d->hasPendingWork())
        d->waitForRows();
}
