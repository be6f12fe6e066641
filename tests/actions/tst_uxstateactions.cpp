/*
 * Checks how three kinds of action change their text, tool tip and icon with their state, and how
 * one of them stays in step with a window's full screen state. Each test builds its own actions on
 * the stack, drives them through triggers, setters or window state changes, and compares the
 * visible properties and the emitted signals. Solid-colour icons, told apart by one pixel, show
 * which icon is on display. Around every test run, one hook turns unexpected warnings into
 * failures and another checks that no window is left behind.
 */
#include <UxDualAction>
#include <UxGuiItem>
#include <UxToggleAction>
#include <UxToggleFullScreenAction>

#include <QApplication>
#include <QPixmap>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace
{
// The fill is needed because a new QPixmap holds uninitialised data. One solid colour means that
// sampling a single pixel identifies the icon.
QIcon colourIcon(Qt::GlobalColor colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// The colour of the middle pixel of an icon, to tell icons apart.
QColor iconColour(const QIcon &icon)
{
    // A null icon gives an invalid colour, which equals none of the colours the tests use.
    if (icon.isNull())
        return QColor();
    // The requested size matches the one colourIcon() draws, so pixel (8, 8) lies inside the
    // image.
    return icon.pixmap(16, 16).toImage().pixelColor(8, 8);
}
}

// QTest finds the tests through the private slots, so a new test must be declared there. A slot
// ending in _data supplies the rows for the slot of the same name without the suffix, and init()
// and cleanup() run around each row.
class TestUxStateActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void dualActionSwitchesLookWhenTriggered();
    void dualActionWithoutAutoToggleOnlySwitchesByProgram();
    void dualActionSettersShowOnlyTheCurrentLook_data();
    void dualActionSettersShowOnlyTheCurrentLook();
    void dualActionTakesWholeGuiItems();
    void toggleActionSwapsLooks_data();
    void toggleActionSwapsLooks();
    void toggleActionWithoutCheckedStateKeepsItsLook();
    void fullScreenActionIsPreset();
    void fullScreenActionFollowsWindow();
    void fullScreenActionSwitchesWindows();
};

void TestUxStateActions::init()
{
    // The anchored negative lookahead matches every message except the exact propagateSizeHints
    // one, so any other warning fails the test. QTest drops this setting after each test function,
    // which is why it is made here and not once at the start.
    QTest::failOnWarning(QRegularExpression(u"^(?!This plugin does not support propagateSizeHints\\(\\)$)"_s));
}

