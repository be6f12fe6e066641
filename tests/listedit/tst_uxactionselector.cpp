/*
 * Drives a widget that moves items between an available and a selected list, by button, mouse, key
 * and accessibility action, and checks the lists, signals, focus and button states that result.
 * SelectorFixture gives most tests a shown selector with known items, and its select() sets up
 * what the next move acts on. Functions ending in _data supply the rows for the test of the same
 * name. Around each run, init() makes unexpected warnings fail and cleanup() demands that no
 * top-level widget is left, so selectors have to be destroyed before their test returns.
 */
#include <UxActionSelector>

#include "testicontheme.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace
{
// Keeps the row order, so comparing the result checks the order of the items as well as their
// presence.
QStringList texts(const QListWidget *list)
{
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result << list->item(row)->text();
    return result;
}

// A shown selector with "Delta", "Alpha", "Charlie", "Bravo" available and "One", "Two", "Three"
// selected.
struct SelectorFixture
{
    // The available names are deliberately out of alphabetical order, which makes a sorted
    // insertion visible. Extended selection lets select() mark several items at once.
    SelectorFixture()
    {
        selector.availableListWidget()->addItems(
            {QStringLiteral("Delta"), QStringLiteral("Alpha"), QStringLiteral("Charlie"), QStringLiteral("Bravo")});
        selector.selectedListWidget()->addItems(
            {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
        selector.availableListWidget()->setSelectionMode(QAbstractItemView::ExtendedSelection);
        selector.selectedListWidget()->setSelectionMode(QAbstractItemView::ExtendedSelection);
        selector.resize(500, 300);
        selector.show();
    }

    QListWidget *available() const { return selector.availableListWidget(); }
    QListWidget *selected() const { return selector.selectedListWidget(); }
    QToolButton *button(const char *name) const { return selector.findChild<QToolButton *>(QLatin1String(name)); }
    // Replaces the selection but leaves the current item alone, so tests set the two
    // independently. Each name must be in the list, because constFirst() needs a match.
    void select(QListWidget *list, const QStringList &names) const
    {
        list->clearSelection();
        for (const QString &name : names)
            list->findItems(name, Qt::MatchExactly).constFirst()->setSelected(true);
    }

    UxActionSelector selector;
};
}

// Qt Test runs the private slots as test functions in the order of their declaration, with init()
// and cleanup() around each one and around each of its data rows.
class TestUxActionSelector : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void newSelectorHasCaptionsAndDisabledButtons();
    void addMovesSelectionByPolicy_data();
    void addMovesSelectionByPolicy();
    void removeSortsTheAvailableList();
    void upAndDownReorderTheSelectedList();
    void buttonsFollowTheSelection();
    void doubleClickMovesWhenAllowed_data();
    void doubleClickMovesWhenAllowed();
    void returnMovesTheCurrentItem();
    void controlArrowsMoveItems_data();
    void controlArrowsMoveItems();
    void keyboardCanBeTurnedOff();
    void controlWithOtherKeysPropagates();
    void buttonSettersChangeOnlyValidButtons();
    void upDownButtonsCanBeHidden();
    void iconsFollowLayoutDirection_data();
    void iconsFollowLayoutDirection();
    void hugeListsMoveWithoutLoss();
    void selectorIsAccessible();
};

void TestUxActionSelector::init()
{
    // The negative lookahead matches any message that does not begin with "This plugin does not
    // support", so only those platform notices are let through. The setting ends with the test
    // function, hence its place in init().
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!This plugin does not support)")));
}

