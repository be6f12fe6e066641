/*
 * Shows a message inside a window, coloured by its type, with a button per action and a close
 * button, and can slide and fade in and out. The public setters change the private state and then
 * rebuild the layout, palette or icon that depends on it. The widget fixes its own height to its
 * content: event() and resizeEvent() do so at rest, the time line while an animation runs. The end
 * of an animation passes through timeLineFinished() and deliverFinish(), which emits the matching
 * signal; animatedShow() and animatedHide() first deliver an end still pending, so signals keep
 * their order.
 */
#include "uxmessagewidget.h"

#include "frame/uxaccessiblefactory.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimeLine>
#include <QToolButton>
#include <algorithm>

class UxMessageWidgetPrivate;

namespace
{
// The widget sets Window and WindowText on its own palette, so a parent's new values for those
// roles are not inherited and send it no PaletteChange; this filter on the parent catches them.
class ParentPaletteWatcher : public QObject
{
public:
    explicit ParentPaletteWatcher(UxMessageWidgetPrivate *d)
        : d(d)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Not owned: the watcher is itself a member of the object it points to.
    UxMessageWidgetPrivate *const d;
};
}

// State and helpers of the widget. The child widgets, the action and the time line are children of
// the widget, so Qt deletes them.
class UxMessageWidgetPrivate
{
    Q_DECLARE_PUBLIC(UxMessageWidget)
public:
    explicit UxMessageWidgetPrivate(UxMessageWidget *q)
        : q_ptr(q)
    {
    }

    void init();
    void watchParent();
    void rebuildLayout();
    void applyTypePalette();
    void setIconPixmap();
    void updateCloseIcon();
    int bestContentHeight() const;
    void fixHeightToContent();
    void timeLineChanged(qreal value);
    void timeLineFinished();
    bool deliverFinish();
    QPalette parentPalette() const;
    bool stylePermitsAnimation() const;

    UxMessageWidget *const q_ptr;
    QLabel *iconLabel = nullptr;
    QLabel *textLabel = nullptr;
    QToolButton *closeButton = nullptr;
    QAction *closeAction = nullptr;
    QTimeLine *timeLine = nullptr;
    // The icon as given; the label holds only a pixmap of it, which setIconPixmap() renders again
    // when the palette or the type changes.
    QIcon icon;
    // True only during the show() call in animatedShow(); it keeps the Show event from fixing the
    // full height just before the animation starts at 0.
    bool showingForAnimation = false;
    // The end of an animation is reported from the event loop, once the time line is done:
    // a slot that deletes the widget would otherwise delete the time line inside its own signal.
    bool finishPending = false;
    // Copied when the time line ends, because its direction may be changed before the end is
    // delivered.
    QTimeLine::Direction finishedDirection = QTimeLine::Forward;
    UxMessageWidget::MessageType messageType = UxMessageWidget::Information;
    UxMessageWidget::Position position = UxMessageWidget::Inline;
    bool wordWrap = false;
    // One button per action, in the order of actions(); the close button is not among them.
    QList<QToolButton *> buttons;
    // True while applyTypePalette() sets the palette. setPalette() sends PaletteChange at once,
    // and event() would otherwise call applyTypePalette() again without end.
    bool applyingPalette = false;
    ParentPaletteWatcher parentWatcher{this};
    // The parent that carries the event filter. It becomes null by itself when that parent is
    // destroyed.
    QPointer<QWidget> watchedParent;
};

bool ParentPaletteWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::PaletteChange && watched == d->watchedParent)
        d->applyTypePalette();
    // Never consumes the event; the parent still has to handle its own palette change.
    return false;
}

namespace
{
QColor toneColor(UxMessageWidget::MessageType type)
{
    switch (type) {
    case UxMessageWidget::Positive:
        return QColor(39, 174, 96);
    case UxMessageWidget::Information:
        return QColor(61, 174, 233);
    case UxMessageWidget::Warning:
        return QColor(246, 116, 0);
    case UxMessageWidget::Error:
        return QColor(218, 68, 83);
    }
    return QColor();
}

// Mixes one colour channel from 80% parent and 20% tone, dropping the fraction. On a white parent
// the Information tone (61, 174, 233) gives (216, 238, 250): for red, 204 + 12.2 = 216.2.
int blend(int parent, int tone)
{
    return int(float(parent) * 0.8f + float(tone) * 0.2f);
}
}

