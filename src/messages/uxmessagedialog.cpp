/*
 * Shows a message with an icon, an optional item list, check box and details, and a set of buttons
 * chosen by the dialog type. The constructor lets init() create the child widgets at once, with
 * the optional ones hidden; the setters then fill and show them. A click travels from the button
 * box through onButtonClicked() to done(), which also turns a plain QDialog rejection into the
 * Cancel code. On a show event the type and the unshortened text go to the notify interface,
 * unless notifications are switched off.
 */
#include <uxmessagedialog.h>

#include "frame/uxlogging.h"
#include "uxmessageboxinternal.h"

#include <uxcollapsiblegroupbox.h>
#include <uxmessagebox.h>
#include <uxmessageboxnotifyinterface.h>
#include <uxsqueezedtextlabel.h>
#include <uxstandardguiitem.h>

#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOption>
#include <QTextBrowser>
#include <QWindow>

#include <climits>

// Holds the child widgets and state behind the dialog. It is a QObject so that it can be the
// receiver of the button box's clicked() signal; the connection ends with it.
class UxMessageDialogPrivate : public QObject
{
    Q_OBJECT
public:
    UxMessageDialogPrivate(UxMessageDialog::Type type, UxMessageDialog *dialog)
        : type(type)
        , dialog(dialog)
    {
    }

    void init(const QString &text);
    QString messageText() const;
    void onButtonClicked(QAbstractButton *button);

    const UxMessageDialog::Type type;
    UxMessageDialog *const dialog;
    QVBoxLayout *topLayout = nullptr;
    QWidget *mainWidget = nullptr;
    QLabel *iconLabel = nullptr;
    // The label that really sits in the layout: what fitMessageLabelToScreen() returned, possibly
    // a UxSqueezedTextLabel. Read its text through messageText().
    QLabel *messageLabel = nullptr;
    QListWidget *listWidget = nullptr;
    QLabel *detailsLabel = nullptr;
    QTextBrowser *detailsTextEdit = nullptr;
    UxCollapsibleGroupBox *detailsGroup = nullptr;
    QCheckBox *dontAskAgainCB = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    // Set by the first setButtons() call and tested by later ones, so that a click reaches
    // onButtonClicked() once however often the buttons are replaced.
    QMetaObject::Connection buttonBoxConnection;
    bool notifyEnabled = true;
};

