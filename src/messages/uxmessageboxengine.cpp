// The message box engine: lays a dialog out around its button box, sizes it against the
// screen, picks the default button, notifies and runs it.

#include "uxdialogbuttonshelper.h"
#include "uxmessageboxinternal.h"

#include <uxcollapsiblegroupbox.h>
#include <uxmessagebox.h>
#include <uxmessageboxnotifyinterface.h>
#include <uxsqueezedtextlabel.h>

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QDialog>
#include <QFontMetricsF>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTextBrowser>
#include <QWindow>

#include <climits>
#include <cmath>

namespace UxMessageBox
{
int (*UxMessageBox_exec_hook)(QDialog *dialog) = nullptr;

DialogButtonsHelper::DialogButtonsHelper(QDialog *dialog, QDialogButtonBox *buttons)
    : QObject(dialog)
    , m_dialog(dialog)
    , m_buttons(buttons)
{
    connect(buttons, &QDialogButtonBox::clicked, this, &DialogButtonsHelper::onButtonClicked);
}

void DialogButtonsHelper::onButtonClicked(QAbstractButton *button)
{
    if (!m_dialog || !m_buttons)
        return;
    const QDialogButtonBox::StandardButton code = m_buttons->standardButton(button);
    if (code != QDialogButtonBox::NoButton)
        m_dialog->done(code);
}

void makeTransientForForeignWindow(QWidget *dialog, WId parentId)
{
    if (!parentId)
        return;
    dialog->setAttribute(Qt::WA_NativeWindow, true);
    if (QWindow *foreignWindow = QWindow::fromWinId(parentId)) {
        QObject::connect(dialog, &QObject::destroyed, foreignWindow, &QObject::deleteLater);
        if (QWindow *handle = dialog->windowHandle())
            handle->setTransientParent(foreignWindow);
    }
}

namespace
{
enum class WidthVerdict { Narrower, Wider, Unsure };

// Compares the unwrapped width of a plain-text label with a limit without reading the label's
// size hint: that hint lays the label's text document out about ten times, and a label that
// turns out to need wrapping would throw all of it away. For plain text the widest line's advance
// in the label's font is the hint's width to a pixel; near the limit, or for rich text, tabs and
// other control characters, only the label itself can tell.
WidthVerdict unwrappedWidthAgainst(const QLabel *label, double limit)
{
    const QString text = label->text();
    const bool plain =
        label->textFormat() == Qt::PlainText || (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(text));
    if (!plain || label->margin() != 0 || label->indent() > 0 || label->frameWidth() != 0
        || label->contentsMargins() != QMargins())
        return WidthVerdict::Unsure;
    for (const QChar c : text) {
        if ((c.unicode() < 0x20 && c != u'\n') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return WidthVerdict::Unsure;
    }
    const QFontMetricsF metrics(label->font());
    qreal widest = 0;
    for (const QStringView line : QStringView(text).split(u'\n'))
        widest = qMax(widest, metrics.horizontalAdvance(line.toString()));
    // The label rounds its document up and may come out a pixel wider; keep clear of that.
    constexpr qreal slack = 4;
    const qreal width = std::ceil(widest);
    if (width > limit + slack)
        return WidthVerdict::Wider;
    if (width + slack < limit)
        return WidthVerdict::Narrower;
    return WidthVerdict::Unsure;
}
}

QLabel *fitMessageLabelToScreen(QLabel *label, int screenWidth)
{
    const double wrapLimit = screenWidth * WrapWidthShare;
    if (label->wordWrap()) {
        if (!(wrapLimit < label->sizeHint().width()))
            return label;
    } else {
        switch (unwrappedWidthAgainst(label, wrapLimit)) {
        case WidthVerdict::Narrower:
            return label;
        case WidthVerdict::Unsure:
            if (!(wrapLimit < label->sizeHint().width()))
                return label;
            break;
        case WidthVerdict::Wider:
            break;
        }
        label->setWordWrap(true);
    }
    if (!(screenWidth * MaximumWidthShare < label->sizeHint().width()))
        return label;
    // Even wrapped it is too wide (a long path or address without blanks): elide instead.
    auto *squeezed = new UxSqueezedTextLabel(label->text(), label->parentWidget());
    squeezed->setOpenExternalLinks(label->openExternalLinks());
    squeezed->setTextInteractionFlags(label->textInteractionFlags());
    delete label;
    return squeezed;
}

int itemListMinimumWidth(QListWidget *listWidget, int screenWidth)
{
    // Measured before the dialog is laid out, on the list's initial geometry.
    int width = listWidget->width();
    QStyleOptionViewItem option;
    option.initFrom(listWidget);
    option.font = listWidget->font();
    const QFontMetrics metrics(option.font);
    for (int row = 0; row < listWidget->count(); ++row)
        width = qMax(width, metrics.boundingRect(listWidget->item(row)->text()).width());
    width += listWidget->width() - listWidget->viewport()->width() + listWidget->verticalScrollBar()->height();
    const double limit = screenWidth * MaximumWidthShare;
    return limit < width ? qRound(limit) : width;
}

namespace
{
void makeWindowTransparent(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::Window, QBrush(Qt::transparent));
    widget->setPalette(palette);
}

// Loading the integration plug-in may run code that renames buttons (an accelerator manager,
// say); the texts the caller gave win.
void loadNotifyInterfaceKeepingButtonTexts(QDialogButtonBox *buttons)
{
    QList<QPair<QPointer<QAbstractButton>, QString>> texts;
    if (buttons) {
        const QList<QAbstractButton *> all = buttons->buttons();
        for (QAbstractButton *button : all)
            texts.append({QPointer<QAbstractButton>(button), button->text()});
    }
    notifyInterface();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    for (const auto &entry : std::as_const(texts)) {
        if (entry.first)
            entry.first->setText(entry.second);
    }
}

void applyDangerousDefault(QDialogButtonBox *buttons)
{
    QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel);
    QPushButton *secondAction = buttons->button(QDialogButtonBox::No);
    QPushButton *button = nullptr;
    if (cancel && cancel->isEnabled())
        button = cancel;
    else if (secondAction && secondAction->isEnabled())
        button = secondAction;
    if (button) {
        button->setDefault(true);
        button->setFocus(Qt::OtherFocusReason);
    }
}

QWidget *createDetailsWidget(const QString &details, bool allowLinks, Qt::TextInteractionFlags flags)
{
    if (detailsNeedBrowser(details)) {
        auto *browser = new QTextBrowser;
        browser->setReadOnly(true);
        // A browser follows links by itself unless told not to; links open only when allowed.
        browser->setOpenLinks(allowLinks);
        browser->setOpenExternalLinks(allowLinks);
        browser->setText(details);
        browser->setMinimumHeight(browser->fontMetrics().lineSpacing() * 11);
        return browser;
    }
    auto *label = new QLabel(details);
    label->setOpenExternalLinks(allowLinks);
    label->setTextInteractionFlags(flags);
    label->setWordWrap(true);
    label->setMinimumSize(label->sizeHint());
    return label;
}
}

