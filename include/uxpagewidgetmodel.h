#pragma once

#include <tandril_export.h>

#include <uxpagemodel.h>

class QWidget;
class UxPageWidgetItem;
class UxPageWidgetModelPrivate;

/**
 * A tree of UxPageWidgetItem pages and sub-pages with one column. The model owns every page
 * added to it; removing a page deletes it, its widget and all its sub-pages.
 *
 * @code
 * auto *model = new UxPageWidgetModel(this);
 * UxPageWidgetItem *network = model->addPage(new NetworkPage, tr("Network"));
 * model->addSubPage(network, new ProxyPage, tr("Proxy"));
 * @endcode
 */
class TANDRIL_EXPORT UxPageWidgetModel : public UxPageModel
{
    Q_OBJECT

public:
    /// An empty model.
    explicit UxPageWidgetModel(QObject *parent = nullptr);
    /// Destroys the model with every page and page widget.
    ~UxPageWidgetModel() override;

    using QObject::parent;

    /// Appends a new top-level page showing widget under name, and returns it.
    UxPageWidgetItem *addPage(QWidget *widget, const QString &name);
    /// Appends the page (taken over) at the top level.
    void addPage(UxPageWidgetItem *item);

    /// Inserts in front of before, among its siblings. An unknown or null before is refused and
    /// the item stays with the caller; the first form returns the new item in either case.
    UxPageWidgetItem *insertPage(UxPageWidgetItem *before, QWidget *widget, const QString &name);
    /// Inserts the page (taken over unless refused) in front of before.
    void insertPage(UxPageWidgetItem *before, UxPageWidgetItem *item);

    /// Appends as last child of parent; a null parent appends a top-level page.
    UxPageWidgetItem *addSubPage(UxPageWidgetItem *parent, QWidget *widget, const QString &name);
    /// Appends the page (taken over) as last child of parent.
    void addSubPage(UxPageWidgetItem *parent, UxPageWidgetItem *item);

    /// Removes and deletes the page and its sub-pages. Null is ignored.
    void removePage(UxPageWidgetItem *item);

    /// The page of that index; null for an invalid index.
    UxPageWidgetItem *item(const QModelIndex &index) const;
    /// The index of the page; invalid for null or a page of another model.
    QModelIndex index(const UxPageWidgetItem *item) const;

    /// Always 1.
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    /// The number of sub-pages of parent (of top-level pages for an invalid parent).
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    /// The index of the sub-page in that row of parent.
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    /// The index of the page's parent page, invalid for a top-level page.
    QModelIndex parent(const QModelIndex &index) const override;
    /// Name, icon, check state, header, widget and header visibility of the page.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    /// Sets the check state of a checkable page (Qt::CheckStateRole); other roles are refused.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    /// Selectable; enabled when the page is; user-checkable when the page is checkable.
    Qt::ItemFlags flags(const QModelIndex &index) const override;

Q_SIGNALS:
    /// The check box of a checkable page was ticked or cleared.
    void toggled(UxPageWidgetItem *page, bool checked);

private:
    Q_DECLARE_PRIVATE(UxPageWidgetModel)
    Q_PRIVATE_SLOT(d_func(), void _k_itemChanged())
    Q_PRIVATE_SLOT(d_func(), void _k_itemToggled(bool))
};
