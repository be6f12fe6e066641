#include <UxCursor>
#include <UxDragWidgetDecoratorBase>
#include <UxJobWidgets>
#include <UxLineEditEventHandler>
#include <UxStyleExtensions>

#include <QApplication>
#include <QDialog>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

namespace
{
// The widget whose cursor auto-hiding changes.
QWidget *cursorWidgetOf(QWidget *widget)
{
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget))
        return area->viewport();
    return widget;
}

bool isBlank(QWidget *widget)
{
    return cursorWidgetOf(widget)->cursor().shape() == Qt::BlankCursor;
}

class CustomElementStyle : public QProxyStyle
{
    Q_OBJECT
    Q_CLASSINFO("X-Tessary-CustomElements", "true")
public:
    CustomElementStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *data) const override
    {
        if (hint == StyleHint(0xff000001)) {
            const QString name = widget ? widget->objectName() : QString();
            if (name == QLatin1String("CE_CapacityBar"))
                return CE_CustomBase + 1;
            if (name == QLatin1String("SH_Glow"))
                return SH_CustomBase + 2;
            if (name == QLatin1String("SE_Gauge"))
                return SE_CustomBase + 3;
            return 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// Counts the drags it is asked for; never returns one, so nothing modal runs.
class CountingDecorator : public UxDragWidgetDecoratorBase
{
public:
    using UxDragWidgetDecoratorBase::UxDragWidgetDecoratorBase;
    int dragsAsked = 0;
    QWidget *widgetSeen = nullptr;

protected:
    QDrag *dragObject() override
    {
        ++dragsAsked;
        widgetSeen = decoratedWidget();
        return nullptr;
    }
};

class MoveCounter : public QPushButton
{
public:
    int moves = 0;

protected:
    void mouseMoveEvent(QMouseEvent *event) override
    {
        ++moves;
        QPushButton::mouseMoveEvent(event);
    }
};

void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), widget->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A drop is only delivered to a widget that took the drag's enter event.
bool dropOnto(QLineEdit *edit, QMimeData *data)
{
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &drop);
    return drop.isAccepted();
}
}

class TestUxHelpers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void typingHidesTheCursorAndTheMouseShowsIt_data();
    void typingHidesTheCursorAndTheMouseShowsIt();
    void cursorSetWhileHiddenIsKept();
    void leavingOrLosingFocusShowsTheCursor_data();
    void leavingOrLosingFocusShowsTheCursor();
    void enablingTwiceKeepsOneWatcher();
    void disablingRestoresMouseTracking();
    void destroyedWidgetsAreForgotten();
    void customEventFilterForwarding();

    void returnKeyIsCaught_data();
    void returnKeyIsCaught();
    void returnDoesNotReachTheDialog();
    void onlyLineEditsCatchReturn();
    void urlDropsReplaceTheText_data();
    void urlDropsReplaceTheText();
    void dropsWithoutUrlsPassThrough();

    void customStyleElements();

    void jobWindowAssociation();
    void jobWindowForgetsDeletedWidgets();
    void userTimestampKeepsTheNewest_data();
    void userTimestampKeepsTheNewest();

    void dragStartsBeyondTheDragDistance_data();
    void dragStartsBeyondTheDragDistance();
    void disabledDecoratorLetsEventsPass();
};

void TestUxHelpers::initTestCase()
{
    QCOMPARE(UxCursor::hideCursorDelay(), 5000);
}

void TestUxHelpers::init()
{
    QTest::failOnWarning(
        QRegularExpression(QStringLiteral("^(?!This plugin does not support propagateSizeHints\\(\\)$)")));
    UxCursor::setHideCursorDelay(60);
}

void TestUxHelpers::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestUxHelpers::typingHidesTheCursorAndTheMouseShowsIt_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("line edit (own cursor)") << QStringLiteral("lineedit");
    QTest::newRow("plain widget (no cursor of its own)") << QStringLiteral("widget");
    QTest::newRow("scroll area (the viewport's cursor)") << QStringLiteral("textedit");
}

