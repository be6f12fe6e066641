/*
 * Times paged dialogs against the same thing put together from plain Qt classes: building and
 * showing a dialog of 50 pages, changing its current page, walking through an assistant of 20
 * steps, and searching all pages for a text. Both sides of a comparison get their pages from the
 * same helper functions, so page content costs the same on each. Widgets are laid out and count as
 * visible without appearing on the screen. The search runs last, over a growing number of pages
 * with fewer iterations each time.
 */
#include <benchharness.h>

#include <UxAssistantDialog>
#include <UxPageDialog>
#include <UxPageWidget>
#include <UxPageWidgetItem>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWizard>

#include <memory>

namespace
{
// A settings page of the kind dialogs have: a few labels, check boxes and a combo box.
QWidget *settingsPage(int number)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Settings of group %1").arg(number)));
    for (int i = 0; i < 3; ++i)
        layout->addWidget(new QCheckBox(QStringLiteral("Option %1.%2").arg(number).arg(i)));
    auto *combo = new QComboBox;
    combo->addItems({QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third")});
    layout->addWidget(combo);
    layout->addStretch();
    return page;
}

// Thirty searchable widgets: ten labels, ten check boxes, ten combo boxes. Every tenth page
// has a label the search text finds.
QWidget *searchablePage(int number)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    for (int i = 0; i < 10; ++i) {
        // Only the first label of pages 0, 10, 20 and so on carries the text. A search over 10
        // pages therefore finds one label, and one over 100 pages finds ten.
        const bool special = i == 0 && number % 10 == 0;
        layout->addWidget(
            new QLabel(special ? QStringLiteral("Special setting") : QStringLiteral("Label %1-%2").arg(number).arg(i)));
        layout->addWidget(new QCheckBox(QStringLiteral("Option %1-%2").arg(number).arg(i)));
        auto *combo = new QComboBox;
        combo->addItems({QStringLiteral("Choice %1-%2-a").arg(number).arg(i), QStringLiteral("Choice b"),
                         QStringLiteral("Choice c")});
        layout->addWidget(combo);
    }
    return page;
}

// The attribute must be set before show(). The widget is then laid out and reports isVisible() as
// true, but no window appears on the screen. The event pass delivers the layout and paint work
// that show() has posted, so that it falls inside a timed run, or is finished before one starts.
void showAndSettle(QWidget *widget)
{
    widget->setAttribute(Qt::WA_DontShowOnScreen);
    widget->show();
    QCoreApplication::processEvents();
}

void pageDialogs(BenchHarness &bench)
{
    // Each run owns its dialog through a unique_ptr that ends with the lambda, so the time for
    // destroying the 50 pages is measured along with building and showing them, on both sides.
    bench.compare(
        QStringLiteral("dialog with 50 pages built and shown (vs list+stack)"),
        [] {
            auto dialog = std::make_unique<UxPageDialog>();
            dialog->setFaceType(UxPageDialog::List);
            for (int i = 0; i < 50; ++i)
                dialog->addPage(settingsPage(i), QStringLiteral("Group %1").arg(i));
            showAndSettle(dialog.get());
        },
        [] {
            auto dialog = std::make_unique<QDialog>();
            auto *layout = new QVBoxLayout(dialog.get());
            auto *row = new QHBoxLayout;
            auto *list = new QListWidget;
            auto *stack = new QStackedWidget;
            for (int i = 0; i < 50; ++i) {
                list->addItem(QStringLiteral("Group %1").arg(i));
                stack->addWidget(settingsPage(i));
            }
            QObject::connect(list, &QListWidget::currentRowChanged, stack, &QStackedWidget::setCurrentIndex);
            list->setCurrentRow(0);
            row->addWidget(list);
            row->addWidget(stack, 1);
            layout->addLayout(row);
            auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
            QObject::connect(buttons, &QDialogButtonBox::accepted, dialog.get(), &QDialog::accept);
            QObject::connect(buttons, &QDialogButtonBox::rejected, dialog.get(), &QDialog::reject);
            layout->addWidget(buttons);
            showAndSettle(dialog.get());
        },
        10);

    // Built and shown once each; the page change and the repaint it causes are timed.
    UxPageDialog ours;
    ours.setFaceType(UxPageDialog::List);
    // Keeps the items in page order, so that the timed code can address a page by its number, as
    // the plain list does by row.
    QList<UxPageWidgetItem *> items;
    for (int i = 0; i < 50; ++i)
        items << ours.addPage(settingsPage(i), QStringLiteral("Group %1").arg(i));
    ours.resize(800, 600);
    showAndSettle(&ours);
    QDialog theirs;
    auto *row = new QHBoxLayout(&theirs);
    auto *list = new QListWidget;
    auto *stack = new QStackedWidget;
    for (int i = 0; i < 50; ++i) {
        list->addItem(QStringLiteral("Group %1").arg(i));
        stack->addWidget(settingsPage(i));
    }
    QObject::connect(list, &QListWidget::currentRowChanged, stack, &QStackedWidget::setCurrentIndex);
    // Our dialog shows the page's name as a selectable header above the page: so does this one.
    // Its list is as wide as our navigation and its entries as large as ours (room for an icon
    // above the name), so that both lists scroll as often and repaint as much.
    auto *header = new QLabel;
    header->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    QFont headerFont = header->font();
    headerFont.setBold(true);
    header->setFont(headerFont);
    QObject::connect(list, &QListWidget::currentRowChanged, header,
                     [header, list](int row) { header->setText(list->item(row)->text()); });
    auto *pageColumn = new QVBoxLayout;
    pageColumn->addWidget(header);
    pageColumn->addWidget(stack, 1);
    row->addWidget(list);
    row->addLayout(pageColumn, 1);
    const QAbstractItemView *navigation = nullptr;
    // The dialog must already be shown here, because visibility is one of the tests. Together with
    // the 50 rows, one for each page, it tells the navigation from other item views in the dialog.
    for (const QAbstractItemView *view : ours.findChildren<QAbstractItemView *>()) {
        if (view->isVisible() && view->model() && view->model()->rowCount() == 50)
            navigation = view;
    }
    bench.require(navigation, QStringLiteral("page navigation found"));
    // The pointer is used right below, so the function ends here if no view matched, whatever
    // require() does with the failed condition.
    if (!navigation)
        return;
    // The rectangle of the first entry is meaningful only once the view has been laid out, which
    // showAndSettle() has brought about. An empty height would give the plain list entries of no
    // size and make the comparison worthless.
    const QSize entrySize = navigation->visualRect(navigation->model()->index(0, 0)).size();
    bench.require(entrySize.height() > 0, QStringLiteral("page navigation laid out"));
    list->setFixedWidth(navigation->width());
    // The size hint is set for each entry, since the plain list would otherwise size its rows by
    // their text alone and fit more of them into the same height.
    for (int i = 0; i < list->count(); ++i) {
        list->item(i)->setSizeHint(entrySize);
        list->item(i)->setTextAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    }
    theirs.resize(800, 600);
    showAndSettle(&theirs);
    bench.require(ours.isVisible() && theirs.isVisible() && list->isVisible(), QStringLiteral("page dialogs shown"));
    // Both sides count with the same variable. The remainder keeps the row between 0 and 49, with
    // 49 followed by 0, and the steady increase makes successive calls ask for different pages.
    // Asking for the page that is already current would leave nothing to change or repaint.
    int next = 0;
    bench.compare(
        QStringLiteral("change the current page of 50, shown (vs list+stack)"),
        [&] {
            ours.setCurrentPage(items.at(++next % 50));
            // The page change only schedules its repaint. Without this event pass the painting
            // would fall outside the measured call.
            QCoreApplication::processEvents();
        },
        [&] {
            list->setCurrentRow(++next % 50);
            QCoreApplication::processEvents();
        },
        500);
    // Checked after the timing, so that the check costs nothing in the figures: the page asked for
    // must be the one reported as current.
    ours.setCurrentPage(items.at(7));
    bench.require(ours.currentPage() == items.at(7), QStringLiteral("page change"));
}

void assistants(BenchHarness &bench)
{
    // Nineteen steps lead from the first of the 20 pages to the last. The walk has to come after
    // showing, because a QWizard has no current page until it is shown. No events are processed
    // between the steps, so the walk measures the page changes and not a full repaint for each.
    bench.compare(
        QStringLiteral("assistant, 20 pages built, shown, walked (vs QWizard)"),
        [] {
            auto assistant = std::make_unique<UxAssistantDialog>();
            for (int i = 0; i < 20; ++i)
                assistant->addPage(settingsPage(i), QStringLiteral("Step %1").arg(i));
            showAndSettle(assistant.get());
            for (int i = 0; i < 19; ++i)
                assistant->next();
        },
        [] {
            auto wizard = std::make_unique<QWizard>();
            for (int i = 0; i < 20; ++i) {
                auto *page = new QWizardPage;
                page->setTitle(QStringLiteral("Step %1").arg(i));
                auto *layout = new QVBoxLayout(page);
                layout->addWidget(settingsPage(i));
                wizard->addPage(page);
            }
            showAndSettle(wizard.get());
            for (int i = 0; i < 19; ++i)
                wizard->next();
        },
        10);
}

// One search run, against the same scan written by hand over the same widgets (which neither
// filters the navigation nor draws highlights).
void search(BenchHarness &bench, int pageCount, int iterations)
{
    UxPageWidget view;
    view.setFaceType(UxPageView::List);
    QList<QWidget *> pages;
    for (int i = 0; i < pageCount; ++i) {
        QWidget *page = searchablePage(i);
        pages << page;
        view.addPage(page, QStringLiteral("Page %1").arg(i));
    }
    view.resize(900, 700);
    showAndSettle(&view);

    // The search runs from the view's timer; with no delay it runs at the next event pass.
    auto *timer = view.findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
    // The line edit is looked up inside the widget with this object name. The name must match the
    // one used by the view, as the result is dereferenced without a test.
    auto *field = view.findChild<QWidget *>(QStringLiteral("UxPageView::Search"))->findChild<QLineEdit *>();
    timer->setInterval(0);
    bool upper = false;
    // Being volatile, it forces the match count to be written, so the compiler cannot drop the
    // plain scan as work without a result.
    volatile int sink = 0;
    bench.compare(
        QStringLiteral("search %1 pages x 30 widgets (vs bare scan)").arg(pageCount),
        [&] {
            upper = !upper; // same matches, but a changed text, which is what starts a search
            field->setText(upper ? QStringLiteral("Special") : QStringLiteral("special"));
            // Setting the text only starts the timer. Events are processed until it is no longer
            // active, which puts the search itself inside the measured time. A timer that kept
            // repeating would never let this loop end.
            while (timer->isActive())
                QCoreApplication::processEvents();
        },
        [&] {
            const QString text = QStringLiteral("special");
            int matches = 0;
            for (QWidget *page : std::as_const(pages)) {
                for (QLabel *label : page->findChildren<QLabel *>())
                    matches += label->text().contains(text, Qt::CaseInsensitive);
                // The check boxes are found through their base class. None of their texts contains
                // the search word, so they add scanning time but no matches.
                for (QAbstractButton *button : page->findChildren<QAbstractButton *>())
                    matches += button->text().contains(text, Qt::CaseInsensitive);
                // findData() compares the display texts without regard to case, because
                // MatchCaseSensitive is not given. It returns the index of the first hit or -1, so
                // a combo box counts at most once however many of its entries match.
                for (QComboBox *combo : page->findChildren<QComboBox *>())
                    matches += combo->findData(text, Qt::DisplayRole, Qt::MatchContains) >= 0;
            }
            sink = sink + matches;
        },
        iterations);
}
}

int main(int argc, char **argv)
{
    BenchHarness bench(argc, argv, "Paged dialogs");
    pageDialogs(bench);
    assistants(bench);
    search(bench, 10, 50);
    search(bench, 100, 10);
    // A thousand pages mean 30,000 widgets to build before the first search, too slow for a quick
    // run.
    if (!bench.isQuick())
        search(bench, 1000, 2);
    return bench.finish();
}
