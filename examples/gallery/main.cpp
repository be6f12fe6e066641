#include "gallerypage.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QListWidget>
#include <QMainWindow>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <algorithm>
#include <cstdio>

namespace
{
bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

QString fileNameFor(int index, const QString &title)
{
    QString slug = title.toLower();
    for (QChar &c : slug) {
        if (!c.isLetterOrNumber())
            c = u'-';
    }
    return QStringLiteral("%1-%2.png").arg(index + 1, 2, 10, QLatin1Char('0')).arg(slug);
}

int renderScreenshots(const QList<GalleryPage> &pages, const QString &directory)
{
    QDir().mkpath(directory);
    int failures = 0;
    for (int i = 0; i < pages.size(); ++i) {
        QWidget *page = pages.at(i).create();
        page->setAttribute(Qt::WA_DontShowOnScreen);
        page->resize(page->sizeHint().expandedTo(QSize(640, 480)));
        page->show();
        QCoreApplication::processEvents();
        const QString path = QDir(directory).filePath(fileNameFor(i, pages.at(i).title));
        if (!page->grab().save(path)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
            ++failures;
        } else {
            std::printf("%s\n", qPrintable(path));
        }
        delete page;
    }
    return failures == 0 ? 0 : 1;
}
}

int main(int argc, char **argv)
{
    const bool headless = !hasDisplay();
    if (headless)
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tandril-gallery"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows every widget of the Tandril library."));
    parser.addHelpOption();
    const QCommandLineOption screenshots(QStringLiteral("screenshots"),
                                         QStringLiteral("Render every page to a PNG file in <dir> and exit."),
                                         QStringLiteral("dir"));
    parser.addOption(screenshots);
    parser.process(app);

    QList<GalleryPage> pages = galleryPages();
    std::stable_sort(pages.begin(), pages.end(), [](const GalleryPage &a, const GalleryPage &b) {
        return a.order != b.order ? a.order < b.order : a.title < b.title;
    });

    if (parser.isSet(screenshots) || headless) {
        const QString directory = parser.isSet(screenshots) ? parser.value(screenshots) : QStringLiteral("gallery-screenshots");
        if (headless && !parser.isSet(screenshots))
            std::printf("No display: rendering the pages to %s\n", qPrintable(directory));
        return renderScreenshots(pages, directory);
    }

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tandril gallery"));
    auto *splitter = new QSplitter;
    auto *list = new QListWidget;
    auto *stack = new QStackedWidget;
    for (const GalleryPage &page : pages) {
        list->addItem(page.title);
        auto *scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setWidget(page.create());
        stack->addWidget(scroll);
    }
    QObject::connect(list, &QListWidget::currentRowChanged, stack, &QStackedWidget::setCurrentIndex);
    list->setCurrentRow(0);
    list->setMaximumWidth(220);
    splitter->addWidget(list);
    splitter->addWidget(stack);
    splitter->setStretchFactor(1, 1);
    window.setCentralWidget(splitter);
    window.resize(1000, 700);
    window.show();
    return app.exec();
}
