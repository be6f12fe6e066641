/*
 * Checks the answers of UxCharSelectData, the character database behind a character picker,
 * against fixed expectations. Data-driven pairs feed tables of code points or search texts to one
 * query each, mostly through the shared instance, whose loaded file and index carry over from one
 * test to the next. Tests that need an unloaded, rejected or hand-made file create their own
 * object, and CharSelectDataFixture builds the bytes for the hand-made ones. The search tests
 * compare three routes to the same answer: exact readings of the text as a code point, the prefix
 * index, and a scan of the file while the index is not ready.
 */
#include "charselect/uxcharselectdata.h"
#include "charselectdatafixture.h"

#include <QApplication>
#include <QFont>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

// QTest runs the private slots in the order of their declaration. The shared instance may
// therefore already be loaded when a test starts, and a test that depends on the unloaded state
// must use an object of its own.
class TestUxCharSelectData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each test function and each data row. A widget left open would fail the row that
    // left it rather than disturb a later one.
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }
    void init();

    // QTest finds the table of a data-driven test by name: a slot called X is fed by X_data.
    // Rename both together, or the test runs without its rows and QFETCH fails.
    void codePointName_data();
    void codePointName();
    void generalCategoryPrefersTheFileOverTheToolkit();
    void storedCodeMapping_data();
    void storedCodeMapping();
    void bmpOnlyFileMapsIdentically();

    void sectionsAndBlocks();
    void blockOfCodePoint_data();
    void blockOfCodePoint();
    void outOfRangeBlocksAndSectionsAnswerEmpty();

    void details();
    void detailCacheFollowsTheAskedCharacter();
    void ideographInfo();
    void hangulDecomposition_data();
    void hangulDecomposition();
    void categoryName_data();
    void categoryName();
    void displayFragments();
    void defaultIgnorable_data();
    void defaultIgnorable();
    void formatCodePoint_data();
    void formatCodePoint();
    void splitWords_data();
    void splitWords();

    void search_data();
    void search();
    void searchMatchesEveryWordAsPrefix_data();
    void searchMatchesEveryWordAsPrefix();
    void scanBeforeTheIndexFindsWhatTheIndexFinds_data();
    void scanBeforeTheIndexFindsWhatTheIndexFinds();
    void searchFindsCharactersReferringToACodePoint();
    void searchBadInputNeverCrashes_data();
    void searchBadInputNeverCrashes();
    void searchDecodesLikeThePlainText_data();
    void searchDecodesLikeThePlainText();
    void searchWithoutLoadingGivesOnlyCodePointInterpretations();
    void loadingLeavesTheIndexToThePool();

    void rejectedFileAnswersEveryQueryEmpty_data();
    void rejectedFileAnswersEveryQueryEmpty();
    void acceptedFileIsKept();

private:
    // The instance is shared on purpose, so the file is read once for many rows. Nothing here may
    // change its contents, since later tests compare against the same object.
    static UxCharSelectData *db() { return UxCharSelectData::instance(); }
};

// QTest drops this filter at the end of each test function, so it has to be set again before each
// one. The pattern matches any text, which turns a single warning printed during a test into a
// failure.
void TestUxCharSelectData::init()
{
    QTest::failOnWarning(QRegularExpression(u".*"_s));
}

void TestUxCharSelectData::codePointName_data()
{
    QTest::addColumn<uint>("c");
    QTest::addColumn<QString>("name");

    QTest::newRow("from the file") << 0x41u << u"LATIN CAPITAL LETTER A"_s;
    QTest::newRow("control") << 0x0u << u"<control>"_s;
    // U+FB00 is stored as 0xEB00, so finding this name proves that the lookup goes through the
    // mapped code and not the code point itself.
    QTest::newRow("remapped U+F000 range") << 0xFB00u << u"LATIN SMALL LIGATURE FF"_s;
    QTest::newRow("last BMP name") << 0xFFFDu << u"REPLACEMENT CHARACTER"_s;
    QTest::newRow("remapped plane 1") << 0x1F600u << u"GRINNING FACE"_s;
    QTest::newRow("first of plane 1 range") << 0x1F000u << u"MAHJONG TILE EAST WIND"_s;
    QTest::newRow("CJK unified") << 0x4E00u << u"CJK UNIFIED IDEOGRAPH-4E00"_s;
    QTest::newRow("CJK extension A") << 0x3400u << u"CJK UNIFIED IDEOGRAPH-3400"_s;
    // U+20000 has no stored code, yet it gets a name built from its hexadecimal value. The
    // ideograph ranges must therefore be tested before the fallback that answers
    // NON-BMP-CHARACTER.
    QTest::newRow("CJK extension B") << 0x20000u << u"CJK UNIFIED IDEOGRAPH-20000"_s;
    QTest::newRow("CJK compatibility") << 0xF900u << u"CJK COMPATIBILITY IDEOGRAPH-F900"_s;
    QTest::newRow("CJK compatibility supplement") << 0x2F800u << u"CJK COMPATIBILITY IDEOGRAPH-2F800"_s;
    // Code points ending in FFFE or FFFF are noncharacters in each plane. This check has to win
    // over the others: U+1FFFF has no stored code and U+10FFFF lies in a private use plane, but
    // both answer <noncharacter>.
    QTest::newRow("U+FFFE") << 0xFFFEu << u"<noncharacter>"_s;
    QTest::newRow("U+1FFFF") << 0x1FFFFu << u"<noncharacter>"_s;
    QTest::newRow("U+10FFFF") << 0x10FFFFu << u"<noncharacter>"_s;
    // The second group of noncharacters is U+FDD0 to U+FDEF. The rows take both ends and then
    // U+FDF0, which must come from the file again.
    QTest::newRow("U+FDD0") << 0xFDD0u << u"<noncharacter>"_s;
    QTest::newRow("U+FDEF") << 0xFDEFu << u"<noncharacter>"_s;
    QTest::newRow("U+FDF0 looked up") << 0xFDF0u << u"ARABIC LIGATURE SALLA USED AS KORANIC STOP SIGN ISOLATED FORM"_s;
    QTest::newRow("Hangul GA") << 0xAC00u << u"HANGUL SYLLABLE GA"_s;
    QTest::newRow("Hangul GAG") << 0xAC01u << u"HANGUL SYLLABLE GAG"_s;
    // Syllable names are put together from the parts of the syllable. U+C544 is 6468 past U+AC00,
    // and 6468 / 588 = 11 selects the leading consonant that has an empty name, so only the vowel
    // A is left.
    QTest::newRow("Hangul empty leading") << 0xC544u << u"HANGUL SYLLABLE A"_s;
    QTest::newRow("Hangul HIH") << 0xD7A3u << u"HANGUL SYLLABLE HIH"_s;
    // U+D7A4 directly follows the last syllable. Its expected name is empty, unlike the <not
    // assigned> expected for U+0378.
    QTest::newRow("after Hangul") << 0xD7A4u << QString();
    QTest::newRow("high surrogate") << 0xD800u << u"<Non Private Use High Surrogate>"_s;
    // U+DB7F and U+DB80 are the two sides of the border between ordinary and private use high
    // surrogates.
    QTest::newRow("last non private high surrogate") << 0xDB7Fu << u"<Non Private Use High Surrogate>"_s;
    QTest::newRow("private high surrogate") << 0xDB80u << u"<Private Use High Surrogate>"_s;
    QTest::newRow("low surrogate") << 0xDFFFu << u"<Low Surrogate>"_s;
    QTest::newRow("U+E000") << 0xE000u << u"<Private Use>"_s;
    QTest::newRow("U+F8FF") << 0xF8FFu << u"<Private Use>"_s;
    QTest::newRow("U+F0000") << 0xF0000u << u"<Private Use>"_s;
    // A value above U+10FFFF is no code point, but the query accepts it and answers with the
    // private use name. The row fixes that answer for callers that pass unchecked numbers.
    QTest::newRow("0x110000") << 0x110000u << u"<Private Use>"_s;
    // U+10000 lies in the part of plane 1 that has no stored code, so the name is made from the
    // hexadecimal value.
    QTest::newRow("U+10000") << 0x10000u << u"NON-BMP-CHARACTER-10000"_s;
    QTest::newRow("not assigned") << 0x0378u << u"<not assigned>"_s;
    // U+1FAFF does have a stored code, 0xFAFF, but no name record. This separates "cannot be
    // stored" from "stored range, not assigned".
    QTest::newRow("not assigned in plane 1") << 0x1FAFFu << u"<not assigned>"_s;
}

