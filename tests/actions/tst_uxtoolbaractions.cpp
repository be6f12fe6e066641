/*
 * Tests actions that supply widgets for tool bars: a menu action, a button with a pop-up menu, a
 * label and an expanding spacer. A typical test adds the action to a QToolBar, asks
 * widgetForAction() for the widget the action made there and compares it with the action's state,
 * then changes the action and looks at the same widget again. Several tests also request a widget
 * for a plain container and expect none. Warnings count as failures, and the layout direction is
 * put back between tests.
 */
#include <UxActionMenu>
#include <UxToolBarLabelAction>
#include <UxToolBarPopupAction>
#include <UxToolBarSpacerAction>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace
{
// An action whose tool-bar widget is a line edit, to be the buddy of a label.
class LineEditAction : public QWidgetAction
{
public:
    using QWidgetAction::QWidgetAction;

protected:
    QWidget *createWidget(QWidget *parent) override { return new QLineEdit(parent); }
};
}

// Qt Test runs the private slots in declaration order, with init() and cleanup() around each run.
// A slot whose name ends in _data fills a table for the slot of the same name without the suffix,
// which then runs once per row.
class TestUxToolBarActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void actionMenuForwardsToItsMenu();
    void actionMenuButtonOnlyInToolBars_data();
    void actionMenuButtonOnlyInToolBars();
    void actionMenuDeletesItsMenu();
    void popupActionModes_data();
    void popupActionModes();
    void popupActionModeChangeReachesExistingButtons();
    void popupActionPrefersItsOwnMenu();
    void labelActionIsOneLabelForAllToolBars();
    void labelActionFollowsTextChanges();
    void labelActionLabelsItsBuddy();
    void labelActionAlignsByLayoutDirection_data();
    void labelActionAlignsByLayoutDirection();
    void labelActionForgetsDeletedBuddy();
    void spacerActionExpands();
};

void TestUxToolBarActions::init()
{
    // The negative lookahead lets one message through: a warning matches, and so fails the test,
    // unless its whole text is the size-hint line. The setting holds for the current test
    // function, so it is made here rather than once at the start.
    QTest::failOnWarning(QRegularExpression(u"^(?!This plugin does not support propagateSizeHints\\(\\)$)"_s));
}

void TestUxToolBarActions::cleanup()
{
    // Done here and not at the end of a test, because a failed QCOMPARE returns from the test
    // function at once and would leave the direction changed for the tests that follow.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    // Polls while events are processed, so widgets waiting for a deferred deletion can go before a
    // leftover window counts as a failure.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestUxToolBarActions::actionMenuForwardsToItsMenu()
{
    UxActionMenu menuAction(QIcon(), u"Insert"_s, nullptr);
    QCOMPARE(menuAction.text(), u"Insert"_s);
    QCOMPARE(menuAction.property("isShortcutConfigurable"), QVariant(false));
    QMenu *menu = menuAction.menu();
    QVERIFY(menu);
    // The menu has no QObject parent, so no parent deletes it; actionMenuDeletesItsMenu() checks
    // that it goes with the action.
    QCOMPARE(menu->parent(), nullptr);

    QAction table(u"Table"_s, nullptr);
    QAction image(u"Image"_s, nullptr);
    menuAction.addAction(&image);
    // The order builds up around image: table goes before it, the separator then goes between the
    // two, and the trailing separator is appended. The result is table, separator, image,
    // trailing.
    menuAction.insertAction(&image, &table);
    QAction *separator = menuAction.insertSeparator(&image);
    QAction *trailing = menuAction.addSeparator();
    QCOMPARE(menu->actions(), QList<QAction *>({&table, separator, &image, trailing}));
    QVERIFY(separator->isSeparator());
    // The separator is created by the call, so it needs an owner: the action is its parent and
    // deletes it. The two actions on the stack stay the caller's.
    QCOMPARE(separator->parent(), &menuAction);
    menuAction.removeAction(&table);
    QCOMPARE(menu->actions(), QList<QAction *>({separator, &image, trailing}));
}

void TestUxToolBarActions::actionMenuButtonOnlyInToolBars_data()
{
    QTest::addColumn<int>("mode");
    // A mode of -1 means that setPopupMode() is not called, so this row checks the default.
    QTest::newRow("default delayed") << -1;
    QTest::newRow("instant") << int(QToolButton::InstantPopup);
    QTest::newRow("menu button") << int(QToolButton::MenuButtonPopup);
}

void TestUxToolBarActions::actionMenuButtonOnlyInToolBars()
{
    QFETCH(int, mode);
    UxActionMenu menuAction(u"More"_s, nullptr);
    QCOMPARE(menuAction.popupMode(), QToolButton::DelayedPopup);
    if (mode >= 0)
        menuAction.setPopupMode(QToolButton::ToolButtonPopupMode(mode));
    QToolBar toolBar;
    toolBar.setIconSize(QSize(22, 22));
    toolBar.addAction(&menuAction);
    auto *button = qobject_cast<QToolButton *>(toolBar.widgetForAction(&menuAction));
    QVERIFY(button);
    QCOMPARE(int(button->popupMode()), mode >= 0 ? mode : int(QToolButton::DelayedPopup));
    QCOMPARE(button->defaultAction(), &menuAction);
    QVERIFY(button->autoRaise());
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    QCOMPARE(button->iconSize(), QSize(22, 22));
    // The icon size was set before the button existed, so the button had to take it over when it
    // was made. The style changes afterwards and has to reach a button that is already there.
    toolBar.setToolButtonStyle(Qt::ToolButtonTextOnly);
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextOnly);
    // A click (without the pop-up, which an instant button would open) is reported by the tool bar.
    if (mode != int(QToolButton::InstantPopup)) {
        QSignalSpy toolBarTriggered(&toolBar, &QToolBar::actionTriggered);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(toolBarTriggered.size(), 1);
    }

    QWidget container;
    // A parent that is not a tool bar gets no widget from this action.
    QCOMPARE(menuAction.requestWidget(&container), nullptr);
}

