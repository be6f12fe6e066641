/*
 * Shows an assistant dialog embedded in a gallery page, with one page that blocks Next and one
 * that is skipped. accountAssistant adds the pages in the order the user walks through them and
 * ties two check boxes to the state of later pages through signal connections. createAssistant
 * puts the result into a sunken frame below an explanation. The dialog is never really closed:
 * finishing or cancelling brings it back on its first page.
 */
#include "gallerypage.h"

#include <UxAssistantDialog>
#include <UxPageWidgetItem>

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace
{
// The widgets come in without a parent and belong to the new page once its layout takes them. The
// stretch at the end keeps them at the top of the page.
QWidget *column(std::initializer_list<QWidget *> widgets)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    layout->addStretch();
    return page;
}

// The text is read as UTF-8, which the ellipsis in the import page's text depends on.
QLabel *wrapped(const char *text)
{
    auto *label = new QLabel(QString::fromUtf8(text));
    label->setWordWrap(true);
    return label;
}

// An assistant for setting up an account: the licence page stays invalid until the licence is
// accepted, and the import page is only appropriate when there is something to import.
UxAssistantDialog *accountAssistant(QWidget *parent)
{
    auto *assistant = new UxAssistantDialog(parent);
    assistant->setWindowFlags(Qt::Widget); // a child widget, not a window of its own
    // Created before the import page it controls; the connection is made further down, once that
    // page item exists.
    auto *importOld = new QCheckBox(QStringLiteral("Import the settings of an earlier version"));
    UxPageWidgetItem *welcome = assistant->addPage(
        column({wrapped("This assistant sets up your account in a few steps."), importOld}), QStringLiteral("Welcome"));
    welcome->setHeader(QStringLiteral("Welcome"));

    auto *licenceText = new QPlainTextEdit(QStringLiteral("Permission is granted to use this software for any purpose, "
                                                          "provided that this notice is kept with every copy."));
    licenceText->setReadOnly(true);
    auto *accept = new QCheckBox(QStringLiteral("I accept the licence"));
    UxPageWidgetItem *licence = assistant->addPage(column({licenceText, accept}), QStringLiteral("Licence"));
    licence->setHeader(QStringLiteral("Licence agreement (Next is off until it is accepted)"));
    // toggled is emitted only when the box changes, so the state that goes with an unticked box
    // has to be set by hand. The assistant is the context object of the connection, which
    // therefore ends when the assistant is destroyed.
    assistant->setValid(licence, false);
    QObject::connect(accept, &QCheckBox::toggled, assistant,
                     [assistant, licence](bool on) { assistant->setValid(licence, on); });

    UxPageWidgetItem *import =
        assistant->addPage(column({wrapped("Reading the settings of the earlier version…")}), QStringLiteral("Import"));
    import->setHeader(QStringLiteral("Import (skipped unless asked for on the first page)"));
    // Matches the unticked box on the first page, for the same reason as above. Ticking and
    // unticking it puts the page into the sequence and takes it out again.
    assistant->setAppropriate(import, false);
    QObject::connect(importOld, &QCheckBox::toggled, assistant,
                     [assistant, import](bool on) { assistant->setAppropriate(import, on); });

    auto *name = new QLineEdit;
    name->setPlaceholderText(QStringLiteral("Your name"));
    UxPageWidgetItem *account =
        assistant->addPage(column({wrapped("How should the account be called?"), name}), QStringLiteral("Account"));
    account->setHeader(QStringLiteral("Account"));

    // Opens on the second page, so that the blocked Next button can be seen without a click.
    assistant->setCurrentPage(licence);
    // QDialog emits finished for accepting and rejecting alike, after hiding itself. Without
    // show() the frame would stay empty. The check boxes are not reset, so a licence accepted
    // earlier remains accepted in the next round.
    QObject::connect(assistant, &QDialog::finished, assistant, [assistant, welcome] {
        assistant->setCurrentPage(welcome);
        assistant->show();
    });
    return assistant;
}

QWidget *createAssistant()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(wrapped("UxAssistantDialog with Back, Next and Finish. It opens on the licence page, which is "
                              "not valid until the licence is accepted; the Import page is not appropriate and is "
                              "skipped unless the box on the first page is ticked."));
    auto *frame = new QFrame;
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(accountAssistant(frame));
    layout->addWidget(frame, 1);
    page->setMinimumSize(640, 420);
    return page;
}

const GalleryPageRegistration registration(56, "Assistant dialog", createAssistant);
}
