/*
 * Reads four Unicode database text files into the lists of a UcdSource, reducing code points to
 * 16-bit stored codes on the way. Each reader loads its file through readLines, parses it line by
 * line, maps code points with storedCode or clampedStoredCode and drops those that have no stored
 * code. The readers fill separate lists, and readUcdSource runs them in turn until one fails.
 * Names must arrive in ascending order, while details and Unihan records are collected in maps
 * that sort them, and blocks are sorted at the end.
 */
#include "ucdsource.h"

#include <QChar>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

// The kept ranges are packed into 16 bits without overlap, and a higher code point always gets a
// higher stored code. U+0041 stays 0x0041, U+F000-U+FFFF moves down to 0xE000-0xEFFF, and
// U+1F000-U+1FFFF fills 0xF000-0xFFFF. So U+FB00 becomes 0xEB00 and U+1F600 becomes 0xF600.
// Readers rely on this order, so a change to one range must keep the others clear of it.
int storedCode(uint codePoint)
{
    if (codePoint < 0xE000)
        return int(codePoint);
    if (codePoint < 0xF000)
        return -1;
    if (codePoint <= 0xFFFF)
        return int(codePoint - 0x1000);
    if (codePoint >= 0x1F000 && codePoint <= 0x1FFFF)
        return int(codePoint - 0x10000);
    return -1;
}

