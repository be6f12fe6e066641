/*
 * Exercises a popup frame, a separator line and a button that folds one child of a splitter. The
 * tests build their widgets locally, drive them through public calls or hand-made events, and
 * compare geometry, state and accessibility data. Data-driven tests take their rows from the
 * function of the same name ending in _data. Tests that call exec() queue a zero timer first,
 * because exec() blocks and the timer's lambda then runs inside its loop. A check before each test
 * turns unexpected warnings into failures, and one after it demands that no top-level widget is
 * left.
 */
#include <UxPopupFrame>
#include <UxSeparator>
#include <UxSplitterCollapserButton>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QSplitter>
#include <QStyle>
#include <QTest>
#include <QTimeLine>
#include <QTimer>

namespace
{
// A shown splitter with two or three children of known hints.
struct SplitterFixture
{
    // Leaves the splitter hidden, so a test can attach its buttons first and call show()
    // afterwards. The children may shrink to 0, which the folding tests depend on.
    explicit SplitterFixture(Qt::Orientation orientation, int children = 2)
    {
        splitter.setOrientation(orientation);
        splitter.resize(600, 400);
        for (int i = 0; i < children; ++i) {
            auto *child = new QWidget;
            child->setMinimumSize(0, 0);
            splitter.addWidget(child);
            splitter.setCollapsible(i, true);
        }
    }

    QWidget *child(int index) const { return splitter.widget(index); }
    // A failed QVERIFY returns from this helper alone: the test is marked as failed, but its body
    // runs on.
    void show()
    {
        splitter.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splitter));
    }

    // Deletes the children, and the buttons parented to it, when the fixture leaves scope.
    QSplitter splitter;
};

// Width and height differ, so a test can tell which of the two was taken from the hint.
class SizedWidget : public QWidget
{
public:
    QSize sizeHint() const override { return QSize(123, 77); }
};
}

class TestUxPopupFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The negative lookahead lets the three listed messages pass and fails the test on other
    // warnings. Qt Test drops the pattern when a test function ends, so it has to be set again
    // here each time.
    void init()
    {
        // The offscreen platform cannot raise a popup or grab the keyboard for it.
        QTest::failOnWarning(
            QRegularExpression(u"^(?!This plugin does not support (raise|grabbing|propagateSizeHints))"_qs));
    }
    // The locals of a test are destroyed by now, so a widget still found here was leaked by the
    // test that has just run.
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void collapserDirectionAndArrow_data();
    void collapserDirectionAndArrow();
    void collapserCollapsesAndPlacesButton();
    void collapserMirrorsInRightToLeft();
    void restoreBringsBackSavedSizes();
    void childStartingCollapsedGetsItsSizeHint_data();
    void childStartingCollapsedGetsItsSizeHint();
    void setCollapsedToCurrentStateDoesNothing();
    void childRemovedFromSplitterIgnoresClick();
    void collapserFadesInUnderPointer();
    void collapserSizeHintFollowsOrientation();
    void collapserAccessibility();

    void separatorOrientation_data();
    void separatorOrientation();
    void separatorDrawsALine();

    void popupStaysOnScreen_data();
    void popupStaysOnScreen();
    void mainWidgetFillsFrame();
    void execReturnsValueGivenToClose();
    void escapeAndOutsideClickEndExec();
    void execSurvivesDeletionDuringLoop();
    void popupAccessibility();
};

// Each row gives the splitter, the index of the child to fold, and the arrow expected before and
// after folding. The arrow points where the next click will move the edge, so folding reverses it.
void TestUxPopupFrame::collapserDirectionAndArrow_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<int>("children");
    QTest::addColumn<int>("index");
    QTest::addColumn<Qt::ArrowType>("shown");
    QTest::addColumn<Qt::ArrowType>("collapsed");
    QTest::newRow("first of two, horizontal") << Qt::Horizontal << 2 << 0 << Qt::LeftArrow << Qt::RightArrow;
    QTest::newRow("second of two, horizontal") << Qt::Horizontal << 2 << 1 << Qt::RightArrow << Qt::LeftArrow;
    // 1 is not below 3 / 2 (integer division): the middle child collapses towards the end.
    QTest::newRow("middle of three, horizontal") << Qt::Horizontal << 3 << 1 << Qt::RightArrow << Qt::LeftArrow;
    // Index 0 is below 2 / 2 = 1, so the child folds towards the top. In the next row index 2 is
    // not below 3 / 2 = 1, so the child folds towards the bottom.
    QTest::newRow("first of two, vertical") << Qt::Vertical << 2 << 0 << Qt::UpArrow << Qt::DownArrow;
    QTest::newRow("last of three, vertical") << Qt::Vertical << 3 << 2 << Qt::DownArrow << Qt::UpArrow;
}

