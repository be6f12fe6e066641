/*
 * Checks UxMessageWidget through real widgets: colours, painting, layout, action buttons, animated
 * showing and hiding, link signals and the meta-object. Tests mostly build a MessageWindow,
 * configure its message widget, show the window, and then compare child geometry, grabbed pixels
 * or signal counts with expected values. The inner labels and buttons are reached by object name
 * or type, so those names are part of what the tests depend on. Two shared styles switch
 * animations on or off per widget, which decides whether a result is checked at once or awaited.
 * Results that arrive through the event loop are polled with the QTRY macros, while plain
 * comparisons state that something has already happened when the call returns.
 */
#include <UxMessageWidget>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>
#include <QTimeLine>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

// Lets the two enumerations travel through QVariant, which QTest needs to store them as data
// columns and QFETCH needs to read them back. The declarations must come before the first use as a
// column type and stay outside the anonymous namespace.
Q_DECLARE_METATYPE(UxMessageWidget::MessageType)
Q_DECLARE_METATYPE(UxMessageWidget::Position)

namespace
{
// Fusion with the widget-animation hint forced on or off.
class AnimationStyle : public QProxyStyle
{
public:
    // QProxyStyle takes ownership of the Fusion style passed to it, so nothing else has to delete
    // it.
    explicit AnimationStyle(bool animate)
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
        , m_animate(animate)
    {
    }

    // Answers one hint itself and hands the rest to Fusion, so sizes and margins are the same with
    // animations on and off.
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_Widget_Animate)
            return m_animate;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    // Returned as the hint's int value: true gives 1, false gives 0.
    bool m_animate;
};

// A shown top-level window holding one message widget in a vertical layout, the way an
// application embeds it above its content.
struct MessageWindow
{
    // The width decides how much room text and buttons get, so layout tests pass their own: 700 to
    // keep everything in one row, 360 to force wrapping.
    explicit MessageWindow(int width = 500)
    {
        window.setObjectName(QStringLiteral("window"));
        auto *layout = new QVBoxLayout(&window);
        message = new UxMessageWidget(&window);
        layout->addWidget(message);
        // The stretch takes the spare height. Without it the message could be given more than its
        // size hint, and the comparisons of height with sizeHint() or heightForWidth() would fail.
        layout->addStretch();
        window.resize(width, 300);
    }

    // Returns false if the window is not exposed in time. Callers wrap it in QVERIFY, because
    // geometry and visibility read before that point would not be settled.
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    // Held by value and parent of the message, so the end of a test destroys both. This is what
    // lets cleanup() find no top-level widgets left.
    QWidget window;
    // Not owned here. It dangles once a test deletes the widget, which is why such a test keeps a
    // QPointer of its own.
    UxMessageWidget *message = nullptr;
};

QLabel *textLabelOf(const UxMessageWidget *w)
{
    // Finds the child by object name and yields a null pointer if there is none; callers
    // dereference the result without a check.
    return w->findChild<QLabel *>(QStringLiteral("textLabel"));
}

QLabel *iconLabelOf(const UxMessageWidget *w)
{
    return w->findChild<QLabel *>(QStringLiteral("iconLabel"));
}

QToolButton *closeButtonOf(const UxMessageWidget *w)
{
    return w->findChild<QToolButton *>(QStringLiteral("closeButton"));
}

// The action buttons a user sees, left to right.
QList<QToolButton *> actionButtons(const UxMessageWidget *w)
{
    // Collects the tool buttons other than the close button, then sorts them by position, because
    // findChildren() gives no promise about their order on screen.
    QList<QToolButton *> result;
    const QList<QToolButton *> all = w->findChildren<QToolButton *>();
    for (QToolButton *button : all) {
        // isVisibleTo() looks at the button's state relative to the message, so it also works
        // before the window is shown. It leaves out buttons that are hidden but not yet deleted.
        if (button != closeButtonOf(w) && button->isVisibleTo(w))
            result.append(button);
    }
    std::sort(result.begin(), result.end(), [](QToolButton *a, QToolButton *b) { return a->x() < b->x(); });
    return result;
}

// The style's layout margin plus 2 pixels on each side, the 2 being as wide as the border checked
// for the Inline position. A style margin of 9, for example, gives 11.
QMargins expectedMargins(const QWidget *w)
{
    const QStyle *style = w->style();
    return QMargins(style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, w) + 2,
                    style->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, w) + 2,
                    style->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, w) + 2,
                    style->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, w) + 2);
}

// One solid colour, so the centre pixel keeps it whatever size the icon is drawn at.
QIcon squareIcon(const QColor &color)
{
    QPixmap pixmap(64, 64);
    pixmap.fill(color);
    return QIcon(pixmap);
}

// Records every height the widget takes while it is being resized.
class HeightRecorder : public QObject
{
public:
    // Recording begins here, so where a test creates the recorder, before or after starting an
    // animation, decides which resizes are counted. Qt drops the filter by itself when the
    // recorder is destroyed.
    explicit HeightRecorder(QWidget *w) { w->installEventFilter(this); }
    QList<int> heights;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The new height is taken from the event because a filter runs before the widget's own
        // resize handler. Returning false afterwards lets the event go on to the widget, so
        // recording does not alter the resize.
        if (event->type() == QEvent::Resize)
            heights.append(static_cast<QResizeEvent *>(event)->size().height());
        return false;
    }
};

// Long enough to need at least three lines in the 360 pixel window and to change its line count
// between widths of 600 and 300.
const QString longText =
    QStringLiteral("The document was changed by another program while you were editing it. Reload it to see the "
                   "other changes, or keep your version and overwrite the file when you save.");
}

class TestUxMessageWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs init() and cleanup() around each test function, and once per data row where
    // there is a table. A slot ending in _data supplies the table for the slot of the same name
    // without that ending.
    void init();
    void cleanup();

    void paletteUsesToneAndParentText_data();
    void paletteUsesToneAndParentText();
    void textColourFollowsParentPalette();
    void paintsEachPosition_data();
    void paintsEachPosition();
    void layoutWithoutWordWrap_data();
    void layoutWithoutWordWrap();
    void layoutWithWordWrap_data();
    void layoutWithWordWrap();
    void wordWrappedHeightFollowsWidth();
    void actionsAddedAndRemoved();
    void actionMayRemoveItselfWhenTriggered_data();
    void actionMayRemoveItselfWhenTriggered();
    void iconColumn();
    void closeButtonHidesMessage_data();
    void closeButtonHidesMessage();
    void hiddenCloseButtonGivesTextMoreRoom();
    void closeButtonFollowsThePalette_data();
    void closeButtonFollowsThePalette();
    void showFinishesAtOnce_data();
    void showFinishesAtOnce();
    void hideWithoutAnimation();
    void animatedShowGrowsToFullHeight();
    void animatedHideShrinksAndHides();
    void reversingEmitsInterruptedSignal_data();
    void reversingEmitsInterruptedSignal();
    void animationSignalMayDeleteTheWidget_data();
    void animationSignalMayDeleteTheWidget();
    void linkSignalsAreForwarded();
    void metaObjectInterface();

private:
    // QWidget::setStyle() does not take ownership, so the test object keeps both styles alive for
    // longer than the widgets that use them. They are created with the test object, after the
    // application exists.
    std::unique_ptr<AnimationStyle> m_animated = std::make_unique<AnimationStyle>(true);
    std::unique_ptr<AnimationStyle> m_still = std::make_unique<AnimationStyle>(false);
};

void TestUxMessageWidget::init()
{
    // The offscreen platform says so whenever a fixed height reaches the window's size limits.
    QTest::failOnWarning(
        QRegularExpression(QStringLiteral("^(?!This plugin does not support propagateSizeHints\\(\\)$)")));
}

void TestUxMessageWidget::cleanup()
{
    // A widget that outlives its test would be reported here, after the test that left it behind,
    // instead of disturbing a later one.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestUxMessageWidget::paletteUsesToneAndParentText_data()
{
    // The type is stored as int, not as the enumeration, so that a number without an enumerator
    // can be a row too.
    QTest::addColumn<int>("type");
    QTest::addColumn<QColor>("tone");

    QTest::newRow("positive") << int(UxMessageWidget::Positive) << QColor(39, 174, 96);
    QTest::newRow("information") << int(UxMessageWidget::Information) << QColor(61, 174, 233);
    QTest::newRow("warning") << int(UxMessageWidget::Warning) << QColor(246, 116, 0);
    QTest::newRow("error") << int(UxMessageWidget::Error) << QColor(218, 68, 83);
    // An unknown type has no tone: the expected Window colour is an invalid QColor, while
    // messageType() still gives back 4.
    QTest::newRow("out of range") << 4 << QColor();
}

void TestUxMessageWidget::paletteUsesToneAndParentText()
{
    QFETCH(int, type);
    QFETCH(QColor, tone);

    // Declared before the message, so the message is destroyed first. In the other order the
    // parent would try to delete an object that lives on the stack.
    QWidget parent;
    QPalette parentPalette = parent.palette();
    // An unusual colour, so that a match can hardly come from a default palette.
    parentPalette.setColor(QPalette::WindowText, QColor(10, 20, 30));
    parent.setPalette(parentPalette);

    UxMessageWidget w(&parent);
    w.setMessageType(UxMessageWidget::MessageType(type));
    QCOMPARE(int(w.messageType()), type);

    // The casts give the list one common element type. The labels are checked besides the message
    // itself, since a child palette could differ from it.
    for (const QWidget *target : {static_cast<const QWidget *>(&w), static_cast<const QWidget *>(textLabelOf(&w)),
                                  static_cast<const QWidget *>(iconLabelOf(&w))}) {
        // The three groups are compared separately, because setting a colour for just one of them
        // would leave an inactive window or a disabled message with other colours.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            QCOMPARE(target->palette().color(group, QPalette::Window), tone);
            QCOMPARE(target->palette().color(group, QPalette::WindowText), QColor(10, 20, 30));
        }
    }
}

void TestUxMessageWidget::textColourFollowsParentPalette()
{
    // Without a parent there is no palette to follow, so the application's text colour is
    // expected.
    UxMessageWidget orphan;
    QCOMPARE(orphan.palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::WindowText));

    QWidget first;
    QWidget second;
    // Comes after both parents for the sake of destruction order: the message moves to the second
    // parent later and must be gone before either of them.
    UxMessageWidget w(&first);
    w.setMessageType(UxMessageWidget::Warning);
    // Several changes in a row show that the parent is followed continuously and not just at the
    // first change.
    for (const QColor &color : {QColor(Qt::red), QColor(Qt::blue), QColor(Qt::darkGreen)}) {
        QPalette palette = first.palette();
        palette.setColor(QPalette::WindowText, color);
        first.setPalette(palette);
        QCOMPARE(w.palette().color(QPalette::WindowText), color);
        QCOMPARE(textLabelOf(&w)->palette().color(QPalette::WindowText), color);
    }

    QPalette palette = second.palette();
    palette.setColor(QPalette::WindowText, QColor(200, 100, 0));
    second.setPalette(palette);
    // The new parent's palette was set beforehand, so it is the reparenting itself that has to
    // bring in the new text colour.
    w.setParent(&second);
    QCOMPARE(w.palette().color(QPalette::WindowText), QColor(200, 100, 0));
    // The tone survives both the palette change and the new parent.
    QCOMPARE(w.palette().color(QPalette::Window), QColor(246, 116, 0));
}

void TestUxMessageWidget::paintsEachPosition_data()
{
    QTest::addColumn<UxMessageWidget::Position>("position");
    QTest::addColumn<UxMessageWidget::MessageType>("type");
    QTest::addColumn<QColor>("parentColor");
    QTest::addColumn<QColor>("tone");
    QTest::addColumn<QColor>("fill");

    // fill = parent * 0.8 + tone * 0.2, each component truncated
    QTest::newRow("inline information on white")
        << UxMessageWidget::Inline << UxMessageWidget::Information << QColor(255, 255, 255) << QColor(61, 174, 233)
        << QColor(216, 238, 250);
    // For red, 40 * 0.8 + 39 * 0.2 = 32 + 7.8 = 39.8, which becomes 39; rounding would give 40.
    // Green is 66.8 and becomes 66, blue is 51.2 and becomes 51.
    QTest::newRow("inline positive on dark") << UxMessageWidget::Inline << UxMessageWidget::Positive
                                             << QColor(40, 40, 40) << QColor(39, 174, 96) << QColor(39, 66, 51);
    QTest::newRow("header warning on white") << UxMessageWidget::Header << UxMessageWidget::Warning
                                             << QColor(255, 255, 255) << QColor(246, 116, 0) << QColor(253, 227, 204);
    // Here each component has a fraction above one half: 123.6, 93.6 and 96.6 become 123, 93 and
    // 96, so rounding instead of truncating would fail in all three.
    QTest::newRow("footer error on grey") << UxMessageWidget::Footer << UxMessageWidget::Error << QColor(100, 100, 100)
                                          << QColor(218, 68, 83) << QColor(123, 93, 96);
}

