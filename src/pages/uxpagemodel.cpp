#include "uxpagemodel.h"
#include "uxpagemodel_p.h"

UxPageModel::UxPageModel(QObject *parent)
    : QAbstractItemModel(parent)
{
}

UxPageModel::UxPageModel(UxPageModelPrivate &dd, QObject *parent)
    : QAbstractItemModel(parent)
    , d_ptr(&dd)
{
    d_ptr->q_ptr = this;
}

UxPageModel::~UxPageModel() = default;
