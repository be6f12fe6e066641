// The message box functions: what each kind of box looks like, how its answer is mapped, and how
// answers are remembered in the default store (here on a file of its own).

#include "messages/uxmessageboxsettingsstorage.h"

#include <modalanswer.h>
#include <testicontheme.h>

#include <UxCollapsibleGroupBox>
#include <UxMessageBox>
#include <UxMessageBoxNotifyInterface>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <functional>
#include <memory>

using namespace UxMessageBox;

using BoxCall = std::function<int(QWidget *parent)>;
Q_DECLARE_METATYPE(BoxCall)

namespace
{
// What the exec hook saw of the last box.
struct Seen
{
    // Counts the boxes since init() reset s_seen. It is carried over from record to record, so 0
    // after a call means that no box reached the hook.
    int calls = 0;
    QString objectName;
    QString title;
    QStringList buttons; // "Yes=&Delete|icon-name", in the box's order of standard buttons
    QString checkBox;
    int listItems = -1; // -1: no list
    bool details = false;
    Qt::WindowModality modality = Qt::NonModal;
    bool modal = false;
    // A QPointer, because the record outlives the box and perhaps its parent; a destroyed window
    // then reads as null instead of a stale address.
    QPointer<QWidget> parent;
    QPointer<QWindow> transientParent;
    QString focusButton;
};
// Written by recordingHook() and read by the tests after the call has returned; init() resets it
// together with s_answer so that one row can't see another's values.
Seen s_seen;
// The code the hook returns as if the user had pressed that button; 0 stands for a box closed
// without a button.
int s_answer = 0;

// Joins text and icon theme name for a single string comparison: a button made from deleteItem()
// gives "&Delete|edit-delete", while keepItem(), which has no icon, gives "&Keep|" with nothing
// after the bar.
QString describe(QAbstractButton *button)
{
    return button->text() + u'|' + button->icon().name();
}

// Replaces the modal run of a box. It copies what the tests compare into a fresh Seen, deletes the
// dialog and returns s_answer, which the box function then maps to its own result. The reading
// must come before the delete, and since s_seen is replaced as a whole, the count is taken from
// the old record plus one.
int recordingHook(QDialog *dialog)
{
    Seen seen;
    seen.calls = s_seen.calls + 1;
    seen.objectName = dialog->objectName();
    seen.title = dialog->windowTitle();
    auto *box = dialog->findChild<QDialogButtonBox *>();
    // The buttons are looked up in this fixed order rather than in layout order, which differs
    // between platforms, so a box with three buttons is listed as Yes, No, Cancel everywhere.
    const QList<QPair<QDialogButtonBox::StandardButton, const char *>> order = {{QDialogButtonBox::Yes, "Yes"},
                                                                                {QDialogButtonBox::No, "No"},
                                                                                {QDialogButtonBox::Cancel, "Cancel"},
                                                                                {QDialogButtonBox::Ok, "Ok"}};
    for (const auto &entry : order) {
        if (QPushButton *button = box->button(entry.first)) {
            seen.buttons.append(QString::fromLatin1(entry.second) + u'=' + describe(button));
            if (dialog->focusWidget() == button)
                seen.focusButton = QString::fromLatin1(entry.second);
        }
    }
    if (auto *checkBox = dialog->findChild<QCheckBox *>())
        seen.checkBox = checkBox->text();
    if (auto *list = dialog->findChild<QListWidget *>())
        seen.listItems = list->count();
    seen.details = dialog->findChild<UxCollapsibleGroupBox *>() != nullptr;
    seen.modality = dialog->windowModality();
    seen.modal = dialog->isModal();
    seen.parent = dialog->parentWidget();
    seen.transientParent = dialog->windowHandle() ? dialog->windowHandle()->transientParent() : nullptr;
    s_seen = seen;
    delete dialog; // the hook owns the dialog
    return s_answer;
}

// Collects the icon type of each notification, in order, and drops the text and the widget. A test
// can thus tell that one was sent, of which kind, and that no second followed.
class RecordingNotify : public UxMessageBoxNotifyInterface
{
public:
    void sendNotification(QMessageBox::Icon type, const QString &, QWidget *) override { types.append(type); }
    QList<QMessageBox::Icon> types;
};

// The default store, counting how often it is asked.
class CountingStorage : public UxMessageBoxDontAskAgainQSettingsStorage
{
public:
    using UxMessageBoxDontAskAgainQSettingsStorage::UxMessageBoxDontAskAgainQSettingsStorage;
    // Counts the query, then leaves the answer to the default store, so behaviour is unchanged.
    // The counter lets a test prove that the store was not consulted for an empty name.
    bool shouldBeShownTwoActions(const QString &name, ButtonCode &result) override
    {
        ++questions;
        return UxMessageBoxDontAskAgainQSettingsStorage::shouldBeShownTwoActions(name, result);
    }
    bool shouldBeShownContinue(const QString &name) override
    {
        ++questions;
        return UxMessageBoxDontAskAgainQSettingsStorage::shouldBeShownContinue(name);
    }
    int questions = 0;
};

// The key under which answers are stored and looked up. Passing it makes the question, warning and
// information boxes offer their check box; the Error type of messageBox() gets it too and is still
// expected to show none.
const QString name = QStringLiteral("ConfirmRemoval");
const QStringList files = {QStringLiteral("a.txt"), QStringLiteral("b.txt")};
const QString details = QStringLiteral("Permission denied");

UxGuiItem deleteItem()
{
    return UxGuiItem(QStringLiteral("&Delete"), QStringLiteral("edit-delete"));
}

UxGuiItem keepItem()
{
    return UxGuiItem(QStringLiteral("&Keep"));
}

UxGuiItem abortItem()
{
    return UxGuiItem(QStringLiteral("&Abort"));
}

// How the user ends the box in the remembered-answer rows.
enum class Answer { Yes, No, Cancel, Ok, Escape };
}
Q_DECLARE_METATYPE(Answer)