void TestUxToolBarActions::actionMenuDeletesItsMenu()
{
    auto *menuAction = new UxActionMenu(u"Tools"_s, nullptr);
    // QPointer turns null when its object is destroyed, so the menu can be checked after the
    // delete without touching freed memory.
    QPointer<QMenu> menu = menuAction->menu();
    delete menuAction;
    QVERIFY(!menu);
}

void TestUxToolBarActions::popupActionModes_data()
{
    QTest::addColumn<UxToolBarPopupAction::PopupMode>("mode");
    QTest::addColumn<bool>("hasMenu");
    QTest::addColumn<QToolButton::ToolButtonPopupMode>("buttonMode");

    // Without a pop-up the button is still expected in InstantPopup mode. With no menu to open, a
    // click then triggers the action, which the test checks for this row.
    QTest::newRow("no popup") << UxToolBarPopupAction::NoPopup << false << QToolButton::InstantPopup;
    QTest::newRow("delayed") << UxToolBarPopupAction::DelayedPopup << true << QToolButton::DelayedPopup;
    QTest::newRow("menu button") << UxToolBarPopupAction::MenuButtonPopup << true << QToolButton::MenuButtonPopup;
    QTest::newRow("instant") << UxToolBarPopupAction::InstantPopup << true << QToolButton::InstantPopup;
}

void TestUxToolBarActions::popupActionModes()
{
    QFETCH(UxToolBarPopupAction::PopupMode, mode);
    QFETCH(bool, hasMenu);
    QFETCH(QToolButton::ToolButtonPopupMode, buttonMode);

    UxToolBarPopupAction action(QIcon(), u"Back"_s, nullptr);
    QCOMPARE(action.popupMode(), UxToolBarPopupAction::MenuButtonPopup);
    action.popupMenu()->addAction(u"Front page"_s);
    action.setPopupMode(mode);
    QToolBar toolBar;
    toolBar.addAction(&action);
    auto *button = qobject_cast<QToolButton *>(toolBar.widgetForAction(&action));
    QVERIFY(button);
    QCOMPARE(button->menu(), hasMenu ? action.popupMenu() : nullptr);
    QCOMPARE(button->popupMode(), buttonMode);

    if (!hasMenu) {
        // A plain button: a click triggers the action.
        QSignalSpy triggered(&action, &QAction::triggered);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(triggered.size(), 1);
    }
    QWidget container;
    QCOMPARE(action.requestWidget(&container), nullptr);
}

