// The character database against the Unicode 14.0 files it is built from: the builder
// reproduces the committed file byte for byte, and the queries agree with the source files.
// Without a Unicode 14.0 folder every case is skipped.

#include "charselect/uxcharselectdata.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace
{

QByteArray readAll(const QString &path)
{
    // An unreadable file gives an empty array; the minimum line count or the expected totals in
    // the cases then fail.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The Unicode 14.0 folder named by TANDRIL_UCD_DIR, else the one in the shared folder.
QString ucdDirectory()
{
    // TANDRIL_UCD_DIR is tried first, and the shared folder still gets its turn if the first
    // folder has no UnicodeData.txt.
    QStringList candidates;
    if (qEnvironmentVariableIsSet("TANDRIL_UCD_DIR"))
        candidates.append(qEnvironmentVariable("TANDRIL_UCD_DIR"));
    if (qEnvironmentVariableIsSet("TANDRIL_SHARED_DIR"))
        candidates.append(qEnvironmentVariable("TANDRIL_SHARED_DIR") + u"/unicode-14.0"_s);
    for (const QString &dir : std::as_const(candidates)) {
        if (QFile::exists(dir + u"/UnicodeData.txt"_s))
            return dir;
    }
    // The empty string is what REQUIRE_UCD takes as the sign to skip.
    return {};
}

// A macro, not a function, because QSKIP works by returning from the function it stands in: it has
// to leave the test case itself. It also declares the variable that receives the folder.
#define REQUIRE_UCD(dir)                                                                                               \
    const QString dir = ucdDirectory();                                                                                \
    if (dir.isEmpty())                                                                                                 \
        QSKIP("No Unicode 14.0 folder: set TANDRIL_UCD_DIR or TANDRIL_SHARED_DIR");

// The code points that have a place among the file's 16-bit codes. U+F000 to U+FFFF are stored as
// 0xE000 to 0xEFFF and U+1F000 to U+1FFFF as 0xF000 to 0xFFFF, which leaves no place for U+E000 to
// U+EFFF. The three ranges together fill the 65536 codes exactly.
bool representable(uint c)
{
    return (c <= 0xFFFF && (c < 0xE000 || c >= 0xF000)) || (c >= 0x1F000 && c <= 0x1FFFF);
}

const QString builderPath = QStringLiteral(TANDRIL_CHARSELECT_BUILDER);
const QString committedPath = QStringLiteral(TANDRIL_CHARSELECT_DATA_FILE);

} // namespace

class TestUxCharSelectDataUcd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }
    void init();

    void regeneratedFileMatchesTheCommittedOne();
    void namesAndCategoriesAgreeWithUnicodeData();
    void unihanAgreesWithReadings();
    void blocksAgreeWithBlockList();
};

void TestUxCharSelectDataUcd::init()
{
    // Set before each case, since Qt Test clears the pattern when a test function ends.
    QTest::failOnWarning(QRegularExpression(u".*"_s));
}

void TestUxCharSelectDataUcd::regeneratedFileMatchesTheCommittedOne()
{
    REQUIRE_UCD(ucd);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString output = dir.filePath(u"uxcharselect-data"_s);
    QProcess builder;
    builder.start(builderPath, {u"--ucd"_s, ucd, output});
    // Also false when the builder could not be started; errorString() then gives the cause.
    QVERIFY2(builder.waitForFinished(60000), qPrintable(builder.errorString()));
    // Checked before the exit code, which has no meaning after a crash.
    QCOMPARE(builder.exitStatus(), QProcess::NormalExit);
    QVERIFY2(builder.exitCode() == 0, builder.readAllStandardError().constData());
    const QByteArray figures = builder.readAllStandardOutput();
    // The builder prints its own counts. They are the same figures that committedFileFigures()
    // finds by reading the committed file.
    QVERIFY2(figures.contains("name records 19415 (19351 distinct strings)"), figures.constData());
    QVERIFY2(figures.contains("detail records 7403;"), figures.constData());

    const QByteArray regenerated = readAll(output);
    const QByteArray committed = readAll(committedPath);
    // The equal sizes are what keeps the search below within both arrays.
    QCOMPARE(regenerated.size(), committed.size());
    if (regenerated != committed) {
        qsizetype first = 0;
        // Needs no bound: the arrays have the same length and are known to differ, so a differing
        // byte is reached before the end.
        while (regenerated.at(first) == committed.at(first))
            ++first;
        QFAIL(qPrintable(u"The regenerated file differs from the committed one at byte %1"_s.arg(first)));
    }
}

