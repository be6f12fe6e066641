/*
 * Lets the user pick entries by moving them between an available and a selected list, and order
 * the selected ones. Buttons, double clicks and keys end in the same few private methods, which
 * take an item out of one list, insert it in the other where that list's policy says, and emit a
 * signal. The items themselves move, they are not copied, so data attached to them goes along.
 * Selection changes in either list run setButtonsEnabled(), which derives the button states from
 * the two lists.
 */
#include "uxactionselector.h"

#include "frame/uxtextfunctions.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

// Holds the child widgets and the settings. The widgets belong to the public object through Qt
// parenthood and are created in init(), so the other methods use them without null checks.
class UxActionSelectorPrivate
{
    Q_DECLARE_PUBLIC(UxActionSelector)
public:
    explicit UxActionSelectorPrivate(UxActionSelector *q)
        : q_ptr(q)
    {
    }

    void init();
    void updateListNames();
    QToolButton *button(int which) const;
    void buttonAddClicked();
    void buttonRemoveClicked();
    void buttonUpClicked();
    void buttonDownClicked();
    void itemDoubleClicked(QListWidgetItem *item);
    void moveItem(QListWidgetItem *item);
    bool handleControlKey(int key);
    int insertionIndex(const QListWidget *list, UxActionSelector::InsertionPolicy policy) const;
    static int firstSelectedRow(const QListWidget *list);

    UxActionSelector *const q_ptr;
    QListWidget *availableListWidget = nullptr;
    QListWidget *selectedListWidget = nullptr;
    QToolButton *btnAdd = nullptr;
    QToolButton *btnRemove = nullptr;
    QToolButton *btnUp = nullptr;
    QToolButton *btnDown = nullptr;
    QLabel *lAvailable = nullptr;
    QLabel *lSelected = nullptr;
    bool moveOnDoubleClick = true;
    bool keyboardEnabled = true;
    bool showUpDownButtons = true;
    QString addIcon;
    QString removeIcon;
    QString upIcon = QStringLiteral("go-up");
    QString downIcon = QStringLiteral("go-down");
    // By default the available list is kept in sorted order, while the selected list keeps the
    // order the user builds.
    UxActionSelector::InsertionPolicy availableInsertionPolicy = UxActionSelector::Sorted;
    UxActionSelector::InsertionPolicy selectedInsertionPolicy = UxActionSelector::BelowCurrent;
};

// Item views take their accessible name only from accessibleName, not from a buddy label.
void UxActionSelectorPrivate::updateListNames()
{
    // Needs both labels and both lists, so init() calls it after creating them. The label setters
    // call it again to keep the spoken name in step with the visible text.
    availableListWidget->setAccessibleName(stripAcceleratorMarkers(lAvailable->text()));
    selectedListWidget->setAccessibleName(stripAcceleratorMarkers(lSelected->text()));
}

