/*
 * Presents a tree of pages as an item model with one column. Each page sits in a tree node and a
 * model index carries the raw node pointer, while the hidden root stands for the invalid index.
 * Pages are added through one insertion routine that connects their signals, inserts the row and
 * then announces a layout change. Removal disconnects the page, takes its row out, destroys it and
 * announces the layout change last. A page's own changed() and toggled() arrive at two relay slots
 * and leave as signals of the model.
 */
#include "uxpagewidgetmodel.h"
#include "uxpagemodel_p.h"
#include "uxpagewidgetitem.h"

#include "frame/uxlogging.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

namespace
{
struct PageTreeNode
{
    explicit PageTreeNode(UxPageWidgetItem *pageItem = nullptr, PageTreeNode *parentNode = nullptr)
        : item(pageItem)
        , parent(parentNode)
    {
    }
    // Deleting a node deletes its page (and so the page widget) and every sub-page below it.
    ~PageTreeNode() { delete item; }
    // A copy would hold the same page pointer and delete the page a second time.
    PageTreeNode(const PageTreeNode &) = delete;
    PageTreeNode &operator=(const PageTreeNode &) = delete;

    // Position among the siblings, found by a linear search: the third child gives 2. The root has
    // no siblings and gives 0.
    int row() const
    {
        if (!parent)
            return 0;
        for (size_t i = 0; i < parent->children.size(); ++i) {
            if (parent->children[i].get() == this)
                return int(i);
        }
        return 0;
    }

    // Depth first, children in order. Only compares pointers, so a dangling one is harmless.
    PageTreeNode *find(const UxPageWidgetItem *wanted)
    {
        if (item == wanted)
            return this;
        for (const auto &child : children) {
            if (PageTreeNode *found = child->find(wanted))
                return found;
        }
        return nullptr;
    }

    // Owned by the node. Null only in the root, which is why find(nullptr) returns the root.
    UxPageWidgetItem *item;
    PageTreeNode *parent;
    // Held by pointer so that a node keeps its address when the vector grows or shifts; model
    // indexes store that address.
    std::vector<std::unique_ptr<PageTreeNode>> children;
};
}

class UxPageWidgetModelPrivate : public UxPageModelPrivate
{
    Q_DECLARE_PUBLIC(UxPageWidgetModel)

public:
    explicit UxPageWidgetModelPrivate(UxPageWidgetModel *q)
        : UxPageModelPrivate(q)
    {
    }

    // Maps the invalid index to the root, so callers treat top-level pages and sub-pages alike.
    // indexOf() is the inverse.
    PageTreeNode *nodeOf(const QModelIndex &index) const
    {
        return index.isValid() ? static_cast<PageTreeNode *>(index.internalPointer()) : root.get();
    }
    // Null gives the invalid index as well, so the result of a failed find() can be passed
    // straight in.
    QModelIndex indexOf(PageTreeNode *node) const
    {
        if (!node || node == root.get())
            return QModelIndex();
        return q_func()->createIndex(node->row(), 0, node);
    }

    void adopt(UxPageWidgetItem *item);
    void insertNode(PageTreeNode *parentNode, int row, UxPageWidgetItem *item);
    void announceLayoutChange();

    void _k_itemChanged();
    void _k_itemToggled(bool checked);

    const std::unique_ptr<PageTreeNode> root = std::make_unique<PageTreeNode>();
};

void UxPageWidgetModelPrivate::adopt(UxPageWidgetItem *item)
{
    Q_Q(UxPageWidgetModel);
    // Connected by signature: the two relays are meta-object slots of the model.
    QObject::connect(item, SIGNAL(changed()), q, SLOT(_k_itemChanged()));
    QObject::connect(item, SIGNAL(toggled(bool)), q, SLOT(_k_itemToggled(bool)));
}

// Hands the item over to the tree. The row runs from 0 to the number of children, where the latter
// appends. The item must not be in a tree already, since two nodes would each delete it.
void UxPageWidgetModelPrivate::insertNode(PageTreeNode *parentNode, int row, UxPageWidgetItem *item)
{
    Q_Q(UxPageWidgetModel);
    adopt(item);
    // Has to come before the vector changes. Inserting at row 1 among three pages announces rows 1
    // to 1, and the pages at rows 1 and 2 move to 2 and 3.
    q->beginInsertRows(indexOf(parentNode), row, row);
    parentNode->children.insert(parentNode->children.begin() + row, std::make_unique<PageTreeNode>(item, parentNode));
    q->endInsertRows();
    announceLayoutChange();
}

