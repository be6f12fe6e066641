/*
 * Tests page dialogs, the page widget inside them and the assistant, mostly by showing real
 * windows and sending them synthetic clicks and keys. Most tests fill a dialog through addPages(),
 * which turns a shape string into pages and returns them by name. They then act on the dialog and
 * compare signals, button states and the current page. Several tests delete the sender from inside
 * one of its own signals. init() turns warnings into failures, and cleanup() requires that no
 * top-level widget is left, so each test has to get rid of its widgets before it returns.
 */
#include <testicontheme.h>

#include <UxAssistantDialog>
#include <UxPageDialog>
#include <UxPageWidget>
#include <UxPageWidgetItem>
#include <UxPageWidgetModel>

#include <QAbstractItemModelTester>
#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// Opens the protected parts for the tests.
class OpenPageDialog : public UxPageDialog
{
public:
    using UxPageDialog::buttonBox;
    using UxPageDialog::pageWidget;
    using UxPageDialog::setButtonBox;
    using UxPageDialog::setPageWidget;
};

// Only the setter is opened here; the buttons are reached through the assistant's public
// accessors.
class OpenAssistant : public UxAssistantDialog
{
public:
    using UxPageDialog::setPageWidget;
};

// The label starts without a parent, so a page that failed to take it over would leave a top-level
// widget behind and fail cleanup().
QWidget *content(const QString &name)
{
    auto *label = new QLabel(name + u" content"_s);
    // Gives the pages a real size, which the geometry checks in buttonBoxIsThePageFooter() depend
    // on.
    label->setMinimumSize(200, 120);
    return label;
}

// Adds pages described like "A(A1,A2),B" and returns them by name.
QHash<QString, UxPageWidgetItem *> addPages(UxPageDialog &dialog, const QString &shape)
{
    // Qt's model checker watches the dialog's model from here on, for as long as it lives.
    auto *model = dialog.findChild<UxPageWidgetModel *>();
    // The tester is a child of the model, so a second call for the same model finds it and adds no
    // other. A dialog whose page widget was replaced has a new model, which gets its own tester on
    // the next call.
    if (model && !model->findChild<QAbstractItemModelTester *>())
        new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::QtTest, model);

    QHash<QString, UxPageWidgetItem *> pages;
    UxPageWidgetItem *parent = nullptr;
    QString name;
    // Turns the collected name into a page under the current parent. Empty names are skipped,
    // because in "A(A1),B" the ')' has already flushed A1 when the ',' arrives.
    const auto flush = [&] {
        if (name.isEmpty())
            return;
        pages[name] = parent ? dialog.addSubPage(parent, content(name), name) : dialog.addPage(content(name), name);
        name.clear();
    };
    // For "A(A1,A2),B", the '(' adds A at the top level and makes it the parent, ',' and ')' add
    // A1 and A2 below it, and B is left for the flush after the loop.
    for (QChar c : shape) {
        if (c == u'(') {
            UxPageWidgetItem *opened = nullptr;
            // flush() clears the name, so a copy is kept to look up the page that it has just
            // added.
            const QString opening = name;
            flush();
            opened = pages.value(opening);
            parent = opened;
        } else if (c == u')') {
            flush();
            // Goes straight back to the top level, so only one level of sub-pages can be
            // described: in "A(B(C),D)" D would become a top-level page.
            parent = nullptr;
        } else if (c == u',') {
            flush();
        } else {
            name += c;
        }
    }
    // The last name has no separator after it, unless the shape ends in ')', in which case this
    // does nothing.
    flush();
    return pages;
}

// Waits for the window to be exposed, so that later clicks and visibility checks meet a shown
// dialog. A failing QVERIFY returns from this helper only: the test is marked as failed, but the
// caller carries on.
void showDialog(QDialog &dialog)
{
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
}
}

class TestUxPageDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test clears the warning patterns after each test function, so they are set here and not
    // once at the start.
    void init()
    {
        // The negative lookahead matches every message except this exact one, which platform
        // plugins without support for size hints print when a window is shown.
        QTest::failOnWarning(QRegularExpression(u"^(?!This plugin does not support propagateSizeHints\\(\\)$)"_s));
    }
    void cleanup()
    {
        // The direction is application-wide, and cleanup() runs even when a test stops early, so a
        // right-to-left row cannot affect later tests.
        QApplication::setLayoutDirection(Qt::LeftToRight);
        // Hidden widgets count as well, so this also catches leaked pages and dialogs that were
        // merely closed.
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void pageWidgetSignals();
    void pageWidgetIgnoresUnknownCurrentPage();
    void pageDialogButtons_data();
    void pageDialogButtons();
    void buttonBoxIsThePageFooter();
    void faceTypeReachesThePageWidget_data();
    void faceTypeReachesThePageWidget();
    void buttonBoxHelpers();
    void replacedPartsSignalOnce();
    void assistantWalk_data();
    void assistantWalk();
    void assistantChangesFlagsUnderway();
    void assistantButtonBox();
    void assistantWalksAReplacedPageWidget();
    void assistantArrowsFollowLayoutDirection_data();
    void assistantArrowsFollowLayoutDirection();
    void currentPageSlotMayDeleteTheDialog_data();
    void currentPageSlotMayDeleteTheDialog();
    void currentPageSlotMayRemoveAnotherPage();
    void pageRemovedSlotMayDeleteTheDialog();
    void toggledSlotMayDeleteTheItem();
};

// Uses a bare UxPageWidget to check which arguments its signals carry and when they are sent.
void TestUxPageDialog::pageWidgetSignals()
{
    UxPageWidget widget;
    auto *model = qobject_cast<UxPageWidgetModel *>(widget.model());
    QVERIFY(model);
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy current(&widget, &UxPageWidget::currentPageChanged);
    QSignalSpy toggled(&widget, &UxPageWidget::pageToggled);

    UxPageWidgetItem *a = widget.addPage(content(u"A"_s), u"A"_s);
    UxPageWidgetItem *b = widget.addPage(content(u"B"_s), u"B"_s);
    QCOMPARE(widget.currentPage(), a);
    // A became current when it was added, before any explicit call, so earlier reports are dropped
    // and the count covers the switch to B alone.
    current.clear();
    widget.setCurrentPage(b);
    QCOMPARE(widget.currentPage(), b);
    QCOMPARE(current.count(), 1);
    // The new page comes first and the one that was left second.
    QCOMPARE(current.at(0).at(0).value<UxPageWidgetItem *>(), b);
    QCOMPARE(current.at(0).at(1).value<UxPageWidgetItem *>(), a);

    b->setCheckable(true);
    // Sets the check state through the model, as a view would, so the toggle has to travel from
    // the model to the widget's signal.
    QVERIFY(model->setData(model->index(b), int(Qt::Checked), Qt::CheckStateRole));
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(toggled.at(0).at(0).value<UxPageWidgetItem *>(), b);
    QCOMPARE(toggled.at(0).at(1).toBool(), true);

    // pageRemoved comes while the page is still there to be looked at.
    QString nameSeen;
    bool stillInModel = false;
    // The null check is needed because removePage(nullptr) further down also emits the signal,
    // with a null page.
    connect(&widget, &UxPageWidget::pageRemoved, this, [&](UxPageWidgetItem *page) {
        if (!page)
            return;
        nameSeen = page->name();
        stillInModel = model->index(page).isValid();
    });
    QSignalSpy removed(&widget, &UxPageWidget::pageRemoved);
    // The item is deleted by the time removePage() returns; a guarded pointer can show that, while
    // the raw pointer must not be used afterwards.
    QPointer<UxPageWidgetItem> guard = a;
    widget.removePage(a);
    QCOMPARE(nameSeen, u"A"_s);
    QVERIFY(stillInModel);
    QVERIFY(guard.isNull());
    widget.removePage(nullptr);
    // One signal for A and one for the null page.
    QCOMPARE(removed.count(), 2);
    QCOMPARE(removed.at(1).at(0).value<UxPageWidgetItem *>(), nullptr);
}

