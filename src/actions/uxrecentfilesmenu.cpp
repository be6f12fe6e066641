/*
 * A menu of recently used URLs, newest first, kept in an INI file between runs. The entries vector
 * is the reference: adding, removing, clearing or shortening edits it and then calls changed(),
 * which rebuilds the menu from it and emits recentFilesChanged. The list is read on construction
 * and on a change of group, and written back in the destructor. Triggering an entry emits
 * urlTriggered with its URL.
 */
#include "uxrecentfilesmenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <climits>
#include <vector>

namespace
{
// One listed URL. Its action is owned here and not by the menu, so erasing the entry destroys the
// action, and a QAction leaves its widgets when it is destroyed.
struct RecentFilesEntry
{
    QUrl url;
    QString displayName;
    std::unique_ptr<QAction> action;
};

QString escapeMnemonics(QString text)
{
    return text.replace(u'&', QStringLiteral("&&"));
}
}

class UxRecentFilesMenuPrivate
{
    Q_DECLARE_PUBLIC(UxRecentFilesMenu)
public:
    explicit UxRecentFilesMenuPrivate(UxRecentFilesMenu *q)
        : q_ptr(q)
    {
    }

    void init();
    QString titleFor(const RecentFilesEntry &entry) const;
    void addEntry(const QUrl &url, const QString &displayName, bool atFront);
    bool removeEntry(const QUrl &url);
    void rebuildMenu();
    void readFromSettings();
    void writeToSettings();
    void changed();

    UxRecentFilesMenu *const q_ptr;
    QString group = QStringLiteral("RecentFiles");
    std::vector<std::unique_ptr<RecentFilesEntry>> entries;
    QSettings *settings = nullptr;
    int maximumItems = 10;
    std::unique_ptr<QAction> noEntriesAction;
    std::unique_ptr<QAction> clearAction;
};

void UxRecentFilesMenuPrivate::init()
{
    Q_Q(UxRecentFilesMenu);
    q->setIcon(QIcon::fromTheme(QStringLiteral("document-open-recent")));
    const QString fileName = QStringLiteral("%1/%2_recentfiles")
                                 .arg(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                                      QCoreApplication::applicationName());
    // A child of the menu, so it still exists when the destructor writes the list.
    settings = new QSettings(fileName, QSettings::IniFormat, q);

    noEntriesAction = std::make_unique<QAction>(UxRecentFilesMenu::tr("No Entries"));
    noEntriesAction->setEnabled(false);
    clearAction = std::make_unique<QAction>(QIcon::fromTheme(QStringLiteral("edit-clear-history")),
                                            UxRecentFilesMenu::tr("Clear List"));
    // The menu cuts every connection from an action to itself when the action leaves it (on each
    // rebuild), so the actions' connections are made with the action as context instead.
    QObject::connect(clearAction.get(), &QAction::triggered, clearAction.get(), [q] { q->clearRecentFiles(); });

    readFromSettings();
}

QString UxRecentFilesMenuPrivate::titleFor(const RecentFilesEntry &entry) const
{
    Q_Q(const UxRecentFilesMenu);
    QString name = entry.displayName;
    QString location = entry.url.toDisplayString(QUrl::PreferLocalFile);
    // Captures by reference, so the second call sees the shortened parts. The two-argument arg()
    // fills both places in one pass, which leaves a "%2" inside a file name as it is.
    const auto compose = [&] { return QStringLiteral("%1 [%2]").arg(name, location); };
    QString title = compose();

    int limit = INT_MAX;
    const QList<QScreen *> screens = QGuiApplication::screens();
    // Three quarters of the narrowest screen: a width of 1920 gives a limit of 1440, from which
    // the name gets up to 1080 and the location up to 360. Without a screen, limit stays INT_MAX
    // and nothing is cut.
    for (const QScreen *screen : screens)
        limit = qMin(limit, screen->availableGeometry().width() * 3 / 4);
    const QFontMetrics metrics = q->fontMetrics();
    if (limit != INT_MAX && metrics.horizontalAdvance(title) > limit) {
        name = metrics.elidedText(name, Qt::ElideMiddle, limit * 3 / 4);
        location = metrics.elidedText(location, Qt::ElideMiddle, limit / 4);
        title = compose();
    }
    // A file name may hold "&"; in a menu it is no accelerator marker.
    return escapeMnemonics(title);
}

// Only builds the entry and places it; unique URLs, the limit of maximumItems and the rebuild of
// the menu are up to the callers.
void UxRecentFilesMenuPrivate::addEntry(const QUrl &url, const QString &displayName, bool atFront)
{
    Q_Q(UxRecentFilesMenu);
    auto entry = std::make_unique<RecentFilesEntry>();
    entry->url = url;
    entry->displayName = displayName;
    entry->action = std::make_unique<QAction>(titleFor(*entry));
    QObject::connect(entry->action.get(), &QAction::triggered, entry->action.get(),
                     [q, url] { Q_EMIT q->urlTriggered(url); });
    if (atFront)
        entries.insert(entries.begin(), std::move(entry));
    else
        entries.push_back(std::move(entry));
}

bool UxRecentFilesMenuPrivate::removeEntry(const QUrl &url)
{
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        // The first match is the only one, since addUrl and readFromSettings keep the URLs unique.
        if ((*it)->url == url) {
            entries.erase(it);
            return true;
        }
    }
    return false;
}