// Every line of UnicodeData.txt that the file represents gives the name and category the
// queries answer; every other representable code point outside the ranges is unassigned.
void TestUxCharSelectDataUcd::namesAndCategoriesAgreeWithUnicodeData()
{
    REQUIRE_UCD(ucd);
    const QList<QByteArray> lines = readAll(ucd + u"/UnicodeData.txt"_s).split('\n');
    // Catches an empty or truncated source file, with which the loop below would check little or
    // nothing.
    QVERIFY(lines.size() > 30000);
    // Keyed by the abbreviation in the third field of a line. There is no entry for unassigned
    // code points, as these have no line in the file.
    static const QHash<QByteArray, QChar::Category> categories = {
        {"Mn", QChar::Mark_NonSpacing},
        {"Mc", QChar::Mark_SpacingCombining},
        {"Me", QChar::Mark_Enclosing},
        {"Nd", QChar::Number_DecimalDigit},
        {"Nl", QChar::Number_Letter},
        {"No", QChar::Number_Other},
        {"Zs", QChar::Separator_Space},
        {"Zl", QChar::Separator_Line},
        {"Zp", QChar::Separator_Paragraph},
        {"Cc", QChar::Other_Control},
        {"Cf", QChar::Other_Format},
        {"Cs", QChar::Other_Surrogate},
        {"Co", QChar::Other_PrivateUse},
        {"Lu", QChar::Letter_Uppercase},
        {"Ll", QChar::Letter_Lowercase},
        {"Lt", QChar::Letter_Titlecase},
        {"Lm", QChar::Letter_Modifier},
        {"Lo", QChar::Letter_Other},
        {"Pc", QChar::Punctuation_Connector},
        {"Pd", QChar::Punctuation_Dash},
        {"Ps", QChar::Punctuation_Open},
        {"Pe", QChar::Punctuation_Close},
        {"Pi", QChar::Punctuation_InitialQuote},
        {"Pf", QChar::Punctuation_FinalQuote},
        {"Po", QChar::Punctuation_Other},
        {"Sm", QChar::Symbol_Math},
        {"Sc", QChar::Symbol_Currency},
        {"Sk", QChar::Symbol_Modifier},
        {"So", QChar::Symbol_Other},
    };

    UxCharSelectData *db = UxCharSelectData::instance();
    QSet<uint> listed;
    QList<std::pair<uint, uint>> ranges;
    uint rangeStart = 0;
    int checked = 0;
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.split(';');
        if (fields.size() < 3)
            continue;
        const uint c = fields.at(0).toUInt(nullptr, 16);
        const QString name = QString::fromLatin1(fields.at(1));
        // Large ranges are given by two lines, for their first and last code point. They are
        // recorded before the representable() test, because the Private Use range starts at
        // U+E000, which is skipped, but ends at U+F8FF, which is not.
        if (name.endsWith(u", First>"_s))
            rangeStart = c;
        else if (name.endsWith(u", Last>"_s))
            ranges.append({rangeStart, c});
        if (!representable(c))
            continue;
        listed.insert(c);
        ++checked;
        QVERIFY2(categories.contains(fields.at(2)), line.constData());
        QCOMPARE(db->generalCategory(c), categories.value(fields.at(2)));
        // Other names in angle brackets only mark the ends of a range and are not what the query
        // answers, so for these only the category is compared.
        if (!name.startsWith(u'<') || name == u"<control>"_s)
            QCOMPARE(db->codePointName(c), name);
    }
    QCOMPARE(checked, 19414); // the range start U+E000 is not representable on its own
    auto inRange = [&ranges](uint c) {
        return std::any_of(ranges.cbegin(), ranges.cend(),
                           [c](const auto &r) { return c >= r.first && c <= r.second; });
    };
    // The second pass goes the other way, over code points that UnicodeData.txt does not mention.
    for (uint c = 0; c <= 0x1FFFF; ++c) {
        if (!representable(c) || listed.contains(c) || inRange(c))
            continue;
        // Noncharacters such as U+FDD0 have no line in UnicodeData.txt either, so they arrive here
        // next to the unassigned ones.
        const QString name = db->codePointName(c);
        if (c >= 0xF900 && c <= 0xFAFF)
            QVERIFY(name.startsWith(u"CJK COMPATIBILITY IDEOGRAPH-"_s)); // named by rule in the whole block
        else if (c >= 0xD7A4 && c <= 0xD7AF)
            QVERIFY(name.isEmpty()); // after the last Hangul syllable
        else if (name != u"<noncharacter>"_s)
            QVERIFY2(name == u"<not assigned>"_s, qPrintable(QString::number(c, 16) + u' ' + name));
    }
}

