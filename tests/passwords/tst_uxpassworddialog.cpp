/*
 * Exercises UxPasswordLineEdit and UxPasswordDialog through simulated keys, clicks, signals and
 * accessibility queries, and checks when a password may be revealed, copied or emitted. Widgets
 * are mostly reached by object name with findChild, so renaming a child in the dialog breaks these
 * tests. Accepting is asynchronous: accept() returns first and the password check runs in a later
 * event loop pass, so tests spin the loop with QTRY_COMPARE before they look at results.
 * CheckingDialog stands in where a test must count checks or steer their answer, and the captured
 * message list serves the final search for leaked passwords.
 */
#include "secrecy.h"

#include <UxPasswordDialog>
#include <UxPasswordLineEdit>
#include <UxTitleWidget>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;
using RevealMode = UxPassword::RevealMode;

namespace
{
// Filled by captureMessage while that handler is installed. typedPasswordLeaksNowhere clears it
// first and searches it after the dialog is gone.
QStringList capturedMessages;
// Keeps what qInstallMessageHandler returned, so that the handler in place before the capture can
// be put back.
QtMessageHandler previousHandler = nullptr;

// Messages are only stored, not passed on to previousHandler, so nothing logged while this handler
// is installed reaches the normal output.
void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    capturedMessages << message;
}

// The tool button QLineEdit shows for the reveal action.
QToolButton *revealButton(UxPasswordLineEdit *edit)
{
    // Matching by default action rather than taking the first button keeps the lookup right if the
    // line edit holds further tool buttons. The result is null when no button carries the reveal
    // action, so callers verify it or rely on its presence.
    const auto buttons = edit->lineEdit()->findChildren<QToolButton *>();
    for (QToolButton *button : buttons) {
        if (button->defaultAction() == edit->toggleEchoModeAction())
            return button;
    }
    return nullptr;
}

// QIcon has no comparison operator, so icons are compared as pixels. A fixed size, a device pixel
// ratio of 1.0 and one common format make two renderings of the same icon equal on any screen.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(QSize(16, 16), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Replaces the dialog's check with one the test controls: it counts the calls, returns a preset
// answer and notes how the password label looked at that moment.
class CheckingDialog : public UxPasswordDialog
{
public:
    using UxPasswordDialog::UxPasswordDialog;
    bool checkPassword() override
    {
        ++checks;
        // The font is read inside the check because the test has to know the state before the
        // check's outcome can change anything. Reading it after accept() has finished would not
        // show the order.
        if (auto *label = findChild<QLabel *>(u"passwordLabel"_s))
            labelBoldAtCheck = label->font().bold();
        return answer;
    }
    // False makes the dialog refuse the password and stay open; a test may change it between two
    // accepts.
    bool answer = true;
    int checks = 0;
    // Starts as true so that a later false proves both that the check ran and that it found a
    // label without bold type.
    bool labelBoldAtCheck = true;
};
}

// Qt Test finds the tests through the private slots and runs them in the order declared here. A
// slot whose name ends in _data supplies the rows for the test of the same name, which then runs
// once per row. A new test has to be declared in this section, or it is not run.
class TestUxPasswordDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void revealActionFollowsTextAndEchoMode();
    void toggleSwapsEchoModeAndIcon();
    void programPasswordCannotBeRevealed_data();
    void programPasswordCannotBeRevealed();
    void modeChangeAfterProgramPassword_data();
    void modeChangeAfterProgramPassword();
    void neverModeOffersNothing();
    void contextMenuOffersRevealWhenVisible();
    void hiddenPasswordNeverReachesClipboard_data();
    void hiddenPasswordNeverReachesClipboard();
    void lineEditAccessibility();
    void badPasswordsAreKept_data();
    void badPasswordsAreKept();

    void flagsShowTheirParts_data();
    void flagsShowTheirParts();
    void readOnlyFlags();
    void knownLoginWithOneEntryFillsBothFields();
    void knownLoginsWithSeveralEntriesUseCombo();
    void setUsernameFillsKnownPassword();
    void anonymousModeWithoutFlag();
    void commentLinesStayOnTopInOrder();
    void errorMessages_data();
    void errorMessages();
    void blockingErrorLeavesOnlyCancel();
    void acceptRunsCheckInNextPass();
    void acceptSignalsAndKeep_data();
    void acceptSignalsAndKeep();
    void refusedCheckKeepsDialogOpen();
    void secondAcceptBeforeCheckEmitsOnce();
    void dialogDeletedBeforeCheckIsSafe();
    void typedPasswordLeaksNowhere();
};

void TestUxPasswordDialog::initTestCase()
{
    // Moves the QStandardPaths writable locations to test directories, so the file search in
    // typedPasswordLeaksNowhere reads those and not the user's real configuration and data. It has
    // to happen before a test touches these paths.
    QStandardPaths::setTestModeEnabled(true);
}

// Runs before every test function and every data row. The pattern has to be set here each time
// because Qt Test drops it when a test function ends. The negative lookahead matches a warning
// unless it begins with the quoted phrase, so all other warnings fail the test.
void TestUxPasswordDialog::init()
{
    // The offscreen platform warns about window features it lacks.
    QTest::failOnWarning(QRegularExpression(u"^(?!This plugin does not support )"_s));
}

