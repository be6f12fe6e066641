/*
 * Drives a collapsible group box with key presses, mouse clicks and direct calls, and checks its
 * height, focus handling, signals and painting. One style object serves the whole run: it supplies
 * the animation length and records what the box paints, and init resets it before each row.
 * BoxWindow supplies a window with a small form in the box for tests that need layout or focus.
 * Focus policies are expected to change at once when an existing child's box is toggled, while
 * heights change only as the event loop runs, so the tests wait for those.
 */
#include <UxCollapsibleGroupBox>

#include <QApplication>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QVBoxLayout>

namespace
{
// Fusion with a settable animation length, recording which arrow and label the box paints.
class RecordingStyle : public QProxyStyle
{
public:
    // QProxyStyle takes ownership of the Fusion style it is given.
    RecordingStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        // The value is read on every query, so a test can change the duration by setting the
        // field, without installing a new style.
        if (hint == SH_Widget_Animation_Duration)
            return animationDuration;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        // Other widgets in the window paint through this style too, so calls are recorded only if
        // they come from the box. The cast yields null for a null widget, which is then skipped.
        if (qobject_cast<const UxCollapsibleGroupBox *>(widget))
            primitives.append(element);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        // The box draws its title as a check box label, so each painted header adds one entry to
        // both lists.
        if (element == CE_CheckBoxLabel && qobject_cast<const UxCollapsibleGroupBox *>(widget)) {
            const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
            // With an option of another type the cast gives null; an empty text is stored then, so
            // both lists keep the same length.
            labelTexts.append(button ? button->text : QString());
            labelHovered.append(option->state & State_MouseOver);
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // Leaves animationDuration alone, which init() resets separately.
    void clearRecords() const
    {
        primitives.clear();
        labelTexts.clear();
        labelHovered.clear();
    }

    int animationDuration = 30;
    // The records are mutable because QStyle's drawing functions are const.
    mutable QList<PrimitiveElement> primitives;
    mutable QStringList labelTexts;
    mutable QList<bool> labelHovered;
};

// A window with a line edit before and after a box that holds a small form.
struct BoxWindow
{
    BoxWindow()
    {
        // Created without a parent; adding it to the window's layout below hands it to the window.
        box = new UxCollapsibleGroupBox;
        box->setTitle(QStringLiteral("&Advanced"));
        auto *form = new QFormLayout(box);
        // With no margins of its own, the form's size hint covers just the rows, which the
        // expected full height relies on.
        form->setContentsMargins(0, 0, 0, 0);
        label = new QLabel(QStringLiteral("Name:"));
        edit = new QLineEdit;
        clickOnly = new QWidget;
        // A plain QWidget takes no focus by itself. Click focus gives the form a child that a
        // mouse click can focus but Tab cannot.
        clickOnly->setFocusPolicy(Qt::ClickFocus);
        // A bare QWidget has no size hint, so without a minimum size it could end up with no
        // height in the row.
        clickOnly->setMinimumSize(60, 20);
        form->addRow(label, edit);
        // This overload makes a label for the text by itself; that label is not in ownPolicies and
        // so is not checked.
        form->addRow(QStringLiteral("Other:"), clickOnly);
        // The policies the children have before the box touches them. The three differ, so a box
        // that restored one fixed policy to all of them would fail.
        ownPolicies = {{label, Qt::NoFocus}, {edit, Qt::StrongFocus}, {clickOnly, Qt::ClickFocus}};

        // The box joins the window with its children, so they follow it in the focus chain.
        auto *layout = new QVBoxLayout(&window);
        before = new QLineEdit;
        after = new QLineEdit;
        layout->addWidget(before);
        layout->addWidget(box);
        layout->addWidget(after);
        // The stretch takes the spare height of the window, so the height of the box reflects its
        // own size limits and not leftover space.
        layout->addStretch();

        window.resize(300, 400);
    }

    // Keyboard focus and mnemonics work only in an active window, so showing it is not enough.
    // Returns false if activation times out.
    bool showActive()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        return QTest::qWaitForWindowActive(&window);
    }

