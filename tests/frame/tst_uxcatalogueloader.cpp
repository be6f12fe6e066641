/*
 * Checks which translation catalogues an application gets at start-up, after a language change,
 * and when the loader routine is called from another thread. Start-up can only be observed in a
 * fresh process, so the first two cases run this same executable again with --probe, and main()
 * branches to runProbe() before it creates an application. The child prints its catalogues, two
 * button texts and its number of children; probe() turns that output into lines for the tests to
 * compare. The thread case stays in the test process and compares the application's children
 * before and after.
 */
#include "frame/uxcatalogueloader.h"

#include <UxStandardGuiItem>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QTranslator>
#include <cstdio>

namespace
{
QString trees()
{
    return qEnvironmentVariable("CATALOGUE_TREES");
}

// The catalogues installed on the application, oldest first, as paths below their tree.
QStringList installedCatalogues()
{
    QStringList result;
    // Translators are found as direct children of the application, so one with another parent
    // would be missing from the result. The order comes from the list of children, which grows at
    // its end.
    const auto translators = QCoreApplication::instance()->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly);
    for (const QTranslator *translator : translators) {
        QString path = translator->filePath();
        // The marker has 16 characters, so a path ending in catalogue-trees/only-pt/locale/pt/...
        // is cut to only-pt/locale/pt/... and the expectations do not depend on where the trees
        // lie. A path without the marker is kept whole.
        const qsizetype at = path.indexOf(QLatin1String("catalogue-trees/"));
        result << (at >= 0 ? path.mid(at + 16) : path);
    }
    return result;
}

// Probe mode: what a fresh application process installs at start-up, and after a
// LanguageChange event.
int runProbe(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    auto report = [] {
        for (const QString &catalogue : installedCatalogues())
            std::printf("catalogue %s\n", qPrintable(catalogue));
        std::printf("ok %s\ncancel %s\nchildren %d\n", qPrintable(UxStandardGuiItem::ok().text()),
                    qPrintable(UxStandardGuiItem::cancel().text()),
                    int(QCoreApplication::instance()->children().size()));
    };
    // No event loop has run yet, so this shows only what constructing the application has
    // installed.
    report();
    if (QCoreApplication::arguments().contains(QStringLiteral("--language-change"))) {
        QEvent change(QEvent::LanguageChange);
        // sendEvent() delivers before it returns, so the second report already sees whatever the
        // event caused directly.
        QCoreApplication::sendEvent(&app, &change);
        std::printf("after-language-change\n");
        report();
    }
    return 0;
}
}

class TestUxCatalogueLoader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void startUpLoadsCataloguesInOrder_data();
    void startUpLoadsCataloguesInOrder();
    void languageChangeWithUnchangedLocaleLoadsNothing();
    void preRoutineOnAnotherThreadDefersToApplicationThread();

private:
    QStringList probe(const QString &lang, const QString &dataDirs, const QStringList &extraArgs = {});
};

