/*
 * Asks for a new password in a dialog made of an icon, a prompt, a status message and an embedded
 * password widget that does the rating. When the widget's status changes, statusMessage() rewrites
 * the message and enables or disables OK. Pressing OK runs accept(), which obtains the password
 * through checkAndGetPassword(), stores it, emits newPassword() and only then closes the dialog.
 * The password rules live in the embedded widget, and their setters and getters here forward to
 * it.
 */
#include "uxnewpassworddialog.h"

#include <uxmessagewidget.h>
#include <uxnewpasswordwidget.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QVBoxLayout>

class UxNewPasswordDialogPrivate
{
    Q_DECLARE_PUBLIC(UxNewPasswordDialog)
public:
    explicit UxNewPasswordDialogPrivate(UxNewPasswordDialog *q)
        : q_ptr(q)
    {
    }

    void init();
    void statusMessage();

    UxNewPasswordDialog *const q_ptr;
    // The widgets are created in init() with the dialog as parent, so Qt deletes them together
    // with it.
    QLabel *labelIcon = nullptr;
    QLabel *labelPrompt = nullptr;
    UxMessageWidget *statusMsgWidget = nullptr;
    UxNewPasswordWidget *pwdWidget = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    // Stays empty until accept() has passed its checks, so password() does not expose what is
    // still being typed.
    QString pass;
    // Kept as given, because the label holds only a pixmap rendered at one size.
    QIcon icon;
};

void UxNewPasswordDialogPrivate::init()
{
    Q_Q(UxNewPasswordDialog);
    if (q->objectName().isEmpty())
        q->setObjectName(QStringLiteral("UxNewPasswordDialog"));

    auto *verticalLayout = new QVBoxLayout(q);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    labelIcon = new QLabel(q);
    labelIcon->setObjectName(QStringLiteral("labelIcon"));
    labelIcon->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    horizontalLayout->addWidget(labelIcon);
    labelPrompt = new QLabel(q);
    labelPrompt->setObjectName(QStringLiteral("labelPrompt"));
    labelPrompt->setWordWrap(true);
    horizontalLayout->addWidget(labelPrompt);
    verticalLayout->addLayout(horizontalLayout);

    statusMsgWidget = new UxMessageWidget(q);
    statusMsgWidget->setObjectName(QStringLiteral("statusMsgWidget"));
    verticalLayout->addWidget(statusMsgWidget);
    pwdWidget = new UxNewPasswordWidget(q);
    pwdWidget->setObjectName(QStringLiteral("pwdWidget"));
    verticalLayout->addWidget(pwdWidget);
    verticalLayout->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, q);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    verticalLayout->addWidget(buttonBox);
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, q, &UxNewPasswordDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, q, &UxNewPasswordDialog::reject);

    // Needs labelIcon to exist, since setIcon() writes the pixmap into it.
    q->setIcon(QIcon::fromTheme(QStringLiteral("dialog-password")));
    statusMsgWidget->hide();
    // Connected after the password widget is built, so a status reported during its construction
    // does not bring up the message. The message stays hidden until the first change after that.
    QObject::connect(pwdWidget, &UxNewPasswordWidget::passwordStatusChanged, q, [this] { statusMessage(); });
}

