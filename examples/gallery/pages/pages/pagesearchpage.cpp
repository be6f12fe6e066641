#include "gallerypage.h"
#include "sampleconfiguration.h"

#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace
{
QWidget *createPageSearch()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *text = new QLabel(QStringLiteral(
        "Page search: \"icon\" was typed into the search field. Only Appearance has matches, so the other "
        "pages are hidden. Each match is tinted, and so is the tab Icons, whose three matches are out of sight."));
    text->setWordWrap(true);
    layout->addWidget(text);

    auto *frame = new QFrame;
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    UxPageDialog *dialog = embeddedPageDialog(UxPageDialog::List, frame);
    frameLayout->addWidget(dialog);
    layout->addWidget(frame, 1);
    page->setMinimumSize(760, 540);

    // The search runs 400 ms after typing stops and looks at what is visible at that moment, so
    // the page is shown (off screen) and left to search once before it is handed over.
    page->setAttribute(Qt::WA_DontShowOnScreen);
    page->resize(page->minimumSize());
    page->show();
    auto *field = dialog->findChild<QWidget *>(QStringLiteral("UxPageView::Search"))->findChild<QLineEdit *>();
    field->setText(QStringLiteral("icon"));
    QEventLoop loop;
    QTimer::singleShot(600, &loop, &QEventLoop::quit);
    loop.exec();
    page->hide();
    page->setAttribute(Qt::WA_DontShowOnScreen, false);
    return page;
}

const GalleryPageRegistration registration(55, "Page dialog: search", createPageSearch);
}
