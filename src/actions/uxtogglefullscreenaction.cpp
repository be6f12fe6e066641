/*
 * Keeps a checkable action in step with the full-screen state of a window. The action installs
 * itself as an event filter on the window and triggers itself when a state change leaves the two
 * disagreeing. Toggling does not itself alter the window; the setFullScreen helper does that.
 */
#include "uxtogglefullscreenaction.h"

#include "actions/uxtoggleaction_p.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

class UxToggleFullScreenActionPrivate : public UxToggleActionPrivate
{
    Q_DECLARE_PUBLIC(UxToggleFullScreenAction)
public:
    explicit UxToggleFullScreenActionPrivate(UxToggleFullScreenAction *q)
        : UxToggleActionPrivate(q)
    {
    }

    void init();

    // Guarded: a window deleted before the action must not be touched again.
    QPointer<QWidget> window;
};

void UxToggleFullScreenActionPrivate::init()
{
    Q_Q(UxToggleFullScreenAction);
    q->setText(UxToggleFullScreenAction::tr("F&ull Screen Mode", "@action:inmenu"));
    q->setIconText(UxToggleFullScreenAction::tr("Full Screen", "@action:intoolbar"));
    q->setToolTip(UxToggleFullScreenAction::tr("Display the window in full screen", "@info:tooltip"));
    q->setIcon(QIcon::fromTheme(QStringLiteral("view-fullscreen")));
}

UxToggleFullScreenAction::UxToggleFullScreenAction(QObject *parent)
    : UxToggleAction(*new UxToggleFullScreenActionPrivate(this), parent)
{
    Q_D(UxToggleFullScreenAction);
    // Has to wait until here: the private object is created before the QAction base is
    // constructed, so its own constructor could not set texts yet.
    d->init();
}

UxToggleFullScreenAction::UxToggleFullScreenAction(QWidget *window, QObject *parent)
    : UxToggleFullScreenAction(parent)
{
    setWindow(window);
}

UxToggleFullScreenAction::~UxToggleFullScreenAction()
{
    Q_D(UxToggleFullScreenAction);
    if (d->window)
        d->window->removeEventFilter(this);
}

void UxToggleFullScreenAction::setWindow(QWidget *window)
{
    Q_D(UxToggleFullScreenAction);
    // The previous window must stop sending its events here before it is forgotten. A null window
    // just detaches the action.
    if (d->window)
        d->window->removeEventFilter(this);
    d->window = window;
    if (window)
        window->installEventFilter(this);
}

void UxToggleFullScreenAction::setFullScreen(QWidget *window, bool set)
{
    if (!window)
        return;
    // Touches the full-screen bit alone, so a maximized window is still maximized after leaving
    // full screen.
    if (set)
        window->setWindowState(window->windowState() | Qt::WindowFullScreen);
    else
        window->setWindowState(window->windowState() & ~Qt::WindowFullScreen);
}

bool UxToggleFullScreenAction::eventFilter(QObject *watched, QEvent *event)
{
    Q_D(UxToggleFullScreenAction);
    // If the window leaves full screen by other means while the action is checked, false differs
    // from true and the action unchecks. When both already agree nothing happens, which stops a
    // loop. Activating, unlike setChecked, also emits triggered.
    if (watched == d->window && event->type() == QEvent::WindowStateChange && d->window->isFullScreen() != isChecked())
        activate(QAction::Trigger);
    return false;
}

void UxToggleFullScreenAction::slotToggled(bool checked)
{
    UxToggleAction::slotToggled(checked);
}
