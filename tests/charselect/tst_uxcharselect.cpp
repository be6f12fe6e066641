/*
 * Tests the character selector through its public interface and through the child widgets a user
 * would operate. Parts finds those children by object name and offers clicks, cell lookup and
 * readings of the details pane; showAndSettle() shows a selector and waits for its grid to be
 * wrapped into rows. The tests then follow one current character through the grid, the section and
 * block combos, the search line, the history and the details, which have to agree after each step.
 * Layout tests count model signals and paint events, and the last tests cover choosing, dragging,
 * dropping and the actions given to an owner.
 */
#include <UxCharSelect>

#include "testicontheme.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>

// Stands in for the action collection of a host application: the selector recognises it by its
// class name and calls these two methods by name.
class UxActionCollection : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Q_INVOKABLE enters the method in the meta-object, which a call by name needs. The call is
    // just recorded: the collection does not take over the action.
    Q_INVOKABLE void addAction(const QString &name, QAction *action) { added.append({name, action}); }
    Q_INVOKABLE void setDefaultShortcuts(QAction *action, const QList<QKeySequence> &shortcuts)
    {
        // Kept apart from the action's own shortcuts, so a test can tell shortcuts handed to the
        // collection from shortcuts set on the action.
        defaultShortcuts.append({action, shortcuts});
    }

    // Entries keep the order of the calls; actionsGoToTheOwner() compares both lists index by
    // index and relies on it.
    QList<std::pair<QString, QAction *>> added;
    QList<std::pair<QAction *, QList<QKeySequence>>> defaultShortcuts;
};

namespace
{
QString ch(uint c)
{
    // Converts from UTF-32, so a code point above U+FFFF becomes two QChars: 0x1F600 gives the
    // surrogates D83D and DE00. A plain QChar could not hold it.
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
}

// The children of a selector, found as a user of the widget would find them.
struct Parts
{
    // Looks the children up once and does not own them, so a Parts must not be used after its
    // selector is gone. A control that was not built gives a null pointer, as happens with the
    // search line and the font combo; tests that leave those out check for it.
    explicit Parts(UxCharSelect &selector)
        : search(selector.findChild<QLineEdit *>(QStringLiteral("searchLine")))
        , section(selector.findChild<QComboBox *>(QStringLiteral("sectionCombo")))
        , block(selector.findChild<QComboBox *>(QStringLiteral("blockCombo")))
        , fontCombo(selector.findChild<QFontComboBox *>(QStringLiteral("fontCombo")))
        , fontSize(selector.findChild<QSpinBox *>(QStringLiteral("fontSizeSpinBox")))
        , table(selector.findChild<QTableView *>(QStringLiteral("characterTable")))
        , details(selector.findChild<QTextBrowser *>(QStringLiteral("detailBrowser")))
        , back(selector.findChild<QToolButton *>(QStringLiteral("backButton")))
        , forward(selector.findChild<QToolButton *>(QStringLiteral("forwardButton")))
    {
    }

    // The code point in the view's current cell, or -1 when no cell is current.
    qint64 currentCell() const
    {
        const QModelIndex index = table->currentIndex();
        // The result is wider than uint so that -1 cannot be mistaken for a code point. Zero is a
        // real answer here: U+0000 has its own cell.
        return index.isValid() ? qint64(index.data(Qt::UserRole).toUInt()) : -1;
    }

    QModelIndex indexOf(uint c) const
    {
        // Scans row by row and returns an invalid index when the character is not in the grid. The
        // model is fetched anew on each call, because the position of a character changes whenever
        // the grid is wrapped to another number of columns.
        QAbstractItemModel *model = table->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex index = model->index(row, column);
                const QVariant value = index.data(Qt::UserRole);
                // Cells after the last character have no UserRole value. Without the isValid()
                // test their toUInt() would read as 0 and such a cell could pass for U+0000.
                if (value.isValid() && value.toUInt() == c)
                    return index;
            }
        }
        return {};
    }

    QPoint cellCenter(uint c) const
    {
        const QModelIndex index = indexOf(c);
        // Scrolling comes first, since visualRect() gives viewport coordinates that depend on the
        // scroll position. The character has to be in the grid: an invalid index has no rectangle
        // to aim at.
        table->scrollTo(index);
        return table->visualRect(index).center();
    }

    // Mouse events go to the viewport, the widget inside the table that receives them and whose
    // coordinates cellCenter() uses.
    void clickCell(uint c) const { QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cellCenter(c)); }

    // Press, release, then the double-click event, as a real double click arrives.
    void doubleClickCell(uint c) const
    {
        // The point is taken once and used for both events, so they hit the same pixel as a real
        // double click does.
        const QPoint center = cellCenter(c);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, center);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, center);
    }

    // toPlainText() turns non-breaking spaces into ordinary ones, so expected lines need plain
    // spaces. links() reads the fragments instead and keeps them as they are.
    QStringList detailLines() const { return details->toPlainText().split(QLatin1Char('\n')); }

    // Link targets of the details pane in document order, with the text each one shows.
    QList<std::pair<QString, QString>> links() const
    {
        QList<std::pair<QString, QString>> result;
        // The document is walked block by block, and inside a block fragment by fragment. A
        // fragment is a run of text with one format.
        for (QTextBlock b = details->document()->begin(); b.isValid(); b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (!fragment.charFormat().isAnchor())
                    continue;
                const QString href = fragment.charFormat().anchorHref();
                // One link can consist of several fragments, for example when the character and
                // its name use different fonts; neighbours with the same target are joined into
                // one entry. The first fragment of a block is never joined, so two links to the
                // same target in successive blocks stay two entries.
                if (!result.isEmpty() && result.last().first == href && it != b.begin())
                    result.last().second += fragment.text();
                else
                    result.append({href, fragment.text()});
            }
        }
        return result;
    }

    // Clicks the first link to href in the details pane, as the user would.
    bool clickLink(const QString &href) const
    {
        for (QTextBlock b = details->document()->begin(); b.isValid(); b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                // The target is compared as written, letter case and leading zeros included:
                // "212b" and "212B" are different here. Fragments of a single character are passed
                // over because the cursor is placed one character into the link and should still
                // be inside it.
                if (fragment.charFormat().anchorHref() != href || fragment.length() < 2)
                    continue;
                QTextCursor cursor(details->document());
                cursor.setPosition(fragment.position() + 1);
                details->setTextCursor(cursor);
                // The link may lie below the visible part of the pane. It is scrolled into view
                // before the cursor's rectangle is read, as that rectangle is in viewport
                // coordinates.
                details->ensureCursorVisible();
                const QPoint point = details->cursorRect(cursor).center();
                QTest::mouseClick(details->viewport(), Qt::LeftButton, {}, point);
                return true;
            }
        }
        // No matching link was found and nothing was clicked, so callers wrap the call in QVERIFY.
        return false;
    }

    QLineEdit *search;
    QComboBox *section;
    QComboBox *block;
    QFontComboBox *fontCombo;
    QSpinBox *fontSize;
    QTableView *table;
    QTextBrowser *details;
    QToolButton *back;
    QToolButton *forward;
};

// Counts the paint events of the widget it watches; atFirstPaint runs before the first one.
class PaintCounter : public QObject
{
public:
    int count = 0;
    std::function<void()> atFirstPaint;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // An event filter sees the event before the widget does, so the callback still finds the
        // state in which the grid is about to be painted. The order of the conditions matters:
        // count rises for paint events alone, and the callback runs when it reaches 1, if one is
        // set.
        if (event->type() == QEvent::Paint && ++count == 1 && atFirstPaint)
            atFirstPaint();
        // The base class returns false, which lets the event go on to the widget; painting is
        // observed and not suppressed.
        return QObject::eventFilter(watched, event);
    }
};

QList<uint> range(uint first, uint last)
{
    QList<uint> list;
    // Both ends are included: range(0, 0x7F) has 128 entries. The last value must be below the
    // largest uint, since the loop ends only when c passes it.
    for (uint c = first; c <= last; ++c)
        list.append(c);
    return list;
}

// Shows a selector at a fixed size and waits until its grid has been laid out.
void showAndSettle(UxCharSelect &selector, const QSize &size = QSize(700, 600))
{
    selector.resize(size);
    selector.show();
    // A failed check in this helper marks the test as failed but returns from the helper alone;
    // the calling test goes on to its next line.
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    QTableView *table = selector.findChild<QTableView *>(QStringLiteral("characterTable"));
    // Before it is wrapped, the grid is a single row holding every character, so its column count
    // equals its cell count: 128 < 1 * 128 is false and the wait goes on. Wrapped into 20 columns
    // and 7 rows, 20 < 140 ends it. The lower bound of 2 lets a grid with a single cell pass,
    // where 1 < 1 would never hold.
    QTRY_VERIFY(table->model() && table->columnWidth(0) > 0
                && table->model()->columnCount()
                    < qMax<int>(2, table->model()->rowCount() * table->model()->columnCount()));
}
} // namespace

class TestUxCharSelect : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void newSelectorShowsBasicLatin();
    void controlsDecideWhatIsShown_data();
    void controlsDecideWhatIsShown();
    void choosingABlockShowsItsCells();
    void sectionListsNonBmpBlocksOnlyWithAllPlanes();
    void allSectionHoldsEveryBlockAndFollowsTheCurrentCell();
    void setCurrentCodePointClamps_data();
    void setCurrentCodePointClamps();
    void qCharAccessorsWithAllPlanesComplain();

    void searchRunsFromThreeCharactersOrOnReturn();
    void searchResultsKeepOnlyBmpInBmpMode();
    void clearingSearchBringsBackTheBlock();

    void historyRecordsDistinctSelections();
    void historyDropsForwardEntriesAndKeepsAHundred();
    void historyRestoresSearches();
    void linksWorkWithoutSearchLineAndRecordNothing();
    void linkClickLeavesSearchMode();

    void details_data();
    void details();

    void detailsLeftOutAreMadeWhenShown();
    void modelCellsAndRoles();
    void gridFillsTheViewportAndFollowsItsWidth_data();
    void gridFillsTheViewportAndFollowsItsWidth();
    void noColumnIsCutBesideTheDetails_data();
    void noColumnIsCutBesideTheDetails();
    void manyWidthChangesInOnePassRelayOutOnce();
    void firstShowPaintsTheGridOnce_data();
    void firstShowPaintsTheGridOnce();
    void currentCellChosenWhileHiddenIsInViewAfterTheShow();
    void fontChangesReachTheGrid();
    void fontChangesReachTheGridWithoutFontCombo();

    void spaceReturnAndDoubleClickChoose();
    void dragYieldsTheCharacter();
    void drops_data();
    void drops();
    void dropOnModel_data();
    void dropOnModel();

    void actionsGoToTheOwner_data();
    void actionsGoToTheOwner();
    void actionsDriveSearchLineAndHistory();
    void rightToLeftSwapsActionIcons();
};

void TestUxCharSelect::init()
{
    // Noise of the test machine, not of the selector: the offscreen platform cannot pass size
    // hints on, and the installed fonts lack OpenType tables for some scripts of the grid.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(
        "^(?!This plugin does not support propagateSizeHints\\(\\)$|\\s*OpenType support missing for )")));
}

