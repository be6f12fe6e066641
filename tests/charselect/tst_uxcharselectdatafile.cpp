// The committed character database file: its layout and figures, the embedded copy, the index
// built from it, and the builder's refusal of missing input.

#include "charselect/uxcharselectdata.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QResource>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace Qt::Literals::StringLiterals;

namespace
{

QByteArray readAll(const QString &path)
{
    // A file that can't be opened reads as an empty array, so callers check the size before
    // trusting the content.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Bounds-checked, so that a broken file fails the checks instead of crashing them (and not
// inlined, which keeps GCC's bounds warning from tracing constant offsets into an empty array).
Q_NEVER_INLINE quint16 u16(const QByteArray &d, quint32 pos)
{
    // The sum is done in 64 bits: a position near 0xFFFFFFFF, such as one u32() returned for a
    // failed read, would wrap around in 32 bits and pass the check.
    return qint64(pos) + 2 <= d.size() ? qFromLittleEndian<quint16>(d.constData() + pos) : 0xFFFF;
}

Q_NEVER_INLINE quint32 u32(const QByteArray &d, quint32 pos)
{
    // The fallback is larger than any offset in the file, so the range checks on string and list
    // positions reject it.
    return qint64(pos) + 4 <= d.size() ? qFromLittleEndian<quint32>(d.constData() + pos) : 0xFFFFFFFF;
}

const QString builderPath = QStringLiteral(TANDRIL_CHARSELECT_BUILDER);
const QString committedPath = QStringLiteral(TANDRIL_CHARSELECT_DATA_FILE);

} // namespace

class TestUxCharSelectDataFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // topLevelWidgets() is static, so it also works under QTEST_GUILESS_MAIN, which creates only a
    // QCoreApplication.
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }
    void init();

    void embeddedResourceIsTheCommittedFile();
    void committedFileFigures();
    void builderFailsWithoutInput();
    void searchIndexHoldsEveryWordOfEveryText();
};

void TestUxCharSelectDataFile::init()
{
    // Qt Test drops this pattern at the end of each test function, so it has to be set again
    // before each one.
    QTest::failOnWarning(QRegularExpression(u".*"_s));
}

void TestUxCharSelectDataFile::embeddedResourceIsTheCommittedFile()
{
    const QByteArray committed = readAll(committedPath);
    QVERIFY(!committed.isEmpty());
    const QResource resource(UxCharSelectData::defaultFilePath());
    QVERIFY(resource.isValid());
    // Only an uncompressed resource exposes its plain bytes through data() and size(), which the
    // two checks below compare with the file.
    QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
    QCOMPARE(resource.size(), committed.size());
    QVERIFY(QByteArrayView(reinterpret_cast<const char *>(resource.data()), resource.size()) == committed);
}

