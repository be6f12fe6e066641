/*
 * Builds a small mock main window: tab bars at the left and bottom switch stacked side panels, and
 * a project tree in the middle keeps its view state while its model is emptied and refilled. Model
 * indexes do not survive a reset, so the state is held as text paths. TreeStateKeeper uses one
 * PathSerializer to turn indexes into keys when saving and a second one to turn the keys back when
 * restoring. Tabs and panels are matched by their position in a list of ids.
 */
#include "gallerypage.h"

#include <UxMultiTabBar>
#include <UxMultiTabBarTab>
#include <UxViewStateMaintainerBase>
#include <UxViewStateSerializer>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

namespace
{
// Keys are the item texts from the top down, joined by "/".
class PathSerializer : public UxViewStateSerializer
{
public:
    using UxViewStateSerializer::restoreState;

protected:
    // Walks down from the root, one path part per level: "Orchard survey/Sketches/First draft"
    // takes three steps. A part without a match gives an invalid index rather than the parent
    // found so far, so a missing row is not mistaken for its folder. Item texts must not contain
    // "/", and among siblings with the same text the first one wins.
    QModelIndex indexFromKey(const QAbstractItemModel *model, const QString &key) const override
    {
        QModelIndex index;
        const QStringList parts = key.split(QLatin1Char('/'));
        for (const QString &part : parts) {
            // Without rows there is no valid index(0, 0) to start the match from.
            if (model->rowCount(index) == 0)
                return QModelIndex();
            // Looks only at the direct children of index, since the flags do not ask for a
            // recursive search, and stops at the first hit.
            const QModelIndexList found =
                model->match(model->index(0, 0, index), Qt::DisplayRole, part, 1, Qt::MatchExactly);
            if (found.isEmpty())
                return QModelIndex();
            index = found.constFirst();
        }
        return index;
    }

    // Climbs from the item to the root and prepends each text, so the topmost item comes first in
    // the key. The start is moved to column 0 because indexFromKey searches that column. An
    // invalid index gives an empty key.
    QString keyFromIndex(const QModelIndex &index) const override
    {
        QStringList parts;
        for (QModelIndex i = index.siblingAtColumn(0); i.isValid(); i = i.parent())
            parts.prepend(i.data().toString());
        return parts.join(QLatin1Char('/'));
    }
};

// Keeps the tree's expansion, selection and current item across resets of its model.
class TreeStateKeeper : public UxViewStateMaintainerBase
{
public:
    using UxViewStateMaintainerBase::UxViewStateMaintainerBase;

    // A serializer on the stack is enough here, as the state is read at once. Only strings are
    // kept, so nothing saved refers to rows that the reset deletes.
    void saveViewState() override
    {
        PathSerializer reader;
        reader.setView(view());
        m_selection = reader.selectionKeys();
        m_expansion = reader.expansionKeys();
        m_current = reader.currentIndexKey();
    }