// Pages that the model does not hold, and null, must leave the current page alone and send no
// signal.
void TestUxPageDialog::pageWidgetIgnoresUnknownCurrentPage()
{
    UxPageWidget widget;
    UxPageWidgetItem *a = widget.addPage(content(u"A"_s), u"A"_s);
    widget.addPage(content(u"B"_s), u"B"_s);
    // Has no widget and is never added to any model.
    UxPageWidgetItem stranger(nullptr, u"stranger"_s);
    QSignalSpy current(&widget, &UxPageWidget::currentPageChanged);
    widget.setCurrentPage(&stranger);
    widget.setCurrentPage(nullptr);
    QCOMPARE(widget.currentPage(), a);
    QCOMPARE(current.count(), 0);
}

void TestUxPageDialog::pageDialogButtons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("OK accepts") << int(QDialogButtonBox::Ok) << int(QDialog::Accepted);
    QTest::newRow("Cancel rejects") << int(QDialogButtonBox::Cancel) << int(QDialog::Rejected);
}

// Clicks the button of the row and expects the dialog to close once, with the matching result.
void TestUxPageDialog::pageDialogButtons()
{
    QFETCH(int, button);
    QFETCH(int, result);

    UxPageDialog dialog;
    addPages(dialog, u"A,B"_s);
    showDialog(dialog);
    QPushButton *ok = dialog.button(QDialogButtonBox::Ok);
    QPushButton *cancel = dialog.button(QDialogButtonBox::Cancel);
    QVERIFY(ok && ok->isVisible());
    QVERIFY(cancel && cancel->isVisible());
    QSignalSpy finished(&dialog, &QDialog::finished);
    QTest::mouseClick(dialog.button(QDialogButtonBox::StandardButton(button)), Qt::LeftButton);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(dialog.result(), result);
    QVERIFY(!dialog.isVisible());
}

// The button box belongs to the page widget and not to the dialog's own layout, so it lines up
// with the page and not with the navigation.
void TestUxPageDialog::buttonBoxIsThePageFooter()
{
    OpenPageDialog dialog;
    addPages(dialog, u"A,B"_s);
    showDialog(dialog);
    QDialogButtonBox *box = dialog.buttonBox();
    QCOMPARE(box->objectName(), u"buttonbox"_s);
    QCOMPARE(box->parentWidget(), dialog.pageWidget());
    QCOMPARE(dialog.pageWidget()->pageFooter(), box);
    QCOMPARE(box->contentsMargins(), QMargins(4, 4, 4, 4));
    QCOMPARE(dialog.layout()->contentsMargins(), QMargins());

    // Below the page, right of the navigation.
    const QWidget *page = dialog.currentPage()->widget();
    // box->geometry() is relative to the page widget, its parent, so the page's rectangle is
    // mapped into the same coordinates before the two are compared.
    const QRect pageRect(page->mapTo(dialog.pageWidget(), QPoint()), page->size());
    QVERIFY(box->geometry().top() > pageRect.bottom());
    // The box may start up to 4 pixels left of the page.
    QVERIFY(box->geometry().left() >= pageRect.left() - 4);
}

void TestUxPageDialog::faceTypeReachesThePageWidget_data()
{
    QTest::addColumn<int>("face");
    // Counts through the enumerators as integers, so the values from Auto to FlatList have to be
    // consecutive for each row to name a real face type.
    for (int face = UxPageDialog::Auto; face <= UxPageDialog::FlatList; ++face)
        QTest::addRow("%d", face) << face;
}

void TestUxPageDialog::faceTypeReachesThePageWidget()
{
    QFETCH(int, face);
    OpenPageDialog dialog;
    dialog.setFaceType(UxPageDialog::FaceType(face));
    QCOMPARE(int(dialog.pageWidget()->faceType()), face);
}

void TestUxPageDialog::buttonBoxHelpers()
{
    OpenPageDialog dialog;
    auto *extra = new QPushButton(u"Extra"_s);
    dialog.addActionButton(extra);
    QCOMPARE(dialog.buttonBox()->buttonRole(extra), QDialogButtonBox::ActionRole);

    // Replaces the whole set of standard buttons, so the Ok button is gone afterwards and its
    // lookup gives null.
    dialog.setStandardButtons(QDialogButtonBox::Close);
    QCOMPARE(dialog.button(QDialogButtonBox::Ok), nullptr);
    QVERIFY(dialog.button(QDialogButtonBox::Close));
}

