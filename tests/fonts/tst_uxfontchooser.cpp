/*
 * Drives the font chooser, its dialog and the font requester through their child widgets and
 * compares what they show, emit and return with the font database. The bitmap family is loaded
 * once before the first test and shared through m_bitmapFamily; the widget tests otherwise build
 * their own widgets, so they don't rely on each other's order. Tests of modal dialogs register a
 * handler with ModalAnswer::when() before the call that opens the dialog, because that call
 * returns only after the dialog has closed. Between tests the layout direction is reset and no
 * top-level widget may be left over.
 */
#include "fontfixture.h"

#include "fonts/uxfonthelpers.h"

#include <UxFontChooserDialog>
#include <UxFontRequester>

#include <modalanswer.h>

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace
{
// Translates font names apart from their foundries, and the template that joins them.
class FontNameTranslator : public QTranslator
{
public:
    // The disambiguation text tells the roles of a string apart: "Fixed" becomes "Fest" as a font
    // name but stays untranslated as a foundry. A null result tells Qt that this translator has no
    // entry, so the source text is used.
    QString translate(const char *context, const char *sourceText, const char *disambiguation, int) const override
    {
        if (qstrcmp(context, "FontHelpers") != 0)
            return QString();
        const QString source = QString::fromUtf8(sourceText);
        // The disambiguation can be null; fromUtf8() then gives a null string, which matches none
        // of the cases below.
        const QString comment = QString::fromUtf8(disambiguation);
        if (comment == u"@item Font name" && source == u"Fixed")
            return u"Fest"_s;
        if (comment == u"@item Font foundry" && source == u"Misc")
            return u"Verschieden"_s;
        // The source text is not compared here, since this context string belongs to the template
        // alone. Round brackets instead of square ones make it visible that the translated
        // template was used.
        if (comment == u"@item Font name [foundry]")
            return u"%1 (%2)"_s;
        return QString();
    }
};

// Builds the expected result of createFontList() from the font database itself, so the tests don't
// depend on which fonts a machine has. A null keep takes every family.
QStringList sortedFamilies(bool (*keep)(const QString &))
{
    QStringList families;
    for (const QString &family : QFontDatabase::families()) {
        if (!keep || keep(family))
            families.append(family);
    }
    // The lists are compared element by element, so the order counts. A case-sensitive sort puts
    // upper-case letters before lower-case ones.
    families.sort(Qt::CaseSensitive);
    return families;
}
}

class TestUxFontChooser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds these slots by name: initTestCase() runs once before the tests, init() and
    // cleanup() run around each test and each of its data rows. A slot ending in _data supplies
    // the rows for the test of the same name.
    void initTestCase();
    void init();
    void cleanup();

    void splitsFamilyAndFoundry_data();
    void splitsFamilyAndFoundry();
    void displayNamesTranslateFamilyAndFoundryApart();
    void defaultStyleNames_data();
    void defaultStyleNames();
    void displayNameMapKeepsFirstRawName();
    void createFontListFilters_data();
    void createFontListFilters();

    void genericFamiliesComeFirst();
    void ownFamilyListTakesOddNames();
    void constructionFlags_data();
    void constructionFlags();
    void differenceBoxesEnableTheirColumns();
    void onlyFixedRefillsFamilyList();
    void defaultStyleNamesComeFirst();
    void customSizeShowsInNearestStandardRow();
    void bitmapFamilyListsOnlyItsSizes();
    void bitmapSpinBoxSnapsToListedSizes();
    void userPicksSignalFont();
    void familySwitchReportsOneFontAndShowsItsSize_data();
    void familySwitchReportsOneFontAndShowsItsSize();
    void oddFontsSelectSomething_data();
    void oddFontsSelectSomething();
    void fillingHiddenSizeListIsRefused();
    void sampleColoursAndText();
    void minimumVisibleRows();
    void columnsFollowLayoutDirection();
    void chooserIsAccessible();

    void dialogReturnsChosenFont();
    void dialogCancelKeepsFont();
    void dialogReportsDifferences();
    void requesterShowsFontOrSample();
    void requesterToolTipsNameTheTitle();
    void requesterOpensDialogFromLabelAndButton();
    void requesterIsAccessible();

private:
    // Set once by initTestCase() and not changed afterwards. Data rows can't show it by name, so
    // an empty family in them may stand for it.
    QString m_bitmapFamily;
};

void TestUxFontChooser::initTestCase()
{
    m_bitmapFamily = loadBitmapFonts();
    // A failure in initTestCase() keeps the test functions from running, so they can rely on a
    // non-empty family.
    QVERIFY2(!m_bitmapFamily.isEmpty(), "the X11 misc bitmap fonts (package xfonts-base) are needed");
}

void TestUxFontChooser::init()
{
    // The negative lookahead matches any warning except three complete messages of the platform
    // plugin, such as "This plugin does not support raise()". The inner $ makes the exception
    // exact: the same message with more text behind it still fails the test. A warning that a test
    // expects must be announced with ignoreMessage().
    QTest::failOnWarning(QRegularExpression(
        u"^(?!This plugin does not support (propagateSizeHints\\(\\)|raise\\(\\)|grabbing the keyboard)$)"_s));
}

void TestUxFontChooser::cleanup()
{
    // columnsFollowLayoutDirection() ends with right-to-left, and a failed check can leave a test
    // early, so the direction is reset here rather than in the test.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    // The event loop runs between the tries, which gives widgets waiting for deleteLater() time to
    // go. A widget that stays makes the test fail.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestUxFontChooser::splitsFamilyAndFoundry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("foundry");

    // The expected foundry is a null string, but QString compares null and empty as equal, so
    // either result passes.
    QTest::newRow("plain") << u"  Fixed "_s << u"Fixed"_s << QString();
    QTest::newRow("foundry") << u"Fixed [Misc]"_s << u"Fixed"_s << u"Misc"_s;
    QTest::newRow("spaces inside") << u"Fixed  [ Misc Co ]"_s << u"Fixed"_s << u"Misc Co"_s;
    // Without a closing bracket the foundry runs to the end of the name.
    QTest::newRow("unclosed") << u"Fixed [Misc"_s << u"Fixed"_s << u"Misc"_s;
    QTest::newRow("text after bracket") << u"Fixed [Misc] extra"_s << u"Fixed"_s << u"Misc"_s;
    QTest::newRow("brackets only") << u"[]"_s << QString() << QString();
    QTest::newRow("empty") << QString() << QString() << QString();
    // The first pair of brackets decides; "[C]" is dropped like the "extra" above.
    QTest::newRow("two foundries") << u"A [B] [C]"_s << u"A"_s << u"B"_s;
}

void TestUxFontChooser::splitsFamilyAndFoundry()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(QString, foundry);
    const auto [gotFamily, gotFoundry] = splitFamilyAndFoundry(name);
    QCOMPARE(gotFamily, family);
    QCOMPARE(gotFoundry, foundry);
}

