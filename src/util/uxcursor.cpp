/*
 * Blanks the mouse cursor over a registered widget while the user types or leaves the mouse idle,
 * and brings it back on mouse, focus or window activity. One global object keeps a table of
 * filters and the common delay; a scroll area and its viewport are two keys for the same filter.
 * Events reach the filter either because it is installed on the widget or because the caller
 * passes them to UxCursor::autoHideEventFilter. The entry is made by setAutoHideCursor and ends
 * when hiding is turned off or the widget is destroyed.
 */
#include "uxcursor.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// Watches one widget (and the viewport of a scroll area) and blanks the cursor while typing.
class UxCursorPrivateAutoHideEventFilter : public QObject
{
    Q_OBJECT
public:
    explicit UxCursorPrivateAutoHideEventFilter(QWidget *widget);
    ~UxCursorPrivateAutoHideEventFilter() override;

    bool eventFilter(QObject *watched, QEvent *event) override;
    // The widget is being destroyed: never touch it again.
    void resetWidget() { m_widget = nullptr; }

public Q_SLOTS:
    void hideCursor();
    void unhideCursor();

private:
    QWidget *cursorWidget() const;

    QTimer m_autoHideTimer;
    // Not owned. Null once the widget is being destroyed, which the methods check before they use
    // it.
    QWidget *m_widget;
    bool m_wasMouseTracking;
    bool m_isCursorHidden = false;
    // Tells a cursor set on the widget itself from one inherited from its parent, so that
    // unhideCursor can restore the right kind.
    bool m_isOwnCursor = false;
    QCursor m_oldCursor;
};

class UxCursorPrivate : public QObject
{
    Q_OBJECT
public:
    void setAutoHideCursor(QWidget *widget, bool enable, bool customEventFilter);

    int hideCursorDelay = 5000;
    const bool enabled = true;
    // The filters have no parent object: the widget's entry stands for ownership, and whoever
    // takes it out deletes the filter. A viewport's entry is only a second way to find it.
    QHash<QObject *, UxCursorPrivateAutoHideEventFilter *> filters;

public Q_SLOTS:
    void slotViewportDestroyed(QObject *viewport);
    void slotWidgetDestroyed(QObject *widget);
};

Q_GLOBAL_STATIC(UxCursorPrivate, cursorPrivate)

UxCursorPrivateAutoHideEventFilter::UxCursorPrivateAutoHideEventFilter(QWidget *widget)
    : m_widget(widget)
{
    m_autoHideTimer.setSingleShot(true);
    connect(&m_autoHideTimer, &QTimer::timeout, this, &UxCursorPrivateAutoHideEventFilter::hideCursor);
    QWidget *shown = cursorWidget();
    m_wasMouseTracking = shown->hasMouseTracking();
    // Without tracking, moves arrive only while a button is held, and simply moving the mouse
    // would not bring the cursor back.
    shown->setMouseTracking(true);
}

UxCursorPrivateAutoHideEventFilter::~UxCursorPrivateAutoHideEventFilter()
{
    // After resetWidget there is nothing to restore, and cursorWidget must not be called on a half
    // destroyed widget.
    if (m_widget)
        cursorWidget()->setMouseTracking(m_wasMouseTracking);
}

// A scroll area shows its contents in the viewport, so the cursor and the mouse tracking have to
// be set there.
QWidget *UxCursorPrivateAutoHideEventFilter::cursorWidget() const
{
    if (auto *area = qobject_cast<QAbstractScrollArea *>(m_widget))
        return area->viewport();
    return m_widget;
}

// Returns false in every case: the filter only observes, and the widget still gets its events.
bool UxCursorPrivateAutoHideEventFilter::eventFilter(QObject *, QEvent *event)
{
    if (!m_widget)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::FocusIn:
    case QEvent::Enter:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Wheel:
        unhideCursor();
        // The timer must be started after unhideCursor, which stops it. Each event starts the full
        // delay afresh, and a widget without focus gets no idle hiding.
        if (m_widget->hasFocus())
            m_autoHideTimer.start(cursorPrivate()->hideCursorDelay);
        break;
    case QEvent::FocusOut:
    case QEvent::Leave:
    case QEvent::WindowDeactivate:
        unhideCursor();
        break;
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        hideCursor();
        break;
    default:
        break;
    }
    return false;
}

