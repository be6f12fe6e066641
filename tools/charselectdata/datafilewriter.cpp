/*
 * Packs the character data into one little-endian byte array: a header of area offsets, then the
 * areas one after another. Strings end with a zero byte, and the index areas refer to them by
 * offsets counted from the start of the array. writeDataFile() therefore writes the strings first,
 * remembers where they landed and then writes the index that points at them. FileBuilder holds the
 * growing array and fills in the header as each area begins. The figures gathered on the way are
 * turned into a readable report by describeFigures().
 */
#include "datafilewriter.h"

#include "charselect/uxcharselectdataformat.h"
#include "sectionassignment.h"
#include "ucdsource.h"

#include <QHash>
#include <QtEndian>

#include <algorithm>
#include <array>

using namespace UxCharSelectDataFormat;

namespace
{

void appendUInt8(QByteArray &out, quint8 value)
{
    out.append(char(value));
}

void appendUInt16(QByteArray &out, quint16 value)
{
    // The byte order is fixed, whatever the host uses: 0x1234 is stored as 34 12.
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void appendUInt32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// No length is stored, so the zero byte is the only mark of the end: "AB" takes three bytes and an
// empty string one.
void appendString(QByteArray &out, const QByteArray &text)
{
    out.append(text);
    out.append('\0');
}

// Where each area starts; the areas are appended to one array in file order, so the offset
// of a string is known as soon as it is written.
class FileBuilder
{
public:
    // Reserves the header as zeros, so the first area starts at HeaderSize and no string can have
    // offset 0.
    FileBuilder() { m_data.fill('\0', HeaderSize); }

    // Writes the current end of the array into the header slot of the area, four bytes per field.
    // Areas must begin in ascending field order, because their sizes are later taken as the
    // distance to the next field's offset.
    void beginArea(int field)
    {
        const auto offset = quint32(m_data.size());
        qToLittleEndian(offset, m_data.data() + 4 * field);
        m_offsets[field] = offset;
    }
    quint32 position() const { return quint32(m_data.size()); }
    QByteArray &data() { return m_data; }
    quint32 offset(int field) const { return m_offsets[field]; }

private:
    QByteArray m_data;
    quint32 m_offsets[HeaderFieldCount] = {};
};

// Where a list starts and how many entries it has; the zeros stand for an empty list.
struct ListPosition
{
    quint32 offset = 0;
    quint8 count = 0;
};

// Guards the one-byte count of a list. 300 aliases for code 0x41 give "alias 300 entries for
// stored code 0041; at most 255 fit".
bool checkCount(qsizetype count, const char *what, quint16 storedCode, QString &error)
{
    if (count <= 255)
        return true;
    error = QStringLiteral("%1 %2 entries for stored code %3; at most 255 fit")
                .arg(QString::fromLatin1(what))
                .arg(count)
                .arg(storedCode, 4, 16, QLatin1Char('0'));
    return false;
}

// Writes the strings back to back, so a reader needs only the first offset and the count. Callers
// must run checkCount() beforehand: 256 entries would be narrowed to a count of 0.
ListPosition appendStrings(FileBuilder &file, const QStringList &strings)
{
    if (strings.isEmpty())
        return {};
    const ListPosition position{file.position(), quint8(strings.size())};
    for (const QString &text : strings)
        appendString(file.data(), text.toUtf8());
    return position;
}

} // namespace

// Returns an empty array and sets the error on failure; a successful result holds at least the
// header. The error is not cleared on success, and after a failure the figures may be partly
// filled.
QByteArray writeDataFile(const UcdSource &source, DataFileFigures &figures, QString &error)
{
    figures = {};
    FileBuilder file;
    // Refers to the builder's own array, so appending through either name moves the same position.
    QByteArray &out = file.data();

    // Names: identical category and name share one string.
    file.beginArea(NameStrings);
    QHash<QByteArray, quint32> nameOffsets;
    QList<quint32> nameRecordOffsets;
    nameRecordOffsets.reserve(source.names.size());
    for (const NameRecord &record : source.names) {
        // The category is the first byte of the stored string, so equal names in different
        // categories get separate strings.
        QByteArray key = char(record.categoryCode) + record.name;
        auto it = nameOffsets.constFind(key);
        if (it == nameOffsets.constEnd()) {
            // The position is taken before the string is appended and is therefore its first byte.
            it = nameOffsets.insert(key, file.position());
            appendString(out, key);
        }
        nameRecordOffsets.append(*it);
    }
    figures.distinctNameStrings = int(nameOffsets.size());
    figures.nameRecords = int(source.names.size());

    file.beginArea(NameIndex);
    // Entries are 2 + 4 = 6 bytes and keep the order of the source; nothing here sorts them.
    for (qsizetype i = 0; i < source.names.size(); ++i) {
        appendUInt16(out, source.names.at(i).storedCode);
        appendUInt32(out, nameRecordOffsets.at(i));
    }

    // Details: each record's lists follow each other, then its cross-reference array.
    file.beginArea(DetailStrings);
    struct DetailPositions
    {
        ListPosition lists[DetailListCount];
    };
    QList<DetailPositions> detailPositions;
    detailPositions.reserve(source.details.size());
    for (const DetailRecord &record : source.details) {
        // All five counts are checked before anything of the record is written, since each is
        // narrowed to one byte below.
        if (!checkCount(record.aliases.size(), "alias", record.storedCode, error)
            || !checkCount(record.notes.size(), "note", record.storedCode, error)
            || !checkCount(record.approximateEquivalents.size(), "approximate equivalent", record.storedCode, error)
            || !checkCount(record.equivalents.size(), "equivalent", record.storedCode, error)
            || !checkCount(record.crossReferences.size(), "cross reference", record.storedCode, error)) {
            return {};
        }
        DetailPositions positions;
        positions.lists[0] = appendStrings(file, record.aliases);
        positions.lists[1] = appendStrings(file, record.notes);
        positions.lists[2] = appendStrings(file, record.approximateEquivalents);
        positions.lists[3] = appendStrings(file, record.equivalents);
        if (!record.crossReferences.isEmpty()) {
            // The entries are 16-bit codes, not strings. Nothing pads the strings before them, so
            // the array can start at an odd offset.
            positions.lists[4] = {file.position(), quint8(record.crossReferences.size())};
            for (quint16 code : record.crossReferences)
                appendUInt16(out, code);
        }
        detailPositions.append(positions);

        figures.largestAliases = std::max(figures.largestAliases, int(record.aliases.size()));
        figures.largestNotes = std::max(figures.largestNotes, int(record.notes.size()));
        figures.largestApproximateEquivalents =
            std::max(figures.largestApproximateEquivalents, int(record.approximateEquivalents.size()));
        figures.largestEquivalents = std::max(figures.largestEquivalents, int(record.equivalents.size()));
        figures.largestCrossReferences = std::max(figures.largestCrossReferences, int(record.crossReferences.size()));
    }
    figures.detailRecords = int(source.details.size());

    file.beginArea(DetailIndex);
    for (qsizetype i = 0; i < source.details.size(); ++i) {
        appendUInt16(out, source.details.at(i).storedCode);
        // Each list takes 4 + 1 bytes, so an entry with five lists has 2 + 5 * 5 = 27 bytes.
        for (const ListPosition &list : detailPositions.at(i).lists) {
            appendUInt32(out, list.offset);
            appendUInt8(out, list.count);
        }
    }

    file.beginArea(BlockNames);
    for (const BlockRecord &block : source.blocks)
        appendString(out, block.name);
    file.beginArea(BlockTable);
    for (const BlockRecord &block : source.blocks) {
        appendUInt16(out, block.firstStoredCode);
        appendUInt16(out, block.lastStoredCode);
    }
    figures.blocks = int(source.blocks.size());

    const QList<Section> &sections = sectionAssignment();
    file.beginArea(SectionNames);
    for (const Section &section : sections)
        appendString(out, section.name.toLatin1());
    figures.sections = int(sections.size());

    file.beginArea(SectionTable);
    QHash<QString, int> blockNumbers;
    // Should two blocks share a name, the later number replaces the earlier one; the earlier block
    // then stays unassigned and the search below reports it.
    for (qsizetype i = 0; i < source.blocks.size(); ++i)
        blockNumbers.insert(QString::fromLatin1(source.blocks.at(i).name), int(i));
    // Holds -1 until a section claims the block. Together the three checks below ensure that each
    // block belongs to exactly one section.
    QList<int> sectionOfBlock(source.blocks.size(), -1);
    for (qsizetype s = 0; s < sections.size(); ++s) {
        for (const QString &blockName : sections.at(s).blocks) {
            const int block = blockNumbers.value(blockName, -1);
            if (block < 0) {
                error =
                    QStringLiteral("section \"%1\" lists the unknown block \"%2\"").arg(sections.at(s).name, blockName);
                return {};
            }
            if (sectionOfBlock.at(block) >= 0) {
                error = QStringLiteral("block \"%1\" is listed twice").arg(blockName);
                return {};
            }
            sectionOfBlock[block] = int(s);
            // The pairs are numbers into the section and block lists, grouped by section and in
            // the order in which the section names its blocks.
            appendUInt16(out, quint16(s));
            appendUInt16(out, quint16(block));
        }
    }
    const auto unassigned = std::find(sectionOfBlock.cbegin(), sectionOfBlock.cend(), -1);
    if (unassigned != sectionOfBlock.cend()) {
        error = QStringLiteral("block \"%1\" is in no section")
                    .arg(QString::fromLatin1(source.blocks.at(unassigned - sectionOfBlock.cbegin()).name));
        return {};
    }

    file.beginArea(UnihanStrings);
    QList<std::array<quint32, 7>> unihanOffsets;
    unihanOffsets.reserve(source.unihan.size());
    for (const UnihanRecord &record : source.unihan) {
        // An offset of 0 marks an empty field, for which no string is written. UnihanFieldCount
        // must equal the literal 7 used around it, or the append below does not compile.
        std::array<quint32, UnihanFieldCount> offsets = {};
        for (int f = 0; f < 7; ++f) {
            if (record.fields[f].isEmpty())
                continue;
            offsets[f] = file.position();
            appendString(out, record.fields[f].toUtf8());
        }
        unihanOffsets.append(offsets);
    }
    file.beginArea(UnihanIndex);
    for (qsizetype i = 0; i < source.unihan.size(); ++i) {
        appendUInt16(out, source.unihan.at(i).storedCode);
        // All seven offsets are written, empty fields included, so each entry has the fixed size
        // of 2 + 7 * 4 = 30 bytes.
        for (quint32 offset : unihanOffsets.at(i))
            appendUInt32(out, offset);
    }
    figures.unihanRecords = int(source.unihan.size());

    // Positions were narrowed to 32 bits while writing, so an array past that range holds wrapped
    // offsets and is discarded as a whole.
    if (out.size() > qsizetype(0xFFFFFFFFu)) {
        error = QStringLiteral("the file exceeds 4 GiB");
        return {};
    }
    figures.totalSize = out.size();
    for (int field = 0; field < HeaderFieldCount; ++field) {
        figures.offsets[field] = file.offset(field);
        // An area ends where the next one begins; the last ends with the array.
        const quint32 end = field + 1 < HeaderFieldCount ? file.offset(field + 1) : quint32(out.size());
        figures.areaSizes[field] = end - file.offset(field);
    }
    return out;
}

QString describeFigures(const DataFileFigures &f)
{
    // Indexed by header field, so the names must follow the field order, and a new area needs a
    // name here as well.
    static const char *const areaNames[10] = {
        "name strings", "name index",    "detail strings", "detail index",   "block names",
        "block table",  "section names", "section table",  "Unihan strings", "Unihan index",
    };
    QString text;
    for (int field = 0; field < HeaderFieldCount; ++field) {
        text += QStringLiteral("%1 %2 bytes at offset %3\n")
                    .arg(QString::fromLatin1(areaNames[field]), -15)
                    .arg(f.areaSizes[field], 8)
                    .arg(f.offsets[field]);
    }
    text += QStringLiteral("total %1 bytes\n").arg(f.totalSize);
    text += QStringLiteral("name records %1 (%2 distinct strings)\n").arg(f.nameRecords).arg(f.distinctNameStrings);
    text += QStringLiteral("detail records %1; largest counts: %2 aliases, %3 notes, %4 approximate equivalents, "
                           "%5 equivalents, %6 cross references\n")
                .arg(f.detailRecords)
                .arg(f.largestAliases)
                .arg(f.largestNotes)
                .arg(f.largestApproximateEquivalents)
                .arg(f.largestEquivalents)
                .arg(f.largestCrossReferences);
    text += QStringLiteral("blocks %1, sections %2, Unihan records %3\n")
                .arg(f.blocks)
                .arg(f.sections)
                .arg(f.unihanRecords);
    return text;
}
