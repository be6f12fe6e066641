/*
 * Drives a UxEditListWidget, an editor line above a list with add, remove and move buttons,
 * through its public API, simulated keys and slots called by name, and compares its entries,
 * selection, button states and signals. QTest runs each slot on a widget of its own, and the
 * fixture hooks turn stray warnings and leftover windows into failures. The tests usually fill the
 * list, select a row through the view's selection model, then act on the editor or a button.
 * Signal spies are set up just before the step they measure, so their counts depend on that order.
 * Checks on keyboard focus first wait for the window to become active.
 */
#include <UxEditListWidget>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QIntValidator>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace
{
// Rows 0, 1 and 2 hold north, east and south, so there is a first, a middle and a last row to
// pick. Expected lists below spell these words out again, so changing an entry here means changing
// them too.
const QStringList threeEntries = {QStringLiteral("north"), QStringLiteral("east"), QStringLiteral("south")};

// The next widget in the focus chain that is not inside w (a view's viewport, say).
QWidget *nextOutside(QWidget *w)
{
    QWidget *next = w->nextInFocusChain();
    // Children such as a viewport or scroll bars can sit in the focus chain between two controls
    // and are skipped. The chain is circular, so the test against w ends the loop, and w itself
    // comes back when nothing outside it is found.
    while (next != w && w->isAncestorOf(next))
        next = next->nextInFocusChain();
    return next;
}

void selectRow(UxEditListWidget *widget, int row)
{
    QListView *view = widget->listView();
    // ClearAndSelect moves the current index and the selection together, so code that reads either
    // one sees the same row. Going through the selection model needs neither a visible window nor
    // mouse coordinates.
    view->selectionModel()->setCurrentIndex(view->model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
}
}

// QTest finds the private slots through the meta-object and runs them in declaration order, with
// init() before and cleanup() after each one. A slot ending in _data fills a table, and its
// namesake runs once for each row of it.
class TestUxEditListWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void newWidgetHasEditorListAndButtons();
    void addButtonFollowsTheTypedText_data();
    void addButtonFollowsTheTypedText();
    void validatorGatesTheAddButton();
    void addingWithoutSelectionPutsTextOnTop();
    void addingTwiceKeepsOneEntryWithoutCheck();
    void returnInTheEditorAddsAndIsConsumed();
    void typingEditsTheSelectedEntryLive();
    void selectingAnEntryShowsItInTheEditor();
    void removeTakesTheSelectedEntry();
    void moveButtonsSwapEntries_data();
    void moveButtonsSwapEntries();
    void moveUpOnFirstRowChangesNothing();
    void moveButtonsFollowTheSelectedRow();
    void upAndDownInTheEditorMoveThroughTheList();
    void settersAndInsertsEmitNothing();
    void insertStringListHonoursTheIndex_data();
    void insertStringListHonoursTheIndex();
    void clearEmitsChanged();
    void buttonSetsCreateAndDeleteButtons_data();
    void buttonSetsCreateAndDeleteButtons();
    void comboEditorIsUsed();
    void replacingAComboEditorDeletesItOnce_data();
    void replacingAComboEditorDeletesItOnce();
    void reinstallingTheSameEditorKeepsIt();
    void editorWithoutLineEditFallsBackToPlainEditor();
    void emptyAndDuplicateEntriesAreHeld();
    void hugeListChecksEveryEntry();
    void widgetIsAccessible();
};

void TestUxEditListWidget::init()
{
    // The negative lookahead matches any warning except one starting with "This plugin does not
    // support", which platform plugins print for window operations they lack. The setting lasts
    // for one test function, so it has to be made again here each time.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!This plugin does not support)")));
}

