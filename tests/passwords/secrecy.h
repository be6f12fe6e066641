/*
 * Collects the texts that a widget tree exposes through its help properties and accessibility
 * interfaces, and filters them for a given string. A test passes the first function's list to the
 * second and expects an empty result.
 */
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleTextInterface>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

// Every text a screen reader or a tool tip could show for widget and everything below it.
inline QStringList exposedTexts(QWidget *widget)
{
    QStringList texts;
    QList<QWidget *> widgets = widget->findChildren<QWidget *>();
    widgets.prepend(widget);
    for (QWidget *w : std::as_const(widgets)) {
        texts << w->toolTip() << w->accessibleName() << w->accessibleDescription() << w->whatsThis();
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        // A widget without an accessible interface still contributes its four properties, added
        // above.
        if (!iface)
            continue;
        for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help,
                                    QAccessible::Accelerator})
            texts << iface->text(t);
        if (QAccessibleTextInterface *text = iface->textInterface()) {
            texts << text->text(0, text->characterCount());
            // The content is read twice, whole and as the line at offset 0, since these are
            // separate ways for a reader to get at it.
            int start = 0;
            int end = 0;
            texts << text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
        }
    }
    return texts;
}

// The texts among texts that contain secret.
inline QStringList leaking(const QStringList &texts, const QString &secret)
{
    QStringList found;
    for (const QString &text : texts) {
        if (text.contains(secret))
            found << text;
    }
    return found;
}
