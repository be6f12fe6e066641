#include "uxpageview.h"
#include "uxpageview_p.h"

#include "searchmatchoverlay_p.h"
#include "uxpagelistviewdelegate_p.h"
#include "uxpagemodel.h"
#include "uxpagenavigation_p.h"
#include "uxpagestackedwidget_p.h"

#include <uxtitlewidget.h>

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

using namespace TessaryPrivate;

PageSignalHold::PageSignalHold(QWidget *viewOrNavigation)
{
    for (QWidget *widget = viewOrNavigation; widget && !m_d; widget = widget->parentWidget()) {
        if (auto *view = qobject_cast<UxPageView *>(widget))
            m_d = UxPageViewPrivate::get(view);
    }
    if (m_d) {
        m_alive = m_d->lifetime.get();
        ++m_d->pageSignalHolds;
    }
}

PageSignalHold::~PageSignalHold()
{
    if (m_alive)
        m_d->releasePageSignal();
}

UxPageViewPrivate::UxPageViewPrivate(UxPageView *q)
    : q_ptr(q)
{
}

UxPageViewPrivate::~UxPageViewPrivate() = default;

void UxPageViewPrivate::init()
{
    Q_Q(UxPageView);
    layout = new QGridLayout(q);

    stack = new UxPageStackedWidget(q);
    titleWidget = new UxTitleWidget(q);
    titleWidget->setObjectName(QStringLiteral("UxPageView::TitleWidget"));

    separatorLine = new QFrame(q);
    separatorLine->setFrameShape(QFrame::HLine);
    separatorLine->setFixedHeight(1);
    separatorLine->setFrameShadow(QFrame::Sunken);

    layout->addWidget(titleWidget, 1, 1, 1, 2);
    layout->addWidget(separatorLine, 2, 0, 1, 3);
    layout->addWidget(stack, 3, 1);

    defaultWidget = new QWidget(q);
    stack->addWidget(defaultWidget);

    layout->setColumnStretch(1, 1);
    layout->setRowStretch(3, 1);

    searchField = new QLineEdit(q);
    searchTimer = new QTimer(q);
    searchTimer->setInterval(400);
    searchTimer->setSingleShot(true);
    QObject::connect(searchTimer, &QTimer::timeout, q, [this] { runSearch(); });
    q->setFocusProxy(searchField);
    searchField->setPlaceholderText(QCoreApplication::translate("UxPageView", "Search…", "@info:placeholder"));
    searchField->setAccessibleName(QCoreApplication::translate("UxPageView", "Search pages", "@info:accessible"));
    searchField->setClearButtonEnabled(true);
    searchField->addAction(QIcon::fromTheme(QStringLiteral("search")), QLineEdit::LeadingPosition);
    // Restarted on every change: the search runs once typing pauses.
    QObject::connect(searchField, &QLineEdit::textChanged, searchTimer, qOverload<>(&QTimer::start));

    searchBar = new QWidget(q);
    auto *barLayout = new QVBoxLayout(searchBar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->setSpacing(0);
    barLayout->addWidget(searchField);
    searchBar->setObjectName(QStringLiteral("UxPageView::Search"));
    // Placed and shown by the first rebuild that has a searchable navigation.
    searchBar->hide();
}

UxPageView::FaceType UxPageViewPrivate::resolvedFace() const
{
    if (faceType != UxPageView::Auto)
        return faceType;
    if (!model)
        return UxPageView::Plain;
    const int rows = model->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (model->rowCount(model->index(row, 0)) > 0)
            return UxPageView::Tree;
    }
    return rows > 1 ? UxPageView::List : UxPageView::Plain;
}

bool UxPageViewPrivate::isSearchable() const
{
    return qobject_cast<UxPageListView *>(view) || qobject_cast<UxPageTreeView *>(view);
}

