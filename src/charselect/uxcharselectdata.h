#pragma once

#include <QByteArray>
#include <QChar>
#include <QCoreApplication>
#include <QFuture>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

class QFont;

// Read-only access to the compiled character database (":/orl6/uxcharselect/uxcharselect-data").
// The file is read once, on the first query (an uncompressed resource is used in place), and
// never parsed into structures: every query finds fixed-size records of the in-memory file by
// binary search. Loading starts a job on the global thread pool that builds the word index for
// search(); only a search issued before the job has finished waits for it. GUI thread only
// (the index job touches its own copy).
//
// Characters are addressed in the file by 16-bit stored codes: U+0000-U+DFFF as themselves,
// U+F000-U+FFFF as 0xE000-0xEFFF and U+1F000-U+1FFFF as 0xF000-0xFFFF; 0xFFFF stands for
// "not in the file". A file with a short block table is a BMP-only file and maps identically.
class UxCharSelectData
{
    Q_DECLARE_TR_FUNCTIONS(UxCharSelectData)

public:
    // Lower-case word -> stored codes whose texts contain it, in the order they were added.
    using SearchIndex = QMap<QString, QList<quint16>>;

    static constexpr quint16 NoStoredCode = 0xFFFF;

    // The process-wide database shared by every character selector; created on first use.
    static UxCharSelectData *instance();

    // Reads the file at filePath (a resource path by default) on first use.
    explicit UxCharSelectData(const QString &filePath = defaultFilePath());
    ~UxCharSelectData();
    UxCharSelectData(const UxCharSelectData &) = delete;
    UxCharSelectData &operator=(const UxCharSelectData &) = delete;

    static QString defaultFilePath();

    // Takes bytes as the file instead of reading filePath; false (and nothing loaded) when they
    // are rejected. Does nothing and returns true when a file is already loaded.
    bool loadFromData(const QByteArray &bytes);

    static QString formatCodePoint(uint code, int width, const QString &prefix, int base);

    QStringList sectionNames() const;
    QString sectionName(int section) const;
    QList<int> sectionBlocks(int section) const;
    QString blockName(int block) const;
    QList<uint> blockCodePoints(int block) const;
    // blockCodePoints(block).first() without building the list; NoCodePoint for an empty or
    // unknown block.
    uint blockFirstCodePoint(int block) const;
    static constexpr uint NoCodePoint = 0x110000;
    int blockOf(uint c) const;
    int sectionOf(int block) const;
    QString blockNameOf(uint c) const;
    QString sectionNameOf(uint c) const;

    QString codePointName(uint c) const;
    QChar::Category generalCategory(uint c) const;
    static QString categoryName(int category);
    bool isPrintable(uint c) const;
    static bool isDefaultIgnorable(uint c);
    bool canDisplay(uint c) const;
    bool isCombiningMark(uint c) const;
    QString displayHtml(uint c, const QFont &font) const;
    static QString combiningDisplayHtml(uint c);

    QStringList aliasNames(uint c) const;
    QStringList noteTexts(uint c) const;
    QStringList approximateEquivalentTexts(uint c) const;
    QStringList equivalentTexts(uint c) const;
    QList<uint> crossReferences(uint c) const;
    static QList<uint> hangulDecomposition(uint c);
    // Definition, Cantonese, Mandarin, Tang, Korean, Japanese Kun, Japanese On; empty list when
    // the character has no Unihan record.
    QStringList ideographInfo(uint c) const;

    // Exact code-point interpretations of text first, then name and annotation matches in
    // ascending order. Does not load the file.
    QList<uint> search(const QString &text) const;

    // Lower-level operations, public for the tests and benchmarks.
    bool ensureLoaded() const;
    bool isLoaded() const;
    bool isBmpOnly() const;
    // Whether the index job has delivered its result (false before loading).
    bool isIndexReady() const;
    // Stored code of c, NoStoredCode when c is not representable.
    quint16 storedCode(uint c) const;
    uint codePointOf(quint16 stored) const;
    // Byte position of c's detail record, 0 when it has none.
    quint32 detailRecordOffset(uint c) const;
    static QStringList splitWords(const QString &text);
    // Code points of every index word that starts with word; waits for the index job.
    QSet<uint> prefixMatches(const QString &word) const;
    // Code points that have, for each of the lower-case words, an index word starting with it:
    // the intersection of their prefixMatches(), found by scanning the file instead of the
    // index (a search issued before the index job has finished). At most 32 words.
    QSet<uint> scanPrefixMatches(const QStringList &words) const;
    static SearchIndex buildIndex(QByteArray data);
    static void addToIndex(SearchIndex &index, quint16 storedCode, const QString &text);

private:
    QStringList detailStrings(uint c, int list) const;
    // The finished index job's result; waits for the job on first use.
    const SearchIndex &searchIndex() const;

    // Takes accepted bytes as the file; the queries call it through ensureLoaded().
    bool adopt(const QByteArray &bytes) const;

    QString m_filePath;
    // The file and what is derived from it are read on first use, also by const queries: the
    // database they describe never changes.
    mutable QByteArray m_data;
    mutable QFuture<SearchIndex> m_index;
    mutable SearchIndex m_searchIndex;
    mutable bool m_searchIndexTaken = false;
    mutable bool m_bmpOnly = false;
    // The selector asks for all detail lists of one character in a row.
    mutable quint16 m_cachedDetailCode = NoStoredCode;
    mutable quint32 m_cachedDetailOffset = 0;
    mutable bool m_detailCacheValid = false;
};
