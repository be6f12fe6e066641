// The replaceable interfaces of the message boxes, the integration plug-in lookup and the
// don't-ask-again functions.

#include "uxmessageboxinternal.h"
#include "uxmessageboxnotifydummy.h"
#include "uxmessageboxsettingsstorage.h"

#include <uxmessageboxdontaskagaininterface.h>
#include <uxmessageboxnotifyinterface.h>

#include <QDialog>
#include <QPluginLoader>
#include <QVariant>

// Keeps one notify object and one store of remembered answers for all message boxes, and passes
// don't-ask-again calls on to that store. Both pointers start null and are filled on first
// request: an object installed through a setter wins, then one offered by the plug-in, then a
// built-in fallback. One lookup fills both slots, so asking for either also settles the other.
UxMessageBoxNotifyInterface::UxMessageBoxNotifyInterface() = default;
UxMessageBoxNotifyInterface::~UxMessageBoxNotifyInterface() = default;

UxMessageBoxDontAskAgainInterface::UxMessageBoxDontAskAgainInterface() = default;
UxMessageBoxDontAskAgainInterface::~UxMessageBoxDontAskAgainInterface() = default;

namespace UxMessageBox
{
namespace
{
UxMessageBoxNotifyInterface *s_notifyInterface = nullptr;
UxMessageBoxDontAskAgainInterface *s_dontAskAgainInterface = nullptr;
bool s_integrationPluginLookedUp = false;

UxMessageBoxNotifyInterface *dummyNotifyInterface()
{
    // Built on first use and owned by this function, so the returned pointer must not be deleted.
    static UxMessageBoxNotifyDummy dummy;
    return &dummy;
}

UxMessageBoxDontAskAgainInterface *defaultStorage()
{
    static UxMessageBoxDontAskAgainQSettingsStorage storage;
    return &storage;
}

void loadIntegrationPlugin()
{
    if (!s_integrationPluginLookedUp) {
        // Set before loading, so a failed load is not retried and a call back into the getters
        // while the plug-in loads does not start a second load.
        s_integrationPluginLookedUp = true;
        qRegisterMetaType<UxMessageBoxDontAskAgainInterface *>("UxMessageBoxDontAskAgainInterface *");
        qRegisterMetaType<UxMessageBoxNotifyInterface *>("UxMessageBoxNotifyInterface *");
        // Destroying this local loader does not unload the plug-in, so pointers taken from it stay
        // usable after the block.
        QPluginLoader loader(QStringLiteral("orl6/BridgewayPlugin"));
        if (QObject *plugin = loader.instance()) {
            // What the application installed itself is not replaced by the plug-in's choice.
            const QVariant dontAskAgain = plugin->property("UxMessageBoxDontAskAgain");
            if (!s_dontAskAgainInterface)
                s_dontAskAgainInterface = dontAskAgain.value<UxMessageBoxDontAskAgainInterface *>();
            const QVariant notify = plugin->property("UxMessageBoxNotify");
            if (!s_notifyInterface)
                s_notifyInterface = notify.value<UxMessageBoxNotifyInterface *>();
        }
    }
    // Catches a plug-in that failed to load, a property that is absent or of another type, and a
    // slot reset to null after the lookup.
    if (!s_dontAskAgainInterface)
        s_dontAskAgainInterface = defaultStorage();
    if (!s_notifyInterface)
        s_notifyInterface = dummyNotifyInterface();
}
}

UxMessageBoxNotifyInterface *notifyInterface()
{
    if (!s_notifyInterface)
        loadIntegrationPlugin();
    return s_notifyInterface;
}

bool isNotifyInterfaceLoaded()
{
    // Reads the pointer directly, because going through notifyInterface() would trigger the lookup
    // and always yield true.
    return s_notifyInterface != nullptr;
}

UxMessageBoxDontAskAgainInterface *dontAskAgainInterface()
{
    if (!s_dontAskAgainInterface)
        loadIntegrationPlugin();
    return s_dontAskAgainInterface;
}

void setNotifyInterface(UxMessageBoxNotifyInterface *notifyInterface)
{
    // Only the pointer is stored; the previous object is not deleted. Passing null makes the next
    // notifyInterface() call choose again, without the plug-in if it was already looked up.
    s_notifyInterface = notifyInterface;
}

void setDontShowAgainInterface(UxMessageBoxDontAskAgainInterface *dontAskAgainInterface)
{
    s_dontAskAgainInterface = dontAskAgainInterface;
}

void applyOptions(QDialog *dialog, Options options)
{
    // Must come before setModal(true), which picks application modality only if none is set yet.
    if (options & WindowModal)
        dialog->setWindowModality(Qt::WindowModal);
    dialog->setModal(true);
}

bool shouldBeShownTwoActions(const QString &dontShowAgainName, ButtonCode &result)
{
    // An empty name means nothing is remembered: the box is shown and result stays untouched.
    if (dontShowAgainName.isEmpty())
        return true;
    return dontAskAgainInterface()->shouldBeShownTwoActions(dontShowAgainName, result);
}

bool shouldBeShownContinue(const QString &dontShowAgainName)
{
    if (dontShowAgainName.isEmpty())
        return true;
    return dontAskAgainInterface()->shouldBeShownContinue(dontShowAgainName);
}

void saveDontShowAgainTwoActions(const QString &dontShowAgainName, ButtonCode result)
{
    if (dontShowAgainName.isEmpty())
        return;
    dontAskAgainInterface()->saveDontShowAgainTwoActions(dontShowAgainName, result);
}

void saveDontShowAgainContinue(const QString &dontShowAgainName)
{
    if (dontShowAgainName.isEmpty())
        return;
    dontAskAgainInterface()->saveDontShowAgainContinue(dontShowAgainName);
}

void enableAllMessages()
{
    dontAskAgainInterface()->enableAllMessages();
}

void enableMessage(const QString &dontShowAgainName)
{
    dontAskAgainInterface()->enableMessage(dontShowAgainName);
}

void setDontShowAgainConfig(UxConfig *cfg)
{
    // Reaches only the store installed now; one set later does not receive this config.
    dontAskAgainInterface()->setConfig(cfg);
}
}