void TestUxPopupFrame::collapserDirectionAndArrow()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(int, children);
    QFETCH(int, index);
    QFETCH(Qt::ArrowType, shown);
    QFETCH(Qt::ArrowType, collapsed);
    SplitterFixture f(orientation, children);
    // The splitter is the button's parent and deletes it, so a raw pointer is enough here.
    auto *button = new UxSplitterCollapserButton(f.child(index), &f.splitter);
    f.show();
    QCOMPARE(button->parentWidget(), &f.splitter);
    QCOMPARE(button->objectName(), u"splittercollapser"_qs);
    QVERIFY(!button->isWidgetCollapsed());
    QCOMPARE(button->arrowType(), shown);
    button->click();
    QVERIFY(button->isWidgetCollapsed());
    QCOMPARE(f.splitter.sizes().at(index), 0);
    QCOMPARE(button->arrowType(), collapsed);
}

void TestUxPopupFrame::collapserCollapsesAndPlacesButton()
{
    SplitterFixture f(Qt::Horizontal);
    auto *button = new UxSplitterCollapserButton(f.child(0), &f.splitter);
    f.show();
    f.splitter.setSizes({200, 395});
    // right() is the last pixel inside the child. With a handle 5 wide, a 200 wide child covers x
    // 0 to 199 and the button belongs at 199 + 5 = 204. The comparison polls, so the button may
    // follow the new sizes a little later.
    QTRY_COMPARE(button->pos(), QPoint(f.child(0)->geometry().right() + f.splitter.handleWidth(), 30));
    QCOMPARE(button->arrowType(), Qt::LeftArrow);
    button->click();
    QCOMPARE(f.child(0)->width(), 0);
    QCOMPARE(button->arrowType(), Qt::RightArrow);
    // With the child folded, the button rests against the left edge of the splitter. Nothing is
    // polled here: the move has to be complete when click() returns.
    QCOMPARE(button->pos(), QPoint(0, 30));

    SplitterFixture v(Qt::Vertical);
    auto *bottom = new UxSplitterCollapserButton(v.child(1), &v.splitter);
    v.show();
    bottom->collapse();
    QCOMPARE(v.child(1)->height(), 0);
    // The last child folds downwards, so the position is measured back from the bottom. In a
    // splitter 400 high, with a handle of 5 and a button 12 high, y is 400 - 5 - 12 = 383.
    QCOMPARE(bottom->pos(), QPoint(30, v.splitter.height() - v.splitter.handleWidth() - bottom->sizeHint().height()));
}

void TestUxPopupFrame::collapserMirrorsInRightToLeft()
{
    SplitterFixture f(Qt::Horizontal);
    // Set before the buttons exist, so they meet a mirrored splitter from the start.
    f.splitter.setLayoutDirection(Qt::RightToLeft);
    auto *first = new UxSplitterCollapserButton(f.child(0), &f.splitter);
    auto *second = new UxSplitterCollapserButton(f.child(1), &f.splitter);
    f.show();
    f.splitter.setSizes({200, 395});
    // The first child is at the right: its button sits on its left edge and points right.
    QTRY_COMPARE(first->pos(), QPoint(f.child(0)->geometry().left() - f.splitter.handleWidth() - first->width(), 30));
    QCOMPARE(first->arrowType(), Qt::RightArrow);
    QCOMPARE(second->arrowType(), Qt::LeftArrow);
    // A child widget is clipped to its parent, so a button placed past the splitter's edge could
    // not be clicked.
    QVERIFY(f.splitter.rect().contains(first->geometry()));
    QVERIFY(f.splitter.rect().contains(second->geometry()));
    first->click();
    QCOMPARE(f.child(0)->width(), 0);
    QCOMPARE(first->arrowType(), Qt::LeftArrow);
    // The folded child has its edge at the far right, where a button placed as in a left-to-right
    // layout would stick out.
    QVERIFY(f.splitter.rect().contains(first->geometry()));
}