void UxPageViewPrivate::retireView(QAbstractItemView *oldView)
{
    if (!oldView)
        return;
    // Deferred: a rebuild can be asked for from inside one of the old view's own event handlers
    // (a page change that adds a page). Until it goes, the old view sees no model, so it
    // neither reacts to the model nor keeps page widgets in tabs.
    layout->removeWidget(oldView);
    oldView->hide();
    oldView->setModel(nullptr);
    oldView->deleteLater();
}

void UxPageViewPrivate::rebuildNavigation()
{
    Q_Q(UxPageView);
    QModelIndex remembered;
    if (view && view->selectionModel()) {
        QObject::disconnect(selectionChangedConnection);
        remembered = view->selectionModel()->currentIndex();
    }

    retireView(view);
    view = q->createView();
    if (view) {
        view->setSelectionBehavior(QAbstractItemView::SelectItems);
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        if (view->accessibleName().isEmpty())
            view->setAccessibleName(QCoreApplication::translate("UxPageView", "Pages", "@info:accessible"));
        if (model)
            view->setModel(model);
    }

    if (view && view->selectionModel()) {
        selectionChangedConnection =
            QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, q,
                             [this](const QItemSelection &selected, const QItemSelection &deselected) {
                                 onNavigationSelection(selected, deselected);
                             });
        if (remembered.isValid() && remembered.model() == model)
            view->selectionModel()->setCurrentIndex(remembered, QItemSelectionModel::Select);
        else if (model)
            view->selectionModel()->setCurrentIndex(model->index(0, 0), QItemSelectionModel::Select);
    }

    // The tabs hold the pages in place of the stack, so their row takes the stack row's
    // stretch; an empty stretched row below them would leave the pages at their minimum height.
    if (faceType == UxPageView::Tabbed) {
        stack->hide();
        layout->removeWidget(stack);
        layout->setRowStretch(2, 1);
        layout->setRowStretch(3, 0);
    } else {
        layout->removeWidget(stack);
        layout->addWidget(stack, 3, 1);
        stack->show();
        layout->setRowStretch(2, 0);
        layout->setRowStretch(3, 1);
    }

    titleWidget->setPalette(QApplication::palette(titleWidget));

    if (isSearchable()) {
        titleWidget->setObjectName(QStringLiteral("UxPageView::TitleWidget"));
        searchBar->show();
        searchBar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        separatorLine->show();
        searchBar->setContentsMargins(4, 3, 4, 3);
        titleWidget->setContentsMargins(5, 4, 4, 2);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
    } else {
        layout->removeWidget(searchBar);
        searchBar->hide();
        titleWidget->setAutoFillBackground(false);
        layout->setSpacing(0);
        separatorLine->hide();
        titleWidget->setObjectName(QStringLiteral("UxPageView::TitleWidgetNonSearchable"));
        const QStyle *style = q->style();
        titleWidget->setContentsMargins(style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, q),
                                        style->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, q),
                                        style->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, q),
                                        style->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, q));
    }

    placeHeader();
    placeNavigation();
    // Shown now rather than when the layout gets round to it, unless the view hid itself.
    if (view && !(view->isHidden() && view->testAttribute(Qt::WA_WState_ExplicitShowHide)))
        view->show();

    // The header was placed by the face alone; the current page decides whether it shows.
    if (view && view->selectionModel() && view->selectionModel()->currentIndex().isValid())
        updateTitle(view->selectionModel()->currentIndex());
}

void UxPageViewPrivate::placeHeader()
{
    Q_Q(UxPageView);
    layout->removeWidget(titleWidget);
    const int columns = faceType == UxPageView::Tabbed ? 1 : 2;
    if (pageHeader) {
        layout->removeWidget(pageHeader);
        pageHeader->setVisible(q->showPageHeader());
        titleWidget->hide();
        layout->addWidget(pageHeader, 1, 1, 1, columns);
    } else {
        titleWidget->setVisible(q->showPageHeader());
        layout->addWidget(titleWidget, 1, 1, 1, columns);
    }
}

