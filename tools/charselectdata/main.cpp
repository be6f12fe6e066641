// Builds the character database file from the Unicode character database.
//
//   uxcharselect-builder [--ucd <directory>] <output file>
//
// The directory defaults to $TANDRIL_UCD_DIR, else to the Unicode 14.0 folder the build was
// configured with.

#include "datafilewriter.h"
#include "ucdsource.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QTextStream>

// Errors go to stderr and the figures to stdout. The exit status is 2 for a wrong argument count,
// 1 when reading, laying out or writing fails, and 0 once the file is committed.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes the character database file of the character selector."));
    parser.addHelpOption();
    const QCommandLineOption ucdOption(QStringList{QStringLiteral("u"), QStringLiteral("ucd")},
                                       QStringLiteral("Folder with UnicodeData.txt, NamesList.txt, Blocks.txt and "
                                                      "Unihan_Readings.txt."),
                                       QStringLiteral("directory"));
    parser.addOption(ucdOption);
    parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("The data file to write."));
    // process() ends the program by itself for --help and for an unknown option, so the code below
    // sees only a well-formed command line.
    parser.process(app);

    QTextStream err(stderr);
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1) {
        err << "expected exactly one output file\n";
        return 2;
    }
    QString ucdDirectory = parser.value(ucdOption);
    // An empty value counts as not given, so --ucd with an empty string also falls through to the
    // environment and then to the built-in folder.
    if (ucdDirectory.isEmpty())
        ucdDirectory = qEnvironmentVariable("TANDRIL_UCD_DIR");
    if (ucdDirectory.isEmpty())
        ucdDirectory = QStringLiteral(TANDRIL_DEFAULT_UCD_DIR);

    UcdSource source;
    QString error;
    if (!readUcdSource(QDir::cleanPath(ucdDirectory), source, error)) {
        err << error << '\n';
        return 1;
    }
    DataFileFigures figures;
    const QByteArray data = writeDataFile(source, figures, error);
    // The empty array is the only failure signal, and error then holds the reason.
    if (data.isEmpty()) {
        err << error << '\n';
        return 1;
    }
    // QSaveFile writes to a temporary file and replaces the target in commit(), so a failed run
    // leaves an earlier data file as it was.
    QSaveFile output(positional.constFirst());
    if (!output.open(QIODevice::WriteOnly) || output.write(data) != data.size() || !output.commit()) {
        err << "cannot write " << positional.constFirst() << ": " << output.errorString() << '\n';
        return 1;
    }
    QTextStream(stdout) << describeFigures(figures);
    return 0;
}