// Runs on a change of status, not on each keystroke: while the user types on and the status stays
// PasswordNotVerified, neither the message nor the button is touched.
void UxNewPasswordDialogPrivate::statusMessage()
{
    QPushButton *ok = buttonBox->button(QDialogButtonBox::Ok);
    switch (pwdWidget->passwordStatus()) {
    case UxNewPasswordWidget::EmptyPasswordNotAllowed:
        ok->setEnabled(false);
        statusMsgWidget->setText(QCoreApplication::translate("UxNewPasswordDialog", "Password is empty.", "@info"));
        statusMsgWidget->setMessageType(UxMessageWidget::Warning);
        break;
    case UxNewPasswordWidget::PasswordTooShort:
        ok->setEnabled(false);
        // The count replaces %n and also selects the plural form in translations; a minimum of 8
        // reads "at least 8".
        statusMsgWidget->setText(QCoreApplication::translate("UxNewPasswordDialog",
                                                             "Password must be at least %n character(s) long.", "@info",
                                                             pwdWidget->minimumPasswordLength()));
        statusMsgWidget->setMessageType(UxMessageWidget::Error);
        break;
    case UxNewPasswordWidget::PasswordNotVerified:
        ok->setEnabled(false);
        statusMsgWidget->setText(
            QCoreApplication::translate("UxNewPasswordDialog", "Passwords do not match.", "@info"));
        statusMsgWidget->setMessageType(UxMessageWidget::Warning);
        break;
    // A weak password enables OK too. The user is asked about it later, in checkAndGetPassword().
    case UxNewPasswordWidget::WeakPassword:
    case UxNewPasswordWidget::StrongPassword:
        ok->setEnabled(true);
        statusMsgWidget->setText(QCoreApplication::translate("UxNewPasswordDialog", "Passwords match.", "@info"));
        statusMsgWidget->setMessageType(UxMessageWidget::Positive);
        break;
    }
    statusMsgWidget->animatedShow();
}

UxNewPasswordDialog::UxNewPasswordDialog(QWidget *parent)
    : QDialog(parent)
    , d_ptr(new UxNewPasswordDialogPrivate(this))
{
    Q_D(UxNewPasswordDialog);
    // Called from the body rather than from the private constructor, because init() calls
    // setIcon(), which needs d_ptr to be set.
    d->init();
}

UxNewPasswordDialog::~UxNewPasswordDialog() = default;

void UxNewPasswordDialog::setPrompt(const QString &prompt)
{
    Q_D(UxNewPasswordDialog);
    d->labelPrompt->setText(prompt);
    // The label wraps its text, so the layout could squeeze it; the size hint of the new text
    // becomes the lower limit.
    d->labelPrompt->setMinimumSize(d->labelPrompt->sizeHint());
}

QString UxNewPasswordDialog::prompt() const
{
    Q_D(const UxNewPasswordDialog);
    return d->labelPrompt->text();
}

void UxNewPasswordDialog::setIcon(const QIcon &icon)
{
    Q_D(UxNewPasswordDialog);
    d->icon = icon;
    QStyleOption option;
    option.initFrom(this);
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, &option, this);
    // The size is in logical pixels and the ratio scales it: a size of 32 at a ratio of 2 asks for
    // a pixmap of 64 by 64 device pixels, still shown as 32 by 32.
    d->labelIcon->setPixmap(icon.pixmap(QSize(size, size), devicePixelRatioF(), QIcon::Normal, QIcon::Off));
    // Follows setPixmap(), because the label's size hint comes from the pixmap it holds.
    d->labelIcon->setFixedSize(d->labelIcon->sizeHint());
}

QIcon UxNewPasswordDialog::icon() const
{
    Q_D(const UxNewPasswordDialog);
    return d->icon;
}

QString UxNewPasswordDialog::password() const
{
    Q_D(const UxNewPasswordDialog);
    return d->pass;
}

// Returns true and fills the string only if the password may be used. It returns false for a null
// pointer, when the user declines a weak password, or when checkPassword() refuses.
bool UxNewPasswordDialog::checkAndGetPassword(QString *password)
{
    Q_D(UxNewPasswordDialog);
    if (!password)
        return false;
    // Cleared up front, so that each later failure leaves the caller with an empty string.
    password->clear();
    if (d->pwdWidget->passwordStatus() == UxNewPasswordWidget::WeakPassword) {
        // The message box runs its own event loop, in which the dialog may be deleted. The guard
        // is therefore tested before any member is used again.
        QPointer<UxNewPasswordDialog> guard(this);
        const QMessageBox::StandardButton answer = QMessageBox::warning(
            this, QCoreApplication::translate("UxNewPasswordDialog", "Low Password Strength", "@title:window"),
            QCoreApplication::translate(
                "UxNewPasswordDialog",
                "The password you have entered has a low strength. To improve the strength of the password, try:\n"
                " - using a longer password;\n"
                " - using a mixture of upper- and lower-case letters;\n"
                " - using numbers or symbols as well as letters.\n"
                "\n"
                "Would you like to use this password anyway?"),
            QMessageBox::Yes | QMessageBox::No);
        if (!guard || answer != QMessageBox::Yes)
            return false;
    }
    // Read only after the question has been answered, then handed to checkPassword() for the last
    // word.
    const QString typed = d->pwdWidget->password();
    if (!checkPassword(typed))
        return false;
    *password = typed;
    return true;
}

