#pragma once

#include <tandril_export.h>

#include <QAbstractItemModel>

#include <memory>

class UxPageModelPrivate;

/**
 * Base of the models that page views show. It adds the item-data roles the views read besides
 * Qt::DisplayRole (name), Qt::DecorationRole (icon) and Qt::CheckStateRole. Derive from it to
 * show pages of one's own data; UxPageWidgetModel is the ready-made one.
 */
class TANDRIL_EXPORT UxPageModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    /// The item-data roles of pages.
    enum Role {
        HeaderRole = Qt::UserRole + 1, ///< header text (QString)
        WidgetRole = Qt::UserRole + 2, ///< the page widget (QWidget *), null when there is none
        HeaderVisibleRole = Qt::UserRole + 3, ///< whether the page header is shown (bool)
    };
    Q_ENUM(Role)

    /// Constructs the model.
    explicit UxPageModel(QObject *parent = nullptr);
    /// Destroys the model.
    ~UxPageModel() override;

protected:
    /// For derived classes that share the private object.
    UxPageModel(UxPageModelPrivate &dd, QObject *parent);
    /// The private object shared with derived classes; null for models built with the public
    /// constructor.
    const std::unique_ptr<UxPageModelPrivate> d_ptr;

private:
    Q_DECLARE_PRIVATE(UxPageModel)
};
