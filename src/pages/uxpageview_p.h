#pragma once

#include "uxpageview.h"

#include <QList>
#include <QMetaObject>
#include <QPersistentModelIndex>
#include <QPointer>

#include <memory>

class QAbstractItemModel;
class QAbstractItemView;
class QFrame;
class QGridLayout;
class QItemSelection;
class QLineEdit;
class QTimer;
class UxPageWidgetItem;
class UxTitleWidget;

namespace TessaryPrivate
{
class UxPageStackedWidget;
class SearchMatchOverlay;
}

namespace TessaryPrivate
{
// Holds back currentPageChanged of the page view that owns a navigation view (or of the page
// view itself) for the lifetime of the object; the signal follows when the last hold ends.
class PageSignalHold
{
public:
    explicit PageSignalHold(QWidget *viewOrNavigation);
    ~PageSignalHold();
    PageSignalHold(const PageSignalHold &) = delete;
    PageSignalHold &operator=(const PageSignalHold &) = delete;

private:
    UxPageViewPrivate *m_d = nullptr;
    QPointer<QObject> m_alive;
};
}

// Shared by UxPageView and UxPageWidget (whose private class derives from this one).
class UxPageViewPrivate
{
    Q_DECLARE_PUBLIC(UxPageView)

public:
    explicit UxPageViewPrivate(UxPageView *q);
    virtual ~UxPageViewPrivate();

    void init();
    UxPageView::FaceType resolvedFace() const;
    bool isSearchable() const;
    bool hasPageHeader() const { return !pageHeader.isNull(); }

    void rebuildNavigation();
    void retireView(QAbstractItemView *oldView);
    void placeHeader();
    void placeNavigation();

    void onModelLayoutChanged();
    void onModelDataChanged();
    void onNavigationSelection(const QItemSelection &selected, const QItemSelection &deselected);
    void updateTitle(const QModelIndex &index);
    void ensureCurrentPage();
    void collectPageWidgets(const QModelIndex &parent, QList<QWidget *> &widgets) const;
    void disconnectAll();
    void releasePageSignal();
    static UxPageViewPrivate *get(UxPageView *view) { return view->d_func(); }

    // Page search (uxpagesearch.cpp).
    void runSearch();
    QList<UxPageWidgetItem *> allPages() const;
    void clearOverlays();

    UxPageView *const q_ptr;
    QPointer<QAbstractItemModel> model;
    UxPageView::FaceType faceType = UxPageView::Auto;
    QGridLayout *layout = nullptr;
    TessaryPrivate::UxPageStackedWidget *stack = nullptr;
    UxTitleWidget *titleWidget = nullptr;
    QWidget *defaultWidget = nullptr;
    QWidget *searchBar = nullptr;
    QLineEdit *searchField = nullptr;
    QFrame *separatorLine = nullptr;
    QTimer *searchTimer = nullptr;
    QAbstractItemView *view = nullptr;
    QPointer<QWidget> pageHeader;
    QPointer<QWidget> pageFooter;
    QMetaObject::Connection layoutChangedConnection;
    QMetaObject::Connection dataChangedConnection;
    QMetaObject::Connection selectionChangedConnection;
    QMetaObject::Connection rowsAboutToBeRemovedConnection;
    QMetaObject::Connection rowsRemovedConnection;
    // currentPageChanged waits while the selection model, the model or a navigation view's event
    // handler is still at work, so that a slot may delete the view (or remove pages) safely.
    int pageSignalHolds = 0;
    bool pageChangePending = false;
    QPersistentModelIndex pendingCurrent;
    QPersistentModelIndex pendingPrevious;
    // Goes with this object, before the view's children: a hold that ends while the view is
    // being destroyed finds it gone.
    const std::unique_ptr<QObject> lifetime = std::make_unique<QObject>();
    QList<QPointer<TessaryPrivate::SearchMatchOverlay>> overlays;
};
