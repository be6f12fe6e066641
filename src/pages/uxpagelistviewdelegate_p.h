#pragma once

#include <QAbstractItemDelegate>
#include <QFont>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSize>
#include <QTextLayout>

#include <memory>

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

    // Forgets the sizes and laid-out names; the view calls it when its font, style or palette
    // changes.
    void clearCaches() const;

private:
    // A page name broken into lines for painting, with what it was laid out for.
    struct NameLayout
    {
        QString text;
        QFont font;
        int lineWidth = 0;
        QTextLayout layout;
    };

    QSize computeSizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    const QTextLayout &nameLayout(const QModelIndex &index, const QString &text, const QFont &font,
                                  int lineWidth) const;
    void watchModel(const QAbstractItemModel *model) const;

    // Shaping a name is the expensive part of a size hint, and views ask for the same one many
    // times per page change: sizes are kept per page until its data or the model change.
    mutable QHash<QPersistentModelIndex, QSize> m_sizes;
    mutable QFont m_sizesFont;
    // Every repaint of the list draws the visible names again; their line breaks are kept too.
    mutable QHash<QPersistentModelIndex, std::shared_ptr<NameLayout>> m_nameLayouts;
    mutable QPointer<const QAbstractItemModel> m_model;
    mutable QList<QMetaObject::Connection> m_modelConnections;
};
}