void TestUxCharSelect::cleanup()
{
    // Retried while events run, so that a selector or pop-up due for deferred deletion is gone
    // before the next test starts counting windows.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestUxCharSelect::newSelectorShowsBasicLatin()
{
    UxCharSelect selector;
    Parts p(selector);
    showAndSettle(selector);

    QCOMPARE(p.section->currentText(), QStringLiteral("European Scripts"));
    // Fourteen sections plus the entry "All", which is at index 0. Other tests select index 0 to
    // get the whole character set.
    QCOMPARE(p.section->count(), 15);
    QCOMPARE(p.section->itemText(0), QStringLiteral("All"));
    QCOMPARE(p.block->currentText(), QStringLiteral("Basic Latin"));
    QCOMPARE(selector.displayedCodePoints(), range(0, 0x7F));
    // Zero means the character U+0000, the first cell of the block, and not that nothing is
    // current. currentCell() confirms it, as it would return -1 without a current cell.
    QCOMPARE(selector.currentCodePoint(), 0u);
    QCOMPARE(selector.currentChar(), QChar(0));
    QCOMPARE(p.currentCell(), 0);
    QVERIFY(p.table->selectionModel()->isSelected(p.table->currentIndex()));
    // The character a new selector starts with is no history entry, so there is nothing to go back
    // to.
    QVERIFY(!p.back->isEnabled());
    QVERIFY(!p.forward->isEnabled());
    QVERIFY(p.detailLines().contains(QStringLiteral("Name: <control>")));
    QCOMPARE(selector.focusProxy(), p.search);
    QCOMPARE(p.table->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(p.table->width() >= 200 && p.table->height() >= 200);
}

void TestUxCharSelect::controlsDecideWhatIsShown_data()
{
    // The flags travel through the table as an int and are turned back into Controls when the
    // selector is built.
    QTest::addColumn<int>("controls");
    QTest::addColumn<bool>("search");
    QTest::addColumn<bool>("combos");
    QTest::addColumn<bool>("font");
    QTest::addColumn<bool>("size");
    QTest::addColumn<bool>("table");
    QTest::addColumn<bool>("details");
    QTest::addColumn<bool>("history");

    QTest::newRow("all") << int(UxCharSelect::AllControls) << true << true << true << true << true << true << true;
    QTest::newRow("table and search") << int(UxCharSelect::ShowSearchLine | UxCharSelect::ShowCharacterTable) << true
                                      << false << false << false << true << false << false;
    QTest::newRow("details and font size") << int(UxCharSelect::ShowDetailBrowser | UxCharSelect::ShowFontSize) << false
                                           << false << false << true << false << true << false;
    QTest::newRow("combos and history") << int(UxCharSelect::ShowBlockCombos | UxCharSelect::ShowHistoryButtons
                                               | UxCharSelect::ShowFontCombo)
                                        << false << true << true << false << false << false << true;
}

void TestUxCharSelect::controlsDecideWhatIsShown()
{
    QFETCH(int, controls);
    UxCharSelect selector(nullptr, UxCharSelect::Controls(controls));
    Parts p(selector);
    selector.resize(700, 600);
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));

    QFETCH(bool, search);
    // A search line that is left out is not created at all, so the pointer is tested and not just
    // the visibility. The combos, the size box, the grid, the details and the history buttons
    // exist in each row and are merely hidden.
    QCOMPARE(p.search != nullptr, search);
    if (search)
        QVERIFY(p.search->isVisible());
    // Without a search line the focus goes to the grid, even in rows where the grid itself is
    // hidden. The casts give both branches of the conditional the same pointer type.
    QCOMPARE(selector.focusProxy(), search ? static_cast<QWidget *>(p.search) : static_cast<QWidget *>(p.table));
    QTEST(p.section->isVisible(), "combos");
    QTEST(p.block->isVisible(), "combos");
    // A font combo left out is not built: the controls cannot change after construction.
    QFETCH(bool, font);
    QCOMPARE(p.fontCombo != nullptr, font);
    if (font)
        QVERIFY(p.fontCombo->isVisible());
    QTEST(p.fontSize->isVisible(), "size");
    QTEST(p.table->isVisible(), "table");
    QTEST(p.details->isVisible(), "details");
    QTEST(p.back->isVisible(), "history");
    QTEST(p.forward->isVisible(), "history");
    // Hidden or not, the grid works: the selector still knows its characters.
    QCOMPARE(selector.displayedCodePoints().size(), 128);
    // Visible controls lie inside the selector and do not overlap each other.
    const QList<QWidget *> visible = {p.search,   p.section, p.block,   p.fontCombo,
                                      p.fontSize, p.table,   p.details, p.back};
    for (QWidget *a : visible) {
        if (!a || !a->isVisible())
            continue;
        // The controls may sit in nested containers, so each rectangle is mapped to the selector's
        // coordinates before it is compared. Null and hidden entries are skipped, as a hidden
        // widget may keep an old geometry.
        QVERIFY(selector.rect().contains(QRect(a->mapTo(&selector, QPoint(0, 0)), a->size())));
        for (QWidget *b : visible) {
            if (b && b != a && b->isVisible())
                QVERIFY2(!QRect(a->mapTo(&selector, QPoint(0, 0)), a->size())
                              .intersects(QRect(b->mapTo(&selector, QPoint(0, 0)), b->size())),
                         qPrintable(a->objectName() + QLatin1String(" overlaps ") + b->objectName()));
        }
    }
}

void TestUxCharSelect::choosingABlockShowsItsCells()
{
    UxCharSelect selector;
    Parts p(selector);
    showAndSettle(selector);
    // The spies are attached after the selector has settled, so signals from its construction and
    // first show are not among those counted.
    QSignalSpy displayed(&selector, &UxCharSelect::displayedCharsChanged);
    QSignalSpy current(&selector, &UxCharSelect::currentCodePointChanged);

    const int greek = p.block->findText(QStringLiteral("Greek and Coptic"));
    // findText() returns -1 for a missing entry. Requiring more than 0 also ensures that the block
    // is not the one already shown, so that setting the index is a real change and emits signals.
    QVERIFY(greek > 0);
    p.block->setCurrentIndex(greek);
    QCOMPARE(selector.displayedCodePoints(), range(0x370, 0x3FF));
    QCOMPARE(p.currentCell(), 0x370);
    QCOMPARE(selector.currentCodePoint(), 0x370u);
    QVERIFY(displayed.count() >= 1);
    QCOMPARE(current.last().at(0).toUInt(), 0x370u);
    QCOMPARE(p.section->currentText(), QStringLiteral("European Scripts"));

    // A click on a cell makes it current, the combos stay.
    p.clickCell(0x3B1);
    // A click changes the current character without touching the displayed list, so the block
    // combo still names the block that holds 0x3B1.
    QCOMPARE(selector.currentCodePoint(), 0x3B1u);
    QCOMPARE(current.last().at(0).toUInt(), 0x3B1u);
    QCOMPARE(p.block->currentText(), QStringLiteral("Greek and Coptic"));
    QVERIFY(p.detailLines().contains(QStringLiteral("Name: GREEK SMALL LETTER ALPHA")));

    // Another section shows its first block.
    p.section->setCurrentIndex(p.section->findText(QStringLiteral("Mathematical Symbols")));
    QCOMPARE(p.block->currentIndex(), 0);
    QCOMPARE(p.block->currentText(), QStringLiteral("Arrows"));
    QCOMPARE(selector.displayedCodePoints(), range(0x2190, 0x21FF));
    QCOMPARE(selector.currentCodePoint(), 0x2190u);
}

void TestUxCharSelect::sectionListsNonBmpBlocksOnlyWithAllPlanes()
{
    UxCharSelect selector;
    Parts p(selector);
    const int symbols = p.section->findText(QStringLiteral("Symbols"));
    p.section->setCurrentIndex(symbols);
    QVERIFY(p.block->findText(QStringLiteral("Dingbats")) >= 0);
    // The section does have blocks beyond U+FFFF, but they are left out of the list while the
    // selector is limited to the BMP.
    QCOMPARE(p.block->findText(QStringLiteral("Emoticons")), -1);
    QCOMPARE(p.block->findText(QStringLiteral("Mahjong Tiles")), -1);

    selector.setAllPlanesEnabled(true);
    QVERIFY(selector.allPlanesEnabled());
    QCOMPARE(p.block->findText(QStringLiteral("Emoticons")), -1); // takes effect at the next section change
    // The block list is refilled when the section changes. Setting the index that is already
    // current would change nothing, so the test goes to "All" and back.
    p.section->setCurrentIndex(0);
    p.section->setCurrentIndex(symbols);
    const int emoticons = p.block->findText(QStringLiteral("Emoticons"));
    QVERIFY(emoticons >= 0);
    p.block->setCurrentIndex(emoticons);
    QCOMPARE(selector.displayedCodePoints(), range(0x1F600, 0x1F64F));
    QCOMPARE(selector.currentCodePoint(), 0x1F600u);
}

void TestUxCharSelect::allSectionHoldsEveryBlockAndFollowsTheCurrentCell()
{
    UxCharSelect selector;
    Parts p(selector);
    showAndSettle(selector);
    // Chosen before switching to "All", to show that the switch keeps the current character
    // instead of jumping to the first one.
    selector.setCurrentCodePoint(0xE9);
    // What a listener of displayedCharsChanged finds in the grid when it is told.
    QList<qsizetype> announced;
    // The lambda reads the grid while the signal is being delivered. If the signal came before the
    // new list was in place, the last size recorded would differ from the final one.
    connect(&selector, &UxCharSelect::displayedCharsChanged, this,
            [&]() { announced.append(selector.displayedCodePoints().size()); });

    p.section->setCurrentIndex(0);
    const QList<uint> all = selector.displayedCodePoints();
    QVERIFY(!announced.isEmpty());
    QCOMPARE(announced.last(), all.size());
    QVERIFY2(all.size() > 50000, qPrintable(QString::number(all.size())));
    QVERIFY(all.contains(0x41) && all.contains(0x4E00) && all.contains(0xFFFD));
    // All planes are not enabled here, so even "All" must stay within the BMP. The set comparison
    // after it shows that no character is listed twice.
    QVERIFY(std::all_of(all.cbegin(), all.cend(), [](uint c) { return c <= 0xFFFF; }));
    QCOMPARE(QSet<uint>(all.cbegin(), all.cend()).size(), all.size());
    QCOMPARE(selector.currentCodePoint(), 0xE9u);
    QCOMPARE(p.currentCell(), 0xE9);
    QCOMPARE(p.block->currentText(), QStringLiteral("Latin-1 Supplement"));
    // From here on the tester checks each change of the model against the rules of
    // QAbstractItemModel and reports a violation as a test failure.
    QAbstractItemModelTester tester(p.table->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);

    // Choosing a block scrolls to it; the grid keeps every character.
    p.block->setCurrentIndex(p.block->findText(QStringLiteral("CJK Unified Ideographs")));
    // In "All", a block is a place to scroll to and not a filter, so the count stays the same
    // while the current cell moves to the block's first character.
    QCOMPARE(selector.displayedCodePoints().size(), all.size());
    QCOMPARE(selector.currentCodePoint(), 0x4E00u);
    QCOMPARE(p.currentCell(), 0x4E00);
    QTRY_VERIFY(p.table->viewport()->rect().intersects(p.table->visualRect(p.table->currentIndex())));
    QCOMPARE(p.section->currentIndex(), 0);

    // Moving in the grid moves the block combo along.
    p.table->setFocus();
    const QModelIndex before = p.table->currentIndex();
    // 0x3400 is in another block than 0x4E00, so the block combo has to follow a move made in the
    // grid, and it must do so without reloading the grid.
    p.table->setCurrentIndex(p.indexOf(0x3400));
    QVERIFY(p.table->currentIndex() != before);
    QCOMPARE(selector.currentCodePoint(), 0x3400u);
    QCOMPARE(p.block->currentText(), QStringLiteral("CJK Unified Ideographs Extension A"));
    QCOMPARE(selector.displayedCodePoints().size(), all.size());
}

