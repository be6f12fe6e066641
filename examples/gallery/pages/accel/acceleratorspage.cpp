/*
 * Builds the same form twice, lets UxAcceleratorManager rework the second one, and shows its
 * report below them. The order matters: the form must be complete before manage() runs, and
 * last_manage() is read after it. A static registration object adds the page to the gallery's
 * list, while the widgets are built only when the gallery calls the create function.
 */
#include "gallerypage.h"

#include <UxAcceleratorManager>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// A small order form whose texts clash: several start with the same letter, two ask for the
// same one, and some have no marker at all.
QGroupBox *createForm(const QString &title)
{
    auto *box = new QGroupBox(title);
    auto *form = new QFormLayout(box);
    // The buddy is what makes a marker in a QLabel work: the shortcut moves the focus to that
    // field. Without one, the label would show the ampersand as plain text.
    auto addRow = [form](const QString &label, QWidget *field) {
        auto *text = new QLabel(label);
        text->setBuddy(field);
        form->addRow(text, field);
    };
    // The clash is over C: Customer, City, Calculate and Cancel all mark it, while Country,
    // Comment and Confirm start with it but have no marker.
    addRow(QStringLiteral("&Customer:"), new QLineEdit(QStringLiteral("Ines Harrow")));
    addRow(QStringLiteral("&City:"), new QLineEdit(QStringLiteral("Brackwater")));
    auto *country = new QComboBox;
    country->addItems({QStringLiteral("Norland"), QStringLiteral("Ostmark")});
    addRow(QStringLiteral("Country:"), country);
    addRow(QStringLiteral("Comment:"), new QLineEdit);
    form->addRow(new QCheckBox(QStringLiteral("Gift wrapping")));
    form->addRow(new QCheckBox(QStringLiteral("Send a copy by mail")));
    auto *buttons = new QDialogButtonBox;
    buttons->addButton(QStringLiteral("&Calculate"), QDialogButtonBox::ActionRole);
    buttons->addButton(QStringLiteral("Confirm"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
    form->addRow(buttons);
    return box;
}

QWidget *createAcceleratorsPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("The same form twice: as written, with clashing and missing "
                                                "accelerators, and after the accelerator manager ran on it in "
                                                "marking mode, which shows each new letter after \"(!)\" and an "
                                                "old marker as \"(&&)\".")));
    // Item 0 is the introduction added just above, so nothing may be put before it in the layout.
    // Wrapping keeps the long text from forcing a wide page.
    qobject_cast<QLabel *>(layout->itemAt(0)->widget())->setWordWrap(true);

    auto *forms = new QHBoxLayout;
    forms->addWidget(createForm(QStringLiteral("As written")));
    QGroupBox *managed = createForm(QStringLiteral("Managed"));
    forms->addWidget(managed);
    layout->addLayout(forms);

    // Gets only the second box, so the first keeps its original markers for comparison.
    UxAcceleratorManager::manage(managed, true);
    QString added;
    QString changed;
    QString removed;
    UxAcceleratorManager::last_manage(added, changed, removed);
    auto *report = new QLabel;
    report->setTextFormat(Qt::RichText);
    // The three reports are placed between table rows, so they have to be rows themselves, like
    // the "none" row that fills an empty Removed section. Passing them in one arg() call replaces
    // the placeholders in a single pass, so a "%2" inside a reported text stays as it is.
    report->setText(QStringLiteral("<table cellspacing=\"4\">"
                                   "<tr><th align=\"left\">Added</th></tr>%1"
                                   "<tr><th align=\"left\">Changed (before, after)</th></tr>%2"
                                   "<tr><th align=\"left\">Removed</th></tr>%3</table>")
                        .arg(added, changed, removed.isEmpty() ? QStringLiteral("<tr><td>none</td></tr>") : removed));
    layout->addWidget(report);
    layout->addStretch();
    return page;
}

// The order value 100 decides the page's place, ahead of its title.
const GalleryPageRegistration registration(100, "Accelerators", createAcceleratorsPage);
}
