/*
 * Tests the title widget as a user of its page sees it: which of its lines and icon are visible,
 * how large and in what colours they are drawn, where they sit, and when a timeout or a click
 * hides it. Each test builds a TitleFixture, drives the widget through its setters and then reads
 * the inner labels, which are found by object name, or a pixel of the grabbed window. Expected
 * font sizes depend on the 10 point application font that initTestCase() sets; cleanup() restores
 * it after tests that replace it.
 */
#include <UxTitleWidget>

#include <testicontheme.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>

namespace
{
// The title widget in a shown window, the way a page header sits in its page view.
struct TitleFixture
{
    // host is declared before title, so it is already constructed when it becomes the parent here.
    // It also owns the title, which needs no delete.
    TitleFixture()
        : title(new UxTitleWidget(&host))
    {
        auto *layout = new QVBoxLayout(&host);
        layout->addWidget(title);
        layout->addStretch();
        host.resize(500, 300);
    }
    bool show()
    {
        host.show();
        return QTest::qWaitForWindowExposed(&host);
    }
    // Relies on the object names of the inner labels. An unknown name gives null, and the tests
    // use the result directly, so a renamed label has to be renamed here too.
    QLabel *label(const char *name) const { return title->findChild<QLabel *>(QLatin1String(name)); }
    QLabel *textLabel() const { return label("textLabel"); }
    QLabel *commentLabel() const { return label("commentLabel"); }
    QLabel *imageLabel() const { return label("imageLabel"); }

    QWidget host;
    UxTitleWidget *title;
};

// The colour the window shows at the centre of the widget.
QColor centreColour(QWidget *widget)
{
    // The whole window is grabbed, not the widget alone, so that a background drawn by a parent
    // shows through. The mapped point is used as a pixel position, which matches at a device pixel
    // ratio of 1.
    QWidget *window = widget->window();
    const QImage image = window->grab().toImage();
    return image.pixelColor(widget->mapTo(window, widget->rect().center()));
}

// Changes only the message box icon size, to a value no test sets explicitly, so an icon that
// followed the style can be told from one that kept its own size. All other metrics come from
// Fusion.
class IconSizeStyle : public QProxyStyle
{
public:
    IconSizeStyle()
        : QProxyStyle(QStringLiteral("Fusion"))
    {
    }
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_MessageBoxIconSize)
            return 20;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};
}

class TestUxTitleWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void nullTextOrCommentHidesItsLine_data();
    void nullTextOrCommentHidesItsLine();
    void levelSetsFontSizeOfTheText_data();
    void levelSetsFontSizeOfTheText();
    void pixelSizedApplicationFontGivesPixelSizes_data();
    void pixelSizedApplicationFontGivesPixelSizes();
    void richTextTitleGetsNoStyleSheet();
    void commentIsHighlightedForMessageKinds_data();
    void commentIsHighlightedForMessageKinds();
    void iconSitsBesideTheText_data();
    void iconSitsBesideTheText();
    void explicitIconSizeOverridesStyle_data();
    void explicitIconSizeOverridesStyle();
    void paletteAndApplicationFontChangesRestyle();
    void autoHidesAfterTimeoutEachTimeItIsShown();
    void clickHidesOnlyWithTimeout_data();
    void clickHidesOnlyWithTimeout();
    void widgetSpansBelowAndBuddyTakesMnemonic();
    void propertiesWriteThroughTheSetters();

private:
    // The 10 point base font, stored once in initTestCase(); tests derive their fonts from it and
    // cleanup() compares against it.
    QFont m_applicationFont;
};

void TestUxTitleWidget::initTestCase()
{
    TestIconTheme::install();
    m_applicationFont = QApplication::font();
    m_applicationFont.setPointSize(10);
    QApplication::setFont(m_applicationFont);
}

