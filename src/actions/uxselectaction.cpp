/*
 * Offers one choice out of a list of actions and keeps the views of that list alike. A
 * QActionGroup is the reference for order and selection; the menu, the tool buttons and the combo
 * boxes mirror it. insertAction and removeAction change the group first and the widgets after it,
 * and the event filter turns the action events of a combo box into rows. A pick in a combo box
 * triggers its action, the group passes that on to slotActionTriggered, and this emits the action,
 * its index and its text.
 */
#include "uxselectaction_p.h"

#include "frame/uxlogging.h"

#include <QActionEvent>
#include <QActionGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QMenu>
#include <QPointer>
#include <QStandardItemModel>
#include <QToolBar>
#include <QToolButton>
#include <utility>

namespace
{
// ASCII is tested by range, so spaces and punctuation below 0x80 are refused; other characters go
// by their Unicode category.
bool isMarkerCharacter(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'))
        return true;
    return u > 0x7f && c.isLetterOrNumber();
}

// Restores a widget's signal blocking to what it was when the scope began.
class BlockSignals
{
public:
    // blockSignals returns the earlier state, so scopes may nest: when an inner one ends, the
    // signals stay blocked.
    explicit BlockSignals(QObject *object)
        : m_object(object)
        , m_previous(object->blockSignals(true))
    {
    }
    ~BlockSignals() { m_object->blockSignals(m_previous); }

private:
    QObject *m_object;
    bool m_previous;
};

// The row of the item that carries action, looked up first where appends and front removals
// put it, so that filling or clearing a long list does not search it once per item.
int rowOfAction(const QComboBox *combo, const QAction *action)
{
    const int count = combo->count();
    const auto carries = [&](int row) { return combo->itemData(row, Qt::UserRole).value<QAction *>() == action; };
    if (count == 0)
        return -1;
    if (carries(0))
        return 0;
    if (carries(count - 1))
        return count - 1;
    // A search over the rows, giving -1 when none carries the action.
    return combo->findData(QVariant::fromValue(const_cast<QAction *>(action)), Qt::UserRole);
}
}

// May run as a constructor argument, before the QObject part of q exists, so q is only stored
// here; the work that needs a live object is in init().
UxSelectActionPrivate::UxSelectActionPrivate(UxSelectAction *q)
    : q_ptr(q)
    , actionGroup(new QActionGroup(nullptr))
{
}

UxSelectActionPrivate::~UxSelectActionPrivate()
{
    Q_Q(UxSelectAction);
    // A combo box may outlive the action. Its filter and its connections, whose lambdas hold this
    // private object, have to go first.
    for (QComboBox *combo : std::as_const(comboBoxes)) {
        combo->removeEventFilter(q);
        QObject::disconnect(combo, nullptr, q, nullptr);
    }
    for (QToolButton *button : std::as_const(buttons))
        button->removeEventFilter(q);
    delete actionGroup;
}

void UxSelectActionPrivate::init()
{
    Q_Q(UxSelectAction);
    QObject::connect(actionGroup, &QActionGroup::triggered, q, &UxSelectAction::slotActionTriggered);
    QObject::connect(q, &QAction::toggled, q, &UxSelectAction::slotToggled);
    // setMenu leaves ownership with the caller; the destructor of UxSelectAction disposes of the
    // menu.
    q->setMenu(new QMenu);
    // An empty list offers nothing to pick; insertAction enables the action again.
    q->setEnabled(false);
}

QString UxSelectActionPrivate::dropAmpersands(const QString &text)
{
    QString result = text;
    qsizetype p = 0;
    // After a removal, ++p steps over the character that followed, so the second "&" of a pair is
    // kept: "&Save && Quit" becomes "Save & Quit". An "&" before a space or at the very end is no
    // marker and stays.
    while ((p = result.indexOf(u'&', p)) >= 0 && p + 1 < result.size()) {
        const QChar next = result.at(p + 1);
        if (isMarkerCharacter(next) || next == u'&')
            result.remove(p, 1);
        ++p;
    }
    return result;
}

