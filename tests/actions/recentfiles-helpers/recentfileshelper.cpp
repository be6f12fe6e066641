// Runs one recent-files menu in a process of its own, so that tests can check what a menu writes
// at its end and what the next process reads.
//   uxrecentfiles-helper <application name> <group> [max=<n>] [add=<url>] [addnamed=<url>|<name>]
//                        [remove=<url>] [clear] ...
// Prints the list after all operations, one URL per line, then destroys the menu.
#include <UxRecentFilesMenu>

#include <QApplication>
#include <QStandardPaths>
#include <QTextStream>

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    QCoreApplication::setApplicationName(args.at(1));

    auto *menu = new UxRecentFilesMenu;
    if (args.at(2) != QLatin1String("-"))
        menu->setGroup(args.at(2));
    for (const QString &arg : args.mid(3)) {
        const QString value = arg.section(u'=', 1);
        if (arg.startsWith(QLatin1String("max=")))
            menu->setMaximumItems(value.toUInt());
        else if (arg.startsWith(QLatin1String("add=")))
            menu->addUrl(QUrl(value));
        else if (arg.startsWith(QLatin1String("addnamed=")))
            menu->addUrl(QUrl(value.section(u'|', 0, 0)), value.section(u'|', 1));
        else if (arg.startsWith(QLatin1String("remove=")))
            menu->removeUrl(QUrl(value));
        else if (arg == QLatin1String("clear"))
            menu->clearRecentFiles();
        else
            return 3;
    }
    QTextStream out(stdout);
    for (const QUrl &url : menu->recentFiles())
        out << url.toString() << '\n';
    out.flush();
    delete menu;
    return 0;
}
