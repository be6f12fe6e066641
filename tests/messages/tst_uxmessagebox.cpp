// The message box engine: layout against the screen (two screens, 1024x768 on the left and
// 1920x1080 on the right), default buttons, notification, the exec hook and the real exec().

#include "messages/uxmessageboxinternal.h"
#include "messages/uxmessageboxnotifydummy.h"
#include "messages/uxmessageboxsettingsstorage.h"

#include <modalanswer.h>

#include <UxCollapsibleGroupBox>
#include <UxMessageBox>
#include <UxMessageBoxNotifyInterface>
#include <UxSqueezedTextLabel>

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDialog>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QTextBrowser>

#include <memory>

using namespace UxMessageBox;

namespace
{
const QChar ellipsis(0x2026);

// One recorded call. The parent's visibility is stored as a value because the parent may be
// deleted before a test looks at the entry; after that the pointer is good for comparison but not
// for access.
struct Notification
{
    QMessageBox::Icon type;
    QString message;
    QWidget *parent;
    bool parentVisible;
};

class RecordingNotify : public UxMessageBoxNotifyInterface
{
public:
    void sendNotification(QMessageBox::Icon type, const QString &message, QWidget *parent) override
    {
        // Visibility is sampled during the call, which is what lets a test prove that the
        // notification came before the box was shown. A null parent is recorded as not visible.
        notifications.append({type, message, parent, parent && parent->isVisible()});
    }
    QList<Notification> notifications;
};

class LinkReceiver : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    // QDesktopServices finds this slot by its name, given as the string "open" in initTestCase(),
    // so it must remain a slot that takes a single QUrl.
    void open(const QUrl &url) { opened.append(url); }
};

// A box built by the engine and left unrun (DoNotExecute), owned by the test.
struct Box
{
    // DoNotExecute is added to the given options, so the constructor returns with a finished but
    // hidden dialog. That holds while no exec hook is set, since a hook is called even then;
    // cleanup() clears the hook between tests.
    explicit Box(const QString &text, const QStringList &list = {}, const QString &details = {}, Options options = {},
                 QWidget *parent = nullptr,
                 QDialogButtonBox::StandardButtons standard = QDialogButtonBox::Yes | QDialogButtonBox::No,
                 const QString &ask = {})
        : dialog(new QDialog(parent))
        , buttons(new QDialogButtonBox(standard, dialog.get()))
    {
        result = createUxMessageBox(dialog.get(), buttons, QMessageBox::Question, text, list, ask, nullptr,
                                    options | DoNotExecute, details);
    }

    template<typename T>
    T *find() const
    {
        return dialog->findChild<T *>();
    }
    // The message label: the one label with text outside the details.
    QLabel *messageLabel() const
    {
        // The icon sits in a label too, but its text is empty. A label counts as part of the
        // details if a collapsible group box is found anywhere among its ancestors, so the walk
        // goes all the way up to the window.
        const auto labels = dialog->findChildren<QLabel *>();
        for (QLabel *label : labels) {
            bool inDetails = false;
            for (QWidget *w = label->parentWidget(); w; w = w->parentWidget())
                inDetails = inDetails || qobject_cast<UxCollapsibleGroupBox *>(w);
            if (!label->text().isEmpty() && !inDetails)
                return label;
        }
        return nullptr;
    }
    // The dialog's direct child that holds the icon, the message and the list.
    QWidget *mainWidget() const
    {
        // Climbing from the label works whether it lies directly in the main part or inside a
        // scroll area. The result is null if there is no message label.
        QWidget *widget = messageLabel();
        while (widget && widget->parentWidget() != dialog.get())
            widget = widget->parentWidget();
        return widget;
    }
    // Free space between the dialog's edges and what its layout holds (the main part on top, the
    // buttons at the bottom, both as wide as the layout).
    QMargins room() const
    {
        // QRect::right() is left + width - 1, hence the extra 1 on the right and bottom. For a
        // dialog 300 wide with content from 14 to 285, the left room is 14 and the right room is
        // 300 - 1 - 285 = 14.
        const QRect content = mainWidget()->geometry().united(buttons->geometry());
        return QMargins(content.left(), content.top(), dialog->width() - 1 - content.right(),
                        dialog->height() - 1 - content.bottom());
    }
    // What the style leaves around a dialog's layout, plus the given extra on every side.
    QMargins styleRoomPlus(int extra) const
    {
        // The margins are asked from the dialog's own style, so the expected room follows the
        // style the test runs with and is not tied to fixed pixel values.
        const QStyle *style = dialog->style();
        return QMargins(style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, dialog.get()) + extra,
                        style->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, dialog.get()) + extra,
                        style->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, dialog.get()) + extra,
                        style->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, dialog.get()) + extra);
    }
    bool show()
    {
        // Shows the dialog without a modal loop. Waiting for exposure makes sure the sizes read
        // afterwards are those of a window that is really on the screen.
        dialog->show();
        return QTest::qWaitForWindowExposed(dialog.get());
    }

    // Must stay declared before buttons, whose initializer already uses it as the parent. Deleting
    // the dialog also deletes the button box, so buttons is a plain pointer without ownership.
    std::unique_ptr<QDialog> dialog;
    QDialogButtonBox *buttons;
    QDialogButtonBox::StandardButton result = QDialogButtonBox::Ok;
};

// The sizes every label is given, in order, from its construction on.
class LabelResizeRecorder : public QObject
{
public:
    // A filter on the application object sees the events of all widgets in the main thread,
    // including labels created later. A filter on one label could be installed only after the
    // engine had built it.
    LabelResizeRecorder() { QCoreApplication::instance()->installEventFilter(this); }
    ~LabelResizeRecorder() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Sizes are collected per label in order of arrival, so a second entry for a label means
        // that it was laid out again at another size.
        if (event->type() == QEvent::Resize && qobject_cast<QLabel *>(watched))
            sizes[watched].append(static_cast<QResizeEvent *>(event)->size());
        // False passes the event on, so recording does not alter the layout it observes.
        return false;
    }
    QHash<QObject *, QList<QSize>> sizes;
};

