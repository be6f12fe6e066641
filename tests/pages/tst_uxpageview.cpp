/*
 * Checks UxPageView from the outside: which navigation a face type and a set of pages lead to,
 * where the parts sit in its grid, and how title, page area, tabs and painted entries follow the
 * model. PageFixture fills the model from a text such as "A,B-,C(C1)", where a minus marks a page
 * without widget and parentheses enclose sub-pages. A test usually attaches the model, picks a
 * face, shows the view and reads the result through the helpers below. Where a rebuild may leave
 * replaced widgets waiting for deletion, flushDeferredDeletes() has to run before the view's
 * children are looked up.
 */
#include "pagefixture.h"

#include "pages/uxpagenavigation_p.h"
#include "pages/uxpagestackedwidget_p.h"

#include <UxPageView>
#include <UxTitleWidget>

#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace TessaryPrivate;

namespace
{
// A deleteLater() issued inside a running test function is not carried out by plain event
// processing at the same loop level, so these events are sent explicitly. The null receiver stands
// for all objects.
void flushDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The navigation the user sees: the one item view directly inside the page view that is not
// hidden. The Plain face has none.
QAbstractItemView *shownNavigation(const UxPageView &view)
{
    QAbstractItemView *shown = nullptr;
    const QList<QAbstractItemView *> views =
        view.findChildren<QAbstractItemView *>(QString(), Qt::FindDirectChildrenOnly);
    for (QAbstractItemView *candidate : views) {
        // isHidden() is about the view's own state, so the answer does not depend on the window
        // being shown already.
        if (!candidate->isHidden()) {
            // init() makes warnings fail the test, so a rebuild that leaves its old navigation in
            // sight is caught wherever this helper is used.
            if (shown)
                qWarning("two navigation views shown");
            shown = candidate;
        }
    }
    return shown;
}

// The name includes the namespace, as in TessaryPrivate::UxPageListView. A null object gives a
// null string, which compares equal to the empty names in the data rows.
QString className(const QObject *object)
{
    return object ? QString::fromLatin1(object->metaObject()->className()) : QString();
}

UxPageStackedWidget *stackOf(const UxPageView &view)
{
    // Restricted to direct children, since a page may contain such a widget of its own further
    // down.
    return view.findChild<UxPageStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

// Found by object name at whatever depth. Faces without search hide the bar but keep it, so
// callers use the result without a null check.
QWidget *searchBarOf(const UxPageView &view)
{
    return view.findChild<QWidget *>(u"UxPageView::Search"_s);
}

UxTitleWidget *titleOf(const UxPageView &view)
{
    return view.findChild<UxTitleWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

// Row, column, row span and column span of a widget in the page view's grid; all -1 if absent.
QList<int> cellOf(const UxPageView &view, QWidget *widget)
{
    auto *grid = qobject_cast<QGridLayout *>(view.layout());
    // The index is -1 both when the layout is not a grid and when the widget is not in it.
    // getItemPosition() may be called with a valid index only.
    const int index = grid ? grid->indexOf(widget) : -1;
    if (index < 0)
        return {-1, -1, -1, -1};
    int row, column, rowSpan, columnSpan;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    return {row, column, rowSpan, columnSpan};
}

QString currentName(const UxPageView &view)
{
    return view.currentPage().data().toString();
}

// A failing QVERIFY returns from this helper alone: the test is marked as failed, but the caller
// goes on to its next line.
void showView(UxPageView &view)
{
    view.resize(700, 500);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
}

// One colour throughout, so that a pixel sampled inside the drawn icon has exactly this colour,
// however the icon was scaled.
QIcon solidIcon(const QColor &colour)
{
    QPixmap pixmap(64, 64);
    pixmap.fill(colour);
    return QIcon(pixmap);
}
}

class TestUxPageView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The offscreen platform's complaint about size hints of top-level windows is no fault.
    void init()
    {
        // Matches each warning except that one exact text, including the one shownNavigation()
        // gives for two navigation views.
        QTest::failOnWarning(QRegularExpression(u"^(?!This plugin does not support propagateSizeHints\\(\\)$)"_s));
    }
    void cleanup()
    {
        // Must come first, or a top-level widget already marked for deletion would be counted as
        // left behind.
        flushDeferredDeletes();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void navigationForFaceAndShape_data();
    void navigationForFaceAndShape();
    void treeWidth_data();
    void treeWidth();
    void listWidthFollowsTheLongestName();
    void gridPlacement_data();
    void gridPlacement();
    void autoFaceFollowsTheModel();
    void currentPageSurvivesRebuilds();
    void titleShowsHeaderOrName();
    void applicationHeaderReplacesTheTitle();
    void defaultWidgetForPagesWithoutWidget();
    void footerIsPlacedOnce();
    void selectionCannotBeCleared_data();
    void selectionCannotBeCleared();
    void pageWidgetsEnterTheStackWhenSelected();
    void setCurrentPageAfterAModelChange_data();
    void setCurrentPageAfterAModelChange();
    void stackMinimumCoversTheLargestPage();
    void removingTheCurrentPageShowsANeighbour_data();
    void removingTheCurrentPageShowsANeighbour();
    void endlessNamesStayWithinTheScreen_data();
    void endlessNamesStayWithinTheScreen();
    void rebuildFromInsideANavigationClick();
    void tabsFollowPagesWithWidgets();
    void tabbedFaceShowsTheCurrentPage_data();
    void tabbedFaceShowsTheCurrentPage();
    void tabbedFaceHandsBackExactlyItsWidgets();
    void bordersHintFacesThePages_data();
    void bordersHintFacesThePages();
    void listDelegateDrawsIconAboveName();
    void listEntrySizeFollowsNameFontAndStyle();
    void listEntryPaintingFollowsNameAndFont();
};

void TestUxPageView::navigationForFaceAndShape_data()
{
    QTest::addColumn<int>("face");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("navigation");
    QTest::addColumn<bool>("searchBar");

    const QString list = u"TessaryPrivate::UxPageListView"_s;
    const QString tree = u"TessaryPrivate::UxPageTreeView"_s;
    const QString tabs = u"TessaryPrivate::UxPageTabbedView"_s;
    QTest::newRow("auto, no model") << int(UxPageView::Auto) << u"<none>"_s << QString() << false;
    QTest::newRow("auto, no pages") << int(UxPageView::Auto) << QString() << QString() << false;
    QTest::newRow("auto, one page") << int(UxPageView::Auto) << u"A"_s << QString() << false;
    // Auto goes by the model: nothing to choose from with one page, a list from two flat pages on,
    // a tree as soon as there is a sub-page.
    QTest::newRow("auto, two pages") << int(UxPageView::Auto) << u"A,B"_s << list << true;
    QTest::newRow("auto, sub-page") << int(UxPageView::Auto) << u"A,B(B1)"_s << tree << true;
    QTest::newRow("plain") << int(UxPageView::Plain) << u"A,B(B1)"_s << QString() << false;
    // A face set explicitly holds even where Auto would decide otherwise, here a list for a single
    // page.
    QTest::newRow("list, one page") << int(UxPageView::List) << u"A"_s << list << true;
    QTest::newRow("tree, flat pages") << int(UxPageView::Tree) << u"A,B"_s << tree << true;
    QTest::newRow("tabbed") << int(UxPageView::Tabbed) << u"A,B(B1)"_s << tabs << false;
    QTest::newRow("flat list") << int(UxPageView::FlatList) << u"A,B(B1)"_s << list << true;
}

void TestUxPageView::navigationForFaceAndShape()
{
    QFETCH(int, face);
    QFETCH(QString, shape);
    QFETCH(QString, navigation);
    QFETCH(bool, searchBar);

    PageFixture fixture(shape == u"<none>" ? QString() : shape);
    // Declared after the fixture, so it is destroyed first, while the model it shows still exists.
    // The other tests keep to this order too.
    UxPageView view;
    if (shape != u"<none>")
        view.setModel(&fixture.model);
    view.setFaceType(UxPageView::FaceType(face));
    showView(view);
    flushDeferredDeletes();

    QCOMPARE(view.faceType(), UxPageView::FaceType(face));
    QAbstractItemView *shown = shownNavigation(view);
    QCOMPARE(className(shown), navigation);
    QCOMPARE(searchBarOf(view)->isVisible(), searchBar);
    // Styles tell the two headers apart by name; a line separates search bar and pages.
    QCOMPARE(titleOf(view)->objectName(),
             searchBar ? u"UxPageView::TitleWidget"_s : u"UxPageView::TitleWidgetNonSearchable"_s);
    const QList<QFrame *> frames = view.findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly);
    // Item views are frames as well and also direct children, so the separating line has to be
    // told apart by its shape.
    const auto line = std::find_if(frames.cbegin(), frames.cend(),
                                   [](const QFrame *frame) { return frame->frameShape() == QFrame::HLine; });
    QVERIFY(line != frames.cend());
    QCOMPARE((*line)->isVisible(), searchBar);
    // The stack is replaced by the tabs in the Tabbed face.
    QCOMPARE(stackOf(view)->isVisible(), face != UxPageView::Tabbed);
    // FlatList uses the same class as List, so its fixed width is what distinguishes it here. For
    // a tree, 300 is the lower limit.
    if (face == UxPageView::FlatList)
        QCOMPARE(shown->width(), 300);
    if (className(shown) == u"TessaryPrivate::UxPageTreeView")
        QVERIFY(shown->width() >= 300);
}

void TestUxPageView::treeWidth_data()
{
    QTest::addColumn<QString>("longName");
    QTest::addColumn<bool>("wider");

    QTest::newRow("short names") << u"B"_s << false;
    QTest::newRow("very long name") << u"A page name far too long to fit into three hundred pixels of tree"_s << true;
}

void TestUxPageView::treeWidth()
{
    QFETCH(QString, longName);
    QFETCH(bool, wider);

    // The sub-page A1 makes the Auto face choose a tree; the name under test is then added as
    // another top-level page.
    PageFixture fixture(u"A(A1)"_s);
    fixture.add(longName);
    UxPageView view;
    view.setModel(&fixture.model);
    showView(view);

    auto *tree = qobject_cast<QTreeView *>(shownNavigation(view));
    QVERIFY(tree);
    if (!wider) {
        QCOMPARE(tree->width(), 300);
    } else {
        // Wide enough for the longest name, sub-page indentation included.
        const QRect longest = tree->visualRect(fixture.model.index(fixture.page(longName)));
        QVERIFY(tree->width() > 300);
        // The left edge of the row already contains the indentation. For a row starting at 20 with
        // a name 420 wide, the tree must be at least 440 wide.
        QVERIFY2(tree->width() >= longest.left() + tree->fontMetrics().horizontalAdvance(longName),
                 qPrintable(QString::number(tree->width())));
    }
}

void TestUxPageView::listWidthFollowsTheLongestName()
{
    PageFixture shortNames(u"A,B"_s);
    PageFixture longNames(u"A,Configuration of everything"_s);
    UxPageView shortView;
    UxPageView longView;
    shortView.setModel(&shortNames.model);
    longView.setModel(&longNames.model);
    showView(shortView);
    showView(longView);

    QAbstractItemView *shortList = shownNavigation(shortView);
    QAbstractItemView *longList = shownNavigation(longView);
    QVERIFY(shortList && longList);
    QVERIFY(longList->width() > shortList->width());
    // Every entry fits next to the scroll bar.
    const int entry = longList->sizeHintForColumn(0);
    // Room for the scroll bar is part of the width whether or not the bar is shown. With entries
    // 120 wide and a scroll bar of 16, the list is 120 + 16 + 5 = 141 wide.
    QCOMPARE(longList->width(), entry + longList->verticalScrollBar()->sizeHint().width() + 5);

    longView.setFaceType(UxPageView::FlatList);
    // The same long name has no influence here, as FlatList keeps its fixed width.
    QCOMPARE(shownNavigation(longView)->width(), 300);
}

void TestUxPageView::gridPlacement_data()
{
    QTest::addColumn<int>("face");
    QTest::addColumn<QList<int>>("searchBar");
    QTest::addColumn<QList<int>>("title");
    QTest::addColumn<QList<int>>("navigation");
    QTest::addColumn<QList<int>>("stack");

    const QList<int> none{-1, -1, -1, -1};
    // Cells read row, column, row span, column span. The left view starts in row 3 and covers rows
    // 3 to 5 of column 0, so it runs on beside the footer in row 4. The top view has row 2, just
    // above the page area in row 3.
    const QList<int> leftView{3, 0, 3, 1};
    const QList<int> topView{2, 1, 1, 1};
    const QList<int> stack{3, 1, 1, 1};
    QTest::newRow("list") << int(UxPageView::List) << QList<int>{1, 0, 1, 1} << QList<int>{1, 1, 1, 2} << leftView
                          << stack;
    QTest::newRow("tree") << int(UxPageView::Tree) << QList<int>{1, 0, 1, 1} << QList<int>{1, 1, 1, 2} << leftView
                          << stack;
    QTest::newRow("flat list") << int(UxPageView::FlatList) << QList<int>{1, 0, 1, 1} << QList<int>{1, 1, 1, 2}
                               << leftView << stack;
    // The Plain face shows no navigation, but its view is in the grid all the same. "none" means
    // that a widget is not in the grid, not merely that it is hidden.
    QTest::newRow("plain") << int(UxPageView::Plain) << none << QList<int>{1, 1, 1, 2} << topView << stack;
    QTest::newRow("tabbed") << int(UxPageView::Tabbed) << none << QList<int>{1, 1, 1, 1} << topView << none;
}

void TestUxPageView::gridPlacement()
{
    QFETCH(int, face);
    QFETCH(QList<int>, searchBar);
    QFETCH(QList<int>, title);
    QFETCH(QList<int>, navigation);
    QFETCH(QList<int>, stack);

    PageFixture fixture(u"A,B"_s);
    UxPageView view;
    view.setModel(&fixture.model);
    // Passing through the Tabbed face first must leave no trace in the grid.
    view.setFaceType(UxPageView::Tabbed);
    view.setFaceType(UxPageView::FaceType(face));
    auto *footer = new QLabel(u"footer"_s);
    view.setPageFooter(footer);
    showView(view);
    flushDeferredDeletes();

    // Looks for a hidden view too, unlike shownNavigation(), because the Plain row expects a cell
    // for one. The deletes flushed above make sure that the view left over from the Tabbed face is
    // not found instead.
    QAbstractItemView *nav = view.findChild<QAbstractItemView *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(cellOf(view, searchBarOf(view)), searchBar);
    QCOMPARE(cellOf(view, titleOf(view)), title);
    QCOMPARE(cellOf(view, nav), navigation);
    QCOMPARE(cellOf(view, stackOf(view)), stack);
    QCOMPARE(cellOf(view, footer), (QList<int>{4, 1, 1, 1}));

    // What that looks like: pages right of a left navigation, or below a top one; the header
    // above the page and the footer below it.
    const QRect page = face == UxPageView::Tabbed ? nav->geometry() : stackOf(view)->geometry();
    // The Tabbed face does not show the title, so its geometry says nothing there.
    if (face != UxPageView::Tabbed)
        QVERIFY(titleOf(view)->geometry().bottom() < page.top());
    QVERIFY(footer->geometry().top() > page.bottom());
    // The page area takes all the height the header and footer leave, tabs included: no empty
    // band between the page and the footer, and the page grows beyond what it asks for.
    QCOMPARE(footer->geometry().top(), page.bottom() + 1);
    QVERIFY2(fixture.widgetOf(u"A"_s)->height() > fixture.widgetOf(u"A"_s)->sizeHint().height() * 3,
             qPrintable(QString::number(fixture.widgetOf(u"A"_s)->height())));
    if (navigation == QList<int>{3, 0, 3, 1}) {
        QVERIFY(nav->geometry().right() < page.left());
        QVERIFY(searchBarOf(view)->geometry().bottom() < nav->geometry().top());
        // Search bar and navigation share column 0 and must line up.
        QCOMPARE(searchBarOf(view)->width(), nav->width());
    }
}

void TestUxPageView::autoFaceFollowsTheModel()
{
    PageFixture fixture(u"A"_s);
    UxPageView view;
    view.setModel(&fixture.model);
    showView(view);
    QCOMPARE(shownNavigation(view), nullptr);
    QCOMPARE(currentName(view), u"A"_s);

    fixture.add(u"B"_s);
    flushDeferredDeletes();
    QCOMPARE(className(shownNavigation(view)), u"TessaryPrivate::UxPageListView"_s);
    QVERIFY(searchBarOf(view)->isVisible());

    // B is made current before the next rebuild because a view falling back to the first page
    // would show A and be noticed.
    view.setCurrentPage(fixture.model.index(fixture.page(u"B"_s)));
    fixture.add(u"A1"_s, fixture.page(u"A"_s));
    flushDeferredDeletes();
    QCOMPARE(className(shownNavigation(view)), u"TessaryPrivate::UxPageTreeView"_s);
    QCOMPARE(currentName(view), u"B"_s);
    QCOMPARE(stackOf(view)->currentWidget(), fixture.widgetOf(u"B"_s));
    // faceType() returns the face that was set, not the kind of navigation Auto arrived at.
    QCOMPARE(view.faceType(), UxPageView::Auto);
}

void TestUxPageView::currentPageSurvivesRebuilds()
{
    PageFixture fixture(u"A,B(B1),C"_s);
    UxPageView view;
    view.setModel(&fixture.model);
    showView(view);
    // Neither the first page nor without children, so losing the current page in a rebuild cannot
    // go unnoticed.
    view.setCurrentPage(fixture.model.index(fixture.page(u"B"_s)));
    QCOMPARE(currentName(view), u"B"_s);

    // Begins and ends with a list or tree, and has Tabbed in the middle: the page widgets have to
    // move into tabs and back out again. Flat faces come up too, although B has a sub-page.
    const QList<UxPageView::FaceType> faces{UxPageView::List,     UxPageView::Tree,  UxPageView::Tabbed,
                                            UxPageView::FlatList, UxPageView::Plain, UxPageView::Auto};
    for (UxPageView::FaceType face : faces) {
        view.setFaceType(face);
        flushDeferredDeletes();
        QCOMPARE(currentName(view), u"B"_s);
        QVERIFY2(fixture.widgetOf(u"B"_s)->isVisible(), qPrintable(QString::number(face)));
        // A was current when the view was first shown, so this also catches a page left visible
        // beside the new one.
        QVERIFY(!fixture.widgetOf(u"A"_s)->isVisible());
    }
}

void TestUxPageView::titleShowsHeaderOrName()
{
    PageFixture fixture(u"A,B"_s);
    UxPageView view;
    view.setModel(&fixture.model);
    showView(view);
    UxTitleWidget *title = titleOf(view);
    QCOMPARE(title->text(), u"A"_s);
    QVERIFY(title->isVisible());

    UxPageWidgetItem *a = fixture.page(u"A"_s);
    // The header takes precedence over the name, and an empty header gives way to it again. Both
    // changes must reach the title without a change of page.
    a->setHeader(u"All about A"_s);
    QCOMPARE(title->text(), u"All about A"_s);
    a->setHeader(QString());
    a->setName(u"Renamed"_s);
    QCOMPARE(title->text(), u"Renamed"_s);

    // Whether the header shows is a property of the page, so the title comes and goes as pages
    // change.
    fixture.page(u"B"_s)->setHeaderVisible(false);
    view.setCurrentPage(fixture.model.index(fixture.page(u"B"_s)));
    QVERIFY(!title->isVisible());
    view.setCurrentPage(fixture.model.index(a));
    QVERIFY(title->isVisible());

    // A rebuild while the header is off keeps it off.
    view.setCurrentPage(fixture.model.index(fixture.page(u"B"_s)));
    view.setFaceType(UxPageView::Tree);
    QVERIFY(!title->isVisible());

    view.setCurrentPage(fixture.model.index(a));
    view.setFaceType(UxPageView::Tabbed);
    // A's header is switched on, yet the Tabbed face hides the title.
    QVERIFY(!title->isVisible());
}

void TestUxPageView::applicationHeaderReplacesTheTitle()
{
    PageFixture fixture(u"A,B"_s);
    UxPageView view;
    view.setModel(&fixture.model);
    showView(view);
    UxTitleWidget *title = titleOf(view);
    QCOMPARE(view.pageHeader(), title);

    auto *header = new QLabel(u"application header"_s);
    view.setPageHeader(header);
    QCOMPARE(view.pageHeader(), header);
    // The application's header takes over the title's cell, both columns of it. In the Tabbed face
    // it is hidden and stays in the grid with a span of one column.
    QCOMPARE(cellOf(view, header), (QList<int>{1, 1, 1, 2}));
    QVERIFY(header->isVisible());
    QVERIFY(!title->isVisible());
    // Page changes keep the title widget away.
    view.setCurrentPage(fixture.model.index(fixture.page(u"B"_s)));
    QVERIFY(!title->isVisible());
    QVERIFY(header->geometry().bottom() < stackOf(view)->geometry().top());

    view.setFaceType(UxPageView::Tabbed);
    QVERIFY(!header->isVisible());
    QCOMPARE(cellOf(view, header), (QList<int>{1, 1, 1, 1}));
    view.setFaceType(UxPageView::List);
    QVERIFY(header->isVisible());

    // Null brings the title back. The former header is taken out of use but not deleted: it is
    // still queried below and then set again.
    view.setPageHeader(nullptr);
    QCOMPARE(view.pageHeader(), title);
    QVERIFY(title->isVisible());
    QVERIFY(!header->isVisible());
    QCOMPARE(cellOf(view, title), (QList<int>{1, 1, 1, 2}));

    view.setPageHeader(header);
    // Deleted behind the view's back. The view must notice and return to its own title instead of
    // handing out a dangling pointer.
    delete header;
    QCOMPARE(view.pageHeader(), title);
}

void TestUxPageView::defaultWidgetForPagesWithoutWidget()
{
    PageFixture fixture(u"A,B-"_s);
    UxPageView view;
    view.setModel(&fixture.model);
    showView(view);
    UxPageStackedWidget *stack = stackOf(view);
    QCOMPARE(stack->currentWidget(), fixture.widgetOf(u"A"_s));

    // Not shown: the page widget stays.
    auto *first = new QLabel(u"nothing here"_s);
    // Setting the default widget while a page with a widget is current must not change what is
    // shown.
    view.setDefaultWidget(first);
    QCOMPARE(stack->currentWidget(), fixture.widgetOf(u"A"_s));

    view.setCurrentPage(fixture.model.index(fixture.page(u"B"_s)));
    QCOMPARE(stack->currentWidget(), first);
    QVERIFY(first->isVisible());

    QPointer<QLabel> replaced = first;
    auto *second = new QLabel(u"still nothing"_s);
    view.setDefaultWidget(second);
    // The pointer is null without deferred deletes being flushed, so the replaced default widget
    // is deleted at once, even though it was on show.
    QVERIFY(replaced.isNull());
    QCOMPARE(stack->currentWidget(), second);
    QVERIFY(second->isVisible());
}

void TestUxPageView::footerIsPlacedOnce()
{
    PageFixture fixture(u"A,B"_s);
    UxPageView view;
    view.setModel(&fixture.model);
    auto *footer = new QLabel(u"footer"_s);
    view.setPageFooter(footer);
    QCOMPARE(view.pageFooter(), footer);
    // A newly set footer gets margins of 4 on each side.
    QCOMPARE(footer->contentsMargins(), QMargins(4, 4, 4, 4));
    QCOMPARE(cellOf(view, footer), (QList<int>{4, 1, 1, 1}));

    footer->setContentsMargins(7, 7, 7, 7);
    // Setting the footer that is already in place must change nothing; placing it again would put
    // the margins of 7 back to 4.
    view.setPageFooter(footer);
    QCOMPARE(footer->contentsMargins(), QMargins(7, 7, 7, 7));

    auto *other = new QLabel(u"other footer"_s);
    view.setPageFooter(other);
    showView(view);
    // The replaced footer leaves the grid and is hidden, but it still exists.
    QCOMPARE(cellOf(view, footer), (QList<int>{-1, -1, -1, -1}));
    QVERIFY(!footer->isVisible());
    QVERIFY(other->isVisible());
}

void TestUxPageView::selectionCannotBeCleared_data()
{
    QTest::addColumn<int>("face");
    QTest::newRow("list") << int(UxPageView::List);
    QTest::newRow("tree") << int(UxPageView::Tree);
    QTest::newRow("flat list") << int(UxPageView::FlatList);
}

void TestUxPageView::selectionCannotBeCleared()
{
    QFETCH(int, face);

    PageFixture fixture(u"A,B"_s);
    UxPageView view;
    view.setModel(&fixture.model);
    view.setFaceType(UxPageView::FaceType(face));
    showView(view);
    QAbstractItemView *nav = shownNavigation(view);
    QItemSelectionModel *selection = nav->selectionModel();
    const QModelIndex b = fixture.model.index(fixture.page(u"B"_s));
    view.setCurrentPage(b);

    // Covers clear(), both overloads of select() and the view's own clearSelection(). None of them
    // may leave the navigation without a selected page.
    selection->clear();
    selection->select(QModelIndex(), QItemSelectionModel::ClearAndSelect);
    selection->select(QItemSelection(), QItemSelectionModel::Clear);
    nav->clearSelection();
    // A click below the last entry.
    QTest::mouseClick(nav->viewport(), Qt::LeftButton, {}, QPoint(5, nav->viewport()->height() - 3));

    // Selection and current page are checked separately, because a selection lost in the
    // navigation need not show in currentPage().
    QVERIFY(selection->isSelected(b));
    QCOMPARE(selection->selectedIndexes().size(), 1);
    QCOMPARE(currentName(view), u"B"_s);
    QVERIFY(fixture.widgetOf(u"B"_s)->isVisible());

    // Selecting another page still works.
    QTest::mouseClick(nav->viewport(), Qt::LeftButton, {},
                      nav->visualRect(fixture.model.index(fixture.page(u"A"_s))).center());
    QCOMPARE(currentName(view), u"A"_s);
    QCOMPARE(selection->selectedIndexes().size(), 1);
}

void TestUxPageView::pageWidgetsEnterTheStackWhenSelected()
{
    PageFixture fixture(u"A,B"_s);
    UxPageView view;
    // Connected before the model is set; the clear() further down drops what the set-up emitted,
    // so that the count of 1 belongs to setCurrentPage() alone.
    QSignalSpy changed(&view, &UxPageView::currentPageChanged);
    view.setModel(&fixture.model);
    showView(view);
    UxPageStackedWidget *stack = stackOf(view);
    QCOMPARE(stack->indexOf(fixture.widgetOf(u"A"_s)) >= 0, true);
    // B's widget stays out of the stack until its page is selected for the first time.
    QCOMPARE(stack->indexOf(fixture.widgetOf(u"B"_s)), -1);
    QVERIFY(!fixture.widgetOf(u"B"_s)->isVisible());

    const QModelIndex a = fixture.model.index(fixture.page(u"A"_s));
    const QModelIndex b = fixture.model.index(fixture.page(u"B"_s));
    changed.clear();
    view.setCurrentPage(b);
    QVERIFY(stack->indexOf(fixture.widgetOf(u"B"_s)) >= 0);
    QVERIFY(fixture.widgetOf(u"B"_s)->isVisible());
    QVERIFY(!fixture.widgetOf(u"A"_s)->isVisible());
    QCOMPARE(changed.count(), 1);
    // The signal carries the new page first and the previous one second.
    QCOMPARE(changed.at(0).at(0).toModelIndex(), b);
    QCOMPARE(changed.at(0).at(1).toModelIndex(), a);
}

void TestUxPageView::setCurrentPageAfterAModelChange_data()
{
    QTest::addColumn<int>("face");
    QTest::newRow("plain") << int(UxPageView::Plain);
    QTest::newRow("list") << int(UxPageView::List);
    QTest::newRow("tree") << int(UxPageView::Tree);
}

void TestUxPageView::setCurrentPageAfterAModelChange()
{
    QFETCH(int, face);

    PageFixture fixture(u"A,B"_s);
    UxPageView view;
    view.setModel(&fixture.model);
    view.setFaceType(UxPageView::FaceType(face));
    showView(view);
    // A model change between page changes must not leave the earlier page selected.
    fixture.add(u"C"_s);
    // Taken after the page was added, because a plain QModelIndex is not kept up to date when the
    // model changes.
    const QModelIndex a = fixture.model.index(fixture.page(u"A"_s));
    const QModelIndex b = fixture.model.index(fixture.page(u"B"_s));
    QSignalSpy changed(&view, &UxPageView::currentPageChanged);
    view.setCurrentPage(b);
    view.setCurrentPage(a);

    // One signal for each of the two calls, with none missing and none repeated.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).toModelIndex(), a);
    QCOMPARE(currentName(view), u"A"_s);
    QVERIFY(fixture.widgetOf(u"A"_s)->isVisible());
    QVERIFY(!fixture.widgetOf(u"B"_s)->isVisible());
    QCOMPARE(titleOf(view)->text(), u"A"_s);
    // The Plain face shows no navigation, so there is no selection to compare.
    if (QAbstractItemView *nav = shownNavigation(view))
        QCOMPARE(nav->selectionModel()->selectedIndexes(), QModelIndexList{a});
}

void TestUxPageView::stackMinimumCoversTheLargestPage()
{
    PageFixture fixture(u"A,B"_s);
    UxPageView view;
    view.setModel(&fixture.model);
    auto *large = new QWidget;
    auto *content = new QWidget;
    // The layout passes this minimum on to the page and may add its margins, hence the comparisons
    // with "at least" below.
    content->setMinimumSize(520, 380);
    (new QVBoxLayout(large))->addWidget(content);
    // This page is never selected, so its widget has not entered the stack. The minimum size must
    // be worked out from the model's pages, not from the stack's children.
    fixture.model.addPage(large, u"Large"_s);

    // Not shown yet, and still the page area asks for its room.
    QVERIFY(stackOf(view)->minimumSizeHint().width() >= 520);
    QVERIFY(stackOf(view)->minimumSizeHint().height() >= 380);
    // The navigation stands beside the page area, so its width is added to the 520.
    QVERIFY(view.minimumSizeHint().width() >= 520 + shownNavigation(view)->width());
}

void TestUxPageView::removingTheCurrentPageShowsANeighbour_data()
{
    QTest::addColumn<int>("face");
    QTest::newRow("auto") << int(UxPageView::Auto);
    QTest::newRow("list") << int(UxPageView::List);
    QTest::newRow("tree") << int(UxPageView::Tree);
    QTest::newRow("plain") << int(UxPageView::Plain);
    QTest::newRow("tabbed") << int(UxPageView::Tabbed);
}

void TestUxPageView::removingTheCurrentPageShowsANeighbour()
{
    QFETCH(int, face);

    PageFixture fixture(u"A,B,C"_s);
    UxPageView view;
    view.setModel(&fixture.model);
    view.setFaceType(UxPageView::FaceType(face));
    showView(view);
    // B has a neighbour on either side, and the test accepts both of them as its successor.
    view.setCurrentPage(fixture.model.index(fixture.page(u"B"_s)));
    QVERIFY(fixture.widgetOf(u"B"_s)->isVisible());

    // B's widget goes with its page, so the view must already have moved on, or be able to, when
    // the page it shows disappears.
    fixture.model.removePage(fixture.page(u"B"_s));
    flushDeferredDeletes();
    const QString current = currentName(view);
    QVERIFY2(current == u"A" || current == u"C", qPrintable(current));
    QVERIFY(fixture.widgetOf(current)->isVisible());
    // The title is hidden in the Tabbed face, so it is left out there.
    if (face != UxPageView::Tabbed)
        QCOMPARE(titleOf(view)->text(), current);
}

void TestUxPageView::endlessNamesStayWithinTheScreen_data()
{
    QTest::addColumn<int>("face");
    QTest::addColumn<bool>("spaces");

    QTest::newRow("list, one word") << int(UxPageView::List) << false;
    QTest::newRow("list, words") << int(UxPageView::List) << true;
    QTest::newRow("tree, one word") << int(UxPageView::Tree) << false;
    QTest::newRow("plain, one word") << int(UxPageView::Plain) << false;
}

// A name or header of 20,000 characters is elided; ordinary names keep their room.
void TestUxPageView::endlessNamesStayWithinTheScreen()
{
    QFETCH(int, face);
    QFETCH(bool, spaces);

    PageFixture fixture(u"Short,B(B1)"_s);
    // Both texts have 20,000 characters: 4000 times the five of "word ", or a single word that
    // offers no place for a line break.
    const QString endless = spaces ? u"word "_s.repeated(4000) : u"x"_s.repeated(20000);
    // One page gets an endless name and the other an endless header, since the title can come from
    // either.
    fixture.page(u"B"_s)->setName(endless);
    fixture.page(u"B1"_s)->setHeader(endless);
    UxPageView view;
    view.setModel(&fixture.model);
    view.setFaceType(UxPageView::FaceType(face));
    showView(view);
    const int screenWidth = view.screen()->availableGeometry().width();

    // page() still finds B by the name it was created with, although it has just been renamed.
    for (const QString &name : {u"B"_s, u"B1"_s}) {
        view.setCurrentPage(fixture.model.index(fixture.page(name)));
        QVERIFY(view.minimumSizeHint().width() <= screenWidth);
        QVERIFY(view.sizeHint().width() <= screenWidth);
        QVERIFY(titleOf(view)->sizeHint().width() <= screenWidth);
        // The title's text itself is shortened, not just the way it is painted.
        QVERIFY(titleOf(view)->text().size() < endless.size());
    }
    // Up to two thirds of the screen, but never forced below 300: a screen 900 wide allows 600,
    // one 400 wide allows 300 and not 266.
    if (auto *navigation = view.findChild<QAbstractItemView *>())
        QVERIFY(navigation->width() <= qMax(300, screenWidth * 2 / 3));

    view.setCurrentPage(fixture.model.index(fixture.page(u"Short"_s)));
    QCOMPARE(titleOf(view)->text(), u"Short"_s);
}

void TestUxPageView::rebuildFromInsideANavigationClick()
{
    PageFixture fixture(u"A,B"_s);
    UxPageView view;
    view.setModel(&fixture.model);
    showView(view);
    // Selecting B adds a sub-page, which makes the Auto face a tree while the click on the
    // list is still being handled.
    bool added = false;
    // The rebuild may announce B as current once more, which would add page after page without the
    // flag.
    connect(&view, &UxPageView::currentPageChanged, this, [&](const QModelIndex &current) {
        if (current.data().toString() == u"B" && !added) {
            added = true;
            fixture.add(u"B1"_s, fixture.page(u"B"_s));
        }
    });
    QAbstractItemView *list = shownNavigation(view);
    // The rectangle is read now because the list may be gone after the click. While the click is
    // being handled the list must still exist, so the view may not delete it straight away.
    const QRect b = list->visualRect(fixture.model.index(fixture.page(u"B"_s)));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, b.center());
    flushDeferredDeletes();