void TestUxPopupFrame::restoreBringsBackSavedSizes()
{
    SplitterFixture f(Qt::Horizontal, 3);
    auto *button = new UxSplitterCollapserButton(f.child(2), &f.splitter);
    f.show();
    f.splitter.setSizes({150, 250, 190});
    // Read back instead of reusing the requested numbers, since the splitter may adjust them to
    // the room it has.
    const QList<int> before = f.splitter.sizes();
    button->collapse();
    QCOMPARE(f.splitter.sizes().at(2), 0);
    button->restore();
    // The whole list is compared, not just the last entry: folding gives the child's space to its
    // neighbours, and restoring has to take it back from them.
    QCOMPARE(f.splitter.sizes(), before);
    QVERIFY(!button->isWidgetCollapsed());
}

void TestUxPopupFrame::childStartingCollapsedGetsItsSizeHint_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<int>("expected");
    // 123 and 77 are the two sides of SizedWidget::sizeHint(); the splitter's orientation decides
    // which one counts.
    QTest::newRow("horizontal takes the hint's width") << Qt::Horizontal << 123;
    QTest::newRow("vertical takes the hint's height") << Qt::Vertical << 77;
}

void TestUxPopupFrame::childStartingCollapsedGetsItsSizeHint()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(int, expected);
    QSplitter splitter(orientation);
    splitter.resize(600, 400);
    auto *sized = new SizedWidget;
    splitter.addWidget(sized);
    splitter.addWidget(new QWidget);
    auto *button = new UxSplitterCollapserButton(sized, &splitter);
    splitter.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splitter));
    // Folds the child through the splitter instead of the button, so there is no earlier
    // collapse() whose sizes restore() could bring back. It has to fall back on the size hint.
    splitter.setSizes({0, 600});
    QVERIFY(button->isWidgetCollapsed());
    const int other = splitter.sizes().at(1);
    button->restore();
    // The splitter scales (hint, other) down to the room it has.
    const int scaled = qRound(double(expected) * other / (expected + other));
    // One pixel of tolerance covers a different rounding inside the splitter. The message shows
    // the size that was found.
    QVERIFY2(qAbs(splitter.sizes().at(0) - scaled) <= 1, qPrintable(QString::number(splitter.sizes().at(0))));
}

void TestUxPopupFrame::setCollapsedToCurrentStateDoesNothing()
{
    SplitterFixture f(Qt::Horizontal);
    auto *button = new UxSplitterCollapserButton(f.child(0), &f.splitter);
    f.show();
    f.splitter.setSizes({200, 395});
    const QList<int> shown = f.splitter.sizes();
    // The child is showing and nothing was folded before, so neither call may move the handle.
    button->setCollapsed(false);
    button->restore();
    QCOMPARE(f.splitter.sizes(), shown);
    button->setCollapsed(true);
    const QList<int> collapsed = f.splitter.sizes();
    QCOMPARE(collapsed.at(0), 0);
    // Folding twice must not replace the remembered sizes with the folded ones. If it did, the
    // last setCollapsed(false) would have a width of 0 to return to, and the final comparison
    // would fail.
    button->setCollapsed(true);
    button->collapse();
    QCOMPARE(f.splitter.sizes(), collapsed);
    button->setCollapsed(false);
    QCOMPARE(f.splitter.sizes(), shown);
}

void TestUxPopupFrame::childRemovedFromSplitterIgnoresClick()
{
    SplitterFixture f(Qt::Horizontal);
    QWidget *child = f.child(0);
    auto *button = new UxSplitterCollapserButton(child, &f.splitter);
    f.show();
    QWidget other;
    // Taking a new parent removes the child from the splitter, while the button still refers to
    // it. The sizes are read after this, so the list holds the remaining child alone.
    child->setParent(&other);
    const QList<int> sizes = f.splitter.sizes();
    button->click();
    QCOMPARE(f.splitter.sizes(), sizes);
    // Deleting the child also takes it out of its new parent, so that parent will not delete it a
    // second time.
    delete child;
    button->click(); // the child is gone: nothing to fold
    QCOMPARE(f.splitter.sizes(), sizes);
    QVERIFY(!button->isWidgetCollapsed());
}