// Words up to at least the given width in the application font, each short enough to wrap.
QString wordsWiderThan(int width)
{
    // Grows the text until it first exceeds the width, so it is at most one " the file" wider than
    // asked. The spaces give the label places to wrap.
    const QFontMetrics metrics(QApplication::font());
    QString text = QStringLiteral("Remove");
    while (metrics.horizontalAdvance(text) <= width)
        text += QStringLiteral(" the file");
    return text;
}

// One token without any line-break opportunity, wider than the given width.
QString tokenWiderThan(int width)
{
    // Built from letters and digits without blanks, so word wrap cannot make it narrower; the
    // engine has to shorten it instead.
    const QFontMetrics metrics(QApplication::font());
    QString text = QStringLiteral("checksum");
    while (metrics.horizontalAdvance(text) <= width)
        text += QStringLiteral("0123456789abcdef");
    return text;
}

// Texts whose unwrapped width, as a label of the message box's kind measures it, lies within
// a dozen pixels of the given width either way, in steps of a character; prefix and suffix
// frame the growing part.
QStringList textsAround(int width, const QString &prefix, const QString &suffix)
{
    // Mostly narrow characters are added one at a time, taken from this string in a cycle, so the
    // width creeps up in small steps and several texts land close to the limit on both sides.
    const QString steps = QStringLiteral("i.l ia");
    QStringList texts;
    QString middle = QStringLiteral("Remove");
    for (int i = 0; i < 4000; ++i) {
        const QString text = prefix + middle + suffix;
        QLabel reference(text);
        // Selectable text is laid out by a text document and can measure differently from a plain
        // label, so the reference needs the same flag as the message label.
        reference.setTextInteractionFlags(Qt::TextSelectableByMouse);
        const int hint = reference.sizeHint().width();
        // For a width of 512 the texts kept have hints from 500 to 524; the first one beyond that
        // ends the search. The 4000 rounds are merely an upper bound for the loop.
        if (hint > width + 12)
            break;
        if (hint >= width - 12)
            texts.append(text);
        middle += steps.at(i % steps.size());
    }
    return texts;
}

QString linesTallerThan(int height)
{
    // The count starts at zero lines, so a height of 0 or more gives at least one. With a line
    // spacing of 20 and a height of 900, 45 lines are exactly 900 and still too few, so the result
    // has 46.
    const QFontMetrics metrics(QApplication::font());
    QStringList lines;
    while (metrics.lineSpacing() * lines.size() <= height)
        lines.append(QStringLiteral("Line %1 of the report").arg(lines.size() + 1));
    return lines.join(u'\n');
}

// The offscreen platform cannot pass a fixed window size on to a window manager, and says so.
QtMessageHandler s_previousHandler = nullptr;
// Drops just this one exact text and hands everything else to the handler that was installed
// before. That one belongs to the test framework, so other warnings still reach failOnWarning().
// s_previousHandler must be set before a message can arrive here, which initTestCase() does in one
// step.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message != QLatin1String("This plugin does not support propagateSizeHints()"))
        s_previousHandler(type, context, message);
}

// The hook is a plain function pointer and cannot capture anything, so what it saw is kept in
// these file-wide variables. A test that counts calls resets the counter first.
int s_hookCalls = 0;
QPointer<QDialog> s_hookDialog;
int hookUncheckingTheBox(QDialog *dialog)
{
    // Unticks the check box on purpose: the test can then tell whether the engine copies the box's
    // state back after a hook has answered. No is returned as the answer because it differs from
    // the default button Yes.
    ++s_hookCalls;
    s_hookDialog = dialog;
    if (auto *checkBox = dialog->findChild<QCheckBox *>())
        checkBox->setChecked(false);
    return QDialogButtonBox::No;
}
}

// Slots run in the order of their declaration, and a slot ending in _data supplies the rows for
// the one it is named after. init() and cleanup() run around each row. The tests share the
// engine's process-wide state, the exec hook and the two interfaces, so a test that changes it
// relies on cleanup() to put it back.
class TestUxMessageBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void withoutPluginTheFallbacksServe();
    void plainMessageGetsFixedSizeTenPixelsOverItsHint();
    void wideMessageIsWrappedAndStillFits();
    void wrappedMessageIsNeverCutShort();
    void messageIsSizedOnceForItsFinalWidth_data();
    void messageIsSizedOnceForItsFinalWidth();
    void wrapFollowsTheUnwrappedLabelWidth_data();
    void wrapFollowsTheUnwrappedLabelWidth();
    void unbreakableMessageIsSqueezedIntoTheScreen();
    void tallMessageScrollsInAFramelessArea();
    void widthRuleUsesTheScreenOfTheDialog_data();
    void widthRuleUsesTheScreenOfTheDialog();
    void itemListIsCappedAtTheScreenAndNotSelectable_data();
    void itemListIsCappedAtTheScreenAndNotSelectable();
    void detailsSwitchToBrowserAt512Characters_data();
    void detailsSwitchToBrowserAt512Characters();
    void iconComesFromTheStyle_data();
    void iconComesFromTheStyle();
    void returnKeyAnswersTheDefaultButton_data();
    void returnKeyAnswersTheDefaultButton();
    void escapeReturnsZeroAndDeletesTheDialog();
    void nonStandardButtonLeavesTheDialogOpen();
    void checkBoxStartsAsToldAndReportsBack();
    void execHookReplacesRunningAndKeepsTheDialog();
    void doNotExecuteReturnsZeroAndLeavesTheDialogToTheCaller();
    void notificationIsSentBeforeShowing_data();
    void notificationIsSentBeforeShowing();
    void linksOpenOnlyWhenAllowed_data();
    void linksOpenOnlyWhenAllowed();
    void nullDialogIsRefused();
    void buttonBoxDeletedDuringTheFirstLookupIsLeftOut();

private:
    // Registered as the handler for the test's own URL scheme, so it has to live until
    // cleanupTestCase() unregisters it; as a member it does.
    LinkReceiver m_links;
};

void TestUxMessageBox::initTestCase()
{
    // The previous handler is returned by the same call that installs the new one, so
    // quietHandler() has somewhere to pass messages from the start.
    s_previousHandler = qInstallMessageHandler(quietHandler);
    // Moves the standard locations to test directories, so the settings storage does not work on
    // the user's own configuration.
    QStandardPaths::setTestModeEnabled(true);
    // The pixel numbers in the tests, such as 512 and 870, hold just for this arrangement of
    // screens. If it differs, the failure here stops the whole run before those numbers mislead
    // anybody.
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1024, 768));
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QDesktopServices::setUrlHandler(QStringLiteral("tandril-test"), &m_links, "open");
}

