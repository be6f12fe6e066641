#pragma once

#include <tandril_export.h>

#include <uxtoggleaction.h>

class UxToggleFullScreenActionPrivate;

/**
 * A toggle action for a window's full-screen mode ("F&ull Screen Mode"). It keeps its checked
 * state in step with the window, but does not change the window by itself: connect its
 * toggled() signal to setFullScreen().
 * @code
 * auto *fullScreen = new UxToggleFullScreenAction(window, this);
 * connect(fullScreen, &QAction::toggled, window,
 *         [window](bool on) { UxToggleFullScreenAction::setFullScreen(window, on); });
 * @endcode
 */
class TANDRIL_EXPORT UxToggleFullScreenAction : public UxToggleAction
{
    Q_OBJECT

public:
    /// An action that watches no window yet.
    explicit UxToggleFullScreenAction(QObject *parent);
    /// An action that watches @p window.
    UxToggleFullScreenAction(QWidget *window, QObject *parent);
    ~UxToggleFullScreenAction() override;

    /// Watches @p window (null: none) instead of the previous one.
    void setWindow(QWidget *window);

    /// Sets or clears Qt::WindowFullScreen in @p window's state; a null window is ignored.
    static void setFullScreen(QWidget *window, bool set);

protected:
    /// Triggers the action when the watched window enters or leaves full screen by other means.
    bool eventFilter(QObject *watched, QEvent *event) override;

protected Q_SLOTS:
    /// The toggle action's look swap.
    void slotToggled(bool checked) override;

private:
    Q_DECLARE_PRIVATE(UxToggleFullScreenAction)
};
