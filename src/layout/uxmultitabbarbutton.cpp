/*
 * A push button that reports its clicks together with the integer id it was built with, and paints
 * itself flat through the style. The inherited clicked signal leads to slotClicked, which emits
 * clicked(id) while a flag in the private object is set. Showing or hiding the button makes a
 * parent UxMultiTabBar update its separator.
 */
#include "uxmultitabbarbutton.h"
#include "uxmultitabbarbutton_p.h"

#include <QPainter>
#include <QPointer>
#include <QStyleOptionButton>

UxMultiTabBarButton::UxMultiTabBarButton(const QIcon &icon, const QString &text, int id, QWidget *parent)
    : UxMultiTabBarButton(*new UxMultiTabBarButtonPrivate(this), icon, text, id, parent)
{
}

UxMultiTabBarButton::UxMultiTabBarButton(QWidget *parent)
    : UxMultiTabBarButton(QIcon(), QString(), -1, parent)
{
}

UxMultiTabBarButton::UxMultiTabBarButton(UxMultiTabBarButtonPrivate &dd, const QIcon &icon, const QString &text, int id,
                                         QWidget *parent)
    : QPushButton(icon, text, parent)
    , d_ptr(&dd)
{
    Q_D(UxMultiTabBarButton);
    d->id = id;
    connect(this, &QPushButton::clicked, this, &UxMultiTabBarButton::slotClicked);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_LayoutUsesWidgetRect);
}

UxMultiTabBarButton::~UxMultiTabBarButton() = default;

int UxMultiTabBarButton::id() const
{
    Q_D(const UxMultiTabBarButton);
    return d->id;
}

void UxMultiTabBarButton::setText(const QString &text)
{
    QPushButton::setText(text);
}

void UxMultiTabBarButton::slotClicked()
{
    Q_D(UxMultiTabBarButton);
    updateGeometry();
    // A slot connected to clicked(id) may delete this button, after which d must not be touched;
    // the guard is null then and the flag is left alone.
    QPointer<UxMultiTabBarButton> guard(this);
    d->inClick = true;
    Q_EMIT clicked(d->id);
    if (guard)
        d->inClick = false;
}

void UxMultiTabBarButton::showEvent(QShowEvent *event)
{
    QPushButton::showEvent(event);
    if (auto *bar = qobject_cast<UxMultiTabBar *>(parentWidget()))
        bar->updateSeparator();
}

void UxMultiTabBarButton::hideEvent(QHideEvent *event)
{
    QPushButton::hideEvent(event);
    if (auto *bar = qobject_cast<UxMultiTabBar *>(parentWidget()))
        bar->updateSeparator();
}

void UxMultiTabBarButton::paintEvent(QPaintEvent *)
{
    // The option's text stays empty, so only the icon is drawn, even when the button has a text.
    QStyleOptionButton option;
    option.initFrom(this);
    option.icon = icon();
    option.iconSize = iconSize();
    option.features = QStyleOptionButton::Flat;
    QPainter painter(this);
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}