namespace
{
// Without a screen this yields a huge rectangle, so limits derived from it practically never
// apply: a third of its height is still about 357 million pixels, and init() then adds no scroll
// area.
QRect screenGeometryOf(const QWidget *widget)
{
    const QScreen *screen = widget->screen();
    return screen ? screen->geometry() : QRect(0, 0, INT_MAX / 2, INT_MAX / 2);
}

QString defaultCaption(UxMessageDialog::Type type)
{
    switch (type) {
    case UxMessageDialog::QuestionTwoActions:
    case UxMessageDialog::QuestionTwoActionsCancel:
        return QCoreApplication::translate("UxMessageDialog", "Question");
    case UxMessageDialog::WarningTwoActions:
    case UxMessageDialog::WarningTwoActionsCancel:
    case UxMessageDialog::WarningContinueCancel:
        return QCoreApplication::translate("UxMessageDialog", "Warning");
    case UxMessageDialog::Information:
        return QCoreApplication::translate("UxMessageDialog", "Information");
    case UxMessageDialog::Error:
        return QCoreApplication::translate("UxMessageDialog", "Error");
    }
    // Reached only for a value outside the enumeration; the switch has no default, so a compiler
    // can warn when a new type is not handled.
    return QString();
}

// SP_CustomBase stands for "no icon for this type"; setIcon() tests for it before asking the
// style.
QStyle::StandardPixmap standardIconOf(UxMessageDialog::Type type)
{
    switch (type) {
    case UxMessageDialog::QuestionTwoActions:
    case UxMessageDialog::QuestionTwoActionsCancel:
        return QStyle::SP_MessageBoxQuestion;
    case UxMessageDialog::WarningTwoActions:
    case UxMessageDialog::WarningTwoActionsCancel:
    case UxMessageDialog::WarningContinueCancel:
        return QStyle::SP_MessageBoxWarning;
    case UxMessageDialog::Information:
        return QStyle::SP_MessageBoxInformation;
    case UxMessageDialog::Error:
        return QStyle::SP_MessageBoxCritical;
    }
    return QStyle::SP_CustomBase;
}

QMessageBox::Icon notificationTypeOf(UxMessageDialog::Type type)
{
    switch (type) {
    case UxMessageDialog::QuestionTwoActions:
    case UxMessageDialog::QuestionTwoActionsCancel:
        return QMessageBox::Question;
    case UxMessageDialog::WarningTwoActions:
    case UxMessageDialog::WarningTwoActionsCancel:
    case UxMessageDialog::WarningContinueCancel:
        return QMessageBox::Warning;
    case UxMessageDialog::Information:
        return QMessageBox::Information;
    case UxMessageDialog::Error:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// Without makeDefault the button only gets the focus, and whether Return presses it is left to
// Qt's auto-default handling. With it, the button is the dialog's explicit default. A null button
// is ignored, as QDialogButtonBox::button() returns null for a button not in the box.
void focusAndDefault(QPushButton *button, bool makeDefault)
{
    if (!button)
        return;
    if (makeDefault)
        button->setDefault(true);
    button->setFocus(Qt::OtherFocusReason);
}
}

// Builds the widget tree from top to bottom: main area, details, buttons. The main area stacks a
// row with icon and message, then the list, then the check box. It must run once, before any
// setter, as the setters use these widgets unchecked.
void UxMessageDialogPrivate::init(const QString &text)
{
    topLayout = new QVBoxLayout(dialog);
    // Ties the dialog to its size hint, so it grows or shrinks by itself when a setter shows or
    // hides a part or the details are expanded; the user cannot resize it.
    topLayout->setSizeConstraint(QLayout::SetFixedSize);
    mainWidget = new QWidget(dialog);
    topLayout->addWidget(mainWidget);

    QStyle *style = dialog->style();
    auto *mainLayout = new QVBoxLayout(mainWidget);
    mainLayout->setSpacing(style->pixelMetric(QStyle::PM_LayoutVerticalSpacing) * 2);
    mainLayout->setContentsMargins(0, 0, 0, 0);

    auto *hLayout = new QHBoxLayout;
    mainLayout->addLayout(hLayout, 5);
    auto *iconLayout = new QVBoxLayout;
    hLayout->addLayout(iconLayout, 0);
    iconLabel = new QLabel(mainWidget);
    iconLabel->hide();
    iconLayout->addWidget(iconLabel);
    hLayout->addSpacing(style->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));

    const QRect screen = screenGeometryOf(dialog);
    auto *plainLabel = new QLabel(text, mainWidget);
    plainLabel->setTextInteractionFlags(Qt::TextBrowserInteraction);
    plainLabel->setOpenExternalLinks(false);
    // The call may hand back a different label than it was given, so only messageLabel may be used
    // from here on.
    messageLabel = UxMessageBox::fitMessageLabelToScreen(plainLabel, screen.width());

    int listStretch = 50;
    // A message taller than a third of the screen goes into a scroll area, or it could push the
    // buttons off the screen. On a screen 1080 pixels high the limit is 360: a hint of 400
    // scrolls, one of exactly 360 does not. The list then gets a stretch of 10 instead of 50,
    // leaving more of the height to the message.
    if (screen.height() / 3 < messageLabel->sizeHint().height()) {
        auto *scrollArea = new QScrollArea(mainWidget);
        scrollArea->setFrameShape(QFrame::NoFrame);
        scrollArea->setWidgetResizable(true);
        scrollArea->setWidget(messageLabel);
        hLayout->addWidget(scrollArea, 5);
        listStretch = 10;
    } else {
        hLayout->addWidget(messageLabel, 5);
    }

    listWidget = new QListWidget(mainWidget);
    listWidget->hide();
    mainLayout->addWidget(listWidget, listStretch);

    dontAskAgainCB = new QCheckBox(mainWidget);
    dontAskAgainCB->hide();
    mainLayout->addWidget(dontAskAgainCB);

    auto *detailsLayout = new QHBoxLayout;
    topLayout->addLayout(detailsLayout);
    detailsGroup = new UxCollapsibleGroupBox(dialog);
    detailsGroup->setTitle(QCoreApplication::translate("UxMessageDialog", "Details"));
    detailsGroup->hide();
    detailsLayout->addWidget(detailsGroup);
    auto *detailsGroupLayout = new QVBoxLayout(detailsGroup);
    detailsLabel = new QLabel(detailsGroup);
    detailsLabel->setWordWrap(true);
    detailsLabel->setTextInteractionFlags(Qt::TextBrowserInteraction);
    detailsGroupLayout->addWidget(detailsLabel);
    detailsTextEdit = new QTextBrowser(detailsGroup);
    // Links stay inert until setOpenExternalLinks() allows them; by default a QTextBrowser would
    // load a clicked link in place of the details.
    detailsTextEdit->setOpenLinks(false);
    detailsTextEdit->setMinimumHeight(detailsTextEdit->fontMetrics().lineSpacing() * 11);
    detailsGroupLayout->addWidget(detailsTextEdit, 50);

    buttonBox = new QDialogButtonBox(dialog);
    topLayout->addWidget(buttonBox);

    // The labels are still empty here; this creates the buttons the type needs and connects the
    // box, and a later setButtons() call replaces them. An Error dialog has no buttons until
    // setButtons() is called.
    if (type != UxMessageDialog::Error)
        dialog->setButtons(UxGuiItem(), UxGuiItem(), UxGuiItem());
}

// A squeezed label may display a shortened text, so the full one is asked for; the notification
// then carries the whole message.
QString UxMessageDialogPrivate::messageText() const
{
    if (auto *squeezed = qobject_cast<UxSqueezedTextLabel *>(messageLabel))
        return squeezed->fullText();
    return messageLabel->text();
}

// Maps the standard button to the result code. The box's accepted() and rejected() signals would
// not do, because No and Cancel both emit rejected(). Yes stands for the first action in all types
// that have it, including "continue" in WarningContinueCancel. Any other button leaves the dialog
// open.
void UxMessageDialogPrivate::onButtonClicked(QAbstractButton *button)
{
    switch (buttonBox->standardButton(button)) {
    case QDialogButtonBox::Ok:
        dialog->done(UxMessageBox::Ok);
        break;
    case QDialogButtonBox::Yes:
        dialog->done(UxMessageBox::FirstAction);
        break;
    case QDialogButtonBox::No:
        dialog->done(UxMessageBox::SecondAction);
        break;
    case QDialogButtonBox::Cancel:
        dialog->done(UxMessageBox::Cancel);
        break;
    default:
        break;
    }
}

UxMessageDialog::UxMessageDialog(Type type, const QString &text, QWidget *parent)
    : QDialog(parent)
    , d_ptr(new UxMessageDialogPrivate(type, this))
{
    Q_D(UxMessageDialog);
    d->init(text);
}

// Accepts a native window id as parent. If the id belongs to a widget of this process, that widget
// becomes the real parent; otherwise the dialog is only made transient for the foreign window.
UxMessageDialog::UxMessageDialog(Type type, const QString &text, WId parentId)
    : UxMessageDialog(type, text, static_cast<QWidget *>(nullptr))
{
    if (QWidget *parent = QWidget::find(parentId))
        setParent(parent, windowFlags() | Qt::Dialog);
    else
        UxMessageBox::makeTransientForForeignWindow(this, parentId);
}

UxMessageDialog::~UxMessageDialog() = default;

void UxMessageDialog::setCaption(const QString &caption)
{
    Q_D(UxMessageDialog);
    setWindowTitle(caption.isEmpty() ? defaultCaption(d->type) : caption);
}

// A null icon selects the standard icon of the dialog type. If that gives nothing either, the icon
// label keeps its former state, which is hidden unless an earlier call succeeded.
void UxMessageDialog::setIcon(const QIcon &icon)
{
    Q_D(UxMessageDialog);
    QIcon effective = icon;
    if (effective.isNull()) {
        const QStyle::StandardPixmap standard = standardIconOf(d->type);
        if (standard != QStyle::SP_CustomBase)
            effective = style()->standardIcon(standard, nullptr, this);
    }
    if (effective.isNull()) {
        qCWarning(tandrilLog, "Neither the requested icon nor a generic one based on the dialog type could be found.");
        return;
    }
    d->iconLabel->show();
    // The size comes from the style's message box metric for the main widget, so the icon matches
    // the ones in ordinary message boxes.
    QStyleOption option;
    option.initFrom(d->mainWidget);
    const int size = d->mainWidget->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, &option, d->mainWidget);
    d->iconLabel->setPixmap(effective.pixmap(QSize(size, size), QIcon::Normal, QIcon::Off));
}