// Swaps the button box and then the page widget, and checks that the dialog's signals still arrive
// exactly once. The spies watch the dialog itself, so they stay valid through both swaps.
void TestUxPageDialog::replacedPartsSignalOnce()
{
    OpenPageDialog dialog;
    addPages(dialog, u"A,B"_s);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QSignalSpy current(&dialog, &UxPageDialog::currentPageChanged);
    QSignalSpy removed(&dialog, &UxPageDialog::pageRemoved);

    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // Taken before the swap, to see that the dialog deletes the box it had.
    QPointer<QDialogButtonBox> oldBox = dialog.buttonBox();
    dialog.setButtonBox(box);
    QVERIFY(oldBox.isNull());
    QCOMPARE(dialog.pageWidget()->pageFooter(), box);

    // A new page widget lays the dialog out again; the box moves into it.
    QPointer<UxPageWidget> oldPages = dialog.pageWidget();
    auto *pages = new UxPageWidget;
    dialog.setPageWidget(pages);
    QVERIFY(oldPages.isNull());
    QCOMPARE(box->parentWidget(), pages);
    QCOMPARE(pages->pageFooter(), box);
    // Setting the box that is already in place must neither delete it nor connect it twice; a
    // second connection would show up as two accepted() signals at the end.
    dialog.setButtonBox(box);

    // The new page widget starts empty, so the pages used from here on are added to it afresh.
    UxPageWidgetItem *c = dialog.addPage(content(u"C"_s), u"C"_s);
    UxPageWidgetItem *d = dialog.addPage(content(u"D"_s), u"D"_s);
    showDialog(dialog);
    // Drops whatever adding the first page reported, so that only the switch to D is counted.
    current.clear();
    dialog.setCurrentPage(d);
    QCOMPARE(current.count(), 1);
    // C is not the current page, so this tests pageRemoved without a change of page.
    dialog.removePage(c);
    QCOMPARE(removed.count(), 1);

    QVERIFY(box->isVisible());
    QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(accepted.count(), 1);
}

