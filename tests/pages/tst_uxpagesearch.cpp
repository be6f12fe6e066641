/*
 * Sets texts in the search field of a shown UxPageWidget and compares the rows left in the
 * navigation, the current page and the highlights with what is expected. SearchFixture builds the
 * dialog whose labels, object names and page order the expected values refer to, so a text changed
 * in its constructor can alter several results. Its search() sets the text and fires the view's
 * own timer by hand, and the other helpers then read the outcome from the widget tree. The window
 * has to be exposed first, because visibility and geometry are compared.
 */
#include "pages/searchmatchoverlay_p.h"

#include <UxPageWidget>
#include <UxPageWidgetItem>
#include <UxPageWidgetModel>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using TessaryPrivate::SearchMatchOverlay;

namespace
{
// The layout makes each child a child of the returned widget, so ownership passes from the caller.
// The returned widget has no parent until it is added to a view or a tab.
QWidget *page(std::initializer_list<QWidget *> children)
{
    auto *widget = new QWidget;
    auto *layout = new QVBoxLayout(widget);
    for (QWidget *child : children)
        layout->addWidget(child);
    // The stretch takes the spare height, so the children stay at the top at their own heights.
    layout->addStretch();
    return widget;
}

// Returns the pointer with its type unchanged, so a widget can be created, named and used in one
// expression. highlightedWidgets() reports these names.
template<typename T>
T *named(T *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A settings dialog's pages: General, Network, Appearance (a tab widget, with a sub-page
// Cursor), Advanced, and Proxy settings, whose name is all that can match.
class SearchFixture
{
public:
    explicit SearchFixture(UxPageView::FaceType face = UxPageView::List)
    {
        general = view.addPage(page({named(new QLabel(u"Colour scheme"_s), "colourLabel"),
                                     named(new QCheckBox(u"Show hidden files"_s), "hiddenCheck")}),
                               u"General"_s);

        auto *combo = named(new QComboBox, "proxyCombo");
        // "Direct" is the current item. A search for "manual" or "(http)" can succeed only by
        // looking through the items that are not shown.
        combo->addItems({u"Direct"_s, u"Manual proxy (HTTP)"_s, u"Automatic"_s});
        network = view.addPage(page({named(new QLabel(u"Connection"_s), "connectionLabel"), combo}), u"Network"_s);

        tabs = new QTabWidget;
        // Fonts is tab 0 and shown at the start, Icons is tab 1 and Extras tab 2.
        // highlightedTabs() reports these indexes.
        tabs->addTab(page({named(new QLabel(u"Font size"_s), "fontLabel")}), u"Fonts"_s);
        tabs->addTab(page({named(new QLabel(u"Icon theme"_s), "iconLabel"),
                           named(new QPushButton(u"Reset icons"_s), "resetButton")}),
                     u"Icons"_s);
        // This label is the tab page itself, with no container around it, so a match here is on
        // the page widget and not on one of its children.
        tabs->addTab(named(new QLabel(u"Sparkles"_s), "sparkles"), u"Extras"_s);
        appearance = view.addPage(page({tabs}), u"Appearance"_s);
        cursor =
            view.addSubPage(appearance, page({named(new QLabel(u"Cursor blink rate"_s), "blinkLabel")}), u"Cursor"_s);

        advanced = view.addPage(page({named(new QLabel(u"a+b means both"_s), "bothLabel")}), u"Advanced"_s);
        proxy = view.addPage(page({new QLabel(u"Nothing else"_s)}), u"Proxy settings"_s);

        view.setFaceType(face);
        view.resize(800, 600);
        view.show();
    }

    UxPageWidgetModel *model() const { return static_cast<UxPageWidgetModel *>(view.model()); }
    QLineEdit *field() const { return view.findChild<QWidget *>(u"UxPageView::Search"_s)->findChild<QLineEdit *>(); }
    QTimer *searchTimer() const { return view.findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly); }
    // Tests isHidden(), which tells whether a view was hidden itself, and not isVisible(), which
    // also depends on the window being shown. Null if no item view is left unhidden.
    QAbstractItemView *navigation() const
    {
        const QList<QAbstractItemView *> views =
            view.findChildren<QAbstractItemView *>(QString(), Qt::FindDirectChildrenOnly);
        for (QAbstractItemView *candidate : views) {
            if (!candidate->isHidden())
                return candidate;
        }
        return nullptr;
    }

    // Types the text and runs the search it starts. The pause itself is waited out only by
    // searchWaitsForTypingToPause; here the timer, once seen started, fires at once.
    bool search(const QString &text)
    {
        // setText() emits textChanged() but not textEdited(), and only if the text differs from
        // the one in the field. Repeating the same text therefore starts no timer, and search()
        // returns false.
        field()->setText(text);
        QTimer *timer = searchTimer();
        // Checking the 400 ms interval and the single shot here keeps the shortcut honest: firing
        // the timer by hand stands for one real pause.
        if (!timer->isActive() || timer->interval() != 400 || !timer->isSingleShot())
            return false;
        // Left running, the timer would fire again in a later event loop and repeat the search in
        // the middle of the checks.
        timer->stop();
        // timeout() is a private signal that cannot be emitted from outside QTimer, so it is
        // invoked by name through the meta-object. Directly connected slots have run when this
        // returns.
        return QMetaObject::invokeMethod(timer, "timeout");
    }

    // Names of the rows the navigation shows, depth first.
    QStringList visibleNames(const QModelIndex &parent = QModelIndex()) const
    {
        QStringList names;
        auto *tree = qobject_cast<QTreeView *>(navigation());
        auto *list = qobject_cast<QListView *>(navigation());
        for (int row = 0; row < model()->rowCount(parent); ++row) {
            const QModelIndex index = model()->index(row, 0, parent);
            // A list is asked by row alone, a tree by row and parent. With no navigation at all,
            // the row counts as shown.
            const bool hidden = tree ? tree->isRowHidden(row, parent) : list && list->isRowHidden(row);
            if (!hidden)
                names << index.data().toString();
            // Only a tree shows sub-pages. It descends below hidden rows as well, so a child left
            // unhidden under a hidden parent turns up in the result and fails the comparison.
            if (tree)
                names << visibleNames(index);
        }
        return names;
    }

    // Goes through the pages in the order of the list below, which also fixes the order of names
    // in the expected results. Null items are skipped, so a test that removes a page must set its
    // pointer to null first.
    QList<SearchMatchOverlay *> overlays() const
    {
        QList<SearchMatchOverlay *> found;
        const QList<UxPageWidgetItem *> items{general, network, appearance, cursor, advanced, proxy};
        for (UxPageWidgetItem *item : items) {
            if (!item || !item->widget())
                continue;
            const QList<QWidget *> widgets = item->widget()->findChildren<QWidget *>();
            for (QWidget *widget : widgets) {
                // dynamic_cast needs just a virtual function in the class, whereas qobject_cast
                // would require Q_OBJECT in SearchMatchOverlay.
                if (auto *overlay = dynamic_cast<SearchMatchOverlay *>(widget))
                    found << overlay;
            }
        }
        return found;
    }
    QStringList highlightedWidgets() const
    {
        QStringList names;
        for (const SearchMatchOverlay *overlay : overlays()) {
            // A negative highlightedTab() means that the overlay covers its whole parent, which is
            // the matched widget.
            if (overlay->highlightedTab() < 0)
                names << overlay->parentWidget()->objectName();
        }
        return names;
    }
    QList<int> highlightedTabs() const
    {
        QList<int> result;
        for (const SearchMatchOverlay *overlay : overlays()) {
            if (overlay->highlightedTab() >= 0) {
                // No data row expects -2, so an overlay that names a tab but sits on something
                // other than the tab bar fails the comparison.
                if (overlay->parentWidget() != tabs->tabBar())
                    return {-2};
                result << overlay->highlightedTab();
            }
        }
        return result;
    }
    QString current() const { return view.currentPage() ? view.currentPage()->name() : QString(); }

    // The view has to be declared before the tester, whose initialiser asks it for the model. Both
    // exist before the constructor's body adds the first page, so the tester watches those
    // insertions too.
    UxPageWidget view;
    QAbstractItemModelTester tester{view.model(), QAbstractItemModelTester::FailureReportingMode::QtTest};
    QTabWidget *tabs = nullptr;
    // Plain pointers to items that the view's model holds; removing a page leaves its pointer
    // dangling until it is reset.
    UxPageWidgetItem *general = nullptr;
    UxPageWidgetItem *network = nullptr;
    UxPageWidgetItem *appearance = nullptr;
    UxPageWidgetItem *cursor = nullptr;
    UxPageWidgetItem *advanced = nullptr;
    UxPageWidgetItem *proxy = nullptr;
};

// Cursor is missing because the list face shows top-level pages only.
const QStringList allTopLevel{u"General"_s, u"Network"_s, u"Appearance"_s, u"Advanced"_s, u"Proxy settings"_s};
}

class TestUxPageSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // The negative lookahead matches each warning except that one exact message. The setting
        // ends with the test function, so init() makes it anew for each data row.
        QTest::failOnWarning(QRegularExpression(u"^(?!This plugin does not support propagateSizeHints\\(\\)$)"_s));
    }
    // The fixture is local to the test function and gone by now, so a top-level widget found here
    // has outlived its test.
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void searchFiltersAndHighlights_data();
    void searchFiltersAndHighlights();
    void overlaysCoverTheirWidgets();
    void clicksPassThroughHighlights();
    void clearingShowsEverythingAgain();
    void treeSearchRevealsTheParent();
    void searchWaitsForTypingToPause();
    void facesWithoutSearchIgnoreTyping_data();
    void facesWithoutSearchIgnoreTyping();
    void searchAgainAfterRemovingAPage();
};

void TestUxPageSearch::searchFiltersAndHighlights_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("highlighted");
    // "visible" holds page names, "highlighted" the object names of covered widgets, and "tabs"
    // the indexes of marked tabs.
    QTest::addColumn<QList<int>>("tabs");

    QTest::newRow("label on one page") << u"colour"_s << QStringList{u"General"_s} << u"General"_s
                                       << QStringList{u"colourLabel"_s} << QList<int>{};
    QTest::newRow("case is ignored") << u"COLOUR SCHEME"_s << QStringList{u"General"_s} << u"General"_s
                                     << QStringList{u"colourLabel"_s} << QList<int>{};
    QTest::newRow("button text") << u"hidden files"_s << QStringList{u"General"_s} << u"General"_s
                                 << QStringList{u"hiddenCheck"_s} << QList<int>{};
    QTest::newRow("combo item that is not current")
        << u"manual"_s << QStringList{u"Network"_s} << u"Network"_s << QStringList{u"proxyCombo"_s} << QList<int>{};
    // Network matches through its combo item and Proxy settings through its name alone, so the
    // latter has no highlight. General is filtered out, and the first remaining page becomes
    // current.
    QTest::newRow("page name without matching widgets") << u"proxy"_s << QStringList{u"Network"_s, u"Proxy settings"_s}
                                                        << u"Network"_s << QStringList{u"proxyCombo"_s} << QList<int>{};
    QTest::newRow("parentheses are literal")
        << u"(http)"_s << QStringList{u"Network"_s} << u"Network"_s << QStringList{u"proxyCombo"_s} << QList<int>{};
    // Read as a regular expression, a+b would want an "a" directly before the "b" and would miss
    // the label "a+b means both".
    QTest::newRow("plus is literal") << u"a+b"_s << QStringList{u"Advanced"_s} << u"Advanced"_s
                                     << QStringList{u"bothLabel"_s} << QList<int>{};
    // Read as a regular expression, a.b would match "a+b". Without a match the navigation is
    // empty, but General stays current.
    QTest::newRow("dot is literal") << u"a.b"_s << QStringList{} << u"General"_s << QStringList{} << QList<int>{};
    // Tab 1 is not the shown one, so it is marked as well. Two matches on it still give a single
    // mark.
    QTest::newRow("label and button on a hidden tab") << u"icon"_s << QStringList{u"Appearance"_s} << u"Appearance"_s
                                                      << QStringList{u"iconLabel"_s, u"resetButton"_s} << QList<int>{1};
    QTest::newRow("label on the shown tab") << u"font size"_s << QStringList{u"Appearance"_s} << u"Appearance"_s
                                            << QStringList{u"fontLabel"_s} << QList<int>{};
    QTest::newRow("a tab page itself") << u"sparkles"_s << QStringList{u"Appearance"_s} << u"Appearance"_s
                                       << QStringList{u"sparkles"_s} << QList<int>{};
}