void TestUxTitleWidget::cleanup()
{
    if (QApplication::font() != m_applicationFont)
        QApplication::setFont(m_applicationFont);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestUxTitleWidget::nullTextOrCommentHidesItsLine_data()
{
    QTest::addColumn<bool>("comment");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("lineVisible");
    // QString() is null while the literal is empty but not null. The two compare equal, so the
    // QCOMPARE on the value cannot tell them apart; the visibility of the line does.
    QTest::newRow("null text") << false << QString() << false;
    QTest::newRow("empty text") << false << QStringLiteral("") << true;
    QTest::newRow("text") << false << QStringLiteral("General") << true;
    QTest::newRow("null comment") << true << QString() << false;
    QTest::newRow("empty comment") << true << QStringLiteral("") << true;
    QTest::newRow("comment") << true << QStringLiteral("Settings that apply everywhere") << true;
}

void TestUxTitleWidget::nullTextOrCommentHidesItsLine()
{
    QFETCH(bool, comment);
    QFETCH(QString, value);
    QFETCH(bool, lineVisible);

    TitleFixture f;
    QVERIFY(f.show());
    QVERIFY(!f.textLabel()->isVisible());
    QVERIFY(!f.commentLabel()->isVisible());
    QVERIFY(!f.imageLabel()->isVisible());
    // Hidden on purpose, so that the check below proves that the setter itself shows the widget
    // again.
    f.title->hide();

    QLabel *line = comment ? f.commentLabel() : f.textLabel();
    QLabel *other = comment ? f.textLabel() : f.commentLabel();
    if (comment) {
        f.title->setComment(value);
        QCOMPARE(f.title->comment(), value);
    } else {
        f.title->setText(value);
        QCOMPARE(f.title->text(), value);
    }
    // Setting either line shows the title widget again.
    QVERIFY(f.title->isVisible());
    QCOMPARE(line->isVisible(), lineVisible);
    QVERIFY(!other->isVisible());

    // A null value hides a line that was shown before.
    if (comment)
        f.title->setComment(QString());
    else
        f.title->setText(QString());
    QVERIFY(!line->isVisible());
}

void TestUxTitleWidget::levelSetsFontSizeOfTheText_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("points");
    // Relative to the 10 point base the sizes are 1.35, 1.2, 1.15 and 1.1 times as large for
    // levels 1 to 4; the levels outside that range keep the base size.
    QTest::newRow("1") << 1 << QStringLiteral("13.5");
    QTest::newRow("2") << 2 << QStringLiteral("12");
    QTest::newRow("3") << 3 << QStringLiteral("11.5");
    QTest::newRow("4") << 4 << QStringLiteral("11");
    QTest::newRow("5") << 5 << QStringLiteral("10");
    QTest::newRow("7") << 7 << QStringLiteral("10");
    QTest::newRow("0") << 0 << QStringLiteral("10");
}

void TestUxTitleWidget::levelSetsFontSizeOfTheText()
{
    QFETCH(int, level);
    QFETCH(QString, points);

    TitleFixture f;
    f.title->setText(QStringLiteral("Appearance"));
    f.title->setLevel(level);
    QCOMPARE(f.title->level(), level);
    QVERIFY(f.show());

    const QString colour = f.title->palette().color(QPalette::WindowText).name();
    QCOMPARE(f.textLabel()->styleSheet(), QStringLiteral("QLabel { font-size: %1pt; color: %2 }").arg(points, colour));
    QCOMPARE(f.textLabel()->font().pointSizeF(), points.toDouble());

    // Changing the level after the text was set restyles the text.
    f.title->setLevel(level == 2 ? 3 : 2);
    // Level 2 moves to 3 and so to 11.5 points; each other level moves to 2 and 12 points, so the
    // size changes in every row.
    QCOMPARE(f.textLabel()->font().pointSizeF(), level == 2 ? 11.5 : 12.0);
}

void TestUxTitleWidget::pixelSizedApplicationFontGivesPixelSizes_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("pixels");
    // The factors are those of the point sizes, rounded to whole pixels: 14 * 1.35 = 18.9 gives
    // 19, 14 * 1.2 = 16.8 gives 17 and 14 * 1.1 = 15.4 gives 15.
    QTest::newRow("1") << 1 << 19;
    QTest::newRow("2") << 2 << 17;
    QTest::newRow("4") << 4 << 15;
    QTest::newRow("7") << 7 << 14;
}

