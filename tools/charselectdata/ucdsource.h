#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// What the builder takes from the Unicode character database, already reduced to the code
// points the data file represents and keyed by stored code (see storedCode()).

// Stored code of a code point as the file addresses it, or -1 when the file cannot hold it.
// The Private Use Area is cut down to U+F000-U+F8FF; its range start U+E000 stands for the first
// code it keeps.
int storedCode(uint codePoint);

struct NameRecord
{
    quint16 storedCode = 0;
    quint8 categoryCode = 0; // QChar::Category + 1
    QByteArray name;
};

struct DetailRecord
{
    quint16 storedCode = 0;
    QStringList aliases;
    QStringList notes;
    QStringList approximateEquivalents;
    QStringList equivalents;
    QList<quint16> crossReferences;

    bool isEmpty() const
    {
        return aliases.isEmpty() && notes.isEmpty() && approximateEquivalents.isEmpty() && equivalents.isEmpty()
            && crossReferences.isEmpty();
    }
};

struct BlockRecord
{
    quint16 firstStoredCode = 0;
    quint16 lastStoredCode = 0;
    QByteArray name;
};

// The seven Unihan fields in file order; an empty string is an absent field.
struct UnihanRecord
{
    quint16 storedCode = 0;
    QString fields[7];
};

struct UcdSource
{
    QList<NameRecord> names; // ascending stored code
    QList<DetailRecord> details; // ascending stored code, none empty
    QList<BlockRecord> blocks; // ascending first code
    QList<UnihanRecord> unihan; // ascending stored code
};

// Reads UnicodeData.txt, NamesList.txt, Blocks.txt and Unihan_Readings.txt from directory.
// Returns false and sets error when a file is missing or malformed.
bool readUcdSource(const QString &directory, UcdSource &source, QString &error);
