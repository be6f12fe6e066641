// Remembered answers across process exit: a helper process shows a real box, answers it through
// exec() and exits; the default store writes "<application name>.uxmessagebox" in the
// configuration location at exit. The test reads that file and runs the helper again.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>

namespace
{
// Outcome of one helper run. The defaults describe a run that gave nothing usable: a helper that
// failed to start, timed out or crashed leaves all four untouched, and one that exits normally but
// prints something unexpected still has shown=false and result=-1.
struct Run
{
    bool finished = false;
    int exitCode = -1;
    bool shown = false;
    int result = -1;
};

// Identifies the file itself rather than its content, so a rewrite in place and a replacement by a
// new file can be told apart. Gives 0 when stat() fails, for example because the file does not
// exist.
ino_t inodeOf(const QString &path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// Entries that the helper is never asked about and must preserve. QSettings reads the [General]
// ones without a prefix ("Leftover") and the other section as "Other/key".
const QByteArray foreignContent = "[General]\nLeftover=5\nForeign=written by someone else\n\n[Other]\nkey=value\n";
}

// Each test seeds the file, runs the helper with a ticked box or an existing entry, inspects the
// file, then runs the helper again to see whether the box reappears. State passes between runs
// through the file in m_config alone.
class TestUxMessageBoxPersistence : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Boxes belong to the helper process, so no widget may exist in this one after a test.
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }
    void init();

    void answerSurvivesTheProcess_data();
    void answerSurvivesTheProcess();
    void specialNamesSurviveTheRestart_data();
    void specialNamesSurviveTheRestart();
    void badFileIsReplacedOrKeptWithoutACrash_data();
    void badFileIsReplacedOrKeptWithoutACrash();
    void forgottenAnswerLeavesTheFile();

private:
    Run run(const QStringList &arguments);
    QString filePath() const { return m_config->filePath(QStringLiteral("uxmessagebox-persisthelper.uxmessagebox")); }
    // Creates the file or truncates an existing one; empty content leaves a file of zero bytes.
    // The QFile closes on return, so the bytes are on disk before a helper starts.
    void seed(const QByteArray &content)
    {
        QFile file(filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }
    void verifyForeignKeysKept()
    {
        QSettings file(filePath(), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("Leftover")).toString(), QStringLiteral("5"));
        QCOMPARE(file.value(QStringLiteral("Foreign")).toString(), QStringLiteral("written by someone else"));
        QCOMPARE(file.value(QStringLiteral("Other/key")).toString(), QStringLiteral("value"));
    }

    // Replaced in init(), which deletes the previous directory, so no data row sees answers left
    // by another.
    std::unique_ptr<QTemporaryDir> m_config;
};

void TestUxMessageBoxPersistence::init()
{
    // Qt Test drops this setting after each test function, so it has to be set again here. It
    // covers warnings of this process; those of the helper go to its own stderr.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
}

Run TestUxMessageBoxPersistence::run(const QStringList &arguments)
{
    QProcess helper;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Points the helper's configuration location at the temporary directory and leaves the user's
    // real settings alone. The rest of the environment is passed on, since the helper needs it to
    // show a box.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config->path());
    helper.setProcessEnvironment(environment);
    helper.start(QStringLiteral(TANDRIL_PERSIST_HELPER), arguments);
    Run result;
    // A failed start, 20 seconds without an exit, and a crash all end here with finished=false.
    if (!helper.waitForFinished(20000) || helper.exitStatus() != QProcess::NormalExit)
        return result;
    result.finished = true;
    result.exitCode = helper.exitCode();
    // The whole trimmed output must be this one line: "shown=1 result=3" gives shown=true and
    // result=3. Any extra output prevents the match and leaves the defaults.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^shown=(\\d) result=(-?\\d+)$"))
                                              .match(QString::fromUtf8(helper.readAllStandardOutput()).trimmed());
    if (match.hasMatch()) {
        result.shown = match.captured(1) == QLatin1String("1");
        result.result = match.captured(2).toInt();
    }
    return result;
}