// Builds the three parts from left to right: available list, add and remove buttons, selected list
// with its order buttons. Signals are connected after the widgets exist, and the button states
// come last because they read both lists and write to all four buttons.
void UxActionSelectorPrivate::init()
{
    Q_Q(UxActionSelector);
    // A right-to-left layout mirrors the columns, so the selected list lies to the left of the
    // available one and Add has to point the other way.
    const bool rightToLeft = QApplication::layoutDirection() == Qt::RightToLeft;
    addIcon = rightToLeft ? QStringLiteral("go-previous") : QStringLiteral("go-next");
    removeIcon = rightToLeft ? QStringLiteral("go-next") : QStringLiteral("go-previous");

    auto *layout = new QHBoxLayout(q);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *availableColumn = new QVBoxLayout;
    layout->addLayout(availableColumn);
    lAvailable = new QLabel(UxActionSelector::tr("&Available:", "@label:listbox"), q);
    lAvailable->setObjectName(QStringLiteral("availableLabel"));
    availableColumn->addWidget(lAvailable);
    availableListWidget = new QListWidget(q);
    availableListWidget->setObjectName(QStringLiteral("availableListWidget"));
    availableColumn->addWidget(availableListWidget);
    // The buddy makes the label's mnemonic put the focus into the list.
    lAvailable->setBuddy(availableListWidget);

    auto *moveColumn = new QVBoxLayout;
    layout->addLayout(moveColumn);
    moveColumn->addStretch(1);
    btnAdd = new QToolButton(q);
    btnAdd->setObjectName(QStringLiteral("addButton"));
    btnAdd->setAccessibleName(UxActionSelector::tr("Add", "@action:button"));
    moveColumn->addWidget(btnAdd);
    btnRemove = new QToolButton(q);
    btnRemove->setObjectName(QStringLiteral("removeButton"));
    btnRemove->setAccessibleName(UxActionSelector::tr("Remove", "@action:button"));
    moveColumn->addWidget(btnRemove);
    moveColumn->addStretch(1);

    auto *selectedColumn = new QVBoxLayout;
    layout->addLayout(selectedColumn);
    lSelected = new QLabel(UxActionSelector::tr("&Selected:", "@label:listbox"), q);
    lSelected->setObjectName(QStringLiteral("selectedLabel"));
    selectedColumn->addWidget(lSelected);
    selectedListWidget = new QListWidget(q);
    selectedListWidget->setObjectName(QStringLiteral("selectedListWidget"));
    selectedColumn->addWidget(selectedListWidget);
    lSelected->setBuddy(selectedListWidget);

    auto *orderColumn = new QVBoxLayout;
    layout->addLayout(orderColumn);
    orderColumn->addStretch(1);
    btnUp = new QToolButton(q);
    btnUp->setObjectName(QStringLiteral("upButton"));
    // Holding the button down moves the item on row by row. That works because buttonUpClicked()
    // makes the moved item current again after each step.
    btnUp->setAutoRepeat(true);
    btnUp->setAccessibleName(UxActionSelector::tr("Move Up", "@action:button"));
    orderColumn->addWidget(btnUp);
    btnDown = new QToolButton(q);
    btnDown->setObjectName(QStringLiteral("downButton"));
    btnDown->setAutoRepeat(true);
    btnDown->setAccessibleName(UxActionSelector::tr("Move Down", "@action:button"));
    orderColumn->addWidget(btnDown);
    orderColumn->addStretch(1);

    btnAdd->setIcon(QIcon::fromTheme(addIcon));
    btnRemove->setIcon(QIcon::fromTheme(removeIcon));
    btnUp->setIcon(QIcon::fromTheme(upIcon));
    btnDown->setIcon(QIcon::fromTheme(downIcon));

    QObject::connect(btnAdd, &QToolButton::clicked, q, [this] { buttonAddClicked(); });
    QObject::connect(btnRemove, &QToolButton::clicked, q, [this] { buttonRemoveClicked(); });
    QObject::connect(btnUp, &QToolButton::clicked, q, [this] { buttonUpClicked(); });
    QObject::connect(btnDown, &QToolButton::clicked, q, [this] { buttonDownClicked(); });
    QObject::connect(availableListWidget, &QListWidget::itemDoubleClicked, q,
                     [this](QListWidgetItem *item) { itemDoubleClicked(item); });
    QObject::connect(selectedListWidget, &QListWidget::itemDoubleClicked, q,
                     [this](QListWidgetItem *item) { itemDoubleClicked(item); });
    // Both lists feed the same slot, since a move changes what can be done on either side.
    QObject::connect(availableListWidget, &QListWidget::itemSelectionChanged, q, &UxActionSelector::setButtonsEnabled);
    QObject::connect(selectedListWidget, &QListWidget::itemSelectionChanged, q, &UxActionSelector::setButtonsEnabled);

    updateListNames();
    // A focused list handles arrow keys itself, so the filter has to see them before the list
    // does.
    availableListWidget->installEventFilter(q);
    selectedListWidget->installEventFilter(q);
    q->setButtonsEnabled();
}

// Maps the public button value to its widget. An unknown value gives null, which the button
// setters take as nothing to do.
QToolButton *UxActionSelectorPrivate::button(int which) const
{
    switch (which) {
    case UxActionSelector::ButtonAdd:
        return btnAdd;
    case UxActionSelector::ButtonRemove:
        return btnRemove;
    case UxActionSelector::ButtonUp:
        return btnUp;
    case UxActionSelector::ButtonDown:
        return btnDown;
    default:
        return nullptr;
    }
}

