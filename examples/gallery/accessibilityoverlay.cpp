/*
 * Finds the Ux widgets below the watched widget, asks Qt's accessibility layer for their roles and
 * names, and paints these as tags. Painting and describe() share taggedWidgets() and tagText(),
 * though a painted tag may be shortened. Nothing is cached between paints, so a plain repaint from
 * the timer picks up changed names. An event filter on the watched widget keeps the overlay at its
 * size and on top.
 */
#include "accessibilityoverlay.h"

#include <QAccessible>
#include <QEvent>
#include <QMetaEnum>
#include <QPainter>
#include <QTimer>

namespace
{
// Gives text such as "CheckBox: Gift wrapping", or an empty string when the widget has no
// accessible interface. Line breaks become spaces because the tag is measured and drawn as one
// line.
QString tagText(QWidget *widget)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    if (!iface)
        return QString();
    const QString role = QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(iface->role()));
    QString name = iface->text(QAccessible::Name);
    name.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (name.isEmpty())
        name = QStringLiteral("(no name)");
    return role + QStringLiteral(": ") + name;
}
}

AccessibilityOverlay::AccessibilityOverlay(QWidget *watched)
    : QWidget(watched)
    , m_watched(watched)
    , m_refresh(new QTimer(this))
{
    setObjectName(QStringLiteral("accessibilityOverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    watched->installEventFilter(this);
    setGeometry(watched->rect());
    raise();
    // Names follow the widgets' state (a box unfolded, a bar's text changed): repaint now and then.
    m_refresh->setInterval(500);
    connect(m_refresh, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    m_refresh->start();
}

QList<QWidget *> AccessibilityOverlay::taggedWidgets() const
{
    QList<QWidget *> result;
    const QList<QWidget *> all = m_watched->findChildren<QWidget *>();
    for (QWidget *widget : all) {
        // isVisibleTo() asks whether the widget would show if the watched widget did, so the list
        // is also right before the window opens.
        if (widget == this || !widget->isVisibleTo(m_watched))
            continue;
        // Looks at the widget's own class, not its bases: a subclass whose name doesn't start with
        // Ux gets no tag.
        if (QByteArray(widget->metaObject()->className()).startsWith("Ux"))
            result.append(widget);
    }
    return result;
}

QStringList AccessibilityOverlay::describe() const
{
    QStringList lines;
    const QList<QWidget *> widgets = taggedWidgets();
    for (QWidget *widget : widgets)
        lines.append(QString::fromLatin1(widget->metaObject()->className()) + QStringLiteral(": ") + tagText(widget));
    return lines;
}

bool AccessibilityOverlay::eventFilter(QObject *object, QEvent *event)
{
    // A new child is stacked above its siblings, the overlay included, so the overlay has to be
    // raised again. The events are only observed and still reach the watched widget.
    if (object == m_watched) {
        if (event->type() == QEvent::Resize)
            setGeometry(m_watched->rect());
        else if (event->type() == QEvent::ChildAdded)
            raise();
    }
    return QWidget::eventFilter(object, event);
}

void AccessibilityOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QFont font = this->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const QList<QWidget *> widgets = taggedWidgets();
    for (QWidget *widget : widgets) {
        // Narrow widgets still get 80 pixels of text: one 30 wide is given 80, one 200 wide is
        // given 200.
        const QString text = metrics.elidedText(tagText(widget), Qt::ElideRight, qMax(80, widget->width()));
        QRect tag(QPoint(0, 0), metrics.size(Qt::TextSingleLine, text) + QSize(8, 4));
        // At the widget's top corner on the reading side, kept inside the overlay.
        const QPoint origin = widget->mapTo(m_watched, QPoint(0, 0));
        // QRect's right edge is inclusive, hence the minus one: a widget at x 100 with width 50
        // ends at 149.
        if (layoutDirection() == Qt::RightToLeft)
            tag.moveTopRight(origin + QPoint(widget->width() - 1, 0));
        else
            tag.moveTopLeft(origin);
        // With an overlay 300 wide and a tag 90 wide, left stays within 0 to 210. The qMax() keeps
        // the upper limit from going below zero when the tag is larger than the overlay.
        tag.moveLeft(qBound(0, tag.left(), qMax(0, width() - tag.width())));
        tag.moveTop(qBound(0, tag.top(), qMax(0, height() - tag.height())));
        painter.setPen(QColor(120, 90, 0));
        painter.setBrush(QColor(255, 236, 140, 230));
        painter.drawRoundedRect(tag, 3, 3);
        painter.setPen(Qt::black);
        painter.drawText(tag, Qt::AlignCenter, text);
    }
}
