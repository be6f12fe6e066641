#pragma once

#include <tandril_export.h>

#include <uxpassword.h>

#include <QDialog>
#include <QMap>
#include <memory>

class QDialogButtonBox;
class UxPasswordDialogPrivate;

/**
 * A dialog that asks for a password and, as its flags request, a user name, a domain, a choice
 * of anonymous login and whether to remember the password.
 *
 * OK runs checkPassword() in the next event-loop pass; when it agrees, gotPassword() (and
 * gotUsernameAndPassword() when the user name line is shown) are emitted and the dialog is
 * accepted. An application that rejects the input calls showErrorMessage() from its override.
 *
 * @code
 * UxPasswordDialog dialog(this, UxPasswordDialog::WithUsernameLine | UxPasswordDialog::WithKeepPassword);
 * dialog.setPrompt(tr("Log in to the archive"));
 * connect(&dialog, &UxPasswordDialog::gotUsernameAndPassword, this, &Archive::logIn);
 * dialog.exec();
 * @endcode
 */
class TANDRIL_EXPORT UxPasswordDialog : public QDialog
{
    Q_OBJECT

public:
    /// Parts of the form to show, and which of them are read-only; no flag shows only the prompt,
    /// the password field and the buttons.
    enum UxPasswordDialogFlag {
        WithKeepPassword = 0x01, ///< Show the "Remember password" check box.
        WithUsernameLine = 0x02, ///< Show the user name line; without it the domain line is hidden too.
        UsernameFixed = 0x04, ///< The user name line is read-only.
        WithAnonymousLogin = 0x08, ///< Show the anonymous / password radio buttons.
        WithDomainLine = 0x10, ///< Show the domain line.
        DomainFixed = 0x20, ///< The domain line is read-only.
    };
    /// A combination of UxPasswordDialogFlag values.
    Q_DECLARE_FLAGS(UxPasswordDialogFlags, UxPasswordDialogFlag)
    Q_FLAG(UxPasswordDialogFlags)

    /// Which field an error message is about; see showErrorMessage().
    enum ErrorType {
        GenericError = 0, ///< Not about one field.
        UsernameFieldError = 1, ///< The user name: its label turns bold and the line takes the focus.
        PasswordFieldError = 2, ///< The password: its label turns bold, the field is cleared and focused.
        BlockingError = 3, ///< Nothing can be retried: the fields and OK are disabled for good.
        DomainFieldError = 4, ///< The domain: its label turns bold and the line takes the focus.
    };
    Q_ENUM(ErrorType)

    /// Builds the dialog with the parts that flags ask for.
    explicit UxPasswordDialog(QWidget *parent = nullptr, const QFlags<UxPasswordDialogFlag> &flags = {});
    /// Destroys the dialog; a check still pending from accept() is dropped.
    ~UxPasswordDialog() override;

    /// Sets the (rich) text above the form; its height follows the dialog's width.
    void setPrompt(const QString &prompt);
    /// The prompt; "Supply a username and password below." or, without a user name line,
    /// "Supply a password below." by default.
    QString prompt() const;

    /// Sets the large icon left of the prompt; "dialog-password" by default.
    void setIcon(const QIcon &icon);
    /// The large icon.
    QIcon icon() const;

    /// Sets the user name and, when it is a known login, its password; focuses the password.
    void setUsername(const QString &username);
    /// The user name line's text.
    QString username() const;

    /// Sets the password as the program's password (see UxPasswordLineEdit::setPassword()).
    void setPassword(const QString &password);
    /// The password field's text.
    QString password() const;

    /// Sets the domain line's text.
    void setDomain(const QString &domain);
    /// The domain line's text.
    QString domain() const;

    /// Checks the anonymous choice; shows the choice (with the password choice disabled) when
    /// the dialog was built without WithAnonymousLogin.
    void setAnonymousMode(bool anonymous);
    /// Whether the anonymous choice is checked; false by default.
    bool anonymousMode() const;

    /// Checks or unchecks the "Remember password" box.
    void setKeepPassword(bool keep);
    /// Whether the "Remember password" box is checked; false by default.
    bool keepPassword() const;

    /// Makes the user name line read-only (moving the focus to the password) or editable.
    void setUsernameReadOnly(bool readOnly);

    /**
     * Offers known logins (user name to password). An empty map does nothing; one entry fills
     * both fields; two or more turn the user name line into an editable combo box listing the
     * names, and picking one fills its password.
     */
    void setKnownLogins(const QMap<QString, QString> &knownLogins);

    /// Shows a help button beside the user name line that shows text as What's This help.
    void setUsernameContextHelp(const QString &help);

    /// Adds a row "label comment" at the top of the form, below earlier comment lines.
    void addCommentLine(const QString &label, const QString &comment);

    /// Shows message above the form as an error; type says which field it is about.
    void showErrorMessage(const QString &message, ErrorType type);

    /// Forwarded to the password field (UxPasswordLineEdit::setRevealPasswordAvailable()).
    void setRevealPasswordAvailable(bool reveal);
    /// Forwarded to the password field.
    bool isRevealPasswordAvailable() const;
    /// Forwarded to the password field (UxPasswordLineEdit::setRevealPasswordMode()).
    void setRevealPasswordMode(UxPassword::RevealMode revealPasswordMode);
    /// Forwarded to the password field.
    UxPassword::RevealMode revealPasswordMode() const;

    /// The dialog's button box (OK and Cancel).
    QDialogButtonBox *buttonBox() const;

    /// Called before the dialog is accepted; return false to keep it open. The default agrees.
    virtual bool checkPassword();

public Q_SLOTS:
    /**
     * Undoes the marks of a previous error and runs checkPassword() in the next event-loop
     * pass. Further calls before that check runs are ignored.
     */
    void accept() override;

Q_SIGNALS:
    /// Emitted on a successful OK; keep is whether the shown "Remember password" box is checked.
    void gotPassword(const QString &password, bool keep);
    /// Emitted after gotPassword() when the user name line is shown.
    void gotUsernameAndPassword(const QString &username, const QString &password, bool keep);

private:
    const std::unique_ptr<UxPasswordDialogPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxPasswordDialog)
};

Q_DECLARE_OPERATORS_FOR_FLAGS(UxPasswordDialog::UxPasswordDialogFlags)
