#pragma once

#include <tandril_export.h>

#include <QObject>
#include <memory>

class QDrag;
class QWidget;
class UxDragWidgetDecoratorBasePrivate;

/**
 * Turns a press and drag with the left button on a widget into a drag operation. Subclasses
 * return the drag to run from dragObject(); the base class returns none, so nothing is dragged.
 * The decorator is a child of the widget and ends with it.
 *
 * @code
 * class ColourDragger : public UxDragWidgetDecoratorBase {
 * public:
 *     using UxDragWidgetDecoratorBase::UxDragWidgetDecoratorBase;
 * protected:
 *     QDrag *dragObject() override { ... }
 * };
 * new ColourDragger(swatch);
 * @endcode
 */
class TANDRIL_EXPORT UxDragWidgetDecoratorBase : public QObject
{
    Q_OBJECT
    /// Whether press-and-drag starts a drag; true by default.
    Q_PROPERTY(bool isDragEnabled READ isDragEnabled WRITE setDragEnabled)

public:
    /// Decorates @p parent (it must not be null) and becomes its child.
    explicit UxDragWidgetDecoratorBase(QWidget *parent);
    ~UxDragWidgetDecoratorBase() override;

    /// Whether dragging is enabled (true by default).
    bool isDragEnabled() const;
    /// Enables or disables dragging; while disabled the widget's events pass untouched.
    void setDragEnabled(bool enable);

protected:
    /// The widget given to the constructor.
    QWidget *decoratedWidget() const;
    /// The drag to run, with its data set; null (the default) means no drag.
    virtual QDrag *dragObject();
    /// Runs the drag of dragObject() with the copy action, if there is one.
    virtual void startDrag();
    /// Watches presses and moves of the decorated widget.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const std::unique_ptr<UxDragWidgetDecoratorBasePrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxDragWidgetDecoratorBase)
};
