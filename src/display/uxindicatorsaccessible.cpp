// Screen-reader interfaces of the indicator widgets, registered when the application starts.
#include "frame/uxaccessiblefactory.h"
#include "frame/uxaccessiblevaluewidget.h"

#include "uxanimatedbutton.h"
#include "uxbusyindicatorwidget.h"
#include "uxcapacitybar.h"
#include "uxled.h"
#include "uxpixmapsequencewidget.h"
#include "uxratingwidget.h"
#include "uxruler.h"
#include "uxtooltipwidget.h"
#include "uxurllabel.h"

#include <QAccessibleWidget>
#include <QCoreApplication>

namespace
{
// An accessible name set on the widget wins over the fallback, so an application can rename a
// control without touching its interface class. If both are empty, the result is empty too.
QString nameOr(const QWidget *widget, const QString &fallback)
{
    return widget->accessibleName().isEmpty() ? fallback : widget->accessibleName();
}

// Presents the rating as a slider from 0 to maxRating() in steps of 1. No value is stored here:
// reads and writes go straight to the widget, so the interface can't get out of step with it.
class RatingAccessible : public UxAccessibleValueWidget
{
public:
    explicit RatingAccessible(QWidget *widget)
        : UxAccessibleValueWidget(widget, QAccessible::Slider)
    {
    }
    // The cast is unchecked. It relies on the factory below, which creates this class only for an
    // object that asWidget<UxRatingWidget>() has accepted.
    UxRatingWidget *rating() const { return static_cast<UxRatingWidget *>(widget()); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return nameOr(widget(), QCoreApplication::translate("UxRatingWidget", "Rating", "@info:accessible name"));
        if (t == QAccessible::Value)
            return QString::number(rating()->rating());
        // Naming QAccessibleWidget goes past UxAccessibleValueWidget, so the kinds of text not
        // handled above get the plain widget answer.
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return rating()->rating(); }
    // QVariant::toInt() yields 0 for a value that isn't a number. No range check is made here; the
    // number goes to setRating() as it is.
    void setCurrentValue(const QVariant &value) override { rating()->setRating(value.toInt()); }
    QVariant maximumValue() const override { return rating()->maxRating(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};

// Exposes the lit state as a check mark, which lets a screen reader tell on from off without the
// colour.
class LedAccessible : public QAccessibleWidget
{
public:
    explicit LedAccessible(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Indicator)
    {
    }
    QAccessible::State state() const override
    {
        // Start from the base state, so that its flags are kept, and set only the two check flags
        // on top.
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = static_cast<UxLed *>(widget())->state() == UxLed::On;
        return s;
    }
};

// A progress bar that can be read but not set. The range is fixed at 0 to 100 to go with the
// percent text, so a value of 40 is read as "40%".
class CapacityBarAccessible : public UxAccessibleValueWidget
{
public:
    explicit CapacityBarAccessible(QWidget *widget)
        : UxAccessibleValueWidget(widget, QAccessible::ProgressBar)
    {
    }
    UxCapacityBar *bar() const { return static_cast<UxCapacityBar *>(widget()); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return nameOr(widget(), bar()->text());
        if (t == QAccessible::Value)
            return QCoreApplication::translate("UxCapacityBar", "%1%", "@info:accessible fill level in percent")
                .arg(bar()->value());
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return bar()->value(); }
    // The fill level is output only, so a value sent by an assistive tool is dropped.
    void setCurrentValue(const QVariant &) override { }
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};

// Unlike the rating and the capacity bar, both limits come from the widget, so they follow changes
// of its range.
class RulerAccessible : public UxAccessibleValueWidget
{
public:
    explicit RulerAccessible(QWidget *widget)
        : UxAccessibleValueWidget(widget, QAccessible::Indicator)
    {
    }
    UxRuler *ruler() const { return static_cast<UxRuler *>(widget()); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return nameOr(widget(), QCoreApplication::translate("UxRuler", "Ruler", "@info:accessible name"));
        if (t == QAccessible::Value)
            return QString::number(ruler()->value());
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return ruler()->value(); }
    // Goes through slotNewValue(); a value that can't be converted arrives there as 0.
    void setCurrentValue(const QVariant &value) override { ruler()->slotNewValue(value.toInt()); }
    QVariant maximumValue() const override { return ruler()->maximum(); }
    QVariant minimumValue() const override { return ruler()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }
};

// Presents the label as a link: the name is its text, the value is its URL, and the press action
// stands in for a left click.
class UrlLabelAccessible : public QAccessibleWidget
{
public:
    explicit UrlLabelAccessible(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Link)
    {
    }
    UxUrlLabel *label() const { return static_cast<UxUrlLabel *>(widget()); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return nameOr(widget(), label()->text());
        if (t == QAccessible::Value)
            return label()->url();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = true;
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &actionName) override
    {
        // The call is queued on the label's event loop, so doAction() returns before it runs, and
        // work it sets off can't delete the label in the middle of the accessibility call. Other
        // action names are ignored.
        if (actionName == pressAction())
            QMetaObject::invokeMethod(label(), &UxUrlLabel::leftClickedUrl, Qt::QueuedConnection);
    }
};

class AnimationAccessible : public QAccessibleWidget
{
public:
    // The fallback may be empty; the animation then has no name until one is set on the widget.
    AnimationAccessible(QWidget *widget, const QString &fallbackName)
        : QAccessibleWidget(widget, QAccessible::Animation)
        , m_fallbackName(fallbackName)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return nameOr(widget(), m_fallbackName);
        return QAccessibleWidget::text(t);
    }

private:
    QString m_fallbackName;
};

// A tool button that usually shows only its animation: without a text or tool tip of its own it
// is still named, so that a screen reader does not announce an anonymous button.
class AnimatedButtonAccessible : public QAccessibleWidget
{
public:
    explicit AnimatedButtonAccessible(UxAnimatedButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
        // Marks clicked() as a controlling signal, so that QAccessibleWidget can report the button
        // as the controller of objects connected to it.
        addControllingSignal(QStringLiteral("clicked(bool)"));
    }
    UxAnimatedButton *button() const { return static_cast<UxAnimatedButton *>(widget()); }
    QString text(QAccessible::Text t) const override
    {
        // Only the name is special. The candidates are tried from the most to the least specific,
        // so a button with no text but the tool tip "Loading" is announced as "Loading".
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        if (!widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        if (!button()->text().isEmpty())
            return button()->text();
        if (!button()->toolTip().isEmpty())
            return button()->toolTip();
        return QCoreApplication::translate("UxAnimatedButton", "Activity", "@info:accessible name");
    }
    QStringList actionNames() const override { return QStringList{pressAction()}; }
    void doAction(const QString &actionName) override
    {
        // click() takes the same path as a user's press: it emits clicked() and does nothing while
        // the button is disabled.
        if (actionName == pressAction())
            button()->click();
    }
};

// Gives null when the object is of another class; the factories pass that null on, meaning that
// they have no interface for it.
template<typename Widget>
Widget *asWidget(QObject *object)
{
    return qobject_cast<Widget *>(object);
}

// Each string is the key under which a factory is registered, and the factory checks the real type
// again, because the interface classes cast without a check. A new widget needs its class name and
// its asWidget type to agree.
void registerIndicatorInterfaces()
{
    uxRegisterAccessibleInterface("UxRatingWidget", [](QObject *o) -> QAccessibleInterface * {
        auto *w = asWidget<UxRatingWidget>(o);
        return w ? new RatingAccessible(w) : nullptr;
    });
    uxRegisterAccessibleInterface("UxLed", [](QObject *o) -> QAccessibleInterface * {
        auto *w = asWidget<UxLed>(o);
        return w ? new LedAccessible(w) : nullptr;
    });
    uxRegisterAccessibleInterface("UxCapacityBar", [](QObject *o) -> QAccessibleInterface * {
        auto *w = asWidget<UxCapacityBar>(o);
        return w ? new CapacityBarAccessible(w) : nullptr;
    });
    uxRegisterAccessibleInterface("UxRuler", [](QObject *o) -> QAccessibleInterface * {
        auto *w = asWidget<UxRuler>(o);
        return w ? new RulerAccessible(w) : nullptr;
    });
    uxRegisterAccessibleInterface("UxUrlLabel", [](QObject *o) -> QAccessibleInterface * {
        auto *w = asWidget<UxUrlLabel>(o);
        return w ? new UrlLabelAccessible(w) : nullptr;
    });
    // The role is all that differs from a plain widget here, so no subclass is needed.
    uxRegisterAccessibleInterface("UxToolTipWidget", [](QObject *o) -> QAccessibleInterface * {
        auto *w = asWidget<UxToolTipWidget>(o);
        return w ? new QAccessibleWidget(w, QAccessible::ToolTip) : nullptr;
    });
    // The fallback is translated when the interface is created and not at registration, so
    // translators installed after startup still take effect.
    uxRegisterAccessibleInterface("UxBusyIndicatorWidget", [](QObject *o) -> QAccessibleInterface * {
        auto *w = asWidget<UxBusyIndicatorWidget>(o);
        return w ? new AnimationAccessible(
                   w, QCoreApplication::translate("UxBusyIndicatorWidget", "Busy", "@info:accessible name"))
                 : nullptr;
    });
    uxRegisterAccessibleInterface("UxAnimatedButton", [](QObject *o) -> QAccessibleInterface * {
        auto *w = asWidget<UxAnimatedButton>(o);
        return w ? new AnimatedButtonAccessible(w) : nullptr;
    });
    // A sequence can show anything, so there is no fallback name to offer.
    uxRegisterAccessibleInterface("UxPixmapSequenceWidget", [](QObject *o) -> QAccessibleInterface * {
        auto *w = asWidget<UxPixmapSequenceWidget>(o);
        return w ? new AnimationAccessible(w, QString()) : nullptr;
    });
}
}

Q_COREAPP_STARTUP_FUNCTION(registerIndicatorInterfaces)
