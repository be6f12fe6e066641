// The default store of remembered answers against real files: what it reads, what it writes
// when it is destroyed, and what it must leave alone.

#include "messages/uxmessageboxsettingsstorage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace UxMessageBox;
using Storage = UxMessageBoxDontAskAgainQSettingsStorage;

namespace
{
// Gives 0 when the file cannot be examined, so a caller that needs a real number has to rule out 0
// first.
ino_t inodeOf(const QString &path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// WriteOnly empties an existing file first. The data reaches the disk when file is closed on
// return, so the content can be read back right after the call.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A file that cannot be opened looks like an empty one here, which is why the callers compare with
// content that is not empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether the store answers name with the given two-action answer (0: asks again).
int rememberedAnswer(Storage &storage, const QString &name)
{
    // Starts at 0, so a store that says "do not show" without filling in an answer counts as
    // asking again.
    ButtonCode result = ButtonCode(0);
    return storage.shouldBeShownTwoActions(name, result) ? 0 : int(result);
}
}

// The store writes in its destructor, so most tests keep it in an inner block and look at the file
// after the closing brace: as raw bytes, by inode number, through QSettings or through a second
// store. init() gives every data row a new folder, so no row sees a file left by another.
class TestUxMessageBoxStorage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }
    void init();

    void badFilesGiveAnEmptyTable_data();
    void badFilesGiveAnEmptyTable();
    void partlyParsableFileIsNeverRewritten_data();
    void partlyParsableFileIsNeverRewritten();
    void answersAreWrittenOnlyWhenDestroyed();
    void writeKeepsEverythingItDidNotChange();
    void writeReplacesTheFileThroughATemporaryFile();
    void namesRoundTripUnchanged_data();
    void namesRoundTripUnchanged();
    void forgottenAnswersLeaveTheFile();
    void forgettingKeepsKeysBelowTheName_data();
    void forgettingKeepsKeysBelowTheName();
    void unwritableLocationLosesAnswersWithOneWarning();
    void nothingChangedWritesNothing();

private:
    // Names the file without creating it; a test that needs one there calls writeFile() first.
    QString path() const { return m_dir->filePath(QStringLiteral("app.uxmessagebox")); }
    // A pointer, so that init() can replace the folder; the old one is deleted with its content at
    // that moment.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestUxMessageBoxStorage::init()
{
    // Holds for the current test function only, hence the call in init(). A test that expects a
    // warning announces it with ignoreMessage().
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestUxMessageBoxStorage::badFilesGiveAnEmptyTable_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("warning");
    // Two different moments: this text is for content that does not parse, the other for a file
    // that cannot be replaced when the store is destroyed. An empty warning column means that no
    // warning may appear.
    const QString unparsed = QStringLiteral("cannot be read completely");
    const QString unwritten = QStringLiteral("could not be written");
    QTest::newRow("missing") << QStringLiteral("missing") << QByteArray() << QString();
    QTest::newRow("empty") << QStringLiteral("file") << QByteArray() << QString();
    // The length is given because the content holds zero bytes: taken as a C string it would end
    // after 6 bytes instead of 28. The literal is split since "E" and "F" are hex digits and would
    // be read as part of the escape before them.
    QTest::newRow("binary junk") << QStringLiteral("file")
                                 << QByteArray("\x7f"
                                               "ELF\x02\x01\x00\x00 ConfirmRemoval=3\n\xff\xfe",
                                               28)
                                 << unparsed;
    QTest::newRow("not INI") << QStringLiteral("file") << QByteArray("{\"ConfirmRemoval\": 3}\n") << unparsed;
    QTest::newRow("broken section") << QStringLiteral("file") << QByteArray("[General\nConfirmRemoval\n=\n[[[\n")
                                    << unparsed;
    QTest::newRow("a directory") << QStringLiteral("directory") << QByteArray() << unwritten;
    // Opening a pipe for reading blocks until a writer turns up, so a store that opened it without
    // looking would hang here.
    QTest::newRow("a named pipe") << QStringLiteral("fifo") << QByteArray() << unwritten;
    // The content is a valid answer on purpose: if it were read after all, the lookup would give 3
    // instead of 0.
    QTest::newRow("unreadable") << QStringLiteral("unreadable") << QByteArray("ConfirmRemoval=3\n") << unwritten;
}

