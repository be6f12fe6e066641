#pragma once

#include <tandril_export.h>

#include <uxpageview.h>

class UxPageWidgetItem;
class UxPageWidgetModel;
class UxPageWidgetPrivate;

/**
 * A page view with its own UxPageWidgetModel, managed in pages instead of model indexes.
 *
 * @code
 * auto *pages = new UxPageWidget(this);
 * UxPageWidgetItem *general = pages->addPage(new GeneralPage, tr("General"));
 * general->setIcon(QIcon::fromTheme(QStringLiteral("configure")));
 * pages->setCurrentPage(general);
 * @endcode
 */
class TANDRIL_EXPORT UxPageWidget : public UxPageView
{
    Q_OBJECT

public:
    /// A page widget without pages.
    explicit UxPageWidget(QWidget *parent = nullptr);
    /// Destroys the page widget, its pages and their widgets.
    ~UxPageWidget() override;

    /// Adds a top-level page showing widget under name, and returns it.
    UxPageWidgetItem *addPage(QWidget *widget, const QString &name);
    /// Adds the page (taken over) at the top level.
    void addPage(UxPageWidgetItem *item);
    /// Inserts a new page in front of before, as UxPageWidgetModel::insertPage() does.
    UxPageWidgetItem *insertPage(UxPageWidgetItem *before, QWidget *widget, const QString &name);
    /// Inserts the page in front of before, as UxPageWidgetModel::insertPage() does.
    void insertPage(UxPageWidgetItem *before, UxPageWidgetItem *item);
    /// Adds a new sub-page of parent and returns it.
    UxPageWidgetItem *addSubPage(UxPageWidgetItem *parent, QWidget *widget, const QString &name);
    /// Adds the page as last sub-page of parent (taken over).
    void addSubPage(UxPageWidgetItem *parent, UxPageWidgetItem *item);
    /// Emits pageRemoved() (for any argument) while the page still exists, then removes it.
    void removePage(UxPageWidgetItem *item);

    /// Unknown items are ignored.
    void setCurrentPage(UxPageWidgetItem *item);
    /// The page shown, or null.
    UxPageWidgetItem *currentPage() const;

Q_SIGNALS:
    /**
     * Another page became current; before is the page shown until now (null when it was removed). It is emitted once the change is complete: after
     * setCurrentPage() or next() has returned, after the navigation's own event handler is done
     * (a click, a key), after a page removal has finished, and for the tabbed face from the event
     * loop; several changes in one such step are reported once. A slot may delete the dialog
     * or remove pages. If the application changes the page through the navigation's selection
     * model itself, or deletes the dialog from a slot connected directly to a Qt widget's signal
     * inside a page, it must use deleteLater().
     */
    void currentPageChanged(UxPageWidgetItem *current, UxPageWidgetItem *before);
    /// The check box of a checkable page was ticked or cleared.
    void pageToggled(UxPageWidgetItem *page, bool checked);
    /// removePage() is about to remove the page.
    void pageRemoved(UxPageWidgetItem *page);

private:
    Q_DECLARE_PRIVATE(UxPageWidget)
};
