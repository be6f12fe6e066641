/*
 * A push button that shows a colour as a swatch and lets the user change it. A click opens a
 * colour dialog, and colours can also be dragged, dropped, copied and pasted. All these ways in
 * end in setColor(), which stores the value, repaints and emits changed() only if the colour is
 * different. The dialog does not block: its result arrives through the accepted signal in
 * applyDialogColor().
 */
#include "uxcolorbutton.h"

#include "uxcolormimedata.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

class UxColorButtonPrivate
{
    Q_DECLARE_PUBLIC(UxColorButton)
public:
    explicit UxColorButtonPrivate(UxColorButton *q, const QColor &color = QColor(),
                                  const QColor &defaultColor = QColor())
        : q_ptr(q)
        , color(color)
        , defaultColor(defaultColor)
        , hasDefault(defaultColor.isValid())
    {
    }

    void init();
    void initStyleOption(QStyleOptionButton *option) const;
    void openColorDialog();
    void applyDialogColor();

    UxColorButton *const q_ptr;
    QColor color;
    QColor defaultColor;
    // Follows the validity of defaultColor; the constructor and setDefaultColor() keep the two in
    // step.
    bool hasDefault;
    bool alphaChannelEnabled = false;
    // Where the last mouse press happened, in widget coordinates; mouseMoveEvent() measures the
    // drag distance from it.
    QPoint pressPosition;
    // Becomes null by itself when the dialog deletes itself on closing, which tells
    // openColorDialog() to create a new one.
    QPointer<QColorDialog> dialog;
};

void UxColorButtonPrivate::init()
{
    Q_Q(UxColorButton);
    q->setAcceptDrops(true);
    QObject::connect(q, &QPushButton::clicked, q, [this] { openColorDialog(); });
}

// Describes the button without text or icon, so that the style draws a bare bevel and the swatch
// can fill the inside. The size hints use the same description and so match what is painted.
void UxColorButtonPrivate::initStyleOption(QStyleOptionButton *option) const
{
    Q_Q(const UxColorButton);
    option->initFrom(q);
    option->state |= q->isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    option->features = QStyleOptionButton::None;
    if (q->isDefault())
        option->features |= QStyleOptionButton::DefaultButton;
    option->text.clear();
    option->icon = QIcon();
}

void UxColorButtonPrivate::openColorDialog()
{
    Q_Q(UxColorButton);
    // One dialog per button: a further click brings the open one to the front and keeps the colour
    // being chosen in it.
    if (dialog) {
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
        return;
    }
    auto *colorDialog = new QColorDialog(q);
    // The option first: a dialog without its alpha channel drops the alpha of the colour it is given.
    colorDialog->setOption(QColorDialog::ShowAlphaChannel, alphaChannelEnabled);
    colorDialog->setCurrentColor(color);
    colorDialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(colorDialog, &QDialog::accepted, q, [this] { applyDialogColor(); });
    dialog = colorDialog;
    colorDialog->show();
}

// Runs only after the dialog was accepted; cancelling leaves the colour alone. An invalid
// selection falls back to the default colour if there is one and otherwise changes nothing.
void UxColorButtonPrivate::applyDialogColor()
{
    Q_Q(UxColorButton);
    if (!dialog)
        return;
    const QColor selected = dialog->selectedColor();
    if (selected.isValid())
        q->setColor(selected);
    else if (hasDefault)
        q->setColor(defaultColor);
}

UxColorButton::UxColorButton(QWidget *parent)
    : QPushButton(parent)
    , d_ptr(new UxColorButtonPrivate(this))
{
    Q_D(UxColorButton);
    d->init();
}

UxColorButton::UxColorButton(const QColor &color, QWidget *parent)
    : QPushButton(parent)
    , d_ptr(new UxColorButtonPrivate(this, color))
{
    Q_D(UxColorButton);
    d->init();
}

UxColorButton::UxColorButton(const QColor &color, const QColor &defaultColor, QWidget *parent)
    : QPushButton(parent)
    , d_ptr(new UxColorButtonPrivate(this, color, defaultColor))
{
    Q_D(UxColorButton);
    d->init();
}

UxColorButton::~UxColorButton() = default;

QColor UxColorButton::color() const
{
    Q_D(const UxColorButton);
    return d->color;
}

void UxColorButton::setColor(const QColor &color)
{
    Q_D(UxColorButton);
    // Stops repeated values from emitting changed(), so two buttons that pass their colour on to
    // each other do not loop forever.
    if (d->color == color)
        return;
    d->color = color;
    update();
    Q_EMIT changed(color);
}

QColor UxColorButton::defaultColor() const
{
    Q_D(const UxColorButton);
    return d->defaultColor;
}

void UxColorButton::setDefaultColor(const QColor &color)
{
    Q_D(UxColorButton);
    d->defaultColor = color;
    d->hasDefault = color.isValid();
}

