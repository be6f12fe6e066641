/*
 * Builds a dialog around a MIME type chooser with OK and Cancel below it. The constructors chain
 * down to the longest one, which creates the chooser and then has the private class lay out the
 * window. The dialog adds no result of its own: after it is accepted, the caller reads the
 * selection from the widget that chooser() returns.
 */
#include "uxmimetypechooserdialog.h"

#include <uxmimetypechooser.h>

#include <QDialogButtonBox>
#include <QVBoxLayout>

// Holds plain pointers because Qt's parent ownership deletes the widgets together with the dialog.
class UxMimeTypeChooserDialogPrivate
{
    Q_DECLARE_PUBLIC(UxMimeTypeChooserDialog)
public:
    explicit UxMimeTypeChooserDialogPrivate(UxMimeTypeChooserDialog *q)
        : q_ptr(q)
    {
    }

    void init(const QString &title);

    UxMimeTypeChooserDialog *const q_ptr;
    UxMimeTypeChooser *chooser = nullptr;
};

// Needs chooser to be set already, since it puts that widget into the layout above the buttons.
void UxMimeTypeChooserDialogPrivate::init(const QString &title)
{
    Q_Q(UxMimeTypeChooserDialog);
    q->setWindowTitle(title);
    auto *layout = new QVBoxLayout(q);
    layout->addWidget(chooser);
    auto *buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, q);
    buttonBox->setObjectName(QStringLiteral("buttonbox"));
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, q, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, q, &QDialog::reject);
    layout->addWidget(buttonBox);
}

UxMimeTypeChooserDialog::UxMimeTypeChooserDialog(const QString &title, const QString &text,
                                                 const QStringList &selectedMimeTypes, const QString &defaultGroup,
                                                 const QStringList &groupsToShow, int displayFlags, QWidget *parent)
    : QDialog(parent)
    , d_ptr(new UxMimeTypeChooserDialogPrivate(this))
{
    // The chooser takes constructor arguments that init() does not get, so it is made here, before
    // init() uses it.
    Q_D(UxMimeTypeChooserDialog);
    d->chooser = new UxMimeTypeChooser(text, selectedMimeTypes, defaultGroup, groupsToShow, displayFlags, this);
    d->chooser->setObjectName(QStringLiteral("chooser"));
    d->init(title);
}

UxMimeTypeChooserDialog::UxMimeTypeChooserDialog(const QString &title, const QString &text,
                                                 const QStringList &selectedMimeTypes, const QString &defaultGroup,
                                                 QWidget *parent)
    : UxMimeTypeChooserDialog(
        title, text, selectedMimeTypes, defaultGroup, QStringList(),
        UxMimeTypeChooser::ShowComments | UxMimeTypeChooser::ShowPatterns | UxMimeTypeChooser::ShowEditButton, parent)
{
}

UxMimeTypeChooserDialog::UxMimeTypeChooserDialog(QWidget *parent)
    : UxMimeTypeChooserDialog(QString(), QString(), QStringList(), QString(), parent)
{
}

UxMimeTypeChooserDialog::~UxMimeTypeChooserDialog() = default;

// The dialog owns the returned widget, so the pointer must not be used after the dialog is gone.
UxMimeTypeChooser *UxMimeTypeChooserDialog::chooser() const
{
    Q_D(const UxMimeTypeChooserDialog);
    return d->chooser;
}

// A square that follows the font: an average character width of 7 gives 420 by 420.
QSize UxMimeTypeChooserDialog::sizeHint() const
{
    const int side = fontMetrics().averageCharWidth() * 60;
    return QSize(side, side);
}