// Reads the file independently of UxCharSelectData and checks each table's shape and figures.
void TestUxCharSelectDataFile::committedFileFigures()
{
    const QByteArray d = readAll(committedPath);
    QCOMPARE(d.size(), 3126890);
    quint32 offset[11];
    // The header is ten 4-byte little-endian offsets, hence the first table at 40. The file size
    // goes in as an eleventh entry, so that table f spans offset[f] to offset[f + 1].
    for (int f = 0; f < 10; ++f)
        offset[f] = u32(d, quint32(4 * f));
    offset[10] = quint32(d.size());
    QCOMPARE(offset[0], 40u);
    // The table lengths below are unsigned differences; offsets out of order would wrap to huge
    // values.
    for (int f = 0; f < 10; ++f)
        QVERIFY(offset[f] <= offset[f + 1]);

    // Name index: sorted unique codes pointing at category byte + non-empty name.
    QCOMPARE((offset[2] - offset[1]) % 6, 0u);
    // A name record is a 2-byte code followed by the 4-byte position of its string.
    const int nameRecords = int((offset[2] - offset[1]) / 6);
    QCOMPARE(nameRecords, 19415);
    QSet<quint32> nameStrings;
    bool privateUseFirst = false;
    for (int i = 0; i < nameRecords; ++i) {
        const quint32 rec = offset[1] + quint32(i) * 6;
        // Strictly ascending codes prove sorting and uniqueness in one pass.
        if (i > 0)
            QVERIFY(u16(d, rec - 6) < u16(d, rec));
        const quint32 str = u32(d, rec + 2);
        // Must come before d.at(str), which does no range handling of its own.
        QVERIFY(str >= offset[0] && str < offset[1]);
        const quint8 category = quint8(d.at(str));
        QVERIFY(category >= 1 && category <= 30);
        // Skips the category byte; the constructor reads up to the terminating null.
        const QByteArray name(d.constData() + str + 1);
        QVERIFY(!name.isEmpty());
        if (name == "<Private Use, First>") {
            QCOMPARE(u16(d, rec), quint16(0xE000));
            privateUseFirst = true;
        }
        // Positions are collected, not texts: 19415 records with 19351 positions means that 64
        // records reuse a string stored for another one.
        nameStrings.insert(str);
    }
    QVERIFY(privateUseFirst);
    QCOMPARE(nameStrings.size(), 19351);

    // Detail index: five (offset, count) pairs per record; a count of 0 has offset 0.
    QCOMPARE((offset[4] - offset[3]) % 27, 0u);
    // 27 bytes are a 2-byte code and five lists of a 4-byte offset and a 1-byte count: 2 + 5 * 5.
    const int detailRecords = int((offset[4] - offset[3]) / 27);
    QCOMPARE(detailRecords, 7403);
    int largest[5] = {};
    for (int i = 0; i < detailRecords; ++i) {
        const quint32 rec = offset[3] + quint32(i) * 27;
        if (i > 0)
            QVERIFY(u16(d, rec - 27) < u16(d, rec));
        bool any = false;
        for (int list = 0; list < 5; ++list) {
            // Offsets sit at bytes 2, 7, 12, 17 and 22 of the record, and the counts 4 bytes after
            // each.
            const quint32 listOffset = u32(d, rec + 2 + 5 * quint32(list));
            const int count = quint8(d.at(rec + 6 + 5 * list));
            if (count == 0) {
                QCOMPARE(listOffset, 0u);
                continue;
            }
            any = true;
            QVERIFY(listOffset >= offset[2] && listOffset < offset[3]);
            largest[list] = std::max(largest[list], count);
        }
        // A code with nothing in its five lists must have no record.
        QVERIFY(any);
    }
    QCOMPARE(largest[0], 6);
    QCOMPARE(largest[1], 5);
    QCOMPARE(largest[2], 1);
    QCOMPARE(largest[3], 1);
    QCOMPARE(largest[4], 13);

    // Blocks: 180 names and 180 ascending ranges.
    QCOMPARE(offset[6] - offset[5], 720u);
    // The length is passed explicitly because the names are separated by nulls, which would
    // otherwise end the array at the first name.
    QCOMPARE(QByteArray(d.constData() + offset[4], int(offset[5] - offset[4])).count('\0'), 180);
    // Each record is a first and a last code, both inclusive. Comparing the previous last with the
    // next first rules out overlaps but allows gaps.
    for (quint32 rec = offset[5]; rec < offset[6]; rec += 4) {
        QVERIFY(u16(d, rec) <= u16(d, rec + 2));
        if (rec > offset[5])
            QVERIFY(u16(d, rec - 2) < u16(d, rec));
    }

    // Sections: 14 names; the table lists every block once, grouped by ascending section.
    QCOMPARE(QByteArray(d.constData() + offset[6], int(offset[7] - offset[6])).count('\0'), 14);
    QCOMPARE(offset[8] - offset[7], 720u);
    QSet<quint16> blocks;
    quint16 previousSection = 0;
    for (quint32 rec = offset[7]; rec < offset[8]; rec += 4) {
        const quint16 section = u16(d, rec);
        QVERIFY(section >= previousSection && section < 14);
        previousSection = section;
        blocks.insert(u16(d, rec + 2));
    }
    QCOMPARE(blocks.size(), 180);
    // 180 distinct numbers with 179 as the largest can only be 0 to 179, so no block is left out.
    QCOMPARE(*std::max_element(blocks.cbegin(), blocks.cend()), quint16(179));

    // Unihan index: 27,804 records from 0x3400 to 0xEA2D.
    QCOMPARE((offset[10] - offset[9]) % 30, 0u);
    // A record is a 2-byte code and seven 4-byte string positions: 2 + 7 * 4 = 30.
    const int unihanRecords = int((offset[10] - offset[9]) / 30);
    QCOMPARE(unihanRecords, 27804);
    QCOMPARE(u16(d, offset[9]), quint16(0x3400));
    // Codes are compared as stored. 0xEA2D stands for U+FA2D, by the mapping used in
    // searchIndexHoldsEveryWordOfEveryText().
    QCOMPARE(u16(d, offset[10] - 30), quint16(0xEA2D));
    for (int i = 0; i < unihanRecords; ++i) {
        const quint32 rec = offset[9] + quint32(i) * 30;
        if (i > 0)
            QVERIFY(u16(d, rec - 30) < u16(d, rec));
        for (quint32 field = 0; field < 7; ++field) {
            // Position 0 means that the field is absent; no string can start there, as the header
            // does.
            const quint32 str = u32(d, rec + 2 + 4 * field);
            QVERIFY(str == 0 || (str >= offset[8] && str < offset[9]));
        }
    }
}

