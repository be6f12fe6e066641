#include "uxpagenavigation_p.h"

#include "uxpagelistviewdelegate_p.h"
#include "uxpagemodel.h"
#include "uxpageview_p.h"

#include <QEvent>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace TessaryPrivate
{
namespace
{
// Styles that draw only some sides of a frame read this hint: the edge that faces the pages.
void setBorderSidesHint(QWidget *view)
{
    const Qt::Edges edge = view->layoutDirection() == Qt::RightToLeft ? Qt::LeftEdge : Qt::RightEdge;
    view->setProperty("_calder_borders_sides", QVariant::fromValue(edge));
}

// The navigation never takes more than two thirds of the screen (and at least the 300 pixels
// of the tree); longer names are elided.
int maximumNavigationWidth(const QWidget *view)
{
    const QScreen *screen = view->screen();
    return qMax(300, screen ? screen->availableGeometry().width() * 2 / 3 : 1280);
}

// Replaces the selection model that QAbstractItemView::setModel created by one that keeps a
// page selected.
void installSelectionModel(QAbstractItemView *view, QAbstractItemModel *model)
{
    if (!model)
        return;
    QItemSelectionModel *previous = view->selectionModel();
    view->setSelectionModel(new SelectionModel(model, view));
    if (previous && previous->parent() == view)
        delete previous;
}
}

SelectionModel::SelectionModel(QAbstractItemModel *model, QObject *parent)
    : QItemSelectionModel(model, parent)
{
}

void SelectionModel::clear() { }

void SelectionModel::select(const QModelIndex &index, QItemSelectionModel::SelectionFlags command)
{
    if (!index.isValid() && (command & QItemSelectionModel::Clear))
        return;
    QItemSelectionModel::select(index, command);
}

void SelectionModel::select(const QItemSelection &selection, QItemSelectionModel::SelectionFlags command)
{
    if (selection.isEmpty() && (command & QItemSelectionModel::Clear))
        return;
    QItemSelectionModel::select(selection, command);
}

// Input that changes the current page reports it once the view's handler has returned.
bool UxPagePlainView::event(QEvent *event)
{
    const PageSignalHold hold(this);
    return QAbstractItemView::event(event);
}

bool UxPageListView::event(QEvent *event)
{
    const PageSignalHold hold(this);
    return QListView::event(event);
}

bool UxPageListView::viewportEvent(QEvent *event)
{
    const PageSignalHold hold(this);
    return QListView::viewportEvent(event);
}

bool UxPageTreeView::event(QEvent *event)
{
    const PageSignalHold hold(this);
    return QTreeView::event(event);
}

bool UxPageTreeView::viewportEvent(QEvent *event)
{
    const PageSignalHold hold(this);
    return QTreeView::viewportEvent(event);
}

// The tab bar goes on with its own state after it announced a new tab, so a page change made
// on it is reported from the event loop.
bool UxPageTabbedView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_tabWidget->tabBar()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Wheel: {
            auto hold = std::make_shared<PageSignalHold>(this);
            QMetaObject::invokeMethod(
                this, [hold] {}, Qt::QueuedConnection);
            break;
        }
        default:
            break;
        }
    }
    return QAbstractItemView::eventFilter(watched, event);
}

UxPagePlainView::UxPagePlainView(QWidget *parent)
    : QAbstractItemView(parent)
{
    hide();
}

QModelIndex UxPagePlainView::indexAt(const QPoint &) const
{
    return QModelIndex();
}

void UxPagePlainView::scrollTo(const QModelIndex &, ScrollHint) { }

QRect UxPagePlainView::visualRect(const QModelIndex &) const
{
    return QRect();
}

QModelIndex UxPagePlainView::moveCursor(CursorAction, Qt::KeyboardModifiers)
{
    return QModelIndex();
}

int UxPagePlainView::horizontalOffset() const
{
    return 0;
}

int UxPagePlainView::verticalOffset() const
{
    return 0;
}

bool UxPagePlainView::isIndexHidden(const QModelIndex &) const
{
    return false;
}

void UxPagePlainView::setSelection(const QRect &, QItemSelectionModel::SelectionFlags) { }

QRegion UxPagePlainView::visualRegionForSelection(const QItemSelection &) const
{
    return QRegion();
}