// Creates the children but no layout; that comes with the first rebuildLayout(), at the latest
// when the widget is polished.
void UxMessageWidgetPrivate::init()
{
    Q_Q(UxMessageWidget);
    timeLine = new QTimeLine(500, q);
    QObject::connect(timeLine, &QTimeLine::valueChanged, q, [this](qreal value) { timeLineChanged(value); });
    QObject::connect(timeLine, &QTimeLine::finished, q, [this] { timeLineFinished(); });

    iconLabel = new QLabel(q);
    iconLabel->setObjectName(QStringLiteral("iconLabel"));
    iconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    iconLabel->hide();

    textLabel = new QLabel(q);
    textLabel->setObjectName(QStringLiteral("textLabel"));
    textLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    textLabel->setTextInteractionFlags(Qt::TextBrowserInteraction);
    QObject::connect(textLabel, &QLabel::linkActivated, q, &UxMessageWidget::linkActivated);
    QObject::connect(textLabel, &QLabel::linkHovered, q, &UxMessageWidget::linkHovered);

    closeAction = new QAction(q);
    closeAction->setObjectName(QStringLiteral("closeAction"));
    closeAction->setText(UxMessageWidget::tr("&Close", "@action:button"));
    closeAction->setToolTip(UxMessageWidget::tr("Close message", "@info:tooltip"));
    QObject::connect(closeAction, &QAction::triggered, q, &UxMessageWidget::animatedHide);

    closeButton = new QToolButton(q);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setAutoRaise(true);
    closeButton->setDefaultAction(closeAction);

    // Has to come after the labels, the close action and the close button exist, since
    // applyTypePalette() works on all of them.
    q->setMessageType(UxMessageWidget::Information);
    watchParent();
}

// Moves the palette filter from the old parent to the current one. Called again on ParentChange;
// without a parent nothing is watched.
void UxMessageWidgetPrivate::watchParent()
{
    Q_Q(UxMessageWidget);
    if (watchedParent)
        watchedParent->removeEventFilter(&parentWatcher);
    watchedParent = q->parentWidget();
    if (watchedParent)
        watchedParent->installEventFilter(&parentWatcher);
}

// Replaces the layout with one for the current actions and wrapping mode. Buttons are matched to
// actions by their default action, so repeated calls neither duplicate nor recreate them.
void UxMessageWidgetPrivate::rebuildLayout()
{
    Q_Q(UxMessageWidget);
    // A widget accepts a new layout only when it has none. Deleting the layout leaves the child
    // widgets alive, to be placed again below.
    delete q->layout();

    // A button keeps its place while its action stays. The others are deleted later: the one
    // whose action removed itself is still inside its own mouse or key handler.
    QList<QToolButton *> previousButtons = buttons;
    buttons.clear();
    QWidget *previous = textLabel;
    const QList<QAction *> actions = q->actions();
    for (QAction *action : actions) {
        const auto kept =
            std::find_if(previousButtons.begin(), previousButtons.end(),
                         [action](const QToolButton *button) { return button->defaultAction() == action; });
        QToolButton *button = nullptr;
        if (kept != previousButtons.end()) {
            button = *kept;
            previousButtons.erase(kept);
        } else {
            button = new QToolButton(q);
            button->setDefaultAction(action);
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        }
        // Chains the keyboard order from the text through the buttons in the order of the actions.
        QWidget::setTabOrder(previous, button);
        previous = button;
        buttons.append(button);
    }
    for (QToolButton *button : std::as_const(previousButtons)) {
        button->hide();
        button->deleteLater();
    }
    closeButton->setAutoRaise(buttons.isEmpty());

    QLayout *layout = nullptr;
    // Wrapped text gets a grid: icon, text and close button in one row or, when there are actions,
    // the buttons and the close button in a second row beneath, so that they take no width from
    // the text. Without wrapping everything stands in a single row.
    if (wordWrap) {
        auto *grid = new QGridLayout(q);
        grid->addWidget(iconLabel, 0, 0, 1, 1, Qt::AlignCenter);
        grid->addWidget(textLabel, 0, 1);
        if (buttons.isEmpty()) {
            grid->addWidget(closeButton, 0, 2, 1, 1, Qt::AlignTop | Qt::AlignHCenter);
        } else {
            auto *row = new QHBoxLayout;
            row->addStretch();
            for (QToolButton *button : std::as_const(buttons)) {
                row->addWidget(button);
                button->show();
            }
            row->addWidget(closeButton);
            grid->addLayout(row, 1, 0, 1, 2);
        }
        layout = grid;
    } else {
        auto *box = new QHBoxLayout(q);
        box->addWidget(iconLabel, 0, Qt::AlignVCenter);
        box->addWidget(textLabel);
        for (QToolButton *button : std::as_const(buttons))
            box->addWidget(button, 0, Qt::AlignTop);
        box->addWidget(closeButton, 0, Qt::AlignTop);
        layout = box;
    }
    // Two more pixels on each side keep the children clear of the border that paintEvent() draws.
    // The layout is new each time, so the extra does not add up over rebuilds.
    layout->setContentsMargins(layout->contentsMargins() + QMargins(2, 2, 2, 2));

    if (q->isVisible())
        q->setFixedHeight(q->sizeHint().height());
    q->updateGeometry();
}

