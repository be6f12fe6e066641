#include "uxpagewidgetitem.h"

#include <QPointer>
#include <QWidget>

class UxPageWidgetItemPrivate
{
public:
    QString name;
    QString header;
    QIcon icon;
    QPointer<QWidget> widget;
    bool checkable : 1;
    bool checked : 1;
    bool enabled : 1;
    bool headerVisible : 1;

    UxPageWidgetItemPrivate()
        : checkable(false)
        , checked(false)
        , enabled(true)
        , headerVisible(true)
    {
    }
};

UxPageWidgetItem::UxPageWidgetItem(QWidget *widget)
    : d_ptr(new UxPageWidgetItemPrivate)
{
    Q_D(UxPageWidgetItem);
    d->widget = widget;
    // A widget that already sits in the page view must not show up beside the page stack
    // before its page is selected.
    if (widget)
        widget->hide();
}

UxPageWidgetItem::UxPageWidgetItem(QWidget *widget, const QString &name)
    : UxPageWidgetItem(widget)
{
    d_ptr->name = name;
}

UxPageWidgetItem::~UxPageWidgetItem()
{
    delete d_ptr->widget.data();
}

QWidget *UxPageWidgetItem::widget() const
{
    return d_ptr->widget.data();
}

void UxPageWidgetItem::setName(const QString &name)
{
    d_ptr->name = name;
    Q_EMIT changed();
}

QString UxPageWidgetItem::name() const
{
    return d_ptr->name;
}

void UxPageWidgetItem::setHeader(const QString &header)
{
    d_ptr->header = header;
    Q_EMIT changed();
}

QString UxPageWidgetItem::header() const
{
    return d_ptr->header;
}

void UxPageWidgetItem::setIcon(const QIcon &icon)
{
    d_ptr->icon = icon;
    Q_EMIT changed();
}

QIcon UxPageWidgetItem::icon() const
{
    return d_ptr->icon;
}

void UxPageWidgetItem::setCheckable(bool checkable)
{
    d_ptr->checkable = checkable;
    Q_EMIT changed();
}

bool UxPageWidgetItem::isCheckable() const
{
    return d_ptr->checkable;
}

void UxPageWidgetItem::setChecked(bool checked)
{
    d_ptr->checked = checked;
    QPointer<UxPageWidgetItem> guard(this);
    Q_EMIT toggled(checked);
    if (guard)
        Q_EMIT changed();
}

bool UxPageWidgetItem::isChecked() const
{
    return d_ptr->checked;
}

void UxPageWidgetItem::setEnabled(bool enabled)
{
    d_ptr->enabled = enabled;
    if (d_ptr->widget)
        d_ptr->widget->setEnabled(enabled);
    Q_EMIT changed();
}

bool UxPageWidgetItem::isEnabled() const
{
    return d_ptr->enabled;
}

void UxPageWidgetItem::setHeaderVisible(bool visible)
{
    d_ptr->headerVisible = visible;
    Q_EMIT changed();
}

bool UxPageWidgetItem::isHeaderVisible() const
{
    return d_ptr->headerVisible;
}
