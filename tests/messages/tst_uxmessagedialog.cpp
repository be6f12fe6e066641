// The message dialog class: buttons and results per type, the setters and the notification.

#include <modalanswer.h>
#include <testicontheme.h>

#include <UxCollapsibleGroupBox>
#include <UxMessageBox>
#include <UxMessageBoxNotifyInterface>
#include <UxMessageDialog>
#include <UxSqueezedTextLabel>

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStyleOption>
#include <QTest>
#include <QTextBrowser>

// Lets the type pass through the data tables, where addColumn() and QFETCH handle values by their
// meta type.
Q_DECLARE_METATYPE(UxMessageDialog::Type)

namespace
{
struct Notification
{
    QMessageBox::Icon type;
    QString message;
    // Compared as an address and not followed, so it may outlive the dialog it points to.
    QWidget *parent;
};

// Takes the place of the real notification for the whole run. The list grows with each call, and
// init() empties it, so the counts in a test start from 0.
class RecordingNotify : public UxMessageBoxNotifyInterface
{
public:
    void sendNotification(QMessageBox::Icon type, const QString &message, QWidget *parent) override
    {
        notifications.append({type, message, parent});
    }
    QList<Notification> notifications;
};

// Stands in for the program that would open a link. QDesktopServices calls the slot by its name
// with a QUrl argument, so neither the name "open" nor the signature may change without
// initTestCase().
class LinkReceiver : public QObject
{
    Q_OBJECT
public:
    int opened = 0;
public Q_SLOTS:
    void open(const QUrl &) { ++opened; }
};

QDialogButtonBox *buttonBoxOf(QDialog *dialog)
{
    return dialog->findChild<QDialogButtonBox *>();
}

// Writes each button as role=text|icon, for example "Yes=&Delete|edit-delete", or "No=&Keep|"
// without an icon. The order is the one of the list below, not the one on screen, which differs
// between platforms; roles the dialog has no button for are left out.
QStringList describeButtons(QDialog *dialog)
{
    QStringList result;
    const QList<QPair<QDialogButtonBox::StandardButton, const char *>> order = {{QDialogButtonBox::Yes, "Yes"},
                                                                                {QDialogButtonBox::No, "No"},
                                                                                {QDialogButtonBox::Cancel, "Cancel"},
                                                                                {QDialogButtonBox::Ok, "Ok"}};
    for (const auto &entry : order) {
        if (QPushButton *button = buttonBoxOf(dialog)->button(entry.first))
            result.append(QString::fromLatin1(entry.second) + u'=' + button->text() + u'|' + button->icon().name());
    }
    return result;
}

// The label that shows the message (not the details label).
QLabel *messageLabelOf(QDialog *dialog)
{
    const auto labels = dialog->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (!label->text().isEmpty() && !qobject_cast<UxCollapsibleGroupBox *>(label->parentWidget()))
            return label;
    }
    return nullptr;
}

// A label that shows a picture has no text, and neither has one that is still waiting for its
// icon, so this works before setIcon() too. Squeezed labels are left out, since an empty one would
// look the same.
QLabel *iconLabelOf(QDialog *dialog)
{
    const auto labels = dialog->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->text().isEmpty() && !qobject_cast<UxCollapsibleGroupBox *>(label->parentWidget())
            && !qobject_cast<UxSqueezedTextLabel *>(label))
            return label;
    }
    return nullptr;
}

// Gives exactly length characters: 5 yields "y y y", 0 an empty text. The spaces leave places to
// wrap, unlike the long token in screenRulesApply().
QString filler(int length)
{
    QString text;
    while (text.size() < length)
        text += QStringLiteral("y ");
    text.truncate(length);
    return text;
}

const UxGuiItem primary(QStringLiteral("&Delete"), QStringLiteral("edit-delete"));
// Has no icon on purpose, so that the descriptions also cover a button with text alone.
const UxGuiItem secondary(QStringLiteral("&Keep"));
const UxGuiItem cancelItem(QStringLiteral("&Abort"), QStringLiteral("dialog-cancel"));