    QCOMPARE(className(shownNavigation(view)), u"TessaryPrivate::UxPageTreeView"_s);
    QCOMPARE(currentName(view), u"B"_s);
}

void TestUxPageView::tabsFollowPagesWithWidgets()
{
    PageFixture fixture(u"A,B-,C"_s);
    UxPageView view;
    view.setModel(&fixture.model);
    view.setFaceType(UxPageView::Tabbed);
    showView(view);
    auto *tabs = view.findChild<QTabWidget *>();
    QVERIFY(tabs);
    // Tab indexes are not model rows: C is in row 2 but has tab 1, because B has no tab.
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(1), u"C"_s);

    // B has no tab: the second tab is C's.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    QCOMPARE(currentName(view), u"C"_s);
    QVERIFY(fixture.widgetOf(u"C"_s)->isVisible());

    // The new name must arrive at tab 1, found through the page and not through its row.
    fixture.page(u"C"_s)->setName(u"See"_s);
    QCOMPARE(tabs->tabText(1), u"See"_s);
    QCOMPARE(tabs->tabText(0), u"A"_s);

    view.setCurrentPage(fixture.model.index(fixture.page(u"A"_s)));
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(fixture.widgetOf(u"A"_s)->isVisible());

    // A new page before C keeps C's tab current.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    // First is put before A, so C's tab moves from index 1 to 2. The current tab has to follow the
    // page instead of keeping its index.
    fixture.model.insertPage(fixture.page(u"A"_s), new QLabel(u"first"_s), u"First"_s);
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(tabs->currentIndex()), u"See"_s);
    QCOMPARE(currentName(view), u"See"_s);
}

