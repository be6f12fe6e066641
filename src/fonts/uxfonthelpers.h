#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <utility>

// Display names for raw family names of the font database. A raw name may carry its foundry in
// square brackets after the family ("Fixed [Misc]"); family and foundry are translated apart.

// Ordering of display names: locale-aware, as the user reads them.
struct UxLocaleAwareLess
{
    bool operator()(const QString &a, const QString &b) const { return QString::localeAwareCompare(a, b) < 0; }
};
using UxFontNameMap = std::map<QString, QString, UxLocaleAwareLess>;

// (family, foundry), both trimmed; the foundry is empty when the name has no "[".
std::pair<QString, QString> splitFamilyAndFoundry(const QString &name);

// The translated family, with the translated foundry in brackets when there is one.
QString displayFontName(const QString &name);

// Display name -> raw name for every name; of two raw names with one display name, the first wins.
UxFontNameMap displayFontNameMap(const QStringList &names);

// "Book", "Roman", "Normal" or "Regular".
bool isDefaultStyleName(const QString &text);
