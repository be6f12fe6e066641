/*
 * Times two list editing widgets against the same jobs built from plain Qt widgets: moving 100
 * entries to another list and back, and typing into a line that is checked for duplicates. Each
 * case builds both sides in one shown window with equal data, times them through the harness it is
 * given, and then checks the end state. A failed check only sets a shared flag, so the later cases
 * still run and main() turns the flag into the exit code.
 */
#include <benchharness.h>

#include <UxActionSelector>
#include <UxEditListWidget>

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QStringListModel>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdio>

namespace
{
// Numbers are padded to five digits, so 1000 entries run from "host 00000" to "host 00999". The
// padding makes text order equal to number order, which keeps the sorted case in a predictable
// sequence.
QStringList entries(const QString &prefix, int count)
{
    QStringList names;
    names.reserve(count);
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("%1 %2").arg(prefix).arg(i, 5, 10, QLatin1Char('0'));
    return names;
}

// Selects every hundredth row, 100 rows in all.
void selectSpread(QListWidget *list)
{
    list->clearSelection();
    // The step follows the current length: 1000 rows give 10 and the rows 0 to 990, while 1100
    // rows give 11 and the rows 0 to 1089. Fewer than 100 rows would give a step of 0 and select
    // row 0 alone.
    const int step = list->count() / 100;
    for (int i = 0; i < 100; ++i)
        list->item(i * step)->setSelected(true);
}

// The Qt side of a move: what the selector does, with plain list widget calls.
void moveSelected(QListWidget *from, QListWidget *to, bool atBottom, bool sorted)
{
    // The list is collected before the loop, because taking items out changes the selection.
    const QList<QListWidgetItem *> items = from->selectedItems();
    for (QListWidgetItem *item : items) {
        // takeItem() removes the item without deleting it; insertItem() then hands its ownership
        // to the other list.
        from->takeItem(from->row(item));
        // In sorted mode the position does not matter, as sortItems() runs at the end. Below the
        // current row, each moved item becomes the current one, so the next lands after it: from
        // row 4 they go to 5, 6, 7. With no current row, -1 + 1 inserts at the top.
        to->insertItem(sorted ? 0 : atBottom ? to->count() : to->currentRow() + 1, item);
        to->setCurrentItem(item);
    }
    if (sorted)
        to->sortItems();
}

bool failed = false;

void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "case failed: %s\n", what);
        failed = true;
    }
}

void benchActionSelector(BenchHarness &bench, int size, bool sorted)
{
    QWidget host;
    host.resize(1000, 700);
    auto *layout = new QVBoxLayout(&host);
    auto *selector = new UxActionSelector;
    // These policies match the flags given to moveSelected() below: items go in below the current
    // row on the way over and at the bottom on the way back, unless both lists are sorted.
    selector->setAvailableInsertionPolicy(sorted ? UxActionSelector::Sorted : UxActionSelector::AtBottom);
    selector->setSelectedInsertionPolicy(sorted ? UxActionSelector::Sorted : UxActionSelector::BelowCurrent);
    layout->addWidget(selector);
    auto *plain = new QWidget;
    auto *plainLayout = new QHBoxLayout(plain);
    plainLayout->setContentsMargins(0, 0, 0, 0);
    auto *left = new QListWidget;
    auto *right = new QListWidget;
    plainLayout->addWidget(left);
    plainLayout->addWidget(right);
    layout->addWidget(plain);

    QListWidget *available = selector->availableListWidget();
    QListWidget *chosen = selector->selectedListWidget();
    // Uniform item sizes on all four lists: otherwise laying out 10,000 rows of text after each
    // change costs more than the moves, on both sides alike.
    for (QListWidget *list : {available, chosen, left, right}) {
        list->setSelectionMode(QAbstractItemView::MultiSelection);
        list->setUniformItemSizes(true);
    }
    available->addItems(entries(QStringLiteral("Available"), size));
    chosen->addItems(entries(QStringLiteral("Selected"), size));
    left->addItems(entries(QStringLiteral("Available"), size));
    right->addItems(entries(QStringLiteral("Selected"), size));
    host.show();
    QApplication::processEvents();

    // The buttons are found by object name, so the timing covers the whole path from a click to
    // the moved items.
    auto *add = selector->findChild<QToolButton *>(QStringLiteral("addButton"));
    auto *remove = selector->findChild<QToolButton *>(QStringLiteral("removeButton"));
    // One round trip: 100 spread items across, then 100 spread items back.
    bench.compare(
        QStringLiteral("action selector: 100 of %1 there and back%2")
            .arg(size)
            .arg(sorted ? QStringLiteral(", sorted") : QString()),
        [&] {
            selectSpread(available);
            add->click();
            selectSpread(chosen);
            remove->click();
            // Layout and painting that the moves left pending are processed here, so they count on
            // both sides.
            QApplication::processEvents();
        },
        [&] {
            selectSpread(left);
            moveSelected(left, right, false, sorted);
            selectSpread(right);
            moveSelected(right, left, true, sorted);
            QApplication::processEvents();
        },
        5);
    // A full round trip has to leave both lists at their first length. Only the counts are
    // checked, not the order.
    check(available->count() == size && chosen->count() == size, "action selector lost items");
    check(left->count() == size && right->count() == size, "list widgets lost items");
}