// Each row gives a shape, the pages flagged invalid or inappropriate and the steps to take,
// followed by the state expected after the last step.
void TestUxPageDialog::assistantWalk_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QStringList>("invalid");
    QTest::addColumn<QStringList>("inappropriate");
    QTest::addColumn<QString>("steps"); // n = next(), b = back(), N and B = clicks on Next and Back
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("back");
    QTest::addColumn<bool>("next");
    QTest::addColumn<bool>("finish");
    // Kept apart from "finish" because the two can differ: on an invalid last page Finish is the
    // default button and yet disabled.
    QTest::addColumn<bool>("finishIsDefault");
    QTest::addColumn<bool>("accepted");

    const QString abc = u"A,B,C"_s;
    const QString tree = u"A(A1,A2),B"_s;
    const QStringList none;
    QTest::newRow("first page") << abc << none << none << u""_s << u"A"_s << false << true << false << false << false;
    QTest::newRow("middle page") << abc << none << none << u"n"_s << u"B"_s << true << true << false << false << false;
    QTest::newRow("last page") << abc << none << none << u"nn"_s << u"C"_s << true << false << true << true << false;
    // The steps go A, B, C; the third next() has no page left to go to and accepts the dialog
    // instead.
    QTest::newRow("next on the last page accepts")
        << abc << none << none << u"nnn"_s << u"C"_s << true << false << true << true << true;
    QTest::newRow("back") << abc << none << none << u"NNB"_s << u"B"_s << true << true << false << false << false;
    QTest::newRow("back on the first page stays")
        << abc << none << none << u"b"_s << u"A"_s << false << true << false << false << false;
    // The first click reaches B, where Next is disabled, so the second click does nothing.
    QTest::newRow("invalid page blocks next")
        << abc << QStringList{u"B"_s} << none << u"NN"_s << u"B"_s << true << false << false << false << false;
    QTest::newRow("invalid page still goes back")
        << abc << QStringList{u"B"_s} << none << u"nb"_s << u"A"_s << false << true << false << false << false;
    // The walk stops at C: the third next() finds the page invalid and must not accept.
    QTest::newRow("invalid last page does not accept")
        << abc << QStringList{u"C"_s} << none << u"nnn"_s << u"C"_s << true << false << false << true << false;
    // One step leads from A to C, and Finish is the default because no page follows.
    QTest::newRow("inappropriate page skipped forward")
        << abc << none << QStringList{u"B"_s} << u"n"_s << u"C"_s << true << false << true << true << false;
    QTest::newRow("inappropriate page skipped back")
        << abc << none << QStringList{u"B"_s} << u"nb"_s << u"A"_s << false << true << false << false << false;
    // With both later pages ruled out, A is first and last at once: neither Back nor Next is
    // enabled, only Finish.
    QTest::newRow("nothing appropriate ahead")
        << abc << none << QStringList{u"B"_s, u"C"_s} << u""_s << u"A"_s << false << false << true << true << false;
    QTest::newRow("into the sub-pages") << tree << none << none << u"n"_s << u"A1"_s << true << true << false << false
                                        << false;
    // The walk goes A, A1, A2 and ends there: B, the next top-level page, is not visited, and the
    // row after this one accepts instead of moving to it.
    QTest::newRow("last sub-page ends the walk")
        << tree << none << none << u"nn"_s << u"A2"_s << true << false << true << true << false;
    QTest::newRow("finish after the sub-pages")
        << tree << none << none << u"nnn"_s << u"A2"_s << true << false << true << true << true;
    // A is itself a step of the walk, so going back from A1 lands on it.
    QTest::newRow("back from a first sub-page to its parent")
        << tree << none << none << u"nb"_s << u"A"_s << false << true << false << false << false;
    QTest::newRow("back along sub-pages")
        << tree << none << none << u"nnb"_s << u"A1"_s << true << true << false << false << false;
}

void TestUxPageDialog::assistantWalk()
{
    QFETCH(QString, shape);
    QFETCH(QStringList, invalid);
    QFETCH(QStringList, inappropriate);
    QFETCH(QString, steps);
    QFETCH(QString, current);
    QFETCH(bool, back);
    QFETCH(bool, next);
    QFETCH(bool, finish);
    QFETCH(bool, finishIsDefault);
    QFETCH(bool, accepted);

    UxAssistantDialog assistant;
    // The flags are set on the page items after they are added and before the dialog is shown, so
    // the first button state already has to take them into account.
    const QHash<QString, UxPageWidgetItem *> pages = addPages(assistant, shape);
    for (const QString &name : invalid)
        assistant.setValid(pages.value(name), false);
    for (const QString &name : inappropriate)
        assistant.setAppropriate(pages.value(name), false);
    showDialog(assistant);
    QSignalSpy acceptedSpy(&assistant, &QDialog::accepted);

    // Small letters call the slots directly, which works even while a button is disabled; capitals
    // go through the button, which ignores the click then.
    for (QChar step : steps) {
        if (step == u'n')
            assistant.next();
        else if (step == u'b')
            assistant.back();
        else
            QTest::mouseClick(step == u'N' ? assistant.nextButton() : assistant.backButton(), Qt::LeftButton);
    }

    QCOMPARE(assistant.currentPage()->name(), current);
    QCOMPARE(assistant.backButton()->isEnabled(), back);
    QCOMPARE(assistant.nextButton()->isEnabled(), next);
    QCOMPARE(assistant.finishButton()->isEnabled(), finish);
    QCOMPARE(assistant.finishButton()->isDefault(), finishIsDefault);
    // Exactly one of Next and Finish is the default button at any time.
    QCOMPARE(assistant.nextButton()->isDefault(), !finishIsDefault);
    QCOMPARE(acceptedSpy.count(), accepted ? 1 : 0);
    // An accepted dialog is hidden together with its pages, so visibility can be checked only
    // while it is still open.
    if (!accepted) {
        // Only the current page is shown: the assistant has no navigation.
        QVERIFY(assistant.currentPage()->widget()->isVisible());
        for (UxPageWidgetItem *page : pages) {
            if (page != assistant.currentPage())
                QVERIFY(!page->widget()->isVisible());
        }
    }
}

