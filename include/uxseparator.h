#pragma once

#include <tandril_export.h>

#include <QFrame>

/**
 * A sunken horizontal or vertical line, one pixel wide, to separate groups of widgets.
 *
 * @code
 * layout->addWidget(new UxSeparator(Qt::Vertical));
 * @endcode
 */
class TANDRIL_EXPORT UxSeparator : public QFrame
{
    Q_OBJECT
    /// Direction of the line; Qt::Horizontal by default.
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation)

public:
    /// A horizontal separator.
    explicit UxSeparator(QWidget *parent = nullptr, Qt::WindowFlags f = {});
    /// A separator of the given orientation.
    explicit UxSeparator(Qt::Orientation orientation, QWidget *parent = nullptr, Qt::WindowFlags f = {});
    /// Destroys the separator.
    ~UxSeparator() override;

    /// Qt::Vertical when the frame shape is a vertical line, else Qt::Horizontal.
    Qt::Orientation orientation() const;
    /// Qt::Vertical makes a vertical line at least 2 pixels wide; any other value a horizontal
    /// line at least 2 pixels high.
    void setOrientation(Qt::Orientation orientation);
};
