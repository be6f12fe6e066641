/*
 * Draws a row in three layers whose order matters: the style's item panel, the colour swatch, then
 * the text. While painting, it keeps track of the colour that lies behind the text, so that the
 * last layer can pick a readable pen. The size hint is matched to the margins used for the swatch.
 */
#include "uxcolorcombodelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>

UxColorComboDelegate::UxColorComboDelegate(QObject *parent)
    : QAbstractItemDelegate(parent)
{
}

UxColorComboDelegate::~UxColorComboDelegate() = default;

void UxColorComboDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QVariant background = index.data(Qt::BackgroundRole);
    QBrush backgroundBrush;
    // The background role may hold a brush or a plain colour. Any other type leaves the default
    // brush, whose style is NoBrush and so counts as no background.
    if (background.userType() == QMetaType::QBrush)
        backgroundBrush = background.value<QBrush>();
    else if (background.userType() == QMetaType::QColor)
        backgroundBrush = QBrush(background.value<QColor>());
    bool hasBackground = backgroundBrush.style() != Qt::NoBrush;

    const bool selected = option.state & QStyle::State_Selected;
    QColor innerColor = option.palette.color(selected ? QPalette::Highlight : QPalette::Base);

    QStyleOptionViewItem panel(option);
    panel.showDecorationSelected = true;
    // The option may come without a widget, in which case the application's style draws the panel.
    QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &panel, painter, option.widget);

    const QVariant colorData = index.data(ColorRole);
    if (colorData.userType() == QMetaType::QColor) {
        const QColor color = colorData.value<QColor>();
        if (color.isValid()) {
            innerColor = color;
            // The painter is shared with the rows that follow, so pen, brush and antialiasing are
            // put back afterwards.
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(Qt::transparent);
            painter->setBrush(color);
            painter->drawRoundedRect(QRectF(option.rect.adjusted(3, 3, -3, -3)), 2.0, 2.0);
            painter->restore();
            hasBackground = true;
        }
    }

    const QVariant display = index.data(Qt::DisplayRole);
    if (display.userType() == QMetaType::QString) {
        QColor textColor;
        // value() is the largest of the red, green and blue components. Pure red gives 255 and
        // black text, while (128, 0, 0) gives 128, which is not above the limit, and white text.
        if (hasBackground)
            textColor = innerColor.value() > 128 ? QColor(Qt::black) : QColor(Qt::white);
        else
            textColor = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        painter->save();
        painter->setPen(textColor);
        painter->drawText(QRectF(option.rect.adjusted(4, 4, -4, -4)), display.toString(), QTextOption());
        painter->restore();
    }
}

QSize UxColorComboDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // The 6 extra pixels match the swatch's inset of 3 at top and bottom, leaving it as tall as
    // the font. The width is fixed and does not depend on the text.
    return QSize(100, option.fontMetrics.height() + 6);
}