void TestUxToolBarActions::popupActionModeChangeReachesExistingButtons()
{
    UxToolBarPopupAction action(QIcon(), u"Forward"_s, nullptr);
    // Both buttons are made without a menu, so the later mode change has to add one to existing
    // buttons instead of relying on their creation.
    action.setPopupMode(UxToolBarPopupAction::NoPopup);
    QToolBar first;
    QToolBar second;
    first.addAction(&action);
    second.addAction(&action);
    auto *a = qobject_cast<QToolButton *>(first.widgetForAction(&action));
    auto *b = qobject_cast<QToolButton *>(second.widgetForAction(&action));
    // Two tool bars get two separate buttons for one action, unlike the label action, which has a
    // single widget.
    QVERIFY(a && b && a != b);
    QCOMPARE(a->menu(), nullptr);

    action.setPopupMode(UxToolBarPopupAction::MenuButtonPopup);
    for (QToolButton *button : {a, b}) {
        QCOMPARE(button->menu(), action.popupMenu());
        QCOMPARE(button->popupMode(), QToolButton::MenuButtonPopup);
    }
    action.setPopupMode(UxToolBarPopupAction::NoPopup);
    QCOMPARE(a->menu(), nullptr);
    QCOMPARE(b->popupMode(), QToolButton::InstantPopup);
}

void TestUxToolBarActions::popupActionPrefersItsOwnMenu()
{
    UxToolBarPopupAction action(QIcon(), u"History"_s, nullptr);
    QMenu own;
    action.setMenu(&own);
    QToolBar toolBar;
    toolBar.addAction(&action);
    auto *button = qobject_cast<QToolButton *>(toolBar.widgetForAction(&action));
    // The button has no menu set on it directly; the one given to setMenu() is reached through the
    // button's default action.
    QCOMPARE(button->menu(), nullptr);
    QCOMPARE(button->defaultAction()->menu(), &own);
    QCOMPARE(button->popupMode(), QToolButton::MenuButtonPopup);
    // The menu is declared after the action and is destroyed before it, so the action lets go of
    // it first. The cast gives the null pointer the menu type that setMenu() expects.
    action.setMenu(static_cast<QMenu *>(nullptr));
}

void TestUxToolBarActions::labelActionIsOneLabelForAllToolBars()
{
    UxToolBarLabelAction action(u"Zoom:"_s, nullptr);
    QToolBar first;
    first.addAction(&action);
    auto *label = qobject_cast<QLabel *>(first.widgetForAction(&action));
    QVERIFY(label);
    QCOMPARE(label->text(), u"Zoom:"_s);
    QCOMPARE(label->backgroundRole(), QPalette::Button);

    // A label serves one tool bar at a time; the second gets the same widget.
    QWidget *again = action.requestWidget(&first);
    QCOMPARE(again, label);
    QWidget container;
    QCOMPARE(action.requestWidget(&container), nullptr);
}

void TestUxToolBarActions::labelActionFollowsTextChanges()
{
    UxToolBarLabelAction action(u"Find:"_s, nullptr);
    QSignalSpy textChanged(&action, &UxToolBarLabelAction::textChanged);
    action.setText(u"Before"_s);
    QCOMPARE(textChanged.size(), 0); // no label yet

    QToolBar toolBar;
    toolBar.addAction(&action);
    auto *label = qobject_cast<QLabel *>(toolBar.widgetForAction(&action));
    // The text set before a label existed sent no textChanged, yet the label starts with it: the
    // text is read when the widget is made.
    QCOMPARE(label->text(), u"Before"_s);
    action.setText(u"Search:"_s);
    QCOMPARE(textChanged.size(), 1);
    QCOMPARE(textChanged.at(0).at(0).toString(), u"Search:"_s);
    QCOMPARE(label->text(), u"Search:"_s);
    // A new tool tip makes QAction emit changed() as well, so textChanged must depend on the text
    // being different and not just on that signal.
    action.setToolTip(u"No text change"_s);
    QCOMPARE(textChanged.size(), 1);
}