void TestUxCharSelectData::codePointName()
{
    QFETCH(uint, c);
    QFETCH(QString, name);
    QCOMPARE(db()->codePointName(c), name);
}

void TestUxCharSelectData::generalCategoryPrefersTheFileOverTheToolkit()
{
    QCOMPARE(db()->generalCategory(0x41), QChar::Letter_Uppercase);
    QCOMPARE(db()->generalCategory(0x1F600), QChar::Symbol_Other);
    // Inside a range only the first and last code points have records: the toolkit answers.
    QCOMPARE(db()->generalCategory(0x4E01), QChar::Letter_Other);
    // U+10400 has no stored code, so the file cannot hold a category for it and the toolkit's
    // table decides.
    QCOMPARE(db()->generalCategory(0x10400), QChar::Letter_Uppercase);

    // A file that disagrees with the toolkit shows where the answer comes from.
    CharSelectDataFixture fixture;
    // The file keeps the category plus one, so the fixture adds 1 and the query has to take it off
    // again. The letter A is declared a math symbol because no toolkit table would say that.
    fixture.names = {{0x41, QChar::Symbol_Math + 1, "FIXTURE A"}};
    UxCharSelectData data;
    QVERIFY(data.loadFromData(fixture.build()));
    QCOMPARE(data.generalCategory(0x41), QChar::Symbol_Math);
    // U+0042 is missing from the fixture, so the answer falls back to the toolkit.
    QCOMPARE(data.generalCategory(0x42), QChar::Letter_Uppercase);
}

// Stored codes are 16 bits wide, so the file folds parts of two planes into one. Up to U+DFFF a
// code stays as it is, U+F000 to U+FFFF moves down by 0x1000, and U+1F000 to U+1FFFE loses
// 0x10000. For example U+FFFF becomes 0xEFFF and U+1F600 becomes 0xF600. The rows sit on the edges
// of these ranges, and 0xFFFF stands for "no stored code".
void TestUxCharSelectData::storedCodeMapping_data()
{
    QTest::addColumn<uint>("c");
    QTest::addColumn<uint>("stored");

    QTest::newRow("U+0000") << 0x0u << 0x0u;
    QTest::newRow("U+DFFF") << 0xDFFFu << 0xDFFFu;
    QTest::newRow("U+E000") << 0xE000u << 0xFFFFu;
    QTest::newRow("U+EFFF") << 0xEFFFu << 0xFFFFu;
    QTest::newRow("U+F000") << 0xF000u << 0xE000u;
    QTest::newRow("U+FFFF") << 0xFFFFu << 0xEFFFu;
    QTest::newRow("U+10000") << 0x10000u << 0xFFFFu;
    QTest::newRow("U+1EFFF") << 0x1EFFFu << 0xFFFFu;
    QTest::newRow("U+1F000") << 0x1F000u << 0xF000u;
    QTest::newRow("U+1F600") << 0x1F600u << 0xF600u;
    // U+1FFFE is the last plane 1 code point that can be stored. U+1FFFF would become 0xFFFF,
    // which already means that there is no stored code.
    QTest::newRow("U+1FFFE") << 0x1FFFEu << 0xFFFEu;
    QTest::newRow("U+20000") << 0x20000u << 0xFFFFu;
    QTest::newRow("huge") << 0xFFFFFFFFu << 0xFFFFu;
}

void TestUxCharSelectData::storedCodeMapping()
{
    QFETCH(uint, c);
    QFETCH(uint, stored);
    // The mapping depends on the kind of file that is loaded, so the file is loaded first and
    // confirmed to be the kind that reaches beyond the BMP.
    QVERIFY(db()->ensureLoaded());
    QVERIFY(!db()->isBmpOnly());
    QCOMPARE(uint(db()->storedCode(c)), stored);
    // The way back is checked only for real stored codes. Many code points share NoStoredCode, so
    // it cannot be turned back into one of them.
    if (stored != UxCharSelectData::NoStoredCode)
        QCOMPARE(db()->codePointOf(quint16(stored)), c);
}

void TestUxCharSelectData::bmpOnlyFileMapsIdentically()
{
    CharSelectDataFixture fixture;
    // The size of the block table tells the two kinds of file apart. At four bytes a block, 167
    // blocks make 668 bytes and the file counts as BMP-only; the shared file has 180 blocks and
    // does not.
    fixture.blockCount = 167; // the largest BMP-only block table, 668 bytes
    fixture.names = {{0x41, QChar::Letter_Uppercase + 1, "FIXTURE LETTER A"},
                     {0xFB00, QChar::Symbol_Other + 1, "FIXTURE SYMBOL"}};
    UxCharSelectData data;
    QVERIFY(data.loadFromData(fixture.build()));
    QVERIFY(data.isBmpOnly());
    QCOMPARE(data.storedCode(0xFB00), quint16(0xFB00));
    // In a BMP-only file nothing is moved, so U+E000, which has no stored code in the shared file,
    // keeps its own value here.
    QCOMPARE(data.storedCode(0xE000), quint16(0xE000));
    // U+FFFF would map to itself, and that value is NoStoredCode, so it cannot be represented in
    // either kind of file.
    QCOMPARE(data.storedCode(0xFFFF), UxCharSelectData::NoStoredCode);
    QCOMPARE(data.storedCode(0x1F600), UxCharSelectData::NoStoredCode);
    QCOMPARE(data.codePointOf(0xFB00), 0xFB00u);
    QCOMPARE(data.codePointName(0xFB00), u"FIXTURE SYMBOL"_s);
    QCOMPARE(data.codePointName(0x1F600), u"NON-BMP-CHARACTER-1F600"_s);
    // Fixture blocks hold 256 code points each. Block 166 starts at 166 * 0x100 = 0xA600 and so
    // ends at 0xA6FF.
    QCOMPARE(data.blockCodePoints(166).constLast(), 0xA6FFu);
    // The index holds stored codes; a search maps them back the same way.
    QCOMPARE(data.search(u"fixture symbol"_s), QList<uint>{0xFB00});
    // Both names begin with the word, and the matches come back in ascending order of code point.
    QCOMPARE(data.search(u"fixture"_s), (QList<uint>{0x41, 0xFB00}));
}

