#pragma once

#include <tandril_export.h>

#include <uxpagemodel.h>

class QWidget;
class UxPageWidgetItem;
class UxPageWidgetModelPrivate;

// A tree of UxPageWidgetItem pages and sub-pages with one column. The model owns every page
// added to it; removing a page deletes it, its widget and all its sub-pages.
class TANDRIL_EXPORT UxPageWidgetModel : public UxPageModel
{
    Q_OBJECT

public:
    explicit UxPageWidgetModel(QObject *parent = nullptr);
    ~UxPageWidgetModel() override;

    using QObject::parent;

    UxPageWidgetItem *addPage(QWidget *widget, const QString &name);
    void addPage(UxPageWidgetItem *item);

    // Inserts in front of before, among its siblings. An unknown or null before is refused and
    // the item stays with the caller; the first form returns the new item in either case.
    UxPageWidgetItem *insertPage(UxPageWidgetItem *before, QWidget *widget, const QString &name);
    void insertPage(UxPageWidgetItem *before, UxPageWidgetItem *item);

    // Appends as last child of parent; a null parent appends a top-level page.
    UxPageWidgetItem *addSubPage(UxPageWidgetItem *parent, QWidget *widget, const QString &name);
    void addSubPage(UxPageWidgetItem *parent, UxPageWidgetItem *item);

    // Removes and deletes the page and its sub-pages. Null is ignored.
    void removePage(UxPageWidgetItem *item);

    UxPageWidgetItem *item(const QModelIndex &index) const;
    QModelIndex index(const UxPageWidgetItem *item) const;

    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

Q_SIGNALS:
    void toggled(UxPageWidgetItem *page, bool checked);

private:
    Q_DECLARE_PRIVATE(UxPageWidgetModel)
    Q_PRIVATE_SLOT(d_func(), void _k_itemChanged())
    Q_PRIVATE_SLOT(d_func(), void _k_itemToggled(bool))
};
