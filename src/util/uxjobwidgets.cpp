#include "uxjobwidgets.h"

#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace
{
// A job often outlives the window it was started from: the stored pointer is cleared when the
// object it points to goes, so that the getters never hand out a dangling pointer.
template<typename T>
const void *storedPointer(const QVariant &value)
{
    // Compared without casting: the object may be half destroyed already.
    if (value.metaType() != QMetaType::fromType<T *>())
        return nullptr;
    return *static_cast<T *const *>(value.constData());
}

template<typename T>
void clearWhenDestroyed(QObject *job, const char *name, T *object)
{
    if (!object)
        return;
    QObject::connect(object, &QObject::destroyed, job, [job, name, object] {
        if (storedPointer<T>(job->property(name)) == object)
            job->setProperty(name, QVariant::fromValue<T *>(nullptr));
    });
}

void storeWindow(QObject *job, QWindow *handle)
{
    job->setProperty("window", QVariant::fromValue(handle));
    if (handle) {
        job->setProperty("window-id", QVariant::fromValue(quintptr(handle->winId())));
        clearWhenDestroyed(job, "window", handle);
    }
}
}

namespace UxJobWidgets
{
void setWindow(QObject *job, QWidget *widget)
{
    if (!job)
        return;
    job->setProperty("widget", QVariant::fromValue(widget));
    clearWhenDestroyed(job, "widget", widget);
    storeWindow(job, widget ? widget->windowHandle() : nullptr);
}

QWidget *window(QObject *job)
{
    return job ? job->property("widget").value<QWidget *>() : nullptr;
}

void setWindowHandle(QObject *job, QWindow *window)
{
    if (!job)
        return;
    storeWindow(job, window);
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