// Checks the names first without and then with the translator, so that a difference can come only
// from the translation.
void TestUxFontChooser::displayNamesTranslateFamilyAndFoundryApart()
{
    QCOMPARE(displayFontName(u"Fixed [Misc]"_s), u"Fixed [Misc]"_s);
    QCOMPARE(displayFontName(u"Fixed"_s), u"Fixed"_s);
    FontNameTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QCOMPARE(displayFontName(u"Fixed [Misc]"_s), u"Fest (Verschieden)"_s);
    // The spaces have to be trimmed before the lookup, as the translator knows just "Fixed".
    QCOMPARE(displayFontName(u" Fixed "_s), u"Fest"_s);
    // A foundry without a translation keeps its own text, while the family and the template are
    // still translated.
    QCOMPARE(displayFontName(u"Fixed [Other]"_s), u"Fest (Other)"_s);
    // A "%1" that belongs to the font name must come through as text and not be taken for a
    // placeholder.
    QCOMPARE(displayFontName(u"Unknown %1"_s), u"Unknown %1"_s);
    // The translator lives on the stack. If a check above fails and returns early, the QTranslator
    // destructor removes it from the application instead.
    QCoreApplication::removeTranslator(&translator);
}

void TestUxFontChooser::defaultStyleNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isDefault");
    for (const QString &name : {u"Book"_s, u"Roman"_s, u"Normal"_s, u"Regular"_s})
        QTest::newRow(qPrintable(name)) << name << true;
    // The match is exact: other case, as in "regular", or a trailing space makes it a non-default
    // name. The "not " prefix also gives the row of the empty name a readable tag.
    for (const QString &name : {u"regular"_s, u"Bold"_s, u"Regular "_s, QString()})
        QTest::newRow(qPrintable(u"not " + name)) << name << false;
}

void TestUxFontChooser::defaultStyleNames()
{
    QFETCH(QString, text);
    QFETCH(bool, isDefault);
    QCOMPARE(isDefaultStyleName(text), isDefault);
}

// Display names are the keys and raw names the values. The second and third name both display as
// "Fixed [Misc]", so four names make three entries.
void TestUxFontChooser::displayNameMapKeepsFirstRawName()
{
    const UxFontNameMap map = displayFontNameMap({u"Zeta"_s, u"Fixed [Misc]"_s, u" Fixed [Misc] "_s, u"alpha"_s});
    QStringList keys;
    for (const auto &entry : map)
        keys.append(entry.first);
    // The order ignores case at first: "alpha" comes before "Fixed" and "Zeta", where a comparison
    // by character code would put it last.
    QCOMPARE(keys, QStringList({u"alpha"_s, u"Fixed [Misc]"_s, u"Zeta"_s}));
    // The raw name without the outer spaces came first in the input, so it is the one kept.
    QCOMPARE(map.at(u"Fixed [Misc]"_s), u"Fixed [Misc]"_s);
}

// The expected lists are made when the rows are built. That is after initTestCase(), so the bitmap
// family is already part of them.
void TestUxFontChooser::createFontListFilters_data()
{
    QTest::addColumn<uint>("criteria");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("all") << 0u << sortedFamilies(nullptr);
    QTest::newRow("fixed") << uint(UxFontChooser::FixedWidthCriterion)
                           << sortedFamilies([](const QString &f) { return QFontDatabase::isFixedPitch(f); });
    QTest::newRow("smooth") << uint(UxFontChooser::SmoothScalableCriterion)
                            << sortedFamilies([](const QString &f) { return QFontDatabase::isSmoothlyScalable(f); });
    QTest::newRow("bitmap scalable") << uint(UxFontChooser::ScalableCriterion) << sortedFamilies([](const QString &f) {
        return QFontDatabase::isBitmapScalable(f);
    });
    // With both criteria set, the expected list is that of the smooth criterion alone, not the
    // union or intersection of the two.
    QTest::newRow("smooth wins over bitmap scalable")
        << uint(UxFontChooser::ScalableCriterion | UxFontChooser::SmoothScalableCriterion)
        << sortedFamilies([](const QString &f) { return QFontDatabase::isSmoothlyScalable(f); });
    // No family is fixed and bitmap-scalable here: the list falls back to "fixed".
    QTest::newRow("fixed fallback") << uint(UxFontChooser::FixedWidthCriterion | UxFontChooser::ScalableCriterion)
                                    << QStringList{u"fixed"_s};
}

void TestUxFontChooser::createFontListFilters()
{
    QFETCH(uint, criteria);
    QFETCH(QStringList, expected);
    // The fallback row holds only where no family meets both criteria. Checking this first makes a
    // machine with such a font fail on the precondition and not on a puzzling list.
    // currentDataTag() is a char pointer, so the QByteArray makes this a comparison of text.
    if (QTest::currentDataTag() == QByteArray("fixed fallback")) {
        for (const QString &f : QFontDatabase::families())
            QVERIFY(!(QFontDatabase::isFixedPitch(f) && QFontDatabase::isBitmapScalable(f)));
    }
    QCOMPARE(UxFontChooser::createFontList(criteria), expected);
    // Independent of the row: the bitmap family passes the fixed-width filter and fails the smooth
    // one. The later bitmap tests build on both properties.
    QVERIFY(UxFontChooser::createFontList(UxFontChooser::FixedWidthCriterion).contains(m_bitmapFamily));
    QVERIFY(!UxFontChooser::createFontList(UxFontChooser::SmoothScalableCriterion).contains(m_bitmapFamily));
}

void TestUxFontChooser::genericFamiliesComeFirst()
{
    UxFontChooser chooser(UxFontChooser::DisplayFlags(), nullptr);
    ChooserParts parts(&chooser);
    QVERIFY(parts.complete());
    const QStringList shown = parts.texts(parts.family);
    // The three generic names have a fixed order of their own, which is not alphabetical: "Serif"
    // stands before "Monospace".
    QCOMPARE(shown.mid(0, 3), QStringList({u"Sans Serif"_s, u"Serif"_s, u"Monospace"_s}));
    QStringList rest = shown.mid(3);
    QStringList sorted = rest;
    // Sorting a copy with the comparison that the helpers provide and comparing it with the list
    // proves the order without naming installed fonts.
    std::sort(sorted.begin(), sorted.end(), UxLocaleAwareLess());
    QCOMPARE(rest, sorted);
    // Equal counts show that no family was lost by sharing a display name with another.
    QCOMPARE(shown.size(), QFontDatabase::families().size());

    // Without the generic names in the list, the map order holds from the start.
    chooser.setFontListItems({u"Zeta"_s, u"Serif"_s, u"beta"_s});
    // Only "Serif" is generic here and moves to the front; "beta" comes before "Zeta" although its
    // lower-case letter has the higher character code.
    QCOMPARE(parts.texts(parts.family), QStringList({u"Serif"_s, u"beta"_s, u"Zeta"_s}));
    chooser.setFontListItems({u"Zeta"_s, u"beta"_s});
    QCOMPARE(parts.texts(parts.family), QStringList({u"beta"_s, u"Zeta"_s}));
    // An empty list means the families of the font database again, not an empty family list.
    chooser.setFontListItems({});
    QCOMPARE(parts.texts(parts.family), shown);
}

