/*
 * Converts between tree positions and text keys, and builds the item models on which a view's
 * state is saved and restored. PathSerializer overrides the two key conversions and moves the
 * state between a view and QSettings. BatchFiller appends the rows made by folderRow from
 * zero-length timers, so a key looked up early may name a row that arrives only later.
 */
#pragma once

#include <UxViewStateSerializer>

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QScrollBar>
#include <QSettings>
#include <QStandardItemModel>
#include <QTimer>
#include <functional>

// Keys are the display texts of column 0 from the top down, joined by "/": "Folder 1/Deep/Leaf".
class PathSerializer : public UxViewStateSerializer
{
public:
    // Goes down one level per key part. The first part without a match ends the walk with an
    // invalid index, so a partly loaded path never yields its parent instead.
    QModelIndex indexFromKey(const QAbstractItemModel *model, const QString &key) const override
    {
        ++lookups;
        QModelIndex index;
        const QStringList parts = key.split(QLatin1Char('/'));
        for (const QString &part : parts) {
            // Without children, index(0, 0) would be invalid and give the match no row to start
            // from.
            if (model->rowCount(index) == 0)
                return QModelIndex();
            // One hit is enough, so among siblings with equal texts the topmost one wins.
            const QModelIndexList found =
                model->match(model->index(0, 0, index), Qt::DisplayRole, part, 1, Qt::MatchExactly);
            if (found.isEmpty())
                return QModelIndex();
            index = found.constFirst();
        }
        return index;
    }

    // Starting from column 0 gives all cells of a row the same key. An invalid index gives an
    // empty key, and texts must not contain "/", which separates the levels.
    QString keyFromIndex(const QModelIndex &index) const override
    {
        QStringList parts;
        for (QModelIndex i = index.siblingAtColumn(0); i.isValid(); i = i.parent())
            parts.prepend(i.data().toString());
        return parts.join(QLatin1Char('/'));
    }

    // What an application's subclass does after reading its settings.
    void restoreFrom(const QStringList &selection, const QStringList &expansion, const QString &current, int vertical,
                     int horizontal)
    {
        restoreSelection(selection);
        restoreExpanded(expansion);
        restoreCurrentItem(current);
        restoreScrollState(vertical, horizontal);
        restoreState();
    }

    void save(QSettings &settings) const
    {
        settings.setValue(QStringLiteral("selection"), selectionKeys());
        settings.setValue(QStringLiteral("expansion"), expansionKeys());
        settings.setValue(QStringLiteral("current"), currentIndexKey());
        settings.setValue(QStringLiteral("scroll/vertical"), scrollState().first);
        settings.setValue(QStringLiteral("scroll/horizontal"), scrollState().second);
    }

    // Wrong types and missing entries give empty keys and -1 scroll values.
    void restoreFrom(const QSettings &settings)
    {
        // The INI format reads a list of one entry back as a plain string, so both types count as
        // a list.
        const auto list = [&settings](const char *name) {
            const QVariant value = settings.value(QLatin1String(name));
            return value.userType() == QMetaType::QStringList || value.userType() == QMetaType::QString
                ? value.toStringList()
                : QStringList();
        };
        // A missing entry would convert to 0, a real scroll position, so the ok flag decides and
        // -1 stands for no value.
        const auto number = [&settings](const char *name) {
            bool ok = false;
            const int value = settings.value(QLatin1String(name)).toInt(&ok);
            return ok ? value : -1;
        };
        const QVariant current = settings.value(QStringLiteral("current"));
        restoreFrom(list("selection"), list("expansion"),
                    current.userType() == QMetaType::QString ? current.toString() : QString(),
                    number("scroll/vertical"), number("scroll/horizontal"));
    }

    mutable int lookups = 0;
};

// "Folder 0".."Folder <folders - 1>", each holding "Item 0".."Item <items - 1>" and "Deep" with a
// "Leaf"; columns beyond the first hold "<name> (column n)".
inline QList<QStandardItem *> folderRow(int folder, int firstItem, int items, int columns, bool withDeep)
{
    auto rowOf = [columns](const QString &name) {
        QList<QStandardItem *> row;
        row.append(new QStandardItem(name));
        for (int c = 1; c < columns; ++c)
            row.append(new QStandardItem(QStringLiteral("%1 (column %2)").arg(name).arg(c)));
        return row;
    };
    QList<QStandardItem *> row = rowOf(QStringLiteral("Folder %1").arg(folder));
    // With firstItem 4 and items 4 the names run from "Item 4" to "Item 7".
    for (int i = firstItem; i < firstItem + items; ++i)
        row.constFirst()->appendRow(rowOf(QStringLiteral("Item %1").arg(i)));
    if (withDeep) {
        QList<QStandardItem *> deep = rowOf(QStringLiteral("Deep"));
        deep.constFirst()->appendRow(rowOf(QStringLiteral("Leaf")));
        row.constFirst()->appendRow(deep);
    }
    // The items have no owner until the caller appends the row to a model or a parent item.
    return row;
}

// Fills a tree model the way a lazily populated model does, one batch per event-loop pass:
// first the folders with their first items, then more items inside folders already there.
class BatchFiller : public QObject
{
public:
    BatchFiller(QStandardItemModel *model, int folders, int columns)
        : m_model(model)
        , m_folders(folders)
        , m_columns(columns)
    {
    }

    // Returns before any row exists; the first batch needs a running event loop.
    void start()
    {
        QTimer::singleShot(0, this, [this] { next(); });
    }

    bool done() const { return m_batch >= 2 * m_folders; }

private:
    // With 5 folders, batches 0 to 4 append the folders and batches 5 to 9 add "Item 4" to "Item
    // 7" to folders 0 to 4, below "Deep".
    void next()
    {
        if (m_batch < m_folders) {
            m_model->appendRow(folderRow(m_batch, 0, 4, m_columns, true));
        } else {
            const int folder = m_batch - m_folders;
            QStandardItem *item = m_model->item(folder);
            for (int i = 4; i < 8; ++i) {
                // Zero items and no "Deep" leave a childless row, whose "Folder 0" texts are then
                // renamed in each column.
                QList<QStandardItem *> row = folderRow(0, 0, 0, m_columns, false);
                for (QStandardItem *cell : row)
                    cell->setText(cell->text().replace(QStringLiteral("Folder 0"), QStringLiteral("Item %1").arg(i)));
                item->appendRow(row);
            }
        }
        // Counted before done() is asked, so the last batch starts no further timer.
        ++m_batch;
        if (!done())
            QTimer::singleShot(0, this, [this] { next(); });
    }

    QStandardItemModel *m_model;
    int m_folders;
    int m_columns;
    int m_batch = 0;
};

// A flat model for list and table views: "Row 0".."Row <rows - 1>".
inline void appendFlatRows(QStandardItemModel *model, int first, int count, int columns)
{
    // A later call can continue the numbering: first 10 and count 5 add "Row 10" to "Row 14".
    for (int r = first; r < first + count; ++r) {
        QList<QStandardItem *> row;
        row.append(new QStandardItem(QStringLiteral("Row %1").arg(r)));
        for (int c = 1; c < columns; ++c)
            row.append(new QStandardItem(QStringLiteral("Row %1 (column %2)").arg(r).arg(c)));
        model->appendRow(row);
    }
}