void TestUxPageSearch::searchFiltersAndHighlights()
{
    QFETCH(QString, text);
    QFETCH(QStringList, visible);
    QFETCH(QString, current);
    QFETCH(QStringList, highlighted);
    QFETCH(QList<int>, tabs);

    SearchFixture fixture;
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.view));
    // Checked before the search, so that the filtered result cannot stem from a navigation that
    // was incomplete from the start.
    QCOMPARE(fixture.visibleNames(), allTopLevel);
    QVERIFY(fixture.search(text));

    QCOMPARE(fixture.visibleNames(), visible);
    QCOMPARE(fixture.current(), current);
    QVERIFY(fixture.view.currentPage()->widget()->isVisible());
    QCOMPARE(fixture.highlightedWidgets(), highlighted);
    QCOMPARE(fixture.highlightedTabs(), tabs);
}

void TestUxPageSearch::overlaysCoverTheirWidgets()
{
    SearchFixture fixture;
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.view));
    auto *label = fixture.general->widget()->findChild<QLabel *>(u"colourLabel"_s);
    const QPoint spot(label->width() - 3, label->height() / 2); // right of the text
    // grab() renders child widgets too, so the same pixel taken again after the search includes
    // the overlay.
    const QColor plain = label->grab().toImage().pixelColor(spot);

    QVERIFY(fixture.search(u"scheme"_s));
    QCOMPARE(fixture.overlays().size(), 1);
    SearchMatchOverlay *overlay = fixture.overlays().first();
    QCOMPARE(overlay->parentWidget(), label);
    // The overlay's geometry is in the label's coordinates, so full cover means the label's rect()
    // starting at 0,0.
    QCOMPARE(overlay->geometry(), label->rect());
    QVERIFY(overlay->isVisible());
    // Tinted towards the highlight colour.
    const QColor tinted = label->grab().toImage().pixelColor(spot);
    const QColor highlight = label->palette().color(QPalette::Active, QPalette::Highlight);
    QVERIFY(tinted != plain);
    // Sum of the differences in the three channels: from white (255,255,255) to pure blue
    // (0,0,255) it is 255 + 255 + 0 = 510.
    const auto distance = [](const QColor &a, const QColor &b) {
        return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
    };
    QVERIFY(distance(tinted, highlight) < distance(plain, highlight));

    fixture.view.resize(900, 700);
    QTRY_COMPARE(overlay->size(), label->size());

    QVERIFY(fixture.search(u"reset icons"_s));
    QCOMPARE(fixture.highlightedTabs(), QList<int>{1});
    // The button has an overlay of its own in the same list, so the one on the tab bar is picked
    // by its tab index.
    SearchMatchOverlay *tabOverlay = nullptr;
    for (SearchMatchOverlay *candidate : fixture.overlays()) {
        if (candidate->highlightedTab() == 1)
            tabOverlay = candidate;
    }
    QVERIFY(tabOverlay);
    QTRY_COMPARE(tabOverlay->geometry(), fixture.tabs->tabBar()->tabRect(1));
    QVERIFY(tabOverlay->isVisible());
}

