// The page search of UxPageView: filters the navigation by page names and contents and
// highlights the matching widgets.
#include "uxpageview_p.h"

#include "searchmatchoverlay_p.h"
#include "uxpagewidgetitem.h"
#include "uxpagewidgetmodel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>

using namespace TessaryPrivate;

namespace
{
// Appends pages depth first, each parent before its children: A with child A1, followed by B,
// gives A, A1, B. An index without an item is skipped together with everything below it.
void collectPages(const UxPageWidgetModel *model, const QModelIndex &parent, QList<UxPageWidgetItem *> &pages)
{
    const int rows = model->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        UxPageWidgetItem *item = model->item(index);
        if (!index.isValid() || !item)
            continue;
        pages.append(item);
        collectPages(model, index, pages);
    }
}

// Plain substring tests without case: characters with a meaning in patterns match themselves.
// One walk over the page's widgets; labels come first, then buttons, then combo boxes.
QList<QWidget *> widgetsMatching(const QString &text, QWidget *pageWidget)
{
    QList<QWidget *> matches;
    if (!pageWidget)
        return matches;
    QList<QWidget *> buttons;
    QList<QWidget *> comboBoxes;
    // The search is recursive but leaves out pageWidget itself. Each child is tested as one kind
    // only, so no widget is listed twice.
    const QList<QWidget *> children = pageWidget->findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (auto *label = qobject_cast<QLabel *>(child)) {
            if (label->text().contains(text, Qt::CaseInsensitive))
                matches.append(label);
        } else if (auto *button = qobject_cast<QAbstractButton *>(child)) {
            if (button->text().contains(text, Qt::CaseInsensitive))
                buttons.append(button);
        } else if (auto *comboBox = qobject_cast<QComboBox *>(child)) {
            // MatchContains without MatchCaseSensitive ignores case, in line with the tests above.
            if (comboBox->findData(text, Qt::DisplayRole, Qt::MatchContains) >= 0)
                comboBoxes.append(comboBox);
        }
    }
    return matches + buttons + comboBoxes;
}

bool isHidden(const QModelIndex &index, const QString &text, const QSet<QString> &nonMatchingNames)
{
    // A page stays visible if its name or one of its widgets matches: "Fonts" remains for "font"
    // even without a matching label. The lookup relies on the model showing the same text as the
    // item's name(). For an empty search the set is empty, so nothing is hidden.
    const QString name = index.data(Qt::DisplayRole).toString();
    return nonMatchingNames.contains(name) && !name.contains(text, Qt::CaseInsensitive);
}

void filterTree(QTreeView *tree, const QModelIndex &parent, const QString &text, const QSet<QString> &nonMatchingNames,
                QModelIndex &firstMatch)
{
    // Children are visited even below a hidden row, since they may match on their own. firstMatch
    // is shared by the whole recursion and set once, so it ends up as the topmost match in tree
    // order.
    const QAbstractItemModel *model = tree->model();
    const int rows = model->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        const bool hidden = isHidden(index, text, nonMatchingNames);
        tree->setRowHidden(row, parent, hidden);
        if (!hidden && !text.isEmpty() && !firstMatch.isValid())
            firstMatch = index;
        filterTree(tree, index, text, nonMatchingNames, firstMatch);
    }
}

// The tab of a QTabWidget whose page holds the (invisible) widget, or -1.
int hidingTab(QWidget *widget, QTabWidget **tabWidget)
{
    // Ancestors are collected from the nearest parent outwards, and the walk ends at the innermost
    // QTabWidget. A label in a group box on a tab page gives group box, page, stack, tab widget:
    // size 4, so the page is at index 1.
    QList<QWidget *> chain;
    for (QWidget *ancestor = widget->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        chain.append(ancestor);
        if (auto *tabs = qobject_cast<QTabWidget *>(ancestor)) {
            // chain ends with: tab page, the tab widget's inner stack, the tab widget.
            if (chain.size() < 3)
                return -1;
            *tabWidget = tabs;
            return tabs->indexOf(chain.at(chain.size() - 3));
        }
    }
    return -1;
}
}