// The offscreen platform cannot pass a fixed window size on to a window manager, and says so.
QtMessageHandler s_previousHandler = nullptr;
// Drops that one message before the previous handler sees it, so it cannot trip failOnWarning().
// The text has to match exactly; everything else is passed on unchanged.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message != QLatin1String("This plugin does not support propagateSizeHints()"))
        s_previousHandler(type, context, message);
}
}

// Most tests build a dialog on the stack, reach its parts with findChild() and compare what they
// show. exec() does not return until the dialog is closed, so a test that uses it first hands the
// answer to ModalAnswer. Notifications and opened links arrive in two members registered for the
// whole run in initTestCase() and reset before each row.
class TestUxMessageDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void buttonsFollowTheType_data();
    void buttonsFollowTheType();
    void clickedButtonGivesItsResult_data();
    void clickedButtonGivesItsResult();
    void closingGivesCancel_data();
    void closingGivesCancel();
    void errorDialogHasButtonsOnlyAfterSetButtons();
    void repeatedSetButtonsConnectsOnce();
    void dontAskAgainCheckBoxNeedsAText();
    void detailsSwitchAt512AndHideWhenEmpty_data();
    void detailsSwitchAt512AndHideWhenEmpty();
    void listItemsAppendAndAreCapped();
    void captionFallsBackToTheTypesDefault_data();
    void captionFallsBackToTheTypesDefault();
    void iconFallsBackToTheStyle();
    void notificationOnShowUnlessDisabled_data();
    void notificationOnShowUnlessDisabled();
    void beepUsesTheTypesNotificationType_data();
    void beepUsesTheTypesNotificationType();
    void linksOpenOnlyWhenAllowed_data();
    void linksOpenOnlyWhenAllowed();
    void screenRulesApply();
    void windowIdConstructorWithoutForeignWindows();

private:
    // The message box code and QDesktopServices are given pointers to these two members, so
    // cleanupTestCase() must unregister both before the test object goes.
    RecordingNotify m_notify;
    LinkReceiver m_links;
};

void TestUxMessageDialog::initTestCase()
{
    // The previous handler has to be kept, as quietHandler() forwards to it.
    s_previousHandler = qInstallMessageHandler(quietHandler);
    // Comes before the first dialog, because the button descriptions compare icon names.
    TestIconTheme::install();
    UxMessageBox::setNotifyInterface(&m_notify);
    // A scheme of its own keeps the links of the tests inside this process, with no browser
    // started.
    QDesktopServices::setUrlHandler(QStringLiteral("tandril-test"), &m_links, "open");
}

void TestUxMessageDialog::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("tandril-test"));
    UxMessageBox::setNotifyInterface(nullptr);
}

void TestUxMessageDialog::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    // Needed for each row: the recorder is shared, and several tests compare the exact count or
    // look at the first entry.
    m_notify.notifications.clear();
    m_links.opened = 0;
}

