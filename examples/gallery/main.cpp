/*
 * Runs the gallery either as a window with a page list beside the pages, or as a batch run that
 * saves the pages as PNG files and exits. The registered pages are sorted once, and that order
 * sets list rows, stack indexes and file numbers alike. Without a display the program uses the
 * offscreen platform and takes the batch path even when no screenshots were asked for. Both paths
 * set palette and direction through applyLook() and use AccessibilityOverlay for the tags.
 */
#include "accessibilityoverlay.h"
#include "gallerypage.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QListWidget>
#include <QMainWindow>
#include <QPalette>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QToolBar>
#include <algorithm>
#include <cstdio>

namespace
{
// An explicit QT_QPA_PLATFORM counts as a display whatever its value, so setting it keeps main()
// from choosing offscreen and the batch path by itself. Call this before main() sets that
// variable.
bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// How a page is rendered: palette, reading direction, and the accessibility tags on top.
struct Variant
{
    bool dark = false;
    bool rightToLeft = false;
    bool accessibility = false;

    // The parts come in a fixed order, so dark with right-to-left is "-dark-rtl"; the default
    // variant adds nothing. Variants of one page therefore don't overwrite each other's files.
    QString suffix() const
    {
        QString s;
        if (dark)
            s += QStringLiteral("-dark");
        if (rightToLeft)
            s += QStringLiteral("-rtl");
        if (accessibility)
            s += QStringLiteral("-a11y");
        return s;
    }
};

// The index counts from zero and the file number from one: index 0, title "Accelerators" and the
// dark variant give "01-accelerators-dark.png". Spaces and punctuation in the title become dashes.
QString fileNameFor(int index, const QString &title, const Variant &variant)
{
    QString slug = title.toLower();
    for (QChar &c : slug) {
        if (!c.isLetterOrNumber())
            c = u'-';
    }
    return QStringLiteral("%1-%2%3.png").arg(index + 1, 2, 10, QLatin1Char('0')).arg(slug, variant.suffix());
}

// Fusion's colours for a dark desktop.
QPalette darkPalette()
{
    QPalette p;
    const QColor window(53, 56, 60), base(35, 38, 41), text(232, 232, 232), disabled(127, 127, 127);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, disabled);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, QColor(255, 80, 80));
    // The bevel shades follow from the window colour, whose HSV value is 60: Light gets 90,
    // Midlight 75, Mid 48 and Dark 40.
    p.setColor(QPalette::Light, window.lighter(150));
    p.setColor(QPalette::Midlight, window.lighter(125));
    p.setColor(QPalette::Mid, window.darker(125));
    p.setColor(QPalette::Dark, window.darker(150));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor(61, 174, 233));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Link, QColor(41, 128, 185).lighter(140));
    p.setColor(QPalette::LinkVisited, QColor(127, 140, 141).lighter(140));
    // Comes after the calls above because setColor() without a group sets all groups, which would
    // overwrite the disabled colours.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    return p;
}

// Both settings apply to the whole application, so widgets that already exist change along with
// new ones.
void applyLook(bool dark, bool rightToLeft)
{
    QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
    QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

// Returns the process exit code: 0 when every file was written, otherwise 1. A failed save is
// counted and the run goes on with the next page.
int renderScreenshots(const QList<GalleryPage> &pages, const QString &directory, const QList<Variant> &variants)
{
    QDir().mkpath(directory);
    int failures = 0;
    for (const Variant &variant : variants) {
        applyLook(variant.dark, variant.rightToLeft);
        for (int i = 0; i < pages.size(); ++i) {
            // Each variant builds its pages anew, after applyLook(), so they start out with the
            // right palette and direction.
            QWidget *page = pages.at(i).create();
            // Lets show() lay the page out without a window appearing on the screen.
            page->setAttribute(Qt::WA_DontShowOnScreen);
            // Each dimension is at least the default: a size hint of 300 by 700 gives 640 by 700.
            page->resize(page->sizeHint().expandedTo(QSize(640, 480)));
            // Created after the resize, since the overlay takes the page's current size. As a
            // child of the page it is part of the grabbed picture and is deleted with the page.
            if (variant.accessibility)
                new AccessibilityOverlay(page);
            page->show();
            // Handles pending layout and style events before the picture is taken.
            QCoreApplication::processEvents();
            const QString path = QDir(directory).filePath(fileNameFor(i, pages.at(i).title, variant));
            if (!page->grab().save(path)) {
                std::fprintf(stderr, "could not write %s\n", qPrintable(path));
                ++failures;
            } else {
                std::printf("%s\n", qPrintable(path));
            }
            delete page;
        }
    }
    applyLook(false, false);
    return failures == 0 ? 0 : 1;
}
}

