/*
 * Answers questions about Unicode characters (names, categories, blocks, annotations, word search)
 * from one packed binary file held in memory. The file is loaded on the first query that calls
 * ensureLoaded(); adopt() then checks its offsets once and starts a pool job that builds the word
 * index. The tables are keyed by 16-bit stored codes, so code points are converted on the way in
 * and back on the way out. search() works on data already loaded and reads the texts directly
 * while the index job is still running. Queries are const yet fill cached members, so one object
 * must not be queried from two threads at once.
 */
#include "uxcharselectdata.h"
#include "uxcharselectdataformat.h"

#include <QFile>
#include <QFont>
#include <QFutureInterface>
#include <QGlobalStatic>
#include <QHash>
#include <QRegularExpression>
#include <QResource>
#include <QRunnable>
#include <QThreadPool>
#include <QVarLengthArray>
#include <QtEndian>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace
{

using namespace UxCharSelectDataFormat;

// Block-table sizes in bytes: up to 671 (167 blocks) the file is BMP-only, from 696 to 723 (174 to
// 180 blocks) it is remapped; any other size is refused.
constexpr qint64 SmallestRemappedBlockTable = 696;
constexpr qint64 LargestRemappedBlockTable = 723;
constexpr qint64 LargestBmpOnlyBlockTable = 671;

// Reads outside the data give 0, so that no offset in a file can make a query read past it.
quint8 readUInt8(const QByteArray &data, quint32 position)
{
    return qint64(position) < data.size() ? quint8(data.constData()[position]) : 0;
}

// The position is widened to 64 bits before the size is added. In 32 bits a position of 0xFFFFFFFF
// plus 2 would wrap to 1 and pass the check.
quint16 readUInt16(const QByteArray &data, quint32 position)
{
    return qint64(position) + 2 <= data.size() ? qFromLittleEndian<quint16>(data.constData() + position) : 0;
}

quint32 readUInt32(const QByteArray &data, quint32 position)
{
    return qint64(position) + 4 <= data.size() ? qFromLittleEndian<quint32>(data.constData() + position) : 0;
}

// Not inlined: with a constant offset GCC's bounds warning cannot see that the size check
// excludes the empty array's one-byte buffer.
Q_NEVER_INLINE quint32 headerField(const QByteArray &data, int field)
{
    // The header is a row of little-endian 32-bit offsets, so field 3 is read from byte 12. On
    // empty data the result is 0.
    return readUInt32(data, quint32(4 * field));
}

// The NUL-terminated string at position, never reading past the data.
QByteArrayView stringAt(const QByteArray &data, quint32 position)
{
    // A position past the end gives an empty view. Callers that step by size + 1 therefore still
    // move forward and their loops end.
    if (position >= quint32(data.size()))
        return {};
    const char *start = data.constData() + position;
    // The length limit is what remains of the data, so a last string without its NUL ends with the
    // file.
    return QByteArrayView(start, qstrnlen(start, size_t(data.size()) - position));
}

// The first and last stored code of a block; false for a block past the table or stored with
// its ends reversed.
bool storedBlockRange(const QByteArray &data, int block, quint16 &first, quint16 &last)
{
    // The block table ends where the section names begin, so that header field serves as its upper
    // bound.
    const quint32 position = headerField(data, BlockTable) + quint32(block) * BlockRecordSize;
    if (qint64(position) + BlockRecordSize > qint64(headerField(data, SectionNames)))
        return false;
    first = readUInt16(data, position);
    last = readUInt16(data, position + 2);
    return first <= last;
}

bool isBmpOnlyFile(const QByteArray &data)
{
    // The size of the block table is the sole sign of the file's kind. With 4-byte records, 167
    // blocks take 668 bytes and count as BMP-only, while 174 blocks take 696 and count as
    // remapped.
    return qint64(headerField(data, SectionNames)) - qint64(headerField(data, BlockTable)) <= LargestBmpOnlyBlockTable;
}

// The offsets must rise through the file and stay inside it, and the block table must have an
// accepted size; anything else would make the queries read outside the data.
bool isAcceptedFile(const QByteArray &data)
{
    if (data.size() < HeaderSize)
        return false;
    // Starting from the header size keeps the first table from overlapping the header. Equal
    // neighbouring offsets pass, which allows an empty table. Later code relies on this order when
    // it subtracts one offset from the next without a sign check.
    quint32 previous = quint32(HeaderSize);
    for (int field = 0; field < HeaderFieldCount; ++field) {
        const quint32 offset = headerField(data, field);
        if (offset < previous || offset > quint32(data.size()))
            return false;
        previous = offset;
    }
    const qint64 blockTableSize = qint64(headerField(data, SectionNames)) - qint64(headerField(data, BlockTable));
    return blockTableSize <= LargestBmpOnlyBlockTable
        || (blockTableSize >= SmallestRemappedBlockTable && blockTableSize <= LargestRemappedBlockTable);
}

// Inverse of UxCharSelectData::storedCode(). In a remapped file the top two 4096-code ranges are
// shifted: 0xF600 stands for 0x1F600 and 0xEB01 for 0xFB01. The higher range is tested first
// because its codes would also pass the second test.
uint codePointOfStored(quint16 stored, bool bmpOnly)
{
    if (bmpOnly)
        return stored;
    if (stored >= 0xF000)
        return stored + 0x10000u;
    if (stored >= 0xE000)
        return stored + 0x1000u;
    return stored;
}

// Binary search for stored code in the records between begin and end; 0 when absent.
quint32 findRecord(const QByteArray &data, quint32 begin, quint32 end, quint32 recordSize, quint16 stored)
{
    // The records must be in ascending order of the 16-bit code that starts each one. The result
    // is a byte position in the file, and 0 can mean "absent" because the header occupies the
    // start.
    if (end <= begin)
        return 0;
    // Signed bounds are needed: hi is -1 when the range holds less than one whole record, and also
    // after a miss below record 0. Unsigned values would wrap there and the loop would run on.
    qint64 lo = 0;
    qint64 hi = qint64((end - begin) / recordSize) - 1;
    while (lo <= hi) {
        const qint64 mid = (lo + hi) / 2;
        const quint32 position = begin + quint32(mid) * recordSize;
        const quint16 code = readUInt16(data, position);
        if (code < stored)
            lo = mid + 1;
        else if (code > stored)
            hi = mid - 1;
        else
            return position;
    }
    return 0;
}

// Reads strings stored one after another, each closed by a NUL. The list has count entries even if
// the data ends early, since positions outside give empty strings.
QStringList readStrings(const QByteArray &data, quint32 position, int count)
{
    QStringList strings;
    strings.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QByteArrayView text = stringAt(data, position);
        strings.append(QString::fromUtf8(text));
        // The extra 1 steps over the NUL.
        position += quint32(text.size()) + 1;
    }
    return strings;
}