void TestUxStateActions::cleanup()
{
    // Runs after the test's local widgets are destroyed. The check is retried while events are
    // processed, so a widget awaiting deferred deletion has time to go.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestUxStateActions::dualActionSwitchesLookWhenTriggered()
{
    UxDualAction action(u"Connect"_s, u"Disconnect"_s, nullptr);
    QCOMPARE(action.text(), u"Connect"_s);
    QVERIFY(!action.isActive());
    QVERIFY(action.autoToggle());
    QStringList log;
    // Both signals write to one log because their relative order matters, which two separate spies
    // would not show. The bool is formatted as a number, so true gives "changed:1".
    connect(&action, &UxDualAction::activeChanged, this, [&](bool on) { log.append(u"changed:%1"_s.arg(on)); });
    connect(&action, &UxDualAction::activeChangedByUser, this, [&](bool on) { log.append(u"byUser:%1"_s.arg(on)); });

    action.trigger();
    QCOMPARE(action.text(), u"Disconnect"_s);
    QVERIFY(action.isActive());
    QCOMPARE(log, QStringList({u"changed:1"_s, u"byUser:1"_s}));
    action.trigger();
    QCOMPARE(action.text(), u"Connect"_s);
    QCOMPARE(log, QStringList({u"changed:1"_s, u"byUser:1"_s, u"changed:0"_s, u"byUser:0"_s}));

    // The program's changes say nothing about the user, and an unchanged state says nothing.
    log.clear();
    action.setActive(true);
    action.setActive(true);
    QCOMPARE(log, QStringList{u"changed:1"_s});
}

void TestUxStateActions::dualActionWithoutAutoToggleOnlySwitchesByProgram()
{
    UxDualAction action(u"Play"_s, u"Pause"_s, nullptr);
    action.setAutoToggle(false);
    QSignalSpy changed(&action, &UxDualAction::activeChanged);
    QSignalSpy byUser(&action, &UxDualAction::activeChangedByUser);
    // With auto toggle off, a trigger must leave the state alone and emit neither of the two
    // signals.
    action.trigger();
    QVERIFY(!action.isActive());
    QCOMPARE(action.text(), u"Play"_s);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(byUser.size(), 0);

    action.setActive(true);
    QCOMPARE(action.text(), u"Pause"_s);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(byUser.size(), 0);
}

void TestUxStateActions::dualActionSettersShowOnlyTheCurrentLook_data()
{
    QTest::addColumn<bool>("active");
    QTest::newRow("inactive") << false;
    QTest::newRow("active") << true;
}

void TestUxStateActions::dualActionSettersShowOnlyTheCurrentLook()
{
    QFETCH(bool, active);
    UxDualAction action(u"Off"_s, u"On"_s, nullptr);
    action.setActive(active);
    // Row "active" shows "On" here and row "inactive" shows "Off"; the edits to the other look
    // must leave this text as it is.
    const QString shownText = action.text();

    // Changing the hidden look shows nothing.
    if (active) {
        action.setInactiveText(u"Hidden"_s);
        action.setInactiveToolTip(u"Hidden tip"_s);
        action.setInactiveIcon(colourIcon(Qt::red));
    } else {
        action.setActiveText(u"Hidden"_s);
        action.setActiveToolTip(u"Hidden tip"_s);
        action.setActiveIcon(colourIcon(Qt::red));
    }
    QCOMPARE(action.text(), shownText);
    // No icon has been given to the shown look, so a red icon here would have come from the hidden
    // one.
    QVERIFY(action.icon().isNull());

    // Changing the shown look shows at once.
    if (active) {
        action.setActiveText(u"Shown"_s);
        action.setActiveToolTip(u"Shown tip"_s);
    } else {
        action.setInactiveText(u"Shown"_s);
        action.setInactiveToolTip(u"Shown tip"_s);
    }
    QCOMPARE(action.text(), u"Shown"_s);
    QCOMPARE(action.toolTip(), u"Shown tip"_s);

    // Sets both looks at once, replacing the red icon that only the hidden look had.
    action.setIconForStates(colourIcon(Qt::blue));
    QCOMPARE(iconColour(action.icon()), QColor(Qt::blue));
    QCOMPARE(iconColour(action.activeIcon()), QColor(Qt::blue));
    QCOMPARE(iconColour(action.inactiveIcon()), QColor(Qt::blue));

    // Flips to the look edited while hidden, proving that those values were stored and not
    // dropped.
    action.trigger();
    QCOMPARE(action.text(), u"Hidden"_s);
    QCOMPARE(action.toolTip(), u"Hidden tip"_s);
    QCOMPARE(active ? action.inactiveText() : action.activeText(), u"Hidden"_s);
}

void TestUxStateActions::dualActionTakesWholeGuiItems()
{
    UxDualAction action(nullptr);
    QCOMPARE(action.text(), QString());
    // The action starts inactive, so this item is the one shown until the trigger.
    action.setInactiveGuiItem(UxGuiItem(u"&Record"_s, colourIcon(Qt::red), u"Start recording"_s));
    action.setActiveGuiItem(UxGuiItem(u"&Stop"_s, colourIcon(Qt::black), u"Stop recording"_s));
    QCOMPARE(action.text(), u"&Record"_s);
    QCOMPARE(action.toolTip(), u"Start recording"_s);
    QCOMPARE(iconColour(action.icon()), QColor(Qt::red));
    action.trigger();
    QCOMPARE(action.text(), u"&Stop"_s);
    QCOMPARE(action.toolTip(), u"Stop recording"_s);
    QCOMPARE(iconColour(action.icon()), QColor(Qt::black));
    QCOMPARE(action.activeGuiItem().text(), u"&Stop"_s);
    QCOMPARE(action.inactiveGuiItem().toolTip(), u"Start recording"_s);
}

void TestUxStateActions::toggleActionSwapsLooks_data()
{
    QTest::addColumn<bool>("itemHasIcon");
    QTest::newRow("item with icon") << true;
    QTest::newRow("item without icon") << false;
}

void TestUxStateActions::toggleActionSwapsLooks()
{
    QFETCH(bool, itemHasIcon);
    UxToggleAction action(colourIcon(Qt::green), u"Lock"_s, nullptr);
    QVERIFY(action.isCheckable());
    action.setToolTip(u"Lock the layout"_s);
    UxGuiItem unlocked(u"Unlock"_s, itemHasIcon ? colourIcon(Qt::red) : QIcon(), u"Unlock the layout"_s);
    action.setCheckedState(unlocked);

    action.setChecked(true);
    QCOMPARE(action.text(), u"Unlock"_s);
    QCOMPARE(action.toolTip(), u"Unlock the layout"_s);
    // An item without an icon leaves the action's own icon in place, so that row stays green while
    // text and tool tip still change.
    QCOMPARE(iconColour(action.icon()), itemHasIcon ? QColor(Qt::red) : QColor(Qt::green));

    action.setChecked(false);
    QCOMPARE(action.text(), u"Lock"_s);
    QCOMPARE(action.toolTip(), u"Lock the layout"_s);
    QCOMPARE(iconColour(action.icon()), QColor(Qt::green));

    // The item given was copied: changing it afterwards does nothing.
    unlocked.setText(u"Changed"_s);
    action.trigger();
    QCOMPARE(action.text(), u"Unlock"_s);

    // A new item replaces the old one.
    action.setCheckedState(UxGuiItem(u"Other"_s));
    // The previous trigger left the action checked, so this one unchecks it, and the new item's
    // text is expected in that state.
    action.trigger();
    QCOMPARE(action.text(), u"Other"_s);
}

void TestUxStateActions::toggleActionWithoutCheckedStateKeepsItsLook()
{
    UxToggleAction action(u"Wrap"_s, nullptr);
    QSignalSpy toggled(&action, &QAction::toggled);
    action.trigger();
    QVERIFY(action.isChecked());
    QCOMPARE(toggled.size(), 1);
    QCOMPARE(action.text(), u"Wrap"_s);
}

void TestUxStateActions::fullScreenActionIsPreset()
{
    UxToggleFullScreenAction action(nullptr);
    QCOMPARE(action.text(), u"F&ull Screen Mode"_s);
    // By default QAction derives the icon text from the text without its "&", which would give
    // "Full Screen Mode"; the shorter value shows it is set separately.
    QCOMPARE(action.iconText(), u"Full Screen"_s);
    QCOMPARE(action.toolTip(), u"Display the window in full screen"_s);
    QVERIFY(action.isCheckable());
    QVERIFY(!action.isChecked());
}

void TestUxStateActions::fullScreenActionFollowsWindow()
{
    QWidget window;
    window.resize(200, 100);
    UxToggleFullScreenAction action(&window, nullptr);
    QSignalSpy triggered(&action, &QAction::triggered);
    QSignalSpy toggled(&action, &QAction::toggled);
    window.show();

    // Entering full screen by other means checks the action, by triggering it once.
    window.setWindowState(window.windowState() | Qt::WindowFullScreen);
    // No event loop runs in between, so the action must react while setWindowState() is still
    // executing.
    QVERIFY(action.isChecked());
    QCOMPARE(triggered.size(), 1);
    QCOMPARE(toggled.size(), 1);
    // Another state change that keeps full screen does nothing.
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
    QCOMPARE(triggered.size(), 1);
    window.setWindowState(Qt::WindowNoState);
    QVERIFY(!action.isChecked());
    QCOMPARE(triggered.size(), 2);

    // Connected the usual way, the action drives the window.
    connect(&action, &QAction::toggled, &window,
            [&window](bool on) { UxToggleFullScreenAction::setFullScreen(&window, on); });
    // The action is already checked when toggled reaches the window, so the resulting state change
    // must not trigger it again: the count goes from 2 to 3, not 4.
    action.trigger();
    QVERIFY(window.isFullScreen());
    QVERIFY(action.isChecked());
    QCOMPARE(triggered.size(), 3);
    action.trigger();
    QVERIFY(!window.isFullScreen());
    QCOMPARE(triggered.size(), 4);

    // Nothing is compared afterwards; the call passes if a null window causes neither a crash nor
    // a warning.
    UxToggleFullScreenAction::setFullScreen(nullptr, true);
}

void TestUxStateActions::fullScreenActionSwitchesWindows()
{
    QWidget first;
    QWidget second;
    UxToggleFullScreenAction action(&first, nullptr);
    action.setWindow(&second);
    // The action now watches the second window, so the first one going full screen must not check
    // it. State changes are delivered even though neither window is shown.
    first.setWindowState(Qt::WindowFullScreen);
    QVERIFY(!action.isChecked());
    second.setWindowState(Qt::WindowFullScreen);
    QVERIFY(action.isChecked());

    // A watched window deleted first is not touched again.
    auto *third = new QWidget;
    action.setWindow(third);
    delete third;
    // Switching away from the deleted window is where a stale pointer would be used. The first
    // window is still full screen from earlier, so clearing its state below is a real change.
    action.setWindow(&first);
    first.setWindowState(Qt::WindowNoState);
    QVERIFY(!action.isChecked());
}

// Creates the QApplication that widgets and pixmaps need, then runs the tests. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestUxStateActions)
#include "tst_uxstateactions.moc"
