/*
 * Tells screen readers which font a font chooser or font requester holds. The accessible objects
 * answer text requests from the widget behind them and fall back to a default when it has no
 * accessible name, while describeFont() builds the value as one string. The two create functions
 * are registered by class name at application start-up.
 */
#include "uxfontchooser.h"
#include "uxfontrequester.h"

#include "fonts/uxfonthelpers.h"
#include "frame/uxaccessiblefactory.h"
#include "frame/uxaccessiblevaluewidget.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QLocale>

namespace
{
// A chooser and a requester are groups whose value is the font they hold, written out in full
// (family, style and size) so that a screen reader can say what is chosen without the lists.
QString describeFont(const QFont &font)
{
    // A font set in pixels reports -1 points, so its pixel size is given instead, without a unit.
    const qreal size = font.pointSizeF() > 0 ? font.pointSizeF() : qreal(font.pixelSize());
    QString style = font.styleName();
    if (style.isEmpty())
        style = QFontDatabase::styleString(font);
    // A bold font of 10.5 points ends in "Bold, 10.5", with the decimal sign of the system locale.
    return QStringLiteral("%1, %2, %3").arg(displayFontName(font.family()), style, QLocale::system().toString(size));
}

class AccessibleFontChooser : public UxAccessibleValueWidget
{
public:
    explicit AccessibleFontChooser(QWidget *widget)
        : UxAccessibleValueWidget(widget, QAccessible::Grouping)
    {
    }

    // An accessible name set on the widget wins over the translated default. The cast relies on
    // createChooser() having checked the type.
    QString text(QAccessible::Text t) const override
    {
        const auto *chooser = static_cast<const UxFontChooser *>(object());
        if (t == QAccessible::Name) {
            const QString name = QAccessibleWidget::text(t);
            return name.isEmpty() ? UxFontChooser::tr("Font chooser", "@info accessible name") : name;
        }
        if (t == QAccessible::Value)
            return describeFont(chooser->font());
        return QAccessibleWidget::text(t);
    }

    // The value is text only; there is no number to set.
    QVariant currentValue() const override { return text(QAccessible::Value); }
    void setCurrentValue(const QVariant &) override { }
    QVariant maximumValue() const override { return QVariant(); }
    QVariant minimumValue() const override { return QVariant(); }
    QVariant minimumStepSize() const override { return QVariant(); }
};

class AccessibleFontRequester : public QAccessibleWidget
{
public:
    explicit AccessibleFontRequester(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Grouping)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const auto *requester = static_cast<const UxFontRequester *>(object());
        if (t == QAccessible::Name) {
            QString name = QAccessibleWidget::text(t);
            // The title comes second: after an accessible name, before the translated default.
            if (name.isEmpty())
                name = requester->title();
            return name.isEmpty() ? UxFontRequester::tr("Font", "@info accessible name") : name;
        }
        if (t == QAccessible::Description) {
            const QString description = QAccessibleWidget::text(t);
            // Without a description of its own, the requester offers the tool tip of its label.
            return description.isEmpty() ? requester->label()->toolTip() : description;
        }
        if (t == QAccessible::Value)
            return describeFont(requester->font());
        return QAccessibleWidget::text(t);
    }
};

// Returns null for an object of another class, so the cast in text() is never made on a wrong
// type.
QAccessibleInterface *createChooser(QObject *object)
{
    auto *widget = qobject_cast<UxFontChooser *>(object);
    return widget ? new AccessibleFontChooser(widget) : nullptr;
}

QAccessibleInterface *createRequester(QObject *object)
{
    auto *widget = qobject_cast<UxFontRequester *>(object);
    return widget ? new AccessibleFontRequester(widget) : nullptr;
}

void registerFontAccessibles()
{
    uxRegisterAccessibleInterface("UxFontChooser", createChooser);
    uxRegisterAccessibleInterface("UxFontRequester", createRequester);
}
}

// Runs the registration when the application object is created, so no other code has to call it.
Q_COREAPP_STARTUP_FUNCTION(registerFontAccessibles)