// Builds the word index on a pool thread and hands it over through its future. It keeps its
// own (implicitly shared) copy of the file, so the database may go away while it runs.
class RunIndexCreation final
    : public QFutureInterface<UxCharSelectData::SearchIndex>
    , public QRunnable
{
public:
    explicit RunIndexCreation(const QByteArray &data)
        : m_data(data)
    {
    }

    QFuture<UxCharSelectData::SearchIndex> start()
    {
        // The global pool is recorded in the future interface as well as used to start the job; a
        // waiting thread needs it to take the job back out of the queue.
        QThreadPool *pool = QThreadPool::globalInstance();
        // Lets a waiting search run the job itself when no pool thread has picked it up yet.
        setRunnable(this);
        setThreadPool(pool);
        reportStarted();
        // The future must be taken before the job is handed to the pool. The pool deletes the job
        // after run(), which can happen before pool->start() returns here.
        QFuture<UxCharSelectData::SearchIndex> future = this->future();
        pool->start(this);
        return future;
    }

    void run() override
    {
        // A cancelled job reports no result but still reports that it finished, otherwise a thread
        // in waitForFinished() would stay blocked. searchIndex() checks the result count for this
        // reason.
        if (!isCanceled())
            reportResult(UxCharSelectData::buildIndex(m_data));
        reportFinished();
    }

private:
    const QByteArray m_data;
};

// The order must follow QChar::Category, because categoryName() uses the enum value as the index:
// entry 0 is Mark_NonSpacing and entry 29 is Symbol_Other.
const char *const CategoryNames[] = {
    QT_TRANSLATE_NOOP("UxCharSelectData", "Mark, Non-Spacing"),
    QT_TRANSLATE_NOOP("UxCharSelectData", "Mark, Spacing Combining"),
    QT_TRANSLATE_NOOP("UxCharSelectData", "Mark, Enclosing"),
    QT_TRANSLATE_NOOP("UxCharSelectData", "Number, Decimal Digit"),
    QT_TRANSLATE_NOOP("UxCharSelectData", "Number, Letter"),
    QT_TRANSLATE_NOOP("UxCharSelectData", "Number, Other"),
    QT_TRANSLATE_NOOP("UxCharSelectData", "Separator, Space"),
    QT_TRANSLATE_NOOP("UxCharSelectData", "Separator, Line"),
    QT_TRANSLATE_NOOP("UxCharSelectData", "Separator, Paragraph"),
    QT_TRANSLATE_NOOP("UxCharSelectData", "Other, Control"),
    QT_TRANSLATE_NOOP("UxCharSelectData", "Other, Format"),
    QT_TRANSLATE_NOOP("UxCharSelectData", "Other, Surrogate"),
    QT_TRANSLATE_NOOP("UxCharSelectData", "Other, Private Use"),
    QT_TRANSLATE_NOOP("UxCharSelectData", "Other, Not Assigned"),
    QT_TRANSLATE_NOOP("UxCharSelectData", "Letter, Uppercase"),
    QT_TRANSLATE_NOOP("UxCharSelectData", "Letter, Lowercase"),
    QT_TRANSLATE_NOOP("UxCharSelectData", "Letter, Titlecase"),
    QT_TRANSLATE_NOOP("UxCharSelectData", "Letter, Modifier"),
    QT_TRANSLATE_NOOP("UxCharSelectData", "Letter, Other"),
    QT_TRANSLATE_NOOP("UxCharSelectData", "Punctuation, Connector"),
    QT_TRANSLATE_NOOP("UxCharSelectData", "Punctuation, Dash"),
    QT_TRANSLATE_NOOP("UxCharSelectData", "Punctuation, Open"),
    QT_TRANSLATE_NOOP("UxCharSelectData", "Punctuation, Close"),
    QT_TRANSLATE_NOOP("UxCharSelectData", "Punctuation, Initial Quote"),
    QT_TRANSLATE_NOOP("UxCharSelectData", "Punctuation, Final Quote"),
    QT_TRANSLATE_NOOP("UxCharSelectData", "Punctuation, Other"),
    QT_TRANSLATE_NOOP("UxCharSelectData", "Symbol, Math"),
    QT_TRANSLATE_NOOP("UxCharSelectData", "Symbol, Currency"),
    QT_TRANSLATE_NOOP("UxCharSelectData", "Symbol, Modifier"),
    QT_TRANSLATE_NOOP("UxCharSelectData", "Symbol, Other"),
};

// Short jamo names of the Hangul syllable name generation (Unicode, chapter 3.12).
const char *const HangulLeading[19] = {"G",  "GG", "N", "D",  "DD", "R", "M", "B", "BB", "S",
                                       "SS", "",   "J", "JJ", "C",  "K", "T", "P", "H"};
const char *const HangulVowel[21] = {"A",  "AE", "YA", "YAE", "EO", "E",  "YEO", "YE", "O",  "WA", "WAE",
                                     "OE", "YO", "U",  "WEO", "WE", "WI", "YU",  "EU", "YI", "I"};
// Entry 0 is empty and stands for a syllable without a trailing consonant. Entries 1 to 27 line up
// with the jamo from 0x11A8, as hangulDecomposition() computes them.
const char *const HangulTrailing[28] = {"",   "G",  "GG", "GS", "N",  "NJ", "NH", "D", "L",  "LG",
                                        "LM", "LB", "LS", "LT", "LP", "LH", "M",  "B", "BS", "S",
                                        "SS", "NG", "J",  "C",  "K",  "T",  "P",  "H"};

// Syllables are numbered by leading, then vowel, then trailing part. The counts depend on the
// tables above: 19 * 21 * 28 = 11172 syllables in total, and 21 * 28 = 588 for each leading
// consonant.
constexpr uint HangulBase = 0xAC00;
constexpr uint HangulCount = 11172;
constexpr uint HangulVowelTrailing = 588;
constexpr uint HangulTrailingCount = 28;

// The comment is passed as the disambiguation of the translation lookup, so it is part of the key
// and not just a note. The name must be NUL-terminated, which is why callers copy the view into a
// QByteArray first.
QString translatedSectionName(const QByteArray &name, const char *comment)
{
    return QCoreApplication::translate("UxCharSelectData", name.constData(), comment);
}

} // namespace

// Constructed on the first call of instance(). Once the global has been destroyed at exit, the
// accessor returns null.
Q_GLOBAL_STATIC(UxCharSelectData, s_charSelectData)

