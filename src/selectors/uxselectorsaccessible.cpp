// Accessible interfaces of the colour widgets and value selectors: their state is a colour or a
// position, which Qt's interfaces for buttons, combos and sliders do not put into words.
#include "frame/uxaccessiblefactory.h"
#include "frame/uxaccessiblevaluewidget.h"
#include "uxcolorbutton.h"
#include "uxcolorcombo.h"
#include "uxselector.h"
#include "uxxyselector.h"

#include <QAccessibleWidget>
#include <QCoreApplication>

namespace
{
// Puts a colour into words for the button and the combo. The alpha is spelled out only when the
// colour is not opaque: red at alpha 128 reads "#80ff0000", opaque red "#ff0000".
QString colorText(const QColor &color)
{
    if (!color.isValid())
        return QCoreApplication::translate("UxColorButton", "No color", "@info:accessible");
    return color.alpha() < 255 ? color.name(QColor::HexArgb) : color.name();
}

class ColorButtonAccessible : public QAccessibleWidget
{
public:
    explicit ColorButtonAccessible(UxColorButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
        // Marks the signal through which the button acts on others, so that objects connected to
        // it are reported as controlled by it. The text must match the signal's signature, since
        // Qt looks it up by name at run time.
        addControllingSignal(QStringLiteral("changed(QColor)"));
    }

    // The static cast holds because the constructor accepts no other type of widget.
    UxColorButton *button() const { return static_cast<UxColorButton *>(object()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            // A name found by the base class goes first; the generic word is used only when there
            // is none, so the button is not left nameless.
            const QString name = QAccessibleWidget::text(t);
            return name.isEmpty() ? QCoreApplication::translate("UxColorButton", "Color", "@info:accessible") : name;
        }
        if (t == QAccessible::Value)
            return colorText(button()->color());
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // The generic widget interface knows nothing of buttons, so the pressed state is added
        // here.
        s.pressed = button()->isDown();
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << pressAction();
        return names << QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        // The enabled state is tested again, because a client can ask for the action without
        // reading actionNames() first. A press on a disabled button goes to the base class
        // instead.
        if (actionName == pressAction() && widget()->isEnabled())
            button()->click();
        else
            QAccessibleWidget::doAction(actionName);
    }
};

// Describes the combo by its colour. The rows of listed colours have empty texts, so the value is
// taken from color() and not from the current row.
class ColorComboAccessible : public QAccessibleWidget
{
public:
    explicit ColorComboAccessible(UxColorCombo *combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox)
    {
    }

    UxColorCombo *combo() const { return static_cast<UxColorCombo *>(object()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString name = QAccessibleWidget::text(t);
            return name.isEmpty() ? QCoreApplication::translate("UxColorCombo", "Color", "@info:accessible") : name;
        }
        if (t == QAccessible::Value)
            return colorText(combo()->color());
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << showMenuAction();
        return names << QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        // Opening the list is the combo's own action, and like the button's press it needs an
        // enabled widget both when listed and when run.
        if (actionName == showMenuAction() && widget()->isEnabled())
            combo()->showPopup();
        else
            QAccessibleWidget::doAction(actionName);
    }
};

// Presents a selector as a slider whose numbers are read straight from the widget, so nothing is
// cached that could go stale.
class SelectorAccessible : public UxAccessibleValueWidget
{
public:
    explicit SelectorAccessible(UxSelector *selector)
        : UxAccessibleValueWidget(selector, QAccessible::Slider)
    {
        addControllingSignal(QStringLiteral("valueChanged(int)"));
    }

    UxSelector *selector() const { return static_cast<UxSelector *>(object()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QString::number(selector()->value());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return selector()->value(); }
    // A value outside the range is bounded by QAbstractSlider::setValue(), and a variant that
    // cannot be converted counts as 0.
    void setCurrentValue(const QVariant &value) override { selector()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return selector()->maximum(); }
    QVariant minimumValue() const override { return selector()->minimum(); }
    QVariant minimumStepSize() const override { return selector()->singleStep(); }
};

// Two coordinates do not fit an interface with one current value, so both are given in a single
// text.
class XYSelectorAccessible : public QAccessibleWidget
{
public:
    explicit XYSelectorAccessible(UxXYSelector *selector)
        : QAccessibleWidget(selector, QAccessible::Slider)
    {
    }

    UxXYSelector *selector() const { return static_cast<UxXYSelector *>(object()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) {
            return QCoreApplication::translate("UxXYSelector", "x: %1, y: %2", "@info:accessible")
                .arg(selector()->xValue())
                .arg(selector()->yValue());
        }
        return QAccessibleWidget::text(t);
    }
};

// Makes the interface for one pair of widget and interface classes; each instance is a plain
// function that can be registered. The cast also accepts subclasses, so a gradient selector passes
// as a UxSelector. A null or unrelated object gives nullptr, which keeps the interfaces' static
// casts valid.
template<typename Widget, typename Interface>
QAccessibleInterface *create(QObject *object)
{
    auto *widget = qobject_cast<Widget *>(object);
    return widget ? new Interface(widget) : nullptr;
}

void registerSelectorsAccessibility()
{
    uxRegisterAccessibleInterface("UxColorButton", create<UxColorButton, ColorButtonAccessible>);
    uxRegisterAccessibleInterface("UxColorCombo", create<UxColorCombo, ColorComboAccessible>);
    uxRegisterAccessibleInterface("UxSelector", create<UxSelector, SelectorAccessible>);
    uxRegisterAccessibleInterface("UxXYSelector", create<UxXYSelector, XYSelectorAccessible>);
}
}

// Runs the registration when the application object is created, or at once if it already exists
// when this code is loaded, so no widget has to trigger it.
Q_COREAPP_STARTUP_FUNCTION(registerSelectorsAccessibility)