void TestUxMessageBoxPersistence::answerSurvivesTheProcess_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<int>("result");
    // The value in the file need not equal the one exec() returned, hence a column separate from
    // "result".
    QTest::addColumn<QVariant>("stored"); // invalid: the name is not in the file
    QTest::addColumn<bool>("shownAgain");

    QTest::newRow("question, first action") << "question"
                                            << "yes" << true << 3 << QVariant(3) << false;
    QTest::newRow("question, second action") << "question"
                                             << "no" << true << 4 << QVariant(4) << false;
    // Closing with Escape counts as the second action: same result 4 and same stored value as
    // "no".
    QTest::newRow("question, closed") << "question"
                                      << "escape" << true << 4 << QVariant(4) << false;
    QTest::newRow("question, not ticked") << "question"
                                          << "yes" << false << 3 << QVariant() << true;
    // Cancel is not remembered even when ticked, so the box must come back.
    QTest::newRow("with Cancel, Cancel") << "withcancel"
                                         << "cancel" << true << 2 << QVariant() << true;
    // Returns 5 but stores 4. The second run must return 5 again, so the stored value has to be
    // translated back for this kind of box.
    QTest::newRow("continue, Continue") << "continue"
                                        << "yes" << true << 5 << QVariant(4) << false;
    QTest::newRow("continue, Cancel") << "continue"
                                      << "no" << true << 2 << QVariant() << true;
    QTest::newRow("information") << "information"
                                 << "ok" << true << 1 << QVariant(4) << false;
}

void TestUxMessageBoxPersistence::answerSurvivesTheProcess()
{
    QFETCH(QString, kind);
    QFETCH(QString, answer);
    QFETCH(bool, tick);
    QFETCH(int, result);
    QFETCH(QVariant, stored);
    QFETCH(bool, shownAgain);
    const QString name = QStringLiteral("ConfirmRemoval");
    seed(foreignContent);
    // Taken while the old file exists; a replacement created beside it must therefore have a
    // different inode.
    const ino_t seeded = inodeOf(filePath());

    const Run first = run({kind, name, answer, tick ? QStringLiteral("tick") : QStringLiteral("notick")});
    QVERIFY(first.finished);
    QCOMPARE(first.exitCode, 0);
    QVERIFY(first.shown);
    QCOMPARE(first.result, result);

    {
        QSettings file(filePath(), QSettings::IniFormat);
        QCOMPARE(file.status(), QSettings::NoError);
        QCOMPARE(file.contains(name), stored.isValid());
        if (stored.isValid())
            QCOMPARE(file.value(name).toInt(), stored.toInt());
    }
    verifyForeignKeysKept();
    // Written through a new file that replaced the old one, or not touched at all.
    QCOMPARE(inodeOf(filePath()) != seeded, stored.isValid());

    // The second run answers "no" and does not tick: a remembered answer ignores both.
    const Run second = run({kind, name, QStringLiteral("no"), QStringLiteral("notick")});
    QVERIFY(second.finished);
    QCOMPARE(second.exitCode, 0);
    QCOMPARE(second.shown, shownAgain);
    // When the box is shown again, its result follows the new answer "no" and may differ from the
    // first: the unticked row starts with 3.
    if (!shownAgain)
        QCOMPARE(second.result, result);
    verifyForeignKeysKept();
}

void TestUxMessageBoxPersistence::specialNamesSurviveTheRestart_data()
{
    QTest::addColumn<QString>("name");
    // QSettings treats the slash as a group separator, so this name lands in a section of its own.
    QTest::newRow("slash") << QStringLiteral("dialogs/ConfirmRemoval");
    QTest::newRow("equals sign") << QStringLiteral("key=value");
    // Looks like the header of the seeded [Other] section, which must stay intact beside it.
    QTest::newRow("bracket") << QStringLiteral("[Other]");
    QTest::newRow("spaces") << QStringLiteral("Confirm removal of files");
    QTest::newRow("non-ASCII") << QString::fromUtf8("Löschen bestätigen – 削除の確認");
}