int main(int argc, char **argv)
{
    const bool headless = !hasDisplay();
    // Has to happen before QApplication is constructed, which is when Qt chooses its platform
    // plug-in.
    if (headless)
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tandril-gallery"));
    // Qt's own -reverse option has set the direction by now.
    const bool reverseRequested = QApplication::layoutDirection() == Qt::RightToLeft;

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows every widget of the Tandril library."));
    parser.addHelpOption();
    const QCommandLineOption screenshots(
        QStringLiteral("screenshots"),
        QStringLiteral("Render every page to a PNG file in <dir> and exit: light and "
                       "left-to-right, plus the variants that --dark, -reverse and "
                       "--accessibility ask for (--all-variants: every palette and direction)."),
        QStringLiteral("dir"));
    const QCommandLineOption dark(QStringLiteral("dark"), QStringLiteral("Use a dark palette."));
    const QCommandLineOption accessibility(QStringLiteral("accessibility"),
                                           QStringLiteral("Show each widget's accessible role and name beside it."));
    const QCommandLineOption allVariants(
        QStringLiteral("all-variants"),
        QStringLiteral("With --screenshots: light and dark, left-to-right and right-to-left."));
    const QCommandLineOption startPage(QStringLiteral("page"), QStringLiteral("Open the page with that title."),
                                       QStringLiteral("title"));
    parser.addOptions({screenshots, dark, accessibility, allVariants, startPage});
    parser.process(app);

    QList<GalleryPage> pages = galleryPages();
    // Registration order across source files isn't fixed by the language, so sorting is what gives
    // pages a steady position. Pages equal in both order and title keep their registration order.
    std::stable_sort(pages.begin(), pages.end(), [](const GalleryPage &a, const GalleryPage &b) {
        return a.order != b.order ? a.order < b.order : a.title < b.title;
    });

    if (parser.isSet(screenshots) || headless) {
        const QString directory =
            parser.isSet(screenshots) ? parser.value(screenshots) : QStringLiteral("gallery-screenshots");
        if (headless && !parser.isSet(screenshots))
            std::printf("No display: rendering the pages to %s\n", qPrintable(directory));
        // The plain variant is always rendered first. With --dark alone there are two variants;
        // with --dark and -reverse there are four: plain, dark, right-to-left, and both together.
        // --accessibility adds one more with tags, in light and left-to-right only.
        QList<Variant> variants{Variant{}};
        const bool all = parser.isSet(allVariants);
        if (all || parser.isSet(dark))
            variants.append(Variant{true, false, false});
        if (all || reverseRequested)
            variants.append(Variant{false, true, false});
        if (all || (parser.isSet(dark) && reverseRequested))
            variants.append(Variant{true, true, false});
        if (parser.isSet(accessibility))
            variants.append(Variant{false, false, true});
        return renderScreenshots(pages, directory, variants);
    }

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tandril gallery"));
    auto *splitter = new QSplitter;
    auto *list = new QListWidget;
    list->setAccessibleName(QStringLiteral("Gallery pages"));
    auto *stack = new QStackedWidget;
    QList<QWidget *> pageWidgets;
    // List, stack and pageWidgets are filled in step, so one index means the same page in all
    // three. This is what lets currentRowChanged drive setCurrentIndex directly.
    for (const GalleryPage &page : pages) {
        list->addItem(page.title);
        auto *scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        QWidget *widget = page.create();
        scroll->setWidget(widget);
        stack->addWidget(scroll);
        pageWidgets.append(widget);
    }
    QObject::connect(list, &QListWidget::currentRowChanged, stack, &QStackedWidget::setCurrentIndex);
    // A screen reader picks a page by selecting its entry; the current entry follows.
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [list] {
        const QList<QListWidgetItem *> selected = list->selectedItems();
        if (!selected.isEmpty() && selected.constFirst() != list->currentItem())
            list->setCurrentItem(selected.constFirst());
    });
    list->setMaximumWidth(220);
    splitter->addWidget(list);
    splitter->addWidget(stack);
    // Index 1 is the stack, which takes the extra width when the window grows.
    splitter->setStretchFactor(1, 1);
    window.setCentralWidget(splitter);

    auto *toolBar = window.addToolBar(QStringLiteral("View"));
    toolBar->setObjectName(QStringLiteral("viewToolBar"));
    QAction *accessibilityAction = toolBar->addAction(QStringLiteral("Accessibility"));
    accessibilityAction->setCheckable(true);
    accessibilityAction->setToolTip(QStringLiteral("Show what a screen reader says for each widget"));
    QAction *darkAction = toolBar->addAction(QStringLiteral("Dark"));
    darkAction->setCheckable(true);
    QAction *rtlAction = toolBar->addAction(QStringLiteral("Right to left"));
    rtlAction->setCheckable(true);
    // Set before the action is connected to restyle, as Qt has already applied this direction.
    rtlAction->setChecked(reverseRequested);

    // An overlay is created the first time tags are switched on and afterwards only shown or
    // hidden. The search among direct children finds the existing one, so a page doesn't collect
    // several.
    QObject::connect(accessibilityAction, &QAction::toggled, &window, [&pageWidgets](bool on) {
        for (QWidget *page : std::as_const(pageWidgets)) {
            auto *overlay = page->findChild<AccessibilityOverlay *>(QString(), Qt::FindDirectChildrenOnly);
            if (on && !overlay)
                overlay = new AccessibilityOverlay(page);
            if (overlay)
                overlay->setVisible(on);
        }
    });
    // Reads both actions on every toggle, so changing one setting keeps the other.
    auto restyle = [darkAction, rtlAction] { applyLook(darkAction->isChecked(), rtlAction->isChecked()); };
    QObject::connect(darkAction, &QAction::toggled, &window, restyle);
    QObject::connect(rtlAction, &QAction::toggled, &window, restyle);
    // Comes after the connections, so an option on the command line takes the same path as a
    // click. Without the option the action is already unchecked and no signal is sent.
    darkAction->setChecked(parser.isSet(dark));
    accessibilityAction->setChecked(parser.isSet(accessibility));

    int first = 0;
    if (parser.isSet(startPage)) {
        // The title must match exactly, including case. The position found in the sorted pages is
        // also the list row; an unknown title ends the program with code 2 before the window is
        // shown.
        const auto found = std::find_if(pages.cbegin(), pages.cend(),
                                        [&](const GalleryPage &p) { return p.title == parser.value(startPage); });
        if (found == pages.cend()) {
            std::fprintf(stderr, "no page titled %s\n", qPrintable(parser.value(startPage)));
            return 2;
        }
        first = int(found - pages.cbegin());
    }
    list->setCurrentRow(first);
    window.resize(1000, 700);
    window.show();
    return app.exec();
}
