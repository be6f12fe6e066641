/*
 * Times a pixmap region selector and, where BENCH_WITH_MIME is defined, a MIME type chooser, each
 * against plain Qt code doing the same work. The chooser is filled with every type the system
 * knows and then filtered as if a user were typing. The selector picks a region from a large image
 * and turns that image by 90 degrees. The widgets are placed in one host window that is already
 * visible, and the selection is checked for correctness before it is timed.
 */
#include <benchharness.h>

#include <UxPixmapRegionSelectorWidget>

#ifdef BENCH_WITH_MIME
#include <UxMimeTypeChooser>
#endif

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTransform>
#include <QTreeView>
#include <QTreeWidget>
#include <cstdio>
#include <memory>

#ifdef BENCH_WITH_MIME
namespace
{
// The same groups and rows as the chooser builds: group rows with their types below, three columns.
void fillTreeWidget(QTreeWidget *tree)
{
    const QList<QMimeType> types = QMimeDatabase().allMimeTypes();
    QHash<QString, QTreeWidgetItem *> groups;
    for (const QMimeType &type : types) {
        const QString name = type.name();
        const QString group = name.section(QLatin1Char('/'), 0, 0);
        // value() gives a null pointer for a group not seen yet, which is the sign to create its
        // row. For "image/png" the group is "image" and the row below it gets "png".
        QTreeWidgetItem *groupItem = groups.value(group);
        if (!groupItem) {
            groupItem = new QTreeWidgetItem(tree, {group});
            groups.insert(group, groupItem);
        }
        auto *item = new QTreeWidgetItem(
            groupItem,
            {name.section(QLatin1Char('/'), 1), type.comment(), type.globPatterns().join(QStringLiteral("; "))});
        item->setCheckState(0, Qt::Unchecked);
    }
    // Sorted once after filling, as keeping the order during each insertion would cost more.
    tree->sortItems(0, Qt::AscendingOrder);
}

// The model for the filter comparison, with the same groups, rows and columns as the tree widget
// but without check boxes. The model owns the items appended to it; the hash only finds a group
// again by its name.
void fillModel(QStandardItemModel *model)
{
    const QList<QMimeType> types = QMimeDatabase().allMimeTypes();
    QHash<QString, QStandardItem *> groups;
    for (const QMimeType &type : types) {
        const QString name = type.name();
        const QString group = name.section(QLatin1Char('/'), 0, 0);
        QStandardItem *groupItem = groups.value(group);
        if (!groupItem) {
            groupItem = new QStandardItem(group);
            // The two empty items give the group row three columns, the same as the rows below it.
            model->appendRow({groupItem, new QStandardItem, new QStandardItem});
            groups.insert(group, groupItem);
        }
        groupItem->appendRow({new QStandardItem(name.section(QLatin1Char('/'), 1)), new QStandardItem(type.comment()),
                              new QStandardItem(type.globPatterns().join(QStringLiteral("; ")))});
    }
    model->sort(0);
}
}
#endif

namespace
{
// Red follows the column, green the row and blue their sum, each starting again after 256 pixels.
// Neighbouring pixels thus differ, and a copy taken one pixel off does not compare equal to the
// right one.
QImage largeImage()
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb(x % 256, y % 256, (x + y) % 256);
    }
    return image;
}
}

