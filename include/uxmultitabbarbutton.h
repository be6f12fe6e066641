#pragma once

#include <tandril_export.h>

#include <QPushButton>
#include <memory>

class UxMultiTabBarButtonPrivate;

/**
 * A flat push button of a UxMultiTabBar, identified by an integer id. It never takes the
 * keyboard focus and reports every click with its id. Buttons are made by
 * UxMultiTabBar::appendButton(); UxMultiTabBarTab builds on this class.
 */
class TANDRIL_EXPORT UxMultiTabBarButton : public QPushButton
{
    Q_OBJECT

public:
    /// A button showing @p icon and @p text, known by @p id (any value, -1 included).
    UxMultiTabBarButton(const QIcon &icon, const QString &text, int id, QWidget *parent);
    /// A plain button with no icon, no text and id -1, so that Designer can create one.
    explicit UxMultiTabBarButton(QWidget *parent = nullptr);
    ~UxMultiTabBarButton() override;

    /// The id given at construction.
    int id() const;

public Q_SLOTS:
    /// Sets the button's text (QPushButton::setText).
    void setText(const QString &text);

Q_SIGNALS:
    /// Emitted on every click, with the button's id. A handler may delete the button.
    void clicked(int id);

protected Q_SLOTS:
    /// Updates the geometry, then emits clicked(id()).
    virtual void slotClicked();

protected:
    /// For subclasses that extend the private object.
    UxMultiTabBarButton(UxMultiTabBarButtonPrivate &dd, const QIcon &icon, const QString &text, int id,
                        QWidget *parent);
    /// Lets the bar show its separator.
    void showEvent(QShowEvent *event) override;
    /// Lets the bar hide its separator when no button is left visible.
    void hideEvent(QHideEvent *event) override;
    /// Draws a flat push button with the icon and without a menu indicator.
    void paintEvent(QPaintEvent *event) override;

    /// The private object, shared with UxMultiTabBarTab.
    const std::unique_ptr<UxMultiTabBarButtonPrivate> d_ptr;

private:
    friend class UxMultiTabBarButtonPrivate;
    Q_DECLARE_PRIVATE(UxMultiTabBarButton)
};