void TestUxCharSelectData::sectionsAndBlocks()
{
    const QStringList sections = db()->sectionNames();
    // The count includes "All" at index 0, which is not a section of its own but the sum of the
    // other 14.
    QCOMPARE(sections.size(), 15);
    QCOMPARE(sections.constFirst(), u"All"_s);
    QCOMPARE(sections.at(1), u"European Scripts"_s);
    QCOMPARE(sections.at(13), u"Combining Diacritics"_s);
    QCOMPARE(sections.constLast(), u"Other"_s);
    for (int s = 0; s < sections.size(); ++s)
        QCOMPARE(db()->sectionName(s), sections.at(s));

    const QList<int> all = db()->sectionBlocks(0);
    QCOMPARE(all.size(), 180);
    QCOMPARE(db()->blockName(all.constFirst()), u"Basic Latin"_s);
    // A negative section number is read as "All" by this query, while sectionName(-1) is expected
    // to be empty.
    QCOMPARE(db()->sectionBlocks(-1), all);

    // Every block lies in exactly one section, and "All" lists them section by section.
    QList<int> concatenated;
    for (int s = 1; s < sections.size(); ++s) {
        const QList<int> blocks = db()->sectionBlocks(s);
        QVERIFY2(!blocks.isEmpty(), qPrintable(sections.at(s)));
        for (int block : blocks)
            QCOMPARE(db()->sectionOf(block), s);
        concatenated += blocks;
    }
    QCOMPARE(concatenated, all);
    QList<int> sorted = all;
    std::sort(sorted.begin(), sorted.end());
    // After sorting, position b must hold block b. That rules out both a missing block and one
    // listed twice, which the size alone would not show.
    for (int b = 0; b < 180; ++b) {
        QCOMPARE(sorted.at(b), b);
        // The first code point is read without the list, above the BMP too.
        const QList<uint> codePoints = db()->blockCodePoints(b);
        // The shortcut and the full list must agree. A block without code points answers
        // NoCodePoint, because constFirst() must not be called on an empty list.
        QCOMPARE(db()->blockFirstCodePoint(b),
                 codePoints.isEmpty() ? UxCharSelectData::NoCodePoint : codePoints.constFirst());
    }

    // Display order within a section is the file's, not block order.
    const QList<int> symbols = db()->sectionBlocks(10);
    QCOMPARE(db()->blockName(symbols.at(0)), u"General Punctuation"_s);
    QCOMPARE(db()->blockName(symbols.at(1)), u"Alchemical Symbols"_s);

    const int pua = db()->blockOf(0xF000);
    QCOMPARE(db()->blockName(pua), u"Private Use Area"_s);
    const QList<uint> puaCodes = db()->blockCodePoints(pua);
    // The block begins at U+F000 and not at U+E000, because U+E000 to U+EFFF have no stored code.
    // U+F000 to U+F8FF is 0xF8FF - 0xF000 + 1 = 0x900 code points.
    QCOMPARE(puaCodes.size(), 0x900);
    QCOMPARE(puaCodes.constFirst(), 0xF000u);
    QCOMPARE(puaCodes.constLast(), 0xF8FFu);
    QCOMPARE(db()->sectionNameOf(0xF000), u"Other"_s);

    const QList<uint> emoticons = db()->blockCodePoints(db()->blockOf(0x1F600));
    QCOMPARE(emoticons.constFirst(), 0x1F600u);
    QCOMPARE(emoticons.constLast(), 0x1F64Fu);
    QCOMPARE(db()->blockCodePoints(0).size(), 128);
}

// The query answers with some block for each row here, even where no block contains the code
// point: a gap counts to the block after it, a code past the last block to the last one, and a
// code point without a stored code to block 0.
void TestUxCharSelectData::blockOfCodePoint_data()
{
    QTest::addColumn<uint>("c");
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("section");

    QTest::newRow("U+0000") << 0x0u << u"Basic Latin"_s << u"European Scripts"_s;
    QTest::newRow("U+007F") << 0x7Fu << u"Basic Latin"_s << u"European Scripts"_s;
    QTest::newRow("U+0080") << 0x80u << u"Latin-1 Supplement"_s << u"European Scripts"_s;
    QTest::newRow("U+0301") << 0x301u << u"Combining Diacritical Marks"_s << u"Combining Diacritics"_s;
    // U+2FE0 lies between the end of one block at U+2FDF and the start of the next at U+2FF0, and
    // is reported in the later one.
    QTest::newRow("gap goes to the next block")
        << 0x2FE0u << u"Ideographic Description Characters"_s << u"East Asian Scripts"_s;
    QTest::newRow("U+FFFF") << 0xFFFFu << u"Specials"_s << u"Other"_s;
    QTest::newRow("U+1F000") << 0x1F000u << u"Mahjong Tiles"_s << u"Symbols"_s;
    QTest::newRow("U+1FBFF") << 0x1FBFFu << u"Symbols for Legacy Computing"_s << u"Symbols"_s;
    // U+1FFFE still has a stored code, so it is compared with the block table and ends in the last
    // block instead of falling back to block 0.
    QTest::newRow("after the last block") << 0x1FFFEu << u"Symbols for Legacy Computing"_s << u"Symbols"_s;
    QTest::newRow("no stored code") << 0x10000u << u"Basic Latin"_s << u"European Scripts"_s;
    QTest::newRow("unrepresentable private use") << 0xE000u << u"Basic Latin"_s << u"European Scripts"_s;
}

void TestUxCharSelectData::blockOfCodePoint()
{
    QFETCH(uint, c);
    QFETCH(QString, block);
    QFETCH(QString, section);
    QCOMPARE(db()->blockNameOf(c), block);
    QCOMPARE(db()->sectionNameOf(c), section);
}

// Block and section numbers are checked against both ends: 180 and 15 are one past the last valid
// index, and -1 is below the first. Lists and names come back empty, first code points as
// NoCodePoint and section numbers as 0.
void TestUxCharSelectData::outOfRangeBlocksAndSectionsAnswerEmpty()
{
    QVERIFY(db()->sectionName(15).isEmpty());
    QVERIFY(db()->sectionName(-1).isEmpty());
    QVERIFY(db()->sectionBlocks(15).isEmpty());
    QVERIFY(db()->sectionBlocks(1000).isEmpty());
    QVERIFY(db()->blockName(180).isEmpty());
    QVERIFY(db()->blockName(-1).isEmpty());
    QVERIFY(db()->blockCodePoints(180).isEmpty());
    QVERIFY(db()->blockCodePoints(-1).isEmpty());
    QCOMPARE(db()->blockFirstCodePoint(180), UxCharSelectData::NoCodePoint);
    QCOMPARE(db()->blockFirstCodePoint(-1), UxCharSelectData::NoCodePoint);
    QCOMPARE(db()->sectionOf(180), 0);
    QCOMPARE(db()->sectionOf(-1), 0);
}

