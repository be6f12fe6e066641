#include <benchharness.h>

#include <UxCollapsibleGroupBox>

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace
{
constexpr int FormRows = 6;

void fillForm(QWidget *container)
{
    auto *form = new QFormLayout(container);
    for (int row = 0; row < FormRows; ++row)
        form->addRow(QStringLiteral("Setting %1:").arg(row + 1), new QLineEdit);
}
}

int main(int argc, char **argv)
{
    BenchHarness bench(argc, argv, "Collapsible group box");

    // An expanded box with a six-row form, laid out as a window would (layout activation and
    // size hint), against a checked checkable QGroupBox holding the same form.
    volatile int sink = 0;
    bench.compare(
        QStringLiteral("collapsible group box construction + layout"),
        [&] {
            UxCollapsibleGroupBox box;
            box.setTitle(QStringLiteral("&Advanced"));
            fillForm(&box);
            box.setExpanded(true);
            box.layout()->activate();
            sink = sink + box.sizeHint().height();
        },
        [&] {
            QGroupBox box(QStringLiteral("&Advanced"));
            box.setCheckable(true);
            box.setChecked(true);
            fillForm(&box);
            box.layout()->activate();
            sink = sink + box.sizeHint().height();
        },
        200);
    return bench.finish();
}