void TestUxPageView::tabbedFaceShowsTheCurrentPage_data()
{
    QTest::addColumn<bool>("beforeTheSwitch");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<QString>("current");

    // B has no widget and so no tab: the page shown stays the current one.
    QTest::newRow("page with a tab, then tabs") << true << u"C"_s << u"C"_s;
    // With B current there is no tab to show for it, and the view ends up on A, the first page
    // that has one.
    QTest::newRow("page without a tab, then tabs") << true << u"B"_s << u"A"_s;
    QTest::newRow("tabs, then page with a tab") << false << u"C"_s << u"C"_s;
    // Asking for B while the tabs are shown has no effect, so A stays current.
    QTest::newRow("tabs, then page without a tab") << false << u"B"_s << u"A"_s;
}

void TestUxPageView::tabbedFaceShowsTheCurrentPage()
{
    QFETCH(bool, beforeTheSwitch);
    QFETCH(QString, wanted);
    QFETCH(QString, current);

    PageFixture fixture(u"A,B-,C"_s);
    UxPageView view;
    view.setModel(&fixture.model);
    showView(view);
    if (beforeTheSwitch)
        view.setCurrentPage(fixture.model.index(fixture.page(wanted)));
    view.setFaceType(UxPageView::Tabbed);
    flushDeferredDeletes();
    if (!beforeTheSwitch)
        view.setCurrentPage(fixture.model.index(fixture.page(wanted)));

    auto *tabs = view.findChild<QTabWidget *>();
    QVERIFY(tabs);
    QCOMPARE(currentName(view), current);
    // The tab widget and the view keep their current page separately, so both are compared.
    QCOMPARE(tabs->tabText(tabs->currentIndex()), current);
    QVERIFY(fixture.widgetOf(current)->isVisible());
}

