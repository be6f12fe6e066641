// A stand-in for the integration plug-in "orl6/BridgewayPlugin": a plain QObject plug-in that
// hands a don't-ask-again store and a notify interface over in two properties, and records what
// is done with them. Built a second time with BRIDGEWAY_JUNK, its two properties hold values of
// other types, which the library must not take for interfaces.

#include <uxmessageboxdontaskagaininterface.h>
#include <uxmessageboxnotifyinterface.h>

#include <QAbstractButton>
#include <QApplication>
#include <QObject>
#include <QStringList>
#include <QWidget>
#include <QtPlugin>

namespace
{
// Shared by both interfaces and the plug-in object, so one list shows the order of calls across
// them; a host reads it back through the log property.
QStringList s_log;
int s_propertyReads = 0;

class Store : public UxMessageBoxDontAskAgainInterface
{
public:
    bool shouldBeShownTwoActions(const QString &name, UxMessageBox::ButtonCode &result) override
    {
        s_log.append(QStringLiteral("ask ") + name);
        // This one name behaves as if the user had ticked the box earlier: result is set to
        // SecondAction and false means "do not show". For other names result keeps the caller's
        // value, so it counts only when the return value is false.
        if (name == QLatin1String("pluginRemembered")) {
            result = UxMessageBox::SecondAction;
            return false;
        }
        return true;
    }
    bool shouldBeShownContinue(const QString &name) override
    {
        s_log.append(QStringLiteral("ask ") + name);
        return true;
    }
    void saveDontShowAgainTwoActions(const QString &name, UxMessageBox::ButtonCode result) override
    {
        s_log.append(QStringLiteral("save %1=%2").arg(name).arg(int(result)));
    }
    void saveDontShowAgainContinue(const QString &name) override { s_log.append(QStringLiteral("save ") + name); }
    void enableAllMessages() override { s_log.append(QStringLiteral("enable all")); }
    void enableMessage(const QString &name) override { s_log.append(QStringLiteral("enable ") + name); }
    void setConfig(UxConfig *) override { s_log.append(QStringLiteral("config")); }
};

class Notify : public UxMessageBoxNotifyInterface
{
public:
    void sendNotification(QMessageBox::Icon type, const QString &message, QWidget *) override
    {
        s_log.append(QStringLiteral("notify %1 %2").arg(int(type)).arg(message));
    }
};
}

class BridgewayPlugin : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "orl.tandril.tests.BridgewayPlugin")
#ifdef BRIDGEWAY_JUNK
    Q_PROPERTY(QString UxMessageBoxDontAskAgain READ junkText)
    Q_PROPERTY(int UxMessageBoxNotify READ junkNumber)
#else
    Q_PROPERTY(UxMessageBoxDontAskAgainInterface *UxMessageBoxDontAskAgain READ dontAskAgain)
    Q_PROPERTY(UxMessageBoxNotifyInterface *UxMessageBoxNotify READ notify)
#endif
    Q_PROPERTY(QStringList log READ log)
    Q_PROPERTY(int propertyReads READ propertyReads)

public:
    BridgewayPlugin()
    {
        s_log.append(QStringLiteral("constructed"));
        // Like an accelerator manager would, rename every button once the event loop runs.
        QMetaObject::invokeMethod(
            qApp,
            [] {
                // The call is queued on qApp, so it runs in a later pass of the event loop and not
                // during construction. Button texts set in between are overwritten too, because
                // allWidgets() also lists widgets that are still hidden.
                int renamed = 0;
                const auto widgets = QApplication::allWidgets();
                for (QWidget *widget : widgets) {
                    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
                        button->setText(QStringLiteral("renamed"));
                        ++renamed;
                    }
                }
                s_log.append(QStringLiteral("renamed %1").arg(renamed));
            },
            Qt::QueuedConnection);
    }

    UxMessageBoxDontAskAgainInterface *dontAskAgain()
    {
        // Each of the four interface or junk getters counts its reads, so a host can tell whether
        // clearing the interfaces made the library read the properties again.
        ++s_propertyReads;
        // The pointer refers to a member, so the plug-in object keeps ownership and must outlive
        // each use of it.
        return &m_store;
    }
    UxMessageBoxNotifyInterface *notify()
    {
        ++s_propertyReads;
        return &m_notify;
    }
    QString junkText()
    {
        // A read of the wrong type is counted as well, which shows that the property was looked at
        // even though its value is no interface.
        ++s_propertyReads;
        return QStringLiteral("not an interface");
    }
    int junkNumber()
    {
        ++s_propertyReads;
        return 42;
    }
    QStringList log() const
    {
        // Reading the log leaves the counter alone, so a host can fetch it without changing
        // propertyReads.
        return s_log;
    }
    int propertyReads() const
    {
        return s_propertyReads;
    }

private:
    Store m_store;
    Notify m_notify;
};

#include "bridgewayplugin.moc"