void UxPageViewPrivate::placeNavigation()
{
    Q_Q(UxPageView);
    if (!view)
        return;
    const Qt::Alignment position = q->viewPosition();
    if (position & Qt::AlignTop) {
        layout->addWidget(view, 2, 1);
    } else if (position & Qt::AlignRight) {
        layout->removeWidget(searchBar);
        layout->addWidget(searchBar, 1, 2, Qt::AlignVCenter);
        layout->addWidget(view, 3, 2, 3, 1);
    } else if (position & Qt::AlignBottom) {
        layout->addWidget(view, 4, 1);
    } else if (position & Qt::AlignLeft) {
        layout->removeWidget(searchBar);
        layout->addWidget(searchBar, 1, 0, Qt::AlignVCenter);
        layout->addWidget(view, 3, 0, 3, 1);
    }
}

void UxPageViewPrivate::onModelLayoutChanged()
{
    if (!model)
        return;
    if (faceType == UxPageView::Auto)
        rebuildNavigation();

    QSize minimum = stack->size();
    QList<QWidget *> widgets;
    collectPageWidgets(QModelIndex(), widgets);
    for (const QWidget *widget : std::as_const(widgets))
        minimum = minimum.expandedTo(widget->minimumSizeHint());
    stack->setStoredMinimumSize(minimum);

    ensureCurrentPage();
}

void UxPageViewPrivate::collectPageWidgets(const QModelIndex &parent, QList<QWidget *> &widgets) const
{
    const int rows = model->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (QWidget *widget = index.data(UxPageModel::WidgetRole).value<QWidget *>())
            widgets.append(widget);
        collectPageWidgets(index, widgets);
    }
}

void UxPageViewPrivate::ensureCurrentPage()
{
    if (!model || !view || !view->selectionModel())
        return;
    if (!view->selectionModel()->currentIndex().isValid())
        view->selectionModel()->setCurrentIndex(model->index(0, 0), QItemSelectionModel::Select);
}

void UxPageViewPrivate::onModelDataChanged()
{
    if (view && view->selectionModel() && view->selectionModel()->currentIndex().isValid())
        updateTitle(view->selectionModel()->currentIndex());
}

void UxPageViewPrivate::onNavigationSelection(const QItemSelection &selected, const QItemSelection &deselected)
{
    Q_Q(UxPageView);
    if (!model)
        return;
    const QModelIndexList selectedIndexes = selected.indexes();
    if (selectedIndexes.size() != 1)
        return;
    const QModelIndex current = selectedIndexes.first();
    const QModelIndexList deselectedIndexes = deselected.indexes();
    const QModelIndex previous = deselectedIndexes.size() == 1 ? deselectedIndexes.first() : QModelIndex();

    if (faceType != UxPageView::Tabbed) {
        // Page widgets enter the stack the first time their page is selected.
        if (QWidget *widget = current.data(UxPageModel::WidgetRole).value<QWidget *>()) {
            if (stack->indexOf(widget) < 0)
                stack->addWidget(widget);
            stack->setCurrentWidget(widget);
        } else {
            stack->setCurrentWidget(defaultWidget);
        }
        updateTitle(current);
    }

    if (pageSignalHolds > 0) {
        // Several changes under one hold are reported as one, from the first previous page.
        if (!pageChangePending)
            pendingPrevious = previous;
        pendingCurrent = current;
        pageChangePending = true;
        return;
    }
    Q_EMIT q->currentPageChanged(current, previous);
}

void UxPageViewPrivate::releasePageSignal()
{
    Q_Q(UxPageView);
    if (--pageSignalHolds > 0 || !pageChangePending)
        return;
    pageChangePending = false;
    const QModelIndex current = pendingCurrent;
    const QModelIndex previous = pendingPrevious;
    pendingCurrent = QPersistentModelIndex();
    pendingPrevious = QPersistentModelIndex();
    // Nothing of the view is used after the signal: a slot may delete it.
    if (current.isValid() && current != previous)
        Q_EMIT q->currentPageChanged(current, previous);
}

