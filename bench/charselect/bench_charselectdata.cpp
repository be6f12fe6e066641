/*
 * Times loading, indexing and searching in UxCharSelectData. The helpers read the embedded data
 * file directly, through offsets in its header, and do the plain work that loading and searching
 * are compared with. Later cases vary the share of records, or the query, to show how the costs
 * grow. Index jobs run on the global thread pool, so the code waits for the pool between groups of
 * cases, and the results go to one volatile variable.
 */
#include "benchharness.h"
#include "charselect/uxcharselectdata.h"

#include <QFile>
#include <QResource>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtEndian>

using namespace Qt::Literals::StringLiterals;

namespace
{

QByteArray embeddedFile()
{
    // QResource::data() returns the bytes as stored, so the offset arithmetic below relies on the
    // file being embedded uncompressed. The array wraps these bytes without copying them.
    const QResource resource(UxCharSelectData::defaultFilePath());
    return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size());
}

quint32 field(const QByteArray &data, int f)
{
    // The header is read as little-endian 32-bit numbers counted from 0, so field 2 is at byte 8
    // and field 3 at byte 12. There is no bounds check; the data must be long enough.
    return qFromLittleEndian<quint32>(data.constData() + 4 * f);
}

// The least any index build must do: read every name once, split it and lower-case the words.
qsizetype splitAndLowerAllNames(const QByteArray &data)
{
    qsizetype words = 0;
    // Fields 1 and 2 are the start and end of the name records. Each takes 6 bytes: a 16-bit code
    // point, then the 32-bit offset of its name, whose text starts one byte further on.
    for (quint32 record = field(data, 1); record < field(data, 2); record += 6) {
        const quint32 name = qFromLittleEndian<quint32>(data.constData() + record + 2) + 1;
        const QStringList split = UxCharSelectData::splitWords(QString::fromUtf8(data.constData() + name));
        for (const QString &word : split)
            words += word.toLower().size();
    }
    // This is the total length of the words, not their number: two words of 5 letters add 10.
    // Returning it keeps the work from being optimised away.
    return words;
}

// A search without an index: every name scanned for every word.
QList<uint> scanNames(const QByteArray &data, const QStringList &terms)
{
    QList<uint> found;
    for (quint32 record = field(data, 1); record < field(data, 2); record += 6) {
        const QString name =
            QString::fromUtf8(data.constData() + qFromLittleEndian<quint32>(data.constData() + record + 2) + 1);
        // A term may match anywhere in the name, also inside a word. An empty list of terms would
        // match every name.
        const bool all = std::all_of(terms.cbegin(), terms.cend(),
                                     [&name](const QString &t) { return name.contains(t, Qt::CaseInsensitive); });
        if (all)
            found.append(qFromLittleEndian<quint16>(data.constData() + record));
    }
    return found;
}

// A copy whose name and detail indexes hold only the given share of their records.
QByteArray withShareOfRecords(const QByteArray &data, double share)
{
    // A real copy of full length. Only two header fields change, so the offsets in the records
    // still lead to the same texts.
    QByteArray copy(data.constData(), data.size());
    const quint32 names = (field(data, 2) - field(data, 1)) / 6;
    const quint32 details = (field(data, 4) - field(data, 3)) / 27;
    // Names keep their first records, because the end moves down, while details keep their last
    // ones, because the start moves up. With 1000 of each and a share of 0.25, the name index ends
    // 1500 bytes after its start and the detail index starts 6750 bytes before its end.
    qToLittleEndian(quint32(field(data, 1) + 6 * quint32(names * share)), copy.data() + 8);
    qToLittleEndian(quint32(field(data, 4) - 27 * quint32(details * share)), copy.data() + 12);
    return copy;
}

// Volatile, so that the compiler has to store each result and cannot drop the call that produced
// it.
volatile qsizetype g_sink = 0;

} // namespace

int main(int argc, char **argv)
{
    BenchHarness bench(argc, argv, "UxCharSelectData");
    const QByteArray file = embeddedFile();

    bench.compare(
        u"load file + build search index (vs split/lower all names)"_s,
        [] {
            // A new object for each run, not the shared instance, which may be loaded already.
            UxCharSelectData data;
            data.ensureLoaded();
            g_sink = data.prefixMatches(u"zz"_s).size();
        },
        [&file] { g_sink = splitAndLowerAllNames(file); }, 5);

    bench.measure(
        u"load file only (index job left running)"_s,
        [] {
            UxCharSelectData data;
            g_sink = data.ensureLoaded();
        },
        20);
    QThreadPool::globalInstance()->waitForDone(); // the jobs left running must not skew what follows

    bench.compare(
        u"search 'latin small letter' right after loading (vs name scan)"_s,
        [] {
            UxCharSelectData data;
            data.ensureLoaded();
            g_sink = data.search(u"latin small letter"_s).size();
        },
        [&file] {
            g_sink = scanNames(file, {u"latin"_s, u"small"_s, u"letter"_s}).size();
        },
        5);

    UxCharSelectData *warm = UxCharSelectData::instance();
    warm->ensureLoaded();
    warm->search(u"warm"_s);
    bench.compare(
        u"search 'latin small letter' after warm-up (vs name scan)"_s,
        [warm] { g_sink = warm->search(u"latin small letter"_s).size(); },
        [&file] {
            g_sink = scanNames(file, {u"latin"_s, u"small"_s, u"letter"_s}).size();
        },
        20);

    // How the costs grow: index build against the number of records, search against the
    // number of matches.
    for (double share : {0.25, 0.5, 1.0}) {
        const QByteArray part = withShareOfRecords(file, share);
        bench.measure(
            u"build index from %1% of the records"_s.arg(int(share * 100)),
            [&part] { g_sink = UxCharSelectData::buildIndex(part).size(); }, 3);
    }
    // The search made before the index is ready scans the records: at N and 10N records.
    QTemporaryDir dir;
    for (double share : {0.1, 1.0}) {
        const QString path = dir.filePath(u"share-%1"_s.arg(int(share * 100)));
        QFile out(path);
        const QByteArray part = withShareOfRecords(file, share);
        const bool written = out.open(QIODevice::WriteOnly) && out.write(part) == part.size();
        // Closed before the file is loaded, so that no bytes are still waiting in the write
        // buffer.
        out.close();
        UxCharSelectData data(path);
        // A failure here does not stop the run; it is reported and changes the exit code.
        bench.require(written && data.ensureLoaded(), u"data file of %1% of the records"_s.arg(int(share * 100)));
        const QStringList words{u"latin"_s, u"small"_s, u"letter"_s};
        bench.measure(
            u"search scan before the index, %1% of the records"_s.arg(int(share * 100)),
            [&data, &words] { g_sink = data.scanPrefixMatches(words).size(); }, 5);
    }
    QThreadPool::globalInstance()->waitForDone();

    for (const QString &query : {u"grinning face"_s, u"latin small letter"_s, u"sign"_s, u"letter"_s, u"1F600"_s}) {
        // Counted outside the timing, for the label, so that each time can be read against its
        // number of results.
        const qsizetype hits = warm->search(query).size();
        bench.measure(
            u"search '%1' (%2 results)"_s.arg(query).arg(hits), [warm, &query] { g_sink = warm->search(query).size(); },
            20);
    }
    return bench.finish();
}
