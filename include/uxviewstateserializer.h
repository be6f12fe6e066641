#pragma once

#include <tandril_export.h>

#include <QObject>
#include <QPair>
#include <QStringList>
#include <memory>

class QAbstractItemModel;
class QAbstractItemView;
class QItemSelectionModel;
class QModelIndex;
class UxViewStateSerializerPrivate;

/**
 * Saves the current item, the selected rows, the expanded items (tree views) and the scroll
 * position of an item view as strings, and restores them later, also for items that appear only
 * after the model has been (re)filled.
 *
 * A subclass decides how an item becomes a key (keyFromIndex()) and a key an item again
 * (indexFromKey()). Keys that cannot be resolved yet are held back and retried whenever rows are
 * inserted into the model. A serializer that has to wait manages its own lifetime: it deletes
 * itself (later) once the keys it held back are all resolved, when the view, its selection model
 * or the model goes away, and, when started with restoreState(), after 60 seconds at the latest.
 * Create it with `new` and never give it a parent. One whose keys all resolve at once, or one
 * used only to read keys, is deleted by its owner (or by the restoreState() timer).
 *
 * @code
 * auto *saver = new PathSerializer;          // a subclass
 * saver->setView(treeView);
 * settings.setValue("expanded", saver->expansionKeys());
 * delete saver;
 *
 * auto *restorer = new PathSerializer;
 * restorer->setView(treeView);
 * restorer->restoreExpanded(settings.value("expanded").toStringList());   // waits for rows
 * @endcode
 */
class TANDRIL_EXPORT UxViewStateSerializer : public QObject
{
    Q_OBJECT

public:
    /// The @p parent argument is not used: the object has no parent and manages its own lifetime.
    explicit UxViewStateSerializer(QObject *parent = nullptr);
    ~UxViewStateSerializer() override;

    /**
     * The view to save or restore. Also takes the view's selection model and, for a QTreeView,
     * the view for expansion. A null view clears all three.
     */
    void setView(QAbstractItemView *view);
    /// The view; null when none is set or it has been deleted.
    QAbstractItemView *view() const;

    /// The selection model to save or restore, replacing the one taken from the view.
    void setSelectionModel(QItemSelectionModel *selectionModel);
    /// The selection model; null when none is set or it has been deleted.
    QItemSelectionModel *selectionModel() const;

    /// The key of the selection model's current index; empty without a selection model.
    QString currentIndexKey() const;
    /// The keys of the selected rows (column 0) in the selection model's order; empty without a selection model.
    QStringList selectionKeys() const;
    /**
     * The keys of the expanded items of the tree view, parents before their children. Collapsed
     * items are searched too, so expanded children of collapsed parents are listed; items
     * without children never are. Empty without a tree view with a model.
     */
    QStringList expansionKeys() const;
    /// The (vertical, horizontal) scroll bar values of the view; (-1, -1) without a view.
    QPair<int, int> scrollState() const;

    /// Makes the item of @p indexKey current now, or once its row is inserted. An empty key does nothing.
    void restoreCurrentItem(const QString &indexKey);
    /// Selects the rows (all columns) of @p indexStrings now or as they arrive. An empty list does nothing.
    void restoreSelection(const QStringList &indexStrings);
    /// Expands the items of @p indexStrings now or as they arrive. Needs a tree view; an empty list does nothing.
    void restoreExpanded(const QStringList &indexStrings);
    /**
     * Sets the scroll bars at the next pass of the event loop. A negative value, or one above
     * the scroll bar's maximum at that time, is not applied (it is retried when rows arrive).
     */
    void restoreScrollState(int vertical, int horizontal);

protected:
    /// The item of @p model that @p key names, or an invalid index when there is none (yet).
    virtual QModelIndex indexFromKey(const QAbstractItemModel *model, const QString &key) const = 0;
    /// The key that names @p index; it must survive a refill of the model.
    virtual QString keyFromIndex(const QModelIndex &index) const = 0;
    /**
     * Retries everything held back, waits for rows while anything is left, and deletes the
     * serializer after 60 seconds at the latest.
     */
    void restoreState();

private:
    const std::unique_ptr<UxViewStateSerializerPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxViewStateSerializer)
};
