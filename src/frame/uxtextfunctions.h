#pragma once

#include <QLocale>
#include <QString>

// The label without "&" accelerator markers; "&&" becomes a literal "&", and CJK labels also
// lose a bracketed reduced mark such as "(F)".
QString stripAcceleratorMarkers(const QString &label);

// Removes the bracketed accelerator character at pos, e.g. the "(F)" after a CJK word, when the
// mark opens or closes the label; otherwise returns the label unchanged.
QString stripCjkAcceleratorMark(const QString &label, int pos);

// The locale's date format with a four-digit year.
QString fourDigitYearDateFormat(const QLocale &locale, QLocale::FormatType format);
