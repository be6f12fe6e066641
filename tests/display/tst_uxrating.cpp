/*
 * Checks the star row that UxRatingPainter draws, and the clicks, hover, size hint and
 * accessibility of UxRatingWidget built around it. Most tests render into a QImage, sample or scan
 * one pixel row, and compare the result with a string of looks or a list of star positions. The
 * sampled string has one letter per half star, so a failure shows which half differs. Qt Test
 * calls init() before and cleanup() after each test function and data row, so each run starts with
 * the plain fixture theme and must leave no top-level widget behind. Ratings count half stars by
 * default: five stars make 10.
 */
#include "displayfixtures.h"

#include <UxRatingPainter>
#include <UxRatingWidget>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace
{
// One letter per look a half star can show.
QChar lookOf(QRgb pixel)
{
    // The order matters: nearly transparent pixels are dropped first, because their colour
    // channels mean nothing. The opaque and the half transparent forms of the same look are then
    // told apart by alpha, so one function serves both painter images and widget grabs.
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel), a = qAlpha(pixel);
    if (a < 20)
        return u'.';
    if (a > 240 && r > 240 && g < 20 && b < 20)
        return u'A'; // active
    if (a > 240 && qAbs(r - 170) < 6 && qAbs(g - 43) < 6 && qAbs(b - 43) < 6)
        return u'H'; // hover: grayed by half
    if (a > 240 && b > 240 && r < 20 && g < 20)
        return u'U'; // the theme's unrated icon
    if (qAbs(a - 127) < 8 && qAbs(r - g) < 4 && qAbs(g - b) < 4)
        return u'I'; // inactive: gray, half transparent
    // Widgets are grabbed on black: a half transparent gray of 86 comes out as 43.
    if (a > 240 && qAbs(r - g) < 4 && qAbs(g - b) < 4) {
        if (qAbs(r - 43) < 6)
            return u'I';
        // The disabled empty star on black: gray 86 at alpha 63 comes out as 86 * 63 / 255 = 21.
        if (qAbs(r - 21) < 6)
            return u'F';
        // Bare black background counts as nothing painted, the counterpart of the transparent case
        // above.
        if (r < 6)
            return u'.';
    }
    if (qAbs(a - 63) < 8 && qAbs(r - g) < 4 && qAbs(g - b) < 4)
        return u'F'; // disabled empty star: more transparent still
    // No expected string contains this letter, so an unforeseen colour fails the comparison and
    // shows up at its position in the message.
    return u'?';
}

// Images are transparent where nothing is painted; non-premultiplied for plain channel values.
QImage paintRow(const UxRatingPainter &painter, const QSize &size, int rating, int hover)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it has to be cleared before anything is blended
    // onto it.
    image.fill(Qt::transparent);
    QPainter p(&image);
    painter.paint(&p, QRect(QPoint(0, 0), size), rating, hover);
    // The painter has to finish before the image is converted and read.
    p.end();
    // In the premultiplied format a gray of 86 at alpha 127 is stored as 43. Converting brings it
    // back to about 86, which is what the colour checks expect.
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The looks of the left and right half of each 16-pixel star of a row of five.
QString halves(const QImage &image)
{
    QString result;
    for (int star = 0; star < 5; ++star) {
        // Columns 4 and 11 lie inside the painted shape, which covers columns 2 to 13 of a star,
        // one on each side of its middle. The second star is read at x = 20 and x = 27. This only
        // fits a packed row that starts at x = 0 with 16-pixel stars.
        result += lookOf(image.pixel(star * 16 + 4, 8));
        result += lookOf(image.pixel(star * 16 + 11, 8));
    }
    return result;
}

// The widget painted on a black window background.
QImage grabOnBlack(QWidget *widget)
{
    // The palette change stays on the widget after the grab. Repeated calls set the same colour
    // again, so later grabs of that widget remain comparable.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::black);
    widget->setPalette(palette);
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

bool isTransparent(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
        }
    }
    return true;
}
}

