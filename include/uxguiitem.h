#pragma once

#include <tandril_export.h>

#include <QSharedDataPointer>
#include <QString>

class QIcon;
class QPushButton;
class UxGuiItemPrivate;

// How a button or action is dressed: text with "&" accelerator marker, an icon given by theme
// name or as an icon object, tool tip, What's This text and an enabled flag. Implicitly shared.
class TANDRIL_EXPORT UxGuiItem
{
public:
    UxGuiItem();
    explicit UxGuiItem(const QString &text, const QString &iconName = QString(), const QString &toolTip = QString(),
                       const QString &whatsThis = QString());
    UxGuiItem(const QString &text, const QIcon &icon, const QString &toolTip = QString(),
              const QString &whatsThis = QString());
    UxGuiItem(const UxGuiItem &other);
    UxGuiItem &operator=(const UxGuiItem &other);
    ~UxGuiItem();

    QString text() const;
    // The text without accelerator markers; "&&" gives a literal "&".
    QString plainText() const;
    // The theme icon when the item has an icon name (looked up on every call), else the icon object.
    QIcon icon() const;
    QString iconName() const;
    QString toolTip() const;
    QString whatsThis() const;
    bool isEnabled() const;
    bool hasIcon() const;

    void setText(const QString &text);
    void setIcon(const QIcon &icon);
    void setIconName(const QString &iconName);
    void setToolTip(const QString &toolTip);
    void setWhatsThis(const QString &whatsThis);
    void setEnabled(bool enabled);

    // Applies text, icon, tool tip and What's This to the button; its enabled state is left alone.
    static void assign(QPushButton *button, const UxGuiItem &item);

private:
    QSharedDataPointer<UxGuiItemPrivate> d;
};
