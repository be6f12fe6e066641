/*
 * Shows a character selector restricted by its constructor flags to the search line and the
 * character grid, beneath a short caption. The page takes no signals from it, so choosing a
 * character changes nothing else here.
 */
#include "gallerypage.h"

#include <UxCharSelect>

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace
{
QWidget *createCharSelectTablePage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("A selector with only the character grid and the search line:")));
    auto *selector = new UxCharSelect(page, UxCharSelect::ShowSearchLine | UxCharSelect::ShowCharacterTable);
    layout->addWidget(selector, 1);
    return page;
}

const GalleryPageRegistration registration(71, "Character selector (table and search)", createCharSelectTablePage);
}