QDialogButtonBox::StandardButton createUxMessageBox(QDialog *dialog, QDialogButtonBox *buttons, QMessageBox::Icon icon,
                                                    const QString &text, const QStringList &strlist, const QString &ask,
                                                    bool *checkboxReturn, Options options, const QString &details)
{
    QStyle *style = dialog ? dialog->style() : QApplication::style();
    QIcon styleIcon;
    switch (icon) {
    case QMessageBox::Information:
        styleIcon = style->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, dialog);
        break;
    case QMessageBox::Warning:
        styleIcon = style->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, dialog);
        break;
    case QMessageBox::Critical:
        styleIcon = style->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, dialog);
        break;
    case QMessageBox::Question:
        styleIcon = style->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, dialog);
        break;
    default:
        break;
    }
    return createUxMessageBox(dialog, buttons, styleIcon, text, strlist, ask, checkboxReturn, options, details, icon);
}

QDialogButtonBox::StandardButton createUxMessageBox(QDialog *dialog, QDialogButtonBox *buttons, const QIcon &icon,
                                                    const QString &text, const QStringList &strlist, const QString &ask,
                                                    bool *checkboxReturn, Options options, const QString &details,
                                                    QMessageBox::Icon notifyType)
{
    if (!dialog)
        return QDialogButtonBox::NoButton;
    QPointer<QDialog> guardedDialog(dialog);
    if (!isNotifyInterfaceLoaded()) {
        // Events run during the lookup may delete the button box (or the whole dialog).
        QPointer<QDialogButtonBox> guardedButtons(buttons);
        loadNotifyInterfaceKeepingButtonTexts(buttons);
        if (!guardedDialog)
            return QDialogButtonBox::NoButton;
        buttons = guardedButtons.data();
    }

    if (buttons)
        new DialogButtonsHelper(dialog, buttons);

    auto *mainWidget = new QWidget(dialog);
    auto *mainLayout = new QVBoxLayout(mainWidget);
    QStyle *style = dialog->style();
    const int verticalSpacing = style->pixelMetric(QStyle::PM_LayoutVerticalSpacing);
    const int horizontalSpacing = style->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    mainLayout->setSpacing(verticalSpacing * 2);
    mainLayout->setContentsMargins(0, 0, 0, 0);

    if (buttons)
        buttons->setParent(dialog);

    auto *hLayout = new QHBoxLayout;
    hLayout->setContentsMargins(0, 0, 0, 0);
    hLayout->setSpacing(-1);
    mainLayout->addLayout(hLayout, 5);

    auto *iconLabel = new QLabel(mainWidget);
    if (!icon.isNull()) {
        QStyleOption option;
        option.initFrom(mainWidget);
        const int size = mainWidget->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, &option, mainWidget);
        iconLabel->setPixmap(icon.pixmap(QSize(size, size), QIcon::Normal, QIcon::Off));
    }
    auto *iconLayout = new QVBoxLayout;
    iconLayout->addStretch(1);
    iconLayout->addWidget(iconLabel);
    iconLayout->addStretch(5);
    hLayout->addLayout(iconLayout, 0);
    hLayout->addSpacing(horizontalSpacing);

    const bool allowLinks = options.testFlag(AllowLinks);
    const Qt::TextInteractionFlags interaction = allowLinks ? Qt::TextBrowserInteraction : Qt::TextSelectableByMouse;
    auto *plainLabel = new QLabel(text, mainWidget);
    plainLabel->setOpenExternalLinks(allowLinks);
    plainLabel->setTextInteractionFlags(interaction);
    // Above an item list the message always wraps; wrap and size policy are set before any
    // size hint is read, so that the label is laid out for them once.
    if (!strlist.isEmpty()) {
        plainLabel->setWordWrap(true);
        plainLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    }

    const QScreen *screen = dialog->screen();
    const QRect screenGeometry = screen ? screen->geometry() : QRect(0, 0, INT_MAX / 2, INT_MAX / 2);
    QLabel *messageLabel = fitMessageLabelToScreen(plainLabel, screenGeometry.width());
    const bool squeezed = qobject_cast<UxSqueezedTextLabel *>(messageLabel) != nullptr;
    if (squeezed && !strlist.isEmpty()) {
        messageLabel->setWordWrap(true);
        messageLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    }
    makeWindowTransparent(messageLabel);

    QScrollArea *scrollArea = nullptr;
    if (screenGeometry.height() / 3 < messageLabel->sizeHint().height()) {
        scrollArea = new QScrollArea(mainWidget);
        scrollArea->setFrameShape(QFrame::NoFrame);
        scrollArea->setWidgetResizable(true);
        makeWindowTransparent(scrollArea->viewport());
        scrollArea->setWidget(messageLabel);
        hLayout->addWidget(scrollArea, 5);
    } else {
        hLayout->addWidget(messageLabel, 5);
        if (strlist.isEmpty())
            mainLayout->addStretch(15);
    }

    if (!strlist.isEmpty()) {
        auto *listWidget = new QListWidget(mainWidget);
        listWidget->addItems(strlist);
        listWidget->setMinimumWidth(itemListMinimumWidth(listWidget, screenGeometry.width()));
        mainLayout->addWidget(listWidget, scrollArea ? 10 : 50);
        listWidget->setSelectionMode(QAbstractItemView::NoSelection);
    }

    QPointer<QCheckBox> checkbox;
    if (!ask.isEmpty()) {
        checkbox = new QCheckBox(ask, mainWidget);
        mainLayout->addWidget(checkbox);
        if (checkboxReturn)
            checkbox->setChecked(*checkboxReturn);
    }

    auto *topLayout = new QVBoxLayout(dialog);
    topLayout->addWidget(mainWidget);

    if (!details.isEmpty()) {
        auto *detailsLayout = new QHBoxLayout;
        // Lines the details up with the message text.
        detailsLayout->addSpacing(iconLayout->sizeHint().width() + 2 * horizontalSpacing);
        auto *detailsGroup = new UxCollapsibleGroupBox(dialog);
        detailsGroup->setTitle(QCoreApplication::translate("UxMessageBox", "Details"));
        auto *detailsGroupLayout = new QVBoxLayout(detailsGroup);
        detailsGroupLayout->addWidget(createDetailsWidget(details, allowLinks, interaction), 50);
        detailsLayout->addWidget(detailsGroup);
        if (strlist.isEmpty())
            mainLayout->setStretchFactor(hLayout, 10);
        topLayout->addLayout(detailsLayout);
    }

    if (buttons)
        topLayout->addWidget(buttons);
    topLayout->setSizeConstraint(QLayout::SetFixedSize);

    if (!scrollArea && !squeezed && strlist.isEmpty() && details.isEmpty()) {
        // Ten pixels more than the layout needs, each way. The fixed-size layout resets the
        // dialog to its size hint whenever it activates again (showing the dialog does), so the
        // extra room is made part of that hint through the layout's own margins. Not through the
        // dialog's contents margins: QLayout::totalSizeHint() then asks a wrapped text for its
        // height at a width larger by those margins than the text gets, and the box came out a
        // line short now and then.
        topLayout->setContentsMargins(topLayout->contentsMargins() + QMargins(5, 5, 5, 5));
        dialog->setFixedSize(dialog->sizeHint());
    }

    if (buttons && options.testFlag(Dangerous))
        applyDangerousDefault(buttons);

    if (options.testFlag(Notify)) {
        QString message = text;
        if (!strlist.isEmpty())
            message += u'\n' + strlist.join(u'\n');
        notifyInterface()->sendNotification(notifyType, message, dialog->window());
    }

    if (UxMessageBox_exec_hook)
        return QDialogButtonBox::StandardButton(UxMessageBox_exec_hook(dialog));

    if (options.testFlag(DoNotExecute))
        return QDialogButtonBox::NoButton;

    const int result = dialog->exec();
    if (checkbox && checkboxReturn)
        *checkboxReturn = checkbox->isChecked();
    delete guardedDialog.data();
    return QDialogButtonBox::StandardButton(result);
}
}
