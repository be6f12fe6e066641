#pragma once

#include <tandril_export.h>

#include <QStyle>

class QString;
class QWidget;

/**
 * Lookup of custom style elements by name. A widget style that offers such elements carries the
 * class information "X-Tessary-CustomElements" and answers the style hint 0xff000001 asked with
 * the element name as the widget's object name. All functions answer 0 for a null widget and for
 * styles without that class information.
 *
 * @code
 * const QStyle::ControlElement element = UxStyleExtensions::customControlElement(u"CE_CapacityBar"_s, this);
 * if (element)
 *     style()->drawControl(element, &option, &painter, this);
 * @endcode
 */
namespace UxStyleExtensions
{
/// The style hint the widget's style assigns to @p element, or 0 when it has none.
TANDRIL_EXPORT QStyle::StyleHint customStyleHint(const QString &element, const QWidget *widget);
/// The control element the widget's style assigns to @p element, or 0 when it has none.
TANDRIL_EXPORT QStyle::ControlElement customControlElement(const QString &element, const QWidget *widget);
/// The sub-element the widget's style assigns to @p element, or 0 when it has none.
TANDRIL_EXPORT QStyle::SubElement customSubElement(const QString &element, const QWidget *widget);
}
