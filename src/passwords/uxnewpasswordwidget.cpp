/*
 * Takes a new password twice and rates it while the user types. Both input fields feed
 * updatePasswordStatus(), which compares them, tints the second one on a mismatch, fills the
 * strength bar and derives a single status. The passwordStatusChanged() signal goes out only when
 * that status differs from the previous one. Showing the password in plain text hides the
 * verification field, and the comparison then no longer decides the status.
 */
#include "uxnewpasswordwidget.h"

#include "passwords/uxpasswordstrength.h"

#include <uxpasswordlineedit.h>

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

class UxNewPasswordWidgetPrivate
{
    Q_DECLARE_PUBLIC(UxNewPasswordWidget)
public:
    explicit UxNewPasswordWidgetPrivate(UxNewPasswordWidget *q)
        : q_ptr(q)
    {
    }

    void init();
    void echoModeChanged(QLineEdit::EchoMode mode);
    void updatePasswordStatus();

    UxNewPasswordWidget *const q_ptr;
    // The first update in init() compares against this value and signals only if its result
    // differs.
    UxNewPasswordWidget::PasswordStatus passwordStatus = UxNewPasswordWidget::WeakPassword;
    // Zero also means that empty passwords are allowed; there is no separate flag for that.
    int minimumPasswordLength = 0;
    // Lowest strength bar value that is not weak: with 1, only a strength of 0 counts as weak.
    int passwordStrengthWarningLevel = 1;
    // Passed to uxPasswordStrength() as its reference length; it does not restrict what may be
    // typed.
    int reasonablePasswordLength = 8;
    // Invalid until the application sets one: the field then keeps the widget's own Base.
    QColor backgroundWarningColor;

    QLabel *labelPassword = nullptr;
    UxPasswordLineEdit *linePassword = nullptr;
    QLabel *labelVerifyPassword = nullptr;
    QLineEdit *lineVerifyPassword = nullptr;
    QLabel *labelStrengthMeter = nullptr;
    QProgressBar *strengthBar = nullptr;
};

void UxNewPasswordWidgetPrivate::init()
{
    Q_Q(UxNewPasswordWidget);
    if (q->objectName().isEmpty())
        q->setObjectName(QStringLiteral("UxNewPasswordWidget"));
    q->resize(273, 130);

    auto *verticalLayout = new QVBoxLayout(q);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    auto *formLayout = new QFormLayout;
    formLayout->setObjectName(QStringLiteral("formLayout"));

    labelPassword = new QLabel(QCoreApplication::translate("UxNewPasswordWidget", "Password:", "@label:textbox"), q);
    labelPassword->setObjectName(QStringLiteral("labelPassword"));
    linePassword = new UxPasswordLineEdit(q);
    linePassword->setObjectName(QStringLiteral("linePassword"));
    labelPassword->setBuddy(linePassword);
    formLayout->addRow(labelPassword, linePassword);

    labelVerifyPassword =
        new QLabel(QCoreApplication::translate("UxNewPasswordWidget", "&Verify:", "@label:textbox"), q);
    labelVerifyPassword->setObjectName(QStringLiteral("labelVerifyPassword"));
    lineVerifyPassword = new QLineEdit(q);
    lineVerifyPassword->setObjectName(QStringLiteral("lineVerifyPassword"));
    lineVerifyPassword->setEchoMode(QLineEdit::Password);
    // QLabel treats the "&" in its text as a shortcut marker only when it has a buddy. The same
    // holds for the strength meter label below.
    labelVerifyPassword->setBuddy(lineVerifyPassword);
    formLayout->addRow(labelVerifyPassword, lineVerifyPassword);
    verticalLayout->addLayout(formLayout);

    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    labelStrengthMeter =
        new QLabel(QCoreApplication::translate("UxNewPasswordWidget", "Password strength &meter:", "@label"), q);
    labelStrengthMeter->setObjectName(QStringLiteral("labelStrengthMeter"));
    strengthBar = new QProgressBar(q);
    strengthBar->setObjectName(QStringLiteral("strengthBar"));
    strengthBar->setValue(0);
    strengthBar->setTextVisible(false);
    labelStrengthMeter->setBuddy(strengthBar);
    horizontalLayout->addWidget(labelStrengthMeter);
    horizontalLayout->addWidget(strengthBar);
    verticalLayout->addLayout(horizontalLayout);
    // Takes up spare height, so that the rows stay together at the top.
    verticalLayout->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    const QString whatsThis = QCoreApplication::translate(
        "UxNewPasswordWidget",
        "The password strength meter gives an indication of the security of the password you have entered. "
        "To improve the strength of the password, try:<ul><li>using a longer password;</li><li>using a mixture "
        "of upper- and lower-case letters;</li><li>using numbers or symbols, such as #, as well as letters.</li></ul>",
        "@info:whatsthis");
    labelStrengthMeter->setWhatsThis(whatsThis);
    strengthBar->setWhatsThis(whatsThis);

    QObject::connect(linePassword, &UxPasswordLineEdit::echoModeChanged, q,
                     [this](QLineEdit::EchoMode mode) { echoModeChanged(mode); });
    // Both fields are watched, because an edit in either one can make or break the match.
    QObject::connect(linePassword, &UxPasswordLineEdit::passwordChanged, q, [this] { updatePasswordStatus(); });
    QObject::connect(lineVerifyPassword, &QLineEdit::textChanged, q, [this] { updatePasswordStatus(); });

    // Comes last, since it reads both fields and writes to the bar. The constructor is still
    // running, so no outside listener is connected yet.
    updatePasswordStatus();
}

