#include "uxjobwidgets.h"

#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace UxJobWidgets
{
void setWindow(QObject *job, QWidget *widget)
{
    if (!job)
        return;
    job->setProperty("widget", QVariant::fromValue(widget));
    QWindow *handle = widget ? widget->windowHandle() : nullptr;
    job->setProperty("window", QVariant::fromValue(handle));
    if (handle)
        job->setProperty("window-id", QVariant::fromValue(quintptr(handle->winId())));
}

QWidget *window(QObject *job)
{
    return job ? job->property("widget").value<QWidget *>() : nullptr;
}

void setWindowHandle(QObject *job, QWindow *window)
{
    if (!job)
        return;
    job->setProperty("window", QVariant::fromValue(window));
    if (window)
        job->setProperty("window-id", QVariant::fromValue(quintptr(window->winId())));
}

QWindow *windowHandle(QObject *job)
{
    return job ? job->property("window").value<QWindow *>() : nullptr;
}

void updateUserTimestamp(QObject *job, unsigned long time)
{
    if (!job)
        return;
    const unsigned long current = userTimestamp(job);
    // X11 time stamps wrap around: newer means ahead by less than half the 32-bit range.
    if (current == 0 || (time != current && quint32(time - current) <= 0x7ffffffeU))
        job->setProperty("userTimestamp", qulonglong(time));
}

unsigned long userTimestamp(QObject *job)
{
    return job ? static_cast<unsigned long>(job->property("userTimestamp").toULongLong()) : 0;
}
}
