#pragma once

#include <tandril_export.h>

#include <QMenu>
#include <QUrl>
#include <memory>

class UxRecentFilesMenuPrivate;

/**
 * A menu of recently used URLs, newest first, ending with "Clear List". The list is stored in the
 * INI file "<application name>_recentfiles" in the writable application data location, in a group
 * of its own ("RecentFiles" by default): it is read when the menu is made and written when it is
 * destroyed. Menus with different groups can share one file.
 * @code
 * auto *recent = new UxRecentFilesMenu(this);
 * fileMenu->addMenu(recent);
 * connect(recent, &UxRecentFilesMenu::urlTriggered, this, &Editor::open);
 * // after opening or saving a file:
 * recent->addUrl(url);
 * @endcode
 */
class TANDRIL_EXPORT UxRecentFilesMenu : public QMenu
{
    Q_OBJECT

public:
    /// A menu titled @p title with the list read from the settings file.
    UxRecentFilesMenu(const QString &title, QWidget *parent);
    /// A menu titled "Recent Files" with the list read from the settings file.
    explicit UxRecentFilesMenu(QWidget *parent = nullptr);
    ~UxRecentFilesMenu() override;

    /**
     * Puts @p url at the front of the list, shown as @p name (the URL's file name when empty).
     * A URL already listed moves to the front; with a full list the oldest entry goes. Empty and
     * invalid URLs are ignored, and so is every URL while the maximum is 0.
     */
    void addUrl(const QUrl &url, const QString &name = QString());
    /// Removes @p url from the list; does nothing when it is not listed.
    void removeUrl(const QUrl &url);
    /// The listed URLs, newest first.
    QList<QUrl> recentFiles() const;

    /// Settings group of the list; "RecentFiles" by default.
    QString group() const;
    /// Switches to @p group and reads its list from the settings file.
    void setGroup(const QString &group);

    /// Number of entries kept; 10 by default.
    int maximumItems() const;
    /// Sets the number of entries kept, dropping the oldest entries beyond it.
    void setMaximumItems(uint maximumItems);

public Q_SLOTS:
    /// Empties the list.
    void clearRecentFiles();

Q_SIGNALS:
    /// The user chose the entry of @p url.
    void urlTriggered(const QUrl &url);
    /// The list changed.
    void recentFilesChanged();

private:
    const std::unique_ptr<UxRecentFilesMenuPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxRecentFilesMenu)
};