    void restoreViewState() override
    {
        // Rows arrive after the reset; the serializer waits for them and then deletes itself.
        auto *restorer = new PathSerializer;
        restorer->setView(view());
        restorer->restoreSelection(m_selection);
        restorer->restoreExpanded(m_expansion);
        restorer->restoreCurrentItem(m_current);
        // Comes last: all three sets of keys have been handed over, and the serializer may delete
        // itself from here on, so the pointer must not be used afterwards.
        restorer->restoreState();
    }

private:
    // Keys from the latest save, in the format that PathSerializer writes.
    QStringList m_selection;
    QStringList m_expansion;
    QString m_current;
};

// Each call produces the same texts in the same order, which is what lets keys saved before a
// reset find the new rows. The model takes ownership of the items through appendRow.
void fillProjects(QStandardItemModel *model)
{
    const QStringList projects{QStringLiteral("Orchard survey"), QStringLiteral("Lantern festival"),
                               QStringLiteral("Tide tables"), QStringLiteral("Quill archive")};
    for (const QString &project : projects) {
        auto *item = new QStandardItem(project);
        for (const char *part : {"Notes", "Sketches", "Budget", "Schedule"}) {
            auto *child = new QStandardItem(QString::fromLatin1(part));
            if (qstrcmp(part, "Sketches") == 0) {
                child->appendRow(new QStandardItem(QStringLiteral("First draft")));
                child->appendRow(new QStandardItem(QStringLiteral("Second draft")));
            }
            item->appendRow(child);
        }
        model->appendRow(item);
    }
}

QListWidget *panelList(const QStringList &entries)
{
    auto *list = new QListWidget;
    list->addItems(entries);
    return list;
}

// Raising a tab shows its panel and lowers the other tabs of the bar; lowering hides the panel.
void connectExclusive(UxMultiTabBar *bar, const QList<int> &ids, QStackedWidget *panels)
{
    // The tabs must already be on the bar, because each one is looked up here to connect its
    // signal.
    for (int id : ids) {
        // The list of ids is captured by copy, as callers pass a temporary. Panels must be added
        // in the order of the ids: with 11 and 12, raising 12 lowers 11 and shows the panel at
        // index 1.
        QObject::connect(bar->tab(id), &UxMultiTabBarButton::clicked, panels, [bar, ids, panels](int clicked) {
            const bool raised = bar->isTabRaised(clicked);
            for (int other : ids) {
                if (other != clicked)
                    bar->setTab(other, false);
            }
            panels->setVisible(raised);
            if (raised)
                panels->setCurrentIndex(ids.indexOf(clicked));
        });
    }
}

QWidget *createSidePanelsPage()
{
    auto *page = new QWidget;
    auto *outer = new QVBoxLayout(page);
    outer->addWidget(new QLabel(
        QStringLiteral("Multi tab bars on the left and bottom edges switch side panels. The tree keeps its expanded "
                       "folders, its selection and its current item when its model is reset (press the button).")));

    QStyle *style = QApplication::style();
    auto *window = new QWidget;
    auto *windowLayout = new QVBoxLayout(window);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    windowLayout->setSpacing(0);
    auto *middle = new QHBoxLayout;
    middle->setSpacing(0);
    windowLayout->addLayout(middle, 1);

    auto *left = new UxMultiTabBar(UxMultiTabBar::Left);
    left->setObjectName(QStringLiteral("leftBar"));
    auto *panelMenu = new QMenu(left);
    panelMenu->addAction(QStringLiteral("Close all panels"));
    // Id 100 is not in the list passed to connectExclusive, so this button takes no part in
    // switching panels.
    left->appendButton(style->standardIcon(QStyle::SP_FileDialogContentsView), 100, panelMenu,
                       QStringLiteral("Panels"));
    left->appendTab(style->standardIcon(QStyle::SP_DirIcon), 1, QStringLiteral("Files"));
    left->appendTab(style->standardIcon(QStyle::SP_DialogYesButton), 2, QStringLiteral("Bookmarks"));
    left->appendTab(style->standardIcon(QStyle::SP_FileDialogDetailedView), 3, QStringLiteral("History"));
    middle->addWidget(left);

    auto *leftPanels = new QStackedWidget;
    leftPanels->addWidget(
        panelList({QStringLiteral("harbour-map.svg"), QStringLiteral("ledger.ods"), QStringLiteral("minutes.txt")}));
    leftPanels->addWidget(panelList({QStringLiteral("Weather station"), QStringLiteral("Ferry times")}));
    leftPanels->addWidget(panelList({QStringLiteral("Opened ledger.ods"), QStringLiteral("Renamed minutes.txt")}));
    leftPanels->setMaximumWidth(180);
    middle->addWidget(leftPanels);
    connectExclusive(left, {1, 2, 3}, leftPanels);

    auto *centre = new QVBoxLayout;
    auto *model = new QStandardItemModel(page);
    fillProjects(model);
    auto *tree = new QTreeView;
    tree->setObjectName(QStringLiteral("projectTree"));
    tree->setHeaderHidden(true);
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree->setModel(model);
    centre->addWidget(tree);
    auto *reset = new QPushButton(QStringLiteral("&Reset the model"));
    centre->addWidget(reset, 0, Qt::AlignLeft);
    middle->addLayout(centre, 1);

    // The page owns the keeper, so it stays alive for later clicks on the reset button.
    auto *keeper = new TreeStateKeeper(page);
    keeper->setView(tree);
    // clear() resets the model and invalidates its indexes. The new rows are added only after that
    // reset has ended, so restoring has to cope with a model that is still empty at first.
    QObject::connect(reset, &QPushButton::clicked, model, [model] {
        model->clear();
        fillProjects(model);
    });

    auto *bottomPanels = new QStackedWidget;
    bottomPanels->addWidget(panelList({QStringLiteral("Build finished in 4 s"), QStringLiteral("2 warnings")}));
    bottomPanels->addWidget(panelList({QStringLiteral("Fix the tide table rounding")}));
    bottomPanels->setMaximumHeight(90);
    windowLayout->addWidget(bottomPanels);
    auto *bottom = new UxMultiTabBar(UxMultiTabBar::Bottom);
    bottom->setObjectName(QStringLiteral("bottomBar"));
    bottom->setStyle(UxMultiTabBar::ORIN3ICON);
    bottom->appendTab(style->standardIcon(QStyle::SP_MessageBoxInformation), 11, QStringLiteral("Messages"));
    bottom->appendTab(style->standardIcon(QStyle::SP_FileDialogListView), 12, QStringLiteral("To-do list"));
    windowLayout->addWidget(bottom);
    connectExclusive(bottom, {11, 12}, bottomPanels);

    outer->addWidget(window, 1);

    // Open with a panel on each side and a tree state that has already been through one reset.
    left->setTab(1, true);
    // The handler from connectExclusive reacts to clicks, so the panel that belongs to the raised
    // tab is chosen here directly.
    leftPanels->setCurrentIndex(0);
    bottom->setTab(11, true);
    bottomPanels->setCurrentIndex(0);
    tree->expand(model->index(0, 0));
    tree->expand(model->index(1, 0, model->index(0, 0)));
    tree->expand(model->index(2, 0));
    // Reads from the inside out: project 0, its child 1, and that item's child 0, which is
    // "Orchard survey/Sketches/First draft". The second selected row is "Tide tables/Budget".
    tree->selectionModel()->select(model->index(0, 0, model->index(1, 0, model->index(0, 0))),
                                   QItemSelectionModel::Select);
    tree->selectionModel()->select(model->index(2, 0, model->index(2, 0)), QItemSelectionModel::Select);
    // NoUpdate moves the current item without disturbing the two rows selected above.
    tree->selectionModel()->setCurrentIndex(model->index(2, 0, model->index(2, 0)), QItemSelectionModel::NoUpdate);
    // Runs the same handler as a click by the user. It has to follow the calls above, or there
    // would be no expansion or selection to carry over.
    reset->click();
    return page;
}

const GalleryPageRegistration registration(150, "Side panels and view state", createSidePanelsPage);
}
