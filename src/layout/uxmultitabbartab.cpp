/*
 * Sizes and paints a checkable tab whose label runs along the bar, turned by 90 degrees when the
 * bar is at the left or right. The size hints and paintEvent both build on showsText, iconMargins
 * and initStyleOption, so the room that is asked for matches the room that is painted into.
 * Changes of position, style or checked state therefore have to announce a new geometry as well as
 * a new look.
 */
#include "uxmultitabbartab.h"
#include "uxmultitabbarbutton_p.h"

#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>

bool UxMultiTabBarTabPrivate::showsText() const
{
    Q_Q(const UxMultiTabBarTab);
    // With ORIN3ICON the text is shown permanently; with another style only the checked tab has
    // it, so checking a tab changes its size hint.
    return style == UxMultiTabBar::ORIN3ICON || q->isChecked();
}

bool UxMultiTabBarTabPrivate::isVertical() const
{
    return position == UxMultiTabBar::Left || position == UxMultiTabBar::Right;
}

void UxMultiTabBarTabPrivate::initStyleOption(QStyleOptionToolButton *option) const
{
    Q_Q(const UxMultiTabBarTab);
    option->initFrom(q);
    if (!q->icon().isNull()) {
        option->icon = q->icon();
        option->iconSize = q->iconSize();
    }
    const bool withText = showsText();
    if (withText)
        option->text = q->text();
    option->state |= QStyle::State_AutoRaise;
    // Raised is left out for a checked or pressed tab, which gets On or Sunken instead; a pressed
    // and checked tab has both.
    if (!q->isChecked() && !q->isDown())
        option->state |= QStyle::State_Raised;
    if (q->isDown())
        option->state |= QStyle::State_Sunken;
    if (q->isChecked())
        option->state |= QStyle::State_On;
    option->font = q->font();
    option->toolButtonStyle = withText ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly;
    option->subControls = QStyle::SC_ToolButton;
}

QSize UxMultiTabBarTabPrivate::iconMargins(const QStyleOptionToolButton &option) const
{
    Q_Q(const UxMultiTabBarTab);
    const QSize icon = q->iconSize();
    // The style is asked for the size of a tool button around the bare icon. If a 16x16 icon comes
    // back as 22x22, the margins are 3 and 3; an odd surplus is rounded down.
    const QSize withMargins = q->style()->sizeFromContents(QStyle::CT_ToolButton, &option, icon, q);
    return QSize((withMargins.width() - icon.width()) / 2, (withMargins.height() - icon.height()) / 2);
}

// Measures the tab as if it were horizontal and swaps the result for a vertical bar. With a 16x16
// icon, margins of 3 and a text of 40x14, the tab without text is 22x22; the text adds 40 plus one
// more margin, giving 65x22, or 22x65 when vertical.
QSize UxMultiTabBarTabPrivate::tabSizeFor(bool withText) const
{
    Q_Q(const UxMultiTabBarTab);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    const QSize margins = iconMargins(option);
    const QSize icon = q->iconSize();
    const QString text = q->text();
    const QSize textSize = q->fontMetrics().size(0, text);

    int w = icon.width();
    // The text height counts even when the text is not shown, so the thickness of the bar does not
    // change as tabs are checked.
    int h = qMax(icon.height(), textSize.height());
    const int major = isVertical() ? margins.height() : margins.width();
    const int minor = isVertical() ? margins.width() : margins.height();
    w += 2 * major;
    h += 2 * minor;
    if (withText && !text.isEmpty())
        w += textSize.width() + major;
    return isVertical() ? QSize(h, w) : QSize(w, h);
}