class TestUxMessageBoxFunctions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs initTestCase() once, but init() and cleanup() around each data row of each test
    // function, so every row starts with an empty store.
    void initTestCase();
    void init();
    void cleanup();

    void eachKindLooksAsItShould_data();
    void eachKindLooksAsItShould();
    void givenTitleReplacesTheDefault();
    void answersMapToButtonCodes_data();
    void answersMapToButtonCodes();
    void unknownTypeShowsNothingAndAnswersCancel();
    void continueTypeOfMessageBoxUsesOnlyTheFirstActionsText();
    void windowModalOptionGivesWindowModality_data();
    void windowModalOptionGivesWindowModality();
    void windowIdFormsWithoutForeignWindows_data();
    void windowIdFormsWithoutForeignWindows();

    void rememberedAnswerIsReturnedUnseen_data();
    void rememberedAnswerIsReturnedUnseen();
    void tickedAnswerIsRemembered_data();
    void tickedAnswerIsRemembered();
    void emptyNameShowsNoCheckBoxAndAsksNobody();
    void enablingMessagesForgetsAnswers();
    void configIsPassedOnAndIgnoredByTheDefaultStore();

private:
    // Declared before the store and so destroyed after it: the directory with the answer file
    // outlasts the object that uses the file.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<CountingStorage> m_storage;
    RecordingNotify m_notify;
};

void TestUxMessageBoxFunctions::initTestCase()
{
    // Icon names are part of the compared button strings, so the test theme goes in before a box
    // is built.
    TestIconTheme::install();
    setNotifyInterface(&m_notify);
}

void TestUxMessageBoxFunctions::init()
{
    // Turns every warning into a failure. The setting lasts for a single test function, so it is
    // made here and not in initTestCase(). Tests that expect a warning announce it with
    // ignoreMessage().
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    m_dir = std::make_unique<QTemporaryDir>();
    // A new directory gives a new, empty file, so an answer remembered in one row can't suppress a
    // box in the next.
    m_storage = std::make_unique<CountingStorage>(m_dir->filePath(QStringLiteral("answers.uxmessagebox")));
    setDontShowAgainInterface(m_storage.get());
    s_seen = Seen();
    s_answer = 0;
    m_notify.types.clear();
}