// Follows single entries through the kinds of annotation a character can have. References are
// stored as 16-bit codes and must come back as real code points, while texts are returned as
// written, with their hexadecimal digits and tags.
void TestUxCharSelectData::details()
{
    QCOMPARE(db()->aliasNames(0x0), QStringList{u"NULL"_s});
    QCOMPARE(db()->aliasNames(0x2D), (QStringList{u"hyphen, dash"_s, u"minus sign"_s}));
    QCOMPARE(
        db()->noteTexts(0x2D),
        QStringList{u"used generically for hyphen, minus sign or en dash, all of which have dedicated alternatives"_s});
    // U+10191 lies outside the file and is dropped.
    QCOMPARE(db()->crossReferences(0x2D),
             (QList<uint>{0xAD, 0x2D7, 0x2010, 0x2011, 0x2012, 0x2013, 0x2027, 0x2043, 0x2212}));

    QCOMPARE(db()->noteTexts(0xA0), QStringList{u"commonly abbreviated as NBSP"_s});
    QCOMPARE(db()->approximateEquivalentTexts(0xA0), QStringList{u"<noBreak> 0020"_s});
    QCOMPARE(db()->equivalentTexts(0xC5), QStringList{u"0041 030A"_s});
    QCOMPARE(db()->equivalentTexts(0x2126), QStringList{u"03A9 greek capital letter omega"_s});
    QCOMPARE(db()->noteTexts(0x2126).size(), 2);
    // References into U+F000-U+FFFF and plane 1 are mapped back from their stored codes.
    QCOMPARE(db()->crossReferences(0x2B), (QList<uint>{0x2D6, 0x2212, 0x2795, 0xFB29, 0x1F7A2}));
    QCOMPARE(db()->approximateEquivalentTexts(0xFB29), QStringList{u"<font> 002B plus sign"_s});

    // Lines under a block header describe the block, not the character before it.
    QCOMPARE(db()->approximateEquivalentTexts(0x209C), QStringList{u"<sub> 0074"_s});
    QVERIFY(db()->crossReferences(0x209C).isEmpty());
    QCOMPARE(db()->crossReferences(0x20A0), QList<uint>{0x20AC});
    // A notice inside a character's entry does not end it.
    QCOMPARE(db()->noteTexts(0x140), QStringList{u"preferred representation for Catalan: 006C 00B7"_s});
    QCOMPARE(db()->approximateEquivalentTexts(0x140), QStringList{u"006C 00B7"_s});

    QVERIFY(db()->aliasNames(0x41).isEmpty());
    QVERIFY(db()->crossReferences(0x41).isEmpty());
    // Offset 0 means that a character has no detail record. U+E000 gives the same answer for
    // another reason: it has no stored code to look up.
    QCOMPARE(db()->detailRecordOffset(0x41), 0u);
    QCOMPARE(db()->detailRecordOffset(0xE000), 0u);
    // The largest possible value must end in the "no stored code" path and not be cut down to 16
    // bits first.
    QVERIFY(db()->aliasNames(0xFFFFFFFF).isEmpty());
}

// The detail lookup remembers the last character asked for. The calls switch between characters
// with and without a record, so a remembered offset used for the wrong character would show up as
// a wrong alias list. A fresh object is needed, since the cache of the shared one has been used
// before.
void TestUxCharSelectData::detailCacheFollowsTheAskedCharacter()
{
    UxCharSelectData data;
    // U+0000 first: a cache that starts out as "code 0, no record" would hide its alias.
    QCOMPARE(data.aliasNames(0x0), QStringList{u"NULL"_s});
    const quint32 nullRecord = data.detailRecordOffset(0x0);
    QVERIFY(nullRecord != 0);
    QCOMPARE(data.aliasNames(0x2D).size(), 2);
    QVERIFY(data.detailRecordOffset(0x2D) != nullRecord);
    // A miss must be remembered as a miss for this character. The next line then asks for U+0000
    // again and must not get the empty answer.
    QVERIFY(data.aliasNames(0x41).isEmpty());
    QCOMPARE(data.aliasNames(0x0), QStringList{u"NULL"_s});
    QCOMPARE(data.detailRecordOffset(0x0), nullRecord);
    QVERIFY(data.aliasNames(0x41).isEmpty());
    QCOMPARE(data.noteTexts(0xA0), QStringList{u"commonly abbreviated as NBSP"_s});
}

void TestUxCharSelectData::ideographInfo()
{
    // The list has seven fields in a fixed order, so a caller can pick a field by its index.
    QCOMPARE(db()->ideographInfo(0x4E00),
             (QStringList{u"one; a, an; alone"_s, u"jat1"_s, u"yī"_s, u"*qit qit"_s, u"IL"_s,
                          u"HITOTSU HITOTABI HAJIME"_s, u"ICHI ITSU"_s}));
    // Absent fields are empty strings in their place.
    QCOMPARE(db()->ideographInfo(0x3400),
             (QStringList{u"(same as U+4E18 丘) hillock or mound"_s, u"jau1"_s, u"qiū"_s, QString(), QString(),
                          QString(), QString()}));
    QCOMPARE(db()->ideographInfo(0xFA2D).size(), 7);
    // A character without an ideograph record gives an empty list, which differs from a record
    // whose fields are partly blank. U+20000 is an ideograph but has no stored code, so it is
    // empty as well.
    QVERIFY(db()->ideographInfo(0x41).isEmpty());
    QVERIFY(db()->ideographInfo(0xE000).isEmpty());
    QVERIFY(db()->ideographInfo(0x20000).isEmpty());
}

// The expected values follow the Unicode arithmetic. For U+D7A3 the index is 11171: 11171 / 588 =
// 18 gives 0x1112, the remainder 587 / 28 = 20 gives 0x1175, and 587 % 28 = 27 gives 0x11A7 + 27 =
// 0x11C2.
void TestUxCharSelectData::hangulDecomposition_data()
{
    QTest::addColumn<uint>("c");
    QTest::addColumn<QList<uint>>("jamo");

    // The index is 0, so the trailing part is 0 as well. That means there is no final consonant,
    // and the result has two entries instead of three.
    QTest::newRow("GA") << 0xAC00u << QList<uint>{0x1100, 0x1161};
    QTest::newRow("GAG") << 0xAC01u << QList<uint>{0x1100, 0x1161, 0x11A8};
    QTest::newRow("HIH") << 0xD7A3u << QList<uint>{0x1112, 0x1175, 0x11C2};
    QTest::newRow("before") << 0xABFFu << QList<uint>();
    QTest::newRow("after") << 0xD7A4u << QList<uint>();
    QTest::newRow("huge") << 0xFFFFFFFFu << QList<uint>();
}

void TestUxCharSelectData::hangulDecomposition()
{
    QFETCH(uint, c);
    QFETCH(QList<uint>, jamo);
    QCOMPARE(UxCharSelectData::hangulDecomposition(c), jamo);
}

// The numbers are the values of QChar::Category, so the order of the names is tied to that enum.
// 29 is its last value; 30 and -1 lie just outside it and must answer "Unknown" rather than read
// past the table.
void TestUxCharSelectData::categoryName_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("name");

    QTest::newRow("0") << 0 << u"Mark, Non-Spacing"_s;
    QTest::newRow("9") << 9 << u"Other, Control"_s;
    QTest::newRow("13") << 13 << u"Other, Not Assigned"_s;
    QTest::newRow("14") << 14 << u"Letter, Uppercase"_s;
    QTest::newRow("25") << 25 << u"Punctuation, Other"_s;
    QTest::newRow("29") << 29 << u"Symbol, Other"_s;
    QTest::newRow("30") << 30 << u"Unknown"_s;
    QTest::newRow("-1") << -1 << u"Unknown"_s;
}

void TestUxCharSelectData::categoryName()
{
    QFETCH(int, category);
    QFETCH(QString, name);
    QCOMPARE(UxCharSelectData::categoryName(category), name);
}