    // Held by value: its destructor deletes the widgets the pointers below refer to, so nothing
    // else has to free them.
    QWidget window;
    QLineEdit *before;
    UxCollapsibleGroupBox *box;
    QLineEdit *after;
    QLabel *label;
    QLineEdit *edit;
    QWidget *clickOnly;
    QList<QPair<QWidget *, Qt::FocusPolicy>> ownPolicies;
};

// The contents start below the header.
int headerHeight(const UxCollapsibleGroupBox *box)
{
    return box->contentsMargins().top();
}

// The layout made the children direct children of the box, so geometry() and rect() use the same
// coordinates and need no mapping.
bool allChildrenInside(const BoxWindow &w)
{
    for (const auto &[child, policy] : w.ownPolicies) {
        Q_UNUSED(policy)
        if (!w.box->rect().contains(child->geometry()))
            return false;
    }
    return true;
}

// Hidden here means clipped by the box, not hide(). With a box 20 high, a child whose top is at 20
// is out of sight, while one at 19 still shows a line of pixels.
bool noChildVisible(const BoxWindow &w)
{
    for (const auto &[child, policy] : w.ownPolicies) {
        Q_UNUSED(policy)
        if (child->geometry().top() < w.box->height())
            return false;
    }
    return true;
}

// Records every height the box passes through.
class HeightRecorder : public QObject
{
public:
    // Qt drops the filter when the recorder is destroyed, so it may go before the widget it
    // watches.
    explicit HeightRecorder(QWidget *widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The event arrives after the new size is set, so height() is already the new one. A
        // change of width alone adds the same height again.
        if (event->type() == QEvent::Resize)
            heights.append(static_cast<QWidget *>(watched)->height());
        // Returning false lets the box handle the event as usual.
        return false;
    }
    QList<int> heights;
};
}

class TestUxCollapsibleGroupBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void newBoxIsCollapsedAndOutOfTheFocusChain();
    void expandingAnimatesAndRestoresOwnFocusPolicies_data();
    void expandingAnimatesAndRestoresOwnFocusPolicies();
    void wrappedContentsDoNotSizeACollapsedBoxWindow();
    void signalsOnlyForRealChanges();
    void mnemonicTogglesAndNewTitleReleasesTheOldOne();
    void mousePressTogglesOnlyOnTheHeader_data();
    void mousePressTogglesOnlyOnTheHeader();
    void keysToggleOnlyWithFocus_data();
    void keysToggleOnlyWithFocus();
    void collapsingTakesFocusFromTheContents_data();
    void collapsingTakesFocusFromTheContents();
    void escapeStillReachesTheDialog();
    void paintsArrowForStateAndDirection_data();
    void paintsArrowForStateAndDirection();
    void headerHighlightsUnderThePointer();
    void headerFollowsFontChanges();
    void childGoneBeforeQueuedCallIsIgnored();
    void changesBeforeTheQueuedCallKeepOwnPolicies_data();
    void changesBeforeTheQueuedCallKeepOwnPolicies();
    void destroyedWhileAnimating();

private:
    // Owned by the application once it is set as its style, hence never deleted here.
    RecordingStyle *m_style = nullptr;
};

void TestUxCollapsibleGroupBox::initTestCase()
{
    // Installed once for the whole run, so whatever a test sets or records in it would reach the
    // next test without the reset in init().
    m_style = new RecordingStyle;
    QApplication::setStyle(m_style);
}

void TestUxCollapsibleGroupBox::init()
{
    // The offscreen platform says so for every window shown.
    QTest::failOnWarning(
        QRegularExpression(QStringLiteral("^(?!This plugin does not support propagateSizeHints\\(\\)$)")));
    m_style->animationDuration = 30;
    m_style->clearRecords();
}

