/*
 * Tests saving and restoring what a view shows: its selection, expanded items, current item and
 * scroll position, held as path keys such as "Folder 1/Item 2". A restorer made with new applies
 * the keys it can resolve, waits for rows that bring the others, and deletes itself when it is
 * finished; the tests watch this through a QPointer. A second group checks that a maintainer is
 * asked to save before a model reset and to restore after it. The last tests run a helper program,
 * so that the state has to survive in a settings file between processes.
 */
#include "viewstatefixture.h"

#include <UxViewStateMaintainerBase>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QFile>
#include <QListView>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <memory>

namespace
{
// A view of its own kind over a model, optionally through a sorting proxy, shown.
struct ViewFixture
{
    // The model starts without rows; tests add them before or after starting a restore. The
    // testers check the model, and the proxy if used, on each later change.
    ViewFixture(const QString &kind, bool proxied, int columns)
    {
        if (kind == QLatin1String("tree"))
            view.reset(new QTreeView);
        else if (kind == QLatin1String("list"))
            view.reset(new QListView);
        else
            view.reset(new QTableView);
        model.setColumnCount(columns);
        sourceTester = std::make_unique<QAbstractItemModelTester>(&model);
        if (proxied) {
            proxy.setSourceModel(&model);
            // Descending order puts new rows at other positions in the proxy than in the source,
            // so code that confuses the two kinds of index selects the wrong rows.
            proxy.sort(0, Qt::DescendingOrder);
            proxyTester = std::make_unique<QAbstractItemModelTester>(&proxy);
            view->setModel(&proxy);
        } else {
            view->setModel(&model);
        }
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        view->resize(300, 200);
        view->show();
    }

    // Members are destroyed in reverse order, so the view goes first, then the testers, the proxy
    // and the model. Moving the view above the models would turn that around.
    QStandardItemModel model;
    QSortFilterProxyModel proxy;
    std::unique_ptr<QAbstractItemModelTester> sourceTester;
    std::unique_ptr<QAbstractItemModelTester> proxyTester;
    std::unique_ptr<QAbstractItemView> view;
};

// Lets selections be compared regardless of the order in which rows were selected. The order is
// that of strings, so "Row 12" comes before "Row 2".
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Reads the state through a serializer of its own, so a test compares what the view really holds
// and not what the restorer remembers. The selection is sorted, while the expansion keeps the
// order in which it was read.
struct StateOf
{
    explicit StateOf(QAbstractItemView *view)
    {
        PathSerializer reader;
        reader.setView(view);
        selection = sorted(reader.selectionKeys());
        expansion = reader.expansionKeys();
        current = reader.currentIndexKey();
    }
    QStringList selection;
    QStringList expansion;
    QString current;
};

// Does no saving or restoring; it records the order of the calls for the tests to compare.
class RecordingMaintainer : public UxViewStateMaintainerBase
{
public:
    void saveViewState() override { calls.append(QStringLiteral("save")); }
    void restoreViewState() override { calls.append(QStringLiteral("restore")); }
    QStringList calls;
};

void resetModel(QStandardItemModel *model)
{
    // clear() sends both reset signals itself. The rows are added after it, so a listener to
    // modelReset still finds the model empty.
    model->clear();
    appendFlatRows(model, 0, 3, 1);
}

// Runs the helper program to its end and returns what it printed. The exit code is -1 if it could
// not start, crashed or took longer than 15 seconds, so a caller needs to check for 0 alone.
QString runHelper(const QString &mode, const QString &file, int *exitCode)
{
    QProcess helper;
    helper.start(QStringLiteral(VIEWSTATE_HELPER), {mode, file});
    // On a timeout the QProcess destructor kills the helper, so none is left running.
    if (!helper.waitForFinished(15000)) {
        *exitCode = -1;
        return QString();
    }
    *exitCode = helper.exitStatus() == QProcess::NormalExit ? helper.exitCode() : -1;
    return QString::fromUtf8(helper.readAllStandardOutput());
}

// Returns the text after "name=" on the first line that starts so: for "current=Folder 1" and the
// name "current" it gives "Folder 1". The equals sign is part of the match, so a longer name with
// the same beginning is not taken.
QString line(const QString &output, const QString &name)
{
    const QStringList lines = output.split(QLatin1Char('\n'));
    for (const QString &l : lines) {
        if (l.startsWith(name + QLatin1Char('=')))
            return l.mid(name.size() + 1);
    }
    // Differs from an empty string, because a key printed with an empty value is a valid result
    // that some tests expect.
    return QStringLiteral("<missing>");
}
}

