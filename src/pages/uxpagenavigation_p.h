#pragma once

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QListView>
#include <QPointer>
#include <QTreeView>

class QTabWidget;

// The navigation views of UxPageView, one per face.
namespace TessaryPrivate
{
// Keeps one page selected: requests that would clear the selection without selecting
// something else are ignored.
class SelectionModel : public QItemSelectionModel
{
    Q_OBJECT

public:
    SelectionModel(QAbstractItemModel *model, QObject *parent);

public Q_SLOTS:
    void clear() override;
    void select(const QModelIndex &index, QItemSelectionModel::SelectionFlags command) override;
    void select(const QItemSelection &selection, QItemSelectionModel::SelectionFlags command) override;
};

// No navigation at all: the page view shows the current page only.
class UxPagePlainView : public QAbstractItemView
{
    Q_OBJECT

public:
    explicit UxPagePlainView(QWidget *parent);

    QModelIndex indexAt(const QPoint &point) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QRect visualRect(const QModelIndex &index) const override;

protected:
    bool event(QEvent *event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex &index) const override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags flags) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
};

// The List face (flexible, with large icons) and the FlatList face (300 pixels wide).
class UxPageListView : public QListView
{
    Q_OBJECT

public:
    explicit UxPageListView(QWidget *parent);

    void setModel(QAbstractItemModel *model) override;
    void setFlexible(bool flexible) { m_flexible = flexible; }
    bool isFlexible() const { return m_flexible; }

public Q_SLOTS:
    void updateWidth();

protected:
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QMetaObject::Connection m_layoutConnection;
    bool m_flexible = false;
};

// The Tree face: every page expanded, at least 300 pixels wide.
class UxPageTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit UxPageTreeView(QWidget *parent);

    void setModel(QAbstractItemModel *model) override;

public Q_SLOTS:
    void updateWidth();

protected:
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    QMetaObject::Connection m_layoutConnection;
};

// The Tabbed face: a tab widget with one tab per top-level page that has a widget. The page
// widgets live inside the tabs while the view exists; its destruction hands them back.
class UxPageTabbedView : public QAbstractItemView
{
    Q_OBJECT

public:
    explicit UxPageTabbedView(QWidget *parent);
    ~UxPageTabbedView() override;

    void setModel(QAbstractItemModel *model) override;
    QModelIndex indexAt(const QPoint &point) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QRect visualRect(const QModelIndex &index) const override;
    QSize minimumSizeHint() const override;

    QTabWidget *tabWidget() const { return m_tabWidget; }
    // The model row shown by a tab, -1 for none; and the tab showing a top-level row, -1 for none.
    int rowOfTab(int tab) const;
    int tabOfRow(int row) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex &index) const override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags flags) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;

protected Q_SLOTS:
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private Q_SLOTS:
    void currentPageChanged(int index);
    void layoutChanged();

private:
    struct Tab
    {
        int row;
        QPointer<QWidget> container;
        QPointer<QWidget> page;
    };
    static void detach(const Tab &tab);

    QTabWidget *m_tabWidget = nullptr;
    QList<Tab> m_tabs;
    QMetaObject::Connection m_layoutConnection;
};
}
