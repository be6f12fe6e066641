#pragma once

class QString;

// Installs the library's translation catalogues on the application object; registered as a
// pre-routine when the library is loaded. Safe to call from any thread: the work is posted to
// the application object's thread when called elsewhere.
void catalogueLoaderPreRoutine();

// Loads "locale/<directory>/LC_MESSAGES/tandril6_qt.qm" from the first catalogue root that has it.
bool loadCatalogue(const QString &directory);