class TestUxViewStateSerializer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void savesKeysOfExpansionSelectionAndCurrent();
    void readsNothingWithoutViewOrSelectionModel();
    void restoresWhileTheModelFillsInBatches_data();
    void restoresWhileTheModelFillsInBatches();
    void selectsResolvedKeysAtOnceAndTheRestWhenTheyArrive();
    void appliesScrollValuesWithinRangeAtTheNextPass_data();
    void appliesScrollValuesWithinRangeAtTheNextPass();
    void stopsWaitingWhenAWatchedObjectIsDeleted_data();
    void stopsWaitingWhenAWatchedObjectIsDeleted();
    void emptyAndUnresolvableKeys();
    void aNewViewIsWaitedOnInsteadOfTheOld();
    void unresolvedRestoreEndsWhenItsTimeIsUp();
    void maintainerSavesBeforeAndRestoresAfterReset();
    void maintainerFollowsOnlyTheLastSetter_data();
    void maintainerFollowsOnlyTheLastSetter();
    void roundTripThroughSettingsInTwoProcesses();
    void damagedSavedStateRestoresWhatItCan_data();
    void damagedSavedStateRestoresWhatItCan();
};

void TestUxViewStateSerializer::init()
{
    // The pattern matches every message, so any warning fails the test. It is set before each test
    // because Qt Test drops it when a test function ends.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void TestUxViewStateSerializer::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestUxViewStateSerializer::savesKeysOfExpansionSelectionAndCurrent()
{
    // The tree built here is A with children A1 (holding x) and A2, then B with child B1 (holding
    // y), then C without children. The items belong to the model once they are appended.
    QStandardItemModel model;
    QAbstractItemModelTester tester(&model);
    auto *a = new QStandardItem(QStringLiteral("A"));
    auto *a1 = new QStandardItem(QStringLiteral("A1"));
    a1->appendRow(new QStandardItem(QStringLiteral("x")));
    a->appendRow(a1);
    a->appendRow(new QStandardItem(QStringLiteral("A2")));
    auto *b = new QStandardItem(QStringLiteral("B"));
    auto *b1 = new QStandardItem(QStringLiteral("B1"));
    b1->appendRow(new QStandardItem(QStringLiteral("y")));
    b->appendRow(b1);
    model.appendRow(a);
    model.appendRow(b);
    model.appendRow(new QStandardItem(QStringLiteral("C")));

    QTreeView view;
    view.setModel(&model);
    view.expand(a->index());
    view.expand(a1->index());
    view.expand(b1->index()); // below a collapsed parent
    // A leaf marked expanded is still not listed.
    view.expand(model.index(2, 0));
    view.selectionModel()->select(b->index(), QItemSelectionModel::Select);
    view.selectionModel()->select(a1->index(), QItemSelectionModel::Select);
    // NoUpdate moves the current item without selecting it, so "A/A2" must appear as the current
    // key and not among the selected ones.
    view.selectionModel()->setCurrentIndex(a->child(1)->index(), QItemSelectionModel::NoUpdate);

    PathSerializer serializer;
    serializer.setView(&view);
    QCOMPARE(serializer.view(), &view);
    QCOMPARE(serializer.selectionModel(), view.selectionModel());
    QCOMPARE(serializer.expansionKeys(),
             (QStringList{QStringLiteral("A"), QStringLiteral("A/A1"), QStringLiteral("B/B1")}));
    // B was selected first and comes first, although it stands below A in the tree. The expansion
    // keys above follow the order of the tree.
    QCOMPARE(serializer.selectionKeys(), (QStringList{QStringLiteral("B"), QStringLiteral("A/A1")}));
    QCOMPARE(serializer.currentIndexKey(), QStringLiteral("A/A2"));
    QCOMPARE(serializer.scrollState(), qMakePair(0, 0));

    // Clearing the view also drops the selection model that was taken from it.
    serializer.setView(nullptr);
    QVERIFY(!serializer.view());
    QVERIFY(!serializer.selectionModel());
    QVERIFY(serializer.expansionKeys().isEmpty());
}

void TestUxViewStateSerializer::readsNothingWithoutViewOrSelectionModel()
{
    PathSerializer serializer;
    QVERIFY(serializer.selectionKeys().isEmpty());
    QVERIFY(serializer.expansionKeys().isEmpty());
    QVERIFY(serializer.currentIndexKey().isEmpty());
    // -1 means that there is no value to read. It differs from 0, which is a real scroll position.
    QCOMPARE(serializer.scrollState(), qMakePair(-1, -1));
    // Restoring without anything to restore into does nothing and looks nothing up.
    serializer.restoreSelection({QStringLiteral("Row 1")});
    serializer.restoreExpanded({QStringLiteral("Row 1")});
    serializer.restoreCurrentItem(QStringLiteral("Row 1"));
    serializer.restoreScrollState(3, 3);
    // The counter rises when a key is looked up, so 0 shows that the calls gave up before
    // searching.
    QCOMPARE(serializer.lookups, 0);

    // A list view has no expansion.
    QStandardItemModel model;
    appendFlatRows(&model, 0, 3, 1);
    QListView list;
    list.setModel(&model);
    // With a list view attached there is a model to search, so the lookup count now tests the
    // missing expansion and not a missing view.
    serializer.setView(&list);
    QVERIFY(serializer.expansionKeys().isEmpty());
    serializer.restoreExpanded({QStringLiteral("Row 1")});
    QCOMPARE(serializer.lookups, 0);
}

void TestUxViewStateSerializer::restoresWhileTheModelFillsInBatches_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("proxied");
    for (const char *kind : {"tree", "list", "table"}) {
        QTest::addRow("%s", kind) << QString::fromLatin1(kind) << false;
        QTest::addRow("%s over a sorting proxy", kind) << QString::fromLatin1(kind) << true;
    }
}