void TestUxPageSearch::clicksPassThroughHighlights()
{
    SearchFixture fixture;
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.view));
    QVERIFY(fixture.search(u"hidden"_s));
    auto *check = fixture.general->widget()->findChild<QCheckBox *>(u"hiddenCheck"_s);
    QCOMPARE(fixture.highlightedWidgets(), QStringList{u"hiddenCheck"_s});
    QVERIFY(!check->isChecked());
    // Through the window, so that the click lands on whatever is on top at that point.
    QStyleOptionButton option;
    option.initFrom(check);
    const QPoint indicator = check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check).center();
    QVERIFY(fixture.overlays().first()->isVisible());
    // Without this check the click could miss the overlay and the test would pass without showing
    // anything.
    QVERIFY(fixture.overlays().first()->geometry().contains(indicator));
    // Hover, tool tips and cursor shapes belong to the check box, not to its highlight.
    QCOMPARE(QApplication::widgetAt(check->mapToGlobal(indicator)), check);
    QTest::mouseClick(fixture.view.windowHandle(), Qt::LeftButton, {}, check->mapTo(&fixture.view, indicator));
    QVERIFY(check->isChecked());
}

void TestUxPageSearch::clearingShowsEverythingAgain()
{
    SearchFixture fixture;
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.view));
    QVERIFY(fixture.search(u"icon"_s));
    QCOMPARE(fixture.current(), u"Appearance"_s);
    QVERIFY(!fixture.overlays().isEmpty());

    QVERIFY(fixture.search(QString()));
    QCOMPARE(fixture.visibleNames(), allTopLevel);
    QVERIFY(fixture.overlays().isEmpty());
    // The search moved from General to Appearance; clearing it restores the rows but does not go
    // back to the earlier page.
    QCOMPARE(fixture.current(), u"Appearance"_s);
    for (QTabBar *bar : fixture.tabs->findChildren<QTabBar *>())
        QVERIFY(bar->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size()
                <= 2); // its scroll buttons only
}

