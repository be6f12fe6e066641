#pragma once

#include <tandril_export.h>

#include <QtGlobal>

class QObject;
class QWidget;
class QWindow;

/**
 * Associates a background job (any QObject) with the window it works for, and keeps the newest
 * user-interaction time stamp on it, as dynamic properties "widget", "window", "window-id" and
 * "userTimestamp". Every function ignores a null job; the getters then answer null or 0.
 *
 * @code
 * UxJobWidgets::setWindow(copyJob, this);
 * @endcode
 */
namespace UxJobWidgets
{
/// Stores @p widget and its window handle (and the handle's id when there is one) on @p job.
TANDRIL_EXPORT void setWindow(QObject *job, QWidget *widget);
/// The widget stored by setWindow(), null when none is stored or it is gone.
TANDRIL_EXPORT QWidget *window(QObject *job);
/// Stores @p window, and its id when @p window is not null, on @p job.
TANDRIL_EXPORT void setWindowHandle(QObject *job, QWindow *window);
/// The window stored by setWindow() or setWindowHandle(), null when none is stored.
TANDRIL_EXPORT QWindow *windowHandle(QObject *job);
/**
 * Stores @p time as the job's user time stamp when none is stored yet or when it is newer than
 * the stored one, comparing as 32-bit X11 time stamps do (allowing for wrap-around).
 */
TANDRIL_EXPORT void updateUserTimestamp(QObject *job, unsigned long time);
/// The stored user time stamp, 0 when none is stored.
TANDRIL_EXPORT unsigned long userTimestamp(QObject *job);
}
