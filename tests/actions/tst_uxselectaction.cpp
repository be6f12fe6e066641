/*
 * Tests the select action, which offers one list of choices as a menu and, in tool bars, as combo
 * boxes or menu buttons, and its two relatives for font families and font sizes. Most tests change
 * one side, the action or a widget, and read the result from the other, along with the signals
 * that were or were not sent. A shown tool bar and a log of the three report signals are shared
 * helpers for this. Choices are QAction objects, so many checks are about who owns them and
 * whether they are deleted now, later or not at all.
 */
#include <UxFontAction>
#include <UxFontSizeAction>
#include <UxSelectAction>

#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// Records the three report signals of a select action in the order they come.
struct TriggerLog
{
    // The lambdas hold the address of this object, so a log must not be copied or moved once it is
    // connected. The action serves as the context object, which ends the connections together with
    // it.
    explicit TriggerLog(UxSelectAction *action)
    {
        // The raw text of the choice is kept here, so a choice "&Medium" gives "action:&Medium",
        // whereas the text signal delivers "Medium". A null action is logged as "null" and not
        // dereferenced.
        QObject::connect(action, &UxSelectAction::actionTriggered, action,
                         [this](QAction *a) { entries.append(u"action:"_s + (a ? a->text() : u"null"_s)); });
        QObject::connect(action, &UxSelectAction::indexTriggered, action,
                         [this](int i) { entries.append(u"index:"_s + QString::number(i)); });
        QObject::connect(action, &UxSelectAction::textTriggered, action,
                         [this](const QString &t) { entries.append(u"text:"_s + t); });
    }
    QStringList entries;
};

// A shown tool bar in a window that holds one select action.
struct ToolBarFixture
{
    // The tool bar asks the action for its widget inside addAction(), so the tool bar mode at that
    // moment decides what is made. Choices may be set before or after; the combo box follows.
    explicit ToolBarFixture(UxSelectAction *action)
    {
        toolBar = new QToolBar(&window);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(toolBar);
        toolBar->addAction(action);
        window.show();
    }
    // Gives null if the tool bar holds something other than a combo box for the action, such as
    // the button of the menu mode.
    QComboBox *combo(QAction *action) const { return qobject_cast<QComboBox *>(toolBar->widgetForAction(action)); }

    QWidget window;
    // A child of the window, which deletes it; the pointer is only for access.
    QToolBar *toolBar = nullptr;
};

// Builds the list expected of a font action limited to smoothly scalable families. The
// case-sensitive sort is needed because the lists are compared in order.
QStringList sortedSmooth()
{
    QStringList families;
    for (const QString &family : QFontDatabase::families()) {
        if (QFontDatabase::isSmoothlyScalable(family))
            families.append(family);
    }
    families.sort(Qt::CaseSensitive);
    return families;
}

// A separator row comes out as an empty string, which is why expected lists contain QString() in
// its place.
QStringList comboTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.append(combo->itemText(i));
    return texts;
}

// Fails the running test unless combo lists exactly the choices of action, row by row.
void compareComboWithChoices(const QComboBox *combo, const UxSelectAction &action)
{
    // Separators are part of this list and take up a row like the choices do, so row numbers and
    // choice indexes agree.
    const QList<QAction *> choices = action.actions();
    const QStringList texts = action.items();
    // A failed QCOMPARE leaves only this helper, not the test that called it. A caller that cannot
    // go on has to ask QTest::currentTestFailed(). The sizes come first because the loop uses the
    // row as an index into both lists.
    QCOMPARE(combo->count(), choices.size());
    // The enabled state of a row can be read only through the items of a QStandardItemModel, so
    // the combo box has to use that kind of model.
    auto *model = qobject_cast<QStandardItemModel *>(combo->model());
    QVERIFY(model);
    for (int row = 0; row < combo->count(); ++row) {
        const QAction *choice = choices.at(row);
        // Each row carries a pointer to its choice under Qt::UserRole; this ties a row to one
        // QAction even when two texts are equal.
        QCOMPARE(combo->itemData(row, Qt::UserRole).value<QAction *>(), choice);
        QCOMPARE(combo->itemText(row), texts.at(row));
        QCOMPARE(combo->itemIcon(row).isNull(), choice->icon().isNull());
        QCOMPARE(model->item(row)->isEnabled(), choice->isEnabled());
    }
    // Both sides use -1 for no selection, so this also holds when nothing is current.
    QCOMPARE(combo->currentIndex(), action.currentItem());
    QCOMPARE(combo->currentText(), action.currentText());
}

// The icon only has to be non-null, so that a row that lost it can be told from one that never had
// it.
QIcon swatch()
{
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}
}

class TestUxSelectAction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void enabledWhileItHasChoices();
    void choicesGoWithTheirOwner();
    void setItemsMakesChoicesAndSeparators_data();
    void setItemsMakesChoicesAndSeparators();
    void textsDropAcceleratorMarkers_data();
    void textsDropAcceleratorMarkers();
    void changeItemEscapesOnlyWithoutMenuAccelerators_data();
    void changeItemEscapesOnlyWithoutMenuAccelerators();
    void changeItemRefusesIndexOutOfRange();
    void actionLookupHonoursCase();
    void setCurrentActionRefusesUnsuitableActions();
    void comboPickEmitsThreeSignalsOnceInOrder();
    void programmaticSelectionEmitsNothingButMovesCombo();
    void comboFollowsInsertedChangedAndRemovedChoices();
    void comboRebuiltAtOnceMatchesChoices_data();
    void comboRebuiltAtOnceMatchesChoices();
    void editableComboTurnsTypedTextIntoChoice();
    void focusOutDropsUnconfirmedText();
    void toolBarModeAppliesToLaterWidgets();
    void menuModeButtonPopsUpTheChoices();
    void comboSettingsReachExistingAndNewCombos();
    void checkableSelectActionFollowsItsChoices();
    void deletingActionBeforeOrAfterItsWidgets();

    void fontActionFiltersFamilies();
    void fontActionSetFontFallsBackFromFoundry();
    void fontActionSetFontTakesOddNames_data();
    void fontActionSetFontTakesOddNames();
    void fontComboReportsFamilyOnlyForUserChoice();
    void fontSizeActionInsertsMissingSizes_data();
    void fontSizeActionInsertsMissingSizes();
    void fontSizeActionRefusesSizesBelowOne_data();
    void fontSizeActionRefusesSizesBelowOne();
    void fontSizeActionReportsSizeBeforeSelectSignals();
    void fontSizeActionSurvivesNonNumericItems();