// Gives the row at which a moved item enters the list; takes effect at the next insertItem().
int UxActionSelectorPrivate::insertionIndex(const QListWidget *list, UxActionSelector::InsertionPolicy policy) const
{
    switch (policy) {
    case UxActionSelector::BelowCurrent:
        // Without a current row currentRow() is -1, so the item goes to row 0. With row 2 current,
        // a first item goes to row 3; as it then becomes current, a second one goes to row 4 and
        // the items keep their order.
        return list->currentRow() + 1;
    case UxActionSelector::AtTop:
        // Several items moved in one go end up in reverse: A goes to row 0, then B goes to row 0
        // above it.
        return 0;
    case UxActionSelector::AtBottom:
        return list->count();
    default:
        // The list is sorted right after the insertion, so where the item goes does not matter.
        return 0;
    }
}

// Returns the row of the first item in selectedItems(), or -1 without a selection. Where several
// are selected, this need not be the topmost row, and the up and down buttons move just that one.
int UxActionSelectorPrivate::firstSelectedRow(const QListWidget *list)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.constFirst());
}

// Moves the selected items one by one. The list is copied before the loop, since taking items out
// changes the selection.
void UxActionSelectorPrivate::buttonAddClicked()
{
    Q_Q(UxActionSelector);
    const QList<QListWidgetItem *> items = availableListWidget->selectedItems();
    for (QListWidgetItem *item : items) {
        // The row is looked up for each item because every takeItem() shifts the rows below.
        // takeItem() also hands over ownership, which insertItem() passes on to the other list.
        availableListWidget->takeItem(availableListWidget->row(item));
        selectedListWidget->insertItem(insertionIndex(selectedListWidget, selectedInsertionPolicy), item);
        // Making the item current is what places the next one below it under the BelowCurrent
        // policy.
        selectedListWidget->setCurrentItem(item);
        Q_EMIT q->added(item);
    }
    // Sorted once after the loop, so a slot on added() sees the item at its provisional row.
    if (selectedInsertionPolicy == UxActionSelector::Sorted)
        selectedListWidget->sortItems();
    selectedListWidget->setFocus(Qt::OtherFocusReason);
}

// Mirror image of buttonAddClicked(), with the policy of the available list and removed() as the
// signal.
void UxActionSelectorPrivate::buttonRemoveClicked()
{
    Q_Q(UxActionSelector);
    const QList<QListWidgetItem *> items = selectedListWidget->selectedItems();
    for (QListWidgetItem *item : items) {
        selectedListWidget->takeItem(selectedListWidget->row(item));
        availableListWidget->insertItem(insertionIndex(availableListWidget, availableInsertionPolicy), item);
        availableListWidget->setCurrentItem(item);
        Q_EMIT q->removed(item);
    }
    if (availableInsertionPolicy == UxActionSelector::Sorted)
        availableListWidget->sortItems();
    availableListWidget->setFocus(Qt::OtherFocusReason);
}

// Moves the selected item up by taking it out and putting it back one row higher.
void UxActionSelectorPrivate::buttonUpClicked()
{
    Q_Q(UxActionSelector);
    const int row = firstSelectedRow(selectedListWidget);
    // Covers both no selection (-1) and the top row (0).
    if (row < 1)
        return;
    QListWidgetItem *item = selectedListWidget->takeItem(row);
    selectedListWidget->insertItem(row - 1, item);
    // Taking the item out lost its selection. Restoring it lets the next click move the same item
    // and refreshes the button states.
    selectedListWidget->setCurrentItem(item);
    Q_EMIT q->movedUp(item);
}

void UxActionSelectorPrivate::buttonDownClicked()
{
    Q_Q(UxActionSelector);
    const int row = firstSelectedRow(selectedListWidget);
    // The last row cannot go down. With four items and row 2 selected, three remain after
    // takeItem() and inserting at 3 puts the item at the end.
    if (row < 0 || row >= selectedListWidget->count() - 1)
        return;
    QListWidgetItem *item = selectedListWidget->takeItem(row);
    selectedListWidget->insertItem(row + 1, item);
    selectedListWidget->setCurrentItem(item);
    Q_EMIT q->movedDown(item);
}

