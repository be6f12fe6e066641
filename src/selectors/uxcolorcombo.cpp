/*
 * Implements a combo box of colours in which row 0 is the "Custom…" entry and row n, from 1 up,
 * stands for entry n - 1 of the colour list. The private class fills the rows, storing each listed
 * colour as item data for the delegate to paint, and turns the row numbers of the base class's
 * signals into colours. Those handlers and setColor() write currentColor, which color() returns
 * and paintEvent() draws on the closed combo. Rows and list must stay in step, so a new list goes
 * in between clear() and a refill.
 */
#include "uxcolorcombo.h"

#include "uxcolorcombodelegate.h"

#include <QColorDialog>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace
{
constexpr int colorRole = UxColorComboDelegate::ColorRole;

const QList<QColor> &standardColors()
{
    // Built on the first call and kept for the life of the program, so listed() can hand out a
    // reference to it.
    static const QList<QColor> colors = {
        QColor(255, 255, 255), QColor(192, 192, 192), QColor(160, 160, 160), QColor(128, 128, 128),
        QColor(0, 0, 0),       QColor(255, 128, 128), QColor(255, 192, 128), QColor(255, 255, 128),
        QColor(128, 255, 128), QColor(128, 255, 255), QColor(128, 128, 255), QColor(255, 128, 255),
        QColor(255, 0, 0),     QColor(255, 128, 0),   QColor(255, 255, 0),   QColor(0, 255, 0),
        QColor(0, 255, 255),   QColor(0, 0, 255),     QColor(255, 0, 255),   QColor(128, 0, 0),
        QColor(128, 64, 0),    QColor(128, 128, 0),   QColor(0, 128, 0),     QColor(0, 128, 128),
        QColor(0, 0, 128),     QColor(128, 0, 128),
    };
    return colors;
}
}

class UxColorComboPrivate
{
    Q_DECLARE_PUBLIC(UxColorCombo)
public:
    explicit UxColorComboPrivate(UxColorCombo *q)
        : q_ptr(q)
    {
    }

    // An empty colorList stands for the standard colours, so passing an empty list to setColors()
    // brings them back.
    const QList<QColor> &listed() const { return colorList.isEmpty() ? standardColors() : colorList; }
    void fillColorItems();
    void selectColor(const QColor &color, bool lookup);
    void onItemActivated(int index);
    void onItemHighlighted(int index);

    UxColorCombo *const q_ptr;
    QList<QColor> colorList;
    // Starting colour of the dialog behind row 0, replaced by each colour chosen there or set
    // without being in the list.
    QColor customColor = Qt::white;
    QColor currentColor;
};

void UxColorComboPrivate::fillColorItems()
{
    Q_Q(UxColorCombo);
    q->addItem(UxColorCombo::tr("Custom\u2026", "@item:inlistbox Custom color"));
    const QList<QColor> &colors = listed();
    for (const QColor &color : colors) {
        // The text stays empty so that the delegate shows a bare swatch. Row 0 gets a text but no
        // colour here; selectColor() gives it one later.
        q->addItem(QString());
        q->setItemData(q->count() - 1, QVariant(color), colorRole);
    }
}

// Makes a colour current without emitting the colour signals. With lookup, a listed colour selects
// its own row: with the standard list, pure red is entry 12 and so row 13. A colour not found, or
// one passed without lookup, becomes the custom colour and is stored on row 0, where the delegate
// paints it behind the "Custom…" text.
void UxColorComboPrivate::selectColor(const QColor &color, bool lookup)
{
    Q_Q(UxColorCombo);
    if (lookup) {
        const qsizetype row = listed().indexOf(color);
        if (row >= 0) {
            q->setCurrentIndex(int(row) + 1);
            currentColor = color;
            return;
        }
    }
    currentColor = color;
    customColor = color;
    q->setItemData(0, QVariant(color), colorRole);
}

void UxColorComboPrivate::onItemActivated(int index)
{
    Q_Q(UxColorCombo);
    if (index > 0) {
        const QList<QColor> &colors = listed();
        // Guards against a row number that has no matching entry in the list; currentColor then
        // stays as it was.
        if (index - 1 < colors.size())
            currentColor = colors.at(index - 1);
    } else if (index == 0) {
        // The dialog runs its own event loop, in which the combo may be destroyed together with
        // this object. After that neither q nor any member may be touched, so the guard is tested
        // first.
        QPointer<UxColorCombo> guard(q);
        const QColor chosen = QColorDialog::getColor(customColor, q);
        if (!guard)
            return;
        // A cancelled dialog returns an invalid colour. Both stored colours then stay, and the
        // signal below carries the one already held.
        if (chosen.isValid()) {
            customColor = chosen;
            selectColor(chosen, false);
        }
    }
    Q_EMIT q->activated(currentColor);
}

// Runs while the user moves through the open list, and stores the colour under the cursor in
// currentColor before announcing it.
void UxColorComboPrivate::onItemHighlighted(int index)
{
    Q_Q(UxColorCombo);
    if (index == 0) {
        currentColor = customColor;
    } else if (index > 0) {
        const QList<QColor> &colors = listed();
        if (index - 1 < colors.size())
            currentColor = colors.at(index - 1);
    }
    Q_EMIT q->highlighted(currentColor);
}

UxColorCombo::UxColorCombo(QWidget *parent)
    : QComboBox(parent)
    , d_ptr(new UxColorComboPrivate(this))
{
    Q_D(UxColorCombo);
    setItemDelegate(new UxColorComboDelegate(this));
    d->fillColorItems();
    connect(this, qOverload<int>(&QComboBox::activated), this, [d](int index) { d->onItemActivated(index); });
    connect(this, qOverload<int>(&QComboBox::highlighted), this, [d](int index) { d->onItemHighlighted(index); });
    // Setting the index from code does not emit activated(), so the handler is called directly to
    // give currentColor its first value, the white of row 1.
    setCurrentIndex(1);
    d->onItemActivated(1);
    setMaxVisibleItems(13);
}

UxColorCombo::~UxColorCombo() = default;

void UxColorCombo::setColor(const QColor &color)
{
    Q_D(UxColorCombo);
    if (!color.isValid())
        return;
    // After showEmptyList() there are no rows, not even the custom one, so they are rebuilt before
    // one can be selected or given a colour.
    if (count() == 0)
        d->fillColorItems();
    d->selectColor(color, true);
    update();
}

QColor UxColorCombo::color() const
{
    Q_D(const UxColorCombo);
    return d->currentColor;
}

bool UxColorCombo::isCustomColor() const
{
    Q_D(const UxColorCombo);
    return d->currentColor == d->customColor;
}

void UxColorCombo::setColors(const QList<QColor> &colors)
{
    Q_D(UxColorCombo);
    clear();
    d->colorList = colors;
    d->fillColorItems();
}

QList<QColor> UxColorCombo::colors() const
{
    Q_D(const UxColorCombo);
    return d->listed();
}

void UxColorCombo::showEmptyList()
{
    clear();
}

void UxColorCombo::paintEvent(QPaintEvent *)
{
    Q_D(UxColorCombo);
    QStylePainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(palette().color(QPalette::Text));

    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);

    // The swatch fills the part of the control where a combo normally shows its text, less one
    // pixel on each side. It is drawn from currentColor rather than from the current row's data.
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::transparent);
    painter.setBrush(d->currentColor);
    painter.drawRoundedRect(QRectF(field.adjusted(1, 1, -1, -1)), 2.0, 2.0);
}