void TestUxPopupFrame::collapserFadesInUnderPointer()
{
    SplitterFixture f(Qt::Horizontal);
    auto *button = new UxSplitterCollapserButton(f.child(0), &f.splitter);
    f.show();
    auto *timeLine = button->findChild<QTimeLine *>();
    QVERIFY(timeLine);
    QCOMPARE(timeLine->duration(), 500);
    QCOMPARE(timeLine->startFrame(), 300);
    QCOMPARE(timeLine->endFrame(), 1000);
    // Moves the pointer to the far corner of the 600 x 400 splitter, away from the button, so that
    // its real position agrees with the leave event sent next.
    QCursor::setPos(f.splitter.mapToGlobal(QPoint(590, 390)));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    QTRY_COMPARE(timeLine->currentFrame(), 300);
    // Taken at the lowest frame, as the picture to compare the fully faded-in button with.
    const QImage faint = button->grab().toImage();

    QCursor::setPos(f.splitter.mapToGlobal(button->geometry().center()));
    // The event is sent directly, because moving the cursor alone may not produce one on every
    // platform. Its global position matches the local point (2, 2).
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(button->mapToGlobal(QPoint(2, 2))));
    QApplication::sendEvent(button, &enter);
    QCOMPARE(timeLine->direction(), QTimeLine::Forward);
    // The direction changes at once, but the last frame comes only after the time line has run,
    // hence the polling.
    QTRY_COMPARE(timeLine->currentFrame(), 1000);
    QVERIFY(button->grab().toImage() != faint);
}

void TestUxPopupFrame::collapserSizeHintFollowsOrientation()
{
    SplitterFixture h(Qt::Horizontal);
    auto *horizontal = new UxSplitterCollapserButton(h.child(0), &h.splitter);
    const int extent = horizontal->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, horizontal);
    // Integer arithmetic: an extent of 16 gives 16 * 3 / 4 = 12 and 16 * 240 / 100 = 38.
    // Multiplying first matters, as 3 / 4 by itself would be 0.
    QCOMPARE(horizontal->sizeHint(), QSize(extent * 3 / 4, extent * 240 / 100));
    SplitterFixture v(Qt::Vertical);
    auto *vertical = new UxSplitterCollapserButton(v.child(0), &v.splitter);
    QCOMPARE(vertical->sizeHint(), QSize(extent * 240 / 100, extent * 3 / 4));
}

void TestUxPopupFrame::collapserAccessibility()
{
    SplitterFixture f(Qt::Horizontal);
    auto *button = new UxSplitterCollapserButton(f.child(0), &f.splitter);
    f.show();
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), u"Collapse"_qs);
    QVERIFY(iface->actionInterface());
    // The press may be carried out later from the event loop, so the result is polled. The name
    // then changes with the state: it says what the next press will do.
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(button->isWidgetCollapsed());
    QCOMPARE(iface->text(QAccessible::Name), u"Restore"_qs);
}

void TestUxPopupFrame::separatorOrientation_data()
{
    // An int instead of an orientation, so that a row can also carry -1 and values outside the
    // enum.
    QTest::addColumn<int>("given"); // -1: the default constructor
    QTest::addColumn<Qt::Orientation>("expected");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<int>("shape");
    QTest::newRow("default") << -1 << Qt::Horizontal << QSize(0, 2) << int(QFrame::HLine);
    QTest::newRow("vertical") << int(Qt::Vertical) << Qt::Vertical << QSize(2, 0) << int(QFrame::VLine);
    QTest::newRow("horizontal") << int(Qt::Horizontal) << Qt::Horizontal << QSize(0, 2) << int(QFrame::HLine);
    // Qt::Orientation has the values 1 and 2. A 7 forced into it has to end up as horizontal, with
    // matching size and shape.
    QTest::newRow("not an orientation") << 7 << Qt::Horizontal << QSize(0, 2) << int(QFrame::HLine);
}

