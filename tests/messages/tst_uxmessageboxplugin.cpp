// The integration plug-in lookup with a real plug-in: each case runs a probe process (the lookup
// happens once per process) with a copy of the plug-in under "orl6/" in a temporary plug-in
// folder, and compares what the probe saw.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Table-driven: initTestCase() builds two plug-in roots, and each row of the table names a probe
// scenario, the root to use and the lines the probe has to print. The checks read the probe's
// standard output and exit code, because the lookup takes place in that other process.
class TestUxMessageBoxPlugin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }
    void initTestCase();
    void init();
    void lookupAndFallbacks_data();
    void lookupAndFallbacks();

private:
    // Shared by the rows: the copies are made once in initTestCase() and vanish with the test
    // object.
    QTemporaryDir m_dir;
};

namespace
{
// Gives false if either step fails. QFile::copy() does not overwrite, so root must not hold a copy
// yet.
bool installPlugin(const QString &built, const QString &root)
{
    return QDir().mkpath(root + QStringLiteral("/orl6"))
        && QFile::copy(built, root + QStringLiteral("/orl6/BridgewayPlugin.so"));
}
}

void TestUxMessageBoxPlugin::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Both copies get the same file name, so the roots differ only in the library behind it. The
    // "plugin" column holds the folder name, "typed" or "junk".
    QVERIFY(installPlugin(QStringLiteral(TANDRIL_TYPED_PLUGIN), m_dir.filePath(QStringLiteral("typed"))));
    QVERIFY(installPlugin(QStringLiteral(TANDRIL_JUNK_PLUGIN), m_dir.filePath(QStringLiteral("junk"))));
}

void TestUxMessageBoxPlugin::init()
{
    // Covers warnings of this process. Those of the probe are covered by the "warnings=" line the
    // rows ask for.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void TestUxMessageBoxPlugin::lookupAndFallbacks_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("plugin");
    // A subset in no fixed order: further lines in the output do not fail a row. A listed line
    // must match whole, so "warnings=" is met only when nothing follows the equals sign.
    QTest::addColumn<QStringList>("expected");
    // Warning is QMessageBox::Icon 2; the plug-in's store answers "pluginRemembered" with 4.
    QTest::newRow("plug-in supplies both interfaces")
        << QStringLiteral("plain") << QStringLiteral("typed")
        << QStringList{QStringLiteral("texts=&Delete;&Keep"),
                       QStringLiteral("store=4"),
                       QStringLiteral("loaded=yes"),
                       QStringLiteral("log=constructed|renamed 2|notify 2 Hello|ask pluginRemembered"),
                       QStringLiteral("reads=2"),
                       QStringLiteral("storeAfterReset=shown"),
                       QStringLiteral("logAfterReset=constructed|renamed 2|notify 2 Hello|ask pluginRemembered"),
                       QStringLiteral("readsAfterReset=2"),
                       QStringLiteral("warnings=")};
    // The log line is compared whole, so it also proves that "renamed 2" and "notify" are absent
    // here, while the store still comes from the plug-in.
    QTest::newRow("application's own notify interface is kept")
        << QStringLiteral("preinstalled") << QStringLiteral("typed")
        << QStringList{QStringLiteral("texts=&Delete;&Keep"),
                       QStringLiteral("store=4"),
                       QStringLiteral("own=1"),
                       QStringLiteral("loaded=yes"),
                       QStringLiteral("log=constructed|ask pluginRemembered"),
                       QStringLiteral("reads=2"),
                       QStringLiteral("storeAfterReset=shown"),
                       QStringLiteral("readsAfterReset=2"),
                       QStringLiteral("warnings=")};
    // The plug-in loads, but the log has no "ask" entry and the store falls back to "shown".
    QTest::newRow("properties of other types") << QStringLiteral("plain") << QStringLiteral("junk")
                                               << QStringList{QStringLiteral("texts=&Delete;&Keep"),
                                                              QStringLiteral("store=shown"),
                                                              QStringLiteral("loaded=yes"),
                                                              QStringLiteral("log=constructed|renamed 2"),
                                                              QStringLiteral("reads=2"),
                                                              QStringLiteral("readsAfterReset=2"),
                                                              QStringLiteral("warnings=")};
    QTest::newRow("no plug-in") << QStringLiteral("plain") << QString()
                                << QStringList{QStringLiteral("texts=&Delete;&Keep"),
                                               QStringLiteral("store=shown"),
                                               QStringLiteral("own=0"),
                                               QStringLiteral("loaded=no"),
                                               QStringLiteral("storeAfterReset=shown"),
                                               QStringLiteral("warnings=")};
}

void TestUxMessageBoxPlugin::lookupAndFallbacks()
{
    QFETCH(QString, scenario);
    QFETCH(QString, plugin);
    QFETCH(QStringList, expected);

    QProcess probe;
    QStringList arguments{scenario};
    // The "no plug-in" row starts the probe with the scenario alone; the others add the root as a
    // second argument.
    if (!plugin.isEmpty())
        arguments.append(m_dir.filePath(plugin));
    probe.start(QStringLiteral(TANDRIL_PLUGIN_PROBE), arguments);
    // Also false if the probe could not be started. The exit status comes before the code, which
    // means nothing after a crash.
    QVERIFY(probe.waitForFinished(20000));
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 0);
    const QStringList seen = QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : expected)
        QVERIFY2(seen.contains(line), qPrintable(QStringLiteral("missing \"%1\" in:\n%2").arg(line, seen.join(u'\n'))));
    // Catches a notification from the junk plug-in or from none, which the subset comparison above
    // would let pass.
    QVERIFY2(!seen.join(u'\n').contains(QStringLiteral("notify")) || plugin == QLatin1String("typed"),
             qPrintable(seen.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestUxMessageBoxPlugin)
#include "tst_uxmessageboxplugin.moc"