void UxRecentFilesMenuPrivate::rebuildMenu()
{
    Q_Q(UxRecentFilesMenu);
    // QMenu::clear deletes only actions the menu owns: the separator of the last rebuild goes,
    // while the entries' actions and the two fixed ones have no parent and stay.
    q->clear();
    if (entries.empty()) {
        q->addAction(noEntriesAction.get());
        return;
    }
    for (const auto &entry : entries)
        q->addAction(entry->action.get());
    q->addSeparator();
    q->addAction(clearAction.get());
}

void UxRecentFilesMenuPrivate::changed()
{
    Q_Q(UxRecentFilesMenu);
    rebuildMenu();
    Q_EMIT q->recentFilesChanged();
}

void UxRecentFilesMenuPrivate::readFromSettings()
{
    entries.clear();
    settings->beginGroup(group);
    // The stored size is only an upper bound: the file may be old, edited or hostile, so at most
    // the first maximumItems elements are read and nothing is sized from the number.
    const int size = qMin(settings->beginReadArray(QStringLiteral("files")), maximumItems);
    for (int i = 0; i < size; ++i) {
        settings->setArrayIndex(i);
        const QUrl url = settings->value(QStringLiteral("url")).toUrl();
        // A skipped element still counts towards size: ten stored elements with two duplicates
        // give eight entries.
        if (url.isEmpty() || !url.isValid())
            continue;
        const bool listed = std::any_of(entries.cbegin(), entries.cend(), [&](const auto &e) { return e->url == url; });
        if (listed)
            continue;
        addEntry(url, settings->value(QStringLiteral("displayName")).toString(), false);
    }
    settings->endArray();
    settings->endGroup();
    // Called even when nothing was read, so that an empty list shows its disabled placeholder.
    changed();
}

void UxRecentFilesMenuPrivate::writeToSettings()
{
    // Only this menu's group is replaced: other groups of the file belong to other menus. Without
    // a group the list lives at the top level, beside those groups: only its array goes then.
    if (!group.isEmpty())
        settings->remove(group);
    settings->beginGroup(group);
    if (group.isEmpty())
        settings->remove(QStringLiteral("files"));
    // With the size given, QSettings stores it even when no element follows, so an emptied list
    // reads back as empty.
    settings->beginWriteArray(QStringLiteral("files"), int(entries.size()));
    for (int i = 0; i < int(entries.size()); ++i) {
        settings->setArrayIndex(i);
        settings->setValue(QStringLiteral("url"), entries[i]->url);
        settings->setValue(QStringLiteral("displayName"), entries[i]->displayName);
    }
    settings->endArray();
    settings->endGroup();
    settings->sync();
}

UxRecentFilesMenu::UxRecentFilesMenu(const QString &title, QWidget *parent)
    : QMenu(title, parent)
    , d_ptr(new UxRecentFilesMenuPrivate(this))
{
    Q_D(UxRecentFilesMenu);
    d->init();
}

UxRecentFilesMenu::UxRecentFilesMenu(QWidget *parent)
    : UxRecentFilesMenu(tr("Recent Files"), parent)
{
}

UxRecentFilesMenu::~UxRecentFilesMenu()
{
    Q_D(UxRecentFilesMenu);
    d->writeToSettings();
    // Takes the actions out while this object is still a complete QMenu and the entries still
    // exist.
    clear();
}

void UxRecentFilesMenu::addUrl(const QUrl &url, const QString &name)
{
    Q_D(UxRecentFilesMenu);
    if (url.isEmpty() || !url.isValid() || d->maximumItems == 0)
        return;
    // The duplicate goes first, so that a full list that already holds url keeps its length.
    d->removeEntry(url);
    // With a maximum of 10 and a full list, a new URL pushes out the last entry, leaving 9 before
    // the insertion. If the URL was listed, its removal has already made the room and nothing is
    // dropped.
    while (int(d->entries.size()) >= d->maximumItems)
        d->entries.pop_back();
    d->addEntry(url, name.isEmpty() ? url.fileName(QUrl::FullyDecoded) : name, true);
    d->changed();
}

void UxRecentFilesMenu::removeUrl(const QUrl &url)
{
    Q_D(UxRecentFilesMenu);
    if (d->removeEntry(url))
        d->changed();
}

QList<QUrl> UxRecentFilesMenu::recentFiles() const
{
    Q_D(const UxRecentFilesMenu);
    QList<QUrl> urls;
    urls.reserve(qsizetype(d->entries.size()));
    for (const auto &entry : d->entries)
        urls.append(entry->url);
    return urls;
}

QString UxRecentFilesMenu::group() const
{
    Q_D(const UxRecentFilesMenu);
    return d->group;
}

void UxRecentFilesMenu::setGroup(const QString &group)
{
    Q_D(UxRecentFilesMenu);
    // The entries in memory are replaced by those stored under the new name, and the destructor
    // writes to that group too.
    d->group = group;
    d->readFromSettings();
}

int UxRecentFilesMenu::maximumItems() const
{
    Q_D(const UxRecentFilesMenu);
    return d->maximumItems;
}

void UxRecentFilesMenu::setMaximumItems(uint maximumItems)
{
    Q_D(UxRecentFilesMenu);
    // The count is kept as an int; the cap keeps a large uint from turning negative.
    d->maximumItems = int(qMin<uint>(maximumItems, INT_MAX));
    if (int(d->entries.size()) > d->maximumItems) {
        // The newest entries stand in front, so shortening the vector drops the oldest.
        d->entries.resize(size_t(d->maximumItems));
        d->changed();
    }
}

void UxRecentFilesMenu::clearRecentFiles()
{
    Q_D(UxRecentFilesMenu);
    d->entries.clear();
    d->changed();
}
