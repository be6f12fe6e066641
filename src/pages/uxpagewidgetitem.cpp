/*
 * Holds one page of a page view: the widget to show plus the name, header, icon and flags that
 * describe it. The setters store a value and then signal it through changed(), which the page
 * model relays to its views. The item owns its widget but copes with the widget being destroyed
 * first.
 */
#include "uxpagewidgetitem.h"

#include <QPointer>
#include <QWidget>

class UxPageWidgetItemPrivate
{
    Q_DECLARE_PUBLIC(UxPageWidgetItem)

public:
    explicit UxPageWidgetItemPrivate(UxPageWidgetItem *q)
        : q_ptr(q)
    {
    }

    UxPageWidgetItem *const q_ptr;
    QString name;
    QString header;
    QIcon icon;
    // Becomes null when the widget is destroyed elsewhere, for instance by its parent, so neither
    // the destructor nor setEnabled() touches a dead widget.
    QPointer<QWidget> widget;
    bool checkable = false;
    bool checked = false;
    bool enabled = true;
    bool headerVisible = true;
};

UxPageWidgetItem::UxPageWidgetItem(QWidget *widget)
    : d_ptr(new UxPageWidgetItemPrivate(this))
{
    Q_D(UxPageWidgetItem);
    d->widget = widget;
    // A widget that already sits in the page view must not show up beside the page stack
    // before its page is selected.
    if (widget)
        widget->hide();
}

// The name is stored directly rather than through setName(), so construction emits no changed().
UxPageWidgetItem::UxPageWidgetItem(QWidget *widget, const QString &name)
    : UxPageWidgetItem(widget)
{
    Q_D(UxPageWidgetItem);
    d->name = name;
}

UxPageWidgetItem::~UxPageWidgetItem()
{
    Q_D(UxPageWidgetItem);
    delete d->widget.data();
}

QWidget *UxPageWidgetItem::widget() const
{
    Q_D(const UxPageWidgetItem);
    return d->widget.data();
}

void UxPageWidgetItem::setName(const QString &name)
{
    Q_D(UxPageWidgetItem);
    d->name = name;
    Q_EMIT changed();
}

QString UxPageWidgetItem::name() const
{
    Q_D(const UxPageWidgetItem);
    return d->name;
}

void UxPageWidgetItem::setHeader(const QString &header)
{
    Q_D(UxPageWidgetItem);
    d->header = header;
    Q_EMIT changed();
}

QString UxPageWidgetItem::header() const
{
    Q_D(const UxPageWidgetItem);
    return d->header;
}

void UxPageWidgetItem::setIcon(const QIcon &icon)
{
    Q_D(UxPageWidgetItem);
    d->icon = icon;
    Q_EMIT changed();
}

QIcon UxPageWidgetItem::icon() const
{
    Q_D(const UxPageWidgetItem);
    return d->icon;
}

void UxPageWidgetItem::setCheckable(bool checkable)
{
    Q_D(UxPageWidgetItem);
    d->checkable = checkable;
    Q_EMIT changed();
}

bool UxPageWidgetItem::isCheckable() const
{
    Q_D(const UxPageWidgetItem);
    return d->checkable;
}

// Emits toggled() before changed(), even when the state stays the same. A slot on toggled() may
// delete the item, so the guard is tested before the second signal.
void UxPageWidgetItem::setChecked(bool checked)
{
    Q_D(UxPageWidgetItem);
    d->checked = checked;
    QPointer<UxPageWidgetItem> guard(this);
    Q_EMIT toggled(checked);
    if (guard)
        Q_EMIT changed();
}

bool UxPageWidgetItem::isChecked() const
{
    Q_D(const UxPageWidgetItem);
    return d->checked;
}

void UxPageWidgetItem::setEnabled(bool enabled)
{
    Q_D(UxPageWidgetItem);
    d->enabled = enabled;
    // The widget is switched before changed() goes out, so that slots find both in the same state.
    // Without a widget the flag alone records it.
    if (d->widget)
        d->widget->setEnabled(enabled);
    Q_EMIT changed();
}

bool UxPageWidgetItem::isEnabled() const
{
    Q_D(const UxPageWidgetItem);
    return d->enabled;
}

void UxPageWidgetItem::setHeaderVisible(bool visible)
{
    Q_D(UxPageWidgetItem);
    d->headerVisible = visible;
    Q_EMIT changed();
}

bool UxPageWidgetItem::isHeaderVisible() const
{
    Q_D(const UxPageWidgetItem);
    return d->headerVisible;
}
