/*
 * Edits a list of strings with a line edit above a list view and a column of buttons. The
 * selection decides what typing means: with a row selected, typedSomething() writes the text
 * straight into that row, and without one the text waits until addItem() inserts it at the top.
 * Selecting a row loads its text into the line edit and sets the buttons. The texts live in a
 * QStringListModel, and the buttons may be missing, so the code tests their pointers before use.
 * User edits emit changed(), whose slots may delete the widget.
 */
#include "uxeditlistwidget.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QStringListModel>

// Holds the child widgets and the model. The button pointers are null while a button is not shown,
// whereas view, model and layouts exist from init() on.
class UxEditListWidgetPrivate
{
    Q_DECLARE_PUBLIC(UxEditListWidget)
public:
    explicit UxEditListWidgetPrivate(UxEditListWidget *q)
        : q_ptr(q)
    {
    }

    void init(const UxEditListWidget::CustomEditor &editor, bool check, UxEditListWidget::Buttons buttons);
    void setEditor(QWidget *representationWidget, QLineEdit *edit);
    void updateTabOrder();
    void updateButtonState();
    QModelIndex selectedIndex() const;
    QPushButton *createButton(const char *icon, const QString &text, int slotOrder);
    int buttonPosition(int order) const;

    UxEditListWidget *const q_ptr;
    QListView *listView = nullptr;
    QStringListModel *model = nullptr;
    QPointer<QLineEdit> lineEdit;
    // What stands in the layout: the line edit itself, or a widget such as a combo box that
    // contains it.
    QPointer<QWidget> editingWidget;
    QPushButton *servUpButton = nullptr;
    QPushButton *servDownButton = nullptr;
    QPushButton *servNewButton = nullptr;
    QPushButton *servRemoveButton = nullptr;
    QVBoxLayout *mainLayout = nullptr;
    QVBoxLayout *btnsLayout = nullptr;
    // Starts out empty, so the first setButtons() call creates whatever is requested.
    UxEditListWidget::Buttons buttons;
    bool checkAtEntering = false;
};

// The order matters: the view needs its model before its selection model is used, setEditor()
// needs the view and the main layout, and the final update needs the buttons.
void UxEditListWidgetPrivate::init(const UxEditListWidget::CustomEditor &editor, bool check,
                                   UxEditListWidget::Buttons newButtons)
{
    Q_Q(UxEditListWidget);
    checkAtEntering = check;
    q->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);

    mainLayout = new QVBoxLayout(q);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    auto *subLayout = new QHBoxLayout;
    btnsLayout = new QVBoxLayout;
    // The stretch is added first and the buttons are inserted in front of it, which keeps them at
    // the top of the column.
    btnsLayout->addStretch();

    model = new QStringListModel(q);
    listView = new QListView(q);
    listView->setObjectName(QStringLiteral("listView"));
    listView->setModel(model);
    listView->setAccessibleName(UxEditListWidget::tr("Entries", "@info:accessible"));
    subLayout->addWidget(listView);
    subLayout->addLayout(btnsLayout);
    mainLayout->addLayout(subLayout);

    setEditor(editor.representationWidget(), editor.lineEdit());
    q->setButtons(newButtons);
    // The buttons come after the editor here: put them into the tab order behind it, and let
    // Add reflect text the editor already holds.
    updateTabOrder();
    q->typedSomething(lineEdit->text());

    // setModel() gives a view a new selection model, so this connection has to follow it and would
    // have to be made again if the view got another model.
    QObject::connect(listView->selectionModel(), &QItemSelectionModel::selectionChanged, q,
                     &UxEditListWidget::slotSelectionChanged);
}

