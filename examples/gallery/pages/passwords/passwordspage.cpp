/*
 * Puts three password widgets on one gallery page: a login dialog on the left, and on the right a
 * set of line edits with different reveal modes above a new-password form. Each part is built by
 * its own function, which brings it into a state worth looking at, such as a refused login or a
 * verification that does not match. createPasswordsPage only arranges the parts.
 */
#include "gallerypage.h"

#include <UxNewPasswordWidget>
#include <UxPasswordDialog>
#include <UxPasswordLineEdit>

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace
{
QWidget *createLoginDialog(QWidget *parent)
{
    // The flags choose the optional parts of the dialog. The calls below fill in the user name,
    // the domain and the keep-password box, so a flag and its call should be changed together.
    auto *dialog =
        new UxPasswordDialog(parent,
                             UxPasswordDialog::WithUsernameLine | UxPasswordDialog::WithDomainLine
                                 | UxPasswordDialog::WithAnonymousLogin | UxPasswordDialog::WithKeepPassword);
    // Shown inside the page rather than as a window of its own.
    dialog->setWindowFlags(Qt::Widget);
    dialog->setPrompt(QStringLiteral("The <b>Lantern Street archive</b> needs you to log in."));
    dialog->addCommentLine(QStringLiteral("Server:"), QStringLiteral("archive.lantern.example"));
    dialog->setUsername(QStringLiteral("orla.brennick"));
    dialog->setDomain(QStringLiteral("LANTERN"));
    dialog->setKeepPassword(true);
    dialog->showErrorMessage(QStringLiteral("The archive refused this password. Check it and try again."),
                             UxPasswordDialog::PasswordFieldError);
    // Lifts any minimum width set before, so that the dialog can shrink to its half of the page.
    dialog->setMinimumWidth(0);
    return dialog;
}

// The first two fields keep the default mode and differ in how their text arrives: through the
// inner line edit, as typing would change it, or through setPassword, as a program restores a
// stored one. The other two set the mode explicitly.
QWidget *createRevealModes(QWidget *parent)
{
    auto *box = new QGroupBox(QStringLiteral("Password line edit"), parent);
    auto *form = new QFormLayout(box);

    auto *typed = new UxPasswordLineEdit(box);
    typed->lineEdit()->setText(QStringLiteral("typed by the user"));
    form->addRow(QStringLiteral("Only new (typed):"), typed);

    auto *stored = new UxPasswordLineEdit(box);
    stored->setPassword(QStringLiteral("set by the program"));
    form->addRow(QStringLiteral("Only new (stored):"), stored);

    auto *never = new UxPasswordLineEdit(box);
    never->setRevealPasswordMode(UxPassword::RevealMode::Never);
    never->lineEdit()->setText(QStringLiteral("never shown"));
    form->addRow(QStringLiteral("Never:"), never);

    auto *always = new UxPasswordLineEdit(box);
    always->setRevealPasswordMode(UxPassword::RevealMode::Always);
    always->setPassword(QStringLiteral("shown on request"));
    // Triggering the action does what a click on it would do, so the field appears already
    // revealed. The mode and the password are set beforehand.
    always->toggleEchoModeAction()->trigger();
    form->addRow(QStringLiteral("Always (revealed):"), always);
    return box;
}

QWidget *createNewPassword(QWidget *parent)
{
    auto *box = new QGroupBox(QStringLiteral("New-password widget"), parent);
    auto *layout = new QVBoxLayout(box);
    auto *widget = new UxNewPasswordWidget(box);
    widget->setPasswordStrengthWarningLevel(60);
    // A red tint mixed into the field colour, so that the text stays readable in light and dark palettes.
    const QColor base = widget->palette().color(QPalette::Base);
    const QColor red(218, 68, 83);
    // Three parts of the field colour and one part of red, for each channel. A white field gives
    // (245, 208, 212), for instance (255 * 3 + 218) / 4 = 245, while a black one gives (54, 17,
    // 20).
    widget->setBackgroundWarningColor(QColor((base.red() * 3 + red.red()) / 4, (base.green() * 3 + red.green()) / 4,
                                             (base.blue() * 3 + red.blue()) / 4));
    // The two inner fields are looked up by object name. If either is not found, both are left
    // empty rather than one filled alone.
    auto *password = widget->findChild<UxPasswordLineEdit *>(QStringLiteral("linePassword"));
    auto *verify = widget->findChild<QLineEdit *>(QStringLiteral("lineVerifyPassword"));
    if (password && verify) {
        // The two texts agree up to "Moss4G" and part at the seventh character, so no further
        // typing could make the second match the first.
        password->lineEdit()->setText(QStringLiteral("Moss4Gate"));
        verify->setText(QStringLiteral("Moss4Gx"));
    }
    layout->addWidget(widget);
    layout->addWidget(new QLabel(QStringLiteral("The verification is tinted where it cannot match; the bar "
                                                "shows the strength of the first field."),
                                 box));
    // Index 1 is the label, the second item added to this layout. Anything inserted before it
    // shifts the index, and this line has to follow.
    qobject_cast<QLabel *>(layout->itemAt(1)->widget())->setWordWrap(true);
    return box;
}

QWidget *createPasswordsPage()
{
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);
    // Both sides have the stretch factor 1 and share the width evenly. The alignment keeps the
    // dialog at its own height instead of stretching it down the page.
    layout->addWidget(createLoginDialog(page), 1, Qt::AlignTop);
    auto *column = new QVBoxLayout;
    column->addWidget(createRevealModes(page));
    column->addWidget(createNewPassword(page));
    column->addStretch();
    layout->addLayout(column, 1);
    return page;
}

const GalleryPageRegistration registration(120, "Passwords", createPasswordsPage);
}
