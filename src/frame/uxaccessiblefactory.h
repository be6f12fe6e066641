#pragma once

#include <QAccessible>
#include <QString>

class QAccessibleInterface;
class QObject;

// The library's accessibility factory: one QAccessible factory, installed when the application
// object is created, that answers for every class registered here. A widget whose needs Qt's own
// interfaces do not meet registers a creator for its class name (the name its meta-object gives,
// e.g. "UxCharSelectTable"); Qt asks the factory for the class and then each base class in turn.
using UxAccessibleCreator = QAccessibleInterface *(*)(QObject *object);

// Registers (or replaces) the creator for objects of class className. Call it from a
// Q_COREAPP_STARTUP_FUNCTION of the subsystem, before any widget of the class exists.
void uxRegisterAccessibleInterface(const char *className, UxAccessibleCreator create);

// The words a screen reader should say for a label text: rich text loses its markup; with
// acceleratorMarkers, "&" markers go too ("&&" stays one "&").
QString uxAccessibleText(const QString &text, bool acceleratorMarkers = false);

// Tells assistive tools that something about object changed (name, description, ...).
void uxNotifyAccessible(QObject *object, QAccessible::Event event);
