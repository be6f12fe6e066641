/*
 * Draws a header with an arrow and folds the layout below it in and out by changing the widget's
 * own fixed height. Header presses, the title's mnemonic, keys and the toggling methods all end in
 * setExpanded(), which stores the state, announces it, adjusts the children's focus and starts a
 * time line whose values set the height. Children cannot take focus while the box is folded; a
 * hash keeps their own policies for the way back. The measured size of the title row underlies
 * painting, hit testing and height alike, so it is taken again when title, font or style changes.
 */
#include "uxcollapsiblegroupbox.h"

#include <QAccessible>
#include <QChildEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLayout>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimeLine>

class UxCollapsibleGroupBoxPrivate
{
    Q_DECLARE_PUBLIC(UxCollapsibleGroupBox)
public:
    explicit UxCollapsibleGroupBoxPrivate(UxCollapsibleGroupBox *q)
        : q_ptr(q)
    {
    }

    void measureTitleRow();
    QSize bodySize() const;
    QRect titleRowRect() const;
    void applyChildFocus(bool expanded);

    UxCollapsibleGroupBox *const q_ptr;
    QTimeLine *animation = nullptr;
    QString title;
    bool expanded = false;
    bool titleRowHovered = false;
    QSize titleRowSize;
    int mnemonicShortcutId = 0;
    // Keyed by object so that a child on its way out (no longer a widget) can be dropped.
    QHash<const QObject *, Qt::FocusPolicy> savedFocusPolicies;
};

void UxCollapsibleGroupBoxPrivate::measureTitleRow()
{
    Q_Q(UxCollapsibleGroupBox);
    QStyleOption option;
    option.initFrom(q);
    QStyle *style = q->style();
    const QSize textSize = style->itemTextRect(option.fontMetrics, QRect(), Qt::TextShowMnemonic, false, title).size();
    // Sized as a check box because paintEvent() places the arrow and the label with the check box
    // sub-element rectangles.
    titleRowSize = style->sizeFromContents(QStyle::CT_CheckBox, &option, textSize, q);
    // The contents start below the header, indented by the width of a check box indicator.
    q->setContentsMargins(style->pixelMetric(QStyle::PM_IndicatorWidth, &option, q), titleRowSize.height(), 0, 0);
}

QSize UxCollapsibleGroupBoxPrivate::bodySize() const
{
    Q_Q(const UxCollapsibleGroupBox);
    const QLayout *layout = q->layout();
    if (!layout)
        return QSize(0, 0);
    const QMargins margins = q->contentsMargins();
    const QSize hint = layout->sizeHint();
    return QSize(hint.width() + margins.left() + margins.right(), hint.height() + margins.top() + margins.bottom());
}

// Spans the whole width, so a press to the right of the title text toggles the box as well.
QRect UxCollapsibleGroupBoxPrivate::titleRowRect() const
{
    Q_Q(const UxCollapsibleGroupBox);
    return QRect(0, 0, q->width(), titleRowSize.height());
}

// Runs at each change of state and again when the time line stops, so it has to bear repetition: a
// policy is saved once per child, and a second collapse does not overwrite it with NoFocus.
void UxCollapsibleGroupBoxPrivate::applyChildFocus(bool expanded)
{
    Q_Q(UxCollapsibleGroupBox);
    const QObjectList children = q->children();
    for (QObject *child : children) {
        if (!child->isWidgetType())
            continue;
        auto *widget = static_cast<QWidget *>(child);
        // A child whose queued record has not arrived yet still has its own policy: keep that,
        // rather than leave the child without focus for good once the record takes NoFocus.
        if (!savedFocusPolicies.contains(widget))
            savedFocusPolicies.insert(widget, widget->focusPolicy());
        widget->setFocusPolicy(expanded ? savedFocusPolicies.value(widget) : Qt::NoFocus);
    }
}

UxCollapsibleGroupBox::UxCollapsibleGroupBox(QWidget *parent)
    : QWidget(parent)
    , d_ptr(new UxCollapsibleGroupBoxPrivate(this))
{
    Q_D(UxCollapsibleGroupBox);
    d->measureTitleRow();

    d->animation = new QTimeLine(500, this);
    connect(d->animation, &QTimeLine::valueChanged, this,
            [this, d](qreal value) { setFixedHeight(d->titleRowSize.height() + int(d->bodySize().height() * value)); });
    // setExpanded() stores the new state before it stops a running animation, so even on such a
    // stop this handler applies the new state and not the old one.
    connect(d->animation, &QTimeLine::stateChanged, this, [d](QTimeLine::State state) {
        if (state == QTimeLine::NotRunning)
            d->applyChildFocus(d->expanded);
    });

    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::TabFocus);
    // Without tracking, mouseMoveEvent() would come only while a button is held, and the header
    // would not light up on hover.
    setAttribute(Qt::WA_MouseTracking);
}

