#pragma once

#include <tandril_export.h>

#include <QIcon>
#include <QString>
#include <QWidget>
#include <memory>

class QMenu;
class UxMultiTabBarButton;
class UxMultiTabBarTab;
class UxMultiTabBarPrivate;

/**
 * A strip of tabs along one edge of a main window, used to switch side panels on and off.
 *
 * Each tab is a checkable button with an icon and a text; on a vertical bar (Left, Right) the
 * text is drawn rotated. Plain icon buttons, optionally with a drop-down menu, can be placed at
 * the start of the bar, separated from the tabs by a sunken line. Tabs and buttons are known by
 * integer ids chosen by the application; ids are not checked for uniqueness, and every lookup
 * acts on the first match. The bar only reports clicks: what a raised (checked) tab means is the
 * application's business.
 *
 * @code
 * auto *bar = new UxMultiTabBar(UxMultiTabBar::Left, window);
 * bar->appendTab(QIcon::fromTheme(QStringLiteral("folder")), 1, tr("Files"));
 * connect(bar->tab(1), &UxMultiTabBarTab::clicked, panel, [bar, panel](int id) {
 *     panel->setVisible(bar->isTabRaised(id));
 * });
 * @endcode
 */
class TANDRIL_EXPORT UxMultiTabBar : public QWidget
{
    Q_OBJECT
    /// How tabs show their text; `VSNET` by default.
    Q_PROPERTY(UxMultiTabBarStyle tabStyle READ tabStyle WRITE setStyle STORED true DESIGNABLE true)
    /// The edge the bar sits on; it decides how tabs are drawn, not the bar's orientation.
    Q_PROPERTY(UxMultiTabBarPosition position READ position WRITE setPosition)

public:
    /// The edge of the window the bar belongs to. Left and Right make a vertical bar.
    enum UxMultiTabBarPosition {
        Left = 0, ///< Vertical bar; tab texts read upwards in a left-to-right layout.
        Right = 1, ///< Vertical bar; tab texts read downwards in a left-to-right layout.
        Top = 2, ///< Horizontal bar.
        Bottom = 3, ///< Horizontal bar.
    };
    Q_ENUM(UxMultiTabBarPosition)

    /// How tabs show their text.
    enum UxMultiTabBarStyle {
        VSNET = 0, ///< Only raised tabs show their text; lowered tabs show their icon alone.
        ORIN3ICON = 2, ///< Every tab shows its icon and its text.
        STYLELAST = 0xffff, ///< End marker, not a style.
    };
    Q_ENUM(UxMultiTabBarStyle)

    /// A vertical bar for the left edge.
    explicit UxMultiTabBar(QWidget *parent = nullptr);
    /**
     * A bar for the edge @p pos. The orientation (vertical for Left and Right, horizontal for
     * Top and Bottom) is fixed here; a later setPosition() changes only how tabs are drawn.
     */
    explicit UxMultiTabBar(UxMultiTabBarPosition pos, QWidget *parent = nullptr);
    /// Deletes the buttons and the tabs.
    ~UxMultiTabBar() override;

    /**
     * Adds an icon-only button at the start of the bar (later buttons come first) and shows the
     * separator. @p menu, if any, becomes the button's drop-down menu and is not owned. @p text
     * is not displayed; it names the button for screen readers. Always returns 0.
     */
    int appendButton(const QIcon &icon, int id = -1, QMenu *menu = nullptr, const QString &text = QString());
    /// Deletes (later) the first button with @p id; the separator hides with the last button. Unknown ids do nothing.
    void removeButton(int id);

    /// Adds a lowered tab at the end of the bar, with @p text as its tool tip too. Always returns 0.
    int appendTab(const QIcon &icon, int id = -1, const QString &text = QString());
    /**
     * Deletes the first tab with @p id at once. Unknown ids do nothing. Called from the tab's
     * own `clicked` signal, the tab is deleted once its click handling has finished instead.
     */
    void removeTab(int id);
    /// Raises (checks) or lowers the first tab with @p id; unknown ids do nothing.
    void setTab(int id, bool state);
    /// Whether the first tab with @p id is raised; false for unknown ids.
    bool isTabRaised(int id) const;

    /// The first button with @p id, or null.
    UxMultiTabBarButton *button(int id) const;
    /// The first tab with @p id, or null.
    UxMultiTabBarTab *tab(int id) const;

    /// Sets how every tab shows its text; a value other than `VSNET` or `ORIN3ICON` acts as `VSNET`.
    void setStyle(UxMultiTabBarStyle style);
    /// How tabs show their text.
    UxMultiTabBarStyle tabStyle() const;

    /// Tells the bar and every tab which edge they are on (see the class comment).
    void setPosition(UxMultiTabBarPosition pos);
    /// The edge given at construction or by the last setPosition().
    UxMultiTabBarPosition position() const;

protected:
    /// Called when the font changes: the size hints follow.
    virtual void fontChange(const QFont &oldFont);
    /// Draws the style's plain widget background.
    void paintEvent(QPaintEvent *event) override;
    /// Forwards font changes to fontChange().
    void changeEvent(QEvent *event) override;
    /// Shows the separator while any button is visible, hides it otherwise.
    void updateSeparator();

private:
    friend class UxMultiTabBarButton;
    const std::unique_ptr<UxMultiTabBarPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxMultiTabBar)
};
