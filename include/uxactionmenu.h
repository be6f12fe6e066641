#pragma once

#include <tandril_export.h>

#include <QToolButton>
#include <QWidgetAction>
#include <memory>

class UxActionMenuPrivate;

/**
 * An action that carries a sub-menu. In menus it is the sub-menu; in tool bars it is a tool
 * button that opens the sub-menu.
 * @code
 * auto *insert = new UxActionMenu(QIcon::fromTheme(QStringLiteral("list-add")), tr("Insert"), this);
 * insert->addAction(tableAction);
 * insert->addSeparator();
 * insert->addAction(imageAction);
 * toolBar->addAction(insert);
 * @endcode
 */
class TANDRIL_EXPORT UxActionMenu : public QWidgetAction
{
    Q_OBJECT
    /// Pop-up mode of the tool buttons made for tool bars; QToolButton::DelayedPopup by default.
    Q_PROPERTY(QToolButton::ToolButtonPopupMode popupMode READ popupMode WRITE setPopupMode)

public:
    /// An action with an empty sub-menu.
    explicit UxActionMenu(QObject *parent);
    /// An action with an empty sub-menu and @p text.
    UxActionMenu(const QString &text, QObject *parent);
    /// An action with an empty sub-menu, @p icon and @p text.
    UxActionMenu(const QIcon &icon, const QString &text, QObject *parent);
    ~UxActionMenu() override;

    /// Pop-up mode of the tool buttons; QToolButton::DelayedPopup by default.
    QToolButton::ToolButtonPopupMode popupMode() const;
    /// Applies to tool buttons created afterwards.
    void setPopupMode(QToolButton::ToolButtonPopupMode popupMode);

    /// Appends @p action to the sub-menu.
    void addAction(QAction *action);
    /// Inserts @p action into the sub-menu before @p before (null: at the end).
    void insertAction(QAction *before, QAction *action);
    /// Removes @p action from the sub-menu; it is not deleted.
    void removeAction(QAction *action);
    /// Appends a new separator, owned by this action.
    QAction *addSeparator();
    /// Inserts a new separator, owned by this action, before @p before.
    QAction *insertSeparator(QAction *before);

    /// A tool button for tool bars; no widget for other containers.
    QWidget *createWidget(QWidget *parent) override;

private:
    const std::unique_ptr<UxActionMenuPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxActionMenu)
};
