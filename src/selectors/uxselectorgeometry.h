#pragma once

#include <QtGlobal>

// Mapping between a value in [minimum, maximum] and a pixel offset in [0, length], in 64-bit
// arithmetic so that neither the range (up to 2^32 - 1 for the full int range) nor the products
// overflow. An empty range or a length below 1 maps everything to the start.
namespace UxSelectorGeometry
{
inline qint64 offsetOfValue(qint64 value, qint64 minimum, qint64 maximum, qint64 length)
{
    const qint64 range = maximum - minimum;
    if (range == 0 || length <= 0)
        return 0;
    // Pixel lengths are far below 2^31 and value - minimum lies within the range, so the product
    // stays below 2^63.
    return length * (value - minimum) / range;
}

inline qint64 valueOfOffset(qint64 offset, qint64 minimum, qint64 maximum, qint64 length)
{
    if (length <= 0 || maximum == minimum)
        return minimum;
    // Points beyond either end give values beyond the range, which the caller bounds; clamping the
    // offset first keeps the product small without changing the bounded result.
    offset = qBound<qint64>(-1, offset, length + 1);
    return minimum + offset * (maximum - minimum) / length;
}
}
