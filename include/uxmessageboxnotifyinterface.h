#pragma once

#include <tandril_export.h>

#include <QMessageBox>
#include <QMetaType>

class QString;
class QWidget;

/**
 * Delivers a notification (a desktop message, a sound) when a message box or message dialog is
 * shown. Install one with UxMessageBox::setNotifyInterface(); an integration plug-in may supply
 * one through its property "UxMessageBoxNotify". The library never deletes an installed
 * interface.
 */
class TANDRIL_EXPORT UxMessageBoxNotifyInterface
{
public:
    /// Constructs the interface.
    UxMessageBoxNotifyInterface();
    /// Destroys the interface; uninstall it first.
    virtual ~UxMessageBoxNotifyInterface();

    /// Called when a box of that type is shown, with its message and the widget it belongs to.
    virtual void sendNotification(QMessageBox::Icon notificationType, const QString &message, QWidget *parent) = 0;

private:
    Q_DISABLE_COPY(UxMessageBoxNotifyInterface)
};

Q_DECLARE_METATYPE(UxMessageBoxNotifyInterface *)
