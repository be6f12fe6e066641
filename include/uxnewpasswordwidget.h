#pragma once

#include <tandril_export.h>

#include <uxpassword.h>

#include <QColor>
#include <QWidget>
#include <memory>

class UxNewPasswordWidgetPrivate;

/**
 * Lets the user type a new password twice and shows how strong it is.
 *
 * The widget holds a password field with a reveal action, a verification field (hidden while
 * the password is revealed) and a strength meter. It works out a status and emits
 * passwordStatusChanged() whenever the status changes.
 *
 * @code
 * auto *widget = new UxNewPasswordWidget(this);
 * widget->setMinimumPasswordLength(8);
 * connect(widget, &UxNewPasswordWidget::passwordStatusChanged, this, [=] {
 *     okButton->setEnabled(widget->passwordStatus() >= UxNewPasswordWidget::WeakPassword);
 * });
 * @endcode
 */
class TANDRIL_EXPORT UxNewPasswordWidget : public QWidget
{
    Q_OBJECT
    /// The current status; see PasswordStatus.
    Q_PROPERTY(PasswordStatus passwordStatus READ passwordStatus)
    /// Whether an empty password is acceptable (minimum length 0); true by default.
    Q_PROPERTY(bool allowEmptyPasswords READ allowEmptyPasswords WRITE setAllowEmptyPasswords)
    /// Shortest acceptable password; 0 by default.
    Q_PROPERTY(int minimumPasswordLength READ minimumPasswordLength WRITE setMinimumPasswordLength)
    /// Longest password either field takes.
    Q_PROPERTY(int maximumPasswordLength READ maximumPasswordLength WRITE setMaximumPasswordLength)
    /// Length that with varied characters makes a full-strength password; 8 by default.
    Q_PROPERTY(int reasonablePasswordLength READ reasonablePasswordLength WRITE setReasonablePasswordLength)
    /// Strength (0 to 99) below which a password is weak; 1 by default.
    Q_PROPERTY(int passwordStrengthWarningLevel READ passwordStrengthWarningLevel WRITE setPasswordStrengthWarningLevel)
    /// Background of the verification field when it cannot match the password.
    Q_PROPERTY(QColor backgroundWarningColor READ backgroundWarningColor WRITE setBackgroundWarningColor)
    /// Whether the strength meter and its label are shown; true by default.
    Q_PROPERTY(
        bool passwordStrengthMeterVisible READ isPasswordStrengthMeterVisible WRITE setPasswordStrengthMeterVisible)
    /// Whether the password field offers its reveal action; true by default.
    Q_PROPERTY(bool revealPasswordAvailable READ isRevealPasswordAvailable WRITE setRevealPasswordAvailable)
    /// When the password field offers its reveal action; OnlyNew by default.
    Q_PROPERTY(UxPassword::RevealMode revealPasswordMode READ revealPasswordMode WRITE setRevealPasswordMode)

public:
    /// The state of the typed password, from worst to best.
    enum PasswordStatus {
        EmptyPasswordNotAllowed = 0, ///< Empty, and empty passwords are not allowed.
        PasswordTooShort = 1, ///< Shorter than the minimum length.
        PasswordNotVerified = 2, ///< The verification field differs.
        WeakPassword = 3, ///< Strength below the warning level.
        StrongPassword = 4, ///< Strength at or above the warning level.
    };
    Q_ENUM(PasswordStatus)

    /// The same values as UxPassword::RevealMode, which the reveal members take.
    enum class RevealPasswordMode {
        OnlyNew = 0, ///< See UxPassword::RevealMode::OnlyNew.
        Never = 1, ///< See UxPassword::RevealMode::Never.
        Always = 2, ///< See UxPassword::RevealMode::Always.
    };
    Q_ENUM(RevealPasswordMode)

    /// Creates the widget with both fields empty (status WeakPassword).
    explicit UxNewPasswordWidget(QWidget *parent = nullptr);
    /// Destroys the widget.
    ~UxNewPasswordWidget() override;

    /// The current status.
    PasswordStatus passwordStatus() const;
    /// The password field's text.
    QString password() const;

    /// Whether the minimum length is 0.
    bool allowEmptyPasswords() const;
    /// The minimum length.
    int minimumPasswordLength() const;
    /// The password field's maximum length (the line edit's default until set).
    int maximumPasswordLength() const;
    /// The reasonable length (1 or more).
    int reasonablePasswordLength() const;
    /// The warning level (0 to 99).
    int passwordStrengthWarningLevel() const;
    /// The warning colour; the palette's base colour until set.
    QColor backgroundWarningColor() const;
    /// Whether the strength meter and its label are visible.
    bool isPasswordStrengthMeterVisible() const;
    /// Whether the reveal mode is not Never.
    bool isRevealPasswordAvailable() const;
    /// The password field's reveal mode.
    UxPassword::RevealMode revealPasswordMode() const;

public Q_SLOTS:
    /// Minimum length 0 when allowed, 1 otherwise; updates the status.
    void setAllowEmptyPasswords(bool allowed);
    /// Sets the minimum length (a negative value counts as 0); updates the status.
    void setMinimumPasswordLength(int minLength);
    /// Sets the maximum length of both fields, raised to the minimum length when below it.
    void setMaximumPasswordLength(int maxLength);
    /// Sets the reasonable length, lowered to the maximum length and raised to 1 when below 2.
    void setReasonablePasswordLength(int reasonableLength);
    /// Sets the warning level, clamped to 0 … 99; takes effect at the next status update.
    void setPasswordStrengthWarningLevel(int warningLevel);
    /// Sets the warning colour; takes effect at the next status update.
    void setBackgroundWarningColor(const QColor &color);
    /// Shows or hides the strength meter and its label.
    void setPasswordStrengthMeterVisible(bool visible);
    /// Forwarded to the password field (UxPasswordLineEdit::setRevealPasswordAvailable()).
    void setRevealPasswordAvailable(bool reveal);
    /// Forwarded to the password field (UxPasswordLineEdit::setRevealPasswordMode()).
    void setRevealPasswordMode(UxPassword::RevealMode revealPasswordMode);

Q_SIGNALS:
    /// Emitted whenever the status changes.
    void passwordStatusChanged();

private:
    const std::unique_ptr<UxNewPasswordWidgetPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxNewPasswordWidget)
};
