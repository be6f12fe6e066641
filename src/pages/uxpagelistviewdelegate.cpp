#include "uxpagelistviewdelegate_p.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTextLayout>
#include <QtMath>

namespace TessaryPrivate
{
namespace
{
QStyle *styleOf(const QStyleOptionViewItem &option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

int iconSizeOf(const QStyleOptionViewItem &option)
{
    return styleOf(option)->pixelMetric(QStyle::PM_IconViewIconSize, nullptr, option.widget);
}

// Breaks the text into lines of the given width; returns the width the text really takes.
int wrapText(QTextLayout &layout, int lineWidth)
{
    qreal height = 0;
    qreal widest = 0;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0, height));
        height += line.height();
        widest = qMax(widest, line.naturalTextWidth() + 0.5);
    }
    layout.endLayout();
    return qRound(widest);
}

// A name longer than three lines' worth is elided, so that one endless word cannot make the
// navigation wider than the screen.
void prepareLayout(QTextLayout &layout, const QString &text, const QFont &font, int lineWidth)
{
    layout.setText(QFontMetrics(font).elidedText(text, Qt::ElideRight, 3 * lineWidth));
    layout.setFont(font);
    QTextOption textOption(Qt::AlignHCenter);
    textOption.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(textOption);
}
}

UxPageListViewDelegate::UxPageListViewDelegate(QObject *parent)
    : QAbstractItemDelegate(parent)
{
}

void UxPageListViewDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    if (!index.isValid())
        return;
    if (index.model() != m_model)
        watchModel(index.model());

    QStyleOptionViewItem opt(option);
    opt.showDecorationSelected = true;
    QStyle *style = styleOf(option);
    const int iconSize = iconSizeOf(option);

    const QString text = index.data(Qt::DisplayRole).toString();
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();

    const bool selected = option.state & QStyle::State_Selected;
    const bool active = option.state & QStyle::State_Active;
    const bool enabled = option.state & QStyle::State_Enabled;
    const QIcon::Mode mode = selected && active ? QIcon::Selected : QIcon::Normal;
    const QPixmap pixmap = icon.pixmap(QSize(iconSize, iconSize), mode, QIcon::Off);
    const int wp = int(pixmap.width() / pixmap.devicePixelRatio());
    const int hp = int(pixmap.height() / pixmap.devicePixelRatio());

    const int lineWidth = qMax(3 * wp, 8 * QFontMetrics(opt.font).height());

    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, opt.widget);

    const QPen previousPen = painter->pen();
    const QPalette::ColorGroup group = enabled ? (active ? QPalette::Active : QPalette::Inactive) : QPalette::Disabled;
    painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));

    const QRect &rect = option.rect;
    painter->drawPixmap(rect.x() + rect.width() / 2 - wp / 2, rect.y() + 5, pixmap);
    if (!text.isEmpty())
        nameLayout(index, text, opt.font, lineWidth)
            .draw(painter, QPointF(rect.x() + rect.width() / 2 - lineWidth / 2, rect.y() + hp + 7));
    painter->setPen(previousPen);

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focusOption;
        focusOption.QStyleOption::operator=(option);
        focusOption.rect = option.rect;
        focusOption.state |= QStyle::State_KeyboardFocusChange;
        focusOption.backgroundColor = option.palette.color(enabled ? QPalette::Active : QPalette::Disabled,
                                                           selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focusOption, painter, option.widget);
    }
}

QSize UxPageListViewDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!index.isValid())
        return QSize(0, 0);
    if (index.model() != m_model)
        watchModel(index.model());
    if (option.font != m_sizesFont) {
        m_sizes.clear();
        m_sizesFont = option.font;
    }
    const auto cached = m_sizes.constFind(index);
    if (cached != m_sizes.constEnd())
        return cached.value();
    const QSize size = computeSizeHint(option, index);
    m_sizes.insert(index, size);
    return size;
}

void UxPageListViewDelegate::clearCaches() const
{
    m_sizes.clear();
    m_nameLayouts.clear();
}

const QTextLayout &UxPageListViewDelegate::nameLayout(const QModelIndex &index, const QString &text, const QFont &font,
                                                      int lineWidth) const
{
    std::shared_ptr<NameLayout> &cached = m_nameLayouts[QPersistentModelIndex(index)];
    if (!cached || cached->lineWidth != lineWidth || cached->text != text || cached->font != font) {
        cached = std::make_shared<NameLayout>();
        cached->text = text;
        cached->font = font;
        cached->lineWidth = lineWidth;
        prepareLayout(cached->layout, text, font, lineWidth);
        wrapText(cached->layout, lineWidth);
    }
    return cached->layout;
}

void UxPageListViewDelegate::watchModel(const QAbstractItemModel *model) const
{
    for (const QMetaObject::Connection &connection : std::as_const(m_modelConnections))
        QObject::disconnect(connection);
    m_modelConnections.clear();
    clearCaches();
    m_model = model;
    if (!model)
        return;
    const auto forget = [this] { clearCaches(); };
    m_modelConnections << connect(model, &QAbstractItemModel::dataChanged, this, forget)
                       << connect(model, &QAbstractItemModel::layoutChanged, this, forget)
                       << connect(model, &QAbstractItemModel::modelReset, this, forget)
                       << connect(model, &QAbstractItemModel::rowsRemoved, this, forget)
                       << connect(model, &QAbstractItemModel::rowsInserted, this, forget);
}

QSize UxPageListViewDelegate::computeSizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int iconSize = iconSizeOf(option);
    const QString text = index.data(Qt::DisplayRole).toString();
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    const QPixmap pixmap = icon.pixmap(QSize(iconSize, iconSize), QIcon::Normal, QIcon::Off);
    int wp = int(pixmap.width() / pixmap.devicePixelRatio());
    int hp = int(pixmap.height() / pixmap.devicePixelRatio());
    // A page without icon keeps the room of one, so that all entries line up.
    if (hp == 0) {
        wp = iconSize;
        hp = iconSize;
    }

    const int fontHeight = option.fontMetrics.height();
    const int lineWidth = qMax(3 * wp, 8 * fontHeight);
    QTextLayout layout;
    prepareLayout(layout, text, option.font, lineWidth);
    const int textWidth = wrapText(layout, lineWidth);
    const int textHeight = qCeil(layout.boundingRect().height());

    return QSize(qMax(wp, textWidth) + fontHeight, hp + (text.isEmpty() ? 0 : textHeight + 10));
}
}
