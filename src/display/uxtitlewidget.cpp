/*
 * Shows a heading made of a text, a comment and an icon, with a row below them for an extra
 * widget, and can hide itself after a timeout or a left click. The setters store their value, push
 * it into one of three labels and, for text and comment, show the whole widget. Text size and
 * colours are set through style sheets computed from the application font and this widget's
 * palette, so changeEvent() has to build them again when either changes. The auto-hide countdown
 * is started by showEvent() with the timeout stored earlier.
 */
#include "uxtitlewidget.h"

#include "frame/uxaccessiblefactory.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

class UxTitleWidgetPrivate
{
    Q_DECLARE_PUBLIC(UxTitleWidget)
public:
    explicit UxTitleWidgetPrivate(UxTitleWidget *q)
        : q_ptr(q)
    {
    }

    QString textStyleSheet() const;
    QString commentStyleSheet() const;
    // Setting a style sheet re-polishes the label even when the sheet is the same; skip that.
    static void setStyleSheetIfChanged(QLabel *label, const QString &styleSheet);
    void applyImageAlignment();
    void updatePixmap();

    UxTitleWidget *const q_ptr;
    // Selects the size factor in textStyleSheet(): 1 to 4 enlarge the text, and other values leave
    // it at the application font's size.
    int level = 1;
    QGridLayout *headerLayout = nullptr;
    QLabel *imageLabel = nullptr;
    QLabel *textLabel = nullptr;
    QLabel *commentLabel = nullptr;
    QIcon icon;
    // An invalid size means that none has been set and iconSize() asks the style. QSize counts 0 x
    // 0 as valid, so that is an explicit size.
    QSize iconSize = QSize(-1, -1);
    UxTitleWidget::ImageAlignment imageAlignment = UxTitleWidget::ImageRight;
    int autoHideTimeout = 0;
    UxTitleWidget::MessageType messageType = UxTitleWidget::InfoKind;
    QTimer *autoHideTimer = nullptr;
};

// Starts from the application font, not the label's own, so repeated calls do not enlarge the text
// further. The colour is written out as a fixed value, which is why a palette change needs a new
// sheet.
QString UxTitleWidgetPrivate::textStyleSheet() const
{
    Q_Q(const UxTitleWidget);
    double factor = 1.0;
    switch (level) {
    case 1:
        factor = 1.35;
        break;
    case 2:
        factor = 1.2;
        break;
    case 3:
        factor = 1.15;
        break;
    case 4:
        factor = 1.1;
        break;
    default:
        break;
    }
    const QFont applicationFont = QApplication::font();
    const QString colour = q->palette().color(QPalette::WindowText).name();
    // With a 13 pixel font at level 1, 1.35 * 13 is 17.55, which rounds to 18px.
    if (applicationFont.pointSizeF() <= 0) {
        // A font given in pixels has no point size (-1), and style sheets take whole pixels only.
        return QStringLiteral("QLabel { font-size: %1px; color: %2 }")
            .arg(QString::number(qRound(factor * applicationFont.pixelSize())), colour);
    }
    // A 10 point font gives 13.5pt at level 1 and 12pt at level 2.
    const double fontSize = factor * applicationFont.pointSizeF();
    return QStringLiteral("QLabel { font-size: %1pt; color: %2 }").arg(QString::number(fontSize, 'g', 6), colour);
}

// The three message kinds share one pair of highlight colours and differ only in their icon.
// PlainKind yields an empty sheet, which takes the colours of an earlier message off the label
// again.
QString UxTitleWidgetPrivate::commentStyleSheet() const
{
    Q_Q(const UxTitleWidget);
    switch (messageType) {
    case UxTitleWidget::InfoKind:
    case UxTitleWidget::WarningKind:
    case UxTitleWidget::ErrorKind:
        return QStringLiteral("QLabel { color: %1; background: %2 }")
            .arg(q->palette().color(QPalette::HighlightedText).name(), q->palette().color(QPalette::Highlight).name());
    case UxTitleWidget::PlainKind:
        break;
    }
    return QString();
}

void UxTitleWidgetPrivate::setStyleSheetIfChanged(QLabel *label, const QString &styleSheet)
{
    if (label->styleSheet() != styleSheet)
        label->setStyleSheet(styleSheet);
}