QList<UxPageWidgetItem *> UxPageViewPrivate::allPages() const
{
    QList<UxPageWidgetItem *> pages;
    // A missing model or one of another type gives an empty list, and a search then hides no
    // pages.
    if (const auto *pageModel = qobject_cast<const UxPageWidgetModel *>(model.data()))
        collectPages(pageModel, QModelIndex(), pages);
    return pages;
}

void UxPageViewPrivate::clearOverlays()
{
    // An overlay may already be gone, in which case its QPointer is null and the delete does
    // nothing.
    for (const QPointer<SearchMatchOverlay> &overlay : std::as_const(overlays))
        delete overlay.data();
    overlays.clear();
}

void UxPageViewPrivate::runSearch()
{
    if (!isSearchable())
        return;
    // The search runs in three steps: collect matching widgets and the names of pages without any,
    // filter the navigation, then rebuild the overlays. An empty text leaves both collections
    // empty, so the same steps show all rows again and remove the highlights.
    const QString text = searchField->text();

    QList<QWidget *> matches;
    QSet<QString> nonMatchingNames;
    if (!text.isEmpty()) {
        const QList<UxPageWidgetItem *> pages = allPages();
        for (const UxPageWidgetItem *page : pages) {
            // A page without a widget yields no matches, so only its name can keep it visible.
            const QList<QWidget *> found = widgetsMatching(text, page->widget());
            if (found.isEmpty())
                nonMatchingNames.insert(page->name());
            matches += found;
        }
    }

    if (model) {
        QModelIndex firstMatch;
        // Only tree and list views have rows to hide. With other views firstMatch stays invalid
        // and the current page is left alone.
        if (auto *tree = qobject_cast<QTreeView *>(view)) {
            filterTree(tree, QModelIndex(), text, nonMatchingNames, firstMatch);
            // A match below a page whose name does not match must still be reachable.
            if (firstMatch.isValid()) {
                for (QModelIndex ancestor = firstMatch.parent(); ancestor.isValid(); ancestor = ancestor.parent())
                    tree->setRowHidden(ancestor.row(), ancestor.parent(), false);
            }
        } else if (auto *list = qobject_cast<QListView *>(view)) {
            const int rows = model->rowCount();
            for (int row = 0; row < rows; ++row) {
                const bool hidden = isHidden(model->index(row, 0), text, nonMatchingNames);
                list->setRowHidden(row, hidden);
                if (!hidden && !text.isEmpty() && !firstMatch.isValid())
                    firstMatch = model->index(row, 0);
            }
        }
        // Clearing the search text sets no first match, so the user stays on the current page.
        if (firstMatch.isValid())
            view->setCurrentIndex(firstMatch);
    }

    // Old overlays go first, so the duplicate check below sees only those of this search.
    clearOverlays();
    for (QWidget *widget : std::as_const(matches)) {
        overlays.append(new SearchMatchOverlay(widget, -1));
        // isVisible() is also false when just an ancestor is hidden, as on a tab that is not in
        // front. The tab is then highlighted too, to show where the match is.
        if (widget->isVisible())
            continue;
        QTabWidget *tabWidget = nullptr;
        const int tab = hidingTab(widget, &tabWidget);
        if (tab < 0)
            continue;
        QTabBar *tabBar = tabWidget->tabBar();
        // Several matches can share a tab: two labels on the same hidden tab give two widget
        // overlays but just one on the tab bar.
        const bool alreadyHighlighted =
            std::any_of(overlays.cbegin(), overlays.cend(), [&](const QPointer<SearchMatchOverlay> &overlay) {
                return overlay && overlay->parentWidget() == tabBar && overlay->highlightedTab() == tab;
            });
        if (!alreadyHighlighted)
            overlays.append(new SearchMatchOverlay(tabBar, tab));
    }
}