void benchEditListTyping(BenchHarness &bench, int size)
{
    QWidget host;
    host.resize(900, 600);
    auto *layout = new QHBoxLayout(&host);
    auto *editList = new UxEditListWidget(UxEditListWidget::CustomEditor(), nullptr, true);
    editList->setItems(entries(QStringLiteral("host"), size));
    layout->addWidget(editList);

    auto *plain = new QWidget;
    auto *plainLayout = new QVBoxLayout(plain);
    auto *edit = new QLineEdit;
    auto *model = new QStringListModel(entries(QStringLiteral("host"), size), plain);
    auto *view = new QListView;
    view->setModel(model);
    auto *addButton = new QPushButton(QStringLiteral("&Add"));
    plainLayout->addWidget(edit);
    plainLayout->addWidget(view);
    plainLayout->addWidget(addButton);
    // The plain counterpart of the duplicate check: each change of text searches the whole list
    // and enables the button only for a text that is neither empty nor present.
    QObject::connect(edit, &QLineEdit::textChanged, addButton, [model, addButton](const QString &text) {
        addButton->setEnabled(!text.isEmpty() && !model->stringList().contains(text));
    });
    layout->addWidget(plain);
    host.show();
    QApplication::processEvents();

    // Ten keys, ending on the text of the last entry.
    const QString typed = QStringLiteral("host %1").arg(size - 1, 5, 10, QLatin1Char('0'));
    bench.compare(
        QStringLiteral("edit list: typing 10 keys over %1 entries, checked").arg(size),
        [&] {
            // Starts each run from an empty line; otherwise the keys would be added to the text of
            // the run before.
            editList->lineEdit()->clear();
            QTest::keyClicks(editList->lineEdit(), typed);
        },
        [&] {
            edit->clear();
            QTest::keyClicks(edit, typed);
        },
        20);
    // The typed text equals the last entry, so both buttons must end up disabled.
    check(!editList->addButton()->isEnabled() && !addButton->isEnabled(), "duplicate not detected");
}
}

int main(int argc, char **argv)
{
    BenchHarness bench(argc, argv, "List editors");
    // Two sizes each, to show how the costs grow with the lists.
    benchActionSelector(bench, 1000, false);
    benchActionSelector(bench, 10000, false);
    benchActionSelector(bench, 10000, true);
    benchEditListTyping(bench, 1000);
    benchEditListTyping(bench, 10000);
    // Called even after a failed check, so the harness still finishes; the failure then overrides
    // its result.
    const int result = bench.finish();
    return failed ? 1 : result;
}
