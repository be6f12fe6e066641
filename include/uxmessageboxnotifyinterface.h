#pragma once

#include <tandril_export.h>

#include <QMessageBox>
#include <QMetaType>

class QString;
class QWidget;

// Delivers a notification (a desktop message, a sound) when a message box or message dialog is
// shown. Install one with UxMessageBox::setNotifyInterface(); an integration plug-in may supply
// one through its property "UxMessageBoxNotify".
class TANDRIL_EXPORT UxMessageBoxNotifyInterface
{
public:
    UxMessageBoxNotifyInterface();
    virtual ~UxMessageBoxNotifyInterface();

    virtual void sendNotification(QMessageBox::Icon notificationType, const QString &message, QWidget *parent) = 0;

private:
    Q_DISABLE_COPY(UxMessageBoxNotifyInterface)
};

Q_DECLARE_METATYPE(UxMessageBoxNotifyInterface *)
