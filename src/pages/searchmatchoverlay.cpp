/*
 * Paints a translucent highlight over a parent widget or over one tab of a parent tab bar. The
 * constructor places, shows and raises the overlay; after that, show and resize events of the
 * parent, caught by the event filter, queue further calls of updateOverlayGeometry(). A change of
 * the tabs that brings no such event needs a direct call of that method.
 */
#include "searchmatchoverlay_p.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTabBar>

namespace TessaryPrivate
{
SearchMatchOverlay::SearchMatchOverlay(QWidget *parent, int tab)
    : QWidget(parent)
    , m_highlightedTab(tab)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    updateOverlayGeometry();
    if (parent)
        parent->installEventFilter(this);
    show();
    raise();
}

void SearchMatchOverlay::updateOverlayGeometry()
{
    if (m_highlightedTab >= 0) {
        auto *tabBar = qobject_cast<QTabBar *>(parentWidget());
        if (!tabBar) {
            hide();
            return;
        }
        // tabRect() is in the tab bar's coordinates, and so is the geometry of this child widget,
        // so no mapping is needed.
        const QRect tabRect = tabBar->tabRect(m_highlightedTab);
        if (tabRect != geometry())
            setGeometry(tabRect);
    } else if (QWidget *covered = parentWidget()) {
        if (size() != covered->size())
            resize(covered->size());
    }
}

bool SearchMatchOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && (event->type() == QEvent::Show || event->type() == QEvent::Resize)) {
        // Queued, so that the parent has finished laying itself out (tab rectangles included).
        QMetaObject::invokeMethod(
            this, [this] { updateOverlayGeometry(); }, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void SearchMatchOverlay::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    QColor colour = palette().color(QPalette::Active, QPalette::Highlight);
    // Alpha 110 of 255 is about 43% opaque, so the covered widget still shows through.
    colour.setAlpha(110);
    painter.fillRect(rect(), colour);
}
}