void TestUxActionSelector::cleanup()
{
    // Comes before the check, since a failing QVERIFY returns at once and the direction would then
    // carry over into the next test.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    // A selector or window that outlives its test is reported here, next to the test that left it
    // behind.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestUxActionSelector::newSelectorHasCaptionsAndDisabledButtons()
{
    UxActionSelector selector;
    QCOMPARE(selector.availableLabel(), QStringLiteral("&Available:"));
    QCOMPARE(selector.selectedLabel(), QStringLiteral("&Selected:"));
    QVERIFY(selector.moveOnDoubleClick());
    QVERIFY(selector.keyboardEnabled());
    QVERIFY(selector.showUpDownButtons());
    QCOMPARE(selector.availableInsertionPolicy(), UxActionSelector::Sorted);
    QCOMPARE(selector.selectedInsertionPolicy(), UxActionSelector::BelowCurrent);
    const auto labels = selector.findChildren<QLabel *>();
    QCOMPARE(labels.size(), 2);
    // A label's buddy receives the focus when the label's mnemonic is pressed, so each caption has
    // to be tied to one of the lists.
    for (QLabel *label : labels)
        QVERIFY(label->buddy() == selector.availableListWidget() || label->buddy() == selector.selectedListWidget());
    const auto buttons = selector.findChildren<QToolButton *>();
    QCOMPARE(buttons.size(), 4);
    // Both lists are empty, so there is nothing that a button could move.
    for (QToolButton *button : buttons)
        QVERIFY(!button->isEnabled());
    // Auto-repeat lets a user hold the button down to move an item several rows.
    QVERIFY(selector.findChild<QToolButton *>(QStringLiteral("upButton"))->autoRepeat());
    selector.setAvailableLabel(QStringLiteral("&Unused:"));
    QCOMPARE(selector.availableLabel(), QStringLiteral("&Unused:"));
}

// Each row pairs a policy with the whole selected list expected after the move, which also fixes
// where the old items end up.
void TestUxActionSelector::addMovesSelectionByPolicy_data()
{
    QTest::addColumn<UxActionSelector::InsertionPolicy>("policy");
    QTest::addColumn<QStringList>("expected");
    // "Two" is current in the selected list; Delta, Alpha and Charlie move in that order.
    QTest::newRow("below current") << UxActionSelector::BelowCurrent
                                   << QStringList{QStringLiteral("One"),     QStringLiteral("Two"),
                                                  QStringLiteral("Delta"),   QStringLiteral("Alpha"),
                                                  QStringLiteral("Charlie"), QStringLiteral("Three")};
    // Putting each item at row 0 in turn reverses them: Delta, then Alpha above it, then Charlie
    // on top.
    QTest::newRow("at top") << UxActionSelector::AtTop
                            << QStringList{QStringLiteral("Charlie"), QStringLiteral("Alpha"), QStringLiteral("Delta"),
                                           QStringLiteral("One"),     QStringLiteral("Two"),   QStringLiteral("Three")};
    QTest::newRow("at bottom") << UxActionSelector::AtBottom
                               << QStringList{QStringLiteral("One"),   QStringLiteral("Two"),
                                              QStringLiteral("Three"), QStringLiteral("Delta"),
                                              QStringLiteral("Alpha"), QStringLiteral("Charlie")};
    // The items already there are sorted too: "One", "Two", "Three" ends up with "Three" before
    // "Two".
    QTest::newRow("sorted") << UxActionSelector::Sorted
                            << QStringList{QStringLiteral("Alpha"), QStringLiteral("Charlie"), QStringLiteral("Delta"),
                                           QStringLiteral("One"),   QStringLiteral("Three"),   QStringLiteral("Two")};
}

void TestUxActionSelector::addMovesSelectionByPolicy()
{
    QFETCH(UxActionSelector::InsertionPolicy, policy);
    QFETCH(QStringList, expected);
    SelectorFixture f;
    // QApplication::focusWidget() reports a widget only while its window is active, and the last
    // check depends on it.
    QVERIFY(QTest::qWaitForWindowActive(&f.selector));
    f.selector.setSelectedInsertionPolicy(policy);
    // NoUpdate makes "Two" current without selecting it, so the row serves as the insertion point
    // alone.
    f.selected()->setCurrentRow(1, QItemSelectionModel::NoUpdate);
    // The names are given in row order, so the moving order expected below is both the row order
    // and the order of selection.
    f.select(f.available(), {QStringLiteral("Delta"), QStringLiteral("Alpha"), QStringLiteral("Charlie")});
    QSignalSpy added(&f.selector, &UxActionSelector::added);
    QVERIFY(f.button("addButton")->isEnabled());
    f.button("addButton")->click();
    QCOMPARE(texts(f.selected()), expected);
    QCOMPARE(texts(f.available()), QStringList{QStringLiteral("Bravo")});
    // One signal is expected per item, not one per click, and in the order in which the items
    // move.
    QCOMPARE(added.count(), 3);
    QCOMPARE(added.at(0).at(0).value<QListWidgetItem *>()->text(), QStringLiteral("Delta"));
    QCOMPARE(added.at(2).at(0).value<QListWidgetItem *>()->text(), QStringLiteral("Charlie"));
    // The item moved last becomes current in the target list, and the focus follows it there.
    QCOMPARE(f.selected()->currentItem()->text(), QStringLiteral("Charlie"));
    QCOMPARE(QApplication::focusWidget(), f.selected());
}

void TestUxActionSelector::removeSortsTheAvailableList()
{
    SelectorFixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.selector));
    // "Two" is selected before "One", yet the expected result is alphabetical. The four names
    // already available, which start with "Delta", are put in order as well.
    f.select(f.selected(), {QStringLiteral("Two"), QStringLiteral("One")});
    QSignalSpy removed(&f.selector, &UxActionSelector::removed);
    f.button("removeButton")->click();
    QCOMPARE(texts(f.available()),
             (QStringList{QStringLiteral("Alpha"), QStringLiteral("Bravo"), QStringLiteral("Charlie"),
                          QStringLiteral("Delta"), QStringLiteral("One"), QStringLiteral("Two")}));
    QCOMPARE(texts(f.selected()), QStringList{QStringLiteral("Three")});
    QCOMPARE(removed.count(), 2);
    QCOMPARE(QApplication::focusWidget(), f.available());
}