void UxCursorPrivateAutoHideEventFilter::hideCursor()
{
    m_autoHideTimer.stop();
    // The flag also protects m_oldCursor: a second key press would otherwise save the blank cursor
    // as the one to restore.
    if (m_isCursorHidden || !m_widget)
        return;
    m_isCursorHidden = true;
    QWidget *shown = cursorWidget();
    m_isOwnCursor = shown->testAttribute(Qt::WA_SetCursor);
    if (m_isOwnCursor)
        m_oldCursor = shown->cursor();
    shown->setCursor(QCursor(Qt::BlankCursor));
}

void UxCursorPrivateAutoHideEventFilter::unhideCursor()
{
    // Stopped before the early return, so that a pending hide is cancelled even while the cursor
    // is still visible.
    m_autoHideTimer.stop();
    if (!m_isCursorHidden || !m_widget)
        return;
    m_isCursorHidden = false;
    QWidget *shown = cursorWidget();
    // The application may have set a cursor of its own meanwhile: leave that one alone.
    if (shown->cursor().shape() != Qt::BlankCursor)
        return;
    if (m_isOwnCursor)
        shown->setCursor(m_oldCursor);
    else
        shown->unsetCursor();
}

void UxCursorPrivate::setAutoHideCursor(QWidget *widget, bool enable, bool customEventFilter)
{
    if (!widget || !enabled)
        return;
    QWidget *viewport = nullptr;
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget))
        viewport = area->viewport();

    if (!enable) {
        UxCursorPrivateAutoHideEventFilter *filter = filters.take(widget);
        if (!filter)
            return;
        widget->removeEventFilter(filter);
        if (viewport) {
            filters.remove(viewport);
            // Without the disconnects, turning hiding on again for the same widget would connect
            // the slots a second time.
            disconnect(viewport, &QObject::destroyed, this, &UxCursorPrivate::slotViewportDestroyed);
            viewport->removeEventFilter(filter);
        }
        delete filter;
        disconnect(widget, &QObject::destroyed, this, &UxCursorPrivate::slotWidgetDestroyed);
        return;
    }

    // A second call for a registered widget changes nothing, not even the choice of
    // customEventFilter.
    if (filters.contains(widget))
        return;
    auto *filter = new UxCursorPrivateAutoHideEventFilter(widget);
    filters.insert(widget, filter);
    if (viewport) {
        filters.insert(viewport, filter);
        connect(viewport, &QObject::destroyed, this, &UxCursorPrivate::slotViewportDestroyed);
    }
    if (!customEventFilter) {
        widget->installEventFilter(filter);
        if (viewport)
            viewport->installEventFilter(filter);
    }
    connect(widget, &QObject::destroyed, this, &UxCursorPrivate::slotWidgetDestroyed);
}

void UxCursorPrivate::slotViewportDestroyed(QObject *viewport)
{
    // Drops only the key. The filter lives on under the widget's own entry.
    filters.remove(viewport);
}

void UxCursorPrivate::slotWidgetDestroyed(QObject *widget)
{
    UxCursorPrivateAutoHideEventFilter *filter = filters.take(widget);
    if (!filter)
        return;
    // A viewport still in the table would otherwise point at the deleted filter.
    for (auto it = filters.begin(); it != filters.end();) {
        if (it.value() == filter)
            it = filters.erase(it);
        else
            ++it;
    }
    // Must come before the delete, because the filter's destructor would otherwise reach for the
    // widget.
    filter->resetWidget();
    delete filter;
}

void UxCursor::setAutoHideCursor(QWidget *widget, bool enable, bool customEventFilter)
{
    cursorPrivate()->setAutoHideCursor(widget, enable, customEventFilter);
}

bool UxCursor::autoHideEventFilter(QObject *object, QEvent *event)
{
    if (!object || !event || event->type() == QEvent::ChildAdded)
        return false;
    // An object that was not registered gives a null filter, and its event is passed on.
    UxCursorPrivateAutoHideEventFilter *filter = cursorPrivate()->filters.value(object);
    return filter ? filter->eventFilter(object, event) : false;
}

void UxCursor::setHideCursorDelay(int ms)
{
    // Read each time a timer is started, so a timer already running keeps its old delay.
    cursorPrivate()->hideCursorDelay = ms;
}

int UxCursor::hideCursorDelay()
{
    return cursorPrivate()->hideCursorDelay;
}

#include "uxcursor.moc"
