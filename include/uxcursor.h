#pragma once

#include <tandril_export.h>

class QEvent;
class QObject;
class QWidget;

/**
 * Hides the mouse cursor over a widget while the user types and shows it again on mouse activity.
 *
 * A key press over a watched widget blanks the cursor; moving, clicking or scrolling brings it
 * back, and while the widget keeps the keyboard focus the cursor hides again after
 * hideCursorDelay() milliseconds without mouse activity. For a scroll area the cursor of its
 * viewport is the one hidden. A cursor the application sets while it is hidden is left alone.
 *
 * @code
 * UxCursor::setAutoHideCursor(textView, true);
 * @endcode
 */
class TANDRIL_EXPORT UxCursor
{
public:
    /**
     * Turns cursor auto-hiding on or off for @p widget. Enabling twice keeps one watcher;
     * disabling a widget that is not watched does nothing; a null widget is ignored. With
     * @p customEventFilter true nothing is installed on the widget: the application forwards its
     * events through autoHideEventFilter() from a filter of its own.
     */
    static void setAutoHideCursor(QWidget *widget, bool enable, bool customEventFilter = false);

    /**
     * Feeds @p event of a watched @p object to its auto-hide watcher, for applications that
     * enabled auto-hiding with a custom event filter. Returns the watcher's answer, which is always
     * false (events are never consumed), and false for objects that are not watched.
     */
    static bool autoHideEventFilter(QObject *object, QEvent *event);

    /// Process-wide delay in ms after which a focused widget hides the cursor again; default 5000.
    static void setHideCursorDelay(int ms);
    /// The delay set by setHideCursorDelay(), 5000 by default.
    static int hideCursorDelay();

private:
    /// Only static members: never constructed.
    UxCursor() = delete;
};