void TestUxCollapsibleGroupBox::cleanup()
{
    // The test's local widgets are gone by now, so a window found here was leaked.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestUxCollapsibleGroupBox::newBoxIsCollapsedAndOutOfTheFocusChain()
{
    BoxWindow w;
    QVERIFY(!w.box->isExpanded());
    QVERIFY(w.showActive());

    // The header must have room for at least one line of text in the box's font.
    QVERIFY(headerHeight(w.box) >= w.box->fontMetrics().height());
    QTRY_COMPARE(w.box->height(), headerHeight(w.box));
    QVERIFY(noChildVisible(w));
    // New children lose their focus policy through a queued call, so this needs the event loop;
    // once the edit has changed, the others are compared without waiting.
    QTRY_COMPARE(w.edit->focusPolicy(), Qt::NoFocus);
    QCOMPARE(w.clickOnly->focusPolicy(), Qt::NoFocus);
    QCOMPARE(w.label->focusPolicy(), Qt::NoFocus);

    w.before->setFocus();
    // A Tab sent to the window moves focus on from the widget that has it. The form lies between
    // the box and the last line edit, yet two steps must be enough.
    QTest::keyClick(&w.window, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.box);
    QTest::keyClick(&w.window, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.after);
}

void TestUxCollapsibleGroupBox::expandingAnimatesAndRestoresOwnFocusPolicies_data()
{
    QTest::addColumn<int>("styleDuration");
    // Ten times the usual length, so that heights between start and end are sure to turn up.
    QTest::newRow("style animation") << 300;
    // Zero from the style still animates (over 1 ms) instead of upsetting the time line.
    QTest::newRow("style without animation") << 0;
}

void TestUxCollapsibleGroupBox::expandingAnimatesAndRestoresOwnFocusPolicies()
{
    QFETCH(int, styleDuration);
    m_style->animationDuration = styleDuration;
    BoxWindow w;
    QVERIFY(w.showActive());
    const int header = headerHeight(w.box);
    // Let the collapsed state settle first; otherwise the recorder would log the initial layout,
    // and the queued calls could still be pending.
    QTRY_COMPARE(w.box->height(), header);
    QTRY_COMPARE(w.edit->focusPolicy(), Qt::NoFocus);

    HeightRecorder recorder(w.box);
    w.box->expand();
    // The animation needs the event loop, so right after the call the height must still be the old
    // one.
    QCOMPARE(w.box->height(), header);
    // Restored at once, before the animation ends.
    for (const auto &[child, policy] : w.ownPolicies)
        QCOMPARE(child->focusPolicy(), policy);

    // Header plus the body: the layout's hint within the contents margins.
    const int full = header + w.box->layout()->sizeHint().height() + header;
    // The header height enters the sum twice: a header of 20 and a hint of 60 give 100.
    QTRY_COMPARE(w.box->height(), full);
    QVERIFY(allChildrenInside(w));
    // The box may not shrink in between while it opens; equal neighbours are allowed, since a
    // change of width records the same height twice.
    QVERIFY(std::is_sorted(recorder.heights.cbegin(), recorder.heights.cend()));
    // With a duration of zero the box may jump to the full height in one step, so steps are
    // demanded of the long animation only.
    if (styleDuration > 0) {
        QVERIFY2(std::any_of(recorder.heights.cbegin(), recorder.heights.cend(),
                             [=](int height) { return height > header && height < full; }),
                 "the height should grow in steps");
    }
    // Checked again after the animation, because its end must not change the policies either.
    for (const auto &[child, policy] : w.ownPolicies)
        QCOMPARE(child->focusPolicy(), policy);
    w.box->setFocus();
    // The first Tab stop in the form is the edit: the label takes no focus, and the other field
    // takes it by click only.
    QTest::keyClick(&w.window, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.edit);

    // Drop the growing heights, so that the order check below sees only the collapse.
    recorder.heights.clear();
    w.box->collapse();
    for (const auto &[child, policy] : w.ownPolicies) {
        Q_UNUSED(policy)
        QCOMPARE(child->focusPolicy(), Qt::NoFocus);
    }
    QTRY_COMPARE(w.box->height(), header);
    // Ascending when read backwards means the heights never grew during the collapse.
    QVERIFY(std::is_sorted(recorder.heights.crbegin(), recorder.heights.crend()));
    QVERIFY(noChildVisible(w));

    // A child that arrives while expanded keeps its policy and loses it on collapse.
    w.box->expand();
    // The button is a child of the box but not in its form, so the full height stays the same.
    auto *late = new QPushButton(QStringLiteral("Late"), w.box);
    // Set before the queued call for the new child can run, which must therefore respect a policy
    // given after construction.
    late->setFocusPolicy(Qt::TabFocus);
    QTRY_COMPARE(w.box->height(), full);
    // Gives that queued call its chance to run; the box is open, so the policy must come through
    // unchanged.
    QCoreApplication::processEvents();
    QCOMPARE(late->focusPolicy(), Qt::TabFocus);
    w.box->collapse();
    QCOMPARE(late->focusPolicy(), Qt::NoFocus);
    w.box->expand();
    QCOMPARE(late->focusPolicy(), Qt::TabFocus);
}

// A word-wrapped label is height-for-width; the box must not pass that on, or the window is
// first laid out for the whole folded-away contents.
void TestUxCollapsibleGroupBox::wrappedContentsDoNotSizeACollapsedBoxWindow()
{
    QWidget window;
    auto *outer = new QVBoxLayout(&window);
    // The window is held to the layout's size hint, so any height the box asks for shows up
    // directly in the window's height.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto *box = new UxCollapsibleGroupBox;
    box->setTitle(QStringLiteral("Details"));
    auto *inner = new QVBoxLayout(box);
    // Twenty repeats need many lines at any usual width, so a leaked label height would be far
    // larger than the header.
    auto *label = new QLabel(QStringLiteral("A long text that wraps at the width of the box. ").repeated(20));
    label->setWordWrap(true);
    inner->addWidget(label);
    outer->addWidget(box);

    window.show();
    const int margins = outer->contentsMargins().top() + outer->contentsMargins().bottom();
    // Compared before the event loop runs, because the very first size has to be right. With a
    // header of 20 and margins of 9 each, the window is 38 high.
    QCOMPARE(window.height(), headerHeight(box) + margins);
    QCoreApplication::processEvents();
    // And again afterwards, in case a posted layout request brings in the label's height late.
    QCOMPARE(window.height(), headerHeight(box) + margins);
}

void TestUxCollapsibleGroupBox::signalsOnlyForRealChanges()
{
    // The box is never shown: its state and signals must not depend on being visible.
    UxCollapsibleGroupBox box;
    QSignalSpy expandedSpy(&box, &UxCollapsibleGroupBox::expandedChanged);
    QSignalSpy titleSpy(&box, &UxCollapsibleGroupBox::titleChanged);

    box.setExpanded(true);
    box.setExpanded(true);
    box.expand();
    // Three requests to open, but only the first changes anything.
    QCOMPARE(expandedSpy.count(), 1);
    QVERIFY(box.isExpanded());
    QCOMPARE(box.property("expanded").toBool(), true);

    box.toggle();
    QVERIFY(!box.isExpanded());
    box.collapse();
    // The toggle adds the second signal; the collapse() after it finds the box closed already and
    // adds none.
    QCOMPARE(expandedSpy.count(), 2);

    // The title notifies on every call, also for the same text.
    QVERIFY(box.setProperty("title", QStringLiteral("Details")));
    box.setTitle(QStringLiteral("Details"));
    // One signal from the property and one from the setter, although the second call passes the
    // same text.
    QCOMPARE(titleSpy.count(), 2);
    QCOMPARE(box.title(), QStringLiteral("Details"));
    QCOMPARE(box.accessibleName(), QStringLiteral("Details"));
}

void TestUxCollapsibleGroupBox::mnemonicTogglesAndNewTitleReleasesTheOldOne()
{
    BoxWindow w;
    QVERIFY(w.showActive());
    // Focus is outside the box, so the key can only work as a window-wide mnemonic.
    w.before->setFocus();

    QTest::keyClick(&w.window, Qt::Key_A, Qt::AltModifier);
    QVERIFY(w.box->isExpanded());
    QTest::keyClick(&w.window, Qt::Key_A, Qt::AltModifier);
    QVERIFY(!w.box->isExpanded());

    // The released Alt+A now belongs to a button alone.
    w.box->setTitle(QStringLiteral("&Options"));
    // Not in the layout, so it becomes the window's child here and needs its own show(), as the
    // window is already visible.
    auto *apply = new QPushButton(QStringLiteral("&Apply"), &w.window);
    apply->show();
    QSignalSpy applyClicked(apply, &QPushButton::clicked);
    QTest::keyClick(&w.window, Qt::Key_A, Qt::AltModifier);
    // If the box still held Alt+A, the shortcut would be ambiguous and the button would not click.
    // The wait is needed because a button clicks with a short delay after its mnemonic.
    QTRY_COMPARE(applyClicked.count(), 1);
    QVERIFY(!w.box->isExpanded());
    QTest::keyClick(&w.window, Qt::Key_O, Qt::AltModifier);
    QVERIFY(w.box->isExpanded());

    // A title without a marker grabs nothing.
    w.box->setTitle(QStringLiteral("Options"));
    QTest::keyClick(&w.window, Qt::Key_O, Qt::AltModifier);
    // Still open from the previous step; a leftover Alt+O would have closed it.
    QVERIFY(w.box->isExpanded());
}

void TestUxCollapsibleGroupBox::mousePressTogglesOnlyOnTheHeader_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("onHeader");
    QTest::addColumn<bool>("atRightEnd");
    QTest::newRow("left button on the arrow") << Qt::LeftButton << true << false;
    QTest::newRow("left button at the header's far end") << Qt::LeftButton << true << true;
    // The expected result depends on onHeader alone, so a right click on the header must collapse
    // the box as well.
    QTest::newRow("right button on the header") << Qt::RightButton << true << false;
    QTest::newRow("left button below the header") << Qt::LeftButton << false << false;
}