void TestUxFontChooser::ownFamilyListTakesOddNames()
{
    UxFontChooser chooser(UxFontChooser::DisplayFlags(), nullptr);
    ChooserParts parts(&chooser);
    QSignalSpy selected(&chooser, &UxFontChooser::fontSelected);
    // Five names give four rows. "]" has no opening bracket and stays a plain name, and "Nowhere
    // [Nobody" is shown with its bracket closed.
    chooser.setFontListItems({u"DejaVu Sans [Misc]"_s, u"["_s, u"]["_s, u" "_s, u"Nowhere [Nobody"_s});
    // "[" and " " both have an empty display name: the first of them is kept.
    QCOMPARE(parts.texts(parts.family),
             QStringList({QString(), u"]"_s, u"DejaVu Sans [Misc]"_s, u"Nowhere [Nobody]"_s}));
    // Each row must lead to at least one style and one size, even the row with the empty name, for
    // which the font database has no family.
    for (int row = 0; row < parts.family->count(); ++row) {
        parts.family->setCurrentRow(row);
        QVERIFY(parts.style->count() >= 1);
        QVERIFY(parts.size->count() >= 1);
    }
    // Setting the row that is already current changes nothing and need not signal. With four rows,
    // at least three signals are therefore certain.
    QVERIFY(selected.size() >= parts.family->count() - 1);
    // A font of a family with a foundry finds the row of "family [".
    chooser.setFont(QFont(u"DejaVu Sans"_s, 12));
    QCOMPARE(parts.currentText(parts.family), u"DejaVu Sans [Misc]"_s);
}

// The columns after the flags tell whether there is a group box, whether the "only fixed" box
// shows, and whether the difference boxes take the place of the labels.
void TestUxFontChooser::constructionFlags_data()
{
    QTest::addColumn<UxFontChooser::DisplayFlags>("flags");
    QTest::addColumn<bool>("framed");
    QTest::addColumn<bool>("onlyFixedVisible");
    QTest::addColumn<bool>("boxesVisible");

    QTest::newRow("none") << UxFontChooser::DisplayFlags() << false << true << false;
    QTest::newRow("framed") << UxFontChooser::DisplayFlags(UxFontChooser::FramedDisplay) << true << true << false;
    QTest::newRow("only fixed") << UxFontChooser::DisplayFlags(UxFontChooser::OnlyFixedFonts) << false << false
                                << false;
    QTest::newRow("difference boxes") << UxFontChooser::DisplayFlags(UxFontChooser::DifferenceBoxes) << false << true
                                      << true;
}

void TestUxFontChooser::constructionFlags()
{
    QFETCH(UxFontChooser::DisplayFlags, flags);
    QFETCH(bool, framed);
    QFETCH(bool, onlyFixedVisible);
    QFETCH(bool, boxesVisible);

    QWidget window;
    // The window owns the chooser and deletes it when it goes out of scope.
    auto *chooser = new UxFontChooser(flags, &window);
    // isVisible() is true only when all ancestors are shown as well, so the window must be shown
    // before the visibility checks.
    window.show();
    ChooserParts parts(chooser);
    QVERIFY(parts.complete());
    auto *group = chooser->findChild<QGroupBox *>();
    // Without FramedDisplay the group box doesn't exist at all; it is not merely hidden.
    QCOMPARE(group != nullptr, framed);
    if (group)
        QCOMPARE(group->title(), u"Requested Font"_s);
    QCOMPARE(parts.onlyFixed->isVisible(), onlyFixedVisible);
    for (QCheckBox *box : {parts.familyBox, parts.styleBox, parts.sizeBox})
        QCOMPARE(box->isVisible(), boxesVisible);
    // Each column has either its label or its check box as a heading, never both, hence the
    // negation.
    for (const char *name : {"familyLabel", "styleLabel", "sizeLabel"})
        QCOMPARE(chooser->findChild<QLabel *>(QLatin1String(name))->isVisible(), !boxesVisible);
    QVERIFY(!chooser->findChild<QCheckBox *>(u"sizeIsRelativeCheckBox"_s)->isVisible());
    QVERIFY(chooser->findChild<QWidget *>(u"UxFontChooserWidget"_s));
    auto *sample = chooser->findChild<QTextEdit *>(u"sampleTextEdit"_s);
    QCOMPARE(sample->toPlainText(), u"The Quick Brown Fox Jumps Over The Lazy Dog"_s);
    QCOMPARE(sample->textCursor().position(), 0);
    // With rich text refused, pasted text can't bring its own font into the sample.
    QVERIFY(!sample->acceptRichText());
    QCOMPARE(chooser->sizeHint(), chooser->minimumSizeHint());
    // The size list starts with the focus, unless a difference box keeps it disabled.
    window.activateWindow();
    // Keyboard focus is given only within an active window, so the focus checks have to wait for
    // it.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // A disabled widget can't hold the focus. With the difference boxes it must be on some other
    // widget, and the first half of the condition makes sure that there is one.
    if (boxesVisible)
        QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget() != parts.size);
    else
        QTRY_COMPARE(QApplication::focusWidget(), parts.size);

    const QStringList families = parts.texts(parts.family);
    if (flags.testFlag(UxFontChooser::OnlyFixedFonts)) {
        for (const QString &family : families)
            QVERIFY2(QFontDatabase::isFixedPitch(family), qPrintable(family));
        // Compared without regard to case, because the system setting and the font list may spell
        // a family differently, as in "monospace" and "Monospace".
        QCOMPARE(chooser->font().family().toLower(),
                 QFontDatabase::systemFont(QFontDatabase::FixedFont).family().toLower());
    } else {
        QCOMPARE(families.size(), QFontDatabase::families().size());
        QCOMPARE(chooser->font().family(), QGuiApplication::font().family());
    }
    // The sample shows the chosen font.
    QCOMPARE(sample->font().family(), chooser->font().family());
}

// Follows the enabled state of the columns and the reported flags through one sequence, in which
// each step builds on the boxes checked before it.
void TestUxFontChooser::differenceBoxesEnableTheirColumns()
{
    UxFontChooser chooser(UxFontChooser::DifferenceBoxes, nullptr);
    ChooserParts parts(&chooser);
    // The element type is spelled out because the pointers are of different widget classes, from
    // which no common type would be deduced.
    for (QWidget *w :
         std::initializer_list<QWidget *>{parts.family, parts.style, parts.size, parts.spin, parts.onlyFixed})
        QVERIFY(!w->isEnabled());
    // No box is checked yet, so no difference is reported.
    QCOMPARE(chooser.fontDiffFlags(), UxFontChooser::FontDiffFlags());

    parts.familyBox->setChecked(true);
    QVERIFY(parts.family->isEnabled());
    // The "only fixed" box filters the family list, so it is enabled along with that column.
    QVERIFY(parts.onlyFixed->isEnabled());
    QVERIFY(!parts.style->isEnabled());
    QCOMPARE(chooser.fontDiffFlags(), UxFontChooser::FamilyDiff);
    parts.sizeBox->setChecked(true);
    QVERIFY(parts.size->isEnabled());
    // The size column consists of two widgets, the list and the spin box, and both have to follow
    // its check box.
    QVERIFY(parts.spin->isEnabled());
    QCOMPARE(chooser.fontDiffFlags(), UxFontChooser::FamilyDiff | UxFontChooser::SizeDiff);
    parts.styleBox->setChecked(true);
    QCOMPARE(chooser.fontDiffFlags(), UxFontChooser::FamilyDiff | UxFontChooser::StyleDiff | UxFontChooser::SizeDiff);
    // Unchecking takes back just this column; the flags for style and size stay.
    parts.familyBox->setChecked(false);
    QVERIFY(!parts.family->isEnabled());
    QCOMPARE(chooser.fontDiffFlags(), UxFontChooser::StyleDiff | UxFontChooser::SizeDiff);

    // Columns can be combined in one call. The style column is not named here and keeps its state.
    chooser.enableColumn(UxFontChooser::FamilyColumn | UxFontChooser::SizeColumn, false);
    QVERIFY(!parts.size->isEnabled());
    QVERIFY(!parts.spin->isEnabled());
    QVERIFY(parts.style->isEnabled());
    chooser.enableColumn(UxFontChooser::StyleColumn, false);
    QVERIFY(!parts.style->isEnabled());
    // The family box has been unchecked since the step above, yet the column becomes enabled:
    // enableColumn() works without regard to the check box.
    chooser.enableColumn(UxFontChooser::FamilyColumn, true);
    QVERIFY(parts.family->isEnabled());
}