void TestUxMessageBox::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("tandril-test"));
}

void TestUxMessageBox::init()
{
    // Turns any warning into a failure. The framework forgets the setting after each test
    // function, which is why it is made here and not once in initTestCase().
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    // One receiver serves all rows, so its list is emptied to let each row count from zero.
    m_links.opened.clear();
}

void TestUxMessageBox::cleanup()
{
    // A hook left in place would answer the boxes of later tests, which rely on the real exec() or
    // on DoNotExecute.
    UxMessageBox_exec_hook = nullptr;
    // A recorder installed by a test is a local variable of that test and is already gone at this
    // point, so the engine must drop its pointer before the next box is built.
    setNotifyInterface(nullptr);
    // Retries while events are processed, so dialogs that are deleted later get their chance. A
    // dialog that a test forgot to delete makes the test fail here.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Nothing is installed and no plug-in is on the path, so the getters themselves have to supply the
// built-in objects. The dynamic casts check which classes these are, as the interfaces have no
// other mark.
void TestUxMessageBox::withoutPluginTheFallbacksServe()
{
    QVERIFY(dynamic_cast<UxMessageBoxNotifyDummy *>(notifyInterface()));
    auto *storage = dynamic_cast<UxMessageBoxDontAskAgainQSettingsStorage *>(dontAskAgainInterface());
    QVERIFY(storage);
    // The file name is the application name plus ".uxmessagebox", placed directly in the
    // configuration directory without a folder of its own.
    QCOMPARE(storage->filePath(),
             QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + QStringLiteral("/")
                 + QCoreApplication::applicationName() + QStringLiteral(".uxmessagebox"));

    // Clearing the notify interface looks again, without the plug-in, and gets the dummy back.
    RecordingNotify recorder;
    setNotifyInterface(&recorder);
    QCOMPARE(notifyInterface(), &recorder);
    setNotifyInterface(nullptr);
    // After clearing, nothing counts as loaded until notifyInterface() is called again; asking
    // isNotifyInterfaceLoaded() does not start a lookup.
    QVERIFY(!isNotifyInterfaceLoaded());
    QVERIFY(dynamic_cast<UxMessageBoxNotifyDummy *>(notifyInterface()));
}

void TestUxMessageBox::plainMessageGetsFixedSizeTenPixelsOverItsHint()
{
    Box box(QStringLiteral("Delete the file?"));
    QCOMPARE(box.result, QDialogButtonBox::NoButton);
    // Taken before the box is shown, so the comparisons below prove that showing it does not
    // change the size. Equal minimum and maximum are what keep the user from resizing the box.
    const QSize expected = box.dialog->sizeHint();
    QCOMPARE(box.dialog->minimumSize(), expected);
    QVERIFY(box.show());
    QCOMPARE(box.dialog->size(), expected);
    QCOMPARE(box.dialog->minimumSize(), expected);
    QCOMPARE(box.dialog->maximumSize(), expected);
    // The ten pixels are five on each side, beyond what the style gives.
    QCOMPARE(box.room(), box.styleRoomPlus(5));
    // A short message is a plain single line; neither of the two ways to tame a long one, wrapping
    // and scrolling, may be active.
    QVERIFY(!box.messageLabel()->wordWrap());
    QVERIFY(!box.find<QScrollArea>());
}

void TestUxMessageBox::wideMessageIsWrappedAndStillFits()
{
    // 700 pixels is more than half of the 1024 pixel screen, which is the limit for a single line,
    // but the text has blanks to break at.
    const QString text = wordsWiderThan(700);
    Box box(text);
    QLabel *label = box.messageLabel();
    // Squeezing is for text that cannot be wrapped. Using it here would hide part of a message
    // that has room for more lines.
    QVERIFY(!qobject_cast<UxSqueezedTextLabel *>(label));
    QVERIFY(label->wordWrap());
    QVERIFY(box.show());
    // The label has to end up below the 512 pixel limit and at least two lines high; wrapping that
    // left the text on one line would pass the wordWrap() check alone.
    QVERIFY2(label->width() < 512, QByteArray::number(label->width()).constData());
    QVERIFY(label->height() >= 2 * label->fontMetrics().lineSpacing());
    QCOMPARE(box.dialog->size(), box.dialog->sizeHint());
    QCOMPARE(box.room(), box.styleRoomPlus(5));
}

void TestUxMessageBox::wrappedMessageIsNeverCutShort()
{
    // Messages from a few lines up to a third of the screen: the fixed-size box must be tall
    // enough for the text at the width the label really gets.
    const QStringList words = {QStringLiteral("the"),  QStringLiteral("file"),   QStringLiteral("could"),
                               QStringLiteral("not"),  QStringLiteral("be"),     QStringLiteral("written"),
                               QStringLiteral("disk"), QStringLiteral("because")};
    // Counts the boxes really checked. Short messages that stay on one line and long ones that
    // scroll are skipped, and without the count the loop could pass without having checked
    // anything.
    int wrapped = 0;
    for (int count = 30; count < 200; ++count) {
        QString text;
        // Stepping by 7 through 8 words visits each word before one repeats, and count shifts the
        // start. For 30 words the indexes begin 6, 5, 4, giving "disk written be", so the line
        // breaks fall differently from one count to the next.
        for (int i = 0; i < count; ++i)
            text += words.at((i * 7 + count) % words.size()) + u' ';
        Box box(text);
        QLabel *label = box.messageLabel();
        if (!label->wordWrap() || box.find<QScrollArea>())
            continue;
        ++wrapped;
        QVERIFY(box.show());
        // The height is asked for the width the label was really given, not for the one the engine
        // planned with; a narrower label needs more lines and would lose the last one.
        const int needed = label->heightForWidth(label->width());
        QVERIFY2(label->height() >= needed,
                 qPrintable(QStringLiteral("%1 words: %2x%3 shows less than the %4 it needs")
                                .arg(count)
                                .arg(label->width())
                                .arg(label->height())
                                .arg(needed)));
    }
    QVERIFY(wrapped > 100);
}

void TestUxMessageBox::messageIsSizedOnceForItsFinalWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("details");
    QTest::addColumn<QString>("ask");
    // Shared by several rows, so these differ in what stands around the wrapped message: nothing,
    // a check box, details or a list. Each of them can influence the width the label finally gets.
    const QString wide = wordsWiderThan(700);
    const QString ask = QStringLiteral("Do not ask again");
    QStringList files;
    for (int i = 0; i < 30; ++i)
        files.append(QStringLiteral("~/Documents/report-%1.odt").arg(i));
    QTest::newRow("one line") << QStringLiteral("Delete the file?") << QStringList() << QString() << QString();
    QTest::newRow("wrapped") << wide << QStringList() << QString() << QString();
    QTest::newRow("wrapped, check box") << wide << QStringList() << QString() << ask;
    QTest::newRow("wrapped, details") << wide << QStringList() << QStringLiteral("Disk full.") << QString();
    QTest::newRow("wrapped, above a list") << wide << files << QString() << ask;
    // The first line is wide enough to wrap, and the remaining lines alone exceed the 768 pixels
    // of the screen, so both rules apply to one message.
    QTest::newRow("scrolled") << wide + u'\n' + linesTallerThan(900) << QStringList() << QString() << QString();
    QTest::newRow("squeezed") << tokenWiderThan(1100) << QStringList() << QString() << QString();
}

