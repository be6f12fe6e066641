#pragma once

#include "charselect/uxcharselectdataformat.h"

#include <QByteArray>
#include <QString>

struct UcdSource;

// Sizes and counts of a written data file, printed by the builder.
struct DataFileFigures
{
    qsizetype areaSizes[UxCharSelectDataFormat::HeaderFieldCount] = {};
    quint32 offsets[UxCharSelectDataFormat::HeaderFieldCount] = {};
    qsizetype totalSize = 0;
    int nameRecords = 0;
    int distinctNameStrings = 0;
    int detailRecords = 0;
    int largestAliases = 0;
    int largestNotes = 0;
    int largestApproximateEquivalents = 0;
    int largestEquivalents = 0;
    int largestCrossReferences = 0;
    int blocks = 0;
    int sections = 0;
    int unihanRecords = 0;
};

// Lays the source out as the character database file. Returns an empty array and sets error
// when the source does not fit the format (a list longer than 255 entries, a block in no
// section or in two).
QByteArray writeDataFile(const UcdSource &source, DataFileFigures &figures, QString &error);

QString describeFigures(const DataFileFigures &figures);
