#pragma once

#include <QAbstractItemDelegate>
#include <QFont>
#include <QHash>
#include <QHashFunctions>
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
    // Sizes and line breaks depend on the name, the icon, the font and the style only, so they are
    // kept by those and not by row: adding, moving or removing pages reshapes nothing.
    struct EntryKey
    {
        QString text;
        qint64 iconKey = 0;
        bool operator==(const EntryKey &other) const { return iconKey == other.iconKey && text == other.text; }
        friend size_t qHash(const EntryKey &key, size_t seed = 0) { return qHashMulti(seed, key.text, key.iconKey); }
    };
    struct NameKey
    {
        QString text;
        int lineWidth = 0;
        bool operator==(const NameKey &other) const { return lineWidth == other.lineWidth && text == other.text; }
        friend size_t qHash(const NameKey &key, size_t seed = 0) { return qHashMulti(seed, key.text, key.lineWidth); }
    };
    // Names no longer shown are not tracked; the caches start again when they grow this large.
    static constexpr qsizetype maximumCachedEntries = 4096;

    QSize computeSizeHint(const QStyleOptionViewItem &option, const QString &text, const QIcon &icon) const;
    const QTextLayout &nameLayout(const QString &text, const QFont &font, int lineWidth) const;

    mutable QHash<EntryKey, QSize> m_sizes;
    mutable QHash<NameKey, std::shared_ptr<QTextLayout>> m_nameLayouts;
    mutable QFont m_cacheFont;
};
}