void UxPageViewPrivate::updateTitle(const QModelIndex &index)
{
    Q_Q(UxPageView);
    // Models that do not know the role show their headers.
    const QVariant headerVisible = index.data(UxPageModel::HeaderVisibleRole);
    if (headerVisible.isValid() && !headerVisible.toBool()) {
        titleWidget->hide();
        return;
    }
    QString text = index.data(UxPageModel::HeaderRole).toString();
    if (text.isEmpty())
        text = index.data(Qt::DisplayRole).toString();
    // The title's font is larger than the view's: half the screen in the view's font keeps
    // the title within the screen.
    const QScreen *screen = q->screen();
    const int widest = screen ? screen->availableGeometry().width() / 2 : 1024;
    if (!Qt::mightBeRichText(text))
        text = q->fontMetrics().elidedText(text, Qt::ElideRight, widest);
    titleWidget->setText(text, Qt::AlignLeft | Qt::AlignVCenter);
    // With an application header the title widget is out of the layout and stays hidden.
    titleWidget->setVisible(q->showPageHeader() && !hasPageHeader());
}

void UxPageViewPrivate::disconnectAll()
{
    QObject::disconnect(layoutChangedConnection);
    QObject::disconnect(dataChangedConnection);
    QObject::disconnect(selectionChangedConnection);
    QObject::disconnect(rowsAboutToBeRemovedConnection);
    QObject::disconnect(rowsRemovedConnection);
}

UxPageView::UxPageView(QWidget *parent)
    : UxPageView(*new UxPageViewPrivate(this), parent)
{
}

UxPageView::UxPageView(UxPageViewPrivate &dd, QWidget *parent)
    : QWidget(parent)
    , d_ptr(&dd)
{
    Q_D(UxPageView);
    d->init();
}

UxPageView::~UxPageView()
{
    Q_D(UxPageView);
    // The children outlive the private object; none of their signals may reach it.
    d->disconnectAll();
    d->searchTimer->stop();
}

void UxPageView::setModel(QAbstractItemModel *model)
{
    Q_D(UxPageView);
    if (d->model) {
        disconnect(d->layoutChangedConnection);
        disconnect(d->dataChangedConnection);
        disconnect(d->rowsAboutToBeRemovedConnection);
        disconnect(d->rowsRemovedConnection);
    }
    d->model = model;
    if (model) {
        d->layoutChangedConnection =
            connect(model, &QAbstractItemModel::layoutChanged, this, [d] { d->onModelLayoutChanged(); });
        d->dataChangedConnection =
            connect(model, &QAbstractItemModel::dataChanged, this, [d] { d->onModelDataChanged(); });
        // Removing the current row moves the selection inside beginRemoveRows(); the page
        // change is reported once the rows are gone.
        d->rowsAboutToBeRemovedConnection =
            connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, [d] { ++d->pageSignalHolds; });
        // Not from inside rowsRemoved: the model's other observers have not seen the removal
        // yet. A removal through UxPageWidget holds the signal until it returns; any other
        // reports from the event loop.
        d->rowsRemovedConnection = connect(model, &QAbstractItemModel::rowsRemoved, this, [this, d] {
            if (d->pageSignalHolds > 1)
                d->releasePageSignal();
            else
                QMetaObject::invokeMethod(
                    this, [d] { d->releasePageSignal(); }, Qt::QueuedConnection);
        });
        if (d->view)
            d->view->setModel(model);
    }
    d->rebuildNavigation();
}

QAbstractItemModel *UxPageView::model() const
{
    Q_D(const UxPageView);
    return d->model.data();
}

void UxPageView::setFaceType(FaceType faceType)
{
    Q_D(UxPageView);
    d->faceType = faceType;
    d->rebuildNavigation();
}

UxPageView::FaceType UxPageView::faceType() const
{
    Q_D(const UxPageView);
    return d->faceType;
}

void UxPageView::setCurrentPage(const QModelIndex &index)
{
    Q_D(UxPageView);
    // ClearAndSelect, not SelectCurrent: every model layout change folds the selection made so
    // far into the selection model's fixed part, which SelectCurrent would then keep; the
    // earlier page would stay selected and returning to it would change nothing.
    if (d->view && d->view->selectionModel()) {
        // Reported once the selection model is done with the change.
        const PageSignalHold hold(this);
        d->view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    }
}