// Follows "Three" from the bottom to the top and one step back, selecting it anew before each move
// so that the outcome does not depend on what selection a move leaves behind.
void TestUxActionSelector::upAndDownReorderTheSelectedList()
{
    SelectorFixture f;
    QSignalSpy up(&f.selector, &UxActionSelector::movedUp);
    QSignalSpy down(&f.selector, &UxActionSelector::movedDown);
    f.select(f.selected(), {QStringLiteral("Three")});
    f.button("upButton")->click();
    QCOMPARE(texts(f.selected()), (QStringList{QStringLiteral("One"), QStringLiteral("Three"), QStringLiteral("Two")}));
    QCOMPARE(up.count(), 1);
    QCOMPARE(up.at(0).at(0).value<QListWidgetItem *>()->text(), QStringLiteral("Three"));
    QCOMPARE(f.selected()->currentItem()->text(), QStringLiteral("Three"));
    f.select(f.selected(), {QStringLiteral("Three")});
    // The second step up takes the list from One, Three, Two to Three, One, Two.
    f.button("upButton")->click();
    QCOMPARE(texts(f.selected()).constFirst(), QStringLiteral("Three"));
    // At the top, Up has nothing to do.
    f.select(f.selected(), {QStringLiteral("Three")});
    QVERIFY(!f.button("upButton")->isEnabled());
    // The key must respect the same limit as the disabled button, so the count stays at the 2
    // moves made by clicks.
    QTest::keyClick(f.selected(), Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(up.count(), 2);
    f.select(f.selected(), {QStringLiteral("Three")});
    // One step down from the top gives One, Three, Two again, which leaves "Two" as the last row.
    f.button("downButton")->click();
    QCOMPARE(texts(f.selected()), (QStringList{QStringLiteral("One"), QStringLiteral("Three"), QStringLiteral("Two")}));
    QCOMPARE(down.count(), 1);
    f.select(f.selected(), {QStringLiteral("Two")});
    // "Two" has no row below it, so the count of downward moves stays at 1.
    QTest::keyClick(f.selected(), Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(down.count(), 1);
}

// Add depends on the available list, the other three buttons on the selected list. Selecting its
// first, middle and last row in turn covers both ends, where one direction is closed.
void TestUxActionSelector::buttonsFollowTheSelection()
{
    SelectorFixture f;
    f.select(f.available(), {QStringLiteral("Alpha")});
    QVERIFY(f.button("addButton")->isEnabled());
    QVERIFY(!f.button("removeButton")->isEnabled());
    f.select(f.selected(), {QStringLiteral("One")});
    QVERIFY(f.button("removeButton")->isEnabled());
    QVERIFY(!f.button("upButton")->isEnabled());
    QVERIFY(f.button("downButton")->isEnabled());
    f.select(f.selected(), {QStringLiteral("Two")});
    QVERIFY(f.button("upButton")->isEnabled());
    QVERIFY(f.button("downButton")->isEnabled());
    f.select(f.selected(), {QStringLiteral("Three")});
    QVERIFY(f.button("upButton")->isEnabled());
    QVERIFY(!f.button("downButton")->isEnabled());
    f.available()->clearSelection();
    f.selected()->clearSelection();
    // Passing the name to QVERIFY2 makes a failure say which button was still enabled.
    for (const char *name : {"addButton", "removeButton", "upButton", "downButton"})
        QVERIFY2(!f.button(name)->isEnabled(), name);
}

void TestUxActionSelector::doubleClickMovesWhenAllowed_data()
{
    QTest::addColumn<bool>("allowed");
    QTest::newRow("allowed") << true;
    QTest::newRow("not allowed") << false;
}

// The pointer to "Alpha" is used throughout because the item itself changes lists and is not
// replaced by a copy; listWidget() tells which list holds it.
void TestUxActionSelector::doubleClickMovesWhenAllowed()
{
    QFETCH(bool, allowed);
    SelectorFixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.selector));
    f.selector.setMoveOnDoubleClick(allowed);
    QSignalSpy added(&f.selector, &UxActionSelector::added);
    QSignalSpy removed(&f.selector, &UxActionSelector::removed);
    QListWidgetItem *alpha = f.available()->findItems(QStringLiteral("Alpha"), Qt::MatchExactly).constFirst();
    // visualItemRect() works in viewport coordinates, so the clicks go to the viewport and not to
    // the list widget.
    const QPoint point = f.available()->visualItemRect(alpha).center();
    // A click first, as a user's double click starts with one.
    QTest::mouseClick(f.available()->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(f.available()->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QCOMPARE(added.count(), allowed ? 1 : 0);
    QCOMPARE(alpha->listWidget(), allowed ? f.selected() : f.available());
    // With moving switched off, "Alpha" never reached the selected list, so there is no way back
    // to test.
    if (!allowed)
        return;
    // Back again: into the sorted available list.
    const QPoint back = f.selected()->visualItemRect(alpha).center();
    QTest::mouseClick(f.selected()->viewport(), Qt::LeftButton, Qt::NoModifier, back);
    QTest::mouseDClick(f.selected()->viewport(), Qt::LeftButton, Qt::NoModifier, back);
    QCOMPARE(removed.count(), 1);
    // "Alpha" was the second row at the start; its return leaves the whole list sorted.
    QCOMPARE(texts(f.available()),
             (QStringList{QStringLiteral("Alpha"), QStringLiteral("Bravo"), QStringLiteral("Charlie"),
                          QStringLiteral("Delta")}));
}

// Sends an item over with Return and back with the keypad's Enter, which Qt reports as a different
// key.
void TestUxActionSelector::returnMovesTheCurrentItem()
{
    SelectorFixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.selector));
    // Return has to work even when double clicks move nothing.
    f.selector.setMoveOnDoubleClick(false);
    QSignalSpy added(&f.selector, &UxActionSelector::added);
    // Row 2 is "Charlie". With "One" current in the other list, the default policy places it
    // directly below, at row 1.
    f.available()->setCurrentRow(2);
    f.selected()->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    QTest::keyClick(f.available(), Qt::Key_Return);
    QCOMPARE(added.count(), 1);
    QCOMPARE(texts(f.selected()),
             (QStringList{QStringLiteral("One"), QStringLiteral("Charlie"), QStringLiteral("Two"),
                          QStringLiteral("Three")}));
    QCOMPARE(f.selected()->currentItem()->text(), QStringLiteral("Charlie"));
    QCOMPARE(QApplication::focusWidget(), f.selected());
    QSignalSpy removed(&f.selector, &UxActionSelector::removed);
    // Needs no new setup, since the move just made "Charlie" current in the selected list.
    QTest::keyClick(f.selected(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(texts(f.available()).constFirst(), QStringLiteral("Alpha"));
    QCOMPARE(f.available()->count(), 4);
}

void TestUxActionSelector::controlArrowsMoveItems_data()
{
    QTest::addColumn<bool>("inList");
    QTest::newRow("in a list") << true;
    QTest::newRow("on the selector") << false;
}

// The target stays the same for all three keys. In the first data row even Up and Left go to the
// available list, yet they must act on the selected one, so the arrow decides and not the list
// that gets the key.
void TestUxActionSelector::controlArrowsMoveItems()
{
    QFETCH(bool, inList);
    SelectorFixture f;
    QWidget *target = inList ? static_cast<QWidget *>(f.available()) : static_cast<QWidget *>(&f.selector);
    QSignalSpy added(&f.selector, &UxActionSelector::added);
    QSignalSpy removed(&f.selector, &UxActionSelector::removed);
    QSignalSpy up(&f.selector, &UxActionSelector::movedUp);
    // At the bottom "Bravo" lands in row 3, which leaves room for the step up.
    f.selector.setSelectedInsertionPolicy(UxActionSelector::AtBottom);
    f.select(f.available(), {QStringLiteral("Bravo")});
    QTest::keyClick(target, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(added.count(), 1);
    QCOMPARE(f.available()->count(), 3);
    // Selecting "Bravo" alone makes sure that the next key moves this item and no other.
    f.select(f.selected(), {QStringLiteral("Bravo")});
    QTest::keyClick(target, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(up.count(), 1);
    f.select(f.selected(), {QStringLiteral("Bravo")});
    QTest::keyClick(target, Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(f.available()->count(), 4);
}

// Everything a move needs is in place, so the unchanged lists can only come from the switch.
void TestUxActionSelector::keyboardCanBeTurnedOff()
{
    SelectorFixture f;
    f.selector.setKeyboardEnabled(false);
    QSignalSpy added(&f.selector, &UxActionSelector::added);
    f.select(f.available(), {QStringLiteral("Bravo")});
    // Row 3 is "Bravo", already selected for Ctrl+Right; being current as well, it would also be
    // the item that Return moves.
    f.available()->setCurrentRow(3, QItemSelectionModel::NoUpdate);
    QTest::keyClick(f.available(), Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(&f.selector, Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(f.available(), Qt::Key_Return);
    QCOMPARE(added.count(), 0);
    QCOMPARE(f.available()->count(), 4);
}

// Sends the events itself to read their accepted flag afterwards. An ignored key travels on to the
// parent window, which ignores it too, so the flag is still clear at the end.
void TestUxActionSelector::controlWithOtherKeysPropagates()
{
    QWidget window;
    // The window owns the selector and deletes it on leaving the function.
    auto *selector = new UxActionSelector(&window);
    window.show();
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    QApplication::sendEvent(selector, &other);
    QVERIFY(!other.isAccepted());
    // Both lists are empty, so the key is claimed even when there is nothing to move.
    QKeyEvent move(QEvent::KeyPress, Qt::Key_Right, Qt::ControlModifier);
    QApplication::sendEvent(selector, &move);
    QVERIFY(move.isAccepted());
}

void TestUxActionSelector::buttonSettersChangeOnlyValidButtons()
{
    SelectorFixture f;
    f.selector.setButtonTooltip(QStringLiteral("Use"), UxActionSelector::ButtonAdd);
    // The tooltip setter also sets the button's text, which the check on invalid buttons below
    // relies on.
    QCOMPARE(f.button("addButton")->text(), QStringLiteral("Use"));
    QCOMPARE(f.button("addButton")->toolTip(), QStringLiteral("Use"));
    f.selector.setButtonWhatsThis(QStringLiteral("Moves the chosen entries down."), UxActionSelector::ButtonDown);
    QCOMPARE(f.button("downButton")->whatsThis(), QStringLiteral("Moves the chosen entries down."));
    // An icon made from a pixmap does not depend on any icon theme.
    QPixmap red(16, 16);
    red.fill(Qt::red);
    f.selector.setButtonIconSet(QIcon(red), UxActionSelector::ButtonRemove);
    QVERIFY(!f.button("removeButton")->icon().isNull());

    // Neither 4 nor -1 names a button. The calls must leave the texts alone, and a warning from
    // them would normally fail the test through init().
    const auto invalid = static_cast<UxActionSelector::MoveButton>(4);
    f.selector.setButtonTooltip(QStringLiteral("Nothing"), invalid);
    f.selector.setButtonWhatsThis(QStringLiteral("Nothing"), invalid);
    f.selector.setButtonIcon(QStringLiteral("go-up"), invalid);
    f.selector.setButtonIconSet(QIcon(red), static_cast<UxActionSelector::MoveButton>(-1));
    for (QToolButton *button : f.selector.findChildren<QToolButton *>()) {
        QVERIFY(button->text() != QStringLiteral("Nothing"));
        QVERIFY(button->whatsThis() != QStringLiteral("Nothing"));
    }
}

// isVisible() is true only when the window is shown too, which the fixture takes care of.
void TestUxActionSelector::upDownButtonsCanBeHidden()
{
    SelectorFixture f;
    QVERIFY(f.button("upButton")->isVisible());
    f.selector.setShowUpDownButtons(false);
    QVERIFY(!f.selector.showUpDownButtons());
    QVERIFY(!f.button("upButton")->isVisible());
    QVERIFY(!f.button("downButton")->isVisible());
    QVERIFY(f.button("addButton")->isVisible());
    f.selector.setShowUpDownButtons(true);
    QVERIFY(f.button("downButton")->isVisible());
}

// The two icon names swap between the directions, because the arrows have to point towards the
// list that the items go to.
void TestUxActionSelector::iconsFollowLayoutDirection_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QString>("addIcon");
    QTest::addColumn<QString>("removeIcon");
    QTest::newRow("left to right") << Qt::LeftToRight << QStringLiteral("go-next") << QStringLiteral("go-previous");
    QTest::newRow("right to left") << Qt::RightToLeft << QStringLiteral("go-previous") << QStringLiteral("go-next");
}

void TestUxActionSelector::iconsFollowLayoutDirection()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QString, addIcon);
    QFETCH(QString, removeIcon);
    // The theme and the direction are both set before the selector is built, so that it picks its
    // icons under them.
    TestIconTheme::install();
    QApplication::setLayoutDirection(direction);
    {
        // The inner block destroys the selector while the theme is still installed.
        UxActionSelector selector;
        QCOMPARE(selector.findChild<QToolButton *>(QStringLiteral("addButton"))->icon().name(), addIcon);
        QCOMPARE(selector.findChild<QToolButton *>(QStringLiteral("removeButton"))->icon().name(), removeIcon);
        selector.setButtonIcon(QStringLiteral("dialog-ok"), UxActionSelector::ButtonUp);
        QCOMPARE(selector.findChild<QToolButton *>(QStringLiteral("upButton"))->icon().name(),
                 QStringLiteral("dialog-ok"));
    }
    TestIconTheme::uninstall();
}

// Selecting every other row gives 2500 separate pieces instead of one block, so the row numbers
// shift with each item taken out.
void TestUxActionSelector::hugeListsMoveWithoutLoss()
{
    UxActionSelector selector;
    QStringList names;
    // Padding to five digits makes the alphabetical order equal to the numerical one: "Entry
    // 00002" comes before "Entry 00010".
    for (int i = 0; i < 5000; ++i)
        names << QStringLiteral("Entry %1").arg(i, 5, 10, QLatin1Char('0'));
    selector.availableListWidget()->addItems(names);
    selector.availableListWidget()->setSelectionMode(QAbstractItemView::MultiSelection);
    for (int row = 0; row < 5000; row += 2)
        selector.availableListWidget()->item(row)->setSelected(true);
    QSignalSpy added(&selector, &UxActionSelector::added);
    selector.findChild<QToolButton *>(QStringLiteral("addButton"))->click();
    QCOMPARE(added.count(), 2500);
    QCOMPARE(selector.selectedListWidget()->count(), 2500);
    QCOMPARE(selector.availableListWidget()->count(), 2500);
    QCOMPARE(selector.selectedListWidget()->item(0)->text(), QStringLiteral("Entry 00000"));
    // The last selected row is 4998, the 2500th even number counted from 0, so it ends at row 2499
    // if the order is kept.
    QCOMPARE(selector.selectedListWidget()->item(2499)->text(), QStringLiteral("Entry 04998"));
}

void TestUxActionSelector::selectorIsAccessible()
{
    SelectorFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.selector));
    QAccessibleInterface *available = QAccessible::queryAccessibleInterface(f.available());
    QVERIFY(available);
    QCOMPARE(available->role(), QAccessible::List);
    // The accessible name is the caption "&Available:" without its mnemonic mark.
    QCOMPARE(available->text(QAccessible::Name), QStringLiteral("Available:"));
    const QList<QPair<const char *, QString>> buttons = {{"addButton", QStringLiteral("Add")},
                                                         {"removeButton", QStringLiteral("Remove")},
                                                         {"upButton", QStringLiteral("Move Up")},
                                                         {"downButton", QStringLiteral("Move Down")}};
    for (const auto &entry : buttons) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(f.button(entry.first));
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->text(QAccessible::Name), entry.second);
        // Nothing is selected yet, so assistive tools must see the buttons as disabled.
        QVERIFY(iface->state().disabled);
    }
    f.select(f.available(), {QStringLiteral("Alpha")});
    QAccessibleInterface *add = QAccessible::queryAccessibleInterface(f.button("addButton"));
    QVERIFY(!add->state().disabled);
    // Presses the button as a screen reader would. The check after it keeps the event loop running
    // until the 3 original items have become 4, so the press may take effect late.
    add->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(f.selected()->count(), 4);
}

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestUxActionSelector)
#include "tst_uxactionselector.moc"
