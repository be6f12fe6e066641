#include "testicontheme.h"

#include <QDir>
#include <QIcon>

// The resource lives in a static library; make sure it is linked in and registered.
static void initTestIcons()
{
    Q_INIT_RESOURCE(testicons);
}

namespace TestIconTheme
{
void install()
{
    initTestIcons();
    QIcon::setThemeSearchPaths({QStringLiteral(":/testicons")});
    QIcon::setThemeName(QStringLiteral("tandriltest"));
}

void uninstall()
{
    QIcon::setThemeName(QString());
    QIcon::setThemeSearchPaths({});
}

QStringList iconNames()
{
    initTestIcons();
    QStringList names;
    const QStringList files = QDir(QStringLiteral(":/testicons/tandriltest/16x16")).entryList(QDir::Files);
    for (const QString &file : files)
        names << file.chopped(4);
    return names;
}
}
