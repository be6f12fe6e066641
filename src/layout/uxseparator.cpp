/*
 * A thin sunken line, horizontal or vertical, built on the line shapes of QFrame. The orientation
 * is not stored but read back from the frame shape.
 */
#include "uxseparator.h"

UxSeparator::UxSeparator(QWidget *parent, Qt::WindowFlags f)
    : UxSeparator(Qt::Horizontal, parent, f)
{
}

UxSeparator::UxSeparator(Qt::Orientation orientation, QWidget *parent, Qt::WindowFlags f)
    : QFrame(parent, f)
{
    setLineWidth(1);
    setMidLineWidth(0);
    setOrientation(orientation);
}

UxSeparator::~UxSeparator() = default;

void UxSeparator::setOrientation(Qt::Orientation orientation)
{
    if (orientation == Qt::Vertical) {
        setFrameShape(QFrame::VLine);
        setFrameShadow(QFrame::Sunken);
        // A sunken line of width 1 without a middle line takes two pixels, one dark and one light;
        // the other dimension is left free.
        setMinimumSize(2, 0);
    } else {
        setFrameShape(QFrame::HLine);
        setFrameShadow(QFrame::Sunken);
        setMinimumSize(0, 2);
    }
    updateGeometry();
}

Qt::Orientation UxSeparator::orientation() const
{
    // Shapes other than VLine count as horizontal.
    return (frameStyle() & QFrame::Shape_Mask) == QFrame::VLine ? Qt::Vertical : Qt::Horizontal;
}