// Such a font has no point size; a size derived from it must not be negative.
void TestUxTitleWidget::pixelSizedApplicationFontGivesPixelSizes()
{
    QFETCH(int, level);
    QFETCH(int, pixels);

    QFont pixelFont = m_applicationFont;
    pixelFont.setPixelSize(14);
    // Set before the fixture is built, so the widget starts with this font. The level is set
    // before the text here, the reverse of the point size test.
    QApplication::setFont(pixelFont);
    TitleFixture f;
    f.title->setLevel(level);
    f.title->setText(QStringLiteral("Appearance"));
    QVERIFY(f.show());

    const QString colour = f.title->palette().color(QPalette::WindowText).name();
    QCOMPARE(f.textLabel()->styleSheet(),
             QStringLiteral("QLabel { font-size: %1px; color: %2 }").arg(pixels).arg(colour));
    QCOMPARE(f.textLabel()->font().pixelSize(), pixels);
}

void TestUxTitleWidget::richTextTitleGetsNoStyleSheet()
{
    TitleFixture f;
    f.title->setText(QStringLiteral("<b>Bold</b> title"));
    QVERIFY(f.show());
    // Markup brings its own formatting, so the label gets no sheet and stays at the 10 point base
    // size.
    QVERIFY(f.textLabel()->styleSheet().isEmpty());
    QCOMPARE(f.textLabel()->font().pointSizeF(), 10.0);
    QCOMPARE(f.title->text(), QStringLiteral("<b>Bold</b> title"));
}

void TestUxTitleWidget::commentIsHighlightedForMessageKinds_data()
{
    // Held as int so that a row can carry 9, a value outside the enumeration.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("highlighted");
    QTest::newRow("plain") << int(UxTitleWidget::PlainKind) << false;
    QTest::newRow("info") << int(UxTitleWidget::InfoKind) << true;
    QTest::newRow("warning") << int(UxTitleWidget::WarningKind) << true;
    QTest::newRow("error") << int(UxTitleWidget::ErrorKind) << true;
    QTest::newRow("unknown kind is plain") << 9 << false;
}

void TestUxTitleWidget::commentIsHighlightedForMessageKinds()
{
    QFETCH(int, type);
    QFETCH(bool, highlighted);

    TitleFixture f;
    QPalette palette = f.host.palette();
    // Fixed colours that differ from one another let the sampled pixel tell the highlight from the
    // plain window background.
    palette.setColor(QPalette::Window, QColor(0xee, 0xee, 0xee));
    palette.setColor(QPalette::Highlight, QColor(0x20, 0x40, 0xc0));
    palette.setColor(QPalette::HighlightedText, QColor(0xff, 0xff, 0xf0));
    f.host.setPalette(palette);
    // Start highlighted, so that a plain comment has to clear the highlight.
    f.title->setComment(QStringLiteral("first"), UxTitleWidget::ErrorKind);
    // Blanks draw no glyph, so the pixel at the centre of the label is pure background. The second
    // call must also replace the kind of the first.
    f.title->setComment(QStringLiteral("   "), UxTitleWidget::MessageType(type));
    QVERIFY(f.show());

    const QColor background = centreColour(f.commentLabel());
    QCOMPARE(background, highlighted ? palette.color(QPalette::Highlight) : palette.color(QPalette::Window));
    QCOMPARE(f.commentLabel()->wordWrap(), true);
    QVERIFY(f.commentLabel()->openExternalLinks());
}

