/*
 * Tests a label that shortens lines too wide for it while keeping the full text. LabelFixture
 * places the label in a shown host, where a test changes its size, text, font or insets and
 * compares the displayed text() with fullText() and with the room given by contentsRect(). Checks
 * on the display wait until the window is exposed. For the context menu, MenuAnswer has to be
 * polling before the event is sent, because the menu runs while sendEvent() is still in progress.
 * Its recorded actions and the clipboard are examined afterwards.
 */
#include <UxSqueezedTextLabel>

#include <testicontheme.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTranslator>

namespace
{
// One character, not three dots. Tests look for it to learn whether a line was shortened and at
// which end.
const QChar ellipsis(0x2026);

QString longLine()
{
    return QStringLiteral("The quick brown fox jumps over the lazy dog beside the riverbank at dawn");
}

// A shown host with the label as a plain child: resizing a child of a visible window delivers the
// resize event at once, unlike a top-level window whose geometry change goes through the platform.
struct LabelFixture
{
    explicit LabelFixture(const QString &text, int width = 150)
        : label(new UxSqueezedTextLabel(text, &host))
    {
        host.resize(900, 300);
        label->setGeometry(0, 0, width, 80);
        host.show();
    }
    bool exposed() { return QTest::qWaitForWindowExposed(&host); }
    int advance(const QString &text) const { return label->fontMetrics().horizontalAdvance(text); }
    // Every displayed line fits into the squeezing width.
    bool everyLineFits() const
    {
        // text() is the displayed form, possibly shortened. contentsRect() is the area the label
        // squeezes into, whose insets contentsRectAppliesIndentAndMargin() checks separately.
        const QStringList lines = label->text().split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            if (label->fontMetrics().horizontalAdvance(line) > label->contentsRect().width())
                return false;
        }
        return true;
    }

    // Declared before the label because members are initialised in this order and the label's
    // constructor takes the host as parent. The host deletes the label as its child, so the raw
    // pointer needs no delete.
    QWidget host;
    UxSqueezedTextLabel *label;
};

class MenuTranslator : public QTranslator
{
public:
    // A translator without loaded data reports itself empty, and installTranslator() returns false
    // for an empty one, which would fail the check in the test.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *disambiguation, int) const override
    {
        if (qstrcmp(context, "UxSqueezedTextLabel") == 0 && qstrcmp(sourceText, "&Copy Full Text") == 0
            && qstrcmp(disambiguation, "@action:inmenu") == 0)
            return QStringLiteral("&Volltext kopieren");
        // A null string means there is no translation here, so Qt falls back to other translators
        // and finally to the source text.
        return QString();
    }
};

// Waits from the event loop for a pop-up menu, records its actions and chooses the first one with
// the keyboard, as a user would.
class MenuAnswer : public QObject
{
public:
    MenuAnswer()
    {
        // The menu's own event loop runs inside sendEvent(), so the test function cannot act while
        // the menu is open, but a timer still fires. Until a pop-up is active the slot returns and
        // tries again 10 ms later.
        connect(&poll, &QTimer::timeout, this, [this] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            // Stopped before the key press, so that a further tick during its handling cannot
            // record the actions twice.
            poll.stop();
            seen = true;
            const QList<QAction *> actions = menu->actions();
            for (const QAction *action : actions) {
                texts << action->text();
                iconIsNull << action->icon().isNull();
            }
            if (!actions.isEmpty())
                menu->setActiveAction(actions.first());
            QTest::keyClick(menu, Qt::Key_Return);
        });
        poll.start(10);
    }

    QTimer poll;
    bool seen = false;
    QStringList texts;
    QList<bool> iconIsNull;
};
}

