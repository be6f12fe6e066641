// A message bar is read as an alert: its text is the name, its message type the description.
// Its buttons are plain tool buttons, named by their actions' texts.
#include "frame/uxaccessiblefactory.h"

#include "uxmessagewidget.h"

#include <QAccessibleWidget>
#include <QCoreApplication>

namespace
{
// The texts are translated in the UxMessageWidget context and must stay literals here, so that
// Qt's translation tools can find them. A value outside the four enumerators leaves the switch and
// gives a null string.
QString messageTypeText(UxMessageWidget::MessageType type)
{
    switch (type) {
    case UxMessageWidget::Positive:
        return QCoreApplication::translate("UxMessageWidget", "Success", "@info:accessible message type");
    case UxMessageWidget::Information:
        return QCoreApplication::translate("UxMessageWidget", "Information", "@info:accessible message type");
    case UxMessageWidget::Warning:
        return QCoreApplication::translate("UxMessageWidget", "Warning", "@info:accessible message type");
    case UxMessageWidget::Error:
        return QCoreApplication::translate("UxMessageWidget", "Error", "@info:accessible message type");
    }
    return QString();
}

class MessageWidgetAccessible : public QAccessibleWidget
{
public:
    explicit MessageWidgetAccessible(UxMessageWidget *widget)
        : QAccessibleWidget(widget, QAccessible::AlertMessage)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        auto *message = static_cast<UxMessageWidget *>(widget());
        // A name set on the widget wins: if accessibleName() is "Update notice", the last line
        // returns that, and if it is empty, the message text is read. The description follows the
        // same rule.
        if (t == QAccessible::Name && message->accessibleName().isEmpty())
            return uxAccessibleText(message->text());
        if (t == QAccessible::Description && message->accessibleDescription().isEmpty())
            return messageTypeText(message->messageType());
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *createMessageWidgetAccessible(QObject *object)
{
    // isWidgetType() proves just that the object is a QWidget. That it is a UxMessageWidget rests
    // on the class name this function is registered under, so it must not be registered for an
    // unrelated class.
    return object->isWidgetType() ? new MessageWidgetAccessible(static_cast<UxMessageWidget *>(object)) : nullptr;
}

void registerMessageAccessibles()
{
    uxRegisterAccessibleInterface("UxMessageWidget", createMessageWidgetAccessible);
}
}

// Runs the registration when the QCoreApplication is constructed, so no other code has to call it.
Q_COREAPP_STARTUP_FUNCTION(registerMessageAccessibles)