UxCharSelectData *UxCharSelectData::instance()
{
    return s_charSelectData();
}

// Stores the path and reads nothing, so a wrong path shows up at the first query and not here.
UxCharSelectData::UxCharSelectData(const QString &filePath)
    : m_filePath(filePath)
{
}

// Neither waits for nor cancels a running index job: it holds its own copy of the file.
UxCharSelectData::~UxCharSelectData() = default;

QString UxCharSelectData::defaultFilePath()
{
    return u":/orl6/uxcharselect/uxcharselect-data"_s;
}

// Supplies the bytes directly in place of the file at the path. It has to come before the first
// query that loads the file, because data already present is kept.
bool UxCharSelectData::loadFromData(const QByteArray &bytes)
{
    return adopt(bytes);
}

// Const because queries reach it through ensureLoaded(). Refused bytes leave the object unloaded
// and unchanged.
bool UxCharSelectData::adopt(const QByteArray &bytes) const
{
    // The first accepted data stays for the object's lifetime. A later call returns true without
    // looking at its bytes.
    if (!m_data.isEmpty())
        return true;
    if (!isAcceptedFile(bytes))
        return false;
    m_data = bytes;
    m_bmpOnly = isBmpOnlyFile(bytes);
    m_detailCacheValid = false;
    m_searchIndexTaken = false;
    m_searchIndex = {};
    // The pool owns the job and deletes it after it has run, so the pointer is not kept. The job's
    // copy of m_data shares the same buffer.
    m_index = (new RunIndexCreation(m_data))->start();
    return true;
}

// A failed load leaves m_data empty, so the next query tries the path again.
bool UxCharSelectData::ensureLoaded() const
{
    if (!m_data.isEmpty())
        return true;
    QByteArray bytes;
    // An uncompressed resource is used in place, without a copy.
    const QResource resource(m_filePath);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression && resource.data()) {
        // fromRawData() does not take ownership, so the resource must stay registered as long as
        // m_data or a running index job refers to it. Compressed resources and ordinary files go
        // through QFile instead, which yields the unpacked bytes.
        bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size());
    } else {
        QFile file(m_filePath);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        bytes = file.readAll();
    }
    return adopt(bytes);
}

// Does not start a load, unlike the queries for names and blocks.
bool UxCharSelectData::isLoaded() const
{
    return !m_data.isEmpty();
}

// Meaningful once a file has been adopted; asking does not load one.
bool UxCharSelectData::isBmpOnly() const
{
    return m_bmpOnly;
}

bool UxCharSelectData::isIndexReady() const
{
    // The data check comes first because a default-constructed QFuture already counts as finished,
    // so an unloaded object would otherwise report a ready index.
    return !m_data.isEmpty() && m_index.isFinished();
}

// Maps a code point to the 16-bit key used in the tables, or to NoStoredCode when the file has no
// place for it. In a remapped file 0xFB01 becomes 0xEB01 and 0x1F600 becomes 0xF600, while 0x10000
// has no code. codePointOfStored() must be changed together with this.
quint16 UxCharSelectData::storedCode(uint c) const
{
    if (m_bmpOnly)
        return c < 0xFFFF ? quint16(c) : NoStoredCode;
    if (c < 0xE000)
        return quint16(c);
    // The range 0xE000 to 0xEFFF gives up its keys, since the characters from 0xF000 to 0xFFFF are
    // moved down into them.
    if (c < 0xF000)
        return NoStoredCode;
    if (c <= 0xFFFF)
        return quint16(c - 0x1000);
    if (c >= 0x1F000 && c <= 0x1FFFF)
        return quint16(c - 0x10000);
    return NoStoredCode;
}

uint UxCharSelectData::codePointOf(quint16 stored) const
{
    return codePointOfStored(stored, m_bmpOnly);
}

// Pads the digits with zeros to width, not counting the prefix: 0xE9 with width 4 and prefix "U+"
// gives "U+00E9". Longer numbers are not cut, so 0x1F600 stays "1F600".
QString UxCharSelectData::formatCodePoint(uint code, int width, const QString &prefix, int base)
{
    // QString::number() accepts bases from 2 to 36; anything else gives an empty string here.
    if (base < 2 || base > 36)
        return {};
    return prefix + QString::number(code, base).toUpper().rightJustified(width, u'0');
}

QStringList UxCharSelectData::sectionNames() const
{
    QStringList names;
    if (!ensureLoaded())
        return names;
    // "All" takes index 0, so the first name in the file becomes section 1. sectionName(),
    // sectionBlocks() and sectionOf() use the same numbering.
    names.append(tr("All", "UxCharSelect section name"));
    quint32 position = headerField(m_data, SectionNames);
    const quint32 end = headerField(m_data, SectionTable);
    while (position < end) {
        const QByteArrayView name = stringAt(m_data, position);
        names.append(translatedSectionName(name.toByteArray(), "UxCharSelect section name"));
        position += quint32(name.size()) + 1;
    }
    return names;
}

QString UxCharSelectData::sectionName(int section) const
{
    // Section 0 does not come from the file, so it is answered even when no file can be loaded.
    if (section == 0)
        return tr("All", "UxCharselect unicode section name");
    if (section < 0 || !ensureLoaded())
        return {};
    quint32 position = headerField(m_data, SectionNames);
    const quint32 end = headerField(m_data, SectionTable);
    // Names have different lengths and no index, so the one asked for is found by walking from the
    // start. Counting begins at 1 because 0 is "All".
    for (int k = 1; position < end; ++k) {
        const QByteArrayView name = stringAt(m_data, position);
        if (k == section)
            return translatedSectionName(name.toByteArray(), "UxCharselect unicode section name");
        position += quint32(name.size()) + 1;
    }
    return {};
}

QList<int> UxCharSelectData::sectionBlocks(int section) const
{
    QList<int> blocks;
    if (!ensureLoaded())
        return blocks;
    const quint32 begin = headerField(m_data, SectionTable);
    const quint32 end = headerField(m_data, UnihanStrings);
    // Each record pairs a section number with a block number. Sections count from 0 in the file
    // and from 1 outside, so section 3 selects the records that hold 2. Any section below 1 takes
    // each record, in table order.
    for (quint32 position = begin; position + SectionRecordSize <= end; position += SectionRecordSize) {
        if (section < 1 || readUInt16(m_data, position) == section - 1)
            blocks.append(readUInt16(m_data, position + 2));
    }
    return blocks;
}