void TestUxMessageBoxStorage::badFilesGiveAnEmptyTable()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(QString, warning);
    // The "missing" kind matches no branch, so nothing exists at the path when the store is made.
    if (kind == QLatin1String("file") || kind == QLatin1String("unreadable"))
        QVERIFY(writeFile(path(), content));
    else if (kind == QLatin1String("directory"))
        QVERIFY(QDir().mkpath(path()));
    else if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
    if (kind == QLatin1String("unreadable")) {
        if (::geteuid() == 0)
            QSKIP("root reads files of any mode");
        // Writing stays permitted, so reading is the one thing that fails.
        QVERIFY(QFile::setPermissions(path(), QFileDevice::WriteOwner));
    }

    // Set before the store exists, since the warning may come from its constructor or its
    // destructor. One call covers one message and also demands it: no warning fails the test, and
    // so does a second one, through init().
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
    {
        Storage storage(path());
        QCOMPARE(rememberedAnswer(storage, QStringLiteral("ConfirmRemoval")), 0);
        QVERIFY(storage.shouldBeShownContinue(QStringLiteral("ConfirmRemoval")));
        // Gives the store something to write; without a change its destructor would leave the file
        // alone and the write warnings would not come.
        storage.saveDontShowAgainTwoActions(QStringLiteral("Later"), FirstAction);
    }
    // A file that could not be read or parsed is not replaced; anything else now holds the answer.
    if (kind == QLatin1String("file") && !warning.isEmpty()) {
        QCOMPARE(readFile(path()), content);
    } else if (kind == QLatin1String("unreadable")) {
        // Reading has to be permitted again first, or readFile() would return an empty array
        // whatever the file holds.
        QVERIFY(QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(readFile(path()), content);
    } else if (kind == QLatin1String("directory") || kind == QLatin1String("fifo")) {
        // A rename onto a pipe would succeed and leave a plain file in its place, so this shows
        // that the store did not try it.
        QVERIFY(!QFileInfo(path()).isFile());
    } else {
        // "missing" and "empty" end up here: the answer has to be in a file that a second store
        // can read.
        Storage again(path());
        QCOMPARE(rememberedAnswer(again, QStringLiteral("Later")), int(FirstAction));
    }
}

void TestUxMessageBoxStorage::partlyParsableFileIsNeverRewritten_data()
{
    QTest::addColumn<QByteArray>("content");
    // The bad line sits between two good ones. Writing back what was understood, One and Two,
    // would lose it.
    QTest::newRow("line without a value") << QByteArray("[General]\nOne=3\nno value here\nTwo=4\n");
    QTest::newRow("bad line in another section") << QByteArray("[General]\nOne=3\n[Other]\nkept=1\ngarbage\n");
}

// The section headers are fine, so the trouble shows only once the lines are parsed.
void TestUxMessageBoxStorage::partlyParsableFileIsNeverRewritten()
{
    QFETCH(QByteArray, content);
    QVERIFY(writeFile(path(), content));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be read completely")));
    {
        Storage storage(path());
        // Three kinds of change, each of which would lead to a write with a readable file; the one
        // announced warning has to cover them together.
        storage.saveDontShowAgainTwoActions(QStringLiteral("New"), SecondAction);
        storage.enableMessage(QStringLiteral("One"));
        storage.enableAllMessages();
    }
    // Compared byte for byte, so One=3 is still there although it was forgotten in the store.
    QCOMPARE(readFile(path()), content);
}

void TestUxMessageBoxStorage::answersAreWrittenOnlyWhenDestroyed()
{
    // Held by pointer so that the test picks the moment of destruction with reset().
    auto storage = std::make_unique<Storage>(path());
    storage->saveDontShowAgainTwoActions(QStringLiteral("ConfirmRemoval"), SecondAction);
    storage->saveDontShowAgainContinue(QStringLiteral("OverwriteWarning"));
    QCOMPARE(rememberedAnswer(*storage, QStringLiteral("ConfirmRemoval")), int(SecondAction));
    QVERIFY(!storage->shouldBeShownContinue(QStringLiteral("OverwriteWarning")));
    // The answers already count inside the store, yet nothing has been created on disk.
    QVERIFY(!QFile::exists(path()));
    storage.reset();

    QSettings file(path(), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("ConfirmRemoval")).toInt(), int(SecondAction));
    // A continue box is marked with 4, the same number as SecondAction, so both entries end up
    // with equal values in the file.
    QCOMPARE(file.value(QStringLiteral("OverwriteWarning")).toInt(), 4);
}

