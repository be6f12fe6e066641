#pragma once

#include <QByteArray>
#include <QList>
#include <QtEndian>

// Writes small character database files in the embedded file's layout, so that tests can load
// files with chosen contents: a block-table size the reader refuses or treats as BMP-only, or
// name records whose category differs from the toolkit's.
struct CharSelectDataFixture
{
    struct Name
    {
        quint16 storedCode;
        quint8 categoryCode; // QChar::Category + 1
        QByteArray name;
    };
    struct Alias
    {
        quint16 storedCode;
        QByteArray alias;
    };

    QList<Name> names; // ascending stored code
    QList<Alias> aliases; // ascending stored code, one alias per record
    int blockCount = 2; // blocks of 0x100 stored codes each, "Block 0", "Block 1", ...

    QByteArray build() const
    {
        QByteArray out(40, '\0');
        auto begin = [&out](int field) { qToLittleEndian(quint32(out.size()), out.data() + 4 * field); };
        auto u8 = [&out](quint8 v) { out.append(char(v)); };
        auto u16 = [&out](quint16 v) {
            char b[2];
            qToLittleEndian(v, b);
            out.append(b, 2);
        };
        auto u32 = [&out](quint32 v) {
            char b[4];
            qToLittleEndian(v, b);
            out.append(b, 4);
        };

        begin(0);
        QList<quint32> nameOffsets;
        for (const Name &n : names) {
            nameOffsets.append(quint32(out.size()));
            u8(n.categoryCode);
            out.append(n.name).append('\0');
        }
        begin(1);
        for (qsizetype i = 0; i < names.size(); ++i) {
            u16(names.at(i).storedCode);
            u32(nameOffsets.at(i));
        }
        begin(2);
        QList<quint32> aliasOffsets;
        for (const Alias &a : aliases) {
            aliasOffsets.append(quint32(out.size()));
            out.append(a.alias).append('\0');
        }
        begin(3);
        for (qsizetype i = 0; i < aliases.size(); ++i) {
            u16(aliases.at(i).storedCode);
            u32(aliasOffsets.at(i));
            u8(1);
            for (int list = 1; list < 5; ++list) {
                u32(0);
                u8(0);
            }
        }
        begin(4);
        for (int b = 0; b < blockCount; ++b)
            out.append("Block " + QByteArray::number(b)).append('\0');
        begin(5);
        for (int b = 0; b < blockCount; ++b) {
            u16(quint16(b * 0x100));
            u16(quint16(b * 0x100 + 0xFF));
        }
        begin(6);
        out.append("Only Section").append('\0');
        begin(7);
        for (int b = 0; b < blockCount; ++b) {
            u16(0);
            u16(quint16(b));
        }
        begin(8);
        begin(9);
        return out;
    }
};
