#pragma once

#include <tandril_export.h>

#include <QObject>
#include <memory>

class QLayout;
class QWidget;
class UxColumnResizerPrivate;

// Keeps one column of several QGridLayout and QFormLayout instances at one common width, the
// widest size hint of the widgets in those columns, so that the label columns of separate group
// boxes line up. Widgets and layouts that are destroyed before the resizer simply drop out.
class TANDRIL_EXPORT UxColumnResizer : public QObject
{
    Q_OBJECT

public:
    explicit UxColumnResizer(QObject *parent = nullptr);
    ~UxColumnResizer() override;

    void addWidget(QWidget *widget);
    void removeWidget(QWidget *widget);
    // Registers every widget of the column and keeps the column at the common width. For a
    // QFormLayout the column is a QFormLayout::ItemRole.
    void addWidgetsFromLayout(QLayout *layout, int column = 0);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const std::unique_ptr<UxColumnResizerPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxColumnResizer)
};