// A slot whose name ends in _data fills the table for the slot of the same name without the
// suffix, which then runs once per row. The column names and types given to addColumn() must match
// those in QFETCH.
class TestUxRating : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void paintsRatingHoverAndEmptyStars_data();
    void paintsRatingHoverAndEmptyStars();
    void inactiveLookIsGrayAndHalfTransparent();
    void starsFollowAlignmentAndSpacing_data();
    void starsFollowAlignmentAndSpacing();
    void maximumWithoutStarsPaintsNothing_data();
    void maximumWithoutStarsPaintsNothing();
    void customPixmapAndIconReplaceTheTheme();
    void hitTestFollowsThePaintedRow_data();
    void hitTestFollowsThePaintedRow();
    void highDensityPaintsSharpStarsInPlace();
    void staticHelpersUseDefaults();
    void negativeSpacingIsStoredAsZero();

    void clickSetsRatingWithHalfSteps_data();
    void clickSetsRatingWithHalfSteps();
    void clickOutsideOrWithOtherButtonsChangesNothing();
    void clicksLandOnTheStarUnderTheMouse_data();
    void clicksLandOnTheStarUnderTheMouse();
    void setRatingSignalsOnlyChanges();
    void hoverPreviewsAndLeavingClearsIt();
    void sizeHintCountsStarsSpacingAndFrame_data();
    void sizeHintCountsStarsSpacingAndFrame();
    void disabledWidgetPaintsDisabledLooks();
    void accessibleValue();
};

void TestUxRating::init()
{
    // The negative lookahead matches every message except that exact text, so any other warning
    // printed during a test makes it fail. This is also how painting or clicking with extreme
    // values is checked for staying quiet.
    QTest::failOnWarning(
        QRegularExpression(QStringLiteral("^(?!This plugin does not support propagateSizeHints\\(\\)$)")));
    // Installed anew each time because some tests switch to the other theme, whose unrated icon
    // changes how empty stars look.
    DisplayFixtures::installTheme(QStringLiteral("displaytest-plain"));
}

void TestUxRating::cleanup()
{
    DisplayFixtures::uninstallTheme();
    // The tests keep their widgets on the stack, so none may remain here. A widget that outlives
    // its test would be reported against that test and not disturb a later one.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestUxRating::paintsRatingHoverAndEmptyStars_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("rating");
    QTest::addColumn<int>("hover");
    QTest::addColumn<QString>("looks");

    const QString plain = QStringLiteral("displaytest-plain");
    // A hover of -1 means no hover. Halves up to the lower of rating and hover are active, those
    // from there to the higher one get the hover look, and the rest are empty. Rating 6 with hover
    // 3 gives three A, three H and four I.
    QTest::newRow("seven, no hover") << plain << true << 7 << -1 << QStringLiteral("AAAAAAAIII");
    QTest::newRow("six, hover three") << plain << true << 6 << 3 << QStringLiteral("AAAHHHIIII");
    QTest::newRow("four, hover eight") << plain << true << 4 << 8 << QStringLiteral("AAAAHHHHII");
    QTest::newRow("two, hover five") << plain << true << 2 << 5 << QStringLiteral("AAHHHIIIII");
    QTest::newRow("hover equal to rating") << plain << true << 4 << 4 << QStringLiteral("AAAAIIIIII");
    // Painting limits the rating to the row: 14 fills all ten halves, and -3 fills none.
    QTest::newRow("above the maximum") << plain << true << 14 << -1 << QStringLiteral("AAAAAAAAAA");
    QTest::newRow("negative rating") << plain << true << -3 << -1 << QStringLiteral("IIIIIIIIII");
    // When disabled, the rated halves take the look that empty ones have when enabled, the empty
    // ones fade further, and the hover value is ignored.
    QTest::newRow("disabled shows no hover") << plain << false << 4 << 8 << QStringLiteral("IIIIFFFFFF");
    QTest::newRow("theme with unrated icon")
        << QStringLiteral("displaytest") << true << 7 << -1 << QStringLiteral("AAAAAAAUUU");
}

void TestUxRating::paintsRatingHoverAndEmptyStars()
{
    QFETCH(QString, theme);
    QFETCH(bool, enabled);
    QFETCH(int, rating);
    QFETCH(int, hover);
    QFETCH(QString, looks);
    // Replaces the theme from init() before the painter is created, so that the row's own theme
    // supplies the icons.
    DisplayFixtures::installTheme(theme);

    UxRatingPainter painter;
    painter.setEnabled(enabled);
    QCOMPARE(halves(paintRow(painter, QSize(80, 16), rating, hover)), looks);

    // Right to left fills from the right: the same halves in mirrored order.
    painter.setLayoutDirection(Qt::RightToLeft);
    // AAAHHHIIII becomes IIIIHHHAAA. Reversing single halves also proves that a half filled star
    // has its filled side on the right.
    QString mirrored = looks;
    std::reverse(mirrored.begin(), mirrored.end());
    QCOMPARE(halves(paintRow(painter, QSize(80, 16), rating, hover)), mirrored);
}

