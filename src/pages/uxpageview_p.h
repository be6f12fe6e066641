#pragma once

#include "uxpageview.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>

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
    QList<QPointer<TessaryPrivate::SearchMatchOverlay>> overlays;
};