void TestUxMessageBoxFunctions::cleanup()
{
    UxMessageBox_exec_hook = nullptr;
    // The store was handed over as a plain pointer, so it is taken out before the store is
    // destroyed.
    setDontShowAgainInterface(nullptr);
    m_storage.reset();
    // Waits, because widgets may be deleted through the event loop; a box left behind by a test
    // fails here rather than disturbing the next one.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Each row pairs a call with the look it must produce. The calls receive their parent from the
// test function, and the strings are captured by copy because this function has returned by then.
void TestUxMessageBoxFunctions::eachKindLooksAsItShould_data()
{
    QTest::addColumn<BoxCall>("call");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("checkBox");
    QTest::addColumn<int>("listItems");
    QTest::addColumn<bool>("details");
    QTest::addColumn<QMessageBox::Icon>("notifyType");

    const QString yes = QStringLiteral("Yes=&Delete|edit-delete");
    const QString no = QStringLiteral("No=&Keep|");
    const QString cancel = QStringLiteral("Cancel=&Cancel|dialog-cancel");
    const QString abort = QStringLiteral("Cancel=&Abort|");
    // In a continue box, Continue sits on the standard Yes button and Cancel on the standard No
    // button, so the cancel text is expected under "No=" and not under "Cancel=".
    const QString continueYes = QStringLiteral("Yes=C&ontinue|arrow-right");
    const QString cancelNo = QStringLiteral("No=&Cancel|dialog-cancel");
    const QString standardOk = QStringLiteral("Ok=&OK|dialog-ok");
    // Some boxes keep the OK button as QDialogButtonBox creates it, and its text and icon can
    // depend on style and translation. Reading it from a plain button box gives the expected
    // string without hard-coding it.
    QDialogButtonBox plain(QDialogButtonBox::Ok);
    const QString toolkitOk = QStringLiteral("Ok=") + describe(plain.button(QDialogButtonBox::Ok));
    // If both OK strings were equal, the rows could no longer tell which of the two kinds a box
    // uses, so the table refuses to run.
    QVERIFY(toolkitOk != standardOk);
    const QString ask = QStringLiteral("Do not ask again");
    const QString dontShow = QStringLiteral("Do not show this message again");
    const QString q = QStringLiteral("Question"), w = QStringLiteral("Warning"), e = QStringLiteral("Error"),
                  i = QStringLiteral("Information");
    const QString text = QStringLiteral("Remove the files?");

    // One table line as an aggregate, with its fields in the order of the initialisers below.
    // listItems is -1 for a box without a list, matching the default in Seen.
    struct Row
    {
        const char *tag;
        BoxCall call;
        QString objectName, title;
        QStringList buttons;
        QString checkBox;
        int listItems;
        bool details;
        QMessageBox::Icon type;
    };
    // Object names are compared to the letter and don't always repeat the function name:
    // warningTwoActions() gives "warningTwoActionsList" even without a list, the continue boxes
    // give "warningYesNo", and questionTwoActionsCancel() gives a name with a capital Q.
    const QList<Row> rows = {
        {"questionTwoActions",
         [=](QWidget *p) { return questionTwoActions(p, text, {}, deleteItem(), keepItem(), name); },
         QStringLiteral("questionTwoActions"),
         q,
         {yes, no},
         ask,
         -1,
         false,
         QMessageBox::Question},
        {"questionTwoActionsList",
         [=](QWidget *p) { return questionTwoActionsList(p, text, files, {}, deleteItem(), keepItem(), name); },
         QStringLiteral("questionTwoActions"),
         q,
         {yes, no},
         ask,
         2,
         false,
         QMessageBox::Question},
        {"questionTwoActionsCancel",
         [=](QWidget *p) {
             return questionTwoActionsCancel(p, text, {}, deleteItem(), keepItem(), UxStandardGuiItem::cancel(), name);
         },
         QStringLiteral("QuestionTwoActionsCancel"),
         q,
         {yes, no, cancel},
         ask,
         -1,
         false,
         QMessageBox::Question},
        {"warningTwoActions",
         [=](QWidget *p) { return warningTwoActions(p, text, {}, deleteItem(), keepItem(), name); },
         QStringLiteral("warningTwoActionsList"),
         w,
         {yes, no},
         ask,
         -1,
         false,
         QMessageBox::Warning},
        {"warningTwoActionsList",
         [=](QWidget *p) { return warningTwoActionsList(p, text, files, {}, deleteItem(), keepItem(), name); },
         QStringLiteral("warningTwoActionsList"),
         w,
         {yes, no},
         ask,
         2,
         false,
         QMessageBox::Warning},
        {"warningContinueCancel",
         [=](QWidget *p) {
             return warningContinueCancel(p, text, {}, UxStandardGuiItem::cont(), UxStandardGuiItem::cancel(), name);
         },
         QStringLiteral("warningYesNo"),
         w,
         {continueYes, cancelNo},
         ask,
         -1,
         false,
         QMessageBox::Warning},
        {"warningContinueCancelList",
         [=](QWidget *p) {
             return warningContinueCancelList(p, text, files, {}, UxStandardGuiItem::cont(),
                                              UxStandardGuiItem::cancel(), name);
         },
         QStringLiteral("warningYesNo"),
         w,
         {continueYes, cancelNo},
         ask,
         2,
         false,
         QMessageBox::Warning},
        {"warningContinueCancelDetailed",
         [=](QWidget *p) {
             // The details come after the options in the argument list, so the options have to be
             // spelled out to reach them.
             return warningContinueCancelDetailed(p, text, {}, UxStandardGuiItem::cont(), UxStandardGuiItem::cancel(),
                                                  name, Notify, details);
         },
         QStringLiteral("warningYesNo"),
         w,
         {continueYes, cancelNo},
         ask,
         -1,
         true,
         QMessageBox::Warning},
        {"warningTwoActionsCancel",
         [=](QWidget *p) { return warningTwoActionsCancel(p, text, {}, deleteItem(), keepItem(), abortItem(), name); },
         QStringLiteral("warningTwoActionsCancel"),
         w,
         {yes, no, abort},
         ask,
         -1,
         false,
         QMessageBox::Warning},
        {"warningTwoActionsCancelList",
         [=](QWidget *p) {
             return warningTwoActionsCancelList(p, text, files, {}, deleteItem(), keepItem(), abortItem(), name);
         },
         QStringLiteral("warningTwoActionsCancel"),
         w,
         {yes, no, abort},
         ask,
         2,
         false,
         QMessageBox::Warning},
        {"error",
         [=](QWidget *p) {
             error(p, text);
             return 0;
         },
         QStringLiteral("error"),
         e,
         {standardOk},
         QString(),
         -1,
         false,
         QMessageBox::Critical},
        {"error with item",
         [=](QWidget *p) {
             error(p, text, {}, UxGuiItem(QStringLiteral("&Fine")));
             return 0;
         },
         QStringLiteral("error"),
         e,
         {QStringLiteral("Ok=&Fine|")},
         QString(),
         -1,
         false,
         QMessageBox::Critical},
        {"errorList",
         [=](QWidget *p) {
             // The list form is expected to keep the toolkit's OK button, while plain error()
             // above expects the standard item.
             errorList(p, text, files);
             return 0;
         },
         QStringLiteral("error"),
         e,
         {toolkitOk},
         QString(),
         2,
         false,
         QMessageBox::Critical},
        {"detailedError",
         [=](QWidget *p) {
             detailedError(p, text, details);
             return 0;
         },
         QStringLiteral("error"),
         e,
         {standardOk},
         QString(),
         -1,
         true,
         QMessageBox::Critical},
        {"detailedError with item",
         [=](QWidget *p) {
             detailedError(p, text, details, {}, UxGuiItem(QStringLiteral("&Fine")));
             return 0;
         },
         QStringLiteral("error"),
         e,
         {QStringLiteral("Ok=&Fine|")},
         QString(),
         -1,
         true,
         QMessageBox::Critical},
        {"information",
         [=](QWidget *p) {
             information(p, text, {}, name);
             return 0;
         },
         QStringLiteral("information"),
         i,
         {toolkitOk},
         dontShow,
         -1,
         false,
         QMessageBox::Information},
        {"informationList",
         [=](QWidget *p) {
             informationList(p, text, files, {}, name);
             return 0;
         },
         QStringLiteral("information"),
         i,
         {toolkitOk},
         dontShow,
         2,
         false,
         QMessageBox::Information},
        {"messageBox QuestionTwoActions",
         [=](QWidget *p) {
             // abortItem() is passed to show that it has no effect: a type with two actions
             // expects just the Yes and No buttons.
             return messageBox(p, QuestionTwoActions, text, {}, deleteItem(), keepItem(), abortItem(), name);
         },
         QStringLiteral("questionTwoActions"),
         q,
         {yes, no},
         ask,
         -1,
         false,
         QMessageBox::Question},
        {"messageBox WarningTwoActions",
         [=](QWidget *p) {
             return messageBox(p, WarningTwoActions, text, {}, deleteItem(), keepItem(), abortItem(), name);
         },
         QStringLiteral("warningTwoActionsList"),
         w,
         {yes, no},
         ask,
         -1,
         false,
         QMessageBox::Warning},
        {"messageBox WarningTwoActionsCancel",
         [=](QWidget *p) {
             // For the types with Cancel the same third item does appear, as "Cancel=&Abort|".
             return messageBox(p, WarningTwoActionsCancel, text, {}, deleteItem(), keepItem(), abortItem(), name);
         },
         QStringLiteral("warningTwoActionsCancel"),
         w,
         {yes, no, abort},
         ask,
         -1,
         false,
         QMessageBox::Warning},
        {"messageBox QuestionTwoActionsCancel",
         [=](QWidget *p) {
             return messageBox(p, QuestionTwoActionsCancel, text, {}, deleteItem(), keepItem(), abortItem(), name);
         },
         QStringLiteral("QuestionTwoActionsCancel"),
         q,
         {yes, no, abort},
         ask,
         -1,
         false,
         QMessageBox::Question},
        {"messageBox Information",
         [=](QWidget *p) { return messageBox(p, Information, text, {}, deleteItem(), keepItem(), abortItem(), name); },
         QStringLiteral("information"),
         i,
         {toolkitOk},
         dontShow,
         -1,
         false,
         QMessageBox::Information},
        {"messageBox Error",
         [=](QWidget *p) { return messageBox(p, Error, text, {}, deleteItem(), keepItem(), abortItem(), name); },
         QStringLiteral("error"),
         e,
         {toolkitOk},
         QString(),
         -1,
         false,
         QMessageBox::Critical},
        // The window-id twins, with no window.
        {"questionTwoActionsWId",
         [=](QWidget *) { return questionTwoActionsWId(0, text, {}, deleteItem(), keepItem(), name); },
         QStringLiteral("questionTwoActions"),
         q,
         {yes, no},
         ask,
         -1,
         false,
         QMessageBox::Question},
        {"questionTwoActionsListWId",
         [=](QWidget *) { return questionTwoActionsListWId(0, text, files, {}, deleteItem(), keepItem(), name); },
         QStringLiteral("questionTwoActions"),
         q,
         {yes, no},
         ask,
         2,
         false,
         QMessageBox::Question},
        {"questionTwoActionsCancelWId",
         [=](QWidget *) {
             return questionTwoActionsCancelWId(0, text, {}, deleteItem(), keepItem(), abortItem(), name);
         },
         QStringLiteral("QuestionTwoActionsCancel"),
         q,
         {yes, no, abort},
         ask,
         -1,
         false,
         QMessageBox::Question},
        {"warningTwoActionsWId",
         [=](QWidget *) { return warningTwoActionsWId(0, text, {}, deleteItem(), keepItem(), name); },
         QStringLiteral("warningTwoActionsList"),
         w,
         {yes, no},
         ask,
         -1,
         false,
         QMessageBox::Warning},
        {"warningTwoActionsListWId",
         [=](QWidget *) { return warningTwoActionsListWId(0, text, files, {}, deleteItem(), keepItem(), name); },
         QStringLiteral("warningTwoActionsList"),
         w,
         {yes, no},
         ask,
         2,
         false,
         QMessageBox::Warning},
        {"warningContinueCancelWId",
         [=](QWidget *) {
             return warningContinueCancelWId(0, text, {}, UxStandardGuiItem::cont(), UxStandardGuiItem::cancel(), name);
         },
         QStringLiteral("warningYesNo"),
         w,
         {continueYes, cancelNo},
         ask,
         -1,
         false,
         QMessageBox::Warning},
        {"warningContinueCancelListWId",
         [=](QWidget *) {
             return warningContinueCancelListWId(0, text, files, {}, UxStandardGuiItem::cont(),
                                                 UxStandardGuiItem::cancel(), name);
         },
         QStringLiteral("warningYesNo"),
         w,
         {continueYes, cancelNo},
         ask,
         2,
         false,
         QMessageBox::Warning},
        {"warningTwoActionsCancelWId",
         [=](QWidget *) {
             return warningTwoActionsCancelWId(0, text, {}, deleteItem(), keepItem(), abortItem(), name);
         },
         QStringLiteral("warningTwoActionsCancel"),
         w,
         {yes, no, abort},
         ask,
         -1,
         false,
         QMessageBox::Warning},
        {"warningTwoActionsCancelListWId",
         [=](QWidget *) {
             return warningTwoActionsCancelListWId(0, text, files, {}, deleteItem(), keepItem(), abortItem(), name);
         },
         QStringLiteral("warningTwoActionsCancel"),
         w,
         {yes, no, abort},
         ask,
         2,
         false,
         QMessageBox::Warning},
        {"errorWId",
         [=](QWidget *) {
             // Unlike error(), which expects "Ok=&OK|dialog-ok", the window-id form is expected to
             // keep the toolkit's OK button, so the twins don't look identical.
             errorWId(0, text);
             return 0;
         },
         QStringLiteral("error"),
         e,
         {toolkitOk},
         QString(),
         -1,
         false,
         QMessageBox::Critical},
        {"errorListWId",
         [=](QWidget *) {
             errorListWId(0, text, files);
             return 0;
         },
         QStringLiteral("error"),
         e,
         {toolkitOk},
         QString(),
         2,
         false,
         QMessageBox::Critical},
        {"detailedErrorWId",
         [=](QWidget *) {
             detailedErrorWId(0, text, details);
             return 0;
         },
         QStringLiteral("error"),
         e,
         {standardOk},
         QString(),
         -1,
         true,
         QMessageBox::Critical},
        {"detailedErrorWId with item",
         [=](QWidget *) {
             detailedErrorWId(0, text, details, {}, UxGuiItem(QStringLiteral("&Fine")));
             return 0;
         },
         QStringLiteral("error"),
         e,
         {QStringLiteral("Ok=&Fine|")},
         QString(),
         -1,
         true,
         QMessageBox::Critical},
        {"informationWId",
         [=](QWidget *) {
             informationWId(0, text, {}, name);
             return 0;
         },
         QStringLiteral("information"),
         i,
         {toolkitOk},
         dontShow,
         -1,
         false,
         QMessageBox::Information},
        {"informationListWId",
         [=](QWidget *) {
             informationListWId(0, text, files, {}, name);
             return 0;
         },
         QStringLiteral("information"),
         i,
         {toolkitOk},
         dontShow,
         2,
         false,
         QMessageBox::Information},
        {"messageBoxWId WarningTwoActionsCancel",
         [=](QWidget *) {
             return messageBoxWId(0, WarningTwoActionsCancel, text, {}, deleteItem(), keepItem(), abortItem(), name);
         },
         QStringLiteral("warningTwoActionsCancel"),
         w,
         {yes, no, abort},
         ask,
         -1,
         false,
         QMessageBox::Warning},
    };
    for (const Row &row : rows) {
        QTest::newRow(row.tag) << row.call << row.objectName << row.title << row.buttons << row.checkBox
                               << row.listItems << row.details << row.type;
    }
}

// Runs the row's function with the recorder in place of the modal run and compares the record with
// the row. Since the hook has deleted the box by then, the comparisons use the copies in s_seen
// and never the dialog itself.
void TestUxMessageBoxFunctions::eachKindLooksAsItShould()
{
    QFETCH(BoxCall, call);
    QFETCH(QString, objectName);
    QFETCH(QString, title);
    QFETCH(QStringList, buttons);
    QFETCH(QString, checkBox);
    QFETCH(int, listItems);
    QFETCH(bool, details);
    QFETCH(QMessageBox::Icon, notifyType);

    UxMessageBox_exec_hook = recordingHook;
    QWidget parent;
    call(&parent);
    QCOMPARE(s_seen.calls, 1);
    QCOMPARE(s_seen.objectName, objectName);
    QCOMPARE(s_seen.title, title);
    QCOMPARE(s_seen.buttons, buttons);
    QCOMPARE(s_seen.checkBox, checkBox);
    QCOMPARE(s_seen.listItems, listItems);
    QCOMPARE(s_seen.details, details);
    // Comparing the whole list demands exactly one notification of the right kind, so a missing
    // one and a doubled one both fail.
    QCOMPARE(m_notify.types, QList<QMessageBox::Icon>{notifyType});
    QVERIFY(s_seen.modal);
    // The prefix covers the four rows of detailedError and detailedErrorWId, with and without an
    // item. OK must hold the focus there, rather than something in the details section.
    if (QByteArray(QTest::currentDataTag()).startsWith("detailedError"))
        QCOMPARE(s_seen.focusButton, QStringLiteral("Ok"));
}

void TestUxMessageBoxFunctions::givenTitleReplacesTheDefault()
{
    UxMessageBox_exec_hook = recordingHook;
    warningContinueCancel(nullptr, QStringLiteral("Overwrite?"), QStringLiteral("Save As"));
    QCOMPARE(s_seen.title, QStringLiteral("Save As"));
}

void TestUxMessageBoxFunctions::answersMapToButtonCodes_data()
{
    QTest::addColumn<BoxCall>("call");
    // The answer is what the hook returns, a QDialogButtonBox code or 0 for a closed box; expected
    // is the ButtonCode the function must make of it.
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("expected");
    const QString text = QStringLiteral("Go on?");
    const BoxCall question = [=](QWidget *p) { return questionTwoActions(p, text, {}, deleteItem(), keepItem()); };
    const BoxCall withCancel = [=](QWidget *p) {
        return warningTwoActionsCancel(p, text, {}, deleteItem(), keepItem(), abortItem());
    };
    const BoxCall questionWithCancel = [=](QWidget *p) {
        return questionTwoActionsCancel(p, text, {}, deleteItem(), keepItem(), abortItem());
    };
    const BoxCall continueCancel = [=](QWidget *p) { return warningContinueCancel(p, text); };
    // The information and error functions return nothing, so their codes are checked through
    // messageBox().
    const BoxCall informationBox = [=](QWidget *p) {
        return messageBox(p, Information, text, {}, deleteItem(), keepItem());
    };
    const BoxCall errorBox = [=](QWidget *p) { return messageBox(p, Error, text, {}, deleteItem(), keepItem()); };

    QTest::newRow("two actions, Yes") << question << int(QDialogButtonBox::Yes) << int(FirstAction);
    QTest::newRow("two actions, No") << question << int(QDialogButtonBox::No) << int(SecondAction);
    // With no Cancel button, closing the box counts as the second action.
    QTest::newRow("two actions, closed") << question << 0 << int(SecondAction);
    QTest::newRow("with Cancel, Yes") << withCancel << int(QDialogButtonBox::Yes) << int(FirstAction);
    QTest::newRow("with Cancel, No") << withCancel << int(QDialogButtonBox::No) << int(SecondAction);
    QTest::newRow("with Cancel, Cancel") << withCancel << int(QDialogButtonBox::Cancel) << int(Cancel);
    // Once there is a Cancel button, closing the box is the same as pressing it and no longer the
    // second action.
    QTest::newRow("with Cancel, closed") << withCancel << 0 << int(Cancel);
    QTest::newRow("question with Cancel, No") << questionWithCancel << int(QDialogButtonBox::No) << int(SecondAction);
    QTest::newRow("question with Cancel, closed") << questionWithCancel << 0 << int(Cancel);
    QTest::newRow("continue, Yes") << continueCancel << int(QDialogButtonBox::Yes) << int(Continue);
    // The No button is the one labelled Cancel in a continue box, so this code must come out as
    // Cancel, not SecondAction.
    QTest::newRow("continue, No") << continueCancel << int(QDialogButtonBox::No) << int(Cancel);
    QTest::newRow("continue, closed") << continueCancel << 0 << int(Cancel);
    // An information box answers Ok even when the hook returns 0, as there is nothing to decline.
    QTest::newRow("messageBox Information") << informationBox << 0 << int(Ok);
    QTest::newRow("messageBox Error") << errorBox << int(QDialogButtonBox::Ok) << int(Ok);
}

void TestUxMessageBoxFunctions::answersMapToButtonCodes()
{
    QFETCH(BoxCall, call);
    QFETCH(int, answer);
    QFETCH(int, expected);
    UxMessageBox_exec_hook = recordingHook;
    s_answer = answer;
    QCOMPARE(call(nullptr), expected);
    QCOMPARE(s_seen.calls, 1);
}

void TestUxMessageBoxFunctions::unknownTypeShowsNothingAndAnswersCancel()
{
    UxMessageBox_exec_hook = recordingHook;
    QWidget parent;
    // Neither 6 nor 7 is a type the functions handle. Both forms must answer Cancel without a box
    // reaching the hook.
    QCOMPARE(messageBox(&parent, DialogType(6), QStringLiteral("?"), {}, deleteItem(), keepItem()), Cancel);
    QCOMPARE(messageBoxWId(0, DialogType(7), QStringLiteral("?"), {}, deleteItem(), keepItem()), Cancel);
    QCOMPARE(s_seen.calls, 0);
    // The hook wouldn't see a dialog that was built and then abandoned; one left as a child of
    // parent would be found here.
    QVERIFY(parent.findChildren<QDialog *>().isEmpty());
}

void TestUxMessageBoxFunctions::continueTypeOfMessageBoxUsesOnlyTheFirstActionsText()
{
    UxMessageBox_exec_hook = recordingHook;
    // Carries an icon so that its loss can be seen: the Yes button must come out as "&Overwrite|",
    // with the text but not "go-next". keepItem() must not appear at all, and the third item lands
    // on No, giving "&Abort|". The tool tip isn't compared.
    UxGuiItem first(QStringLiteral("&Overwrite"), QStringLiteral("go-next"), QStringLiteral("Replaces the file"));
    messageBox(nullptr, WarningContinueCancel, QStringLiteral("Overwrite?"), {}, first, keepItem(), abortItem());
    QCOMPARE(s_seen.objectName, QStringLiteral("warningYesNo"));
    QCOMPARE(s_seen.buttons, (QStringList{QStringLiteral("Yes=&Overwrite|"), QStringLiteral("No=&Abort|")}));
}

void TestUxMessageBoxFunctions::windowModalOptionGivesWindowModality_data()
{
    QTest::addColumn<Options>("options");
    QTest::addColumn<Qt::WindowModality>("modality");
    QTest::newRow("default") << Options(Notify) << Qt::ApplicationModal;
    QTest::newRow("WindowModal") << Options(WindowModal) << Qt::WindowModal;
}

void TestUxMessageBoxFunctions::windowModalOptionGivesWindowModality()
{
    QFETCH(Options, options);
    QFETCH(Qt::WindowModality, modality);
    UxMessageBox_exec_hook = recordingHook;
    QWidget parent;
    questionTwoActions(&parent, QStringLiteral("Go on?"), {}, deleteItem(), keepItem(), {}, options);
    QCOMPARE(s_seen.modality, modality);
    QVERIFY(s_seen.modal);
}

void TestUxMessageBoxFunctions::windowIdFormsWithoutForeignWindows_data()
{
    // The row holds a word and not an id, because the widget whose id is needed exists only while
    // the test function runs.
    QTest::addColumn<QString>("window");
    QTest::newRow("own widget") << QStringLiteral("own");
    QTest::newRow("no window") << QStringLiteral("none");
    QTest::newRow("unknown id") << QStringLiteral("unknown");
}

void TestUxMessageBoxFunctions::windowIdFormsWithoutForeignWindows()
{
    QFETCH(QString, window);
    UxMessageBox_exec_hook = recordingHook;
    QWidget own;
    WId id = 0;
    if (window == QLatin1String("own"))
        id = own.winId();
    else if (window == QLatin1String("unknown"))
        id = 0x7ff0123;
    // The warning must be announced before the call: init() made warnings fail the test, and an
    // announced message that doesn't arrive fails it too.
    if (window == QLatin1String("unknown")) {
        // The offscreen platform has no foreign windows: the box is shown without a parent.
        QTest::ignoreMessage(QtWarningMsg, "QWindow::fromWinId(): platform plugin does not support foreign windows.");
    }
    errorWId(id, QStringLiteral("Failed."));
    QCOMPARE(s_seen.calls, 1);
    // The id of a widget in this process must be turned back into that QWidget as parent; 0 and
    // the unknown id must give null.
    QCOMPARE(s_seen.parent.data(), window == QLatin1String("own") ? &own : nullptr);
    // A transient parent may be missing, but if there is one it must be the own window. In the
    // other two rows own has no window handle, so the condition then demands that there is none.
    QVERIFY(!s_seen.transientParent || s_seen.transientParent == own.windowHandle());
}

void TestUxMessageBoxFunctions::rememberedAnswerIsReturnedUnseen_data()
{
    QTest::addColumn<BoxCall>("call");
    // Written to the file as a bare number, so that a row can also hold a value the box must not
    // accept.
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("expected");
    const BoxCall question = [](QWidget *p) {
        return questionTwoActions(p, QStringLiteral("Delete?"), {}, deleteItem(), keepItem(), name);
    };
    const BoxCall withCancel = [](QWidget *p) {
        return warningTwoActionsCancelList(p, QStringLiteral("Delete?"), files, {}, deleteItem(), keepItem(),
                                           abortItem(), name);
    };
    const BoxCall continueBox = [](QWidget *p) {
        return warningContinueCancel(p, QStringLiteral("Overwrite?"), {}, UxStandardGuiItem::cont(),
                                     UxStandardGuiItem::cancel(), name);
    };
    const BoxCall informationBox = [](QWidget *p) {
        information(p, QStringLiteral("Saved."), {}, name);
        return int(Ok);
    };
    QTest::newRow("question, FirstAction") << question << int(FirstAction) << false << int(FirstAction);
    QTest::newRow("question, SecondAction") << question << int(SecondAction) << false << int(SecondAction);
    // A value that isn't a valid answer doesn't count: the box is shown, and the hook's Yes gives
    // FirstAction.
    QTest::newRow("question, unknown value 5") << question << 5 << true << int(FirstAction);
    QTest::newRow("with Cancel, SecondAction") << withCancel << int(SecondAction) << false << int(SecondAction);
    // A stored 4 suppresses the box, and the function still returns Continue, whatever code the
    // file holds for it.
    QTest::newRow("continue, 4") << continueBox << 4 << false << int(Continue);
    // A 3 left by a two-action box of the same name must not pass for consent, so the box is shown
    // and Continue comes from the hook's Yes.
    QTest::newRow("continue, 3 of a question") << continueBox << 3 << true << int(Continue);
    QTest::newRow("information, 4") << informationBox << 4 << false << int(Ok);
}

void TestUxMessageBoxFunctions::rememberedAnswerIsReturnedUnseen()
{
    QFETCH(BoxCall, call);
    QFETCH(int, stored);
    QFETCH(bool, shown);
    QFETCH(int, expected);
    {
        // The answer comes from the file, as after a restart.
        QSettings file(m_storage->filePath(), QSettings::IniFormat);
        // The QSettings object is destroyed at the end of this block, which writes the value to
        // disk before the new store opens the file.
        file.setValue(name, stored);
    }
    // The path is read from the old store before the assignment destroys it. Until the next line
    // has run, the pointer handed over in init() refers to the destroyed store, so no box function
    // may be called in between.
    m_storage = std::make_unique<CountingStorage>(m_storage->filePath());
    setDontShowAgainInterface(m_storage.get());

    UxMessageBox_exec_hook = recordingHook;
    // Yes would give FirstAction, so the rows that expect SecondAction prove that the result came
    // from the file and not from the hook.
    s_answer = QDialogButtonBox::Yes;
    QWidget parent;
    QCOMPARE(call(&parent), expected);
    QCOMPARE(s_seen.calls, shown ? 1 : 0);
    QCOMPARE(m_notify.types.size(), shown ? 1 : 0);
    QVERIFY(parent.findChildren<QDialog *>().isEmpty());
}

void TestUxMessageBoxFunctions::tickedAnswerIsRemembered_data()
{
    QTest::addColumn<BoxCall>("call");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("remembered"); // 0: nothing remembered
    const BoxCall question = [](QWidget *p) {
        return questionTwoActions(p, QStringLiteral("Delete?"), {}, deleteItem(), keepItem(), name);
    };
    const BoxCall withCancel = [](QWidget *p) {
        return warningTwoActionsCancel(p, QStringLiteral("Save?"), {}, deleteItem(), keepItem(), abortItem(), name);
    };
    const BoxCall continueBox = [](QWidget *p) {
        return warningContinueCancel(p, QStringLiteral("Go?"), {}, UxStandardGuiItem::cont(),
                                     UxStandardGuiItem::cancel(), name);
    };
    const BoxCall informationBox = [](QWidget *p) {
        information(p, QStringLiteral("Saved."), {}, name);
        return int(Ok);
    };
    QTest::newRow("question, Yes ticked") << question << true << Answer::Yes << int(FirstAction) << int(FirstAction);
    QTest::newRow("question, No ticked") << question << true << Answer::No << int(SecondAction) << int(SecondAction);
    // Escape gives SecondAction here, and unlike a Cancel it is remembered.
    QTest::newRow("question, Escape ticked")
        << question << true << Answer::Escape << int(SecondAction) << int(SecondAction);
    QTest::newRow("question, Yes unticked") << question << false << Answer::Yes << int(FirstAction) << 0;
    // Cancel is not remembered even with the tick; otherwise later calls would be cancelled unseen
    // and the user could no longer choose an action.
    QTest::newRow("with Cancel, Cancel ticked") << withCancel << true << Answer::Cancel << int(Cancel) << 0;
    QTest::newRow("with Cancel, Escape ticked") << withCancel << true << Answer::Escape << int(Cancel) << 0;
    QTest::newRow("with Cancel, No ticked")
        << withCancel << true << Answer::No << int(SecondAction) << int(SecondAction);
    // Consent to a continue box is stored as SecondAction, the code the test reads back, and not
    // as Continue.
    QTest::newRow("continue, Continue ticked")
        << continueBox << true << Answer::Yes << int(Continue) << int(SecondAction);
    QTest::newRow("continue, Cancel ticked") << continueBox << true << Answer::No << int(Cancel) << 0;
    QTest::newRow("information, ticked") << informationBox << true << Answer::Ok << int(Ok) << int(SecondAction);
    QTest::newRow("information, Escape ticked")
        << informationBox << true << Answer::Escape << int(Ok) << int(SecondAction);
}

void TestUxMessageBoxFunctions::tickedAnswerIsRemembered()
{
    QFETCH(BoxCall, call);
    QFETCH(bool, tick);
    QFETCH(Answer, answer);
    QFETCH(int, result);
    QFETCH(int, remembered);

    // This test runs real boxes, without the exec hook. The callback is set up before the call, as
    // that blocks until the box is answered, and it captures the row's tick and answer by value.
    ModalAnswer::when([=](QWidget *dialog) {
        if (tick) {
            auto *checkBox = dialog->findChild<QCheckBox *>();
            // Clicks near the left edge, where the indicator is, at half the height: a check box
            // 20 pixels high is hit at (4, 10). The default position, the middle of the widget,
            // may lie beyond the label and miss if the layout has stretched the check box.
            QTest::mouseClick(checkBox, Qt::LeftButton, {}, QPoint(4, checkBox->height() / 2));
        }
        auto *box = dialog->findChild<QDialogButtonBox *>();
        switch (answer) {
        case Answer::Yes:
            // button() returns null for a button the box doesn't have, so a row must choose an
            // answer its box offers; a plain question, for example, can't use Answer::Cancel or
            // Answer::Ok.
            box->button(QDialogButtonBox::Yes)->click();
            break;
        case Answer::No:
            box->button(QDialogButtonBox::No)->click();
            break;
        case Answer::Cancel:
            box->button(QDialogButtonBox::Cancel)->click();
            break;
        case Answer::Ok:
            box->button(QDialogButtonBox::Ok)->click();
            break;
        case Answer::Escape:
            QTest::keyClick(dialog, Qt::Key_Escape);
            break;
        }
    });
    QWidget parent;
    QCOMPARE(call(&parent), result);
    QVERIFY(ModalAnswer::wasAnswered());

    ButtonCode stored = ButtonCode(0);
    // The two-action query serves for the continue and information boxes as well, because they too
    // are remembered as SecondAction.
    const bool askAgain = shouldBeShownTwoActions(name, stored);
    QCOMPARE(askAgain, remembered == 0);
    if (remembered)
        QCOMPARE(int(stored), remembered);
    // A remembered continue or information box is not shown again either.
    if (remembered && QByteArray(QTest::currentDataTag()).startsWith("information")) {
        // With the hook in place, a box shown by mistake is counted instead of blocking the test.
        UxMessageBox_exec_hook = recordingHook;
        information(&parent, QStringLiteral("Saved."), {}, name);
        QCOMPARE(s_seen.calls, 0);
    }
}

void TestUxMessageBoxFunctions::emptyNameShowsNoCheckBoxAndAsksNobody()
{
    UxMessageBox_exec_hook = recordingHook;
    // With the name left out there is no key to remember an answer under, so the box must not
    // offer to.
    questionTwoActions(nullptr, QStringLiteral("Delete?"), {}, deleteItem(), keepItem());
    QCOMPARE(s_seen.checkBox, QString());
    warningContinueCancel(nullptr, QStringLiteral("Go?"));
    QCOMPARE(s_seen.checkBox, QString());
    information(nullptr, QStringLiteral("Done."));
    QCOMPARE(s_seen.checkBox, QString());
    QCOMPARE(s_seen.calls, 3);
    QCOMPARE(m_storage->questions, 0);

    // Preset to a code so that a change by the call could be seen; it must come back untouched
    // while the function says the box is to be shown.
    ButtonCode result = Cancel;
    QVERIFY(shouldBeShownTwoActions(QString(), result));
    QCOMPARE(result, Cancel);
    QVERIFY(shouldBeShownContinue(QString()));
    // Saving under an empty name must have no effect; an entry there could otherwise suppress
    // unrelated boxes that were given no name.
    saveDontShowAgainTwoActions(QString(), FirstAction);
    saveDontShowAgainContinue(QString());
    QCOMPARE(m_storage->questions, 0);
    // Bypasses the functions and asks the store directly, which would reveal an answer saved under
    // the empty name. It raises the counter to 1 and so has to follow the check for 0.
    QVERIFY(m_storage->shouldBeShownTwoActions(QString(), result));
}

void TestUxMessageBoxFunctions::enablingMessagesForgetsAnswers()
{
    saveDontShowAgainTwoActions(QStringLiteral("one"), FirstAction);
    saveDontShowAgainContinue(QStringLiteral("two"));
    QVERIFY(!shouldBeShownContinue(QStringLiteral("two")));
    // Must forget "two" alone: "one" is checked as still stored before enableAllMessages() clears
    // it.
    enableMessage(QStringLiteral("two"));
    QVERIFY(shouldBeShownContinue(QStringLiteral("two")));
    ButtonCode result = Cancel;
    QVERIFY(!shouldBeShownTwoActions(QStringLiteral("one"), result));
    enableAllMessages();
    QVERIFY(shouldBeShownTwoActions(QStringLiteral("one"), result));
}

void TestUxMessageBoxFunctions::configIsPassedOnAndIgnoredByTheDefaultStore()
{
    // The text has to match and must be announced before the call. As the test also fails if the
    // warning doesn't arrive, it proves that the config reached the store.
    QTest::ignoreMessage(QtWarningMsg,
                         "Using QSettings based UxMessageBoxDontAskAgainInterface. "
                         "UxMessageBox::setDontShowAgainConfig ignored");
    // No object lies behind this address, so the test relies on the store ignoring the pointer
    // without reading through it.
    setDontShowAgainConfig(reinterpret_cast<UxConfig *>(0x1234));
}

QTEST_MAIN(TestUxMessageBoxFunctions)
#include "tst_uxmessageboxfunctions.moc"