namespace
{

// Range starts and block starts inside U+E000-U+EFFF are moved to the first kept code.
int clampedStoredCode(uint codePoint)
{
    // Without this the private use range, which starts at U+E000, would lose its start. 0xE000 is
    // also the stored code of U+F000, so the range then begins at the first code point kept.
    if (codePoint >= 0xE000 && codePoint < 0xF000)
        return 0xE000;
    return storedCode(codePoint);
}

bool readLines(const QString &path, QList<QByteArray> &lines, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    // A final newline yields one empty last element, so the readers have to accept empty lines.
    // The list index plus one is the line number used in error messages.
    lines = file.readAll().split('\n');
    // With CRLF files the carriage return would otherwise end up in the last field or in an
    // annotation's text.
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return true;
}

// On failure value becomes 0, which is also a valid code point, so only the return value tells bad
// text from U+0000.
bool parseHex(const QByteArray &text, uint &value)
{
    bool ok = false;
    value = text.toUInt(&ok, 16);
    return ok;
}

QChar::Category categoryFromAbbreviation(const QByteArray &abbreviation, bool &ok)
{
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
        {"Cn", QChar::Other_NotAssigned},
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
    const auto it = categories.constFind(abbreviation);
    // ok is what separates an unknown abbreviation from a genuine "Cn", since both return
    // Other_NotAssigned.
    ok = it != categories.constEnd();
    return ok ? *it : QChar::Other_NotAssigned;
}

bool readNames(const QString &path, UcdSource &source, QString &error)
{
    QList<QByteArray> lines;
    if (!readLines(path, lines, error))
        return false;
    int lineNumber = 0;
    for (const QByteArray &line : std::as_const(lines)) {
        ++lineNumber;
        if (line.isEmpty())
            continue;
        const QList<QByteArray> fields = line.split(';');
        uint codePoint = 0;
        bool categoryOk = false;
        // The field count is tested before the third field is touched. With too few fields
        // categoryOk stays false and the line is rejected below.
        const QChar::Category category =
            fields.size() >= 3 ? categoryFromAbbreviation(fields.at(2), categoryOk) : QChar::Other_NotAssigned;
        if (fields.size() < 3 || !parseHex(fields.at(0), codePoint) || fields.at(1).isEmpty() || !categoryOk) {
            error = QStringLiteral("%1:%2: malformed line").arg(path).arg(lineNumber);
            return false;
        }
        // Clamping keeps the line that opens the private use range: U+E000 is stored as 0xE000 and
        // its end U+F8FF as 0xE8FF.
        const int stored = clampedStoredCode(codePoint);
        if (stored < 0)
            continue;
        // This upholds the strictly ascending order promised for names. It also catches two lines
        // that clamp to the same code, such as one for U+E000 and another for U+F000.
        if (!source.names.isEmpty() && source.names.constLast().storedCode >= stored) {
            error = QStringLiteral("%1:%2: code point out of order or stored twice").arg(path).arg(lineNumber);
            return false;
        }
        // The category is stored one higher than its enum value, so Mark_NonSpacing, which is 0 in
        // QChar, becomes 1.
        source.names.append({quint16(stored), quint8(category + 1), fields.at(1)});
    }
    return true;
}

// The names list gives a character's annotations on the lines after the character's own line.
// Lines under a block header ("@@") or a subheading ("@") describe the block, so they belong to
// no character; a notice ("@+") inside a character's entry does not end that entry.
bool readAnnotations(const QString &path, UcdSource &source, QString &error)
{
    QList<QByteArray> lines;
    if (!readLines(path, lines, error))
        return false;
    static const QRegularExpression characterLine(QStringLiteral("^([0-9A-F]{4,6})\t"));
    // Accepts a bare code or a parenthesised name followed by one. "(latin small letter a - 0061)"
    // and "0061" both capture 0061.
    static const QRegularExpression crossReference(QStringLiteral("^(?:\\(.* - )?([0-9A-F]{4,6})\\)?$"));

    QMap<quint16, DetailRecord> records;
    // Points into records at the entry that annotation lines are added to, or is null while such
    // lines are to be ignored. Inserting other keys into the map does not move the entry.
    DetailRecord *current = nullptr;
    int lineNumber = 0;
    for (const QByteArray &rawLine : std::as_const(lines)) {
        ++lineNumber;
        const QString line = QString::fromUtf8(rawLine);
        if (line.startsWith(QLatin1Char('@'))) {
            if (line.startsWith(QLatin1String("@@")) || line.startsWith(QLatin1String("@\t")))
                current = nullptr;
            continue;
        }
        const QRegularExpressionMatch match = characterLine.match(line);
        if (match.hasMatch()) {
            uint codePoint = 0;
            parseHex(match.captured(1).toLatin1(), codePoint);
            const int stored = storedCode(codePoint);
            // Annotations of U+1F000-U+1FFFF are not kept; their names and cross references are.
            if (stored < 0 || codePoint > 0xFFFF) {
                current = nullptr;
            } else {
                // The record is created even if no annotation follows; the loop at the end leaves
                // such empty ones out.
                current = &records[quint16(stored)];
                current->storedCode = quint16(stored);
            }
            continue;
        }
        if (!current || !line.startsWith(QLatin1Char('\t')))
            continue;
        // The text after the marker is kept as written, trailing blanks included.
        int start = 0;
        // For a line of one tab, "=", a blank and the text, start is 1, the marker is at 1, the
        // blank at 2 and the text begins at 3. The length test guards both lookups, and a line
        // without a blank after its marker is skipped.
        while (start < line.size() && line.at(start) == QLatin1Char('\t'))
            ++start;
        if (line.size() < start + 2 || line.at(start + 1) != QLatin1Char(' '))
            continue;
        const QChar marker = line.at(start);
        const QString text = line.mid(start + 2);
        switch (marker.unicode()) {
        case '=':
            current->aliases.append(text);
            break;
        case '*':
            current->notes.append(text);
            break;
        case '#':
            current->approximateEquivalents.append(text);
            break;
        case ':':
            current->equivalents.append(text);
            break;
        case 'x': {
            const QRegularExpressionMatch reference = crossReference.match(text);
            uint target = 0;
            if (!reference.hasMatch() || !parseHex(reference.captured(1).toLatin1(), target)) {
                error = QStringLiteral("%1:%2: malformed cross reference").arg(path).arg(lineNumber);
                return false;
            }
            const int stored = storedCode(target);
            // A reference to a code point the file cannot hold is dropped without an error:
            // U+1D400 maps to -1, while U+1F600 is kept as 0xF600.
            if (stored >= 0)
                current->crossReferences.append(quint16(stored));
            break;
        }
        default:
            break;
        }
    }
    // The map is walked in key order, which gives details their ascending stored codes.
    for (const DetailRecord &record : std::as_const(records)) {
        if (!record.isEmpty())
            source.details.append(record);
    }
    return true;
}

bool readBlocks(const QString &path, UcdSource &source, QString &error)
{
    QList<QByteArray> lines;
    if (!readLines(path, lines, error))
        return false;
    static const QRegularExpression blockLine(QStringLiteral("^([0-9A-F]+)\\.\\.([0-9A-F]+); (.+)$"));
    for (const QByteArray &rawLine : std::as_const(lines)) {
        const QRegularExpressionMatch match = blockLine.match(QString::fromLatin1(rawLine).trimmed());
        // Comments and blank lines do not match the pattern and are passed over.
        if (!match.hasMatch())
            continue;
        uint first = 0;
        uint last = 0;
        parseHex(match.captured(1).toLatin1(), first);
        parseHex(match.captured(2).toLatin1(), last);
        // Only the start is clamped, so a block from U+E000 to U+F8FF becomes 0xE000-0xE8FF. A
        // block with either end outside the kept ranges is left out whole.
        const int storedFirst = clampedStoredCode(first);
        const int storedLast = storedCode(last);
        if (storedFirst < 0 || storedLast < 0)
            continue;
        source.blocks.append({quint16(storedFirst), quint16(storedLast), match.captured(3).toLatin1()});
    }
    std::sort(source.blocks.begin(), source.blocks.end(),
              [](const BlockRecord &a, const BlockRecord &b) { return a.firstStoredCode < b.firstStoredCode; });
    return true;
}

bool readUnihan(const QString &path, UcdSource &source, QString &error)
{
    QList<QByteArray> lines;
    if (!readLines(path, lines, error))
        return false;
    // The numbers are the positions in UnihanRecord::fields and so fix the field order; they must
    // stay within 0 to 6.
    static const QHash<QByteArray, int> fieldIndex = {
        {"kDefinition", 0}, {"kCantonese", 1},   {"kMandarin", 2},   {"kTang", 3},
        {"kKorean", 4},     {"kJapaneseKun", 5}, {"kJapaneseOn", 6},
    };
    QMap<quint16, UnihanRecord> records;
    int lineNumber = 0;
    for (const QByteArray &line : std::as_const(lines)) {
        ++lineNumber;
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> parts = line.split('\t');
        uint codePoint = 0;
        // The shape is checked before the field name, so a malformed line stops the run even if
        // its field would not be used.
        if (parts.size() != 3 || !parts.at(0).startsWith("U+") || !parseHex(parts.at(0).mid(2), codePoint)) {
            error = QStringLiteral("%1:%2: malformed line").arg(path).arg(lineNumber);
            return false;
        }
        const auto field = fieldIndex.constFind(parts.at(1));
        const int stored = storedCode(codePoint);
        if (field == fieldIndex.constEnd() || stored < 0)
            continue;
        // Lines for one character are merged into one record. "U+4E00", "kMandarin" and a reading
        // fill fields[2] of record 0x4E00, and a repeated field overwrites the earlier value.
        UnihanRecord &record = records[quint16(stored)];
        record.storedCode = quint16(stored);
        record.fields[*field] = QString::fromUtf8(parts.at(2));
    }
    // values() returns the records in ascending key order, as the unihan list requires.
    source.unihan = records.values();
    return true;
}

} // namespace

bool readUcdSource(const QString &directory, UcdSource &source, QString &error)
{
    // The readers append, so leftovers from an earlier call would be mixed in and would upset the
    // order check on names. After a failure source may hold the lists read so far.
    source = {};
    return readNames(directory + QLatin1String("/UnicodeData.txt"), source, error)
        && readAnnotations(directory + QLatin1String("/NamesList.txt"), source, error)
        && readBlocks(directory + QLatin1String("/Blocks.txt"), source, error)
        && readUnihan(directory + QLatin1String("/Unihan_Readings.txt"), source, error);
}
