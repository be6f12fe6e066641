/*
 * Builds a page with a font chooser whose tick boxes mark the attributes to change, and a form of
 * three font requesters below it. One shared lambda reads the chooser's font and difference flags
 * and rewrites the status line. Font choices and box toggles both lead to it. The requesters stand
 * apart and do not feed the status line.
 */
#include "gallerypage.h"

#include <UxFontChooser>
#include <UxFontRequester>

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace
{
QWidget *createFontsPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);

    layout->addWidget(new QLabel(QStringLiteral("A font chooser with difference boxes: tick a column to change that "
                                                "attribute. The last line follows every choice.")));
    auto *chooser = new UxFontChooser(UxFontChooser::DifferenceBoxes | UxFontChooser::FramedDisplay, page);
    chooser->setSampleText(QStringLiteral("Marlowe & Finch, Harbour Street 12 — Quill & Ledger"));
    QFont start(QStringLiteral("Serif"));
    start.setPointSizeF(12.5);
    chooser->setFont(start);
    layout->addWidget(chooser, 1);
    auto *status = new QLabel;
    layout->addWidget(status);
    // Captures both pointers by value, because the connections keep the lambda after this function
    // has returned. With FamilyDiff and SizeDiff set the line ends in "to change: family, size";
    // with no flag set it ends in "to change: nothing".
    const auto describe = [chooser, status] {
        const QFont font = chooser->font();
        QStringList changed;
        const UxFontChooser::FontDiffFlags diff = chooser->fontDiffFlags();
        if (diff & UxFontChooser::FamilyDiff)
            changed << QStringLiteral("family");
        if (diff & UxFontChooser::StyleDiff)
            changed << QStringLiteral("style");
        if (diff & UxFontChooser::SizeDiff)
            changed << QStringLiteral("size");
        status->setText(QStringLiteral("Chosen: %1, %2 pt; to change: %3")
                            .arg(font.family())
                            .arg(font.pointSizeF())
                            .arg(changed.isEmpty() ? QStringLiteral("nothing") : changed.join(QStringLiteral(", "))));
    };
    QObject::connect(chooser, &UxFontChooser::fontSelected, status, describe);
    // The boxes are created inside the chooser, so they are reached by object name. A name without
    // a match gives a null pointer and is skipped, which leaves that box without a connection.
    for (const QString &name :
         {QStringLiteral("familyCheckBox"), QStringLiteral("styleCheckBox"), QStringLiteral("sizeCheckBox")}) {
        if (auto *box = chooser->findChild<QCheckBox *>(name))
            QObject::connect(box, &QCheckBox::toggled, status, describe);
    }
    // The start font was set before any signal was connected, so the first status text has to be
    // written by a direct call.
    describe();

    layout->addSpacing(12);
    layout->addWidget(new QLabel(QStringLiteral("Font requesters: click the preview or the button to pick a font.")));
    auto *form = new QFormLayout;
    auto *body = new UxFontRequester(page);
    body->setTitle(QStringLiteral("Body text"));
    body->setFont(QFont(QStringLiteral("Sans Serif"), 11));
    auto *code = new UxFontRequester(page, true);
    code->setTitle(QStringLiteral("Code"));
    code->setFont(QFont(QStringLiteral("Monospace"), 10), true);
    auto *heading = new UxFontRequester(page);
    heading->setTitle(QStringLiteral("Headings"));
    heading->setSampleText(QStringLiteral("Chapter One: The Lighthouse"));
    heading->setFont(QFont(QStringLiteral("Serif"), 16, QFont::Bold));
    form->addRow(QStringLiteral("Body text:"), body);
    form->addRow(QStringLiteral("Code:"), code);
    form->addRow(QStringLiteral("Headings:"), heading);
    layout->addLayout(form);
    return page;
}

GalleryPageRegistration registration(80, "Font chooser and requester", createFontsPage);
}