void TestUxTitleWidget::iconSitsBesideTheText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<UxTitleWidget::ImageAlignment>("alignment");
    QTest::addColumn<QColor>("colour");
    // Colours of the fixture theme's squares.
    QTest::newRow("warning right") << int(UxTitleWidget::WarningKind) << UxTitleWidget::ImageRight << QColor(0xc0e52d);
    QTest::newRow("error left") << int(UxTitleWidget::ErrorKind) << UxTitleWidget::ImageLeft << QColor(0x89e52d);
    // The default QColor is invalid, which makes the test skip the colour check for this icon.
    QTest::newRow("information left") << int(UxTitleWidget::InfoKind) << UxTitleWidget::ImageLeft << QColor();
}

void TestUxTitleWidget::iconSitsBesideTheText()
{
    QFETCH(int, type);
    QFETCH(UxTitleWidget::ImageAlignment, alignment);
    QFETCH(QColor, colour);

    TitleFixture f;
    f.title->setText(QStringLiteral("Removable devices"));
    f.title->setComment(QStringLiteral("Choose what happens when a device is plugged in"));
    f.title->setIcon(UxTitleWidget::MessageType(type), alignment);
    QVERIFY(f.show());

    QVERIFY(f.imageLabel()->isVisible());
    const QRect image = f.imageLabel()->geometry();
    const QRect text = f.textLabel()->geometry();
    const QRect comment = f.commentLabel()->geometry();
    if (alignment == UxTitleWidget::ImageRight) {
        QVERIFY(image.left() > text.right());
        QVERIFY(image.left() > comment.right());
    } else {
        QVERIFY(image.right() < text.left());
        QVERIFY(image.right() < comment.left());
    }
    QVERIFY(comment.top() > text.bottom());
    // The icon spans both lines.
    QVERIFY(image.top() <= text.bottom());
    QVERIFY(image.bottom() >= comment.top());

    // No icon size was set, so the size must be the one the style gives for message boxes.
    const int extent = f.title->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, f.title);
    QCOMPARE(f.title->iconSize(), QSize(extent, extent));
    QCOMPARE(f.imageLabel()->pixmap().size(), QSize(extent, extent));
    if (colour.isValid())
        QCOMPARE(centreColour(f.imageLabel()), colour);

    f.title->setIcon(UxTitleWidget::PlainKind);
    QVERIFY(f.title->icon().isNull());
    QVERIFY(!f.imageLabel()->isVisible());
}

void TestUxTitleWidget::explicitIconSizeOverridesStyle_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("explicitSize");
    QTest::newRow("explicit") << QSize(24, 24) << true;
    QTest::newRow("zero is explicit") << QSize(0, 0) << true;
    // QSize is valid only if both sides are at least 0, so 24 x -1 counts as unset while 0 x 0
    // counts as a real size.
    QTest::newRow("half invalid means style") << QSize(24, -1) << false;
    QTest::newRow("invalid means style") << QSize(-1, -1) << false;
}

void TestUxTitleWidget::explicitIconSizeOverridesStyle()
{
    QFETCH(QSize, size);
    QFETCH(bool, explicitSize);

    TitleFixture f;
    f.title->setText(QStringLiteral("Title"));
    f.title->setIcon(QIcon::fromTheme(QStringLiteral("dialog-warning")));
    // A first explicit size makes sure that the next call has something to replace: an invalid
    // size has to bring the style's size back.
    f.title->setIconSize(QSize(30, 30));
    QCOMPARE(f.imageLabel()->pixmap().size(), QSize(30, 30));
    f.title->setIconSize(size);
    QVERIFY(f.show());

    const int fusionExtent = f.title->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, f.title);
    const QSize effective = explicitSize ? size : QSize(fusionExtent, fusionExtent);
    QCOMPARE(f.title->iconSize(), effective);
    // A zero size gives no pixmap, whose size is 0 x 0 as well.
    QCOMPARE(f.imageLabel()->pixmap().size(), effective);

    // A style change refreshes the icon only when the style decides its size.
    IconSizeStyle style;
    // The new style reports 20. An explicit size such as 24 x 24 must survive, while an icon
    // without one changes to 20 x 20.
    f.title->setStyle(&style);
    const QSize afterStyle = explicitSize ? size : QSize(20, 20);
    QCOMPARE(f.title->iconSize(), afterStyle);
    QCOMPARE(f.imageLabel()->pixmap().size(), afterStyle);
    // The style is declared after the fixture and so is destroyed before it. QWidget does not own
    // a style set on it, so the title must let go of it first.
    f.title->setStyle(nullptr);
}

