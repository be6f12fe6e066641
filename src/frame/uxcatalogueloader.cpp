/*
 * Loads the translation catalogues when the application object starts and again when the system
 * locale changes. The start-up routine runs the load directly in the application's thread or posts
 * a one-shot object there. The load installs English first and the locale's catalogue after it;
 * the first load also sets the event filter that triggers later ones. Translators that loaded
 * belong to the application object and stay installed.
 */
#include "uxcatalogueloader.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>
#include <QTimerEvent>
#include <QTranslator>

namespace
{
QStringList catalogueRoots()
{
#ifdef Q_OS_ANDROID
    return {QStringLiteral("assets:/share/")};
#else
    QStringList roots = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    // Paths are joined by plain concatenation, so each root needs its slash. The order is kept,
    // because loadCatalogue() stops at the first root with a loadable file.
    for (QString &root : roots) {
        if (!root.endsWith(u'/'))
            root += u'/';
    }
    return roots;
#endif
}

void loadAllCatalogues(bool reload);

class LanguageChangeWatcher : public QObject
{
public:
    explicit LanguageChangeWatcher(QObject *parent)
        : QObject(parent)
        , m_lastLocaleName(QLocale::system().name())
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange) {
            const QString name = QLocale::system().name();
            // A filter on the application object sees the event for the application and again for
            // widgets that receive it; comparing names limits this to one reload per locale
            // change.
            if (name != m_lastLocaleName) {
                // Stored first: the translators installed by the reload send further
                // LanguageChange events, which must find nothing to do.
                m_lastLocaleName = name;
                loadAllCatalogues(true);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString m_lastLocaleName;
};

void loadAllCatalogues(bool reload)
{
    const QString english = QStringLiteral("en");
    // The translator installed last is asked first, so English has to come before the locale's
    // catalogue to serve as its fallback.
    loadCatalogue(english);

    // Qt names English locales "en_US", "en_GB", … with the BCP 47 name "en": the catalogue
    // installed just above is not installed a second time for them.
    const auto loadLocaleCatalogue = [&english](const QString &directory) {
        return directory != english && loadCatalogue(directory);
    };
    const QLocale locale = QLocale::system();
    const QString name = locale.name();
    if (name != english) {
        if (!loadLocaleCatalogue(name) && !loadLocaleCatalogue(locale.bcp47Name())) {
            // For "pt_BR" the underscore is at 2, so "pt" is the last try. "C" has no underscore
            // and is left with English.
            const qsizetype underscore = name.indexOf(u'_');
            if (underscore > 0)
                loadLocaleCatalogue(name.left(underscore));
        }
    }

    // The watcher passes true, so a reload does not add a second watcher.
    if (!reload) {
        QCoreApplication *app = QCoreApplication::instance();
        app->installEventFilter(new LanguageChangeWatcher(app));
    }
}

// Carries the catalogue load to the application object's thread.
class Loader : public QObject
{
protected:
    void timerEvent(QTimerEvent *) override
    {
        loadAllCatalogues(false);
        deleteLater();
    }
};
}

bool loadCatalogue(const QString &directory)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || directory.isEmpty())
        return false;
    const QString relative = QLatin1String("locale/") + directory + QLatin1String("/LC_MESSAGES/tandril6_qt.qm");
    const QStringList roots = catalogueRoots();
    for (const QString &root : roots) {
        const QString path = root + relative;
        if (!QFile::exists(path))
            continue;
        auto *translator = new QTranslator(app);
        if (!translator->load(path)) {
            delete translator;
            // A file that exists but cannot be loaded does not end the search; the next root is
            // tried.
            continue;
        }
        QCoreApplication::installTranslator(translator);
        return true;
    }
    return false;
}

void catalogueLoaderPreRoutine()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    if (QThread::currentThread() == app->thread()) {
        loadAllCatalogues(false);
        return;
    }
    // An object with a parent cannot be moved to another thread, so the loader has none and
    // deletes itself after its event.
    auto *loader = new Loader;
    loader->moveToThread(app->thread());
    // Posting is allowed from any thread, and the event queue takes ownership of the event.
    QCoreApplication::postEvent(loader, new QTimerEvent(0), Qt::HighEventPriority);
}

Q_COREAPP_STARTUP_FUNCTION(catalogueLoaderPreRoutine)