private:
    // Set once in initTestCase() and then only read. It lets the font filter test name a family
    // that must be present or absent.
    QString m_bitmapFamily;
};

void TestUxSelectAction::initTestCase()
{
    // A bitmap family (fixed pitch, not smoothly scalable) beside the scalable ones.
    const int id = QFontDatabase::addApplicationFont(u"/usr/share/fonts/X11/misc/6x13-ISO8859-1.pcf.gz"_s);
    // The font is registered for this process only. If this fails, Qt Test runs none of the test
    // functions, since the filter checks would have no bitmap family to look for.
    QVERIFY2(id >= 0, "the X11 misc bitmap fonts (package xfonts-base) are needed");
    m_bitmapFamily = QFontDatabase::applicationFontFamilies(id).value(0);
    QVERIFY(!m_bitmapFamily.isEmpty());
}

void TestUxSelectAction::init()
{
    // Three messages from platform plugins are let through; another warning fails the test unless
    // ignoreMessage() announced it. Qt Test drops the pattern after each function, hence init().
    QTest::failOnWarning(QRegularExpression(
        u"^(?!This plugin does not support (propagateSizeHints\\(\\)|raise\\(\\)|grabbing the keyboard)$)"_s));
}

void TestUxSelectAction::cleanup()
{
    // Removed choices are deleted later; without an event loop between the test functions they
    // would still be waiting when the program ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Fails a test that leaves a top-level window or menu behind.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Choices belong to the select action's parent; without one, the select action owns them, so
// that deleting it does not leave them behind.
void TestUxSelectAction::choicesGoWithTheirOwner()
{
    QObject owner;
    auto *owned = new UxSelectAction(u"Zoom"_s, &owner);
    // The choice becomes a sibling of its select action, both children of the owner, and the owner
    // deletes both at the end of the test.
    QCOMPARE(owned->addAction(u"50%"_s)->parent(), &owner);

    auto *alone = new UxSelectAction(u"Zoom"_s, nullptr);
    const QPointer<QAction> choice = alone->addAction(u"100%"_s);
    QCOMPARE(choice->parent(), alone);
    delete alone;
    QVERIFY(choice.isNull());
}

void TestUxSelectAction::enabledWhileItHasChoices()
{
    UxSelectAction action(u"Zoom"_s, nullptr);
    QVERIFY(!action.isEnabled());
    // The mode is read when a tool bar asks for a widget. Switching it between the two addAction()
    // calls gives one action a combo box and a button at the same time.
    action.setToolBarMode(UxSelectAction::ComboBoxMode);
    QToolBar comboBar;
    comboBar.addAction(&action);
    action.setToolBarMode(UxSelectAction::MenuMode);
    QToolBar buttonBar;
    buttonBar.addAction(&action);
    auto *combo = qobject_cast<QComboBox *>(comboBar.widgetForAction(&action));
    auto *button = qobject_cast<QToolButton *>(buttonBar.widgetForAction(&action));
    QVERIFY(combo);
    QVERIFY(button);
    QVERIFY(!combo->isEnabled());

    QAction *only = action.addAction(u"Only"_s);
    QVERIFY(action.isEnabled());
    QVERIFY(combo->isEnabled());
    QVERIFY(button->isEnabled());
    QCOMPARE(combo->count(), 1);

    // removeAction() hands the choice back without deleting it, so the test has to delete it at
    // the end.
    QCOMPARE(action.removeAction(only), only);
    QVERIFY(!action.isEnabled());
    QVERIFY(!combo->isEnabled());
    QVERIFY(!button->isEnabled());
    QCOMPARE(combo->count(), 0);
    // Removal has to reach the menu as well as the widgets.
    QVERIFY(!action.menu()->actions().contains(only));
    delete only;
}

void TestUxSelectAction::setItemsMakesChoicesAndSeparators_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<QList<bool>>("separators");
    QTest::addColumn<bool>("enabled");

    // An empty string in the list stands for a separator.
    QTest::newRow("choices and separator")
        << QStringList{u"One"_s, QString(), u"Two"_s} << false << QList<bool>{false, true, false} << true;
    QTest::newRow("empty") << QStringList() << false << QList<bool>() << false;
    // An editable action stays enabled without choices, because the user can still type one in.
    QTest::newRow("empty but editable") << QStringList() << true << QList<bool>() << true;
    // A separator alone is enough to enable the action; it counts as an entry.
    QTest::newRow("only separator") << QStringList{QString()} << false << QList<bool>{true} << true;
}

void TestUxSelectAction::setItemsMakesChoicesAndSeparators()
{
    QFETCH(QStringList, items);
    QFETCH(bool, editable);
    QFETCH(QList<bool>, separators);
    QFETCH(bool, enabled);

    QObject owner;
    UxSelectAction action(&owner);
    // Set before setItems(), since it decides whether an empty list leaves the action enabled.
    action.setEditable(editable);
    // A first list, so that the call below has something to replace. The QPointer follows its only
    // choice.
    action.setItems({u"Old"_s});
    QPointer<QAction> old = action.action(0);
    action.setItems(items);

    const QList<QAction *> actions = action.actions();
    QCOMPARE(actions.size(), separators.size());
    for (int i = 0; i < actions.size(); ++i) {
        QCOMPARE(actions.at(i)->isSeparator(), separators.at(i));
        // Choices belong to the action's parent, separators to the action itself.
        QCOMPARE(actions.at(i)->parent(), separators.at(i) ? static_cast<QObject *>(&action) : &owner);
        if (!separators.at(i)) {
            QVERIFY(actions.at(i)->isCheckable());
            // A property that was never set would give an invalid QVariant, not false, so this
            // shows that the action marks its choices explicitly.
            QCOMPARE(actions.at(i)->property("isShortcutConfigurable"), QVariant(false));
        }
    }
    QCOMPARE(action.isEnabled(), enabled);
    // Replaced choices are deleted later, not at once.
    QVERIFY(old);
    // The event loop run by QTRY_VERIFY carries out the deferred deletion.
    QTRY_VERIFY(!old);
}

