#pragma once

#include <tandril_export.h>
#include <uxmultitabbar.h>
#include <uxmultitabbarbutton.h>

class UxMultiTabBarTabPrivate;

/**
 * A checkable tab of a UxMultiTabBar: an auto-raised tool button face with an icon and a text,
 * the text rotated on vertical bars and elided at its end when the tab is too short. Its tool tip
 * is its text. Tabs are made by UxMultiTabBar::appendTab().
 */
class TANDRIL_EXPORT UxMultiTabBarTab : public UxMultiTabBarButton
{
    Q_OBJECT

public:
    /// A lowered tab for a bar at @p pos that shows its text as @p style says.
    UxMultiTabBarTab(const QIcon &icon, const QString &text, int id, QWidget *parent,
                     UxMultiTabBar::UxMultiTabBarPosition pos, UxMultiTabBar::UxMultiTabBarStyle style);
    /// A tab with no icon and no text, id -1, for a Left bar in the `VSNET` style (for Designer).
    explicit UxMultiTabBarTab(QWidget *parent = nullptr);
    ~UxMultiTabBarTab() override;

    /// The space for icon and text (the icon alone when the text is not shown), turned for vertical tabs.
    QSize sizeHint() const override;
    /// The space for the icon alone, turned for vertical tabs.
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    /// Tells the tab which edge its bar is on.
    void setPosition(UxMultiTabBar::UxMultiTabBarPosition pos);
    /// Sets how the tab shows its text.
    void setStyle(UxMultiTabBar::UxMultiTabBarStyle style);
    /// Raises (true) or lowers the tab without emitting clicked().
    void setState(bool state);

protected:
    /// Draws the bevel (when hovered or raised), the icon and the possibly rotated, elided text.
    void paintEvent(QPaintEvent *event) override;

private:
    Q_DECLARE_PRIVATE(UxMultiTabBarTab)
};