UxMultiTabBarTab::UxMultiTabBarTab(const QIcon &icon, const QString &text, int id, QWidget *parent,
                                   UxMultiTabBar::UxMultiTabBarPosition pos, UxMultiTabBar::UxMultiTabBarStyle style)
    : UxMultiTabBarButton(*new UxMultiTabBarTabPrivate(this, pos, style), icon, text, id, parent)
{
    // The tooltip makes the text available while the tab shows only its icon.
    setToolTip(text);
    setCheckable(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

UxMultiTabBarTab::UxMultiTabBarTab(QWidget *parent)
    : UxMultiTabBarTab(QIcon(), QString(), -1, parent, UxMultiTabBar::Left, UxMultiTabBar::VSNET)
{
}

UxMultiTabBarTab::~UxMultiTabBarTab() = default;

QSize UxMultiTabBarTab::sizeHint() const
{
    Q_D(const UxMultiTabBarTab);
    return d->tabSizeFor(d->showsText());
}

QSize UxMultiTabBarTab::minimumSizeHint() const
{
    Q_D(const UxMultiTabBarTab);
    // Leaves out the text, so a layout may squeeze a tab down to its icon; paintEvent then elides
    // or drops the label.
    return d->tabSizeFor(false);
}

void UxMultiTabBarTab::setPosition(UxMultiTabBar::UxMultiTabBarPosition pos)
{
    Q_D(UxMultiTabBarTab);
    d->position = pos;
    updateGeometry();
    update();
}

void UxMultiTabBarTab::setStyle(UxMultiTabBar::UxMultiTabBarStyle style)
{
    Q_D(UxMultiTabBarTab);
    d->style = style;
    updateGeometry();
    update();
}

void UxMultiTabBarTab::setState(bool state)
{
    setChecked(state);
    // The size hint depends on the checked state through showsText, so the layout has to ask for
    // it again.
    updateGeometry();
}

void UxMultiTabBarTab::paintEvent(QPaintEvent *)
{
    Q_D(UxMultiTabBarTab);
    QStylePainter painter(this);
    QStyle *style = this->style();

    QStyleOptionToolButton option;
    d->initStyleOption(&option);
    if (underMouse() || isChecked()) {
        // The bevel appears only under the mouse or when checked. Text and icon are removed from
        // this copy because they are placed and drawn separately below.
        QStyleOptionToolButton bevel = option;
        bevel.text.clear();
        bevel.icon = QIcon();
        style->drawComplexControl(QStyle::CC_ToolButton, &bevel, &painter, this);
    }

    const QSize margins = d->iconMargins(option);
    const int hMargin = margins.width();
    const int vMargin = margins.height();
    const bool vertical = d->isVertical();
    const bool withText = d->showsText();

    QString text;
    int iconRoom = 0;
    int textRoom = 0;
    if (withText) {
        if (vertical) {
            iconRoom = iconSize().height() + 2 * vMargin;
            // Mirrors tabSizeFor: at a height of 65, with 22 for the icon and a margin of 3, the
            // text gets 40. A tab squeezed to 22 yields -3, which is why the width for eliding is
            // clamped to 0.
            textRoom = height() - iconRoom - vMargin;
        } else {
            iconRoom = iconSize().width() + 2 * hMargin;
            textRoom = width() - iconRoom - hMargin;
        }
        text = painter.fontMetrics().elidedText(option.text, Qt::ElideRight, qMax(0, textRoom));
        // A lone ellipsis tells the user nothing, so the label is dropped altogether.
        if (text == QLatin1String("...") || text == QString(QChar(0x2026)))
            text.clear();
    }

    const QIcon::Mode mode = (option.state & QStyle::State_MouseOver) ? QIcon::Active : QIcon::Normal;
    const QPixmap pixmap = icon().pixmap(iconSize(), devicePixelRatioF(), mode, QIcon::On);

    if (!withText) {
        style->drawItemPixmap(&painter, rect(), Qt::AlignCenter, pixmap);
        return;
    }

    int xShift = 0;
    int yShift = 0;
    if (isChecked() || isDown()) {
        xShift = style->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this);
        yShift = style->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this);
    }
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    // In these cases the text reads upwards, so its start, and with it the icon, lies at the
    // bottom.
    const bool bottomIcon =
        (d->position == UxMultiTabBar::Left && !rightToLeft) || (d->position == UxMultiTabBar::Right && rightToLeft);

    QRect iconArea;
    QRect labelArea;
    if (!vertical) {
        if (!rightToLeft) {
            iconArea = QRect(0, 0, iconRoom, height()).translated(xShift, yShift);
            labelArea = QRect(iconRoom, 0, textRoom, height());
        } else {
            iconArea = QRect(hMargin + textRoom, 0, iconRoom, height()).translated(xShift, yShift);
            labelArea = QRect(hMargin, 0, textRoom, height());
        }
    } else if (bottomIcon) {
        // The shift is turned with the label: when the text runs upwards, a shift along it is
        // negative y and a shift across it is positive x. The other vertical case has both signs
        // reversed.
        iconArea = QRect(0, vMargin + textRoom, width(), iconRoom).translated(yShift, -xShift);
        labelArea = QRect(0, vMargin, width(), textRoom);
    } else {
        iconArea = QRect(0, 0, width(), iconRoom).translated(-yShift, xShift);
        labelArea = QRect(0, iconRoom, width(), textRoom);
    }

    style->drawItemPixmap(&painter, iconArea, Qt::AlignCenter, pixmap);

    if (text.isEmpty())
        return;

    QStyleOptionToolButton label = option;
    label.text = text;
    label.icon = QIcon();
    if (vertical) {
        // Width and height are swapped because the label is laid out in the rotated coordinates.
        // The origin first moves to the corner where the text starts; the + 1 is needed as
        // QRect::bottom() and right() name the last pixel inside. The transform is not restored,
        // so anything drawn after the label would be rotated too.
        label.rect = QRect(0, 0, labelArea.height(), labelArea.width());
        if (bottomIcon) {
            painter.translate(labelArea.x(), labelArea.bottom() + 1);
            painter.rotate(-90);
        } else {
            painter.translate(labelArea.right() + 1, labelArea.y());
            painter.rotate(90);
        }
    } else {
        label.rect = labelArea;
    }
    style->drawControl(QStyle::CE_ToolButtonLabel, &label, &painter, this);
}