void TestUxCharSelectData::displayFragments()
{
    QFont font(u"Sans Serif"_s);
    QVERIFY(db()->isCombiningMark(0x301));
    QVERIFY(!db()->isCombiningMark(0x41));
    // A combining mark needs something to sit on, so it is shown between no-break spaces and again
    // inside the letters "abc". The reference is decimal: 0x301 is 769.
    QCOMPARE(UxCharSelectData::combiningDisplayHtml(0x301), u"&nbsp;&#769;&nbsp; (ab&#769;c)"_s);
    QCOMPARE(db()->displayHtml(0x301, font),
             u"<font size=\"+4\" face=\"Sans Serif\">&nbsp;&#769;&nbsp; (ab&#769;c)</font>"_s);
    QCOMPARE(db()->displayHtml(0x1F600, font), u"<font size=\"+4\" face=\"Sans Serif\">&#128512;</font>"_s);

    QVERIFY(db()->canDisplay(0x41));
    // These rows cover different reasons for not being displayable: a default ignorable character,
    // two noncharacters, a control character and an unassigned code point.
    QVERIFY(!db()->canDisplay(0x200B));
    QVERIFY(!db()->canDisplay(0xFDD0));
    QVERIFY(!db()->canDisplay(0xFDD1));
    QVERIFY(!db()->canDisplay(0x0));
    QVERIFY(!db()->canDisplay(0x0378));
    // U+4E01 lies inside an ideograph range and has no record of its own, so this answer cannot
    // rest on a name record.
    QVERIFY(db()->isPrintable(0x4E01));
    QVERIFY(!db()->isPrintable(0x1F));
    QCOMPARE(db()->displayHtml(0x200B, font), u"<b>Non-printable</b>"_s);
    QCOMPARE(db()->displayHtml(0xFDD0, font), u"<b>Non-printable</b>"_s);
}

// The values sit on the edges of the ignorable ranges, with their neighbours in the second list.
// U+00AC and U+00AE enclose U+00AD, for example, and U+200A and U+2010 enclose U+200B to U+200F.
void TestUxCharSelectData::defaultIgnorable_data()
{
    QTest::addColumn<uint>("c");
    QTest::addColumn<bool>("ignorable");

    const QList<uint> ignorable = {0xAD,   0x34F,  0x115F, 0x1160, 0x17B4, 0x17B5, 0x180B,
                                   0x180D, 0x200B, 0x200F, 0x202A, 0x202E, 0x2060, 0x206F,
                                   0x3164, 0xFE00, 0xFE0F, 0xFEFF, 0xFFA0, 0xFFF0, 0xFFF8};
    const QList<uint> shown = {0x41,   0xAC,   0xAE,   0x180A, 0x180E, 0x200A, 0x2010, 0x2029,
                               0x202F, 0x205F, 0x2070, 0xFDFF, 0xFE10, 0xFFEF, 0xFFF9, 0x1D173};
    for (uint c : ignorable)
        QTest::addRow("U+%04X", c) << c << true;
    for (uint c : shown)
        QTest::addRow("U+%04X", c) << c << false;
}

void TestUxCharSelectData::defaultIgnorable()
{
    QFETCH(uint, c);
    QFETCH(bool, ignorable);
    QCOMPARE(UxCharSelectData::isDefaultIgnorable(c), ignorable);
}

// The width is a minimum that is filled with zeros and does not count the prefix. 0xE9 at width 4
// becomes 00E9, 0x1F600 keeps its five digits, and 0xC3 in base 8 is 303.
void TestUxCharSelectData::formatCodePoint_data()
{
    QTest::addColumn<uint>("code");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("text");

    QTest::newRow("U+00E9") << 0xE9u << 4 << u"U+"_s << 16 << u"U+00E9"_s;
    QTest::newRow("bare") << 0xabcu << 4 << QString() << 16 << u"0ABC"_s;
    QTest::newRow("never truncated") << 0x1F600u << 4 << QString() << 16 << u"1F600"_s;
    QTest::newRow("byte") << 0x9u << 2 << u"0x"_s << 16 << u"0x09"_s;
    QTest::newRow("octal") << 0xC3u << 3 << u"\\"_s << 8 << u"\\303"_s;
    QTest::newRow("octal padded") << 0x7u << 3 << u"\\"_s << 8 << u"\\007"_s;
    QTest::newRow("largest") << 0xFFFFFFFFu << 4 << QString() << 16 << u"FFFFFFFF"_s;
}

void TestUxCharSelectData::formatCodePoint()
{
    QFETCH(uint, code);
    QFETCH(int, width);
    QFETCH(QString, prefix);
    QFETCH(int, base);
    QFETCH(QString, text);
    QCOMPARE(UxCharSelectData::formatCodePoint(code, width, prefix, base), text);
}

// Letters, digits and "+" stay inside a word, and other characters such as hyphens, commas and
// angle brackets end it. Keeping "+" is what lets a text like u+00e9 arrive as one word.
void TestUxCharSelectData::splitWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("e acute") << u"é"_s << QStringList{u"é"_s};
    QTest::newRow("hex") << u"0x41ab"_s << QStringList{u"0x41ab"_s};
    QTest::newRow("hyphen-minus") << u"hyphen-minus"_s << QStringList{u"hyphen"_s, u"minus"_s};
    QTest::newRow("plus joins") << u"u+00e9"_s << QStringList{u"u+00e9"_s};
    QTest::newRow("separators") << u"  <CJK Ideograph, First>  "_s << QStringList{u"CJK"_s, u"Ideograph"_s, u"First"_s};
    QTest::newRow("only separators") << u" - , ;"_s << QStringList();
    // The letter is made of two UTF-16 units. The text has to be walked by code point, or the word
    // would break between them.
    QTest::newRow("non-BMP letter") << u"a\U0001D400b c"_s << QStringList{u"a\U0001D400b"_s, u"c"_s};
    QTest::newRow("lone surrogate separates") << (u"ab"_s + QChar(0xD800) + u"cd"_s) << QStringList{u"ab"_s, u"cd"_s};
}

void TestUxCharSelectData::splitWords()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QCOMPARE(UxCharSelectData::splitWords(text), words);
}

// A search result has two parts: first the readings of the whole text as one code point, then the
// characters whose texts match the words. The columns keep them apart because only the second part
// is sorted.
void TestUxCharSelectData::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<uint>>("leading"); // the exact interpretations, in order
    QTest::addColumn<QList<uint>>("contains");

    QTest::newRow("single character") << u"A"_s << QList<uint>{0x41} << QList<uint>{0xC5};
    QTest::newRow("single non-BMP character") << u"\U0001F600"_s << QList<uint>{0x1F600} << QList<uint>();
    QTest::newRow("u+ prefix") << u"u+00e9"_s << QList<uint>{0xE9} << QList<uint>();
    QTest::newRow("U+ prefix, 5 digits") << u"U+1F600"_s << QList<uint>{0x1F600} << QList<uint>();
    QTest::newRow("0x prefix") << u"0x00C5"_s << QList<uint>{0xC5} << QList<uint>();
    // Octal groups are read as bytes and then decoded as UTF-8: \303\251 is C3 A9, which is
    // U+00E9.
    QTest::newRow("octal UTF-8") << u"\\303\\251"_s << QList<uint>{0xE9} << QList<uint>();
    QTest::newRow("octal, surrounding blanks") << u"  \\303\\251 "_s << QList<uint>{0xE9} << QList<uint>();
    // Four digits can be read in two ways, and the hexadecimal one comes first: 0x1234, then
    // decimal 1234, which is 0x4D2.
    QTest::newRow("hex and decimal") << u"1234"_s << QList<uint>{0x1234, 0x4D2} << QList<uint>();
    // Two digits are too few for a bare hexadecimal code point, so only the decimal reading is
    // left.
    QTest::newRow("decimal only") << u"65"_s << QList<uint>{65} << QList<uint>();
    QTest::newRow("bare hex") << u"00E9"_s << QList<uint>{0xE9} << QList<uint>();
    QTest::newRow("words") << u"latin small letter"_s << QList<uint>() << QList<uint>{0x61, 0xE9, 0x1D00};
    QTest::newRow("case and blanks") << u"  LATIN   Small\tletter  "_s << QList<uint>() << QList<uint>{0x61};
    QTest::newRow("name of plane 1") << u"grinning face"_s << QList<uint>() << QList<uint>{0x1F600};
    QTest::newRow("alias") << u"minus sign"_s << QList<uint>() << QList<uint>{0x2D, 0x2212};
    QTest::newRow("note") << u"NBSP"_s << QList<uint>() << QList<uint>{0xA0};
    QTest::newRow("range marker") << u"control"_s << QList<uint>() << QList<uint>{0x0, 0x1F, 0x9F};
}