// An "&" in front of a letter or digit is a marker and is dropped, and "&&" stands for one real
// "&". In front of a space or punctuation, or at the end, it stays.
void TestUxSelectAction::textsDropAcceleratorMarkers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("display");

    QTest::newRow("letter") << u"&Zoom"_s << u"Zoom"_s;
    QTest::newRow("inside") << u"Op&en"_s << u"Open"_s;
    QTest::newRow("double") << u"Salt && Pepper"_s << u"Salt & Pepper"_s;
    QTest::newRow("before space") << u"A & B"_s << u"A & B"_s;
    QTest::newRow("trailing") << u"Trailing&"_s << u"Trailing&"_s;
    // Read from the left: the first two give one "&", and the third is a marker in front of "x",
    // which leaves "&x".
    QTest::newRow("triple") << u"&&&x"_s << u"&x"_s;
    QTest::newRow("digit") << u"Level &2"_s << u"Level 2"_s;
    QTest::newRow("non-ASCII letter") << u"&Ölfarbe"_s << u"Ölfarbe"_s;
    QTest::newRow("punctuation") << u"Mix&-match"_s << u"Mix&-match"_s;
}

void TestUxSelectAction::textsDropAcceleratorMarkers()
{
    QFETCH(QString, text);
    QFETCH(QString, display);

    UxSelectAction action(nullptr);
    ToolBarFixture fixture(&action);
    action.setItems({u"First"_s, text});
    // The tested text is made current so that currentText() has to return it, too.
    QVERIFY(action.setCurrentItem(1));
    QCOMPARE(action.items(), QStringList({u"First"_s, display}));
    QCOMPARE(action.currentText(), display);
    // The lookup by text works with the text as displayed, not as stored.
    QCOMPARE(action.action(display), action.action(1));
    QCOMPARE(comboTexts(fixture.combo(&action)), QStringList({u"First"_s, display}));
}

void TestUxSelectAction::changeItemEscapesOnlyWithoutMenuAccelerators_data()
{
    QTest::addColumn<bool>("menuAccels");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");

    // With accelerators on, "R&D" is stored as given, so its "&" marks the "D" and the shown text
    // is "RD".
    QTest::newRow("accelerators on") << true << u"R&D"_s << u"RD"_s;
    // With accelerators off, the "&" is doubled on storing, and the shown text is again the "R&D"
    // that was passed in.
    QTest::newRow("accelerators off") << false << u"R&&D"_s << u"R&D"_s;
}

void TestUxSelectAction::changeItemEscapesOnlyWithoutMenuAccelerators()
{
    QFETCH(bool, menuAccels);
    QFETCH(QString, stored);
    QFETCH(QString, shown);

    UxSelectAction action(nullptr);
    action.setMenuAccelsEnabled(menuAccels);
    QAction *choice = action.addAction(u"Sales"_s);
    ToolBarFixture fixture(&action);
    action.changeItem(0, u"R&D"_s);
    // Checks the text held by the QAction, before markers are taken out; the two lines below check
    // what the user sees.
    QCOMPARE(choice->text(), stored);
    QCOMPARE(action.items(), QStringList{shown});
    QCOMPARE(fixture.combo(&action)->itemText(0), shown);
}

void TestUxSelectAction::changeItemRefusesIndexOutOfRange()
{
    UxSelectAction action(nullptr);
    action.setItems({u"One"_s});
    // One below the range, the first index past the end of a one-item list, and one far beyond.
    for (int index : {-1, 1, 1000}) {
        // Announces one message, so it has to be repeated in front of each call.
        QTest::ignoreMessage(QtWarningMsg, "UxSelectAction::changeItem Index out of scope");
        action.changeItem(index, u"Other"_s);
    }
    QCOMPARE(action.items(), QStringList{u"One"_s});
    // Unlike changeItem(), reading an index out of range gives null without a warning.
    QCOMPARE(action.action(-1), nullptr);
    QCOMPARE(action.action(1), nullptr);
}

void TestUxSelectAction::actionLookupHonoursCase()
{
    UxSelectAction action(nullptr);
    action.setItems({u"&Zoom"_s, u"Pan"_s});
    QCOMPARE(action.action(u"zoom"_s, Qt::CaseInsensitive), action.action(0));
    QCOMPARE(action.action(u"zoom"_s, Qt::CaseSensitive), nullptr);
    // Even the exact stored text is not found, because the comparison uses the text without its
    // marker.
    QCOMPARE(action.action(u"&Zoom"_s, Qt::CaseSensitive), nullptr);
    QVERIFY(action.setCurrentAction(u"PAN"_s, Qt::CaseInsensitive));
    QCOMPARE(action.currentItem(), 1);
    QVERIFY(!action.setCurrentAction(u"Tilt"_s, Qt::CaseInsensitive));
    // A failed lookup does not keep the former selection: "Pan" was current and now nothing is.
    QCOMPARE(action.currentItem(), -1);
    QCOMPARE(action.currentText(), QString());
}

void TestUxSelectAction::setCurrentActionRefusesUnsuitableActions()
{
    UxSelectAction action(nullptr);
    action.setItems({u"One"_s, u"Two"_s, u"Three"_s});
    QVERIFY(action.setCurrentItem(0));
    QCOMPARE(action.currentAction(), action.action(0));

    // -1 unchecks without a word about the group.
    QVERIFY(!action.setCurrentItem(-1));
    QCOMPARE(action.currentAction(), nullptr);
    QVERIFY(!action.action(0)->isChecked());

    // It could be checked but was never added, so it is refused for not belonging to the group.
    QAction foreign(u"Foreign"_s, nullptr);
    foreign.setCheckable(true);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Action does not belong to group: QAction"_s));
    QVERIFY(!action.setCurrentAction(&foreign));

    // One choice is disabled, the other not checkable; each of these alone is enough to be refused
    // as current.
    action.action(1)->setEnabled(false);
    action.action(2)->setCheckable(false);
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(u"^Action does not have the correct properties to be current: QAction"_s));
    QVERIFY(!action.setCurrentItem(1));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(u"^Action does not have the correct properties to be current: QAction"_s));
    QVERIFY(!action.setCurrentItem(2));
    QCOMPARE(action.currentAction(), nullptr);
}