void TestUxMessageBox::messageIsSizedOnceForItsFinalWidth()
{
    QFETCH(QString, text);
    QFETCH(QStringList, items);
    QFETCH(QString, details);
    QFETCH(QString, ask);
    // Created before the box, so it already listens when the label gets its first size.
    LabelResizeRecorder recorder;
    Box box(text, items, details, {}, nullptr, QDialogButtonBox::Yes | QDialogButtonBox::No, ask);
    QLabel *label = box.messageLabel();
    QVERIFY(box.show());
    // Kept to compare with the size after all posted events have run; a late layout pass would
    // show up as a difference.
    const QSize shownSize = box.dialog->size();
    // Whatever the layout still had posted runs now.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();

    // One size, the one it keeps: no second pass of the layout after the box appeared.
    QCOMPARE(recorder.sizes.value(label), QList<QSize>{label->size()});
    QCOMPARE(box.dialog->size(), shownSize);
    // Height depends on width just for wrapped text, so the other labels have nothing to check
    // here.
    if (label->wordWrap())
        QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                 qPrintable(QStringLiteral("%1x%2, needs %3")
                                .arg(label->width())
                                .arg(label->height())
                                .arg(label->heightForWidth(label->width()))));
}

void TestUxMessageBox::wrapFollowsTheUnwrappedLabelWidth_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("suffix");
    // The rows are texts whose width is easily misjudged by measuring the string: blanks at the
    // end, several lines of which one is the widest, a tab, markup that takes no room, and
    // right-to-left letters.
    QTest::newRow("one line") << QString() << QString();
    QTest::newRow("trailing blanks") << QString() << QStringLiteral("    ");
    QTest::newRow("widest of three lines") << QStringLiteral("Short\n") << QStringLiteral("\nshort again");
    QTest::newRow("tab") << QStringLiteral("Name:\t") << QString();
    QTest::newRow("rich text") << QStringLiteral("<b>Bold</b> ") << QString();
    QTest::newRow("right-to-left") << QStringLiteral("\u05e9\u05dc\u05d5\u05dd ") << QString();
}

void TestUxMessageBox::wrapFollowsTheUnwrappedLabelWidth()
{
    // Half of the 1024 pixels of the screen: a message exactly that wide stays on one line, one
    // pixel wider is wrapped; whatever measures it, the label's own size hint is the judge.
    QFETCH(QString, prefix);
    QFETCH(QString, suffix);
    const QStringList texts = textsAround(512, prefix, suffix);
    // Makes sure there are enough candidates around the limit; a font with very wide steps could
    // otherwise leave next to none and the loop would prove little.
    QVERIFY2(texts.size() > 4, qPrintable(QString::number(texts.size()) + texts.join(u'|')));
    int wrappedCount = 0;
    for (const QString &text : texts) {
        QLabel reference(text);
        reference.setTextInteractionFlags(Qt::TextSelectableByMouse);
        // With a hint of 512 the comparison further down expects no wrapping, with 513 it does.
        // The value comes from a separate label, since the one in the box may already be wrapped.
        const int width = reference.sizeHint().width();
        Box box(text);
        QLabel *label = box.messageLabel();
        QVERIFY(!qobject_cast<UxSqueezedTextLabel *>(label));
        QVERIFY2(label->wordWrap() == (width > 512), qPrintable(QStringLiteral("%1 px: %2").arg(width).arg(text)));
        // Adds 1 for each wrapped text, so the sum can be compared with the number of texts at the
        // end.
        wrappedCount += label->wordWrap();
    }
    // Both sides of the limit were tried.
    QVERIFY(wrappedCount > 0 && wrappedCount < texts.size());
}

void TestUxMessageBox::unbreakableMessageIsSqueezedIntoTheScreen()
{
    // Wider than the whole 1024 pixel screen and without a place to break, so neither a single
    // line nor wrapping would fit.
    const QString text = tokenWiderThan(1100);
    Box box(text);
    auto *label = qobject_cast<UxSqueezedTextLabel *>(box.messageLabel());
    QVERIFY(label);
    // The label keeps the complete text next to the shortened one it displays, so nothing is lost
    // by squeezing.
    QCOMPARE(label->fullText(), text);
    QCOMPARE(label->textInteractionFlags(), Qt::TextSelectableByMouse);
    // Three quarters of 1024 is 768. The difference between width() and the contents width is the
    // label's own frame and margin, which comes on top of the text.
    QVERIFY(label->sizeHint().width() <= 1024 * 3 / 4 + label->width() - label->contentsRect().width());
    QVERIFY(box.show());
    QVERIFY(box.dialog->width() <= 1024);
    // Checked after showing, because the label shortens its text to the width it has been given.
    QVERIFY(label->isSqueezed());
    QVERIFY(label->text().contains(ellipsis));
    // No extra room: the dialog keeps the size its layout asks for.
    QCOMPARE(box.dialog->size(), box.dialog->layout()->sizeHint());
}