// Final test before a password is accepted; false keeps the dialog open. This implementation
// accepts every password.
bool UxNewPasswordDialog::checkPassword(const QString &password)
{
    Q_UNUSED(password)
    return true;
}

// Closes the dialog only when a password was obtained; otherwise it stays open for another try.
void UxNewPasswordDialog::accept()
{
    Q_D(UxNewPasswordDialog);
    QString password;
    if (!checkAndGetPassword(&password))
        return;
    // Stored before the signal goes out, so that a slot calling password() already gets the new
    // value.
    d->pass = password;
    // A slot on newPassword() may delete the dialog, and QDialog::accept() must not run on a
    // deleted object.
    QPointer<UxNewPasswordDialog> guard(this);
    Q_EMIT newPassword(password);
    if (!guard)
        return;
    QDialog::accept();
}

// Defines a dialog setter that passes its argument to the password widget's setter of the same
// name. Type is the whole parameter type, so a reference such as const QColor & is passed on
// without a copy.
#define UX_FORWARD(Type, setter)                                                                                       \
    void UxNewPasswordDialog::setter(Type value)                                                                       \
    {                                                                                                                  \
        Q_D(UxNewPasswordDialog);                                                                                      \
        d->pwdWidget->setter(value);                                                                                   \
    }

UX_FORWARD(bool, setAllowEmptyPasswords)
UX_FORWARD(int, setMinimumPasswordLength)
UX_FORWARD(int, setMaximumPasswordLength)
UX_FORWARD(int, setReasonablePasswordLength)
UX_FORWARD(int, setPasswordStrengthWarningLevel)
UX_FORWARD(const QColor &, setBackgroundWarningColor)
UX_FORWARD(bool, setPasswordStrengthMeterVisible)
UX_FORWARD(bool, setRevealPasswordAvailable)
UX_FORWARD(UxPassword::RevealMode, setRevealPasswordMode)
#undef UX_FORWARD

bool UxNewPasswordDialog::allowEmptyPasswords() const
{
    Q_D(const UxNewPasswordDialog);
    // Read back from the password widget; the dialog keeps no copy that could differ.
    return d->pwdWidget->allowEmptyPasswords();
}
int UxNewPasswordDialog::minimumPasswordLength() const
{
    Q_D(const UxNewPasswordDialog);
    return d->pwdWidget->minimumPasswordLength();
}
int UxNewPasswordDialog::maximumPasswordLength() const
{
    Q_D(const UxNewPasswordDialog);
    return d->pwdWidget->maximumPasswordLength();
}
// May differ from the value that was set, since the widget limits it to the maximum length and
// raises it to at least 1.
int UxNewPasswordDialog::reasonablePasswordLength() const
{
    Q_D(const UxNewPasswordDialog);
    return d->pwdWidget->reasonablePasswordLength();
}
int UxNewPasswordDialog::passwordStrengthWarningLevel() const
{
    Q_D(const UxNewPasswordDialog);
    return d->pwdWidget->passwordStrengthWarningLevel();
}
// While no colour has been set, the widget answers with the Base colour of its palette.
QColor UxNewPasswordDialog::backgroundWarningColor() const
{
    Q_D(const UxNewPasswordDialog);
    return d->pwdWidget->backgroundWarningColor();
}
bool UxNewPasswordDialog::isPasswordStrengthMeterVisible() const
{
    Q_D(const UxNewPasswordDialog);
    return d->pwdWidget->isPasswordStrengthMeterVisible();
}
bool UxNewPasswordDialog::isRevealPasswordAvailable() const
{
    Q_D(const UxNewPasswordDialog);
    return d->pwdWidget->isRevealPasswordAvailable();
}
UxPassword::RevealMode UxNewPasswordDialog::revealPasswordMode() const
{
    Q_D(const UxNewPasswordDialog);
    return d->pwdWidget->revealPasswordMode();
}
