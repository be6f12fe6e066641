/*
 * Tests a tool tip window, a contextual help button and a URL label on the offscreen platform. The
 * tool tip tests follow a content widget that moves from its parent into the tool tip and back
 * again when the tip hides or gets other content. Many label tests send enter and leave events
 * directly and read the text colour, which also depends on a timer started by a click. After each
 * test cleanup() waits until no window is left, so every test starts from an empty screen.
 */
#include "displayfixtures.h"

#include <UxContextualHelpButton>
#include <UxToolTipWidget>
#include <UxUrlLabel>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace
{
// A content widget of a known size.
QLabel *makeContent(QWidget *parent = nullptr)
{
    auto *content = new QLabel(QStringLiteral("Three files were moved to the archive."), parent);
    // The fixed size makes the size of the tool tip around it predictable for the placement tests.
    content->setFixedSize(160, 40);
    return content;
}

// Reads the Active group by name, so the result does not depend on whether the window is active.
QColor textColour(const QWidget *widget)
{
    return widget->palette().color(QPalette::Active, QPalette::WindowText);
}

// Looks the timer up by object name; it runs while the click colour of the label lasts.
QTimer *colourTimer(UxUrlLabel *label)
{
    return label->findChild<QTimer *>(QStringLiteral("colorTimer"));
}

// Delivers the event directly, without moving the cursor. The receiver has handled it before this
// returns, but code that asks for the real cursor position still sees it elsewhere.
void sendEnter(QWidget *widget)
{
    QEnterEvent enter(QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)), widget->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(widget, &enter);
}

void sendLeave(QWidget *widget)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget, &leave);
}
}

class TestUxToolTips : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void toolTipWindowSetUp();
    void showAtOriginShowsNothing();
    void showAtTakesTheContent();
    void showBelowPlacesAroundTheRectangle_data();
    void showBelowPlacesAroundTheRectangle();
    void showBelowWithoutTransientParent();
    void hideLaterWaitsForTheDelay();
    void zeroDelayHidesAtOnce();
    void leavingHidesAndContentGoesBack();
    void contentDestroyedWhileShown();
    void newContentReturnsThePrevious();
    void deactivatedParentHidesTheToolTip();
    void toolTipPaintsTheTipPanel();

    void helpButtonSetUp();
    void helpTextSignalsOnceAndDescribesPlainly();
    void helpButtonTakesItsHeightFromTheHintWidget();
    void helpButtonPopsUpTheText();

    void urlLabelShowsUrlOrText();
    void tipTextFollowsUrlUntilSet();
    void tipsAndCursor();
    void underlineAndFloat();
    void glowColoursAndClicks();
    void clickColourStaysWhileTheMouseIsOver();
    void colourSetters();
    void paletteChangeTakesTheParentsLinkColour();
    void alternatePixmapUnderTheMouse();
    void labelDeletedFromItsClickSignal();

    void accessibility();
};

// The lookahead ends with $, so only these four complete messages are let through; any other
// warning fails the test. The setting lasts for one test function and is therefore made again each
// time.
void TestUxToolTips::init()
{
    // The offscreen platform says so for tool-tip and pop-up windows.
    QTest::failOnWarning(QRegularExpression(
        QStringLiteral("^(?!This plugin does not support (propagateSizeHints\\(\\)|raise\\(\\)|grabbing the "
                       "keyboard|grabbing the mouse)$)")));
    // The far corner of the 800 x 800 screen keeps the cursor away from the labels;
    // clickColourStaysWhileTheMouseIsOver() moves it onto its label on purpose.
    QCursor::setPos(QPoint(790, 790));
}