UxCollapsibleGroupBox::~UxCollapsibleGroupBox()
{
    Q_D(UxCollapsibleGroupBox);
    // The time line is a child object, deleted only by the base class destructor. Stopping it here
    // runs the stateChanged handler while the private data and the box are still whole.
    if (d->animation->state() == QTimeLine::Running)
        d->animation->stop();
}

void UxCollapsibleGroupBox::setTitle(const QString &title)
{
    Q_D(UxCollapsibleGroupBox);
    d->title = title;
    d->measureTitleRow();
    update();
    updateGeometry();

    // The old mnemonic has to be released first, or it would go on being grabbed beside the new
    // one. An id of 0 means that none is held.
    if (d->mnemonicShortcutId != 0)
        releaseShortcut(d->mnemonicShortcutId);
    d->mnemonicShortcutId = grabShortcut(QKeySequence::mnemonic(title), Qt::WindowShortcut);

    setAccessibleName(title);
    Q_EMIT titleChanged();
}

QString UxCollapsibleGroupBox::title() const
{
    Q_D(const UxCollapsibleGroupBox);
    return d->title;
}

void UxCollapsibleGroupBox::setExpanded(bool expanded)
{
    Q_D(UxCollapsibleGroupBox);
    if (expanded == d->expanded)
        return;
    d->expanded = expanded;
    Q_EMIT expandedChanged();

    QAccessible::State changed;
    // These bits tell which states changed, not their new values, so both are set whether the box
    // opens or folds.
    changed.expanded = true;
    changed.collapsed = true;
    QAccessibleStateChangeEvent accessibleEvent(this, changed);
    QAccessible::updateAccessibility(&accessibleEvent);

    d->applyChildFocus(expanded);
    if (!expanded) {
        // A focus policy does not take focus away; keys would go on to a child folded away.
        QWidget *focus = window()->focusWidget();
        if (focus && focus != this && isAncestorOf(focus))
            setFocus(Qt::OtherFocusReason);
    }

    d->animation->setDirection(expanded ? QTimeLine::Forward : QTimeLine::Backward);
    const int duration = style()->styleHint(QStyle::SH_Widget_Animation_Duration, nullptr, this);
    // A running time line does not accept start(), so a reversal stops it first. The new run
    // begins at its own end of the range, not at the height reached so far.
    d->animation->stop();
    // A style returns 0 to switch animation off, but QTimeLine needs a positive duration. One
    // millisecond still runs the handlers that set the final height and focus.
    d->animation->setDuration(qMax(1, duration));
    d->animation->start();

    // Opening begins at the header's height. The time line cannot be relied on for this, since it
    // sends valueChanged only when the value differs from the previous one.
    if (expanded)
        setFixedHeight(d->titleRowSize.height());
}

bool UxCollapsibleGroupBox::isExpanded() const
{
    Q_D(const UxCollapsibleGroupBox);
    return d->expanded;
}

// The width is that of the contents in both states, so toggling changes the height hint alone.
QSize UxCollapsibleGroupBox::sizeHint() const
{
    Q_D(const UxCollapsibleGroupBox);
    const QSize body = d->bodySize();
    if (d->expanded)
        return QSize(body.width(), d->titleRowSize.height() + body.height());
    return QSize(body.width(), d->titleRowSize.height());
}

// The height is that of the header even when the box is open, while the width has room for both
// title and contents.
QSize UxCollapsibleGroupBox::minimumSizeHint() const
{
    Q_D(const UxCollapsibleGroupBox);
    return QSize(qMax(d->titleRowSize.width(), d->bodySize().width()), d->titleRowSize.height());
}

bool UxCollapsibleGroupBox::hasHeightForWidth() const
{
    return false;
}

void UxCollapsibleGroupBox::toggle()
{
    setExpanded(!isExpanded());
}

void UxCollapsibleGroupBox::expand()
{
    setExpanded(true);
}

void UxCollapsibleGroupBox::collapse()
{
    setExpanded(false);
}

