#pragma once

#include <tandril_export.h>

#include <QDialog>
#include <QImage>
#include <QRect>
#include <memory>

class UxPixmapRegionSelectorWidget;
class UxPixmapRegionSelectorDialogPrivate;

/**
 * A dialog around a UxPixmapRegionSelectorWidget with OK and Cancel, and four one-call functions
 * that ask the user for a region of an image.
 *
 * @code
 * const QRect region = UxPixmapRegionSelectorDialog::getSelectedRegion(photo, 16, 9, this);
 * if (!region.isNull())
 *     crop(region);
 * @endcode
 */
class TANDRIL_EXPORT UxPixmapRegionSelectorDialog : public QDialog
{
    Q_OBJECT

public:
    /// A dialog with an empty selector; the selector is fitted to the screen after every turn.
    explicit UxPixmapRegionSelectorDialog(QWidget *parent = nullptr);
    ~UxPixmapRegionSelectorDialog() override;

    /// The selector inside the dialog.
    UxPixmapRegionSelectorWidget *pixmapRegionSelectorWidget() const;

    /// Limits the selector to 4/5 of the available size of the dialog's screen; nothing without a screen.
    void adjustRegionSelectorWidgetSizeToFitScreen();

    /// Asks for a free region of @p pixmap; full-size coordinates, or a null rectangle when cancelled.
    static QRect getSelectedRegion(const QPixmap &pixmap, QWidget *parent = nullptr);
    /// Asks for a region of ratio @p aspectRatioWidth : @p aspectRatioHeight; a null rectangle when cancelled.
    static QRect getSelectedRegion(const QPixmap &pixmap, int aspectRatioWidth, int aspectRatioHeight,
                                   QWidget *parent = nullptr);
    /// Asks for a free region of @p pixmap and gives that part of it, or a null image when cancelled.
    static QImage getSelectedImage(const QPixmap &pixmap, QWidget *parent = nullptr);
    /// Asks for a region of the given ratio and gives that part of @p pixmap, or a null image when cancelled.
    static QImage getSelectedImage(const QPixmap &pixmap, int aspectRatioWidth, int aspectRatioHeight,
                                   QWidget *parent = nullptr);

private:
    const std::unique_ptr<UxPixmapRegionSelectorDialogPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxPixmapRegionSelectorDialog)
};