QString UxSelectActionPrivate::escapeAmpersands(const QString &text)
{
    QString result;
    result.reserve(text.size() + 4);
    for (QChar c : text) {
        // Doubles each "&", which dropAmpersands turns back: "A&B" becomes "A&&B".
        result.append(c);
        if (c == u'&')
            result.append(u'&');
    }
    return result;
}

int UxSelectActionPrivate::trueCurrentItem() const
{
    const QList<QAction *> actions = actionGroup->actions();
    const QAction *checked = actionGroup->checkedAction();
    // While the group switches, the newly checked action is checked before the old one is not.
    for (int i = 0; i < actions.size(); ++i) {
        // With B at index 1 current and C at index 2 just checked, the group may still report B; C
        // is found here and 2 is returned.
        if (actions.at(i)->isChecked() && actions.at(i) != checked)
            return i;
    }
    return checked && checked->isChecked() ? int(actions.indexOf(checked)) : -1;
}

void UxSelectActionPrivate::copyHelpTexts(QWidget *widget) const
{
    Q_Q(const UxSelectAction);
    widget->setToolTip(q->toolTip());
    widget->setWhatsThis(q->whatsThis());
    widget->setStatusTip(q->statusTip());
}

void UxSelectActionPrivate::beginBatch()
{
    // Batches nest: setItems opens one and calls clear, which opens another. Only the outermost
    // endBatch refills.
    ++batchDepth;
}

void UxSelectActionPrivate::endBatch()
{
    if (--batchDepth > 0)
        return;
    const QList<QComboBox *> stale = std::exchange(staleComboBoxes, {});
    for (QComboBox *combo : stale) {
        // stale is a local copy that comboBoxDeleted cannot reach, so each pointer is looked up in
        // the live list before it is used.
        if (comboBoxes.contains(combo))
            refillComboBox(combo);
    }
}

// The same items the event filter would have made one action at a time, in one insertion.
void UxSelectActionPrivate::refillComboBox(QComboBox *combo)
{
    // Clearing and filling move the current index; unblocked, comboBoxCurrentIndexChanged would
    // take that for a pick and trigger an action.
    BlockSignals block(combo);
    combo->clear();
    // The widget's own action list was kept up to date during the batch; only the rows were held
    // back.
    const QList<QAction *> all = combo->actions();
    if (auto *model = qobject_cast<QStandardItemModel *>(combo->model())) {
        QList<QStandardItem *> rows;
        // Rows inserted through the model bypass the combo box's own maxCount check, so the limit
        // is applied here.
        rows.reserve(qMin(all.size(), qsizetype(combo->maxCount())));
        for (QAction *action : all) {
            if (rows.size() >= combo->maxCount())
                break;
            auto *item = new QStandardItem(dropAmpersands(action->text()));
            if (const QIcon icon = action->icon(); !icon.isNull())
                item->setData(icon, Qt::DecorationRole);
            item->setData(QVariant::fromValue(action), Qt::UserRole);
            if (!action->isEnabled())
                item->setEnabled(false);
            rows.append(item);
        }
        if (!rows.isEmpty())
            model->invisibleRootItem()->insertRows(0, rows);
    } else {
        for (QAction *action : all)
            combo->addItem(action->icon(), dropAmpersands(action->text()), QVariant::fromValue(action));
    }
    combo->setCurrentIndex(trueCurrentItem());
}

void UxSelectActionPrivate::comboBoxDeleted(QComboBox *combo)
{
    // Reached from deleteWidget and from the destroyed signal; a second removal finds nothing. On
    // destroyed only the QObject part is left, so the pointer is compared and not dereferenced.
    comboBoxes.removeAll(combo);
    staleComboBoxes.removeAll(combo);
}

