#include <benchharness.h>

#include <UxFontAction>
#include <UxSelectAction>

#include <QApplication>
#include <QComboBox>
#include <QFontComboBox>
#include <QToolBar>
#include <cstdio>
#include <memory>
#include <vector>

namespace
{
QStringList makeItems(int count)
{
    QStringList items;
    items.reserve(count);
    for (int i = 0; i < count; ++i)
        items.append(QStringLiteral("Choice %1").arg(i));
    return items;
}

// Shown tool bars, each holding one widget of the action (or one plain combo box).
struct Bars
{
    explicit Bars(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto bar = std::make_unique<QToolBar>();
            bar->setAttribute(Qt::WA_DontShowOnScreen);
            bar->resize(400, 40);
            bar->show();
            bars.push_back(std::move(bar));
        }
    }
    std::vector<std::unique_ptr<QToolBar>> bars;
};
}

int main(int argc, char **argv)
{
    BenchHarness bench(argc, argv, "Select and font actions");
    int failures = 0;

    {
        QToolBar ours;
        ours.setAttribute(Qt::WA_DontShowOnScreen);
        ours.show();
        QToolBar qt;
        qt.setAttribute(Qt::WA_DontShowOnScreen);
        qt.show();
        bench.compare(QStringLiteral("font action construction, shown in a tool bar"),
            [&] {
                UxFontAction action(nullptr);
                ours.addAction(&action);
                QCoreApplication::processEvents();
            },
            [&] {
                auto *combo = new QFontComboBox;
                QAction *holder = qt.addWidget(combo);
                QCoreApplication::processEvents();
                qt.removeAction(holder);
                delete combo;
            },
            20);
    }

    for (int items : {1000, 2000, 4000}) {
        for (int combos : {0, 1, 3}) {
            if (items != 1000 && combos != 1)
                continue;
            const QStringList list = makeItems(items);
            Bars ourBars(combos);
            UxSelectAction action(nullptr);
            for (auto &bar : ourBars.bars)
                bar->addAction(&action);
            Bars qtBars(combos);
            std::vector<QComboBox *> qtCombos;
            // Without a combo box, the nearest Qt work is one combo box that is not shown.
            QComboBox hidden;
            if (combos == 0)
                qtCombos.push_back(&hidden);
            for (auto &bar : qtBars.bars) {
                auto *combo = new QComboBox;
                bar->addWidget(combo);
                qtCombos.push_back(combo);
            }
            bench.compare(QStringLiteral("setItems(%1) with %2 combo boxes").arg(items).arg(combos),
                [&] {
                    action.setItems(list);
                    // The replaced choices are deleted later; that is part of the work.
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                },
                [&] {
                    for (QComboBox *combo : qtCombos) {
                        combo->clear();
                        combo->addItems(list);
                    }
                },
                5);
            for (auto &bar : ourBars.bars) {
                auto *combo = qobject_cast<QComboBox *>(bar->widgetForAction(&action));
                if (!combo || combo->count() != items) {
                    std::fprintf(stderr, "a combo box of the select action does not hold %d items\n", items);
                    ++failures;
                }
            }
            if (action.items() != list)
                ++failures;
        }
    }
    return failures ? 1 : bench.finish();
}