QString UxCharSelectData::blockName(int block) const
{
    if (block < 0 || !ensureLoaded())
        return {};
    const quint32 blockCount = (headerField(m_data, SectionNames) - headerField(m_data, BlockTable)) / BlockRecordSize;
    // A block counts as existing when it has a record in the block table. Without this test,
    // surplus text among the block names could be returned for a block that has no range.
    if (quint32(block) >= blockCount)
        return {};
    quint32 position = headerField(m_data, BlockNames);
    const quint32 end = headerField(m_data, BlockTable);
    for (int i = 0; position < end; ++i) {
        const QByteArrayView name = stringAt(m_data, position);
        if (i == block) {
            return QCoreApplication::translate("UxCharSelectData", name.toByteArray().constData(),
                                               "UxCharselect unicode block name");
        }
        position += quint32(name.size()) + 1;
    }
    return {};
}

// Lists the whole stored range, whether or not its codes have names. An invalid block gives an
// empty list.
QList<uint> UxCharSelectData::blockCodePoints(int block) const
{
    QList<uint> codePoints;
    quint16 first = 0;
    quint16 last = 0;
    if (block < 0 || !ensureLoaded() || !storedBlockRange(m_data, block, first, last))
        return codePoints;
    codePoints.reserve(last - first + 1);
    // The counter is wider than the 16-bit bounds on purpose: if last is 0xFFFF, a quint16 counter
    // would wrap to 0 and never leave the loop.
    for (uint stored = first; stored <= last; ++stored)
        codePoints.append(codePointOf(quint16(stored)));
    return codePoints;
}

uint UxCharSelectData::blockFirstCodePoint(int block) const
{
    quint16 first = 0;
    quint16 last = 0;
    if (block < 0 || !ensureLoaded() || !storedBlockRange(m_data, block, first, last))
        return NoCodePoint;
    return codePointOf(first);
}

// Block 0 is also the answer when no file loads or the file cannot store the character, so a
// result of 0 does not prove that c lies in the first block.
int UxCharSelectData::blockOf(uint c) const
{
    if (!ensureLoaded())
        return 0;
    const quint16 stored = storedCode(c);
    if (stored == NoStoredCode)
        return 0;
    const quint32 begin = headerField(m_data, BlockTable);
    const int count = int((headerField(m_data, SectionNames) - begin) / BlockRecordSize);
    if (count == 0)
        return 0;
    // First block whose last code is not below the stored code; the table is in ascending order.
    int lo = 0;
    int hi = count;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (readUInt16(m_data, begin + quint32(mid) * BlockRecordSize + 2) < stored)
            lo = mid + 1;
        else
            hi = mid;
    }
    // A code in a gap between two blocks gets the block after the gap, and a code beyond the last
    // range is held to the last block. With ranges ending at 0x7F and 0xFF, 0x7F gives block 0 and
    // 0x80 gives block 1.
    return std::min(lo, count - 1);
}

// The first record that lists the block decides. The stored section number is raised by one to
// match the public numbering, and 0 means that no section contains the block.
int UxCharSelectData::sectionOf(int block) const
{
    if (!ensureLoaded())
        return 0;
    const quint32 begin = headerField(m_data, SectionTable);
    const quint32 end = headerField(m_data, UnihanStrings);
    for (quint32 position = begin; position + SectionRecordSize <= end; position += SectionRecordSize) {
        if (readUInt16(m_data, position + 2) == block)
            return readUInt16(m_data, position) + 1;
    }
    return 0;
}

QString UxCharSelectData::blockNameOf(uint c) const
{
    return blockName(blockOf(c));
}

QString UxCharSelectData::sectionNameOf(uint c) const
{
    // An unloadable file answers empty rather than with the name "All" of section 0.
    if (!ensureLoaded())
        return {};
    return sectionName(sectionOf(blockOf(c)));
}

// Ranges whose names follow a rule are answered before the name table is searched. Their order
// matters: private use and compatibility ideographs must be caught before the storedCode() test,
// because some of them have no stored code and would get the generic name.
QString UxCharSelectData::codePointName(uint c) const
{
    if (!ensureLoaded())
        return {};
    // The mask catches the last two code points of every plane, for example 0xFFFE, 0x1FFFE and
    // 0x1FFFF; the second part is the separate range inside the BMP.
    if ((c & 0xFFFE) == 0xFFFE || (c >= 0xFDD0 && c <= 0xFDEF))
        return tr("<noncharacter>");
    if ((c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x20000 && c <= 0x2F7FF))
        return "CJK UNIFIED IDEOGRAPH-"_L1 + formatCodePoint(c, 4, QString(), 16);
    if (c >= HangulBase && c <= 0xD7AF) {
        const uint s = c - HangulBase;
        // The syllables end at 0xD7A3. The remaining codes up to 0xD7AF get an empty name, and
        // this test also keeps the table lookups below within bounds.
        if (s >= HangulCount)
            return QString();
        // For 0xD55C, s is 10588: 10588 / 588 = 18 gives "H", the remainder 4 / 28 = 0 gives "A",
        // and 10588 % 28 = 4 gives "N", so the name ends in "HAN".
        return "HANGUL SYLLABLE "_L1 + QLatin1StringView(HangulLeading[s / HangulVowelTrailing])
            + QLatin1StringView(HangulVowel[(s % HangulVowelTrailing) / HangulTrailingCount])
            + QLatin1StringView(HangulTrailing[s % HangulTrailingCount]);
    }
    if (c >= 0xD800 && c <= 0xDB7F)
        return tr("<Non Private Use High Surrogate>");
    if (c >= 0xDB80 && c <= 0xDBFF)
        return tr("<Private Use High Surrogate>");
    if (c >= 0xDC00 && c <= 0xDFFF)
        return tr("<Low Surrogate>");
    if ((c >= 0xE000 && c <= 0xF8FF) || c >= 0xF0000)
        return tr("<Private Use>");
    if ((c >= 0xF900 && c <= 0xFAFF) || (c >= 0x2F800 && c <= 0x2FFFF))
        return "CJK COMPATIBILITY IDEOGRAPH-"_L1 + formatCodePoint(c, 4, QString(), 16);
    // Reached by characters the file cannot represent, such as 0x1D400, which is reported as
    // "NON-BMP-CHARACTER-1D400".
    const quint16 stored = storedCode(c);
    if (stored == NoStoredCode)
        return "NON-BMP-CHARACTER-"_L1 + formatCodePoint(c, 4, QString(), 16);
    const quint32 record =
        findRecord(m_data, headerField(m_data, NameIndex), headerField(m_data, DetailStrings), NameRecordSize, stored);
    if (record == 0)
        return tr("<not assigned>");
    // The record holds the 16-bit code and then the position of its string. The first byte there
    // is the category read by generalCategory(), so the name starts one byte later.
    return QString::fromUtf8(stringAt(m_data, readUInt32(m_data, record + 2) + 1));
}