void TestUxRating::inactiveLookIsGrayAndHalfTransparent()
{
    UxRatingPainter painter;
    const QImage image = paintRow(painter, QSize(80, 16), 0, -1);
    // Pure red grayed fully: gray = 11 * 255 >> 5 = 87, channel = 255 * 87 >> 8 = 86; alpha halved.
    const QColor inactive = image.pixelColor(8, 8);
    // The tolerance is wider than for the opaque hover colour below, because going through
    // premultiplied 8-bit values at half alpha loses precision.
    QVERIFY2(qAbs(inactive.red() - 86) <= 2 && qAbs(inactive.green() - 86) <= 2 && qAbs(inactive.blue() - 86) <= 2,
             qPrintable(inactive.name(QColor::HexArgb)));
    QVERIFY(qAbs(inactive.alpha() - 127) <= 1);

    // Hover: grayed by 127/255, (127 * 87 + 128 * 255) >> 8 = 170 and 127 * 87 >> 8 = 43.
    const QColor hover = paintRow(painter, QSize(80, 16), 0, 2).pixelColor(8, 8);
    QCOMPARE(hover.alpha(), 255);
    QVERIFY2(qAbs(hover.red() - 170) <= 1 && qAbs(hover.green() - 43) <= 1 && qAbs(hover.blue() - 43) <= 1,
             qPrintable(hover.name()));
}

void TestUxRating::starsFollowAlignmentAndSpacing_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QList<int>>("starLefts");

    // A 200 × 30 rectangle and 16-pixel stars (the height is 16 below, so the edge is 16).
    const int ltr = Qt::LeftToRight;
    const int rtl = Qt::RightToLeft;
    // Five stars take 80 of the 200 pixels, which leaves 120. Centring puts 60 before the row and
    // right alignment all 120. Justifying splits it into four gaps of 30, so the stars are 16 + 30
    // = 46 pixels apart.
    QTest::newRow("left") << int(Qt::AlignLeft) << 0 << ltr << QList<int>{0, 16, 32, 48, 64};
    QTest::newRow("left, spacing 4") << int(Qt::AlignLeft) << 4 << ltr << QList<int>{0, 20, 40, 60, 80};
    QTest::newRow("centre") << int(Qt::AlignHCenter) << 0 << ltr << QList<int>{60, 76, 92, 108, 124};
    QTest::newRow("right") << int(Qt::AlignRight) << 0 << ltr << QList<int>{120, 136, 152, 168, 184};
    QTest::newRow("justified") << int(Qt::AlignJustify) << 0 << ltr << QList<int>{0, 46, 92, 138, 184};
    // Left and right swap sides in a right to left layout. The positions are still listed from
    // left to right, since a full rating looks the same in either order.
    QTest::newRow("left, right to left") << int(Qt::AlignLeft) << 0 << rtl << QList<int>{120, 136, 152, 168, 184};
    QTest::newRow("right, right to left") << int(Qt::AlignRight) << 0 << rtl << QList<int>{0, 16, 32, 48, 64};
}