UxPageListView::UxPageListView(QWidget *parent)
    : QListView(parent)
{
    setViewMode(QListView::ListMode);
    setMovement(QListView::Static);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    QFont boldFont(font());
    boldFont.setWeight(QFont::Bold);
    setFont(boldFont);
    setBorderSidesHint(this);
}

void UxPageListView::setModel(QAbstractItemModel *model)
{
    disconnect(m_layoutConnection);
    if (model)
        m_layoutConnection = connect(model, &QAbstractItemModel::layoutChanged, this, &UxPageListView::updateWidth);
    QListView::setModel(model);
    installSelectionModel(this, model);
    updateWidth();
}

void UxPageListView::updateWidth()
{
    if (!model())
        return;
    if (m_flexible)
        setFixedWidth(
            qMin(sizeHintForColumn(0) + verticalScrollBar()->sizeHint().width() + 5, maximumNavigationWidth(this)));
    else
        setFixedWidth(300);
}

void UxPageListView::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
        if (auto *delegate = qobject_cast<UxPageListViewDelegate *>(itemDelegate()))
            delegate->clearCaches();
        break;
    default:
        break;
    }
    QListView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateWidth();
}

UxPageTreeView::UxPageTreeView(QWidget *parent)
    : QTreeView(parent)
{
    setBorderSidesHint(this);
    header()->hide();
}

void UxPageTreeView::setModel(QAbstractItemModel *model)
{
    disconnect(m_layoutConnection);
    if (model)
        m_layoutConnection = connect(model, &QAbstractItemModel::layoutChanged, this, &UxPageTreeView::updateWidth);
    QTreeView::setModel(model);
    installSelectionModel(this, model);
    updateWidth();
}

void UxPageTreeView::updateWidth()
{
    if (!model())
        return;
    expandAll();
    int widest = 0;
    for (int column = 0; column < model()->columnCount(); ++column) {
        resizeColumnToContents(column);
        widest = qMax(widest, sizeHintForColumn(column));
    }
    setFixedWidth(qMin(qMax(widest, 275) + 25, maximumNavigationWidth(this)));
}

UxPageTabbedView::UxPageTabbedView(QWidget *parent)
    : QAbstractItemView(parent)
{
    // The scroll area's own parts (viewport, scroll bars) are not used: the tab widget is all.
    const QList<QWidget *> ownChildren = findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : ownChildren)
        child->hide();
    setFrameShape(QFrame::NoFrame);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setDocumentMode(true);
    layout->addWidget(m_tabWidget);
    connect(m_tabWidget, &QTabWidget::currentChanged, this, &UxPageTabbedView::currentPageChanged);
    m_tabWidget->tabBar()->installEventFilter(this);
}

UxPageTabbedView::~UxPageTabbedView()
{
    // Exactly the widgets the tabs hold go back to their items, which own them; tabs are not
    // model rows (pages without widget have none), so rows must not be used for this.
    for (const Tab &tab : std::as_const(m_tabs))
        detach(tab);
}

void UxPageTabbedView::detach(const Tab &tab)
{
    if (tab.page && tab.container && tab.page->parentWidget() == tab.container) {
        tab.page->hide();
        tab.page->setParent(nullptr);
    }
}

void UxPageTabbedView::setModel(QAbstractItemModel *model)
{
    disconnect(m_layoutConnection);
    QAbstractItemView::setModel(model);
    if (model)
        m_layoutConnection = connect(model, &QAbstractItemModel::layoutChanged, this, &UxPageTabbedView::layoutChanged);
    layoutChanged();
}

int UxPageTabbedView::rowOfTab(int tab) const
{
    return tab >= 0 && tab < m_tabs.size() ? m_tabs.at(tab).row : -1;
}

int UxPageTabbedView::tabOfRow(int row) const
{
    for (int tab = 0; tab < m_tabs.size(); ++tab) {
        if (m_tabs.at(tab).row == row)
            return tab;
    }
    return -1;
}