void TestUxPasswordDialog::cleanup()
{
    // Widgets created on the stack are gone by now, so a top-level widget still listed here is a
    // dialog or menu that somebody failed to delete. It would also disturb the focus and active
    // window checks of later tests.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Follows one field through empty, typed, emptied and shown states. The action and the tool button
// are checked separately, since the user sees the button while the code switches the action.
void TestUxPasswordDialog::revealActionFollowsTextAndEchoMode()
{
    UxPasswordLineEdit edit;
    // The button's isVisible() is true only when its whole parent chain is shown, so without this
    // call the later positive checks could not succeed.
    edit.show();
    QAction *action = edit.toggleEchoModeAction();
    QCOMPARE(action->objectName(), u"visibilityAction"_s);
    QCOMPARE(edit.lineEdit()->objectName(), u"passwordlineedit"_s);
    QCOMPARE(edit.echoMode(), QLineEdit::Password);
    QVERIFY(!action->isVisible());
    QToolButton *button = revealButton(&edit);
    QVERIFY(button);
    QVERIFY(!button->isVisible());

    QTest::keyClick(edit.lineEdit(), Qt::Key_X);
    QVERIFY(action->isVisible());
    QVERIFY(button->isVisible());
    QTest::keyClick(edit.lineEdit(), Qt::Key_Backspace);
    QVERIFY(!action->isVisible());
    QVERIFY(!button->isVisible());

    QTest::keyClick(edit.lineEdit(), Qt::Key_X);
    // With "x" typed the action is available and switches to Normal. The Backspace that follows
    // empties the field, yet the action must remain: otherwise the next password would be typed in
    // plain sight with no way to hide it.
    action->trigger();
    QCOMPARE(edit.echoMode(), QLineEdit::Normal);
    QTest::keyClick(edit.lineEdit(), Qt::Key_Backspace);
    QVERIFY2(action->isVisible(), "a shown field must keep the way back to hidden");
}

void TestUxPasswordDialog::toggleSwapsEchoModeAndIcon()
{
    UxPasswordLineEdit edit;
    QSignalSpy echoSpy(&edit, &UxPasswordLineEdit::echoModeChanged);
    QTest::keyClicks(edit.lineEdit(), u"abc"_s);
    QAction *action = edit.toggleEchoModeAction();
    const QImage eye = iconImage(QIcon(u":/icons/visibility.svg"_s));
    const QImage crossed = iconImage(QIcon(u":/icons/hint.svg"_s));
    // Guards the comparisons below. If both icon files failed to load, their empty images would be
    // equal and the test could not tell the two states apart.
    QVERIFY(eye != crossed);
    // The icon shows what a click will do next: the eye while the text is hidden, the other icon
    // while it is shown.
    QCOMPARE(iconImage(action->icon()), eye);

    action->trigger();
    QCOMPARE(edit.echoMode(), QLineEdit::Normal);
    QCOMPARE(iconImage(action->icon()), crossed);
    action->trigger();
    QCOMPARE(edit.echoMode(), QLineEdit::Password);
    QCOMPARE(iconImage(action->icon()), eye);
    // One signal per toggle, each carrying the mode just entered: Normal for the first, Password
    // for the second. Typing "abc" must not have added any.
    QCOMPARE(echoSpy.size(), 2);
    QCOMPARE(echoSpy.at(0).at(0).value<QLineEdit::EchoMode>(), QLineEdit::Normal);
    QCOMPARE(echoSpy.at(1).at(0).value<QLineEdit::EchoMode>(), QLineEdit::Password);
}

void TestUxPasswordDialog::programPasswordCannotBeRevealed_data()
{
    QTest::addColumn<bool>("revealFirst");
    QTest::newRow("hidden when set") << false;
    QTest::newRow("shown when set") << true;
}

// A password set by the program must not become readable to whoever sits at the dialog. Both rows
// must end in the same state, whether the field was hidden or already showing typed text when
// setPassword was called.
void TestUxPasswordDialog::programPasswordCannotBeRevealed()
{
    QFETCH(bool, revealFirst);
    UxPasswordLineEdit edit;
    edit.show();
    QAction *action = edit.toggleEchoModeAction();
    if (revealFirst) {
        QTest::keyClicks(edit.lineEdit(), u"typed"_s);
        action->trigger();
        QCOMPARE(edit.echoMode(), QLineEdit::Normal);
    }
    // Created after the typing above, so the five letters of "typed" do not count and exactly one
    // signal is expected for setPassword.
    QSignalSpy passwordSpy(&edit, &UxPasswordLineEdit::passwordChanged);
    edit.setPassword(u"stored"_s);
    QCOMPARE(passwordSpy.size(), 1);
    QCOMPARE(edit.password(), u"stored"_s);
    QCOMPARE(edit.echoMode(), QLineEdit::Password);
    QVERIFY(!action->isVisible());

    // Not by the action, even when triggered while hidden.
    action->trigger();
    QCOMPARE(edit.echoMode(), QLineEdit::Password);
    // Not after the user edits the text, back to the same text or to another one.
    QTest::keyClick(edit.lineEdit(), Qt::Key_End);
    // Removes the final d and types it again: "stored", "store", "stored". The lock therefore
    // cannot rest on comparing the current text with the one that was set, and adding "more" must
    // not lift it either.
    QTest::keyClick(edit.lineEdit(), Qt::Key_Backspace);
    QTest::keyClick(edit.lineEdit(), Qt::Key_D);
    QCOMPARE(edit.password(), u"stored"_s);
    QVERIFY(!action->isVisible());
    QTest::keyClicks(edit.lineEdit(), u"more"_s);
    QVERIFY(!action->isVisible());
    // Setting the same text again changes nothing.
    passwordSpy.clear();
    // The field holds "storedmore" at this point, so this passes in the text it already has and no
    // signal may follow.
    edit.setPassword(edit.password());
    QCOMPARE(passwordSpy.size(), 0);

    // An empty password from the program makes revealing possible again.
    edit.setPassword(QString());
    QVERIFY(!action->isVisible());
    // The field is empty and the lock is gone, so the text typed now belongs to the user and may
    // be shown again.
    QTest::keyClicks(edit.lineEdit(), u"new"_s);
    QVERIFY(action->isVisible());
}

// Each row sets a password under one mode, switches to another and states whether revealing is
// offered afterwards. A switch to a stricter mode takes the offer away.
void TestUxPasswordDialog::modeChangeAfterProgramPassword_data()
{
    QTest::addColumn<RevealMode>("setIn");
    QTest::addColumn<RevealMode>("then");
    QTest::addColumn<bool>("offered");
    QTest::newRow("always stays always") << RevealMode::Always << RevealMode::Always << true;
    QTest::newRow("always then only-new") << RevealMode::Always << RevealMode::OnlyNew << false;
    QTest::newRow("always then never") << RevealMode::Always << RevealMode::Never << false;
    // Relaxing the mode later does not free a password that was set while OnlyNew was in force.
    // Compare the first row, where Always was already active when the password arrived.
    QTest::newRow("only-new then always") << RevealMode::OnlyNew << RevealMode::Always << false;
}

void TestUxPasswordDialog::modeChangeAfterProgramPassword()
{
    QFETCH(RevealMode, setIn);
    QFETCH(RevealMode, then);
    QFETCH(bool, offered);
    UxPasswordLineEdit edit;
    edit.setRevealPasswordMode(setIn);
    edit.setPassword(u"stored"_s);
    // Under Always the stored password can be shown, so it is shown here before the mode changes.
    // That makes the last check of this test meaningful: for "always then never" the field goes to
    // Normal and the switch has to bring it back to Password. In the OnlyNew row the action is
    // hidden and this step is skipped.
    if (edit.toggleEchoModeAction()->isVisible())
        edit.toggleEchoModeAction()->trigger();
    edit.setRevealPasswordMode(then);
    QCOMPARE(edit.revealPasswordMode(), then);
    QCOMPARE(edit.toggleEchoModeAction()->isVisible(), offered);
    if (!offered)
        QCOMPARE(edit.echoMode(), QLineEdit::Password);
}

void TestUxPasswordDialog::neverModeOffersNothing()
{
    UxPasswordLineEdit edit;
    // The boolean setter is a short form of the mode: false selects Never, and true, further down,
    // selects OnlyNew rather than Always.
    edit.setRevealPasswordAvailable(false);
    QCOMPARE(edit.revealPasswordMode(), RevealMode::Never);
    QVERIFY(!edit.isRevealPasswordAvailable());
    QTest::keyClicks(edit.lineEdit(), u"typed"_s);
    QVERIFY(!edit.toggleEchoModeAction()->isVisible());
    edit.show();
    QVERIFY(!revealButton(&edit)->isVisible());
    // Hiding the action is not enough, since code can still trigger it. The echo mode must hold
    // regardless.
    edit.toggleEchoModeAction()->trigger();
    QCOMPARE(edit.echoMode(), QLineEdit::Password);

    // "typed" is still in the field and came from the keyboard, so the action has to appear at
    // once, without another key press.
    edit.setRevealPasswordAvailable(true);
    QCOMPARE(edit.revealPasswordMode(), RevealMode::OnlyNew);
    QVERIFY(edit.isRevealPasswordAvailable());
    QVERIFY(edit.toggleEchoModeAction()->isVisible());
}

void TestUxPasswordDialog::contextMenuOffersRevealWhenVisible()
{
    UxPasswordLineEdit edit;
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QStringList seen;
    // Has to be called before request(). The menu is expected to run its own event loop inside the
    // signal's handler, and only a timer queued beforehand can look at it there.
    auto inspect = [&seen] {
        QTimer::singleShot(0, [&seen] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            // Without an open menu nothing is recorded, and the isEmpty() check on the list after
            // the first request reports it.
            if (!menu)
                return;
            const auto actions = menu->actions();
            for (QAction *action : actions)
                seen << action->objectName() + u':' + action->text();
            // Ends the menu's event loop; without it request() would not return and the test would
            // hang.
            menu->close();
        });
    };
    auto request = [&edit] { Q_EMIT edit.lineEdit()->customContextMenuRequested(QPoint(5, 5)); };

    inspect();
    request();
    // Proves that a menu did open, so the missing reveal action in the next check means it was
    // left out and not that there was nothing to look at.
    QVERIFY(!seen.isEmpty());
    QVERIFY(!seen.join(u'|').contains(u"visibilityAction"_s));

    QTest::keyClicks(edit.lineEdit(), u"abc"_s);
    seen.clear();
    inspect();
    request();
    // The reveal action is expected as the last entry, and its text follows the echo mode: "Show
    // Password" while hidden, "Hide Password" after the trigger below.
    QCOMPARE(seen.last(), u"visibilityAction:Show Password"_s);

    edit.toggleEchoModeAction()->trigger();
    seen.clear();
    inspect();
    request();
    QCOMPARE(seen.last(), u"visibilityAction:Hide Password"_s);
    // The action is lent to each menu and must stay owned by the edit. If a menu became its
    // parent, deleting that menu would delete the action as well.
    QCOMPARE(edit.toggleEchoModeAction()->parent(), &edit);
}