void TestUxMessageDialog::cleanup()
{
    // Waits instead of looking once, because a window given to deleteLater() goes only when events
    // are handled.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestUxMessageDialog::buttonsFollowTheType_data()
{
    QTest::addColumn<UxMessageDialog::Type>("type");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("focus");
    // False means that the row makes no statement about the default button, not that the focused
    // one must not be the default.
    QTest::addColumn<bool>("focusIsDefault");
    // The Ok text is none of the three items passed to setButtons(): information and error boxes
    // bring their own.
    const QString yes = QStringLiteral("Yes=&Delete|edit-delete"), no = QStringLiteral("No=&Keep|"),
                  cancel = QStringLiteral("Cancel=&Abort|dialog-cancel"), ok = QStringLiteral("Ok=&OK|dialog-ok");
    QTest::newRow("QuestionTwoActions") << UxMessageDialog::QuestionTwoActions << QStringList{yes, no} << "Yes"
                                        << false;
    QTest::newRow("QuestionTwoActionsCancel")
        << UxMessageDialog::QuestionTwoActionsCancel << QStringList{yes, no, cancel} << "Yes" << false;
    // Warnings start on the way out: Cancel where there is one, otherwise No. Questions start on
    // Yes.
    QTest::newRow("WarningTwoActions") << UxMessageDialog::WarningTwoActions << QStringList{yes, no} << "No" << true;
    QTest::newRow("WarningTwoActionsCancel")
        << UxMessageDialog::WarningTwoActionsCancel << QStringList{yes, no, cancel} << "Cancel" << true;
    // Continue has no role of its own and sits on the Yes button, which is why it appears as Yes
    // here and in the click tests.
    QTest::newRow("WarningContinueCancel")
        << UxMessageDialog::WarningContinueCancel << QStringList{yes, cancel} << "Cancel" << true;
    QTest::newRow("Information") << UxMessageDialog::Information << QStringList{ok} << "Ok" << false;
    QTest::newRow("Error") << UxMessageDialog::Error << QStringList{ok} << "Ok" << false;
}

void TestUxMessageDialog::buttonsFollowTheType()
{
    QFETCH(UxMessageDialog::Type, type);
    QFETCH(QStringList, buttons);
    QFETCH(QString, focus);
    QFETCH(bool, focusIsDefault);
    UxMessageDialog dialog(type, QStringLiteral("Remove the file?"));
    // The three items are passed for every type, and the dialog has to leave out those its type
    // has no button for.
    dialog.setButtons(primary, secondary, cancelItem);
    QCOMPARE(describeButtons(&dialog), buttons);
    dialog.show();
    // Before the window is active focusWidget() gives null, and the cast below would yield nothing
    // to check.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *focused = qobject_cast<QPushButton *>(QApplication::focusWidget());
    QVERIFY(focused);
    QCOMPARE(buttonBoxOf(&dialog)->standardButton(focused),
             focus == QLatin1String("Yes")          ? QDialogButtonBox::Yes
                 : focus == QLatin1String("No")     ? QDialogButtonBox::No
                 : focus == QLatin1String("Cancel") ? QDialogButtonBox::Cancel
                                                    : QDialogButtonBox::Ok);
    if (focusIsDefault)
        QVERIFY(focused->isDefault());
}

void TestUxMessageDialog::clickedButtonGivesItsResult_data()
{
    QTest::addColumn<UxMessageDialog::Type>("type");
    QTest::addColumn<QDialogButtonBox::StandardButton>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("question, Yes") << UxMessageDialog::QuestionTwoActions << QDialogButtonBox::Yes
                                   << int(UxMessageBox::FirstAction);
    QTest::newRow("question, No") << UxMessageDialog::QuestionTwoActions << QDialogButtonBox::No
                                  << int(UxMessageBox::SecondAction);
    QTest::newRow("question with Cancel, Cancel")
        << UxMessageDialog::QuestionTwoActionsCancel << QDialogButtonBox::Cancel << int(UxMessageBox::Cancel);
    // The Yes button of a continue box answers FirstAction, the same code as in a question.
    QTest::newRow("continue, Continue") << UxMessageDialog::WarningContinueCancel << QDialogButtonBox::Yes
                                        << int(UxMessageBox::FirstAction);
    QTest::newRow("continue, Cancel") << UxMessageDialog::WarningContinueCancel << QDialogButtonBox::Cancel
                                      << int(UxMessageBox::Cancel);
    QTest::newRow("information, Ok") << UxMessageDialog::Information << QDialogButtonBox::Ok << int(UxMessageBox::Ok);
}

void TestUxMessageDialog::clickedButtonGivesItsResult()
{
    QFETCH(UxMessageDialog::Type, type);
    QFETCH(QDialogButtonBox::StandardButton, button);
    QFETCH(int, result);
    UxMessageDialog dialog(type, QStringLiteral("Go on?"));
    dialog.setButtons(primary, secondary, cancelItem);
    // Has to come before exec(), which blocks until the dialog has been answered.
    ModalAnswer::clickStandardButton(button);
    QCOMPARE(dialog.exec(), result);
    QVERIFY(ModalAnswer::wasAnswered());
}

void TestUxMessageDialog::closingGivesCancel_data()
{
    QTest::addColumn<UxMessageDialog::Type>("type");
    QTest::addColumn<bool>("modal");
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("question, exec, Escape") << UxMessageDialog::QuestionTwoActions << true << true;
    // The box has no Cancel button, and closing it must still give Cancel and not Ok.
    QTest::newRow("information, exec, close control") << UxMessageDialog::Information << true << false;
    QTest::newRow("question, shown, Escape") << UxMessageDialog::QuestionTwoActions << false << true;
    QTest::newRow("information, shown, close control") << UxMessageDialog::Information << false << false;
}

void TestUxMessageDialog::closingGivesCancel()
{
    QFETCH(UxMessageDialog::Type, type);
    QFETCH(bool, modal);
    QFETCH(bool, byEscape);
    UxMessageDialog dialog(type, QStringLiteral("Go on?"));
    dialog.setButtons(primary, secondary);
    QSignalSpy finished(&dialog, &QDialog::finished);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    // One way of closing for both branches: handed to ModalAnswer for exec(), called directly
    // after show(), which does not block. The flag is captured by value.
    const auto close = [byEscape](QWidget *shown) {
        if (byEscape)
            QTest::keyClick(shown, Qt::Key_Escape);
        else
            shown->close();
    };
    if (modal) {
        ModalAnswer::when(close);
        // QDialog's own reject() ends with QDialog::Rejected; what is expected here is the code
        // from UxMessageBox.
        QCOMPARE(dialog.exec(), int(UxMessageBox::Cancel));
    } else {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        close(&dialog);
        QVERIFY(!dialog.isVisible());
    }
    QCOMPARE(dialog.result(), int(UxMessageBox::Cancel));
    // One answer, and the same one, for whoever listens to finished().
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toInt(), int(UxMessageBox::Cancel));
    // A listener to rejected() must be told as well, once, although the result is a code of the
    // dialog's own.
    QCOMPARE(rejected.count(), 1);
}

