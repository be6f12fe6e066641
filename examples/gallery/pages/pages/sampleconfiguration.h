#pragma once

#include <UxPageDialog>

#include <QHash>
#include <QString>

class QWidget;
class UxPageWidgetItem;

// Fills a page dialog with the pages of an application's settings: General with two sub-pages,
// Appearance with a tab widget, a checkable Network page, Notifications and a disabled Advanced.
// Returns the pages by name.
QHash<QString, UxPageWidgetItem *> addSampleConfiguration(UxPageDialog *dialog);

// A page dialog that lives inside another widget instead of in a window of its own, showing
// the named page. Closing it with OK or Cancel only shows it again.
UxPageDialog *embeddedPageDialog(UxPageDialog::FaceType face, QWidget *parent, const QString &currentPage = QString());
