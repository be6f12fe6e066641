/*
 * Lets the user pick part of an image in a modal dialog and hands back either the rectangle or the
 * cut-out image. The four static functions all go through runDialog(), which loads the pixmap,
 * limits its shown size to the screen, runs the dialog and reads the result from the selector
 * widget. A turn of the image inside the widget signals back to the dialog, which then fits the
 * image to the screen again.
 */
#include "uxpixmapregionselectordialog.h"

#include <uxpixmapregionselectorwidget.h>

#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

class UxPixmapRegionSelectorDialogPrivate
{
    Q_DECLARE_PUBLIC(UxPixmapRegionSelectorDialog)
public:
    explicit UxPixmapRegionSelectorDialogPrivate(UxPixmapRegionSelectorDialog *q)
        : q_ptr(q)
    {
    }

    void init();

    UxPixmapRegionSelectorDialog *const q_ptr;
    UxPixmapRegionSelectorWidget *pixmapSelectorWidget = nullptr;
};

// Creates the selector itself, so pixmapSelectorWidget is valid from the end of the dialog's
// constructor onwards.
void UxPixmapRegionSelectorDialogPrivate::init()
{
    Q_Q(UxPixmapRegionSelectorDialog);
    q->setWindowTitle(UxPixmapRegionSelectorDialog::tr("Select Region of Image", "@title:window"));
    auto *layout = new QVBoxLayout(q);
    auto *label =
        new QLabel(UxPixmapRegionSelectorDialog::tr(
                       "Please click and drag on the image to select the region of interest:", "@label:chooser"),
                   q);
    label->setObjectName(QStringLiteral("label"));
    label->setWordWrap(true);
    layout->addWidget(label);
    pixmapSelectorWidget = new UxPixmapRegionSelectorWidget(q);
    pixmapSelectorWidget->setObjectName(QStringLiteral("pixmapSelectorWidget"));
    layout->addWidget(pixmapSelectorWidget);
    auto *buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, q);
    buttonBox->setObjectName(QStringLiteral("buttonbox"));
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, q, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, q, &QDialog::reject);
    layout->addWidget(buttonBox);
    // A quarter turn swaps width and height, so an image that fitted before may now be too tall or
    // too wide; the limit is applied anew after each turn.
    QObject::connect(pixmapSelectorWidget, &UxPixmapRegionSelectorWidget::pixmapRotated, q,
                     &UxPixmapRegionSelectorDialog::adjustRegionSelectorWidgetSizeToFitScreen);
}

UxPixmapRegionSelectorDialog::UxPixmapRegionSelectorDialog(QWidget *parent)
    : QDialog(parent)
    , d_ptr(new UxPixmapRegionSelectorDialogPrivate(this))
{
    Q_D(UxPixmapRegionSelectorDialog);
    d->init();
}

UxPixmapRegionSelectorDialog::~UxPixmapRegionSelectorDialog() = default;

UxPixmapRegionSelectorWidget *UxPixmapRegionSelectorDialog::pixmapRegionSelectorWidget() const
{
    Q_D(const UxPixmapRegionSelectorDialog);
    return d->pixmapSelectorWidget;
}

// Allows the image four fifths of the usable screen area, which leaves room for the label, buttons
// and window frame. With 1920 by 1040 available the limit is 1536 by 832. Without a screen the
// present size stays.
void UxPixmapRegionSelectorDialog::adjustRegionSelectorWidgetSizeToFitScreen()
{
    Q_D(UxPixmapRegionSelectorDialog);
    QScreen *screen = d->pixmapSelectorWidget->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    d->pixmapSelectorWidget->setMaximumWidgetSize(int(available.width() * 4.0 / 5), int(available.height() * 4.0 / 5));
}

namespace
{
// Runs the dialog; false when it was cancelled or deleted while it ran.
bool runDialog(const QPixmap &pixmap, int aspectWidth, int aspectHeight, bool withRatio, QWidget *parent, QRect *region,
               QImage *image)
{
    // exec() runs a nested event loop in which the parent, and the dialog with it, may be deleted.
    // The guarded pointer turns null then, and selector, a child of the dialog, must not be
    // touched either.
    QPointer<UxPixmapRegionSelectorDialog> dialog = new UxPixmapRegionSelectorDialog(parent);
    UxPixmapRegionSelectorWidget *selector = dialog->pixmapRegionSelectorWidget();
    // The pixmap goes in before the size limit, because setPixmap() goes back to the unscaled
    // image.
    selector->setPixmap(pixmap);
    if (withRatio)
        selector->setSelectionAspectRatio(aspectWidth, aspectHeight);
    dialog->adjustRegionSelectorWidgetSizeToFitScreen();
    const int result = dialog->exec();
    if (!dialog)
        return false;
    const bool accepted = result == QDialog::Accepted;
    // On cancel the outputs stay as the caller made them, so the static functions return a null
    // QRect or QImage.
    if (accepted) {
        if (region)
            *region = selector->unzoomedSelectedRegion();
        if (image)
            *image = selector->selectedImage();
    }
    // Deleted after the results are copied out, as selector goes with it.
    delete dialog.data();
    return accepted;
}
}

// The rectangle is in pixels of the full-size pixmap, whatever scale was shown.
QRect UxPixmapRegionSelectorDialog::getSelectedRegion(const QPixmap &pixmap, QWidget *parent)
{
    QRect region;
    // The zeros are not used, since withRatio is false and the selection stays free.
    runDialog(pixmap, 0, 0, false, parent, &region, nullptr);
    return region;
}

QRect UxPixmapRegionSelectorDialog::getSelectedRegion(const QPixmap &pixmap, int aspectRatioWidth,
                                                      int aspectRatioHeight, QWidget *parent)
{
    QRect region;
    runDialog(pixmap, aspectRatioWidth, aspectRatioHeight, true, parent, &region, nullptr);
    return region;
}

QImage UxPixmapRegionSelectorDialog::getSelectedImage(const QPixmap &pixmap, QWidget *parent)
{
    QImage image;
    runDialog(pixmap, 0, 0, false, parent, nullptr, &image);
    return image;
}

QImage UxPixmapRegionSelectorDialog::getSelectedImage(const QPixmap &pixmap, int aspectRatioWidth,
                                                      int aspectRatioHeight, QWidget *parent)
{
    QImage image;
    runDialog(pixmap, aspectRatioWidth, aspectRatioHeight, true, parent, nullptr, &image);
    return image;
}