void TestUxRating::starsFollowAlignmentAndSpacing()
{
    QFETCH(int, alignment);
    QFETCH(int, spacing);
    QFETCH(int, direction);
    QFETCH(QList<int>, starLefts);

    UxRatingPainter painter;
    painter.setAlignment(Qt::Alignment(alignment) | Qt::AlignVCenter);
    painter.setSpacing(spacing);
    painter.setLayoutDirection(Qt::LayoutDirection(direction));
    QImage image(200, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // A full rating makes every star opaque, so the alpha threshold below finds all five.
    painter.paint(&p, image.rect(), 10, -1);
    p.end();

    // The fixture star is inset by 2 of its 16 pixels.
    const auto painted = DisplayFixtures::runs(image, 8, [](QRgb pixel) { return qAlpha(pixel) > 200; });
    // Checked first, because a failing QCOMPARE leaves the function and so keeps at() below from
    // reading past the end.
    QCOMPARE(painted.size(), 5);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(painted.at(i), qMakePair(starLefts.at(i) + 2, starLefts.at(i) + 13));
}

void TestUxRating::maximumWithoutStarsPaintsNothing_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("halfSteps");
    QTest::addColumn<int>("spacing");
    // With half steps two rating units make one star, so a maximum of 1 gives 1 / 2 = 0 stars.
    QTest::newRow("zero") << 0 << true << 0;
    QTest::newRow("one with half steps") << 1 << true << 0;
    QTest::newRow("zero, whole steps") << 0 << false << 0;
    QTest::newRow("negative") << -6 << false << 0;
    QTest::newRow("huge: stars narrower than a pixel") << 2000000000 << false << 0;
    // Four gaps of 1000000000 add up to 4000000000, more than a 32-bit int can hold, so the width
    // arithmetic has to cope with that.
    QTest::newRow("huge spacing") << 10 << true << 1000000000;
}

void TestUxRating::maximumWithoutStarsPaintsNothing()
{
    QFETCH(int, maximum);
    QFETCH(bool, halfSteps);
    QFETCH(int, spacing);
    UxRatingPainter painter;
    painter.setMaxRating(maximum);
    painter.setHalfStepsEnabled(halfSteps);
    painter.setSpacing(spacing);

    QElapsedTimer timer;
    timer.start();
    QVERIFY(isTransparent(paintRow(painter, QSize(80, 16), 3, 2)));
    QCOMPARE(painter.ratingFromPosition(QRect(0, 0, 80, 16), QPoint(10, 8)), -1);
    // Guards against work that grows with the maximum: looping over two billion stars would take
    // far longer than a second.
    QVERIFY(timer.elapsed() < 1000);

    UxRatingWidget widget;
    widget.setFrameStyle(QFrame::Box | QFrame::Plain);
    widget.setLineWidth(2);
    widget.setMaxRating(maximum);
    widget.setHalfStepsEnabled(halfSteps);
    widget.setSpacing(spacing);
    widget.resize(80, 20);
    const QSize hint = widget.sizeHint();
    // Without any star only the frame remains: a line width of 2 on both sides gives 4 × 4. The
    // limit is 1 with half steps, because a single unit does not make a star.
    if (maximum <= (halfSteps ? 1 : 0)) {
        QCOMPARE(hint, QSize(4, 4));
    } else {
        // Bounded instead of wrapped around into something small or negative.
        QVERIFY(hint.width() > 80);
        QVERIFY(hint.width() <= QWIDGETSIZE_MAX);
    }
    // Forces a paint of the widget without showing it. The click that follows hits no star and
    // must leave the rating at 0.
    widget.grab();
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(widget.rating(), 0);
}

void TestUxRating::customPixmapAndIconReplaceTheTheme()
{
    QPixmap green(16, 16);
    green.fill(Qt::green);
    UxRatingPainter painter;
    painter.setCustomPixmap(green);
    // The custom pixmap is scaled to the star edge, 12 here, ignoring its aspect ratio.
    QImage image = paintRow(painter, QSize(60, 12), 10, -1);
    auto isGreen = [](QRgb p) { return qGreen(p) > 240 && qRed(p) < 20 && qAlpha(p) > 240; };
    // Five stars of 12 pixels fill the 60-pixel width without gaps, so the solid squares merge
    // into a single run from 0 to 59.
    QCOMPARE(DisplayFixtures::runs(image, 6, isGreen).size(), 1);
    QCOMPARE(DisplayFixtures::runs(image, 6, isGreen).constFirst(), qMakePair(0, 59));

    // An icon is used instead of the theme, and the theme's unrated icon is not.
    DisplayFixtures::installTheme(QStringLiteral("displaytest"));
    UxRatingPainter iconPainter;
    QPixmap yellow(16, 16);
    yellow.fill(Qt::yellow);
    iconPainter.setIcon(QIcon(yellow));
    image = paintRow(iconPainter, QSize(80, 16), 2, -1);
    QCOMPARE(image.pixelColor(8, 8), QColor(Qt::yellow));
    // Column 40 is in the third star, while a rating of 2 fills only the first. The empty star is
    // the yellow icon grayed and half transparent. With the theme's unrated icon it would read U.
    QCOMPARE(lookOf(image.pixel(40, 8)), u'I');
}