void TestUxSelectAction::comboPickEmitsThreeSignalsOnceInOrder()
{
    UxSelectAction action(nullptr);
    action.setItems({u"&Small"_s, u"&Medium"_s, u"&Large"_s});
    // Starting from row 0 makes the Down key below a step to row 1. The log is created after this
    // line and after the tool bar, so it holds only the result of the key.
    action.setCurrentItem(0);
    ToolBarFixture fixture(&action);
    QComboBox *combo = fixture.combo(&action);
    QVERIFY(combo);
    QCOMPARE(combo->currentIndex(), 0);
    TriggerLog log(&action);

    combo->setFocus();
    // Stands for the user: on a combo box that is not editable, Down picks the next row at once.
    QTest::keyClick(combo, Qt::Key_Down);
    // Comparing the whole list proves the order and also that no signal came twice. The action
    // entry keeps its marker while the text entry has lost it.
    QCOMPARE(log.entries, QStringList({u"action:&Medium"_s, u"index:1"_s, u"text:Medium"_s}));
    QCOMPARE(action.currentItem(), 1);
    QCOMPARE(combo->currentIndex(), 1);
}

void TestUxSelectAction::programmaticSelectionEmitsNothingButMovesCombo()
{
    UxSelectAction action(nullptr);
    action.setItems({u"One"_s, u"Two"_s, u"Three"_s});
    ToolBarFixture fixture(&action);
    QComboBox *combo = fixture.combo(&action);
    // Setting items selects nothing by itself.
    QCOMPARE(combo->currentIndex(), -1);
    TriggerLog log(&action);

    QVERIFY(action.setCurrentItem(2));
    QCOMPARE(combo->currentIndex(), 2);
    QVERIFY(action.setCurrentItem(0));
    QCOMPARE(combo->currentIndex(), 0);
    action.setCurrentItem(-1);
    QCOMPARE(combo->currentIndex(), -1);
    // The combo box moved three times on its own account; had these moves been taken for picks by
    // the user, entries would appear here.
    QVERIFY(log.entries.isEmpty());
}

void TestUxSelectAction::comboFollowsInsertedChangedAndRemovedChoices()
{
    UxSelectAction action(nullptr);
    action.setItems({u"A"_s, u"C"_s});
    ToolBarFixture fixture(&action);
    QComboBox *combo = fixture.combo(&action);
    action.setCurrentItem(1);

    // A ready-made QAction is inserted as it is, so the test makes it checkable itself; otherwise
    // it could not become current.
    auto *b = new QAction(u"B"_s, &action);
    b->setCheckable(true);
    action.insertAction(action.action(1), b);
    QCOMPARE(comboTexts(combo), QStringList({u"A"_s, u"B"_s, u"C"_s}));
    QCOMPARE(action.menu()->actions().indexOf(b), 1);
    QCOMPARE(combo->itemData(1, Qt::UserRole).value<QAction *>(), b);
    // The current item moved one row down with its choice, and indexes follow the rows.
    QCOMPARE(combo->currentIndex(), 2);
    QCOMPARE(action.items(), QStringList({u"A"_s, u"B"_s, u"C"_s}));
    QCOMPARE(action.currentItem(), 2);
    TriggerLog log(&action);
    // A change of index made on the combo box counts as a pick and is reported, in contrast to
    // setCurrentItem() on the action.
    combo->setCurrentIndex(1);
    QCOMPARE(log.entries, QStringList({u"action:B"_s, u"index:1"_s, u"text:B"_s}));
    action.setCurrentItem(2);

    b->setText(u"&Bee"_s);
    b->setEnabled(false);
    // A changed text reaches the row without its marker, a changed enabled state reaches the model
    // item of the row.
    QCOMPARE(combo->itemText(1), u"Bee"_s);
    auto *model = qobject_cast<QStandardItemModel *>(combo->model());
    QVERIFY(model);
    QVERIFY(!model->item(1)->isEnabled());

    action.removeAction(action.action(0));
    QCOMPARE(comboTexts(combo), QStringList({u"Bee"_s, u"C"_s}));
    // "Bee" is current neither before nor after. The selection stays on "C", whose row goes from 2
    // to 1 as "A" disappears.
    QCOMPARE(combo->currentIndex(), 1);
    // Removing the current choice leaves no current item.
    QAction *c = action.removeAction(action.action(1));
    QCOMPARE(combo->currentIndex(), -1);
    delete c;

    // A choice from the middle of a longer list, before and after the current one. Replaced
    // choices are deleted later.
    QPointer<QAction> replaced(b);
    action.setItems({u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s});
    action.setCurrentItem(2);
    // Removes "2", which lies before the current "3", so the current row falls from 2 to 1.
    QAction *second = action.removeAction(action.action(1));
    QCOMPARE(comboTexts(combo), QStringList({u"1"_s, u"3"_s, u"4"_s, u"5"_s}));
    QCOMPARE(combo->currentIndex(), 1);
    // Index 2 now means "4", because the list has already shrunk. It lies after the current
    // choice, so the current row stays 1.
    QAction *fourth = action.removeAction(action.action(2));
    QCOMPARE(comboTexts(combo), QStringList({u"1"_s, u"3"_s, u"5"_s}));
    QCOMPARE(combo->currentIndex(), 1);
    QCOMPARE(combo->currentText(), u"3"_s);
    delete second;
    delete fourth;

    // "Bee" was replaced by the setItems() above and is gone once the event loop has run.
    QTRY_VERIFY(!replaced);

    // Removing every choice deletes none of them.
    QList<QPointer<QAction>> remaining;
    for (QAction *each : action.actions())
        remaining.append(each);
    action.removeAllActions();
    QCOMPARE(combo->count(), 0);
    QVERIFY(!action.isEnabled());
    // Carries out scheduled deletions at once. If removeAllActions() had used deleteLater(), the
    // pointers checked below would be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QAction> &each : std::as_const(remaining)) {
        QVERIFY(each);
        // After the removal the test disposes of the choices itself.
        delete each.data();
    }
}

void TestUxSelectAction::comboRebuiltAtOnceMatchesChoices_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("editable");

    // Two kinds of combo box times five operations make ten rows, named for example "clear" and
    // "clear, editable".
    for (bool editable : {false, true}) {
        const char *suffix = editable ? ", editable" : "";
        for (const char *operation : {"new combo", "setItems", "clear", "removeAllActions", "setFontSize"})
            QTest::addRow("%s%s", operation, suffix) << QString::fromLatin1(operation) << editable;
    }
}

