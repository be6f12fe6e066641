/*
 * Tests a tree model of pages together with the items it holds, from item defaults and signals up
 * to insertion, refusal and deletion. Most tests build a small tree in a CheckedModel, so Qt's
 * model checker watches the same signals that the test looks at. Trees are compared as strings
 * made by shape(), and the order of structural signals is read from the log that recordSignals()
 * fills. Ownership is followed with QPointer, which turns null when its object dies, and cleanup()
 * adds a check that no parentless widget outlives a test.
 */
#include <UxPageWidgetItem>
#include <UxPageWidgetModel>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLabel>
#include <QLoggingCategory>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// A model under Qt's model checker, which fails the test on any inconsistent signal or answer.
struct CheckedModel
{
    // Declared before the tester, which takes its address. Members are destroyed in reverse order,
    // so the tester also stops watching before the model goes.
    UxPageWidgetModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::QtTest};
};

// "A(A1,A2),B": names of the pages in row order, sub-pages in brackets.
QString shape(const QAbstractItemModel &model, const QModelIndex &parent = QModelIndex())
{
    // Calls itself for a row that has children; an invalid parent stands for the top level. With A
    // holding A1 and A2, followed by B, the inner call gives "A1,A2" and the first part becomes
    // "A(A1,A2)". An empty model gives an empty string.
    QStringList parts;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        QString part = index.data().toString();
        if (model.rowCount(index) > 0)
            part += u'(' + shape(model, index) + u')';
        parts.append(part);
    }
    return parts.join(u',');
}

// Records the model's structural signals in the order they arrive.
QStringList *recordSignals(UxPageWidgetModel *model)
{
    // The log lives on the heap because the connected lambdas hold its address for as long as the
    // model lives. Connect after the setup calls, or their signals are logged as well.
    auto *log = new QStringList;
    QObject::connect(model, &QAbstractItemModel::rowsAboutToBeInserted, model,
                     [log] { log->append(QStringLiteral("rowsAboutToBeInserted")); });
    QObject::connect(model, &QAbstractItemModel::rowsInserted, model,
                     [log] { log->append(QStringLiteral("rowsInserted")); });
    QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, model,
                     [log] { log->append(QStringLiteral("rowsAboutToBeRemoved")); });
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, model,
                     [log] { log->append(QStringLiteral("rowsRemoved")); });
    QObject::connect(model, &QAbstractItemModel::layoutAboutToBeChanged, model,
                     [log] { log->append(QStringLiteral("layoutAboutToBeChanged")); });
    QObject::connect(model, &QAbstractItemModel::layoutChanged, model,
                     [log] { log->append(QStringLiteral("layoutChanged")); });
    // Ties the log's life to the model's, so callers neither delete it nor read it after the model
    // is gone.
    QObject::connect(model, &QObject::destroyed, [log] { delete log; });
    return log;
}
}

// Qt Test runs the private slots as tests, with init() and cleanup() around each of them. A slot
// whose name ends in _data fills the table for the test it is named after.
class TestUxPageWidgetModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Qt Test forgets this pattern at the end of a test function, so it is set again before
        // each one. The pattern matches any text: a single warning, from Qt or from the model,
        // fails the running test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        // The refusal message is a debug message, off by default.
        QLoggingCategory::setFilterRules(QStringLiteral("orl.tandril.debug=true"));
    }
    void cleanup()
    {
        QLoggingCategory::setFilterRules(QString());
        // Widgets without a parent are listed here from construction, shown or not, so a page
        // widget that nobody deleted fails the test that leaked it. Locals of the test are already
        // destroyed at this point.
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void newItemDefaultsAndHidesItsWidget();
    void itemDeletesItsWidget();
    void everySetterEmitsChanged_data();
    void everySetterEmitsChanged();
    void setCheckedEmitsToggledBeforeChanged();
    void setEnabledReachesTheWidget();
    void dataByRole();
    void flagsFollowTheItem();
    void setData_data();
    void setData();
    void itemSignalsAreRelayed();
    void insertionPlacesPages_data();
    void insertionPlacesPages();
    void parentAndIndexOfSubPages();
    void removingAPageRemovesItsSubPages();
    void mutationsEmitRowsThenLayout_data();
    void mutationsEmitRowsThenLayout();
    void badItemsLeaveTheModelUnchanged_data();
    void badItemsLeaveTheModelUnchanged();
    void refusedInsertionLeavesTheItemWithTheCaller();
    void removingAPageWhoseWidgetIsGone();
    void destroyingTheModelDeletesAllPages();
};

