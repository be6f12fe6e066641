/*
 * Builds the form from the code uic generated and compares its widgets with the expected list by
 * object name, class, text properties and child. Failures are printed and counted instead of
 * ending the run, so one run shows them all, and the exit code is 1 if there was at least one.
 * With a path as first argument, it also loads that plug-in and compares the number of widgets it
 * offers.
 */
#include "allwidgets_expected.h"
#include "ui_allwidgets.h"

#include <QApplication>
#include <QLabel>
#include <QPluginLoader>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget form;
    Ui::AllWidgets ui;
    ui.setupUi(&form);
    form.show();
    // Handles the events that showing the form has queued before the widgets are examined.
    QApplication::processEvents();

    int failures = 0;
    for (const ExpectedWidget &expected : expectedWidgets) {
        auto *widget = form.findChild<QWidget *>(QString::fromLatin1(expected.objectName));
        if (!widget || qstrcmp(widget->metaObject()->className(), expected.className) != 0) {
            std::fprintf(stderr, "%s: missing or of another class\n", expected.objectName);
            ++failures;
            // The checks below use the widget, which may be null here.
            continue;
        }
        for (const char *property : expected.stringProperties) {
            const QString wanted = QString::fromLatin1(sampleText) + QLatin1Char(' ') + QString::fromLatin1(property);
            if (widget->property(property).toString() != wanted) {
                std::fprintf(stderr, "%s.%s not set\n", expected.objectName, property);
                ++failures;
            }
        }
        if (expected.childName) {
            auto *child = form.findChild<QLabel *>(QString::fromLatin1(expected.childName));
            // A child that exists but sits elsewhere in the form counts as a failure too.
            if (!child || !widget->isAncestorOf(child)) {
                std::fprintf(stderr, "%s: child not inside\n", expected.objectName);
                ++failures;
            }
        }
    }
    // The installed Designer plug-in loads from its folder and finds the installed library.
    if (argc > 1) {
        QPluginLoader loader(QString::fromLocal8Bit(argv[1]));
        // instance() loads the library and gives null on failure, and the cast passes null on, so
        // the check below covers both a failed load and a plug-in of another kind.
        auto *collection = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(loader.instance());
        if (!collection) {
            std::fprintf(stderr, "installed plug-in: %s\n", qPrintable(loader.errorString()));
            ++failures;
        } else if (collection->customWidgets().size() != qsizetype(expectedWidgets.size())) {
            std::fprintf(stderr, "installed plug-in offers %d widgets\n", int(collection->customWidgets().size()));
            ++failures;
        }
    }
    std::printf("%d widgets checked\n", int(expectedWidgets.size()));
    if (failures == 0)
        std::printf("OK\n");
    return failures == 0 ? 0 : 1;
}