void TestUxPageSearch::treeSearchRevealsTheParent()
{
    SearchFixture fixture(UxPageView::Tree);
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.view));
    QVERIFY(fixture.search(u"blink"_s));
    // Appearance does not match by itself but must stay, or its child could not be reached. The
    // match, not the first visible row, becomes current.
    QCOMPARE(fixture.visibleNames(), (QStringList{u"Appearance"_s, u"Cursor"_s}));
    QCOMPARE(fixture.current(), u"Cursor"_s);
    QVERIFY(fixture.cursor->widget()->isVisible());
    QCOMPARE(fixture.highlightedWidgets(), QStringList{u"blinkLabel"_s});

    QVERIFY(fixture.search(QString()));
    // The five top-level pages and Cursor.
    QCOMPARE(fixture.visibleNames().size(), 6);
}

void TestUxPageSearch::searchWaitsForTypingToPause()
{
    SearchFixture fixture;
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.view));
    QLineEdit *field = fixture.field();
    QTest::keyClicks(field, u"co"_s);
    // Half of the 400 ms pause, so nothing may be filtered yet.
    QTest::qWait(200);
    QCOMPARE(fixture.visibleNames(), allTopLevel);

    // Another key restarts the wait.
    QElapsedTimer sinceLastKey;
    QTest::keyClicks(field, u"l"_s);
    sinceLastKey.start();
    // "co" alone would also keep Network ("Connection") and Appearance ("Icon theme"). General on
    // its own shows that the search ran with the third letter included.
    QTRY_COMPARE(fixture.visibleNames(), QStringList{u"General"_s});
    // Coarse timers may fire up to 5 % early.
    QVERIFY2(sinceLastKey.elapsed() >= 380, qPrintable(QString::number(sinceLastKey.elapsed())));
}

void TestUxPageSearch::facesWithoutSearchIgnoreTyping_data()
{
    QTest::addColumn<int>("face");
    QTest::newRow("plain") << int(UxPageView::Plain);
    QTest::newRow("tabbed") << int(UxPageView::Tabbed);
}

void TestUxPageSearch::facesWithoutSearchIgnoreTyping()
{
    QFETCH(int, face);

    SearchFixture fixture{UxPageView::FaceType(face)};
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.view));
    QVERIFY(!fixture.field()->isVisible());
    // Typing still starts the timer on these faces, as search() returns true; it is the search
    // itself that must do nothing. On a list, "icon" would have moved to Appearance.
    QVERIFY(fixture.search(u"icon"_s));
    QCOMPARE(fixture.current(), u"General"_s);
    QVERIFY(fixture.overlays().isEmpty());
    QVERIFY(fixture.general->widget()->isVisible());
}

void TestUxPageSearch::searchAgainAfterRemovingAPage()
{
    SearchFixture fixture;
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.view));
    // A single "o" matches widgets on several pages, so General carries a highlight at the moment
    // it is removed.
    QVERIFY(fixture.search(u"o"_s));
    QVERIFY(fixture.highlightedWidgets().contains(u"colourLabel"_s));

    fixture.view.removePage(fixture.general);
    // overlays() reads each item that is not null, so the pointer must be reset before the next
    // call.
    fixture.general = nullptr;
    QVERIFY(fixture.search(u"icon"_s));
    QCOMPARE(fixture.visibleNames(), QStringList{u"Appearance"_s});
    QCOMPARE(fixture.highlightedWidgets(), (QStringList{u"iconLabel"_s, u"resetButton"_s}));
    QVERIFY(fixture.search(QString()));
    QVERIFY(fixture.overlays().isEmpty());
}

QTEST_MAIN(TestUxPageSearch)
#include "tst_uxpagesearch.moc"