void TestUxPageWidgetModel::newItemDefaultsAndHidesItsWidget()
{
    QWidget parent;
    auto *widget = new QLabel(QStringLiteral("content"), &parent);
    // Showing the parent shows the child with it. Without this the label would be invisible
    // anyway, and the check after the item is built would prove nothing.
    parent.show();
    QVERIFY(widget->isVisible());

    UxPageWidgetItem item(widget, QStringLiteral("Name"));
    QVERIFY(!widget->isVisible());
    QCOMPARE(item.widget(), widget);
    QCOMPARE(item.name(), QStringLiteral("Name"));
    QVERIFY(item.isEnabled());
    QVERIFY(item.isHeaderVisible());
    QVERIFY(!item.isCheckable());
    QVERIFY(!item.isChecked());
    QVERIFY(item.header().isEmpty());
    QVERIFY(item.icon().isNull());
}

void TestUxPageWidgetModel::itemDeletesItsWidget()
{
    QPointer<QWidget> widget = new QWidget;
    delete new UxPageWidgetItem(widget);
    QVERIFY(widget.isNull());

    // A widget destroyed elsewhere first is not deleted twice.
    auto *item = new UxPageWidgetItem(new QWidget);
    // Deletes the widget behind the item's back. The item must notice and return null, or its own
    // destructor below would delete a dangling pointer.
    delete item->widget();
    QCOMPARE(item->widget(), nullptr);
    delete item;
}

void TestUxPageWidgetModel::everySetterEmitsChanged_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("name") << QByteArray("name") << QVariant(QStringLiteral("N"));
    QTest::newRow("header") << QByteArray("header") << QVariant(QStringLiteral("H"));
    QTest::newRow("icon") << QByteArray("icon") << QVariant(QIcon());
    QTest::newRow("checkable") << QByteArray("checkable") << QVariant(true);
    // Written on an item that is not checkable: the checked state is stored regardless.
    QTest::newRow("checked") << QByteArray("checked") << QVariant(true);
    QTest::newRow("enabled") << QByteArray("enabled") << QVariant(false);
    QTest::newRow("headerVisible") << QByteArray("headerVisible") << QVariant(false);
}

void TestUxPageWidgetModel::everySetterEmitsChanged()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);

    UxPageWidgetItem item(nullptr);
    QSignalSpy changed(&item, &UxPageWidgetItem::changed);
    // Written through the property system; the same value twice still emits twice.
    QVERIFY(item.setProperty(property.constData(), value));
    QVERIFY(item.setProperty(property.constData(), value));
    QCOMPARE(changed.count(), 2);
    // The property must come back in the type that was written. For the icon row this is all that
    // is compared, because QIcon has no equality operator.
    QCOMPARE(item.property(property.constData()).typeId(), value.typeId());
    if (value.typeId() != QMetaType::QIcon)
        QCOMPARE(item.property(property.constData()), value);
}

void TestUxPageWidgetModel::setCheckedEmitsToggledBeforeChanged()
{
    UxPageWidgetItem item(nullptr);
    QStringList order;
    connect(&item, &UxPageWidgetItem::toggled, this,
            [&](bool checked) { order << (checked ? u"toggled(true)"_s : u"toggled(false)"_s); });
    connect(&item, &UxPageWidgetItem::changed, this, [&] { order << u"changed"_s; });
    item.setChecked(true);
    item.setChecked(true);
    QCOMPARE(order, (QStringList{u"toggled(true)"_s, u"changed"_s, u"toggled(true)"_s, u"changed"_s}));
}

void TestUxPageWidgetModel::setEnabledReachesTheWidget()
{
    auto *widget = new QWidget;
    UxPageWidgetItem item(widget);
    item.setEnabled(false);
    QVERIFY(!widget->isEnabled());
    item.setEnabled(true);
    QVERIFY(widget->isEnabled());

    // From here the item has no widget to pass the state on to. It must still store the state and
    // emit changed once, which the spy created after the deletion counts alone.
    delete widget;
    QSignalSpy changed(&item, &UxPageWidgetItem::changed);
    item.setEnabled(false);
    QVERIFY(!item.isEnabled());
    QCOMPARE(changed.count(), 1);
}

