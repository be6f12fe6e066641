#pragma once

#include <QtGlobal>

// The layout of the character database file, shared by the builder that writes it and the
// library that reads it. Integers are little-endian; strings are UTF-8 and end with a zero byte.
namespace UxCharSelectDataFormat
{
// The header: one 32-bit start offset per area, in file order.
enum HeaderField {
    NameStrings, // category byte and name, shared by identical pairs
    NameIndex, // NameRecordSize per character, by stored code
    DetailStrings, // the detail lists of each record, then its cross-reference array
    DetailIndex, // DetailRecordSize per character with details
    BlockNames,
    BlockTable, // BlockRecordSize per block: first and last stored code
    SectionNames,
    SectionTable, // SectionRecordSize per block: section and block
    UnihanStrings,
    UnihanIndex, // UnihanRecordSize per ideograph with Unihan data
    HeaderFieldCount
};

constexpr qsizetype HeaderSize = 4 * HeaderFieldCount;
// Stored code (16 bits), offset of the name string (32 bits).
constexpr quint32 NameRecordSize = 6;
// Stored code, then DetailListCount lists of offset (32 bits) and count (8 bits): aliases, notes,
// approximate equivalents, equivalents and cross references.
constexpr int DetailListCount = 5;
constexpr quint32 DetailRecordSize = 2 + 5 * DetailListCount;
// Stored code, then UnihanFieldCount string offsets (0 for none).
constexpr int UnihanFieldCount = 7;
constexpr quint32 UnihanRecordSize = 2 + 4 * UnihanFieldCount;
constexpr quint32 BlockRecordSize = 4;
constexpr quint32 SectionRecordSize = 4;
}