// An empty list only hides the list widget and leaves the message label as it is.
void UxMessageDialog::setListWidgetItems(const QStringList &strlist)
{
    Q_D(UxMessageDialog);
    d->listWidget->setVisible(!strlist.isEmpty());
    if (strlist.isEmpty())
        return;
    // QLabel::setWordWrap() drops the label's size hints and turns height-for-width back on even
    // when the label wraps already; the size policy below would then undo that again.
    if (!d->messageLabel->wordWrap())
        d->messageLabel->setWordWrap(true);
    d->listWidget->addItems(strlist);
    // Must follow addItems(), as the width is worked out from the list widget, limited with the
    // help of the screen width.
    d->listWidget->setMinimumWidth(UxMessageBox::itemListMinimumWidth(d->listWidget, screenGeometryOf(this).width()));
    d->listWidget->setSelectionMode(QAbstractItemView::NoSelection);
    // This policy replaces the one setWordWrap() installed and has no height-for-width flag, so
    // the layout goes by the label's size hint. The vertical Minimum keeps the label from being
    // squeezed below that hint by the list.
    d->messageLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
}

// Shows the details in either the label or the browser, as detailsNeedBrowser() decides. The one
// not used is cleared and hidden, so a repeated call that switches between them leaves no old text
// behind. Empty details hide the whole group.
void UxMessageDialog::setDetails(const QString &details)
{
    Q_D(UxMessageDialog);
    d->detailsGroup->setVisible(!details.isEmpty());
    if (UxMessageBox::detailsNeedBrowser(details)) {
        d->detailsLabel->clear();
        d->detailsLabel->hide();
        d->detailsTextEdit->setText(details);
        d->detailsTextEdit->show();
    } else {
        d->detailsLabel->setText(details);
        d->detailsLabel->show();
        d->detailsTextEdit->clear();
        d->detailsTextEdit->hide();
    }
}

