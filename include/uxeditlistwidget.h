#pragma once

#include <tandril_export.h>

#include <QStringList>
#include <QWidget>
#include <memory>

class QComboBox;
class QItemSelection;
class QLineEdit;
class QListView;
class QModelIndex;
class QPushButton;
class UxEditListWidgetPrivate;

/**
 * Edits a list of strings: a line edit (or an editor the application supplies) above a list,
 * with Add, Remove, Move Up and Move Down buttons. Return in the editor adds its text. Typing
 * while an entry is selected edits that entry in place.
 *
 * @code
 * auto *hosts = new UxEditListWidget(parent);
 * hosts->setCheckAtEntering(true);
 * hosts->setItems(settings.trustedHosts());
 * connect(hosts, &UxEditListWidget::changed, this, &Settings::markModified);
 * @endcode
 */
class TANDRIL_EXPORT UxEditListWidget : public QWidget
{
    Q_OBJECT
    /// The strings of the list; setting them emits nothing.
    Q_PROPERTY(QStringList items READ items WRITE setItems USER true)
    /// Which buttons are shown; `All` at first.
    Q_PROPERTY(Buttons buttons READ buttons WRITE setButtons)
    /// Whether Add stays disabled for a text already in the list; off at first.
    Q_PROPERTY(bool checkAtEntering READ checkAtEntering WRITE setCheckAtEntering)

public:
    /// The buttons beside the list.
    enum Button {
        Add = 1, ///< adds the editor's text
        Remove = 2, ///< removes the selected entry
        UpDown = 4, ///< the Move Up and Move Down pair
        All = Add | Remove | UpDown, ///< all four
    };
    /// A set of buttons.
    Q_DECLARE_FLAGS(Buttons, Button)
    Q_FLAG(Buttons)

    /**
     * An editor the application supplies: a representation widget that is shown (and may be
     * the line edit itself), and the line edit whose text is edited. Neither is owned here.
     */
    class TANDRIL_EXPORT CustomEditor
    {
    public:
        /// No widget: the edit-list widget makes its own line edit.
        CustomEditor();
        /// @p repWidget is shown; @p edit is the line edit inside it (or the same widget).
        CustomEditor(QWidget *repWidget, QLineEdit *edit);
        /// An editable combo box; its line edit is the editor's line edit.
        explicit CustomEditor(QComboBox *combo);
        /// Destroys the description; the widgets it names are left alone.
        virtual ~CustomEditor();

        /// Sets the widget that is shown.
        void setRepresentationWidget(QWidget *repWidget);
        /// Sets the line edit.
        void setLineEdit(QLineEdit *edit);

        /// The widget that is shown.
        virtual QWidget *representationWidget() const;
        /// The line edit.
        virtual QLineEdit *lineEdit() const;

    private:
        QWidget *m_representationWidget = nullptr;
        QLineEdit *m_lineEdit = nullptr;
    };

    /// An empty list with a line edit and all buttons.
    explicit UxEditListWidget(QWidget *parent = nullptr);
    /**
     * An empty list with @p editor (its own line edit when empty), the buttons @p buttons, and
     * the duplicate check on when @p checkAtEntering is set.
     */
    UxEditListWidget(const CustomEditor &editor, QWidget *parent = nullptr, bool checkAtEntering = false,
                     Buttons buttons = All);
    /// Destroys the widget with its list and buttons.
    ~UxEditListWidget() override;

    /**
     * Replaces the editor; the previous one is deleted unless it is part of the new one. An
     * empty editor gives a new line edit.
     */
    void setCustomEditor(const CustomEditor &editor);

    /// The list view.
    QListView *listView() const;
    /// The line edit being edited.
    QLineEdit *lineEdit() const;
    /// The Add button, or null when it is not shown.
    QPushButton *addButton() const;
    /// The Remove button, or null when it is not shown.
    QPushButton *removeButton() const;
    /// The Move Up button, or null when it is not shown.
    QPushButton *upButton() const;
    /// The Move Down button, or null when it is not shown.
    QPushButton *downButton() const;

    /// The number of entries.
    int count() const;
    /// Inserts @p list at @p index, or appends it when the index is negative; emits nothing.
    void insertStringList(const QStringList &list, int index = -1);
    /// Inserts @p text at @p index, or appends it when the index is negative; emits nothing.
    void insertItem(const QString &text, int index = -1);
    /// The entry at @p index; an empty string for an index outside the list.
    QString text(int index) const;
    /// The row of the selected entry, or -1.
    int currentItem() const;
    /// The selected entry's text, or an empty string.
    QString currentText() const;

    /// Empties the line edit and the list, then emits `changed`.
    void clear();

    /// See the property.
    QStringList items() const;
    /// Replaces the entries without a signal.
    void setItems(const QStringList &items);
    /// See the property.
    Buttons buttons() const;
    /// Creates the requested buttons and deletes the others.
    void setButtons(Buttons buttons);
    /// See the property.
    bool checkAtEntering() const;
    /// Turns the duplicate check on or off.
    void setCheckAtEntering(bool check);

    /// Return and Enter in the line edit add its text; Up and Down move through the list.
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    /// The list changed: an entry was added, removed, moved or edited, or the list was cleared.
    void changed();
    /// @p text was added (or written over the selected entry).
    void added(const QString &text);
    /// @p text was removed.
    void removed(const QString &text);

private Q_SLOTS:
    /// Moves the selected entry one row up (the Up button).
    void moveItemUp();
    /// Moves the selected entry one row down (the Down button).
    void moveItemDown();
    /// Adds the editor's text (the Add button, Return in the editor).
    void addItem();
    /// Removes the selected entry (the Remove button).
    void removeItem();
    /// Enables Up and Down for the new current row.
    void enableMoveButtons(const QModelIndex &newIndex, const QModelIndex &previous);
    /// Follows the editor's text: the Add button and the edited entry.
    void typedSomething(const QString &text);
    /// Follows the selection: the editor's text and the buttons.
    void slotSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);

private:
    const std::unique_ptr<UxEditListWidgetPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxEditListWidget)
};

Q_DECLARE_OPERATORS_FOR_FLAGS(UxEditListWidget::Buttons)