void TestUxTitleWidget::paletteAndApplicationFontChangesRestyle()
{
    TitleFixture f;
    f.title->setText(QStringLiteral("Network"));
    f.title->setLevel(2);
    f.title->setComment(QStringLiteral("Proxy settings"), UxTitleWidget::WarningKind);
    QVERIFY(f.show());

    QPalette palette = f.title->palette();
    palette.setColor(QPalette::WindowText, QColor(0xff0000));
    palette.setColor(QPalette::Highlight, QColor(0x008000));
    // setPalette() delivers its change event at once, so the sheets are checked without waiting.
    f.title->setPalette(palette);
    QCOMPARE(f.textLabel()->styleSheet(), QStringLiteral("QLabel { font-size: 12pt; color: #ff0000 }"));
    QVERIFY(f.commentLabel()->styleSheet().contains(QStringLiteral("#008000")));
    QCOMPARE(centreColour(f.commentLabel()), QColor(0x008000));

    // The heading sizes are relative to the application font, not to the widget's own.
    QFont own = m_applicationFont;
    // Based on this font, level 2 would give 24 points; the sheet must stay at 12.
    own.setPointSize(20);
    f.title->setFont(own);
    QCOMPARE(f.textLabel()->styleSheet(), QStringLiteral("QLabel { font-size: 12pt; color: #ff0000 }"));
    f.title->setFont(QFont());

    QFont larger = m_applicationFont;
    // Level 2 gives 12 * 1.2 = 14.4 points with the larger font.
    larger.setPointSize(12);
    QApplication::setFont(larger);
    // Qt hands the new application font to the widgets from the event loop.
    QTRY_COMPARE(f.textLabel()->styleSheet(), QStringLiteral("QLabel { font-size: 14.4pt; color: #ff0000 }"));
    QCOMPARE(f.textLabel()->font().pointSizeF(), 14.4);
}

void TestUxTitleWidget::autoHidesAfterTimeoutEachTimeItIsShown()
{
    const int timeout = 200;
    TitleFixture f;
    f.title->setText(QStringLiteral("Saved"));
    f.title->setAutoHideTimeout(timeout);
    QCOMPARE(f.title->autoHideTimeout(), timeout);

    // Two rounds show that the countdown starts anew with each show, not just the first time.
    for (int round = 0; round < 2; ++round) {
        QElapsedTimer clock;
        // Started before the show, so the measured time includes the whole timeout. The 20 ms
        // subtracted below allow for a timer that fires early.
        clock.start();
        if (round == 0)
            QVERIFY(f.show());
        else
            f.title->show();
        QVERIFY(f.title->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!f.title->isVisible(), 5000);
        QVERIFY2(clock.elapsed() >= timeout - 20, qPrintable(QString::number(clock.elapsed())));
    }
}

void TestUxTitleWidget::clickHidesOnlyWithTimeout_data()
{
    QTest::addColumn<int>("timeout");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("hides");
    // A minute is far longer than the test runs, so a hidden widget is the work of the click and
    // not of the timer.
    QTest::newRow("left click") << 60000 << Qt::LeftButton << true;
    QTest::newRow("right click") << 60000 << Qt::RightButton << false;
    QTest::newRow("no timeout") << 0 << Qt::LeftButton << false;
    QTest::newRow("negative timeout") << -5 << Qt::LeftButton << false;
}

