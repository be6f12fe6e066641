/*
 * Checks the recent-files menu from two sides: inside this process, by reading back its actions,
 * URLs and signals, and across processes, by running a small helper program on the same settings
 * file. The application name links the two, because the path of the settings file is built from
 * it. init() therefore sets a new name before a test builds a menu, and cleanup() removes the file
 * while that name still holds. Tests about storage keep their menu in an inner block or delete it,
 * since the list must be written before the helper or a second reader opens the file.
 */
#include <UxRecentFilesMenu>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
QUrl fileUrl(const QString &name)
{
    return QUrl::fromLocalFile(u"/srv/projects/"_s + name);
}

// Separators come out as "--", so one list comparison checks texts, order and the place of the
// separator together. A menu with one URL gives three strings: the entry, "--" and "Clear List".
QStringList actionTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts.append(action->isSeparator() ? u"--"_s : action->text());
    return texts;
}

// Uses the default form of QUrl::toString(), as the helper does when it prints, so a list read
// here can be compared directly with the output of runHelper().
QStringList urlStrings(const QList<QUrl> &urls)
{
    QStringList strings;
    for (const QUrl &url : urls)
        strings.append(url.toString());
    return strings;
}
}

// Qt Test runs the private slots in the order of their declaration, with init() and cleanup()
// around each function and each data row. A slot ending in _data only supplies the rows for its
// namesake.
class TestUxRecentFilesMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void emptyMenuShowsDisabledNoEntries();
    void addedUrlsShowNewestFirst();
    void entryTitlesShowNameAndLocation_data();
    void entryTitlesShowNameAndLocation();
    void longTitlesAreElidedInTheMiddle();
    void readdingMovesToFrontWithoutDuplicate();
    void fullListDropsOldest();
    void fullListReaddingKeepsItsLength();
    void badUrlsAreIgnored_data();
    void badUrlsAreIgnored();
    void maximumItemsTrims();
    void zeroMaximumIsSafe();
    void removeAndClear();
    void triggeringAnEntryReportsItsUrl();
    void menuIsAccessible();

    void listSurvivesTheProcess();
    void menusOfOneFileKeepEachOthersGroups();
    void hostileFilesAreReadSafely_data();
    void hostileFilesAreReadSafely();
    void emptyGroupKeepsNamedGroups();

private:
    // A fresh application name per test: one settings file each.
    QString freshApplication();
    QString settingsFile() const;
    QStringList runHelper(const QString &group, const QStringList &operations);

    // Never reset, so that each call of freshApplication() in this process yields a new name and
    // no test reads the list of an earlier one.
    int m_applicationCount = 0;
};

void TestUxRecentFilesMenu::initTestCase()
{
    // Sends the standard locations to Qt's test directories instead of the user's own data. The
    // helper switches the same mode on; if only one side did, the two would look for the file in
    // different places.
    QStandardPaths::setTestModeEnabled(true);
}

void TestUxRecentFilesMenu::init()
{
    // The negative lookahead lets one message of the platform plugin through; another warning
    // fails the test. Qt Test forgets the pattern after each test function, so it has to be set
    // here and not once in initTestCase(). It also turns the qWarning() in runHelper() into a
    // failure.
    QTest::failOnWarning(QRegularExpression(u"^(?!This plugin does not support propagateSizeHints\\(\\)$)"_s));
    freshApplication();
}

