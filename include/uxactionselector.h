#pragma once

#include <tandril_export.h>

#include <QListWidgetItem>
#include <QWidget>
#include <memory>

class QIcon;
class QListWidget;
class UxActionSelectorPrivate;

/**
 * Two lists side by side, the available items and the selected items, with buttons between
 * them that move the selected entries across, and buttons beside the selected list that move its
 * entry up or down. Double clicks, Return and Control with the arrow keys move items too. The
 * application fills both lists and owns the items; the signals tell it what moved.
 *
 * @code
 * auto *selector = new UxActionSelector(parent);
 * selector->availableListWidget()->addItems({tr("Cut"), tr("Copy"), tr("Paste")});
 * connect(selector, &UxActionSelector::added, this, &ToolbarEditor::addAction);
 * @endcode
 */
class TANDRIL_EXPORT UxActionSelector : public QWidget
{
    Q_OBJECT
    /// Whether a double click moves an item to the other list; on at first.
    Q_PROPERTY(bool moveOnDoubleClick READ moveOnDoubleClick WRITE setMoveOnDoubleClick)
    /// Whether Control with the arrow keys moves items; on at first.
    Q_PROPERTY(bool keyboardEnabled READ keyboardEnabled WRITE setKeyboardEnabled)
    /// Whether the up and down buttons are shown; on at first.
    Q_PROPERTY(bool showUpDownButtons READ showUpDownButtons WRITE setShowUpDownButtons)
    /// The caption above the available list; "&Available:" at first.
    Q_PROPERTY(QString availableLabel READ availableLabel WRITE setAvailableLabel)
    /// The caption above the selected list; "&Selected:" at first.
    Q_PROPERTY(QString selectedLabel READ selectedLabel WRITE setSelectedLabel)
    /// Where items moved into the available list go; `Sorted` at first.
    Q_PROPERTY(InsertionPolicy availableInsertionPolicy READ availableInsertionPolicy WRITE setAvailableInsertionPolicy)
    /// Where items moved into the selected list go; `BelowCurrent` at first.
    Q_PROPERTY(InsertionPolicy selectedInsertionPolicy READ selectedInsertionPolicy WRITE setSelectedInsertionPolicy)

public:
    /// The four buttons; other values make the button setters do nothing.
    enum MoveButton {
        ButtonAdd = 0, ///< moves the available list's selection into the selected list
        ButtonRemove = 1, ///< moves the selected list's selection into the available list
        ButtonUp = 2, ///< moves the selected list's entry one row up
        ButtonDown = 3, ///< moves the selected list's entry one row down
    };
    Q_ENUM(MoveButton)

    /// Where an item moved into a list is inserted.
    enum InsertionPolicy {
        BelowCurrent = 0, ///< after the current row, or at the top without one
        Sorted = 1, ///< anywhere; the list is sorted ascending right after
        AtTop = 2, ///< at row 0
        AtBottom = 3, ///< after the last row
    };
    Q_ENUM(InsertionPolicy)

    /// An empty selector with both captions, the four buttons and their theme icons.
    explicit UxActionSelector(QWidget *parent = nullptr);
    ~UxActionSelector() override;

    /// The list of available items, for the application to fill.
    QListWidget *availableListWidget() const;
    /// The list of selected items, for the application to fill.
    QListWidget *selectedListWidget() const;

    /// Sets the button's icon from the icon theme and remembers the name.
    void setButtonIcon(const QString &icon, MoveButton button);
    /// Sets the button's icon object (the remembered theme name stays).
    void setButtonIconSet(const QIcon &icon, MoveButton button);
    /// Sets both the button's text and its tool tip.
    void setButtonTooltip(const QString &text, MoveButton button);
    /// Sets the button's What's This text.
    void setButtonWhatsThis(const QString &text, MoveButton button);

    /// See the property.
    bool moveOnDoubleClick() const;
    /// See the property.
    void setMoveOnDoubleClick(bool enable);
    /// See the property.
    bool keyboardEnabled() const;
    /// See the property.
    void setKeyboardEnabled(bool enable);
    /// See the property.
    QString availableLabel() const;
    /// Sets the available list's caption; "&" marks the accelerator that focuses the list.
    void setAvailableLabel(const QString &text);
    /// See the property.
    QString selectedLabel() const;
    /// Sets the selected list's caption; "&" marks the accelerator that focuses the list.
    void setSelectedLabel(const QString &text);
    /// See the property.
    InsertionPolicy availableInsertionPolicy() const;
    /// See the property.
    void setAvailableInsertionPolicy(InsertionPolicy policy);
    /// See the property.
    InsertionPolicy selectedInsertionPolicy() const;
    /// See the property.
    void setSelectedInsertionPolicy(InsertionPolicy policy);
    /// See the property.
    bool showUpDownButtons() const;
    /// Shows or hides the up and down buttons.
    void setShowUpDownButtons(bool show);

public Q_SLOTS:
    /// Enables each button exactly when it has something to move.
    void setButtonsEnabled();

Q_SIGNALS:
    /// @p item moved into the selected list.
    void added(QListWidgetItem *item);
    /// @p item moved out of the selected list.
    void removed(QListWidgetItem *item);
    /// @p item moved one row up in the selected list.
    void movedUp(QListWidgetItem *item);
    /// @p item moved one row down in the selected list.
    void movedDown(QListWidgetItem *item);

protected:
    /// Control with Left, Right, Up or Down moves items while the keyboard is enabled.
    void keyPressEvent(QKeyEvent *event) override;
    /// The same keys in the lists, and Return or Enter to move the current item across.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const std::unique_ptr<UxActionSelectorPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxActionSelector)
};
