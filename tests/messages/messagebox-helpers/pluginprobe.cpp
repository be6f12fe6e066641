// Runs the message box functions once in a fresh process, with or without an integration
// plug-in on the plug-in path, and prints what it saw as "key=value" lines. The integration
// plug-in is looked up once per process, so each case needs a process of its own.
//
//   uxmessagebox-pluginprobe <case> [plug-in root]
//   case: "plain" (nothing installed by the application) or "preinstalled" (the application
//   installs its own notify interface before the first box)

#include <uxmessagebox.h>
#include <uxmessageboxnotifyinterface.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPluginLoader>
#include <QPushButton>
#include <cstdio>

namespace
{
QStringList s_warnings;

void recordWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        s_warnings.append(message);
}

class OwnNotify : public UxMessageBoxNotifyInterface
{
public:
    void sendNotification(QMessageBox::Icon, const QString &, QWidget *) override { ++count; }
    int count = 0;
};

void print(const char *key, const QString &value)
{
    std::printf("%s=%s\n", key, qPrintable(value));
}

QObject *pluginInstance(const QString &root)
{
    if (root.isEmpty())
        return nullptr;
    QPluginLoader loader(root + QStringLiteral("/orl6/BridgewayPlugin.so"));
    return loader.isLoaded() ? loader.instance() : nullptr;
}

// Builds and drops a box with Notify; returns the button texts it ended with.
QString notifyingBox()
{
    auto *dialog = new QDialog;
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, dialog);
    buttons->button(QDialogButtonBox::Yes)->setText(QStringLiteral("&Delete"));
    buttons->button(QDialogButtonBox::No)->setText(QStringLiteral("&Keep"));
    UxMessageBox::createUxMessageBox(dialog, buttons, QMessageBox::Warning, QStringLiteral("Hello"), {}, {}, nullptr,
                                     UxMessageBox::Options(UxMessageBox::Notify) | UxMessageBox::DoNotExecute);
    QCoreApplication::processEvents();
    const QString texts =
        buttons->button(QDialogButtonBox::Yes)->text() + u';' + buttons->button(QDialogButtonBox::No)->text();
    delete dialog;
    return texts;
}

QString remembered(const QString &name)
{
    UxMessageBox::ButtonCode result = UxMessageBox::Ok;
    return UxMessageBox::shouldBeShownTwoActions(name, result) ? QStringLiteral("shown") : QString::number(result);
}
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QString scenario = args.value(1);
    const QString root = args.value(2);
    if (!root.isEmpty())
        QCoreApplication::addLibraryPath(root);
    qInstallMessageHandler(recordWarnings);

    OwnNotify own;
    if (scenario == QLatin1String("preinstalled"))
        UxMessageBox::setNotifyInterface(&own);
    else if (scenario != QLatin1String("plain"))
        return 2;

    print("texts", notifyingBox());
    print("store", remembered(QStringLiteral("pluginRemembered")));
    print("own", QString::number(own.count));
    QObject *plugin = pluginInstance(root);
    print("loaded", plugin ? QStringLiteral("yes") : QStringLiteral("no"));
    if (plugin) {
        print("log", plugin->property("log").toStringList().join(u'|'));
        print("reads", QString::number(plugin->property("propertyReads").toInt()));
    }

    // Cleared interfaces fall back without a second look for the plug-in.
    UxMessageBox::setNotifyInterface(nullptr);
    UxMessageBox::setDontShowAgainInterface(nullptr);
    notifyingBox();
    print("storeAfterReset", remembered(QStringLiteral("pluginRemembered")));
    if (plugin) {
        print("logAfterReset", plugin->property("log").toStringList().join(u'|'));
        print("readsAfterReset", QString::number(plugin->property("propertyReads").toInt()));
    }
    print("warnings", s_warnings.join(u'|'));
    return 0;
}