void TestUxFontChooser::onlyFixedRefillsFamilyList()
{
    UxFontChooser chooser(UxFontChooser::DisplayFlags(), nullptr);
    ChooserParts parts(&chooser);
    const QStringList all = parts.texts(parts.family);
    QStringList fixed;
    for (const QString &family : all) {
        if (QFontDatabase::isFixedPitch(family))
            fixed.append(family);
    }
    // The test needs families of both kinds; otherwise the filtered list would be empty or equal
    // to the full one, and the checks below would prove nothing.
    QVERIFY(!fixed.isEmpty() && fixed.size() < all.size());

    // The second argument switches the filter. The family list is refilled in the same call and
    // the font must then be found in the new list.
    chooser.setFont(QFont(u"DejaVu Sans Mono"_s, 11), true);
    QCOMPARE(parts.texts(parts.family).size(), fixed.size());
    QCOMPARE(parts.currentText(parts.family), u"DejaVu Sans Mono"_s);
    chooser.setFont(QFont(u"DejaVu Sans Mono"_s, 11), false);
    QCOMPARE(parts.texts(parts.family), all);

    // The check box must have the same effect as the argument of setFont(), in both directions.
    parts.onlyFixed->setChecked(true);
    QCOMPARE(parts.texts(parts.family).size(), fixed.size());
    parts.onlyFixed->setChecked(false);
    QCOMPARE(parts.texts(parts.family), all);
}

void TestUxFontChooser::defaultStyleNamesComeFirst()
{
    UxFontChooser chooser(UxFontChooser::DisplayFlags(), nullptr);
    ChooserParts parts(&chooser);
    chooser.setFont(QFont(u"DejaVu Sans"_s, 10));
    // Expected are the styles in database order with "Book" moved to the front. Bold, Book,
    // Oblique, for example, becomes Book, Bold, Oblique.
    const QStringList styles = QFontDatabase::styles(u"DejaVu Sans"_s);
    QStringList expected = styles;
    expected.removeAll(u"Book"_s);
    expected.prepend(u"Book"_s);
    QCOMPARE(parts.texts(parts.style), expected);
    QCOMPARE(parts.currentText(parts.style), u"Book"_s);

    // A font with a style name selects that style's row by its key.
    QFont bold = QFontDatabase::font(u"DejaVu Sans"_s, u"Bold"_s, 12);
    chooser.setFont(bold);
    QCOMPARE(parts.currentText(parts.style), u"Bold"_s);
    QCOMPARE(chooser.font().weight(), QFont::Bold);
    QCOMPARE(chooser.font().pointSize(), 12);

    // Fonts of generic families have no style names; Normal is the first row.
    chooser.setFont(QFont(u"Serif"_s, 10));
    QCOMPARE(parts.texts(parts.style), QStringList({u"Normal"_s, u"Italic"_s, u"Oblique"_s}));
    QCOMPARE(parts.currentText(parts.style), u"Normal"_s);
    QFont italic(u"Serif"_s, 10);
    // No style name is set here, so the row has to be found through the italic property of the
    // font.
    italic.setItalic(true);
    chooser.setFont(italic);
    QCOMPARE(parts.currentText(parts.style), u"Italic"_s);
    QVERIFY(chooser.font().italic());
}

// The size list has a fixed number of rows. A size that is not among them borrows the nearest row
// and replaces its text, and the row gets its standard text back when the size changes.
void TestUxFontChooser::customSizeShowsInNearestStandardRow()
{
    UxFontChooser chooser(UxFontChooser::DisplayFlags(), nullptr);
    ChooserParts parts(&chooser);
    QFont font(u"DejaVu Serif"_s);
    font.setPointSizeF(10.5);
    chooser.setFont(font);

    // 10.5 is 0.5 away from both 10 and 11. The first of the two takes it, so this row read "10"
    // before, the next one still reads "11", and "10" is gone from the list.
    const int row10 = parts.texts(parts.size).indexOf(u"10.5"_s);
    QVERIFY(row10 >= 0);
    QCOMPARE(parts.size->item(row10 + 1)->text(), u"11"_s);
    QCOMPARE(parts.size->currentRow(), row10);
    QCOMPARE(parts.spin->value(), 10.5);
    QCOMPARE(chooser.font().pointSizeF(), 10.5);
    QVERIFY(!parts.texts(parts.size).contains(u"10"_s));

    // Picking a standard size gives the row its standard text back.
    const int row12 = parts.texts(parts.size).indexOf(u"12"_s);
    parts.size->setCurrentRow(row12);
    QCOMPARE(parts.size->item(row10)->text(), u"10"_s);
    QCOMPARE(chooser.font().pointSizeF(), 12.0);
    QCOMPARE(parts.spin->value(), 12.0);
    // Still 28 rows: a custom size changes the text of a row but never adds one.
    QCOMPARE(parts.texts(parts.size).size(), 28);

    // Another custom size and then one more: only one row ever shows a custom text. Of two
    // equally near rows the first takes it (21 goes into the row of 20).
    font.setPointSizeF(23.5);
    chooser.setFont(font);
    QCOMPARE(parts.currentText(parts.size), u"23.5"_s);
    QVERIFY(!parts.texts(parts.size).contains(u"24"_s));
    font.setPointSizeF(21);
    chooser.setFont(font);
    QCOMPARE(parts.currentText(parts.size), u"21"_s);
    // Index 16 is the row of 20, now showing "21". The "24" two rows further on shows that the row
    // used for 23.5 has its standard text again.
    QCOMPARE(parts.texts(parts.size).mid(16, 4), QStringList({u"21"_s, u"22"_s, u"24"_s, u"26"_s}));
    QCOMPARE(parts.texts(parts.size).size(), 28);

    // The spin box moves the custom row along.
    parts.spin->setValue(30);
    QCOMPARE(chooser.font().pointSizeF(), 30.0);
    QVERIFY(parts.texts(parts.size).contains(u"30"_s));
    // The spin box has to clear the earlier custom text just as setFont() does, or two rows would
    // show custom sizes.
    QVERIFY(!parts.texts(parts.size).contains(u"21"_s));
}