void UxSelectActionPrivate::comboBoxCurrentIndexChanged(QComboBox *combo, int index)
{
    Q_Q(UxSelectAction);
    // Rows match the indexes of the group, so a row with an action is a plain pick. With three
    // choices, typed text lands in row 3: action(3) is null and the row is the last one. Index -1
    // has no action either and leads to the unchecking at the end.
    if (QAction *action = q->action(index)) {
        action->trigger();
        return;
    }
    if (edit && combo->count() > 0 && index == combo->count() - 1) {
        // The user typed a new entry, which the combo box appended as an item of its own.
        const QString text = combo->currentText();
        {
            // The typed row carries no action. It is removed silently, and addAction then brings a
            // row with the same text that has one.
            BlockSignals block(combo);
            combo->removeItem(index);
        }
        q->addAction(text)->trigger();
        return;
    }
    if (QAction *current = q->currentAction())
        current->setChecked(false);
}

UxSelectAction::UxSelectAction(QObject *parent)
    : UxSelectAction(*new UxSelectActionPrivate(this), parent)
{
}

UxSelectAction::UxSelectAction(const QString &text, QObject *parent)
    : UxSelectAction(parent)
{
    setText(text);
}

UxSelectAction::UxSelectAction(const QIcon &icon, const QString &text, QObject *parent)
    : UxSelectAction(parent)
{
    setIcon(icon);
    setText(text);
}

UxSelectAction::UxSelectAction(UxSelectActionPrivate &dd, QObject *parent)
    : QWidgetAction(parent)
    , d_ptr(&dd)
{
    Q_D(UxSelectAction);
    d->init();
}

UxSelectAction::~UxSelectAction()
{
    // Deferred, so that a menu whose own event led to this destructor stays alive until control is
    // back in the event loop.
    if (QMenu *ownMenu = menu())
        ownMenu->deleteLater();
}

QActionGroup *UxSelectAction::selectableActionGroup() const
{
    Q_D(const UxSelectAction);
    return d->actionGroup;
}

QList<QAction *> UxSelectAction::actions() const
{
    Q_D(const UxSelectAction);
    return d->actionGroup->actions();
}

QAction *UxSelectAction::action(int index) const
{
    const QList<QAction *> all = actions();
    // Callers rely on null for -1 and other indexes out of range; setCurrentItem, for one, then
    // clears the selection.
    if (index < 0 || index >= all.size())
        return nullptr;
    return all.at(index);
}

QAction *UxSelectAction::action(const QString &text, Qt::CaseSensitivity cs) const
{
    const QString wanted = cs == Qt::CaseSensitive ? text : text.toLower();
    const QList<QAction *> all = actions();
    for (QAction *candidate : all) {
        const QString display = UxSelectActionPrivate::dropAmpersands(candidate->text());
        // Whole texts are compared, without their markers: "&Open" is found by "Open". The first
        // match wins.
        if ((cs == Qt::CaseSensitive ? display : display.toLower()) == wanted)
            return candidate;
    }
    return nullptr;
}

QAction *UxSelectAction::currentAction() const
{
    Q_D(const UxSelectAction);
    return d->actionGroup->checkedAction();
}

int UxSelectAction::currentItem() const
{
    QAction *current = currentAction();
    return current ? int(actions().indexOf(current)) : -1;
}

QString UxSelectAction::currentText() const
{
    QAction *current = currentAction();
    return current ? UxSelectActionPrivate::dropAmpersands(current->text()) : QString();
}

bool UxSelectAction::setCurrentAction(QAction *action)
{
    Q_D(UxSelectAction);
    // A null action, which is also what a failed lookup by index or text yields, clears the
    // selection and still returns false.
    if (!action) {
        if (QAction *current = currentAction())
            current->setChecked(false);
        return false;
    }
    if (action->actionGroup() != d->actionGroup) {
        qCWarning(tandrilLog) << "Action does not belong to group:" << action;
        return false;
    }
    if (action->isVisible() && action->isEnabled() && action->isCheckable()) {
        // setChecked does not trigger the action, so a selection made in code does not reach
        // slotActionTriggered by way of the group.
        action->setChecked(true);
        if (isCheckable())
            setChecked(true);
        return true;
    }
    qCWarning(tandrilLog) << "Action does not have the correct properties to be current:" << action;
    return false;
}

