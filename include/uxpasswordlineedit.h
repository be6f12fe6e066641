#pragma once

#include <tandril_export.h>

#include <uxpassword.h>

#include <QLineEdit>
#include <QWidget>
#include <memory>

class QAction;
class UxPasswordLineEditPrivate;

/**
 * A password field: a line edit in password echo mode with a trailing action (and a context-menu
 * entry) that shows the typed text in the clear and hides it again.
 *
 * The action appears once there is text, as the reveal mode permits. A password the program
 * supplies with setPassword() cannot be revealed in the UxPassword::RevealMode::OnlyNew mode,
 * not even after the user edits it. While the text is hidden it cannot be copied or cut.
 *
 * @code
 * auto *edit = new UxPasswordLineEdit(this);
 * edit->setRevealPasswordMode(UxPassword::RevealMode::OnlyNew);
 * connect(edit, &UxPasswordLineEdit::passwordChanged, this, &Login::updateOkButton);
 * @endcode
 */
class TANDRIL_EXPORT UxPasswordLineEdit : public QWidget
{
    Q_OBJECT
    /// The typed text; see setPassword().
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    /// Whether the line edit shows a clear button; false by default.
    Q_PROPERTY(bool clearButtonEnabled READ isClearButtonEnabled WRITE setClearButtonEnabled)
    /// The line edit's echo mode; QLineEdit::Password unless the password is revealed.
    Q_PROPERTY(QLineEdit::EchoMode echoMode READ echoMode WRITE setEchoMode NOTIFY echoModeChanged)

public:
    /// Creates an empty field in password echo mode, mode UxPassword::RevealMode::OnlyNew.
    explicit UxPasswordLineEdit(QWidget *parent = nullptr);
    /// Destroys the field.
    ~UxPasswordLineEdit() override;

    /**
     * Sets the text as the program's password. Nothing happens when it equals the current text.
     * In mode OnlyNew a non-empty password makes the text impossible to reveal (a revealed text
     * is hidden first), and an empty one makes revealing possible again.
     */
    void setPassword(const QString &password);
    /// The line edit's text.
    QString password() const;

    /// Clears the line edit.
    void clear();

    /// Shows or hides the line edit's clear button.
    void setClearButtonEnabled(bool enabled);
    /// Whether the line edit shows a clear button.
    bool isClearButtonEnabled() const;

    /// Sets the line edit's echo mode (no signal is emitted). This is the program's own choice:
    /// QLineEdit::Normal shows any text, whatever the reveal mode.
    void setEchoMode(QLineEdit::EchoMode mode);
    /// The line edit's echo mode.
    QLineEdit::EchoMode echoMode() const;

    /// Makes the line edit read-only or editable.
    void setReadOnly(bool readOnly);
    /// Whether the line edit is read-only; false by default.
    bool isReadOnly() const;

    /// The inner line edit (object name "passwordlineedit").
    QLineEdit *lineEdit() const;

    /// Mode OnlyNew when true, Never when false.
    void setRevealPasswordAvailable(bool reveal);
    /// Whether the mode is not Never.
    bool isRevealPasswordAvailable() const;

    /**
     * Sets when the reveal action is offered. A mode that takes the offer away while the text
     * is shown hides the text again.
     */
    void setRevealPasswordMode(UxPassword::RevealMode revealPasswordMode);
    /// The reveal mode; OnlyNew by default.
    UxPassword::RevealMode revealPasswordMode() const;

    /// The reveal action (object name "visibilityAction"), hidden while it is not offered.
    QAction *toggleEchoModeAction() const;

Q_SIGNALS:
    /// Emitted each time the reveal action toggles the echo mode, with the new echo mode.
    void echoModeChanged(QLineEdit::EchoMode echoMode);
    /// Emitted whenever the line edit's text changes, typed or set.
    void passwordChanged(const QString &password);

private:
    const std::unique_ptr<UxPasswordLineEditPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxPasswordLineEdit)
};
