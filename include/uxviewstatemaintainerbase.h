#pragma once

#include <tandril_export.h>

#include <QObject>
#include <memory>

class QAbstractItemView;
class QItemSelectionModel;
class UxViewStateMaintainerBasePrivate;

/**
 * Keeps an item view's state across model resets: saveViewState() is called just before every
 * reset of the watched model and restoreViewState() just after it. The model watched is the
 * model of whichever was set last, the view or the selection model; setting one drops every
 * connection made for the other or for an earlier one.
 *
 * @code
 * class TreeStateKeeper : public UxViewStateMaintainerBase
 * {
 *     void saveViewState() override { m_expanded = collectExpanded(); }
 *     void restoreViewState() override { expandAgain(m_expanded); }
 * };
 * keeper->setView(treeView);
 * @endcode
 */
class TANDRIL_EXPORT UxViewStateMaintainerBase : public QObject
{
    Q_OBJECT

public:
    /// A maintainer watching nothing yet.
    explicit UxViewStateMaintainerBase(QObject *parent = nullptr);
    ~UxViewStateMaintainerBase() override;

    /// Watches the model of @p view (the model it has now); null stops watching.
    void setView(QAbstractItemView *view);
    /// The view; null when none is set or it has been deleted.
    QAbstractItemView *view() const;

    /// Watches the model of @p selectionModel; null stops watching.
    void setSelectionModel(QItemSelectionModel *selectionModel);
    /// The selection model; null when none is set or it has been deleted.
    QItemSelectionModel *selectionModel() const;

    /// Called just before the watched model is reset.
    virtual void saveViewState() = 0;
    /// Called just after the watched model has been reset.
    virtual void restoreViewState() = 0;

private:
    const std::unique_ptr<UxViewStateMaintainerBasePrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxViewStateMaintainerBase)
};