bool UxSelectAction::setCurrentItem(int index)
{
    return setCurrentAction(action(index));
}

bool UxSelectAction::setCurrentAction(const QString &text, Qt::CaseSensitivity cs)
{
    return setCurrentAction(action(text, cs));
}

void UxSelectAction::addAction(QAction *action)
{
    insertAction(nullptr, action);
}

QAction *UxSelectAction::addAction(const QString &text)
{
    Q_D(UxSelectAction);
    // A choice belongs to the select action's parent, as the application's own actions do; a
    // select action without a parent owns its choices, so that they go with it.
    auto *newAction = new QAction(parent() ? parent() : this);
    newAction->setText(text);
    newAction->setCheckable(true);
    newAction->setProperty("isShortcutConfigurable", false);
    if (!d->menuAccelsEnabled)
        newAction->setShortcut(QKeySequence());
    insertAction(nullptr, newAction);
    return newAction;
}

QAction *UxSelectAction::addAction(const QIcon &icon, const QString &text)
{
    QAction *newAction = addAction(text);
    newAction->setIcon(icon);
    return newAction;
}

void UxSelectAction::insertAction(QAction *before, QAction *action)
{
    Q_D(UxSelectAction);
    if (!action)
        return;
    action->setActionGroup(d->actionGroup);
    // The group keeps its actions in the order they joined; an action inserted before another
    // must take that place there as well, or indexes would no longer match the rows of the menu
    // and the combo boxes. The actions from before on rejoin behind it.
    const QList<QAction *> grouped = before ? d->actionGroup->actions() : QList<QAction *>();
    // An action new to the group stands last in grouped, and mid() leaves it out. Inserting X
    // before B into A, B, C first gives A, B, C, X with beforeIndex 1; B and C leave and rejoin,
    // which yields A, X, B, C.
    const qsizetype beforeIndex = grouped.indexOf(before);
    if (before && beforeIndex >= 0) {
        const QList<QAction *> moved = grouped.mid(beforeIndex, grouped.size() - 1 - beforeIndex);
        for (QAction *each : moved)
            d->actionGroup->removeAction(each);
        for (QAction *each : moved)
            each->setActionGroup(d->actionGroup);
    }
    setEnabled(true);
    for (QToolButton *button : std::as_const(d->buttons)) {
        button->setEnabled(true);
        button->insertAction(before, action);
    }
    // The insertion sends the combo box an ActionAdded event, from which the event filter makes
    // the row. The group must have its final order by then, because trueCurrentItem reads it.
    for (QComboBox *combo : std::as_const(d->comboBoxes)) {
        combo->setEnabled(true);
        combo->insertAction(before, action);
    }
    menu()->insertAction(before, action);
}

QAction *UxSelectAction::removeAction(QAction *action)
{
    Q_D(UxSelectAction);
    if (!action)
        return nullptr;
    // Leaves the group first, so that an index the event filter asks for no longer counts it. The
    // action is not deleted but handed back to the caller.
    d->actionGroup->removeAction(action);
    const bool hasActions = !d->actionGroup->actions().isEmpty();
    setEnabled(hasActions);
    for (QToolButton *button : std::as_const(d->buttons)) {
        button->setEnabled(hasActions);
        button->removeAction(action);
    }
    for (QComboBox *combo : std::as_const(d->comboBoxes)) {
        combo->setEnabled(hasActions);
        combo->removeAction(action);
    }
    menu()->removeAction(action);
    return action;
}

