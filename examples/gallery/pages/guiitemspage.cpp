/*
 * Fills a four-column grid with push buttons, one for each standard GUI item value from Ok to
 * CloseDocument.
 */
#include "gallerypage.h"

#include <UxStandardGuiItem>

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace
{
QWidget *createGuiItemsPage()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    grid->addWidget(new QLabel(QStringLiteral("Every standard GUI item, dressed on a push button:")), 0, 0, 1, 4);
    for (int i = UxStandardGuiItem::Ok; i <= UxStandardGuiItem::CloseDocument; ++i) {
        auto *button = new QPushButton;
        UxStandardGuiItem::assign(button, UxStandardGuiItem::StandardItem(i));
        // Row 0 holds the label. Item value 6 lands in row 1 + 5 / 4 = 2, column 5 % 4 = 1.
        grid->addWidget(button, 1 + (i - 1) / 4, (i - 1) % 4);
    }
    grid->setRowStretch(grid->rowCount(), 1);
    return page;
}

const GalleryPageRegistration registration(10, "GUI items", createGuiItemsPage);
}