int main(int argc, char **argv)
{
    BenchHarness bench(argc, argv, "MIME type chooser and pixmap region selector");

    QWidget host;
    host.resize(900, 700);
    auto *layout = new QHBoxLayout(&host);
    host.show();
    QApplication::processEvents();

#ifdef BENCH_WITH_MIME
    const int typeCount = int(QMimeDatabase().allMimeTypes().size());
    // With so few types the fill and filter times would say little, so the program fails rather
    // than reporting them.
    if (typeCount < 100) {
        std::fprintf(stderr, "the system MIME database has only %d types\n", typeCount);
        return 1;
    }
    const int flags = UxMimeTypeChooser::ShowComments | UxMimeTypeChooser::ShowPatterns;
    bench.compare(
        QStringLiteral("fill with every system type (%1) vs QTreeWidget").arg(typeCount),
        [&] {
            auto *chooser = new UxMimeTypeChooser(QString(), {}, QString(), {}, flags, &host);
            layout->addWidget(chooser);
            chooser->show();
            QApplication::processEvents();
            // Deleting the widget also takes it out of the host's layout, so the next run, on
            // either side, starts with the same empty host. The time for tearing it down is part
            // of the measurement.
            delete chooser;
        },
        [&] {
            auto *tree = new QTreeWidget(&host);
            tree->setColumnCount(3);
            tree->setHeaderLabels({QStringLiteral("MIME Type"), QStringLiteral("Comment"), QStringLiteral("Patterns")});
            fillTreeWidget(tree);
            layout->addWidget(tree);
            tree->show();
            QApplication::processEvents();
            delete tree;
        },
        5);

    // Typing "image/sv" one character at a time into the filter.
    const QString typed = QStringLiteral("image/sv");
    auto *chooser = new UxMimeTypeChooser(QString(), {}, QString(), {}, flags, &host);
    layout->addWidget(chooser);
    auto *filter = chooser->findChild<QLineEdit *>(QStringLiteral("filterLineEdit"));
    QStandardItemModel plainModel;
    fillModel(&plainModel);
    QSortFilterProxyModel plainProxy;
    plainProxy.setSourceModel(&plainModel);
    // A group name seldom matches the filter itself. With recursive filtering a group stays as
    // long as one of its types matches; without it, a rejected group would hide all types below
    // it. Column -1 makes the filter look at all three columns.
    plainProxy.setRecursiveFilteringEnabled(true);
    plainProxy.setFilterKeyColumn(-1);
    auto *plainView = new QTreeView(&host);
    plainView->setModel(&plainProxy);
    layout->addWidget(plainView);
    chooser->show();
    plainView->show();
    QApplication::processEvents();
    const auto options = QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;
    bench.compare(
        QStringLiteral("type an 8-letter filter vs QSortFilterProxyModel"),
        [&] {
            // Sets "i", "im", "ima" and so on up to the full text, eight filter changes, with
            // events processed once after the last. Clearing the filter at the end lets the next
            // run start from the complete list again.
            for (int i = 1; i <= typed.size(); ++i)
                filter->setText(typed.left(i));
            QApplication::processEvents();
            filter->clear();
        },
        [&] {
            for (int i = 1; i <= typed.size(); ++i)
                plainProxy.setFilterRegularExpression(QRegularExpression(typed.left(i), options));
            QApplication::processEvents();
            plainProxy.setFilterRegularExpression(QRegularExpression(QString(), options));
        },
        5);
    // Both go before the image cases, so that they neither take room in the layout nor paint
    // during those timings. The proxy and its model are locals that outlive the view.
    delete chooser;
    delete plainView;
#endif

    // A 4,000 x 3,000 image shown at 640 x 480.
    const QImage image = largeImage();
    auto *selector = new UxPixmapRegionSelectorWidget(&host);
    selector->setPixmap(QPixmap::fromImage(image));
    selector->setMaximumWidgetSize(640, 480);
    layout->addWidget(selector);
    QApplication::processEvents();
    // The first region is in coordinates of the displayed image, the second in those of the full
    // one. The scale is 4000 / 640 = 6.25, so 64 becomes 400, 48 becomes 300, and 320 x 240
    // becomes 2000 x 1500.
    const QRect shownRegion(64, 48, 320, 240);
    const QRect fullRegion = QRect(400, 300, 2000, 1500);
    selector->setSelectedRegion(shownRegion);
    if (selector->unzoomedSelectedRegion() != fullRegion || selector->selectedImage() != image.copy(fullRegion)) {
        std::fprintf(stderr, "the selection does not map onto the full-size image\n");
        return 1;
    }
    // The volatile sum uses each result, which keeps the compiler from removing the copies and
    // rotations being timed.
    volatile qint64 sink = 0;
    bench.compare(
        QStringLiteral("select a quarter of 4000x3000 and take it vs QImage::copy"),
        [&] {
            selector->setSelectedRegion(shownRegion);
            sink = sink + selector->selectedImage().sizeInBytes();
        },
        [&] { sink = sink + image.copy(fullRegion).sizeInBytes(); }, 10);
    // transformed() leaves its source alone, so the plain side turns the same 4000 x 3000 image on
    // each run and gets a result 3000 pixels wide. This case follows the region case because
    // turning the selector's pixmap would change what the region above refers to.
    QTransform quarter;
    quarter.rotate(90);
    bench.compare(
        QStringLiteral("rotate 4000x3000 a quarter turn vs QImage::transformed"),
        [&] {
            selector->rotateClockwise();
            sink = sink + selector->pixmap().width();
        },
        [&] { sink = sink + image.transformed(quarter, Qt::FastTransformation).width(); }, 4);
    return bench.finish();
}