// Replacing many choices at once fills the combo boxes in one go, not through one event per
// choice; the rows must come out as the choices one at a time would have made them.
void TestUxSelectAction::comboRebuiltAtOnceMatchesChoices()
{
    QFETCH(QString, operation);
    QFETCH(bool, editable);

    const bool sizes = operation == u"setFontSize"_s;
    std::unique_ptr<UxSelectAction> holder;
    // Only the font size action knows setFontSize(). The base class pointer lets the rest of the
    // test treat both kinds alike.
    if (sizes)
        holder = std::make_unique<UxFontSizeAction>(nullptr);
    else
        holder = std::make_unique<UxSelectAction>(nullptr);
    UxSelectAction &action = *holder;
    action.setEditable(editable);
    // The combo box is made here, before the choices below, so that they reach it one at a time.
    ToolBarFixture fixture(&action);
    QComboBox *combo = fixture.combo(&action);
    QVERIFY(combo);
    if (!sizes) {
        // Added one by one while the combo box exists: each goes through the event filter.
        action.addAction(swatch(), u"&Red"_s);
        action.addAction(u"Green"_s)->setEnabled(false);
        auto *separator = new QAction(&action);
        separator->setSeparator(true);
        action.addAction(separator);
        action.addAction(u"Salt && Pepper"_s);
        // Index 3 is "Salt && Pepper", because the separator at 2 is counted.
        action.setCurrentItem(3);
    }
    compareComboWithChoices(combo, action);
    // The comparison returns to this point even after a failure, and going on would only add
    // follow-up errors.
    if (QTest::currentTestFailed())
        return;

    // removeAllActions() does not delete the choices, so they are noted here and deleted at the
    // end of the test.
    QList<QPointer<QAction>> kept;
    std::unique_ptr<QToolBar> laterBar;
    if (operation == u"new combo"_s) {
        // Held outside the branch, so that the second combo box is still there while the later
        // changes are made.
        laterBar = std::make_unique<QToolBar>();
        laterBar->addAction(&action);
        auto *later = qobject_cast<QComboBox *>(laterBar->widgetForAction(&action));
        QVERIFY(later);
        // This combo box was made after the choices and filled in one go, yet has to show the same
        // rows as the first, including the empty text of the separator.
        QCOMPARE(comboTexts(later), QStringList({u"Red"_s, u"Green"_s, QString(), u"Salt & Pepper"_s}));
        compareComboWithChoices(later, action);
    } else if (operation == u"setItems"_s) {
        action.setItems({u"One"_s, QString(), u"T&wo"_s, u"Three"_s});
        QCOMPARE(comboTexts(combo), QStringList({u"One"_s, QString(), u"Two"_s, u"Three"_s}));
    } else if (operation == u"clear"_s) {
        action.clear();
        QCOMPARE(combo->count(), 0);
    } else if (operation == u"removeAllActions"_s) {
        for (QAction *each : action.actions())
            kept.append(each);
        action.removeAllActions();
        QCOMPARE(combo->count(), 0);
    } else {
        // The size list is rebuilt around a size it lacks, which becomes current on the way.
        static_cast<UxFontSizeAction &>(action).setFontSize(13);
        QCOMPARE(combo->currentText(), u"13"_s);
    }
    compareComboWithChoices(combo, action);
    // After clear() and removeAllActions() an editable combo box is expected to be disabled as
    // well. This differs from setItems() with an empty list, which leaves an editable action
    // enabled.
    QCOMPARE(combo->isEnabled(), !action.actions().isEmpty());

    // The rebuilt rows still follow later changes one by one.
    if (QAction *first = action.action(0)) {
        // Skipped when the operation emptied the list, as action(0) is then null. The addition
        // below runs in each case and shows that an emptied combo box takes new rows.
        first->setText(u"Fi&rst"_s);
        QCOMPARE(combo->itemText(0), u"First"_s);
        QVERIFY(action.setCurrentAction(first));
        QCOMPARE(combo->currentIndex(), 0);
    }
    action.addAction(u"Last"_s);
    compareComboWithChoices(combo, action);
    // The QPointers give null for a choice that is already gone, and deleting null does nothing.
    for (const QPointer<QAction> &each : std::as_const(kept))
        delete each.data();
}

void TestUxSelectAction::editableComboTurnsTypedTextIntoChoice()
{
    UxSelectAction action(nullptr);
    action.setEditable(true);
    action.setItems({u"Red"_s, u"Green"_s});
    ToolBarFixture fixture(&action);
    QComboBox *combo = fixture.combo(&action);
    QVERIFY(combo->isEditable());
    TriggerLog log(&action);

    // Selecting the present text first makes the typed word replace it instead of being added to
    // it.
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), u"Blue"_s);
    // Return confirms the text. Only this turns it into a choice, as the test after this one shows
    // for text that is not confirmed.
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);

    QCOMPARE(action.items(), QStringList({u"Red"_s, u"Green"_s, u"Blue"_s}));
    QCOMPARE(comboTexts(combo), QStringList({u"Red"_s, u"Green"_s, u"Blue"_s}));
    // The new choice has to be checkable like those from setItems(), or it could not be the
    // current item.
    QVERIFY(action.action(2)->isCheckable());
    QCOMPARE(action.currentItem(), 2);
    QCOMPARE(combo->currentIndex(), 2);
    QCOMPARE(log.entries, QStringList({u"action:Blue"_s, u"index:2"_s, u"text:Blue"_s}));
}