QStringList UxSelectAction::items() const
{
    QStringList result;
    const QList<QAction *> all = actions();
    result.reserve(all.size());
    for (const QAction *each : all)
        result.append(UxSelectActionPrivate::dropAmpersands(each->text()));
    return result;
}

void UxSelectAction::setItems(const QStringList &items)
{
    Q_D(UxSelectAction);
    UxSelectActionBatch batch(d);
    clear();
    for (const QString &text : items) {
        // An empty string stands for a separator, which joins the group like a choice and so takes
        // up an index.
        if (!text.isEmpty()) {
            addAction(text);
        } else {
            auto *separator = new QAction(this);
            separator->setSeparator(true);
            insertAction(nullptr, separator);
        }
    }
    // An editable action stays enabled without choices, since a new entry can still be typed.
    setEnabled(!items.isEmpty() || d->edit);
}

void UxSelectAction::changeItem(int index, const QString &text)
{
    Q_D(UxSelectAction);
    const QList<QAction *> all = actions();
    if (index < 0 || index >= all.size()) {
        qCWarning(tandrilLog) << "UxSelectAction::changeItem Index out of scope";
        return;
    }
    // With accelerators off, each "&" is doubled so that the menu shows the text as given.
    all.at(index)->setText(d->menuAccelsEnabled ? text : UxSelectActionPrivate::escapeAmpersands(text));
}

// Deletes the choices, including actions the application added itself, whereas removeAllActions
// only takes them out. deleteLater lets a slot clear the list while one of its actions is still
// being triggered.
void UxSelectAction::clear()
{
    Q_D(UxSelectAction);
    UxSelectActionBatch batch(d);
    // Qt takes an action out of a group's or a widget's list by moving every later entry down
    // one place: taking the last choice first leaves nothing to move.
    const QList<QAction *> all = actions();
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        removeAction(*it);
        (*it)->deleteLater();
    }
}

void UxSelectAction::removeAllActions()
{
    Q_D(UxSelectAction);
    UxSelectActionBatch batch(d);
    while (!d->actionGroup->actions().isEmpty())
        removeAction(d->actionGroup->actions().constFirst());
}

int UxSelectAction::comboWidth() const
{
    Q_D(const UxSelectAction);
    return d->comboWidth;
}

void UxSelectAction::setComboWidth(int width)
{
    Q_D(UxSelectAction);
    if (width < 0)
        return;
    d->comboWidth = width;
    for (QComboBox *combo : std::as_const(d->comboBoxes))
        combo->setMaximumWidth(width);
    Q_EMIT changed();
}

void UxSelectAction::setMaxComboViewCount(int n)
{
    Q_D(UxSelectAction);
    d->maxComboViewCount = n;
    // -1 stands for the default. 10 is what a QComboBox shows unless told otherwise, so
    // createWidget sets nothing on new ones in that case.
    for (QComboBox *combo : std::as_const(d->comboBoxes))
        combo->setMaxVisibleItems(n == -1 ? 10 : n);
    Q_EMIT changed();
}

bool UxSelectAction::isEditable() const
{
    Q_D(const UxSelectAction);
    return d->edit;
}

void UxSelectAction::setEditable(bool editable)
{
    Q_D(UxSelectAction);
    d->edit = editable;
    for (QComboBox *combo : std::as_const(d->comboBoxes))
        combo->setEditable(editable);
    Q_EMIT changed();
}

UxSelectAction::ToolBarMode UxSelectAction::toolBarMode() const
{
    Q_D(const UxSelectAction);
    return d->toolBarMode;
}

void UxSelectAction::setToolBarMode(ToolBarMode mode)
{
    Q_D(UxSelectAction);
    // Read by createWidget when a widget is made; widgets that exist already keep their kind.
    d->toolBarMode = mode;
}

QToolButton::ToolButtonPopupMode UxSelectAction::toolButtonPopupMode() const
{
    Q_D(const UxSelectAction);
    return d->toolButtonPopupMode;
}