void TestUxViewStateSerializer::restoresWhileTheModelFillsInBatches()
{
    QFETCH(QString, kind);
    QFETCH(bool, proxied);
    const bool tree = kind == QLatin1String("tree");
    // Three columns for the table, so that selecting a whole row differs from selecting one cell.
    const int columns = kind == QLatin1String("table") ? 3 : 1;
    ViewFixture f(kind, proxied, columns);

    QStringList selection;
    QStringList expansion;
    QString current;
    if (tree) {
        // Item 6 of a folder arrives in a later batch than the folder itself.
        selection = QStringList{QStringLiteral("Folder 1/Item 2"), QStringLiteral("Folder 3/Item 6")};
        expansion =
            QStringList{QStringLiteral("Folder 1"), QStringLiteral("Folder 1/Deep"), QStringLiteral("Folder 4")};
        current = QStringLiteral("Folder 4/Item 5");
    } else {
        selection = QStringList{QStringLiteral("Row 3"), QStringLiteral("Row 27"), QStringLiteral("Row 48")};
        current = QStringLiteral("Row 41");
    }

    // Has to be made with new, as the restorer deletes itself when its last key is resolved. The
    // guard turns null at that moment.
    auto *restorer = new PathSerializer;
    QPointer<PathSerializer> guard(restorer);
    restorer->setView(f.view.get());
    // Called while the model is still empty, so no key can resolve yet and each one has to wait
    // for rows. The two -1 values ask for no scrolling.
    restorer->restoreFrom(selection, expansion, current, -1, -1);

    BatchFiller treeFiller(&f.model, 5, columns);
    int flatBatch = 0;
    QTimer flatFiller;
    if (tree) {
        treeFiller.start();
    } else {
        connect(&flatFiller, &QTimer::timeout, &flatFiller, [&] {
            // Each tick adds ten rows: "Row 3" comes with the first batch, "Row 27" with the
            // third, and "Row 41" and "Row 48" with the fifth.
            appendFlatRows(&f.model, flatBatch * 10, 10, columns);
            if (++flatBatch == 5)
                flatFiller.stop();
        });
        // An interval of 0 gives one batch per pass of the event loop, so the restorer gets a
        // chance to run between batches.
        flatFiller.start(0);
    }

    QTRY_VERIFY(guard.isNull());
    // Shows that the restorer did not leave before the model was full. For flat rows this depends
    // on the keys naming rows of the last batch.
    QVERIFY(tree ? treeFiller.done() : flatBatch == 5);
    const StateOf state(f.view.get());
    QCOMPARE(state.selection, sorted(selection));
    QCOMPARE(state.current, current);
    if (tree)
        QCOMPARE(sorted(state.expansion), sorted(expansion));
    // Whole rows are selected, every column of them.
    QCOMPARE(f.view->selectionModel()->selectedIndexes().size(), selection.size() * columns);
}