void UxPageTabbedView::layoutChanged()
{
    const int previousTab = m_tabWidget->currentIndex();
    const QPointer<QWidget> previousPage =
        previousTab >= 0 && previousTab < m_tabs.size() ? m_tabs.at(previousTab).page : nullptr;
    const QList<Tab> oldTabs = m_tabs;
    m_tabs.clear();
    {
        // Tabs come and go below; only the final current tab is reported.
        const QSignalBlocker blocker(m_tabWidget);
        while (m_tabWidget->count() > 0)
            m_tabWidget->removeTab(0);

        if (QAbstractItemModel *pages = model()) {
            for (int row = 0; row < pages->rowCount(); ++row) {
                const QModelIndex index = pages->index(row, 0);
                QWidget *page = index.data(UxPageModel::WidgetRole).value<QWidget *>();
                if (!page)
                    continue;
                auto *container = new QWidget(this);
                auto *layout = new QVBoxLayout(container);
                layout->setContentsMargins(0, 0, 0, 0);
                layout->addWidget(page);
                page->show();
                m_tabWidget->addTab(container, index.data(Qt::DecorationRole).value<QIcon>(),
                                    index.data(Qt::DisplayRole).toString());
                m_tabs.append(Tab{row, container, page});
            }
        }

        // The page that was shown stays shown when it still has a tab, even if tabs before it
        // came or went; otherwise the same tab number.
        int currentTab = previousTab;
        for (int tab = 0; previousPage && tab < m_tabs.size(); ++tab) {
            if (m_tabs.at(tab).page == previousPage)
                currentTab = tab;
        }
        if (currentTab >= 0 && currentTab < m_tabWidget->count())
            m_tabWidget->setCurrentIndex(currentTab);
    }

    for (const Tab &tab : oldTabs) {
        detach(tab);
        delete tab.container;
    }

    // A current page that lost its tab moves to the tab now shown. Without a current page yet
    // (a fresh view), the page view picks it.
    const int row = rowOfTab(m_tabWidget->currentIndex());
    const QModelIndex current = selectionModel() ? selectionModel()->currentIndex() : QModelIndex();
    if (row >= 0 && current.isValid() && current.row() != row)
        currentPageChanged(m_tabWidget->currentIndex());
}

void UxPageTabbedView::currentPageChanged(int index)
{
    if (!model() || !selectionModel())
        return;
    selectionModel()->setCurrentIndex(model()->index(rowOfTab(index), 0), QItemSelectionModel::ClearAndSelect);
}

void UxPageTabbedView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QAbstractItemView::currentChanged(current, previous);
    if (!current.isValid() || current.parent().isValid())
        return;
    // The tab follows the current page also while the view is hidden. A page without a tab
    // cannot be shown here, so the page of the tab that stays shown becomes current instead.
    const int tab = tabOfRow(current.row());
    if (tab >= 0)
        m_tabWidget->setCurrentIndex(tab);
    else if (m_tabWidget->currentIndex() >= 0)
        currentPageChanged(m_tabWidget->currentIndex());
}

void UxPageTabbedView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles)
{
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    if (!topLeft.isValid() || topLeft.parent().isValid())
        return;
    if (!roles.isEmpty() && !roles.contains(Qt::DisplayRole) && !roles.contains(Qt::DecorationRole))
        return;
    const int tab = tabOfRow(topLeft.row());
    if (tab < 0)
        return;
    m_tabWidget->setTabText(tab, topLeft.data(Qt::DisplayRole).toString());
    m_tabWidget->setTabIcon(tab, topLeft.data(Qt::DecorationRole).value<QIcon>());
}

QModelIndex UxPageTabbedView::indexAt(const QPoint &) const
{
    return model() ? model()->index(0, 0) : QModelIndex();
}

void UxPageTabbedView::scrollTo(const QModelIndex &index, ScrollHint)
{
    if (!index.isValid() || index.parent().isValid())
        return;
    const int tab = tabOfRow(index.row());
    if (tab >= 0)
        m_tabWidget->setCurrentIndex(tab);
}

QRect UxPageTabbedView::visualRect(const QModelIndex &) const
{
    return QRect();
}

QSize UxPageTabbedView::minimumSizeHint() const
{
    return m_tabWidget->minimumSizeHint();
}

QModelIndex UxPageTabbedView::moveCursor(CursorAction, Qt::KeyboardModifiers)
{
    return QModelIndex();
}

int UxPageTabbedView::horizontalOffset() const
{
    return 0;
}

int UxPageTabbedView::verticalOffset() const
{
    return 0;
}

bool UxPageTabbedView::isIndexHidden(const QModelIndex &index) const
{
    return index.row() != rowOfTab(m_tabWidget->currentIndex());
}

void UxPageTabbedView::setSelection(const QRect &, QItemSelectionModel::SelectionFlags) { }

QRegion UxPageTabbedView::visualRegionForSelection(const QItemSelection &) const
{
    return QRegion();
}
}