void TestUxHelpers::typingHidesTheCursorAndTheMouseShowsIt()
{
    QFETCH(QString, kind);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    QWidget *watched = nullptr;
    if (kind == QLatin1String("lineedit"))
        watched = new QLineEdit;
    else if (kind == QLatin1String("textedit"))
        watched = new QPlainTextEdit;
    else
        watched = new QWidget;
    watched->setFocusPolicy(Qt::StrongFocus);
    watched->setMinimumSize(100, 40);
    layout->addWidget(watched);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    watched->setFocus();
    QTRY_VERIFY(watched->hasFocus());

    QWidget *shown = cursorWidgetOf(watched);
    const bool ownCursor = shown->testAttribute(Qt::WA_SetCursor);
    const Qt::CursorShape before = shown->cursor().shape();
    UxCursor::setAutoHideCursor(watched, true);
    QVERIFY(shown->hasMouseTracking());

    QTest::keyClick(watched, Qt::Key_A);
    QVERIFY(isBlank(watched));
    QTest::mouseMove(shown, QPoint(20, 20));
    QCOMPARE(shown->cursor().shape(), before);
    QCOMPARE(shown->testAttribute(Qt::WA_SetCursor), ownCursor);
    // Focused and left alone: hidden again after the delay.
    QTRY_VERIFY(isBlank(watched));
    QTest::mouseMove(shown, QPoint(30, 20));
    QVERIFY(!isBlank(watched));
    UxCursor::setAutoHideCursor(watched, false);
}

void TestUxHelpers::cursorSetWhileHiddenIsKept()
{
    QWidget widget;
    widget.setFocusPolicy(Qt::StrongFocus);
    widget.resize(100, 50);
    widget.show();
    QVERIFY(QTest::qWaitForWindowActive(&widget));
    UxCursor::setAutoHideCursor(&widget, true);
    QTest::keyClick(&widget, Qt::Key_B);
    QVERIFY(isBlank(&widget));
    widget.setCursor(Qt::WaitCursor);
    QTest::mouseMove(&widget, QPoint(10, 10));
    QCOMPARE(widget.cursor().shape(), Qt::WaitCursor);
    UxCursor::setAutoHideCursor(&widget, false);
}

void TestUxHelpers::leavingOrLosingFocusShowsTheCursor_data()
{
    QTest::addColumn<int>("eventType");
    QTest::newRow("leave") << int(QEvent::Leave);
    QTest::newRow("focus out") << int(QEvent::FocusOut);
    QTest::newRow("window deactivated") << int(QEvent::WindowDeactivate);
}

void TestUxHelpers::leavingOrLosingFocusShowsTheCursor()
{
    QFETCH(int, eventType);
    QWidget widget;
    UxCursor::setHideCursorDelay(600000);
    UxCursor::setAutoHideCursor(&widget, true);
    QTest::keyClick(&widget, Qt::Key_C);
    QVERIFY(isBlank(&widget));
    if (eventType == QEvent::FocusOut) {
        QFocusEvent event(QEvent::FocusOut);
        QApplication::sendEvent(&widget, &event);
    } else {
        QEvent event{QEvent::Type(eventType)};
        QApplication::sendEvent(&widget, &event);
    }
    QVERIFY(!isBlank(&widget));
    QCOMPARE(widget.cursor().shape(), Qt::ArrowCursor);
    UxCursor::setAutoHideCursor(&widget, false);
}

void TestUxHelpers::enablingTwiceKeepsOneWatcher()
{
    QWidget widget;
    UxCursor::setAutoHideCursor(&widget, true);
    UxCursor::setAutoHideCursor(&widget, true);
    UxCursor::setAutoHideCursor(&widget, false);
    QTest::keyClick(&widget, Qt::Key_D);
    QVERIFY(!isBlank(&widget));
    QWidget unknown;
    UxCursor::setAutoHideCursor(&unknown, false);
    UxCursor::setAutoHideCursor(nullptr, true);
    UxCursor::setAutoHideCursor(nullptr, false);
}