void TestUxRating::hitTestFollowsThePaintedRow_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("expected");

    const int ltr = Qt::LeftToRight;
    const int rtl = Qt::RightToLeft;
    const QRect packed(0, 0, 80, 16);
    // Inside the row the result is the offset from its leading edge, x / 8 + 0.5 rounded down: 20
    // gives 3 and 30 gives 4.25, so 4. A result of 0 is a hit at the very start of the row,
    // whereas -1 means that the position is outside.
    QTest::newRow("start of the row") << int(Qt::AlignCenter) << ltr << packed << QPoint(0, 8) << 0;
    QTest::newRow("second star, left half") << int(Qt::AlignCenter) << ltr << packed << QPoint(20, 8) << 3;
    QTest::newRow("second star, right half") << int(Qt::AlignCenter) << ltr << packed << QPoint(30, 8) << 4;
    QTest::newRow("end of the row") << int(Qt::AlignCenter) << ltr << packed << QPoint(79, 8) << 10;
    QTest::newRow("right of the row") << int(Qt::AlignCenter) << ltr << packed << QPoint(80, 8) << -1;
    QTest::newRow("below the row") << int(Qt::AlignCenter) << ltr << packed << QPoint(10, 16) << -1;
    QTest::newRow("centre, right to left") << int(Qt::AlignCenter) << rtl << packed << QPoint(79, 8) << 0;
    QTest::newRow("centred in a wide rectangle")
        << int(Qt::AlignCenter) << ltr << QRect(0, 0, 200, 16) << QPoint(59, 8) << -1;

    // Justified: the stars at 0, 26, 52, 78 and 104 of a 120-pixel row.
    const QRect wide(0, 0, 120, 16);
    // The gaps are (120 - 80) / 4 = 10 pixels, so the last star starts at 104. Position 110 is 6
    // pixels into it: 8 units for the four stars before, plus 6 / 8 + 0.5 rounded down to 1, gives
    // 9.
    QTest::newRow("justified, last star")
        << int(Qt::AlignJustify | Qt::AlignVCenter) << ltr << wide << QPoint(110, 8) << 9;
    QTest::newRow("justified, fourth star")
        << int(Qt::AlignJustify | Qt::AlignVCenter) << ltr << wide << QPoint(85, 8) << 7;
    QTest::newRow("justified, right to left, first star")
        << int(Qt::AlignJustify | Qt::AlignVCenter) << rtl << wide << QPoint(110, 8) << 1;

    // Left aligned in 200 pixels, right to left: the row is painted at 120..199.
    const QRect room(0, 0, 200, 16);
    QTest::newRow("left, right to left, first star")
        << int(Qt::AlignLeft | Qt::AlignVCenter) << rtl << room << QPoint(190, 8) << 1;
    QTest::newRow("left, right to left, last star")
        << int(Qt::AlignLeft | Qt::AlignVCenter) << rtl << room << QPoint(122, 8) << 10;
    QTest::newRow("left, right to left, empty side")
        << int(Qt::AlignLeft | Qt::AlignVCenter) << rtl << room << QPoint(10, 8) << -1;
    QTest::newRow("right, right to left, first star")
        << int(Qt::AlignRight | Qt::AlignVCenter) << rtl << room << QPoint(70, 8) << 1;
    QTest::newRow("right, left to right, first star")
        << int(Qt::AlignRight | Qt::AlignVCenter) << ltr << room << QPoint(125, 8) << 1;
    // The 16-pixel row sits at the bottom of the 40-pixel rectangle, at y = 24 to 39. So y = 10
    // misses it and y = 30 hits it.
    QTest::newRow("bottom aligned, above the row")
        << int(Qt::AlignLeft | Qt::AlignBottom) << ltr << QRect(0, 0, 80, 40) << QPoint(10, 10) << -1;
    QTest::newRow("bottom aligned, on the row")
        << int(Qt::AlignLeft | Qt::AlignBottom) << ltr << QRect(0, 0, 80, 40) << QPoint(10, 30) << 1;
}