// The file's category has priority. Qt's own table answers when no file loads, the character has
// no record, or the category byte is out of range, so a value always comes back.
QChar::Category UxCharSelectData::generalCategory(uint c) const
{
    const quint16 stored = ensureLoaded() ? storedCode(c) : NoStoredCode;
    if (stored != NoStoredCode) {
        const quint32 record = findRecord(m_data, headerField(m_data, NameIndex), headerField(m_data, DetailStrings),
                                          NameRecordSize, stored);
        if (record != 0) {
            const quint32 stringPosition = readUInt32(m_data, record + 2);
            if (stringPosition < quint32(m_data.size())) {
                // The byte holds the category plus one: 10 means Other_Control (9) and 15 means
                // Letter_Uppercase (14). A 0, which is also what a read outside the data gives, is
                // rejected by the range test.
                const int code = readUInt8(m_data, stringPosition);
                if (code >= 1 && code <= QChar::Symbol_Other + 1)
                    return QChar::Category(code - 1);
            }
        }
    }
    return QChar::category(char32_t(c));
}

QString UxCharSelectData::categoryName(int category)
{
    // The check against the table size covers numbers outside the enum, so callers may pass any
    // int.
    if (category < 0 || category >= int(std::size(CategoryNames)))
        return tr("Unknown");
    return tr(CategoryNames[category]);
}

// Only control and unassigned characters are excluded. Surrogates and private use characters count
// as printable here.
bool UxCharSelectData::isPrintable(uint c) const
{
    const QChar::Category category = generalCategory(c);
    return category != QChar::Other_Control && category != QChar::Other_NotAssigned;
}

// Characters that normally draw nothing by themselves, such as the soft hyphen 0x00AD, the
// zero-width characters from 0x200B and the variation selectors 0xFE00 to 0xFE0F. The list is
// fixed in code and needs no loaded file.
bool UxCharSelectData::isDefaultIgnorable(uint c)
{
    return c == 0x00AD || c == 0x034F || c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5
        || (c >= 0x180B && c <= 0x180D) || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E)
        || (c >= 0x2060 && c <= 0x206F) || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || c == 0xFFA0
        || (c >= 0xFFF0 && c <= 0xFFF8);
}

// Adds two refusals to isPrintable(): the noncharacters 0xFDD0 and 0xFDD1, and characters that
// would leave an empty cell. Other noncharacters are left to their category.
bool UxCharSelectData::canDisplay(uint c) const
{
    return c != 0xFDD0 && c != 0xFDD1 && !isDefaultIgnorable(c) && isPrintable(c);
}

bool UxCharSelectData::isCombiningMark(uint c) const
{
    return sectionNameOf(c)
        == QCoreApplication::translate("UxCharSelectData", "Combining Diacritics", "UxCharSelect section name");
}

QString UxCharSelectData::displayHtml(uint c, const QFont &font) const
{
    if (!canDisplay(c))
        return "<b>"_L1 + tr("Non-printable") + "</b>"_L1;
    // Writing the character as a decimal reference avoids escaping it: "<" becomes "&#60;". The
    // font family is free text inside an attribute, so it does need escaping.
    const QString character = isCombiningMark(c) ? combiningDisplayHtml(c) : "&#"_L1 + QString::number(c) + u';';
    return "<font size=\"+4\" face=\""_L1 + font.family().toHtmlEscaped() + "\">"_L1 + character + "</font>"_L1;
}

// A combining mark needs something to sit on. It is shown once after a no-break space and once
// after the "b" of "abc", so 0x0301 appears as "&#769;" in both places.
QString UxCharSelectData::combiningDisplayHtml(uint c)
{
    const QString decimal = QString::number(c);
    return "&nbsp;&#"_L1 + decimal + ";&nbsp; (ab&#"_L1 + decimal + ";c)"_L1;
}

// Keeps the last lookup, because the annotation getters are separate calls that each need the same
// record. With the cache, reading several lists of one character costs a single binary search.
quint32 UxCharSelectData::detailRecordOffset(uint c) const
{
    if (!ensureLoaded())
        return 0;
    const quint16 stored = storedCode(c);
    if (stored == NoStoredCode)
        return 0;
    if (m_detailCacheValid && m_cachedDetailCode == stored)
        return m_cachedDetailOffset;
    // A result of 0 is cached too, so a character without details is not searched for again.
    // adopt() clears the flag because offsets belong to one particular file.
    m_cachedDetailCode = stored;
    m_cachedDetailOffset =
        findRecord(m_data, headerField(m_data, DetailIndex), headerField(m_data, BlockNames), DetailRecordSize, stored);
    m_detailCacheValid = true;
    return m_cachedDetailOffset;
}

QStringList UxCharSelectData::detailStrings(uint c, int list) const
{
    const quint32 record = detailRecordOffset(c);
    if (record == 0)
        return {};
    // After the 16-bit code come five fields of 5 bytes, each a 32-bit position and an 8-bit
    // count. List 2 is therefore at record + 12. Lists 0 to 3 hold strings; the fifth holds cross
    // references and must not be read through this method.
    const quint32 field = record + 2 + 5 * quint32(list);
    return readStrings(m_data, readUInt32(m_data, field), readUInt8(m_data, field + 4));
}

QStringList UxCharSelectData::aliasNames(uint c) const
{
    return detailStrings(c, 0);
}

QStringList UxCharSelectData::noteTexts(uint c) const
{
    return detailStrings(c, 1);
}

QStringList UxCharSelectData::approximateEquivalentTexts(uint c) const
{
    return detailStrings(c, 2);
}

QStringList UxCharSelectData::equivalentTexts(uint c) const
{
    return detailStrings(c, 3);
}

QList<uint> UxCharSelectData::crossReferences(uint c) const
{
    QList<uint> references;
    const quint32 record = detailRecordOffset(c);
    if (record == 0)
        return references;
    const quint32 field = record + 2 + 5 * 4;
    const quint32 position = readUInt32(m_data, field);
    const int count = readUInt8(m_data, field + 4);
    // The whole array must fit in the data. Otherwise the reads would return 0 and the list would
    // fill with false references to code point 0.
    if (qint64(position) + 2 * count > m_data.size())
        return references;
    references.reserve(count);
    // References are written as stored codes and must be converted, or those in the shifted ranges
    // would point to the wrong characters.
    for (int i = 0; i < count; ++i)
        references.append(codePointOf(readUInt16(m_data, position + 2 * quint32(i))));
    return references;
}

