#include "uxaccessiblefactory.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QTextDocumentFragment>

namespace
{
using CreatorTable = QHash<QString, UxAccessibleCreator>;
Q_GLOBAL_STATIC(CreatorTable, creators)

QAccessibleInterface *createAccessibleInterface(const QString &className, QObject *object)
{
    const UxAccessibleCreator create = creators()->value(className);
    return create ? create(object) : nullptr;
}

void installAccessibleFactory()
{
    QAccessible::installFactory(createAccessibleInterface);
    // QApplication installs the factory of Qt's own widgets after the start-up routines, and the
    // factory installed last is asked first. Moved behind it once the event loop runs, ours
    // answers first also for Qt classes it knows about (the tab bar of a page view).
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            QAccessible::removeFactory(createAccessibleInterface);
            QAccessible::installFactory(createAccessibleInterface);
        },
        Qt::QueuedConnection);
}
}

void uxRegisterAccessibleInterface(const char *className, UxAccessibleCreator create)
{
    creators()->insert(QString::fromLatin1(className), create);
}

QString uxAccessibleText(const QString &text, bool acceleratorMarkers)
{
    if (Qt::mightBeRichText(text))
        return QTextDocumentFragment::fromHtml(text).toPlainText().trimmed();
    if (!acceleratorMarkers)
        return text;
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && i + 1 < text.size())
            ++i;
        plain.append(text.at(i));
    }
    return plain;
}

void uxNotifyAccessible(QObject *object, QAccessible::Event event)
{
    QAccessibleEvent accessibleEvent(object, event);
    QAccessible::updateAccessibility(&accessibleEvent);
}

Q_COREAPP_STARTUP_FUNCTION(installAccessibleFactory)
