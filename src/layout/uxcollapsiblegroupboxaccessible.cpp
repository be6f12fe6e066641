// A collapsible group box is read as the button its header is: named by the title, expandable,
// expanded or collapsed, and toggled by the press and toggle actions. Its children follow as
// the button's children, so that a screen reader can enter the unfolded contents.
#include "frame/uxaccessiblefactory.h"

#include "uxcollapsiblegroupbox.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeySequence>

namespace
{
class CollapsibleGroupBoxAccessible : public QAccessibleWidget
{
public:
    explicit CollapsibleGroupBoxAccessible(UxCollapsibleGroupBox *box)
        : QAccessibleWidget(box, QAccessible::Button)
    {
    }

    UxCollapsibleGroupBox *box() const { return static_cast<UxCollapsibleGroupBox *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        // The box keeps its accessible name equal to the title, accelerator marker included.
        if (t == QAccessible::Name && box()->accessibleName() == box()->title())
            return uxAccessibleText(box()->title(), true);
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = box()->isExpanded();
        s.collapsed = !box()->isExpanded();
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction(), toggleAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction() || actionName == toggleAction())
            box()->toggle();
        else
            QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        if (actionName == pressAction() || actionName == toggleAction()) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(box()->title());
            return mnemonic.isEmpty() ? QStringList() : QStringList{mnemonic.toString(QKeySequence::NativeText)};
        }
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }
};

QAccessibleInterface *createCollapsibleGroupBoxAccessible(QObject *object)
{
    return object->isWidgetType() ? new CollapsibleGroupBoxAccessible(static_cast<UxCollapsibleGroupBox *>(object))
                                  : nullptr;
}

void registerLayoutAccessibles()
{
    uxRegisterAccessibleInterface("UxCollapsibleGroupBox", createCollapsibleGroupBoxAccessible);
}
}

Q_COREAPP_STARTUP_FUNCTION(registerLayoutAccessibles)