void TestUxPasswordDialog::hiddenPasswordNeverReachesClipboard_data()
{
    QTest::addColumn<QKeySequence::StandardKey>("key");
    QTest::newRow("copy") << QKeySequence::Copy;
    QTest::newRow("cut") << QKeySequence::Cut;
}

// Tries two routes to the clipboard, the key sequence and direct calls of copy() and cut(). The
// clipboard is seeded with "before", so any text that gets through is noticed.
void TestUxPasswordDialog::hiddenPasswordNeverReachesClipboard()
{
    QFETCH(QKeySequence::StandardKey, key);
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(u"before"_s);
    UxPasswordLineEdit edit;
    edit.show();
    QTest::keyClicks(edit.lineEdit(), u"s3cret"_s);
    edit.lineEdit()->selectAll();
    QTest::keySequence(edit.lineEdit(), QKeySequence(key));
    QCOMPARE(clipboard->text(), u"before"_s);
    // Restores the text in case the key sequence removed it. It goes through the inner line edit
    // and not through setPassword, so it does not count as a program password, and the reveal
    // action still works further down.
    edit.lineEdit()->setText(u"s3cret"_s);
    edit.lineEdit()->selectAll();
    edit.lineEdit()->copy();
    edit.lineEdit()->cut();
    QCOMPARE(clipboard->text(), u"before"_s);

    // Shown on purpose, the text may be copied: the check above is not blind.
    edit.lineEdit()->setText(u"s3cret"_s);
    edit.toggleEchoModeAction()->trigger();
    edit.lineEdit()->selectAll();
    QTest::keySequence(edit.lineEdit(), QKeySequence(key));
    QCOMPARE(clipboard->text(), u"s3cret"_s);
    clipboard->clear();
}

