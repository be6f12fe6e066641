#pragma once

#include <tandril_export.h>

#include <uxfontchooser.h>

#include <QDialog>
#include <memory>

class UxFontChooserDialogPrivate;

/**
 * A dialog with a UxFontChooser above OK and Cancel.
 * @code
 * QFont font = editor->font();
 * if (UxFontChooserDialog::getFont(font, UxFontChooser::DisplayFlags(), this) == QDialog::Accepted)
 *     editor->setFont(font);
 * @endcode
 */
class TANDRIL_EXPORT UxFontChooserDialog : public QDialog
{
    Q_OBJECT

public:
    /// A dialog titled "Select Font" whose chooser has @p flags.
    explicit UxFontChooserDialog(const UxFontChooser::DisplayFlags &flags = UxFontChooser::DisplayFlags(),
                                 QWidget *parent = nullptr);
    ~UxFontChooserDialog() override;

    /// Selects @p font in the chooser; see UxFontChooser::setFont().
    void setFont(const QFont &font, bool onlyFixed = false);
    /// The font chosen in the chooser.
    QFont font() const;

    /**
     * Runs a modal dialog showing @p font. When the user accepts, @p font becomes the chosen
     * font, with a default style name ("Regular", "Normal", "Book", "Roman") of a normal-weight
     * font cleared; on Cancel it is left unchanged. Returns the dialog result.
     */
    static int getFont(QFont &font, const UxFontChooser::DisplayFlags &flags = UxFontChooser::DisplayFlags(),
                       QWidget *parent = nullptr);

    /**
     * Like getFont() with difference boxes; on acceptance @p diffFlags tells which attributes the
     * user marked as changed.
     */
    static int getFontDiff(QFont &font, UxFontChooser::FontDiffFlags &diffFlags,
                           const UxFontChooser::DisplayFlags &flags = UxFontChooser::DisplayFlags(),
                           QWidget *parent = nullptr);

Q_SIGNALS:
    /// Relayed from the chooser: the chosen font changed.
    void fontSelected(const QFont &font);

private:
    const std::unique_ptr<UxFontChooserDialogPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxFontChooserDialog)
};
