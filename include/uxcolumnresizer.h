#pragma once

#include <tandril_export.h>

#include <QObject>
#include <memory>

class QLayout;
class QWidget;
class UxColumnResizerPrivate;

/**
 * Keeps one column of several QGridLayout and QFormLayout instances at one common width, the
 * widest size hint of the widgets in those columns, so that the label columns of separate group
 * boxes line up. Widgets and layouts that are destroyed before the resizer simply drop out.
 *
 * @code
 * auto *resizer = new UxColumnResizer(this);
 * resizer->addWidgetsFromLayout(generalBox->layout());
 * resizer->addWidgetsFromLayout(advancedBox->layout());
 * @endcode
 */
class TANDRIL_EXPORT UxColumnResizer : public QObject
{
    Q_OBJECT

public:
    /// A resizer with no widgets.
    explicit UxColumnResizer(QObject *parent = nullptr);
    /// Destroys the resizer; the layouts keep their last widths.
    ~UxColumnResizer() override;

    /// Counts the widget's size hint in the common width; null is ignored.
    void addWidget(QWidget *widget);
    /// Stops counting the widget; one that was not added is ignored.
    void removeWidget(QWidget *widget);
    /// Registers every widget of the column and keeps the column at the common width. For a
    /// QFormLayout the column is a QFormLayout::ItemRole.
    void addWidgetsFromLayout(QLayout *layout, int column = 0);

    /// Recomputes the width (deferred, once per event-loop pass) when a widget's size changes.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const std::unique_ptr<UxColumnResizerPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxColumnResizer)
};