void TestUxCollapsibleGroupBox::mousePressTogglesOnlyOnTheHeader()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, onHeader);
    QFETCH(bool, atRightEnd);
    BoxWindow w;
    QVERIFY(w.showActive());
    w.box->expand();
    const int header = headerHeight(w.box);
    // Beyond two header heights, the point three pixels under the header surely lies inside the
    // box.
    QTRY_VERIFY(w.box->height() > 2 * header);

    const int x = atRightEnd ? w.box->width() - 2 : 4;
    // With a header of 20 this is 10, its middle, or 23, just under it.
    const int y = onHeader ? header / 2 : header + 3;
    QTest::mouseClick(w.box, button, Qt::NoModifier, QPoint(x, y));
    // The box starts open, so a hit closes it. A full click is sent: toggling on the release too
    // would open it again and fail.
    QCOMPARE(w.box->isExpanded(), !onHeader);
}

void TestUxCollapsibleGroupBox::keysToggleOnlyWithFocus_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("toggles");
    QTest::newRow("Return") << int(Qt::Key_Return) << true;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << true;
    QTest::newRow("another key") << int(Qt::Key_X) << false;
}

void TestUxCollapsibleGroupBox::keysToggleOnlyWithFocus()
{
    QFETCH(int, key);
    QFETCH(bool, toggles);
    BoxWindow w;
    QVERIFY(w.showActive());

    w.box->setFocus();
    // The box starts collapsed, so after one key press its state equals the "toggles" column.
    QTest::keyClick(w.box, Qt::Key(key));
    QCOMPARE(w.box->isExpanded(), toggles);

    w.before->setFocus();
    QVERIFY(!w.box->hasFocus());
    // The event goes straight to the box although it lacks focus. It must ignore it, so the state
    // stays what the first press left; a second toggle would reverse it.
    QTest::keyClick(w.box, Qt::Key(key));
    QCOMPARE(w.box->isExpanded(), toggles);
}

