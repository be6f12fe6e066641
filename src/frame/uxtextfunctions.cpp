/*
 * Cleans up display text: takes accelerator markers out of labels and widens the year in locale
 * date formats. The marker loop hands each accelerator it finds to the CJK helper, whose result
 * replaces the text being scanned. CJK labels without an "&" accelerator get a second pass that
 * looks for bracketed marks alone.
 */
#include "uxtextfunctions.h"

#include <algorithm>

namespace
{
bool isAcceleratorCharacter(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'))
        return true;
    return u > 0x7f && c.isLetterOrNumber();
}
}

QString stripCjkAcceleratorMark(const QString &label, int pos)
{
    const int len = label.size();
    if (pos < 1 || pos + 1 >= len)
        return label;
    if (label.at(pos - 1) != u'(' || label.at(pos + 1) != u')' || !isAcceleratorCharacter(label.at(pos)))
        return label;

    // For "文件(F)..." with pos 3, p1 stays at 1 and p2 runs to the end, giving "文件...". A letter or
    // digit on both sides leaves the label as it is.
    int p1 = pos - 2;
    while (p1 >= 0 && !isAcceleratorCharacter(label.at(p1)))
        --p1;
    int p2 = pos + 2;
    while (p2 < len && !isAcceleratorCharacter(label.at(p2)))
        ++p2;

    if (p1 < 0)
        return label.left(pos - 1) + label.mid(p2);
    if (p2 == len)
        return label.left(p1 + 1) + label.mid(pos + 2);
    return label;
}

QString stripAcceleratorMarkers(const QString &label)
{
    QString text = label;
    bool acceleratorRemoved = false;
    int p = 0;
    while ((p = text.indexOf(u'&', p)) >= 0) {
        if (p + 1 >= text.size())
            break;
        const QChar next = text.at(p + 1);
        if (isAcceleratorCharacter(next)) {
            text.remove(p, 1);
            text = stripCjkAcceleratorMark(text, p);
            acceleratorRemoved = true;
        } else if (next == u'&') {
            text.remove(p, 1);
        }
        // Steps over the character kept at p, so the second half of "&&" is not read as a new
        // marker.
        ++p;
    }

    if (!acceleratorRemoved) {
        const bool hasCjk = std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0x2e00; });
        if (hasCjk) {
            int q = 0;
            while ((q = text.indexOf(u'(', q)) >= 0) {
                text = stripCjkAcceleratorMark(text, q + 1);
                ++q;
            }
        }
    }
    return text;
}

QString fourDigitYearDateFormat(const QLocale &locale, QLocale::FormatType format)
{
    QString result = locale.dateFormat(format);
    // A "yyyy" grows to eight letters here, which the next replacement brings back to four.
    result.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    result.replace(QStringLiteral("yyyyyyyy"), QStringLiteral("yyyy"));
    return result;
}
