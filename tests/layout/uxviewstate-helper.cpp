// Saves the state of a tree view to an INI file, or restores it from one while the model is
// filled in batches, and prints what the view shows afterwards.
#include "viewstatefixture.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTextStream>
#include <QTreeView>

static QModelIndex indexAt(const PathSerializer &paths, const QAbstractItemModel *model, const char *key)
{
    return paths.indexFromKey(model, QLatin1String(key));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 2;
    const QString mode = args.at(1);
    QSettings settings(args.at(2), QSettings::IniFormat);

    QStandardItemModel model;
    QTreeView view;
    view.setModel(&model);
    // Without focus the view makes no item current of its own accord.
    view.setFocusPolicy(Qt::NoFocus);
    view.resize(300, 160);
    view.show();

    if (mode == QLatin1String("save")) {
        for (int folder = 0; folder < 5; ++folder)
            model.appendRow(folderRow(folder, 0, 8, 1, true));
        PathSerializer paths;
        view.expand(indexAt(paths, &model, "Folder 1"));
        view.expand(indexAt(paths, &model, "Folder 1/Deep"));
        view.expand(indexAt(paths, &model, "Folder 4"));
        QItemSelectionModel *selection = view.selectionModel();
        selection->select(indexAt(paths, &model, "Folder 1/Item 2"), QItemSelectionModel::Select);
        selection->select(indexAt(paths, &model, "Folder 3/Item 6"), QItemSelectionModel::Select);
        selection->setCurrentIndex(indexAt(paths, &model, "Folder 1/Item 3"), QItemSelectionModel::NoUpdate);
        QCoreApplication::processEvents();
        view.verticalScrollBar()->setValue(3);
        paths.setView(&view);
        paths.save(settings);
        settings.sync();
        return settings.status() == QSettings::NoError ? 0 : 1;
    }
    if (mode != QLatin1String("restore"))
        return 2;

    auto *restorer = new PathSerializer;
    QPointer<PathSerializer> guard(restorer);
    restorer->setView(&view);
    restorer->restoreFrom(settings);
    BatchFiller filler(&model, 5, 1);
    filler.start();
    // Until the model is full, then a little longer for a restorer that is not done yet.
    const QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired() && !filler.done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const QDeadlineTimer grace(300);
    while (!grace.hasExpired() && guard)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();
    const bool finished = guard.isNull();
    delete guard.data();

    PathSerializer reader;
    reader.setView(&view);
    QStringList selection = reader.selectionKeys();
    selection.sort();
    QTextStream out(stdout);
    out << "selection=" << selection.join(QLatin1Char('|')) << '\n'
        << "expansion=" << reader.expansionKeys().join(QLatin1Char('|')) << '\n'
        << "current=" << reader.currentIndexKey() << '\n'
        << "vertical=" << reader.scrollState().first << '\n'
        << "finished=" << (finished ? "yes" : "no") << '\n';
    return 0;
}
