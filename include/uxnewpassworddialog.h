#pragma once

#include <tandril_export.h>

#include <uxpassword.h>

#include <QColor>
#include <QDialog>
#include <memory>

class UxNewPasswordDialogPrivate;

/**
 * A dialog that asks for a new password: an icon, a prompt, a UxNewPasswordWidget and a
 * coloured message bar with the status. OK is enabled only for a usable password; a weak one
 * needs confirmation, and checkPassword() lets the application refuse it.
 *
 * @code
 * UxNewPasswordDialog dialog(this);
 * dialog.setPrompt(tr("Choose a password for the vault."));
 * dialog.setMinimumPasswordLength(8);
 * if (dialog.exec() == QDialog::Accepted)
 *     vault.setPassword(dialog.password());
 * @endcode
 */
class TANDRIL_EXPORT UxNewPasswordDialog : public QDialog
{
    Q_OBJECT
    /// When the password field offers its reveal action; OnlyNew by default.
    Q_PROPERTY(UxPassword::RevealMode revealPasswordMode READ revealPasswordMode WRITE setRevealPasswordMode)

public:
    /// Builds the dialog with the "dialog-password" icon and no prompt.
    explicit UxNewPasswordDialog(QWidget *parent = nullptr);
    /// Destroys the dialog.
    ~UxNewPasswordDialog() override;

    /// Sets the text above the password fields.
    void setPrompt(const QString &prompt);
    /// The prompt; empty by default.
    QString prompt() const;

    /// Sets the icon left of the prompt, at the style's message-box icon size.
    void setIcon(const QIcon &icon);
    /// The icon.
    QIcon icon() const;

    /// The password accepted by OK; empty until then.
    QString password() const;

    /**
     * Clears *password, asks for confirmation of a weak password and runs checkPassword();
     * on success stores the typed password in *password and returns true. A null pointer
     * returns false.
     */
    bool checkAndGetPassword(QString *password);

    /// Called by checkAndGetPassword() for extra checks; return false to keep the dialog open.
    /// The default agrees.
    virtual bool checkPassword(const QString &password);

    /// Forwarded to the widget (UxNewPasswordWidget::setAllowEmptyPasswords()).
    void setAllowEmptyPasswords(bool allowed);
    /// Forwarded to the widget.
    bool allowEmptyPasswords() const;
    /// Forwarded to the widget (UxNewPasswordWidget::setMinimumPasswordLength()).
    void setMinimumPasswordLength(int minLength);
    /// Forwarded to the widget.
    int minimumPasswordLength() const;
    /// Forwarded to the widget (UxNewPasswordWidget::setMaximumPasswordLength()).
    void setMaximumPasswordLength(int maxLength);
    /// Forwarded to the widget.
    int maximumPasswordLength() const;
    /// Forwarded to the widget (UxNewPasswordWidget::setReasonablePasswordLength()).
    void setReasonablePasswordLength(int reasonableLength);
    /// Forwarded to the widget.
    int reasonablePasswordLength() const;
    /// Forwarded to the widget (UxNewPasswordWidget::setPasswordStrengthWarningLevel()).
    void setPasswordStrengthWarningLevel(int warningLevel);
    /// Forwarded to the widget.
    int passwordStrengthWarningLevel() const;
    /// Forwarded to the widget (UxNewPasswordWidget::setBackgroundWarningColor()).
    void setBackgroundWarningColor(const QColor &color);
    /// Forwarded to the widget.
    QColor backgroundWarningColor() const;
    /// Forwarded to the widget (UxNewPasswordWidget::setPasswordStrengthMeterVisible()).
    void setPasswordStrengthMeterVisible(bool visible);
    /// Forwarded to the widget.
    bool isPasswordStrengthMeterVisible() const;
    /// Forwarded to the widget (UxNewPasswordWidget::setRevealPasswordAvailable()).
    void setRevealPasswordAvailable(bool reveal);
    /// Forwarded to the widget.
    bool isRevealPasswordAvailable() const;
    /// Forwarded to the widget (UxNewPasswordWidget::setRevealPasswordMode()).
    void setRevealPasswordMode(UxPassword::RevealMode revealPasswordMode);
    /// Forwarded to the widget.
    UxPassword::RevealMode revealPasswordMode() const;

public Q_SLOTS:
    /// Accepts the dialog, storing the password and emitting newPassword(), when
    /// checkAndGetPassword() succeeds; otherwise the dialog stays open.
    void accept() override;

Q_SIGNALS:
    /// Emitted by a successful accept(), before the dialog closes.
    void newPassword(const QString &password);

private:
    const std::unique_ptr<UxNewPasswordDialogPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxNewPasswordDialog)
};