void TestUxRating::hitTestFollowsThePaintedRow()
{
    QFETCH(int, alignment);
    QFETCH(int, direction);
    QFETCH(QRect, rect);
    QFETCH(QPoint, pos);
    QFETCH(int, expected);
    UxRatingPainter painter;
    painter.setAlignment(Qt::Alignment(alignment));
    painter.setLayoutDirection(Qt::LayoutDirection(direction));
    QCOMPARE(painter.ratingFromPosition(rect, pos), expected);
    // The static function takes the layout as arguments and must agree with a painter that has the
    // same alignment and direction and is otherwise at its defaults.
    QCOMPARE(
        UxRatingPainter::getRatingFromPosition(rect, Qt::Alignment(alignment), Qt::LayoutDirection(direction), pos),
        expected);
}

void TestUxRating::highDensityPaintsSharpStarsInPlace()
{
    // At a pixel ratio of 2 the stars are drawn from pixmaps of twice the size, at the same
    // logical places.
    QImage image(160, 32, QImage::Format_ARGB32_Premultiplied);
    // Must be set before the painter is opened on the image, so that 160 × 32 device pixels count
    // as 80 × 16 logical ones.
    image.setDevicePixelRatio(2);
    image.fill(Qt::transparent);
    QPainter p(&image);
    UxRatingPainter painter;
    painter.paint(&p, QRect(0, 0, 80, 16), 10, -1);
    p.end();
    // Scans device row 16, which is logical row 8. Each star takes 32 device pixels, and the inset
    // of 2 becomes 4, so the first star covers 4 to 27 and the second 36 to 59.
    const auto painted = DisplayFixtures::runs(image, 16, [](QRgb pixel) { return qAlpha(pixel) > 200; });
    QCOMPARE(painted.size(), 5);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(painted.at(i), qMakePair(32 * i + 4, 32 * i + 27));
}

void TestUxRating::staticHelpersUseDefaults()
{
    QImage image(80, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // The static function has no direction argument and follows the painter's, so the three rated
    // halves appear at the right end.
    p.setLayoutDirection(Qt::RightToLeft);
    UxRatingPainter::paintRating(&p, image.rect(), Qt::AlignCenter, 3, -1);
    p.end();
    QCOMPARE(halves(image.convertToFormat(QImage::Format_ARGB32)), QStringLiteral("IIIIIIIAAA"));
    // A null painter must simply be tolerated. There is nothing to compare: the test passes by
    // getting past this call.
    UxRatingPainter::paintRating(nullptr, image.rect(), Qt::AlignCenter, 3);
}

void TestUxRating::negativeSpacingIsStoredAsZero()
{
    UxRatingPainter painter;
    // The value is limited when it is stored, so the getter returns 0 and not the -5 passed in.
    painter.setSpacing(-5);
    QCOMPARE(painter.spacing(), 0);
    painter.setSpacing(3);
    QCOMPARE(painter.spacing(), 3);
    UxRatingWidget widget;
    widget.setSpacing(-1);
    QCOMPARE(widget.spacing(), 0);
}

void TestUxRating::clickSetsRatingWithHalfSteps_data()
{
    QTest::addColumn<int>("rating");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("expected");
    // 80 × 16: a position maps to (x / 8 + 0.5) rating units.
    QTest::newRow("rating 4, maps to 3") << 4 << 22 << 3;
    QTest::newRow("rating 4, maps to 4") << 4 << 30 << 3;
    QTest::newRow("rating 3, maps to 3") << 3 << 22 << 2;
    QTest::newRow("rating 3, maps to 4") << 3 << 30 << 2;
    QTest::newRow("rating 4, start of the row") << 4 << 0 << 0;
    QTest::newRow("rating 0, fourth star") << 0 << 58 << 8;
    QTest::newRow("rating 2, last star") << 2 << 78 << 10;
}

void TestUxRating::clickSetsRatingWithHalfSteps()
{
    QFETCH(int, rating);
    QFETCH(int, x);
    QFETCH(int, expected);
    UxRatingWidget widget;
    widget.resize(80, 16);
    widget.setRating(rating);
    // Created after the initial setRating(), so that only the signal caused by the click is
    // counted.
    QSignalSpy changed(&widget, &UxRatingWidget::ratingChanged);
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(x, 8));
    QCOMPARE(widget.rating(), expected);
    QCOMPARE(changed.size(), expected == rating ? 0 : 1);
    if (!changed.isEmpty())
        QCOMPARE(changed.constFirst().constFirst().toInt(), expected);
}