// Replaces the editor, and is also used for the first one. The old parts are deleted or detached,
// the new ones are adopted and put at the top, and the signals are connected. A null line edit
// means a plain one is created here.
void UxEditListWidgetPrivate::setEditor(QWidget *representationWidget, QLineEdit *edit)
{
    Q_Q(UxEditListWidget);
    // A representation widget without a line edit (a combo that is not editable) would show
    // something that cannot be typed into, beside a line edit of our own: use the plain editor.
    if (!edit)
        representationWidget = nullptr;
    // Deleting the old editing widget (an editable combo, say) deletes the line edit inside it:
    // both are watched by QPointer, so whatever is already gone is not deleted again. Nor is a
    // widget deleted that holds one of the new editor's parts.
    auto holdsNewPart = [&](QWidget *widget) {
        // True for a widget that is, or contains, part of the new editor. Passing the same combo
        // box again thus keeps it alive.
        return widget == representationWidget || widget == edit
            || (representationWidget && widget->isAncestorOf(representationWidget))
            || (edit && widget->isAncestorOf(edit));
    };
    // A wrapper goes first, and takes the line edit inside it along; lineEdit is then null and the
    // next step skips it.
    if (editingWidget && editingWidget != lineEdit && !holdsNewPart(editingWidget))
        delete editingWidget.data();
    if (lineEdit && lineEdit != edit && !holdsNewPart(lineEdit))
        delete lineEdit.data();
    // The old line edit is still there because it holds a new part. Cut it off, or typing in it
    // would go on changing this list.
    if (lineEdit && lineEdit != edit) {
        QObject::disconnect(lineEdit, nullptr, q, nullptr);
        lineEdit->removeEventFilter(q);
    }

    if (edit) {
        lineEdit = edit;
    } else {
        lineEdit = new QLineEdit(q);
        lineEdit->setAccessibleName(UxEditListWidget::tr("New entry", "@info:accessible"));
    }
    lineEdit->setObjectName(lineEdit->objectName().isEmpty() ? QStringLiteral("lineEdit") : lineEdit->objectName());
    if (representationWidget) {
        // From here on this widget owns the editor and deletes it with its other children.
        representationWidget->setParent(q);
        editingWidget = representationWidget;
    } else {
        editingWidget = lineEdit.data();
    }

    // An editor that is already in the layout keeps its place.
    if (mainLayout->indexOf(editingWidget) < 0)
        mainLayout->insertWidget(0, editingWidget);
    // setParent() hides a widget, and children added to a visible parent do not show by
    // themselves.
    editingWidget->show();
    lineEdit->installEventFilter(q);
    // The same line edit may come in twice. Without unique connections, one change of text would
    // then run typedSomething() twice.
    QObject::connect(lineEdit, &QLineEdit::textChanged, q, &UxEditListWidget::typedSomething, Qt::UniqueConnection);
    QObject::connect(lineEdit, &QLineEdit::returnPressed, q, &UxEditListWidget::addItem, Qt::UniqueConnection);
    q->typedSomething(lineEdit->text());
    updateTabOrder();
}