void TestUxToolBarActions::labelActionLabelsItsBuddy()
{
    QWidget window;
    auto *toolBar = new QToolBar(&window);
    (new QHBoxLayout(&window))->addWidget(toolBar);
    LineEditAction findAction(nullptr);
    // The ampersand makes F the accelerator, which the Alt+F at the end of the test relies on.
    UxToolBarLabelAction label(&findAction, u"&Find:"_s, nullptr);
    QCOMPARE(label.buddy(), &findAction);
    toolBar->addAction(&label);
    toolBar->addAction(&findAction);
    auto *labelWidget = qobject_cast<QLabel *>(toolBar->widgetForAction(&label));
    auto *edit = qobject_cast<QLineEdit *>(toolBar->widgetForAction(&findAction));
    QVERIFY(labelWidget && edit);
    // The buddy widget came after the label: it is connected once the label is polished.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(labelWidget->buddy(), edit);

    // setBuddy connects existing labels at once.
    LineEditAction other(nullptr);
    toolBar->addAction(&other);
    label.setBuddy(&other);
    // Compared without waiting, because a buddy set on an existing label has to arrive within the
    // call.
    QCOMPARE(labelWidget->buddy(), toolBar->widgetForAction(&other));

    // The accelerator of the label gives the buddy the focus.
    label.setBuddy(&findAction);
    QCOMPARE(labelWidget->buddy(), edit);
    window.activateWindow();
    // The key goes to the window and not to the edit, so the edit can gain the focus only through
    // the label's accelerator.
    QTest::keyClick(&window, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(edit->hasFocus());
}

void TestUxToolBarActions::labelActionAlignsByLayoutDirection_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::newRow("left to right") << Qt::LeftToRight << (Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("right to left") << Qt::RightToLeft << (Qt::AlignRight | Qt::AlignVCenter);
}

void TestUxToolBarActions::labelActionAlignsByLayoutDirection()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(Qt::Alignment, alignment);
    // Set before the label is created, since the alignment is checked on a new label; cleanup()
    // restores the direction.
    QApplication::setLayoutDirection(direction);
    UxToolBarLabelAction action(u"Name:"_s, nullptr);
    QToolBar toolBar;
    toolBar.addAction(&action);
    auto *label = qobject_cast<QLabel *>(toolBar.widgetForAction(&action));
    QCOMPARE(label->alignment(), alignment);
}

void TestUxToolBarActions::labelActionForgetsDeletedBuddy()
{
    auto *buddy = new LineEditAction(nullptr);
    UxToolBarLabelAction label(buddy, u"Name:"_s, nullptr);
    QToolBar toolBar;
    toolBar.addAction(&label);
    toolBar.addAction(buddy);
    // Deleting the action also takes it out of the tool bar. The label action must then report no
    // buddy instead of a dangling pointer.
    delete buddy;
    QCOMPARE(label.buddy(), nullptr);
    // Showing the bar polishes the label, the moment at which a buddy would be connected, so this
    // exercises that step with the buddy already gone.
    toolBar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toolBar));
    label.setText(u"Still:"_s);
    QCOMPARE(qobject_cast<QLabel *>(toolBar.widgetForAction(&label))->text(), u"Still:"_s);
}

void TestUxToolBarActions::spacerActionExpands()
{
    UxToolBarSpacerAction spacer(nullptr);
    // A null parent is a valid request here and yields no widget.
    QCOMPARE(spacer.requestWidget(nullptr), nullptr);
    QToolBar toolBar;
    QAction left(u"Left"_s, nullptr);
    QAction right(u"Right"_s, nullptr);
    toolBar.addAction(&left);
    toolBar.addAction(&spacer);
    toolBar.addAction(&right);
    QWidget *blank = toolBar.widgetForAction(&spacer);
    QVERIFY(blank);
    QCOMPARE(blank->sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
    QCOMPARE(blank->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    toolBar.resize(600, 40);
    toolBar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toolBar));
    // The spacer pushes the last button to the far end.
    QWidget *rightButton = toolBar.widgetForAction(&right);
    // In a bar 600 wide, a right edge past 500 leaves room for the margins of different styles.
    // The check is retried because the layout may settle after the window is exposed.
    QTRY_VERIFY(rightButton->geometry().right() > 500);
    QVERIFY(blank->width() > 300);
}

QTEST_MAIN(TestUxToolBarActions)
#include "tst_uxtoolbaractions.moc"