void TestUxPasswordDialog::lineEditAccessibility()
{
    QWidget window;
    auto *edit = new UxPasswordLineEdit(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::keyClicks(edit->lineEdit(), u"zebra42"_s);

    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(edit->lineEdit());
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    // The password state is what tells assistive technology not to read the text out. It has to
    // follow the echo mode, which is why it is checked again after the button press.
    QVERIFY(iface->state().passwordEdit);
    QCOMPARE(iface->text(QAccessible::Name), u"Password"_s);
    QVERIFY(iface->state().focusable);

    QToolButton *button = revealButton(edit);
    QVERIFY(button);
    QAccessibleInterface *buttonIface = QAccessible::queryAccessibleInterface(button);
    QCOMPARE(buttonIface->role(), QAccessible::Button);
    QCOMPARE(buttonIface->text(QAccessible::Name), u"Show Password"_s);
    QVERIFY(buttonIface->actionInterface());
    // Presses the button through the accessibility interface, the way a screen reader would, so
    // this also proves that the toggle works without mouse or keyboard.
    buttonIface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(edit->echoMode(), QLineEdit::Normal);
    QCOMPARE(buttonIface->text(QAccessible::Name), u"Hide Password"_s);
    QVERIFY(!iface->state().passwordEdit);
    // Shown on purpose, the text is readable: the search below is not blind.
    QVERIFY(!leaking(exposedTexts(&window), u"zebra"_s).isEmpty());
    buttonIface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

    // The search uses "zebra", only the first part of the typed "zebra42", so a partly exposed
    // password would be found too.
    QCOMPARE(leaking(exposedTexts(&window), u"zebra"_s), QStringList());
}

void TestUxPasswordDialog::badPasswordsAreKept_data()
{
    QTest::addColumn<QString>("password");
    // Long, but still below QLineEdit's default limit of 32767 characters, so the limit does not
    // cut it.
    QTest::newRow("long") << QString(30000, u'k');
    // A line edit holds a single line, which makes line breaks inside the text the interesting
    // part of this row.
    QTest::newRow("multi-line") << u"first\nsecond\r\nthird"_s;
    // Each of the two escaped characters takes two UTF-16 units, so code that handles single
    // QChars could split them.
    QTest::newRow("non-BMP") << u"key\U0001F511\U00020000"_s;
    // Half of a surrogate pair is not valid UTF-16, and a conversion to another encoding could
    // drop or replace it.
    QTest::newRow("lone surrogate") << QString(QChar(0xD800));
}

void TestUxPasswordDialog::badPasswordsAreKept()
{
    QFETCH(QString, password);
    UxPasswordDialog dialog(nullptr, UxPasswordDialog::WithUsernameLine);
    dialog.setUsername(password);
    dialog.setPassword(password);
    QVERIFY(!dialog.password().isEmpty());
    QVERIFY(!dialog.username().isEmpty());
    QSignalSpy spy(&dialog, &UxPasswordDialog::gotPassword);
    dialog.accept();
    QTRY_COMPARE(spy.size(), 1);
    // The signal is compared with what the dialog reports, not with the row's input. The rule
    // tested is that unusual text is neither dropped nor changed between the field and the signal.
    QCOMPARE(spy.at(0).at(0).toString(), dialog.password());
}

// Each row lists the widgets that must be visible; those in the test's name list but not in the
// row must exist and be hidden. The prompt depends on the username flag alone.
void TestUxPasswordDialog::flagsShowTheirParts_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("prompt");
    const QString withUser = u"Supply a username and password below."_s;
    const QString withoutUser = u"Supply a password below."_s;
    QTest::newRow("none") << 0 << QStringList{u"passEdit"_s} << withoutUser;
    QTest::newRow("user") << int(UxPasswordDialog::WithUsernameLine)
                          << QStringList{u"passEdit"_s, u"userEdit"_s, u"userNameLabel"_s} << withUser;
    // The domain line needs the username line. With the domain flag alone, the dialog looks the
    // same as with no flags at all.
    QTest::newRow("domain without user") << int(UxPasswordDialog::WithDomainLine) << QStringList{u"passEdit"_s}
                                         << withoutUser;
    QTest::newRow("user and domain") << int(UxPasswordDialog::WithUsernameLine | UxPasswordDialog::WithDomainLine)
                                     << QStringList{u"passEdit"_s, u"userEdit"_s, u"userNameLabel"_s, u"domainEdit"_s,
                                                    u"domainLabel"_s}
                                     << withUser;
    QTest::newRow("keep") << int(UxPasswordDialog::WithKeepPassword) << QStringList{u"passEdit"_s, u"keepCheckBox"_s}
                          << withoutUser;
    QTest::newRow("anonymous") << int(UxPasswordDialog::WithAnonymousLogin)
                               << QStringList{u"passEdit"_s, u"anonymousRadioButton"_s, u"usePasswordButton"_s}
                               << withoutUser;
}

