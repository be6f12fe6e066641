#pragma once

#include <tandril_export.h>

#include <QDialog>
#include <QDialogButtonBox>

#include <memory>

class QAbstractButton;
class QPushButton;
class UxPageDialogPrivate;
class UxPageWidget;
class UxPageWidgetItem;

/**
 * A dialog of pages: a UxPageWidget with a button box (OK and Cancel by default) below the pages.
 *
 * @code
 * UxPageDialog dialog(this);
 * dialog.setFaceType(UxPageDialog::List);
 * dialog.addPage(new GeneralPage, tr("General"));
 * dialog.addPage(new NetworkPage, tr("Network"));
 * dialog.exec();
 * @endcode
 */
class TANDRIL_EXPORT UxPageDialog : public QDialog
{
    Q_OBJECT

public:
    /// The same values as UxPageView::FaceType.
    enum FaceType {
        Auto = 0, ///< UxPageView::Auto
        Plain = 1, ///< UxPageView::Plain
        List = 2, ///< UxPageView::List
        Tree = 3, ///< UxPageView::Tree
        Tabbed = 4, ///< UxPageView::Tabbed
        FlatList = 5, ///< UxPageView::FlatList
    };
    Q_ENUM(FaceType)

    /// A dialog without pages, with OK and Cancel.
    explicit UxPageDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    /// Destroys the dialog with its pages.
    ~UxPageDialog() override;

    /// Sets how the pages are navigated.
    void setFaceType(FaceType faceType);

    /// @name Pages, as in UxPageWidget
    /// @{

    /// Adds a top-level page showing widget under name, and returns it.
    UxPageWidgetItem *addPage(QWidget *widget, const QString &name);
    /// Adds the page (taken over) at the top level.
    void addPage(UxPageWidgetItem *item);
    /// Inserts a new page in front of before and returns it.
    UxPageWidgetItem *insertPage(UxPageWidgetItem *before, QWidget *widget, const QString &name);
    /// Inserts the page in front of before.
    void insertPage(UxPageWidgetItem *before, UxPageWidgetItem *item);
    /// Adds a new sub-page of parent and returns it.
    UxPageWidgetItem *addSubPage(UxPageWidgetItem *parent, QWidget *widget, const QString &name);
    /// Adds the page as last sub-page of parent.
    void addSubPage(UxPageWidgetItem *parent, UxPageWidgetItem *item);
    /// Removes and deletes the page; pageRemoved() comes first.
    void removePage(UxPageWidgetItem *item);
    /// Shows the page; unknown pages are ignored.
    void setCurrentPage(UxPageWidgetItem *item);
    /// The page shown, or null.
    UxPageWidgetItem *currentPage() const;
    /// @}

    /// Replaces the buttons of the button box by these standard buttons.
    void setStandardButtons(QDialogButtonBox::StandardButtons buttons);
    /// The button box's button of that kind, or null.
    QPushButton *button(QDialogButtonBox::StandardButton which) const;
    /// Adds the button to the button box in the action role.
    void addActionButton(QAbstractButton *button);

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
    /// A page is about to be removed.
    void pageRemoved(UxPageWidgetItem *page);

protected:
    /// Uses the given page widget, which becomes the dialog's child.
    UxPageDialog(UxPageWidget *widget, QWidget *parent, Qt::WindowFlags flags = {});
    /// For derived classes that share the private object.
    UxPageDialog(UxPageDialogPrivate &dd, UxPageWidget *widget, QWidget *parent, Qt::WindowFlags flags = {});

    /// The page widget.
    UxPageWidget *pageWidget();
    /// The page widget.
    const UxPageWidget *pageWidget() const;
    /// Deletes the previous page widget; the button box moves to the new one.
    void setPageWidget(UxPageWidget *widget);

    /// The button box.
    QDialogButtonBox *buttonBox();
    /// The button box.
    const QDialogButtonBox *buttonBox() const;
    /// Deletes the previous button box.
    void setButtonBox(QDialogButtonBox *box);

    /// The private object, shared with derived classes.
    const std::unique_ptr<UxPageDialogPrivate> d_ptr;

private:
    Q_DECLARE_PRIVATE(UxPageDialog)
};