void UxCollapsibleGroupBox::paintEvent(QPaintEvent *)
{
    Q_D(UxCollapsibleGroupBox);
    QPainter painter(this);
    QStyle *style = this->style();

    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = d->titleRowRect();
    option.text = d->title;
    // Highlighted only while the pointer is over the header, not anywhere in the box.
    option.state &= ~QStyle::State_MouseOver;
    if (d->titleRowHovered)
        option.state |= QStyle::State_MouseOver;

    // Down when open; when folded, the arrow points in the reading direction.
    QStyle::PrimitiveElement arrow = QStyle::PE_IndicatorArrowDown;
    if (!d->expanded)
        arrow = layoutDirection() == Qt::RightToLeft ? QStyle::PE_IndicatorArrowLeft : QStyle::PE_IndicatorArrowRight;

    QStyleOptionButton indicatorOption = option;
    indicatorOption.rect = style->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    style->drawPrimitive(arrow, &indicatorOption, &painter, this);

    QStyleOptionButton labelOption = option;
    labelOption.rect = style->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    style->drawControl(QStyle::CE_CheckBoxLabel, &labelOption, &painter, this);
}

bool UxCollapsibleGroupBox::event(QEvent *event)
{
    Q_D(UxCollapsibleGroupBox);
    switch (event->type()) {
    case QEvent::ChildAdded: {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        // Queued: the child is still inside its constructor and has not set its own policy yet.
        if (child->isWidgetType()) {
            // The slot is looked up by its signature text, so renaming overrideFocusPolicyOf() or
            // changing its parameter needs the same change here. The compiler does not notice a
            // mismatch.
            static const QMetaMethod overrideSlot =
                staticMetaObject.method(staticMetaObject.indexOfSlot("overrideFocusPolicyOf(QWidget*)"));
            overrideSlot.invoke(this, Qt::QueuedConnection, Q_ARG(QWidget *, static_cast<QWidget *>(child)));
        }
        break;
    }
    case QEvent::ChildRemoved:
        // A stale entry would pass its policy on to a later child that happens to be created at
        // the same address.
        d->savedFocusPolicies.remove(static_cast<QChildEvent *>(event)->child());
        break;
    case QEvent::LayoutRequest:
        // While the animation runs, it alone sets the height; following a layout request then
        // would jump to the final size.
        if (d->animation->state() != QTimeLine::Running)
            setFixedHeight(sizeHint().height());
        break;
    case QEvent::FontChange:
    case QEvent::StyleChange:
        d->measureTitleRow();
        break;
    case QEvent::Shortcut:
        if (static_cast<QShortcutEvent *>(event)->shortcutId() == d->mnemonicShortcutId) {
            toggle();
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void UxCollapsibleGroupBox::overrideFocusPolicyOf(QWidget *widget)
{
    Q_D(UxCollapsibleGroupBox);
    // The child may have been deleted, or moved elsewhere, before this queued call arrived.
    if (!children().contains(widget))
        return;
    // Recorded already if the box changed state since the child arrived.
    if (!d->savedFocusPolicies.contains(widget))
        d->savedFocusPolicies.insert(widget, widget->focusPolicy());
    // In an open box the policy is only recorded, for the next collapse.
    if (!d->expanded)
        widget->setFocusPolicy(Qt::NoFocus);
}

void UxCollapsibleGroupBox::mousePressEvent(QMouseEvent *event)
{
    Q_D(UxCollapsibleGroupBox);
    if (d->titleRowRect().contains(event->position().toPoint()))
        toggle();
    // Accepted below the header too, so a press on empty space among the contents does not travel
    // on to the parent.
    event->accept();
}

void UxCollapsibleGroupBox::mouseMoveEvent(QMouseEvent *event)
{
    Q_D(UxCollapsibleGroupBox);
    const bool hovered = d->titleRowRect().contains(event->position().toPoint());
    if (hovered != d->titleRowHovered) {
        d->titleRowHovered = hovered;
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void UxCollapsibleGroupBox::leaveEvent(QEvent *event)
{
    Q_D(UxCollapsibleGroupBox);
    d->titleRowHovered = false;
    update();
    QWidget::leaveEvent(event);
}

void UxCollapsibleGroupBox::keyPressEvent(QKeyEvent *event)
{
    // Keys that a focused child ignores travel up to this box. Without the check, a Space left
    // over from a child would toggle it.
    if (hasFocus()) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            toggle();
            event->accept();
            return;
        default:
            break;
        }
    }
    // Not handled here, but a parent such as a dialog still gets Escape and its other keys.
    event->ignore();
}

void UxCollapsibleGroupBox::resizeEvent(QResizeEvent *event)
{
    if (QLayout *layout = this->layout()) {
        const QMargins margins = contentsMargins();
        // The layout keeps its full height while the animation shows only part of it.
        layout->setGeometry(QRect(margins.left(), margins.top(), width() - margins.left() - margins.right(),
                                  layout->sizeHint().height()));
    }
    QWidget::resizeEvent(event);
}