void TestUxRating::clickOutsideOrWithOtherButtonsChangesNothing()
{
    UxRatingWidget widget;
    widget.resize(200, 16);
    widget.setRating(4);
    QSignalSpy changed(&widget, &UxRatingWidget::ratingChanged);
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(10, 8)); // the row is centred at 60..139
    // This click and the next land on the row, so it is the button alone that makes them have no
    // effect.
    QTest::mouseClick(&widget, Qt::RightButton, {}, QPoint(100, 8));
    QTest::mouseClick(&widget, Qt::MiddleButton, {}, QPoint(130, 8));
    QCOMPARE(widget.rating(), 4);
    QCOMPARE(changed.size(), 0);

    // Five whole steps still make five stars, so the row stays at 60 to 139. Position 136 is 76
    // pixels into it, in the fifth star, and a click now sets 5 instead of 10.
    widget.setHalfStepsEnabled(false);
    widget.setMaxRating(5);
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(136, 8));
    QCOMPARE(widget.rating(), 5);
}

void TestUxRating::clicksLandOnTheStarUnderTheMouse_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("star");

    for (int star = 0; star < 5; ++star) {
        // At 240 pixels the justified stars are 16 + (240 - 80) / 4 = 56 pixels apart. An error in
        // hit testing that ignores the gaps would therefore pick a wrong star.
        QTest::addRow("justified, star %d", star + 1) << int(Qt::AlignJustify) << int(Qt::LeftToRight) << 240 << star;
        QTest::addRow("justified, right to left, star %d", star + 1)
            << int(Qt::AlignJustify) << int(Qt::RightToLeft) << 240 << star;
        QTest::addRow("left, right to left, star %d", star + 1)
            << int(Qt::AlignLeft) << int(Qt::RightToLeft) << 240 << star;
        QTest::addRow("right, right to left, star %d", star + 1)
            << int(Qt::AlignRight) << int(Qt::RightToLeft) << 240 << star;
    }
}

void TestUxRating::clicksLandOnTheStarUnderTheMouse()
{
    QFETCH(int, alignment);
    QFETCH(int, direction);
    QFETCH(int, width);
    QFETCH(int, star);

    UxRatingWidget widget;
    widget.setAlignment(Qt::Alignment(alignment) | Qt::AlignVCenter);
    widget.setLayoutDirection(Qt::LayoutDirection(direction));
    widget.resize(width, 16);

    // Find the painted stars on the widget itself, then click the middle of the wanted one.
    const QImage image = grabOnBlack(&widget);
    // The unrated stars have a red value of about 43 on black, so a threshold of 20 separates them
    // from the background.
    auto painted = DisplayFixtures::runs(image, 8, [](QRgb p) { return qRed(p) > 20; });
    QCOMPARE(painted.size(), 5);
    // Runs come from left to right, but in this direction the first star is the rightmost.
    // Reversing makes the index follow the rating order.
    if (direction == Qt::RightToLeft)
        std::reverse(painted.begin(), painted.end());
    const int middle = (painted.at(star).first + painted.at(star).second) / 2;
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(middle, 8));
    // For star = 1 the first click gives 4 and the second 3. The middle of a star maps to its odd
    // unit, which the click rounds up.
    QCOMPARE(widget.rating(), 2 * (star + 1));
    // A second click on the same star halves it.
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(middle, 8));
    QCOMPARE(widget.rating(), 2 * star + 1);
}

void TestUxRating::setRatingSignalsOnlyChanges()
{
    UxRatingWidget widget;
    QSignalSpy changed(&widget, &UxRatingWidget::ratingChanged);
    widget.setRating(0);
    QCOMPARE(changed.size(), 0);
    // Setting the same value twice must give one signal. The rating is kept although it exceeds
    // the default maximum of 10, and lowering the maximum to 4 below does not cut it either.
    widget.setRating(25); // not clamped
    widget.setRating(25);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(widget.rating(), 25);
    widget.setMaxRating(4);
    QCOMPARE(widget.rating(), 25);
    QCOMPARE(widget.property("rating").toInt(), 25);
}