void TestUxPageWidgetModel::dataByRole()
{
    CheckedModel fixture;
    UxPageWidgetModel &model = fixture.model;
    auto *widget = new QWidget;
    UxPageWidgetItem *page = model.addPage(widget, QStringLiteral("Page"));
    // One index serves the whole test. The setters below change data but move no rows, so it stays
    // valid, and each data() call asks the model afresh.
    const QModelIndex index = model.index(page);

    QCOMPARE(index.data(Qt::DisplayRole).toString(), QStringLiteral("Page"));
    QCOMPARE(index.data(UxPageModel::WidgetRole).value<QWidget *>(), widget);
    QCOMPARE(index.data(UxPageModel::HeaderVisibleRole).toBool(), true);
    // No fallback to the name: that is the view's business.
    QVERIFY(index.data(UxPageModel::HeaderRole).toString().isEmpty());
    // An invalid variant for this role tells a view to draw no check box, while Unchecked would
    // draw an empty one. The role therefore gets a value only once the page is checkable, as
    // tested below.
    QVERIFY(!index.data(Qt::CheckStateRole).isValid());
    QVERIFY(!index.data(Qt::ToolTipRole).isValid());
    QVERIFY(!model.data(QModelIndex(), Qt::DisplayRole).isValid());

    page->setCheckable(true);
    QCOMPARE(index.data(Qt::CheckStateRole), QVariant(int(Qt::Unchecked)));
    page->setChecked(true);
    QCOMPARE(index.data(Qt::CheckStateRole), QVariant(int(Qt::Checked)));
    page->setHeader(QStringLiteral("Header"));
    page->setHeaderVisible(false);
    QCOMPARE(index.data(UxPageModel::HeaderRole).toString(), QStringLiteral("Header"));
    QCOMPARE(index.data(UxPageModel::HeaderVisibleRole).toBool(), false);

    delete widget;
    const QVariant gone = index.data(UxPageModel::WidgetRole);
    // The variant keeps its type and holds a null pointer, so a caller can tell it from an
    // unanswered role, which gives an invalid variant.
    QCOMPARE(gone.metaType(), QMetaType::fromType<QWidget *>());
    QCOMPARE(gone.value<QWidget *>(), nullptr);
}