void TestUxPasswordDialog::flagsShowTheirParts()
{
    QFETCH(int, flags);
    QFETCH(QStringList, shown);
    QFETCH(QString, prompt);
    UxPasswordDialog dialog(nullptr, UxPasswordDialog::UxPasswordDialogFlags(flags));
    QCOMPARE(dialog.objectName(), u"UxPasswordDialog"_s);
    QCOMPARE(dialog.windowTitle(), u"Password"_s);
    QCOMPARE(dialog.prompt(), prompt);
    const QStringList names{u"anonymousRadioButton"_s,
                            u"usePasswordButton"_s,
                            u"userEdit"_s,
                            u"domainEdit"_s,
                            u"passEdit"_s,
                            u"keepCheckBox"_s,
                            u"userNameLabel"_s,
                            u"domainLabel"_s,
                            u"errorMessage"_s,
                            u"userEditContextHelpButton"_s};
    for (const QString &name : names) {
        auto *w = dialog.findChild<QWidget *>(name);
        QVERIFY2(w, qPrintable(name));
        // isVisibleTo tells whether the widget would be visible if the dialog were shown, so the
        // check works before show(). Comparing with contains() tests both directions.
        QVERIFY2(w->isVisibleTo(&dialog) == shown.contains(name), qPrintable(name));
    }
    QVERIFY(dialog.buttonBox()->button(QDialogButtonBox::Ok));
    QVERIFY(dialog.buttonBox()->button(QDialogButtonBox::Cancel));
    QVERIFY(dialog.minimumWidth() <= 1000);
    // The division gives 200, so with the line above the minimum width has to lie between 200 and
    // 1000.
    QVERIFY(dialog.minimumWidth() >= 800 / 4);

    // The first field takes the focus.
    dialog.show();
    // Keyboard focus is only assigned in the active window, so the focus check below needs this
    // call and the wait that follows.
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *expected = dialog.findChild<QWidget *>(shown.contains(u"userEdit"_s) ? u"userEdit"_s : u"passEdit"_s);
    // The password field passes its focus on to an inner line edit, and focusWidget() returns that
    // inner widget. Following the proxy lets one comparison serve both kinds of field.
    QCOMPARE(QApplication::focusWidget(), expected->focusProxy() ? expected->focusProxy() : expected);
}

void TestUxPasswordDialog::readOnlyFlags()
{
    UxPasswordDialog dialog(nullptr,
                            UxPasswordDialog::WithUsernameLine | UxPasswordDialog::UsernameFixed
                                | UxPasswordDialog::WithDomainLine | UxPasswordDialog::DomainFixed);
    QVERIFY(dialog.findChild<QLineEdit *>(u"userEdit"_s)->isReadOnly());
    QVERIFY(dialog.findChild<QLineEdit *>(u"domainEdit"_s)->isReadOnly());
    // With username and domain fixed, the password is the only field left to edit, so focus given
    // to the group has to land there.
    QCOMPARE(dialog.findChild<QWidget *>(u"credentialsGroup"_s)->focusProxy(),
             dialog.findChild<QWidget *>(u"passEdit"_s));

    UxPasswordDialog editable(nullptr, UxPasswordDialog::WithUsernameLine | UxPasswordDialog::WithDomainLine);
    auto *user = editable.findChild<QLineEdit *>(u"userEdit"_s);
    QVERIFY(!user->isReadOnly());
    QVERIFY(!editable.findChild<QLineEdit *>(u"domainEdit"_s)->isReadOnly());
    editable.show();
    QApplication::setActiveWindow(&editable);
    QVERIFY(QTest::qWaitForWindowActive(&editable));
    QCOMPARE(QApplication::focusWidget(), user);
    // Return in the username field moves on to the password instead of accepting the dialog with
    // an empty password.
    QTest::keyClick(user, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), editable.findChild<UxPasswordLineEdit *>(u"passEdit"_s)->lineEdit());
    user->setFocus();
    // The username field has the focus when it becomes read-only, so the focus must move to the
    // password rather than stay where nothing can be typed.
    editable.setUsernameReadOnly(true);
    QVERIFY(user->isReadOnly());
    QCOMPARE(QApplication::focusWidget(), editable.findChild<UxPasswordLineEdit *>(u"passEdit"_s)->lineEdit());
}

void TestUxPasswordDialog::knownLoginWithOneEntryFillsBothFields()
{
    UxPasswordDialog dialog(nullptr, UxPasswordDialog::WithUsernameLine);
    // An empty map must be accepted and leave the username empty.
    dialog.setKnownLogins({});
    QCOMPARE(dialog.username(), QString());
    dialog.setKnownLogins({{u"quill"_s, u"inkpot"_s}});
    QCOMPARE(dialog.username(), u"quill"_s);
    QCOMPARE(dialog.password(), u"inkpot"_s);
    // A single login leaves nothing to choose, so the plain line edit stays. The combo box appears
    // only in the test with several entries.
    QVERIFY(!dialog.findChild<QComboBox *>());
    auto *passEdit = dialog.findChild<UxPasswordLineEdit *>(u"passEdit"_s);
    QVERIFY2(!passEdit->toggleEchoModeAction()->isVisible(), "a stored password must not be revealable");
}

void TestUxPasswordDialog::knownLoginsWithSeveralEntriesUseCombo()
{
    UxPasswordDialog dialog(nullptr, UxPasswordDialog::WithUsernameLine | UxPasswordDialog::WithDomainLine);
    // Set before the combo box exists. The check on whatsThis() below makes sure the help text is
    // carried over when the combo replaces the line edit.
    dialog.setUsernameContextHelp(u"Your name at the archive"_s);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    const QMap<QString, QString> logins{{u"marten"_s, u"pw-m"_s}, {u"ash"_s, u"pw-a"_s}, {u"kite"_s, u"pw-k"_s}};
    dialog.setKnownLogins(logins);
    auto *combo = dialog.findChild<QComboBox *>();
    QVERIFY(combo);
    QVERIFY(combo->isEditable());
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    // QMap iterates in key order, so the names appear sorted although the initialiser starts with
    // "marten".
    QCOMPARE(items, (QStringList{u"ash"_s, u"kite"_s, u"marten"_s}));
    // The label's buddy decides which widget its shortcut focuses, so it has to point at the combo
    // and no longer at the replaced line edit.
    QCOMPARE(dialog.findChild<QLabel *>(u"userNameLabel"_s)->buddy(), combo);
    QCOMPARE(combo->lineEdit()->whatsThis(), u"Your name at the archive"_s);
    // The dialog was active with its username field focused before the swap. The combo must take
    // the focus over, or the user's typing would go nowhere.
    QVERIFY(combo->hasFocus());

    // Choosing an entry with the keyboard fills its password; the name is what the combo shows.
    combo->setCurrentIndex(0);
    // Down moves from index 0, "ash", to index 1, "kite", so "pw-k" is expected. A password filled
    // this way counts as stored and must not be revealable.
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(dialog.username(), u"kite"_s);
    QCOMPARE(dialog.password(), u"pw-k"_s);
    QVERIFY(!dialog.findChild<UxPasswordLineEdit *>(u"passEdit"_s)->toggleEchoModeAction()->isVisible());

    // A second call reuses the combo and appends its names.
    dialog.setKnownLogins({{u"wren"_s, u"pw-w"_s}, {u"yew"_s, u"pw-y"_s}});
    QCOMPARE(dialog.findChildren<QComboBox *>().size(), 1);
    // Three names from the first call plus two from the second.
    QCOMPARE(combo->count(), 5);
    QSignalSpy spy(&dialog, &UxPasswordDialog::gotUsernameAndPassword);
    combo->lineEdit()->setText(u"wren"_s);
    dialog.setUsername(u"wren"_s);
    // Shows that the logins of the second call are looked up too, not only listed.
    QCOMPARE(dialog.password(), u"pw-w"_s);
    dialog.accept();
    QTRY_COMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), u"wren"_s);
}

