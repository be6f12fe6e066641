#include "gallerypage.h"

QList<GalleryPage> &galleryPages()
{
    static QList<GalleryPage> pages;
    return pages;
}

GalleryPageRegistration::GalleryPageRegistration(int order, const char *title, std::function<QWidget *()> create)
{
    galleryPages().append({order, QString::fromUtf8(title), std::move(create)});
}
