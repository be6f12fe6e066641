#pragma once

#include <uxmultitabbar.h>
#include <uxmultitabbarbutton.h>
#include <uxmultitabbartab.h>

class QStyleOptionToolButton;

class UxMultiTabBarButtonPrivate
{
    Q_DECLARE_PUBLIC(UxMultiTabBarButton)
public:
    explicit UxMultiTabBarButtonPrivate(UxMultiTabBarButton *q)
        : q_ptr(q)
    {
    }
    virtual ~UxMultiTabBarButtonPrivate() = default;

    static UxMultiTabBarButtonPrivate *get(UxMultiTabBarButton *button) { return button->d_func(); }

    UxMultiTabBarButton *const q_ptr;
    int id = -1;
    // Set while clicked(id) is being emitted, so that removing the button then defers the delete.
    bool inClick = false;
};

class UxMultiTabBarTabPrivate : public UxMultiTabBarButtonPrivate
{
    Q_DECLARE_PUBLIC(UxMultiTabBarTab)
public:
    UxMultiTabBarTabPrivate(UxMultiTabBarTab *q, UxMultiTabBar::UxMultiTabBarPosition position,
                            UxMultiTabBar::UxMultiTabBarStyle style)
        : UxMultiTabBarButtonPrivate(q)
        , position(position)
        , style(style)
    {
    }

    bool showsText() const;
    bool isVertical() const;
    void initStyleOption(QStyleOptionToolButton *option) const;
    // Half the room the style adds around the icon, horizontally and vertically.
    QSize iconMargins(const QStyleOptionToolButton &option) const;
    QSize tabSizeFor(bool withText) const;

    UxMultiTabBar::UxMultiTabBarPosition position;
    UxMultiTabBar::UxMultiTabBarStyle style;
};