void TestUxMessageWidget::paintsEachPosition()
{
    QFETCH(UxMessageWidget::Position, position);
    QFETCH(UxMessageWidget::MessageType, type);
    QFETCH(QColor, parentColor);
    QFETCH(QColor, tone);
    QFETCH(QColor, fill);

    MessageWindow f(240);
    QPalette palette = f.window.palette();
    // The fill is mixed with the parent's Window colour, so it has to be set before the widget is
    // grabbed.
    palette.setColor(QPalette::Window, parentColor);
    f.window.setPalette(palette);
    // With no text, icon or close button, the sampled points show the background and border alone.
    f.message->setCloseButtonVisible(false);
    f.message->setMessageType(type);
    f.message->setPosition(position);
    QVERIFY(f.show());

    const QImage image = f.message->grab().toImage();
    const int w = image.width();
    const int h = image.height();
    // Keeps the sampled rows apart. At a height of 10 they are 1, 3, 5 and 8 for Inline, so the
    // middle lies clear of the borders.
    QVERIFY(h >= 10);
    // Building the QColor from the QRgb value drops alpha, so the comparison is made on opaque
    // colours.
    const auto at = [&](int x, int y) { return QColor(image.pixel(x, y)); };

    QCOMPARE(at(w / 2, h / 2), fill);
    switch (position) {
    case UxMessageWidget::Inline:
        // A border two pixels wide all round.
        QCOMPARE(at(1, h / 2), tone);
        QCOMPARE(at(w - 2, h / 2), tone);
        QCOMPARE(at(w / 2, 1), tone);
        QCOMPARE(at(w / 2, h - 2), tone);
        // At 3 pixels from the edge the border must have ended. Columns 0 and 2 are not sampled.
        QCOMPARE(at(3, h / 2), fill);
        QCOMPARE(at(w / 2, 3), fill);
        break;
    // A header has no side borders: the tone fills just the bottom row, h - 1, over the whole
    // width, and the row above it is fill again.
    case UxMessageWidget::Header:
        QCOMPARE(at(0, h / 2), fill);
        QCOMPARE(at(w - 1, h / 2), fill);
        QCOMPARE(at(w / 2, 0), fill);
        QCOMPARE(at(0, 0), fill);
        QCOMPARE(at(w / 2, h - 1), tone);
        QCOMPARE(at(0, h - 1), tone);
        QCOMPARE(at(w / 2, h - 2), fill);
        break;
    // The mirror image of the header, with the one-pixel line in row 0 and the fill starting at
    // row 1.
    case UxMessageWidget::Footer:
        QCOMPARE(at(0, h / 2), fill);
        QCOMPARE(at(w / 2, h - 1), fill);
        QCOMPARE(at(w / 2, 0), tone);
        QCOMPARE(at(w - 1, 0), tone);
        QCOMPARE(at(w / 2, 1), fill);
        break;
    }
}

void TestUxMessageWidget::layoutWithoutWordWrap_data()
{
    QTest::addColumn<bool>("withIcon");
    QTest::addColumn<int>("actionCount");

    QTest::newRow("text only") << false << 0;
    QTest::newRow("icon and text") << true << 0;
    QTest::newRow("icon, text and two actions") << true << 2;
    QTest::newRow("text and three actions") << false << 3;
}