bool UxColorButton::isAlphaChannelEnabled() const
{
    Q_D(const UxColorButton);
    return d->alphaChannelEnabled;
}

void UxColorButton::setAlphaChannelEnabled(bool enabled)
{
    Q_D(UxColorButton);
    d->alphaChannelEnabled = enabled;
}

QSize UxColorButton::sizeHint() const
{
    Q_D(const UxColorButton);
    QStyleOptionButton option;
    d->initStyleOption(&option);
    // The content is a fixed 40 by 15 area for the swatch, to which the style adds its frame and
    // margins.
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(40, 15), this);
}

QSize UxColorButton::minimumSizeHint() const
{
    Q_D(const UxColorButton);
    QStyleOptionButton option;
    d->initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(3, 3), this);
}

// Paints from back to front: the bevel, a sunken panel, the colour inside it and the focus frame
// on top.
void UxColorButton::paintEvent(QPaintEvent *)
{
    Q_D(UxColorButton);
    QPainter painter(this);
    QStyle *widgetStyle = style();

    QStyleOptionButton option;
    d->initStyleOption(&option);
    widgetStyle->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);

    QRect rect = widgetStyle->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const int margin = widgetStyle->pixelMetric(QStyle::PM_ButtonMargin, &option, this) / 2;
    // Half of the style's margin is taken off each side. Contents of 60 by 30 with a margin metric
    // of 4 become 56 by 26, and the panel's line of 1 leaves 54 by 24 for the colour.
    rect.adjust(margin, margin, -margin, -margin);
    if (isChecked() || isDown()) {
        // Moves the swatch along with the bevel when the style shifts the contents of a pressed
        // button.
        rect.translate(widgetStyle->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       widgetStyle->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }

    // A disabled button shows its background colour in place of its own, so it looks inactive.
    const QColor fill = isEnabled() ? d->color : palette().color(backgroundRole());
    qDrawShadePanel(&painter, rect, palette(), true, 1, nullptr);
    if (fill.isValid()) {
        const QRect inner = rect.adjusted(1, 1, -1, -1);
        // A translucent colour gets a checkerboard beneath it, so its transparency can be seen.
        if (fill.alpha() < 255)
            painter.fillRect(inner, QBrush(colorCheckerboard()));
        painter.fillRect(inner, fill);
    }

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = widgetStyle->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        focus.backgroundColor = palette().color(QPalette::Window);
        widgetStyle->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void UxColorButton::dragEnterEvent(QDragEnterEvent *event)
{
    // A refusal here keeps Qt from delivering the drop, so a disabled button does not take on a
    // new colour.
    event->setAccepted(canDecodeColorMimeData(event->mimeData()) && isEnabled());
}

void UxColorButton::dropEvent(QDropEvent *event)
{
    const QColor dropped = readColorMimeData(event->mimeData());
    if (dropped.isValid()) {
        setColor(dropped);
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

namespace
{
// One action can have several key bindings on a platform, such as Ctrl+C and Ctrl+Insert for
// copying, so the pressed combination is compared with each of them.
bool matchesStandardKey(const QKeyCombination &pressed, QKeySequence::StandardKey key)
{
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(key);
    for (const QKeySequence &binding : bindings) {
        if (QKeySequence(pressed) == binding)
            return true;
    }
    return false;
}
}

void UxColorButton::keyPressEvent(QKeyEvent *event)
{
    Q_D(UxColorButton);
    const QKeyCombination pressed = event->keyCombination();
    if (matchesStandardKey(pressed, QKeySequence::Copy)) {
        auto *mime = new QMimeData;
        writeColorMimeData(mime, d->color);
        // The clipboard takes ownership of the mime data, so it must not be deleted here.
        QGuiApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
        return;
    }
    if (matchesStandardKey(pressed, QKeySequence::Paste)) {
        setColor(readColorMimeData(QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard)));
        return;
    }
    QPushButton::keyPressEvent(event);
}

void UxColorButton::mousePressEvent(QMouseEvent *event)
{
    Q_D(UxColorButton);
    d->pressPosition = event->position().toPoint();
    QPushButton::mousePressEvent(event);
}

void UxColorButton::mouseMoveEvent(QMouseEvent *event)
{
    Q_D(UxColorButton);
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // Small movements during a click must not start a drag. With Qt's default distance of 10,
    // moving by 4 and 7 gives 11 and starts one, while a sum of exactly 10 does not.
    if ((event->position().toPoint() - d->pressPosition).manhattanLength() <= QApplication::startDragDistance())
        return;
    // exec() runs an event loop in which the button may be deleted, so it is touched afterwards
    // only if it still exists.
    QPointer<UxColorButton> guard(this);
    QDrag *drag = createColorDrag(d->color, this);
    drag->exec();
    // The drag takes over the mouse, so the button does not get the release that would normally
    // raise it again.
    if (guard)
        setDown(false);
}