void TestUxPageWidgetModel::flagsFollowTheItem()
{
    CheckedModel fixture;
    UxPageWidgetItem *page = fixture.model.addPage(nullptr, QStringLiteral("Page"));
    const QModelIndex index = fixture.model.index(page);

    QCOMPARE(fixture.model.flags(index), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    page->setCheckable(true);
    page->setEnabled(false);
    QCOMPARE(fixture.model.flags(index), Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    QCOMPARE(fixture.model.flags(QModelIndex()), Qt::NoItemFlags);
}

void TestUxPageWidgetModel::setData_data()
{
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("checkedAfter");

    QTest::newRow("check") << true << int(Qt::CheckStateRole) << int(Qt::Checked) << true << true;
    QTest::newRow("partially checked unchecks")
        << true << int(Qt::CheckStateRole) << int(Qt::PartiallyChecked) << true << false;
    QTest::newRow("not checkable") << false << int(Qt::CheckStateRole) << int(Qt::Checked) << false << true;
    // Unchecked is passed here because the page would lose its check mark if the role were
    // ignored; a state that stays true shows the refusal.
    QTest::newRow("other role") << true << int(Qt::EditRole) << int(Qt::Unchecked) << false << true;
}

void TestUxPageWidgetModel::setData()
{
    QFETCH(bool, checkable);
    QFETCH(int, role);
    QFETCH(int, value);
    QFETCH(bool, accepted);
    QFETCH(bool, checkedAfter);

    CheckedModel fixture;
    UxPageWidgetItem *page = fixture.model.addPage(nullptr, QStringLiteral("Page"));
    page->setChecked(true);
    page->setCheckable(checkable);
    QCOMPARE(fixture.model.setData(fixture.model.index(page), value, role), accepted);
    QCOMPARE(page->isChecked(), checkedAfter);
    QVERIFY(!fixture.model.setData(QModelIndex(), int(Qt::Checked), Qt::CheckStateRole));
}

void TestUxPageWidgetModel::itemSignalsAreRelayed()
{
    CheckedModel fixture;
    fixture.model.addPage(nullptr, QStringLiteral("A"));
    UxPageWidgetItem *b = fixture.model.addPage(nullptr, QStringLiteral("B"));
    // Done before the spies exist, so this change is not counted. Without it setData() would
    // refuse the role.
    b->setCheckable(true);

    QSignalSpy toggled(&fixture.model, &UxPageWidgetModel::toggled);
    QSignalSpy dataChanged(&fixture.model, &QAbstractItemModel::dataChanged);
    QVERIFY(fixture.model.setData(fixture.model.index(b), int(Qt::Checked), Qt::CheckStateRole));

    QCOMPARE(toggled.count(), 1);
    QCOMPARE(toggled.at(0).at(0).value<UxPageWidgetItem *>(), b);
    QCOMPARE(toggled.at(0).at(1).toBool(), true);
    // Checking makes the item emit toggled and then changed. On the model's side that must appear
    // as one toggled and one dataChanged, whose two corners are the same index because a single
    // page changed.
    QCOMPARE(dataChanged.count(), 1);
    QCOMPARE(dataChanged.at(0).at(0).toModelIndex(), fixture.model.index(b));
    QCOMPARE(dataChanged.at(0).at(1).toModelIndex(), fixture.model.index(b));

    b->setName(QStringLiteral("Renamed"));
    QCOMPARE(dataChanged.count(), 2);
    QCOMPARE(toggled.count(), 1);
}

void TestUxPageWidgetModel::insertionPlacesPages_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("expected");

    // The new page takes the row and the parent of the page named in the first column and pushes
    // that page down. Before "A2" it gets row 1 under A, and A2 moves to row 2.
    QTest::newRow("before the first page") << u"A"_s << u"new,A(A1,A2),B"_s;
    QTest::newRow("before the second page") << u"B"_s << u"A(A1,A2),new,B"_s;
    QTest::newRow("before the first sub-page") << u"A1"_s << u"A(new,A1,A2),B"_s;
    QTest::newRow("before the second sub-page") << u"A2"_s << u"A(A1,new,A2),B"_s;
}

void TestUxPageWidgetModel::insertionPlacesPages()
{
    QFETCH(QString, before);
    QFETCH(QString, expected);

    CheckedModel fixture;
    UxPageWidgetModel &model = fixture.model;
    QHash<QString, UxPageWidgetItem *> pages;
    pages[u"A"_s] = model.addPage(nullptr, u"A"_s);
    pages[u"B"_s] = model.addPage(nullptr, u"B"_s);
    pages[u"A1"_s] = model.addSubPage(pages[u"A"_s], nullptr, u"A1"_s);
    pages[u"A2"_s] = model.addSubPage(pages[u"A"_s], nullptr, u"A2"_s);
    QCOMPARE(shape(model), u"A(A1,A2),B"_s);

    UxPageWidgetItem *inserted = model.insertPage(pages[before], nullptr, u"new"_s);
    QCOMPARE(shape(model), expected);
    QCOMPARE(model.item(model.index(inserted)), inserted);
}

void TestUxPageWidgetModel::parentAndIndexOfSubPages()
{
    CheckedModel fixture;
    UxPageWidgetModel &model = fixture.model;
    model.addPage(nullptr, u"A"_s);
    UxPageWidgetItem *b = model.addPage(nullptr, u"B"_s);
    UxPageWidgetItem *b1 = model.addSubPage(b, nullptr, u"B1"_s);
    UxPageWidgetItem *b2 = model.addSubPage(b, nullptr, u"B2"_s);
    // A null parent is not an error for addSubPage(): the page is appended at the top level, here
    // as row 2 after A and B.
    UxPageWidgetItem *top = model.addSubPage(nullptr, nullptr, u"C"_s);
    QCOMPARE(shape(model), u"A,B(B1,B2),C"_s);

    QVERIFY(!model.parent(model.index(b)).isValid());
    const QModelIndex parentOfB2 = model.parent(model.index(b2));
    // The row of a parent index is the parent's own place among its siblings: B is the second
    // top-level page, hence 1.
    QCOMPARE(parentOfB2.row(), 1);
    QCOMPARE(parentOfB2.column(), 0);
    QCOMPARE(model.item(parentOfB2), b);
    QCOMPARE(model.index(b2).row(), 1);
    QCOMPARE(model.index(b1).row(), 0);
    QCOMPARE(model.index(top).row(), 2);

    QVERIFY(!model.index(-1, 0).isValid());
    QVERIFY(!model.index(3, 0).isValid());
    QVERIFY(!model.index(nullptr).isValid());
    QCOMPARE(model.item(QModelIndex()), nullptr);
    QCOMPARE(model.columnCount(), 1);
}

void TestUxPageWidgetModel::removingAPageRemovesItsSubPages()
{
    CheckedModel fixture;
    UxPageWidgetModel &model = fixture.model;
    model.addPage(nullptr, u"A"_s);
    QPointer<UxPageWidgetItem> b = model.addPage(new QWidget, u"B"_s);
    QPointer<UxPageWidgetItem> b1 = model.addSubPage(b, new QWidget, u"B1"_s);
    QPointer<UxPageWidgetItem> b11 = model.addSubPage(b1, new QWidget, u"B11"_s);
    model.addPage(nullptr, u"C"_s);
    // Taken before the removal, because the items that know these widgets are gone afterwards. B11
    // sits two levels below B, so the deletion has to go through the whole branch.
    const QList<QPointer<QWidget>> widgets{b->widget(), b1->widget(), b11->widget()};

    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    model.removePage(b);

    QCOMPARE(shape(model), u"A,C"_s);
    // One signal covers the whole branch: it names the top level as parent and rows 1 to 1, the
    // place of B. The sub-pages vanish with it and get no signal of their own.
    QCOMPARE(removed.count(), 1);
    QVERIFY(!removed.at(0).at(0).toModelIndex().isValid());
    QCOMPARE(removed.at(0).at(1).toInt(), 1);
    QCOMPARE(removed.at(0).at(2).toInt(), 1);
    QVERIFY(b.isNull());
    QVERIFY(b1.isNull());
    QVERIFY(b11.isNull());
    for (const QPointer<QWidget> &widget : widgets)
        QVERIFY(widget.isNull());
}

void TestUxPageWidgetModel::mutationsEmitRowsThenLayout_data()
{
    QTest::addColumn<QString>("mutation");
    QTest::addColumn<QStringList>("expected");

    // The row change is finished before the layout change starts. A listener to the layout signals
    // therefore finds the rows already in their new state.
    const QStringList insertion{u"rowsAboutToBeInserted"_s, u"rowsInserted"_s, u"layoutAboutToBeChanged"_s,
                                u"layoutChanged"_s};
    const QStringList removal{u"rowsAboutToBeRemoved"_s, u"rowsRemoved"_s, u"layoutAboutToBeChanged"_s,
                              u"layoutChanged"_s};
    QTest::newRow("add") << u"add"_s << insertion;
    QTest::newRow("insert") << u"insert"_s << insertion;
    QTest::newRow("add sub-page") << u"sub"_s << insertion;
    QTest::newRow("remove") << u"remove"_s << removal;
}

void TestUxPageWidgetModel::mutationsEmitRowsThenLayout()
{
    QFETCH(QString, mutation);
    QFETCH(QStringList, expected);

    CheckedModel fixture;
    UxPageWidgetModel &model = fixture.model;
    UxPageWidgetItem *a = model.addPage(nullptr, u"A"_s);
    model.addSubPage(a, nullptr, u"A1"_s);
    QStringList *log = recordSignals(&model);

    if (mutation == u"add")
        model.addPage(nullptr, u"B"_s);
    else if (mutation == u"insert")
        model.insertPage(a, nullptr, u"B"_s);
    else if (mutation == u"sub")
        model.addSubPage(a, nullptr, u"A2"_s);
    else
        model.removePage(a);
    QCOMPARE(*log, expected);
}

void TestUxPageWidgetModel::badItemsLeaveTheModelUnchanged_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<bool>("message");

    QTest::newRow("insert before unknown") << u"insertBeforeUnknown"_s << true;
    QTest::newRow("insert before null") << u"insertBeforeNull"_s << true;
    QTest::newRow("insert before removed") << u"insertBeforeRemoved"_s << true;
    QTest::newRow("sub-page of unknown") << u"subOfUnknown"_s << true;
    QTest::newRow("sub-page of removed") << u"subOfRemoved"_s << true;
    QTest::newRow("remove unknown") << u"removeUnknown"_s << true;
    QTest::newRow("remove twice") << u"removeRemoved"_s << true;
    QTest::newRow("add null item") << u"addNull"_s << true;
    // Removing null does nothing and prints nothing, unlike a null item in addPage() or a null
    // place to insert before.
    QTest::newRow("remove null") << u"removeNull"_s << false;
}

