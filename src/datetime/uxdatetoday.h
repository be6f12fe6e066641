#pragma once

#include <QDate>

// "Today" for the date widgets. Tests may pin it; by default it is the real current date.
namespace UxDateToday
{
QDate today();
// A valid date replaces the real one until a null date is set again.
void setOverride(const QDate &date);
}
