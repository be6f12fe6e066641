#pragma once

#include <tandril_export.h>

#include <QIcon>
#include <QObject>
#include <QString>

#include <memory>

class QWidget;
class UxPageWidgetItemPrivate;

// One page of a paged dialog: a widget with a name, an optional header text, an icon and an
// optional check box. The item owns its widget and deletes it when it is destroyed.
class TANDRIL_EXPORT UxPageWidgetItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName)
    Q_PROPERTY(QString header READ header WRITE setHeader)
    Q_PROPERTY(QIcon icon READ icon WRITE setIcon)
    Q_PROPERTY(bool checkable READ isCheckable WRITE setCheckable)
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(bool headerVisible READ isHeaderVisible WRITE setHeaderVisible)

public:
    // The widget, if any, is hidden at once; it is shown when its page is selected.
    explicit UxPageWidgetItem(QWidget *widget);
    UxPageWidgetItem(QWidget *widget, const QString &name);
    ~UxPageWidgetItem() override;

    // The page widget, or null once it has been destroyed elsewhere.
    QWidget *widget() const;

    void setName(const QString &name);
    QString name() const;

    // The page header; the page view shows the name when it is empty.
    void setHeader(const QString &header);
    QString header() const;

    void setIcon(const QIcon &icon);
    QIcon icon() const;

    void setCheckable(bool checkable);
    bool isCheckable() const;
    bool isChecked() const;
    bool isEnabled() const;

    void setHeaderVisible(bool visible);
    bool isHeaderVisible() const;

public Q_SLOTS:
    void setChecked(bool checked);
    // Also enables or disables the page widget.
    void setEnabled(bool enabled);

Q_SIGNALS:
    // A displayed attribute was set (every setter emits, also for an unchanged value).
    void changed();
    void toggled(bool checked);

private:
    const std::unique_ptr<UxPageWidgetItemPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxPageWidgetItem)
};
