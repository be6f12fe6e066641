#pragma once

#include <tandril_export.h>

#include <QSharedDataPointer>
#include <QString>

class QIcon;
class QPushButton;
class UxGuiItemPrivate;

/**
 * How a button or action is dressed: text with "&" accelerator marker, an icon given by theme
 * name or as an icon object, tool tip, What's This text and an enabled flag.
 *
 * The value is implicitly shared: copies are cheap, and a setter detaches the copy it is called
 * on, so the original stays as it was. A default-constructed item has empty texts, no icon and
 * is enabled.
 *
 * @code
 * UxGuiItem upload(tr("&Upload"), QStringLiteral("document-send"), tr("Send the file to the server"));
 * UxGuiItem::assign(button, upload);
 * @endcode
 */
class TANDRIL_EXPORT UxGuiItem
{
public:
    /// An enabled item with empty texts and no icon.
    UxGuiItem();
    /// An item with the text (which may hold an "&" marker), a theme icon name and help texts.
    explicit UxGuiItem(const QString &text, const QString &iconName = QString(), const QString &toolTip = QString(),
                       const QString &whatsThis = QString());
    /// An item with an icon object instead of a theme icon name.
    UxGuiItem(const QString &text, const QIcon &icon, const QString &toolTip = QString(),
              const QString &whatsThis = QString());
    /// Shares the data of other.
    UxGuiItem(const UxGuiItem &other);
    /// Shares the data of other.
    UxGuiItem &operator=(const UxGuiItem &other);
    /// Releases this copy's share of the data.
    ~UxGuiItem();

    /// The text as given, accelerator markers included.
    QString text() const;
    /// The text without accelerator markers; "&&" gives a literal "&".
    QString plainText() const;
    /// The theme icon when the item has an icon name (looked up on every call), else the icon object.
    QIcon icon() const;
    /// The theme icon name; empty when the item has none (an icon object, or no icon).
    QString iconName() const;
    /// The tool tip; empty by default.
    QString toolTip() const;
    /// The What's This text; empty by default.
    QString whatsThis() const;
    /// Whether buttons dressed with the item are enabled; true by default.
    bool isEnabled() const;
    /// Whether the item has an icon name or a non-null icon object.
    bool hasIcon() const;

    /// Sets the text; an "&" marks the accelerator, "&&" stands for a literal "&".
    void setText(const QString &text);
    /// Sets the icon object and drops the icon name.
    void setIcon(const QIcon &icon);
    /// Sets the theme icon name, looked up whenever icon() is called; empty means no theme icon.
    void setIconName(const QString &iconName);
    /// Sets the tool tip.
    void setToolTip(const QString &toolTip);
    /// Sets the What's This text.
    void setWhatsThis(const QString &whatsThis);
    /// Sets whether buttons dressed with the item are enabled.
    void setEnabled(bool enabled);

    /// Applies text, icon, tool tip and What's This to the button; its enabled state is left
    /// alone. A null button is ignored.
    static void assign(QPushButton *button, const UxGuiItem &item);

private:
    QSharedDataPointer<UxGuiItemPrivate> d;
};
