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

// A dialog of pages: a UxPageWidget with a button box (OK and Cancel by default) below the pages.
class TANDRIL_EXPORT UxPageDialog : public QDialog
{
    Q_OBJECT

public:
    // The same values as UxPageView::FaceType.
    enum FaceType {
        Auto = 0,
        Plain = 1,
        List = 2,
        Tree = 3,
        Tabbed = 4,
        FlatList = 5,
    };
    Q_ENUM(FaceType)

    explicit UxPageDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~UxPageDialog() override;

    void setFaceType(FaceType faceType);

    UxPageWidgetItem *addPage(QWidget *widget, const QString &name);
    void addPage(UxPageWidgetItem *item);
    UxPageWidgetItem *insertPage(UxPageWidgetItem *before, QWidget *widget, const QString &name);
    void insertPage(UxPageWidgetItem *before, UxPageWidgetItem *item);
    UxPageWidgetItem *addSubPage(UxPageWidgetItem *parent, QWidget *widget, const QString &name);
    void addSubPage(UxPageWidgetItem *parent, UxPageWidgetItem *item);
    void removePage(UxPageWidgetItem *item);
    void setCurrentPage(UxPageWidgetItem *item);
    UxPageWidgetItem *currentPage() const;

    void setStandardButtons(QDialogButtonBox::StandardButtons buttons);
    QPushButton *button(QDialogButtonBox::StandardButton which) const;
    // Adds the button to the button box in the action role.
    void addActionButton(QAbstractButton *button);

Q_SIGNALS:
    void currentPageChanged(UxPageWidgetItem *current, UxPageWidgetItem *before);
    void pageRemoved(UxPageWidgetItem *page);

protected:
    // Uses the given page widget, which becomes the dialog's child.
    UxPageDialog(UxPageWidget *widget, QWidget *parent, Qt::WindowFlags flags = {});
    UxPageDialog(UxPageDialogPrivate &dd, UxPageWidget *widget, QWidget *parent, Qt::WindowFlags flags = {});

    UxPageWidget *pageWidget();
    const UxPageWidget *pageWidget() const;
    // Deletes the previous page widget; the button box moves to the new one.
    void setPageWidget(UxPageWidget *widget);

    QDialogButtonBox *buttonBox();
    const QDialogButtonBox *buttonBox() const;
    // Deletes the previous button box.
    void setButtonBox(QDialogButtonBox *box);

    const std::unique_ptr<UxPageDialogPrivate> d_ptr;

private:
    Q_DECLARE_PRIVATE(UxPageDialog)
};