// In plain text the user can read the password, so the second entry is dropped; masking it again
// brings the field back. Other echo modes leave the field as it is.
void UxNewPasswordWidgetPrivate::echoModeChanged(QLineEdit::EchoMode mode)
{
    if (mode == QLineEdit::Normal) {
        lineVerifyPassword->hide();
        labelVerifyPassword->hide();
    } else if (mode == QLineEdit::Password) {
        lineVerifyPassword->show();
        labelVerifyPassword->show();
    }
    // Needed after the visibility change, because the status depends on whether the field is
    // hidden. With "abc" typed and nothing verified, hiding the field turns PasswordNotVerified
    // into a rating of "abc" itself.
    updatePasswordStatus();
}

// Recomputes everything from the current contents of the fields, so it may be called at any time
// after init() has created the widgets.
void UxNewPasswordWidgetPrivate::updatePasswordStatus()
{
    Q_Q(UxNewPasswordWidget);
    const QString password = linePassword->password();
    const QString verification = lineVerifyPassword->text();
    const bool match = password == verification;
    // Spares the user a warning while the second entry is merely unfinished. For the password
    // "secret", "sec" is not tinted but "sex" is; both give PasswordNotVerified. An empty second
    // entry counts as a beginning too.
    const bool partialMatch = password.startsWith(verification);

    // Only the tint is set on the field, so that it keeps following the widget's palette (a dark
    // palette applied later included); Inactive too, so that the tint stays while another window
    // has the focus.
    QPalette palette;
    if (!match && !partialMatch && backgroundWarningColor.isValid()) {
        palette.setColor(QPalette::Active, QPalette::Base, backgroundWarningColor);
        palette.setColor(QPalette::Inactive, QPalette::Base, backgroundWarningColor);
    }
    // Set on every run: without a mismatch the palette is empty, which removes an earlier tint.
    lineVerifyPassword->setPalette(palette);

    strengthBar->setValue(uxPasswordStrength(password, reasonablePasswordLength));

    UxNewPasswordWidget::PasswordStatus status;
    // Uses isHidden(), which reports an explicit hide(), and not isVisible(), which is also false
    // before the window is first shown, as in the call from init().
    if (match || lineVerifyPassword->isHidden()) {
        // The order of the tests decides which message wins. With a minimum of 8, an empty
        // password gives EmptyPasswordNotAllowed and "abc" gives PasswordTooShort; strength
        // matters only once the length is sufficient.
        if (minimumPasswordLength != 0 && password.isEmpty())
            status = UxNewPasswordWidget::EmptyPasswordNotAllowed;
        else if (password.size() < minimumPasswordLength)
            status = UxNewPasswordWidget::PasswordTooShort;
        else if (strengthBar->value() < passwordStrengthWarningLevel)
            status = UxNewPasswordWidget::WeakPassword;
        else
            status = UxNewPasswordWidget::StrongPassword;
    } else {
        status = UxNewPasswordWidget::PasswordNotVerified;
    }

    if (status != passwordStatus) {
        // Stored before the signal, because slots read the new value through passwordStatus().
        passwordStatus = status;
        Q_EMIT q->passwordStatusChanged();
    }
}

UxNewPasswordWidget::UxNewPasswordWidget(QWidget *parent)
    : QWidget(parent)
    , d_ptr(new UxNewPasswordWidgetPrivate(this))
{
    Q_D(UxNewPasswordWidget);
    d->init();
}

UxNewPasswordWidget::~UxNewPasswordWidget() = default;

UxNewPasswordWidget::PasswordStatus UxNewPasswordWidget::passwordStatus() const
{
    Q_D(const UxNewPasswordWidget);
    return d->passwordStatus;
}

QString UxNewPasswordWidget::password() const
{
    Q_D(const UxNewPasswordWidget);
    return d->linePassword->password();
}

bool UxNewPasswordWidget::allowEmptyPasswords() const
{
    Q_D(const UxNewPasswordWidget);
    return d->minimumPasswordLength == 0;
}