void TestUxPageWidgetModel::badItemsLeaveTheModelUnchanged()
{
    QFETCH(QString, call);
    QFETCH(bool, message);

    CheckedModel fixture;
    UxPageWidgetModel &model = fixture.model;
    UxPageWidgetItem *a = model.addPage(nullptr, u"A"_s);
    model.addSubPage(a, nullptr, u"A1"_s);
    UxPageWidgetItem *removed = model.addPage(nullptr, u"gone"_s);
    model.removePage(removed); // now a dangling pointer, compared but never used
    UxPageWidgetItem stranger(nullptr, u"stranger"_s);
    const QString before = shape(model);
    QStringList *log = recordSignals(&model);

    // Must come before the call that prints. It also works as a check, since Qt Test fails the
    // test if the announced message never arrives.
    if (message)
        QTest::ignoreMessage(QtDebugMsg, "Invalid UxPageWidgetItem passed!");
    // Items offered to a refused insertion stay with the caller.
    std::unique_ptr<UxPageWidgetItem> offered(new UxPageWidgetItem(nullptr, u"offered"_s));
    if (call == u"insertBeforeUnknown")
        model.insertPage(&stranger, offered.get());
    else if (call == u"insertBeforeNull")
        model.insertPage(nullptr, offered.get());
    else if (call == u"insertBeforeRemoved")
        model.insertPage(removed, offered.get());
    else if (call == u"subOfUnknown")
        model.addSubPage(&stranger, offered.get());
    else if (call == u"subOfRemoved")
        model.addSubPage(removed, offered.get());
    else if (call == u"removeUnknown")
        model.removePage(&stranger);
    else if (call == u"removeRemoved")
        model.removePage(removed);
    else if (call == u"addNull")
        model.addPage(static_cast<UxPageWidgetItem *>(nullptr));
    else
        model.removePage(nullptr);

    QCOMPARE(shape(model), before);
    // An empty log means the model refused before it announced anything; an insertion begun and
    // then undone would show up here.
    QVERIFY(log->isEmpty());
    QVERIFY(!model.index(offered.get()).isValid());
}