void TestUxCharSelectData::search()
{
    QFETCH(QString, text);
    QFETCH(QList<uint>, leading);
    QFETCH(QList<uint>, contains);

    const QList<uint> result = db()->search(text);
    // mid() accepts a length beyond the end, so a result that is too short fails this comparison
    // instead of reading out of range.
    QCOMPARE(result.mid(0, leading.size()), leading);
    const QList<uint> matches = result.mid(leading.size());
    // Matches must be ascending and free of duplicates. The loop below also checks that a code
    // point already given as an exact reading is not repeated among them.
    QVERIFY(std::is_sorted(matches.cbegin(), matches.cend()));
    QVERIFY(std::adjacent_find(matches.cbegin(), matches.cend()) == matches.cend());
    for (uint exact : leading)
        QVERIFY2(!matches.contains(exact), qPrintable(UxCharSelectData::formatCodePoint(exact, 4, u"U+"_s, 16)));
    for (uint c : contains)
        QVERIFY2(matches.contains(c), qPrintable(UxCharSelectData::formatCodePoint(c, 4, u"U+"_s, 16)));
}

void TestUxCharSelectData::scanBeforeTheIndexFindsWhatTheIndexFinds_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::newRow("one word") << QStringList{u"latin"_s};
    QTest::newRow("three words") << QStringList{u"latin"_s, u"small"_s, u"letter"_s};
    QTest::newRow("prefixes") << QStringList{u"gre"_s, u"sma"_s};
    QTest::newRow("alias and note") << QStringList{u"nbsp"_s};
    QTest::newRow("digits and plus") << QStringList{u"1f6"_s};
    QTest::newRow("code point of a cross reference") << QStringList{u"2212"_s};
    QTest::newRow("non-ASCII word") << QStringList{u"ä"_s};
    QTest::newRow("nothing") << QStringList{u"zzzzqq"_s};
}

// A search made while the index job still runs scans the file; it must give what the index gives.
void TestUxCharSelectData::scanBeforeTheIndexFindsWhatTheIndexFinds()
{
    QFETCH(QStringList, words);
    UxCharSelectData *data = db();
    QVERIFY(data->ensureLoaded());
    // The expected set starts with the matches of the first word and is cut down by each word in
    // turn. Intersecting with the first word again changes nothing. The word list must not be
    // empty, because of constFirst().
    QSet<uint> indexed = data->prefixMatches(words.constFirst());
    for (const QString &word : std::as_const(words))
        indexed.intersect(data->prefixMatches(word));
    // The words in the rows are already in lower case, since both functions are called directly
    // here, without the preparation that search() gives its text.
    QCOMPARE(data->scanPrefixMatches(words), indexed);
}

void TestUxCharSelectData::searchMatchesEveryWordAsPrefix_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("smallest");

    // The minimum counts are rough lower bounds, not exact numbers. They catch a search that
    // passes the check on each match merely because it finds far too little.
    QTest::newRow("latin small letter") << u"latin small letter"_s << 800;
    QTest::newRow("prefixes") << u"lat sma let"_s << 800;
    QTest::newRow("grinn") << u"grinn"_s << 5;
    QTest::newRow("cyrillic capital") << u"cyrillic capital"_s << 100;
}

// Every match has, for each word of the search, a word of its name or annotations that starts
// with it; and the characters whose names have such words are all found.
void TestUxCharSelectData::searchMatchesEveryWordAsPrefix()
{
    QFETCH(QString, text);
    QFETCH(int, smallest);

    // The reference check splits the text with the same splitWords() as the database, but compares
    // the words by itself, without the index.
    const QStringList terms = UxCharSelectData::splitWords(text.toLower());
    auto textsOf = [](uint c) {
        QStringList texts{db()->codePointName(c)};
        texts += db()->aliasNames(c);
        texts += db()->noteTexts(c);
        texts += db()->approximateEquivalentTexts(c);
        texts += db()->equivalentTexts(c);
        // A referenced code point can be found by its digits, so it is added as bare hexadecimal
        // with at least four digits, the form in which a user would type it.
        for (uint reference : db()->crossReferences(c))
            texts += UxCharSelectData::formatCodePoint(reference, 4, QString(), 16);
        QStringList words;
        for (const QString &t : std::as_const(texts))
            words += UxCharSelectData::splitWords(t.toLower());
        return words;
    };
    // Each term may be met by a different word, in any order. "lat sma let" therefore accepts
    // LATIN SMALL LETTER A: one word starts with each of the three terms.
    auto matchesAll = [&terms](const QStringList &words) {
        return std::all_of(terms.cbegin(), terms.cend(), [&words](const QString &term) {
            return std::any_of(words.cbegin(), words.cend(), [&term](const QString &w) { return w.startsWith(term); });
        });
    };

    const QList<uint> result = db()->search(text);
    QVERIFY2(result.size() >= smallest, qPrintable(QString::number(result.size())));
    for (uint c : result)
        QVERIFY2(matchesAll(textsOf(c)), qPrintable(db()->codePointName(c)));

    // The names alone already give a lower bound of what must be found.
    for (uint c = 0; c < 0x20000; ++c) {
        if (db()->storedCode(c) == UxCharSelectData::NoStoredCode)
            continue;
        const QString name = db()->codePointName(c);
        if (name.startsWith(u"CJK"_s) || name.startsWith(u"HANGUL SYLLABLE"_s) || name.startsWith(u'<'))
            continue; // algorithmic names are not in the index
        if (matchesAll(UxCharSelectData::splitWords(name.toLower())))
            QVERIFY2(result.contains(c), qPrintable(name));
    }
}

void TestUxCharSelectData::searchFindsCharactersReferringToACodePoint()
{
    // PLUS SIGN refers to U+FB29 and U+1F7A2, which are stored as 0xEB29 and 0xF7A2.
    QVERIFY(db()->search(u"FB29"_s).contains(0x2B));
    QVERIFY(db()->search(u"1F7A2"_s).contains(0x2B));
    // The stored form must not leak into the index. If references were indexed without mapping
    // them back, a search for EB29 would find the plus sign.
    QVERIFY(!db()->search(u"EB29"_s).contains(0x2B));
    // And FB29's own approximate equivalent names 002B.
    QVERIFY(db()->search(u"002B"_s).contains(0xFB29));
}

