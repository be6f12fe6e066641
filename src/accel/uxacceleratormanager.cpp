/*
 * Gives keyboard accelerators to the texts of a widget tree, and to every menu found there
 * separately. manage() clears the shared report, collectWidget() walks the tree into a list of
 * texts plus a string of letters already taken, and applyAccelerators() assigns the letters and
 * writes the texts back. Menus and stacks met on the way get manager objects that repeat the work
 * later: a menu when it is about to show changed entries, a stack when a page first appears.
 * Changes are reported through uxAccelRecordChange() into one process-wide state, so last_manage()
 * also includes menu changes made since the last manage() call.
 */
#include "uxacceleratormanager.h"

#include "accel/uxaccelmanagers.h"
#include "frame/uxlogging.h"
#include "frame/uxtextfunctions.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QChildEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaProperty>
#include <QPointer>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextEdit>

namespace
{
struct AccelState
{
    bool markingMode = false;
    // The three reports hold bare HTML table rows without an enclosing table element. Rows in
    // changed have two cells, old and new text; the other two have one.
    QString added;
    QString changed;
    QString removed;
    // Dropped from the set when the widget is destroyed, so that a new widget that happens to
    // get the same address is not ignored.
    QHash<const QObject *, QMetaObject::Connection> ignored;
    int popupComputations = 0;
};

// Code that can run while the process shuts down, such as a widget's destroyed handler, must ask
// isDestroyed() before it dereferences this.
Q_GLOBAL_STATIC(AccelState, accelState)

// Creates the process-wide state when the library is loaded; Q_GLOBAL_STATIC frees it at unload.
void createAccelState()
{
    (void)accelState();
}
Q_CONSTRUCTOR_FUNCTION(createAccelState)

struct AccelItem
{
    QWidget *widget = nullptr;
    UxAccelText content;
    // The tab index for a tab bar or the action index for a menu bar; -1 when the text belongs to
    // the widget itself.
    int index = -1;
};

bool isIgnored(const QObject *widget)
{
    return !accelState.isDestroyed() && accelState->ignored.contains(widget);
}

bool hasWritableProperty(const QWidget *widget, const char *name)
{
    const int index = widget->metaObject()->indexOfProperty(name);
    if (index < 0)
        return false;
    const QMetaProperty property = widget->metaObject()->property(index);
    return property.isReadable() && property.isWritable();
}

bool isRichLabel(const QLabel *label)
{
    return label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

// Checkable group boxes rank below ordinary controls, 20 against 50. A plain group box gets -2000,
// and applyAccelerators() leaves its title untouched whatever the assignment says.
int initialWeight(const QWidget *widget)
{
    if (const auto *group = qobject_cast<const QGroupBox *>(widget))
        return group->isCheckable() ? 20 : -2000;
    return 50;
}

void collectWidget(QWidget *w, QList<AccelItem> &items, QString &used);

void collectChildren(QWidget *w, QList<AccelItem> &items, QString &used)
{
    const QObjectList children = w->children();
    for (QObject *object : children) {
        if (!object->isWidgetType())
            continue;
        auto *child = static_cast<QWidget *>(object);
        // Visibility is judged relative to w, so a window that is not on screen yet can still be
        // managed. Pages of a stack other than the current one are hidden and drop out here;
        // QWidgetStackAccelManager catches up on them when they are shown.
        if (!child->isVisibleTo(w))
            continue;
        // Dialogs and other top-level children have accelerators of their own. A menu is a window
        // too, but has to pass so that collectWidget() can attach its manager.
        if (child->isWindow() && !qobject_cast<QMenu *>(child))
            continue;
        if (isIgnored(child))
            continue;
        collectWidget(child, items, used);
    }
}

void collectShortcutLetters(const QWidget *w, QString &used)
{
    const auto actions = w->actions();
    for (const QAction *action : actions) {
        const auto shortcuts = action->shortcuts();
        for (const QKeySequence &shortcut : shortcuts) {
            const QStringList parts = shortcut.toString(QKeySequence::PortableText).split(QStringLiteral(", "));
            for (const QString &part : parts) {
                // Exactly five characters means Alt plus one key: "Alt+F" reserves F, while
                // "Alt+F4" has six and is passed over. Splitting first lets a sequence such as
                // "Ctrl+K, Alt+D" reserve D.
                if (part.size() == 5 && part.startsWith(QStringLiteral("Alt+")))
                    used += part.at(4);
            }
        }
    }
}

// Adds the texts of w and its descendants to items. The order of the type checks matters: branches
// that return early keep the walk out of the widget's children, while the others fall through to
// the generic text or title lookup and then to collectChildren(). Shortcut letters are gathered
// before any of these returns, so they count even for widgets that get no accelerator.
void collectWidget(QWidget *w, QList<AccelItem> &items, QString &used)
{
    collectShortcutLetters(w, used);

    if (auto *tabBar = qobject_cast<QTabBar *>(w)) {
        // The tabs of docked widgets belong to the main window's layout.
        if (!qobject_cast<QMainWindow *>(tabBar->parentWidget())) {
            for (int i = 0; i < tabBar->count(); ++i) {
                const QString text = tabBar->tabText(i);
                if (!text.isEmpty())
                    items.append({tabBar, UxAccelText(text, 50), i});
            }
        }
        return;
    }
    // There is no return here, because the page showing now is still collected below with the rest
    // of the window.
    if (auto *stack = qobject_cast<QStackedWidget *>(w))
        QWidgetStackAccelManager::manage(stack);
    // The title is one item; the dock's contents are reached through collectChildren() at the end.
    if (auto *dock = qobject_cast<QDockWidget *>(w)) {
        if (!dock->windowTitle().isEmpty())
            items.append({dock, UxAccelText(dock->windowTitle(), 300), -1});
    }
    // A menu adds nothing to items: its letters are independent of the window's, so its own
    // manager handles it.
    if (auto *menu = qobject_cast<QMenu *>(w)) {
        UxPopupAccelManager::manage(menu);
        return;
    }
    if (auto *menuBar = qobject_cast<QMenuBar *>(w)) {
        const auto actions = menuBar->actions();
        for (int i = 0; i < actions.size(); ++i) {
            QAction *action = actions.at(i);
            if (!action || action->isSeparator())
                continue;
            // The index counts separators as well, since applyAccelerators() uses it to look the
            // action up in the full action list.
            if (!action->text().isEmpty())
                items.append({menuBar, UxAccelText(action->text(), 250), i});
            if (action->menu())
                UxPopupAccelManager::manage(action->menu());
        }
        return;
    }
    // The text of these widgets is user input, and writing a marker into it would alter the data.
    // Returning also skips their inner widgets, such as the line edit of an editable combo box.
    if (qobject_cast<QComboBox *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QTextEdit *>(w)
        || qobject_cast<QAbstractSpinBox *>(w) || w->inherits("Q3TextEdit") || w->inherits("UxMultiTabBar")
        || w->inherits("qdesigner_internal::TextPropertyEditor"))
        return;
    if (w->inherits("UxUrlRequester")) {
        collectChildren(w, items, used);
        return;
    }
    auto *label = qobject_cast<QLabel *>(w);
    // Without a buddy a label has no control to pass the focus to, and in rich text an ampersand
    // can be part of the markup.
    if (label && (!label->buddy() || isRichLabel(label)))
        return;

    if (label || w->focusPolicy() != Qt::NoFocus || qobject_cast<QGroupBox *>(w) || qobject_cast<QRadioButton *>(w)) {
        QString content;
        bool found = false;
        // The text property wins over title; a widget with a writable but empty text is not tried
        // for its title.
        if (hasWritableProperty(w, "text")) {
            content = w->property("text").toString();
            found = true;
        } else if (hasWritableProperty(w, "title")) {
            content = w->property("title").toString();
            found = true;
        }
        if (found && !content.isEmpty())
            items.append({w, UxAccelText(content, initialWeight(w)), -1});
    }
    collectChildren(w, items, used);
}

// Assigns letters to all items together and writes the results back. texts and items run in
// parallel, so entry i of one must keep belonging to entry i of the other.
void applyAccelerators(QList<AccelItem> &items, QString &used)
{
    QList<UxAccelText> texts;
    texts.reserve(items.size());
    for (const AccelItem &item : std::as_const(items))
        texts.append(item.content);
    uxAssignAccelerators(texts, used);

    const bool marking = uxAccelMarkingMode();
    for (int i = 0; i < items.size(); ++i) {
        const AccelItem &item = items.at(i);
        const UxAccelText &text = texts.at(i);
        QWidget *w = item.widget;
        // The specific types come before the generic property branches because their texts are set
        // through their own functions, for tabs and menu bar actions with the stored index.
        if (auto *dock = qobject_cast<QDockWidget *>(w)) {
            if (uxAccelRecordChange(text))
                dock->setWindowTitle(text.markedText(marking));
        } else if (auto *tabBar = qobject_cast<QTabBar *>(w)) {
            if (uxAccelRecordChange(text))
                tabBar->setTabText(item.index, text.markedText(marking));
        } else if (qobject_cast<QMenuBar *>(w) && item.index >= 0) {
            // value() gives null for an index past the end, so an action that has gone is skipped.
            // Here the text is set whatever uxAccelRecordChange() returns; the call serves the
            // report alone.
            if (QAction *action = w->actions().value(item.index)) {
                uxAccelRecordChange(text);
                action->setText(text.markedText(marking));
            }
        } else if (auto *group = qobject_cast<QGroupBox *>(w); group && !group->isCheckable()) {
            // Never given a letter: its text stays as it is.
        } else if (hasWritableProperty(w, "text")) {
            if (uxAccelRecordChange(text))
                w->setProperty("text", text.markedText(marking));
        } else if (hasWritableProperty(w, "title")) {
            if (uxAccelRecordChange(text))
                w->setProperty("title", text.markedText(marking));
        }
    }
}

// Qt's own icon text for an action without one: no "...", no markers, no outer blanks.
QString derivedIconText(QString text)
{
    text.remove(QStringLiteral("..."));
    // After a removal the loop steps past the character that moved into the gap, so a doubled
    // ampersand leaves one: "A && B" becomes "A & B", and "Save &As..." becomes "Save As".
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&')
            text.remove(i, 1);
    }
    return text.trimmed();
}
}

