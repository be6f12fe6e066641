/*
 * Holds the list that page registrations append to, and turns a dialog into a part of a page.
 */
#include "gallerypage.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>

QList<GalleryPage> &galleryPages()
{
    // Built on first use, so static registrations can append to it whichever source file is
    // initialised first.
    static QList<GalleryPage> pages;
    return pages;
}

GalleryPageRegistration::GalleryPageRegistration(int order, const char *title, std::function<QWidget *()> create)
{
    galleryPages().append({order, QString::fromUtf8(title), std::move(create)});
}

QDialog *embedDialog(QDialog *dialog, QLabel *answer)
{
    dialog->setWindowFlags(Qt::Widget);
    dialog->setSizeGripEnabled(false);
    const QPointer<QLabel> answerLabel(answer);
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, answerLabel](int result) {
        if (answerLabel)
            answerLabel->setText(result == QDialog::Accepted ? QStringLiteral("Accepted") : QStringLiteral("Rejected"));
        // The dialog is already hidden when finished() arrives, so it has to be shown again.
        dialog->show();
    });
    return dialog;
}
