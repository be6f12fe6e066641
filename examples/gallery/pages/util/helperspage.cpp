#include "gallerypage.h"

#include <UxCursor>
#include <UxLineEditEventHandler>

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace
{
QWidget *createHelpersPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *form = new QFormLayout;

    auto *search = new QLineEdit;
    search->setPlaceholderText(QStringLiteral("Type and press Return"));
    UxLineEditEventHandler::catchReturnKey(search);
    auto *returned = new QLabel(QStringLiteral("Return not pressed yet"));
    QObject::connect(search, &QLineEdit::returnPressed, returned, [returned, search] {
        returned->setText(QStringLiteral("Return pressed with \"%1\"").arg(search->text()));
    });
    form->addRow(QStringLiteral("Catches Return:"), search);
    form->addRow(QString(), returned);

    auto *path = new QLineEdit;
    path->setPlaceholderText(QStringLiteral("Drop files or links here"));
    UxLineEditEventHandler::handleUrlDrops(path);
    form->addRow(QStringLiteral("Takes URL drops:"), path);
    layout->addLayout(form);

    auto *notes = new QPlainTextEdit;
    notes->setPlainText(QStringLiteral("The mouse cursor hides while you type here and comes back when the mouse moves. "
                                       "Left alone with the keyboard focus, it hides again after a second."));
    UxCursor::setHideCursorDelay(1000);
    UxCursor::setAutoHideCursor(notes, true);
    layout->addWidget(new QLabel(QStringLiteral("<b>Cursor auto-hide</b>")));
    layout->addWidget(notes);
    return page;
}

const GalleryPageRegistration registration(180, "Event helpers", createHelpersPage);
}