int UxNewPasswordWidget::minimumPasswordLength() const
{
    Q_D(const UxNewPasswordWidget);
    return d->minimumPasswordLength;
}

int UxNewPasswordWidget::maximumPasswordLength() const
{
    Q_D(const UxNewPasswordWidget);
    // The limit is kept only in the line edit, not in a member of its own.
    return d->linePassword->lineEdit()->maxLength();
}

int UxNewPasswordWidget::reasonablePasswordLength() const
{
    Q_D(const UxNewPasswordWidget);
    return d->reasonablePasswordLength;
}

int UxNewPasswordWidget::passwordStrengthWarningLevel() const
{
    Q_D(const UxNewPasswordWidget);
    return d->passwordStrengthWarningLevel;
}

// Falls back to the normal field background while no valid colour is set, so callers get a usable
// colour either way.
QColor UxNewPasswordWidget::backgroundWarningColor() const
{
    Q_D(const UxNewPasswordWidget);
    return d->backgroundWarningColor.isValid() ? d->backgroundWarningColor
                                               : palette().color(QPalette::Active, QPalette::Base);
}

bool UxNewPasswordWidget::isPasswordStrengthMeterVisible() const
{
    Q_D(const UxNewPasswordWidget);
    // Tests isHidden(), so the answer is right even before the window has been shown.
    return !d->labelStrengthMeter->isHidden() && !d->strengthBar->isHidden();
}

bool UxNewPasswordWidget::isRevealPasswordAvailable() const
{
    Q_D(const UxNewPasswordWidget);
    return d->linePassword->isRevealPasswordAvailable();
}

UxPassword::RevealMode UxNewPasswordWidget::revealPasswordMode() const
{
    Q_D(const UxNewPasswordWidget);
    return d->linePassword->revealPasswordMode();
}

// Shares its field with the minimum length and overwrites it: passing false after setting a
// minimum of 8 leaves 1. To keep a longer minimum, set the length afterwards.
void UxNewPasswordWidget::setAllowEmptyPasswords(bool allowed)
{
    Q_D(UxNewPasswordWidget);
    d->minimumPasswordLength = allowed ? 0 : 1;
    d->updatePasswordStatus();
}

void UxNewPasswordWidget::setMinimumPasswordLength(int minLength)
{
    Q_D(UxNewPasswordWidget);
    // Negative lengths become 0, which allows empty passwords.
    d->minimumPasswordLength = std::max(0, minLength);
    d->updatePasswordStatus();
}

void UxNewPasswordWidget::setMaximumPasswordLength(int maxLength)
{
    Q_D(UxNewPasswordWidget);
    // The maximum cannot fall below the current minimum, or no password would be long enough: 5
    // with a minimum of 8 becomes 8.
    maxLength = std::max(maxLength, d->minimumPasswordLength);
    d->linePassword->lineEdit()->setMaxLength(maxLength);
    // Both fields need the same limit; a shorter second field could never match a long password.
    d->lineVerifyPassword->setMaxLength(maxLength);
}

void UxNewPasswordWidget::setReasonablePasswordLength(int reasonableLength)
{
    Q_D(UxNewPasswordWidget);
    // Capped first and raised afterwards, so the result is at least 1 even if the maximum is 0.
    // With a maximum of 20, 40 becomes 20, while 0 and -3 become 1.
    reasonableLength = std::min(reasonableLength, maximumPasswordLength());
    if (reasonableLength < 2)
        reasonableLength = 1;
    d->reasonablePasswordLength = reasonableLength;
}

void UxNewPasswordWidget::setPasswordStrengthWarningLevel(int warningLevel)
{
    Q_D(UxNewPasswordWidget);
    // The bar runs from 0 to 100, Qt's default. Level 0 rates no password as weak, and the cap of
    // 99 leaves room for a full bar to pass.
    d->passwordStrengthWarningLevel = std::clamp(warningLevel, 0, 99);
}

void UxNewPasswordWidget::setBackgroundWarningColor(const QColor &color)
{
    Q_D(UxNewPasswordWidget);
    d->backgroundWarningColor = color;
    update();
}

// Label and bar are switched together. The hidden bar still holds the strength value, so the
// status is derived as before.
void UxNewPasswordWidget::setPasswordStrengthMeterVisible(bool visible)
{
    Q_D(UxNewPasswordWidget);
    d->labelStrengthMeter->setVisible(visible);
    d->strengthBar->setVisible(visible);
}

void UxNewPasswordWidget::setRevealPasswordAvailable(bool reveal)
{
    Q_D(UxNewPasswordWidget);
    d->linePassword->setRevealPasswordAvailable(reveal);
}

void UxNewPasswordWidget::setRevealPasswordMode(UxPassword::RevealMode revealPasswordMode)
{
    Q_D(UxNewPasswordWidget);
    d->linePassword->setRevealPasswordMode(revealPasswordMode);
}
