/*
 * Splits raw font names into family and foundry, translates both parts and builds the sorted map
 * from display names back to raw names. The functions keep no state: the map is filled through the
 * display function, which relies on the splitter.
 */
#include "uxfonthelpers.h"

#include <QCoreApplication>

std::pair<QString, QString> splitFamilyAndFoundry(const QString &name)
{
    const qsizetype open = name.indexOf(u'[');
    if (open < 0)
        return {name.trimmed(), QString()};
    // "Fixed [Misc]" gives open 6 and close 11, hence mid(7, 4), "Misc". Without a closing bracket
    // the rest of the name is the foundry; text after a closing bracket is dropped.
    const qsizetype close = name.indexOf(u']', open + 1);
    const QString foundry = close < 0 ? name.mid(open + 1) : name.mid(open + 1, close - open - 1);
    return {name.left(open).trimmed(), foundry.trimmed()};
}

QString displayFontName(const QString &name)
{
    const auto [family, foundry] = splitFamilyAndFoundry(name);
    const QString translatedFamily =
        QCoreApplication::translate("FontHelpers", family.toUtf8().constData(), "@item Font name");
    if (foundry.isEmpty())
        return QCoreApplication::translate("FontHelpers", "%1", "@item Font name").arg(translatedFamily);
    const QString translatedFoundry =
        QCoreApplication::translate("FontHelpers", foundry.toUtf8().constData(), "@item Font foundry");
    // Both values go into one arg() call, so a "%2" inside the family name is not taken for a
    // placeholder.
    return QCoreApplication::translate("FontHelpers", "%1 [%2]", "@item Font name [foundry]")
        .arg(translatedFamily, translatedFoundry);
}

UxFontNameMap displayFontNameMap(const QStringList &names)
{
    UxFontNameMap map;
    for (const QString &name : names) {
        const QString display = displayFontName(name);
        map.emplace(display, name); // keeps the first raw name of a display name
    }
    return map;
}

bool isDefaultStyleName(const QString &text)
{
    // The comparison is exact: "regular" in lower case does not match.
    return text == u"Book" || text == u"Roman" || text == u"Normal" || text == u"Regular";
}