void TestUxViewStateSerializer::selectsResolvedKeysAtOnceAndTheRestWhenTheyArrive()
{
    ViewFixture f(QStringLiteral("list"), false, 1);
    appendFlatRows(&f.model, 0, 10, 1);
    auto *restorer = new PathSerializer;
    QPointer<PathSerializer> guard(restorer);
    restorer->setView(f.view.get());
    // Rows 0 to 9 exist, so two keys resolve during this call and "Row 12" is left waiting.
    restorer->restoreSelection({QStringLiteral("Row 2"), QStringLiteral("Row 5"), QStringLiteral("Row 12")});

    QCOMPARE(StateOf(f.view.get()).selection, (QStringList{QStringLiteral("Row 2"), QStringLiteral("Row 5")}));
    QCoreApplication::processEvents();
    // One open key is enough to keep the restorer alive, even though the other two have been
    // applied.
    QVERIFY(guard);

    // Rows that do not resolve the key keep it waiting.
    appendFlatRows(&f.model, 10, 2, 1);
    QCoreApplication::processEvents();
    QVERIFY(guard);

    appendFlatRows(&f.model, 12, 1, 1);
    // Read directly after the append with no event processing between, so the selection has to be
    // made while the new row is being announced. Only the deletion may come later, which is why it
    // is polled.
    QCOMPARE(StateOf(f.view.get()).selection,
             (QStringList{QStringLiteral("Row 12"), QStringLiteral("Row 2"), QStringLiteral("Row 5")}));
    QTRY_VERIFY(guard.isNull());

    // Once gone, further rows touch nothing.
    appendFlatRows(&f.model, 13, 5, 1);
}

void TestUxViewStateSerializer::appliesScrollValuesWithinRangeAtTheNextPass_data()
{
    QTest::addColumn<int>("vertical");
    QTest::addColumn<bool>("applied");
    QTest::newRow("within range") << 7 << true;
    QTest::newRow("the maximum itself") << -2 << true; // -2 stands for the maximum
    QTest::newRow("above the maximum") << 100000 << false;
    QTest::newRow("negative") << -1 << false;
}