void TestUxTitleWidget::clickHidesOnlyWithTimeout()
{
    QFETCH(int, timeout);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, hides);

    TitleFixture f;
    // A positive timeout comes first, so the rows with 0 and -5 show that such a value switches an
    // earlier timeout off.
    f.title->setAutoHideTimeout(3000);
    f.title->setAutoHideTimeout(timeout);
    f.title->setText(QStringLiteral("Click me away"), UxTitleWidget::InfoKind);
    QVERIFY(f.show());

    // The icon does not take mouse presses; they reach the title widget.
    QTest::mouseClick(f.imageLabel(), button);
    QCOMPARE(f.title->isVisible(), !hides);
    // Shown again, because the first click may have hidden it; the second goes to the title
    // itself, near its corner.
    f.title->show();
    QTest::mouseClick(f.title, button, {}, QPoint(1, 1));
    QCOMPARE(f.title->isVisible(), !hides);
}

void TestUxTitleWidget::widgetSpansBelowAndBuddyTakesMnemonic()
{
    TitleFixture f;
    f.title->setText(QStringLiteral("&Name"));
    f.title->setComment(QStringLiteral("As shown to others"));
    f.title->setIcon(UxTitleWidget::InfoKind);
    // Created without a parent: setWidget() has to adopt it, which the check of parentWidget()
    // confirms.
    auto *edit = new QLineEdit;
    f.title->setWidget(edit);
    f.title->setBuddy(edit);
    // A second field takes the focus first, so that Alt+N has to move it to the buddy.
    auto *other = new QLineEdit;
    f.host.layout()->addWidget(other);
    QVERIFY(f.show());
    QCOMPARE(edit->parentWidget(), f.title);

    const QRect editRect = edit->geometry();
    QVERIFY(editRect.top() > f.commentLabel()->geometry().bottom());
    QVERIFY(editRect.top() > f.imageLabel()->geometry().bottom());
    // The field starts under the text and ends under the icon, so it covers both columns.
    QCOMPARE(editRect.left(), f.textLabel()->geometry().left());
    QCOMPARE(editRect.right(), f.imageLabel()->geometry().right());

    QApplication::setActiveWindow(&f.host);
    QVERIFY(QTest::qWaitForWindowActive(&f.host));
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    QTest::keyClick(&f.host, Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY(edit->hasFocus());
}

void TestUxTitleWidget::propertiesWriteThroughTheSetters()
{
    TitleFixture f;
    QVERIFY(f.show());
    // setProperty() returns true only for a property declared in the class; an unknown name would
    // become a dynamic property and return false.
    QVERIFY(f.title->setProperty("text", QStringLiteral("Title")));
    QVERIFY(f.title->setProperty("comment", QStringLiteral("Comment")));
    QVERIFY(f.title->setProperty("icon", QIcon::fromTheme(QStringLiteral("dialog-error"))));
    QVERIFY(f.title->setProperty("iconSize", QSize(16, 16)));
    QVERIFY(f.title->setProperty("autoHideTimeout", 60000));

    QCOMPARE(f.title->property("text").toString(), QStringLiteral("Title"));
    QCOMPARE(f.title->property("comment").toString(), QStringLiteral("Comment"));
    QCOMPARE(f.title->property("iconSize").toSize(), QSize(16, 16));
    QCOMPARE(f.title->property("autoHideTimeout").toInt(), 60000);
    QVERIFY(!f.title->property("icon").value<QIcon>().isNull());
    QCOMPARE(f.textLabel()->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    QVERIFY(f.textLabel()->isVisible());
    QVERIFY(f.commentLabel()->isVisible());
    QVERIFY(f.imageLabel()->isVisible());
    QVERIFY(f.imageLabel()->geometry().left() > f.textLabel()->geometry().right());
    QCOMPARE(f.imageLabel()->pixmap().size(), QSize(16, 16));
    QCOMPARE(centreColour(f.imageLabel()), QColor(0x89e52d));
}

// Repeated before each test function, since QTest keeps the setting only for the current one. The
// negative lookahead exempts messages that begin with the given words; any other warning fails the
// test.
void TestUxTitleWidget::init()
{
    // Any warning fails, except the offscreen platform's notes about what it cannot do
    // (raise(), keyboard grabs, size hints of top-level windows).
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!This plugin does not support )")));
}

QTEST_MAIN(TestUxTitleWidget)
#include "tst_uxtitlewidget.moc"
