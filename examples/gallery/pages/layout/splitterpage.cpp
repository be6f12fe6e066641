/*
 * Builds a page around a three-part splitter whose outer lists can be folded away, with separators
 * and a rename popup below it. The popup runs inside the click handler and reports through its
 * exit code: Return closes it with 1, and only then does the typed text reach the result label.
 */
#include "gallerypage.h"

#include <UxPopupFrame>
#include <UxSeparator>
#include <UxSplitterCollapserButton>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTextEdit>
#include <QVBoxLayout>

namespace
{
QWidget *createSplitterPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("A splitter with a collapser button on each side: click an arrow "
                                                "to fold the panel away, click again to bring it back.")));

    auto *splitter = new QSplitter;
    auto *folders = new QListWidget;
    folders->addItems(
        {QStringLiteral("Inbox"), QStringLiteral("Drafts"), QStringLiteral("Field notes"), QStringLiteral("Archive")});
    auto *text = new QTextEdit;
    text->setPlainText(QStringLiteral("Dear Ms Quillfeather,\n\nthe seed catalogue for the Brambleton allotments "
                                      "is ready for review."));
    auto *details = new QListWidget;
    details->addItems({QStringLiteral("From: Orrin Vale"), QStringLiteral("Size: 14 kB")});
    splitter->addWidget(folders);
    splitter->addWidget(text);
    splitter->addWidget(details);
    // These act as proportions when the splitter's width is not the sum of 740.
    splitter->setSizes({160, 420, 160});
    splitter->setMinimumHeight(220);
    new UxSplitterCollapserButton(folders, splitter);
    new UxSplitterCollapserButton(details, splitter);
    layout->addWidget(splitter);

    layout->addWidget(new UxSeparator);
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Separators, horizontal above and vertical here:")));
    row->addWidget(new UxSeparator(Qt::Vertical));
    auto *popupButton = new QPushButton(QStringLiteral("Rename in a popup frame…"));
    row->addWidget(popupButton);
    auto *result = new QLabel;
    row->addWidget(result);
    row->addStretch();
    layout->addLayout(row);
    QObject::connect(popupButton, &QPushButton::clicked, page, [popupButton, result] {
        // Can live on the stack because exec() returns only after the popup has closed. The line
        // edit is its child and is destroyed with it, so the text has to be read before the
        // handler ends.
        UxPopupFrame popup(popupButton);
        auto *edit = new QLineEdit(QStringLiteral("Field notes"), &popup);
        // No layout manages the edit, so it gets its size here.
        edit->resize(220, edit->sizeHint().height());
        popup.setMainWidget(edit);
        // Capturing the local popup by reference is possible because it is also the context
        // object, so the connection ends with it.
        QObject::connect(edit, &QLineEdit::returnPressed, &popup, [&popup] { popup.close(1); });
        // The point (0, height) is the button's lower left corner, mapped to screen coordinates.
        // An exit code other than 1 leaves the result label unchanged.
        if (popup.exec(popupButton->mapToGlobal(QPoint(0, popupButton->height()))) == 1)
            result->setText(QStringLiteral("Renamed to “%1”").arg(edit->text()));
    });
    layout->addStretch();
    return page;
}

const GalleryPageRegistration registration(35, "Splitter collapser, separator, popup frame", createSplitterPage);
}