void UxSelectAction::setToolButtonPopupMode(QToolButton::ToolButtonPopupMode mode)
{
    Q_D(UxSelectAction);
    d->toolButtonPopupMode = mode;
}

bool UxSelectAction::menuAccelsEnabled() const
{
    Q_D(const UxSelectAction);
    return d->menuAccelsEnabled;
}

void UxSelectAction::setMenuAccelsEnabled(bool enabled)
{
    Q_D(UxSelectAction);
    // Applies to choices added or changed from now on; existing texts are not rewritten.
    d->menuAccelsEnabled = enabled;
}

QWidget *UxSelectAction::createWidget(QWidget *parent)
{
    Q_D(UxSelectAction);
    // Null makes the menu show the action as an ordinary item, which opens menu() as its submenu.
    if (qobject_cast<QMenu *>(parent))
        return nullptr;
    auto *toolBar = qobject_cast<QToolBar *>(parent);
    if (d->toolBarMode == MenuMode) {
        if (!toolBar)
            return nullptr;
        auto *button = new QToolButton(toolBar);
        d->copyHelpTexts(button);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIconSize(toolBar->iconSize());
        button->setToolButtonStyle(toolBar->toolButtonStyle());
        connect(toolBar, &QToolBar::iconSizeChanged, button, &QToolButton::setIconSize);
        connect(toolBar, &QToolBar::toolButtonStyleChanged, button, &QToolButton::setToolButtonStyle);
        button->setDefaultAction(this);
        connect(button, &QToolButton::triggered, toolBar, &QToolBar::actionTriggered);
        button->setPopupMode(d->toolButtonPopupMode);
        button->addActions(d->actionGroup->actions());
        // Listed so that insertAction and removeAction also reach this button.
        d->buttons.append(button);
        return button;
    }

    auto *combo = new QComboBox(parent);
    combo->installEventFilter(this);
    if (d->maxComboViewCount != -1)
        combo->setMaxVisibleItems(d->maxComboViewCount);
    if (d->comboWidth > 0)
        combo->setMaximumWidth(d->comboWidth);
    combo->setEditable(d->edit);
    d->copyHelpTexts(combo);
    // Listed first: the event filter only serves combo boxes of the list.
    d->comboBoxes.append(combo);
    const QList<QAction *> all = d->actionGroup->actions();
    {
        // Each added action sends an event. Within the batch the filter only notes the combo box,
        // which is then filled in one go when the batch ends.
        UxSelectActionBatch batch(d);
        combo->addActions(all);
    }
    if (all.isEmpty())
        combo->setEnabled(false);
    // Covers a combo box that is destroyed together with its parent, without a call of
    // deleteWidget.
    connect(combo, &QObject::destroyed, this, [d, combo] { d->comboBoxDeleted(combo); });
    connect(combo, &QComboBox::currentIndexChanged, this,
            [d, combo](int index) { d->comboBoxCurrentIndexChanged(combo, index); });
    return combo;
}

void UxSelectAction::deleteWidget(QWidget *widget)
{
    Q_D(UxSelectAction);
    // Taken off the lists first, so that no later insertion or removal reaches a widget that is on
    // its way out.
    if (auto *button = qobject_cast<QToolButton *>(widget))
        d->buttons.removeAll(button);
    else if (auto *combo = qobject_cast<QComboBox *>(widget))
        d->comboBoxDeleted(combo);
    QWidgetAction::deleteWidget(widget);
}

bool UxSelectAction::event(QEvent *event)
{
    Q_D(UxSelectAction);
    if (event->type() == QEvent::ActionChanged) {
        for (QComboBox *combo : std::as_const(d->comboBoxes))
            d->copyHelpTexts(combo);
        for (QToolButton *button : std::as_const(d->buttons))
            d->copyHelpTexts(button);
    }
    return QWidgetAction::event(event);
}