void TestUxMessageBoxPersistence::specialNamesSurviveTheRestart()
{
    QFETCH(QString, name);
    seed(foreignContent);
    const Run first = run({QStringLiteral("question"), name, QStringLiteral("yes"), QStringLiteral("tick")});
    QVERIFY(first.finished);
    QVERIFY(first.shown);
    {
        QSettings file(filePath(), QSettings::IniFormat);
        // Looked up by the unescaped name, so the helper's way of writing it must match what
        // QSettings expects.
        QCOMPARE(file.value(name).toInt(), 3);
    }
    verifyForeignKeysKept();
    const Run second = run({QStringLiteral("question"), name, QStringLiteral("no"), QStringLiteral("notick")});
    QCOMPARE(second.exitCode, 0);
    QVERIFY(!second.shown);
    QCOMPARE(second.result, 3);
}

void TestUxMessageBoxPersistence::badFileIsReplacedOrKeptWithoutACrash_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("replaced");
    // Lines without "=" cannot be parsed: such a file stays as it is, and nothing is remembered.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR ConfirmRemoval=4", 32) << false;
    // Both lines contain "=", so the file parses, but the key on the second is "<answers
    // ConfirmRemoval" and does not count as an answer.
    QTest::newRow("text, not INI") << QByteArray("<?xml version=\"1.0\"?>\n<answers ConfirmRemoval=\"4\"/>\n") << true;
    QTest::newRow("empty") << QByteArray() << true;
}

void TestUxMessageBoxPersistence::badFileIsReplacedOrKeptWithoutACrash()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, replaced);
    seed(content);
    const Run first = run(
        {QStringLiteral("question"), QStringLiteral("ConfirmRemoval"), QStringLiteral("yes"), QStringLiteral("tick")});
    QVERIFY(first.finished);
    QCOMPARE(first.exitCode, 0);
    QVERIFY(first.shown);
    const Run second = run(
        {QStringLiteral("question"), QStringLiteral("ConfirmRemoval"), QStringLiteral("no"), QStringLiteral("notick")});
    QCOMPARE(second.shown, !replaced);
    // A replaced file returns the remembered 3 despite the new "no"; with a kept file the box is
    // shown and "no" gives 4.
    QCOMPARE(second.result, replaced ? 3 : 4);
    if (!replaced) {
        QFile file(filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Two runs, the first with a ticked answer, must leave the content identical byte for
        // byte.
        QCOMPARE(file.readAll(), content);
    }
}

void TestUxMessageBoxPersistence::forgottenAnswerLeavesTheFile()
{
    seed("[General]\nConfirmRemoval=3\nLeftover=5\nForeign=written by someone else\n\n[Other]\nkey=value\n");
    Run before = run(
        {QStringLiteral("question"), QStringLiteral("ConfirmRemoval"), QStringLiteral("no"), QStringLiteral("notick")});
    // Shows that the seeded entry takes effect; without this, the box appearing at the end would
    // prove nothing about forgetting.
    QVERIFY(!before.shown);
    QVERIFY(run({QStringLiteral("enable"), QStringLiteral("ConfirmRemoval"), QStringLiteral("ok"),
                 QStringLiteral("notick")})
                .finished);
    {
        QSettings file(filePath(), QSettings::IniFormat);
        QVERIFY(!file.contains(QStringLiteral("ConfirmRemoval")));
    }
    verifyForeignKeysKept();
    const Run after = run(
        {QStringLiteral("question"), QStringLiteral("ConfirmRemoval"), QStringLiteral("no"), QStringLiteral("notick")});
    QVERIFY(after.shown);
    // 4 is the answer just given, not the 3 that was seeded.
    QCOMPARE(after.result, 4);
}

// Needs no display here, as this process creates only a QCoreApplication.
QTEST_GUILESS_MAIN(TestUxMessageBoxPersistence)
#include "tst_uxmessageboxpersistence.moc"
