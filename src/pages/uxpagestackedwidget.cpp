/*
 * Applies a stored floor to the page stack's minimum size hint.
 */
#include "uxpagestackedwidget_p.h"

namespace TessaryPrivate
{
UxPageStackedWidget::UxPageStackedWidget(QWidget *parent)
    : QStackedWidget(parent)
{
}

void UxPageStackedWidget::setStoredMinimumSize(const QSize &size)
{
    m_storedMinimumSize = size;
    // Makes the parent layout ask for the hint again.
    updateGeometry();
}

QSize UxPageStackedWidget::minimumSizeHint() const
{
    return QStackedWidget::minimumSizeHint().expandedTo(m_storedMinimumSize);
}
}