void TestUxMessageWidget::layoutWithoutWordWrap()
{
    QFETCH(bool, withIcon);
    QFETCH(int, actionCount);

    MessageWindow f(700);
    UxMessageWidget *w = f.message;
    w->setText(QStringLiteral("Short message"));
    if (withIcon)
        w->setIcon(squareIcon(Qt::blue));
    // The actions get the message as parent because addAction() does not take ownership.
    for (int i = 0; i < actionCount; ++i)
        w->addAction(new QAction(QStringLiteral("Action %1").arg(i), w));
    QVERIFY(f.show());

    const QMargins margins = expectedMargins(w);
    const QRect text = textLabelOf(w)->geometry();
    const QRect close = closeButtonOf(w)->geometry();
    const QList<QToolButton *> buttons = actionButtons(w);
    QCOMPARE(buttons.size(), actionCount);
    // The close button is flat when it stands alone and raised like the others once there are
    // action buttons.
    QCOMPARE(closeButtonOf(w)->autoRaise(), actionCount == 0);
    QCOMPARE(w->height(), w->sizeHint().height());

    // isVisible() needs the window to be shown, so this has to come after show().
    QCOMPARE(iconLabelOf(w)->isVisible(), withIcon);
    if (withIcon) {
        QCOMPARE(iconLabelOf(w)->x(), margins.left());
        QVERIFY(text.left() > iconLabelOf(w)->geometry().right());
        // vertically centred
        QVERIFY(qAbs(iconLabelOf(w)->geometry().center().y() - w->rect().center().y()) <= 1);
    } else {
        QCOMPARE(text.left(), margins.left());
    }

    // One row: text, the action buttons in action order, the close button at the right edge,
    // buttons at the top margin.
    int right = text.right();
    // The variable right holds the right edge of the item before, starting with the text. Each
    // button must begin beyond it, which proves both the order and that nothing overlaps.
    for (int i = 0; i < buttons.size(); ++i) {
        QCOMPARE(buttons.at(i)->defaultAction(), w->actions().at(i));
        QCOMPARE(buttons.at(i)->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        QVERIFY(buttons.at(i)->x() > right);
        QCOMPARE(buttons.at(i)->y(), margins.top());
        right = buttons.at(i)->geometry().right();
    }
    QVERIFY(close.left() > right);
    QCOMPARE(close.top(), margins.top());
    // QRect::right() is the last column inside the rectangle, hence the 1. With a width of 480 and
    // a margin of 11 the button ends at column 468.
    QCOMPARE(close.right(), w->width() - 1 - margins.right());
    QVERIFY(text.bottom() <= w->height() - margins.bottom());
}

void TestUxMessageWidget::layoutWithWordWrap_data()
{
    QTest::addColumn<int>("actionCount");

    QTest::newRow("no actions") << 0;
    QTest::newRow("two actions") << 2;
}

void TestUxMessageWidget::layoutWithWordWrap()
{
    QFETCH(int, actionCount);

    MessageWindow f(360);
    UxMessageWidget *w = f.message;
    w->setText(longText);
    w->setWordWrap(true);
    w->setIcon(squareIcon(Qt::red));
    for (int i = 0; i < actionCount; ++i)
        w->addAction(new QAction(QStringLiteral("Act %1").arg(i), w));
    QVERIFY(f.show());

    // Without this flag the window's layout would not ask for a height that depends on the width,
    // and wrapped text would be cut off.
    QVERIFY(w->sizePolicy().hasHeightForWidth());
    const QMargins margins = expectedMargins(w);
    const QLabel *label = textLabelOf(w);
    const QRect text = label->geometry();
    const QRect close = closeButtonOf(w)->geometry();
    // Wrapped onto several lines, none cut off.
    QVERIFY(text.height() >= 3 * label->fontMetrics().lineSpacing());
    QVERIFY(text.height() >= label->heightForWidth(text.width()));
    // The layout must have given the height the widget asks for at its actual width, not the one
    // from its plain size hint.
    QCOMPARE(w->height(), w->heightForWidth(w->width()));
    QVERIFY(text.left() > iconLabelOf(w)->geometry().right());

    const QList<QToolButton *> buttons = actionButtons(w);
    QCOMPARE(buttons.size(), actionCount);
    QCOMPARE(closeButtonOf(w)->autoRaise(), actionCount == 0);
    if (actionCount == 0) {
        // beside the text, at the top
        QVERIFY(close.left() > text.right());
        QCOMPARE(close.top(), margins.top());
        QCOMPARE(close.right(), w->width() - 1 - margins.right());
        // QRect::bottom() is inclusive, so 1 is added to get the height. A text ending in row 59
        // with a margin of 11 gives 71.
        QCOMPARE(w->height(), text.bottom() + 1 + margins.bottom());
    } else {
        // a second row, right-aligned: the action buttons in order, then the close button
        int left = text.center().x();
        // The variable left starts at the middle of the text, so the first button already has to
        // lie in the right half; each later one must start beyond the previous one.
        for (int i = 0; i < buttons.size(); ++i) {
            QCOMPARE(buttons.at(i)->defaultAction(), w->actions().at(i));
            QVERIFY(buttons.at(i)->y() > text.bottom());
            QVERIFY(buttons.at(i)->x() > left);
            left = buttons.at(i)->geometry().right();
        }
        QVERIFY(close.left() > left);
        // Centres are compared with one pixel of tolerance, because integer centres of buttons
        // with odd and even heights can differ by one.
        QVERIFY(qAbs(close.center().y() - buttons.first()->geometry().center().y()) <= 1);
        // With two rows the text spans the full width, so its right edge and that of the close
        // button coincide.
        QCOMPARE(close.right(), text.right());
        QVERIFY(close.bottom() < w->height() - margins.bottom());
    }
}

void TestUxMessageWidget::wordWrappedHeightFollowsWidth()
{
    MessageWindow f(600);
    UxMessageWidget *w = f.message;
    w->setText(longText);
    w->setWordWrap(true);
    QVERIFY(f.show());
    // Kept to show that narrowing leaves nothing behind: at the old width exactly this height must
    // come back.
    const int wideHeight = w->height();

    f.window.resize(300, 300);
    // Resizing the window lays out the message through events, so the new height is awaited. The
    // first check waits for growth; the next one for agreement with the wrapped text.
    QTRY_VERIFY(w->height() > wideHeight);
    QTRY_COMPARE(w->height(), w->heightForWidth(w->width()));
    QVERIFY(textLabelOf(w)->height() >= textLabelOf(w)->heightForWidth(textLabelOf(w)->width()));

    f.window.resize(600, 300);
    QTRY_COMPARE(w->height(), wideHeight);
}

void TestUxMessageWidget::actionsAddedAndRemoved()
{
    MessageWindow f(700);
    UxMessageWidget *w = f.message;
    w->setText(QStringLiteral("Message"));
    auto *open = new QAction(QStringLiteral("Open"), w);
    auto *retry = new QAction(QStringLiteral("Retry"), w);
    auto *ignore = new QAction(QStringLiteral("Ignore"), w);
    w->addAction(open);
    w->addAction(retry);
    QVERIFY(f.show());

    QList<QToolButton *> buttons = actionButtons(w);
    QCOMPARE(buttons.size(), 2);
    QCOMPARE(buttons.at(0)->text(), QStringLiteral("Open"));
    QCOMPARE(buttons.at(1)->text(), QStringLiteral("Retry"));
    // Tab order has to follow the order on screen: text first, then the action buttons from left
    // to right.
    QCOMPARE(textLabelOf(w)->nextInFocusChain(), buttons.at(0));
    QCOMPARE(buttons.at(0)->nextInFocusChain(), buttons.at(1));
    QVERIFY(!closeButtonOf(w)->autoRaise());

    // Spying on the action and not on the button proves that a click on the button reaches the
    // action it stands for.
    QSignalSpy triggered(retry, &QAction::triggered);
    QTest::mouseClick(buttons.at(1), Qt::LeftButton);
    QCOMPARE(triggered.count(), 1);

    // Removing does not delete: the action still belongs to the message as its parent and goes
    // with it.
    w->removeAction(open);
    w->addAction(ignore);
    // New buttons of a shown bar appear from the event loop.
    QTRY_COMPARE(actionButtons(w).size(), 2);
    buttons = actionButtons(w);
    QCOMPARE(buttons.at(0)->text(), QStringLiteral("Retry"));
    QCOMPARE(buttons.at(1)->text(), QStringLiteral("Ignore"));
    QCOMPARE(w->actions(), (QList<QAction *>{retry, ignore}));
    // The buttons of earlier layouts go away, not only out of sight.
    QCOMPARE(w->findChildren<QToolButton *>().size(), 3);

    // Deleting an action takes its button away as well.
    delete ignore;
    // A QAction takes itself off its widgets in its destructor, so the list is right immediately,
    // while the matching button may go later and is awaited.
    QCOMPARE(w->actions(), QList<QAction *>{retry});
    QTRY_COMPARE(actionButtons(w).size(), 1);
    QCOMPARE(actionButtons(w).at(0)->text(), QStringLiteral("Retry"));
    QTRY_COMPARE(w->findChildren<QToolButton *>().size(), 2);

    w->clearActions();
    QVERIFY(w->actions().isEmpty());
    // Checked without waiting: the buttons must be out of sight when clearActions() returns,
    // though the objects may live until the event loop deletes them. Just the close button remains
    // then.
    QVERIFY(actionButtons(w).isEmpty());
    QVERIFY(closeButtonOf(w)->autoRaise());
    QTRY_COMPARE(w->findChildren<QToolButton *>().size(), 1);
    // The text gets the room back.
    QTRY_COMPARE(closeButtonOf(w)->x(), textLabelOf(w)->geometry().right() + 1 + w->layout()->spacing());
}

void TestUxMessageWidget::actionMayRemoveItselfWhenTriggered_data()
{
    QTest::addColumn<bool>("byKeyboard");

    QTest::addColumn<bool>("throughWindow");

    QTest::newRow("mouse") << false << false;
    QTest::newRow("mouse on the window") << false << true;
    QTest::newRow("keyboard") << true << false;
}

// The buttons are rebuilt from inside the click of one of them.
void TestUxMessageWidget::actionMayRemoveItselfWhenTriggered()
{
    QFETCH(bool, byKeyboard);
    QFETCH(bool, throughWindow);

    MessageWindow f;
    UxMessageWidget *w = f.message;
    auto *dismiss = new QAction(QStringLiteral("Dismiss"), w);
    auto *other = new QAction(QStringLiteral("Other"), w);
    w->addAction(dismiss);
    w->addAction(other);
    // The slot runs inside the click of the very button whose action it removes. Deleting that
    // button directly would destroy an object whose event handler is still on the call stack.
    connect(dismiss, &QAction::triggered, w, [w, dismiss] { w->removeAction(dismiss); });
    connect(other, &QAction::triggered, w, [w] { w->clearActions(); });
    QVERIFY(f.show());

    // Sends one press and release by the route the data row selects. The three routes differ in
    // whether events are processed before the call returns.
    const auto press = [&](QToolButton *button) {
        if (byKeyboard) {
            // The button gets the focus first, as it would when reached with the keyboard; Space
            // then triggers it on release.
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Space);
        } else if (throughWindow) {
            // The way a real click arrives: the window hands it to the button under the mouse.
            const QPoint centre = button->mapTo(&f.window, button->rect().center());
            // This overload takes a QWindow and expects window coordinates, which is why the
            // button's centre was mapped to the window.
            QTest::mouseClick(f.window.windowHandle(), Qt::LeftButton, {}, centre);
        } else {
            QTest::mouseClick(button, Qt::LeftButton);
        }
    };
    // The pressed button is still inside its own event handler when the action goes: it is
    // taken out of sight at once and deleted once that handler has returned.
    QPointer<QToolButton> pressed = actionButtons(w).at(0);
    press(pressed);
    // The action list changes inside the click itself, so no waiting is needed on any route.
    QCOMPARE(w->actions(), QList<QAction *>{other});
    // (A click through the window runs the event loop before it returns.)
    if (!throughWindow) {
        // Still alive but hidden right after the click, which shows that deletion is put off until
        // later.
        QVERIFY(pressed);
        QVERIFY(pressed->isHidden());
    }
    QTRY_VERIFY(pressed.isNull());
    QTRY_COMPARE(actionButtons(w).size(), 1);

    // The second button clears all actions from its own click, so this time the whole set goes
    // during the event.
    press(actionButtons(w).at(0));
    QVERIFY(w->actions().isEmpty());
    QVERIFY(actionButtons(w).isEmpty());
    QTRY_COMPARE(w->findChildren<QToolButton *>().size(), 1);
}