void TestUxPasswordDialog::setUsernameFillsKnownPassword()
{
    UxPasswordDialog dialog(nullptr, UxPasswordDialog::WithUsernameLine);
    dialog.setKnownLogins({{u"ash"_s, u"pw-a"_s}, {u"kite"_s, u"pw-k"_s}});
    // A name outside the known logins must leave the password empty, so a stored password is not
    // sent along with a stranger's name.
    dialog.setUsername(u"stranger"_s);
    QCOMPARE(dialog.password(), QString());
    dialog.setUsername(u"ash"_s);
    QCOMPARE(dialog.password(), u"pw-a"_s);
}

void TestUxPasswordDialog::anonymousModeWithoutFlag()
{
    UxPasswordDialog dialog;
    auto *anonymous = dialog.findChild<QRadioButton *>(u"anonymousRadioButton"_s);
    auto *usePassword = dialog.findChild<QRadioButton *>(u"usePasswordButton"_s);
    auto *credentials = dialog.findChild<QWidget *>(u"credentialsGroup"_s);
    QVERIFY(!dialog.anonymousMode());
    QVERIFY(credentials->isEnabled());
    // Switching the mode on makes both radio buttons appear even though the dialog was built
    // without the anonymous flag.
    dialog.setAnonymousMode(true);
    QVERIFY(dialog.anonymousMode());
    QVERIFY(anonymous->isVisibleTo(&dialog));
    QVERIFY(usePassword->isVisibleTo(&dialog));
    // Without the flag the user is not given the choice: the button that leads back to a password
    // is visible but disabled, and only the program switches the mode off.
    QVERIFY(!usePassword->isEnabled());
    QVERIFY(!credentials->isEnabled());
    dialog.setAnonymousMode(false);
    QVERIFY(!dialog.anonymousMode());
    QVERIFY(credentials->isEnabled());
}

void TestUxPasswordDialog::commentLinesStayOnTopInOrder()
{
    UxPasswordDialog dialog(nullptr, UxPasswordDialog::WithUsernameLine);
    dialog.addCommentLine(u"Server:"_s, u"archive.example"_s);
    dialog.addCommentLine(
        u"Reason:"_s, u"The <b>catalogue</b> needs a log-in to show entries that a long comment describes in full."_s);
    auto *form = dialog.findChild<QFormLayout *>(u"formLayout"_s);
    QVERIFY(form);
    // Returns null when the cell is empty or holds something other than a QLabel.
    auto labelAt = [form](int row, QFormLayout::ItemRole role) {
        QLayoutItem *item = form->itemAt(row, role);
        return item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
    };
    QCOMPARE(labelAt(0, QFormLayout::LabelRole)->text(), u"Server:"_s);
    QCOMPARE(labelAt(0, QFormLayout::FieldRole)->text(), u"archive.example"_s);
    QCOMPARE(labelAt(1, QFormLayout::LabelRole)->text(), u"Reason:"_s);
    QLabel *reason = labelAt(1, QFormLayout::FieldRole);
    QVERIFY(reason->wordWrap());
    QVERIFY(reason->textInteractionFlags() & Qt::LinksAccessibleByKeyboard);
    QVERIFY(reason->minimumWidth() > 0);
    // The minimum height must match the wrapped text at the minimum width; a smaller one would let
    // the layout cut off lines.
    QCOMPARE(reason->minimumHeight(), reason->heightForWidth(reason->minimumWidth()));
    // The two comments take rows 0 and 1, which pushes the username row down to row 2.
    QCOMPARE(form->itemAt(2, QFormLayout::LabelRole)->widget()->objectName(), u"userNameLabel"_s);
}

// Names the label each error type sets in bold and whether it clears the password. Only an error
// about the password itself does; after the others the user can keep what was typed.
void TestUxPasswordDialog::errorMessages_data()
{
    QTest::addColumn<UxPasswordDialog::ErrorType>("type");
    QTest::addColumn<QString>("boldLabel");
    QTest::addColumn<bool>("passwordCleared");
    QTest::newRow("generic") << UxPasswordDialog::GenericError << QString() << false;
    QTest::newRow("user") << UxPasswordDialog::UsernameFieldError << u"userNameLabel"_s << false;
    QTest::newRow("password") << UxPasswordDialog::PasswordFieldError << u"passwordLabel"_s << true;
    QTest::newRow("domain") << UxPasswordDialog::DomainFieldError << u"domainLabel"_s << false;
}