void TestUxPageView::tabbedFaceHandsBackExactlyItsWidgets()
{
    PageFixture fixture(u"A,B-,C"_s);
    // QPointer becomes null when its widget is deleted, which lets the test tell a widget handed
    // back from one destroyed along with its tab.
    const QPointer<QWidget> a = fixture.widgetOf(u"A"_s);
    const QPointer<QWidget> c = fixture.widgetOf(u"C"_s);
    {
        // The inner scope destroys the view while its tabs hold the page widgets and the model
        // still exists.
        UxPageView view;
        view.setModel(&fixture.model);
        view.setFaceType(UxPageView::Tabbed);
        showView(view);
        // C was never current, so unlike the stack, the tabs take in widgets before their page is
        // selected.
        QVERIFY(view.isAncestorOf(c));

        // Leaving the Tabbed face: C's widget must not go down with its tab.
        view.setFaceType(UxPageView::List);
        flushDeferredDeletes();
        QVERIFY(a && c);
        view.setCurrentPage(fixture.model.index(fixture.page(u"C"_s)));
        QVERIFY(c->isVisible());
        // Selecting C puts its widget into the stack, so it is in use again after the tabs are
        // gone.
        QCOMPARE(c->parentWidget(), stackOf(view));

        view.setFaceType(UxPageView::Tabbed);
        flushDeferredDeletes();
    }
    // The view is gone and the model lives on: the widgets are back with their items.
    QVERIFY(a && c);
    // No parent and hidden: the item has its widget back, and no stray window appears when the
    // tabs let go of it.
    QCOMPARE(c->parentWidget(), nullptr);
    QVERIFY(!c->isVisible());
    QCOMPARE(fixture.widgetOf(u"C"_s), c.data());
    // The item still owns the widget, so removing the page deletes it at once.
    fixture.model.removePage(fixture.page(u"C"_s));
    QVERIFY(c.isNull());
    // A's widget has no parent either. Removing its page leaves nothing for cleanup() to find.
    fixture.model.removePage(fixture.page(u"A"_s));
}