void TestUxPopupFrame::separatorOrientation()
{
    QFETCH(int, given);
    QFETCH(Qt::Orientation, expected);
    QFETCH(QSize, minimum);
    QFETCH(int, shape);
    // The separator has no parent, so the pointer must delete it before cleanup() looks for
    // top-level widgets.
    std::unique_ptr<UxSeparator> separator(given < 0 ? new UxSeparator : new UxSeparator(Qt::Orientation(given)));
    QCOMPARE(separator->orientation(), expected);
    // Reads through the meta-object, which checks the declared property as well as the getter.
    QCOMPARE(separator->property("orientation").value<Qt::Orientation>(), expected);
    QCOMPARE(separator->minimumSize(), minimum);
    QCOMPARE(int(separator->frameShape()), shape);
    QCOMPARE(separator->frameShadow(), QFrame::Sunken);
    QCOMPARE(separator->lineWidth(), 1);
    QCOMPARE(separator->midLineWidth(), 0);
    // Switching keeps the two consistent.
    separator->setOrientation(expected == Qt::Vertical ? Qt::Horizontal : Qt::Vertical);
    QVERIFY(separator->orientation() != expected);
}

void TestUxPopupFrame::separatorDrawsALine()
{
    QWidget window;
    window.resize(100, 100);
    auto *separator = new UxSeparator(Qt::Vertical, &window);
    separator->setGeometry(40, 0, 20, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage image = separator->grab().toImage();
    // The separator is 20 wide and its line is thin, so column 0 shows the background. A column of
    // row 50 with another colour is the line.
    const QColor edge = image.pixelColor(0, 50);
    bool lineSeen = false;
    for (int x = 0; x < image.width(); ++x)
        lineSeen = lineSeen || image.pixelColor(x, 50) != edge;
    QVERIFY(lineSeen);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(separator);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Separator);
}

void TestUxPopupFrame::popupStaysOnScreen_data()
{
    // Screens: Main (0, 0, 1280 x 800) and Side (1280, 200, 1024 x 768); the popup is 200 x 100.
    QTest::addColumn<QPoint>("requested");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("fits") << QPoint(100, 100) << QPoint(100, 100);
    // 1200 + 200 passes the right edge at 1280, so x becomes 1280 - 200 = 1080. In the next row
    // 780 + 100 also passes 800, so y becomes 700.
    QTest::newRow("right edge of main") << QPoint(1200, 100) << QPoint(1080, 100);
    QTest::newRow("bottom right of main") << QPoint(1250, 780) << QPoint(1080, 700);
    // Side ends at x = 1280 + 1024 = 2304 and y = 200 + 768 = 968. Hence 2304 - 200 = 2104 here
    // and 968 - 100 = 868 in the next row.
    QTest::newRow("right edge of side") << QPoint(2250, 400) << QPoint(2104, 400);
    QTest::newRow("bottom of side") << QPoint(1300, 950) << QPoint(1300, 868);
    // x = 1300 is right of Main, and y = 50 is above the top of Side at 200, so no screen holds
    // the point.
    QTest::newRow("off every screen is left alone") << QPoint(1300, 50) << QPoint(1300, 50);
}

void TestUxPopupFrame::popupStaysOnScreen()
{
    QFETCH(QPoint, requested);
    QFETCH(QPoint, expected);
    // The expected positions hold only for the two screens described with the data, which the test
    // run has to be set up with.
    QCOMPARE(QGuiApplication::screens().size(), 2);
    UxPopupFrame popup;
    popup.resize(200, 100);
    popup.popup(requested);
    // A plain popup moved to the expected place: the platform may add its own offset to both.
    QFrame reference(nullptr, Qt::Popup);
    reference.resize(popup.size());
    reference.move(expected);
    reference.show();
    QCOMPARE(popup.pos(), reference.pos());
    reference.hide();
    QVERIFY(popup.isVisible());
    popup.hide();
}

