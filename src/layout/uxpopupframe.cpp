/*
 * Shows a framed popup around one main widget, either on its own or modally. exec() calls popup()
 * and then waits in a nested event loop until leaveModality is emitted or the popup is destroyed.
 * close(), the Escape key and a hide of the popup all end in that signal, and the result travels
 * through the private object.
 */
#include "uxpopupframe.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>

class UxPopupFramePrivate
{
    Q_DECLARE_PUBLIC(UxPopupFrame)
public:
    // The toolkit hides a popup when the user clicks outside it; that hide ends a modal run.
    class OutsideClickCatcher : public QObject
    {
    public:
        explicit OutsideClickCatcher(UxPopupFrame *popup)
            : m_popup(popup)
        {
        }

        bool eventFilter(QObject *object, QEvent *event) override
        {
            if (object == m_popup && event->type() == QEvent::Hide)
                Q_EMIT m_popup->leaveModality();
            return false;
        }

    private:
        UxPopupFrame *const m_popup;
    };

    explicit UxPopupFramePrivate(UxPopupFrame *q)
        : q_ptr(q)
        , outsideClickCatcher(new OutsideClickCatcher(q))
    {
        q->installEventFilter(outsideClickCatcher.get());
    }

    UxPopupFrame *const q_ptr;
    int result = 0;
    QWidget *mainWidget = nullptr;
    const std::unique_ptr<OutsideClickCatcher> outsideClickCatcher;
};

UxPopupFrame::UxPopupFrame(QWidget *parent)
    : QFrame(parent, Qt::Popup)
    , d_ptr(new UxPopupFramePrivate(this))
{
    setFrameStyle(QFrame::Box | QFrame::Raised);
    setMidLineWidth(2);
}

UxPopupFrame::~UxPopupFrame()
{
    Q_D(UxPopupFrame);
    // The catcher goes before the widget is hidden by the base destructor.
    removeEventFilter(d->outsideClickCatcher.get());
}

void UxPopupFrame::setMainWidget(QWidget *widget)
{
    Q_D(UxPopupFrame);
    d->mainWidget = widget;
    // The frame is added on both sides: with a frame width of 4, a 200x100 widget gives a 208x108
    // popup. resizeEvent takes the same amount off again.
    if (widget)
        resize(widget->width() + 2 * frameWidth(), widget->height() + 2 * frameWidth());
}

void UxPopupFrame::resizeEvent(QResizeEvent *event)
{
    Q_D(UxPopupFrame);
    Q_UNUSED(event)
    if (d->mainWidget)
        d->mainWidget->setGeometry(frameWidth(), frameWidth(), width() - 2 * frameWidth(), height() - 2 * frameWidth());
}

void UxPopupFrame::popup(const QPoint &pos)
{
    Q_D(UxPopupFrame);
    int x = pos.x();
    int y = pos.y();
    const int w = width();
    const int h = height();
    if (const QScreen *screen = QGuiApplication::screenAt(pos)) {
        const QRect s = screen->geometry();
        // Right and bottom edges are corrected before left and top, so a popup larger than the
        // screen keeps its top left corner visible. On a screen 1920 wide starting at 0, a popup
        // 300 wide asked for at x 1800 moves to 1620. A position outside all screens is used
        // unchanged.
        if (x + w > s.x() + s.width())
            x = s.x() + s.width() - w;
        if (y + h > s.y() + s.height())
            y = s.y() + s.height() - h;
        if (x < s.x())
            x = s.x();
        if (y < s.y())
            y = s.y();
    }
    move(x, y);
    show();
    if (d->mainWidget)
        d->mainWidget->setFocus(Qt::OtherFocusReason);
}

int UxPopupFrame::exec(const QPoint &pos)
{
    Q_D(UxPopupFrame);
    popup(pos);
    repaint();
    // Cleared for each run, so that a popup dismissed by an outside click returns 0 and not the
    // result of an earlier run.
    d->result = 0;
    QEventLoop loop;
    connect(this, &UxPopupFrame::leaveModality, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    // Code run from the nested loop may delete the popup; then there is no result to read.
    QPointer<UxPopupFrame> guard(this);
    loop.exec();
    if (!guard)
        return 0;
    hide();
    return d->result;
}

int UxPopupFrame::exec(int x, int y)
{
    return exec(QPoint(x, y));
}

void UxPopupFrame::close(int r)
{
    Q_D(UxPopupFrame);
    // Stored before the signal, since exec() reads it once the loop has quit.
    d->result = r;
    Q_EMIT leaveModality();
}

void UxPopupFrame::keyPressEvent(QKeyEvent *event)
{
    Q_D(UxPopupFrame);
    if (event->key() == Qt::Key_Escape) {
        d->result = 0;
        Q_EMIT leaveModality();
    }
}

void UxPopupFrame::hideEvent(QHideEvent *event)
{
    QFrame::hideEvent(event);
}