bool UxSelectAction::eventFilter(QObject *watched, QEvent *event)
{
    Q_D(UxSelectAction);
    auto *combo = qobject_cast<QComboBox *>(watched);
    if (!combo || !d->comboBoxes.contains(combo))
        return QWidgetAction::eventFilter(watched, event);

    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Text that was typed but not confirmed gives way to that of the current item. When the
        // window changes, a popup opens or the reason is unspecified, the typed text stays.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && reason != Qt::OtherFocusReason)
            combo->setEditText(combo->itemText(combo->currentIndex()));
        return false;
    }

    const QEvent::Type type = event->type();
    if (type != QEvent::ActionAdded && type != QEvent::ActionChanged && type != QEvent::ActionRemoved)
        return false;
    if (d->batchDepth > 0) {
        if (!d->staleComboBoxes.contains(combo))
            d->staleComboBoxes.append(combo);
        return false;
    }

    // The combo box moves its index by itself as rows come and go; that must not reach
    // comboBoxCurrentIndexChanged as a pick.
    BlockSignals block(combo);
    auto *actionEvent = static_cast<QActionEvent *>(event);
    QAction *action = actionEvent->action();
    const int previousIndex = combo->currentIndex();
    int row;
    int current;
    if (type == QEvent::ActionAdded) {
        QAction *before = actionEvent->before();
        row = before ? rowOfAction(combo, before) : -1;
        if (row < 0)
            row = combo->count();
        // An unchecked choice added at the end leaves the current item where it is; only other
        // additions ask the group, which takes a walk over every choice.
        const bool appendedUnchecked = row == combo->count() && !action->isChecked() && combo->count() > 0;
        current = appendedUnchecked ? previousIndex : d->trueCurrentItem();
        combo->insertItem(row, action->icon(), UxSelectActionPrivate::dropAmpersands(action->text()),
                          QVariant::fromValue(action));
    } else if (type == QEvent::ActionChanged) {
        row = rowOfAction(combo, action);
        current = d->trueCurrentItem();
        if (row >= 0) {
            combo->setItemIcon(row, action->icon());
            combo->setItemText(row, UxSelectActionPrivate::dropAmpersands(action->text()));
        }
    } else {
        row = rowOfAction(combo, action);
        // With row 3 current, removing row 1 makes it 2, and removing row 5 leaves it at 3. The
        // group is asked when the current row or a checked action goes, or when no row was found.
        if (row >= 0 && row != previousIndex && !action->isChecked())
            current = row < previousIndex ? previousIndex - 1 : previousIndex;
        else
            current = d->trueCurrentItem();
        if (row >= 0)
            combo->removeItem(row);
        combo->setCurrentIndex(current);
        return false;
    }

    if (auto *model = qobject_cast<QStandardItemModel *>(combo->model())) {
        // For an action without a row, row is -1 and item() returns null.
        QStandardItem *item = model->item(row);
        if (item && item->isEnabled() != action->isEnabled())
            item->setEnabled(action->isEnabled());
    }
    combo->setCurrentIndex(current);
    return false;
}

void UxSelectAction::slotActionTriggered(QAction *action)
{
    // Text and index are taken before anything is emitted: after a slot that clears the list, the
    // index would be -1.
    const QString text = UxSelectActionPrivate::dropAmpersands(action->text());
    const int index = int(actions().indexOf(action));
    // Each step runs foreign slots that may delete this select action, so the guard is tested
    // before the next signal.
    QPointer<UxSelectAction> guard(this);
    if (isCheckable())
        trigger();
    if (!guard)
        return;
    Q_EMIT actionTriggered(action);
    if (!guard)
        return;
    Q_EMIT indexTriggered(index);
    if (!guard)
        return;
    Q_EMIT textTriggered(text);
}

void UxSelectAction::slotToggled(bool checked)
{
    if (!checked) {
        // Unchecking a checkable select action clears its selection too, the counterpart of
        // setCurrentAction, which checks both.
        if (QAction *current = currentAction())
            current->setChecked(false);
    }
}