void TestUxMessageWidget::iconColumn()
{
    MessageWindow f;
    UxMessageWidget *w = f.message;
    w->setText(QStringLiteral("Message"));
    QVERIFY(f.show());
    // Measured while there is no icon, as the reference for the text moving right and later
    // returning.
    const int textLeftWithoutIcon = textLabelOf(w)->x();
    QVERIFY(!iconLabelOf(w)->isVisible());

    w->setIcon(squareIcon(Qt::green));
    QVERIFY(!w->icon().isNull());
    QVERIFY(iconLabelOf(w)->isVisible());
    const int size = w->style()->pixelMetric(QStyle::PM_ToolBarIconSize, nullptr, w);
    // The device-independent size is compared, so a pixmap made for a high-resolution screen still
    // counts as having the style's icon size.
    QCOMPARE(iconLabelOf(w)->pixmap().deviceIndependentSize().toSize(), QSize(size, size));
    QCOMPARE(iconLabelOf(w)->pixmap().toImage().pixelColor(size / 2, size / 2), QColor(Qt::green));
    // More than the icon size, because spacing comes on top. The label is visible at once, but the
    // text moves only when the layout has run.
    QTRY_VERIFY(textLabelOf(w)->x() > textLeftWithoutIcon + size);

    // A new tone keeps the icon.
    w->setMessageType(UxMessageWidget::Error);
    QVERIFY(iconLabelOf(w)->isVisible());
    QVERIFY(!iconLabelOf(w)->pixmap().isNull());

    w->setIcon(QIcon());
    QVERIFY(w->icon().isNull());
    QVERIFY(!iconLabelOf(w)->isVisible());
    // Taking the icon away must give back its whole column, spacing included, so the text returns
    // to exactly the same position.
    QTRY_COMPARE(textLabelOf(w)->x(), textLeftWithoutIcon);
}

void TestUxMessageWidget::closeButtonHidesMessage_data()
{
    QTest::addColumn<bool>("animate");

    QTest::newRow("animated") << true;
    QTest::newRow("style without animations") << false;
}

