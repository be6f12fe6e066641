/*
 * Shows an action's text as a label in a tool bar and ties that label to the widget of another
 * action, its buddy. createWidget makes the label and keeps it for later requests, and event
 * copies text changes to it. The buddy widget is assigned in setBuddy if both actions are already
 * in tool bars, otherwise when the label is polished.
 */
#include "uxtoolbarlabelaction.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QToolBar>

class UxToolBarLabelActionPrivate
{
    Q_DECLARE_PUBLIC(UxToolBarLabelAction)
public:
    explicit UxToolBarLabelActionPrivate(UxToolBarLabelAction *q)
        : q_ptr(q)
    {
    }

    // The label may still send events while it is being destroyed, when it is a QWidget but no
    // longer a QLabel: it is held as a widget and cast where the label's interface is needed.
    QLabel *labelWidget() const { return qobject_cast<QLabel *>(label.data()); }

    UxToolBarLabelAction *const q_ptr;
    QPointer<QAction> buddy;
    QPointer<QWidget> label;
};

namespace
{
// Every tool bar associated with action.
QList<QToolBar *> toolBarsOf(const QAction *action)
{
    QList<QToolBar *> toolBars;
    const QList<QObject *> objects = action->associatedObjects();
    for (QObject *object : objects) {
        // Associated objects can also be menus or other widgets, which the cast leaves out.
        if (auto *toolBar = qobject_cast<QToolBar *>(object))
            toolBars.append(toolBar);
    }
    return toolBars;
}
}

UxToolBarLabelAction::UxToolBarLabelAction(const QString &text, QObject *parent)
    : UxToolBarLabelAction(nullptr, text, parent)
{
}

UxToolBarLabelAction::UxToolBarLabelAction(QAction *buddy, const QString &text, QObject *parent)
    : QWidgetAction(parent)
    , d_ptr(new UxToolBarLabelActionPrivate(this))
{
    // The new action is in no tool bar yet, so this call only stores the buddy.
    setBuddy(buddy);
    setText(text);
}

UxToolBarLabelAction::~UxToolBarLabelAction() = default;

void UxToolBarLabelAction::setBuddy(QAction *buddy)
{
    Q_D(UxToolBarLabelAction);
    // Stored before the early returns below, so that eventFilter can still connect the label if
    // the buddy joins a tool bar later.
    d->buddy = buddy;

    QList<QLabel *> labels;
    const QList<QToolBar *> ownToolBars = toolBarsOf(this);
    for (QToolBar *toolBar : ownToolBars) {
        if (auto *label = qobject_cast<QLabel *>(toolBar->widgetForAction(this)))
            labels.append(label);
    }
    if (!buddy)
        return;
    const QList<QToolBar *> buddyToolBars = toolBarsOf(buddy);
    if (buddyToolBars.isEmpty())
        return;
    // A label can have one buddy, so the first tool bar holding the action supplies it.
    QWidget *buddyWidget = buddyToolBars.constFirst()->widgetForAction(buddy);
    for (QLabel *label : std::as_const(labels))
        label->setBuddy(buddyWidget);
}

QAction *UxToolBarLabelAction::buddy() const
{
    Q_D(const UxToolBarLabelAction);
    return d->buddy.data();
}

bool UxToolBarLabelAction::event(QEvent *event)
{
    Q_D(UxToolBarLabelAction);
    QLabel *label = d->labelWidget();
    // ActionChanged is also sent for changes to the icon, tool tip or enabled state; comparing the
    // texts keeps textChanged from being emitted for those.
    if (event->type() == QEvent::ActionChanged && label && label->text() != text()) {
        // A slot connected to textChanged may delete the label, so it is checked again after the
        // signal.
        QPointer<QLabel> guard(label);
        Q_EMIT textChanged(text());
        if (guard)
            guard->setText(text());
    }
    return QWidgetAction::event(event);
}

bool UxToolBarLabelAction::eventFilter(QObject *watched, QEvent *event)
{
    Q_D(UxToolBarLabelAction);
    // The buddy may have been added to its tool bar after this label was created, so the lookup is
    // repeated when the label is polished.
    if (d->label && d->buddy && watched == d->label.data() && event->type() == QEvent::PolishRequest) {
        if (QLabel *label = d->labelWidget()) {
            const QList<QToolBar *> buddyToolBars = toolBarsOf(d->buddy);
            for (QToolBar *toolBar : buddyToolBars)
                label->setBuddy(toolBar->widgetForAction(d->buddy));
        }
    }
    return QWidgetAction::eventFilter(watched, event);
}

QWidget *UxToolBarLabelAction::createWidget(QWidget *parent)
{
    Q_D(UxToolBarLabelAction);
    auto *toolBar = qobject_cast<QToolBar *>(parent);
    // Other parents, such as menus, get the default treatment of QWidgetAction.
    if (!toolBar)
        return QWidgetAction::createWidget(parent);
    // The guarded pointer turns null when the label is deleted, for example with its tool bar, and
    // the next request then builds a new one.
    if (!d->label) {
        auto *label = new QLabel(toolBar);
        label->setBackgroundRole(QPalette::Button);
        label->setAlignment((QApplication::layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft)
                            | Qt::AlignVCenter);
        label->adjustSize();
        label->setText(text());
        // Needed for eventFilter to receive the label's polish request.
        label->installEventFilter(this);
        d->label = label;
    }
    return d->label.data();
}
