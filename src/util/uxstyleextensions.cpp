/*
 * Asks a style for its own numbers for custom elements by name. The name travels to the style as
 * the widget's temporary object name, and the answer to the style hint is cast to the enum the
 * caller needs. Without a widget, or with a style that lacks the class info entry, the result is
 * 0.
 */
#include "uxstyleextensions.h"

#include <QSignalBlocker>
#include <QWidget>

namespace
{
// Asked with the element's name as object name; the style answers with its own number for it.
constexpr auto customElementHint = QStyle::StyleHint(0xff000001);

int customElement(const QString &element, const QWidget *widget)
{
    if (!widget)
        return 0;
    QStyle *style = widget->style();
    if (!style || style->metaObject()->indexOfClassInfo("X-Tessary-CustomElements") < 0)
        return 0;
    auto *mutableWidget = const_cast<QWidget *>(widget);
    const QString originalName = mutableWidget->objectName();
    // Blocked so that neither the rename nor the restore emits objectNameChanged.
    const QSignalBlocker blocker(mutableWidget);
    mutableWidget->setObjectName(element);
    const int answer = style->styleHint(customElementHint, nullptr, mutableWidget);
    mutableWidget->setObjectName(originalName);
    return answer;
}
}

namespace UxStyleExtensions
{
QStyle::StyleHint customStyleHint(const QString &element, const QWidget *widget)
{
    return QStyle::StyleHint(customElement(element, widget));
}

QStyle::ControlElement customControlElement(const QString &element, const QWidget *widget)
{
    return QStyle::ControlElement(customElement(element, widget));
}

QStyle::SubElement customSubElement(const QString &element, const QWidget *widget)
{
    return QStyle::SubElement(customElement(element, widget));
}
}
