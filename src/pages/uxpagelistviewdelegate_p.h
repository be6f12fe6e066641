#pragma once

#include <QAbstractItemDelegate>
#include <QFont>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSize>

namespace TessaryPrivate
{
// Draws a page of the List face: its icon centred at the top and the name wrapped below it.
class UxPageListViewDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    explicit UxPageListViewDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Forgets the sizes; the view calls it when its font, style or palette changes.
    void clearSizeCache() const;

private:
    QSize computeSizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void watchModel(const QAbstractItemModel *model) const;

    // Shaping a name is the expensive part of a size hint, and views ask for the same one many
    // times per page change: sizes are kept per page until its data or the model change.
    mutable QHash<QPersistentModelIndex, QSize> m_sizes;
    mutable QFont m_sizesFont;
    mutable QPointer<const QAbstractItemModel> m_model;
    mutable QList<QMetaObject::Connection> m_modelConnections;
};
}