void TestUxMessageWidget::closeButtonHidesMessage()
{
    QFETCH(bool, animate);

    MessageWindow f;
    UxMessageWidget *w = f.message;
    // Set before the message is shown, because the style's hint decides between an animated and an
    // immediate hide.
    w->setStyle(animate ? m_animated.get() : m_still.get());
    w->setText(QStringLiteral("Message"));
    QVERIFY(f.show());

    QToolButton *button = closeButtonOf(w);
    QVERIFY(button->isVisible());
    QAction *close = button->defaultAction();
    QVERIFY(close);
    QCOMPARE(close->text(), QStringLiteral("&Close"));
    QCOMPARE(close->toolTip(), QStringLiteral("Close message"));
    QVERIFY(!close->icon().isNull());
    // The close action is kept apart from the message's own actions; otherwise it would count as
    // one of them and clearActions() could take it away.
    QVERIFY(!w->actions().contains(close));

    QSignalSpy hidden(w, &UxMessageWidget::hideAnimationFinished);
    QSignalSpy shown(w, &UxMessageWidget::showAnimationFinished);
    QTest::mouseClick(button, Qt::LeftButton);
    // With animations the click just starts the hiding; without them the message is already hidden
    // when the click returns.
    QCOMPARE(w->isHideAnimationRunning(), animate);
    QTRY_COMPARE(hidden.count(), 1);
    QVERIFY(w->isHidden());
    QVERIFY(!w->isHideAnimationRunning());
    QCOMPARE(shown.count(), 0);
}

void TestUxMessageWidget::hiddenCloseButtonGivesTextMoreRoom()
{
    MessageWindow f;
    UxMessageWidget *w = f.message;
    // Before the window is shown the real button cannot be visible, so these checks prove that the
    // getter reports what was asked for and not what is on screen.
    QVERIFY(w->isCloseButtonVisible());
    w->setCloseButtonVisible(false);
    QVERIFY(!w->isCloseButtonVisible());
    w->setCloseButtonVisible(true);
    QVERIFY(w->isCloseButtonVisible());
    QVERIFY(f.show());

    const int textWidth = textLabelOf(w)->width();
    w->setCloseButtonVisible(false);
    QVERIFY(!w->isCloseButtonVisible());
    QVERIFY(!closeButtonOf(w)->isVisible());
    QTRY_VERIFY(textLabelOf(w)->width() > textWidth);
    // Without the button the text runs right up to the margin, with no spacing left over.
    QCOMPARE(textLabelOf(w)->geometry().right(), w->width() - 1 - expectedMargins(w).right());
}

void TestUxMessageWidget::closeButtonFollowsThePalette_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("text");

    QTest::newRow("light") << QColor(239, 239, 239) << QColor(20, 20, 20);
    QTest::newRow("dark") << QColor(35, 38, 41) << QColor(230, 230, 230);
}

// The cross on the close button is drawn in the text colour, so that it shows on dark
// backgrounds as well as light ones.
void TestUxMessageWidget::closeButtonFollowsThePalette()
{
    QFETCH(QColor, window);
    QFETCH(QColor, text);

    MessageWindow f;
    QPalette palette = f.window.palette();
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    // The button roles get the same colours as the window roles, so the result does not depend on
    // which pair the button is drawn with.
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    f.window.setPalette(palette);
    f.message->setText(QStringLiteral("Message"));
    QVERIFY(f.show());

    QToolButton *close = closeButtonOf(f.message);
    const QImage image = close->grab().toImage();
    // The pixel that differs most from the background belongs to the cross.
    const QColor background = image.pixelColor(0, 0);
    QColor cross = background;
    // Scans the whole image for the largest difference in lightness (0 to 255) from the corner
    // pixel. If nothing is drawn it stays 0 and the first check below fails.
    int strongest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int difference = qAbs(c.lightness() - background.lightness());
            if (difference > strongest) {
                strongest = difference;
                cross = c;
            }
        }
    }
    // Full contrast would be 219 in the light row and 192 in the dark one, so 60 leaves plenty of
    // room for softened edges.
    QVERIFY2(strongest > 60,
             qPrintable(QStringLiteral("contrast %1, cross %2, background %3")
                            .arg(strongest)
                            .arg(cross.name(), background.name())));
    // Ties the cross to the text colour: its lightness must be below 80 for the light row and
    // above 170 for the dark one. A cross of fixed colour would fail one of them.
    QVERIFY2(qAbs(cross.lightness() - text.lightness()) < 60,
             qPrintable(QStringLiteral("cross %1, text %2").arg(cross.name(), text.name())));
}

void TestUxMessageWidget::showFinishesAtOnce_data()
{
    QTest::addColumn<bool>("animate");
    QTest::addColumn<bool>("parentVisible");
    QTest::addColumn<bool>("alreadyShown");

    // Three reasons to skip the animation: the style forbids it, the parent is not visible, or the
    // message already has its full height.
    QTest::newRow("style without animations") << false << true << false;
    QTest::newRow("parent hidden") << true << false << false;
    QTest::newRow("already fully shown") << true << true << true;
}

void TestUxMessageWidget::showFinishesAtOnce()
{
    QFETCH(bool, animate);
    QFETCH(bool, parentVisible);
    QFETCH(bool, alreadyShown);

    MessageWindow f;
    UxMessageWidget *w = f.message;
    w->setStyle(animate ? m_animated.get() : m_still.get());
    w->setText(QStringLiteral("Message"));
    // An explicit hide() keeps the message from appearing together with its window.
    if (!alreadyShown)
        w->hide();
    if (parentVisible)
        QVERIFY(f.show());
    // Taken from the size hint, since in some rows the message has not been laid out yet.
    const int fullHeight = w->sizeHint().height();

    QSignalSpy shown(w, &UxMessageWidget::showAnimationFinished);
    QSignalSpy hidden(w, &UxMessageWidget::hideAnimationFinished);
    w->animatedShow();
    // Compared without waiting: the signal has to be emitted before animatedShow() returns, even
    // where there is nothing to animate.
    QCOMPARE(shown.count(), 1);
    QVERIFY(!w->isShowAnimationRunning());
    // isHidden() tells whether the widget itself was hidden, so it gives the right answer while
    // the parent is still hidden; isVisible() would not.
    QVERIFY(!w->isHidden());
    if (!parentVisible)
        QVERIFY(f.show());
    QCOMPARE(w->height(), fullHeight);
    // Showing the window afterwards must not report the end a second time.
    QCOMPARE(shown.count(), 1);
    QCOMPARE(hidden.count(), 0);
}

