#pragma once

#include <QAbstractItemDelegate>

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
};
}