void TestUxMessageBoxStorage::writeKeepsEverythingItDidNotChange()
{
    // Three things the store must carry over: a number that is neither of the two answers, a text,
    // and a section of its own.
    QVERIFY(writeFile(path(), "[General]\nUnknownValue=5\nForeign=some text\n\n[Other]\nsetting=hello\n"));
    {
        Storage storage(path());
        // Value 5 is no answer to a question, but a don't-show mark for a continue box.
        QCOMPARE(rememberedAnswer(storage, QStringLiteral("UnknownValue")), 0);
        QVERIFY(!storage.shouldBeShownContinue(QStringLiteral("UnknownValue")));
        // Without a change the store would not write, and the checks below would prove nothing.
        storage.saveDontShowAgainTwoActions(QStringLiteral("Mine"), FirstAction);
        // Someone else writes to the file while the store is alive.
        QSettings other(path(), QSettings::IniFormat);
        other.setValue(QStringLiteral("Other/late"), QStringLiteral("also kept"));
        // The lookups above have made the store read the file, and this puts a newer version on
        // disk before the block ends. A store that wrote back only what it had read would drop
        // Other/late.
        other.sync();
    }
    QSettings file(path(), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("UnknownValue")).toString(), QStringLiteral("5"));
    QCOMPARE(file.value(QStringLiteral("Foreign")).toString(), QStringLiteral("some text"));
    QCOMPARE(file.value(QStringLiteral("Other/setting")).toString(), QStringLiteral("hello"));
    QCOMPARE(file.value(QStringLiteral("Other/late")).toString(), QStringLiteral("also kept"));
    QCOMPARE(file.value(QStringLiteral("Mine")).toInt(), int(FirstAction));
}

void TestUxMessageBoxStorage::writeReplacesTheFileThroughATemporaryFile()
{
    QVERIFY(writeFile(path(), "[General]\nOld=3\n"));
    // Rewriting in place would keep this number. With a rename the old and the new file exist side
    // by side until the last moment, so the new one cannot have the same number.
    const ino_t before = inodeOf(path());
    QVERIFY(before != 0);
    {
        Storage storage(path());
        storage.saveDontShowAgainTwoActions(QStringLiteral("New"), SecondAction);
    }
    // A new file took the old one's place in one rename: a crash before it left the old file.
    QVERIFY(inodeOf(path()) != before);
    // Hidden files are listed too, so a temporary or lock file left behind under a dotted name
    // would show up.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("app.uxmessagebox")});
    Storage again(path());
    // The file is new, but the answer from the old one has been carried into it.
    QCOMPARE(rememberedAnswer(again, QStringLiteral("Old")), int(FirstAction));
    QCOMPARE(rememberedAnswer(again, QStringLiteral("New")), int(SecondAction));
}

// Each name holds something with a meaning in INI files or QSettings keys, such as "=" between key
// and value or "/" between groups, or characters outside ASCII.
void TestUxMessageBoxStorage::namesRoundTripUnchanged_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("slash") << QStringLiteral("dialogs/ConfirmRemoval");
    QTest::newRow("equals sign") << QStringLiteral("a=b");
    QTest::newRow("brackets") << QStringLiteral("[General]");
    QTest::newRow("spaces") << QStringLiteral("  two  spaces ");
    QTest::newRow("non-ASCII") << QString::fromUtf8("Größe löschen – 削除");
    QTest::newRow("semicolon and hash") << QStringLiteral("#not;a comment");
    QTest::newRow("backslash") << QStringLiteral("C:\\temp");
    QTest::newRow("quotes") << QStringLiteral("\"quoted\" 'name'");
    // QSettings drops a leading slash and merges doubled ones, so "/absolute" becomes the key
    // "absolute" and "a//b" becomes "a/b". A store that compared such a key with the original name
    // would lose the answer.
    QTest::newRow("leading slash") << QStringLiteral("/absolute");
    QTest::newRow("doubled slash") << QStringLiteral("a//b");
}

void TestUxMessageBoxStorage::namesRoundTripUnchanged()
{
    QFETCH(QString, name);
    {
        Storage storage(path());
        storage.saveDontShowAgainTwoActions(name, SecondAction);
        // Shows that an awkward name does not damage the entry next to it.
        storage.saveDontShowAgainTwoActions(QStringLiteral("neighbour"), FirstAction);
        // Asked once in memory and once more below from the file, which tells a fault in the table
        // from one in the encoding.
        QCOMPARE(rememberedAnswer(storage, name), int(SecondAction));
    }
    Storage again(path());
    QCOMPARE(rememberedAnswer(again, name), int(SecondAction));
    QCOMPARE(rememberedAnswer(again, QStringLiteral("neighbour")), int(FirstAction));
}

