#pragma once

#include <tandril_export.h>

#include <uxpageview.h>

class UxPageWidgetItem;
class UxPageWidgetModel;
class UxPageWidgetPrivate;

// A page view with its own UxPageWidgetModel, managed in pages instead of model indexes.
class TANDRIL_EXPORT UxPageWidget : public UxPageView
{
    Q_OBJECT

public:
    explicit UxPageWidget(QWidget *parent = nullptr);
    ~UxPageWidget() override;

    UxPageWidgetItem *addPage(QWidget *widget, const QString &name);
    void addPage(UxPageWidgetItem *item);
    UxPageWidgetItem *insertPage(UxPageWidgetItem *before, QWidget *widget, const QString &name);
    void insertPage(UxPageWidgetItem *before, UxPageWidgetItem *item);
    UxPageWidgetItem *addSubPage(UxPageWidgetItem *parent, QWidget *widget, const QString &name);
    void addSubPage(UxPageWidgetItem *parent, UxPageWidgetItem *item);
    // Emits pageRemoved() (for any argument) while the page still exists, then removes it.
    void removePage(UxPageWidgetItem *item);

    // Unknown items are ignored.
    void setCurrentPage(UxPageWidgetItem *item);
    UxPageWidgetItem *currentPage() const;

Q_SIGNALS:
    void currentPageChanged(UxPageWidgetItem *current, UxPageWidgetItem *before);
    void pageToggled(UxPageWidgetItem *page, bool checked);
    void pageRemoved(UxPageWidgetItem *page);

private:
    Q_DECLARE_PRIVATE(UxPageWidget)
};