void TestUxMessageWidget::hideWithoutAnimation()
{
    MessageWindow f;
    UxMessageWidget *w = f.message;
    w->setStyle(m_still.get());
    QVERIFY(f.show());

    QSignalSpy hidden(w, &UxMessageWidget::hideAnimationFinished);
    w->animatedHide();
    QCOMPARE(hidden.count(), 1);
    QVERIFY(w->isHidden());

    // Hiding a hidden widget still reports the end, even when animations are allowed.
    w->setStyle(m_animated.get());
    // The count goes up again although nothing changes on screen, so code that waits for the
    // signal never waits in vain.
    w->animatedHide();
    QCOMPARE(hidden.count(), 2);
    QVERIFY(!w->isHideAnimationRunning());
}

void TestUxMessageWidget::animatedShowGrowsToFullHeight()
{
    MessageWindow f;
    UxMessageWidget *w = f.message;
    w->setStyle(m_animated.get());
    w->setText(QStringLiteral("Message"));
    w->addAction(new QAction(QStringLiteral("Undo"), w));
    w->hide();
    QVERIFY(f.show());
    const int fullHeight = w->sizeHint().height();

    QSignalSpy shown(w, &UxMessageWidget::showAnimationFinished);
    w->animatedShow();
    // Created after animatedShow(), so it sees the growth alone and not any resize made while the
    // animation was being set up.
    HeightRecorder recorder(w);
    QVERIFY(w->isVisible());
    QVERIFY(w->isShowAnimationRunning());
    QVERIFY(!w->isHideAnimationRunning());
    // The animation starts from a maximum height of 0, which makes the message visible without the
    // content below jumping to make room.
    QCOMPARE(w->maximumHeight(), 0);
    QCOMPARE(shown.count(), 0);

    QTRY_COMPARE(shown.count(), 1);
    QVERIFY(!w->isShowAnimationRunning());
    QCOMPARE(w->height(), fullHeight);
    QVERIFY(w->isVisible());

    const QList<int> heights = recorder.heights;
    // The heights may repeat but must not fall, so the message grows without flicker. The last one
    // recorded has to be the full height.
    QVERIFY(std::is_sorted(heights.begin(), heights.end()));
    // At least one height in between proves that the message really grew in steps and did not jump
    // from 0 to full.
    QVERIFY(std::any_of(heights.begin(), heights.end(), [&](int h) { return h > 0 && h < fullHeight; }));
    QCOMPARE(heights.last(), fullHeight);
}

void TestUxMessageWidget::animatedHideShrinksAndHides()
{
    MessageWindow f;
    UxMessageWidget *w = f.message;
    w->setStyle(m_animated.get());
    w->setText(QStringLiteral("Message"));
    QVERIFY(f.show());
    const int fullHeight = w->height();

    QSignalSpy hidden(w, &UxMessageWidget::hideAnimationFinished);
    // Created before animatedHide(), so the first step of the shrinking is recorded too.
    HeightRecorder recorder(w);
    w->animatedHide();
    QVERIFY(w->isHideAnimationRunning());
    QVERIFY(w->isVisible());
    QCOMPARE(hidden.count(), 0);

    QTRY_COMPARE(hidden.count(), 1);
    QVERIFY(w->isHidden());
    QVERIFY(!w->isHideAnimationRunning());
    const QList<int> heights = recorder.heights;
    // Read backwards the heights must rise, which means they never grew while the message was
    // hiding.
    QVERIFY(std::is_sorted(heights.rbegin(), heights.rend()));
    QVERIFY(std::any_of(heights.begin(), heights.end(), [&](int h) { return h > 0 && h < fullHeight; }));

    // Shown plainly again, it takes its full height back.
    w->show();
    // Height limits used by the animation must not remain after it, or the message would come back
    // flattened.
    QTRY_COMPARE(w->height(), fullHeight);
}

void TestUxMessageWidget::reversingEmitsInterruptedSignal_data()
{
    QTest::addColumn<bool>("showFirst");

    QTest::newRow("hide while showing") << true;
    QTest::newRow("show while hiding") << false;
}

void TestUxMessageWidget::reversingEmitsInterruptedSignal()
{
    QFETCH(bool, showFirst);

    MessageWindow f;
    UxMessageWidget *w = f.message;
    w->setStyle(m_animated.get());
    w->setText(QStringLiteral("Message"));
    if (showFirst)
        w->hide();
    QVERIFY(f.show());
    const int fullHeight = w->sizeHint().height();

    QSignalSpy shown(w, &UxMessageWidget::showAnimationFinished);
    QSignalSpy hidden(w, &UxMessageWidget::hideAnimationFinished);
    if (showFirst) {
        w->animatedShow();
        QVERIFY(w->isShowAnimationRunning());
        w->animatedHide();
        // The end of the interrupted showing is reported inside animatedHide(), before the hiding
        // goes on, so a listener gets its signal in either case.
        QCOMPARE(shown.count(), 1);
        QVERIFY(w->isHideAnimationRunning());
        QTRY_COMPARE(hidden.count(), 1);
        QVERIFY(w->isHidden());
    } else {
        w->animatedHide();
        QVERIFY(w->isHideAnimationRunning());
        // Right after the start it is still fully shown, and showing it only reports that.
        QTRY_VERIFY(w->height() < fullHeight);
        w->animatedShow();
        // As in the other direction, the interrupted hiding is reported at once, while the showing
        // has just begun.
        QCOMPARE(hidden.count(), 1);
        QVERIFY(w->isShowAnimationRunning());
        QTRY_COMPARE(shown.count(), 1);
        QVERIFY(w->isVisible());
        QCOMPARE(w->height(), fullHeight);
    }
    QVERIFY(!w->isShowAnimationRunning() && !w->isHideAnimationRunning());
    // The signal of the interrupted animation must not be emitted again when the reversed one
    // ends: one of each is the exact total.
    QCOMPARE(shown.count(), 1);
    QCOMPARE(hidden.count(), 1);
}