void TestUxFontChooser::bitmapFamilyListsOnlyItsSizes()
{
    UxFontChooser chooser(UxFontChooser::DisplayFlags(), nullptr);
    ChooserParts parts(&chooser);
    // A smoothly scalable family would get the standard sizes instead, and the test would miss the
    // path it is meant for.
    QVERIFY(!QFontDatabase::isSmoothlyScalable(m_bitmapFamily));
    chooser.setFont(QFont(m_bitmapFamily, 11));
    QCOMPARE(parts.currentText(parts.family), m_bitmapFamily);

    // The sizes belong to a family and a style together, so the style that the chooser picked is
    // used for the query.
    const QString style = parts.currentText(parts.style);
    QStringList expected;
    for (int size : QFontDatabase::smoothSizes(m_bitmapFamily, style))
        expected.append(QString::number(size));
    // With a single size the checks for the nearest size would pass trivially.
    QVERIFY(expected.size() >= 2);
    QCOMPARE(parts.texts(parts.size), expected);
    // currentText() is empty when no row is current, and the list has no such text, so this also
    // checks that a row is selected.
    QVERIFY(parts.texts(parts.size).contains(parts.currentText(parts.size)));

    // A size the family does not have shows the nearest listed one, without a custom row.
    chooser.setFont(QFont(m_bitmapFamily, 13));
    QCOMPARE(parts.texts(parts.size), expected);
}

// A bitmap family exists only in its listed sizes, so a typed value in between moves on in the
// direction of the change. With sizes 8, 10 and 13, say, going from 8 to 8.5 ends at 10, and going
// from 13 to 12.5 ends at 10 as well.
void TestUxFontChooser::bitmapSpinBoxSnapsToListedSizes()
{
    UxFontChooser chooser(UxFontChooser::DisplayFlags(), nullptr);
    ChooserParts parts(&chooser);
    chooser.setFont(QFont(m_bitmapFamily, 10));
    const QStringList sizes = parts.texts(parts.size);
    // Three sizes keep the last but one apart from the first, so that a single step down can be
    // told from a jump to the start.
    QVERIFY(sizes.size() >= 3);
    const double first = sizes.at(0).toDouble();
    const double second = sizes.at(1).toDouble();
    const double last = sizes.constLast().toDouble();
    // The direction of a step is judged from the value before it, so the test starts from a known
    // row.
    parts.size->setCurrentRow(0);
    QCOMPARE(parts.spin->value(), first);

    // Up by a step: the first listed size at or above the new value.
    parts.spin->setValue(first + 0.5);
    // The spin box itself is corrected to the listed size; it doesn't keep the 0.5.
    QCOMPARE(parts.spin->value(), second);
    QCOMPARE(parts.size->currentRow(), 1);
    QCOMPARE(chooser.font().pointSizeF(), second);

    // Beyond the largest size: the last row.
    parts.spin->setValue(last + 40);
    QCOMPARE(parts.spin->value(), last);
    QCOMPARE(parts.size->currentRow(), sizes.size() - 1);

    // Down: the first listed size at or below the new value.
    parts.spin->setValue(last - 0.5);
    QCOMPARE(parts.spin->value(), sizes.at(sizes.size() - 2).toDouble());
    // If no listed size is at or below the new value, the smallest one is taken.
    parts.spin->setValue(1);
    QCOMPARE(parts.spin->value(), first);
    QCOMPARE(parts.size->currentRow(), 0);
    // The snapping must leave the row texts alone: a bitmap family gets no custom row.
    QCOMPARE(parts.texts(parts.size), sizes);
}

// A row set by code sends the same list signals as a click, so setCurrentRow() stands for the user
// here.
void TestUxFontChooser::userPicksSignalFont()
{
    UxFontChooser chooser(UxFontChooser::DisplayFlags(), nullptr);
    ChooserParts parts(&chooser);
    auto *sample = chooser.findChild<QTextEdit *>(u"sampleTextEdit"_s);
    QSignalSpy selected(&chooser, &UxFontChooser::fontSelected);

    parts.family->setCurrentRow(parts.texts(parts.family).indexOf(u"DejaVu Serif"_s));
    // Picking a family may refill the style and size lists too, but must be reported as one
    // choice.
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.last().at(0).value<QFont>().family(), u"DejaVu Serif"_s);
    QCOMPARE(chooser.font().family(), u"DejaVu Serif"_s);
    QCOMPARE(sample->font().family(), u"DejaVu Serif"_s);

    // The spy is not cleared, so the count goes on from the family pick.
    parts.style->setCurrentRow(parts.texts(parts.style).indexOf(u"Bold Italic"_s));
    QCOMPARE(selected.size(), 2);
    QCOMPARE(chooser.font().weight(), QFont::Bold);
    QVERIFY(chooser.font().italic());

    // The chosen style is kept for the next family that has it.
    parts.family->setCurrentRow(parts.texts(parts.family).indexOf(u"DejaVu Serif Condensed"_s));
    QCOMPARE(parts.currentText(parts.style), u"Bold Italic"_s);
    // A family without it falls back to Oblique for Italic, or the first row.
    parts.family->setCurrentRow(parts.texts(parts.family).indexOf(u"DejaVu Sans Mono"_s));
    // The family has no "Bold Italic", so the part "Italic" is exchanged for "Oblique" and the
    // weight is kept.
    QCOMPARE(parts.currentText(parts.style), u"Bold Oblique"_s);

    parts.size->setCurrentRow(parts.texts(parts.size).indexOf(u"18"_s));
    QCOMPARE(chooser.font().pointSizeF(), 18.0);
    QCOMPARE(sample->font().pointSizeF(), 18.0);
    QCOMPARE(chooser.property("font").value<QFont>(), chooser.font());
}

// The rows cover the changes between the two kinds of size list: from standard sizes to bitmap
// sizes, back again, and between two families with standard sizes, with and without a custom size.
void TestUxFontChooser::familySwitchReportsOneFontAndShowsItsSize_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<double>("size");
    QTest::addColumn<QString>("to");

    // An empty family stands for the bitmap family.
    QTest::newRow("custom size to bitmap sizes") << u"DejaVu Serif"_s << 10.5 << QString();
    QTest::newRow("large size to bitmap sizes") << u"DejaVu Serif"_s << 48.0 << QString();
    // 13 need not be a listed size of the bitmap family, so the chooser may start this row from
    // the nearest one.
    QTest::newRow("bitmap to standard sizes") << QString() << 13.0 << u"DejaVu Sans"_s;
    QTest::newRow("standard sizes kept") << u"DejaVu Serif"_s << 12.0 << u"DejaVu Sans"_s;
    QTest::newRow("custom size kept") << u"DejaVu Serif"_s << 10.5 << u"DejaVu Sans"_s;
}

