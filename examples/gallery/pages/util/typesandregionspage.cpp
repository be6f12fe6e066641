/*
 * Puts a MIME type chooser and an image region selector, both as plain widgets, side by side on a
 * gallery page. The status label gives the selection in full-image pixels. It is filled once at
 * the start and then again on a click on the show button or after a rotation; dragging a new
 * selection alone leaves the old text standing.
 */
#include "gallerypage.h"
#include "sampleimage.h"

#include <UxMimeTypeChooser>
#include <UxPixmapRegionSelectorWidget>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
QString describe(const QRect &r)
{
    return QStringLiteral("Selected %1 × %2 at (%3, %4) of the full-size image")
        .arg(r.width())
        .arg(r.height())
        .arg(r.x())
        .arg(r.y());
}

QWidget *createTypesAndRegionsPage()
{
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);

    auto *typesBox = new QGroupBox(QStringLiteral("MIME type chooser"));
    auto *typesLayout = new QVBoxLayout(typesBox);
    auto *chooser = new UxMimeTypeChooser(QStringLiteral("File types the viewer opens:"),
                                          {QStringLiteral("image/png"), QStringLiteral("text/plain")},
                                          QStringLiteral("image"), {QStringLiteral("image"), QStringLiteral("text")},
                                          UxMimeTypeChooser::ShowComments | UxMimeTypeChooser::ShowPatterns);
    typesLayout->addWidget(chooser);
    layout->addWidget(typesBox, 1);

    auto *regionBox = new QGroupBox(QStringLiteral("Pixmap region selector"));
    auto *regionLayout = new QVBoxLayout(regionBox);
    regionLayout->addWidget(new QLabel(QStringLiteral("Drag on the image to select; right-click to rotate.")));
    auto *selector = new UxPixmapRegionSelectorWidget;
    selector->setPixmap(sampleLandscape());
    selector->setMaximumWidgetSize(420, 300);
    selector->setSelectionAspectRatio(4, 3);
    // In shown pixels, so it follows the size limit, and 160 × 120 keeps the 4:3 ratio set above.
    // The image is shown at 420 / 960 = 0.4375, which makes this about 366 × 274 at (343, 137) in
    // full size.
    selector->setSelectedRegion(QRect(150, 60, 160, 120));
    regionLayout->addWidget(selector, 1);
    auto *status = new QLabel(describe(selector->unzoomedSelectedRegion()));
    regionLayout->addWidget(status);
    auto *buttons = new QHBoxLayout;
    auto *left = new QPushButton(QStringLiteral("Rotate &left"));
    auto *right = new QPushButton(QStringLiteral("Rotate &right"));
    auto *show = new QPushButton(QStringLiteral("&Show selection"));
    buttons->addWidget(left);
    buttons->addWidget(right);
    buttons->addStretch();
    buttons->addWidget(show);
    regionLayout->addLayout(buttons);
    QObject::connect(left, &QPushButton::clicked, selector, &UxPixmapRegionSelectorWidget::rotateCounterclockwise);
    QObject::connect(right, &QPushButton::clicked, selector, &UxPixmapRegionSelectorWidget::rotateClockwise);
    // Captures pointers by value, so copies of it stay usable in the connections after this
    // function returns.
    const auto update = [selector, status] { status->setText(describe(selector->unzoomedSelectedRegion())); };
    QObject::connect(show, &QPushButton::clicked, status, update);
    // Listens to the selector and not to the buttons, so a rotation made on the image itself
    // counts too. After a quarter turn the picture is 640 × 960 and fits the same limit at 0.3125
    // instead of 0.4375, so the limit is applied again before the status is read.
    QObject::connect(selector, &UxPixmapRegionSelectorWidget::pixmapRotated, status, [selector, update] {
        selector->setMaximumWidgetSize(420, 300);
        update();
    });
    layout->addWidget(regionBox, 1);
    return page;
}

const GalleryPageRegistration registration(186, "MIME types and image regions", createTypesAndRegionsPage);
}
