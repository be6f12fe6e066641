/*
 * Registers five gallery pages that show the same sample settings dialog with a different face
 * each. The five small functions differ only in the face, the caption and the page to open, and
 * leave the building to facePage, which gets the dialog from embeddedPageDialog.
 */
#include "gallerypage.h"
#include "sampleconfiguration.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace
{
// currentPage is the name of a sample page. Left at null it becomes a null QString, which matches
// no page name, so embeddedPageDialog then selects nothing itself.
QWidget *facePage(UxPageDialog::FaceType face, const char *caption, const char *currentPage = nullptr)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *text = new QLabel(QString::fromUtf8(caption));
    text->setWordWrap(true);
    layout->addWidget(text);

    auto *frame = new QFrame;
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(embeddedPageDialog(face, frame, QString::fromUtf8(currentPage)));
    // The stretch factor gives the spare height to the dialog, while the caption keeps the height
    // its wrapped text needs.
    layout->addWidget(frame, 1);
    page->setMinimumSize(760, 540);
    return page;
}

QWidget *listFace()
{
    return facePage(
        UxPageDialog::List,
        "UxPageDialog, face List: large icons with the page name below; Advanced is disabled. Type in "
        "the search field to filter the pages. (The check box of Network shows in the tree and flat list.)");
}

// Opens Files because it is a sub-page, so the selected entry lies on the second level of the
// tree.
QWidget *treeFace()
{
    return facePage(UxPageDialog::Tree,
                    "Face Tree (what Auto picks when a page has sub-pages): General has the sub-pages Startup "
                    "and Files.",
                    "Files");
}

QWidget *tabbedFace()
{
    return facePage(UxPageDialog::Tabbed, "Face Tabbed: one tab per top-level page, no page header and no search.",
                    "Appearance");
}

// Opens Network, the one checkable sample page, whose check box this face displays.
QWidget *flatListFace()
{
    return facePage(UxPageDialog::FlatList, "Face FlatList: icon beside the name, always 300 pixels wide.", "Network");
}

QWidget *plainFace()
{
    return facePage(UxPageDialog::Plain, "Face Plain: no navigation, only the current page and its header.");
}

// A page function takes no arguments, so every face needs a function of its own with the choice
// fixed inside.
const GalleryPageRegistration listRegistration(50, "Page dialog: list", listFace);
const GalleryPageRegistration treeRegistration(51, "Page dialog: tree", treeFace);
const GalleryPageRegistration tabbedRegistration(52, "Page dialog: tabs", tabbedFace);
const GalleryPageRegistration flatListRegistration(53, "Page dialog: flat list", flatListFace);
const GalleryPageRegistration plainRegistration(54, "Page dialog: plain", plainFace);
}