QList<uint> UxCharSelectData::hangulDecomposition(uint c)
{
    if (c < HangulBase || c - HangulBase >= HangulCount)
        return {};
    const uint s = c - HangulBase;
    // Splits the syllable with the same arithmetic as codePointName(). For 0xD55C the parts are
    // 18, 0 and 4, which gives 0x1112, 0x1161 and 0x11AB.
    QList<uint> jamo{0x1100 + s / HangulVowelTrailing, 0x1161 + (s % HangulVowelTrailing) / HangulTrailingCount};
    // 0x11A7 is one below the first trailing jamo, because part 0 means "none". 0xAC00 therefore
    // yields two jamo and not three.
    if (s % HangulTrailingCount != 0)
        jamo.append(0x11A7 + s % HangulTrailingCount);
    return jamo;
}

QStringList UxCharSelectData::ideographInfo(uint c) const
{
    if (!ensureLoaded())
        return {};
    const quint16 stored = storedCode(c);
    if (stored == NoStoredCode)
        return {};
    // The ideograph index is the last table, so the end of the data is its upper bound.
    const quint32 record =
        findRecord(m_data, headerField(m_data, UnihanIndex), quint32(m_data.size()), UnihanRecordSize, stored);
    if (record == 0)
        return {};
    QStringList fields;
    fields.reserve(7);
    // The list has seven entries whenever a record exists. A position of 0 marks a missing field
    // and becomes an empty string, so the later fields keep their places.
    for (quint32 i = 0; i < 7; ++i) {
        const quint32 position = readUInt32(m_data, record + 2 + 4 * i);
        fields.append(position == 0 ? QString() : QString::fromUtf8(stringAt(m_data, position)));
    }
    return fields;
}

// Splits at everything that is not a letter, a number or "+". Keeping the plus sign makes "U+00E9"
// a single word, while "small-e" gives "small" and "e". The ASCII shortcuts in WordCollector and
// markPrefixes() must follow the same rule.
QStringList UxCharSelectData::splitWords(const QString &text)
{
    QStringList words;
    qsizetype start = -1;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size;) {
        char32_t codePoint = text.at(i).unicode();
        qsizetype next = i + 1;
        // A surrogate pair is judged as one code point, so letters beyond the BMP stay inside
        // words. A lone surrogate is not a letter and ends the word.
        if (QChar::isHighSurrogate(codePoint) && next < size && text.at(next).isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(text.at(i), text.at(next));
            ++next;
        }
        const bool inWord = codePoint == u'+' || QChar::isLetterOrNumber(codePoint);
        if (inWord && start < 0) {
            start = i;
        } else if (!inWord && start >= 0) {
            words.append(text.mid(start, i - start));
            start = -1;
        }
        i = next;
    }
    // A word that runs to the end of the text meets no separator, so it is added here.
    if (start >= 0)
        words.append(text.mid(start));
    return words;
}

void UxCharSelectData::addToIndex(SearchIndex &index, quint16 storedCode, const QString &text)
{
    const QStringList words = splitWords(text);
    for (const QString &word : words)
        index[word.toLower()].append(storedCode);
}

namespace
{

// Collects lower-case words for the index as UTF-8 views into chunks that never move, so a word
// seen before costs one hash lookup and no allocation. Each word becomes a QString only once,
// when the ordered index is made.
class WordCollector
{
public:
    void addText(QByteArrayView utf8, quint16 code)
    {
        // Pure ASCII text skips the conversion to UTF-16 and back. Both branches must give the
        // same words, or a search would depend on whether a text contains some accented letter.
        const bool ascii = std::all_of(utf8.cbegin(), utf8.cend(), [](char ch) { return uchar(ch) < 0x80; });
        if (!ascii) {
            const QStringList words = UxCharSelectData::splitWords(QString::fromUtf8(utf8));
            for (const QString &word : words)
                addWord(word.toLower().toUtf8(), code);
            return;
        }
        // Among ASCII characters exactly the letters and digits are letters or numbers.
        auto isWordChar = [](char ch) {
            return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '+';
        };
        QVarLengthArray<char, 128> lower;
        const qsizetype size = utf8.size();
        for (qsizetype i = 0; i < size;) {
            if (!isWordChar(utf8.at(i))) {
                ++i;
                continue;
            }
            lower.clear();
            for (; i < size && isWordChar(utf8.at(i)); ++i) {
                const char ch = utf8.at(i);
                lower.append(ch >= 'A' && ch <= 'Z' ? char(ch - 'A' + 'a') : ch);
            }
            // The view points into a buffer that the next word overwrites. addWord() may use it
            // for the lookup but must store its own copy of a new word.
            addWord(QByteArrayView(lower.constData(), lower.size()), code);
        }
    }

    // Empties the collector. The hash has no order, so pointers to its entries are sorted by word
    // first; the pointers stay valid because the hash is not changed until the lists have been
    // moved out.
    UxCharSelectData::SearchIndex takeIndex()
    {
        QList<std::pair<QString, QList<quint16> *>> entries;
        entries.reserve(m_words.size());
        for (auto it = m_words.begin(); it != m_words.end(); ++it)
            entries.append({QString::fromUtf8(it.key()), &it.value()});
        std::sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        UxCharSelectData::SearchIndex index;
        // The entries arrive in ascending order, so inserting with the end as hint avoids a search
        // of the map for each word.
        for (auto &entry : entries)
            index.insert(index.cend(), entry.first, std::move(*entry.second));
        m_words.clear();
        return index;
    }

private:
    void addWord(QByteArrayView word, quint16 code)
    {
        auto it = m_words.find(word);
        // The key must be the stored copy, not the view passed in, since the hash keeps only a
        // pointer and a length. A word that occurs twice for one character appends its code twice;
        // prefixMatches() removes such repeats by collecting into a set.
        if (it == m_words.end())
            it = m_words.insert(store(word), {});
        it->append(code);
    }

    QByteArrayView store(QByteArrayView word)
    {
        // A new chunk starts when the word does not fit in the spare capacity, because growing a
        // chunk would move its bytes and break the keys that point into it. A word longer than
        // ChunkSize gets a chunk of its own length.
        if (m_chunks.isEmpty() || m_chunks.constLast().capacity() - m_chunks.constLast().size() < word.size()) {
            m_chunks.append(QByteArray());
            m_chunks.last().reserve(std::max<qsizetype>(ChunkSize, word.size()));
        }
        QByteArray &chunk = m_chunks.last();
        const qsizetype start = chunk.size();
        chunk.append(word.data(), word.size()); // stays within the reserved capacity
        return QByteArrayView(chunk.constData() + start, word.size());
    }

public:
    WordCollector() { m_words.reserve(16384); } // the shipped file has about 12,500 distinct words

private:
    static constexpr qsizetype ChunkSize = 64 * 1024;
    // Owns the bytes that the keys of m_words point to. Appending to the list may move the
    // QByteArray handles, but not the character buffers behind them.
    QList<QByteArray> m_chunks;
    QHash<QByteArrayView, QList<quint16>> m_words;
};

} // namespace