void TestUxMessageBoxStorage::forgottenAnswersLeaveTheFile()
{
    // Two and Three hold 4, One holds 3; the number 5 and the text are no answers and must outlive
    // both ways of forgetting.
    QVERIFY(writeFile(path(), "[General]\nOne=3\nTwo=4\nThree=4\nUnknown=5\nForeign=text\n"));
    {
        Storage storage(path());
        storage.enableMessage(QStringLiteral("One"));
        QCOMPARE(rememberedAnswer(storage, QStringLiteral("One")), 0);
    }
    {
        QSettings file(path(), QSettings::IniFormat);
        QVERIFY(!file.contains(QStringLiteral("One")));
        QVERIFY(file.contains(QStringLiteral("Two")));
    }
    {
        Storage storage(path());
        storage.enableAllMessages();
        QCOMPARE(rememberedAnswer(storage, QStringLiteral("Two")), 0);
        // Inside the store the 5 no longer hides the box, although the number itself stays in the
        // file.
        QVERIFY(storage.shouldBeShownContinue(QStringLiteral("Unknown")));
        // The later call wins: Three was forgotten a moment ago and must still be in the file at
        // the end.
        storage.saveDontShowAgainContinue(QStringLiteral("Three"));
    }
    // Answers this store writes go, values it does not understand stay; a new answer is kept.
    QSettings file(path(), QSettings::IniFormat);
    // QSettings lists the keys in alphabetical order. One went with the first store and Two with
    // the second.
    QCOMPARE(file.allKeys(),
             (QStringList{QStringLiteral("Foreign"), QStringLiteral("Three"), QStringLiteral("Unknown")}));
    QCOMPARE(file.value(QStringLiteral("Three")).toInt(), 4);
}

void TestUxMessageBoxStorage::forgettingKeepsKeysBelowTheName_data()
{
    QTest::addColumn<bool>("all");
    QTest::newRow("one message") << false;
    QTest::newRow("all messages") << true;
}

// A name may also be the group of other keys: "Dialogs" beside "Dialogs/Removal".
void TestUxMessageBoxStorage::forgettingKeepsKeysBelowTheName()
{
    QFETCH(bool, all);
    // In an INI key the backslash separates groups, so the last line is the key
    // Dialogs/sub/deeper.
    QVERIFY(writeFile(path(), "[General]\nDialogs=3\n\n[Dialogs]\nRemoval=4\nforeign=text\nsub\\deeper=7\n"));
    {
        Storage storage(path());
        if (all) {
            storage.enableAllMessages();
        } else {
            // QSettings::remove() takes a key with everything below it, so a plain remove of
            // "Dialogs" would delete Dialogs/Removal as well.
            storage.enableMessage(QStringLiteral("Dialogs"));
            QCOMPARE(rememberedAnswer(storage, QStringLiteral("Dialogs/Removal")), int(SecondAction));
        }
    }
    QSettings file(path(), QSettings::IniFormat);
    QVERIFY(!file.contains(QStringLiteral("Dialogs")));
    // Removal=4 is an answer of its own: it goes when everything is forgotten and stays when only
    // "Dialogs" is.
    QCOMPARE(file.value(QStringLiteral("Dialogs/Removal")).isValid(), !all);
    QCOMPARE(file.value(QStringLiteral("Dialogs/foreign")).toString(), QStringLiteral("text"));
    // 7 is no answer, so it stays in both rows.
    QCOMPARE(file.value(QStringLiteral("Dialogs/sub/deeper")).toInt(), 7);
}

void TestUxMessageBoxStorage::unwritableLocationLosesAnswersWithOneWarning()
{
    // The "directory" of the file is a plain file: nothing can be created below it.
    const QString blocker = m_dir->filePath(QStringLiteral("config"));
    QVERIFY(writeFile(blocker, "not a directory"));
    // The pattern is anchored at both ends, so it fixes the whole message, including that it ends
    // with the file's path.
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression(QStringLiteral("^Remembered answers could not be written to .*app.uxmessagebox$")));
    {
        // A path through a plain file fails for root as well, so this needs no skip like the one
        // for the unreadable file.
        Storage storage(blocker + QStringLiteral("/app.uxmessagebox"));
        storage.saveDontShowAgainTwoActions(QStringLiteral("Lost"), FirstAction);
        // Until the store is destroyed the answer holds as usual; it is lost when the block ends.
        QCOMPARE(rememberedAnswer(storage, QStringLiteral("Lost")), int(FirstAction));
    }
    QCOMPARE(readFile(blocker), QByteArray("not a directory"));
}

void TestUxMessageBoxStorage::nothingChangedWritesNothing()
{
    QVERIFY(writeFile(path(), "[General]\nOne=3\n"));
    // Even a write of identical content would replace the file and change this number, as the
    // rename test above shows.
    const ino_t before = inodeOf(path());
    {
        Storage storage(path());
        QCOMPARE(rememberedAnswer(storage, QStringLiteral("One")), int(FirstAction));
    }
    QCOMPARE(inodeOf(path()), before);
}

// The store works without widgets, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestUxMessageBoxStorage)
#include "tst_uxmessageboxstorage.moc"
