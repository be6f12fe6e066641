/*
 * Returns the date pinned by setOverride() while it is valid, otherwise the system's current date.
 */
#include "uxdatetoday.h"

namespace
{
QDate &overrideDate()
{
    static QDate date;
    return date;
}
}

QDate UxDateToday::today()
{
    const QDate &pinned = overrideDate();
    return pinned.isValid() ? pinned : QDate::currentDate();
}

void UxDateToday::setOverride(const QDate &date)
{
    overrideDate() = date;
}