QPalette UxMessageWidgetPrivate::parentPalette() const
{
    Q_Q(const UxMessageWidget);
    return q->parentWidget() ? q->parentWidget()->palette() : QApplication::palette();
}

// Stores the tone as the Window colour, from where paintEvent() reads it, and takes the text
// colour from the parent so that it suits the surroundings. updateCloseIcon() reads the text
// colour back from the widget and so must run after setPalette().
void UxMessageWidgetPrivate::applyTypePalette()
{
    Q_Q(UxMessageWidget);
    QPalette palette = q->palette();
    palette.setBrush(QPalette::Window, QBrush(toneColor(messageType)));
    palette.setBrush(QPalette::WindowText, QBrush(parentPalette().color(QPalette::WindowText)));

    applyingPalette = true;
    q->setPalette(palette);
    applyingPalette = false;
    iconLabel->setPalette(palette);
    textLabel->setPalette(palette);

    setIconPixmap();
    updateCloseIcon();
    q->update();
}

// The style's close icon in the text colour: styles draw it dark, which a dark palette hides.
void UxMessageWidgetPrivate::updateCloseIcon()
{
    Q_Q(UxMessageWidget);
    // closeAction is created before closeButton in init(), so a non-null button means that both
    // exist.
    if (!closeButton)
        return;
    QStyleOptionFrame option;
    option.initFrom(q);
    const QIcon source = q->style()->standardIcon(QStyle::SP_DialogCloseButton, &option, q);
    const QColor color = q->palette().color(QPalette::WindowText);
    const QSize size = closeButton->iconSize();
    QIcon tinted;
    // One pixmap each for normal and doubled resolution, so the icon stays sharp on high-density
    // screens. If the style yields no pixmap, its icon is used untinted.
    for (const qreal ratio : {qreal(1), qreal(2)}) {
        QPixmap pixmap = source.pixmap(size, ratio);
        if (pixmap.isNull())
            continue;
        QPainter painter(&pixmap);
        // SourceIn keeps the transparency of the icon and replaces only its colour. At ratio 2 the
        // rectangle, given in device pixels, is larger than the pixmap in painter units; the
        // excess is clipped.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(QRect(QPoint(0, 0), pixmap.size()), color);
        painter.end();
        tinted.addPixmap(pixmap);
    }
    closeAction->setIcon(tinted.isNull() ? source : tinted);
}

void UxMessageWidgetPrivate::setIconPixmap()
{
    Q_Q(UxMessageWidget);
    if (icon.isNull()) {
        iconLabel->hide();
        return;
    }
    const int size = q->style()->pixelMetric(QStyle::PM_ToolBarIconSize, nullptr, q);
    iconLabel->setPixmap(icon.pixmap(QSize(size, size), QIcon::Normal, QIcon::Off));
    iconLabel->show();
}

// heightForWidth() returns -1 when the layout has no height that depends on the width, as without
// wrapped text; then the size hint counts.
int UxMessageWidgetPrivate::bestContentHeight() const
{
    Q_Q(const UxMessageWidget);
    const int height = q->heightForWidth(q->width());
    return height == -1 ? q->sizeHint().height() : height;
}

void UxMessageWidgetPrivate::fixHeightToContent()
{
    Q_Q(UxMessageWidget);
    const int height = bestContentHeight();
    q->setFixedHeight(height);
    // The layout may still hold the geometry of a taller height; a second change of the
    // height makes it lay the children out again.
    if (q->layout() && q->height() < q->layout()->geometry().height()) {
        q->setFixedHeight(height + 2);
        q->setFixedHeight(height);
    }
}