void TestUxMessageBox::tallMessageScrollsInAFramelessArea()
{
    // 900 pixels of lines do not fit the screen height of 768, so the text must be scrolled for
    // the dialog to stay inside it.
    const QString text = linesTallerThan(900);
    Box box(text);
    auto *area = box.find<QScrollArea>();
    QVERIFY(area);
    QCOMPARE(area->frameShape(), QFrame::NoFrame);
    // Lets the label follow the width of the area; otherwise it would keep its own size inside it.
    QVERIFY(area->widgetResizable());
    // The label itself is the scrolled widget. With the frame removed and the viewport
    // transparent, the message looks the same as one that does not scroll.
    QCOMPARE(area->widget(), box.messageLabel());
    QCOMPARE(area->viewport()->palette().brush(QPalette::Window).color(), QColor(Qt::transparent));
    QVERIFY(box.show());
    QVERIFY(box.dialog->height() < 768);
    // A maximum above 0 means that there is more text than the area shows, so the scroll bar has
    // work to do.
    QVERIFY(area->verticalScrollBar()->maximum() > 0);
    QCOMPARE(box.dialog->size(), box.dialog->layout()->sizeHint());
}

void TestUxMessageBox::widthRuleUsesTheScreenOfTheDialog_data()
{
    QTest::addColumn<bool>("onRightScreen");
    QTest::addColumn<bool>("wrapped");
    // The same text of a little over 700 pixels is used in both rows. Half of 1024 is 512, so it
    // wraps on the left; half of 1920 is 960, so it stays on one line on the right.
    QTest::newRow("left, 1024 wide") << false << true;
    QTest::newRow("right, 1920 wide") << true << false;
}

void TestUxMessageBox::widthRuleUsesTheScreenOfTheDialog()
{
    QFETCH(bool, onRightScreen);
    QFETCH(bool, wrapped);
    QWidget parent;
    // The left screen covers x from 0 to 1023, so 100 lies on it and 1200 on the right one. The
    // parent has to be on its screen before the box is built, since the message is measured for
    // that screen then.
    parent.setGeometry(onRightScreen ? 1200 : 100, 100, 300, 200);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QCOMPARE(parent.screen()->name(), onRightScreen ? QStringLiteral("Right") : QStringLiteral("Left"));

    // Wider than half the left screen, narrower than half the right one.
    const QFontMetrics metrics(parent.font());
    QString text = QStringLiteral("Replace");
    while (metrics.horizontalAdvance(text) <= 700)
        text += QStringLiteral(" it");
    {
        // The box ends before the parent does. Its dialog is a child of the parent but owned by
        // the box, so the other order would delete it twice.
        Box box(text, {}, {}, {}, &parent);
        QCOMPARE(box.messageLabel()->wordWrap(), wrapped);
        QVERIFY(box.show());
        // Checks the real outcome and not just the flag: a label at least as wide as the text
        // shows it on one line, a wrapped one is narrower.
        QCOMPARE(box.messageLabel()->width() >= metrics.horizontalAdvance(text), !wrapped);
    }
}

void TestUxMessageBox::itemListIsCappedAtTheScreenAndNotSelectable_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("capped");
    QTest::newRow("short items") << QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt")} << false;
    QTest::newRow("one item wider than the screen")
        << QStringList{QStringLiteral("a.txt"), tokenWiderThan(1500)} << true;
}

void TestUxMessageBox::itemListIsCappedAtTheScreenAndNotSelectable()
{
    QFETCH(QStringList, items);
    QFETCH(bool, capped);
    Box box(QStringLiteral("Delete these files?"), items);
    auto *list = box.find<QListWidget>();
    QVERIFY(list);
    QCOMPARE(list->count(), items.size());
    // Above a list the message wraps even when it is as short as this one.
    QVERIFY(box.messageLabel()->wordWrap());
    // The last item is the widest in both rows, so it alone decides how wide the list would like
    // to be.
    const int widest = list->fontMetrics().boundingRect(items.last()).width();
    // 870 is the cap expected on the 1024 pixel screen: an item of more than 1500 pixels stops
    // there, while short items lead to a minimum a little wider than the text itself.
    if (capped)
        QCOMPARE(list->minimumWidth(), 870);
    else
        QVERIFY(list->minimumWidth() > widest && list->minimumWidth() < 870);

    QVERIFY(box.show());
    QVERIFY(list->width() >= list->minimumWidth());
    QVERIFY(box.dialog->width() <= 1024);
    // Clicks the middle of the first item as a user would, so the empty selection is the result of
    // a real click and not merely of nothing having been selected.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    QVERIFY(list->selectedItems().isEmpty());
    QCOMPARE(list->selectionMode(), QAbstractItemView::NoSelection);
    // With a list the dialog is not given the extra room.
    QCOMPARE(box.dialog->size(), box.dialog->layout()->sizeHint());
}

void TestUxMessageBox::detailsSwitchToBrowserAt512Characters_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("browser");
    // The two rows sit on either side of the limit: 511 characters still go into a label, 512
    // already into a text browser.
    QTest::newRow("511") << 511 << false;
    QTest::newRow("512") << 512 << true;
}