// Runs on a pool thread, so it works from its argument alone and touches no object. The lists in
// the result hold stored codes, which prefixMatches() turns into code points. Refused data gives
// an empty index.
UxCharSelectData::SearchIndex UxCharSelectData::buildIndex(QByteArray data)
{
    if (!isAcceptedFile(data))
        return {};
    const bool bmpOnly = isBmpOnlyFile(data);
    WordCollector words;

    const quint32 namesEnd = headerField(data, DetailStrings);
    for (quint32 record = headerField(data, NameIndex); record + NameRecordSize <= namesEnd; record += NameRecordSize) {
        // The added 1 skips the category byte in front of the name, which would otherwise be read
        // as part of the text.
        words.addText(stringAt(data, readUInt32(data, record + 2) + 1), readUInt16(data, record));
    }

    const quint32 detailsEnd = headerField(data, BlockNames);
    for (quint32 record = headerField(data, DetailIndex); record + DetailRecordSize <= detailsEnd;
         record += DetailRecordSize) {
        const quint16 code = readUInt16(data, record);
        for (quint32 list = 0; list < 4; ++list) {
            const quint32 field = record + 2 + 5 * list;
            quint32 position = readUInt32(data, field);
            for (int i = readUInt8(data, field + 4); i > 0; --i) {
                const QByteArrayView text = stringAt(data, position);
                words.addText(text, code);
                position += quint32(text.size()) + 1;
            }
        }
        // Cross references go in as the code point they name, as written in the names list,
        // so that searching a code point finds the characters that refer to it.
        const quint32 field = record + 2 + 5 * 4;
        const quint32 position = readUInt32(data, field);
        const int count = readUInt8(data, field + 4);
        // Only the cross references of this record are dropped; its strings are already indexed.
        if (qint64(position) + 2 * count > data.size())
            continue;
        for (int i = 0; i < count; ++i) {
            const uint target = codePointOfStored(readUInt16(data, position + 2 * quint32(i)), bmpOnly);
            // A reference to 0xE9 is indexed as "00e9": formatted with four digits and lowered by
            // addText(). search() strips prefixes such as "U+" from its terms to match this form.
            words.addText(formatCodePoint(target, 4, QString(), 16).toLatin1(), code);
        }
    }
    return words.takeIndex();
}

namespace
{

// Marks in masks[code] the words of wanted that start a word of text, split and lowered the way
// the index job does it.
void markPrefixes(QByteArrayView text, quint16 code, const QList<QByteArray> &wanted, QList<quint32> &masks)
{
    // wanted must hold lower-case UTF-8 words, at most 32 of them, as each has one bit. masks
    // needs an entry for every 16-bit code. For the words "let" and "sm", the text "Small Letter"
    // sets bit 1 and then bit 0, giving 3.
    const bool ascii = std::all_of(text.cbegin(), text.cend(), [](char ch) { return uchar(ch) < 0x80; });
    if (!ascii) {
        const QStringList words = UxCharSelectData::splitWords(QString::fromUtf8(text));
        for (const QString &word : words) {
            const QByteArray lower = word.toLower().toUtf8();
            for (qsizetype w = 0; w < wanted.size(); ++w) {
                if (lower.startsWith(wanted.at(w)))
                    masks[code] |= 1u << w;
            }
        }
        return;
    }
    const auto isWordChar = [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '+';
    };
    const auto lower = [](char ch) { return ch >= 'A' && ch <= 'Z' ? char(ch - 'A' + 'a') : ch; };
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size;) {
        if (!isWordChar(text.at(i))) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < size && isWordChar(text.at(end)))
            ++end;
        for (qsizetype w = 0; w < wanted.size(); ++w) {
            const QByteArray &word = wanted.at(w);
            // A wanted word longer than the text's word cannot be its prefix. This test also keeps
            // the comparison below from running past the end of the text.
            if (word.size() > end - i)
                continue;
            qsizetype k = 0;
            while (k < word.size() && lower(text.at(i + k)) == word.at(k))
                ++k;
            if (k == word.size())
                masks[code] |= 1u << w;
        }
        i = end;
    }
}

} // namespace

// Gives the same answer as intersecting prefixMatches() for each word, but without the index. Bits
// are gathered over all texts of a character, so one word may match its name and another an alias.
// More than 32 words give an empty set, so search() must not send them here.
QSet<uint> UxCharSelectData::scanPrefixMatches(const QStringList &words) const
{
    QSet<uint> matches;
    if (m_data.isEmpty() || words.isEmpty() || words.size() > 32)
        return matches;
    QList<QByteArray> wanted;
    for (const QString &word : words)
        wanted.append(word.toUtf8());
    // One mask for each possible stored code, so any 16-bit value read from the file is a valid
    // index.
    QList<quint32> masks(0x10000, 0);
    const QByteArray &data = m_data;

    // The same texts as the index: names, the four detail lists and the cross references.
    const quint32 namesEnd = headerField(data, DetailStrings);
    // These loops must visit the same texts as buildIndex(). If one of the two changes alone, a
    // search would give different results before and after the index is ready.
    for (quint32 record = headerField(data, NameIndex); record + NameRecordSize <= namesEnd; record += NameRecordSize) {
        markPrefixes(stringAt(data, readUInt32(data, record + 2) + 1), readUInt16(data, record), wanted, masks);
    }
    const quint32 detailsEnd = headerField(data, BlockNames);
    for (quint32 record = headerField(data, DetailIndex); record + DetailRecordSize <= detailsEnd;
         record += DetailRecordSize) {
        const quint16 code = readUInt16(data, record);
        for (quint32 list = 0; list < 4; ++list) {
            const quint32 field = record + 2 + 5 * list;
            quint32 position = readUInt32(data, field);
            for (int i = readUInt8(data, field + 4); i > 0; --i) {
                const QByteArrayView text = stringAt(data, position);
                markPrefixes(text, code, wanted, masks);
                position += quint32(text.size()) + 1;
            }
        }
        const quint32 field = record + 2 + 5 * 4;
        const quint32 position = readUInt32(data, field);
        const int count = readUInt8(data, field + 4);
        if (qint64(position) + 2 * count > data.size())
            continue;
        for (int i = 0; i < count; ++i) {
            const uint target = codePointOfStored(readUInt16(data, position + 2 * quint32(i)), m_bmpOnly);
            markPrefixes(formatCodePoint(target, 4, QString(), 16).toLatin1(), code, wanted, masks);
        }
    }

    // Shifting a 32-bit value by 32 is undefined, so a full set of 32 words is handled apart.
    // Three words give 7. The value is never 0 here, so characters without a match are not picked
    // up.
    const quint32 all = words.size() == 32 ? ~0u : (1u << words.size()) - 1;
    for (int code = 0; code < masks.size(); ++code) {
        if (masks.at(code) == all)
            matches.insert(codePointOf(quint16(code)));
    }
    return matches;
}