// Rows with checkOnlyStart set fix just the exact readings, because the same digits or characters
// may also match words in the file. The others demand the complete result.
void TestUxCharSelectData::searchBadInputNeverCrashes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<uint>>("expected"); // whole result, unless checkOnlyStart
    QTest::addColumn<bool>("checkOnlyStart");

    QTest::newRow("empty") << QString() << QList<uint>() << false;
    QTest::newRow("only blanks") << u" \t\n  "_s << QList<uint>() << false;
    QTest::newRow("only separators") << u"-- ,,"_s << QList<uint>() << false;
    QTest::newRow("10000 letters") << QString(10000, u'q') << QList<uint>() << false;
    QTest::newRow("10000 digits") << QString(10000, u'7') << QList<uint>() << false;
    QTest::newRow("10000 octal digits") << (u"\\"_s + QString(9999, u'7')) << QList<uint>() << false;
    QTest::newRow("10000 backslashes and digits") << (u"\\1"_s).repeated(5000) << QList<uint>() << false;
    // Octal 777 is 511 and does not fit into a byte, so the group is refused rather than cut down
    // to 8 bits.
    QTest::newRow("octal group above 255") << u"\\777"_s << QList<uint>() << false;
    QTest::newRow("octal group above 255 stops the bytes") << u"\\400\\101"_s << QList<uint>() << false;
    // Decoding stops at the bad group but keeps what came before it: \101 is 0x41.
    QTest::newRow("octal, bytes before a group above 255") << u"\\101\\400"_s << QList<uint>{0x41} << true;
    // The single byte 0xFF is not valid UTF-8, so the decoder puts the replacement character
    // U+FFFD in its place.
    QTest::newRow("octal, invalid UTF-8") << u"\\377"_s << QList<uint>{0xFFFD} << true;
    QTest::newRow("lone backslash") << u"\\"_s << QList<uint>{0x5C} << true;
    QTest::newRow("lone high surrogate") << QString(QChar(0xD800)) << QList<uint>{0xD800} << true;
    QTest::newRow("lone low surrogate") << QString(QChar(0xDFFF)) << QList<uint>{0xDFFF} << true;
    // Two units in the wrong order are not one character, so there is no exact reading, and
    // neither of them forms a word.
    QTest::newRow("reversed surrogate pair") << (QString(QChar(0xDC00)) + QChar(0xD800)) << QList<uint>() << false;
    // Both the hexadecimal and the decimal reading give 0, and the exact readings are not merged,
    // so U+0000 appears twice.
    QTest::newRow("smallest hex") << u"0000"_s << QList<uint>{0x0, 0x0} << true;
    QTest::newRow("largest hex") << u"FFFFF"_s << QList<uint>{0xFFFFF} << true;
    QTest::newRow("smallest with u+") << u"u+0000"_s << QList<uint>{0x0} << true;
    QTest::newRow("largest with 0X") << u"0XFFFFF"_s << QList<uint>{0xFFFFF} << true;
    // A hexadecimal reading takes four or five digits, so six digits are refused even though
    // U+10FFFF is a valid code point. It can still be reached in decimal, as 1114111.
    QTest::newRow("0x and six digits") << u"0x10FFFF"_s << QList<uint>() << false;
    QTest::newRow("six hex digits") << u"10FFFF"_s << QList<uint>() << false;
    QTest::newRow("three hex digits") << u"U+FFF"_s << QList<uint>() << false;
    QTest::newRow("prefix and six digits") << u"U+10FFFF"_s << QList<uint>() << false;
    QTest::newRow("largest decimal") << u"1114111"_s << QList<uint>{0x10FFFF} << false;
    QTest::newRow("decimal above Unicode") << u"1114112"_s << QList<uint>() << false;
    // The number does not fit into 64 bits. The conversion has to report the failure, as a wrapped
    // value could look like a valid code point.
    QTest::newRow("decimal overflow") << u"99999999999999999999"_s << QList<uint>() << false;
    QTest::newRow("hex and decimal at 5 digits") << u"99999"_s << QList<uint>{0x99999, 99999} << true;
}

void TestUxCharSelectData::searchBadInputNeverCrashes()
{
    QFETCH(QString, text);
    QFETCH(QList<uint>, expected);
    QFETCH(bool, checkOnlyStart);

    const QList<uint> result = db()->search(text);
    if (checkOnlyStart)
        QCOMPARE(result.mid(0, expected.size()), expected);
    else
        QCOMPARE(result, expected);
}

void TestUxCharSelectData::searchDecodesLikeThePlainText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plain");

    QTest::newRow("two-byte UTF-8") << u"\\303\\251"_s << u"é"_s;
    QTest::newRow("four-byte UTF-8") << u"\\360\\237\\230\\200"_s << u"\U0001F600"_s;
    // The zero byte is no part of a word, so it parts the decoded letters as a blank would, and
    // the text must find the same as "A B".
    QTest::newRow("two backslashes give a zero byte") << u"\\101\\\\\\102"_s << u"A B"_s;
    QTest::newRow("lone surrogate separates words") << (u"minus"_s + QChar(0xD800) + u"sign"_s) << u"minus sign"_s;
    QTest::newRow("repeated words") << QString(u"letter "_s).repeated(5000) << u"letter"_s;
    // The phrase with its blank is 19 characters long, so 527 copies give 10013. Cutting at 10000
    // leaves 526 complete copies and "latin ", which adds no new word to the search.
    QTest::newRow("ten thousand characters")
        << QString(u"latin small letter "_s).repeated(527).left(10000) << u"latin small letter"_s;
}

void TestUxCharSelectData::searchDecodesLikeThePlainText()
{
    QFETCH(QString, text);
    QFETCH(QString, plain);
    const QList<uint> expected = db()->search(plain);
    // Without this check two empty results would be equal, and the comparison below would prove
    // nothing.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(db()->search(text), expected);
}

void TestUxCharSelectData::searchWithoutLoadingGivesOnlyCodePointInterpretations()
{
    UxCharSelectData data;
    // Exact readings need only the text, so they work before the file is loaded. The word search
    // has nothing to look in yet and gives no matches.
    QCOMPARE(data.search(u"1234"_s), (QList<uint>{0x1234, 0x4D2}));
    QCOMPARE(data.search(u"A"_s), QList<uint>{0x41});
    QVERIFY(data.search(u"latin"_s).isEmpty());
    QVERIFY(data.prefixMatches(u"latin"_s).isEmpty());
    // Neither search() nor prefixMatches() may start loading by itself; that is left to the
    // caller.
    QVERIFY(!data.isLoaded());
}

// With every pool thread busy, loading still returns at once; a search issued before the index
// exists scans the file instead of waiting, and answers like any later search.
void TestUxCharSelectData::loadingLeavesTheIndexToThePool()
{
    QThreadPool *pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    QSemaphore release;
    QSemaphore blocked;
    for (int i = 0; i < threads; ++i) {
        // Each job reports that it has started and then holds its thread until the semaphore is
        // released. As many jobs are started as the pool has threads, so none stays free.
        pool->start([&release, &blocked] {
            blocked.release();
            release.acquire();
        });
    }
    // Waits until the jobs are really running. Without it, a thread could still be free and pick
    // up the index job.
    blocked.acquire(threads);
    // Whatever fails below, the pool threads are let go again.
    const std::unique_ptr<void, std::function<void(void *)>> unblock(this, [&release, threads, pool](void *) {
        release.release(threads);
        pool->waitForDone();
    });

    UxCharSelectData data;
    QVERIFY(data.ensureLoaded());
    // Loading has queued the index job at most, as no thread can run it. The name lookup below
    // works from the file alone and must not force the index to be built.
    QVERIFY(!data.isIndexReady());
    QCOMPARE(data.codePointName(0x41), u"LATIN CAPITAL LETTER A"_s);
    QVERIFY(!data.isIndexReady());

    const QList<uint> first = data.search(u"latin small letter"_s);
    // The search has answered by scanning and must not have built the index on the calling thread.
    QVERIFY(!data.isIndexReady());
    release.release(threads);
    pool->waitForDone();
    // The flag may be set a little after the job has ended, so this polls and processes events
    // until it is true or the time runs out.
    QTRY_VERIFY(data.isIndexReady());

    QVERIFY(!first.isEmpty());
    // The first result came from the scan and this one can use the index, so equal lists show that
    // a user sees no difference between the two.
    QCOMPARE(first, data.search(u"latin small letter"_s));
    QCOMPARE(first, db()->search(u"latin small letter"_s));

    // Loaded while the pool is free, the index is built there without anyone asking.
    UxCharSelectData other;
    QVERIFY(other.ensureLoaded());
    QTRY_VERIFY(other.isIndexReady());
    QCOMPARE(other.search(u"latin small letter"_s), first);
}

