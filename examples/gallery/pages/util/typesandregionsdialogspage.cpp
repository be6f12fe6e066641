/*
 * Shows a MIME type dialog and an image region dialog side by side inside a gallery page. Neither
 * is run with exec() here; each reports through its finished signal, and both write to the one
 * answer label, so the latest answer replaces the one before.
 */
#include "gallerypage.h"
#include "sampleimage.h"

#include <UxMimeTypeChooser>
#include <UxMimeTypeChooserDialog>
#include <UxPixmapRegionSelectorDialog>
#include <UxPixmapRegionSelectorWidget>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace
{
QWidget *createTypesAndRegionsDialogsPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *dialogs = new QHBoxLayout;
    auto *answer = new QLabel(QStringLiteral("Answer either dialog to see its result here."));

    auto *types = new UxMimeTypeChooserDialog(
        QStringLiteral("File Types of the Viewer"), QStringLiteral("Choose the file types the viewer opens:"),
        {QStringLiteral("image/png"), QStringLiteral("image/jpeg")}, QStringLiteral("image"), page);
    embedDialog(types);
    // The lambda reads the chooser while the dialog is still emitting, so the captured pointer is
    // valid; the label as context object ends the connection when it is destroyed.
    QObject::connect(types, &QDialog::finished, answer, [types, answer](int result) {
        answer->setText(
            result == QDialog::Accepted
                ? QStringLiteral("Types chosen: %1").arg(types->chooser()->mimeTypes().join(QStringLiteral(", ")))
                : QStringLiteral("Type choice cancelled"));
    });
    dialogs->addWidget(types, 1);

    auto *region = new UxPixmapRegionSelectorDialog(page);
    UxPixmapRegionSelectorWidget *selector = region->pixmapRegionSelectorWidget();
    selector->setPixmap(sampleLandscape());
    selector->setMaximumWidgetSize(360, 260);
    selector->setSelectionAspectRatio(1, 1);
    // Set after the size limit because the rectangle depends on the scale: 960 × 640 fitted into
    // 360 × 260 is shown at 0.375, as 360 × 240. The square therefore stands for 200 × 200 at
    // (600, 200) in the full image, centred on (700, 300).
    selector->setSelectedRegion(QRect(225, 75, 75, 75)); // around the sun, in the shown size
    embedDialog(region);
    QObject::connect(region, &QDialog::finished, answer, [selector, answer](int result) {
        // Converts back to full-image pixels, so the answer does not depend on the shown size.
        const QRect r = selector->unzoomedSelectedRegion();
        answer->setText(result == QDialog::Accepted ? QStringLiteral("Region chosen: %1 × %2 at (%3, %4)")
                                                          .arg(r.width())
                                                          .arg(r.height())
                                                          .arg(r.x())
                                                          .arg(r.y())
                                                    : QStringLiteral("Region choice cancelled"));
    });
    dialogs->addWidget(region, 1);

    layout->addLayout(dialogs, 1);
    layout->addWidget(answer);
    return page;
}

const GalleryPageRegistration registration(187, "MIME type and image region dialogs", createTypesAndRegionsDialogsPage);
}