// Runs this executable as a child with the given locale and data directories and returns its
// non-empty output lines. A failed start, a timeout or a non-zero exit code gives an empty list,
// and the warning also fails the calling test because of init().
QStringList TestUxCatalogueLoader::probe(const QString &lang, const QString &dataDirs, const QStringList &extraArgs)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANG"), lang);
    // LC_ALL and LC_MESSAGES take precedence over LANG, so a value inherited from the caller's
    // shell would override the row's locale.
    env.remove(QStringLiteral("LC_ALL"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    env.insert(QStringLiteral("XDG_DATA_DIRS"), dataDirs);
    process.setProcessEnvironment(env);
    process.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--probe")} + extraArgs);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qWarning() << "probe failed" << process.readAllStandardError();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

void TestUxCatalogueLoader::startUpLoadsCataloguesInOrder_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("roots");
    QTest::addColumn<QStringList>("expected");

    // Appended to a root name, these give the shortened paths from installedCatalogues(), for
    // instance only-pt/locale/pt/LC_MESSAGES/tandril6_qt.qm.
    const QString en = QStringLiteral("/locale/en/LC_MESSAGES/tandril6_qt.qm");
    const QString pt = QStringLiteral("/locale/pt/LC_MESSAGES/tandril6_qt.qm");
    const QString ptBR = QStringLiteral("/locale/pt_BR/LC_MESSAGES/tandril6_qt.qm");

    // English locales install the "en" catalogue once.
    QTest::newRow("en") << QStringLiteral("en.UTF-8") << QStringList{QStringLiteral("with-pt_BR")}
                        << QStringList{u"catalogue with-pt_BR"_qs + en, u"ok &OK (en)"_qs, u"cancel &Cancel (en)"_qs};
    // pt_BR is tried and missing; the language alone is found. The region catalogue wins over
    // "en", which still answers what the pt catalogue lacks.
    QTest::newRow("pt_BR with only pt") << QStringLiteral("pt_BR.UTF-8") << QStringList{QStringLiteral("only-pt")}
                                        << QStringList{u"catalogue only-pt"_qs + en, u"catalogue only-pt"_qs + pt,
                                                       u"ok &OK (pt)"_qs, u"cancel &Cancel (en)"_qs};
    // pt_BR itself is present: "pt" is never tried.
    QTest::newRow("pt_BR with pt_BR") << QStringLiteral("pt_BR.UTF-8") << QStringList{QStringLiteral("with-pt_BR")}
                                      << QStringList{u"catalogue with-pt_BR"_qs + en, u"catalogue with-pt_BR"_qs + ptBR,
                                                     u"ok &OK (pt_BR)"_qs, u"cancel &Cancel (en)"_qs};
    // The data directories are searched in order; the first that has a catalogue provides it.
    QTest::newRow("first root wins") << QStringLiteral("pt_PT.UTF-8")
                                     << QStringList{QStringLiteral("second-root"), QStringLiteral("only-pt")}
                                     << QStringList{u"catalogue only-pt"_qs + en, u"catalogue second-root"_qs + pt,
                                                    u"ok &OK (second)"_qs, u"cancel &Cancel (en)"_qs};
    // A file that is not a catalogue is skipped silently, and the next root is used.
    QTest::newRow("broken file skipped") << QStringLiteral("de_DE.UTF-8")
                                         << QStringList{QStringLiteral("broken"), QStringLiteral("only-pt")}
                                         << QStringList{u"catalogue only-pt"_qs + en, u"ok &OK (en)"_qs,
                                                        u"cancel &Cancel (en)"_qs};
    QTest::newRow("en_GB") << QStringLiteral("en_GB.UTF-8") << QStringList{QStringLiteral("only-pt")}
                           << QStringList{u"catalogue only-pt"_qs + en, u"ok &OK (en)"_qs, u"cancel &Cancel (en)"_qs};
    // Without a catalogue the source texts appear, so endings such as (en) are gone.
    QTest::newRow("nothing found") << QStringLiteral("fr_FR.UTF-8") << QStringList{QStringLiteral("nowhere")}
                                   << QStringList{u"ok &OK"_qs, u"cancel &Cancel"_qs};
}

void TestUxCatalogueLoader::startUpLoadsCataloguesInOrder()
{
    QFETCH(QString, lang);
    QFETCH(QStringList, roots);
    QFETCH(QStringList, expected);
    QVERIFY2(QDir(trees()).exists(), qPrintable(trees()));

    QStringList dirs;
    for (const QString &root : roots)
        dirs << trees() + u'/' + root;
    // XDG_DATA_DIRS is a colon-separated list, and its order is the search order: second-root
    // comes before only-pt in the row "first root wins".
    QStringList lines = probe(lang, dirs.join(u':'));
    QVERIFY(!lines.isEmpty());
    // The watcher is created even when nothing was found.
    QVERIFY(lines.last().startsWith(QLatin1String("children ")));
    // The number of children is not part of the rows, so its line is taken off before the
    // comparison.
    lines.removeLast();
    QCOMPARE(lines, expected);
}

void TestUxCatalogueLoader::languageChangeWithUnchangedLocaleLoadsNothing()
{
    const QStringList lines = probe(QStringLiteral("pt_BR.UTF-8"), trees() + QStringLiteral("/only-pt"),
                                    {QStringLiteral("--language-change")});
    const qsizetype split = lines.indexOf(QStringLiteral("after-language-change"));
    // indexOf() gives -1 when the marker line is absent, as after a failed probe, and 0 when
    // nothing was printed ahead of it.
    QVERIFY(split > 0);
    const QStringList before = lines.mid(0, split);
    const QStringList after = lines.mid(split + 1);
    // Two catalogue lines (en and pt), ok, cancel and children make five; the count keeps the
    // equality below from holding between two reports that found no catalogue.
    QCOMPARE(before.size(), 5);
    // Same catalogues, same number of children of the application: no reload, no second watcher.
    QCOMPARE(after, before);
}

void TestUxCatalogueLoader::preRoutineOnAnotherThreadDefersToApplicationThread()
{
    qputenv("XDG_DATA_DIRS", QFile::encodeName(trees() + QStringLiteral("/with-pt_BR")));
    const QStringList before = installedCatalogues();
    const int childrenBefore = int(QCoreApplication::instance()->children().size());

    QThread *thread = QThread::create([] { catalogueLoaderPreRoutine(); });
    thread->start();
    // wait() blocks this thread without running its event loop, so work handed over to that loop
    // cannot have started when the catalogues are compared just below.
    QVERIFY(thread->wait(10000));
    delete thread;
    // The other thread returned at once and loaded nothing itself.
    QCOMPARE(installedCatalogues(), before);

    // The application's event loop does the work: "en" for the locale en_US.
    QTRY_COMPARE(installedCatalogues().size(), before.size() + 1);
    const QStringList added = installedCatalogues().mid(before.size());
    for (const QString &catalogue : added)
        QCOMPARE(catalogue, QStringLiteral("with-pt_BR/locale/en/LC_MESSAGES/tandril6_qt.qm"));
    const auto translators = QCoreApplication::instance()->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly);
    for (const QTranslator *translator : translators)
        QCOMPARE(translator->thread(), QCoreApplication::instance()->thread());
    // One catalogue and one language watcher.
    QCOMPARE(int(QCoreApplication::instance()->children().size()), childrenBefore + 2);
    QCOMPARE(UxStandardGuiItem::ok().text(), QStringLiteral("&OK (en)"));
}

int main(int argc, char **argv)
{
    // The argument is looked for before any application object exists, because runProbe() makes
    // its own and a process may have only one at a time.
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--probe") == 0)
            return runProbe(argc, argv);
    }
    QCoreApplication app(argc, argv);
    TestUxCatalogueLoader test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_uxcatalogueloader.moc"