void TestUxPopupFrame::mainWidgetFillsFrame()
{
    UxPopupFrame popup;
    QCOMPARE(popup.frameStyle(), int(QFrame::Box | QFrame::Raised));
    QCOMPARE(popup.midLineWidth(), 2);
    QVERIFY(popup.windowFlags() & Qt::Popup);
    auto *edit = new QLineEdit(&popup);
    edit->resize(150, 30);
    popup.setMainWidget(edit);
    const int fw = popup.frameWidth();
    QVERIFY(fw > 0);
    // The frame takes its size from the widget plus its border on each side: with a border of 4,
    // 150 x 30 becomes 158 x 38.
    QCOMPARE(popup.size(), QSize(150 + 2 * fw, 30 + 2 * fw));
    popup.popup(QPoint(10, 10));
    QTRY_VERIFY(edit->hasFocus());
    popup.resize(300, 60);
    // The widget follows later resizes as well. With a border of 4, a 300 x 60 frame leaves it 292
    // x 52 at (4, 4).
    QCOMPARE(edit->geometry(), QRect(fw, fw, 300 - 2 * fw, 60 - 2 * fw));
    popup.hide();
}

void TestUxPopupFrame::execReturnsValueGivenToClose()
{
    UxPopupFrame popup;
    popup.resize(100, 50);
    // Queued before exec(), which returns only after the popup has closed.
    QTimer::singleShot(0, &popup, [&popup] {
        QVERIFY(popup.isVisible());
        popup.close(42);
    });
    QCOMPARE(popup.exec(20, 20), 42);
    QVERIFY(!popup.isVisible());
    // Each run starts again from 0.
    QTimer::singleShot(0, &popup, [&popup] { QTest::keyClick(&popup, Qt::Key_Escape); });
    QCOMPARE(popup.exec(QPoint(20, 20)), 0);
}

void TestUxPopupFrame::escapeAndOutsideClickEndExec()
{
    UxPopupFrame popup;
    popup.resize(100, 50);
    QTimer::singleShot(0, &popup, [&popup] {
        QTest::keyClick(&popup, Qt::Key_A); // ignored
        QVERIFY(popup.isVisible());
        QTest::keyClick(&popup, Qt::Key_Escape);
    });
    QCOMPARE(popup.exec(20, 20), 0);

    // A click outside the popup hides it, which ends the run with the last value set.
    QWidget host;
    host.setGeometry(300, 300, 300, 300);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QTimer::singleShot(0, &popup, [&popup, &host] {
        QVERIFY(popup.isVisible());
        // The point is (550, 550) on the screen, while the popup covers 100 x 50 from (310, 310).
        // The click goes to the window, not the widget, so that Qt's popup handling sees it.
        QTest::mouseClick(host.windowHandle(), Qt::LeftButton, {}, QPoint(250, 250));
    });
    QSignalSpy leave(&popup, &UxPopupFrame::leaveModality);
    // -1 differs from the expected 0, so if this fallback ends the run, the comparison fails.
    QTimer::singleShot(3000, &popup, [&popup] { popup.close(-1); }); // never hang
    QCOMPARE(popup.exec(310, 310), 0);
    QVERIFY(!popup.isVisible());
    QVERIFY(leave.count() >= 1);
}

void TestUxPopupFrame::execSurvivesDeletionDuringLoop()
{
    QPointer<UxPopupFrame> popup = new UxPopupFrame;
    popup->resize(100, 50);
    // The lambda runs inside exec(), so the object disappears beneath its own member function.
    // After its loop exec() must notice this and return 0 without reading a member.
    QTimer::singleShot(0, popup.data(), [&popup] { delete popup.data(); });
    QCOMPARE(popup->exec(20, 20), 0);
    QVERIFY(popup.isNull());
}

void TestUxPopupFrame::popupAccessibility()
{
    UxPopupFrame popup;
    // Fetched once while the popup is hidden; the same interface has to report the current
    // visibility after each change.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&popup);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Window);
    popup.resize(100, 50);
    popup.popup(QPoint(5, 5));
    QVERIFY(!iface->state().invisible);
    popup.hide();
    QVERIFY(iface->state().invisible);
}

QTEST_MAIN(TestUxPopupFrame)
#include "tst_uxpopupframe.moc"
