#pragma once

#include <tandril_export.h>

#include <QModelIndex>
#include <QWidget>

#include <memory>

class QAbstractItemDelegate;
class QAbstractItemModel;
class QAbstractItemView;
class UxPageViewPrivate;

// Shows a page model: a navigation (list, tree, tabs or nothing), a header above the page, the
// widget of the selected page, an optional footer and, for lists and trees, a search field
// that filters the pages by their names and contents.
class TANDRIL_EXPORT UxPageView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(FaceType faceType READ faceType WRITE setFaceType)
    Q_PROPERTY(QWidget *pageHeader READ pageHeader WRITE setPageHeader)
    Q_PROPERTY(QWidget *pageFooter READ pageFooter WRITE setPageFooter)

public:
    enum FaceType {
        Auto = 0, // Plain, List or Tree, from the shape of the model
        Plain = 1, // no navigation, only the current page
        List = 2, // large icons with the name below
        Tree = 3, // names with sub-pages
        Tabbed = 4, // one tab per top-level page
        FlatList = 5, // icon beside the name, fixed width
    };
    Q_ENUM(FaceType)

    explicit UxPageView(QWidget *parent = nullptr);
    ~UxPageView() override;

    // The model is not owned; normally a UxPageModel.
    void setModel(QAbstractItemModel *model);
    QAbstractItemModel *model() const;

    // Rebuilds the navigation on every call; Auto stays Auto when read back.
    void setFaceType(FaceType faceType);
    FaceType faceType() const;

    void setCurrentPage(const QModelIndex &index);
    QModelIndex currentPage() const;

    // Applies to the current navigation only: a rebuild creates a view with its own delegate.
    void setItemDelegate(QAbstractItemDelegate *delegate);
    QAbstractItemDelegate *itemDelegate() const;

    // Shown when the current page has no widget; the view takes ownership.
    void setDefaultWidget(QWidget *widget);

    // The application's header (not owned), or the built-in title widget when none is set.
    void setPageHeader(QWidget *header);
    QWidget *pageHeader() const;

    // Placed below the page with margins of 4 (not owned).
    void setPageFooter(QWidget *footer);
    QWidget *pageFooter() const;

Q_SIGNALS:
    void currentPageChanged(const QModelIndex &current, const QModelIndex &previous);

protected:
    virtual QAbstractItemView *createView();
    virtual bool showPageHeader() const;
    virtual Qt::Alignment viewPosition() const;

    UxPageView(UxPageViewPrivate &dd, QWidget *parent);
    const std::unique_ptr<UxPageViewPrivate> d_ptr;

private:
    Q_DECLARE_PRIVATE(UxPageView)
};
