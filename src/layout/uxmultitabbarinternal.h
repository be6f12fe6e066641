/*
 * Declares a frame that finds and removes its tabs by id and keeps one position and one style for
 * the whole row.
 */
#pragma once

#include <uxmultitabbar.h>

#include <QFrame>
#include <QList>

class QBoxLayout;

// The frame that holds a bar's tabs, in a box layout ending with a stretch.
class UxMultiTabBarInternal : public QFrame
{
    Q_OBJECT
public:
    UxMultiTabBarInternal(QWidget *parent, UxMultiTabBar::UxMultiTabBarPosition pos);
    ~UxMultiTabBarInternal() override;

    UxMultiTabBarTab *tab(int id) const;
    void appendTab(const QIcon &icon, int id, const QString &text);
    void removeTab(int id);
    void setPosition(UxMultiTabBar::UxMultiTabBarPosition pos);
    void setStyle(UxMultiTabBar::UxMultiTabBarStyle style);

    // Hides QWidget::layout(), so within this class that getter needs its qualified name.
    QBoxLayout *layout = nullptr;
    QList<UxMultiTabBarTab *> tabs;
    // Has no default, unlike style, so the constructor must set it.
    UxMultiTabBar::UxMultiTabBarPosition position;
    UxMultiTabBar::UxMultiTabBarStyle style = UxMultiTabBar::VSNET;

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
