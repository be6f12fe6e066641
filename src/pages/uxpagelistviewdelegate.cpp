/*
 * Lays out, measures and paints page entries, each an icon with a centred name beneath it.
 * Painting and measuring share the same helpers for eliding and line breaking, so the lines drawn
 * follow the same rules as the lines measured. Sizes and finished text layouts are kept in two
 * caches that belong to a single font. Whichever of sizeHint() and nameLayout() first meets
 * another font empties both caches before using them.
 */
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
    // Lines stack from y = 0. A line has its height and natural width only after setLineWidth()
    // has broken the text, so that call comes first. createLine() returns an invalid line once the
    // text is used up.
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
        // The extra 0.5 makes the final qRound() round up in nearly all cases, so the width is not
        // too small for the text: 80.2 becomes 80.7 and then 81.
        widest = qMax(widest, line.naturalTextWidth() + 0.5);
    }
    layout.endLayout();
    return qRound(widest);
}

// A name longer than three lines' worth is elided, so that one endless word cannot make the
// navigation wider than the screen.
void prepareLayout(QTextLayout &layout, const QString &text, const QFont &font, int lineWidth)
{
    // Must run before wrapText(), because the font and wrap mode set here decide where lines
    // break. With a lineWidth of 128, a name wider than 384 pixels is cut and ends in an ellipsis.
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

    QStyleOptionViewItem opt(option);
    // The option is const, so the flag that extends the selection highlight over the decoration is
    // set on a copy.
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
    // Pixmap sizes are in device pixels, but painting uses logical ones: 64 pixels at a ratio of 2
    // take up 32.
    const int wp = int(pixmap.width() / pixmap.devicePixelRatio());
    const int hp = int(pixmap.height() / pixmap.devicePixelRatio());

    // Same formula as in computeSizeHint(); change both together, or names wrap differently from
    // how they were measured. An icon 32 wide and a font 16 high give max(96, 128) = 128.
    const int lineWidth = qMax(3 * wp, 8 * QFontMetrics(opt.font).height());

    // The background panel goes first, since the icon and name are drawn over it.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, opt.widget);

    const QPen previousPen = painter->pen();
    const QPalette::ColorGroup group = enabled ? (active ? QPalette::Active : QPalette::Inactive) : QPalette::Disabled;
    painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));

    const QRect &rect = option.rect;
    // The icon starts 5 pixels down and the name 2 pixels below the icon. The layout is lineWidth
    // wide and may start left of the entry: in an entry 80 wide, a 128 wide layout starts at -24,
    // yet a centred name 64 wide still covers 8 to 72.
    painter->drawPixmap(rect.x() + rect.width() / 2 - wp / 2, rect.y() + 5, pixmap);
    if (!text.isEmpty())
        nameLayout(text, opt.font, lineWidth)
            .draw(painter, QPointF(rect.x() + rect.width() / 2 - lineWidth / 2, rect.y() + hp + 7));
    painter->setPen(previousPen);

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focusOption;
        // Copies just the QStyleOption base part, as a view item option is not a focus rectangle
        // option.
        focusOption.QStyleOption::operator=(option);
        focusOption.rect = option.rect;
        // Many styles draw the focus frame only when this state is set.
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
    if (option.font != m_cacheFont) {
        clearCaches();
        m_cacheFont = option.font;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    const EntryKey key{text, icon.cacheKey()};
    const auto cached = m_sizes.constFind(key);
    if (cached != m_sizes.constEnd())
        return cached.value();
    // Checked before inserting, so the cache never holds more than maximumCachedEntries sizes.
    if (m_sizes.size() >= maximumCachedEntries)
        m_sizes.clear();
    const QSize size = computeSizeHint(option, text, icon);
    m_sizes.insert(key, size);
    return size;
}

void UxPageListViewDelegate::clearCaches() const
{
    m_sizes.clear();
    m_nameLayouts.clear();
}

const QTextLayout &UxPageListViewDelegate::nameLayout(const QString &text, const QFont &font, int lineWidth) const
{
    // The font is not part of NameKey, so layouts made with another font must go before the
    // lookup.
    if (font != m_cacheFont) {
        clearCaches();
        m_cacheFont = font;
    }
    const NameKey key{text, lineWidth};
    auto cached = m_nameLayouts.constFind(key);
    if (cached == m_nameLayouts.constEnd()) {
        if (m_nameLayouts.size() >= maximumCachedEntries)
            m_nameLayouts.clear();
        auto layout = std::make_shared<QTextLayout>();
        prepareLayout(*layout, text, font, lineWidth);
        wrapText(*layout, lineWidth);
        cached = m_nameLayouts.insert(key, std::move(layout));
    }
    // The reference stays valid only until the cache is next cleared, so callers should use it at
    // once and not store it.
    return **cached;
}

QSize UxPageListViewDelegate::computeSizeHint(const QStyleOptionViewItem &option, const QString &text,
                                              const QIcon &icon) const
{
    const int iconSize = iconSizeOf(option);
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

    // One font height of extra width leaves half of it on each side of the name. Of the 10 extra
    // pixels in height, paint() uses 7 above the name: an icon 32 high and a name 20 high give 62,
    // with the name from 39 to 59.
    return QSize(qMax(wp, textWidth) + fontHeight, hp + (text.isEmpty() ? 0 : textHeight + 10));
}
}