// The size list and spin box a family switch leaves behind show the size of the font it
// reports, and it reports that font once.
void TestUxFontChooser::familySwitchReportsOneFontAndShowsItsSize()
{
    QFETCH(QString, from);
    QFETCH(double, size);
    QFETCH(QString, to);
    if (from.isEmpty())
        from = m_bitmapFamily;
    if (to.isEmpty())
        to = m_bitmapFamily;

    UxFontChooser chooser(UxFontChooser::DisplayFlags(), nullptr);
    ChooserParts parts(&chooser);
    QFont font(from);
    font.setPointSizeF(size);
    chooser.setFont(font);
    QCOMPARE(parts.currentText(parts.family), from);
    // Created after setFont(), so that only signals caused by the switch are counted.
    QSignalSpy selected(&chooser, &UxFontChooser::fontSelected);

    parts.family->setCurrentRow(parts.texts(parts.family).indexOf(to));
    // Refilling the style and size lists changes their current rows as well; those steps in
    // between must not get out as extra signals.
    QCOMPARE(selected.size(), 1);
    const QFont chosen = chooser.font();
    QCOMPARE(selected.constFirst().at(0).value<QFont>(), chosen);
    QCOMPARE(chosen.family(), to);
    // Spin box, current row and font must agree on one size. Which size that is stays open, as a
    // bitmap family may not have the one set before.
    QCOMPARE(parts.spin->value(), chosen.pointSizeF());
    QCOMPARE(parts.currentText(parts.size).toDouble(), chosen.pointSizeF());
    // In Qt's item views the current item and the selection are separate states, and refilling a
    // list can move one without the other.
    QCOMPARE(parts.size->selectedItems(), QList<QListWidgetItem *>({parts.size->currentItem()}));
}

// Fonts that match no row exactly, or whose size is missing or far outside the list.
void TestUxFontChooser::oddFontsSelectSomething_data()
{
    QTest::addColumn<QFont>("font");
    QFont unknown(u"No Such Family 4711"_s, 12);
    // The braces matter: with round brackets this line would declare a function.
    QFont empty{QString()};
    // The name is all foundry; the family part in front of the bracket is empty.
    QFont bracket(u"[Misc]"_s, 10);
    QFont pixels(u"DejaVu Sans"_s);
    // For a font sized in pixels pointSizeF() returns -1, so the chooser has to find a point size
    // in some other way.
    pixels.setPixelSize(17);
    QFont huge(u"DejaVu Sans"_s);
    huge.setPointSizeF(5000);
    QFont tiny(u"DejaVu Sans"_s);
    tiny.setPointSizeF(0.5);
    QFont oddStyle(u"DejaVu Sans"_s, 10);
    // The family exists but has no style of this name.
    oddStyle.setStyleName(u"Wobbly"_s);
    QTest::newRow("unknown family") << unknown;
    QTest::newRow("empty family") << empty;
    QTest::newRow("brackets") << bracket;
    QTest::newRow("pixel size") << pixels;
    QTest::newRow("huge") << huge;
    QTest::newRow("tiny") << tiny;
    QTest::newRow("unknown style") << oddStyle;
}

// Doesn't prescribe which row is chosen, only that all three lists have a current one and that the
// size is usable.
void TestUxFontChooser::oddFontsSelectSomething()
{
    QFETCH(QFont, font);
    UxFontChooser chooser(UxFontChooser::DisplayFlags(), nullptr);
    ChooserParts parts(&chooser);
    chooser.setFont(font);
    QVERIFY(parts.family->currentRow() >= 0);
    QVERIFY(parts.style->currentRow() >= 0);
    QVERIFY(parts.size->currentRow() >= 0);
    // Catches the -1 of the font sized in pixels if it is passed on unchanged.
    QVERIFY(chooser.font().pointSizeF() > 0);
    QVERIFY(parts.spin->value() >= parts.spin->minimum());
}

void TestUxFontChooser::fillingHiddenSizeListIsRefused()
{
    UxFontChooser chooser(UxFontChooser::DisplayFlags(), nullptr);
    ChooserParts parts(&chooser);
    const QStringList sizes = parts.texts(parts.size);
    parts.size->hide();
    // Must come before the family change. init() makes every other warning a failure, and an
    // announced message that doesn't arrive fails the test too.
    QTest::ignoreMessage(QtWarningMsg, "Trying to fill the font size listwidget, but the widget is hidden.");
    parts.family->setCurrentRow(parts.texts(parts.family).indexOf(u"DejaVu Serif"_s));
    // The new family must leave the old size rows in place, neither emptied nor refilled.
    QCOMPARE(parts.texts(parts.size), sizes);
}

void TestUxFontChooser::sampleColoursAndText()
{
    UxFontChooser chooser(UxFontChooser::DisplayFlags(), nullptr);
    QCOMPARE(chooser.color(), QColor(Qt::black));
    QCOMPARE(chooser.backgroundColor(), QColor(Qt::white));
    auto *sample = chooser.findChild<QTextEdit *>(u"sampleTextEdit"_s);
    chooser.setSampleText(u"Jackdaws love my big sphinx"_s);
    QCOMPARE(chooser.sampleText(), u"Jackdaws love my big sphinx"_s);
    chooser.setColor(QColor(Qt::darkRed));
    chooser.setBackgroundColor(QColor(0, 0, 160));
    QCOMPARE(chooser.color(), QColor(Qt::darkRed));
    QCOMPARE(chooser.property("backgroundColor").value<QColor>(), QColor(0, 0, 160));
    // Reads the Active group of the palette, which is why the window is activated below before its
    // pixels are checked.
    QCOMPARE(sample->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::darkRed));

    chooser.resize(700, 500);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    chooser.activateWindow();
    sample->setFocus();
    QTRY_VERIFY(sample->hasFocus());
    // Grabbing the viewport leaves out the frame and scroll bars, so the corner pixel belongs to
    // the text area.
    const QImage image = sample->viewport()->grab().toImage();
    // Past the text, the sample is painted in the background colour; the text in its colour.
    QCOMPARE(image.pixelColor(image.width() - 3, image.height() - 3), QColor(0, 0, 160));
    // Smoothed glyph edges mix text and background colour, so one pixel in the pure text colour is
    // enough. The left half will do, since the text starts there.
    bool textPainted = false;
    for (int y = 0; y < image.height() && !textPainted; ++y) {
        for (int x = 0; x < image.width() / 2 && !textPainted; ++x)
            textPainted = image.pixelColor(x, y) == QColor(Qt::darkRed);
    }
    QVERIFY(textPainted);

    // Done while the chooser is shown; in a hidden window isVisible() would be false in either
    // case.
    chooser.setSampleBoxVisible(false);
    QVERIFY(!sample->isVisible());
    chooser.setSampleBoxVisible(true);
    QVERIFY(sample->isVisible());
}

void TestUxFontChooser::minimumVisibleRows()
{
    UxFontChooser chooser(UxFontChooser::DisplayFlags(), nullptr);
    ChooserParts parts(&chooser);
    // Height of the horizontal scroll bar, plus the rows, plus the frame above and below. With a
    // scroll bar of 14, a line spacing of 17 and a frame of 1, four rows need 14 + 68 + 2 = 84
    // pixels.
    const auto expected = [](const QListWidget *list, int rows) {
        return list->horizontalScrollBar()->sizeHint().height() + rows * list->fontMetrics().lineSpacing()
            + 2 * list->frameWidth();
    };
    QCOMPARE(parts.family->minimumHeight(), expected(parts.family, 4));
    chooser.setMinVisibleItems(9);
    for (QListWidget *list : {parts.family, parts.style, parts.size})
        QCOMPARE(list->minimumHeight(), expected(list, 9));
    // A negative count brings back the default of four rows; it is not used in the calculation.
    chooser.setMinVisibleItems(-3);
    QCOMPARE(parts.size->minimumHeight(), expected(parts.size, 4));
    // The family list is wide enough for its longest name.
    const QFontMetrics metrics = parts.family->fontMetrics();
    for (const QString &name : parts.texts(parts.family))
        QVERIFY(parts.family->minimumWidth() > metrics.horizontalAdvance(name));
}

