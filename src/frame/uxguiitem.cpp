/*
 * Holds the text, icon, tool tip and help text for a button as one value and copies them onto a
 * push button. The constructors that take an icon go through the icon setters, which keep the
 * three icon fields consistent, and icon() relies on that.
 */
#include "uxguiitem.h"

#include <QIcon>
#include <QPushButton>

class UxGuiItemPrivate : public QSharedData
{
public:
    QString text;
    QString toolTip;
    QString whatsThis;
    // A theme name and a ready icon exclude each other: the setter of one clears the other.
    QString iconName;
    QIcon icon;
    // Derived by the icon setters: true for a non-empty name or a non-null icon.
    bool hasIcon = false;
    bool enabled = true;
};

UxGuiItem::UxGuiItem()
    : d(new UxGuiItemPrivate)
{
}

UxGuiItem::UxGuiItem(const QString &text, const QString &iconName, const QString &toolTip, const QString &whatsThis)
    : d(new UxGuiItemPrivate)
{
    d->text = text;
    d->toolTip = toolTip;
    d->whatsThis = whatsThis;
    setIconName(iconName);
}

UxGuiItem::UxGuiItem(const QString &text, const QIcon &icon, const QString &toolTip, const QString &whatsThis)
    : d(new UxGuiItemPrivate)
{
    d->text = text;
    d->toolTip = toolTip;
    d->whatsThis = whatsThis;
    setIcon(icon);
}

UxGuiItem::UxGuiItem(const UxGuiItem &other) = default;
UxGuiItem &UxGuiItem::operator=(const UxGuiItem &other) = default;
UxGuiItem::~UxGuiItem() = default;

QString UxGuiItem::text() const
{
    return d->text;
}

QString UxGuiItem::plainText() const
{
    const QString &text = d->text;
    if (text.isEmpty())
        return text;
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A doubled marker becomes one ampersand and a single one is dropped, also at the end of
        // the text: "Save && &Close" gives "Save & Close".
        if (text.at(i) == u'&') {
            if (i + 1 < text.size() && text.at(i + 1) == u'&') {
                result += u'&';
                ++i;
            }
            continue;
        }
        result += text.at(i);
    }
    return result;
}

QIcon UxGuiItem::icon() const
{
    if (!d->hasIcon)
        return QIcon();
    // The name is looked up at each call, so the result follows a change of icon theme. A name the
    // theme lacks gives a null icon although hasIcon() is true.
    if (!d->iconName.isEmpty())
        return QIcon::fromTheme(d->iconName);
    return d->icon;
}

QString UxGuiItem::iconName() const
{
    return d->iconName;
}

QString UxGuiItem::toolTip() const
{
    return d->toolTip;
}

QString UxGuiItem::whatsThis() const
{
    return d->whatsThis;
}

bool UxGuiItem::isEnabled() const
{
    return d->enabled;
}

bool UxGuiItem::hasIcon() const
{
    return d->hasIcon;
}

void UxGuiItem::setText(const QString &text)
{
    d->text = text;
}

void UxGuiItem::setIcon(const QIcon &icon)
{
    d->icon = icon;
    if (!d->iconName.isNull())
        d->iconName = QString();
    d->hasIcon = !icon.isNull();
}

void UxGuiItem::setIconName(const QString &iconName)
{
    d->iconName = iconName;
    d->icon = QIcon();
    d->hasIcon = !iconName.isEmpty();
}

void UxGuiItem::setToolTip(const QString &toolTip)
{
    d->toolTip = toolTip;
}

void UxGuiItem::setWhatsThis(const QString &whatsThis)
{
    d->whatsThis = whatsThis;
}

void UxGuiItem::setEnabled(bool enabled)
{
    d->enabled = enabled;
}

// The text is passed with its markers, from which the button makes its keyboard shortcut. The
// enabled flag is not transferred, and a null button is ignored.
void UxGuiItem::assign(QPushButton *button, const UxGuiItem &item)
{
    if (!button)
        return;
    button->setText(item.text());
    button->setIcon(item.icon());
    button->setToolTip(item.toolTip());
    button->setWhatsThis(item.whatsThis());
}