bool uxAccelIsIgnored(const QObject *widget)
{
    return isIgnored(widget);
}

bool uxAccelMarkingMode()
{
    return !accelState.isDestroyed() && accelState->markingMode;
}

// Files the change under removed, added or changed, depending on whether the text has no letter
// now, had none before, or swapped one for another. The result tells the caller whether the text
// must be written, which differs from whether a row was added: a text that lost its letter but
// reads the same is reported and still gives false.
bool uxAccelRecordChange(const UxAccelText &text)
{
    const QString oldText = text.sourceText;
    const QString newText = text.markedText(uxAccelMarkingMode());
    // A text that lost its letter keeps its old marker in normal mode; it is reported all the
    // same, as its marker now clashes with another control's.
    const bool lost = text.assignedAccel == -1 && text.wantedAccel >= 0 && !oldText.isEmpty();
    if (oldText == newText && !lost)
        return false;
    // With the report gone at shutdown, the caller still learns whether to update its text.
    if (accelState.isDestroyed())
        return oldText != newText;
    AccelState &state = *accelState;
    if (text.assignedAccel == -1)
        state.removed += QStringLiteral("<tr><td>") + oldText.toHtmlEscaped() + QStringLiteral("</td></tr>");
    else if (text.wantedAccel == -1)
        state.added += QStringLiteral("<tr><td>") + newText.toHtmlEscaped() + QStringLiteral("</td></tr>");
    else
        state.changed += QStringLiteral("<tr><td>") + oldText.toHtmlEscaped() + QStringLiteral("</td><td>")
            + newText.toHtmlEscaped() + QStringLiteral("</td></tr>");
    return oldText != newText;
}