void TestUxHelpers::disablingRestoresMouseTracking()
{
    QWidget untracked;
    QPlainTextEdit area;
    area.viewport()->setMouseTracking(false);
    UxCursor::setAutoHideCursor(&untracked, true);
    UxCursor::setAutoHideCursor(&area, true);
    QVERIFY(untracked.hasMouseTracking());
    QVERIFY(area.viewport()->hasMouseTracking());
    UxCursor::setAutoHideCursor(&untracked, false);
    UxCursor::setAutoHideCursor(&area, false);
    QVERIFY(!untracked.hasMouseTracking());
    QVERIFY(!area.viewport()->hasMouseTracking());
}

void TestUxHelpers::destroyedWidgetsAreForgotten()
{
    for (int i = 0; i < 3; ++i) {
        auto *area = new QPlainTextEdit;
        auto *plain = new QWidget;
        UxCursor::setAutoHideCursor(area, true);
        UxCursor::setAutoHideCursor(plain, true);
        QTest::keyClick(plain, Qt::Key_E);
        delete area;
        delete plain;
    }
    QWidget widget;
    UxCursor::setAutoHideCursor(&widget, true);
    QTest::keyClick(&widget, Qt::Key_F);
    QVERIFY(isBlank(&widget));
    UxCursor::setAutoHideCursor(&widget, false);
}

void TestUxHelpers::customEventFilterForwarding()
{
    QWidget widget;
    UxCursor::setAutoHideCursor(&widget, true, true);
    QTest::keyClick(&widget, Qt::Key_G);
    QVERIFY(!isBlank(&widget)); // nothing installed on the widget

    QKeyEvent key(QEvent::KeyPress, Qt::Key_H, Qt::NoModifier, QStringLiteral("h"));
    QCOMPARE(UxCursor::autoHideEventFilter(&widget, &key), false);
    QVERIFY(isBlank(&widget));
    QChildEvent child(QEvent::ChildAdded, &widget);
    QCOMPARE(UxCursor::autoHideEventFilter(&widget, &child), false);
    QEvent leave(QEvent::Leave);
    QCOMPARE(UxCursor::autoHideEventFilter(&widget, &leave), false);
    QVERIFY(!isBlank(&widget));
    QWidget other;
    QCOMPARE(UxCursor::autoHideEventFilter(&other, &key), false);
    QCOMPARE(UxCursor::autoHideEventFilter(nullptr, &key), false);
    UxCursor::setAutoHideCursor(&widget, false);
}

void TestUxHelpers::returnKeyIsCaught_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("emitted");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << 1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
    QTest::newRow("Shift+Return") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << 0;
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Enter) << int(Qt::ControlModifier) << 0;
}

void TestUxHelpers::returnKeyIsCaught()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, emitted);
    QLineEdit edit;
    UxLineEditEventHandler::catchReturnKey(&edit);
    QSignalSpy returned(&edit, &QLineEdit::returnPressed);
    // Consumed: the line edit's own handling would emit returnPressed a second time.
    QTest::keyClick(&edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(returned.size(), emitted);
    QTest::keyClick(&edit, Qt::Key_X);
    QCOMPARE(edit.text(), QStringLiteral("x"));
}

void TestUxHelpers::returnDoesNotReachTheDialog()
{
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *edit = new QLineEdit;
    auto *ok = new QPushButton(QStringLiteral("OK"));
    ok->setDefault(true);
    layout->addWidget(edit);
    layout->addWidget(ok);
    connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    UxLineEditEventHandler::catchReturnKey(edit);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    edit->setFocus();
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(accepted.size(), 0);
    QVERIFY(dialog.isVisible());
}

void TestUxHelpers::onlyLineEditsCatchReturn()
{
    QWidget widget;
    UxLineEditEventHandler::catchReturnKey(&widget);
    UxLineEditEventHandler::catchReturnKey(nullptr);
    QVERIFY(widget.children().isEmpty());
    UxLineEditEventHandler::handleUrlDrops(nullptr);
}