void TestUxCharSelect::setCurrentCodePointClamps_data()
{
    QTest::addColumn<bool>("allPlanes");
    QTest::addColumn<uint>("input");
    // A messageType of -1 means that no message is expected. Other values are a QtMsgType, whose
    // exact text is in the next column.
    QTest::addColumn<int>("messageType");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("block");
    QTest::addColumn<uint>("current");

    const QString bmpOnly = QStringLiteral("You must setAllPlanesEnabled(true) to use non-BMP characters");
    const QString outside = QStringLiteral("Code point outside Unicode range");
    QTest::newRow("bmp letter") << false << 0xE9u << -1 << QString() << QStringLiteral("European Scripts")
                                << QStringLiteral("Latin-1 Supplement") << 0xE9u;
    QTest::newRow("bmp mode, emoji") << false << 0x1F600u << int(QtCriticalMsg) << bmpOnly << QStringLiteral("Other")
                                     << QStringLiteral("Specials") << 0xFFFDu;
    // In BMP mode the size of the excess makes no difference: 0x1F600 and the largest uint both
    // end at U+FFFD in the block "Specials", with the same message.
    QTest::newRow("bmp mode, largest uint") << false << 0xFFFFFFFFu << int(QtCriticalMsg) << bmpOnly
                                            << QStringLiteral("Other") << QStringLiteral("Specials") << 0xFFFDu;
    QTest::newRow("all planes, emoji") << true << 0x1F600u << -1 << QString() << QStringLiteral("Symbols")
                                       << QStringLiteral("Emoticons") << 0x1F600u;
    // Not in the database: block 0, where it is not displayed, so the block's first cell stays current.
    QTest::newRow("all planes, past the last code point")
        << true << 0x110000u << int(QtWarningMsg) << outside << QStringLiteral("European Scripts")
        << QStringLiteral("Basic Latin") << 0u;
    QTest::newRow("all planes, largest uint")
        << true << 0xFFFFFFFFu << int(QtWarningMsg) << outside << QStringLiteral("European Scripts")
        << QStringLiteral("Basic Latin") << 0u;
}

void TestUxCharSelect::setCurrentCodePointClamps()
{
    QFETCH(bool, allPlanes);
    QFETCH(uint, input);
    QFETCH(int, messageType);
    QFETCH(QString, message);

    UxCharSelect selector;
    Parts p(selector);
    selector.setAllPlanesEnabled(allPlanes);
    selector.setCurrentCodePoint(0x3B1); // start away from every expected block
    QSignalSpy changed(&selector, &UxCharSelect::currentCodePointChanged);

    // The expected message has to be announced before the call that produces it. An announced
    // message that never comes also fails the test, so this checks that it is printed.
    if (messageType >= 0)
        QTest::ignoreMessage(QtMsgType(messageType), qPrintable(message));
    selector.setCurrentCodePoint(input);

    QTEST(p.section->currentText(), "section");
    QTEST(p.block->currentText(), "block");
    QTEST(selector.currentCodePoint(), "current");
    // When no cell is current, -1 becomes 0xFFFFFFFF in the cast, a value no row expects, so a
    // missing current cell cannot go unnoticed.
    QTEST(uint(p.currentCell()), "current");
    QVERIFY(!changed.isEmpty());
    QTEST(changed.last().at(0).toUInt(), "current");
}

void TestUxCharSelect::qCharAccessorsWithAllPlanesComplain()
{
    UxCharSelect selector;
    selector.setCurrentChar(QChar(0x263A));
    QCOMPARE(selector.currentCodePoint(), 0x263Au);
    QCOMPARE(selector.currentChar(), QChar(0x263A));
    // The list is the whole block around U+263A, from 0x2600 to 0x26FF, which makes 256
    // characters.
    QCOMPARE(selector.displayedChars().size(), 256);
    QCOMPARE(selector.displayedChars().first(), QChar(0x2600));

    selector.setAllPlanesEnabled(true);
    // One call to ignoreMessage() covers one message, so it is repeated before each accessor. The
    // message does not stop the accessor, and the result is checked after each one.
    QTest::ignoreMessage(QtCriticalMsg,
                         "You should use UxCharSelect::setCurrentCodePoint instead of UxCharSelect::setCurrentChar");
    selector.setCurrentChar(QChar(0x41));
    QCOMPARE(selector.currentCodePoint(), 0x41u); // and it proceeds
    QTest::ignoreMessage(QtCriticalMsg,
                         "You must use UxCharSelect::currentCodePoint instead of UxCharSelect::currentChar");
    QCOMPARE(selector.currentChar(), QChar(0x41));
    QTest::ignoreMessage(QtCriticalMsg,
                         "You must use UxCharSelect::displayedCodePoints instead of UxCharSelect::displayedChars");
    QCOMPARE(selector.displayedChars().size(), 128);

    // Signals of QChar type stay silent with all planes enabled.
    QSignalSpy charChanged(&selector, &UxCharSelect::currentCharChanged);
    QSignalSpy codePointChanged(&selector, &UxCharSelect::currentCodePointChanged);
    selector.setCurrentCodePoint(0x42);
    // With all planes enabled, a listener that knows only QChar signals hears nothing, even for a
    // character such as 0x42 that would fit into a QChar.
    QVERIFY(charChanged.isEmpty());
    QCOMPARE(codePointChanged.last().at(0).toUInt(), 0x42u);
}

void TestUxCharSelect::searchRunsFromThreeCharactersOrOnReturn()
{
    UxCharSelect selector;
    Parts p(selector);
    showAndSettle(selector);
    const QList<uint> basicLatin = range(0, 0x7F);

    QTest::keyClicks(p.search, QStringLiteral("a"));
    QCOMPARE(selector.displayedCodePoints(), basicLatin);
    // The combos are disabled from the first typed character, although no search has run yet and
    // the grid still shows the block.
    QVERIFY(!p.section->isEnabled());
    QVERIFY(!p.block->isEnabled());
    QTest::keyClicks(p.search, QStringLiteral("r"));
    QCOMPARE(selector.displayedCodePoints(), basicLatin);

    // Attached just before the third letter, so the count of 1 shows that this keystroke ran the
    // search and that it replaced the grid in a single step.
    QSignalSpy displayed(&selector, &UxCharSelect::displayedCharsChanged);
    QTest::keyClicks(p.search, QStringLiteral("r"));
    QCOMPARE(displayed.count(), 1);
    const QList<uint> arrows = selector.displayedCodePoints();
    QVERIFY(arrows.contains(0x2190) && arrows.contains(0x2192));
    QVERIFY(!arrows.contains(0x41));
    // The first result becomes current, in the selector as well as in the view.
    QCOMPARE(selector.currentCodePoint(), arrows.first());
    QCOMPARE(p.currentCell(), arrows.first());

    // Return searches even a single character.
    p.search->clear();
    // Clearing leaves search mode and shows the block of the current character. That list is kept
    // to prove that a single letter does not change the grid before Return is pressed.
    const QList<uint> block = selector.displayedCodePoints();
    QTest::keyClicks(p.search, QStringLiteral("a"));
    QCOMPARE(selector.displayedCodePoints(), block);
    QTest::keyClick(p.search, Qt::Key_Return);
    // The typed character itself is expected first, before matches by name. value(0) returns 0 for
    // an empty list, so a search without results fails the comparison instead of reading past the
    // end.
    QCOMPARE(selector.displayedCodePoints().value(0), 0x61u);
    QCOMPARE(selector.currentCodePoint(), 0x61u);
    QVERIFY(selector.displayedCodePoints().size() > 1);
}

void TestUxCharSelect::searchResultsKeepOnlyBmpInBmpMode()
{
    UxCharSelect bmp;
    Parts b(bmp);
    // setText() delivers the whole word in one change, and with more than two characters it is
    // searched at once, without Return.
    b.search->setText(QStringLiteral("smiling"));
    const QList<uint> bmpResults = bmp.displayedCodePoints();
    QVERIFY(bmpResults.contains(0x263A));
    QVERIFY(std::all_of(bmpResults.cbegin(), bmpResults.cend(), [](uint c) { return c <= 0xFFFF; }));
    QCOMPARE(bmp.currentCodePoint(), 0x263Au);
    QCOMPARE(b.block->currentText(), QStringLiteral("Miscellaneous Symbols"));

    UxCharSelect all;
    all.setAllPlanesEnabled(true);
    Parts a(all);
    a.search->setText(QStringLiteral("smiling"));
    const QList<uint> allResults = all.displayedCodePoints();
    QVERIFY(allResults.contains(0x1F642));
    QVERIFY(allResults.size() > bmpResults.size());
    // The BMP results are the same ones in the same order.
    QList<uint> filtered = allResults;
    // removeIf() keeps the order of what remains. The comparison therefore shows that enabling all
    // planes adds results without reordering or losing those found in BMP mode.
    filtered.removeIf([](uint c) { return c > 0xFFFF; });
    QCOMPARE(filtered, bmpResults);

    // With all planes, a search result outside the BMP moves the combos to its block.
    a.search->setText(QStringLiteral("grinning"));
    QCOMPARE(all.currentCodePoint(), all.displayedCodePoints().value(0));
    QVERIFY(all.displayedCodePoints().contains(0x1F600));
    // The word "grinning" needs all planes: its first result lies above U+FFFF, and both combos
    // have to follow it although they are disabled during a search.
    QCOMPARE(all.currentCodePoint(), 0x1F600u);
    QCOMPARE(a.section->currentText(), QStringLiteral("Symbols"));
    QCOMPARE(a.block->currentText(), QStringLiteral("Emoticons"));
}

void TestUxCharSelect::clearingSearchBringsBackTheBlock()
{
    UxCharSelect selector;
    Parts p(selector);
    p.search->setText(QStringLiteral("white smiling"));
    QCOMPARE(selector.currentCodePoint(), 0x263Au);
    QVERIFY(!p.block->isEnabled());

    p.search->clear();
    QVERIFY(p.section->isEnabled());
    QVERIFY(p.block->isEnabled());
    // The combos return to the block of the character found, not to the one shown before the
    // search, which was Basic Latin.
    QCOMPARE(p.section->currentText(), QStringLiteral("Symbols"));
    QCOMPARE(p.block->currentText(), QStringLiteral("Miscellaneous Symbols"));
    QCOMPARE(selector.displayedCodePoints(), range(0x2600, 0x26FF));
    QCOMPARE(selector.currentCodePoint(), 0x263Au);
    QCOMPARE(p.currentCell(), 0x263A);

    // The block combo works again after leaving search mode.
    p.block->setCurrentIndex(p.block->findText(QStringLiteral("Dingbats")));
    QCOMPARE(selector.displayedCodePoints(), range(0x2700, 0x27BF));

    // A search without results leaves an empty grid, and clearing it brings the block back.
    p.search->setText(QStringLiteral("qqqqzzzz"));
    // No result is a valid outcome: the grid is emptied and does not keep the previous characters.
    QVERIFY(selector.displayedCodePoints().isEmpty());
    p.search->clear();
    QCOMPARE(selector.displayedCodePoints(), range(0x2700, 0x27BF));
    // The search found nothing to move to, so after it is cleared the block's first character,
    // 0x2700, is current again.
    QCOMPARE(selector.currentCodePoint(), 0x2700u);
}