// The text also marks whether the dialog has a check box at all. The two methods below test it
// rather than isVisible(), which is false as long as the dialog is not on screen, for example
// after it was closed and the answer is being read.
void UxMessageDialog::setDontAskAgainText(const QString &dontAskAgainText)
{
    Q_D(UxMessageDialog);
    d->dontAskAgainCB->setVisible(!dontAskAgainText.isEmpty());
    d->dontAskAgainCB->setText(dontAskAgainText);
}

void UxMessageDialog::setDontAskAgainChecked(bool isChecked)
{
    Q_D(UxMessageDialog);
    if (d->dontAskAgainCB->text().isEmpty()) {
        qCWarning(tandrilLog,
                  "setDontAskAgainChecked() method was called on a dialog that doesn't appear to have a "
                  "checkbox; you need to use setDontAskAgainText() to add a checkbox to the dialog first.");
        return;
    }
    d->dontAskAgainCB->setChecked(isChecked);
}

bool UxMessageDialog::isDontAskAgainChecked() const
{
    Q_D(const UxMessageDialog);
    // An empty text means no check box was offered, so the answer is false whatever state the
    // hidden box holds.
    if (d->dontAskAgainCB->text().isEmpty()) {
        qCWarning(tandrilLog,
                  "isDontAskAgainChecked() method was called on a dialog that doesn't appear to have a "
                  "checkbox; you need to use setDontAskAgainText() to add a checkbox to the dialog first.");
        return false;
    }
    return d->dontAskAgainCB->isChecked();
}

void UxMessageDialog::setOpenExternalLinks(bool isAllowed)
{
    Q_D(UxMessageDialog);
    d->messageLabel->setOpenExternalLinks(isAllowed);
    d->detailsLabel->setOpenExternalLinks(isAllowed);
    // Without this the browser would follow a clicked link itself, replacing the details.
    d->detailsTextEdit->setOpenLinks(isAllowed);
    d->detailsTextEdit->setOpenExternalLinks(isAllowed);
}

void UxMessageDialog::setNotifyEnabled(bool enable)
{
    Q_D(UxMessageDialog);
    d->notifyEnabled = enable;
}

bool UxMessageDialog::isNotifyEnabled() const
{
    Q_D(const UxMessageDialog);
    return d->notifyEnabled;
}