void TestUxPageView::bordersHintFacesThePages_data()
{
    QTest::addColumn<int>("face");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("edge");

    QTest::newRow("list, left to right") << int(UxPageView::List) << int(Qt::LeftToRight) << int(Qt::RightEdge);
    QTest::newRow("list, right to left") << int(UxPageView::List) << int(Qt::RightToLeft) << int(Qt::LeftEdge);
    QTest::newRow("tree, right to left") << int(UxPageView::Tree) << int(Qt::RightToLeft) << int(Qt::LeftEdge);
}

void TestUxPageView::bordersHintFacesThePages()
{
    QFETCH(int, face);
    QFETCH(int, direction);
    QFETCH(int, edge);

    PageFixture fixture(u"A,B"_s);
    UxPageView view;
    // Set before the model and the face, so that the navigation is created with this direction
    // already in force.
    view.setLayoutDirection(Qt::LayoutDirection(direction));
    view.setModel(&fixture.model);
    view.setFaceType(UxPageView::FaceType(face));
    showView(view);
    QAbstractItemView *nav = shownNavigation(view);
    // The property names the side of the navigation that faces the pages: the right edge when
    // reading left to right, the left edge when the layout is mirrored.
    QCOMPARE(nav->property("_calder_borders_sides").value<Qt::Edges>(), Qt::Edges(edge));
    // The navigation sits on the leading side either way.
    const QRect page = stackOf(view)->geometry();
    if (direction == Qt::RightToLeft)
        QVERIFY(nav->geometry().left() > page.right());
    else
        QVERIFY(nav->geometry().right() < page.left());
}

