#pragma once

#include <QAbstractItemDelegate>

// Paints the rows of a colour combo's pop-up: a rounded swatch of the row's colour (item data
// role Qt::UserRole + 1) over the item panel, and the row's text, if any, in black or white over
// a swatch or in the palette's text colour without one.
class UxColorComboDelegate : public QAbstractItemDelegate
{
    Q_OBJECT
public:
    static constexpr int ColorRole = Qt::UserRole + 1;

    explicit UxColorComboDelegate(QObject *parent = nullptr);
    ~UxColorComboDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