class TestUxSqueezedTextLabel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the tests. The copy action is later expected to have an icon, so the theme
    // must already be in place.
    void initTestCase() { TestIconTheme::install(); }
    void init();
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void tooWideLinesAreElidedAndFullTextReturnsWhenThereIsRoom_data();
    void tooWideLinesAreElidedAndFullTextReturnsWhenThereIsRoom();
    void settersSqueezeWithoutAResize_data();
    void settersSqueezeWithoutAResize();
    void clearLeavesNoTextAndNoToolTip();
    void largerFontSqueezesOnNextResize();
    void alignmentChangeKeepsFullText();
    void contentsRectAppliesIndentAndMargin_data();
    void contentsRectAppliesIndentAndMargin();
    void sizeHintIsCappedAtThreeQuartersOfTheScreen();
    void sizeHintOfSqueezedShortTextShowsItInFull();
    void unsqueezedSizeHintIsThePlainLabels();
    void layoutCanShrinkTheLabelBelowItsText();
    void contextMenuCopiesFullText_data();
    void contextMenuCopiesFullText();
};

void TestUxSqueezedTextLabel::tooWideLinesAreElidedAndFullTextReturnsWhenThereIsRoom_data()
{
    QTest::addColumn<Qt::TextElideMode>("mode");
    QTest::addColumn<bool>("keepsStart");
    QTest::addColumn<bool>("keepsEnd");
    QTest::newRow("middle") << Qt::ElideMiddle << true << true;
    QTest::newRow("left") << Qt::ElideLeft << false << true;
    QTest::newRow("right") << Qt::ElideRight << true << false;
}

void TestUxSqueezedTextLabel::tooWideLinesAreElidedAndFullTextReturnsWhenThereIsRoom()
{
    QFETCH(Qt::TextElideMode, mode);
    QFETCH(bool, keepsStart);
    QFETCH(bool, keepsEnd);

    // A short, an empty and a too wide line together show that lines are squeezed separately and
    // that the empty one is not lost.
    const QString full = QStringLiteral("Short\n\n") + longLine();
    LabelFixture f(full);
    f.label->setTextElideMode(mode);
    QVERIFY(f.exposed());

    const QStringList shown = f.label->text().split(QLatin1Char('\n'));
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown.at(0), QStringLiteral("Short"));
    QCOMPARE(shown.at(1), QString());
    const QString elided = shown.at(2);
    QCOMPARE(elided.count(ellipsis), 1);
    QVERIFY(elided.size() < longLine().size());
    // Three characters from either end, "The" and "awn", tell which ends the elide mode has kept.
    QCOMPARE(elided.startsWith(longLine().left(3)), keepsStart);
    QCOMPARE(elided.endsWith(longLine().right(3)), keepsEnd);
    QVERIFY(f.everyLineFits());
    QVERIFY(f.label->isSqueezed());
    QCOMPARE(f.label->fullText(), full);
    QCOMPARE(f.label->toolTip(), full);

    f.label->resize(f.advance(longLine()) + 20, f.label->height());
    QCOMPARE(f.label->text(), full);
    QVERIFY(!f.label->isSqueezed());
    QVERIFY(f.label->toolTip().isEmpty());

    // The same width has to give the same shortened line as before, whatever sizes came in
    // between.
    f.label->resize(150, f.label->height());
    QCOMPARE(f.label->text().split(QLatin1Char('\n')).at(2), elided);
    QCOMPARE(f.label->toolTip(), full);
}

namespace
{
enum class Setter { Text, ElideMode, ElideModeProperty, Margin, Indent, IndentProperty };
}
// addColumn() and QFETCH need the enum as a registered metatype. The macro has to stand at global
// scope, so the unnamed namespace is closed first.
Q_DECLARE_METATYPE(Setter)