void TestUxPageView::listDelegateDrawsIconAboveName()
{
    PageFixture fixture(u"A,B"_s);
    fixture.page(u"A"_s)->setIcon(solidIcon(Qt::red));
    fixture.page(u"B"_s)->setIcon(solidIcon(Qt::blue));
    fixture.add(u"No icon"_s);
    UxPageView view;
    view.setModel(&fixture.model);
    view.setFaceType(UxPageView::List);
    showView(view);
    auto *list = qobject_cast<QListView *>(shownNavigation(view));
    QVERIFY(list);

    // Asked from the list's style, as the size of the icons, and with it each position below,
    // depends on the style.
    const int iconSize = list->style()->pixelMetric(QStyle::PM_IconViewIconSize, nullptr, list);
    const QImage image = list->viewport()->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    // The image is in device pixels while the item rectangles are in logical ones: at a ratio of
    // 2, the point 30,40 is read at 60,80.
    const auto pixel = [&](const QPoint &point) { return image.pixelColor((QPointF(point) * ratio).toPoint()); };
    const QRect b = list->visualRect(fixture.model.index(fixture.page(u"B"_s)));
    // The icon: centred, 5 pixels from the top; the name below it.
    QCOMPARE(pixel(QPoint(b.center().x(), b.top() + 5 + iconSize / 2)), QColor(Qt::blue));
    // Three pixels down is still inside the gap of 5, so the icon may not have been drawn there.
    QVERIFY(pixel(QPoint(b.center().x(), b.top() + 3)) != QColor(Qt::blue));
    const QRect a = list->visualRect(fixture.model.index(fixture.page(u"A"_s)));
    QCOMPARE(pixel(QPoint(a.center().x(), a.top() + 5 + iconSize / 2)), QColor(Qt::red));
    // A is the current page, so B is drawn unselected and its name has the normal text colour.
    const QColor text = list->palette().color(QPalette::Text);
    bool nameDrawn = false;
    // Looks from the icon's lower edge downwards for one pixel of exactly the text colour.
    // Smoothed edges of letters are mixed colours and do not count.
    for (int y = b.top() + 5 + iconSize; y < b.bottom() && !nameDrawn; ++y) {
        for (int x = b.left(); x < b.right() && !nameDrawn; ++x)
            nameDrawn = pixel(QPoint(x, y)) == text;
    }
    QVERIFY(nameDrawn);

    // A page without icon keeps the icon's room, so the entries line up.
    const QRect noIcon = list->visualRect(fixture.model.index(fixture.page(u"No icon"_s)));
    QCOMPARE(noIcon.height(), b.height());
}

