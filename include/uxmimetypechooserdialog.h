#pragma once

#include <tandril_export.h>

#include <QDialog>
#include <QStringList>
#include <memory>

class UxMimeTypeChooser;
class UxMimeTypeChooserDialogPrivate;

/**
 * A UxMimeTypeChooser in a dialog with OK and Cancel.
 *
 * @code
 * UxMimeTypeChooserDialog dialog(tr("File Types"), tr("Choose the types to open:"), current,
 *                                QStringLiteral("text"), this);
 * if (dialog.exec() == QDialog::Accepted)
 *     current = dialog.chooser()->mimeTypes();
 * @endcode
 */
class TANDRIL_EXPORT UxMimeTypeChooserDialog : public QDialog
{
    Q_OBJECT

public:
    /// A dialog titled @p title around a chooser built from the other arguments (see UxMimeTypeChooser).
    UxMimeTypeChooserDialog(const QString &title, const QString &text, const QStringList &selectedMimeTypes,
                            const QString &defaultGroup, const QStringList &groupsToShow, int displayFlags,
                            QWidget *parent = nullptr);
    /// The same with every group shown and all three display flags.
    UxMimeTypeChooserDialog(const QString &title, const QString &text, const QStringList &selectedMimeTypes,
                            const QString &defaultGroup, QWidget *parent = nullptr);
    /// An untitled dialog with nothing ticked, every group and all three display flags (for Designer).
    explicit UxMimeTypeChooserDialog(QWidget *parent = nullptr);
    ~UxMimeTypeChooserDialog() override;

    /// The chooser inside the dialog.
    UxMimeTypeChooser *chooser() const;

    /// A square 60 average characters wide.
    QSize sizeHint() const override;

private:
    const std::unique_ptr<UxMimeTypeChooserDialogPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxMimeTypeChooserDialog)
};
