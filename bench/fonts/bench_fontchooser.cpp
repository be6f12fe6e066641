/*
 * Times a font chooser against QFontDialog, first by building and showing each one, then by
 * switching families in a pair that stays open. Both go through showAt(), so size and event
 * handling are the same. Before the second timing it checks that both family lists were found and
 * that a switch changes the chosen font.
 */
#include <benchharness.h>

#include <UxFontChooser>

#include <QApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QListView>
#include <QListWidget>
#include <cstdio>

namespace
{
constexpr QSize Geometry(640, 480);

template<typename Widget>
void showAt(Widget *widget)
{
    // Has to be set before show(): Qt then treats the widget as shown, but no window appears on
    // the screen.
    widget->setAttribute(Qt::WA_DontShowOnScreen);
    widget->resize(Geometry);
    widget->show();
    QCoreApplication::processEvents();
}
}

int main(int argc, char **argv)
{
    BenchHarness bench(argc, argv, "Font chooser");

    bench.compare(
        QStringLiteral("font chooser construction, shown 640x480"),
        [] {
            UxFontChooser chooser(UxFontChooser::DisplayFlags(), nullptr);
            showAt(&chooser);
        },
        [] {
            QFontDialog dialog;
            dialog.setOption(QFontDialog::DontUseNativeDialog);
            showAt(&dialog);
        },
        20);

    // A family switch as the user makes it: the row of another family becomes current, which
    // refills the style and size lists and updates the sample.
    UxFontChooser chooser(UxFontChooser::DisplayFlags(), nullptr);
    showAt(&chooser);
    auto *ourFamilies = chooser.findChild<QListWidget *>(QStringLiteral("familyListWidget"));
    QFontDialog dialog;
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    showAt(&dialog);
    const QList<QListView *> views = dialog.findChildren<QListView *>();
    // Taken by position: the first list view among the dialog's children serves as its family
    // list.
    QListView *qtFamilies = views.isEmpty() ? nullptr : views.constFirst();
    if (!ourFamilies || !qtFamilies || ourFamilies->count() < 2 || qtFamilies->model()->rowCount() < 2) {
        std::fprintf(stderr, "family lists not found\n");
        return 1;
    }
    // The measured work must change the font: check one switch first.
    const QFont before = chooser.font();
    // Aims at a row other than the current one: 1 goes to 2, any other row to 1.
    ourFamilies->setCurrentRow(ourFamilies->currentRow() == 1 ? 2 : 1);
    if (chooser.font().family() == before.family()) {
        std::fprintf(stderr, "the family switch did not change the chosen font\n");
        return 1;
    }
    int ourRow = 0;
    int qtRow = 0;
    bench.compare(
        QStringLiteral("family switch in the shown chooser"),
        [&] {
            // The remainder wraps after the last row: with 3 families the rows go 1, 2, 0, 1.
            ourRow = (ourRow + 1) % ourFamilies->count();
            ourFamilies->setCurrentRow(ourRow);
        },
        [&] {
            qtRow = (qtRow + 1) % qtFamilies->model()->rowCount();
            qtFamilies->setCurrentIndex(qtFamilies->model()->index(qtRow, 0));
        },
        50);
    return bench.finish();
}