void TestUxCharSelect::historyRecordsDistinctSelections()
{
    UxCharSelect selector;
    Parts p(selector);
    showAndSettle(selector);

    p.clickCell(0x41);
    // Choosing the character that is already current adds no entry, whether by a click or through
    // setCurrentCodePoint() below. Otherwise going back would seem to do nothing.
    p.clickCell(0x41);
    QVERIFY(!p.back->isEnabled()); // one entry only
    selector.setCurrentCodePoint(0x41);
    QVERIFY(!p.back->isEnabled());

    p.clickCell(0x42);
    QVERIFY(p.back->isEnabled());
    QVERIFY(!p.forward->isEnabled());
    // The history now holds 0x41, 0x42 and 0x3B1, with the last one current. Two steps back reach
    // the start and two steps forward the end, where the button for that direction is disabled.
    selector.setCurrentCodePoint(0x3B1);
    QCOMPARE(p.block->currentText(), QStringLiteral("Greek and Coptic"));

    QTest::mouseClick(p.back, Qt::LeftButton);
    QCOMPARE(selector.currentCodePoint(), 0x42u);
    // A step restores the whole view: the character lies in another block, so the combos and the
    // grid have to change along with the current cell.
    QCOMPARE(p.block->currentText(), QStringLiteral("Basic Latin"));
    QCOMPARE(p.currentCell(), 0x42);
    QVERIFY(p.back->isEnabled());
    QVERIFY(p.forward->isEnabled());
    QTest::mouseClick(p.back, Qt::LeftButton);
    QCOMPARE(selector.currentCodePoint(), 0x41u);
    QVERIFY(!p.back->isEnabled());
    QVERIFY(p.forward->isEnabled());

    QTest::mouseClick(p.forward, Qt::LeftButton);
    QTest::mouseClick(p.forward, Qt::LeftButton);
    QCOMPARE(selector.currentCodePoint(), 0x3B1u);
    QCOMPARE(p.block->currentText(), QStringLiteral("Greek and Coptic"));
    QVERIFY(!p.forward->isEnabled());
    QVERIFY(p.back->isEnabled());
}

void TestUxCharSelect::historyDropsForwardEntriesAndKeepsAHundred()
{
    UxCharSelect selector;
    Parts p(selector);
    // These are 105 choices, from 0x100 to 0x168. With a limit of 100 entries, the first five,
    // 0x100 to 0x104, are pushed out.
    for (uint c = 0x100; c < 0x100 + 105; ++c)
        selector.setCurrentCodePoint(c);

    int steps = 0;
    // The limit of 200 ends the loop even if the button were never disabled, so the test fails on
    // the count instead of hanging.
    while (p.back->isEnabled() && steps < 200) {
        QTest::mouseClick(p.back, Qt::LeftButton);
        ++steps;
    }
    // A hundred entries give 99 steps from the newest to the oldest one, which is 0x105.
    QCOMPARE(steps, 99);
    QCOMPARE(selector.currentCodePoint(), 0x105u); // the five oldest are gone

    // Back twice from the end, then a new choice: the two forward entries are dropped.
    for (int i = 0; i < 99; ++i)
        QTest::mouseClick(p.forward, Qt::LeftButton);
    QCOMPARE(selector.currentCodePoint(), 0x168u);
    QTest::mouseClick(p.back, Qt::LeftButton);
    QTest::mouseClick(p.back, Qt::LeftButton);
    QCOMPARE(selector.currentCodePoint(), 0x166u);
    // The history stands at 0x166 with 0x167 and 0x168 ahead. A new choice replaces those two, so
    // 0x41 becomes the last entry and one step back from it returns to 0x166.
    selector.setCurrentCodePoint(0x41);
    QVERIFY(!p.forward->isEnabled());
    QTest::mouseClick(p.back, Qt::LeftButton);
    QCOMPARE(selector.currentCodePoint(), 0x166u);
    QTest::mouseClick(p.forward, Qt::LeftButton);
    QCOMPARE(selector.currentCodePoint(), 0x41u);
    QVERIFY(!p.forward->isEnabled());
}

void TestUxCharSelect::historyRestoresSearches()
{
    UxCharSelect selector;
    Parts p(selector);
    showAndSettle(selector);
    // The entry made here stores the search text together with the current character, which is
    // what the step back has to bring back.
    p.search->setText(QStringLiteral("smiling"));
    const QList<uint> results = selector.displayedCodePoints();
    QVERIFY(results.contains(0x263B));
    QCOMPARE(selector.currentCodePoint(), 0x263Au);
    p.search->clear();
    selector.setCurrentCodePoint(0x41);
    QCOMPARE(p.search->text(), QString());

    QTest::mouseClick(p.back, Qt::LeftButton);
    QCOMPARE(p.search->text(), QStringLiteral("smiling"));
    QCOMPARE(selector.displayedCodePoints(), results);
    QCOMPARE(selector.currentCodePoint(), 0x263Au);
    // Going back into a search enters search mode again, so the combos are disabled as if the text
    // had been typed.
    QVERIFY(!p.block->isEnabled());
    QVERIFY(p.forward->isEnabled());

    QTest::mouseClick(p.forward, Qt::LeftButton);
    // The next entry was made outside a search, so stepping to it has to empty the search line and
    // show the block again.
    QCOMPARE(p.search->text(), QString());
    QVERIFY(p.block->isEnabled());
    QCOMPARE(selector.displayedCodePoints(), range(0, 0x7F));
    QCOMPARE(selector.currentCodePoint(), 0x41u);

    // A short search made with Return is searched again when it is stepped to.
    p.search->setText(QStringLiteral("e"));
    // One letter is too short to be searched while typing. Restoring such an entry must therefore
    // run the search itself and not rely on the text change to do so.
    QTest::keyClick(p.search, Qt::Key_Return);
    QCOMPARE(selector.currentCodePoint(), 0x65u);
    const QList<uint> shortResults = selector.displayedCodePoints();
    QVERIFY(shortResults.contains(0xE9));
    // A click among the results makes a second entry with the same search text. After the search
    // is cleared, the grid shows 0x80 to 0xFF, the block of 0xE9, and one step back leads to the
    // first entry, "e" with 0x65.
    p.clickCell(0xE9);
    p.search->clear();
    QCOMPARE(selector.displayedCodePoints(), range(0x80, 0xFF));
    QTest::mouseClick(p.back, Qt::LeftButton);
    QCOMPARE(p.search->text(), QStringLiteral("e"));
    QCOMPARE(selector.displayedCodePoints(), shortResults);
    QCOMPARE(selector.currentCodePoint(), 0x65u);
    QCOMPARE(p.currentCell(), 0x65);
}

void TestUxCharSelect::linksWorkWithoutSearchLineAndRecordNothing()
{
    // The flag is converted to Controls before it is inverted, so the complement is taken within
    // the flag type.
    UxCharSelect selector(nullptr,
                          UxCharSelect::Controls(UxCharSelect::AllControls)
                              & ~UxCharSelect::Controls(UxCharSelect::ShowSearchLine));
    Parts p(selector);
    QVERIFY(!p.search);
    showAndSettle(selector);
    // This is the single history entry of the test. Both buttons must still be disabled after two
    // link clicks, which shows that links leave the history alone when there is no search line.
    selector.setCurrentCodePoint(0xC5);

    QVERIFY(p.clickLink(QStringLiteral("212b")));
    QCOMPARE(selector.currentCodePoint(), 0x212Bu);
    QCOMPARE(p.block->currentText(), QStringLiteral("Letterlike Symbols"));
    QCOMPARE(p.section->currentText(), QStringLiteral("Mathematical Symbols"));
    // The two links spell their targets differently: "212b" comes from a cross reference and
    // "00C5" from an equivalent. clickLink() compares them exactly as given.
    QVERIFY(p.clickLink(QStringLiteral("00C5")));
    QCOMPARE(selector.currentCodePoint(), 0xC5u);
    QVERIFY(!p.back->isEnabled());
    QVERIFY(!p.forward->isEnabled());
}

void TestUxCharSelect::linkClickLeavesSearchMode()
{
    UxCharSelect selector;
    Parts p(selector);
    showAndSettle(selector);
    p.search->setText(QStringLiteral("angstrom"));
    QCOMPARE(selector.currentCodePoint(), 0x212Bu);
    // With a search line the behaviour differs from the previous test: the link empties the
    // search, shows the block of its target and is recorded, so the search can be reached again
    // with the back button.
    QVERIFY(p.clickLink(QStringLiteral("00C5")));
    QCOMPARE(p.search->text(), QString());
    QVERIFY(p.block->isEnabled());
    QCOMPARE(selector.currentCodePoint(), 0xC5u);
    QCOMPARE(selector.displayedCodePoints(), range(0x80, 0xFF));
    QVERIFY(p.back->isEnabled());
    QTest::mouseClick(p.back, Qt::LeftButton);
    QCOMPARE(selector.currentCodePoint(), 0x212Bu);
    QCOMPARE(p.search->text(), QStringLiteral("angstrom"));
}