void TestUxCollapsibleGroupBox::collapsingTakesFocusFromTheContents_data()
{
    QTest::addColumn<bool>("byMnemonic");
    QTest::newRow("Alt+A while typing") << true;
    QTest::newRow("collapse()") << false;
}

void TestUxCollapsibleGroupBox::collapsingTakesFocusFromTheContents()
{
    QFETCH(bool, byMnemonic);
    BoxWindow w;
    QVERIFY(w.showActive());
    w.box->expand();
    QTRY_VERIFY(w.box->height() > 2 * headerHeight(w.box));
    // Allowed only because expanding gave the edit its own policy back.
    w.edit->setFocus();
    QTest::keyClicks(w.edit, QStringLiteral("ab"));
    QCOMPARE(w.edit->text(), QStringLiteral("ab"));

    if (byMnemonic)
        QTest::keyClick(&w.window, Qt::Key_A, Qt::AltModifier);
    else
        w.box->collapse();
    QVERIFY(!w.box->isExpanded());
    // The focused edit is folded away, so focus has to move to the header; otherwise typing would
    // go on into a field out of sight.
    QCOMPARE(QApplication::focusWidget(), w.box);
    // Typed into whatever has focus now, and the edit's text must not change.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("cd"));
    QCOMPARE(w.edit->text(), QStringLiteral("ab"));

    // Focus elsewhere stays where it is.
    w.box->expand();
    w.after->setFocus();
    w.box->collapse();
    // The box may take focus only from its own contents, not from a widget elsewhere in the
    // window.
    QCOMPARE(QApplication::focusWidget(), w.after);
}