// The entry sizes are kept between queries; whatever changes them must be seen.
void TestUxPageView::listEntrySizeFollowsNameFontAndStyle()
{
    PageFixture fixture(u"A,B"_s);
    UxPageView view;
    view.setModel(&fixture.model);
    view.setFaceType(UxPageView::List);
    showView(view);
    auto *list = qobject_cast<QListView *>(shownNavigation(view));
    QVERIFY(list);
    const QModelIndex b = fixture.model.index(fixture.page(u"B"_s));
    // Asks the delegate directly with an option filled from the list, so that sizes the view has
    // laid out earlier play no part.
    const auto entrySize = [&] {
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.font = list->font();
        option.fontMetrics = QFontMetrics(option.font);
        option.widget = list;
        return list->itemDelegate()->sizeHint(option, b);
    };
    const QSize small = entrySize();
    // The second query may be answered from what was kept and must give the same size.
    QCOMPARE(entrySize(), small);

    // A longer name wraps onto more lines.
    fixture.page(u"B"_s)->setName(u"A much longer name for the second page"_s);
    const QSize named = entrySize();
    QVERIFY(named.height() > small.height());

    QFont larger = list->font();
    // Goes through QFontInfo because a font specified in points has a pixelSize() of -1.
    larger.setPixelSize(QFontInfo(larger).pixelSize() * 2);
    list->setFont(larger);
    const QSize bigger = entrySize();
    // Compared with the size for the long name, so that the growth is due to the font alone.
    QVERIFY(bigger.width() > named.width());
    QVERIFY(bigger.height() > named.height());

    // A style with other icon sizes gives other entries.
    class BigIcons : public QProxyStyle
    {
    public:
        int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
        {
            return metric == PM_IconViewIconSize ? 128 : QProxyStyle::pixelMetric(metric, option, widget);
        }
    };
    // setStyle() does not take ownership. The style is destroyed before the view, being declared
    // later, so the list has to give it up before the function ends.
    BigIcons style;
    list->setStyle(&style);
    // The entry grows by the difference between the icon sizes. From 32 to 128 that is 96, well
    // over the 64 asked for.
    QVERIFY(entrySize().height() > bigger.height() + 64);
    list->setStyle(nullptr);
}