// Views rely on a layout change after every mutation. It comes after the row signals, never
// around them: a row change nested in a layout change breaks proxy models and model checkers.
void UxPageWidgetModelPrivate::announceLayoutChange()
{
    Q_Q(UxPageWidgetModel);
    Q_EMIT q->layoutAboutToBeChanged();
    Q_EMIT q->layoutChanged();
}

// Learns the page from sender(), so it has to run as a slot of the page's signal; without such a
// sender it returns. A page that is no longer in the tree gives an invalid index and is not
// reported.
void UxPageWidgetModelPrivate::_k_itemChanged()
{
    Q_Q(UxPageWidgetModel);
    auto *item = qobject_cast<UxPageWidgetItem *>(q->sender());
    if (!item)
        return;
    const QModelIndex index = q->index(item);
    if (index.isValid())
        Q_EMIT q->dataChanged(index, index);
}

void UxPageWidgetModelPrivate::_k_itemToggled(bool checked)
{
    Q_Q(UxPageWidgetModel);
    if (auto *item = qobject_cast<UxPageWidgetItem *>(q->sender()))
        Q_EMIT q->toggled(item, checked);
}

UxPageWidgetModel::UxPageWidgetModel(QObject *parent)
    : UxPageModel(*new UxPageWidgetModelPrivate(this), parent)
{
    // Registered by name so that page pointers can travel through queued connections.
    qRegisterMetaType<UxPageWidgetItem *>("UxPageWidgetItem*");
}

UxPageWidgetModel::~UxPageWidgetModel() = default;

UxPageWidgetItem *UxPageWidgetModel::addPage(QWidget *widget, const QString &name)
{
    auto *item = new UxPageWidgetItem(widget, name);
    addPage(item);
    return item;
}

void UxPageWidgetModel::addPage(UxPageWidgetItem *item)
{
    Q_D(UxPageWidgetModel);
    if (!item) {
        qCDebug(tandrilLog, "Invalid UxPageWidgetItem passed!");
        return;
    }
    // The current child count is the row just past the last page, so the new page is appended.
    d->insertNode(d->root.get(), int(d->root->children.size()), item);
}

UxPageWidgetItem *UxPageWidgetModel::insertPage(UxPageWidgetItem *before, QWidget *widget, const QString &name)
{
    auto *item = new UxPageWidgetItem(widget, name);
    insertPage(before, item);
    return item;
}

void UxPageWidgetModel::insertPage(UxPageWidgetItem *before, UxPageWidgetItem *item)
{
    Q_D(UxPageWidgetModel);
    // A null page is not looked up: find() would return the root, whose parent is null, and
    // insertNode() needs a real parent.
    PageTreeNode *beforeNode = before ? d->root->find(before) : nullptr;
    if (!beforeNode || !item) {
        qCDebug(tandrilLog, "Invalid UxPageWidgetItem passed!");
        return;
    }
    d->insertNode(beforeNode->parent, beforeNode->row(), item);
}

UxPageWidgetItem *UxPageWidgetModel::addSubPage(UxPageWidgetItem *parent, QWidget *widget, const QString &name)
{
    auto *item = new UxPageWidgetItem(widget, name);
    addSubPage(parent, item);
    return item;
}

void UxPageWidgetModel::addSubPage(UxPageWidgetItem *parent, UxPageWidgetItem *item)
{
    Q_D(UxPageWidgetModel);
    // A null parent finds the root, whose item is null: a top-level page.
    PageTreeNode *parentNode = d->root->find(parent);
    if (!parentNode || !item) {
        qCDebug(tandrilLog, "Invalid UxPageWidgetItem passed!");
        return;
    }
    d->insertNode(parentNode, int(parentNode->children.size()), item);
}

