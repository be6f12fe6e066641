/*
 * Shows the dialog for choosing a new password inside a gallery page, with matching entries
 * already filled in. embedDialog receives the dialog together with the label below it, and the
 * settings are applied to the dialog it returns.
 */
#include "gallerypage.h"

#include <UxNewPasswordDialog>

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace
{
QWidget *createNewPasswordDialogPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *answer = new QLabel(QStringLiteral("Choose a password and press OK."));
    auto *dialog = embedDialog(new UxNewPasswordDialog(page), answer);
    // The cast is unchecked and holds only as long as embedDialog returns the very dialog it was
    // given.
    auto *newPassword = static_cast<UxNewPasswordDialog *>(dialog);
    newPassword->setPrompt(QStringLiteral("Choose a password for the <b>Heron Lake</b> notebook."));
    newPassword->setMinimumPasswordLength(6);
    newPassword->setPasswordStrengthWarningLevel(40);
    // A strong password, entered twice: the dialog shows that both match.
    const QList<QLineEdit *> fields = dialog->findChildren<QLineEdit *>();
    // Selects the password fields by their echo mode, so a line edit that shows plain text is left
    // alone. Each gets the same 14 characters, well above the minimum of 6.
    for (QLineEdit *field : fields) {
        if (field->echoMode() != QLineEdit::Normal)
            field->setText(QStringLiteral("Quill7-Harbour"));
    }
    layout->addWidget(dialog, 0, Qt::AlignTop | Qt::AlignHCenter);
    layout->addWidget(answer, 0, Qt::AlignHCenter);
    layout->addStretch();
    return page;
}

const GalleryPageRegistration registration(121, "New password dialog", createNewPasswordDialogPage);
}
