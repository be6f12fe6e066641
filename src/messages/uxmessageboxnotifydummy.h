#pragma once

#include <uxmessageboxnotifyinterface.h>

namespace UxMessageBox
{
// The notify interface used when nothing else delivers notifications: it does nothing.
class UxMessageBoxNotifyDummy : public UxMessageBoxNotifyInterface
{
public:
    void sendNotification(QMessageBox::Icon, const QString &, QWidget *) override { }
};
}