void TestUxEditListWidget::cleanup()
{
    // Runs after the test function has returned, when its stack widgets are already destroyed. A
    // widget still listed here was created without a parent and left behind, or was handed over
    // and then released without being deleted.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestUxEditListWidget::newWidgetHasEditorListAndButtons()
{
    UxEditListWidget widget;
    QVERIFY(widget.lineEdit());
    QVERIFY(widget.listView());
    QCOMPARE(widget.buttons(), UxEditListWidget::All);
    QVERIFY(!widget.checkAtEntering());
    QCOMPARE(widget.count(), 0);
    QCOMPARE(widget.currentItem(), -1);
    QVERIFY(widget.currentText().isEmpty());
    QCOMPARE(widget.sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
    // Each button is paired with its label, including the mnemonic marker. All four start
    // disabled: the editor is empty, so there is nothing to add, and no row is selected to remove
    // or move.
    const QList<QPair<QPushButton *, QString>> buttons = {{widget.addButton(), QStringLiteral("&Add")},
                                                          {widget.removeButton(), QStringLiteral("&Remove")},
                                                          {widget.upButton(), QStringLiteral("Move &Up")},
                                                          {widget.downButton(), QStringLiteral("Move &Down")}};
    for (const auto &entry : buttons) {
        QVERIFY(entry.first);
        QCOMPARE(entry.first->text(), entry.second);
        QVERIFY(!entry.first->isEnabled());
    }
    // Tab order: editor, list, then the buttons from top to bottom.
    QCOMPARE(nextOutside(widget.lineEdit()), widget.listView());
    // The list view is a scroll area with widgets of its own in the chain, which is why
    // nextOutside() is used instead of a plain nextInFocusChain().
    QCOMPARE(nextOutside(widget.listView()), widget.addButton());
    QCOMPARE(nextOutside(widget.addButton()), widget.removeButton());
    QCOMPARE(nextOutside(widget.removeButton()), widget.upButton());
    QCOMPARE(nextOutside(widget.upButton()), widget.downButton());
}

void TestUxEditListWidget::addButtonFollowsTheTypedText_data()
{
    QTest::addColumn<bool>("check");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("new text") << false << QStringLiteral("west") << true;
    QTest::newRow("empty") << false << QString() << false;
    QTest::newRow("duplicate, unchecked") << false << QStringLiteral("east") << true;
    QTest::newRow("checked, new text") << true << QStringLiteral("west") << true;
    QTest::newRow("checked, duplicate") << true << QStringLiteral("east") << false;
    // The duplicate check is case-sensitive: "East" is accepted although "east" is in the list.
    QTest::newRow("checked, other case") << true << QStringLiteral("East") << true;
    QTest::newRow("checked, empty") << true << QString() << false;
}

void TestUxEditListWidget::addButtonFollowsTheTypedText()
{
    QFETCH(bool, check);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    UxEditListWidget widget(UxEditListWidget::CustomEditor(), nullptr, check);
    widget.setItems(threeEntries);
    // Typing a character first makes the following setText() a real change. In the rows with empty
    // text, setting an empty string on an already empty editor would emit no textChanged, and the
    // button would not be tested after an update.
    QTest::keyClicks(widget.lineEdit(), QStringLiteral("x"));
    widget.lineEdit()->setText(text);
    QCOMPARE(widget.addButton()->isEnabled(), enabled);
    // Turning the check on or off looks at the text again.
    widget.setCheckAtEntering(!check);
    // The check now has the opposite value, so a duplicate is allowed exactly when check was true
    // at the start. For "checked, duplicate" the button goes from disabled to enabled with no new
    // typing; for the unchecked row it goes the other way.
    if (text == QStringLiteral("east"))
        QCOMPARE(widget.addButton()->isEnabled(), check);
}

void TestUxEditListWidget::validatorGatesTheAddButton()
{
    UxEditListWidget widget;
    // With the range 10 to 99, "5" is only an intermediate input because more digits could
    // complete it, so Add stays off. The second key makes "55", which is acceptable, and Add turns
    // on.
    widget.lineEdit()->setValidator(new QIntValidator(10, 99, widget.lineEdit()));
    QTest::keyClicks(widget.lineEdit(), QStringLiteral("5"));
    QVERIFY(!widget.addButton()->isEnabled());
    QTest::keyClicks(widget.lineEdit(), QStringLiteral("5"));
    QVERIFY(widget.addButton()->isEnabled());
}

void TestUxEditListWidget::addingWithoutSelectionPutsTextOnTop()
{
    UxEditListWidget widget;
    widget.setItems(threeEntries);
    QSignalSpy changed(&widget, &UxEditListWidget::changed);
    QSignalSpy added(&widget, &UxEditListWidget::added);
    QTest::keyClicks(widget.lineEdit(), QStringLiteral("west"));
    widget.addButton()->click();
    // With no row selected the new text goes in at row 0, giving west, north, east, south. The add
    // also empties the editor, which disables Add again, and leaves no row selected.
    QCOMPARE(widget.items(), (QStringList{QStringLiteral("west")} + threeEntries));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.at(0).at(0).toString(), QStringLiteral("west"));
    QVERIFY(widget.lineEdit()->text().isEmpty());
    QVERIFY(!widget.addButton()->isEnabled());
    QCOMPARE(widget.currentItem(), -1);
}

void TestUxEditListWidget::addingTwiceKeepsOneEntryWithoutCheck()
{
    UxEditListWidget widget;
    widget.setItems(threeEntries);
    widget.lineEdit()->setText(QStringLiteral("east"));
    QVERIFY(widget.addButton()->isEnabled());
    widget.addButton()->click();
    // Without the check the button is enabled for a duplicate, yet the list must end up with a
    // single "east" in its old place at row 1. Keeping entries unique on add therefore does not
    // depend on checkAtEntering.
    QCOMPARE(widget.items(), threeEntries);
}

void TestUxEditListWidget::returnInTheEditorAddsAndIsConsumed()
{
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *widget = new UxEditListWidget(&dialog);
    layout->addWidget(widget);
    auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
    // A default button is what a dialog clicks when Return reaches it. If the editor let the key
    // through, OK would fire, accepted would be counted and the dialog would close.
    ok->setDefault(true);
    layout->addWidget(ok);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QSignalSpy added(widget, &UxEditListWidget::added);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    widget->lineEdit()->setFocus();
    QTest::keyClicks(widget->lineEdit(), QStringLiteral("west"));
    QTest::keyClick(widget->lineEdit(), Qt::Key_Return);
    QCOMPARE(added.count(), 1);
    QCOMPARE(widget->items(), QStringList{QStringLiteral("west")});
    QTest::keyClicks(widget->lineEdit(), QStringLiteral("up"));
    // The keypad key arrives as Key_Enter with a modifier, unlike the main Return key, and must
    // add as well. The second entry lands above the first, so the list reads up, west.
    QTest::keyClick(widget->lineEdit(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(widget->items(), (QStringList{QStringLiteral("up"), QStringLiteral("west")}));
    // An empty editor adds nothing, and the key still does not reach the dialog.
    QTest::keyClick(widget->lineEdit(), Qt::Key_Return);
    QCOMPARE(added.count(), 2);
    QCOMPARE(accepted.count(), 0);
    QVERIFY(dialog.isVisible());
}

void TestUxEditListWidget::typingEditsTheSelectedEntryLive()
{
    UxEditListWidget widget;
    widget.setItems(threeEntries);
    selectRow(&widget, 1);
    QCOMPARE(widget.lineEdit()->text(), QStringLiteral("east"));
    QSignalSpy changed(&widget, &UxEditListWidget::changed);
    // Puts the cursor at the end and drops any marked text, so the keys append to "east" instead
    // of replacing it.
    widget.lineEdit()->end(false);
    QTest::keyClicks(widget.lineEdit(), QStringLiteral("er"));
    QCOMPARE(widget.text(1), QStringLiteral("easter"));
    // Each of the two keystrokes writes the editor's text into row 1 and reports one change:
    // "easte", then "easter".
    QCOMPARE(changed.count(), 2);
    QCOMPARE(widget.currentText(), QStringLiteral("easter"));
    // Add with the entry selected keeps the edit and deselects it.
    QSignalSpy added(&widget, &UxEditListWidget::added);
    widget.addButton()->click();
    QCOMPARE(widget.items(), (QStringList{QStringLiteral("north"), QStringLiteral("easter"), QStringLiteral("south")}));
    QCOMPARE(added.count(), 1);
    QCOMPARE(widget.currentItem(), -1);
}

void TestUxEditListWidget::selectingAnEntryShowsItInTheEditor()
{
    UxEditListWidget widget;
    widget.setItems(threeEntries);
    widget.show();
    QVERIFY(QTest::qWaitForWindowActive(&widget));
    // The spy is in place before the row is selected. Loading "south" into the editor changes the
    // editor's text, and this must not be taken for an edit of the entry, so changed has to stay
    // at zero.
    QSignalSpy changed(&widget, &UxEditListWidget::changed);
    selectRow(&widget, 2);
    QCOMPARE(widget.lineEdit()->text(), QStringLiteral("south"));
    QCOMPARE(widget.currentItem(), 2);
    QVERIFY(widget.removeButton()->isEnabled());
    QVERIFY(widget.lineEdit()->hasFocus());
    QCOMPARE(changed.count(), 0);
}

void TestUxEditListWidget::removeTakesTheSelectedEntry()
{
    UxEditListWidget widget;
    widget.setItems(threeEntries);
    widget.show();
    QVERIFY(QTest::qWaitForWindowActive(&widget));
    selectRow(&widget, 1);
    QSignalSpy changed(&widget, &UxEditListWidget::changed);
    QSignalSpy removed(&widget, &UxEditListWidget::removed);
    // Selecting a row already gives the editor the focus. Moving it to the button first makes the
    // last check meaningful: the removal itself has to bring the focus back to the editor.
    widget.removeButton()->setFocus();
    widget.removeButton()->click();
    QCOMPARE(widget.items(), (QStringList{QStringLiteral("north"), QStringLiteral("south")}));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(0).toString(), QStringLiteral("east"));
    QCOMPARE(changed.count(), 1);
    // The row below does not inherit the selection. With nothing selected, a second click cannot
    // remove another entry, and the Remove button is disabled to match.
    QCOMPARE(widget.currentItem(), -1);
    QVERIFY(!widget.removeButton()->isEnabled());
    QVERIFY(widget.lineEdit()->hasFocus());
}

void TestUxEditListWidget::moveButtonsSwapEntries_data()
{
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("expected");
    // The selection travels with the entry that moved. Moving "east" up from row 1 swaps it with
    // "north" and leaves row 0 selected, so repeated clicks keep moving the same entry.
    QTest::addColumn<int>("selectedAfter");
    QTest::newRow("up from the middle") << true << 1
                                        << QStringList{QStringLiteral("east"), QStringLiteral("north"),
                                                       QStringLiteral("south")}
                                        << 0;
    QTest::newRow("up from the bottom") << true << 2
                                        << QStringList{QStringLiteral("north"), QStringLiteral("south"),
                                                       QStringLiteral("east")}
                                        << 1;
    QTest::newRow("down from the top") << false << 0
                                       << QStringList{QStringLiteral("east"), QStringLiteral("north"),
                                                      QStringLiteral("south")}
                                       << 1;
}

void TestUxEditListWidget::moveButtonsSwapEntries()
{
    QFETCH(bool, up);
    QFETCH(int, row);
    QFETCH(QStringList, expected);
    QFETCH(int, selectedAfter);
    UxEditListWidget widget;
    widget.setItems(threeEntries);
    selectRow(&widget, row);
    QSignalSpy changed(&widget, &UxEditListWidget::changed);
    (up ? widget.upButton() : widget.downButton())->click();
    QCOMPARE(widget.items(), expected);
    QCOMPARE(widget.currentItem(), selectedAfter);
    QCOMPARE(changed.count(), 1);
}

void TestUxEditListWidget::moveUpOnFirstRowChangesNothing()
{
    UxEditListWidget widget;
    widget.setItems(threeEntries);
    QSignalSpy changed(&widget, &UxEditListWidget::changed);
    selectRow(&widget, 0);
    QVERIFY(!widget.upButton()->isEnabled());
    // A disabled button beeps without looking at the selection; so does the first row.
    QMetaObject::invokeMethod(&widget, "moveItemUp");
    // Enabling the button by hand gets past the disabled-button check, so the second call reaches
    // the check on the row itself. The slots are invoked by name; renaming one makes
    // invokeMethod() print a warning, which init() turns into a failure.
    widget.upButton()->setEnabled(true);
    QMetaObject::invokeMethod(&widget, "moveItemUp");
    selectRow(&widget, 2);
    widget.downButton()->setEnabled(true);
    QMetaObject::invokeMethod(&widget, "moveItemDown");
    QCOMPARE(widget.items(), threeEntries);
    // The spy covers the row selections as well as the four refused moves, so none of them may
    // report a change.
    QCOMPARE(changed.count(), 0);
}

void TestUxEditListWidget::moveButtonsFollowTheSelectedRow()
{
    UxEditListWidget widget;
    widget.setItems(threeEntries);
    selectRow(&widget, 0);
    QVERIFY(!widget.upButton()->isEnabled());
    QVERIFY(widget.downButton()->isEnabled());
    selectRow(&widget, 1);
    QVERIFY(widget.upButton()->isEnabled());
    QVERIFY(widget.downButton()->isEnabled());
    selectRow(&widget, 2);
    QVERIFY(widget.upButton()->isEnabled());
    QVERIFY(!widget.downButton()->isEnabled());
    // A single entry is both the first and the last row, so both move buttons are off while Remove
    // is still on.
    widget.setItems({QStringLiteral("alone")});
    selectRow(&widget, 0);
    QVERIFY(!widget.upButton()->isEnabled());
    QVERIFY(!widget.downButton()->isEnabled());
    QVERIFY(widget.removeButton()->isEnabled());
}

void TestUxEditListWidget::upAndDownInTheEditorMoveThroughTheList()
{
    UxEditListWidget widget;
    widget.setItems(threeEntries);
    widget.show();
    QVERIFY(QTest::qWaitForWindowActive(&widget));
    selectRow(&widget, 0);
    widget.lineEdit()->setFocus();
    // The keys go to the editor but move the selection in the list: row 0 to 1, then to 2 and back
    // to 1. The entries are compared at the end because the editor is reloaded at each step and
    // must not write one entry's text into another row.
    QTest::keyClick(widget.lineEdit(), Qt::Key_Down);
    QCOMPARE(widget.currentItem(), 1);
    QCOMPARE(widget.lineEdit()->text(), QStringLiteral("east"));
    QTest::keyClick(widget.lineEdit(), Qt::Key_Down);
    QTest::keyClick(widget.lineEdit(), Qt::Key_Up);
    QCOMPARE(widget.currentItem(), 1);
    QCOMPARE(widget.items(), threeEntries);
}

void TestUxEditListWidget::settersAndInsertsEmitNothing()
{
    UxEditListWidget widget;
    QSignalSpy changed(&widget, &UxEditListWidget::changed);
    widget.setItems(threeEntries);
    widget.insertItem(QStringLiteral("west"));
    widget.insertItem(QStringLiteral("centre"), 0);
    // By now the list is centre, north, east, south, west: an insert without an index appends and
    // index 0 prepends. Inserting at 2 puts up and down before "east" and keeps their order, for
    // seven entries in all.
    widget.insertStringList({QStringLiteral("up"), QStringLiteral("down")}, 2);
    QCOMPARE(
        widget.items(),
        (QStringList{QStringLiteral("centre"), QStringLiteral("north"), QStringLiteral("up"), QStringLiteral("down"),
                     QStringLiteral("east"), QStringLiteral("south"), QStringLiteral("west")}));
    QCOMPARE(widget.count(), 7);
    QCOMPARE(widget.text(2), QStringLiteral("up"));
    // A row outside the list yields an empty string, below zero as well as past the end, so
    // callers need not check the range first.
    QVERIFY(widget.text(99).isEmpty());
    QVERIFY(widget.text(-1).isEmpty());
    QCOMPARE(changed.count(), 0);
}

void TestUxEditListWidget::insertStringListHonoursTheIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("negative appends") << -1
                                      << QStringList{QStringLiteral("north"), QStringLiteral("east"),
                                                     QStringLiteral("south"), QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("at the start") << 0
                                  << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("north"),
                                                 QStringLiteral("east"), QStringLiteral("south")};
    // The list has three entries, so 50 is beyond its end and gives the same result as a negative
    // index. An index in the middle is covered by settersAndInsertsEmitNothing().
    QTest::newRow("past the end appends")
        << 50
        << QStringList{QStringLiteral("north"), QStringLiteral("east"), QStringLiteral("south"), QStringLiteral("a"),
                       QStringLiteral("b")};
}

void TestUxEditListWidget::insertStringListHonoursTheIndex()
{
    QFETCH(int, index);
    QFETCH(QStringList, expected);
    UxEditListWidget widget;
    widget.setItems(threeEntries);
    widget.insertStringList({QStringLiteral("a"), QStringLiteral("b")}, index);
    QCOMPARE(widget.items(), expected);
}

void TestUxEditListWidget::clearEmitsChanged()
{
    UxEditListWidget widget;
    widget.setItems(threeEntries);
    widget.lineEdit()->setText(QStringLiteral("draft"));
    QSignalSpy changed(&widget, &UxEditListWidget::changed);
    // Unlike setItems() and the inserts, clear() does emit changed, once for the whole list rather
    // than once per entry. It also discards text that was typed but not yet added.
    widget.clear();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(widget.count(), 0);
    QVERIFY(widget.lineEdit()->text().isEmpty());
}

void TestUxEditListWidget::buttonSetsCreateAndDeleteButtons_data()
{
    QTest::addColumn<int>("buttons");
    QTest::newRow("none") << 0;
    QTest::newRow("add") << int(UxEditListWidget::Add);
    QTest::newRow("remove and up-down") << int(UxEditListWidget::Remove | UxEditListWidget::UpDown);
    QTest::newRow("all") << int(UxEditListWidget::All);
}

void TestUxEditListWidget::buttonSetsCreateAndDeleteButtons()
{
    QFETCH(int, buttons);
    const UxEditListWidget::Buttons set(buttons);
    UxEditListWidget widget(UxEditListWidget::CustomEditor(), nullptr, false, set);
    auto check = [&widget](UxEditListWidget::Buttons expected) {
        QCOMPARE(widget.buttons(), expected);
        QCOMPARE(widget.addButton() != nullptr, bool(expected & UxEditListWidget::Add));
        QCOMPARE(widget.removeButton() != nullptr, bool(expected & UxEditListWidget::Remove));
        QCOMPARE(widget.upButton() != nullptr, bool(expected & UxEditListWidget::UpDown));
        QCOMPARE(widget.downButton() != nullptr, bool(expected & UxEditListWidget::UpDown));
        // UpDown is one flag but stands for two buttons, hence the factor of two; Remove with
        // UpDown gives 0 + 1 + 2 = 3. Events are not processed before this count, so buttons taken
        // out of the set must be deleted by the time setButtons() returns.
        QCOMPARE(widget.findChildren<QPushButton *>().size(),
                 int(bool(expected & UxEditListWidget::Add)) + int(bool(expected & UxEditListWidget::Remove))
                     + 2 * int(bool(expected & UxEditListWidget::UpDown)));
    };
    check(set);
    // Flipping the set, masked with All to keep out unknown bits, makes one call create and delete
    // buttons at once. Starting from Add alone, the result is Remove with UpDown.
    widget.setButtons(~set & UxEditListWidget::All);
    check(~set & UxEditListWidget::All);
    // Whatever buttons exist, the list still works.
    widget.setItems(threeEntries);
    selectRow(&widget, 1);
    widget.lineEdit()->setText(QStringLiteral("west"));
    // The slots are called directly because the row's buttons may not exist, and they must cope
    // with null button pointers. The count is only bounded from above, as a removal may or may not
    // have taken place by then.
    QMetaObject::invokeMethod(&widget, "moveItemUp");
    QMetaObject::invokeMethod(&widget, "addItem");
    QMetaObject::invokeMethod(&widget, "removeItem");
    QVERIFY(widget.count() <= 3);
}

void TestUxEditListWidget::comboEditorIsUsed()
{
    auto *combo = new QComboBox;
    combo->setEditable(true);
    combo->addItems({QStringLiteral("red"), QStringLiteral("green")});
    UxEditListWidget widget(UxEditListWidget::CustomEditor(combo), nullptr, true);
    // The widget becomes the combo's parent and so deletes it; that is why the combo is created on
    // the heap with no parent. Its line edit exists because setEditable(true) was called before
    // the hand-over.
    QCOMPARE(combo->parentWidget(), &widget);
    QCOMPARE(widget.lineEdit(), combo->lineEdit());
    QSignalSpy added(&widget, &UxEditListWidget::added);
    combo->setCurrentIndex(1);
    QVERIFY(widget.addButton()->isEnabled());
    widget.addButton()->click();
    QCOMPARE(widget.items(), QStringList{QStringLiteral("green")});
    // Choosing the same item again puts "green" back into the editor. It is now in the list and
    // the check is on, so Add stays disabled.
    combo->setCurrentIndex(1);
    QVERIFY(!widget.addButton()->isEnabled());
    QCOMPARE(added.count(), 1);
}

void TestUxEditListWidget::replacingAComboEditorDeletesItOnce_data()
{
    QTest::addColumn<bool>("byAnotherCombo");
    QTest::newRow("by another combo") << true;
    QTest::newRow("by the default editor") << false;
}

void TestUxEditListWidget::replacingAComboEditorDeletesItOnce()
{
    QFETCH(bool, byAnotherCombo);
    auto *first = new QComboBox;
    first->setEditable(true);
    UxEditListWidget widget{UxEditListWidget::CustomEditor(first)};
    QPointer<QComboBox> firstGuard(first);
    // The line edit is a child of the combo, so deleting the combo deletes it too. The guards turn
    // null on deletion, which shows that both objects are gone; deleting the line edit separately
    // afterwards would be a double delete.
    QPointer<QLineEdit> firstEdit(widget.lineEdit());
    QVERIFY(firstEdit);

    QComboBox *second = nullptr;
    if (byAnotherCombo) {
        second = new QComboBox;
        second->setEditable(true);
        widget.setCustomEditor(UxEditListWidget::CustomEditor(second));
        QCOMPARE(widget.lineEdit(), second->lineEdit());
    } else {
        widget.setCustomEditor(UxEditListWidget::CustomEditor());
        QCOMPARE(widget.lineEdit()->parentWidget(), &widget);
    }
    // The event loop has not run since the replacement, so the old editor has to be deleted at
    // once and not through deleteLater().
    QVERIFY(!firstGuard);
    QVERIFY(!firstEdit);
    // The new editor is wired up: typing enables Add, Return adds.
    widget.show();
    QVERIFY(QTest::qWaitForWindowActive(&widget));
    widget.lineEdit()->setFocus();
    QTest::keyClicks(widget.lineEdit(), QStringLiteral("teal"));
    QVERIFY(widget.addButton()->isEnabled());
    QTest::keyClick(widget.lineEdit(), Qt::Key_Return);
    QCOMPARE(widget.items(), QStringList{QStringLiteral("teal")});
    // And replaced once more, back to a combo.
    auto *third = new QComboBox;
    third->setEditable(true);
    widget.setCustomEditor(UxEditListWidget::CustomEditor(third));
    QCOMPARE(widget.findChildren<QComboBox *>().size(), 1);
    // The one line edit found belongs to the third combo, so the plain or combo editor used before
    // it has left nothing behind.
    QCOMPARE(widget.findChildren<QLineEdit *>().size(), 1);
}

void TestUxEditListWidget::reinstallingTheSameEditorKeepsIt()
{
    auto *combo = new QComboBox;
    combo->setEditable(true);
    UxEditListWidget widget{UxEditListWidget::CustomEditor(combo)};
    QSignalSpy changed(&widget, &UxEditListWidget::changed);
    // Passing the installed editor again must not run the usual replacement, which would delete
    // the very combo being installed.
    widget.setCustomEditor(UxEditListWidget::CustomEditor(combo));
    QCOMPARE(widget.lineEdit(), combo->lineEdit());
    QCOMPARE(widget.findChildren<QComboBox *>().size(), 1);
    // Connected once: one edit of a selected entry reports one change.
    widget.setItems(threeEntries);
    selectRow(&widget, 0);
    widget.lineEdit()->setText(QStringLiteral("northwest"));
    QCOMPARE(widget.text(0), QStringLiteral("northwest"));
    // Filling the list and selecting a row report nothing, so the single change comes from
    // setText(). Signals connected a second time on reinstalling would make it two.
    QCOMPARE(changed.count(), 1);
}

void TestUxEditListWidget::editorWithoutLineEditFallsBackToPlainEditor()
{
    // A combo that is not editable has no line edit and cannot serve as the editor. It stays with
    // the caller, here on the stack and without a parent; a widget that adopted it would try to
    // delete a stack object.
    QComboBox fixed;
    fixed.addItems({QStringLiteral("one"), QStringLiteral("two")});
    UxEditListWidget widget{UxEditListWidget::CustomEditor(&fixed)};
    QVERIFY(widget.lineEdit());
    QCOMPARE(widget.lineEdit()->parentWidget(), &widget);
    QVERIFY(!fixed.parentWidget());
    QTest::keyClicks(widget.lineEdit(), QStringLiteral("three"));
    QVERIFY(widget.addButton()->isEnabled());
}

void TestUxEditListWidget::emptyAndDuplicateEntriesAreHeld()
{
    UxEditListWidget widget;
    widget.setItems({QString(), QStringLiteral("same"), QStringLiteral("same")});
    QCOMPARE(widget.count(), 3);
    selectRow(&widget, 0);
    QVERIFY(widget.lineEdit()->text().isEmpty());
    // An empty entry can be held and selected, but its empty text in the editor still does not
    // enable Add.
    QVERIFY(!widget.addButton()->isEnabled());
    selectRow(&widget, 2);
    QCOMPARE(widget.lineEdit()->text(), QStringLiteral("same"));
    widget.removeButton()->click();
    // Removing goes by the selected row and not by its text, so one of the two equal entries
    // remains.
    QCOMPARE(widget.items(), (QStringList{QString(), QStringLiteral("same")}));
}

void TestUxEditListWidget::hugeListChecksEveryEntry()
{
    UxEditListWidget widget(UxEditListWidget::CustomEditor(), nullptr, true);
    QStringList many;
    for (int i = 0; i < 100000; ++i)
        many << QStringLiteral("item %1").arg(i);
    widget.setItems(many);
    // This text equals the last of the 100000 entries, so a search that looks at only part of the
    // list would miss it.
    widget.lineEdit()->setText(QStringLiteral("item 99999"));
    QVERIFY(!widget.addButton()->isEnabled());
    // The list holds "item 10000", which is a prefix of this text, so entries have to be compared
    // whole for Add to become enabled.
    widget.lineEdit()->setText(QStringLiteral("item 100000"));
    QVERIFY(widget.addButton()->isEnabled());
    widget.addButton()->click();
    QCOMPARE(widget.count(), 100001);
    QCOMPARE(widget.text(0), QStringLiteral("item 100000"));
}

void TestUxEditListWidget::widgetIsAccessible()
{
    UxEditListWidget widget;
    widget.setItems(threeEntries);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // The interface belongs to Qt's accessibility cache and must not be deleted here.
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(widget.listView());
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Entries"));
    QCOMPARE(list->childCount(), 3);
    QAccessibleInterface *edit = QAccessible::queryAccessibleInterface(widget.lineEdit());
    QCOMPARE(edit->role(), QAccessible::EditableText);
    QCOMPARE(edit->text(QAccessible::Name), QStringLiteral("New entry"));
    QAccessibleInterface *add = QAccessible::queryAccessibleInterface(widget.addButton());
    QCOMPARE(add->role(), QAccessible::Button);
    // The accessible name comes without the mnemonic marker that is part of the button's text.
    QCOMPARE(add->text(QAccessible::Name), QStringLiteral("Add"));
    QVERIFY(add->state().disabled);
    widget.lineEdit()->setText(QStringLiteral("west"));
    QVERIFY(!add->state().disabled);
    add->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The accessible press is an animated click that completes from the event loop, so the count
    // is polled until "west" has joined the three entries.
    QTRY_COMPARE(widget.count(), 4);
}

// QTEST_MAIN supplies the application object the widgets need. The moc file is included because
// the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestUxEditListWidget)
#include "tst_uxeditlistwidget.moc"