void TestUxCharSelectDataUcd::unihanAgreesWithReadings()
{
    REQUIRE_UCD(ucd);
    // In the order in which ideographInfo() returns its strings, since the lists are compared as a
    // whole.
    const QStringList fieldNames = {u"kDefinition"_s, u"kCantonese"_s,   u"kMandarin"_s,  u"kTang"_s,
                                    u"kKorean"_s,     u"kJapaneseKun"_s, u"kJapaneseOn"_s};
    QHash<uint, QStringList> expected;
    const QList<QByteArray> lines = readAll(ucd + u"/Unihan_Readings.txt"_s).split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> parts = line.split('\t');
        // Data lines are code point, field name and value, separated by tabs; comments and blank
        // lines drop out here.
        if (parts.size() != 3 || !parts.at(0).startsWith("U+"))
            continue;
        const uint c = parts.at(0).mid(2).toUInt(nullptr, 16);
        const qsizetype field = fieldNames.indexOf(QString::fromLatin1(parts.at(1)));
        if (field < 0 || !representable(c))
            continue;
        // The first reading of a code point creates its entry with seven empty strings, so that
        // fields without a line compare equal to the empty ones from the database.
        QStringList &fields = expected[c];
        if (fields.isEmpty())
            fields.resize(7);
        fields[field] = QString::fromUtf8(parts.at(2));
    }
    QCOMPARE(expected.size(), 27804);

    UxCharSelectData *db = UxCharSelectData::instance();
    int found = 0;
    // Runs over the code points that are not representable as well: they were never put into
    // expected, so the database must answer an empty list for them.
    for (uint c = 0; c <= 0x1FFFF; ++c) {
        const QStringList info = db->ideographInfo(c);
        if (info.isEmpty()) {
            QVERIFY2(!expected.contains(c), qPrintable(QString::number(c, 16)));
            continue;
        }
        ++found;
        QCOMPARE(info, expected.value(c));
    }
    // As each entry found was compared with its expected one, the equal count shows that none is
    // missing.
    QCOMPARE(found, 27804);
}

void TestUxCharSelectDataUcd::blocksAgreeWithBlockList()
{
    REQUIRE_UCD(ucd);
    // Matches lines such as "0000..007F; Basic Latin"; comment lines start with a # and fail.
    static const QRegularExpression blockLine(u"^([0-9A-F]+)\\.\\.([0-9A-F]+); (.+)$"_s);
    UxCharSelectData *db = UxCharSelectData::instance();
    int blocks = 0;
    const QList<QByteArray> lines = readAll(ucd + u"/Blocks.txt"_s).split('\n');
    for (const QByteArray &line : lines) {
        const QRegularExpressionMatch match = blockLine.match(QString::fromLatin1(line).trimmed());
        if (!match.hasMatch())
            continue;
        uint first = match.captured(1).toUInt(nullptr, 16);
        const uint last = match.captured(2).toUInt(nullptr, 16);
        // Keeps the blocks that end within the first 65536 code points or lie completely in
        // U+1F000 to U+1FFFF. The Private Use Area passes by its end, U+F8FF.
        if (!(last <= 0xFFFF || (first >= 0x1F000 && last <= 0x1FFFF)))
            continue;
        if (first == 0xE000)
            first = 0xF000; // only the upper part of the Private Use Area is kept
        ++blocks;
        const int block = db->blockOf(first);
        QCOMPARE(db->blockName(block), match.captured(3));
        QCOMPARE(db->blockOf(last), block);
        const QList<uint> codePoints = db->blockCodePoints(block);
        QCOMPARE(codePoints.constFirst(), first);
        QCOMPARE(codePoints.constLast(), last);
        // For the Private Use Area, cut to U+F000 to U+F8FF above, this is 0x8FF + 1 = 2304 code
        // points.
        QCOMPARE(codePoints.size(), qsizetype(last - first + 1));
        // Section 0 stands for the whole list of 180 blocks, as the last check shows, so a block's
        // own section is at least 1.
        QVERIFY(db->sectionOf(block) >= 1);
    }
    QCOMPARE(blocks, 180);
    QCOMPARE(db->sectionBlocks(0).size(), 180);
}

QTEST_GUILESS_MAIN(TestUxCharSelectDataUcd)
#include "tst_uxcharselectdataucd.moc"