void TestUxHelpers::urlDropsReplaceTheText_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("legacyList");
    QTest::addColumn<QString>("expected");
    const QList<QUrl> one{QUrl(QStringLiteral("https://example.org/report.pdf"))};
    QTest::newRow("URL with its text") << one << QStringLiteral("the text") << QByteArray()
                                       << QStringLiteral("the text");
    QTest::newRow("URL without text") << one << QString() << QByteArray()
                                      << QStringLiteral("https://example.org/report.pdf");
    QTest::newRow("local files without text")
        << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/srv/share/a.txt")),
                       QUrl::fromLocalFile(QStringLiteral("/srv/share/b c.txt"))}
        << QString() << QByteArray() << QStringLiteral("/srv/share/a.txt /srv/share/b c.txt");
    QTest::newRow("password is not shown") << QList<QUrl>{QUrl(QStringLiteral("ftp://ann:secret@example.org/in"))}
                                           << QString() << QByteArray() << QStringLiteral("ftp://ann@example.org/in");
    QTest::newRow("older URI list only") << QList<QUrl>() << QString()
                                         << QByteArray(
                                                "# comment\r\nhttps://example.org/x\r\nhttps://example.org/y\r\n")
                                         << QStringLiteral("https://example.org/x https://example.org/y");
}

void TestUxHelpers::urlDropsReplaceTheText()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(QString, text);
    QFETCH(QByteArray, legacyList);
    QFETCH(QString, expected);
    QLineEdit edit(QStringLiteral("old contents"));
    UxLineEditEventHandler::handleUrlDrops(&edit);
    QMimeData data;
    if (!urls.isEmpty())
        data.setUrls(urls);
    if (!text.isNull())
        data.setText(text);
    if (!legacyList.isEmpty())
        data.setData(QStringLiteral("application/x-tessary4-urilist"), legacyList);
    QVERIFY(dropOnto(&edit, &data));
    QCOMPARE(edit.text(), expected);
    QCOMPARE(edit.cursorPosition(), expected.size());
}

void TestUxHelpers::dropsWithoutUrlsPassThrough()
{
    QLineEdit edit(QStringLiteral("abc"));
    UxLineEditEventHandler::handleUrlDrops(&edit);
    QMimeData data;
    data.setText(QStringLiteral("XYZ"));
    dropOnto(&edit, &data);
    // The line edit's own drop handling inserts the text instead of replacing everything.
    QVERIFY(edit.text().contains(QStringLiteral("XYZ")));
    QVERIFY(edit.text().contains(QStringLiteral("abc")));

    QLineEdit readOnly(QStringLiteral("fixed"));
    readOnly.setReadOnly(true);
    UxLineEditEventHandler::handleUrlDrops(&readOnly);
    QMimeData link;
    link.setUrls({QUrl(QStringLiteral("https://example.org"))});
    QVERIFY(!dropOnto(&readOnly, &link));
    QCOMPARE(readOnly.text(), QStringLiteral("fixed"));

    QMimeData emptyUrls;
    emptyUrls.setData(QStringLiteral("application/x-tessary4-urilist"), QByteArray());
    QLineEdit kept(QStringLiteral("kept"));
    UxLineEditEventHandler::handleUrlDrops(&kept);
    dropOnto(&kept, &emptyUrls);
    QCOMPARE(kept.text(), QStringLiteral("kept"));
}

