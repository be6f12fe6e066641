#pragma once

#include <tandril_export.h>

#include <QIcon>
#include <QObject>
#include <QString>

#include <memory>

class QWidget;
class UxPageWidgetItemPrivate;

/**
 * One page of a paged dialog: a widget with a name, an optional header text, an icon and an
 * optional check box. The item owns its widget and deletes it when it is destroyed.
 *
 * @code
 * auto *item = new UxPageWidgetItem(new PrivacyPage, tr("Privacy"));
 * item->setHeader(tr("What is kept about you"));
 * item->setIcon(QIcon::fromTheme(QStringLiteral("security-high")));
 * dialog->addPage(item);
 * @endcode
 */
class TANDRIL_EXPORT UxPageWidgetItem : public QObject
{
    Q_OBJECT
    /// The name shown in the navigation; empty by default.
    Q_PROPERTY(QString name READ name WRITE setName)
    /// The text above the page; empty (the name is shown) by default.
    Q_PROPERTY(QString header READ header WRITE setHeader)
    /// The icon shown in the navigation; null by default.
    Q_PROPERTY(QIcon icon READ icon WRITE setIcon)
    /// Whether the page has a check box; false by default.
    Q_PROPERTY(bool checkable READ isCheckable WRITE setCheckable)
    /// Whether the check box is ticked; false by default.
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked)
    /// Whether the page can be selected; true by default.
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled)
    /// Whether the page view shows the header above this page; true by default.
    Q_PROPERTY(bool headerVisible READ isHeaderVisible WRITE setHeaderVisible)

public:
    /// The widget, if any, is hidden at once; it is shown when its page is selected.
    explicit UxPageWidgetItem(QWidget *widget);
    /// A page showing widget under name.
    UxPageWidgetItem(QWidget *widget, const QString &name);
    /// Destroys the page and its widget.
    ~UxPageWidgetItem() override;

    /// The page widget, or null once it has been destroyed elsewhere.
    QWidget *widget() const;

    /// Sets the name shown in the navigation.
    void setName(const QString &name);
    /// The name shown in the navigation.
    QString name() const;

    /// The page header; the page view shows the name when it is empty.
    void setHeader(const QString &header);
    /// The page header as set.
    QString header() const;

    /// Sets the navigation icon.
    void setIcon(const QIcon &icon);
    /// The navigation icon.
    QIcon icon() const;

    /// Gives the page a check box, or takes it away.
    void setCheckable(bool checkable);
    /// Whether the page has a check box.
    bool isCheckable() const;
    /// Whether the check box is ticked.
    bool isChecked() const;
    /// Whether the page can be selected.
    bool isEnabled() const;

    /// Sets whether the page view shows the header above this page.
    void setHeaderVisible(bool visible);
    /// Whether the page view shows the header above this page.
    bool isHeaderVisible() const;

public Q_SLOTS:
    /// Ticks or clears the check box; toggled() and changed() follow every call.
    void setChecked(bool checked);
    /// Also enables or disables the page widget.
    void setEnabled(bool enabled);

Q_SIGNALS:
    /// A displayed attribute was set (every setter emits, also for an unchanged value).
    void changed();
    /// setChecked() was called (also with the current state).
    void toggled(bool checked);

private:
    const std::unique_ptr<UxPageWidgetItemPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxPageWidgetItem)
};
