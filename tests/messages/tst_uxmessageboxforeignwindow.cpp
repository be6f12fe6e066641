// The window-id forms against a real window of another process, on an X server: the box is made
// transient for that window, also as the window manager sees it (WM_TRANSIENT_FOR).

#include <modalanswer.h>

#include <UxMessageBox>
#include <UxMessageDialog>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>

#include <functional>

using namespace UxMessageBox;

using WIdCall = std::function<void(WId)>;
// Lets a std::function travel through Qt Test's data table, which keeps its cells as QVariant;
// addColumn<WIdCall>() and QFETCH(WIdCall, call) need it.
Q_DECLARE_METATYPE(WIdCall)

namespace
{
// QPointer turns null when its object is destroyed, so a test can see that the box still exists
// and, later, that the window wrapper has gone with it.
QPointer<QDialog> s_dialog;
QPointer<QWindow> s_transientParent;
// Takes the place of running the box: it leaves the dialog alive and hands it to the test, which
// must delete it. The transient parent is held by the dialog's native window handle; a dialog
// without one gives null.
int hookKeepingTheDialog(QDialog *dialog)
{
    s_dialog = dialog;
    s_transientParent = dialog->windowHandle() ? dialog->windowHandle()->transientParent() : nullptr;
    return QDialogButtonBox::Yes;
}

// The window id in WM_TRANSIENT_FOR of a native window, read back from the X server.
WId transientForOnTheServer(WId window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(window), QStringLiteral("WM_TRANSIENT_FOR")});
    // A missing xprop or a timeout gives 0, the same value as an unset property, so callers that
    // poll simply try again.
    if (!xprop.waitForFinished(5000))
        return 0;
    // A reply with "window id # 0x3a00007" matches, and parsing in base 16 accepts the 0x prefix,
    // giving 60817415. Without a match the result is 0.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("window id # (0x[0-9a-f]+)"))
                                              .match(QString::fromLatin1(xprop.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toULongLong(nullptr, 16) : 0;
}
}

class TestUxMessageBoxForeignWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void boxIsTransientForTheForeignWindow_data();
    void boxIsTransientForTheForeignWindow();
    void shownBoxIsTransientOnTheServer();
    void messageDialogIsTransientForTheForeignWindow();

private:
    QProcess m_foreign;
    WId m_foreignId = 0;
};

void TestUxMessageBoxForeignWindow::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    m_foreign.start(QStringLiteral(TANDRIL_FOREIGN_WINDOW), QStringList());
    QVERIFY(m_foreign.waitForStarted());
    // The helper process prints its window id as a decimal number on one line. Waiting for a whole
    // line keeps readLine() from returning a half-written number.
    QTRY_VERIFY_WITH_TIMEOUT(m_foreign.canReadLine(), 10000);
    m_foreignId = QString::fromLatin1(m_foreign.readLine()).trimmed().toULongLong();
    QVERIFY(m_foreignId != 0);
    // The id must not belong to a widget of this process; otherwise the calls could find a QWidget
    // for it and the foreign case would not be exercised.
    QVERIFY(!QWidget::find(m_foreignId));
}

void TestUxMessageBoxForeignWindow::cleanupTestCase()
{
    m_foreign.terminate();
    QVERIFY(m_foreign.waitForFinished(5000));
}

void TestUxMessageBoxForeignWindow::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void TestUxMessageBoxForeignWindow::cleanup()
{
    UxMessageBox_exec_hook = nullptr;
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestUxMessageBoxForeignWindow::boxIsTransientForTheForeignWindow_data()
{
    QTest::addColumn<WIdCall>("call");
    const QString text = QStringLiteral("Overwrite the file?");
    const UxGuiItem yes(QStringLiteral("&Overwrite")), no(QStringLiteral("&Keep"));
    // The captures are by value because the call runs after this function, and its locals, are
    // gone.
    QTest::newRow("questionTwoActionsWId") << WIdCall([=](WId id) { questionTwoActionsWId(id, text, {}, yes, no); });
    QTest::newRow("warningTwoActionsCancelWId")
        << WIdCall([=](WId id) { warningTwoActionsCancelWId(id, text, {}, yes, no); });
    QTest::newRow("warningTwoActionsCancelListWId")
        << WIdCall([=](WId id) { warningTwoActionsCancelListWId(id, text, {QStringLiteral("a")}, {}, yes, no); });
    QTest::newRow("warningContinueCancelListWId")
        << WIdCall([=](WId id) { warningContinueCancelListWId(id, text, {QStringLiteral("a")}); });
    QTest::newRow("errorWId") << WIdCall([=](WId id) { errorWId(id, text); });
    QTest::newRow("detailedErrorWId") << WIdCall(
        [=](WId id) { detailedErrorWId(id, text, QStringLiteral("details")); });
    QTest::newRow("informationListWId") << WIdCall(
        [=](WId id) { informationListWId(id, text, {QStringLiteral("a")}); });
    QTest::newRow("messageBoxWId") << WIdCall(
        [=](WId id) { messageBoxWId(id, QuestionTwoActionsCancel, text, {}, yes, no); });
}

void TestUxMessageBoxForeignWindow::boxIsTransientForTheForeignWindow()
{
    QFETCH(WIdCall, call);
    UxMessageBox_exec_hook = hookKeepingTheDialog;
    call(m_foreignId);
    QVERIFY(s_dialog);
    QVERIFY(!s_dialog->parentWidget());
    QVERIFY(s_transientParent);
    QCOMPARE(s_transientParent->winId(), m_foreignId);
    QCOMPARE(s_transientParent->type(), Qt::ForeignWindow);
    // The wrapper of the foreign window goes with the dialog.
    delete s_dialog;
    QTRY_VERIFY(!s_transientParent);
}

void TestUxMessageBoxForeignWindow::shownBoxIsTransientOnTheServer()
{
    WId transientFor = 0;
    // The answer has to be arranged first, since the call below blocks while the box is open. The
    // callback polls the server, as the property may not be there at once, and then clicks No,
    // which the call returns as SecondAction.
    ModalAnswer::when(
        [&](QWidget *dialog) {
            QTRY_VERIFY((transientFor = transientForOnTheServer(dialog->winId())) != 0);
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::No)->click();
        },
        10000);
    const ButtonCode result =
        warningTwoActionsWId(m_foreignId, QStringLiteral("Overwrite?"), {}, UxGuiItem(QStringLiteral("&Overwrite")),
                             UxGuiItem(QStringLiteral("&Keep")));
    QVERIFY(ModalAnswer::wasAnswered());
    QCOMPARE(result, SecondAction);
    QCOMPARE(transientFor, m_foreignId);
}

void TestUxMessageBoxForeignWindow::messageDialogIsTransientForTheForeignWindow()
{
    QPointer<QWindow> foreign;
    {
        // The inner block ends the dialog's life, so that the check after it can see the foreign
        // window's wrapper disappear as well.
        UxMessageDialog dialog(UxMessageDialog::Information, QStringLiteral("Done."), m_foreignId);
        QVERIFY(!dialog.parentWidget());
        QVERIFY(dialog.windowHandle());
        foreign = dialog.windowHandle()->transientParent();
        QVERIFY(foreign);
        QCOMPARE(foreign->winId(), m_foreignId);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTRY_COMPARE(transientForOnTheServer(dialog.winId()), m_foreignId);
    }
    QTRY_VERIFY(!foreign);
}

QTEST_MAIN(TestUxMessageBoxForeignWindow)
#include "tst_uxmessageboxforeignwindow.moc"
