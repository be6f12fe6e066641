/*
 * Saves and restores the state of a view around a reset of its model. A model reached through the
 * view or through the selection model is watched: its signal before a reset calls saveViewState
 * and the one after it calls restoreViewState.
 */
#include "uxviewstatemaintainerbase.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QPointer>

class UxViewStateMaintainerBasePrivate
{
    Q_DECLARE_PUBLIC(UxViewStateMaintainerBase)
public:
    explicit UxViewStateMaintainerBasePrivate(UxViewStateMaintainerBase *q)
        : q_ptr(q)
    {
    }

    void dropConnections();
    void watch(const QAbstractItemModel *model, QMetaObject::Connection &aboutToReset, QMetaObject::Connection &reset);

    UxViewStateMaintainerBase *const q_ptr;
    // Guarded pointers: neither object is owned, and the getters return null once it has been
    // deleted.
    QPointer<QAbstractItemView> view;
    QPointer<QItemSelectionModel> selectionModel;
    QMetaObject::Connection selectionModelAboutToReset;
    QMetaObject::Connection selectionModelReset;
    QMetaObject::Connection viewModelAboutToReset;
    QMetaObject::Connection viewModelReset;
};

void UxViewStateMaintainerBasePrivate::dropConnections()
{
    // All four: a model watched through an earlier view or selection model must not go on
    // calling the save and restore steps.
    for (QMetaObject::Connection *connection :
         {&selectionModelAboutToReset, &selectionModelReset, &viewModelAboutToReset, &viewModelReset}) {
        QObject::disconnect(*connection);
        *connection = {};
    }
}

void UxViewStateMaintainerBasePrivate::watch(const QAbstractItemModel *model, QMetaObject::Connection &aboutToReset,
                                             QMetaObject::Connection &reset)
{
    Q_Q(UxViewStateMaintainerBase);
    // A view or selection model without a model is accepted; nothing is connected, and the handles
    // stay empty.
    if (!model)
        return;
    aboutToReset =
        QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, q, &UxViewStateMaintainerBase::saveViewState);
    reset = QObject::connect(model, &QAbstractItemModel::modelReset, q, &UxViewStateMaintainerBase::restoreViewState);
}

UxViewStateMaintainerBase::UxViewStateMaintainerBase(QObject *parent)
    : QObject(parent)
    , d_ptr(new UxViewStateMaintainerBasePrivate(this))
{
}

UxViewStateMaintainerBase::~UxViewStateMaintainerBase() = default;

void UxViewStateMaintainerBase::setView(QAbstractItemView *view)
{
    Q_D(UxViewStateMaintainerBase);
    // Setting the same view again changes nothing and keeps the connections.
    if (d->view == view)
        return;
    d->view = view;
    // Must come before watch(), or it would cut the connections just made. A null view leaves it
    // at that.
    d->dropConnections();
    if (view)
        d->watch(view->model(), d->viewModelAboutToReset, d->viewModelReset);
}

QAbstractItemView *UxViewStateMaintainerBase::view() const
{
    Q_D(const UxViewStateMaintainerBase);
    return d->view;
}

void UxViewStateMaintainerBase::setSelectionModel(QItemSelectionModel *selectionModel)
{
    Q_D(UxViewStateMaintainerBase);
    if (d->selectionModel == selectionModel)
        return;
    d->selectionModel = selectionModel;
    d->dropConnections();
    // The model is read at this moment only, so it should be in place before the selection model
    // is handed over.
    if (selectionModel)
        d->watch(selectionModel->model(), d->selectionModelAboutToReset, d->selectionModelReset);
}

QItemSelectionModel *UxViewStateMaintainerBase::selectionModel() const
{
    Q_D(const UxViewStateMaintainerBase);
    return d->selectionModel;
}