void TestUxCollapsibleGroupBox::escapeStillReachesTheDialog()
{
    QDialog dialog;
    auto *box = new UxCollapsibleGroupBox(&dialog);
    box->setTitle(QStringLiteral("Details"));
    (new QVBoxLayout(&dialog))->addWidget(box);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    box->setFocus();
    QVERIFY(box->hasFocus());

    QSignalSpy rejected(&dialog, &QDialog::rejected);
    // A key press goes up to the parent only if the widget ignores it, so the dialog closes only
    // when the box leaves Escape alone.
    QTest::keyClick(box, Qt::Key_Escape);
    QCOMPARE(rejected.count(), 1);
}

void TestUxCollapsibleGroupBox::paintsArrowForStateAndDirection_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<int>("arrow");
    QTest::newRow("collapsed, left to right") << Qt::LeftToRight << false << int(QStyle::PE_IndicatorArrowRight);
    // A closed box points in reading direction, so right to left mirrors the arrow. An open one
    // points down either way.
    QTest::newRow("collapsed, right to left") << Qt::RightToLeft << false << int(QStyle::PE_IndicatorArrowLeft);
    QTest::newRow("expanded, left to right") << Qt::LeftToRight << true << int(QStyle::PE_IndicatorArrowDown);
    QTest::newRow("expanded, right to left") << Qt::RightToLeft << true << int(QStyle::PE_IndicatorArrowDown);
}

void TestUxCollapsibleGroupBox::paintsArrowForStateAndDirection()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(bool, expanded);
    QFETCH(int, arrow);
    UxCollapsibleGroupBox box;
    box.setLayoutDirection(direction);
    box.setTitle(QStringLiteral("&Details"));
    box.setExpanded(expanded);
    box.resize(200, 40);

    // Discard anything painted during setup; grab() below then paints the box at once, without
    // showing it.
    m_style->clearRecords();
    const QImage image = box.grab().toImage();
    // Comparing the whole list also demands that the box paints exactly one primitive.
    QCOMPARE(m_style->primitives, QList<QStyle::PrimitiveElement>{QStyle::PrimitiveElement(arrow)});
    // The marker must still be in the text, since the style turns it into the underline.
    QCOMPARE(m_style->labelTexts, QStringList{QStringLiteral("&Details")});

    // Something is drawn in the header's leading quarter, where the arrow sits.
    const int header = headerHeight(&box);
    const QRect leading = direction == Qt::LeftToRight ? QRect(0, 0, 50, header) : QRect(150, 0, 50, header);
    // The reference pixel comes from the top corner at the far end: x is 199 left to right and 0
    // right to left, in a box 200 wide.
    const QColor background = image.pixelColor(direction == Qt::LeftToRight ? 199 : 0, 0);
    bool drawn = false;
    for (int y = leading.top(); y <= leading.bottom() && !drawn; ++y) {
        for (int x = leading.left(); x <= leading.right() && !drawn; ++x)
            drawn = image.pixelColor(x, y) != background;
    }
    QVERIFY(drawn);
}

void TestUxCollapsibleGroupBox::headerHighlightsUnderThePointer()
{
    BoxWindow w;
    QVERIFY(w.showActive());
    w.box->expand();
    const int header = headerHeight(w.box);
    QTRY_VERIFY(w.box->height() > 2 * header);

    // Paints from the opening must not count, so the list starts empty before the pointer moves.
    m_style->clearRecords();
    QTest::mouseMove(w.box, QPoint(10, header / 2));
    // Only the latest paint matters; frames drawn before the move arrived may still be without
    // highlight.
    QTRY_VERIFY(!m_style->labelHovered.isEmpty() && m_style->labelHovered.last());

    // Under the header but still inside the box, so the highlight has to follow the header's area
    // and not just the pointer leaving the box.
    QTest::mouseMove(w.box, QPoint(10, header + 4));
    QTRY_VERIFY(!m_style->labelHovered.last());
}