void TestUxPasswordDialog::errorMessages()
{
    QFETCH(UxPasswordDialog::ErrorType, type);
    QFETCH(QString, boldLabel);
    QFETCH(bool, passwordCleared);
    // The subclass is needed for labelBoldAtCheck, which catches a mark that is still there when
    // the check runs.
    CheckingDialog dialog(nullptr, UxPasswordDialog::WithUsernameLine | UxPasswordDialog::WithDomainLine);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.setPassword(u"wrong"_s);
    dialog.showErrorMessage(u"That did not work."_s, type);
    auto *title = dialog.findChild<UxTitleWidget *>(u"errorMessage"_s);
    QVERIFY(title->isVisible());
    QCOMPARE(title->text(), u"That did not work."_s);
    QCOMPARE(dialog.password().isEmpty(), passwordCleared);
    // Covers all three labels, so a mark on a wrong field fails as well. In the generic row no
    // name matches and none may be bold.
    for (const QString &name : {u"userNameLabel"_s, u"passwordLabel"_s, u"domainLabel"_s})
        QVERIFY2(dialog.findChild<QLabel *>(name)->font().bold() == (name == boldLabel), qPrintable(name));
    if (!boldLabel.isEmpty()) {
        // The focus should land where the mistake is, and the marked label's buddy names that
        // field.
        auto *buddy = dialog.findChild<QLabel *>(boldLabel)->buddy();
        QCOMPARE(QApplication::focusWidget(), buddy->focusProxy() ? buddy->focusProxy() : buddy);
    }

    // The next OK takes the marks away before the check runs.
    dialog.accept();
    QTRY_COMPARE(dialog.checks, 1);
    QVERIFY(!dialog.labelBoldAtCheck);
    QVERIFY(!dialog.findChild<QLabel *>(u"userNameLabel"_s)->font().bold());
    QVERIFY(title->text().isEmpty());
}

void TestUxPasswordDialog::blockingErrorLeavesOnlyCancel()
{
    // A blocking error cannot be put right by new input, so the fields, their labels and OK are
    // disabled, while Cancel stays usable to leave the dialog.
    UxPasswordDialog dialog(nullptr, UxPasswordDialog::WithUsernameLine | UxPasswordDialog::WithKeepPassword);
    dialog.showErrorMessage(u"The account is locked."_s, UxPasswordDialog::BlockingError);
    for (const QString &name :
         {u"userNameLabel"_s, u"userEdit"_s, u"passwordLabel"_s, u"passEdit"_s, u"keepCheckBox"_s})
        QVERIFY2(!dialog.findChild<QWidget *>(name)->isEnabled(), qPrintable(name));
    QVERIFY(!dialog.buttonBox()->button(QDialogButtonBox::Ok)->isEnabled());
    QVERIFY(dialog.buttonBox()->button(QDialogButtonBox::Cancel)->isEnabled());
}

void TestUxPasswordDialog::acceptRunsCheckInNextPass()
{
    CheckingDialog dialog;
    QSignalSpy spy(&dialog, &UxPasswordDialog::gotPassword);
    dialog.show();
    dialog.accept();
    // Right after accept() nothing has happened yet: no check, no signal, and the dialog is still
    // open. Only the event loop, spun by the QTRY_COMPARE below, lets the check run.
    QCOMPARE(dialog.checks, 0);
    QCOMPARE(spy.size(), 0);
    QVERIFY(dialog.isVisible());
    QTRY_COMPARE(spy.size(), 1);
    QCOMPARE(dialog.checks, 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
}

// The column "checked" is what the program sets, "keep" is what the signals must report, and
// "userSignals" is how often gotUsernameAndPassword is expected. gotPassword is expected once in
// every row.
void TestUxPasswordDialog::acceptSignalsAndKeep_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<int>("userSignals");
    const int user = UxPasswordDialog::WithUsernameLine;
    const int keepBox = UxPasswordDialog::WithKeepPassword;
    // A box the user cannot see must not agree to storing the password. keepPassword() still
    // returns true here, but the signal carries false.
    QTest::newRow("box hidden but checked") << 0 << true << false << 0;
    QTest::newRow("box shown, checked") << keepBox << true << true << 0;
    QTest::newRow("box shown, unchecked") << keepBox << false << false << 0;
    QTest::newRow("user line, box checked") << (user | keepBox) << true << true << 1;
    QTest::newRow("user line, no box") << user << true << false << 1;
}

void TestUxPasswordDialog::acceptSignalsAndKeep()
{
    QFETCH(int, flags);
    QFETCH(bool, checked);
    QFETCH(bool, keep);
    QFETCH(int, userSignals);
    UxPasswordDialog dialog(nullptr, UxPasswordDialog::UxPasswordDialogFlags(flags));
    dialog.setKeepPassword(checked);
    QCOMPARE(dialog.keepPassword(), checked);
    dialog.setUsername(u"ash"_s);
    dialog.setPassword(u"pw-a"_s);
    QSignalSpy passwordSpy(&dialog, &UxPasswordDialog::gotPassword);
    QSignalSpy userSpy(&dialog, &UxPasswordDialog::gotUsernameAndPassword);
    dialog.buttonBox()->button(QDialogButtonBox::Ok)->click();
    QTRY_COMPARE(passwordSpy.size(), 1);
    QCOMPARE(passwordSpy.at(0), (QVariantList{u"pw-a"_s, keep}));
    QCOMPARE(userSpy.size(), userSignals);
    if (userSignals)
        QCOMPARE(userSpy.at(0), (QVariantList{u"ash"_s, u"pw-a"_s, keep}));
}

// A refused password must produce no signal and leave the dialog open for another attempt.
void TestUxPasswordDialog::refusedCheckKeepsDialogOpen()
{
    CheckingDialog dialog;
    dialog.answer = false;
    QSignalSpy spy(&dialog, &UxPasswordDialog::gotPassword);
    dialog.show();
    dialog.accept();
    QTRY_COMPARE(dialog.checks, 1);
    QVERIFY(dialog.isVisible());
    QCOMPARE(spy.size(), 0);
    // A refused check lets the next OK check again.
    dialog.answer = true;
    dialog.accept();
    QTRY_COMPARE(spy.size(), 1);
    // One refused and one accepted check.
    QCOMPARE(dialog.checks, 2);
}