void TestUxRating::hoverPreviewsAndLeavingClearsIt()
{
    UxRatingWidget widget;
    widget.resize(80, 16);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // Without mouse tracking a widget gets move events only while a button is held, and there
    // would be no preview.
    QVERIFY(widget.hasMouseTracking());
    QSignalSpy changed(&widget, &UxRatingWidget::ratingChanged);

    QTest::mouseMove(&widget, QPoint(50, 8));
    // Position 50 maps to 50 / 8 + 0.5 = 6.75, so six halves are previewed. The comparison is
    // retried because the move may arrive only once the event loop runs. Previewing must not emit
    // ratingChanged.
    QTRY_COMPARE(halves(grabOnBlack(&widget)), QStringLiteral("HHHHHHIIII"));
    QCOMPARE(changed.size(), 0);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&widget, &leave);
    QTRY_COMPARE(halves(grabOnBlack(&widget)), QStringLiteral("IIIIIIIIII"));

    // With the hover gone the new rating is drawn purely as active halves. A leftover hover of 6
    // would show two H after the four A.
    widget.setRating(4);
    QCOMPARE(halves(grabOnBlack(&widget)), QStringLiteral("AAAAIIIIII"));
}

void TestUxRating::sizeHintCountsStarsSpacingAndFrame_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("halfSteps");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("pixmapSize");
    QTest::addColumn<QSize>("expected");
    // A plain box frame of line width 1.
    QTest::newRow("default") << 10 << true << 0 << 16 << QSize(82, 18);
    QTest::newRow("spacing") << 10 << true << 3 << 16 << QSize(94, 18);
    QTest::newRow("whole steps") << 3 << false << 0 << 20 << QSize(62, 22);
    // A negative size counts as 0, which leaves just the frame.
    QTest::newRow("negative pixmap size") << 10 << true << 0 << -5 << QSize(2, 2);
}

void TestUxRating::sizeHintCountsStarsSpacingAndFrame()
{
    QFETCH(int, maximum);
    QFETCH(bool, halfSteps);
    QFETCH(int, spacing);
    QFETCH(int, pixmapSize);
    QFETCH(QSize, expected);
    UxRatingWidget widget;
    widget.setFrameStyle(QFrame::Box | QFrame::Plain);
    widget.setMaxRating(maximum);
    widget.setHalfStepsEnabled(halfSteps);
    widget.setSpacing(spacing);
    widget.setPixmapSize(pixmapSize);
    QCOMPARE(widget.sizeHint(), expected);

    QPixmap custom(24, 10);
    custom.fill(Qt::green);
    widget.setCustomPixmap(custom);
    // The custom pixmap's own height replaces the pixmap size: 10 + 2 = 12. The row with the
    // negative pixmap size is left out of this check.
    if (expected.width() > 2)
        QCOMPARE(widget.sizeHint().height(), 12);
}

void TestUxRating::disabledWidgetPaintsDisabledLooks()
{
    UxRatingWidget widget;
    widget.resize(80, 16);
    widget.setRating(4);
    widget.setEnabled(false);
    QCOMPARE(halves(grabOnBlack(&widget)), QStringLiteral("IIIIFFFFFF"));
    // Enabling again must bring back the active look, so no disabled image may stick.
    widget.setEnabled(true);
    QCOMPARE(halves(grabOnBlack(&widget)), QStringLiteral("AAAAIIIIII"));
}

void TestUxRating::accessibleValue()
{
    UxRatingWidget widget;
    widget.setRating(6);
    // Qt owns the returned interface, so the test must not delete it.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&widget);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Slider);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Rating"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("6"));
    QAccessibleValueInterface *value = iface->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 6);
    QCOMPARE(value->maximumValue().toInt(), 10);
    QCOMPARE(value->minimumValue().toInt(), 0);
    // Assistive tools change the value this way, and it has to reach the widget's rating.
    value->setCurrentValue(8);
    QCOMPARE(widget.rating(), 8);
    // The name set on the widget takes precedence over the built-in "Rating", and the interface
    // obtained earlier must report it.
    widget.setAccessibleName(QStringLiteral("Album rating"));
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Album rating"));
}

// Supplies main() with a QApplication, which widgets need. The moc include has to follow, because
// the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestUxRating)
#include "tst_uxrating.moc"
