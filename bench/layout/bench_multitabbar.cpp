/*
 * Times building and painting a 50-tab bar against QTabBar, then restoring selection and expansion
 * in a tree that fills folder by folder against looking up each key once the tree is full. Tree
 * positions travel as path keys: keysFor() makes them, PathSerializer and matchPath() turn them
 * back into indexes. All widgets share one host window that is already visible, so each new child
 * has to be shown on its own. Before the paint and restore timings a check confirms that the work
 * is really done, and a failed check ends the program with 1.
 */
#include <benchharness.h>

#include <UxMultiTabBar>
#include <UxMultiTabBarTab>
#include <UxViewStateSerializer>

#include <QApplication>
#include <QHBoxLayout>
#include <QStandardItemModel>
#include <QStyle>
#include <QTabBar>
#include <QTreeView>
#include <functional>
#include <memory>

namespace
{
constexpr int Tabs = 50;

QString tabText(int i)
{
    return QStringLiteral("Panel %1").arg(i);
}

// Keys are the column-0 texts from the top down, joined by "/".
class PathSerializer : public UxViewStateSerializer
{
protected:
    // Walks down the model one key part at a time and gives up with an invalid index as soon as a
    // part has no match. For "Folder 3/Item 5" it looks for "Folder 3" among the top-level rows,
    // then for "Item 5" among that folder's children.
    QModelIndex indexFromKey(const QAbstractItemModel *model, const QString &key) const override
    {
        // An invalid index stands for the root, so the first part is matched at the top level.
        QModelIndex index;
        const QStringList parts = key.split(QLatin1Char('/'));
        for (const QString &part : parts) {
            // Without rows there is no valid start index for match(). This happens while the tree
            // is still empty and its folders have yet to arrive.
            if (model->rowCount(index) == 0)
                return QModelIndex();
            // Asks for one hit, so if siblings have equal texts the topmost one wins. The search
            // does not descend into children.
            const QModelIndexList found =
                model->match(model->index(0, 0, index), Qt::DisplayRole, part, 1, Qt::MatchExactly);
            if (found.isEmpty())
                return QModelIndex();
            index = found.constFirst();
        }
        return index;
    }

    // The inverse of indexFromKey(): climbs from the index to the root and puts each text in front
    // of those found so far. An invalid index gives an empty key.
    QString keyFromIndex(const QModelIndex &index) const override
    {
        QStringList parts;
        for (QModelIndex i = index; i.isValid(); i = i.parent())
            parts.prepend(i.data().toString());
        return parts.join(QLatin1Char('/'));
    }
};

class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False lets the event go on to the tab, which still paints itself.
        return false;
    }
    int paints = 0;
};

// One batch: a folder with 99 items, 100 rows.
void appendFolder(QStandardItemModel *model, int folder)
{
    auto *item = new QStandardItem(QStringLiteral("Folder %1").arg(folder));
    QList<QStandardItem *> children;
    for (int i = 0; i < 99; ++i)
        children.append(new QStandardItem(QStringLiteral("Item %1").arg(i)));
    // The children are attached before the folder joins the model, so the model announces one new
    // row that already has its 99 items.
    item->appendColumn(children);
    model->appendRow(item);
}

// 20 selected items and 20 expanded folders, spread over the whole tree.
void keysFor(int folders, QStringList *selection, QStringList *expansion)
{
    selection->clear();
    expansion->clear();
    for (int k = 0; k < 20; ++k) {
        // Integer division spreads the folders evenly. With 100 folders the offset is 2 and the
        // picks are 2, 7, 12 up to 97; with 25 the offset is 0 and they run from 0 to 23. Fewer
        // than 20 folders would give repeated picks.
        const int folder = (k * folders) / 20 + (folders / 40);
        selection->append(QStringLiteral("Folder %1/Item %2").arg(folder).arg((k * 37) % 99));
        expansion->append(QStringLiteral("Folder %1").arg(folder));
    }
}

// The lookup for the plain Qt side, called only after all folders are in the model.
QModelIndex matchPath(const QAbstractItemModel *model, const QString &key)
{
    const QStringList parts = key.split(QLatin1Char('/'));
    QModelIndex index;
    for (const QString &part : parts) {
        const QModelIndexList found =
            model->match(model->index(0, 0, index), Qt::DisplayRole, part, 1, Qt::MatchExactly);
        if (found.isEmpty())
            return QModelIndex();
        index = found.constFirst();
    }
    return index;
}
}