void TestUxCharSelect::details_data()
{
    QTest::addColumn<bool>("allPlanes");
    QTest::addColumn<uint>("codePoint");
    QTest::addColumn<QStringList>("lines"); // must appear as whole lines, in this order
    QTest::addColumn<QStringList>("links"); // every link target, in order
    QTest::addColumn<QStringList>("linkTexts"); // texts of the first links

    // A left-to-right mark stands in front of a linked character in the pane. It is invisible in
    // failure output, so a comparison can fail although both texts look the same.
    const QString lrm = QString(QChar(0x200E));
    // The encoded forms can be worked out from the code point: 0xE9 is binary 11101001, which
    // UTF-8 splits into 110 00011 and 10 101001, giving C3 A9. In octal these bytes are 303 and
    // 251, and the decimal value is 233.
    QTest::newRow("representations of e acute")
        << false << 0xE9u
        << QStringList{QStringLiteral("Character: \u00E9 U+00E9"),
                       QStringLiteral("Name: LATIN SMALL LETTER E WITH ACUTE"),
                       QStringLiteral("Annotations and Cross References"),
                       QStringLiteral("Equivalents:"),
                       QStringLiteral("General Character Properties"),
                       QStringLiteral("Block: Latin-1 Supplement"),
                       QStringLiteral("Unicode category: Letter, Lowercase"),
                       QStringLiteral("Various Useful Representations"),
                       QStringLiteral("UTF-8: 0xC3 0xA9"),
                       QStringLiteral("UTF-16: 0x00E9"),
                       QStringLiteral("C octal escaped UTF-8: \\303\\251"),
                       QStringLiteral("XML decimal entity: &#233;")}
        << QStringList{QStringLiteral("0065"), QStringLiteral("0301")}
        << QStringList{lrm + QStringLiteral("e\u00A0U+0065 LATIN SMALL LETTER E"),
                       lrm + QStringLiteral("\u0301\u00A0U+0301 COMBINING ACUTE ACCENT")};
    // The equivalents share one line, joined by a space, while a cross reference has a line of its
    // own. Both still count as separate links, in document order.
    QTest::newRow("cross reference and equivalent")
        << false << 0xC5u
        << QStringList{QStringLiteral("See also:"), lrm + QStringLiteral("\u212B U+212B ANGSTROM SIGN"),
                       QStringLiteral("Equivalents:"),
                       lrm + QStringLiteral("A U+0041 LATIN CAPITAL LETTER A ") + lrm
                           + QStringLiteral("\u030A U+030A COMBINING RING ABOVE")}
        << QStringList{QStringLiteral("212b"), QStringLiteral("0041"), QStringLiteral("030A")}
        << QStringList{lrm + QStringLiteral("\u212B U+212B ANGSTROM SIGN")};
    QTest::newRow("aliases, note and cross references")
        << false << 0x2Du
        << QStringList{QStringLiteral("Name: HYPHEN-MINUS"),
                       QStringLiteral("Annotations and Cross References"),
                       QStringLiteral("Alias names:"),
                       QStringLiteral("hyphen, dash"),
                       QStringLiteral("minus sign"),
                       QStringLiteral("Notes:"),
                       QStringLiteral("used generically for hyphen, minus sign or en dash, all of which have dedicated "
                                      "alternatives"),
                       QStringLiteral("See also:"),
                       lrm + QStringLiteral("\u2010 U+2010 HYPHEN"),
                       lrm + QStringLiteral("\u2212 U+2212 MINUS SIGN"),
                       QStringLiteral("Unicode category: Punctuation, Dash")}
        << QStringList{QStringLiteral("ad"),   QStringLiteral("2d7"),  QStringLiteral("2010"),
                       QStringLiteral("2011"), QStringLiteral("2012"), QStringLiteral("2013"),
                       QStringLiteral("2027"), QStringLiteral("2043"), QStringLiteral("2212")}
        << QStringList{lrm + QStringLiteral("\u00AD U+00AD SOFT HYPHEN")};
    // U+0020 is linked twice, once as "20" from the cross references and once as "0020" from the
    // approximate equivalent. The spelling of a target tells which part of the details it comes
    // from.
    QTest::newRow("note and approximate equivalent")
        << false << 0xA0u
        << QStringList{QStringLiteral("Notes:"), QStringLiteral("commonly abbreviated as NBSP"),
                       QStringLiteral("See also:"), QStringLiteral("Approximate equivalents:"),
                       QStringLiteral("<noBreak> ") + lrm + QStringLiteral("  U+0020 SPACE")}
        << QStringList{QStringLiteral("20"),   QStringLiteral("2007"), QStringLiteral("202f"), QStringLiteral("2060"),
                       QStringLiteral("237d"), QStringLiteral("feff"), QStringLiteral("0020")}
        << QStringList{lrm + QStringLiteral(" U+0020 SPACE")};
    // A control character is shown as "Non-printable" instead of being drawn. Its name contains
    // angle brackets, which have to appear as text and not vanish as markup.
    QTest::newRow("control character") << false << 0x0u
                                       << QStringList{QStringLiteral("Character: Non-printable U+0000"),
                                                      QStringLiteral("Name: <control>"),
                                                      QStringLiteral("Alias names:"),
                                                      QStringLiteral("NULL"),
                                                      QStringLiteral("Unicode category: Other, Control"),
                                                      QStringLiteral("UTF-8: 0x00"),
                                                      QStringLiteral("C octal escaped UTF-8: \\000")}
                                       << QStringList{} << QStringList{};
    // This is the first Hangul syllable, with offset 0. It has a leading consonant and a vowel but
    // no final consonant, so just two parts are listed.
    QTest::newRow("hangul decomposition, two jamo")
        << false << 0xAC00u
        << QStringList{QStringLiteral("Name: HANGUL SYLLABLE GA"),
                       QStringLiteral("Annotations and Cross References"),
                       QStringLiteral("Decomposition:"),
                       lrm + QStringLiteral("\u1100 U+1100 HANGUL CHOSEONG KIYEOK"),
                       lrm + QStringLiteral("\u1161 U+1161 HANGUL JUNGSEONG A"),
                       QStringLiteral("Block: Hangul Syllables"),
                       QStringLiteral("Unicode category: Letter, Other")}
        << QStringList{QStringLiteral("1100"), QStringLiteral("1161")} << QStringList{};
    // The last syllable has offset 0xD7A3 - 0xAC00 = 11171. Divided by 588 this gives 18 with
    // remainder 587, and 587 divided by 28 gives 20 with remainder 27. The parts are 0x1100 + 18 =
    // 0x1112, 0x1161 + 20 = 0x1175 and 0x11A7 + 27 = 0x11C2.
    QTest::newRow("hangul decomposition, three jamo")
        << false << 0xD7A3u
        << QStringList{QStringLiteral("Name: HANGUL SYLLABLE HIH"), QStringLiteral("Decomposition:"),
                       lrm + QStringLiteral("\u1112 U+1112 HANGUL CHOSEONG HIEUH"),
                       lrm + QStringLiteral("\u1175 U+1175 HANGUL JUNGSEONG I"),
                       lrm + QStringLiteral("\u11C2 U+11C2 HANGUL JONGSEONG HIEUH")}
        << QStringList{QStringLiteral("1112"), QStringLiteral("1175"), QStringLiteral("11C2")} << QStringList{};
    QTest::newRow("cjk readings") << false << 0x4E00u
                                  << QStringList{QStringLiteral("Name: CJK UNIFIED IDEOGRAPH-4E00"),
                                                 QStringLiteral("CJK Ideograph Information"),
                                                 QStringLiteral("Definition in English: one; a, an; alone"),
                                                 QStringLiteral("Mandarin Pronunciation: y\u012B"),
                                                 QStringLiteral("Cantonese Pronunciation: jat1"),
                                                 QStringLiteral("Japanese On Pronunciation: ICHI ITSU"),
                                                 QStringLiteral("Japanese Kun Pronunciation: HITOTSU HITOTABI HAJIME"),
                                                 QStringLiteral("Tang Pronunciation: *qit qit"),
                                                 QStringLiteral("Korean Pronunciation: IL"),
                                                 QStringLiteral("Block: CJK Unified Ideographs"),
                                                 QStringLiteral("UTF-8: 0xE4 0xB8 0x80")}
                                  << QStringList{} << QStringList{};
    // The heading "See also:" stays even though its single reference is hidden, so the link list
    // is empty while the heading is still expected.
    QTest::newRow("bmp mode hides a cross reference outside the bmp")
        << false << 0x263Au
        << QStringList{QStringLiteral("Name: WHITE SMILING FACE"), QStringLiteral("Alias names:"),
                       QStringLiteral("have a nice day!"), QStringLiteral("See also:")}
        << QStringList{} << QStringList{};
    QTest::newRow("all planes show a cross reference outside the bmp")
        << true << 0x263Au
        << QStringList{QStringLiteral("See also:"), lrm + QStringLiteral("\U0001F642 U+1F642 SLIGHTLY SMILING FACE")}
        << QStringList{QStringLiteral("1f642")}
        << QStringList{lrm + QStringLiteral("\U0001F642 U+1F642 SLIGHTLY SMILING FACE")};
    // Above U+FFFF the UTF-16 form is a pair: 0x1F600 - 0x10000 = 0xF600, whose upper ten bits
    // 0x3D give D83D and whose lower ten bits 0x200 give DE00. UTF-8 needs four bytes.
    QTest::newRow("emoji with all planes") << true << 0x1F600u
                                           << QStringList{QStringLiteral("Character: \U0001F600 U+1F600"),
                                                          QStringLiteral("Name: GRINNING FACE"),
                                                          QStringLiteral("Block: Emoticons"),
                                                          QStringLiteral("Unicode category: Symbol, Other"),
                                                          QStringLiteral("UTF-8: 0xF0 0x9F 0x98 0x80"),
                                                          QStringLiteral("UTF-16: 0xD83D 0xDE00"),
                                                          QStringLiteral("C octal escaped UTF-8: \\360\\237\\230\\200"),
                                                          QStringLiteral("XML decimal entity: &#128512;")}
                                           << QStringList{} << QStringList{};
}

void TestUxCharSelect::details()
{
    QFETCH(bool, allPlanes);
    QFETCH(uint, codePoint);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, links);
    QFETCH(QStringList, linkTexts);

    UxCharSelect selector;
    // Set before the character is chosen, because a code point above U+FFFF would be refused in
    // BMP mode.
    selector.setAllPlanesEnabled(allPlanes);
    Parts p(selector);
    selector.setCurrentCodePoint(codePoint);
    QCOMPARE(selector.currentCodePoint(), codePoint);

    const QStringList shown = p.detailLines();
    qsizetype from = 0;
    for (const QString &line : std::as_const(lines)) {
        const qsizetype at = shown.indexOf(line, from);
        QVERIFY2(at >= 0,
                 qPrintable(QLatin1String("missing or out of order: ") + line + QLatin1String("\nshown:\n")
                            + shown.join(QLatin1Char('\n'))));
        // The next search starts after the line just found, so the expected lines must appear in
        // this order, with other lines allowed between them. A line that occurs earlier in the
        // pane does not count.
        from = at + 1;
    }

    const QList<std::pair<QString, QString>> found = p.links();
    QStringList targets;
    for (const auto &link : found)
        targets.append(link.first);
    // Link targets are compared as a complete list, unlike the lines above, so an extra link fails
    // the test as well.
    QCOMPARE(targets, links);
    // Only the first links have an expected text, and an empty list checks none. The index is in
    // range because the targets matched and no row has more texts than links.
    for (qsizetype i = 0; i < linkTexts.size(); ++i)
        QCOMPARE(found.at(i).second, linkTexts.at(i));

    // The character is shown large, in the grid's font family.
    bool large = false;
    const QTextBlock first = p.details->document()->begin();
    for (auto it = first.begin(); !it.atEnd(); ++it) {
        // Only the first block is searched, where the character follows its label. The result is
        // collected over the fragments, since one of them being large and in the right font is
        // enough.
        if (it.fragment().text().contains(ch(codePoint)))
            large = large
                || (it.fragment().charFormat().font().pointSizeF() > p.details->font().pointSizeF()
                    && it.fragment().charFormat().fontFamilies().toStringList().contains(
                        selector.currentFont().family()));
    }
    // U+0000 is the one code point in the table without a glyph to enlarge, so the result must be
    // false for it and true for the others.
    QCOMPARE(large, codePoint != 0);
}

// The details pane that the controls leave out gets the current character's details once it is
// shown, not before.
void TestUxCharSelect::detailsLeftOutAreMadeWhenShown()
{
    UxCharSelect selector(nullptr, UxCharSelect::ShowCharacterTable);
    Parts p(selector);
    showAndSettle(selector);
    selector.setCurrentCodePoint(0xE9);
    // The pane exists although the controls leave it out. isHidden() asks whether the pane itself
    // is hidden, independent of the state of its parents.
    QVERIFY(p.details->isHidden());
    QVERIFY(p.details->toPlainText().isEmpty());

    p.details->show();
    QVERIFY(p.detailLines().contains(QStringLiteral("Name: LATIN SMALL LETTER E WITH ACUTE")));
    // Shown, it follows the current character at once.
    selector.setCurrentCodePoint(0x41);
    QVERIFY(p.detailLines().contains(QStringLiteral("Name: LATIN CAPITAL LETTER A")));
    p.details->hide();
    // Changed while the pane is hidden again: the pane still holds the text for U+0041, and the
    // next show has to replace it instead of reusing it.
    selector.setCurrentCodePoint(0x42);
    p.details->show();
    QVERIFY(p.detailLines().contains(QStringLiteral("Name: LATIN CAPITAL LETTER B")));
}