void TestUxMessageDialog::errorDialogHasButtonsOnlyAfterSetButtons()
{
    UxMessageDialog dialog(UxMessageDialog::Error, QStringLiteral("Failed."));
    // The constructor leaves the box empty, so an error dialog has nothing to click until
    // setButtons() is called.
    QVERIFY(buttonBoxOf(&dialog)->buttons().isEmpty());
    dialog.setButtons(primary, secondary, cancelItem);
    QCOMPARE(describeButtons(&dialog), QStringList{QStringLiteral("Ok=&OK|dialog-ok")});
    ModalAnswer::clickStandardButton(QDialogButtonBox::Ok);
    QCOMPARE(dialog.exec(), int(UxMessageBox::Ok));
}

void TestUxMessageDialog::repeatedSetButtonsConnectsOnce()
{
    UxMessageDialog dialog(UxMessageDialog::QuestionTwoActions, QStringLiteral("Go on?"));
    dialog.setButtons(primary, secondary);
    // The second call swaps the items, so No now reads "&Delete". The result still follows the
    // role and not the text: a click on No gives SecondAction.
    dialog.setButtons(secondary, primary);
    QSignalSpy finished(&dialog, &QDialog::finished);
    ModalAnswer::clickStandardButton(QDialogButtonBox::No);
    QCOMPARE(dialog.exec(), int(UxMessageBox::SecondAction));
    // If the second call had connected the buttons again, one click would finish the dialog twice.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(buttonBoxOf(&dialog)->button(QDialogButtonBox::No)->text(), QStringLiteral("&Delete"));
}