void TestUxSqueezedTextLabel::settersSqueezeWithoutAResize_data()
{
    QTest::addColumn<Setter>("setter");
    QTest::addColumn<QString>("initialText");
    QTest::addColumn<bool>("startsWithEllipsis");
    const QString fits = QStringLiteral("Fits at first");
    // The last column is true only where the mode changes to left: the test starts with right
    // elision, which puts the ellipsis at the end.
    QTest::newRow("setText") << Setter::Text << fits << false;
    QTest::newRow("setTextElideMode") << Setter::ElideMode << longLine() << true;
    QTest::newRow("textElideMode property") << Setter::ElideModeProperty << longLine() << true;
    QTest::newRow("setMargin") << Setter::Margin << fits << false;
    QTest::newRow("setIndent") << Setter::Indent << fits << false;
    QTest::newRow("indent property") << Setter::IndentProperty << fits << false;
}

void TestUxSqueezedTextLabel::settersSqueezeWithoutAResize()
{
    QFETCH(Setter, setter);
    QFETCH(QString, initialText);
    QFETCH(bool, startsWithEllipsis);

    LabelFixture f(initialText);
    f.label->setTextElideMode(Qt::ElideRight);
    // Just wide enough for the initial text when it is short.
    if (initialText != longLine())
        f.label->resize(f.advance(initialText) + 10, f.label->height());
    QVERIFY(f.exposed());
    // A short text is still shown in full here with 10 pixels to spare, so the setter alone must
    // make it too wide. The long one is already squeezed and only its ellipsis moves.
    const QString before = f.label->text();

    switch (setter) {
    case Setter::Text:
        f.label->setText(longLine());
        break;
    case Setter::ElideMode:
        f.label->setTextElideMode(Qt::ElideLeft);
        break;
    case Setter::ElideModeProperty:
        // setProperty() returns false for a name that is not a declared property, so the
        // declaration is checked as well.
        QVERIFY(f.label->setProperty("textElideMode", QVariant::fromValue(Qt::ElideLeft)));
        QCOMPARE(f.label->textElideMode(), Qt::ElideLeft);
        break;
    case Setter::Margin:
        // The margin counts on both sides and takes 2 * 20 = 40 pixels, more than the 10 to spare.
        f.label->setMargin(20);
        QCOMPARE(f.label->margin(), 20);
        break;
    case Setter::Indent:
        f.label->setIndent(40);
        QCOMPARE(f.label->indent(), 40);
        break;
    case Setter::IndentProperty:
        QVERIFY(f.label->setProperty("indent", 40));
        QCOMPARE(f.label->indent(), 40);
        break;
    }

    // No events are processed after the setter, so it must have squeezed the text before
    // returning.
    QVERIFY(f.label->text() != before);
    QVERIFY(f.label->isSqueezed());
    QVERIFY(f.label->text().contains(ellipsis));
    QCOMPARE(f.label->text().startsWith(ellipsis), startsWithEllipsis);
    QVERIFY(f.everyLineFits());
}

void TestUxSqueezedTextLabel::clearLeavesNoTextAndNoToolTip()
{
    LabelFixture f(longLine());
    QVERIFY(f.exposed());
    QVERIFY(f.label->isSqueezed());
    QVERIFY(!f.label->toolTip().isEmpty());

    f.label->clear();
    QVERIFY(f.label->text().isEmpty());
    QVERIFY(f.label->fullText().isEmpty());
    QVERIFY(f.label->toolTip().isEmpty());
    QVERIFY(!f.label->isSqueezed());

    // A resize squeezes anew from the stored full text, which must not bring back what was
    // cleared.
    f.label->resize(60, f.label->height());
    QVERIFY(f.label->text().isEmpty());
}