QModelIndex UxPageView::currentPage() const
{
    Q_D(const UxPageView);
    if (!d->view || !d->view->selectionModel())
        return QModelIndex();
    return d->view->selectionModel()->currentIndex();
}

void UxPageView::setItemDelegate(QAbstractItemDelegate *delegate)
{
    Q_D(UxPageView);
    if (d->view)
        d->view->setItemDelegate(delegate);
}

QAbstractItemDelegate *UxPageView::itemDelegate() const
{
    Q_D(const UxPageView);
    return d->view ? d->view->itemDelegate() : nullptr;
}

void UxPageView::setDefaultWidget(QWidget *widget)
{
    Q_D(UxPageView);
    const bool wasShown = d->stack->currentWidget() == d->defaultWidget;
    d->stack->removeWidget(d->defaultWidget);
    delete d->defaultWidget;
    // The stack always needs a widget to show for pages without one.
    d->defaultWidget = widget ? widget : new QWidget(this);
    d->stack->addWidget(d->defaultWidget);
    if (wasShown)
        d->stack->setCurrentWidget(d->defaultWidget);
}

void UxPageView::setPageHeader(QWidget *header)
{
    Q_D(UxPageView);
    if (header == d->pageHeader)
        return;
    if (d->pageHeader) {
        d->layout->removeWidget(d->pageHeader);
        // Out of the layout it would stay drawn where it was.
        if (d->pageHeader->parentWidget() == this)
            d->pageHeader->hide();
    }
    d->layout->removeWidget(d->titleWidget);
    d->pageHeader = header;
    if (header) {
        d->titleWidget->hide();
        d->layout->addWidget(header, 1, 1, 1, 2);
        header->setVisible(showPageHeader());
    } else {
        d->layout->addWidget(d->titleWidget, 1, 1, 1, 2);
        d->titleWidget->setVisible(showPageHeader());
    }
}

QWidget *UxPageView::pageHeader() const
{
    Q_D(const UxPageView);
    if (d->pageHeader)
        return d->pageHeader.data();
    return d->titleWidget;
}

void UxPageView::setPageFooter(QWidget *footer)
{
    Q_D(UxPageView);
    if (footer == d->pageFooter)
        return;
    if (d->pageFooter) {
        d->layout->removeWidget(d->pageFooter);
        if (d->pageFooter->parentWidget() == this)
            d->pageFooter->hide();
    }
    d->pageFooter = footer;
    if (footer) {
        footer->setContentsMargins(4, 4, 4, 4);
        d->layout->addWidget(footer, 4, 1);
        footer->show();
    }
}

QWidget *UxPageView::pageFooter() const
{
    Q_D(const UxPageView);
    return d->pageFooter.data();
}

QAbstractItemView *UxPageView::createView()
{
    Q_D(UxPageView);
    switch (d->resolvedFace()) {
    case Plain:
        return new UxPagePlainView(this);
    case List: {
        auto *listView = new UxPageListView(this);
        // Parented to its view: a rebuild replaces both.
        listView->setItemDelegate(new UxPageListViewDelegate(listView));
        listView->setFlexible(true);
        return listView;
    }
    case Tree:
        return new UxPageTreeView(this);
    case Tabbed:
        return new UxPageTabbedView(this);
    case FlatList:
        return new UxPageListView(this);
    case Auto:
        break;
    }
    return nullptr;
}

bool UxPageView::showPageHeader() const
{
    Q_D(const UxPageView);
    if (d->resolvedFace() == Tabbed)
        return false;
    return d->hasPageHeader() || !d->titleWidget->text().isEmpty();
}

Qt::Alignment UxPageView::viewPosition() const
{
    Q_D(const UxPageView);
    const FaceType face = d->resolvedFace();
    if (face == Tabbed || face == Plain)
        return Qt::AlignTop;
    return Qt::AlignLeft;
}