void TestUxMessageBox::detailsSwitchToBrowserAt512Characters()
{
    QFETCH(int, length);
    QFETCH(bool, browser);
    QString details;
    // Two characters are added at a time, so for 511 the loop ends at 512 and truncate() removes
    // the last one. The blanks let the text wrap.
    while (details.size() < length)
        details += QStringLiteral("x ");
    details.truncate(length);

    Box box(QStringLiteral("Could not save."), {}, details);
    auto *group = box.find<UxCollapsibleGroupBox>();
    QVERIFY(group);
    QCOMPARE(group->title(), QStringLiteral("Details"));
    QVERIFY(!group->isExpanded());
    auto *textBrowser = group->findChild<QTextBrowser *>();
    QLabel *label = nullptr;
    const auto labels = group->findChildren<QLabel *>();
    for (QLabel *candidate : labels) {
        // Labels that sit directly in the text browser are not the details label and are passed
        // over.
        if (!qobject_cast<QTextBrowser *>(candidate->parentWidget()))
            label = candidate;
    }
    QCOMPARE(textBrowser != nullptr, browser);
    QCOMPARE(label != nullptr, !browser);
    if (browser) {
        QCOMPARE(textBrowser->toPlainText(), details);
        QVERIFY(textBrowser->isReadOnly());
        // Room for at least eleven lines, so the browser does not shrink to a sliver with long
        // details.
        QVERIFY(textBrowser->minimumHeight() >= 11 * textBrowser->fontMetrics().lineSpacing());
    } else {
        QCOMPARE(label->text(), details);
        QVERIFY(label->wordWrap());
        QCOMPARE(label->minimumSize(), label->sizeHint());
    }

    QVERIFY(box.show());
    // Collapsed, only the header of the details takes room; expanded, they lie inside the dialog.
    QWidget *content = browser ? static_cast<QWidget *>(textBrowser) : label;
    // Collapsed, the minimum hint is the height of the header alone. The comparison is retried
    // because the group may need a few passes of the event loop to settle.
    QTRY_COMPARE(group->height(), group->minimumSizeHint().height());
    group->setExpanded(true);
    QTRY_VERIFY(group->height() >= group->minimumSizeHint().height() + content->minimumHeight());
    // The content's rectangle is translated to dialog coordinates, because its own geometry is
    // relative to its parent. This fails if the dialog does not grow along with the opened
    // details.
    QTRY_VERIFY(box.dialog->rect().contains(QRect(content->mapTo(box.dialog.get(), QPoint()), content->size())));
    QVERIFY(content->isVisible());
    // The dialog follows its layout after opening too, so the size fixed for the collapsed state
    // must have been given up.
    QCOMPARE(box.dialog->size(), box.dialog->layout()->sizeHint());
}

void TestUxMessageBox::iconComesFromTheStyle_data()
{
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<bool>("shown");
    QTest::newRow("information") << QMessageBox::Information << true;
    QTest::newRow("warning") << QMessageBox::Warning << true;
    QTest::newRow("critical") << QMessageBox::Critical << true;
    QTest::newRow("question") << QMessageBox::Question << true;
    // Without an icon the label is still there and takes part in the layout; just its pixmap is
    // null.
    QTest::newRow("none") << QMessageBox::NoIcon << false;
}

void TestUxMessageBox::iconComesFromTheStyle()
{
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(bool, shown);
    auto *dialog = new QDialog;
    // DoNotExecute leaves the dialog to the caller, and a failing check returns early, so an owner
    // is needed to delete it on each way out.
    std::unique_ptr<QDialog> owner(dialog);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, dialog);
    createUxMessageBox(dialog, buttons, icon, QStringLiteral("Text"), {}, {}, nullptr, DoNotExecute);

    QLabel *iconLabel = nullptr;
    const auto labels = dialog->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        // The icon label is recognised by its empty text; the message label has "Text".
        if (label->text().isEmpty())
            iconLabel = label;
    }
    QVERIFY(iconLabel);
    const QPixmap pixmap = iconLabel->pixmap();
    QCOMPARE(!pixmap.isNull(), shown);
    // The dialog itself is hidden, so isVisible() would be false for each child. isVisibleTo()
    // tells whether the label would appear together with the dialog.
    QVERIFY(iconLabel->isVisibleTo(dialog));
    if (shown) {
        // The expected picture is made the same way from the dialog's own style, with the size
        // that style uses for message box icons, so the test does not depend on a certain icon
        // theme.
        QStyleOption option;
        option.initFrom(dialog);
        const int size = dialog->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, &option, dialog);
        const QStyle::StandardPixmap standard = icon == QMessageBox::Information ? QStyle::SP_MessageBoxInformation
            : icon == QMessageBox::Warning                                       ? QStyle::SP_MessageBoxWarning
            : icon == QMessageBox::Critical                                      ? QStyle::SP_MessageBoxCritical
                                                                                 : QStyle::SP_MessageBoxQuestion;
        const QPixmap expected = dialog->style()->standardIcon(standard).pixmap(QSize(size, size));
        QCOMPARE(pixmap.size(), expected.size());
        QCOMPARE(pixmap.toImage(), expected.toImage());
    }
}

void TestUxMessageBox::returnKeyAnswersTheDefaultButton_data()
{
    QTest::addColumn<QDialogButtonBox::StandardButtons>("standard");
    QTest::addColumn<bool>("dangerous");
    QTest::addColumn<bool>("cancelEnabled");
    QTest::addColumn<QDialogButtonBox::StandardButton>("expected");
    const auto three = QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel;
    const auto two = QDialogButtonBox::Yes | QDialogButtonBox::No;
    // Without the Dangerous option Yes is the default. With it, Cancel is preferred if it exists
    // and is enabled, and No takes over otherwise, so pressing Return by habit does no harm.
    QTest::newRow("not dangerous") << two << false << true << QDialogButtonBox::Yes;
    QTest::newRow("dangerous with Cancel") << three << true << true << QDialogButtonBox::Cancel;
    QTest::newRow("dangerous, Cancel disabled") << three << true << false << QDialogButtonBox::No;
    QTest::newRow("dangerous without Cancel") << two << true << true << QDialogButtonBox::No;
}

void TestUxMessageBox::returnKeyAnswersTheDefaultButton()
{
    QFETCH(QDialogButtonBox::StandardButtons, standard);
    QFETCH(bool, dangerous);
    QFETCH(bool, cancelEnabled);
    QFETCH(QDialogButtonBox::StandardButton, expected);

    auto *dialog = new QDialog;
    auto *buttons = new QDialogButtonBox(standard, dialog);
    // Must happen before the box is built, because the engine looks at the button's state when it
    // chooses the default. Two of the rows have no Cancel button, hence the check.
    if (QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel))
        cancel->setEnabled(cancelEnabled);
    QPointer<QPushButton> defaultButton;
    // Set up before the call that shows the box, since that call does not return until the box is
    // closed. The lambda runs inside its event loop, so the captured locals are still alive.
    ModalAnswer::when([&](QWidget *modal) {
        const auto all = modal->findChildren<QPushButton *>();
        for (QPushButton *button : all) {
            if (button->isDefault())
                defaultButton = button;
        }
        // Under load the window may be shown before it has the focus.
        const bool focused = QTest::qWaitFor([modal] { return modal->focusWidget() != nullptr; });
        QVERIFY2(focused, "the message box never took the focus");
        // The key goes to the widget with the focus, as it would from a keyboard, so the answer
        // depends on both focus and default button.
        QTest::keyClick(focused ? modal->focusWidget() : modal, Qt::Key_Return);
    });
    const auto result = createUxMessageBox(dialog, buttons, QMessageBox::Warning, QStringLiteral("Overwrite?"), {}, {},
                                           nullptr, dangerous ? Options(Dangerous) : Options());
    QVERIFY(ModalAnswer::wasAnswered());
    QCOMPARE(result, expected);
    QVERIFY(!defaultButton); // deleted with the dialog
}