void TestUxSelectAction::focusOutDropsUnconfirmedText()
{
    UxSelectAction action(nullptr);
    action.setEditable(true);
    action.setItems({u"Red"_s, u"Green"_s});
    action.setCurrentItem(1);
    ToolBarFixture fixture(&action);
    QComboBox *combo = fixture.combo(&action);
    // Changes only what the edit field shows; "Green" remains the current choice.
    combo->setEditText(u"Gre"_s);

    // Opening the list of the combo box also takes the focus away, but the user has not left the
    // field, so the text has to stay.
    QFocusEvent kept(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(combo, &kept);
    QCOMPARE(combo->currentText(), u"Gre"_s);

    // Leaving with the Tab key puts the current choice back into the field. The typed "Gre" is
    // lost and does not become a choice.
    QFocusEvent dropped(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(combo, &dropped);
    QCOMPARE(combo->currentText(), u"Green"_s);
    QCOMPARE(action.items(), QStringList({u"Red"_s, u"Green"_s}));
}

void TestUxSelectAction::toolBarModeAppliesToLaterWidgets()
{
    UxSelectAction action(nullptr);
    action.setItems({u"One"_s, u"Two"_s});
    ToolBarFixture fixture(&action);
    QVERIFY(fixture.combo(&action));

    // The mode affects only widgets made from now on; the combo box already in the tool bar is not
    // exchanged.
    action.setToolBarMode(UxSelectAction::MenuMode);
    QCOMPARE(action.toolBarMode(), UxSelectAction::MenuMode);
    QVERIFY(fixture.combo(&action)); // stays
    QToolBar later;
    later.addAction(&action);
    QVERIFY(qobject_cast<QToolButton *>(later.widgetForAction(&action)));

    QWidget container;
    // In menu mode a tool bar gets a button, but a plain widget gets nothing.
    QCOMPARE(action.requestWidget(&container), nullptr);
    QMenu menu;
    QCOMPARE(action.requestWidget(&menu), nullptr);
    action.setToolBarMode(UxSelectAction::ComboBoxMode);
    // A menu is refused in combo box mode, too.
    QCOMPARE(action.requestWidget(&menu), nullptr);
    QWidget *combo = action.requestWidget(&container);
    QVERIFY(qobject_cast<QComboBox *>(combo));
    QCOMPARE(combo->parent(), &container);
    // Pairs with requestWidget(): the action made the widget and has to be the one that disposes
    // of it.
    action.releaseWidget(combo);
}

void TestUxSelectAction::menuModeButtonPopsUpTheChoices()
{
    UxSelectAction action(QIcon(), u"Mode"_s, nullptr);
    action.setToolTip(u"Pick a mode"_s);
    action.setItems({u"One"_s, u"Two"_s});
    action.setToolBarMode(UxSelectAction::MenuMode);
    action.setToolButtonPopupMode(QToolButton::MenuButtonPopup);
    QToolBar toolBar;
    // Set before the action is added, so the button takes these values when it is made. The second
    // pair of values below tests that it also follows later changes.
    toolBar.setIconSize(QSize(20, 20));
    toolBar.setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolBar.addAction(&action);
    auto *button = qobject_cast<QToolButton *>(toolBar.widgetForAction(&action));
    QVERIFY(button);
    QCOMPARE(button->popupMode(), QToolButton::MenuButtonPopup);
    QCOMPARE(button->defaultAction(), &action);
    // The button has no menu of its own making: it shows the action's menu through its default
    // action.
    QCOMPARE(button->defaultAction()->menu(), action.menu());
    QCOMPARE(button->toolTip(), u"Pick a mode"_s);
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    QVERIFY(button->autoRaise());
    QCOMPARE(button->iconSize(), QSize(20, 20));
    toolBar.setIconSize(QSize(32, 32));
    toolBar.setToolButtonStyle(Qt::ToolButtonIconOnly);
    QCOMPARE(button->iconSize(), QSize(32, 32));
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
    // The menu holds the very same QAction objects in the same order, so triggering one there is
    // the same as picking a choice.
    QCOMPARE(action.menu()->actions(), action.actions());

    action.setToolTip(u"Choose"_s);
    QCOMPARE(button->toolTip(), u"Choose"_s);

    // Clicking the button pops up the menu of choices; picking one reports the three signals.
    action.setToolButtonPopupMode(QToolButton::InstantPopup);
    QToolBar instant;
    instant.addAction(&action);
    instant.show();
    QVERIFY(QTest::qWaitForWindowExposed(&instant));
    auto *instantButton = qobject_cast<QToolButton *>(instant.widgetForAction(&action));
    QCOMPARE(instantButton->popupMode(), QToolButton::InstantPopup);
    TriggerLog log(&action);
    bool popped = false;
    // Queued before the click, because the click opens the menu in an event loop of its own and
    // returns only when the menu is closed. The timer fires inside that loop.
    QTimer::singleShot(0, &action, [&] {
        popped = QApplication::activePopupWidget() == action.menu();
        action.menu()->actions().at(1)->trigger();
        // Needed to end the inner loop; trigger() does not close the menu, and the click would not
        // return.
        action.menu()->close();
    });
    QTest::mouseClick(instantButton, Qt::LeftButton);
    QTRY_VERIFY(popped);
    QCOMPARE(log.entries, QStringList({u"action:Two"_s, u"index:1"_s, u"text:Two"_s}));
}

void TestUxSelectAction::comboSettingsReachExistingAndNewCombos()
{
    UxSelectAction action(nullptr);
    // The tips are set before a combo box exists, so they have to be copied to it when it is made.
    action.setToolTip(u"Tip"_s);
    action.setWhatsThis(u"What"_s);
    action.setStatusTip(u"Status"_s);
    action.setItems({u"One"_s});
    ToolBarFixture fixture(&action);
    QComboBox *combo = fixture.combo(&action);
    QCOMPARE(combo->toolTip(), u"Tip"_s);
    QCOMPARE(combo->whatsThis(), u"What"_s);
    QCOMPARE(combo->statusTip(), u"Status"_s);
    QCOMPARE(combo->maxVisibleItems(), 10);
    QSignalSpy changed(&action, &QAction::changed);

    action.setComboWidth(-5);
    // A negative width is stored as -1, meaning no width set. That was the value already, so no
    // change is reported.
    QCOMPARE(action.comboWidth(), -1);
    QCOMPARE(changed.size(), 0);
    action.setComboWidth(120);
    QCOMPARE(combo->maximumWidth(), 120);
    QCOMPARE(changed.size(), 1);

    action.setMaxComboViewCount(4);
    QCOMPARE(combo->maxVisibleItems(), 4);
    QToolBar later;
    later.addAction(&action);
    auto *laterCombo = qobject_cast<QComboBox *>(later.widgetForAction(&action));
    // A combo box made later starts with the settings in force, here the row count and the width
    // set above.
    QCOMPARE(laterCombo->maxVisibleItems(), 4);
    QCOMPARE(laterCombo->maximumWidth(), 120);
    // A negative count brings back 10, the normal value of a QComboBox, in both existing combo
    // boxes.
    action.setMaxComboViewCount(-1);
    QCOMPARE(combo->maxVisibleItems(), 10);
    QCOMPARE(laterCombo->maxVisibleItems(), 10);

    action.setEditable(true);
    QVERIFY(combo->isEditable());
    QVERIFY(laterCombo->isEditable());
    action.setComboWidth(0);
    QToolBar third;
    third.addAction(&action);
    // A width of 0 sets no limit, so a new combo box has the largest width Qt allows.
    QCOMPARE(qobject_cast<QComboBox *>(third.widgetForAction(&action))->maximumWidth(), QWIDGETSIZE_MAX);
}

void TestUxSelectAction::checkableSelectActionFollowsItsChoices()
{
    // A QActionGroup is exclusive unless told otherwise, so the select action and the other action
    // cannot both be checked.
    QActionGroup modes(nullptr);
    UxSelectAction action(nullptr);
    action.setCheckable(true);
    action.setActionGroup(&modes);
    QAction other(u"Other"_s, nullptr);
    other.setCheckable(true);
    other.setActionGroup(&modes);
    other.setChecked(true);
    action.setItems({u"One"_s, u"Two"_s});

    // Picking a choice also checks the select action, and the outer group then unchecks the other
    // one.
    QVERIFY(action.setCurrentItem(1));
    QVERIFY(action.isChecked());
    QVERIFY(!other.isChecked());

    // Checking another action of the outer group unchecks the select action and its choice.
    other.setChecked(true);
    QVERIFY(!action.isChecked());
    QCOMPARE(action.currentAction(), nullptr);

    TriggerLog log(&action);
    action.action(0)->trigger();
    QVERIFY(action.isChecked());
    QVERIFY(!other.isChecked());
    // One set of three signals, although the trigger checked both the choice and the select
    // action.
    QCOMPARE(log.entries.size(), 3);
}

void TestUxSelectAction::deletingActionBeforeOrAfterItsWidgets()
{
    {
        auto *action = new UxSelectAction(nullptr);
        action->setItems({u"One"_s, u"Two"_s});
        QToolBar toolBar;
        toolBar.addAction(action);
        QPointer<QComboBox> combo = qobject_cast<QComboBox *>(toolBar.widgetForAction(action));
        QPointer<QMenu> menu = action->menu();
        delete action;
        // The combo box goes together with the action, while the menu is only scheduled for
        // deletion, hence the waiting check.
        QVERIFY(!combo);
        QTRY_VERIFY(!menu);
    }
    {
        UxSelectAction action(nullptr);
        action.setItems({u"One"_s, u"Two"_s});
        {
            // This inner block destroys a combo box and a button while the action lives on, so it
            // has to forget both kinds.
            QToolBar toolBar;
            toolBar.addAction(&action);
            action.setToolBarMode(UxSelectAction::MenuMode);
            QToolBar other;
            other.addAction(&action);
        }
        // The widgets are gone: changes must not reach them.
        action.addAction(u"Three"_s);
        action.setComboWidth(50);
        action.setToolTip(u"Still fine"_s);
        QCOMPARE(action.items().size(), 3);
    }
}

void TestUxSelectAction::fontActionFiltersFamilies()
{
    QStringList fixed;
    for (const QString &family : QFontDatabase::families()) {
        if (QFontDatabase::isFixedPitch(family))
            fixed.append(family);
    }
    // The database lists families in its own order; the comparison below needs the sorted order
    // the action uses.
    fixed.sort(Qt::CaseSensitive);
    QVERIFY(!fixed.isEmpty());

    // The tests show what the number selects: 1 keeps the fixed pitch families, 4 the smoothly
    // scalable ones, and 5 is both together.
    UxFontAction monospaced(1, nullptr);
    QCOMPARE(monospaced.items(), fixed);
    QVERIFY(monospaced.isEditable());
    QToolBar toolBar;
    toolBar.addAction(&monospaced);
    auto *fontCombo = qobject_cast<QFontComboBox *>(toolBar.widgetForAction(&monospaced));
    QVERIFY(fontCombo);
    QCOMPARE(fontCombo->fontFilters(), QFontComboBox::MonospacedFonts);
    QVERIFY(fontCombo->minimumWidth() >= fontCombo->sizeHint().width());

    // The bitmap family has a fixed pitch, so it belongs here, but not in the two lists below that
    // ask for smooth scaling.
    QVERIFY(monospaced.items().contains(m_bitmapFamily));

    // Smoothly scalable families only, in the list and in the font combo boxes.
    UxFontAction smooth(4, nullptr);
    QVERIFY(!smooth.items().contains(m_bitmapFamily));
    QCOMPARE(smooth.items(), sortedSmooth());
    toolBar.addAction(&smooth);
    QCOMPARE(qobject_cast<QFontComboBox *>(toolBar.widgetForAction(&smooth))->fontFilters(),
             QFontComboBox::ScalableFonts);
    UxFontAction both(5, nullptr);
    QVERIFY(!both.items().contains(m_bitmapFamily));
    // Both conditions have to hold for each family, so the two criteria narrow the list and do not
    // add to it.
    for (const QString &family : both.items())
        QVERIFY(QFontDatabase::isFixedPitch(family) && QFontDatabase::isSmoothlyScalable(family));

    // The scalable criterion alone does not filter.
    UxFontAction scalable(2, nullptr);
    UxFontAction all(nullptr);
    QCOMPARE(scalable.items(), all.items());
    QStringList families = QFontDatabase::families();
    families.sort(Qt::CaseSensitive);
    QCOMPARE(all.items(), families);

    // Every kind of container gets a font combo box.
    QWidget container;
    QWidget *widget = all.requestWidget(&container);
    QVERIFY(qobject_cast<QFontComboBox *>(widget));
    all.releaseWidget(widget);
}

void TestUxSelectAction::fontActionSetFontFallsBackFromFoundry()
{
    UxFontAction action(nullptr);
    action.setItems({u"Alpha"_s, u"Beta [Foundry]"_s, u"Gamma"_s});
    // No entry has this full text, so the part in brackets is left out and "Gamma" is found. The
    // next call shows that case does not matter.
    action.setFont(u"Gamma [Casting Co]"_s);
    QCOMPARE(action.font(), u"Gamma"_s);
    action.setFont(u"ALPHA"_s);
    QCOMPARE(action.font(), u"Alpha"_s);
    // A family listed only with a foundry is found through the " [" prefix try.
    action.setFont(u"Beta"_s);
    QCOMPARE(action.font(), QString());
    action.setItems({u"Beta ["_s});
    action.setFont(u"Beta"_s);
    QCOMPARE(action.font(), u"Beta ["_s);
}

void TestUxSelectAction::fontActionSetFontTakesOddNames_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("empty") << QString();
    QTest::newRow("unknown") << u"No Such Family 1234"_s;
    QTest::newRow("open bracket only") << u"["_s;
    QTest::newRow("brackets only") << u" [ ] "_s;
    QTest::newRow("unclosed foundry") << u"Nothing [Here"_s;
}

void TestUxSelectAction::fontActionSetFontTakesOddNames()
{
    QFETCH(QString, family);
    UxFontAction action(nullptr);
    ToolBarFixture fixture(&action);
    QSignalSpy triggered(&action, &UxSelectAction::textTriggered);
    action.setItems({u"Alpha"_s});
    // A current choice is set first. The null current action at the end then proves that an
    // unknown name clears the selection and does not leave the old one.
    action.setCurrentItem(0);
    action.setFont(family);
    QCOMPARE(action.currentAction(), nullptr);
    // Neither setCurrentItem() nor the failed setFont() may look like a choice by the user.
    QCOMPARE(triggered.size(), 0);
}

void TestUxSelectAction::fontComboReportsFamilyOnlyForUserChoice()
{
    const QStringList families = QFontDatabase::families();
    // The test sets the first family and then picks the second. With only one there would be no
    // change to report.
    QVERIFY(families.size() >= 2);
    UxFontAction action(nullptr);
    ToolBarFixture fixture(&action);
    auto *fontCombo = qobject_cast<QFontComboBox *>(fixture.toolBar->widgetForAction(&action));
    QVERIFY(fontCombo);
    TriggerLog log(&action);

    action.setFont(families.at(0));
    // Compared in lower case, since the font may report its family with different capitals than
    // the database.
    QCOMPARE(fontCombo->currentFont().family().toLower(), families.at(0).toLower());
    QVERIFY(log.entries.isEmpty());

    const QString picked = families.at(1);
    fontCombo->setCurrentFont(QFont(picked));
    // Only the text signal arrives. Unlike the combo box of a plain select action, the font combo
    // box reports neither an action nor an index.
    QCOMPARE(log.entries, QStringList{u"text:"_s + picked});
    QCOMPARE(action.font(), picked);
    QCOMPARE(fontCombo->currentFont().family().toLower(), picked.toLower());
}

void TestUxSelectAction::fontSizeActionInsertsMissingSizes_data()
{
    QTest::addColumn<int>("size");
    // A size missing between others, one in front of the list, one far behind it, and one already
    // in it.
    QTest::newRow("between standard sizes") << 13;
    QTest::newRow("below all") << 1;
    QTest::newRow("huge") << 100000;
    QTest::newRow("standard") << 12;
}

void TestUxSelectAction::fontSizeActionInsertsMissingSizes()
{
    QFETCH(int, size);
    UxFontSizeAction action(u"Size"_s, nullptr);
    QVERIFY(action.isEditable());
    QStringList standard;
    for (int each : QFontDatabase::standardSizes())
        standard.append(QString::number(each));
    QCOMPARE(action.items(), standard);
    QSignalSpy sizeChanged(&action, &UxFontSizeAction::fontSizeChanged);

    action.setFontSize(size);
    QCOMPARE(action.fontSize(), size);
    QList<int> values;
    for (const QString &text : action.items())
        values.append(text.toInt());
    // Sorted order shows that a missing size was put in its numerical place. A count of 1 covers
    // both cases: it was added if missing and not doubled if present.
    QVERIFY(std::is_sorted(values.cbegin(), values.cend()));
    QCOMPARE(values.count(size), 1);
    // Setting the size from code is not reported, as with the other select actions.
    QCOMPARE(sizeChanged.size(), 0);
    // The same size again changes nothing.
    const QStringList before = action.items();
    action.setFontSize(size);
    QCOMPARE(action.items(), before);
    QCOMPARE(action.fontSize(), size);
}

void TestUxSelectAction::fontSizeActionRefusesSizesBelowOne_data()
{
    QTest::addColumn<int>("size");
    // The lowest size accepted is 1, which the test above sets.
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -2;
    QTest::newRow("most negative") << std::numeric_limits<int>::min();
}

void TestUxSelectAction::fontSizeActionRefusesSizesBelowOne()
{
    QFETCH(int, size);
    UxFontSizeAction action(nullptr);
    action.setFontSize(12);
    const QStringList before = action.items();
    // The whole message has to match, including the double spaces around the number.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(u"UxFontSizeAction: Size  %1  is out of range"_s.arg(size)));
    action.setFontSize(size);
    QCOMPARE(action.items(), before);
    // A refused size keeps the former one current, unlike an unknown font family, which clears the
    // selection.
    QCOMPARE(action.fontSize(), 12);
}

void TestUxSelectAction::fontSizeActionReportsSizeBeforeSelectSignals()
{
    UxFontSizeAction action(nullptr);
    ToolBarFixture fixture(&action);
    QStringList log;
    connect(&action, &UxFontSizeAction::fontSizeChanged, &action,
            [&](int s) { log.append(u"size:"_s + QString::number(s)); });
    TriggerLog triggers(&action);
    QComboBox *combo = fixture.combo(&action);
    QVERIFY(combo);
    const int row = combo->findText(u"12"_s);
    // findText() gives -1 if there is no such row, so this also makes sure that size 12 exists.
    QVERIFY(row > 0);
    // Nothing was selected before, so this changes the index and counts as a pick by the user.
    combo->setCurrentIndex(row);
    QCOMPARE(log, QStringList{u"size:12"_s});
    QCOMPARE(triggers.entries, QStringList({u"action:12"_s, u"index:"_s + QString::number(row), u"text:12"_s}));
    QCOMPARE(action.fontSize(), 12);
}

void TestUxSelectAction::fontSizeActionSurvivesNonNumericItems()
{
    UxFontSizeAction action(nullptr);
    action.setItems({u"tiny"_s, u"12"_s, u"huge"_s});
    QSignalSpy sizeChanged(&action, &UxFontSizeAction::fontSizeChanged);
    // "tiny" is not a number and is read as 0. The signal is still sent, with 0 as the size.
    action.action(0)->trigger();
    QCOMPARE(sizeChanged.size(), 1);
    QCOMPARE(sizeChanged.at(0).at(0).toInt(), 0);
    QCOMPARE(action.fontSize(), 0);

    // Texts that are not numbers count as 0 when the list is rebuilt around a new size.
    action.setFontSize(14);
    // The rebuild goes through numbers: "tiny" and "huge" both become 0 and lose their texts, 12
    // stays and 14 is added. Equal values are not merged, so there are two zeros.
    QCOMPARE(action.items(), QStringList({u"0"_s, u"0"_s, u"12"_s, u"14"_s}));
    QCOMPARE(action.fontSize(), 14);
}

QTEST_MAIN(TestUxSelectAction)
#include "tst_uxselectaction.moc"