void TestUxPasswordDialog::secondAcceptBeforeCheckEmitsOnce()
{
    CheckingDialog dialog;
    QSignalSpy spy(&dialog, &UxPasswordDialog::gotPassword);
    QSignalSpy acceptedSpy(&dialog, &QDialog::accepted);
    dialog.show();
    dialog.buttonBox()->button(QDialogButtonBox::Ok)->click();
    // The second click comes before the event loop has run the check queued by the first, as with
    // a fast double click. Both clicks together must lead to one check and one result.
    dialog.buttonBox()->button(QDialogButtonBox::Ok)->click();
    QTRY_COMPARE(spy.size(), 1);
    // QTRY_COMPARE stops as soon as the first signal arrives. This extra pass gives a wrongly
    // queued second check the chance to show itself before the counts are compared.
    QCoreApplication::processEvents();
    QCOMPARE(spy.size(), 1);
    QCOMPARE(acceptedSpy.size(), 1);
    QCOMPARE(dialog.checks, 1);
}

void TestUxPasswordDialog::dialogDeletedBeforeCheckIsSafe()
{
    int emitted = 0;
    {
        auto *dialog = new CheckingDialog;
        connect(dialog, &UxPasswordDialog::gotPassword, [&emitted] { ++emitted; });
        dialog->accept();
        // The check is pending but has not run, since no event loop pass lies between accept() and
        // this line.
        delete dialog;
    }
    // A zero timer that outlived the dialog would fire in this pass.
    QTest::qWait(20);
    QCOMPARE(emitted, 0);

    // The same when a slot of the signal deletes the dialog.
    auto *dialog = new UxPasswordDialog(nullptr, UxPasswordDialog::WithUsernameLine);
    QPointer<UxPasswordDialog> guard(dialog);
    int userSignals = 0;
    // The dialog is destroyed in the middle of its own signal. A count of zero for
    // gotUsernameAndPassword shows that gotPassword comes first and that the dialog notices its
    // deletion before it goes on.
    connect(dialog, &UxPasswordDialog::gotPassword, dialog, [dialog] { delete dialog; });
    connect(dialog, &UxPasswordDialog::gotUsernameAndPassword, [&userSignals] { ++userSignals; });
    dialog->accept();
    // The QPointer turns null when the dialog is destroyed, so this waits for the deletion without
    // touching the dead object.
    QTRY_VERIFY(!guard);
    QCOMPARE(userSignals, 0);
}

// Types a password that should not turn up elsewhere by chance, then searches log messages,
// accessible texts and files for it.
void TestUxPasswordDialog::typedPasswordLeaksNowhere()
{
    const QString secret = u"Tangerine7Quokka"_s;
    // Turns debug output on for all categories except Qt's own, so that debug messages which are
    // normally silent are captured too.
    QLoggingCategory::setFilterRules(u"*.debug=true\nqt.*.debug=false"_s);
    capturedMessages.clear();
    previousHandler = qInstallMessageHandler(captureMessage);

    auto *dialog = new UxPasswordDialog(nullptr,
                                        UxPasswordDialog::WithUsernameLine | UxPasswordDialog::WithKeepPassword
                                            | UxPasswordDialog::WithDomainLine);
    dialog->setUsername(u"ash"_s);
    dialog->setKeepPassword(true);
    dialog->show();
    QApplication::setActiveWindow(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto *passEdit = dialog->findChild<UxPasswordLineEdit *>(u"passEdit"_s);
    QTest::keyClicks(passEdit->lineEdit(), secret);
    // Makes sure the secret really reached the field; otherwise every search below would pass for
    // the wrong reason.
    QCOMPARE(dialog->password(), secret);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(dialog);
    QCOMPARE(iface->role(), QAccessible::Dialog);
    QCOMPARE(iface->text(QAccessible::Name), u"Password"_s);
    QAccessibleInterface *keep =
        QAccessible::queryAccessibleInterface(dialog->findChild<QCheckBox *>(u"keepCheckBox"_s));
    QCOMPARE(keep->role(), QAccessible::CheckBox);
    QVERIFY(keep->state().checked);
    // Taken while the password is still in the hidden field, and again after accepting, because
    // the dialog may change its texts in between.
    const QStringList whileTyped = exposedTexts(dialog);
    QSignalSpy spy(dialog, &UxPasswordDialog::gotPassword);
    dialog->accept();
    QTRY_COMPARE(spy.size(), 1);
    const QStringList afterAccept = exposedTexts(dialog);
    // Deleted while the capture is still active, so messages from the destructor are searched as
    // well.
    delete dialog;

    // Restored before the comparisons, because a failing QCOMPARE returns at once and would leave
    // the capturing handler installed for the rest of the run.
    qInstallMessageHandler(previousHandler);
    QLoggingCategory::setFilterRules(QString());
    QCOMPARE(leaking(capturedMessages, secret), QStringList());
    QCOMPARE(leaking(whileTyped, secret), QStringList());
    QCOMPARE(leaking(afterAccept, secret), QStringList());
    // Proves that the search saw the dialog's texts at all; with an empty list the leak checks
    // would mean nothing.
    QVERIFY(whileTyped.contains(u"Password"_s));

    // No file under the writable locations holds it.
    for (auto location : {QStandardPaths::GenericConfigLocation, QStandardPaths::AppConfigLocation,
                          QStandardPaths::AppDataLocation, QStandardPaths::GenericDataLocation}) {
        // Includes subdirectories. A location that does not exist yields no entries and so passes.
        QDirIterator it(QStandardPaths::writableLocation(location), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly))
                QVERIFY2(!file.readAll().contains(secret.toUtf8()), qPrintable(file.fileName()));
        }
    }
}

// Supplies a main() that creates the application object the widgets need and runs the tests. As
// the test class is declared in this source file, its moc output has to be included below it.
QTEST_MAIN(TestUxPasswordDialog)
#include "tst_uxpassworddialog.moc"
