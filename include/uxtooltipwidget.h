#pragma once

#include <tandril_export.h>

#include <QWidget>
#include <memory>

class QWindow;
class UxToolTipWidgetPrivate;

/**
 * A frameless tool-tip window that shows any content widget at a point or below (or beside) a
 * rectangle, and hides itself when the mouse leaves it or its transient parent deactivates.
 *
 * The content widget is borrowed: while shown it is a child of the tool tip, and it goes back
 * to its former parent when the tool tip hides, is given new content or is deleted. A content
 * widget deleted while shown hides the tool tip.
 *
 * @code
 * auto *tip = new UxToolTipWidget(this);
 * tip->showBelow(button->rect().translated(button->mapToGlobal(QPoint(0, 0))), detailsWidget,
 *                window()->windowHandle());
 * @endcode
 */
class TANDRIL_EXPORT UxToolTipWidget : public QWidget
{
    Q_OBJECT
    /// Milliseconds hideLater() waits before hiding (500 by default); below 1 hides at once.
    Q_PROPERTY(int hideDelay READ hideDelay WRITE setHideDelay)

public:
    /// A hidden tool tip.
    explicit UxToolTipWidget(QWidget *parent = nullptr);
    /// Gives the content back to its former parent when both still exist.
    ~UxToolTipWidget() override;

    /**
     * Shows @p content at the global position @p pos, transient for @p transientParent (which
     * may be null). The position (0, 0) shows nothing.
     */
    void showAt(const QPoint &pos, QWidget *content, QWindow *transientParent);
    /**
     * Shows @p content below the global rectangle @p rect, or above it when the screen has no
     * room below, or beside it when it has room neither below nor above; nothing is shown when
     * it fits nowhere. The screen is the one of @p transientParent, or without one the screen
     * under the rectangle.
     */
    void showBelow(const QRect &rect, QWidget *content, QWindow *transientParent);

    /// The hide delay in milliseconds.
    int hideDelay() const;

public Q_SLOTS:
    /// Hides after hideDelay(), or at once when the delay is below 1; nothing when hidden.
    void hideLater();
    /// Sets the hide delay in milliseconds.
    void setHideDelay(int delay);

Q_SIGNALS:
    /// Emitted from the event loop after each hide.
    void hidden();

protected:
    /// Stops a pending hide, or hides at once with a hide delay below 1.
    void enterEvent(QEnterEvent *event) override;
    /// Gives the content back and emits hidden() from the event loop.
    void hideEvent(QHideEvent *event) override;
    /// Hides the tool tip at once.
    void leaveEvent(QEvent *event) override;
    /// Paints the style's tool-tip panel.
    void paintEvent(QPaintEvent *event) override;

private:
    const std::unique_ptr<UxToolTipWidgetPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxToolTipWidget)
};