void UxAcceleratorManager::manage(QWidget *widget, bool markChanges)
{
    // The reports and the marking mode are reset before the checks below, so a call with a null or
    // ignored widget also leaves last_manage() empty.
    AccelState &state = *accelState;
    state.added.clear();
    state.changed.clear();
    state.removed.clear();
    state.markingMode = markChanges;

    if (!widget) {
        qCDebug(tandrilLog) << "null pointer given to manage";
        return;
    }
    if (isIgnored(widget))
        return;
    // A menu that already has a manager is not recalculated by this call; it waits for its next
    // showing.
    if (auto *menu = qobject_cast<QMenu *>(widget)) {
        UxPopupAccelManager::manage(menu);
        return;
    }
    QString used;
    QList<AccelItem> items;
    collectWidget(widget, items, used);
    applyAccelerators(items, used);
}

void UxAcceleratorManager::last_manage(QString &added, QString &changed, QString &removed)
{
    const AccelState &state = *accelState;
    added = state.added;
    changed = state.changed;
    removed = state.removed;
}

void UxAcceleratorManager::setNoAccel(QWidget *widget)
{
    if (!widget)
        return;
    AccelState &state = *accelState;
    if (state.ignored.contains(widget))
        return;
    // The stored connection is the hash value; the handler uses the pointer only as a key, as the
    // widget part of the object is already destroyed by then.
    state.ignored.insert(widget, QObject::connect(widget, &QObject::destroyed, [](QObject *object) {
                             if (!accelState.isDestroyed())
                                 accelState->ignored.remove(object);
                         }));
}

void UxAcceleratorManager::addStandardActionNames(const QStringList &names)
{
    uxAccelStandardNames().append(names);
}

// Pop-up menus.

void UxPopupAccelManager::manage(QMenu *menu)
{
    if (!menu || menu->findChild<UxPopupAccelManager *>())
        return;
    new UxPopupAccelManager(menu);
}

int UxPopupAccelManager::computations()
{
    return accelState->popupComputations;
}

UxPopupAccelManager::UxPopupAccelManager(QMenu *menu)
    : QObject(menu)
    , m_menu(menu)
{
    // Letters are assigned right away, not just at the first showing. m_count starts at -1, which
    // no action count equals, so this first call goes through even for an empty menu.
    aboutToShow();
    connect(menu, &QMenu::aboutToShow, this, &UxPopupAccelManager::aboutToShow);
}

