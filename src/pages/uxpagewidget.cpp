/*
 * Lets callers work with page items where the base view uses model indexes. The constructor
 * installs a page model, and the calls that add, insert or remove pages go to it. Selection is
 * translated both ways: items become indexes for the base class, and its page change signal is
 * emitted again with items.
 */
#include "uxpagewidget.h"
#include "uxpagewidget_p.h"

#include "uxpagewidgetitem.h"

#include <QPointer>

UxPageWidget::UxPageWidget(QWidget *parent)
    : UxPageView(*new UxPageWidgetPrivate(this), parent)
{
    connect(this, &UxPageView::currentPageChanged, this,
            [this](const QModelIndex &current, const QModelIndex &previous) {
                if (UxPageWidgetModel *pages = d_func()->pageModel())
                    Q_EMIT currentPageChanged(pages->item(current), pages->item(previous));
            });

    auto *model = new UxPageWidgetModel(this);
    setModel(model);
    connect(model, &UxPageWidgetModel::toggled, this, &UxPageWidget::pageToggled);
}

UxPageWidget::~UxPageWidget() = default;

UxPageWidgetItem *UxPageWidget::addPage(QWidget *widget, const QString &name)
{
    UxPageWidgetModel *pages = d_func()->pageModel();
    return pages ? pages->addPage(widget, name) : nullptr;
}

void UxPageWidget::addPage(UxPageWidgetItem *item)
{
    if (UxPageWidgetModel *pages = d_func()->pageModel())
        pages->addPage(item);
}

UxPageWidgetItem *UxPageWidget::insertPage(UxPageWidgetItem *before, QWidget *widget, const QString &name)
{
    UxPageWidgetModel *pages = d_func()->pageModel();
    return pages ? pages->insertPage(before, widget, name) : nullptr;
}

void UxPageWidget::insertPage(UxPageWidgetItem *before, UxPageWidgetItem *item)
{
    if (UxPageWidgetModel *pages = d_func()->pageModel())
        pages->insertPage(before, item);
}

UxPageWidgetItem *UxPageWidget::addSubPage(UxPageWidgetItem *parent, QWidget *widget, const QString &name)
{
    UxPageWidgetModel *pages = d_func()->pageModel();
    return pages ? pages->addSubPage(parent, widget, name) : nullptr;
}

void UxPageWidget::addSubPage(UxPageWidgetItem *parent, UxPageWidgetItem *item)
{
    if (UxPageWidgetModel *pages = d_func()->pageModel())
        pages->addSubPage(parent, item);
}

void UxPageWidget::removePage(UxPageWidgetItem *item)
{
    // A slot may delete this widget, so the guard is checked before members are used again.
    QPointer<UxPageWidget> guard(this);
    // Emitted before the removal, so slots run while the model still has the item.
    Q_EMIT pageRemoved(item);
    if (!guard)
        return;
    // A new current page is reported once the model is done with the removal.
    const TessaryPrivate::PageSignalHold hold(this);
    // Removing rows raises the hold count from 1 to 2; rowsRemoved then releases its own at once
    // instead of queueing, and a pending page change goes out as this function returns.
    if (UxPageWidgetModel *pages = d_func()->pageModel())
        pages->removePage(item);
}

void UxPageWidget::setCurrentPage(UxPageWidgetItem *item)
{
    UxPageWidgetModel *pages = d_func()->pageModel();
    const QModelIndex index = pages ? pages->index(item) : QModelIndex();
    // An item without a valid index leaves the current page as it is; selecting an invalid index
    // would clear the selection.
    if (index.isValid())
        UxPageView::setCurrentPage(index);
}

UxPageWidgetItem *UxPageWidget::currentPage() const
{
    UxPageWidgetModel *pages = d_func()->pageModel();
    return pages ? pages->item(UxPageView::currentPage()) : nullptr;
}