void TestUxMessageDialog::dontAskAgainCheckBoxNeedsAText()
{
    UxMessageDialog dialog(UxMessageDialog::QuestionTwoActions, QStringLiteral("Go on?"));
    // The box exists from the start but counts as absent until it has a text, so looking for the
    // widget says nothing about whether it is in use.
    auto *checkBox = dialog.findChild<QCheckBox *>();
    QVERIFY(checkBox);
    // A plain string has to match the whole message, so a change of wording in the dialog must be
    // made here too.
    QTest::ignoreMessage(QtWarningMsg,
                         "setDontAskAgainChecked() method was called on a dialog that doesn't appear "
                         "to have a checkbox; you need to use setDontAskAgainText() to add a checkbox "
                         "to the dialog first.");
    dialog.setDontAskAgainChecked(true);
    QVERIFY(!checkBox->isChecked());
    QTest::ignoreMessage(QtWarningMsg,
                         "isDontAskAgainChecked() method was called on a dialog that doesn't appear "
                         "to have a checkbox; you need to use setDontAskAgainText() to add a checkbox "
                         "to the dialog first.");
    // Without a text the getter answers false and warns, and the setter above has no effect apart
    // from its warning.
    QVERIFY(!dialog.isDontAskAgainChecked());

    dialog.setDontAskAgainText(QStringLiteral("Do not ask again"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(checkBox->isVisible());
    // Aims at the left edge, where the indicator is. The middle of a stretched check box can lie
    // outside the part that reacts to clicks.
    QTest::mouseClick(checkBox, Qt::LeftButton, {}, QPoint(4, checkBox->height() / 2));
    QVERIFY(dialog.isDontAskAgainChecked());
    dialog.setDontAskAgainChecked(false);
    QVERIFY(!checkBox->isChecked());
    // An empty text takes the box away again; the dialog is still shown, so isVisible() speaks for
    // the box itself.
    dialog.setDontAskAgainText(QString());
    QVERIFY(!checkBox->isVisible());
}

void TestUxMessageDialog::detailsSwitchAt512AndHideWhenEmpty_data()
{
    QTest::addColumn<int>("length");
    // 511 characters are the most the plain label takes; from 512 on the text goes to the browser.
    QTest::newRow("511") << 511;
    QTest::newRow("512") << 512;
    QTest::newRow("empty") << 0;
}

void TestUxMessageDialog::detailsSwitchAt512AndHideWhenEmpty()
{
    QFETCH(int, length);
    UxMessageDialog dialog(UxMessageDialog::Error, QStringLiteral("Failed."));
    auto *group = dialog.findChild<UxCollapsibleGroupBox *>();
    QVERIFY(group);
    QCOMPARE(group->title(), QStringLiteral("Details"));
    auto *browser = group->findChild<QTextBrowser *>();
    // Direct children only, so that a label deeper inside the group is not taken for the details
    // label.
    QLabel *label = group->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(browser && label);
    QVERIFY(browser->minimumHeight() >= 11 * browser->fontMetrics().lineSpacing());

    // First the other kind, so that switching has something to undo.
    dialog.setDetails(filler(length < 512 ? 600 : 20));
    // 511 follows 600 characters and 512 follows 20, so both rows change from one view to the
    // other; the empty text follows 600 and has to hide a group that was in use.
    dialog.setDetails(filler(length));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    group->setExpanded(true);
    // The group was expanded just before, so with an empty text it must stay hidden as a whole and
    // not merely folded.
    QCOMPARE(group->isVisible(), length > 0);
    if (length == 0)
        return;
    const bool long_ = length >= 512;
    // The first check waits, as the content may appear a little after setExpanded(); the ones
    // below then look once.
    QTRY_COMPARE(browser->isVisible(), long_);
    QCOMPARE(label->isVisible(), !long_);
    // The view that is not in use must be empty as well as hidden, or the text of the earlier call
    // would remain in it.
    QCOMPARE(browser->toPlainText(), long_ ? filler(length) : QString());
    QCOMPARE(label->text(), long_ ? QString() : filler(length));
}

void TestUxMessageDialog::listItemsAppendAndAreCapped()
{
    UxMessageDialog dialog(UxMessageDialog::WarningTwoActions, QStringLiteral("Delete these?"));
    auto *list = dialog.findChild<QListWidget *>();
    QVERIFY(list);
    dialog.setListWidgetItems({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    // A second call adds to the list: 2 items and 1 make 3. The 400 letters without a space are
    // far wider than the list can get.
    dialog.setListWidgetItems({QString(QStringLiteral("c")).repeated(400)});
    QCOMPARE(list->count(), 3);
    // The item keeps its full text, however little of it fits on screen.
    QCOMPARE(list->item(2)->text().size(), 400);
    QCOMPARE(list->selectionMode(), QAbstractItemView::NoSelection);
    QVERIFY(messageLabelOf(&dialog)->wordWrap());
    const int screenWidth = dialog.screen()->geometry().width();
    // The long item asks for more than the list may take, so the limit of 85 percent applies: 680
    // on a screen 800 wide.
    QCOMPARE(list->minimumWidth(), qRound(screenWidth * 0.85));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(list->isVisible());
    QVERIFY(dialog.width() <= screenWidth);

    // An empty list hides the widget but does not clear it: the three items are still there.
    dialog.setListWidgetItems({});
    QVERIFY(!list->isVisible());
    QCOMPARE(list->count(), 3);
}

void TestUxMessageDialog::captionFallsBackToTheTypesDefault_data()
{
    QTest::addColumn<UxMessageDialog::Type>("type");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    QTest::newRow("warning, empty") << UxMessageDialog::WarningTwoActions << QString() << QStringLiteral("Warning");
    QTest::newRow("question, empty") << UxMessageDialog::QuestionTwoActionsCancel << QString()
                                     << QStringLiteral("Question");
    QTest::newRow("information, empty") << UxMessageDialog::Information << QString() << QStringLiteral("Information");
    QTest::newRow("error, empty") << UxMessageDialog::Error << QString() << QStringLiteral("Error");
    // A number without a default title gives an empty one, with no warning.
    QTest::newRow("type 7, empty") << UxMessageDialog::Type(7) << QString() << QString();
    QTest::newRow("given") << UxMessageDialog::Error << QStringLiteral("Backup") << QStringLiteral("Backup");
}

void TestUxMessageDialog::captionFallsBackToTheTypesDefault()
{
    QFETCH(UxMessageDialog::Type, type);
    QFETCH(QString, caption);
    QFETCH(QString, title);
    UxMessageDialog dialog(type, QStringLiteral("Text"));
    // Without this the row that expects an empty title could pass with a setCaption() that does
    // nothing.
    dialog.setWindowTitle(QStringLiteral("stale"));
    dialog.setCaption(caption);
    QCOMPARE(dialog.windowTitle(), title);
}

void TestUxMessageDialog::iconFallsBackToTheStyle()
{
    UxMessageDialog dialog(UxMessageDialog::WarningTwoActions, QStringLiteral("Careful."));
    QLabel *iconLabel = iconLabelOf(&dialog);
    QVERIFY(iconLabel);
    // The dialog is not shown in this test, so isVisible() would be false in any case;
    // isVisibleTo() tells whether the label would appear with it.
    QVERIFY(!iconLabel->isVisibleTo(&dialog));
    QStyleOption option;
    option.initFrom(&dialog);
    // The same style metric gives the size for both expected pictures, so the images can be
    // compared pixel by pixel.
    const int size = dialog.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, &option, &dialog);

    // A null icon asks for the style's own picture for the type, here the warning sign.
    dialog.setIcon(QIcon());
    QVERIFY(iconLabel->isVisibleTo(&dialog));
    const QPixmap standard = dialog.style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(QSize(size, size));
    QCOMPARE(iconLabel->pixmap().toImage(), standard.toImage());

    dialog.setIcon(QIcon::fromTheme(QStringLiteral("dialog-ok")));
    const QPixmap themed = QIcon::fromTheme(QStringLiteral("dialog-ok")).pixmap(QSize(size, size));
    QCOMPARE(iconLabel->pixmap().toImage(), themed.toImage());

    UxMessageDialog untyped(UxMessageDialog::Type(7), QStringLiteral("?"));
    // Type 7 has no picture of its own to fall back to: with a null icon there is one warning and
    // the label stays hidden.
    QTest::ignoreMessage(QtWarningMsg,
                         "Neither the requested icon nor a generic one based on the dialog type could be found.");
    untyped.setIcon(QIcon());
    QVERIFY(!iconLabelOf(&untyped)->isVisibleTo(&untyped));
}

void TestUxMessageDialog::notificationOnShowUnlessDisabled_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("enabled") << true;
    QTest::newRow("disabled") << false;
}

void TestUxMessageDialog::notificationOnShowUnlessDisabled()
{
    QFETCH(bool, enabled);
    UxMessageDialog dialog(UxMessageDialog::Information, QStringLiteral("Backup finished."));
    QVERIFY(dialog.isNotifyEnabled());
    dialog.setNotifyEnabled(enabled);
    QCOMPARE(dialog.isNotifyEnabled(), enabled);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.hide();
    dialog.show();
    // Counted per show and not per dialog: hiding and showing again makes 2. Switched off, both
    // shows stay silent.
    QCOMPARE(m_notify.notifications.size(), enabled ? 2 : 0);
    if (enabled) {
        QCOMPARE(m_notify.notifications.first().type, QMessageBox::Information);
        QCOMPARE(m_notify.notifications.first().message, QStringLiteral("Backup finished."));
        QCOMPARE(m_notify.notifications.first().parent, &dialog);
    }
}

void TestUxMessageDialog::beepUsesTheTypesNotificationType_data()
{
    QTest::addColumn<UxMessageDialog::Type>("type");
    QTest::addColumn<QMessageBox::Icon>("notifyType");
    // The type with a Cancel button maps to the same icon as a plain question would, and error
    // maps to Critical.
    QTest::newRow("question") << UxMessageDialog::QuestionTwoActionsCancel << QMessageBox::Question;
    QTest::newRow("continue") << UxMessageDialog::WarningContinueCancel << QMessageBox::Warning;
    QTest::newRow("information") << UxMessageDialog::Information << QMessageBox::Information;
    QTest::newRow("error") << UxMessageDialog::Error << QMessageBox::Critical;
    QTest::newRow("7") << UxMessageDialog::Type(7) << QMessageBox::NoIcon;
}

void TestUxMessageDialog::beepUsesTheTypesNotificationType()
{
    QFETCH(UxMessageDialog::Type, type);
    QFETCH(QMessageBox::Icon, notifyType);
    QWidget widget;
    // A static call: no dialog is made, and the notification gets the widget passed in as its
    // parent.
    UxMessageDialog::beep(type, QStringLiteral("Ping"), &widget);
    QCOMPARE(m_notify.notifications.size(), 1);
    QCOMPARE(m_notify.notifications.first().type, notifyType);
    QCOMPARE(m_notify.notifications.first().message, QStringLiteral("Ping"));
    QCOMPARE(m_notify.notifications.first().parent, &widget);
}

void TestUxMessageDialog::linksOpenOnlyWhenAllowed_data()
{
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<bool>("inDetails");
    QTest::newRow("message, allowed") << true << false;
    QTest::newRow("message, not allowed") << false << false;
    QTest::newRow("long details, allowed") << true << true;
    QTest::newRow("long details, not allowed") << false << true;
}

void TestUxMessageDialog::linksOpenOnlyWhenAllowed()
{
    QFETCH(bool, allowed);
    QFETCH(bool, inDetails);
    // The scheme is the one registered in initTestCase(), so a link that opens ends in m_links.
    const QString link = QStringLiteral("<a href=\"tandril-test:log\">open the log</a>");
    UxMessageDialog dialog(UxMessageDialog::Error, inDetails ? QStringLiteral("Failed.") : link);
    // 80 times the 7 characters of " filler" make 560, beyond the limit of 512, so the details
    // land in the text browser and not in the label.
    if (inDetails)
        dialog.setDetails(link + QStringLiteral(" filler").repeated(80));
    dialog.setOpenExternalLinks(allowed);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (inDetails) {
        auto *group = dialog.findChild<UxCollapsibleGroupBox *>();
        group->setExpanded(true);
        // Waits until the group has reached its full height; a position worked out earlier could
        // miss the link.
        QTRY_COMPARE(group->height(), group->sizeHint().height());
        auto *browser = group->findChild<QTextBrowser *>();
        QTextCursor cursor(browser->document());
        // Position 2 lies inside the word "open", so the click hits the link and not the filler
        // behind it.
        cursor.setPosition(2);
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, browser->cursorRect(cursor).center());
        // By default a text browser follows a link itself and replaces its content; the text must
        // still be there whether or not links are allowed.
        QVERIFY(browser->toPlainText().startsWith(QStringLiteral("open the log filler")));
    } else {
        QLabel *label = messageLabelOf(&dialog);
        // The message is the link and nothing else, so a point close to the left edge hits it.
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(4, label->height() / 2));
    }
    QCOMPARE(m_links.opened, allowed ? 1 : 0);
}