// The names' line breaks are kept between repaints: a renamed page or a new font must still paint
// what a fresh list paints.
void TestUxPageView::listEntryPaintingFollowsNameAndFont()
{
    PageFixture fixture(u"A,B"_s);
    QFont larger = QApplication::font();
    larger.setPixelSize(QFontInfo(larger).pixelSize() * 2);
    UxPageView view;
    view.setModel(&fixture.model);
    view.setFaceType(UxPageView::List);
    showView(view);
    // A second view on the same model has the same rows and differs only in its font. The lists
    // alone are compared, so it does not matter which of the two views holds the page widgets.
    UxPageView reference;
    reference.setModel(&fixture.model);
    reference.setFaceType(UxPageView::List);
    showView(reference);
    auto *list = qobject_cast<QListView *>(shownNavigation(view));
    auto *referenceList = qobject_cast<QListView *>(shownNavigation(reference));
    QVERIFY(list && referenceList);
    referenceList->setFont(larger);
    const QModelIndex b = fixture.model.index(fixture.page(u"B"_s));
    const auto entry = [b](QListView *on) {
        // Lets pending layout and repaint events run first; the item's rectangle is taken after
        // that. The captured index stays valid because renaming moves no rows.
        QCoreApplication::processEvents();
        return on->viewport()->grab(on->visualRect(b)).toImage();
    };

    const QImage named = entry(list);
    fixture.page(u"B"_s)->setName(u"Other"_s);
    // Painting with the kept line breaks of "B" would give the old picture again.
    QVERIFY(entry(list) != named);
    fixture.page(u"B"_s)->setName(u"B"_s);
    // Back to the first name, the picture must match pixel for pixel.
    QCOMPARE(entry(list), named);

    list->setFont(larger);
    // The list lays itself out again some time after the font change. The sizes have to agree
    // first, since images of different sizes are never equal.
    QTRY_COMPARE(list->visualRect(b).size(), referenceList->visualRect(b).size());
    QCOMPARE(entry(list), entry(referenceList));
}

QTEST_MAIN(TestUxPageView)
#include "tst_uxpageview.moc"