void UxPageWidgetModel::removePage(UxPageWidgetItem *item)
{
    Q_D(UxPageWidgetModel);
    if (!item)
        return;
    PageTreeNode *node = d->root->find(item);
    if (!node) {
        qCDebug(tandrilLog, "Invalid UxPageWidgetItem passed!");
        return;
    }
    // Disconnected first, so that nothing this page emits while it is removed or destroyed reaches
    // the model.
    QObject::disconnect(item, SIGNAL(changed()), this, SLOT(_k_itemChanged()));
    QObject::disconnect(item, SIGNAL(toggled(bool)), this, SLOT(_k_itemToggled(bool)));

    PageTreeNode *parentNode = node->parent;
    const int row = node->row();
    beginRemoveRows(d->indexOf(parentNode), row, row);
    // Moved out before erase(), which would otherwise destroy the page and its sub-pages in the
    // middle of the removal signals.
    std::unique_ptr<PageTreeNode> taken = std::move(parentNode->children[size_t(row)]);
    parentNode->children.erase(parentNode->children.begin() + row);
    // The page change that the removal caused is reported from endRemoveRows(); its slot may
    // delete the model.
    QPointer<UxPageWidgetModel> guard(this);
    endRemoveRows();
    // The pages and their widgets die once the model is consistent again, so that whatever
    // reacts to a widget's destruction sees the model without them.
    taken.reset();
    // The removed node is a local and can be released even if the model is gone, but d must not be
    // used then.
    if (guard)
        d->announceLayoutChange();
}

UxPageWidgetItem *UxPageWidgetModel::item(const QModelIndex &index) const
{
    if (!index.isValid())
        return nullptr;
    return static_cast<PageTreeNode *>(index.internalPointer())->item;
}

QModelIndex UxPageWidgetModel::index(const UxPageWidgetItem *item) const
{
    Q_D(const UxPageWidgetModel);
    if (!item)
        return QModelIndex();
    return d->indexOf(d->root->find(item));
}

int UxPageWidgetModel::columnCount(const QModelIndex &) const
{
    return 1;
}

int UxPageWidgetModel::rowCount(const QModelIndex &parent) const
{
    Q_D(const UxPageWidgetModel);
    return int(d->nodeOf(parent)->children.size());
}

QModelIndex UxPageWidgetModel::index(int row, int column, const QModelIndex &parent) const
{
    Q_D(const UxPageWidgetModel);
    const PageTreeNode *parentNode = d->nodeOf(parent);
    // The cast also rejects negative rows: -1 becomes the largest size_t value, which is beyond
    // any child count.
    if (size_t(row) >= parentNode->children.size())
        return QModelIndex();
    PageTreeNode *child = parentNode->children[size_t(row)].get();
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex UxPageWidgetModel::parent(const QModelIndex &index) const
{
    Q_D(const UxPageWidgetModel);
    if (!index.isValid())
        return QModelIndex();
    // A top-level page has the root as its parent node, which indexOf() turns into the invalid
    // index.
    return d->indexOf(static_cast<PageTreeNode *>(index.internalPointer())->parent);
}

QVariant UxPageWidgetModel::data(const QModelIndex &index, int role) const
{
    const UxPageWidgetItem *page = item(index);
    if (!page)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return page->name();
    case Qt::DecorationRole:
        return page->icon();
    case Qt::CheckStateRole:
        // No value rather than Unchecked, so that views draw no check box for the page.
        if (!page->isCheckable())
            return QVariant();
        return int(page->isChecked() ? Qt::Checked : Qt::Unchecked);
    case HeaderRole:
        return page->header();
    case WidgetRole:
        return QVariant::fromValue(page->widget());
    case HeaderVisibleRole:
        return page->isHeaderVisible();
    default:
        return QVariant();
    }
}

// Accepts only the check state of checkable pages. Anything other than Qt::Checked,
// PartiallyChecked included, unchecks the page.
bool UxPageWidgetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    UxPageWidgetItem *page = item(index);
    if (role != Qt::CheckStateRole || !page || !page->isCheckable())
        return false;
    // The item's toggled() and changed() carry the change to the model's signals.
    page->setChecked(value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags UxPageWidgetModel::flags(const QModelIndex &index) const
{
    const UxPageWidgetItem *page = item(index);
    if (!page)
        return Qt::NoItemFlags;
    // The flags depend on the page alone; a disabled parent page does not disable its sub-pages
    // here.
    Qt::ItemFlags result = Qt::ItemIsSelectable;
    if (page->isCheckable())
        result |= Qt::ItemIsUserCheckable;
    if (page->isEnabled())
        result |= Qt::ItemIsEnabled;
    return result;
}

#include "moc_uxpagewidgetmodel.cpp"
