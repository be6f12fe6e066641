#pragma once

#include <tandril_export.h>

#include <QToolButton>
#include <QWidgetAction>
#include <memory>

class QActionGroup;
class UxSelectActionPrivate;

/**
 * An action that offers mutually exclusive choices. Each choice is a checkable QAction in an
 * exclusive QActionGroup owned by the select action. In a menu the select action is a submenu of
 * the choices; in a tool bar (or another container) it is a combo box of the choices, or, in
 * `MenuMode`, a tool button that pops up the submenu. However the user picks a choice, the action
 * reports it with actionTriggered(), indexTriggered() and textTriggered(), in this order.
 *
 * A new select action is disabled; it is enabled by its first choice.
 * @code
 * auto *zoom = new UxSelectAction(tr("Zoom"), this);
 * zoom->setItems({tr("50%"), tr("100%"), tr("200%")});
 * zoom->setCurrentItem(1);
 * connect(zoom, &UxSelectAction::indexTriggered, view, &View::setZoomStep);
 * toolBar->addAction(zoom);
 * @endcode
 */
class TANDRIL_EXPORT UxSelectAction : public QWidgetAction
{
    Q_OBJECT
    /// The checked choice, or null.
    Q_PROPERTY(QAction *currentAction READ currentAction WRITE setCurrentAction)
    /// Whether the combo boxes are editable; off by default.
    Q_PROPERTY(bool editable READ isEditable WRITE setEditable)
    /// Maximum width of the combo boxes; -1 (the default) for none.
    Q_PROPERTY(int comboWidth READ comboWidth WRITE setComboWidth)
    /// Text of the checked choice without accelerator markers; empty when none is checked.
    Q_PROPERTY(QString currentText READ currentText)
    /// Which widget tool bars get; ComboBoxMode by default.
    Q_PROPERTY(ToolBarMode toolBarMode READ toolBarMode WRITE setToolBarMode)
    /// Pop-up mode of the tool buttons in MenuMode; QToolButton::InstantPopup by default.
    Q_PROPERTY(
        QToolButton::ToolButtonPopupMode toolButtonPopupMode READ toolButtonPopupMode WRITE setToolButtonPopupMode)
    /// Index of the checked choice, or -1.
    Q_PROPERTY(int currentItem READ currentItem WRITE setCurrentItem)
    /// Texts of all choices without accelerator markers.
    Q_PROPERTY(QStringList items READ items WRITE setItems)

public:
    /// The widget a tool bar gets for the action.
    enum ToolBarMode {
        MenuMode = 0, ///< a tool button that pops up the menu of choices (tool bars only)
        ComboBoxMode = 1, ///< a combo box of the choices, in tool bars and other containers (the default)
    };
    Q_ENUM(ToolBarMode)

    /// An empty select action.
    explicit UxSelectAction(QObject *parent);
    /// An empty select action with @p text.
    UxSelectAction(const QString &text, QObject *parent);
    /// An empty select action with @p icon and @p text.
    UxSelectAction(const QIcon &icon, const QString &text, QObject *parent);
    ~UxSelectAction() override;