void TestUxToolTips::cleanup()
{
    DisplayFixtures::uninstallTheme();
    // Retrying runs the event loop, so widgets waiting for a deferred delete can still go away.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestUxToolTips::toolTipWindowSetUp()
{
    UxToolTipWidget tip;
    QVERIFY(tip.windowFlags() & Qt::ToolTip);
    QVERIFY(tip.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(tip.windowFlags() & Qt::NoDropShadowWindowHint);
    QVERIFY(tip.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(tip.hideDelay(), 500);
    QCOMPARE(tip.property("hideDelay").toInt(), 500);
}

void TestUxToolTips::showAtOriginShowsNothing()
{
    QWidget holder;
    QLabel *content = makeContent(&holder);
    UxToolTipWidget tip;
    // The content is valid, so it is the position alone that stops the tool tip: the origin counts
    // as no position.
    tip.showAt(QPoint(0, 0), content, nullptr);
    QVERIFY(!tip.isVisible());
}

void TestUxToolTips::showAtTakesTheContent()
{
    QWidget window;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // holder is never shown, so the content can become visible only as a child of the tool tip. It
    // is also declared before the tool tip and so outlives it, as the place for the content to
    // return to.
    QWidget holder;
    QLabel *content = makeContent(&holder);
    UxToolTipWidget tip;
    tip.showAt(QPoint(120, 90), content, window.windowHandle());
    QVERIFY(tip.isVisible());
    QCOMPARE(tip.pos(), QPoint(120, 90));
    QCOMPARE(content->parentWidget(), &tip);
    QVERIFY(content->isVisible());
    QVERIFY(tip.windowHandle());
    QCOMPARE(tip.windowHandle()->property("ENABLE_BLUR_BEHIND_HINT").toBool(), true);
    QCOMPARE(tip.windowHandle()->transientParent(), window.windowHandle());
    tip.hide();
    QCOMPARE(content->parentWidget(), &holder);
}

void TestUxToolTips::showBelowPlacesAroundTheRectangle_data()
{
    // The offscreen screen is 800 x 800.
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("side");
    QTest::newRow("room below") << QRect(300, 100, 80, 20) << QStringLiteral("below");
    // The rectangle ends at y = 779 and leaves 20 pixels below, too few for content 40 high, so
    // the tool tip goes above.
    QTest::newRow("near the bottom") << QRect(300, 760, 80, 20) << QStringLiteral("above");
    // Centred under x = 10, content 160 wide would begin at about -70, so it has to be pushed to
    // the edge.
    QTest::newRow("near the left edge") << QRect(0, 100, 20, 20) << QStringLiteral("below, at the left edge");
    QTest::newRow("near the right edge") << QRect(780, 100, 20, 20) << QStringLiteral("below, at the right edge");
    // From y = 20 to 779 there is no room above or below, while 620 pixels are free on the right.
    QTest::newRow("tall, room on the right") << QRect(100, 20, 80, 760) << QStringLiteral("right");
    // Only 20 pixels are free on the right, but 500 on the left.
    QTest::newRow("tall, room on the left only") << QRect(500, 20, 280, 760) << QStringLiteral("left");
    QTest::newRow("fills the screen") << QRect(0, 0, 800, 800) << QStringLiteral("nowhere");
}

void TestUxToolTips::showBelowPlacesAroundTheRectangle()
{
    QFETCH(QRect, rect);
    QFETCH(QString, side);
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget holder;
    QLabel *content = makeContent(&holder);
    UxToolTipWidget tip;
    tip.showBelow(rect, content, window.windowHandle());
    const QRect screen = window.screen()->geometry();
    // The style's tool tip frame width is also the gap to the rectangle.
    const int m = tip.style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, &tip);
    const QRect g = tip.geometry();
    if (side == QLatin1String("nowhere")) {
        QVERIFY(!tip.isVisible());
        return;
    }
    QVERIFY(tip.isVisible());
    QVERIFY(screen.contains(g));
    QVERIFY(!g.intersects(rect));
    QCOMPARE(g.size(), tip.sizeHint());
    if (side.startsWith(QLatin1String("below"))) {
        // bottom() is the last row inside the rectangle: 119 for a rectangle at y = 100 with
        // height 20.
        QCOMPARE(g.top(), rect.bottom() + m);
        if (side.endsWith(QLatin1String("left edge")))
            QCOMPARE(g.left(), screen.left());
        else if (side.endsWith(QLatin1String("right edge")))
            QCOMPARE(g.right(), screen.right());
        else
            QVERIFY(qAbs(g.center().x() - rect.center().x()) <= 1);
    } else if (side == QLatin1String("above")) {
        QCOMPARE(g.bottom(), rect.top() - m);
    } else if (side == QLatin1String("right")) {
        QCOMPARE(g.left(), rect.right() + m);
        // Beside the rectangle the tool tip is lined up with the bottom of the screen.
        QCOMPARE(g.bottom(), screen.bottom());
    } else {
        QCOMPARE(g.right(), rect.left() - m);
        QCOMPARE(g.bottom(), screen.bottom());
    }
    // The content may not grow beyond the screen.
    QVERIFY(content->maximumWidth() <= screen.width());
    QVERIFY(content->maximumHeight() <= screen.height());
}

void TestUxToolTips::showBelowWithoutTransientParent()
{
    QWidget holder;
    QLabel *content = makeContent(&holder);
    UxToolTipWidget tip;
    // Placement below must work as well when no parent window says which screen to use.
    tip.showBelow(QRect(300, 100, 80, 20), content, nullptr);
    QVERIFY(tip.isVisible());
    QVERIFY(tip.geometry().top() > 120);
    QVERIFY(!tip.windowHandle()->transientParent());
}

void TestUxToolTips::hideLaterWaitsForTheDelay()
{
    QWidget holder;
    QLabel *content = makeContent(&holder);
    UxToolTipWidget tip;
    QSignalSpy hidden(&tip, &UxToolTipWidget::hidden);
    bool visibleAtSignal = true;
    // Records the state at the moment of the signal, so that the test can show that the tool tip
    // is already hidden when the signal arrives. It starts as true, so a signal that never came
    // would fail the check as well.
    connect(&tip, &UxToolTipWidget::hidden, this, [&] { visibleAtSignal = tip.isVisible(); });
    tip.hideLater(); // hidden already: nothing
    tip.setHideDelay(40);
    tip.showAt(QPoint(50, 50), content, nullptr);
    tip.hideLater();
    // The call only starts the delay; the tool tip must still be there directly after it.
    QVERIFY(tip.isVisible());
    QTRY_VERIFY(!tip.isVisible());
    QTRY_COMPARE(hidden.size(), 1);
    QVERIFY(!visibleAtSignal);
    QCOMPARE(content->parentWidget(), &holder);
}

void TestUxToolTips::zeroDelayHidesAtOnce()
{
    QWidget holder;
    QLabel *content = makeContent(&holder);
    UxToolTipWidget tip;
    QSignalSpy hidden(&tip, &UxToolTipWidget::hidden);
    tip.setHideDelay(0);
    tip.showAt(QPoint(50, 50), content, nullptr);
    tip.hideLater();
    QVERIFY(!tip.isVisible());
    QCOMPARE(hidden.size(), 0); // queued after the hide
    QTRY_COMPARE(hidden.size(), 1);
    tip.showAt(QPoint(50, 50), content, nullptr);
    QVERIFY(tip.isVisible());
    // With a delay of 0 entering hides the tool tip, whereas in leavingHidesAndContentGoesBack()
    // entering keeps it open.
    sendEnter(&tip);
    QVERIFY(!tip.isVisible());
}

void TestUxToolTips::leavingHidesAndContentGoesBack()
{
    QWidget holder;
    QLabel *content = makeContent(&holder);
    UxToolTipWidget tip;
    QSignalSpy hidden(&tip, &UxToolTipWidget::hidden);
    tip.showAt(QPoint(50, 50), content, nullptr);
    tip.hideLater();
    sendEnter(&tip); // entering stops the pending hide
    QVERIFY(tip.isVisible());
    // Leaving hides at once and does not wait for the default delay of 500 ms.
    sendLeave(&tip);
    QVERIFY(!tip.isVisible());
    QCOMPARE(content->parentWidget(), &holder);
    QTRY_COMPARE(hidden.size(), 1);
}

void TestUxToolTips::contentDestroyedWhileShown()
{
    UxToolTipWidget tip;
    QSignalSpy hidden(&tip, &UxToolTipWidget::hidden);
    auto *content = makeContent();
    tip.showAt(QPoint(50, 50), content, nullptr);
    QVERIFY(tip.isVisible());
    // The tool tip has to notice that its content is gone: it hides and reports this like a normal
    // hide.
    delete content;
    QVERIFY(!tip.isVisible());
    QTRY_COMPARE(hidden.size(), 1);
    // Still usable with new content.
    QWidget holder;
    QLabel *next = makeContent(&holder);
    tip.showAt(QPoint(60, 60), next, nullptr);
    QVERIFY(tip.isVisible());
    // The test ends with a hide requested and the delay changed afterwards. holder is declared
    // after tip and so is destroyed first; the tool tip outlives the parent its content came from.
    tip.hideLater();
    tip.setHideDelay(0);
}

void TestUxToolTips::newContentReturnsThePrevious()
{
    QWidget holder;
    QLabel *first = makeContent(&holder);
    QLabel *second = makeContent(&holder);
    QPointer<QLabel> orphan = makeContent(); // no parent to go back to
    {
        // The inner scope destroys the tool tip before the last checks. QPointer turns null when
        // the orphan dies with it.
        UxToolTipWidget tip;
        tip.showAt(QPoint(50, 50), first, nullptr);
        // No hide() in between: new content alone must send the first label home.
        tip.showAt(QPoint(50, 50), second, nullptr);
        QCOMPARE(first->parentWidget(), &holder);
        QCOMPARE(second->parentWidget(), &tip);
        tip.showAt(QPoint(50, 50), orphan, nullptr);
        QCOMPARE(second->parentWidget(), &holder);
    }
    // The tool tip took the orphan with it; the others are back home.
    QVERIFY(!orphan);
    QCOMPARE(first->parentWidget(), &holder);
}

void TestUxToolTips::deactivatedParentHidesTheToolTip()
{
    QWidget window;
    window.show();
    // The window must be active first; otherwise nothing would be deactivated below.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget holder;
    QLabel *content = makeContent(&holder);
    UxToolTipWidget tip;
    tip.showAt(QPoint(50, 50), content, window.windowHandle());
    QVERIFY(tip.isVisible());
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_VERIFY(!window.windowHandle()->isActive());
    QTRY_VERIFY(!tip.isVisible());

    // A transient parent that goes away while the tool tip shows is simply forgotten.
    auto *shortLived = new QWidget;
    shortLived->show();
    QVERIFY(QTest::qWaitForWindowExposed(shortLived));
    tip.showAt(QPoint(70, 70), content, shortLived->windowHandle());
    QVERIFY(tip.isVisible());
    // Deleting the widget also destroys its window handle, so the hide() that follows must not
    // touch the former parent.
    delete shortLived;
    tip.hide();
    tip.showBelow(QRect(100, 100, 40, 20), content, nullptr);
    QVERIFY(tip.isVisible());
}

void TestUxToolTips::toolTipPaintsTheTipPanel()
{
    QWidget holder;
    QLabel *content = makeContent(&holder);
    UxToolTipWidget tip;
    QPalette palette = tip.palette();
    palette.setColor(QPalette::ToolTipBase, QColor(250, 240, 120));
    tip.setPalette(palette);
    tip.showAt(QPoint(50, 50), content, nullptr);
    const QImage image = tip.grab().toImage();
    const QRect inside = content->geometry();
    // Between the panel's frame and the content the panel's colour shows.
    QCOMPARE(image.pixelColor(inside.left() - 3, inside.center().y()), QColor(250, 240, 120));
    // The window is translucent, so an opaque pixel here shows that the panel is painted under the
    // content.
    QCOMPARE(image.pixelColor(inside.center()).alpha(), 255);
}

void TestUxToolTips::helpButtonSetUp()
{
    // Installed before the button is created, so that its icon can be found in the theme;
    // cleanup() removes the theme again.
    DisplayFixtures::installTheme(QStringLiteral("displaytest"));
    UxContextualHelpButton button;
    QVERIFY(!button.icon().isNull());
    QVERIFY(button.autoRaise());
    QCOMPARE(button.cursor().shape(), Qt::WhatsThisCursor);
    QCOMPARE(button.accessibleName(), QStringLiteral("Contextual Help"));
    QVERIFY(button.testAttribute(Qt::WA_CustomWhatsThis));
    QCOMPARE(button.popupMode(), QToolButton::InstantPopup);
    QCOMPARE(button.contextualHelpText(), QString());
    QCOMPARE(button.heightHintWidget(), nullptr);
}

void TestUxToolTips::helpTextSignalsOnceAndDescribesPlainly()
{
    UxContextualHelpButton button;
    QSignalSpy changed(&button, &UxContextualHelpButton::contextualHelpTextChanged);
    const QString text = QStringLiteral("Files older than <b>30 days</b> are <i>removed</i>.");
    button.setContextualHelpText(text);
    // The same text again must not signal a second time.
    button.setContextualHelpText(text);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.constFirst().constFirst().toString(), text);
    QCOMPARE(button.contextualHelpText(), text);
    QCOMPARE(button.toolTip(), text);
    QCOMPARE(button.accessibleDescription(), QStringLiteral("Files older than 30 days are removed."));
    // Written through the property, a different text takes the same path and signals.
    button.setProperty("contextualHelpText", QStringLiteral("Other"));
    QCOMPARE(changed.size(), 2);
}

void TestUxToolTips::helpButtonTakesItsHeightFromTheHintWidget()
{
    auto *spin = new QSpinBox;
    // A 30 point font makes the spin box much taller than a tool button, so the borrowed height
    // can be recognised.
    spin->setFont(QFont(spin->font().family(), 30));
    UxContextualHelpButton button(QStringLiteral("Help"), spin, nullptr);
    QCOMPARE(button.heightHintWidget(), spin);
    QCOMPARE(button.sizeHint().height(), spin->sizeHint().height());
    QCOMPARE(button.sizeHint().width(), button.QToolButton::sizeHint().width());
    // Once the hint widget is deleted the button must forget it and return to its own size.
    delete spin;
    QCOMPARE(button.heightHintWidget(), nullptr);
    QCOMPARE(button.sizeHint(), button.QToolButton::sizeHint());
}

void TestUxToolTips::helpButtonPopsUpTheText()
{
    UxContextualHelpButton button(QStringLiteral("Shown in <b>bold</b>"), nullptr, nullptr);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QString shownText;
    // A QToolButton does not come back from an instant popup until the menu closes. The callback
    // is therefore queued before the click; it runs in the menu's event loop, copies the text and
    // closes the menu so that mouseClick() can return.
    QTimer::singleShot(0, &button, [&shownText] {
        QWidget *popup = QApplication::activePopupWidget();
        if (auto *menu = qobject_cast<QMenu *>(popup)) {
            if (auto *label = menu->findChild<QLabel *>(QStringLiteral("popupLabel")))
                shownText = label->text();
            menu->close();
        }
    });
    QTest::mouseClick(&button, Qt::LeftButton);
    QTRY_COMPARE(shownText, QStringLiteral("Shown in <b>bold</b>"));
}

void TestUxToolTips::urlLabelShowsUrlOrText()
{
    UxUrlLabel bare(QStringLiteral("https://example.org/manual"));
    QCOMPARE(bare.text(), QStringLiteral("https://example.org/manual"));
    QCOMPARE(bare.url(), QStringLiteral("https://example.org/manual"));
    UxUrlLabel titled(QStringLiteral("https://example.org/manual"), QStringLiteral("Manual"));
    QCOMPARE(titled.text(), QStringLiteral("Manual"));
    // An empty text given on purpose stays empty and is not replaced by the URL.
    UxUrlLabel emptyText(QStringLiteral("https://example.org"), QStringLiteral(""));
    QCOMPARE(emptyText.text(), QString());
    UxUrlLabel none;
    QCOMPARE(none.url(), QString());
    QCOMPARE(none.cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(none.font().underline());
    QCOMPARE(textColour(&none), none.palette().color(QPalette::Active, QPalette::Link));
}

void TestUxToolTips::tipTextFollowsUrlUntilSet()
{
    UxUrlLabel label(QStringLiteral("https://example.org/a"), QStringLiteral("A"));
    QCOMPARE(label.tipText(), QStringLiteral("https://example.org/a"));
    // Until a tip text is set the tip follows the URL; after setTipText() a new URL leaves it
    // alone.
    label.setUrl(QStringLiteral("https://example.org/b"));
    QCOMPARE(label.tipText(), QStringLiteral("https://example.org/b"));
    label.setTipText(QStringLiteral("Open the handbook"));
    label.setUrl(QStringLiteral("https://example.org/c"));
    QCOMPARE(label.tipText(), QStringLiteral("Open the handbook"));
    QCOMPARE(label.url(), QStringLiteral("https://example.org/c"));
}

void TestUxToolTips::tipsAndCursor()
{
    QWidget parent;
    UxUrlLabel label(QStringLiteral("https://example.org"), QStringLiteral("Example"), &parent);
    QCOMPARE(label.toolTip(), QString());
    label.setUseTips();
    QVERIFY(label.useTips());
    QCOMPARE(label.toolTip(), QStringLiteral("https://example.org"));
    label.setTipText(QStringLiteral("Visit"));
    QCOMPARE(label.toolTip(), QStringLiteral("Visit"));
    label.setUseTips(false);
    QCOMPARE(label.toolTip(), QString());

    label.setUseCursor(false);
    QVERIFY(!label.useCursor());
    // Qt sets this attribute while a widget has a cursor of its own, so it proves that the cursor
    // was really removed.
    QVERIFY(!label.testAttribute(Qt::WA_SetCursor));
    label.setUseCursor(true);
    QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
    QCursor cross(Qt::CrossCursor);
    label.setUseCursor(true, &cross);
    QCOMPARE(label.cursor().shape(), Qt::CrossCursor);
}

void TestUxToolTips::underlineAndFloat()
{
    UxUrlLabel plain(QStringLiteral("https://example.org"), QStringLiteral("Example"));
    plain.setGlowEnabled(false);
    plain.setFloatEnabled(false);
    plain.setUnderline(false);
    QVERIFY(!plain.font().underline());
    sendEnter(&plain);
    QVERIFY(!plain.font().underline());
    sendLeave(&plain);
    QVERIFY(!plain.font().underline());
    QFont bigger = plain.font();
    bigger.setPointSize(20);
    // The underline in a font passed from outside does not count; the label keeps its own setting,
    // which is off.
    bigger.setUnderline(true);
    plain.setFont(bigger);
    QVERIFY(!plain.font().underline());

    UxUrlLabel floating(QStringLiteral("https://example.org"), QStringLiteral("Example"));
    // Floating means that the underline appears while the mouse is over the label, even though it
    // is off at rest.
    floating.setFloatEnabled(true);
    QVERIFY(floating.isFloatEnabled());
    floating.setUnderline(false);
    sendEnter(&floating);
    QVERIFY(floating.font().underline());
    sendLeave(&floating);
    QVERIFY(!floating.font().underline());
}

void TestUxToolTips::glowColoursAndClicks()
{
    UxUrlLabel label(QStringLiteral("https://example.org"), QStringLiteral("Example"));
    label.resize(100, 20);
    const QColor link = label.palette().color(QPalette::Active, QPalette::Link);
    const QColor bright = label.palette().color(QPalette::Active, QPalette::BrightText);
    QSignalSpy entered(&label, &UxUrlLabel::enteredUrl);
    QSignalSpy left(&label, &UxUrlLabel::leftUrl);
    QSignalSpy leftClicks(&label, &UxUrlLabel::leftClickedUrl);
    QSignalSpy rightClicks(&label, &UxUrlLabel::rightClickedUrl);
    QSignalSpy middleClicks(&label, &UxUrlLabel::middleClickedUrl);
    QVERIFY(label.isGlowEnabled());

    sendEnter(&label);
    QCOMPARE(entered.size(), 1);
    QCOMPARE(textColour(&label), bright);
    sendLeave(&label);
    QCOMPARE(left.size(), 1);
    QCOMPARE(textColour(&label), link);

    QTest::mouseClick(&label, Qt::LeftButton);
    QTest::mouseClick(&label, Qt::RightButton);
    QTest::mouseClick(&label, Qt::MiddleButton);
    // The back button has no signal of its own here and must not raise any of the three counts.
    QTest::mouseClick(&label, Qt::BackButton);
    QCOMPARE(leftClicks.size(), 1);
    QCOMPARE(rightClicks.size(), 1);
    QCOMPARE(middleClicks.size(), 1);
    QCOMPARE(textColour(&label), bright);
    // The mouse is elsewhere: after the click colour's 300 ms the link colour returns.
    QTRY_COMPARE(textColour(&label), link);
}

void TestUxToolTips::clickColourStaysWhileTheMouseIsOver()
{
    UxUrlLabel label(QStringLiteral("https://example.org"), QStringLiteral("Example"));
    label.resize(120, 30);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    const QColor bright = label.palette().color(QPalette::Active, QPalette::BrightText);
    // The real cursor has to be on the label: a click event alone does not move it, and init()
    // left it in the corner.
    QCursor::setPos(label.mapToGlobal(QPoint(60, 15)));
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(60, 15));
    // Checked first, since waiting for the timer to stop would prove nothing if it had never
    // started.
    QVERIFY(colourTimer(&label)->isActive());
    QTRY_VERIFY(!colourTimer(&label)->isActive());
    QCOMPARE(textColour(&label), bright);
}

void TestUxToolTips::colourSetters()
{
    UxUrlLabel label(QStringLiteral("https://example.org"), QStringLiteral("Example"));
    label.setHighlightedColor(QStringLiteral("#208020"));
    QCOMPARE(textColour(&label), QColor(0x20, 0x80, 0x20));
    label.setSelectedColor(Qt::red); // not shown at rest
    QCOMPARE(textColour(&label), QColor(0x20, 0x80, 0x20));
    QTest::mouseClick(&label, Qt::LeftButton);
    QCOMPARE(textColour(&label), QColor(Qt::red));
    label.setSelectedColor(QStringLiteral("blue")); // shown at once while the click colour lasts
    QCOMPARE(textColour(&label), QColor(Qt::blue));
    label.setHighlightedColor(Qt::black); // kept for later
    QCOMPARE(textColour(&label), QColor(Qt::blue));
    // When the click colour ends, the highlighted colour set in the meantime appears, not the
    // green from the start.
    QTRY_COMPARE(textColour(&label), QColor(Qt::black));
}

void TestUxToolTips::paletteChangeTakesTheParentsLinkColour()
{
    QWidget parent;
    auto *label = new UxUrlLabel(QStringLiteral("https://example.org"), QStringLiteral("Example"), &parent);
    label->setHighlightedColor(Qt::darkMagenta);
    QCOMPARE(textColour(label), QColor(Qt::darkMagenta));
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Link, QColor(10, 120, 200));
    palette.setColor(QPalette::Window, QColor(30, 30, 30));
    parent.setPalette(palette);
    // The new link colour of the parent replaces even a colour set by setHighlightedColor(), and
    // the parent's window colour becomes the label's base colour.
    QCOMPARE(textColour(label), QColor(10, 120, 200));
    QCOMPARE(label->palette().color(QPalette::Base), QColor(30, 30, 30));
}