void TestUxCollapsibleGroupBox::headerFollowsFontChanges()
{
    BoxWindow w;
    QVERIFY(w.showActive());
    const int header = headerHeight(w.box);
    QTRY_COMPARE(w.box->height(), header);

    QFont font = w.box->font();
    font.setPointSizeF(font.pointSizeF() * 2);
    w.box->setFont(font);
    // Read without running the event loop: the margin must follow the font at once, while the
    // height may take a layout pass.
    const int bigger = headerHeight(w.box);
    QVERIFY(bigger > header);
    QTRY_COMPARE(w.box->height(), bigger);
}

void TestUxCollapsibleGroupBox::childGoneBeforeQueuedCallIsIgnored()
{
    UxCollapsibleGroupBox box;
    // indexOfSlot() wants the exact signature and gives -1 otherwise, so renaming the slot or
    // changing its parameter fails here.
    QVERIFY(box.metaObject()->indexOfSlot("overrideFocusPolicyOf(QWidget*)") >= 0);

    // Gone before the event loop runs, so a call still queued for it must not touch the freed
    // widget.
    delete new QLineEdit(&box);
    auto *moved = new QLineEdit(&box);
    QWidget elsewhere;
    // No longer a child of the box when its queued call is due, so its own policy has to stay.
    moved->setParent(&elsewhere);
    auto *kept = new QLineEdit(&box);
    // The queued calls for all three children come due here.
    QCoreApplication::processEvents();

    QCOMPARE(kept->focusPolicy(), Qt::NoFocus);
    QCOMPARE(moved->focusPolicy(), Qt::StrongFocus);
    box.expand();
    QCOMPARE(kept->focusPolicy(), Qt::StrongFocus);
}

void TestUxCollapsibleGroupBox::changesBeforeTheQueuedCallKeepOwnPolicies_data()
{
    // Each row lists the states to set in turn, with no event loop in between.
    QTest::addColumn<QList<bool>>("states");
    // A box filled and opened in its owner's constructor, before the event loop runs.
    QTest::newRow("expanded at once") << QList<bool>{true};
    // The collapse falls between adding the children and their queued call. If the box took
    // NoFocus for the children's own policy then, expanding could never bring the real one back.
    QTest::newRow("expanded and collapsed at once") << QList<bool>{true, false, true};
}

void TestUxCollapsibleGroupBox::changesBeforeTheQueuedCallKeepOwnPolicies()
{
    QFETCH(QList<bool>, states);
    UxCollapsibleGroupBox box;
    auto *form = new QFormLayout(&box);
    auto *edit = new QLineEdit;
    auto *button = new QPushButton(QStringLiteral("Test"));
    // Differs from the edit's policy, so the box must remember one for each child.
    button->setFocusPolicy(Qt::TabFocus);
    form->addRow(QStringLiteral("Name:"), edit);
    form->addRow(button);
    for (bool expanded : std::as_const(states))
        box.setExpanded(expanded);

    QTRY_COMPARE(edit->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(button->focusPolicy(), Qt::TabFocus);
    // A further round trip shows which policies the box has really remembered.
    box.collapse();
    QCOMPARE(edit->focusPolicy(), Qt::NoFocus);
    box.expand();
    QCOMPARE(edit->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(button->focusPolicy(), Qt::TabFocus);
}

void TestUxCollapsibleGroupBox::destroyedWhileAnimating()
{
    // Long enough that the animation is still running when the box is deleted.
    m_style->animationDuration = 500;
    // On the heap, so that the box can be destroyed first and the window after it.
    auto *w = new BoxWindow;
    QVERIFY(w->showActive());
    w->box->expand();
    // The first growth proves that the time line has started.
    QTRY_VERIFY(w->box->height() > headerHeight(w->box));
    // A time line still running at the end would report its stop to the box's freed private
    // object; the sanitizer build catches that.
    delete w->box;
    QVERIFY(!w->window.findChild<UxCollapsibleGroupBox *>());
    // The deleted box has already left the window's children, so the window does not delete it a
    // second time.
    delete w;
}

QTEST_MAIN(TestUxCollapsibleGroupBox)
#include "tst_uxcollapsiblegroupbox.moc"