// Lets the icon span the rows of text and comment, and gives the stretch to the text column so
// that the icon column takes no spare width. A widget from setWidget() sits in row 2 and is left
// alone. On the constructor's call the grid is still empty and the removals do nothing.
void UxTitleWidgetPrivate::applyImageAlignment()
{
    headerLayout->removeWidget(imageLabel);
    headerLayout->removeWidget(textLabel);
    headerLayout->removeWidget(commentLabel);
    if (imageAlignment == UxTitleWidget::ImageLeft) {
        headerLayout->addWidget(imageLabel, 0, 0, 2, 1);
        headerLayout->addWidget(textLabel, 0, 1);
        headerLayout->addWidget(commentLabel, 1, 1);
        headerLayout->setColumnStretch(0, 0);
        headerLayout->setColumnStretch(1, 1);
    } else {
        headerLayout->addWidget(textLabel, 0, 0);
        headerLayout->addWidget(commentLabel, 1, 0);
        headerLayout->addWidget(imageLabel, 0, 1, 2, 1);
        headerLayout->setColumnStretch(0, 1);
        headerLayout->setColumnStretch(1, 0);
    }
}

// Goes through q->iconSize() so that the style's size is used when none was set. A null icon gives
// a null pixmap.
void UxTitleWidgetPrivate::updatePixmap()
{
    Q_Q(UxTitleWidget);
    imageLabel->setPixmap(icon.pixmap(q->iconSize(), QIcon::Normal, QIcon::Off));
}

static QIcon iconForMessageType(UxTitleWidget::MessageType type)
{
    switch (type) {
    case UxTitleWidget::InfoKind:
        return QIcon::fromTheme(QStringLiteral("dialog-information"));
    case UxTitleWidget::WarningKind:
        return QIcon::fromTheme(QStringLiteral("dialog-warning"));
    case UxTitleWidget::ErrorKind:
        return QIcon::fromTheme(QStringLiteral("dialog-error"));
    case UxTitleWidget::PlainKind:
        break;
    }
    return QIcon();
}

UxTitleWidget::UxTitleWidget(QWidget *parent)
    : QWidget(parent)
    , d_ptr(new UxTitleWidgetPrivate(this))
{
    Q_D(UxTitleWidget);
    d->headerLayout = new QGridLayout;
    d->headerLayout->setContentsMargins(0, 0, 0, 0);
    d->headerLayout->setSizeConstraint(QLayout::SetFixedSize);

    const Qt::TextInteractionFlags interaction = Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse;
    d->textLabel = new QLabel(this);
    d->textLabel->setObjectName(QStringLiteral("textLabel"));
    d->textLabel->setVisible(false);
    d->textLabel->setTextInteractionFlags(interaction);

    d->imageLabel = new QLabel(this);
    d->imageLabel->setObjectName(QStringLiteral("imageLabel"));
    d->imageLabel->setVisible(false);

    d->commentLabel = new QLabel(this);
    d->commentLabel->setObjectName(QStringLiteral("commentLabel"));
    d->commentLabel->setVisible(false);
    d->commentLabel->setOpenExternalLinks(true);
    d->commentLabel->setWordWrap(true);
    d->commentLabel->setTextInteractionFlags(interaction);

    d->applyImageAlignment();

    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->addLayout(d->headerLayout);
    mainLayout->itemAt(0)->setAlignment(Qt::AlignVCenter);
    mainLayout->setContentsMargins(0, 0, 0, 0);

    d->autoHideTimer = new QTimer(this);
    d->autoHideTimer->setSingleShot(true);
    connect(d->autoHideTimer, &QTimer::timeout, this, &QWidget::hide);
}

UxTitleWidget::~UxTitleWidget() = default;

void UxTitleWidget::setWidget(QWidget *widget)
{
    Q_D(UxTitleWidget);
    d->headerLayout->addWidget(widget, 2, 0, 1, 2);
}

void UxTitleWidget::setBuddy(QWidget *buddy)
{
    Q_D(UxTitleWidget);
    d->textLabel->setBuddy(buddy);
}

QString UxTitleWidget::text() const
{
    Q_D(const UxTitleWidget);
    return d->textLabel->text();
}

QString UxTitleWidget::comment() const
{
    Q_D(const UxTitleWidget);
    return d->commentLabel->text();
}

QIcon UxTitleWidget::icon() const
{
    Q_D(const UxTitleWidget);
    return d->icon;
}

QSize UxTitleWidget::iconSize() const
{
    Q_D(const UxTitleWidget);
    if (d->iconSize.isValid()) {
        return d->iconSize;
    }
    const int extent = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    return QSize(extent, extent);
}

int UxTitleWidget::autoHideTimeout() const
{
    Q_D(const UxTitleWidget);
    return d->autoHideTimeout;
}

int UxTitleWidget::level() const
{
    Q_D(const UxTitleWidget);
    return d->level;
}