bool UxMessageWidgetPrivate::stylePermitsAnimation() const
{
    Q_Q(const UxMessageWidget);
    return q->style()->styleHint(QStyle::SH_Widget_Animate, nullptr, q);
}

// The height grows during the first half of the value range and stays full in the second. With a
// content height of 40, the value 0.25 gives 20 pixels, and 0.5 and above give 40. Hiding runs the
// values backwards, so the widget fades first and shrinks afterwards. The content height is read
// at each step, so a text changed meanwhile is taken into account.
void UxMessageWidgetPrivate::timeLineChanged(qreal value)
{
    Q_Q(UxMessageWidget);
    q->setFixedHeight(int(qMin(value * 2, qreal(1)) * bestContentHeight()));
    q->update();
}

void UxMessageWidgetPrivate::timeLineFinished()
{
    Q_Q(UxMessageWidget);
    finishPending = true;
    finishedDirection = timeLine->direction();
    // The widget is the context object, so the queued call is dropped if the widget is deleted
    // first. If animatedShow() or animatedHide() has delivered the end by then, the cleared flag
    // makes the call do nothing.
    QMetaObject::invokeMethod(
        q, [this] { deliverFinish(); }, Qt::QueuedConnection);
}

// Completes an animation that ended; false when a slot deleted the widget.
bool UxMessageWidgetPrivate::deliverFinish()
{
    Q_Q(UxMessageWidget);
    if (!finishPending)
        return true;
    finishPending = false;
    QPointer<UxMessageWidget> guard(q);
    if (finishedDirection == QTimeLine::Forward) {
        q->resize(q->width(), bestContentHeight());
        Q_EMIT q->showAnimationFinished();
    } else {
        // Hidden before the signal, so that slots see the final state.
        q->hide();
        Q_EMIT q->hideAnimationFinished();
    }
    return !guard.isNull();
}

UxMessageWidget::UxMessageWidget(QWidget *parent)
    : QFrame(parent)
    , d_ptr(new UxMessageWidgetPrivate(this))
{
    Q_D(UxMessageWidget);
    d->init();
}

UxMessageWidget::UxMessageWidget(const QString &text, QWidget *parent)
    : UxMessageWidget(parent)
{
    setText(text);
}

UxMessageWidget::~UxMessageWidget() = default;

QString UxMessageWidget::text() const
{
    Q_D(const UxMessageWidget);
    return d->textLabel->text();
}

// The new height follows later: the label's change posts a LayoutRequest, which event() answers
// with fixHeightToContent().
void UxMessageWidget::setText(const QString &text)
{
    Q_D(UxMessageWidget);
    d->textLabel->setText(text);
    uxNotifyAccessible(this, QAccessible::NameChanged);
    updateGeometry();
}

Qt::TextFormat UxMessageWidget::textFormat() const
{
    Q_D(const UxMessageWidget);
    return d->textLabel->textFormat();
}

void UxMessageWidget::setTextFormat(Qt::TextFormat textFormat)
{
    Q_D(UxMessageWidget);
    d->textLabel->setTextFormat(textFormat);
}

bool UxMessageWidget::wordWrap() const
{
    Q_D(const UxMessageWidget);
    return d->wordWrap;
}

// Wrapping makes the height depend on the width, so the size policy has to say so, and the layout
// changes between row and grid.
void UxMessageWidget::setWordWrap(bool wordWrap)
{
    Q_D(UxMessageWidget);
    d->wordWrap = wordWrap;
    d->textLabel->setWordWrap(wordWrap);
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(wordWrap);
    setSizePolicy(policy);
    d->rebuildLayout();
    // Lifts the lower limit that an earlier setFixedHeight() left behind, so the widget may get
    // lower again.
    if (wordWrap)
        setMinimumHeight(0);
}

bool UxMessageWidget::isCloseButtonVisible() const
{
    Q_D(const UxMessageWidget);
    // Relative to this widget, so that the answer does not depend on whether it is shown yet.
    return d->closeButton->isVisibleTo(this);
}

// The choice outlives rebuildLayout(), which reuses the same button and does not show it
// explicitly.
void UxMessageWidget::setCloseButtonVisible(bool visible)
{
    Q_D(UxMessageWidget);
    d->closeButton->setVisible(visible);
    updateGeometry();
}

UxMessageWidget::MessageType UxMessageWidget::messageType() const
{
    Q_D(const UxMessageWidget);
    return d->messageType;
}

