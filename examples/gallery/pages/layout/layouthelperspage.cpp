/*
 * Builds a page with two foldable form boxes and, below them, two plain group boxes whose label
 * columns are matched by a column resizer. Both helpers fill a form from a list of labels; the
 * second also hands its layout back, because the resizer is given layouts and not boxes.
 */
#include "gallerypage.h"

#include <UxCollapsibleGroupBox>
#include <UxColumnResizer>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace
{
// The box has no parent yet; the caller has to add it to a layout, which gives it one.
UxCollapsibleGroupBox *createFormBox(const QString &title, const QStringList &labels)
{
    auto *box = new UxCollapsibleGroupBox;
    box->setTitle(title);
    auto *form = new QFormLayout(box);
    for (const QString &label : labels)
        form->addRow(label, new QLineEdit);
    return box;
}

// The layout comes back through form, which must not be null. The group box owns that layout, so
// the pointer is good only while the box exists.
QGroupBox *createFormGroup(const QString &title, const QStringList &labels, QFormLayout **form)
{
    auto *group = new QGroupBox(title);
    *form = new QFormLayout(group);
    (*form)->setLabelAlignment(Qt::AlignRight);
    for (const QString &label : labels)
        (*form)->addRow(label, new QLineEdit);
    return group;
}

QWidget *createLayoutHelpersPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);

    layout->addWidget(new QLabel(QStringLiteral("Collapsible group boxes: click a header, or press Alt with its "
                                                "underlined letter, to fold and unfold it.")));
    UxCollapsibleGroupBox *connection =
        createFormBox(QStringLiteral("&Connection"),
                      {QStringLiteral("Server:"), QStringLiteral("User name:"), QStringLiteral("Password:")});
    UxCollapsibleGroupBox *advanced =
        createFormBox(QStringLiteral("A&dvanced settings"), {QStringLiteral("Proxy:"), QStringLiteral("Retries:")});
    layout->addWidget(connection);
    layout->addWidget(advanced);
    connection->expand();

    layout->addSpacing(12);
    layout->addWidget(new QLabel(QStringLiteral("Two forms in separate group boxes whose label columns a column "
                                                "resizer keeps at one width:")));
    QFormLayout *personal = nullptr;
    QFormLayout *address = nullptr;
    layout->addWidget(
        createFormGroup(QStringLiteral("Personal"), {QStringLiteral("Name:"), QStringLiteral("E-mail:")}, &personal));
    layout->addWidget(createFormGroup(QStringLiteral("Address"),
                                      {QStringLiteral("Street:"), QStringLiteral("Postal code and city:")}, &address));
    // Both label columns go to the same resizer, as one that knew a single form would have nothing
    // to match it with.
    auto *resizer = new UxColumnResizer(page);
    resizer->addWidgetsFromLayout(personal, QFormLayout::LabelRole);
    resizer->addWidgetsFromLayout(address, QFormLayout::LabelRole);
    layout->addStretch();

    // Let the unfold animation run out, so that the page opens (and renders) with the first box
    // already expanded.
    const QDeadlineTimer deadline(2000);
    // Each pass handles events for at most about 20 ms, and the deadline ends the wait after 2
    // seconds even if the box stays shorter than its size hint. Handlers of unrelated events can
    // run here, before the page has been returned to its caller.
    while (connection->height() < connection->sizeHint().height() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return page;
}

const GalleryPageRegistration registration(30, "Layout helpers", createLayoutHelpersPage);
}
