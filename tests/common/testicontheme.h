#pragma once

#include <QString>
#include <QStringList>

namespace TestIconTheme
{
// Makes the small fixture theme "tandriltest" the current icon theme. It holds coloured squares
// for a handful of freedesktop names (dialog-ok, go-next, go-previous, dialog-warning, …).
void install();
// Back to no icon theme at all.
void uninstall();
// The icon names the fixture theme provides.
QStringList iconNames();
}