// The damaged files carry a name and an alias, so a query that reads one of them in spite of the
// rejection would return text and be noticed.
void TestUxCharSelectData::rejectedFileAnswersEveryQueryEmpty_data()
{
    QTest::addColumn<QByteArray>("bytes");

    CharSelectDataFixture fixture;
    fixture.names = {{0x41, QChar::Symbol_Math + 1, "FIXTURE A"}};
    fixture.aliases = {{0x41, "fixture alias"}};
    fixture.blockCount = 170; // 680 bytes
    QTest::newRow("680-byte block table") << fixture.build();
    // 168 is one block above the largest BMP-only table. Together with 170 and 173 it lies between
    // the accepted sizes of 167 and 180 blocks, and 181 lies just above them.
    fixture.blockCount = 168; // 672 bytes
    QTest::newRow("672-byte block table") << fixture.build();
    fixture.blockCount = 173; // 692 bytes
    QTest::newRow("692-byte block table") << fixture.build();
    fixture.blockCount = 181; // 724 bytes
    QTest::newRow("724-byte block table") << fixture.build();
    fixture.blockCount = 2;
    const QByteArray accepted = fixture.build();
    // The header takes 40 bytes, so 39 is the longest input that cannot hold it.
    QTest::newRow("shorter than the header") << accepted.left(39);
    QTest::newRow("empty") << QByteArray();
    QByteArray offsetBeyondEnd = accepted;
    // The last header field starts at byte 36. It is set to one more than the file size, the
    // smallest value that surely points outside. Writing through data() detaches the copy, so the
    // accepted bytes stay intact for the next rows.
    qToLittleEndian(quint32(accepted.size() + 1), offsetBeyondEnd.data() + 36);
    QTest::newRow("offset beyond the end") << offsetBeyondEnd;
    QByteArray offsetsFalling = accepted;
    // The value 30 points into the 40-byte header itself, and as the second offset it breaks the
    // rising order of the sections.
    qToLittleEndian(quint32(30), offsetsFalling.data() + 4);
    QTest::newRow("offsets out of order") << offsetsFalling;
}

void TestUxCharSelectData::rejectedFileAnswersEveryQueryEmpty()
{
    QFETCH(QByteArray, bytes);

    // Once from bytes, once through the file reader.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"uxcharselect-data"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();

    // The path leads to no file, so the later ensureLoaded() cannot succeed by falling back to a
    // real one after the bytes were refused.
    UxCharSelectData fromBytes(dir.filePath(u"missing"_s));
    QVERIFY(!fromBytes.loadFromData(bytes));
    UxCharSelectData fromFile(path);
    for (UxCharSelectData *data : {&fromBytes, &fromFile}) {
        QVERIFY(!data->ensureLoaded());
        QVERIFY(!data->isLoaded());
        QVERIFY(data->codePointName(0x41).isEmpty());
        // Names of ideographs are built by rule and need no record, but they too are withheld
        // while no file is loaded.
        QVERIFY(data->codePointName(0x4E00).isEmpty());
        // The category has the toolkit as its second source, so it is still answered correctly
        // without a file.
        QCOMPARE(data->generalCategory(0x41), QChar::Letter_Uppercase);
        QVERIFY(data->sectionNames().isEmpty());
        QVERIFY(data->sectionName(1).isEmpty());
        QVERIFY(data->sectionBlocks(0).isEmpty());
        QVERIFY(data->blockName(0).isEmpty());
        QVERIFY(data->blockCodePoints(0).isEmpty());
        QCOMPARE(data->blockFirstCodePoint(0), UxCharSelectData::NoCodePoint);
        QCOMPARE(data->blockOf(0x41), 0);
        QCOMPARE(data->sectionOf(0), 0);
        QVERIFY(data->blockNameOf(0x41).isEmpty());
        QVERIFY(data->sectionNameOf(0x41).isEmpty());
        QVERIFY(!data->isCombiningMark(0x301));
        QCOMPARE(data->detailRecordOffset(0x41), 0u);
        QVERIFY(data->aliasNames(0x41).isEmpty());
        QVERIFY(data->noteTexts(0x41).isEmpty());
        QVERIFY(data->approximateEquivalentTexts(0x41).isEmpty());
        QVERIFY(data->equivalentTexts(0x41).isEmpty());
        QVERIFY(data->crossReferences(0x41).isEmpty());
        QVERIFY(data->ideographInfo(0x4E00).isEmpty());
        QVERIFY(data->prefixMatches(u"fixture"_s).isEmpty());
        QCOMPARE(data->search(u"fixture"_s), QList<uint>());
        // The exact reading of a single character does not depend on the file, so it remains while
        // the word matches are empty.
        QCOMPARE(data->search(u"A"_s), QList<uint>{0x41});
        QVERIFY(!data->isIndexReady());
        // Queries that do not need the file still answer.
        QCOMPARE(data->sectionName(0), u"All"_s);
        QCOMPARE(data->hangulDecomposition(0xAC00).size(), 2);
    }
}

void TestUxCharSelectData::acceptedFileIsKept()
{
    CharSelectDataFixture fixture;
    fixture.names = {{0x41, QChar::Letter_Uppercase + 1, "FIXTURE A"}};
    fixture.aliases = {{0x41, "first alias"}};
    UxCharSelectData data;
    QVERIFY(data.loadFromData(fixture.build()));
    QVERIFY(data.isBmpOnly());
    fixture.names = {{0x41, QChar::Letter_Uppercase + 1, "OTHER A"}};
    // A second load reports success but changes nothing: the first accepted file stays in use. The
    // return value therefore means that data is present, not that these bytes were taken.
    QVERIFY(data.loadFromData(fixture.build()));
    QCOMPARE(data.codePointName(0x41), u"FIXTURE A"_s);
    QCOMPARE(data.aliasNames(0x41), QStringList{u"first alias"_s});
    // The search must also work on the first file, so neither its texts nor its index may have
    // been replaced.
    QCOMPARE(data.search(u"alias"_s), QList<uint>{0x41});
    QCOMPARE(data.sectionNames(), (QStringList{u"All"_s, u"Only Section"_s}));
    QCOMPARE(data.sectionBlocks(1), (QList<int>{0, 1}));
    // With 256 code points in a block, U+0150 falls into the second one, which has index 1.
    QCOMPARE(data.blockNameOf(0x150), u"Block 1"_s);
    // Past the last block a code point is reported in the last one.
    QCOMPARE(data.blockOf(0x4000), 1);
}

// The macro creates a QApplication here, which the widget check in cleanup() and the use of QFont
// need. The moc output is included afterwards because the class with Q_OBJECT is defined in a
// source file and not in a header.
QTEST_MAIN(TestUxCharSelectData)
#include "tst_uxcharselectdata.moc"