void TestUxPageWidgetModel::refusedInsertionLeavesTheItemWithTheCaller()
{
    CheckedModel fixture;
    UxPageWidgetItem stranger(nullptr);
    QPointer<QWidget> widget = new QWidget;
    QTest::ignoreMessage(QtDebugMsg, "Invalid UxPageWidgetItem passed!");
    // The overload that builds the item itself returns it even when the place is refused. The
    // caller then owns it and has to delete it, as done below, which takes the widget along.
    QPointer<UxPageWidgetItem> item = fixture.model.insertPage(&stranger, widget, u"refused"_s);
    QVERIFY(item);
    QCOMPARE(item->widget(), widget.data());
    QCOMPARE(fixture.model.rowCount(), 0);
    // Not adopted: its changes do not reach the model.
    QSignalSpy dataChanged(&fixture.model, &QAbstractItemModel::dataChanged);
    item->setName(u"still refused"_s);
    QCOMPARE(dataChanged.count(), 0);
    delete item;
    QVERIFY(widget.isNull());
}

void TestUxPageWidgetModel::removingAPageWhoseWidgetIsGone()
{
    CheckedModel fixture;
    auto *widget = new QWidget;
    UxPageWidgetItem *page = fixture.model.addPage(widget, u"A"_s);
    fixture.model.addPage(nullptr, u"B"_s);
    delete widget;
    fixture.model.removePage(page);
    QCOMPARE(shape(fixture.model), u"B"_s);
}

void TestUxPageWidgetModel::destroyingTheModelDeletesAllPages()
{
    // On the heap, so the test can destroy it midway and look at the pointers afterwards. The
    // widget of A has no pointer of its own; cleanup() would find it among the top-level widgets.
    auto *model = new UxPageWidgetModel;
    QPointer<UxPageWidgetItem> a = model->addPage(new QWidget, u"A"_s);
    QPointer<QWidget> subWidget = new QWidget;
    QPointer<UxPageWidgetItem> a1 = model->addSubPage(a, subWidget, u"A1"_s);
    delete model;
    QVERIFY(a.isNull());
    QVERIFY(a1.isNull());
    QVERIFY(subWidget.isNull());
}

// QTEST_MAIN creates the QApplication that the widgets need before any test runs. The .moc include
// follows because a class with Q_OBJECT defined in a .cpp file needs its meta-object code in the
// same file.
QTEST_MAIN(TestUxPageWidgetModel)
#include "tst_uxpagewidgetmodel.moc"
