#pragma once

#include <QList>
#include <QString>
#include <functional>

class QDialog;
class QLabel;
class QWidget;

// A page of the gallery. Pages register themselves with a static GalleryPageRegistration in
// their own source file; the window shows them sorted by order, then title.
struct GalleryPage
{
    int order = 0;
    QString title;
    std::function<QWidget *()> create;
};

QList<GalleryPage> &galleryPages();

struct GalleryPageRegistration
{
    GalleryPageRegistration(int order, const char *title, std::function<QWidget *()> create);
};

// Shows a dialog inside a page instead of as a window. When it is answered it stays shown, and
// the answer ("Accepted" or "Rejected") appears in @p answer when one is given.
QDialog *embedDialog(QDialog *dialog, QLabel *answer = nullptr);