const UxCharSelectData::SearchIndex &UxCharSelectData::searchIndex() const
{
    if (!m_searchIndexTaken) {
        // May block, and may even run the queued job on the calling thread. search() avoids coming
        // here early when a single scan can answer.
        m_index.waitForFinished();
        // A cancelled job leaves no result to read. The index then stays empty, and the flag below
        // keeps later calls from asking again.
        if (m_index.resultCount() > 0)
            m_searchIndex = m_index.result();
        m_searchIndexTaken = true;
    }
    return m_searchIndex;
}

QSet<uint> UxCharSelectData::prefixMatches(const QString &word) const
{
    QSet<uint> matches;
    if (m_data.isEmpty())
        return matches;
    const SearchIndex &index = searchIndex();
    // The index is ordered by word, so all words with the same beginning are neighbours. For
    // "lett" the walk starts at the first key not below it, takes "letter" and "letters", and
    // stops at the first key that begins differently. The word must already be lower case.
    for (auto it = index.lowerBound(word); it != index.cend() && it.key().startsWith(word); ++it) {
        for (quint16 code : it.value())
            matches.insert(codePointOf(code));
    }
    return matches;
}

// Code points named directly by a term come first, in the order of the terms, followed by the
// characters that match every word, in ascending order. The direct ones do not depend on the file,
// so they are returned even when none is loaded.
QList<uint> UxCharSelectData::search(const QString &text) const
{
    QString s = text.simplified();

    // C octal escapes of UTF-8 bytes, such as \303\251.
    static const QRegularExpression octalEscapes(u"^\\\\[0-7][0-7\\\\]*$"_s);
    if (octalEscapes.match(s).hasMatch()) {
        QByteArray bytes;
        // -1 means that no group has started, so the first backslash adds no byte. For \303\251
        // the groups give 195 and 169, that is 0xC3 0xA9, which decodes to the single character
        // 0xE9.
        int accumulator = -1;
        // Runs one step past the end so that the last group is also written; no backslash follows
        // it.
        for (qsizetype i = 0; i <= s.size(); ++i) {
            const char16_t ch = i < s.size() ? s.at(i).unicode() : u'\0';
            if (i < s.size() && ch >= u'0' && ch <= u'7') {
                // Saturates: once a group is above 255 it stays there and yields no byte.
                accumulator = std::min(accumulator * 8 + (ch - u'0'), 256);
            } else if (accumulator == -1) {
                accumulator = 0;
            } else if (accumulator <= 255) {
                bytes.append(char(accumulator));
                accumulator = 0;
            }
        }
        s = QString::fromUtf8(bytes);
    }

    QStringList terms;
    if (s.size() > 2) {
        terms = splitWords(s);
    } else if (s.size() == 1) {
        // A single character is searched for by its code point: "A" becomes "U+0041". As a word it
        // would match everything that starts with an "a", and a punctuation mark would give no
        // word at all.
        terms.append(formatCodePoint(s.at(0).unicode(), 4, u"U+"_s, 16));
    } else if (s.size() == 2 && s.at(0).isHighSurrogate() && s.at(1).isLowSurrogate()) {
        terms.append(formatCodePoint(QChar::surrogateToUcs4(s.at(0), s.at(1)), 4, u"U+"_s, 16));
    } else {
        terms = splitWords(s);
    }
    if (terms.isEmpty())
        return {};

    QList<uint> result;
    static const QRegularExpression hexCode(u"^(?:|u\\+|U\\+|0x|0X)([A-Fa-f0-9]{4,5})$"_s);
    for (qsizetype i = 0; i < terms.size(); ++i) {
        // A copy and not a reference, because the entry in terms may be replaced below while the
        // original spelling is still needed.
        const QString term = terms.at(i);
        const QRegularExpressionMatch match = hexCode.match(term);
        if (match.hasMatch()) {
            const QString digits = match.captured(1);
            // The term is also kept as a word. "face" lists 0xFACE first and still finds names
            // with words that begin with "face".
            result.append(digits.toUInt(nullptr, 16));
            // The names and annotations write code points without a prefix.
            if (term.size() == 6 || term.size() == 7)
                terms[terms.indexOf(term)] = digits;
        }
        // A term of digits alone can be read in two ways, and both are listed: "1234" gives 0x1234
        // and then decimal 1234, which is 0x4D2.
        const bool allDigits =
            std::all_of(term.cbegin(), term.cend(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
        if (allDigits) {
            bool ok = false;
            // ok is false when the number does not fit in 64 bits. The limit below then drops
            // values beyond the last code point.
            const qulonglong value = term.toULongLong(&ok, 10);
            if (ok && value <= 0x10FFFF)
                result.append(uint(value));
        }
    }

    // Intersecting with the same word twice changes nothing, so each word is looked up once.
    QStringList words;
    for (const QString &term : std::as_const(terms)) {
        // The index keys and the scanned texts are in lower case, so the words must be too.
        const QString word = term.toLower();
        if (!words.contains(word))
            words.append(word);
    }
    QSet<uint> matches;
    // Once the index has been taken or the job has finished, lookups in it are cheap. More than 32
    // words do not fit the scan's masks, so that case waits for the index.
    if (!m_searchIndexTaken && !m_index.isFinished() && words.size() <= 32) {
        // Waiting for the whole index would cost several scans; one scan gives the same.
        matches = scanPrefixMatches(words);
    } else {
        // There is at least one word, since an empty list of terms has already returned. Each
        // further word can only shrink the set, so the loop stops when nothing is left.
        matches = prefixMatches(words.constFirst());
        for (qsizetype i = 1; i < words.size() && !matches.isEmpty(); ++i)
            matches.intersect(prefixMatches(words.at(i)));
    }
    // Keeps a character that was named directly from appearing a second time among the word
    // matches.
    for (uint exact : std::as_const(result))
        matches.remove(exact);

    // QSet has no fixed order, so sorting is what makes the same search give the same list each
    // time.
    QList<uint> sorted(matches.cbegin(), matches.cend());
    std::sort(sorted.begin(), sorted.end());
    result.append(sorted);
    return result;
}