// Chains editor, list and the existing buttons. Missing buttons are skipped without breaking the
// chain: with just Add and Up, the order is editor, list, Add, Up.
void UxEditListWidgetPrivate::updateTabOrder()
{
    QWidget *previous = editingWidget;
    const QList<QWidget *> chain = {listView, servNewButton, servRemoveButton, servUpButton, servDownButton};
    for (QWidget *next : chain) {
        if (!next)
            continue;
        QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

// The row being edited, or an invalid index if none is selected. It follows the selection and not
// the view's current index, which can stay on a row after it is deselected.
QModelIndex UxEditListWidgetPrivate::selectedIndex() const
{
    const QModelIndexList selected = listView->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QModelIndex() : selected.constFirst();
}

// Enables Up, Down and Remove according to the selection alone; the limits at the first and last
// row are the task of enableMoveButtons(). Add depends on the text and is left to
// typedSomething().
void UxEditListWidgetPrivate::updateButtonState()
{
    const bool hasSelection = selectedIndex().isValid();
    for (QPushButton *button : {servUpButton, servDownButton, servRemoveButton}) {
        if (!button)
            continue;
        // A disabled widget cannot keep the focus. Moving it first makes it land in the line edit
        // and not on whatever comes next.
        if (!hasSelection && button->hasFocus())
            lineEdit->setFocus(Qt::OtherFocusReason);
        button->setEnabled(hasSelection);
    }
}

// Counts the existing buttons that rank before the given one. If Add is missing and Remove exists,
// Up has order 2 but goes to position 1.
int UxEditListWidgetPrivate::buttonPosition(int order) const
{
    // Buttons keep the order Add, Remove, Up, Down whichever of them exist.
    const QPushButton *ordered[] = {servNewButton, servRemoveButton, servUpButton, servDownButton};
    int position = 0;
    for (int i = 0; i < order; ++i) {
        if (ordered[i])
            ++position;
    }
    return position;
}

// The order argument is the rank used by buttonPosition(), from 0 for Add to 3 for Down. The
// button starts disabled until the text or the selection gives it something to do.
QPushButton *UxEditListWidgetPrivate::createButton(const char *icon, const QString &text, int order)
{
    Q_Q(UxEditListWidget);
    auto *button = new QPushButton(QIcon::fromTheme(QString::fromLatin1(icon)), text, q);
    button->setEnabled(false);
    btnsLayout->insertWidget(buttonPosition(order), button);
    button->show();
    return button;
}

UxEditListWidget::CustomEditor::CustomEditor() = default;

UxEditListWidget::CustomEditor::CustomEditor(QWidget *repWidget, QLineEdit *edit)
    : m_representationWidget(repWidget)
    , m_lineEdit(edit)
{
}

// A combo box that is not editable has no line edit. setEditor() then falls back to a plain one
// and does not take over the combo.
UxEditListWidget::CustomEditor::CustomEditor(QComboBox *combo)
    : m_representationWidget(combo)
    , m_lineEdit(combo ? qobject_cast<QLineEdit *>(combo->lineEdit()) : nullptr)
{
}

UxEditListWidget::CustomEditor::~CustomEditor() = default;

void UxEditListWidget::CustomEditor::setRepresentationWidget(QWidget *repWidget)
{
    m_representationWidget = repWidget;
}

void UxEditListWidget::CustomEditor::setLineEdit(QLineEdit *edit)
{
    m_lineEdit = edit;
}

QWidget *UxEditListWidget::CustomEditor::representationWidget() const
{
    return m_representationWidget;
}

QLineEdit *UxEditListWidget::CustomEditor::lineEdit() const
{
    return m_lineEdit;
}

UxEditListWidget::UxEditListWidget(QWidget *parent)
    : UxEditListWidget(CustomEditor(), parent, false, All)
{
}

UxEditListWidget::UxEditListWidget(const CustomEditor &editor, QWidget *parent, bool checkAtEntering, Buttons buttons)
    : QWidget(parent)
    , d_ptr(new UxEditListWidgetPrivate(this))
{
    Q_D(UxEditListWidget);
    d->init(editor, checkAtEntering, buttons);
}

UxEditListWidget::~UxEditListWidget() = default;

// The editor just carries pointers; setEditor() is where the widgets change owner and the previous
// editor is deleted.
void UxEditListWidget::setCustomEditor(const CustomEditor &editor)
{
    Q_D(UxEditListWidget);
    d->setEditor(editor.representationWidget(), editor.lineEdit());
}

QListView *UxEditListWidget::listView() const
{
    Q_D(const UxEditListWidget);
    return d->listView;
}

QLineEdit *UxEditListWidget::lineEdit() const
{
    Q_D(const UxEditListWidget);
    return d->lineEdit;
}

QPushButton *UxEditListWidget::addButton() const
{
    Q_D(const UxEditListWidget);
    return d->servNewButton;
}

QPushButton *UxEditListWidget::removeButton() const
{
    Q_D(const UxEditListWidget);
    return d->servRemoveButton;
}

QPushButton *UxEditListWidget::upButton() const
{
    Q_D(const UxEditListWidget);
    return d->servUpButton;
}

QPushButton *UxEditListWidget::downButton() const
{
    Q_D(const UxEditListWidget);
    return d->servDownButton;
}

int UxEditListWidget::count() const
{
    Q_D(const UxEditListWidget);
    return d->model->rowCount();
}

// Inserts the texts in order, starting at the index. An index out of range, such as -1, appends.
// No changed() is emitted here.
void UxEditListWidget::insertStringList(const QStringList &list, int index)
{
    Q_D(UxEditListWidget);
    if (index < 0 || index > d->model->rowCount())
        index = d->model->rowCount();
    if (list.isEmpty())
        return;
    // Creates the empty rows in one step and fills them one after the other, with index moving on
    // by one for each text.
    d->model->insertRows(index, int(list.size()));
    for (const QString &text : list)
        d->model->setData(d->model->index(index++, 0), text);
}

void UxEditListWidget::insertItem(const QString &text, int index)
{
    insertStringList(QStringList{text}, index);
}

// An index out of range yields an invalid model index and so an empty string.
QString UxEditListWidget::text(int index) const
{
    Q_D(const UxEditListWidget);
    return d->model->index(index, 0).data().toString();
}

int UxEditListWidget::currentItem() const
{
    Q_D(const UxEditListWidget);
    // An invalid index has row -1, so that is the answer without a selection.
    return d->selectedIndex().row();
}

QString UxEditListWidget::currentText() const
{
    Q_D(const UxEditListWidget);
    return d->selectedIndex().data().toString();
}

void UxEditListWidget::clear()
{
    Q_D(UxEditListWidget);
    d->lineEdit->clear();
    d->model->setStringList(QStringList());
    // Clearing is reported to listeners, whereas setItems() replaces the list without this signal.
    Q_EMIT changed();
}

QStringList UxEditListWidget::items() const
{
    Q_D(const UxEditListWidget);
    return d->model->stringList();
}

void UxEditListWidget::setItems(const QStringList &items)
{
    Q_D(UxEditListWidget);
    d->model->setStringList(items);
}

UxEditListWidget::Buttons UxEditListWidget::buttons() const
{
    Q_D(const UxEditListWidget);
    return d->buttons;
}

// Creates and deletes just the buttons that differ from the present set, so the others keep their
// state and connections. Deletion is immediate, so do not call this from a button's own clicked()
// signal.
void UxEditListWidget::setButtons(Buttons buttons)
{
    Q_D(UxEditListWidget);
    if (d->buttons == buttons)
        return;
    if ((buttons & Add) && !d->servNewButton) {
        d->servNewButton = d->createButton("list-add", tr("&Add", "@action:button"), 0);
        connect(d->servNewButton, &QPushButton::clicked, this, &UxEditListWidget::addItem);
    } else if (!(buttons & Add) && d->servNewButton) {
        delete d->servNewButton;
        // Set to null at once, since the other methods take a null pointer to mean that the button
        // is not there.
        d->servNewButton = nullptr;
    }
    if ((buttons & Remove) && !d->servRemoveButton) {
        d->servRemoveButton = d->createButton("list-remove", tr("&Remove", "@action:button"), 1);
        connect(d->servRemoveButton, &QPushButton::clicked, this, &UxEditListWidget::removeItem);
    } else if (!(buttons & Remove) && d->servRemoveButton) {
        delete d->servRemoveButton;
        d->servRemoveButton = nullptr;
    }
    // Up and Down come and go as a pair, so testing the Up pointer is enough for both.
    if ((buttons & UpDown) && !d->servUpButton) {
        d->servUpButton = d->createButton("arrow-up", tr("Move &Up", "@action:button"), 2);
        connect(d->servUpButton, &QPushButton::clicked, this, &UxEditListWidget::moveItemUp);
        d->servDownButton = d->createButton("arrow-down", tr("Move &Down", "@action:button"), 3);
        connect(d->servDownButton, &QPushButton::clicked, this, &UxEditListWidget::moveItemDown);
    } else if (!(buttons & UpDown) && d->servUpButton) {
        delete d->servUpButton;
        d->servUpButton = nullptr;
        delete d->servDownButton;
        d->servDownButton = nullptr;
    }
    d->buttons = buttons;
}

bool UxEditListWidget::checkAtEntering() const
{
    Q_D(const UxEditListWidget);
    return d->checkAtEntering;
}

void UxEditListWidget::setCheckAtEntering(bool check)
{
    Q_D(UxEditListWidget);
    d->checkAtEntering = check;
    // Run the check again so that Add follows the new rule for the text already typed.
    typedSomething(d->lineEdit->text());
}

bool UxEditListWidget::eventFilter(QObject *watched, QEvent *event)
{
    Q_D(UxEditListWidget);
    // The type first: a line edit being destroyed (inside a deleted combo) still gets events,
    // and must not be looked at as a QLineEdit any more.
    if (event->type() == QEvent::KeyPress && watched == d->lineEdit) {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        switch (keyEvent->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Consumed here, so a dialog's default button does not fire as well.
            addItem();
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            // Lets the arrow keys move through the list while the focus stays in the line edit.
            // The cast is needed because event() is protected in the view but public in QObject.
            return static_cast<QObject *>(d->listView)->event(event);
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Swaps the texts of two rows and lets the selection follow; no row is inserted or removed. With
// a, b, c and b selected, the list becomes b, a, c and row 0 is selected.
void UxEditListWidget::moveItemUp()
{
    Q_D(UxEditListWidget);
    if (!d->servUpButton || !d->servUpButton->isEnabled()) {
        QApplication::beep();
        return;
    }
    const QModelIndex index = d->selectedIndex();
    if (index.isValid()) {
        if (index.row() == 0) {
            QApplication::beep();
            return;
        }
        const QModelIndex above = d->model->index(index.row() - 1, 0);
        // Kept aside because the next line overwrites this row.
        const QString text = index.data().toString();
        d->model->setData(index, above.data().toString());
        d->model->setData(above, text);
        QItemSelectionModel *selection = d->listView->selectionModel();
        // Deselect first: with two rows selected, selectedIndex() could still return the old one,
        // and its new text would be loaded into the line edit.
        selection->select(index, QItemSelectionModel::Deselect);
        selection->select(above, QItemSelectionModel::Select);
    }
    Q_EMIT changed();
}

// Counterpart of moveItemUp(), swapping with the row below. In a list of three, row 2 is the last
// and just beeps.
void UxEditListWidget::moveItemDown()
{
    Q_D(UxEditListWidget);
    if (!d->servDownButton || !d->servDownButton->isEnabled()) {
        QApplication::beep();
        return;
    }
    const QModelIndex index = d->selectedIndex();
    if (index.isValid()) {
        if (index.row() == d->model->rowCount() - 1) {
            QApplication::beep();
            return;
        }
        const QModelIndex below = d->model->index(index.row() + 1, 0);
        const QString text = index.data().toString();
        d->model->setData(index, below.data().toString());
        d->model->setData(below, text);
        QItemSelectionModel *selection = d->listView->selectionModel();
        selection->select(index, QItemSelectionModel::Deselect);
        selection->select(below, QItemSelectionModel::Select);
    }
    Q_EMIT changed();
}

// Finishes the entry in the line edit, which is either a new text or the edit of a selected row. A
// missing or disabled Add button blocks the Enter key too, so the button state is the one check on
// what may be entered.
void UxEditListWidget::addItem()
{
    Q_D(UxEditListWidget);
    if (!d->servNewButton || !d->servNewButton->isEnabled())
        return;
    const QModelIndex current = d->selectedIndex();
    const QString text = d->lineEdit->text();
    bool alreadyInList = false;
    // With checkAtEntering, typedSomething() has already refused duplicates by disabling Add.
    // Otherwise a selected row is compared just with itself: typing has usually written the text
    // there, so nothing is left to insert. Without a selection the whole list is searched, and a
    // text found in it is not added again.
    if (!d->checkAtEntering) {
        if (current.isValid())
            alreadyInList = current.data().toString() == text;
        else
            alreadyInList = d->model->stringList().contains(text, Qt::CaseSensitive);
    }
    if (d->servNewButton->hasFocus())
        d->lineEdit->setFocus(Qt::OtherFocusReason);
    // Has to be done by hand, because the blocked clear() below does not reach typedSomething().
    d->servNewButton->setEnabled(false);
    {
        // The row is still selected here. If the signal went out, typedSomething() would write the
        // empty text into it.
        const QSignalBlocker blocker(d->lineEdit.data());
        d->lineEdit->clear();
    }
    // Ends the editing of the row, so that the next text typed starts a new entry instead of
    // overwriting this one.
    d->listView->selectionModel()->setCurrentIndex(current, QItemSelectionModel::Deselect);
    if (!alreadyInList) {
        if (current.isValid()) {
            d->model->setData(current, text);
        } else {
            // New entries go to the top: adding c to a, b gives c, a, b.
            d->model->insertRows(0, 1);
            d->model->setData(d->model->index(0, 0), text);
        }
    }
    // A slot on either signal may delete this widget, and d with it, so the guard is tested after
    // each one. Both signals go out whether or not a row was inserted.
    QPointer<UxEditListWidget> guard(this);
    Q_EMIT changed();
    if (!guard)
        return;
    Q_EMIT added(text);
    if (!guard)
        return;
    d->updateButtonState();
}

void UxEditListWidget::removeItem()
{
    Q_D(UxEditListWidget);
    const QModelIndex index = d->selectedIndex();
    if (!index.isValid())
        return;
    if (d->servRemoveButton && d->servRemoveButton->hasFocus())
        d->lineEdit->setFocus(Qt::OtherFocusReason);
    // Read before the row goes, as removed() reports the text.
    const QString text = index.data().toString();
    d->model->removeRows(index.row(), 1);
    // The view may have selected a neighbour of the removed row; clearing leaves no row that
    // further typing would change.
    d->listView->selectionModel()->clear();
    QPointer<UxEditListWidget> guard(this);
    Q_EMIT changed();
    if (!guard)
        return;
    Q_EMIT removed(text);
    if (!guard)
        return;
    // Comes last to match the buttons to the final selection, including one that a slot may have
    // made.
    d->updateButtonState();
}

// Loads the selected text into the line edit and sets the move buttons from the row of newIndex.
// With three rows, row 0 allows just Down, row 1 both and row 2 just Up; a list of one row allows
// neither.
void UxEditListWidget::enableMoveButtons(const QModelIndex &newIndex, const QModelIndex &)
{
    Q_D(UxEditListWidget);
    const QModelIndex selected = d->selectedIndex();
    // Setting the text leads back to typedSomething(), which finds it equal to the row and emits
    // no changed(). Skipping an equal text leaves the cursor where it is.
    if (selected.isValid() && d->lineEdit->text() != selected.data().toString())
        d->lineEdit->setText(selected.data().toString());

    if (d->servUpButton && d->servDownButton) {
        const int rows = d->model->rowCount();
        if (rows <= 1) {
            d->servUpButton->setEnabled(false);
            d->servDownButton->setEnabled(false);
        } else if (newIndex.row() == rows - 1) {
            d->servUpButton->setEnabled(true);
            d->servDownButton->setEnabled(false);
        } else {
            d->servUpButton->setEnabled(newIndex.row() != 0);
            d->servDownButton->setEnabled(true);
        }
    }
    if (d->servRemoveButton)
        d->servRemoveButton->setEnabled(true);
}

// Runs on text changes in the line edit. It first carries the text over to the selected row, if
// there is one, and then decides whether Add may be used.
void UxEditListWidget::typedSomething(const QString &text)
{
    Q_D(UxEditListWidget);
    const QModelIndex current = d->selectedIndex();
    if (current.isValid() && current.data().toString() != text) {
        // This holds back the view's own signals; the model still reports the change, so the row
        // is redrawn. The former state is put back, so a block set by a caller stays in force.
        const bool blocked = d->listView->signalsBlocked();
        d->listView->blockSignals(true);
        d->model->setData(current, text);
        d->listView->blockSignals(blocked);
        QPointer<UxEditListWidget> guard(this);
        Q_EMIT changed();
        if (!guard)
            return;
    }

    if (!d->servNewButton)
        return;
    // Text that the line edit's validator or input mask rejects cannot be added.
    if (!d->lineEdit->hasAcceptableInput()) {
        d->servNewButton->setEnabled(false);
        return;
    }
    // The comparison respects case: with a in the list, typing a disables Add while A leaves it
    // enabled. Without the check, duplicates are sorted out in addItem().
    if (d->checkAtEntering)
        d->servNewButton->setEnabled(!text.isEmpty() && !d->model->stringList().contains(text, Qt::CaseSensitive));
    else
        d->servNewButton->setEnabled(!text.isEmpty());
}

// Reacts to the user picking another row. updateButtonState() goes first, because
// enableMoveButtons() then refines Up and Down for the row.
void UxEditListWidget::slotSelectionChanged(const QItemSelection &, const QItemSelection &)
{
    Q_D(UxEditListWidget);
    d->updateButtonState();
    const QModelIndex selected = d->selectedIndex();
    enableMoveButtons(selected, QModelIndex());
    // With the focus in the line edit, the user can type at once to change the selected row.
    if (selected.isValid())
        d->lineEdit->setFocus(Qt::OtherFocusReason);
}