void TestUxMessageWidget::animationSignalMayDeleteTheWidget_data()
{
    QTest::addColumn<bool>("animate");
    QTest::addColumn<bool>("startShown");
    // A comma-separated list of calls to make in order. With two steps, the signal chosen by
    // deleteOnShown is that of the first one, which the second cuts short.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("deleteOnShown");

    QTest::newRow("show interrupted by hide") << true << false << QStringLiteral("show,hide") << true;
    QTest::newRow("hide interrupted by show") << true << true << QStringLiteral("hide,show") << false;
    QTest::newRow("end of the show animation") << true << false << QStringLiteral("show") << true;
    QTest::newRow("end of the hide animation") << true << true << QStringLiteral("hide") << false;
    QTest::newRow("show without animation") << false << false << QStringLiteral("show") << true;
    QTest::newRow("hide without animation") << false << true << QStringLiteral("hide") << false;
}

// An application may close a message for good from any of the two signals.
void TestUxMessageWidget::animationSignalMayDeleteTheWidget()
{
    QFETCH(bool, animate);
    QFETCH(bool, startShown);
    QFETCH(QString, steps);
    QFETCH(bool, deleteOnShown);

    MessageWindow f;
    // Turns null when the message is deleted, which lets the test see the deletion and avoid
    // calling a dead object.
    QPointer<UxMessageWidget> w = f.message;
    w->setStyle(animate ? m_animated.get() : m_still.get());
    w->setText(QStringLiteral("Message"));
    if (!startShown)
        w->hide();
    QVERIFY(f.show());

    // Deletes at once and not with deleteLater(), so the message is gone while its own method may
    // still be emitting. That method must not touch the object once the signal has returned.
    const auto remove = [&w] { delete w.data(); };
    if (deleteOnShown)
        connect(w.data(), &UxMessageWidget::showAnimationFinished, this, remove);
    else
        connect(w.data(), &UxMessageWidget::hideAnimationFinished, this, remove);

    const QStringList list = steps.split(u',');
    for (const QString &step : list) {
        // The message must still exist before each step, so a signal that comes too early fails
        // here.
        QVERIFY(w);
        if (step == u"show")
            w->animatedShow();
        else
            w->animatedHide();
        // With two steps the message needs some height before the next call, so that a showing is
        // under way when it is interrupted. The test for null comes first, since height() may not
        // be called after the deletion.
        if (list.size() > 1)
            QTRY_VERIFY(!w || w->height() > 0);
    }
    QTRY_VERIFY(w.isNull());
}

void TestUxMessageWidget::linkSignalsAreForwarded()
{
    MessageWindow f;
    UxMessageWidget *w = f.message;
    w->setText(QStringLiteral("<a href=\"tandril:details\">details</a>"));
    QCOMPARE(w->textFormat(), Qt::AutoText);
    QVERIFY(f.show());

    QSignalSpy activated(w, &UxMessageWidget::linkActivated);
    QSignalSpy hovered(w, &UxMessageWidget::linkHovered);
    QLabel *label = textLabelOf(w);
    // Half the width of the link text from the left edge and half the label's height, which lies
    // on the link because the text starts at the left.
    const QPoint onLink(label->fontMetrics().horizontalAdvance(QStringLiteral("details")) / 2, label->height() / 2);
    QTest::mouseMove(label, onLink);
    // The hover is awaited because mouse moves may be delivered through the event loop; the click
    // below is checked directly.
    QTRY_COMPARE(hovered.count(), 1);
    QCOMPARE(hovered.at(0).at(0).toString(), QStringLiteral("tandril:details"));
    QTest::mouseClick(label, Qt::LeftButton, {}, onLink);
    QCOMPARE(activated.count(), 1);
    QCOMPARE(activated.at(0).at(0).toString(), QStringLiteral("tandril:details"));

    // As plain text the markup is shown as it stands and is no link.
    w->setTextFormat(Qt::PlainText);
    QCOMPARE(w->textFormat(), Qt::PlainText);
    QTest::mouseClick(label, Qt::LeftButton, {}, onLink);
    // The same click at the same point adds nothing, so the count stays at 1.
    QCOMPARE(activated.count(), 1);
}

void TestUxMessageWidget::metaObjectInterface()
{
    const QMetaObject *meta = &UxMessageWidget::staticMetaObject;
    // Starting at methodOffset() leaves out inherited methods. The list is compared in order,
    // signals before slots as moc writes them, so adding, renaming or moving one fails the test. A
    // plain setter such as setTextFormat() does not appear.
    QStringList methods;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        methods << QString::fromLatin1(meta->method(i).methodSignature());
    QCOMPARE(methods,
             (QStringList{
                 QStringLiteral("linkActivated(QString)"),
                 QStringLiteral("linkHovered(QString)"),
                 QStringLiteral("hideAnimationFinished()"),
                 QStringLiteral("showAnimationFinished()"),
                 QStringLiteral("setText(QString)"),
                 QStringLiteral("setPosition(UxMessageWidget::Position)"),
                 QStringLiteral("setWordWrap(bool)"),
                 QStringLiteral("setCloseButtonVisible(bool)"),
                 QStringLiteral("setMessageType(UxMessageWidget::MessageType)"),
                 QStringLiteral("animatedShow()"),
                 QStringLiteral("animatedHide()"),
                 QStringLiteral("setIcon(QIcon)"),
             }));

    // Collected in the same way, from propertyOffset() on, in the order in which the properties
    // are declared.
    QStringList properties;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        properties << QString::fromLatin1(meta->property(i).name());
    QCOMPARE(properties,
             (QStringList{QStringLiteral("text"), QStringLiteral("textFormat"), QStringLiteral("wordWrap"),
                          QStringLiteral("closeButtonVisible"), QStringLiteral("messageType"), QStringLiteral("icon"),
                          QStringLiteral("position")}));

    // The properties work through the meta-object as well, enumerations by key.
    UxMessageWidget w(QStringLiteral("Hello"));
    QCOMPARE(w.property("text").toString(), QStringLiteral("Hello"));
    // The meta-object turns the key into the enumerator; an unknown key would make setProperty()
    // return false.
    QVERIFY(w.setProperty("messageType", QStringLiteral("Error")));
    QCOMPARE(w.messageType(), UxMessageWidget::Error);
    QVERIFY(w.setProperty("position", QStringLiteral("Footer")));
    QCOMPARE(w.position(), UxMessageWidget::Footer);
    QCOMPARE(meta->enumerator(meta->indexOfEnumerator("MessageType")).valueToKey(UxMessageWidget::Warning), "Warning");
}

// Creates the QApplication before the test object, as the styles and widgets need, and runs the
// slots. The moc output is included because a class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(TestUxMessageWidget)
#include "tst_uxmessagewidget.moc"