void TestUxMessageBox::escapeReturnsZeroAndDeletesTheDialog()
{
    // The guarded pointer turns null when the dialog is deleted, which is how the test sees that
    // the engine deletes a dialog it has run itself.
    QPointer<QDialog> dialog = new QDialog;
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, dialog);
    ModalAnswer::pressKey(Qt::Key_Escape);
    const auto result =
        createUxMessageBox(dialog, buttons, QMessageBox::Question, QStringLiteral("Go on?"), {}, {}, nullptr, {});
    QVERIFY(ModalAnswer::wasAnswered());
    // Escape matches no button here, so the result is NoButton, whose value is 0; callers can tell
    // it from Yes and No.
    QCOMPARE(result, QDialogButtonBox::NoButton);
    QVERIFY(!dialog);
}

void TestUxMessageBox::nonStandardButtonLeavesTheDialogOpen()
{
    auto *dialog = new QDialog;
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, dialog);
    // Added with a text and a role, the button has no StandardButton value, so clicking it gives
    // no answer that could be returned.
    QPushButton *custom = buttons->addButton(QStringLiteral("Details…"), QDialogButtonBox::ActionRole);
    bool openAfterCustom = false;
    ModalAnswer::when([&](QWidget *modal) {
        custom->click();
        // Lets a close that was merely queued by the click take effect, so the visibility read
        // next is final.
        QCoreApplication::processEvents();
        openAfterCustom = modal->isVisible();
        // Ends the box with a real answer; without it the call under test would wait forever.
        buttons->button(QDialogButtonBox::Yes)->click();
    });
    const auto result =
        createUxMessageBox(dialog, buttons, QMessageBox::Question, QStringLiteral("Go on?"), {}, {}, nullptr, {});
    QVERIFY(openAfterCustom);
    QCOMPARE(result, QDialogButtonBox::Yes);
}

void TestUxMessageBox::checkBoxStartsAsToldAndReportsBack()
{
    auto *dialog = new QDialog;
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, dialog);
    // The variable serves both ways: true makes the box start ticked, and after the answer it
    // holds the state the user left, here false after one click.
    bool checked = true;
    QString boxText;
    bool startedChecked = false;
    ModalAnswer::when([&](QWidget *modal) {
        auto *checkBox = modal->findChild<QCheckBox *>();
        QVERIFY(checkBox);
        boxText = checkBox->text();
        startedChecked = checkBox->isChecked();
        // A check box can be wider than its mark and text, so the click aims at the mark near the
        // left edge and not at the middle.
        QTest::mouseClick(checkBox, Qt::LeftButton, {}, QPoint(4, checkBox->height() / 2));
        buttons->button(QDialogButtonBox::No)->click();
    });
    const auto result = createUxMessageBox(dialog, buttons, QMessageBox::Question, QStringLiteral("Go on?"), {},
                                           QStringLiteral("Remember"), &checked, {});
    QCOMPARE(result, QDialogButtonBox::No);
    QCOMPARE(boxText, QStringLiteral("Remember"));
    // startedChecked began as false, so this also fails if the answering code did not run to that
    // point.
    QVERIFY(startedChecked);
    QVERIFY(!checked);
}

void TestUxMessageBox::execHookReplacesRunningAndKeepsTheDialog()
{
    // The counter is file-wide, so it starts from zero here to make the check for exactly one call
    // meaningful.
    s_hookCalls = 0;
    UxMessageBox_exec_hook = hookUncheckingTheBox;
    auto *dialog = new QDialog;
    // With a hook the engine does not delete the dialog, so the test has to own it.
    std::unique_ptr<QDialog> owner(dialog);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, dialog);
    bool checked = true;
    // The hook wins over DoNotExecute.
    const auto result = createUxMessageBox(dialog, buttons, QMessageBox::Question, QStringLiteral("Go on?"), {},
                                           QStringLiteral("Remember"), &checked, DoNotExecute);
    QCOMPARE(result, QDialogButtonBox::No);
    QCOMPARE(s_hookCalls, 1);
    QCOMPARE(s_hookDialog.data(), dialog);
    QVERIFY(!dialog->isVisible());
    // The hook unticked the box, yet the variable is still true: the state is not copied back when
    // a hook has answered.
    QVERIFY(checked);
}

void TestUxMessageBox::doNotExecuteReturnsZeroAndLeavesTheDialogToTheCaller()
{
    // Guarded, so the check after processing events can tell a dialog that still exists from one
    // deleted behind the test's back.
    QPointer<QDialog> dialog = new QDialog;
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, dialog);
    bool checked = true;
    const auto result = createUxMessageBox(dialog, buttons, QMessageBox::Information, QStringLiteral("Done."), {},
                                           QStringLiteral("Remember"), &checked, DoNotExecute);
    QCOMPARE(result, QDialogButtonBox::NoButton);
    QCoreApplication::processEvents();
    QVERIFY(dialog);
    QVERIFY(!dialog->isVisible());
    // The button box remains a child of the dialog, so deleting the dialog is enough to free both.
    QCOMPARE(buttons->parent(), dialog.data());
    // The engine has not run the dialog and leaves it alone, so the test deletes it; cleanup()
    // would otherwise wait in vain for the last window to go.
    delete dialog;
}

void TestUxMessageBox::notificationIsSentBeforeShowing_data()
{
    QTest::addColumn<Options>("options");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("message");
    // An empty message stands for "no notification expected"; the test derives the expected count
    // of 0 or 1 from it.
    QTest::newRow("without Notify") << Options() << QStringList() << QString();
    QTest::newRow("text only") << Options(Notify) << QStringList() << QStringLiteral("Disk full");
    // The items follow the text, each on a line of its own, so the notification says as much as
    // the box.
    QTest::newRow("text and items") << Options(Notify) << QStringList{QStringLiteral("a"), QStringLiteral("b")}
                                    << QStringLiteral("Disk full\na\nb");
}