// Only double clicks depend on this setting; the Enter key calls moveItem() directly.
void UxActionSelectorPrivate::itemDoubleClicked(QListWidgetItem *item)
{
    if (moveOnDoubleClick)
        moveItem(item);
}

// Moves one item to the list it is not in, whichever list it comes from. The selection is not
// consulted, so the item need not be selected.
void UxActionSelectorPrivate::moveItem(QListWidgetItem *item)
{
    Q_Q(UxActionSelector);
    if (!item)
        return;
    // Must be read before takeItem(), after which the item belongs to no list.
    QListWidget *source = item->listWidget();
    QListWidget *target = nullptr;
    UxActionSelector::InsertionPolicy policy = UxActionSelector::Sorted;
    if (source == availableListWidget) {
        target = selectedListWidget;
        policy = selectedInsertionPolicy;
    } else if (source == selectedListWidget) {
        target = availableListWidget;
        policy = availableInsertionPolicy;
    } else {
        return;
    }
    source->takeItem(source->row(item));
    target->insertItem(insertionIndex(target, policy), item);
    target->setFocus(Qt::OtherFocusReason);
    target->setCurrentItem(item);
    // Here the sort comes before the signal, so slots see the item at its final row.
    if (policy == UxActionSelector::Sorted)
        target->sortItems();
    if (target == selectedListWidget)
        Q_EMIT q->added(item);
    else
        Q_EMIT q->removed(item);
}

// Runs the action of a Ctrl+arrow key and returns whether the key was one of the four. The result
// tells the callers whether to pass the event on, and it is true even if there was nothing to
// move.
bool UxActionSelectorPrivate::handleControlKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
        buttonRemoveClicked();
        return true;
    case Qt::Key_Right:
        buttonAddClicked();
        return true;
    case Qt::Key_Up:
        buttonUpClicked();
        return true;
    case Qt::Key_Down:
        buttonDownClicked();
        return true;
    default:
        return false;
    }
}

UxActionSelector::UxActionSelector(QWidget *parent)
    : QWidget(parent)
    , d_ptr(new UxActionSelectorPrivate(this))
{
    Q_D(UxActionSelector);
    d->init();
}

UxActionSelector::~UxActionSelector() = default;

QListWidget *UxActionSelector::availableListWidget() const
{
    Q_D(const UxActionSelector);
    return d->availableListWidget;
}

QListWidget *UxActionSelector::selectedListWidget() const
{
    Q_D(const UxActionSelector);
    return d->selectedListWidget;
}

// Takes a theme icon name and records it for the button as well as showing it. setButtonIconSet()
// takes a finished icon and leaves the recorded name alone.
void UxActionSelector::setButtonIcon(const QString &icon, MoveButton button)
{
    Q_D(UxActionSelector);
    QToolButton *target = d->button(button);
    if (!target)
        return;
    switch (button) {
    case ButtonAdd:
        d->addIcon = icon;
        break;
    case ButtonRemove:
        d->removeIcon = icon;
        break;
    case ButtonUp:
        d->upIcon = icon;
        break;
    case ButtonDown:
        d->downIcon = icon;
        break;
    }
    target->setIcon(QIcon::fromTheme(icon));
}

void UxActionSelector::setButtonIconSet(const QIcon &icon, MoveButton button)
{
    Q_D(UxActionSelector);
    if (QToolButton *target = d->button(button))
        target->setIcon(icon);
}

void UxActionSelector::setButtonTooltip(const QString &text, MoveButton button)
{
    Q_D(UxActionSelector);
    if (QToolButton *target = d->button(button)) {
        // A tool button shows its text when it has no icon, so the text also serves where the
        // theme lacks one.
        target->setText(text);
        target->setToolTip(text);
    }
}

void UxActionSelector::setButtonWhatsThis(const QString &text, MoveButton button)
{
    Q_D(UxActionSelector);
    if (QToolButton *target = d->button(button))
        target->setWhatsThis(text);
}

bool UxActionSelector::moveOnDoubleClick() const
{
    Q_D(const UxActionSelector);
    return d->moveOnDoubleClick;
}

void UxActionSelector::setMoveOnDoubleClick(bool enable)
{
    Q_D(UxActionSelector);
    d->moveOnDoubleClick = enable;
}