int main(int argc, char **argv)
{
    BenchHarness bench(argc, argv, "Multi tab bar and view state serializer");
    const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_DirIcon);

    // Both bars are children of one shown window, laid out along its left edge, tall enough
    // for every tab at its full size.
    QWidget host;
    host.resize(300, 7000);
    auto *layout = new QHBoxLayout(&host);
    host.show();
    QApplication::processEvents();

    // The host is the parent of both bars, but these pointers delete them earlier: reset() takes a
    // bar out of the window, so repeated builds do not pile up in the layout.
    std::unique_ptr<UxMultiTabBar> ours;
    std::unique_ptr<QTabBar> qt;
    auto buildOurs = [&] {
        ours = std::make_unique<UxMultiTabBar>(UxMultiTabBar::Left, &host);
        ours->setStyle(UxMultiTabBar::ORIN3ICON);
        for (int i = 0; i < Tabs; ++i)
            ours->appendTab(icon, i, tabText(i));
        layout->addWidget(ours.get());
        ours->show();
        // Lays out at once instead of waiting for a posted layout event, so that the cost falls
        // inside the timed build.
        layout->activate();
    };
    auto buildQt = [&] {
        qt = std::make_unique<QTabBar>(&host);
        qt->setShape(QTabBar::RoundedWest);
        qt->setUsesScrollButtons(false);
        for (int i = 0; i < Tabs; ++i)
            qt->addTab(icon, tabText(i));
        layout->addWidget(qt.get());
        qt->show();
        layout->activate();
    };

    bench.compare(
        QStringLiteral("50 tabs: build and lay out (vs QTabBar RoundedWest)"),
        [&] {
            buildOurs();
            ours.reset();
        },
        [&] {
            buildQt();
            qt.reset();
        },
        20);

    buildOurs();
    buildQt();
    QApplication::processEvents();
    // Every tab has to be painted by one repaint of the bar, not only those on screen.
    PaintCounter counter;
    for (int i = 0; i < Tabs; ++i)
        ours->tab(i)->installEventFilter(&counter);
    ours->repaint();
    if (counter.paints != Tabs) {
        std::fprintf(stderr, "one repaint painted %d of %d tabs\n", counter.paints, Tabs);
        return 1;
    }
    // The filters come off again so that counting adds nothing to the timed repaints.
    for (int i = 0; i < Tabs; ++i)
        ours->tab(i)->removeEventFilter(&counter);
    bench.compare(
        QStringLiteral("50 tabs: paint the whole bar"), [&] { ours->repaint(); }, [&] { qt->repaint(); }, 50);
    // Both bars leave the layout before the tree views take their place in it.
    ours.reset();
    qt.reset();

    // Restoring 20 selected items and 20 expanded folders into a tree whose folders arrive one
    // batch (100 rows) at a time, against matching every key once the tree is full.
    for (const int folders : {25, 50, 100}) {
        QStringList selection;
        QStringList expansion;
        keysFor(folders, &selection, &expansion);
        QStandardItemModel model;
        QTreeView view(&host);
        view.setModel(&model);
        // Several rows have to stay selected together, 20 in each case.
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        layout->addWidget(&view);
        view.show();
        const QString name =
            QStringLiteral("restore into %1 rows in %2 batches (vs match after)").arg(folders * 100).arg(folders);
        auto oursRestore = [&] {
            // Drops the rows of the previous run, and with them their selection and expansion, so
            // each run starts from an empty tree.
            model.clear();
            auto *restorer = new PathSerializer;
            restorer->setView(&view);
            // The keys are handed over while the model is still empty, so none of them can be
            // resolved until its folder is appended below.
            restorer->restoreSelection(selection);
            restorer->restoreExpanded(expansion);
            for (int folder = 0; folder < folders; ++folder)
                appendFolder(&model, folder);
            QApplication::processEvents();
        };
        auto qtRestore = [&] {
            model.clear();
            for (int folder = 0; folder < folders; ++folder)
                appendFolder(&model, folder);
            QItemSelectionModel *selectionModel = view.selectionModel();
            for (const QString &key : std::as_const(selection))
                selectionModel->select(matchPath(&model, key), QItemSelectionModel::Select | QItemSelectionModel::Rows);
            for (const QString &key : std::as_const(expansion))
                view.expand(matchPath(&model, key));
            QApplication::processEvents();
        };
        // Both sides must leave the same state behind.
        for (const auto &restore : {std::function<void()>(oursRestore), std::function<void()>(qtRestore)}) {
            restore();
            // A separate serializer reads the state back from the view, so both ways of restoring
            // are judged by the same measure. Only the numbers of keys are compared, 20 and 20,
            // not the keys themselves.
            PathSerializer reader;
            reader.setView(&view);
            if (reader.selectionKeys().size() != selection.size()
                || reader.expansionKeys().size() != expansion.size()) {
                std::fprintf(stderr, "%s: %lld rows selected, %lld folders expanded\n", qPrintable(name),
                             static_cast<long long>(reader.selectionKeys().size()),
                             static_cast<long long>(reader.expansionKeys().size()));
                return 1;
            }
        }
        bench.compare(name, oursRestore, qtRestore, 3);
    }
    return bench.finish();
}