// Changing a flag while the assistant is open must update the buttons at once, without a step to
// another page.
void TestUxPageDialog::assistantChangesFlagsUnderway()
{
    UxAssistantDialog assistant;
    const QHash<QString, UxPageWidgetItem *> pages = addPages(assistant, u"A,B,C"_s);
    showDialog(assistant);
    assistant.next();
    QCOMPARE(assistant.currentPage(), pages[u"B"_s]);

    assistant.setValid(pages[u"B"_s], false);
    QVERIFY(!assistant.nextButton()->isEnabled());
    QVERIFY(assistant.backButton()->isEnabled());
    QVERIFY(!assistant.isValid(pages[u"B"_s]));
    assistant.setValid(pages[u"B"_s], true);
    QVERIFY(assistant.nextButton()->isEnabled());

    // With C ruled out, B becomes the last page, so Finish takes over from Next and becomes the
    // default.
    assistant.setAppropriate(pages[u"C"_s], false);
    QVERIFY(!assistant.isAppropriate(pages[u"C"_s]));
    QVERIFY(!assistant.nextButton()->isEnabled());
    QVERIFY(assistant.finishButton()->isEnabled());
    QVERIFY(assistant.finishButton()->isDefault());

    QSignalSpy accepted(&assistant, &QDialog::accepted);
    QTest::mouseClick(assistant.finishButton(), Qt::LeftButton);
    QCOMPARE(accepted.count(), 1);
}

// The assistant replaces Ok with Back, Next and Finish but keeps Cancel and Help.
void TestUxPageDialog::assistantButtonBox()
{
    UxAssistantDialog assistant;
    addPages(assistant, u"A,B"_s);
    showDialog(assistant);
    QCOMPARE(assistant.button(QDialogButtonBox::Ok), nullptr);
    QVERIFY(assistant.button(QDialogButtonBox::Cancel)->isVisible());
    QVERIFY(assistant.button(QDialogButtonBox::Help)->isVisible());
    QCOMPARE(assistant.backButton()->text(), u"&Back"_s);
    QCOMPARE(assistant.nextButton()->text(), u"Next"_s);
    QCOMPARE(assistant.finishButton()->text(), u"Finish"_s);
    QVERIFY(assistant.backButton()->isVisible() && assistant.nextButton()->isVisible()
            && assistant.finishButton()->isVisible());

    // Clicking Next and Back walks like next() and back().
    QTest::mouseClick(assistant.nextButton(), Qt::LeftButton);
    QCOMPARE(assistant.currentPage()->name(), u"B"_s);
    QTest::mouseClick(assistant.backButton(), Qt::LeftButton);
    QCOMPARE(assistant.currentPage()->name(), u"A"_s);

    QSignalSpy rejected(&assistant, &QDialog::rejected);
    QTest::mouseClick(assistant.button(QDialogButtonBox::Cancel), Qt::LeftButton);
    QCOMPARE(rejected.count(), 1);
}

// After the page widget is replaced, the walk has to follow the new widget's model; Next and
// Finish would be wrong if the assistant still looked at the old one.
void TestUxPageDialog::assistantWalksAReplacedPageWidget()
{
    OpenAssistant assistant;
    // Gives the first page widget a page of its own, which must not turn up in the later walk.
    addPages(assistant, u"X"_s);
    assistant.setPageWidget(new UxPageWidget);
    const QHash<QString, UxPageWidgetItem *> pages = addPages(assistant, u"A,B"_s);
    showDialog(assistant);
    QCOMPARE(assistant.currentPage(), pages[u"A"_s]);
    QVERIFY(assistant.nextButton()->isEnabled());
    QVERIFY(!assistant.finishButton()->isEnabled());

    QTest::mouseClick(assistant.nextButton(), Qt::LeftButton);
    QCOMPARE(assistant.currentPage(), pages[u"B"_s]);
    QVERIFY(assistant.backButton()->isEnabled());
    QVERIFY(assistant.finishButton()->isEnabled());
    QVERIFY(!assistant.nextButton()->isEnabled());
}