void TestUxToolTips::alternatePixmapUnderTheMouse()
{
    QPixmap normal(16, 16);
    normal.fill(Qt::gray);
    QPixmap hover(16, 16);
    hover.fill(Qt::yellow);
    UxUrlLabel label(QStringLiteral("https://example.org"), QString());
    label.setPixmap(normal);
    label.setAlternatePixmap(hover);
    QCOMPARE(label.alternatePixmap().cacheKey(), hover.cacheKey());
    sendEnter(&label);
    QCOMPARE(label.pixmap().toImage().pixelColor(8, 8), QColor(Qt::yellow));
    sendLeave(&label);
    QCOMPARE(label.pixmap().toImage().pixelColor(8, 8), QColor(Qt::gray));

    UxUrlLabel textOnly(QStringLiteral("https://example.org"), QStringLiteral("Text"));
    // Without a normal pixmap the alternate one is not used, and the text stays.
    textOnly.setAlternatePixmap(hover);
    sendEnter(&textOnly);
    QCOMPARE(textOnly.text(), QStringLiteral("Text"));
    QVERIFY(textOnly.pixmap().isNull());
}

void TestUxToolTips::labelDeletedFromItsClickSignal()
{
    auto *label = new UxUrlLabel(QStringLiteral("https://example.org"), QStringLiteral("Example"));
    QPointer<UxUrlLabel> guard = label;
    // The label asks for its own deletion while it is still handling the click. It goes away from
    // the event loop, with the timer of the click colour possibly still running, and the guard
    // turns null.
    connect(label, &UxUrlLabel::leftClickedUrl, label, &QObject::deleteLater);
    label->show();
    QTest::mouseClick(label, Qt::LeftButton);
    QTRY_VERIFY(!guard);
}

void TestUxToolTips::accessibility()
{
    UxUrlLabel label(QStringLiteral("https://example.org/help"), QStringLiteral("Online help"));
    // The interface belongs to Qt's accessibility cache and must not be deleted here.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&label);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Link);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Online help"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("https://example.org/help"));
    QVERIFY(iface->state().linked);
    QAccessibleActionInterface *actions = iface->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    QSignalSpy clicked(&label, &UxUrlLabel::leftClickedUrl);
    // The press action has to end in the same signal as a left click; the retry allows for it to
    // arrive through the event loop.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(clicked.size(), 1);

    UxToolTipWidget tip;
    QCOMPARE(QAccessible::queryAccessibleInterface(&tip)->role(), QAccessible::ToolTip);
    UxContextualHelpButton help(QStringLiteral("Explains <b>this</b>"), nullptr, nullptr);
    iface = QAccessible::queryAccessibleInterface(&help);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Contextual Help"));
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Explains this"));
}

QTEST_MAIN(TestUxToolTips)
#include "tst_uxtooltips.moc"