// Recreates the buttons for the type, labels them and chooses the one with the focus. Questions
// focus the first action. Warnings make the last choice the explicit default, No or Cancel, so
// that a hasty Return does not confirm. Items without a matching button are ignored:
// secondaryAction for WarningContinueCancel, all three for Information and Error.
void UxMessageDialog::setButtons(const UxGuiItem &primaryAction, const UxGuiItem &secondaryAction,
                                 const UxGuiItem &cancelAction)
{
    Q_D(UxMessageDialog);
    QDialogButtonBox *box = d->buttonBox;
    switch (d->type) {
    case QuestionTwoActions:
        // setStandardButtons() deletes the previous standard buttons, so labels and focus have to
        // be set again after it, and button pointers from before the call are invalid.
        box->setStandardButtons(QDialogButtonBox::Yes | QDialogButtonBox::No);
        UxGuiItem::assign(box->button(QDialogButtonBox::Yes), primaryAction);
        UxGuiItem::assign(box->button(QDialogButtonBox::No), secondaryAction);
        focusAndDefault(box->button(QDialogButtonBox::Yes), false);
        break;
    case QuestionTwoActionsCancel:
        box->setStandardButtons(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
        UxGuiItem::assign(box->button(QDialogButtonBox::Yes), primaryAction);
        UxGuiItem::assign(box->button(QDialogButtonBox::No), secondaryAction);
        UxGuiItem::assign(box->button(QDialogButtonBox::Cancel), cancelAction);
        focusAndDefault(box->button(QDialogButtonBox::Yes), false);
        break;
    case WarningTwoActions:
        box->setStandardButtons(QDialogButtonBox::Yes | QDialogButtonBox::No);
        UxGuiItem::assign(box->button(QDialogButtonBox::Yes), primaryAction);
        UxGuiItem::assign(box->button(QDialogButtonBox::No), secondaryAction);
        focusAndDefault(box->button(QDialogButtonBox::No), true);
        break;
    case WarningTwoActionsCancel:
        box->setStandardButtons(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
        UxGuiItem::assign(box->button(QDialogButtonBox::Yes), primaryAction);
        UxGuiItem::assign(box->button(QDialogButtonBox::No), secondaryAction);
        UxGuiItem::assign(box->button(QDialogButtonBox::Cancel), cancelAction);
        focusAndDefault(box->button(QDialogButtonBox::Cancel), true);
        break;
    case WarningContinueCancel:
        box->setStandardButtons(QDialogButtonBox::Yes | QDialogButtonBox::Cancel);
        UxGuiItem::assign(box->button(QDialogButtonBox::Yes), primaryAction);
        UxGuiItem::assign(box->button(QDialogButtonBox::Cancel), cancelAction);
        focusAndDefault(box->button(QDialogButtonBox::Cancel), true);
        break;
    case Information:
    case Error:
        box->setStandardButtons(QDialogButtonBox::Ok);
        UxGuiItem::assign(box->button(QDialogButtonBox::Ok), UxStandardGuiItem::ok());
        focusAndDefault(box->button(QDialogButtonBox::Ok), false);
        break;
    }
    if (!d->buttonBoxConnection)
        d->buttonBoxConnection = connect(box, &QDialogButtonBox::clicked, d, &UxMessageDialogPrivate::onButtonClicked);
}

// Makes no sound itself; it hands the message to the current notify interface, which decides what
// happens.
void UxMessageDialog::beep(Type type, const QString &text, QWidget *dialog)
{
    UxMessageBox::notifyInterface()->sendNotification(notificationTypeOf(type), text, dialog);
}

// QDialog::reject(), which Escape and closing the window lead to, arrives here with the code
// Rejected. Codes from onButtonClicked() pass straight through.
void UxMessageDialog::done(int code)
{
    if (code != QDialog::Rejected) {
        QDialog::done(code);
        return;
    }
    // Ending again with Cancel from a handler of rejected() would report two results through
    // finished(), the second one 0. Ending once with Cancel reports it once; rejected() is still
    // emitted, as QDialog emits it only for the code 0.
    QPointer<UxMessageDialog> guard(this);
    // A slot may delete the dialog here; the guard is then null and the base class is not called
    // on a dead object.
    Q_EMIT rejected();
    if (guard)
        QDialog::done(UxMessageBox::Cancel);
}

void UxMessageDialog::showEvent(QShowEvent *event)
{
    Q_D(UxMessageDialog);
    if (d->notifyEnabled)
        beep(d->type, d->messageText(), window());
    QDialog::showEvent(event);
}

#include "uxmessagedialog.moc"