void TestUxViewStateSerializer::appliesScrollValuesWithinRangeAtTheNextPass()
{
    QFETCH(int, vertical);
    QFETCH(bool, applied);
    ViewFixture f(QStringLiteral("list"), false, 1);
    appendFlatRows(&f.model, 0, 200, 1);
    // The view lays out its items lazily, so the scroll range is not there at once. Waiting for it
    // keeps the value 7 within range.
    QTRY_VERIFY(f.view->verticalScrollBar()->maximum() > 10);
    QScrollBar *bar = f.view->verticalScrollBar();
    if (vertical == -2)
        vertical = bar->maximum();

    PathSerializer serializer;
    serializer.setView(f.view.get());
    serializer.restoreScrollState(vertical, -1);
    // The call itself does not move the bar; the value is applied from the event loop, which the
    // next line runs.
    QCOMPARE(bar->value(), 0);
    QCoreApplication::processEvents();
    // A value out of range is dropped and not limited: 100000 leaves the bar at 0, where limiting
    // it would have put it at the maximum.
    QCOMPARE(bar->value(), applied ? vertical : 0);
    QCOMPARE(serializer.scrollState().first, bar->value());
}

void TestUxViewStateSerializer::stopsWaitingWhenAWatchedObjectIsDeleted_data()
{
    QTest::addColumn<QString>("victim");
    QTest::newRow("tree view") << QStringLiteral("view");
    QTest::newRow("separate selection model") << QStringLiteral("selection model");
    QTest::newRow("model") << QStringLiteral("model");
}

void TestUxViewStateSerializer::stopsWaitingWhenAWatchedObjectIsDeleted()
{
    QFETCH(QString, victim);
    auto model = std::make_unique<QStandardItemModel>();
    auto view = std::make_unique<QTreeView>();
    view->setModel(model.get());
    // Owned by the model it is made for.
    QPointer<QItemSelectionModel> selection = new QItemSelectionModel(model.get());

    auto *restorer = new PathSerializer;
    QPointer<PathSerializer> guard(restorer);
    restorer->setView(view.get());
    // In the other rows the restorer keeps the selection model that it got from the view.
    if (victim == QLatin1String("selection model"))
        restorer->setSelectionModel(selection);
    restorer->restoreFrom({QStringLiteral("Folder 2/Item 1")}, {QStringLiteral("Folder 2")},
                          QStringLiteral("Folder 3/Item 1"), -1, -1);
    // None of the keys lies in Folder 0, so everything is still waiting when the object is
    // deleted.
    model->appendRow(folderRow(0, 0, 2, 1, false));
    QVERIFY(guard);

    if (victim == QLatin1String("view"))
        view.reset();
    else if (victim == QLatin1String("selection model"))
        delete selection.data();
    else
        model.reset();
    // Whichever object goes, the restorer has to notice it and delete itself, as its keys can no
    // longer be applied.
    QTRY_VERIFY(guard.isNull());

    // Rows that would have resolved the keys reach nothing freed (the sanitizer build watches).
    if (model) {
        // Folders 1 to 3 include both folders that the keys name. When the model itself was
        // deleted there is nothing to append to, and this step is skipped.
        for (int folder = 1; folder < 4; ++folder)
            model->appendRow(folderRow(folder, 0, 2, 1, false));
    }
}