void TestUxMessageDialog::screenRulesApply()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QFontMetrics metrics(QApplication::font());
    QString token = QStringLiteral("id");
    // Grows in steps of ten digits until it is wider than the screen. It has no space to wrap at,
    // so shortening is the one way to fit it.
    while (metrics.horizontalAdvance(token) <= screen.width())
        token += QStringLiteral("0123456789");
    UxMessageDialog wide(UxMessageDialog::Information, token);
    // Such a message must be held by a squeezed label; the cast gives null for a plain one.
    auto *squeezed = qobject_cast<UxSqueezedTextLabel *>(messageLabelOf(&wide));
    QVERIFY(squeezed);
    wide.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wide));
    QVERIFY(wide.width() <= screen.width());
    QVERIFY(squeezed->isSqueezed());
    // The notification carries the whole text, not the elided one.
    QCOMPARE(m_notify.notifications.last().message, token);

    QStringList lines;
    // Stops with the first count that is too tall: with a line spacing of 20 and a screen 800
    // high, 40 lines just fit and the loop ends at 41.
    while (lines.size() * metrics.lineSpacing() <= screen.height())
        lines.append(QStringLiteral("line"));
    UxMessageDialog tall(UxMessageDialog::Information, lines.join(u'\n'));
    auto *area = tall.findChild<QScrollArea *>();
    QVERIFY(area);
    QCOMPARE(area->frameShape(), QFrame::NoFrame);
    tall.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tall));
    // The text alone is taller than the screen, so the dialog can stay below it only because the
    // message scrolls.
    QVERIFY(tall.height() < screen.height());
}

void TestUxMessageDialog::windowIdConstructorWithoutForeignWindows()
{
    QWidget own;
    {
        // winId() gives the widget a native window, and the dialog has to find the widget behind
        // that id and become its child.
        UxMessageDialog dialog(UxMessageDialog::Information, QStringLiteral("Done."), own.winId());
        QCOMPARE(dialog.parentWidget(), &own);
        // Having a parent must not turn the dialog into a part of it: it stays a window of its
        // own.
        QVERIFY(dialog.isWindow());
        QCOMPARE(dialog.windowType(), Qt::Dialog);
    }
    UxMessageDialog orphan(UxMessageDialog::Information, QStringLiteral("Done."), WId(0));
    QCOMPARE(orphan.parentWidget(), nullptr);
    // An id of 0 means no parent. Before the dialog is shown it may have no window handle at all,
    // which counts as having no transient parent.
    QVERIFY(!orphan.windowHandle() || !orphan.windowHandle()->transientParent());
}

// Needs a full application, unlike the two tests above: windows are shown, focused and clicked.
QTEST_MAIN(TestUxMessageDialog)
#include "tst_uxmessagedialog.moc"
