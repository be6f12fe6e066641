/*
 * Wraps a font chooser widget in a modal dialog with OK and Cancel. The static entry points share
 * one run function, which seeds the chooser with the caller's font, executes the dialog and writes
 * the selection back on acceptance only. The chooser holds the selection throughout; the dialog
 * forwards to it and keeps no font of its own.
 */
#include "uxfontchooserdialog.h"

#include "fonts/uxfonthelpers.h"

#include <QDialogButtonBox>
#include <QPointer>
#include <QVBoxLayout>

class UxFontChooserDialogPrivate
{
    Q_DECLARE_PUBLIC(UxFontChooserDialog)
public:
    explicit UxFontChooserDialogPrivate(UxFontChooserDialog *q)
        : q_ptr(q)
    {
    }

    static int run(QFont &font, UxFontChooser::FontDiffFlags *diffFlags, UxFontChooser::DisplayFlags flags,
                   QWidget *parent);
    static void normalizeStyleName(QFont &font);

    UxFontChooserDialog *const q_ptr;
    // Created by the dialog's constructor as a child of the dialog, which therefore deletes it.
    UxFontChooser *chooser = nullptr;
};

void UxFontChooserDialogPrivate::normalizeStyleName(QFont &font)
{
    // A style name that is set outranks weight and slant in font matching, so a leftover "Regular"
    // would keep a later switch to bold from showing. Other weights and names such as "Light" are
    // left alone.
    if (font.weight() == QFont::Normal && isDefaultStyleName(font.styleName()))
        font.setStyleName(QString());
}

int UxFontChooserDialogPrivate::run(QFont &font, UxFontChooser::FontDiffFlags *diffFlags,
                                    UxFontChooser::DisplayFlags flags, QWidget *parent)
{
    // The dialog may be deleted while it runs, with its parent for example.
    QPointer<UxFontChooserDialog> dialog = new UxFontChooserDialog(flags, parent);
    dialog->setObjectName(QStringLiteral("Font Selector"));
    dialog->d_func()->chooser->setFont(font, flags.testFlag(UxFontChooser::OnlyFixedFonts));
    const int result = dialog->exec();
    // The pointer is null if the dialog was destroyed inside exec(), and the chooser went with it.
    // Without acceptance, font and diffFlags keep the caller's values.
    if (dialog && result == QDialog::Accepted) {
        font = dialog->d_func()->chooser->font();
        normalizeStyleName(font);
        if (diffFlags)
            *diffFlags = dialog->d_func()->chooser->fontDiffFlags();
    }
    // Deleting a null pointer does nothing, so a dialog destroyed meanwhile needs no extra test.
    delete dialog.data();
    return result;
}

UxFontChooserDialog::UxFontChooserDialog(const UxFontChooser::DisplayFlags &flags, QWidget *parent)
    : QDialog(parent)
    , d_ptr(new UxFontChooserDialogPrivate(this))
{
    Q_D(UxFontChooserDialog);
    setWindowTitle(tr("Select Font", "@title:window"));
    d->chooser = new UxFontChooser(flags, this);
    d->chooser->setMinVisibleItems(8);
    d->chooser->setObjectName(QStringLiteral("fontChooser"));
    connect(d->chooser, &UxFontChooser::fontSelected, this, &UxFontChooserDialog::fontSelected);

    auto *buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttonBox->setObjectName(QStringLiteral("buttonbox"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(d->chooser);
    layout->addWidget(buttonBox);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

UxFontChooserDialog::~UxFontChooserDialog() = default;

void UxFontChooserDialog::setFont(const QFont &font, bool onlyFixed)
{
    Q_D(UxFontChooserDialog);
    d->chooser->setFont(font, onlyFixed);
}

QFont UxFontChooserDialog::font() const
{
    Q_D(const UxFontChooserDialog);
    return d->chooser->font();
}

int UxFontChooserDialog::getFont(QFont &font, const UxFontChooser::DisplayFlags &flags, QWidget *parent)
{
    return UxFontChooserDialogPrivate::run(font, nullptr, flags, parent);
}

int UxFontChooserDialog::getFontDiff(QFont &font, UxFontChooser::FontDiffFlags &diffFlags,
                                     const UxFontChooser::DisplayFlags &flags, QWidget *parent)
{
    // The difference boxes are switched on here, so a caller need not put them in flags.
    return UxFontChooserDialogPrivate::run(font, &diffFlags, flags | UxFontChooser::DifferenceBoxes, parent);
}
