#include <benchharness.h>

#include <UxColumnResizer>

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <memory>
#include <vector>

namespace
{
std::unique_ptr<QWidget> form(int rows)
{
    auto widget = std::make_unique<QWidget>();
    auto *layout = new QFormLayout(widget.get());
    for (int row = 0; row < rows; ++row)
        layout->addRow(new QLabel(QStringLiteral("Setting %1:").arg(row)), new QLineEdit);
    return widget;
}

// Set-up of a resizer over the label column of a form that is already built (forms are built
// beforehand, outside the timing). N and 10N rows show how the set-up grows.
void setUp(BenchHarness &bench, int rows)
{
    const int runs = bench.rounds() + 1; // the warm-up and the rounds, one iteration each
    std::vector<std::unique_ptr<QWidget>> forms;
    for (int i = 0; i < runs; ++i)
        forms.push_back(form(rows));
    std::vector<std::unique_ptr<UxColumnResizer>> resizers;
    size_t next = 0;
    bench.measure(
        QStringLiteral("column resizer set up on a form of %1 rows").arg(rows),
        [&] {
            if (next >= forms.size())
                forms.push_back(form(rows));
            auto resizer = std::make_unique<UxColumnResizer>();
            resizer->addWidgetsFromLayout(forms.at(next++)->layout(), 0);
            resizers.push_back(std::move(resizer));
        },
        1);
    bool complete = true;
    for (size_t i = 0; i < next; ++i)
        complete = complete && forms.at(i)->layout()->count() == 2 * rows;
    bench.require(complete, QStringLiteral("resizer kept every row of the form"));
    resizers.clear();
}
}

int main(int argc, char **argv)
{
    BenchHarness bench(argc, argv, "Column resizer");
    const int rows = bench.isQuick() ? 60 : 600;
    setUp(bench, rows);
    setUp(bench, 10 * rows);
    return bench.finish();
}