void TestUxMessageBox::notificationIsSentBeforeShowing()
{
    QFETCH(Options, options);
    QFETCH(QStringList, items);
    QFETCH(QString, message);
    RecordingNotify recorder;
    setNotifyInterface(&recorder);
    QWidget parent;
    auto *dialog = new QDialog(&parent);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, dialog);
    // This box runs for real, so its answer has to be arranged before it is shown.
    ModalAnswer::clickStandardButton(QDialogButtonBox::Ok);
    const auto result = createUxMessageBox(dialog, buttons, QMessageBox::Warning, QStringLiteral("Disk full"), items,
                                           {}, nullptr, options);
    QCOMPARE(result, QDialogButtonBox::Ok);
    QCOMPARE(recorder.notifications.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        const Notification &sent = recorder.notifications.first();
        QCOMPARE(sent.type, QMessageBox::Warning);
        QCOMPARE(sent.message, message);
        // The recorder noted the visibility during the call, so false means that the dialog had
        // not appeared yet.
        QVERIFY(!sent.parentVisible);
        QVERIFY(sent.parent); // the dialog itself, deleted since
        // The dialog has a parent of its own here, so the test can tell the two apart: the
        // notification must name the dialog and not the window behind it.
        QVERIFY(sent.parent != &parent);
    }
}

void TestUxMessageBox::linksOpenOnlyWhenAllowed_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("allowed");
    // Three places with and without permission make six rows, because message, short details and
    // long details are shown by different widgets.
    for (const char *where : {"message", "short details", "long details"}) {
        QTest::addRow("%s, AllowLinks", where) << QString::fromLatin1(where) << true;
        QTest::addRow("%s, no AllowLinks", where) << QString::fromLatin1(where) << false;
    }
}

void TestUxMessageBox::linksOpenOnlyWhenAllowed()
{
    QFETCH(QString, where);
    QFETCH(bool, allowed);
    const QString link = QStringLiteral("<a href=\"tandril-test:open\">open the log</a>");
    QString details;
    // The link alone is 44 characters and stays in a label. With " filler" repeated 80 times, 560
    // characters more, it is past the limit of 512 and goes into the text browser.
    if (where == QLatin1String("short details"))
        details = link;
    else if (where == QLatin1String("long details"))
        details = link + QStringLiteral(" filler").repeated(80);
    const QString text = where == QLatin1String("message") ? link : QStringLiteral("Failed.");

    Box box(text, {}, details, allowed ? Options(AllowLinks) : Options());
    QVERIFY(box.show());
    QWidget *target = nullptr;
    QPoint position;
    if (details.isEmpty()) {
        target = box.messageLabel();
        // Four pixels from the left edge at half the height lies on the first letter of the link,
        // which is the whole message.
        position = QPoint(4, target->height() / 2);
    } else {
        auto *group = box.find<UxCollapsibleGroupBox>();
        group->setExpanded(true);
        // The click needs a position that no longer moves, so it waits until the group is fully
        // open.
        QTRY_COMPARE(group->height(), group->sizeHint().height());
        if (auto *browser = group->findChild<QTextBrowser *>()) {
            // In a scrolling widget the viewport receives the mouse events, and cursorRect() gives
            // its coordinates. Text position 2 lies inside "open the log", so the click hits the
            // link.
            target = browser->viewport();
            QTextCursor cursor(browser->document());
            cursor.setPosition(2);
            position = browser->cursorRect(cursor).center();
        } else {
            target = group->findChild<QLabel *>();
            // Half a text line from the top, not half of the label, since the label may be higher
            // than its one line.
            position = QPoint(4, target->fontMetrics().height() / 2);
        }
    }
    QVERIFY(target && target->isVisible());
    QTest::mouseClick(target, Qt::LeftButton, {}, position);
    QCOMPARE(m_links.opened.size(), allowed ? 1 : 0);
    // Applies to long details. A text browser follows links by itself and would replace its
    // content, so the text has to be the same after the click.
    if (auto *browser = box.find<QTextBrowser>())
        QVERIFY(browser->toPlainText().startsWith(QStringLiteral("open the log filler")));
}

void TestUxMessageBox::nullDialogIsRefused()
{
    // Without a dialog there is nothing to build on, so the call ends with NoButton, the same
    // value as for a box closed without an answer.
    QCOMPARE(createUxMessageBox(nullptr, nullptr, QMessageBox::Warning, QStringLiteral("x"), {}, {}, nullptr, {}),
             QDialogButtonBox::NoButton);
}

void TestUxMessageBox::buttonBoxDeletedDuringTheFirstLookupIsLeftOut()
{
    // The lookup under test happens just when no notify interface is loaded; cleanup() of the
    // previous test has cleared it.
    QVERIFY(!isNotifyInterfaceLoaded());
    auto *dialog = new QDialog;
    std::unique_ptr<QDialog> owner(dialog);
    // Guarded, because the queued call deletes the button box while createUxMessageBox() is still
    // running, and the test has to see that afterwards.
    QPointer<QDialogButtonBox> buttons = new QDialogButtonBox(QDialogButtonBox::Ok, dialog);
    // Runs in the pass of the event loop that follows the lookup of the notify interface.
    QMetaObject::invokeMethod(
        qApp, [box = buttons.data()] { delete box; }, Qt::QueuedConnection);
    // Dangerous makes the engine search the button box for a default button, so the option checks
    // that the deleted one is not used for that either.
    const auto result = createUxMessageBox(dialog, buttons.data(), QMessageBox::Information, QStringLiteral("Done."),
                                           {}, {}, nullptr, Options(Dangerous) | DoNotExecute);
    QCOMPARE(result, QDialogButtonBox::NoButton);
    QVERIFY(!buttons);
    QVERIFY(!dialog->findChild<QDialogButtonBox *>());
    // The rest of the box is built all the same: icon and message.
    QCOMPARE(dialog->findChildren<QLabel *>().size(), 2);
}

// Creates the QApplication the widgets need and runs the slots. The moc output is included after
// it because classes with Q_OBJECT are defined in this source file and not in a header.
QTEST_MAIN(TestUxMessageBox)
#include "tst_uxmessagebox.moc"