void UxMessageWidget::setMessageType(UxMessageWidget::MessageType type)
{
    Q_D(UxMessageWidget);
    d->messageType = type;
    d->applyTypePalette();
    uxNotifyAccessible(this, QAccessible::DescriptionChanged);
}

QIcon UxMessageWidget::icon() const
{
    Q_D(const UxMessageWidget);
    return d->icon;
}

void UxMessageWidget::setIcon(const QIcon &icon)
{
    Q_D(UxMessageWidget);
    d->icon = icon;
    d->setIconPixmap();
}

UxMessageWidget::Position UxMessageWidget::position() const
{
    Q_D(const UxMessageWidget);
    return d->position;
}

void UxMessageWidget::setPosition(UxMessageWidget::Position position)
{
    Q_D(UxMessageWidget);
    d->position = position;
    updateGeometry();
    update();
}

// QWidget::addAction() is not virtual, so only a call through this class rebuilds the buttons.
// Adding an action that is already there moves it to the end and keeps its button.
void UxMessageWidget::addAction(QAction *action)
{
    Q_D(UxMessageWidget);
    QFrame::addAction(action);
    d->rebuildLayout();
}

void UxMessageWidget::removeAction(QAction *action)
{
    Q_D(UxMessageWidget);
    QFrame::removeAction(action);
    d->rebuildLayout();
}

void UxMessageWidget::clearActions()
{
    Q_D(UxMessageWidget);
    // Works on a copy, as removeAction() changes the widget's own list.
    const QList<QAction *> list = actions();
    for (QAction *action : list)
        removeAction(action);
    d->rebuildLayout();
}

// Shows the widget with an animation, or at once when the style forbids animations or the parent
// is not visible; showAnimationFinished() is emitted in both cases. Slots may delete the widget,
// so members are touched after a signal only when a guard confirms it still exists.
void UxMessageWidget::animatedShow()
{
    Q_D(UxMessageWidget);
    if (!d->deliverFinish())
        return;
    if (isHideAnimationRunning()) {
        // QTimeLine::stop() does not emit finished(), so the interrupted hide is reported here by
        // hand. The time line then starts anew from 0 rather than from the height reached.
        d->timeLine->stop();
        QPointer<UxMessageWidget> guard(this);
        Q_EMIT hideAnimationFinished();
        if (!guard)
            return;
    }

    if (!d->stylePermitsAnimation() || (parentWidget() && !parentWidget()->isVisible())) {
        show();
        Q_EMIT showAnimationFinished();
        return;
    }

    // Already shown at full height: report the end without replaying the animation.
    if (isVisible() && d->timeLine->state() == QTimeLine::NotRunning && height() == d->bestContentHeight()) {
        Q_EMIT showAnimationFinished();
        return;
    }

    d->showingForAnimation = true;
    show();
    d->showingForAnimation = false;
    // Must follow show(), whose events may still set the full height; the time line then raises it
    // from 0.
    setFixedHeight(0);

    d->timeLine->setDirection(QTimeLine::Forward);
    // A second call during a running show lets the time line go on instead of restarting it.
    if (d->timeLine->state() == QTimeLine::NotRunning)
        d->timeLine->start();
}

// Mirror image of animatedShow(): an interrupted show is reported as finished before the hide
// begins.
void UxMessageWidget::animatedHide()
{
    Q_D(UxMessageWidget);
    if (!d->deliverFinish())
        return;
    if (isShowAnimationRunning()) {
        d->timeLine->stop();
        QPointer<UxMessageWidget> guard(this);
        Q_EMIT showAnimationFinished();
        if (!guard)
            return;
    }

    if (!d->stylePermitsAnimation() || !isVisible()) {
        // Also useful when the widget is not visible: an explicit hide() keeps it hidden when its
        // parent is shown later.
        hide();
        Q_EMIT hideAnimationFinished();
        return;
    }

    d->timeLine->setDirection(QTimeLine::Backward);
    if (d->timeLine->state() == QTimeLine::NotRunning)
        d->timeLine->start();
}

// Already false between the end of the time line and the delivery of showAnimationFinished().
bool UxMessageWidget::isShowAnimationRunning() const
{
    Q_D(const UxMessageWidget);
    return d->timeLine->state() == QTimeLine::Running && d->timeLine->direction() == QTimeLine::Forward;
}

bool UxMessageWidget::isHideAnimationRunning() const
{
    Q_D(const UxMessageWidget);
    return d->timeLine->state() == QTimeLine::Running && d->timeLine->direction() == QTimeLine::Backward;
}