void TestUxCharSelectDataFile::builderFailsWithoutInput()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString output = dir.filePath(u"uxcharselect-data"_s);
    QProcess builder;
    // The temporary folder is empty, so the builder finds no source file in it. It has to fail,
    // name the file it misses and leave no output behind.
    builder.start(builderPath, {u"--ucd"_s, dir.path(), output});
    QVERIFY(builder.waitForFinished(60000));
    QVERIFY(builder.exitCode() != 0);
    QVERIFY(builder.readAllStandardError().contains("UnicodeData.txt"));
    QVERIFY(!QFile::exists(output));
}

// The index built on the pool thread equals the one made by adding every name and annotation
// word by word, in record order: names first, then each detail record's lists.
void TestUxCharSelectDataFile::searchIndexHoldsEveryWordOfEveryText()
{
    const QByteArray d = readAll(committedPath);
    UxCharSelectData::SearchIndex expected;
    for (quint32 rec = u32(d, 4); rec < u32(d, 8); rec += 6)
        UxCharSelectData::addToIndex(expected, u16(d, rec), QString::fromUtf8(d.constData() + u32(d, rec + 2) + 1));
    int nonAscii = 0;
    for (quint32 rec = u32(d, 12); rec < u32(d, 16); rec += 27) {
        const quint16 code = u16(d, rec);
        // The first four lists hold texts, stored one after another from the list's offset; the
        // fifth holds 2-byte codes and is read separately below.
        for (quint32 list = 0; list < 4; ++list) {
            quint32 str = u32(d, rec + 2 + 5 * list);
            for (int n = quint8(d.at(rec + 6 + 5 * list)); n > 0; --n) {
                const QByteArray text(d.constData() + str);
                // Adds 1 per text that has a non-ASCII byte, however many such bytes it contains.
                nonAscii += std::any_of(text.cbegin(), text.cend(), [](char ch) { return uchar(ch) >= 0x80; });
                UxCharSelectData::addToIndex(expected, code, QString::fromUtf8(text));
                str += quint32(text.size()) + 1;
            }
        }
        const quint32 refs = u32(d, rec + 22);
        for (int n = 0; n < quint8(d.at(rec + 26)); ++n) {
            const quint16 stored = u16(d, refs + 2 * quint32(n));
            // Undoes the packing into 16 bits: 0xF600 becomes U+1F600, 0xEB29 becomes U+FB29, and
            // codes below 0xE000 stay as they are.
            const uint target = stored >= 0xF000 ? stored + 0x10000u : stored >= 0xE000 ? stored + 0x1000u : stored;
            UxCharSelectData::addToIndex(expected, code, UxCharSelectData::formatCodePoint(target, 4, QString(), 16));
        }
    }
    QVERIFY(nonAscii >= 20); // both ways of splitting are exercised

    const UxCharSelectData::SearchIndex index = UxCharSelectData::buildIndex(d);
    QCOMPARE(index.size(), expected.size());
    // The walk in step relies on the sizes compared above; with fewer entries in index, other
    // would run past its end.
    for (auto it = expected.cbegin(), other = index.cbegin(); it != expected.cend(); ++it, ++other) {
        QCOMPARE(other.key(), it.key());
        QCOMPARE(other.value(), it.value());
    }
    // References are indexed under the real code point: the stored 0xEB29 must be findable as fb29
    // and must not show up in its packed form.
    QVERIFY(index.contains(u"fb29"_s));
    QVERIFY(!index.contains(u"eb29"_s));
}

QTEST_GUILESS_MAIN(TestUxCharSelectDataFile)
#include "tst_uxcharselectdatafile.moc"