// Menus local to the test body are already destroyed at this point, so a file they wrote at their
// end is removed as well. The second check waits for pending deletions and then fails a test that
// left a menu or window behind.
void TestUxRecentFilesMenu::cleanup()
{
    QFile::remove(settingsFile());
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

QString TestUxRecentFilesMenu::freshApplication()
{
    // The process id keeps test runs going on side by side apart, the counter keeps the tests of
    // one run apart. The third call in process 4711 gives "tst-recentfiles-4711-3".
    const QString name = u"tst-recentfiles-%1-%2"_s.arg(QCoreApplication::applicationPid()).arg(++m_applicationCount);
    QCoreApplication::setApplicationName(name);
    return name;
}

QString TestUxRecentFilesMenu::settingsFile() const
{
    // Has to match the place where the menu stores its list. AppDataLocation itself ends in the
    // application name, so a new name changes both the directory and the file name.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u'/'
        + QCoreApplication::applicationName() + u"_recentfiles"_s;
}

// Starts the helper under the current application name, so that it works on this test's settings
// file. The group "-" leaves the helper's menu in its default group. The result is the list after
// the operations, newest first.
QStringList TestUxRecentFilesMenu::runHelper(const QString &group, const QStringList &operations)
{
    QProcess helper;
    // A program that cannot be started is not reported here; it shows up as a false result of
    // waitForFinished() below.
    helper.start(QStringLiteral(TANDRIL_RECENTFILES_HELPER),
                 QStringList{QCoreApplication::applicationName(), group} + operations);
    // The exit status is tested before the exit code, because the code means nothing after a
    // crash. The helper itself ends with 2 for too few arguments and with 3 for an operation it
    // does not know.
    if (!helper.waitForFinished(20000) || helper.exitStatus() != QProcess::NormalExit || helper.exitCode() != 0) {
        qWarning("helper failed: %s", helper.readAllStandardError().constData());
        // No expected list contains this marker, so the comparison in the calling test fails too
        // and shows the reason in its output.
        return {u"<failed>"_s};
    }
    // Skipping empty parts drops the piece after the last line break. It also makes the empty
    // output of an empty menu an empty list instead of a list with one empty string.
    return QString::fromUtf8(helper.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

void TestUxRecentFilesMenu::emptyMenuShowsDisabledNoEntries()
{
    UxRecentFilesMenu menu(nullptr);
    QCOMPARE(menu.title(), u"Recent Files"_s);
    QCOMPARE(menu.group(), u"RecentFiles"_s);
    QCOMPARE(menu.maximumItems(), 10);
    // With nothing to list, the menu holds a single disabled placeholder and neither the separator
    // nor "Clear List".
    QCOMPARE(actionTexts(&menu), QStringList{u"No Entries"_s});
    QVERIFY(!menu.actions().constFirst()->isEnabled());
    QVERIFY(menu.recentFiles().isEmpty());
    UxRecentFilesMenu titled(u"Open &Recent"_s, nullptr);
    QCOMPARE(titled.title(), u"Open &Recent"_s);
}

void TestUxRecentFilesMenu::addedUrlsShowNewestFirst()
{
    UxRecentFilesMenu menu(nullptr);
    QSignalSpy changed(&menu, &UxRecentFilesMenu::recentFilesChanged);
    menu.addUrl(fileUrl(u"alpha.txt"_s));
    menu.addUrl(fileUrl(u"beta.txt"_s));
    menu.addUrl(fileUrl(u"gamma.txt"_s), u"Gamma notes"_s);
    // Each addUrl() reports one change, and the spy was connected before the first of them.
    QCOMPARE(changed.size(), 3);
    QCOMPARE(menu.recentFiles(),
             QList<QUrl>({fileUrl(u"gamma.txt"_s), fileUrl(u"beta.txt"_s), fileUrl(u"alpha.txt"_s)}));
    // A given name takes the place of the file name in front of the bracket; the location in the
    // brackets stays the same either way.
    QCOMPARE(actionTexts(&menu),
             QStringList({u"Gamma notes [/srv/projects/gamma.txt]"_s, u"beta.txt [/srv/projects/beta.txt]"_s,
                          u"alpha.txt [/srv/projects/alpha.txt]"_s, u"--"_s, u"Clear List"_s}));
    QVERIFY(menu.actions().constLast()->isEnabled());
}

void TestUxRecentFilesMenu::entryTitlesShowNameAndLocation_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");

    // With an empty name the title falls back on the file name of the URL. A remote URL is shown
    // in full, whereas the local ones below appear as a path without the scheme.
    QTest::newRow("remote") << QUrl(u"https://example.invalid/docs/plan.odt"_s) << QString()
                            << u"plan.odt [https://example.invalid/docs/plan.odt]"_s;
    // The path is shown decoded: the space and the percent sign stay readable and do not turn into
    // %20 and %25.
    QTest::newRow("encoded name") << QUrl::fromLocalFile(u"/tmp/a b%.txt"_s) << QString()
                                  << u"a b%.txt [/tmp/a b%.txt]"_s;
    // An "&" is shown, not taken as an accelerator marker.
    QTest::newRow("ampersand") << QUrl::fromLocalFile(u"/tmp/R&D.txt"_s) << QString() << u"R&&D.txt [/tmp/R&&D.txt]"_s;
    // A path ending in a slash has no file name, so the part before the bracket is empty and the
    // title starts with the space.
    QTest::newRow("directory") << QUrl::fromLocalFile(u"/tmp/dir/"_s) << QString() << u" [/tmp/dir/]"_s;
}

void TestUxRecentFilesMenu::entryTitlesShowNameAndLocation()
{
    QFETCH(QUrl, url);
    QFETCH(QString, name);
    QFETCH(QString, title);
    UxRecentFilesMenu menu(nullptr);
    menu.addUrl(url, name);
    QCOMPARE(menu.actions().constFirst()->text(), title);
}

void TestUxRecentFilesMenu::longTitlesAreElidedInTheMiddle()
{
    UxRecentFilesMenu menu(nullptr);
    // The name has 4 x 42 = 168 characters and the path 275, enough for both parts to exceed their
    // share of the width and be shortened.
    const QString name = u"Quarterly report of the northern district "_s.repeated(4);
    const QString directory = u"/srv/archive/"_s + u"deeply/nested/folder/"_s.repeated(12);
    const QUrl url = QUrl::fromLocalFile(directory + u"report.odt"_s);
    menu.addUrl(url, name);

    // The limit is three quarters of the narrowest screen. With 800 pixels available it is 600, of
    // which the name may take 450 and the location 150.
    int limit = INT_MAX;
    for (const QScreen *screen : QGuiApplication::screens())
        limit = qMin(limit, screen->availableGeometry().width() * 3 / 4);
    const QString title = menu.actions().constFirst()->text();
    const QFontMetrics metrics = menu.fontMetrics();
    // The name and location shares add up to the limit, and the " []" around the location comes on
    // top of it, so its width is allowed for separately.
    QVERIFY2(metrics.horizontalAdvance(title) <= limit + metrics.horizontalAdvance(u" []"_s), qPrintable(title));

    // Searches from the end, since the location is the last bracketed part. The mid() below skips
    // the two characters of " [", and chopped(1) drops the closing bracket.
    const qsizetype open = title.lastIndexOf(u" ["_s);
    QVERIFY(open > 0);
    const QString shownName = title.left(open);
    const QString shownLocation = title.mid(open + 2).chopped(1);
    // U+2026 is the ellipsis that elision puts in; finding it in both parts shows that each was
    // shortened on its own.
    QVERIFY(shownName.contains(QChar(0x2026)));
    QVERIFY(shownLocation.contains(QChar(0x2026)));
    QVERIFY(metrics.horizontalAdvance(shownName) <= limit * 3 / 4);
    QVERIFY(metrics.horizontalAdvance(shownLocation) <= limit / 4);
    // Middle elision keeps both ends of the location.
    QVERIFY(shownLocation.startsWith(u"/srv"_s));
    QVERIFY(shownLocation.endsWith(u"odt"_s));
}

void TestUxRecentFilesMenu::readdingMovesToFrontWithoutDuplicate()
{
    UxRecentFilesMenu menu(nullptr);
    for (const QString &name : {u"a"_s, u"b"_s, u"c"_s})
        menu.addUrl(fileUrl(name));
    menu.addUrl(fileUrl(u"a"_s), u"Renamed"_s);
    // Before the second add the order was c, b, a. The entry for "a" moves from the end to the
    // front and takes the new name with it.
    QCOMPARE(menu.recentFiles(), QList<QUrl>({fileUrl(u"a"_s), fileUrl(u"c"_s), fileUrl(u"b"_s)}));
    QCOMPARE(menu.actions().constFirst()->text(), u"Renamed [/srv/projects/a]"_s);
}

void TestUxRecentFilesMenu::fullListDropsOldest()
{
    UxRecentFilesMenu menu(nullptr);
    for (int i = 0; i < 11; ++i)
        menu.addUrl(fileUrl(u"file%1"_s.arg(i)));
    const QList<QUrl> urls = menu.recentFiles();
    // Eleven files go into a list that holds ten by default, so file0, the oldest, falls out and
    // file1 becomes the last.
    QCOMPARE(urls.size(), 10);
    QCOMPARE(urls.constFirst(), fileUrl(u"file10"_s));
    QCOMPARE(urls.constLast(), fileUrl(u"file1"_s));
}

void TestUxRecentFilesMenu::fullListReaddingKeepsItsLength()
{
    UxRecentFilesMenu menu(nullptr);
    menu.setMaximumItems(3);
    for (const QString &name : {u"a"_s, u"b"_s, u"c"_s})
        menu.addUrl(fileUrl(name));
    // Re-adding a listed URL to a full list must not cost the oldest entry.
    menu.addUrl(fileUrl(u"b"_s));
    // The list was c, b, a and full. Moving "b" forward gives b, c, a, still three long; only the
    // new URL "d" further down pushes an entry out.
    QCOMPARE(menu.recentFiles(), QList<QUrl>({fileUrl(u"b"_s), fileUrl(u"c"_s), fileUrl(u"a"_s)}));
    menu.addUrl(fileUrl(u"a"_s));
    QCOMPARE(menu.recentFiles(), QList<QUrl>({fileUrl(u"a"_s), fileUrl(u"b"_s), fileUrl(u"c"_s)}));
    menu.addUrl(fileUrl(u"d"_s));
    QCOMPARE(menu.recentFiles(), QList<QUrl>({fileUrl(u"d"_s), fileUrl(u"a"_s), fileUrl(u"b"_s)}));
}

void TestUxRecentFilesMenu::badUrlsAreIgnored_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::newRow("empty") << QUrl();
    // Strict mode rejects the space in the host name; the port of the next row is invalid because
    // ports end at 65535.
    QTest::newRow("invalid") << QUrl(u"http://exa mple.invalid/"_s, QUrl::StrictMode);
    QTest::newRow("bad port") << QUrl(u"http://example.invalid:99999/"_s);
}

void TestUxRecentFilesMenu::badUrlsAreIgnored()
{
    QFETCH(QUrl, url);
    // Guards the data rows: if a row were a valid URL, the checks below would no longer test the
    // refusal.
    QVERIFY(url.isEmpty() || !url.isValid());
    UxRecentFilesMenu menu(nullptr);
    menu.addUrl(fileUrl(u"kept"_s));
    QSignalSpy changed(&menu, &UxRecentFilesMenu::recentFilesChanged);
    menu.addUrl(url, u"Name"_s);
    // A refused URL neither changes the list nor emits the signal, even when a name comes with it.
    QCOMPARE(changed.size(), 0);
    QCOMPARE(menu.recentFiles(), QList<QUrl>{fileUrl(u"kept"_s)});
}

void TestUxRecentFilesMenu::maximumItemsTrims()
{
    UxRecentFilesMenu menu(nullptr);
    for (int i = 0; i < 5; ++i)
        menu.addUrl(fileUrl(QString::number(i)));
    QSignalSpy changed(&menu, &UxRecentFilesMenu::recentFilesChanged);
    menu.setMaximumItems(2);
    // Three entries are dropped at once but reported as a single change. Of 4, 3, 2, 1, 0 the two
    // newest stay.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(menu.recentFiles(), QList<QUrl>({fileUrl(u"4"_s), fileUrl(u"3"_s)}));
    // Two entries, the separator and "Clear List" make four actions.
    QCOMPARE(actionTexts(&menu).size(), 4);
    menu.setMaximumItems(20);
    // A higher limit brings nothing back and leaves the list as it is, so there is no second
    // signal.
    QCOMPARE(changed.size(), 1);
}

void TestUxRecentFilesMenu::zeroMaximumIsSafe()
{
    UxRecentFilesMenu menu(nullptr);
    QSignalSpy changed(&menu, &UxRecentFilesMenu::recentFilesChanged);
    menu.setMaximumItems(0);
    // The list was empty already, so the lower limit removes nothing and reports nothing.
    QCOMPARE(changed.size(), 0);
    menu.addUrl(fileUrl(u"x"_s));
    QVERIFY(menu.recentFiles().isEmpty());
    QCOMPARE(actionTexts(&menu), QStringList{u"No Entries"_s});
    // A value beyond int keeps the list unlimited for practical purposes.
    menu.setMaximumItems(std::numeric_limits<uint>::max());
    // The largest uint does not fit into an int. Whatever the menu makes of it has to stay
    // positive, or the add below would leave the list empty.
    QVERIFY(menu.maximumItems() > 0);
    menu.addUrl(fileUrl(u"x"_s));
    QCOMPARE(menu.recentFiles().size(), 1);
}

void TestUxRecentFilesMenu::removeAndClear()
{
    UxRecentFilesMenu menu(nullptr);
    menu.addUrl(fileUrl(u"a"_s));
    menu.addUrl(fileUrl(u"b"_s));
    QSignalSpy changed(&menu, &UxRecentFilesMenu::recentFilesChanged);
    menu.removeUrl(fileUrl(u"missing"_s));
    // Removing a URL that is not listed counts as no change.
    QCOMPARE(changed.size(), 0);
    menu.removeUrl(fileUrl(u"a"_s));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(menu.recentFiles(), QList<QUrl>{fileUrl(u"b"_s)});

    // "Clear List" empties the menu.
    menu.actions().constLast()->trigger();
    QCOMPARE(changed.size(), 2);
    QCOMPARE(actionTexts(&menu), QStringList{u"No Entries"_s});
    menu.clearRecentFiles();
    // clearRecentFiles() reports a change even on an empty list, unlike removeUrl() with an
    // unknown URL.
    QCOMPARE(changed.size(), 3);
}

void TestUxRecentFilesMenu::triggeringAnEntryReportsItsUrl()
{
    UxRecentFilesMenu menu(nullptr);
    menu.addUrl(fileUrl(u"a"_s));
    menu.addUrl(fileUrl(u"b"_s));
    QSignalSpy triggered(&menu, &UxRecentFilesMenu::urlTriggered);
    // Position 1 is the second row, the older "a", so this also shows that rows and URLs belong
    // together.
    menu.actions().at(1)->trigger();
    QCOMPARE(triggered.size(), 1);
    QCOMPARE(triggered.at(0).at(0).toUrl(), fileUrl(u"a"_s));

    // A slot may delete the menu.
    auto *doomed = new UxRecentFilesMenu(nullptr);
    doomed->addUrl(fileUrl(u"c"_s));
    // deleteLater() only schedules the deletion, so the menu still exists while trigger() returns.
    // QTRY_VERIFY below runs the event loop in which it goes, and the guard then turns null.
    connect(doomed, &UxRecentFilesMenu::urlTriggered, doomed, &QObject::deleteLater);
    QPointer<UxRecentFilesMenu> guard(doomed);
    doomed->actions().constFirst()->trigger();
    QTRY_VERIFY(!guard);
}

void TestUxRecentFilesMenu::menuIsAccessible()
{
    UxRecentFilesMenu menu(nullptr);
    menu.addUrl(fileUrl(u"a.txt"_s));
    // Qt keeps the interface in its own cache and owns it, so the test must not delete it. The
    // same pointer is used again after the menu is cleared and has to report the new children.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&menu);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::PopupMenu);
    // The entry, the separator and "Clear List" are the three children.
    QCOMPARE(iface->childCount(), 3);
    QCOMPARE(iface->child(0)->text(QAccessible::Name), u"a.txt [/srv/projects/a.txt]"_s);
    QCOMPARE(iface->child(0)->role(), QAccessible::MenuItem);
    QCOMPARE(iface->child(1)->role(), QAccessible::Separator);
    QCOMPARE(iface->child(2)->text(QAccessible::Name), u"Clear List"_s);
    menu.clearRecentFiles();
    QCOMPARE(iface->childCount(), 1);
    QCOMPARE(iface->child(0)->text(QAccessible::Name), u"No Entries"_s);
    QVERIFY(iface->child(0)->state().disabled);
}

void TestUxRecentFilesMenu::listSurvivesTheProcess()
{
    const QStringList written = runHelper(
        u"-"_s,
        {u"add=file:///srv/a.txt"_s, u"addnamed=file:///srv/b.txt|Bee"_s, u"add=https://example.invalid/c.odt"_s});
    QCOMPARE(written,
             QStringList({u"https://example.invalid/c.odt"_s, u"file:///srv/b.txt"_s, u"file:///srv/a.txt"_s}));
    QVERIFY(QFile::exists(settingsFile()));

    // Read here, in another process, then changed there again.
    {
        UxRecentFilesMenu menu(nullptr);
        QCOMPARE(urlStrings(menu.recentFiles()), written);
        // The given name is stored along with the URL; without it the title would begin with
        // "b.txt".
        QCOMPARE(menu.actions().at(1)->text(), u"Bee [/srv/b.txt]"_s);
        // This removal reaches the file when the block ends and the menu is destroyed. The helper
        // below starts only after that, and a.txt is missing from its list.
        menu.removeUrl(QUrl(u"file:///srv/a.txt"_s));
    }
    QCOMPARE(runHelper(u"-"_s, {u"add=file:///srv/d.txt"_s}),
             QStringList({u"file:///srv/d.txt"_s, u"https://example.invalid/c.odt"_s, u"file:///srv/b.txt"_s}));
    QCOMPARE(runHelper(u"-"_s, {u"clear"_s}), QStringList());
    // A further process without operations shows that the cleared list was stored, not just
    // emptied in memory.
    QCOMPARE(runHelper(u"-"_s, {}), QStringList());
}

void TestUxRecentFilesMenu::menusOfOneFileKeepEachOthersGroups()
{
    QCOMPARE(runHelper(u"Documents"_s, {u"add=file:///srv/letter.odt"_s}), QStringList{u"file:///srv/letter.odt"_s});
    QCOMPARE(runHelper(u"Images"_s, {u"add=file:///srv/photo.png"_s, u"add=file:///srv/map.png"_s}),
             QStringList({u"file:///srv/map.png"_s, u"file:///srv/photo.png"_s}));
    // Writing the images did not wipe the documents, and the other way round.
    QCOMPARE(runHelper(u"Documents"_s, {u"add=file:///srv/memo.odt"_s}),
             QStringList({u"file:///srv/memo.odt"_s, u"file:///srv/letter.odt"_s}));
    QCOMPARE(runHelper(u"Images"_s, {}), QStringList({u"file:///srv/map.png"_s, u"file:///srv/photo.png"_s}));

    // Two menus of different groups alive in one process, destroyed in either order.
    {
        auto *documents = new UxRecentFilesMenu(nullptr);
        documents->setGroup(u"Documents"_s);
        auto *images = new UxRecentFilesMenu(nullptr);
        images->setGroup(u"Images"_s);
        // The group is set before the add, so the icon joins the photo and the map already stored
        // under "Images".
        images->addUrl(QUrl(u"file:///srv/icon.png"_s));
        documents->clearRecentFiles();
        // The menu with the addition goes first, the cleared one last. If the last one wrote the
        // file as it found it at its start, the icon would be lost.
        delete images;
        delete documents;
    }
    QCOMPARE(runHelper(u"Documents"_s, {}), QStringList());
    QCOMPARE(runHelper(u"Images"_s, {}),
             QStringList({u"file:///srv/icon.png"_s, u"file:///srv/map.png"_s, u"file:///srv/photo.png"_s}));
}

void TestUxRecentFilesMenu::hostileFilesAreReadSafely_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QStringList>("expected");

    // A foreign group in front of the list. The test later checks that its value is still there
    // after the menu has rewritten its own group.
    const QByteArray other = "[Other]\nkeep=yes\n";
    // The size claims two billion entries but only two exist; the expected list holds just those
    // two. The "\\" is the separator QSettings writes between the parts of an INI key, and its
    // arrays count from 1.
    QTest::newRow("huge size") << QByteArray(other
                                             + "[RecentFiles]\nfiles\\size=2000000000\n"
                                               "files\\1\\url=file:///srv/one\nfiles\\2\\url=file:///srv/two\n")
                               << QStringList({u"file:///srv/one"_s, u"file:///srv/two"_s});
    // Five hundred real entries are cut to the first ten, the default maximum.
    QByteArray many = other + "[RecentFiles]\nfiles\\size=500\n";
    for (int i = 1; i <= 500; ++i)
        many += "files\\" + QByteArray::number(i) + "\\url=file:///srv/f" + QByteArray::number(i) + "\n";
    QStringList firstTen;
    for (int i = 1; i <= 10; ++i)
        firstTen.append(u"file:///srv/f%1"_s.arg(i));
    QTest::newRow("long list") << many << firstTen;
    QTest::newRow("negative size") << QByteArray(other + "[RecentFiles]\nfiles\\size=-4\nfiles\\1\\url=file:///srv/x\n")
                                   << QStringList();
    QTest::newRow("size not a number") << QByteArray(other
                                                     + "[RecentFiles]\nfiles\\size=lots\nfiles\\1\\url=file:///srv/x\n")
                                       << QStringList();
    // Entry 1 has no URL, 2 an empty one, 3 an invalid one, and 5 repeats 4. Only one entry
    // remains.
    QTest::newRow("missing and bad urls")
        << QByteArray(other
                      + "[RecentFiles]\nfiles\\size=5\nfiles\\1\\displayName=No url\n"
                        "files\\2\\url=\nfiles\\3\\url=http://exa mple.invalid/\nfiles\\4\\url=file:///srv/ok\n"
                        "files\\5\\url=file:///srv/ok\n")
        << QStringList{u"file:///srv/ok"_s};
    QTest::newRow("junk lines") << QByteArray(other
                                              + "\x01\x02 junk ]]][[\n=novalue\n[RecentFiles]\n@@@\n"
                                                "files\\size=1\nfiles\\1\\url=file:///srv/junk-survivor\n")
                                << QStringList{u"file:///srv/junk-survivor"_s};
    QTest::newRow("binary garbage") << QByteArray(other + QByteArray(300, '\xff') + "\n") << QStringList();
}