void TestUxViewStateSerializer::emptyAndUnresolvableKeys()
{
    ViewFixture f(QStringLiteral("tree"), false, 1);
    f.model.appendRow(folderRow(0, 0, 3, 1, true));

    // Empty input creates no pending work: the serializer neither waits nor deletes itself.
    {
        // Lives on the stack, so it must not delete itself; that makes this block a check of the
        // empty case as well.
        PathSerializer serializer;
        serializer.setView(f.view.get());
        serializer.restoreSelection({});
        serializer.restoreExpanded({});
        serializer.restoreCurrentItem(QString());
        QCoreApplication::processEvents();
        QCOMPARE(serializer.lookups, 0);
        // New rows would start a lookup if the serializer were waiting, so the count has to stay
        // at 0.
        f.model.appendRow(folderRow(1, 0, 1, 1, false));
        QCOMPARE(serializer.lookups, 0);
    }

    auto *restorer = new PathSerializer;
    QPointer<PathSerializer> guard(restorer);
    restorer->setView(f.view.get());
    const QString huge(100000, QLatin1Char('k'));
    // One selection key and one expansion key can be resolved now. The others have no matching
    // row, are empty or are far too long, and must not keep the good ones from being applied.
    restorer->restoreFrom(
        {QStringLiteral("Folder 0/Item 1"), QStringLiteral("///"), huge, QStringLiteral("Folder 9/Nope")},
        {QStringLiteral("Folder 0"), QStringLiteral("Folder 0/Item 1/Nothing"), QString()},
        QStringLiteral("Folder 7/Item 0"), 5, 5);
    const StateOf state(f.view.get());
    QCOMPARE(state.selection, QStringList{QStringLiteral("Folder 0/Item 1")});
    QCOMPARE(state.expansion, QStringList{QStringLiteral("Folder 0")});

    // Rows that resolve nothing keep it waiting; the keys of rows that arrive are taken.
    f.model.appendRow(folderRow(2, 0, 1, 1, false));
    // Brings the current item the restorer was waiting for. Keys such as "Folder 9/Nope" remain
    // open, so it goes on waiting.
    f.model.appendRow(folderRow(7, 0, 1, 1, false));
    QCoreApplication::processEvents();
    QVERIFY(guard);
    QCOMPARE(StateOf(f.view.get()).current, QStringLiteral("Folder 7/Item 0"));
    // The remaining keys will never resolve, so the test ends the wait itself.
    delete guard.data();
}

void TestUxViewStateSerializer::aNewViewIsWaitedOnInsteadOfTheOld()
{
    ViewFixture first(QStringLiteral("list"), false, 1);
    ViewFixture second(QStringLiteral("list"), false, 1);
    auto *restorer = new PathSerializer;
    QPointer<PathSerializer> guard(restorer);
    restorer->setView(first.view.get());
    restorer->restoreSelection({QStringLiteral("Row 1")});
    // The open key moves along with the view: nothing is asked for again, yet "Row 1" must now be
    // looked for in the second model.
    restorer->setView(second.view.get());

    // Rows of the new view's model resolve the key at once, without help from the old model.
    appendFlatRows(&second.model, 0, 3, 1);
    QCOMPARE(StateOf(second.view.get()).selection, QStringList{QStringLiteral("Row 1")});
    QTRY_VERIFY(guard.isNull());
}

void TestUxViewStateSerializer::unresolvedRestoreEndsWhenItsTimeIsUp()
{
    ViewFixture f(QStringLiteral("list"), false, 1);
    auto *restorer = new PathSerializer;
    QPointer<PathSerializer> guard(restorer);
    restorer->setView(f.view.get());
    restorer->restoreFrom({QStringLiteral("Row 99")}, {}, QString(), -1, -1);
    // Found by object name, so renaming the timer in the serializer breaks this test.
    auto *timeout = restorer->findChild<QTimer *>(QStringLiteral("restoreTimeout"));
    QVERIFY(timeout);
    QVERIFY(timeout->isActive());
    QVERIFY(timeout->isSingleShot());
    QCOMPARE(timeout->interval(), 60000);
    // Rows 0 to 4 do not include "Row 99". Their arrival must not end the wait.
    appendFlatRows(&f.model, 0, 5, 1);
    QCoreApplication::processEvents();
    QVERIFY(guard);
    // Not a minute in a test: the same timer, run short.
    timeout->start(1);
    QTRY_VERIFY(guard.isNull());
}