void TestUxHelpers::customStyleElements()
{
    QWidget widget;
    widget.setObjectName(QStringLiteral("gauge"));
    const QString bar = QStringLiteral("CE_CapacityBar");
    QCOMPARE(UxStyleExtensions::customControlElement(bar, nullptr), QStyle::ControlElement(0));
    QCOMPARE(UxStyleExtensions::customControlElement(bar, &widget), QStyle::ControlElement(0)); // Fusion offers none

    CustomElementStyle style;
    widget.setStyle(&style);
    QSignalSpy renamed(&widget, &QObject::objectNameChanged);
    QCOMPARE(UxStyleExtensions::customControlElement(bar, &widget), QStyle::ControlElement(QStyle::CE_CustomBase + 1));
    QCOMPARE(UxStyleExtensions::customStyleHint(QStringLiteral("SH_Glow"), &widget),
             QStyle::StyleHint(QStyle::SH_CustomBase + 2));
    QCOMPARE(UxStyleExtensions::customSubElement(QStringLiteral("SE_Gauge"), &widget),
             QStyle::SubElement(QStyle::SE_CustomBase + 3));
    QCOMPARE(UxStyleExtensions::customSubElement(QStringLiteral("SE_Unknown"), &widget), QStyle::SubElement(0));
    QCOMPARE(widget.objectName(), QStringLiteral("gauge"));
    QCOMPARE(renamed.size(), 0);
    widget.setStyle(nullptr);
}

void TestUxHelpers::jobWindowAssociation()
{
    QObject job;
    QWidget widget;
    UxJobWidgets::setWindow(&job, &widget); // not shown: no window handle yet
    QCOMPARE(UxJobWidgets::window(&job), &widget);
    QCOMPARE(UxJobWidgets::windowHandle(&job), nullptr);
    QVERIFY(!job.property("window-id").isValid());

    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    UxJobWidgets::setWindow(&job, &widget);
    QCOMPARE(UxJobWidgets::windowHandle(&job), widget.windowHandle());
    QCOMPARE(job.property("window-id").value<quintptr>(), quintptr(widget.windowHandle()->winId()));
    QCOMPARE(job.property("widget").value<QWidget *>(), &widget);

    QWindow window;
    QObject other;
    UxJobWidgets::setWindowHandle(&other, &window);
    QCOMPARE(UxJobWidgets::windowHandle(&other), &window);
    QCOMPARE(UxJobWidgets::window(&other), nullptr);
    UxJobWidgets::setWindowHandle(&other, nullptr);
    QCOMPARE(UxJobWidgets::windowHandle(&other), nullptr);

    UxJobWidgets::setWindow(nullptr, &widget);
    UxJobWidgets::setWindowHandle(nullptr, &window);
    UxJobWidgets::updateUserTimestamp(nullptr, 5);
    QCOMPARE(UxJobWidgets::window(nullptr), nullptr);
    QCOMPARE(UxJobWidgets::windowHandle(nullptr), nullptr);
    QCOMPARE(UxJobWidgets::userTimestamp(nullptr), 0UL);
    UxJobWidgets::setWindow(&job, nullptr);
    QCOMPARE(UxJobWidgets::window(&job), nullptr);
    QCOMPARE(UxJobWidgets::windowHandle(&job), nullptr);
}

void TestUxHelpers::jobWindowForgetsDeletedWidgets()
{
    QObject job;
    auto *widget = new QWidget;
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
    UxJobWidgets::setWindow(&job, widget);
    QVERIFY(UxJobWidgets::windowHandle(&job));
    delete widget;
    QCOMPARE(UxJobWidgets::window(&job), nullptr);
    QCOMPARE(UxJobWidgets::windowHandle(&job), nullptr);

    // A later association is not cleared by an earlier widget going away.
    auto *first = new QWidget;
    QWidget second;
    UxJobWidgets::setWindow(&job, first);
    UxJobWidgets::setWindow(&job, &second);
    delete first;
    QCOMPARE(UxJobWidgets::window(&job), &second);
}