void TestUxCharSelect::modelCellsAndRoles()
{
    UxCharSelect selector;
    Parts p(selector);
    showAndSettle(selector);
    QAbstractItemModel *model = p.table->model();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    const int columns = model->columnCount();
    QVERIFY(columns > 1);
    // Rounds up, so a partly filled last row counts: 20 columns give (128 + 19) / 20 = 7 rows.
    QCOMPARE(model->rowCount(), (128 + columns - 1) / columns);

    const QModelIndex a = p.indexOf(0x41);
    // The position in the list is row * columns + column. The block starts at U+0000, so this
    // position equals the code point.
    QCOMPARE(a.row() * columns + a.column(), 0x41);
    QCOMPARE(a.data(Qt::DisplayRole).toString(), QStringLiteral("A"));
    QCOMPARE(a.data(Qt::UserRole).typeId(), int(QMetaType::UInt));
    QCOMPARE(a.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    QCOMPARE(a.data(Qt::FontRole).value<QFont>(), selector.currentFont());
    const QString toolTip = a.data(Qt::ToolTipRole).toString();
    QVERIFY2(toolTip.endsWith(
                 QStringLiteral("<br />LATIN CAPITAL LETTER A<br />Unicode code point: U+0041<br />In decimal 65")),
             qPrintable(toolTip));
    QCOMPARE(a.data(Qt::BackgroundRole).value<QColor>(), QGuiApplication::palette().color(QPalette::Base));
    QCOMPARE(model->flags(a), Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled | Qt::ItemIsEnabled);

    // A control character has no text and the button colour.
    const QModelIndex nul = p.indexOf(0);
    QVERIFY(!nul.data(Qt::DisplayRole).isValid());
    QCOMPARE(nul.data(Qt::BackgroundRole).value<QColor>(), QGuiApplication::palette().color(QPalette::Button));
    // The tool tip is rich text, so the angle brackets of the name have to be escaped to be
    // visible.
    QVERIFY(nul.data(Qt::ToolTipRole).toString().contains(QStringLiteral("&lt;control&gt;")));

    // Cells past the end of the list are empty, grey and accept only drops.
    if (128 % columns != 0) {
        // The last cell of the last row is past the end whenever the columns do not divide 128.
        // With 16 columns, for instance, there is no such cell, hence the condition.
        const QModelIndex past = model->index(model->rowCount() - 1, columns - 1);
        QVERIFY(!past.data(Qt::UserRole).isValid());
        QVERIFY(!past.data(Qt::DisplayRole).isValid());
        QCOMPARE(past.data(Qt::BackgroundRole).value<QColor>(), QGuiApplication::palette().color(QPalette::Button));
        QCOMPARE(model->flags(past), Qt::ItemIsDropEnabled);
    }
    QCOMPARE(model->flags(QModelIndex()), Qt::ItemIsDropEnabled);

    // A painted cell asks for its roles in one go: the answers are data()'s.
    const QList<int> roles = {
        Qt::DisplayRole,    Qt::ToolTipRole,    Qt::FontRole,           Qt::TextAlignmentRole,
        Qt::UserRole,       Qt::BackgroundRole, Qt::AccessibleTextRole, Qt::AccessibleDescriptionRole,
        Qt::DecorationRole, Qt::CheckStateRole};
    // The sample has a printable character, a control character, the last cell of the grid and an
    // invalid index, so the combined query is compared for each kind of answer.
    for (const QModelIndex &cell : {a, nul, model->index(model->rowCount() - 1, columns - 1), QModelIndex()}) {
        QList<QModelRoleData> answers;
        for (const int role : roles)
            answers.append(QModelRoleData(role));
        model->multiData(cell, answers);
        // Roles that data() does not answer have to come back as invalid values here too, and the
        // list of roles includes such cases.
        for (const QModelRoleData &answer : std::as_const(answers))
            QCOMPARE(answer.data(), model->data(cell, answer.role()));
    }

    // The model watched by the tester survives rewrapping and a font reset.
    selector.resize(1100, 600);
    // The same model object gets a new column count, so U+0000 must stay current while the cells
    // around it move. Waiting is needed because the grid is wrapped again from the event loop.
    QTRY_VERIFY(model->columnCount() > columns);
    QCOMPARE(p.currentCell(), 0);
    QFont font = selector.currentFont();
    font.setPointSize(font.pointSize() + 6);
    selector.setCurrentFont(font);
    QCOMPARE(p.indexOf(0x41).data(Qt::FontRole).value<QFont>().pointSize(), font.pointSize());
    QCOMPARE(p.currentCell(), 0);
}

void TestUxCharSelect::gridFillsTheViewportAndFollowsItsWidth_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

void TestUxCharSelect::noColumnIsCutBesideTheDetails_data()
{
    // Uses the same two directions as the other grid test, so a row added there applies here as
    // well.
    gridFillsTheViewportAndFollowsItsWidth_data();
}

// With every control, the grid shares the width with the details and gets its final width only
// after the first layout.
void TestUxCharSelect::noColumnIsCutBesideTheDetails()
{
    QFETCH(Qt::LayoutDirection, direction);
    QGuiApplication::setLayoutDirection(direction);
    // Used as a scope guard: the deleter puts the direction back on every way out, including the
    // early return of a failed check. The pointer itself is ignored but must not be null, as
    // unique_ptr calls no deleter for null. Declared before the selector, it runs after the
    // selector is destroyed.
    const std::unique_ptr<void, void (*)(void *)> restore(
        this, [](void *) { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    UxCharSelect selector;
    Parts p(selector);
    showAndSettle(selector, QSize(900, 480));
    selector.setCurrentCodePoint(0xC5);

    // A maximum of 0 means that there is nothing to scroll to sideways, so the columns are no
    // wider than the viewport.
    QTRY_COMPARE(p.table->horizontalScrollBar()->maximum(), 0);
    const QRect tableInSelector(p.table->mapTo(&selector, QPoint(0, 0)), p.table->size());
    QVERIFY2(selector.rect().contains(tableInSelector),
             qPrintable(QStringLiteral("grid at %1..%2 of %3")
                            .arg(tableInSelector.left())
                            .arg(tableInSelector.right())
                            .arg(selector.width())));
    // The grid comes first in reading order: on the right side when right to left.
    const QRect detailsInSelector(p.details->mapTo(&selector, QPoint(0, 0)), p.details->size());
    // One comparison covers both directions: the grid's centre is to the right of the details'
    // centre exactly when the layout runs right to left.
    QCOMPARE(tableInSelector.center().x() > detailsInSelector.center().x(), direction == Qt::RightToLeft);
    QCOMPARE(p.table->layoutDirection(), direction);
    QAbstractItemModel *model = p.table->model();
    // The first row is enough, as a column has the same left edge and width in all rows.
    for (int i = 0; i < model->columnCount(); ++i) {
        const QRect cell = p.table->visualRect(model->index(0, i));
        QVERIFY2(p.table->viewport()->rect().contains(cell),
                 qPrintable(QStringLiteral("column %1 at %2..%3 of %4")
                                .arg(i)
                                .arg(cell.left())
                                .arg(cell.right())
                                .arg(p.table->viewport()->width())));
    }
}

void TestUxCharSelect::gridFillsTheViewportAndFollowsItsWidth()
{
    QFETCH(Qt::LayoutDirection, direction);
    // As an application started with -reverse has it: right to left before anything is built.
    QGuiApplication::setLayoutDirection(direction);
    const std::unique_ptr<void, void (*)(void *)> restore(
        this, [](void *) { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    UxCharSelect selector(nullptr, UxCharSelect::ShowCharacterTable); // the grid gets the whole width
    Parts p(selector);
    showAndSettle(selector, QSize(500, 600));
    // Kept as the current character through all changes of width and font; checkGrid() confirms it
    // each time.
    selector.setCurrentCodePoint(0x7A);

    // Called after each change of the grid. A failed check inside it leaves the lambda alone, and
    // the test goes on after the call.
    const auto checkGrid = [&]() {
        QAbstractItemModel *model = p.table->model();
        const int columns = model->columnCount();
        const int count = int(selector.displayedCodePoints().size());
        QVERIFY(model->rowCount() * columns >= count);
        // With the line before it, this fixes the row count: enough rows for all characters and no
        // empty one at the end. For 128 characters in 20 columns, 7 rows hold 140, while 6 would
        // hold only 120.
        QVERIFY((model->rowCount() - 1) * columns < count);
        int total = 0;
        for (int i = 0; i < columns; ++i) {
            total += p.table->columnWidth(i);
            // The pixels left over by the division go to the first columns, one each. A viewport
            // 487 wide with 20 columns gives 24 each and 7 left, so seven columns are 25 wide and
            // the others 24.
            QVERIFY(p.table->columnWidth(i) >= p.table->columnWidth(columns - 1)); // wider columns first
            QVERIFY(p.table->columnWidth(i) <= p.table->columnWidth(columns - 1) + 1);
        }
        QCOMPARE(total, p.table->viewport()->width());
        QCOMPARE(p.table->horizontalScrollBar()->maximum(), 0);
        // No column is cut at either edge, whichever way the grid runs.
        for (int i = 0; i < columns; ++i) {
            const QRect cell = p.table->visualRect(model->index(0, i));
            QVERIFY2(p.table->viewport()->rect().contains(cell),
                     qPrintable(QStringLiteral("column %1 at %2..%3").arg(i).arg(cell.left()).arg(cell.right())));
        }

        // Every glyph fits its cell: the cell is at least as wide and high as the glyph box.
        const QFontMetrics fm(selector.currentFont());
        // The glyphs are measured against the last column, which is the narrowest, so a glyph that
        // fits there fits anywhere. Control characters have no text and are skipped.
        for (const uint c : selector.displayedCodePoints()) {
            const QString text = p.indexOf(c).data(Qt::DisplayRole).toString();
            if (!text.isEmpty())
                QVERIFY(fm.boundingRect(text).width() <= p.table->columnWidth(columns - 1));
        }
        for (int row = 0; row < model->rowCount(); ++row)
            QVERIFY(p.table->rowHeight(row) >= fm.height());
        QCOMPARE(p.table->rowHeight(model->rowCount() - 1), p.table->rowHeight(0));
        QCOMPARE(p.currentCell(), 0x7A);
    };

    checkGrid();
    const int narrowColumns = p.table->model()->columnCount();
    selector.resize(900, 600);
    // After a resize the grid is wrapped later, from the event loop, so the test waits. After the
    // font change below the new columns must be there at once.
    QTRY_VERIFY(p.table->model()->columnCount() > narrowColumns);
    checkGrid();

    // A bigger font gives fewer, larger cells.
    const int wideColumns = p.table->model()->columnCount();
    const int rowHeight = p.table->rowHeight(0);
    QFont big = selector.currentFont();
    big.setPointSize(big.pointSize() * 3);
    selector.setCurrentFont(big);
    QVERIFY(p.table->model()->columnCount() < wideColumns);
    QVERIFY(p.table->rowHeight(0) > rowHeight);
    checkGrid();

    // The grid never scrolls sideways, even to a cell in the last column.
    const QModelIndex last =
        p.table->model()->index(p.table->model()->rowCount() - 1, p.table->model()->columnCount() - 1);
    p.table->scrollTo(last);
    // The vertical position may change to reach the last row, but bringing the last column into
    // view must not move the grid sideways.
    QCOMPARE(p.table->horizontalScrollBar()->value(), 0);
}

void TestUxCharSelect::manyWidthChangesInOnePassRelayOutOnce()
{
    UxCharSelect selector(nullptr, UxCharSelect::ShowCharacterTable); // the grid gets the whole width
    Parts p(selector);
    showAndSettle(selector, QSize(500, 600));
    QAbstractItemModel *model = p.table->model();
    // layoutChanged is emitted when the cells are wrapped again, so its count tells how often that
    // work was done.
    QSignalSpy relayouts(model, &QAbstractItemModel::layoutChanged);
    const int before = model->columnCount();

    selector.resize(600, 600);
    selector.resize(700, 600);
    selector.resize(900, 600);
    // Three sizes have been set without returning to the event loop, and none has been acted on
    // yet. The grid is then wrapped once for the last width, without passing through the first
    // two.
    QVERIFY(relayouts.isEmpty()); // deferred to the event loop
    QTRY_VERIFY(model->columnCount() > before);
    // Gives a second, surplus relayout the chance to run before the signals are counted.
    QCoreApplication::processEvents();
    QCOMPARE(relayouts.count(), 1);
}

void TestUxCharSelect::firstShowPaintsTheGridOnce_data()
{
    QTest::addColumn<int>("controls");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("pointSize"); // 0: the default font
    const int all = int(UxCharSelect::AllControls);
    const int tableOnly = int(UxCharSelect::ShowCharacterTable);
    QTest::newRow("every control, left to right") << all << Qt::LeftToRight << 0;
    QTest::newRow("every control, right to left") << all << Qt::RightToLeft << 0;
    QTest::newRow("grid only, left to right") << tableOnly << Qt::LeftToRight << 0;
    QTest::newRow("grid only, right to left") << tableOnly << Qt::RightToLeft << 0;
    // Cells so large that the rows overflow: the vertical scroll bar takes part of the width.
    QTest::newRow("grid only, scroll bar, left to right") << tableOnly << Qt::LeftToRight << 48;
    QTest::newRow("grid only, scroll bar, right to left") << tableOnly << Qt::RightToLeft << 48;
}

// The cells are laid out once, for the final width, before the window appears: the grid is
// painted once, in its final columns.
void TestUxCharSelect::firstShowPaintsTheGridOnce()
{
    QFETCH(int, controls);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, pointSize);
    QGuiApplication::setLayoutDirection(direction);
    const std::unique_ptr<void, void (*)(void *)> restore(
        this, [](void *) { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    UxCharSelect selector(nullptr, UxCharSelect::Controls(controls));
    Parts p(selector);
    if (pointSize > 0) {
        QFont font = selector.currentFont();
        // Set before the first show, so the large cells are already known when the columns are
        // worked out.
        font.setPointSize(pointSize);
        selector.setCurrentFont(font);
    }
    QAbstractItemModel *model = p.table->model();
    QVERIFY(model);
    // Hidden, the grid has no final width yet: it is not wrapped for a provisional one.
    QCOMPARE(model->rowCount(), 1);
    // All 128 characters are in one row. showAndSettle() recognises this same shape as a grid that
    // is not wrapped yet.
    QCOMPARE(model->columnCount(), 128);

    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy relayouts(model, &QAbstractItemModel::layoutChanged);
    // The grid as it is painted the first time.
    int relayoutsAtPaint = -1;
    int columnsAtPaint = 0;
    int widthAtPaint = 0;
    int columnWidthsAtPaint = 0;
    PaintCounter paints;
    paints.atFirstPaint = [&]() {
        // The values are copied during the paint event, because comparing after the show would
        // hide a grid that was painted in provisional columns and corrected later.
        relayoutsAtPaint = int(relayouts.count());
        columnsAtPaint = model->columnCount();
        widthAtPaint = p.table->viewport()->width();
        for (int i = 0; i < columnsAtPaint; ++i)
            columnWidthsAtPaint += p.table->columnWidth(i);
    };
    // An item view paints its cells on the viewport, so the filter is installed there and not on
    // the table.
    p.table->viewport()->installEventFilter(&paints);

    selector.resize(700, 600);
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    QTRY_VERIFY(paints.count > 0);
    // Whatever the show posted (deferred layouts, updates) has run after a few event passes.
    for (int pass = 0; pass < 5; ++pass)
        QCoreApplication::processEvents();
    QCOMPARE(paints.count, 1);
    QCOMPARE(p.table->model(), model);
    // The model is neither replaced nor reset during the show; the columns change through
    // layoutChanged alone, and the current cell is still U+0000 at the end.
    QCOMPARE(resets.count(), 0);
    // Wrapped once, and only once, before the paint: the columns fill the viewport exactly.
    QCOMPARE(relayoutsAtPaint, 1);
    QCOMPARE(relayouts.count(), 1);
    QVERIFY(columnsAtPaint > 1);
    QCOMPARE(model->columnCount(), columnsAtPaint);
    // The widths added up during the paint must equal the viewport width of that moment. In the
    // rows with a scroll bar, this shows that its width was already taken off.
    QCOMPARE(columnWidthsAtPaint, widthAtPaint);
    QCOMPARE(p.table->viewport()->width(), widthAtPaint);
    QCOMPARE(model->rowCount(), (128 + columnsAtPaint - 1) / columnsAtPaint);
    // The two rows with 48 point text are those whose cells overflow the height. This confirms
    // that they do test the case with a scroll bar.
    QCOMPARE(p.table->verticalScrollBar()->isVisible(), pointSize > 0);
    QCOMPARE(p.table->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(p.currentCell(), 0);
}

// A character made current before the first show, deep in a large block, is in view once the
// grid has its final columns.
void TestUxCharSelect::currentCellChosenWhileHiddenIsInViewAfterTheShow()
{
    UxCharSelect selector(nullptr, UxCharSelect::ShowCharacterTable);
    Parts p(selector);
    selector.setCurrentCodePoint(0x7000); // a third into the CJK block of 20992 characters
    showAndSettle(selector, QSize(500, 600));

    QCOMPARE(p.currentCell(), 0x7000);
    // Makes sure that the grid is long enough for the check to mean something: a short grid would
    // show the cell without any scrolling.
    QVERIFY(p.table->model()->rowCount() > 100);
    // Read without waiting once the grid has settled, and the whole cell has to be inside the
    // viewport, not just a part of it.
    const QRect cell = p.table->visualRect(p.table->currentIndex());
    QVERIFY2(p.table->viewport()->rect().contains(cell),
             qPrintable(QStringLiteral("current cell at %1,%2 of a viewport %3 high")
                            .arg(cell.x())
                            .arg(cell.y())
                            .arg(p.table->viewport()->height())));
}

// Without the font combo the handler keeps the family last given, also when the size changes.
void TestUxCharSelect::fontChangesReachTheGridWithoutFontCombo()
{
    UxCharSelect selector(nullptr, UxCharSelect::ShowCharacterTable | UxCharSelect::ShowFontSize);
    Parts p(selector);
    QVERIFY(!p.fontCombo);
    QSignalSpy changed(&selector, &UxCharSelect::currentFontChanged);
    const QStringList families = QFontDatabase::families();
    // Takes the first installed family that differs from the current one, so the test needs at
    // least two families on the machine.
    const auto other = std::find_if(families.cbegin(), families.cend(),
                                    [&](const QString &family) { return family != selector.currentFont().family(); });
    QVERIFY(other != families.cend());

    QFont font(*other);
    font.setPointSize(21);
    selector.setCurrentFont(font);
    // Family and size both change, yet one call must announce one change.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().at(0).value<QFont>().family(), *other);
    QCOMPARE(p.table->model()->index(0, 0).data(Qt::FontRole).value<QFont>().family(), *other);

    p.fontSize->setValue(30);
    QCOMPARE(changed.count(), 2);
    // The size box knows nothing of families. With no combo to ask, the selector itself has to
    // remember the family when the size changes.
    QCOMPARE(selector.currentFont().family(), *other);
    QCOMPARE(selector.currentFont().pointSize(), 30);
    QCOMPARE(p.table->model()->index(0, 0).data(Qt::FontRole).value<QFont>().pointSize(), 30);
}

void TestUxCharSelect::fontChangesReachTheGrid()
{
    UxCharSelect selector;
    Parts p(selector);
    QSignalSpy changed(&selector, &UxCharSelect::currentFontChanged);

    QFont font = selector.currentFont();
    font.setPointSize(21);
    selector.setCurrentFont(font);
    // The call also updates the size box and the font combo. Their own change signals must not
    // lead to further announcements.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().at(0).value<QFont>().pointSize(), 21);
    QCOMPARE(p.fontSize->value(), 21);
    QCOMPARE(p.fontCombo->currentFont().family(), font.family());
    QCOMPARE(selector.currentFont().pointSize(), 21);
    QCOMPARE(selector.currentFont().family(), font.family());
    QCOMPARE(p.table->model()->index(0, 0).data(Qt::FontRole).value<QFont>().pointSize(), 21);

    // The user turns the size spin box.
    p.fontSize->setValue(30);
    QCOMPARE(changed.last().at(0).value<QFont>().pointSize(), 30);
    QCOMPARE(selector.currentFont().pointSize(), 30);
    QCOMPARE(p.table->model()->index(0, 0).data(Qt::FontRole).value<QFont>().pointSize(), 30);
    QCOMPARE(p.fontSize->minimum(), 1);
    QCOMPARE(p.fontSize->maximum(), 400);

    // A font sized in pixels keeps its size in points instead of shrinking to the smallest.
    QFont pixelSized = selector.currentFont();
    pixelSized.setPixelSize(40);
    // A font sized in pixels returns -1 from pointSize(), so the expected size is taken from
    // QFontInfo, which reports the size of the font actually used.
    const int points = QFontInfo(pixelSized).pointSize();
    QVERIFY(points > 12);
    selector.setCurrentFont(pixelSized);
    QCOMPARE(p.fontSize->value(), points);
    QCOMPARE(selector.currentFont().pointSize(), points);
    QCOMPARE(changed.last().at(0).value<QFont>().pointSize(), points);

    // The current character and the history survive a font change.
    selector.setCurrentCodePoint(0x41);
    p.fontSize->setValue(12);
    QCOMPARE(selector.currentCodePoint(), 0x41u);
    QCOMPARE(p.currentCell(), 0x41);
    // Choosing U+0041 made the single entry. If the font change had recorded one as well, the back
    // button would be enabled.
    QVERIFY(!p.back->isEnabled());
}

void TestUxCharSelect::spaceReturnAndDoubleClickChoose()
{
    UxCharSelect selector;
    Parts p(selector);
    showAndSettle(selector);
    QSignalSpy codePoints(&selector, &UxCharSelect::codePointSelected);
    QSignalSpy chars(&selector, &UxCharSelect::charSelected);

    p.clickCell(0x41);
    QCOMPARE(p.table->currentIndex(), p.indexOf(0x41));
    QVERIFY(codePoints.isEmpty()); // a click only moves the current cell
    QTest::keyClick(p.table, Qt::Key_Space);
    QCOMPARE(codePoints.count(), 1);
    // Space chooses the space character itself, whichever cell is current, while Return chooses
    // the current cell.
    QCOMPARE(codePoints.last().at(0).toUInt(), 0x20u);
    QCOMPARE(chars.last().at(0).value<QChar>(), QChar(0x20));
    QCOMPARE(selector.currentCodePoint(), 0x41u); // Space does not move the current cell

    QTest::keyClick(p.table, Qt::Key_Return);
    QCOMPARE(codePoints.last().at(0).toUInt(), 0x41u);
    QCOMPARE(chars.last().at(0).value<QChar>(), QChar(0x41));
    QTest::keyClick(p.table, Qt::Key_Enter);
    // The three choices are Space, Return and Enter; the last two act alike.
    QCOMPARE(codePoints.count(), 3);

    p.doubleClickCell(0x7E);
    QCOMPARE(codePoints.last().at(0).toUInt(), 0x7Eu);
    // The count is noted rather than fixed to a number, as what matters next is that it does not
    // grow.
    const int chosen = int(codePoints.count());

    // Return and double click on a control character choose nothing.
    p.clickCell(0x7);
    QTest::keyClick(p.table, Qt::Key_Return);
    p.doubleClickCell(0x7);
    QCOMPARE(codePoints.count(), chosen);

    // Arrow keys still move through the grid.
    p.clickCell(0x41);
    QTest::keyClick(p.table, Qt::Key_Right);
    QCOMPARE(selector.currentCodePoint(), 0x42u);

    // With all planes only the code-point signal is emitted.
    selector.setAllPlanesEnabled(true);
    const int charCount = int(chars.count());
    QTest::keyClick(p.table, Qt::Key_Return);
    QCOMPARE(codePoints.last().at(0).toUInt(), 0x42u);
    // The code-point signal carries 0x42 while the count of QChar signals stays where it was.
    QCOMPARE(chars.count(), charCount);
}

void TestUxCharSelect::dragYieldsTheCharacter()
{
    UxCharSelect selector;
    Parts p(selector);
    selector.setAllPlanesEnabled(true);
    selector.setCurrentCodePoint(0x1F600);
    QAbstractItemModel *model = p.table->model();
    QCOMPARE(model->mimeTypes(), QStringList{QStringLiteral("text/plain")});
    QCOMPARE(model->supportedDropActions(), Qt::CopyAction);
    QVERIFY(p.table->dragEnabled());
    QCOMPARE(p.table->dragDropMode(), QAbstractItemView::DragDrop);

    const QModelIndex grinning = p.indexOf(0x1F600);
    // The caller owns the object that mimeData() returns, so it goes into a unique_ptr.
    std::unique_ptr<QMimeData> one(model->mimeData({grinning}));
    QVERIFY(one);
    QVERIFY(one->hasFormat(QStringLiteral("text/plain")));
    QCOMPARE(one->text(), QStringLiteral("\U0001F600"));

    std::unique_ptr<QMimeData> two(model->mimeData({grinning, p.indexOf(0x1F601)}));
    // A drag carries exactly one character: two cells, like none, give a null pointer and so no
    // drag data.
    QVERIFY(!two);
    std::unique_ptr<QMimeData> none(model->mimeData({}));
    QVERIFY(!none);
}

void TestUxCharSelect::drops_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("belowCells");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<uint>("current");

    // The payload is UTF-8 and starts with C3 A9, which is U+00E9. Only this first character
    // counts; the rest of the text is ignored.
    QTest::newRow("text on a cell") << QStringLiteral("text/plain") << QByteArray("\xc3\xa9t\xc3\xa9") << false << true
                                    << 0xE9u;
    // The first character takes three bytes here: E2 98 BA decode to U+263A, so the text has to be
    // decoded before its first character is taken.
    QTest::newRow("first of several characters")
        << QStringLiteral("text/plain") << QByteArray("\xe2\x98\xba!") << false << true << 0x263Au;
    QTest::newRow("empty text") << QStringLiteral("text/plain") << QByteArray() << false << false << 0x42u;
    QTest::newRow("no text") << QStringLiteral("application/x-tandril-test") << QByteArray("A") << false << false
                             << 0x42u;
    QTest::newRow("empty area below the cells")
        << QStringLiteral("text/plain") << QByteArray("\xc3\xa9") << true << true << 0xE9u;
}

void TestUxCharSelect::drops()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, payload);
    QFETCH(bool, belowCells);
    QFETCH(bool, accepted);

    UxCharSelect selector;
    Parts p(selector);
    showAndSettle(selector);
    selector.setCurrentCodePoint(0x42);

    QMimeData mime;
    mime.setData(format, payload);
    const QRect cell = p.table->visualRect(p.table->model()->index(1, 3));
    // The lower edge of the last row is its top plus one row height. Row 0 can supply the height,
    // because the rows are equally high.
    const int bottom = p.table->rowViewportPosition(p.table->model()->rowCount() - 1) + p.table->rowHeight(0);
    // The row for the empty area needs free space below the cells, so the test first makes sure
    // that the point 10 pixels further down is still in the viewport.
    QVERIFY(bottom + 10 < p.table->viewport()->height());
    const QPoint pos = belowCells ? QPoint(cell.center().x(), bottom + 10) : cell.center();
    // The sequence the platform delivers: the view takes a drop only after it saw the drag.
    QDragEnterEvent enter(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(p.table->viewport(), &enter);
    QDragMoveEvent move(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(p.table->viewport(), &move);
    // While dragging, only the format decides. Empty text is therefore still accepted here and
    // refused at the drop itself.
    QCOMPARE(move.isAccepted(), format == QLatin1String("text/plain"));
    QDropEvent drop(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    drop.setDropAction(Qt::CopyAction);
    // Starts the event as not accepted, so that a true result later can come only from the code
    // that handles the drop.
    drop.ignore();
    QCoreApplication::sendEvent(p.table->viewport(), &drop);

    QCOMPARE(drop.isAccepted(), accepted);
    QTEST(selector.currentCodePoint(), "current");
    QTEST(uint(p.currentCell()), "current");
}

void TestUxCharSelect::dropOnModel_data()
{
    QTest::addColumn<bool>("hasText");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<uint>("current");

    QTest::newRow("text") << true << QStringLiteral("\u00E9") << int(Qt::CopyAction) << -1 << true << 0xE9u;
    // Column 0 is accepted like -1, and of "xyz" the first letter, 0x78, becomes current.
    QTest::newRow("text at column 0") << true << QStringLiteral("xyz") << int(Qt::CopyAction) << 0 << true << 0x78u;
    // The same text as in the first row, so the column alone is the reason for the refusal.
    QTest::newRow("column above 0") << true << QStringLiteral("\u00E9") << int(Qt::CopyAction) << 1 << false << 0x42u;
    QTest::newRow("empty text") << true << QString() << int(Qt::CopyAction) << -1 << false << 0x42u;
    QTest::newRow("no text") << false << QString() << int(Qt::CopyAction) << -1 << false << 0x42u;
    // The ignore action counts as handled before anything else is looked at: it is accepted in
    // spite of column 5 and the missing text, and the current character stays.
    QTest::newRow("ignore action") << false << QString() << int(Qt::IgnoreAction) << 5 << true << 0x42u;
}

void TestUxCharSelect::dropOnModel()
{
    QFETCH(bool, hasText);
    QFETCH(QString, text);
    QFETCH(int, action);
    QFETCH(int, column);

    UxCharSelect selector;
    Parts p(selector);
    selector.setCurrentCodePoint(0x42);
    QMimeData mime;
    if (hasText)
        mime.setText(text);
    else
        mime.setData(QStringLiteral("image/png"), QByteArray("\x89PNG"));

    QAbstractItemModel *model = p.table->model();
    // Calls the model directly, without the view's own handling of drag events, so the return
    // value is the model's own decision.
    QTEST(model->dropMimeData(&mime, Qt::DropAction(action), 0, column, QModelIndex()), "accepted");
    QTEST(selector.currentCodePoint(), "current");
}

void TestUxCharSelect::actionsGoToTheOwner_data()
{
    QTest::addColumn<QString>("owner");
    QTest::newRow("action collection") << QStringLiteral("collection");
    QTest::newRow("plain object") << QStringLiteral("object");
    QTest::newRow("no owner") << QString();
}

void TestUxCharSelect::actionsGoToTheOwner()
{
    QFETCH(QString, owner);
    // Both possible owners are declared before the selector and so outlive it.
    UxActionCollection collection;
    QObject plain;
    QObject *actionOwner = owner == QLatin1String("collection") ? &collection
        : owner == QLatin1String("object")                      ? &plain
                                                                : nullptr;
    UxCharSelect selector(nullptr, actionOwner);
    // Without an owner the actions become children of the selector.
    QObject *expectedParent = actionOwner ? actionOwner : &selector;

    // The order matters as well: the entries of the collection are compared with this table by
    // index.
    const std::pair<const char *, QKeySequence::StandardKey> expected[] = {
        {"edit_find", QKeySequence::Find},
        {"go_back", QKeySequence::Back},
        {"go_forward", QKeySequence::Forward},
    };
    for (const auto &[name, key] : expected) {
        QAction *action = expectedParent->findChild<QAction *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
        QVERIFY2(action, name);
        // A plain object cannot manage shortcuts, so the actions carry the standard ones
        // themselves. A collection gets them as defaults through its own method, and without an
        // owner none are set; in both cases the action has no shortcuts.
        if (owner == QLatin1String("object"))
            QCOMPARE(action->shortcuts(), QKeySequence::keyBindings(key));
        else
            QVERIFY(action->shortcuts().isEmpty());
    }
    // The selector must hold the action exactly when no owner was given, so an action is not left
    // behind in the selector when it belongs elsewhere.
    QCOMPARE(selector.findChild<QAction *>(QStringLiteral("edit_find")) != nullptr, actionOwner == nullptr);
    QCOMPARE(selector.findChild<QAction *>(QStringLiteral("edit_find"))
                 ? selector.findChild<QAction *>(QStringLiteral("edit_find"))->text()
                 : expectedParent->findChild<QAction *>(QStringLiteral("edit_find"))->text(),
             QStringLiteral("&Find\u2026"));

    if (owner == QLatin1String("collection")) {
        QCOMPARE(collection.added.size(), 3);
        QCOMPARE(collection.defaultShortcuts.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(collection.added.at(i).first, QLatin1String(expected[i].first));
            // The name passed to the collection and the object name of the action have to agree,
            // since the action is looked up by its object name.
            QCOMPARE(collection.added.at(i).second->objectName(), QLatin1String(expected[i].first));
            QCOMPARE(collection.defaultShortcuts.at(i).first, collection.added.at(i).second);
            QCOMPARE(collection.defaultShortcuts.at(i).second, QKeySequence::keyBindings(expected[i].second));
        }
    } else {
        QVERIFY(collection.added.isEmpty());
    }
}

void TestUxCharSelect::actionsDriveSearchLineAndHistory()
{
    // Declared before the selector, because the actions are children of this object and are used
    // until the end of the test.
    QObject owner;
    UxCharSelect selector(nullptr, &owner);
    Parts p(selector);
    showAndSettle(selector);
    selector.activateWindow();
    // A widget can have the keyboard focus only in the active window, so the focus check below
    // would fail without this wait.
    QVERIFY(QTest::qWaitForWindowActive(&selector));

    p.search->setText(QStringLiteral("arrow"));
    // Moves the focus away from the search line first, so that the find action has something to
    // do.
    p.table->setFocus();
    owner.findChild<QAction *>(QStringLiteral("edit_find"))->trigger();
    QTRY_VERIFY(p.search->hasFocus());
    // The find action also selects the old text, so typing replaces it.
    QCOMPARE(p.search->selectedText(), QStringLiteral("arrow"));

    p.search->clear();
    selector.setCurrentCodePoint(0x41);
    selector.setCurrentCodePoint(0x42);
    // The two choices made after the search are the newest entries, so one step back goes from
    // 0x42 to 0x41.
    owner.findChild<QAction *>(QStringLiteral("go_back"))->trigger();
    QTRY_COMPARE(selector.currentCodePoint(), 0x41u);
    owner.findChild<QAction *>(QStringLiteral("go_forward"))->trigger();
    QTRY_COMPARE(selector.currentCodePoint(), 0x42u);
}

void TestUxCharSelect::rightToLeftSwapsActionIcons()
{
    TestIconTheme::install();
    // Theme icons resolve their names lazily: the theme stays until the comparisons are done.
    const std::unique_ptr<void, void (*)(void *)> theme(this, [](void *) { TestIconTheme::uninstall(); });
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    UxCharSelect selector;
    // The direction is right to left only while the selector is built. The swapped icons found
    // afterwards were therefore chosen during construction and stay when the direction changes.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QObject *guard = &selector; // the actions stay with the selector when no owner is given
    Parts p(selector);

    const QIcon back = guard->findChild<QAction *>(QStringLiteral("go_back"))->icon();
    const QIcon forward = guard->findChild<QAction *>(QStringLiteral("go_forward"))->icon();
    // In a right-to-left layout, back points the other way, so the two actions exchange their icon
    // names.
    QCOMPARE(back.name(), QStringLiteral("go-next"));
    QCOMPARE(forward.name(), QStringLiteral("go-previous"));
    QCOMPARE(p.back->icon().name(), QStringLiteral("go-previous")); // the buttons keep theirs
    QCOMPARE(p.forward->icon().name(), QStringLiteral("go-next"));
}

QTEST_MAIN(TestUxCharSelect)
#include "tst_uxcharselect.moc"
