/*
 * Registers a gallery page that sets a font chooser dialog into its own layout instead of opening
 * it as a window, and echoes the font in the label below once the dialog is accepted.
 */
#include "gallerypage.h"

#include <UxFontChooserDialog>

#include <QFont>
#include <QLabel>
#include <QVBoxLayout>

namespace
{
QWidget *createFontDialogPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *answer = new QLabel(QStringLiteral("Pick a font and press OK."));
    auto *dialog = new UxFontChooserDialog(UxFontChooser::FramedDisplay, page);
    QFont font = page->font();
    font.setPointSizeF(14);
    font.setItalic(true);
    dialog->setFont(font);
    embedDialog(dialog, answer);
    // The label is the connection's context object, so the handler is dropped once the label is
    // destroyed.
    QObject::connect(dialog, &QDialog::accepted, answer, [dialog, answer] {
        const QFont chosen = dialog->font();
        answer->setText(QStringLiteral("Accepted: %1, %2 pt").arg(chosen.family()).arg(chosen.pointSizeF()));
    });
    layout->addWidget(dialog, 1);
    layout->addWidget(answer);
    return page;
}

const GalleryPageRegistration registration(82, "Font dialog", createFontDialogPage);
}
