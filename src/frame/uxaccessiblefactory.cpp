#include "uxaccessiblefactory.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QHash>
#include <QString>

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
}
}

void uxRegisterAccessibleInterface(const char *className, UxAccessibleCreator create)
{
    creators()->insert(QString::fromLatin1(className), create);
}

Q_COREAPP_STARTUP_FUNCTION(installAccessibleFactory)
