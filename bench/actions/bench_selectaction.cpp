/*
 * Times the construction of a UxFontAction in a shown tool bar, then UxSelectAction::setItems()
 * for several list lengths and numbers of combo boxes. Each setItems() case is compared twice,
 * once with a menu, group and combo boxes built from Qt classes and once with filling combo boxes
 * alone. After the timing, the contents of both sides are counted, and a mismatch makes the
 * program exit with 1.
 */
#include <benchharness.h>

#include <UxFontAction>
#include <UxSelectAction>

#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QFontComboBox>
#include <QMenu>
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
            // The bar counts as shown and gets laid out, but no window appears on the screen.
            bar->setAttribute(Qt::WA_DontShowOnScreen);
            bar->resize(400, 40);
            bar->show();
            bars.push_back(std::move(bar));
        }
    }
    // Held by pointer because a QToolBar can be neither copied nor moved when the vector grows.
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
        bench.compare(
            QStringLiteral("font action construction, shown in a tool bar"),
            [&] {
                // The action lives for one run. Its destructor takes it out of the tool bar, so
                // the next run finds the bar empty, and that removal is part of the time.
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

    // The lengths double, so a cost that grows linearly shows as times that double too.
    for (int items : {1000, 2000, 4000}) {
        for (int combos : {0, 1, 3}) {
            // The longer lists run with one combo box only, which leaves five cases: 1000 items
            // with 0, 1 and 3 combo boxes, then 2000 and 4000 items with 1.
            if (items != 1000 && combos != 1)
                continue;
            const QStringList list = makeItems(items);
            Bars ourBars(combos);
            UxSelectAction action(nullptr);
            // The action joins the bars before it has items, so the timed calls fill combo boxes
            // that are already in place.
            for (auto &bar : ourBars.bars)
                bar->addAction(&action);
            const auto setOurItems = [&] {
                action.setItems(list);
                // The replaced choices are deleted later; that is part of the work.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            };

            // What the action builds, made with Qt alone: one checkable action per choice in an
            // exclusive group and a menu, and combo boxes filled in one call.
            Bars qtBars(combos);
            // Plain pointers are enough: addWidget() hands the combo boxes to the bars, which
            // outlive this vector.
            std::vector<QComboBox *> qtCombos;
            for (auto &bar : qtBars.bars) {
                auto *combo = new QComboBox;
                bar->addWidget(combo);
                qtCombos.push_back(combo);
            }
            QActionGroup group(nullptr);
            QMenu menu;
            bench.compare(
                QStringLiteral("setItems(%1), %2 combo boxes / Qt menu and group").arg(items).arg(combos), setOurItems,
                [&] {
                    // The loop takes actions out of the group, so it walks a list of its own.
                    const QList<QAction *> old = group.actions();
                    for (QAction *each : old) {
                        group.removeAction(each);
                        menu.removeAction(each);
                        each->deleteLater();
                    }
                    for (const QString &text : list) {
                        // Created without a parent, and neither the group nor the menu takes
                        // ownership; the next run or the qDeleteAll() below has to delete them.
                        auto *choice = new QAction(text);
                        choice->setCheckable(true);
                        group.addAction(choice);
                        menu.addAction(choice);
                    }
                    for (QComboBox *combo : qtCombos) {
                        combo->clear();
                        combo->addItems(list);
                    }
                    // deleteLater() merely posts an event. No event loop runs here, so without
                    // this call the old actions would pile up from run to run.
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                },
                5);
            // Exactly one set may remain after repeated runs: 1000 actions for 1000 items, not
            // 2000.
            if (menu.actions().size() != items || group.actions().size() != items)
                ++failures;
            qDeleteAll(group.actions());

            // Against filling plain combo boxes only; without a combo box, one that is not shown.
            QComboBox hidden;
            // A copy, so that the hidden combo box can join it without changing the list used
            // above.
            std::vector<QComboBox *> plainCombos = qtCombos;
            if (combos == 0)
                plainCombos.push_back(&hidden);
            bench.compare(
                QStringLiteral("setItems(%1), %2 combo boxes / addItems only").arg(items).arg(combos), setOurItems,
                [&] {
                    for (QComboBox *combo : plainCombos) {
                        combo->clear();
                        combo->addItems(list);
                    }
                },
                5);
            for (auto &bar : ourBars.bars) {
                // A bar without a widget for the action gives null here, which counts as a failure
                // just like a wrong number of items.
                auto *combo = qobject_cast<QComboBox *>(bar->widgetForAction(&action));
                if (!combo || combo->count() != items) {
                    std::fprintf(stderr, "a combo box of the select action does not hold %d items\n", items);
                    ++failures;
                }
            }
            // With no combo boxes the loop above checks nothing, so the list and the menu are
            // checked on their own.
            if (action.items() != list || action.menu()->actions().size() != items)
                ++failures;
        }
    }
    return failures ? 1 : bench.finish();
}