void TestUxViewStateSerializer::maintainerSavesBeforeAndRestoresAfterReset()
{
    QStandardItemModel model;
    appendFlatRows(&model, 0, 5, 1);
    QListView view;
    view.setModel(&model);
    RecordingMaintainer maintainer;
    maintainer.setView(&view);
    QCOMPARE(maintainer.view(), &view);

    int rowsAtSave = -1;
    int rowsAtRestore = -1;
    // These lambdas listen to the same model signals and note the number of rows at each, which
    // shows the state a save or restore would meet there.
    connect(&model, &QAbstractItemModel::modelAboutToBeReset, &maintainer, [&] { rowsAtSave = model.rowCount(); });
    connect(&model, &QAbstractItemModel::modelReset, &maintainer, [&] { rowsAtRestore = model.rowCount(); });
    resetModel(&model);
    QCOMPARE(maintainer.calls, (QStringList{QStringLiteral("save"), QStringLiteral("restore")}));
    QCOMPARE(rowsAtSave, 5);
    // 0 and not 3, because resetModel() adds its rows only after the reset has ended.
    QCOMPARE(rowsAtRestore, 0);
}

void TestUxViewStateSerializer::maintainerFollowsOnlyTheLastSetter_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("callsForA");
    QTest::addColumn<int>("callsForB");
    // Each setter names a view or a selection model over model A or model B; null is "none".
    QTest::newRow("selection model, then another") << "selection A"
                                                   << "selection B" << 0 << 2;
    QTest::newRow("view, then another") << "view A"
                                        << "view B" << 0 << 2;
    QTest::newRow("view, then a selection model of another model") << "view A"
                                                                   << "selection B" << 0 << 2;
    QTest::newRow("selection model, then a view of another model") << "selection A"
                                                                   << "view B" << 0 << 2;
    // View and selection model share model A here. The result must stay at 2; a maintainer that
    // listened once for each setter would reach 4.
    QTest::newRow("view, then its own selection model") << "view A"
                                                        << "own selection A" << 2 << 0;
    QTest::newRow("view, then none") << "view A"
                                     << "none" << 0 << 0;
}

void TestUxViewStateSerializer::maintainerFollowsOnlyTheLastSetter()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, callsForA);
    QFETCH(int, callsForB);
    QStandardItemModel modelA;
    QStandardItemModel modelB;
    QListView viewA;
    viewA.setModel(&modelA);
    QListView viewB;
    viewB.setModel(&modelB);
    // Not the selection models of the two views, so they test a selection model given without a
    // view.
    QItemSelectionModel selectionA(&modelA);
    QItemSelectionModel selectionB(&modelB);

    RecordingMaintainer maintainer;
    // Turns a name from the data table into the matching setter call. A name that is not listed,
    // such as "none", clears the view.
    auto apply = [&](const QString &what) {
        if (what == QLatin1String("selection A"))
            maintainer.setSelectionModel(&selectionA);
        else if (what == QLatin1String("selection B"))
            maintainer.setSelectionModel(&selectionB);
        else if (what == QLatin1String("own selection A"))
            maintainer.setSelectionModel(viewA.selectionModel());
        else if (what == QLatin1String("view A"))
            maintainer.setView(&viewA);
        else if (what == QLatin1String("view B"))
            maintainer.setView(&viewB);
        else
            maintainer.setView(nullptr);
    };
    apply(first);
    apply(second);

    resetModel(&modelA);
    QCOMPARE(maintainer.calls.size(), callsForA);
    // Cleared between the two resets, so each count belongs to one model.
    maintainer.calls.clear();
    resetModel(&modelB);
    QCOMPARE(maintainer.calls.size(), callsForB);
}