bool UxActionSelector::keyboardEnabled() const
{
    Q_D(const UxActionSelector);
    return d->keyboardEnabled;
}

void UxActionSelector::setKeyboardEnabled(bool enable)
{
    Q_D(UxActionSelector);
    d->keyboardEnabled = enable;
}

QString UxActionSelector::availableLabel() const
{
    Q_D(const UxActionSelector);
    return d->lAvailable->text();
}

void UxActionSelector::setAvailableLabel(const QString &text)
{
    Q_D(UxActionSelector);
    d->lAvailable->setText(text);
    d->updateListNames();
}

QString UxActionSelector::selectedLabel() const
{
    Q_D(const UxActionSelector);
    return d->lSelected->text();
}

void UxActionSelector::setSelectedLabel(const QString &text)
{
    Q_D(UxActionSelector);
    d->lSelected->setText(text);
    d->updateListNames();
}

UxActionSelector::InsertionPolicy UxActionSelector::availableInsertionPolicy() const
{
    Q_D(const UxActionSelector);
    return d->availableInsertionPolicy;
}

// Applies to items moved from now on; what is already in the list stays where it is. The policy of
// the selected list works the same way.
void UxActionSelector::setAvailableInsertionPolicy(InsertionPolicy policy)
{
    Q_D(UxActionSelector);
    d->availableInsertionPolicy = policy;
}

UxActionSelector::InsertionPolicy UxActionSelector::selectedInsertionPolicy() const
{
    Q_D(const UxActionSelector);
    return d->selectedInsertionPolicy;
}

void UxActionSelector::setSelectedInsertionPolicy(InsertionPolicy policy)
{
    Q_D(UxActionSelector);
    d->selectedInsertionPolicy = policy;
}

bool UxActionSelector::showUpDownButtons() const
{
    Q_D(const UxActionSelector);
    return d->showUpDownButtons;
}

// Affects just the two buttons. Ctrl+Up and Ctrl+Down go through handleControlKey(), which does
// not look at this setting.
void UxActionSelector::setShowUpDownButtons(bool show)
{
    Q_D(UxActionSelector);
    d->showUpDownButtons = show;
    d->btnUp->setVisible(show);
    d->btnDown->setVisible(show);
}

// Runs on selection changes, so code that adds or removes items without changing the selection
// should call it. If the last of three items is selected and a fourth is appended, Down stays
// disabled until this runs.
void UxActionSelector::setButtonsEnabled()
{
    Q_D(UxActionSelector);
    d->btnAdd->setEnabled(!d->availableListWidget->selectedItems().isEmpty());
    d->btnRemove->setEnabled(!d->selectedListWidget->selectedItems().isEmpty());
    const int row = UxActionSelectorPrivate::firstSelectedRow(d->selectedListWidget);
    // Up needs a row above and Down a row below; with row -1, meaning no selection, both are off.
    d->btnUp->setEnabled(row > 0);
    d->btnDown->setEnabled(row >= 0 && row < d->selectedListWidget->count() - 1);
}

void UxActionSelector::keyPressEvent(QKeyEvent *event)
{
    Q_D(UxActionSelector);
    // Reached when the focus is not in a list, whose keys the event filter takes first. The
    // modifier test lets further modifiers through, so Ctrl+Shift+Left counts as well.
    if (d->keyboardEnabled && (event->modifiers() & Qt::ControlModifier) && d->handleControlKey(event->key()))
        return;
    QWidget::keyPressEvent(event);
}

// Handles the keys pressed in one of the two lists. Returning true keeps the key from the list;
// other keys go on to it.
bool UxActionSelector::eventFilter(QObject *watched, QEvent *event)
{
    Q_D(UxActionSelector);
    if (d->keyboardEnabled && event->type() == QEvent::KeyPress
        && (watched == d->availableListWidget || watched == d->selectedListWidget)) {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        if (keyEvent->modifiers() & Qt::ControlModifier) {
            if (d->handleControlKey(keyEvent->key()))
                return true;
        } else if (keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter) {
            // Enter moves the current item, not the selection. An empty list has a null current
            // item, which moveItem() ignores, and the key is consumed even then.
            d->moveItem(static_cast<QListWidget *>(watched)->currentItem());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
