/*
 * Creates UxPageModel around a private object, its own by default or one passed by a derived
 * class.
 */
#include "uxpagemodel.h"
#include "uxpagemodel_p.h"

UxPageModel::UxPageModel(QObject *parent)
    : UxPageModel(*new UxPageModelPrivate(this), parent)
{
}

UxPageModel::UxPageModel(UxPageModelPrivate &dd, QObject *parent)
    : QAbstractItemModel(parent)
    , d_ptr(&dd)
{
}

UxPageModel::~UxPageModel() = default;