void TestUxHelpers::userTimestampKeepsTheNewest_data()
{
    QTest::addColumn<qulonglong>("stored");
    QTest::addColumn<qulonglong>("offered");
    QTest::addColumn<qulonglong>("expected");
    QTest::newRow("first") << qulonglong(0) << qulonglong(1000) << qulonglong(1000);
    QTest::newRow("newer") << qulonglong(1000) << qulonglong(2000) << qulonglong(2000);
    QTest::newRow("older") << qulonglong(2000) << qulonglong(1000) << qulonglong(2000);
    QTest::newRow("equal") << qulonglong(2000) << qulonglong(2000) << qulonglong(2000);
    QTest::newRow("newer across the wrap") << qulonglong(0xfffffff0) << qulonglong(5) << qulonglong(5);
    QTest::newRow("older across the wrap") << qulonglong(5) << qulonglong(0xfffffff0) << qulonglong(5);
    QTest::newRow("half the range ahead is older") << qulonglong(1) << qulonglong(0x80000000) << qulonglong(1);
    QTest::newRow("just under half ahead is newer")
        << qulonglong(1) << qulonglong(0x7fffffff) << qulonglong(0x7fffffff);
}

void TestUxHelpers::userTimestampKeepsTheNewest()
{
    QFETCH(qulonglong, stored);
    QFETCH(qulonglong, offered);
    QFETCH(qulonglong, expected);
    QObject job;
    QCOMPARE(UxJobWidgets::userTimestamp(&job), 0UL);
    if (stored)
        UxJobWidgets::updateUserTimestamp(&job, stored);
    UxJobWidgets::updateUserTimestamp(&job, offered);
    QCOMPARE(qulonglong(UxJobWidgets::userTimestamp(&job)), expected);
    QCOMPARE(job.property("userTimestamp").toULongLong(), expected);
}

void TestUxHelpers::dragStartsBeyondTheDragDistance_data()
{
    QTest::addColumn<int>("distance");
    QTest::addColumn<bool>("leftHeld");
    QTest::addColumn<int>("drags");
    const int d = QApplication::startDragDistance();
    QTest::newRow("short move") << d << true << 0;
    QTest::newRow("long move") << d + 1 << true << 1;
    QTest::newRow("long move without the left button") << d + 10 << false << 0;
}

void TestUxHelpers::dragStartsBeyondTheDragDistance()
{
    QFETCH(int, distance);
    QFETCH(bool, leftHeld);
    QFETCH(int, drags);
    MoveCounter button;
    button.resize(200, 40);
    auto *decorator = new CountingDecorator(&button);
    QCOMPARE(decorator->parent(), &button);
    QVERIFY(decorator->isDragEnabled());

    sendMouse(&button, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(button.isDown());
    // Split over both axes: the Manhattan distance counts.
    const QPoint target(10 + distance / 2, 10 + distance - distance / 2);
    sendMouse(&button, QEvent::MouseMove, target, Qt::NoButton, leftHeld ? Qt::LeftButton : Qt::NoButton);
    QCOMPARE(decorator->dragsAsked, drags);
    if (drags) {
        QCOMPARE(decorator->widgetSeen, &button);
        QCOMPARE(button.moves, 0); // consumed
        QVERIFY(!button.isDown());
    } else {
        // Without a button held the move only reaches widgets that track the mouse.
        QCOMPARE(button.moves, leftHeld ? 1 : 0);
    }
    sendMouse(&button, QEvent::MouseButtonRelease, target, Qt::LeftButton, Qt::NoButton);
}

void TestUxHelpers::disabledDecoratorLetsEventsPass()
{
    MoveCounter button;
    auto *decorator = new CountingDecorator(&button);
    QVERIFY(decorator->setProperty("isDragEnabled", false));
    QVERIFY(!decorator->isDragEnabled());
    sendMouse(&button, QEvent::MouseButtonPress, QPoint(1, 1), Qt::LeftButton, Qt::LeftButton);
    sendMouse(&button, QEvent::MouseMove, QPoint(60, 30), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(decorator->dragsAsked, 0);
    QCOMPARE(button.moves, 1);
    decorator->setDragEnabled(true);
    sendMouse(&button, QEvent::MouseButtonPress, QPoint(1, 1), Qt::LeftButton, Qt::LeftButton);
    sendMouse(&button, QEvent::MouseMove, QPoint(60, 30), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(decorator->dragsAsked, 1);
}

QTEST_MAIN(TestUxHelpers)
#include "tst_uxhelpers.moc"