void TestUxViewStateSerializer::roundTripThroughSettingsInTwoProcesses()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("viewstate.ini"));
    int exitCode = 0;
    // The output of the save run is not needed; what counts is the file it leaves behind.
    runHelper(QStringLiteral("save"), file, &exitCode);
    QCOMPARE(exitCode, 0);

    {
        // Reads the file without the helper, so a mistake made alike in saving and restoring
        // cannot cancel itself out. The scope closes the settings object before the second process
        // opens the file.
        QSettings saved(file, QSettings::IniFormat);
        QCOMPARE(
            saved.value(QStringLiteral("expansion")).toStringList(),
            (QStringList{QStringLiteral("Folder 1"), QStringLiteral("Folder 1/Deep"), QStringLiteral("Folder 4")}));
        QCOMPARE(saved.value(QStringLiteral("current")).toString(), QStringLiteral("Folder 1/Item 3"));
    }

    // A new process shares nothing with the first but the file, so whatever it restores must have
    // been written there.
    const QString restored = runHelper(QStringLiteral("restore"), file, &exitCode);
    QCOMPARE(exitCode, 0);
    // The helper joins several keys with a bar, which keeps each list on one line for line() to
    // find.
    QCOMPARE(line(restored, QStringLiteral("selection")), QStringLiteral("Folder 1/Item 2|Folder 3/Item 6"));
    QCOMPARE(line(restored, QStringLiteral("expansion")), QStringLiteral("Folder 1|Folder 1/Deep|Folder 4"));
    QCOMPARE(line(restored, QStringLiteral("current")), QStringLiteral("Folder 1/Item 3"));
    QCOMPARE(line(restored, QStringLiteral("vertical")), QStringLiteral("3"));
    QCOMPARE(line(restored, QStringLiteral("finished")), QStringLiteral("yes"));
}

void TestUxViewStateSerializer::damagedSavedStateRestoresWhatItCan_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("expansion");
    QTest::addColumn<QString>("current");
    // A tree view expands the parents of its current item when it scrolls to it.
    QTest::newRow("keys of the wrong type")
        << QByteArray("[General]\nselection=42\nexpansion=@ByteArray(\\0\\x1\\xff)\ncurrent=Folder 4/Item 5\n"
                      "[scroll]\nvertical=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x1\\x61)\n")
        << QString() << QStringLiteral("Folder 4") << QStringLiteral("Folder 4/Item 5");
    // The cut-off key "Folder 1/De" matches no item, but the complete "Folder 1" before it still
    // counts. "Folder 2" is expanded as the parent of the current item.
    QTest::newRow("truncated in the middle of a list")
        << QByteArray("[General]\ncurrent=Folder 2/Deep\nexpansion=Folder 1, Folder 1/De") << QString()
        << QStringLiteral("Folder 1|Folder 2") << QStringLiteral("Folder 2/Deep");
    // The text contains zero bytes, so its length is taken from the array size, less the
    // terminating zero. A constructor that looks for the end of the string would stop at the first
    // of them.
    static const char garbage[] =
        "\xff\xfe\x00\x01[Gen\n=\n\x00\n[General]\nselection=Folder 0/Item 1\n\x80\x81=\x00\n";
    QTest::newRow("binary garbage around a good line")
        << QByteArray(garbage, sizeof(garbage) - 1) << QStringLiteral("Folder 0/Item 1") << QString() << QString();
    // Without any saved values the helper has to finish normally and print three empty results.
    QTest::newRow("empty file") << QByteArray() << QString() << QString() << QString();
}

void TestUxViewStateSerializer::damagedSavedStateRestoresWhatItCan()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, selection);
    QFETCH(QString, expansion);
    QFETCH(QString, current);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("damaged.ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
    // Closing writes out the buffered data, so the helper process reads the complete contents.
    file.close();

    int exitCode = 0;
    const QString restored = runHelper(QStringLiteral("restore"), path, &exitCode);
    // Damage must not count as a failure: the helper has to end normally, and within the time
    // limit of runHelper().
    QCOMPARE(exitCode, 0);
    QCOMPARE(line(restored, QStringLiteral("selection")), selection);
    QCOMPARE(line(restored, QStringLiteral("expansion")), expansion);
    QCOMPARE(line(restored, QStringLiteral("current")), current);
}

QTEST_MAIN(TestUxViewStateSerializer)
#include "tst_uxviewstateserializer.moc"