    /// The exclusive group that holds the choices.
    QActionGroup *selectableActionGroup() const;
    /// The choices in order (separators included).
    QList<QAction *> actions() const;
    /// The choice at @p index; null when the index is out of range.
    QAction *action(int index) const;
    /**
     * The first choice whose text without accelerator markers equals @p text; with
     * Qt::CaseInsensitive both are compared in lower case. Null when there is none.
     */
    QAction *action(const QString &text, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    /// The checked choice, or null.
    QAction *currentAction() const;
    /// Index of the checked choice, or -1.
    int currentItem() const;
    /// Text of the checked choice without accelerator markers; empty when none is checked.
    QString currentText() const;

    /**
     * Checks @p action, which must be a visible, enabled and checkable choice of this action;
     * null unchecks the current choice. Returns whether @p action became current. Emits none of
     * the triggered signals; a foreign or unsuitable action is refused with a warning.
     */
    bool setCurrentAction(QAction *action);
    /// setCurrentAction() for the choice at @p index; -1 unchecks the current choice.
    bool setCurrentItem(int index);
    /// setCurrentAction() for the choice found by action(text, cs).
    bool setCurrentAction(const QString &text, Qt::CaseSensitivity cs = Qt::CaseSensitive);

    /// Appends @p action as a choice (through the virtual insertAction()).
    void addAction(QAction *action);
    /**
     * Creates and appends a checkable choice with @p text, parented to this action's parent. With
     * menu accelerators off the choice has no shortcut.
     */
    QAction *addAction(const QString &text);
    /// addAction(text) with an icon.
    QAction *addAction(const QIcon &icon, const QString &text);
    /// Puts @p action into the group and into every widget, before @p before (null: at the end).
    virtual void insertAction(QAction *before, QAction *action);
    /// Takes @p action out of the group and every widget and returns it; it is not deleted.
    virtual QAction *removeAction(QAction *action);

    /// Texts of all choices without accelerator markers.
    QStringList items() const;
    /**
     * Replaces all choices: each non-empty string becomes a choice, each empty one a separator.
     * The action ends enabled when @p items is not empty or the action is editable.
     */
    void setItems(const QStringList &items);
    /**
     * Sets the text of the choice at @p index (with every "&" doubled while menu accelerators are
     * off). An index out of range is refused with a warning.
     */
    void changeItem(int index, const QString &text);
    /// Removes every choice, from the last to the first, and deletes it later.
    void clear();
    /// Removes every choice without deleting it.
    void removeAllActions();

    /// Maximum width of the combo boxes; -1 (the default) or 0 for none.
    int comboWidth() const;
    /// Sets the maximum width of all combo boxes; negative widths are ignored.
    void setComboWidth(int width);
    /// Visible rows of the combo box pop-ups; -1 stands for Qt's default of 10.
    void setMaxComboViewCount(int n);

    /// Whether the combo boxes are editable; a typed text becomes a new choice. Off by default.
    bool isEditable() const;
    /// Makes all combo boxes editable or not.
    void setEditable(bool editable);

    /// Which widget tool bars get; ComboBoxMode by default.
    ToolBarMode toolBarMode() const;
    /// Applies to widgets created afterwards; existing ones stay.
    void setToolBarMode(ToolBarMode mode);

    /// Pop-up mode of the tool buttons in MenuMode; QToolButton::InstantPopup by default.
    QToolButton::ToolButtonPopupMode toolButtonPopupMode() const;
    /// Applies to tool buttons created afterwards.
    void setToolButtonPopupMode(QToolButton::ToolButtonPopupMode mode);

    /// Whether choice texts may carry accelerator markers; on by default.
    bool menuAccelsEnabled() const;
    /// Read by changeItem() and addAction(text) only.
    void setMenuAccelsEnabled(bool enabled);

    /// A combo box or tool button for @p parent; null in menus (where the submenu shows).
    QWidget *createWidget(QWidget *parent) override;
    /// Forgets @p widget, then lets QWidgetAction delete it.
    void deleteWidget(QWidget *widget) override;

Q_SIGNALS:
    /// The user picked @p action.
    void actionTriggered(QAction *action);
    /// The user picked the choice at @p index.
    void indexTriggered(int index);
    /// The user picked the choice with @p text (without accelerator markers).
    void textTriggered(const QString &text);

protected Q_SLOTS:
    /// Reports a picked choice with the three signals.
    virtual void slotActionTriggered(QAction *action);
    /// Unchecking the select action unchecks its current choice.
    void slotToggled(bool checked);

protected:
    /// For subclasses with a private class derived from UxSelectActionPrivate.
    UxSelectAction(UxSelectActionPrivate &dd, QObject *parent);
    /// Copies tool tip, What's This and status tip to the widgets on QEvent::ActionChanged.
    bool event(QEvent *event) override;
    /// Keeps the combo boxes' items in step with the choices; never consumes an event.
    bool eventFilter(QObject *watched, QEvent *event) override;

    /// The private object, shared with subclasses.
    const std::unique_ptr<UxSelectActionPrivate> d_ptr;

private:
    Q_DECLARE_PRIVATE(UxSelectAction)
};