// The icon names swap with the direction, so that Back points towards the start of the text in
// both cases.
void TestUxPageDialog::assistantArrowsFollowLayoutDirection_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("backIcon");
    QTest::addColumn<QString>("nextIcon");
    QTest::newRow("left to right") << int(Qt::LeftToRight) << u"go-previous"_s << u"go-next"_s;
    QTest::newRow("right to left") << int(Qt::RightToLeft) << u"go-next"_s << u"go-previous"_s;
}

void TestUxPageDialog::assistantArrowsFollowLayoutDirection()
{
    QFETCH(int, direction);
    QFETCH(QString, backIcon);
    QFETCH(QString, nextIcon);

    TestIconTheme::install();
    // The theme and the direction are set before the assistant is created, so its buttons are
    // built with both in force.
    QApplication::setLayoutDirection(Qt::LayoutDirection(direction));
    UxAssistantDialog assistant;
    QCOMPARE(assistant.backButton()->icon().name(), backIcon);
    QCOMPARE(assistant.nextButton()->icon().name(), nextIcon);
    // A name alone does not show that an image was found for it.
    QVERIFY(!assistant.backButton()->icon().isNull());
    TestIconTheme::uninstall();
}

// Each row names an action that changes the current page and the face type to try it with; -1
// stands for an assistant, which keeps its own face.
void TestUxPageDialog::currentPageSlotMayDeleteTheDialog_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("face");

    QTest::newRow("set current page") << u"set"_s << int(UxPageDialog::List);
    QTest::newRow("click in the list") << u"click"_s << int(UxPageDialog::List);
    QTest::newRow("key in the list") << u"key"_s << int(UxPageDialog::List);
    QTest::newRow("click in the tree") << u"click"_s << int(UxPageDialog::Tree);
    QTest::newRow("key in the tree") << u"key"_s << int(UxPageDialog::Tree);
    QTest::newRow("click on a tab") << u"tab"_s << int(UxPageDialog::Tabbed);
    QTest::newRow("removing the current page") << u"remove"_s << int(UxPageDialog::List);
    QTest::newRow("removing the current tab") << u"remove"_s << int(UxPageDialog::Tabbed);
    QTest::newRow("assistant steps on") << u"next"_s << -1;
}

// An application may close the dialog for good when a page is left; deleteLater() is the
// polite way, but deleting it at once must not crash either.
void TestUxPageDialog::currentPageSlotMayDeleteTheDialog()
{
    QFETCH(QString, how);
    QFETCH(int, face);

    // Created on the heap because the slot deletes it, and held by a guarded pointer that turns
    // null when it does.
    QPointer<UxPageDialog> dialog = face < 0 ? new UxAssistantDialog : new UxPageDialog;
    if (face >= 0)
        dialog->setFaceType(UxPageDialog::FaceType(face));
    // B is the second top-level page in both shapes, so row 1 of the model and one press of Down
    // from A both lead to it.
    const QHash<QString, UxPageWidgetItem *> pages =
        addPages(*dialog, face == UxPageDialog::Tree ? u"A,B(B1)"_s : u"A,B,C"_s);
    showDialog(*dialog);
    QCOMPARE(dialog->currentPage(), pages[u"A"_s]);
    // Connected only after the pages are added and shown, since the first page becoming current
    // would otherwise delete the dialog during the setup. Should the signal come again, the
    // pointer is null and the delete does nothing.
    connect(dialog.data(), &UxPageDialog::currentPageChanged, this, [&dialog] { delete dialog.data(); });

    auto *view = dialog->findChild<QAbstractItemView *>();
    // Worked out before the action, since the view and its model go away with the dialog.
    const QModelIndex second = view ? view->model()->index(1, 0) : QModelIndex();
    if (how == u"set") {
        dialog->setCurrentPage(pages[u"B"_s]);
    } else if (how == u"click") {
        QVERIFY(view && second.isValid());
        // The press selects and so deletes the dialog: there is nothing left to release on.
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, view->visualRect(second).center());
    } else if (how == u"key") {
        QVERIFY(view);
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Down);
    } else if (how == u"tab") {
        auto *tabs = dialog->findChild<QTabWidget *>();
        QVERIFY(tabs);
        QTest::mousePress(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    } else if (how == u"remove") {
        // A is the current page, so removing it moves to another page and triggers the slot in the
        // middle of the removal.
        dialog->removePage(pages[u"A"_s]);
    } else if (how == u"next") {
        // The cast holds because only the row with face -1 uses this step.
        static_cast<UxAssistantDialog *>(dialog.data())->next();
    }
    QTRY_VERIFY(dialog.isNull());
    if (how == u"click" || how == u"tab") {
        // Ends the test library's press, which would otherwise reach later tests.
        QWidget elsewhere;
        QTest::mouseRelease(&elsewhere, Qt::LeftButton);
    }
}