void TestUxFontChooser::columnsFollowLayoutDirection()
{
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        // Set before the chooser is built, so that it is laid out in this direction from the
        // start. cleanup() resets it.
        QApplication::setLayoutDirection(direction);
        UxFontChooser chooser(UxFontChooser::DisplayFlags(), nullptr);
        ChooserParts parts(&chooser);
        chooser.resize(800, 600);
        chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        // The positions are mapped to the chooser, as x() alone would be relative to the direct
        // parent of each list.
        const int familyX = parts.family->mapTo(&chooser, QPoint(0, 0)).x();
        const int sizeX = parts.size->mapTo(&chooser, QPoint(0, 0)).x();
        // The family list must be to the left of the size list exactly when the direction is left
        // to right.
        QCOMPARE(familyX < sizeX, direction == Qt::LeftToRight);
        QVERIFY(!parts.family->geometry().intersects(parts.style->geometry()));
    }
}

void TestUxFontChooser::chooserIsAccessible()
{
    UxFontChooser chooser(UxFontChooser::DisplayFlags(), nullptr);
    chooser.setFont(QFont(u"DejaVu Serif"_s, 14));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&chooser);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Grouping);
    QCOMPARE(iface->text(QAccessible::Name), u"Font chooser"_s);
    // The value joins family, style and size, so a screen reader can tell the chosen font without
    // visiting the lists.
    QCOMPARE(iface->text(QAccessible::Value), u"DejaVu Serif, Book, 14"_s);
    QVERIFY(iface->valueInterface());
    chooser.setAccessibleName(u"Heading font"_s);
    // The same interface object is asked again: a name set by the application replaces the
    // built-in one at once.
    QCOMPARE(iface->text(QAccessible::Name), u"Heading font"_s);

    ChooserParts parts(&chooser);
    // The size list and the spin box share a name, since both set the same value.
    const QList<QPair<QWidget *, QString>> named{
        {parts.family, u"Font"_s}, {parts.style, u"Font style"_s}, {parts.size, u"Size"_s}, {parts.spin, u"Size"_s}};
    for (const auto &[widget, name] : named) {
        QAccessibleInterface *child = QAccessible::queryAccessibleInterface(widget);
        QCOMPARE(child->text(QAccessible::Name), name);
    }
    QAccessibleInterface *familyList = QAccessible::queryAccessibleInterface(parts.family);
    QCOMPARE(familyList->role(), QAccessible::List);
    QVERIFY(familyList->childCount() > 3);
}