void TestUxRecentFilesMenu::hostileFilesAreReadSafely()
{
    QFETCH(QByteArray, contents);
    QFETCH(QStringList, expected);
    // The directory carries the fresh application name, so it may not exist yet, and open() does
    // not create it.
    QVERIFY(QDir().mkpath(QFileInfo(settingsFile()).absolutePath()));
    {
        // The block closes the file and so flushes it to disk before the menu below reads it.
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    {
        UxRecentFilesMenu menu(nullptr);
        QCOMPARE(urlStrings(menu.recentFiles()), expected);
        // At most ten entries plus the separator and "Clear List".
        QVERIFY(actionTexts(&menu).size() <= 12);
        menu.addUrl(QUrl(u"file:///srv/new"_s));
    }
    // The list written back is sound and the other group is still there.
    QSettings settings(settingsFile(), QSettings::IniFormat);
    QCOMPARE(settings.value(u"Other/keep"_s).toString(), u"yes"_s);
    const QStringList reread = runHelper(u"-"_s, {});
    QCOMPARE(reread.value(0), u"file:///srv/new"_s);
    // The new URL takes one of the ten places, so of the long list only f1 to f9 follow it;
    // shorter lists come back whole.
    QCOMPARE(reread.mid(1), expected.mid(0, 9));
}

void TestUxRecentFilesMenu::emptyGroupKeepsNamedGroups()
{
    QCOMPARE(runHelper(u"Named"_s, {u"add=file:///srv/named"_s}), QStringList{u"file:///srv/named"_s});
    {
        UxRecentFilesMenu menu(nullptr);
        // An empty group puts the list at the top level of the file, beside the named groups.
        // Storing it there must leave the group "Named" alone.
        menu.setGroup(QString());
        menu.addUrl(QUrl(u"file:///srv/top"_s));
    }
    QCOMPARE(runHelper(u"Named"_s, {}), QStringList{u"file:///srv/named"_s});
    UxRecentFilesMenu top(nullptr);
    top.setGroup(QString());
    QCOMPARE(urlStrings(top.recentFiles()), QStringList{u"file:///srv/top"_s});
}

// Creates the QApplication that the menus need and runs the test class. The .moc include after it
// is required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestUxRecentFilesMenu)
#include "tst_uxrecentfilesmenu.moc"