void UxPopupAccelManager::aboutToShow()
{
    const QList<UxAccelText> current = readMenuEntries();
    // The count includes separators while the entries leave them out, so adding a separator alone
    // also triggers a new assignment.
    if (m_count == m_menu->actions().size() && current == m_entries)
        return;
    m_entries = current;
    calculateAccelerators();
    m_count = m_menu->actions().size();
}

// Reads the entries without separators, so a position in the list is not an action index. Entries
// with a tab, which sets off the shortcut column, start at weight 0 instead of 50. Submenus get
// their managers here, which makes attaching recursive.
QList<UxAccelText> UxPopupAccelManager::readMenuEntries() const
{
    QList<UxAccelText> list;
    const auto actions = m_menu->actions();
    for (QAction *action : actions) {
        if (action->isSeparator())
            continue;
        const QString text = action->text();
        list.append(UxAccelText(text, text.contains(u'\t') ? 0 : 50));
        if (action->menu())
            UxPopupAccelManager::manage(action->menu());
    }
    return list;
}

void UxPopupAccelManager::calculateAccelerators()
{
    ++accelState->popupComputations;
    // Each menu has its own letters, independent of other menus and of its window.
    QString used;
    uxAssignAccelerators(m_entries, used);
    writeMenuEntries(m_entries);
    // Keep what the menu shows now, so that the next showing finds it unchanged.
    m_entries = readMenuEntries();
}

void UxPopupAccelManager::writeMenuEntries(const QList<UxAccelText> &list) const
{
    const bool marking = uxAccelMarkingMode();
    const auto actions = m_menu->actions();
    // k advances for non-separators only, matching readMenuEntries(). With File, separator, Quit,
    // the third action takes list entry 1.
    int k = 0;
    for (QAction *action : actions) {
        if (action->isSeparator())
            continue;
        if (k >= list.size())
            break;
        const QString text = action->text();
        // An icon text equal to the derived one counts as not set by the application. It is fixed
        // without markers before setText() runs, because Qt would otherwise derive it afresh from
        // the new text; a custom icon text stays as it is.
        if (action->iconText() == derivedIconText(text)) {
            const QString iconText = stripAcceleratorMarkers(text).remove(QStringLiteral("..."));
            if (iconText != action->iconText())
                action->setIconText(iconText);
        }
        if (uxAccelRecordChange(list.at(k)))
            action->setText(list.at(k).markedText(marking));
        ++k;
    }
}

// Stacked widgets.

void QWidgetStackAccelManager::manage(QStackedWidget *stack)
{
    if (!stack || stack->findChild<QWidgetStackAccelManager *>())
        return;
    new QWidgetStackAccelManager(stack);
}

QWidgetStackAccelManager::QWidgetStackAccelManager(QStackedWidget *stack)
    : QObject(stack)
    , m_stack(stack)
{
    // The stack shows a new current page before it signals the change, so every page waits
    // for its first showing from the start, not only from the moment it became current.
    for (int i = 0; i < stack->count(); ++i)
        currentChanged(i);
    connect(stack, &QStackedWidget::currentChanged, this, &QWidgetStackAccelManager::currentChanged);
    // Pages added later announce themselves as new children of the stack.
    stack->installEventFilter(this);
}

void QWidgetStackAccelManager::currentChanged(int child)
{
    // The signal carries -1 when the stack has become empty.
    if (child < 0 || child >= m_stack->count())
        return;
    QWidget *page = m_stack->widget(child);
    // Installing the same filter again does not duplicate it in Qt, so a page may pass here
    // repeatedly before its first showing.
    if (!m_shown.contains(page))
        page->installEventFilter(this);
}

// Watches the stack for new pages and each page for its first Show event. It returns false
// throughout, so events continue to their targets.
bool QWidgetStackAccelManager::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == m_stack) {
        if (e->type() == QEvent::ChildAdded) {
            QObject *child = static_cast<QChildEvent *>(e)->child();
            if (child->isWidgetType() && !m_shown.contains(child))
                child->installEventFilter(this);
        }
        return false;
    }
    // Without an active window there is nothing to manage; the filter then stays installed and the
    // page's next Show event tries again.
    if (e->type() == QEvent::Show && QApplication::activeWindow()) {
        watched->removeEventFilter(this);
        m_shown.insert(watched);
        // Forgetting a destroyed page keeps a new page at the same address from being taken for
        // one already shown.
        connect(watched, &QObject::destroyed, this, [this](QObject *page) { m_shown.remove(page); });
        // The whole window is managed again, not just the page, so that the page's letters are
        // chosen together with those of the controls around it. This also starts a fresh report.
        UxAcceleratorManager::manage(QApplication::activeWindow());
    }
    return false;
}