void TestUxFontChooser::dialogReturnsChosenFont()
{
    QFont font(u"DejaVu Sans"_s, 13);
    // The handler gets the open dialog while getFont() is still waiting, and has to close it for
    // the call to return.
    ModalAnswer::when([](QWidget *dialog) {
        QCOMPARE(dialog->objectName(), u"Font Selector"_s);
        QCOMPARE(dialog->windowTitle(), u"Select Font"_s);
        auto *chooser = dialog->findChild<UxFontChooser *>(u"fontChooser"_s);
        QVERIFY(chooser);
        QVERIFY(!chooser->findChild<QCheckBox *>(u"familyCheckBox"_s)->isVisible());
        ChooserParts parts(chooser);
        parts.family->setCurrentRow(ChooserParts::texts(parts.family).indexOf(u"DejaVu Serif"_s));
        parts.style->setCurrentRow(ChooserParts::texts(parts.style).indexOf(u"Book"_s));
        // Clicks the real button to check that it is connected; other handlers here call accept()
        // directly.
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    // The font is both input and output: it goes in as DejaVu Sans 13 and comes back as DejaVu
    // Serif, with the size of 13 that the handler didn't touch.
    QCOMPARE(UxFontChooserDialog::getFont(font), int(QDialog::Accepted));
    QVERIFY(ModalAnswer::wasAnswered());
    QCOMPARE(font.family(), u"DejaVu Serif"_s);
    QCOMPARE(font.pointSize(), 13);
    QCOMPARE(font.weight(), QFont::Normal);
    // "Book" is a default style name and goes.
    QCOMPARE(font.styleName(), QString());

    QFont bold(u"DejaVu Serif"_s, 12);
    ModalAnswer::when([](QWidget *dialog) {
        ChooserParts parts(dialog->findChild<UxFontChooser *>());
        parts.style->setCurrentRow(ChooserParts::texts(parts.style).indexOf(u"Bold"_s));
        static_cast<QDialog *>(dialog)->accept();
    });
    QCOMPARE(UxFontChooserDialog::getFont(bold), int(QDialog::Accepted));
    // In contrast to "Book", a style that is not a default one keeps its name in the returned
    // font.
    QCOMPARE(bold.styleName(), u"Bold"_s);
}

void TestUxFontChooser::dialogCancelKeepsFont()
{
    QFont font(u"DejaVu Sans"_s, 13);
    const QFont before = font;
    ModalAnswer::when([](QWidget *dialog) {
        ChooserParts parts(dialog->findChild<UxFontChooser *>());
        // Changes the choice first, so that the cancel has something to discard.
        parts.family->setCurrentRow(ChooserParts::texts(parts.family).indexOf(u"DejaVu Serif"_s));
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    });
    QCOMPARE(UxFontChooserDialog::getFont(font), int(QDialog::Rejected));
    QCOMPARE(font, before);

    // A dialog deleted while it runs (with its parent) returns without touching the font.
    auto *parent = new QWidget;
    // Deleting the parent takes the dialog with it while getFont() is still running, so getFont()
    // must not touch the dialog afterwards. The pointer is not valid after this and is only passed
    // in before.
    ModalAnswer::when([parent](QWidget *) { delete parent; });
    QCOMPARE(UxFontChooserDialog::getFont(font, UxFontChooser::DisplayFlags(), parent), int(QDialog::Rejected));
    QCOMPARE(font, before);
}

void TestUxFontChooser::dialogReportsDifferences()
{
    QFont font(u"DejaVu Sans"_s, 10);
    UxFontChooser::FontDiffFlags diff;
    ModalAnswer::when([](QWidget *dialog) {
        auto *chooser = dialog->findChild<UxFontChooser *>();
        ChooserParts parts(chooser);
        QVERIFY(parts.familyBox->isVisible());
        QVERIFY(!parts.onlyFixed->isVisible());
        // A difference column is disabled until its box is checked, so this comes before picking a
        // size.
        parts.sizeBox->setChecked(true);
        parts.size->setCurrentRow(ChooserParts::texts(parts.size).indexOf(u"14"_s));
        static_cast<QDialog *>(dialog)->accept();
    });
    // Only OnlyFixedFonts is passed, yet the handler finds the difference boxes visible:
    // getFontDiff() shows them by itself.
    QCOMPARE(UxFontChooserDialog::getFontDiff(font, diff, UxFontChooser::OnlyFixedFonts), int(QDialog::Accepted));
    QCOMPARE(diff, UxFontChooser::SizeDiff);
    QCOMPARE(font.pointSize(), 14);
    // The family comes from the fixed-width list although the font passed in was DejaVu Sans. Only
    // the size was marked, so the flags, not the font, tell the caller what to apply.
    QVERIFY(QFontDatabase::isFixedPitch(font.family()));

    // The dialog object relays the chooser's signal.
    UxFontChooserDialog dialog(UxFontChooser::DisplayFlags(), nullptr);
    QSignalSpy selected(&dialog, &UxFontChooserDialog::fontSelected);
    dialog.setFont(QFont(u"DejaVu Serif"_s, 20));
    // The number of signals from setFont() is left open; the check is that the dialog passes at
    // least one on.
    QVERIFY(selected.size() >= 1);
    QCOMPARE(dialog.font().family(), u"DejaVu Serif"_s);
    QCOMPARE(dialog.font().pointSize(), 20);
}

void TestUxFontChooser::requesterShowsFontOrSample()
{
    UxFontRequester requester(nullptr);
    QVERIFY(!requester.isFixedOnly());
    QSignalSpy selected(&requester, &UxFontRequester::fontSelected);
    requester.setFont(QFont(u"DejaVu Sans"_s, 10));
    // The requester signals a font set by code too, unlike the cancelled dialog further down.
    QCOMPARE(selected.size(), 1);
    QCOMPARE(requester.label()->text(), u"DejaVu Sans 10"_s);
    QCOMPARE(requester.label()->font().family(), u"DejaVu Sans"_s);
    QFont half(u"DejaVu Serif"_s);
    // The half point must show in the label, so the size can't be taken from the integer
    // pointSize().
    half.setPointSizeF(10.5);
    requester.setFont(half, true);
    QVERIFY(requester.isFixedOnly());
    QCOMPARE(requester.label()->text(), u"DejaVu Serif 10.5"_s);
    QFont pixels(u"DejaVu Serif"_s);
    // pointSize() is -1 for this font, so the label has to show the pixel size instead.
    pixels.setPixelSize(17);
    requester.setFont(pixels);
    QCOMPARE(requester.label()->text(), u"DejaVu Serif 17"_s);

    requester.setSampleText(u"Heading"_s);
    QCOMPARE(requester.sampleText(), u"Heading"_s);
    QCOMPARE(requester.label()->text(), u"Heading"_s);
    // An empty sample text means that the label describes the font again, not that it is blank.
    requester.setSampleText(QString());
    QCOMPARE(requester.label()->text(), u"DejaVu Serif 17"_s);
    QCOMPARE(requester.button()->text(), QString());
    // Focus given to the requester goes on to the button, which keyboard users need to open the
    // dialog.
    QCOMPARE(requester.focusProxy(), requester.button());
    QCOMPARE(requester.label()->frameStyle(), int(QFrame::StyledPanel | QFrame::Sunken));
}

void TestUxFontChooser::requesterToolTipsNameTheTitle()
{
    UxFontRequester requester(nullptr);
    QCOMPARE(requester.button()->toolTip(), u"Choose font…"_s);
    QCOMPARE(requester.label()->toolTip(), u"Preview of the selected font"_s);
    QCOMPARE(requester.label()->whatsThis(),
             u"This is a preview of the selected font. You can change it by clicking the \"Choose Font...\" button."_s);
    // The title goes into both help texts; an empty one brings back the wording without a title,
    // as the last check shows.
    requester.setTitle(u"Heading"_s);
    QCOMPARE(requester.title(), u"Heading"_s);
    QCOMPARE(requester.label()->toolTip(), u"Preview of the \"Heading\" font"_s);
    QCOMPARE(
        requester.label()->whatsThis(),
        u"This is a preview of the \"Heading\" font. You can change it by clicking the \"Choose Font...\" button."_s);
    requester.setTitle(QString());
    QCOMPARE(requester.label()->toolTip(), u"Preview of the selected font"_s);
}

void TestUxFontChooser::requesterOpensDialogFromLabelAndButton()
{
    QWidget window;
    auto *requester = new UxFontRequester(&window, true);
    requester->setFont(QFont(u"DejaVu Sans Mono"_s, 10), true);
    window.resize(300, 60);
    // The window has no layout, so the requester is sized by hand to make room for the click at
    // (5, 5) on the label.
    requester->resize(300, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Created after setFont(), whose signal would otherwise be counted.
    QSignalSpy selected(requester, &UxFontRequester::fontSelected);

    // Clicking the label opens the dialog; cancelling emits nothing.
    bool fixedOnly = false;
    QWidget *dialogParent = nullptr;
    // Capturing by reference works because the handler runs during the mouseClick() below, while
    // these variables still exist.
    ModalAnswer::when([&](QWidget *dialog) {
        fixedOnly = !dialog->findChild<QCheckBox *>(u"onlyFixedCheckBox"_s)->isVisible();
        dialogParent = dialog->parentWidget();
        static_cast<QDialog *>(dialog)->reject();
    });
    QTest::mouseClick(requester->label(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(ModalAnswer::wasAnswered());
    QVERIFY(fixedOnly);
    // The dialog belongs to the window around the requester and not to the requester itself.
    QCOMPARE(dialogParent, &window);
    // The cancelled dialog must leave the requester silent, so the count stays at 0 for the
    // following steps too.
    QCOMPARE(selected.size(), 0);

    // Other buttons do nothing.
    QTest::mouseClick(requester->label(), Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(selected.size(), 0);

    // The button opens it too; accepting reports the new font.
    ModalAnswer::when([](QWidget *dialog) {
        ChooserParts parts(dialog->findChild<UxFontChooser *>());
        parts.size->setCurrentRow(ChooserParts::texts(parts.size).indexOf(u"16"_s));
        static_cast<QDialog *>(dialog)->accept();
    });
    QTest::mouseClick(requester->button(), Qt::LeftButton);
    QVERIFY(ModalAnswer::wasAnswered());
    // The first signal of the whole sequence, since the cancelled dialog and the right click sent
    // none.
    QCOMPARE(selected.size(), 1);
    QCOMPARE(requester->font().pointSize(), 16);
    QCOMPARE(requester->label()->text(), u"DejaVu Sans Mono 16"_s);
}

void TestUxFontChooser::requesterIsAccessible()
{
    UxFontRequester requester(nullptr);
    requester.setFont(QFont(u"DejaVu Serif"_s, 12));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&requester);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Grouping);
    QCOMPARE(iface->text(QAccessible::Name), u"Font"_s);
    // The style reads "Normal" here, where the chooser names the same family's style "Book": the
    // requester has no style list to take a name from.
    QCOMPARE(iface->text(QAccessible::Value), u"DejaVu Serif, Normal, 12"_s);
    QCOMPARE(iface->text(QAccessible::Description), u"Preview of the selected font"_s);
    requester.setTitle(u"Body text"_s);
    QCOMPARE(iface->text(QAccessible::Name), u"Body text"_s);

    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(requester.button());
    QCOMPARE(button->role(), QAccessible::Button);
    // The button has no text of its own, so it needs this name to be recognisable to a screen
    // reader.
    QCOMPARE(button->text(QAccessible::Name), u"Choose font…"_s);
    // The press action lets assistive tools use the button without a mouse.
    QVERIFY(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

// QTEST_MAIN creates the application object that widgets need. The .moc file is included below
// because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestUxFontChooser)
#include "tst_uxfontchooser.moc"