// Polishing builds the layout if there is none yet; without it a widget that was never shown would
// report a hint that ignores its content. The two methods below do it for the same reason.
QSize UxMessageWidget::sizeHint() const
{
    ensurePolished();
    return QFrame::sizeHint();
}

QSize UxMessageWidget::minimumSizeHint() const
{
    ensurePolished();
    return QFrame::minimumSizeHint();
}

int UxMessageWidget::heightForWidth(int width) const
{
    ensurePolished();
    return QFrame::heightForWidth(width);
}

bool UxMessageWidget::event(QEvent *event)
{
    Q_D(UxMessageWidget);
    switch (event->type()) {
    case QEvent::Polish:
        // The layout exists already if setWordWrap() or an action change came before the
        // polishing.
        if (!layout())
            d->rebuildLayout();
        break;
    case QEvent::LayoutRequest:
        // While the time line runs it owns the height; fixing it here would make the animation
        // jump.
        if (d->timeLine->state() == QTimeLine::NotRunning)
            d->fixHeightToContent();
        break;
    case QEvent::Show:
        // A plain show() after an animated hide finds the height fixed at 0, so it is set to the
        // content again.
        if (!d->showingForAnimation)
            d->fixHeightToContent();
        uxNotifyAccessible(this, QAccessible::Alert);
        break;
    case QEvent::PaletteChange:
        if (!d->applyingPalette)
            d->applyTypePalette();
        break;
    case QEvent::StyleChange:
        d->updateCloseIcon();
        break;
    case QEvent::ActionRemoved:
        // An action deleted while it is in the list has already been taken from its button;
        // without a rebuild that button would stay, dead. Removals through removeAction() keep
        // the button's action until their own rebuild.
        if (std::any_of(d->buttons.cbegin(), d->buttons.cend(),
                        [](const QToolButton *button) { return !button->defaultAction(); }))
            d->rebuildLayout();
        break;
    case QEvent::ParentChange:
        d->watchParent();
        d->applyTypePalette();
        break;
    default:
        break;
    }
    return QFrame::event(event);
}

void UxMessageWidget::resizeEvent(QResizeEvent *event)
{
    Q_D(UxMessageWidget);
    QFrame::resizeEvent(event);
    if (d->timeLine->state() != QTimeLine::NotRunning)
        return;
    // Wrapped text needs another height for every new width; nothing else would ask for it,
    // because the fixed height keeps the parent's layout from consulting heightForWidth().
    if (d->showingForAnimation || (d->wordWrap && event->size().width() != event->oldSize().width()))
        d->fixHeightToContent();
}

// Fills the area with the blended tone and draws the border in the pure tone, according to the
// position.
void UxMessageWidget::paintEvent(QPaintEvent *event)
{
    Q_D(UxMessageWidget);
    Q_UNUSED(event)
    QPainter painter(this);
    if (d->timeLine->state() == QTimeLine::Running) {
        const qreal value = d->timeLine->currentValue();
        // The squared value delays the fade: at 0.5, where the height is already full, the opacity
        // is only 0.25. It applies to what is painted here, not to the child widgets.
        painter.setOpacity(value * value);
    }

    const QColor tone = palette().color(QPalette::Window);
    const QColor parent = d->parentPalette().color(QPalette::Window);
    const QColor fill(blend(parent.red(), tone.red()), blend(parent.green(), tone.green()),
                      blend(parent.blue(), tone.blue()));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(fill);

    switch (d->position) {
    case Inline:
        painter.setPen(QPen(tone, 2));
        // Inset by one pixel, half the pen width, so the 2 pixel border lies wholly inside: at a
        // width of 200 the edges run at 1 and 199 and the pen covers 0 to 200.
        painter.drawRoundedRect(QRectF(1, 1, width() - 2, height() - 2), 2.4, 2.4);
        break;
    case Header:
    case Footer: {
        // Header and Footer fill the whole rectangle and have a line on one edge only, the one
        // facing the content: the bottom edge for a Header, the top edge for a Footer.
        painter.setPen(Qt::NoPen);
        painter.drawRect(rect());
        painter.setPen(QPen(tone, 1));
        // Half a pixel inside, so that the line covers exactly the row along the edge.
        const qreal y = d->position == Header ? height() - 0.5 : 0.5;
        painter.drawLine(QPointF(0, y), QPointF(width(), y));
        break;
    }
    }
}