// Removing the current page moves to a neighbour; that change is reported once the removal
// is complete, so its slot can remove pages itself.
void TestUxPageDialog::currentPageSlotMayRemoveAnotherPage()
{
    UxPageDialog dialog;
    dialog.setFaceType(UxPageDialog::Tree);
    const QHash<QString, UxPageWidgetItem *> pages = addPages(dialog, u"A(A1),B,C"_s);
    showDialog(dialog);
    // A1 lies below A, so removing A takes the current page away along with its parent, and B is
    // the neighbour to move to.
    dialog.setCurrentPage(pages[u"A1"_s]);
    QSignalSpy changes(&dialog, &UxPageDialog::currentPageChanged);
    connect(&dialog, &UxPageDialog::currentPageChanged, this, [&](UxPageWidgetItem *current) {
        QVERIFY(current);
        QCOMPARE(current->name(), u"B"_s);
        // Runs inside the outer removePage() call. C is not current, so this sends no further
        // change and the count stays at one.
        dialog.removePage(pages[u"C"_s]);
    });

    dialog.removePage(pages[u"A"_s]);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(dialog.currentPage(), pages[u"B"_s]);
    auto *model = dialog.findChild<UxPageWidgetModel *>();
    // A with its sub-page and C are both gone. Their entries in the hash now dangle, so only B's
    // may still be used.
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->item(model->index(0, 0)), pages[u"B"_s]);
}

// B is not the current page, so here the dialog is deleted from pageRemoved alone, without a page
// change. removePage() must not touch the dialog once the signal has returned.
void TestUxPageDialog::pageRemovedSlotMayDeleteTheDialog()
{
    QPointer<UxPageDialog> dialog = new UxPageDialog;
    const QHash<QString, UxPageWidgetItem *> pages = addPages(*dialog, u"A,B"_s);
    // Fetched before the removal; it shows that the page's widget is deleted too, although its
    // page was only halfway out of the dialog.
    QPointer<QWidget> content = pages[u"B"_s]->widget();
    connect(dialog.data(), &UxPageDialog::pageRemoved, this, [&dialog] { delete dialog.data(); });
    dialog->removePage(pages[u"B"_s]);
    QVERIFY(dialog.isNull());
    QVERIFY(content.isNull());
}

// The item belongs to no model. Its label has no parent, so cleanup() also fails if deleting the
// item leaves the label behind.
void TestUxPageDialog::toggledSlotMayDeleteTheItem()
{
    QPointer<UxPageWidgetItem> item = new UxPageWidgetItem(content(u"A"_s), u"A"_s);
    item->setCheckable(true);
    // Attached after setCheckable(), so that only setChecked() can be counted.
    QSignalSpy changed(item.data(), &UxPageWidgetItem::changed);
    connect(item.data(), &UxPageWidgetItem::toggled, this, [&item] { delete item.data(); });
    item->setChecked(true);
    QVERIFY(item.isNull());
    // Once the toggled slot has deleted the item, setChecked() must return without sending
    // changed() from it.
    QCOMPARE(changed.count(), 0);
}

// Creates the QApplication that the widgets need and runs the test slots. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestUxPageDialog)
#include "tst_uxpagedialog.moc"
