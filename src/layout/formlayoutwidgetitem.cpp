#include "formlayoutwidgetitem.h"

#include <QGuiApplication>
#include <QWidget>

FormLayoutWidgetItem::FormLayoutWidgetItem(QWidget *widget, QFormLayout *formLayout, QFormLayout::ItemRole itemRole,
                                           FormLayoutWidgetItemOwner *owner)
    : QWidgetItem(widget)
    , m_formLayout(formLayout)
    , m_itemRole(itemRole)
    , m_owner(owner)
    , m_lastHintWidth(QWidgetItem::sizeHint().width())
{
}

FormLayoutWidgetItem::~FormLayoutWidgetItem()
{
    if (m_owner)
        m_owner->formItemDestroyed(this);
}

void FormLayoutWidgetItem::setForcedWidth(int width)
{
    m_forcedWidth = width;
}

QSize FormLayoutWidgetItem::withForcedWidth(QSize size) const
{
    if (m_forcedWidth != -1)
        size.setWidth(m_forcedWidth);
    return size;
}

QSize FormLayoutWidgetItem::sizeHint() const
{
    const QSize own = QWidgetItem::sizeHint();
    // The forced width hides a grown label from the form layout, and the label itself keeps its
    // geometry, so no resize would tell the resizer. The layout asks here after every change.
    if (own.width() != m_lastHintWidth) {
        m_lastHintWidth = own.width();
        if (m_owner)
            m_owner->formItemHintChanged();
    }
    return withForcedWidth(own);
}

QSize FormLayoutWidgetItem::minimumSize() const
{
    return withForcedWidth(QWidgetItem::minimumSize());
}

QSize FormLayoutWidgetItem::maximumSize() const
{
    return withForcedWidth(QWidgetItem::maximumSize());
}

void FormLayoutWidgetItem::setGeometry(const QRect &rect)
{
    QRect r = rect;
    if (m_itemRole == QFormLayout::LabelRole && m_formLayout && (m_formLayout->labelAlignment() & Qt::AlignRight)) {
        const int hintWidth = qMin(widget()->sizeHint().width(), r.width());
        const QWidget *parent = m_formLayout->parentWidget();
        const Qt::LayoutDirection direction = parent ? parent->layoutDirection() : QGuiApplication::layoutDirection();
        // The field column lies on the left of a right-to-left form.
        if (direction == Qt::RightToLeft)
            r.setWidth(hintWidth);
        else
            r.setLeft(r.x() + r.width() - hintWidth);
    }
    QWidgetItem::setGeometry(r);
}