void TestUxSqueezedTextLabel::largerFontSqueezesOnNextResize()
{
    const QString text = QStringLiteral("Fits in the small font");
    LabelFixture f(text);
    QVERIFY(f.exposed());
    f.label->resize(f.advance(text) + 10, f.label->height());
    QVERIFY(!f.label->isSqueezed());

    QFont larger = f.label->font();
    // QFont::pixelSize() is -1 for a font sized in points, so the actual size is taken from
    // QFontInfo.
    larger.setPixelSize(3 * QFontInfo(larger).pixelSize());
    f.label->setFont(larger);
    // The new font is only expected to count from the next resize. One extra pixel is enough for
    // that, whereas an unchanged size would send no resize event.
    f.label->resize(f.label->width() + 1, f.label->height());
    QVERIFY(f.label->isSqueezed());
    QVERIFY(f.everyLineFits());

    f.label->setFont(QFont());
    f.label->resize(f.label->width() - 1, f.label->height());
    QCOMPARE(f.label->text(), text);
}

void TestUxSqueezedTextLabel::alignmentChangeKeepsFullText()
{
    LabelFixture f(longLine());
    QVERIFY(f.exposed());
    const QString shown = f.label->text();
    // Setting the alignment must not turn the shortened text into the full text. If it did, the
    // ellipsis would remain after the wide resize below.
    f.label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(f.label->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(f.label->fullText(), longLine());
    QCOMPARE(f.label->text(), shown);

    // The full text survived: with room it is shown again.
    f.label->resize(f.advance(longLine()) + 20, f.label->height());
    QCOMPARE(f.label->text(), longLine());
}

void TestUxSqueezedTextLabel::contentsRectAppliesIndentAndMargin_data()
{
    QTest::addColumn<bool>("framed");
    QTest::addColumn<int>("indent");
    QTest::addColumn<Qt::Alignment>("alignment");
    // Insets of the squeezing rectangle from the widget's edges, in units: "f" frame width,
    // "m" margin, "x" half the advance of "x", "i" the explicit indent.
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("bottom");

    const Qt::Alignment leftV = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment bottomRight = Qt::AlignRight | Qt::AlignBottom;
    const Qt::Alignment topCentre = Qt::AlignTop | Qt::AlignHCenter;
    QTest::newRow("no frame, negative indent: margin only") << false << -1 << leftV << "m"
                                                            << "m"
                                                            << "m"
                                                            << "m";
    // A negative indent asks for the default one, which counts only with a frame. It is added at
    // the aligned edges: the left here, the right and bottom in the next row. A centred direction
    // gets none.
    QTest::newRow("frame, negative indent, left") << true << -1 << leftV << "f+x"
                                                  << "f+m"
                                                  << "f+m"
                                                  << "f+m";
    QTest::newRow("frame, negative indent, bottom right") << true << -1 << bottomRight << "f+m"
                                                          << "f+m"
                                                          << "f+x"
                                                          << "f+x";
    // An explicit indent counts with or without a frame. With frame 3, indent 9 and margin 2 the
    // top inset is 3 + 9 + 2 = 14, the others 3 + 2 = 5.
    QTest::newRow("frame, positive indent, top") << true << 9 << topCentre << "f+m"
                                                 << "f+i+m"
                                                 << "f+m"
                                                 << "f+m";
    QTest::newRow("no frame, positive indent, left") << false << 9 << leftV << "i+m"
                                                     << "m"
                                                     << "m"
                                                     << "m";
    // Zero is an explicit indent and does not ask for the default, so only frame and margin
    // remain.
    QTest::newRow("frame, zero indent") << true << 0 << leftV << "f+m"
                                        << "f+m"
                                        << "f+m"
                                        << "f+m";
}

void TestUxSqueezedTextLabel::contentsRectAppliesIndentAndMargin()
{
    QFETCH(bool, framed);
    QFETCH(int, indent);
    QFETCH(Qt::Alignment, alignment);
    QFETCH(QString, left);
    QFETCH(QString, top);
    QFETCH(QString, right);
    QFETCH(QString, bottom);

    const int margin = 2;
    LabelFixture f(longLine(), 200);
    QFont font = f.label->font();
    // Half an "x" must be wider than the margin of 2, or the default indent would vanish and its
    // rows would prove nothing.
    font.setPixelSize(24);
    f.label->setFont(font);
    if (framed) {
        f.label->setFrameStyle(QFrame::Box | QFrame::Plain);
        f.label->setLineWidth(3);
    }
    f.label->setAlignment(alignment);
    f.label->setMargin(margin);
    f.label->setIndent(indent);
    QVERIFY(f.exposed());

    const int frame = f.label->frameWidth();
    QCOMPARE(frame, framed ? 3 : 0);
    const int halfX = f.label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    QVERIFY2(halfX > margin, "the fixture font must make the default indent visible");
    // The default indent is half an "x" less the margin, and the margin comes on top of it.
    auto inset = [&](const QString &units) {
        int sum = 0;
        const QStringList parts = units.split(QLatin1Char('+'));
        for (const QString &unit : parts) {
            if (unit == QLatin1String("f"))
                sum += frame;
            else if (unit == QLatin1String("m"))
                sum += margin;
            else if (unit == QLatin1String("x"))
                sum += halfX;
            else if (unit == QLatin1String("i"))
                sum += indent;
        }
        return sum;
    };
    const QRect widget = f.label->rect();
    const QRect squeeze = f.label->contentsRect();
    QCOMPARE(squeeze.left() - widget.left(), inset(left));
    QCOMPARE(squeeze.top() - widget.top(), inset(top));
    // QRect::right() and bottom() name the last pixel inside the rectangle. Both rectangles count
    // that way, so the difference is the exact inset.
    QCOMPARE(widget.right() - squeeze.right(), inset(right));
    QCOMPARE(widget.bottom() - squeeze.bottom(), inset(bottom));

    // The text is squeezed into exactly that width.
    QVERIFY(f.label->isSqueezed());
    QVERIFY(f.everyLineFits());
    // The lower bound catches a label that shortens too much: the line has to come within four "x"
    // of the available width.
    QVERIFY(f.advance(f.label->text()) > squeeze.width() - f.advance(QStringLiteral("xxxx")));
}

void TestUxSqueezedTextLabel::sizeHintIsCappedAtThreeQuartersOfTheScreen()
{
    const QString huge = QStringList(8, longLine()).join(QLatin1Char(' '));
    LabelFixture f(huge, 200);
    f.label->setFrameStyle(QFrame::Box | QFrame::Plain);
    f.label->setMargin(4);
    QVERIFY(f.exposed());
    // The cap of 750 expected below is three quarters of 1000, so the test stops here on a screen
    // of another width.
    QCOMPARE(f.label->screen()->geometry().width(), 1000);
    QVERIFY(f.advance(huge) > 1000);
    QVERIFY(f.label->isSqueezed());

    const int chrome = f.label->width() - f.label->contentsRect().width();
    // A frame of 1 and a margin of 4 on both sides make 10, so the capped hint is 750 + 10 = 760.
    QCOMPARE(chrome, 2 * (1 + 4));
    QCOMPARE(f.label->sizeHint().width(), 750 + chrome);
    // The qualified call bypasses the override and gives the height QLabel itself computes for the
    // displayed text.
    QCOMPARE(f.label->sizeHint().height(), static_cast<QLabel *>(f.label)->QLabel::sizeHint().height());
}

void TestUxSqueezedTextLabel::sizeHintOfSqueezedShortTextShowsItInFull()
{
    LabelFixture f(longLine(), 100);
    f.label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    f.label->setMargin(3);
    QVERIFY(f.exposed());
    QVERIFY(f.label->isSqueezed());

    const QSize hint = f.label->sizeHint();
    // Below the cap the hint must include the full text, frame and margin, so a label of exactly
    // that size shows no ellipsis.
    QVERIFY(hint.width() < 750);
    f.label->resize(hint);
    QVERIFY(!f.label->isSqueezed());
    QCOMPARE(f.label->text(), longLine());
}

void TestUxSqueezedTextLabel::unsqueezedSizeHintIsThePlainLabels()
{
    LabelFixture f(QStringLiteral("Fits\nin two lines"), 300);
    f.label->setMargin(5);
    QVERIFY(f.exposed());
    QVERIFY(!f.label->isSqueezed());

    QLabel plain(QStringLiteral("Fits\nin two lines"));
    plain.setMargin(5);
    QCOMPARE(f.label->sizeHint(), plain.sizeHint());
    // A width of -1 sets no minimum, which lets a layout make the label narrower than its text.
    // The height stays that of a plain label.
    QCOMPARE(f.label->minimumSizeHint().width(), -1);
    QCOMPARE(f.label->minimumSizeHint().height(), plain.minimumSizeHint().height());
}

void TestUxSqueezedTextLabel::layoutCanShrinkTheLabelBelowItsText()
{
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    // Created without a parent; adding it to the window's layout makes the window its owner.
    auto *label = new UxSqueezedTextLabel(longLine());
    layout->addWidget(label);
    window.resize(120, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A top-level resize goes through the platform and may take effect later, so the width is
    // polled.
    QTRY_VERIFY(window.width() <= 120);
    QVERIFY(label->width() < 120);
    QVERIFY(label->isSqueezed());
    QCOMPARE(label->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(label->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);

    // The extra 60 pixels leave room for the layout's margins around the label.
    window.resize(label->fontMetrics().horizontalAdvance(longLine()) + 60, 60);
    QTRY_COMPARE(label->text(), longLine());
    QVERIFY(label->toolTip().isEmpty());
}

void TestUxSqueezedTextLabel::contextMenuCopiesFullText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("translated");
    QTest::addColumn<bool>("expectMenu");
    QTest::addColumn<QString>("expectedAction");
    QTest::newRow("squeezed") << longLine() << false << true << QStringLiteral("&Copy Full Text");
    QTest::newRow("squeezed, translated") << longLine() << true << true << QStringLiteral("&Volltext kopieren");
    QTest::newRow("not squeezed: no menu") << QStringLiteral("Short") << false << false << QString();
}

void TestUxSqueezedTextLabel::contextMenuCopiesFullText()
{
    QFETCH(QString, text);
    QFETCH(bool, translated);
    QFETCH(bool, expectMenu);
    QFETCH(QString, expectedAction);

    MenuTranslator translator;
    if (translated)
        QVERIFY(QCoreApplication::installTranslator(&translator));
    // Declared after the translator, so it runs before that is destroyed, and also when a check
    // returns early. The translation therefore cannot reach later rows.
    const auto removeTranslator = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });

    LabelFixture f(text);
    QVERIFY(f.exposed());
    const QString sentinel = QStringLiteral("clipboard before");
    QGuiApplication::clipboard()->setText(sentinel);

    MenuAnswer answer;
    const QPoint pos(10, 10);
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, f.label->mapToGlobal(pos));
    // A new event starts out accepted. Clearing that lets isAccepted() show whether the label
    // handled it.
    event.ignore();
    QApplication::sendEvent(f.label, &event);

    QCOMPARE(answer.seen, expectMenu);
    QCOMPARE(event.isAccepted(), expectMenu);
    if (expectMenu) {
        QCOMPARE(answer.texts, QStringList{expectedAction});
        QCOMPARE(answer.iconIsNull, QList<bool>{false});
        // The row's text is the full string, so copying the displayed, shortened form would fail
        // here.
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), text);
    } else {
        QCOMPARE(QGuiApplication::clipboard()->text(), sentinel);
    }
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

// Runs before each test function, because Qt drops the pattern when one ends.
void TestUxSqueezedTextLabel::init()
{
    // Any warning fails, except the offscreen platform's notes about what it cannot do
    // (raise(), keyboard grabs, size hints of top-level windows).
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!This plugin does not support )")));
}

QTEST_MAIN(TestUxSqueezedTextLabel)
#include "tst_uxsqueezedtextlabel.moc"
