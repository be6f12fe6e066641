#pragma once

#include <tandril_export.h>

#include <QModelIndex>
#include <QWidget>

#include <memory>

class QAbstractItemDelegate;
class QAbstractItemModel;
class QAbstractItemView;
class UxPageViewPrivate;

/**
 * Shows a page model: a navigation (list, tree, tabs or nothing), a header above the page, the
 * widget of the selected page, an optional footer and, for lists and trees, a search field
 * that filters the pages by their names and contents. Screen readers find the navigation
 * entries named by the page names, the current one selected.
 *
 * @code
 * auto *model = new UxPageWidgetModel(this);
 * model->addPage(new GeneralPage, tr("General"));
 * auto *view = new UxPageView(this);
 * view->setFaceType(UxPageView::List);
 * view->setModel(model);
 * @endcode
 */
class TANDRIL_EXPORT UxPageView : public QWidget
{
    Q_OBJECT
    /// How the pages are navigated; Auto by default.
    Q_PROPERTY(FaceType faceType READ faceType WRITE setFaceType)
    /// The widget above the page; the built-in title widget by default.
    Q_PROPERTY(QWidget *pageHeader READ pageHeader WRITE setPageHeader)
    /// The widget below the page; none by default.
    Q_PROPERTY(QWidget *pageFooter READ pageFooter WRITE setPageFooter)

public:
    /// How the pages are navigated.
    enum FaceType {
        Auto = 0, ///< Plain, List or Tree, from the shape of the model
        Plain = 1, ///< no navigation, only the current page
        List = 2, ///< large icons with the name below
        Tree = 3, ///< names with sub-pages
        Tabbed = 4, ///< one tab per top-level page
        FlatList = 5, ///< icon beside the name, fixed width
    };
    Q_ENUM(FaceType)

    /// A view without model, face Auto.
    explicit UxPageView(QWidget *parent = nullptr);
    /// Destroys the view; the model is left alone.
    ~UxPageView() override;

    /// The model is not owned; normally a UxPageModel. Null shows no pages.
    void setModel(QAbstractItemModel *model);
    /// The model shown, or null.
    QAbstractItemModel *model() const;

    /// Rebuilds the navigation on every call; Auto stays Auto when read back.
    void setFaceType(FaceType faceType);
    /// The face as set.
    FaceType faceType() const;

    /// Selects the page of that index in the navigation and shows it.
    void setCurrentPage(const QModelIndex &index);
    /// The index of the page shown, invalid when there is none.
    QModelIndex currentPage() const;

    /// Applies to the current navigation only: a rebuild creates a view with its own delegate.
    void setItemDelegate(QAbstractItemDelegate *delegate);
    /// The current navigation's delegate, or null when there is no navigation view.
    QAbstractItemDelegate *itemDelegate() const;

    /// Shown when the current page has no widget; the view takes ownership.
    void setDefaultWidget(QWidget *widget);

    /// The application's header (not owned), or the built-in title widget when none is set.
    void setPageHeader(QWidget *header);
    /// The header shown above the page.
    QWidget *pageHeader() const;

    /// Placed below the page with margins of 4 (not owned); null removes it.
    void setPageFooter(QWidget *footer);
    /// The footer, or null.
    QWidget *pageFooter() const;

Q_SIGNALS:
    /**
     * Another page became current, by the user or by setCurrentPage(); previous is invalid when that page was removed. It is emitted once the change is complete: after
     * setCurrentPage() or next() has returned, after the navigation's own event handler is done
     * (a click, a key), after a page removal has finished, and for the tabbed face from the event
     * loop; several changes in one such step are reported once. A slot may delete the dialog
     * or remove pages. If the application changes the page through the navigation's selection
     * model itself, or deletes the dialog from a slot connected directly to a Qt widget's signal
     * inside a page, it must use deleteLater().
     */
    void currentPageChanged(const QModelIndex &current, const QModelIndex &previous);

protected:
    /// Creates the navigation view of the current face; derived classes may supply their own.
    virtual QAbstractItemView *createView();
    /// Whether the header is shown above the page: never for the Tabbed face, otherwise when
    /// there is an application header or a page title to show.
    virtual bool showPageHeader() const;
    /// Where the navigation sits: on top for the Tabbed and Plain faces, left otherwise.
    virtual Qt::Alignment viewPosition() const;

    /// For derived classes that share the private object.
    UxPageView(UxPageViewPrivate &dd, QWidget *parent);
    /// The private object, shared with derived classes.
    const std::unique_ptr<UxPageViewPrivate> d_ptr;

private:
    Q_DECLARE_PRIVATE(UxPageView)
};