// A null text hides the label, while an empty but non-null one keeps it visible. The widget itself
// is shown in either case, and if that makes it appear, showEvent() starts the auto-hide
// countdown.
void UxTitleWidget::setText(const QString &text, Qt::Alignment alignment)
{
    Q_D(UxTitleWidget);
    d->textLabel->setVisible(!text.isNull());
    if (!Qt::mightBeRichText(text)) {
        d->setStyleSheetIfChanged(d->textLabel, d->textStyleSheet());
    }
    d->textLabel->setText(text);
    d->textLabel->setAlignment(alignment);
    uxNotifyAccessible(this, QAccessible::NameChanged);
    show();
}

// Replaces the icon with the one for this type and puts it on the right, so an earlier icon or
// ImageLeft is lost. PlainKind leaves no icon.
void UxTitleWidget::setText(const QString &text, MessageType type)
{
    setIcon(type, ImageRight);
    setText(text, Qt::AlignLeft | Qt::AlignVCenter);
}

void UxTitleWidget::setComment(const QString &comment, MessageType type)
{
    Q_D(UxTitleWidget);
    d->commentLabel->setVisible(!comment.isNull());
    // Must be stored before the sheet is built, because commentStyleSheet() reads it.
    d->messageType = type;
    d->setStyleSheetIfChanged(d->commentLabel, d->commentStyleSheet());
    d->commentLabel->setText(comment);
    uxNotifyAccessible(this, QAccessible::DescriptionChanged);
    show();
}

void UxTitleWidget::setIcon(const QIcon &icon, ImageAlignment alignment)
{
    Q_D(UxTitleWidget);
    d->icon = icon;
    d->imageLabel->setVisible(!icon.isNull());
    if (alignment != d->imageAlignment) {
        d->imageAlignment = alignment;
        d->applyImageAlignment();
    }
    d->updatePixmap();
}

void UxTitleWidget::setIcon(MessageType type, ImageAlignment alignment)
{
    setIcon(iconForMessageType(type), alignment);
}

// Redraws only if the size in use changes: with a style size of 32, going from unset to 32 x 32
// stores the value but makes no new pixmap. An invalid size goes back to the style's size.
void UxTitleWidget::setIconSize(const QSize &iconSize)
{
    Q_D(UxTitleWidget);
    if (d->iconSize == iconSize) {
        return;
    }
    const QSize oldEffectiveSize = this->iconSize();
    d->iconSize = iconSize;
    if (this->iconSize() != oldEffectiveSize) {
        d->updatePixmap();
    }
}

// Zero or less turns the feature off and stops a countdown in progress. A positive value is only
// stored and enables the click filter; the countdown starts at the next show event. Installing the
// same filter again does not make it run twice.
void UxTitleWidget::setAutoHideTimeout(int msecs)
{
    Q_D(UxTitleWidget);
    d->autoHideTimeout = msecs;
    if (msecs > 0) {
        installEventFilter(this);
    } else {
        removeEventFilter(this);
        d->autoHideTimer->stop();
    }
}

void UxTitleWidget::setLevel(int level)
{
    Q_D(UxTitleWidget);
    if (level == d->level) {
        return;
    }
    d->level = level;
    d->setStyleSheetIfChanged(d->textLabel, d->textStyleSheet());
}

// The widget filters its own events: a left press on it hides it and goes no further, while other
// events take the normal path.
bool UxTitleWidget::eventFilter(QObject *object, QEvent *event)
{
    Q_D(UxTitleWidget);
    if (d->autoHideTimeout > 0 && object == this && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        hide();
        return true;
    }
    return QWidget::eventFilter(object, event);
}

void UxTitleWidget::showEvent(QShowEvent *event)
{
    Q_D(UxTitleWidget);
    QWidget::showEvent(event);
    if (d->autoHideTimeout > 0) {
        // One timer, restarted on every show, so that a timeout left over from an earlier
        // showing cannot cut a later one short.
        d->autoHideTimer->start(d->autoHideTimeout);
    }
}

void UxTitleWidget::changeEvent(QEvent *event)
{
    Q_D(UxTitleWidget);
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::FontChange:
    // Needed because textStyleSheet() reads the application font, not this widget's.
    case QEvent::ApplicationFontChange:
        d->setStyleSheetIfChanged(d->textLabel, d->textStyleSheet());
        d->setStyleSheetIfChanged(d->commentLabel, d->commentStyleSheet());
        d->updatePixmap();
        break;
    case QEvent::StyleChange:
        // An explicit size does not depend on the style, so the pixmap is still right in that
        // case.
        if (!d->iconSize.isValid()) {
            d->updatePixmap();
        }
        break;
    default:
        break;
    }
}
