/*
 * Draws a ruler with up to four sizes of marks, end marks, a label and a pointer, on top of
 * QAbstractSlider's range and value. Setters write into UxRulerPrivate and schedule a repaint,
 * mostly through setIfChanged, and paintEvent derives the picture from that state each time. The
 * marks run from the minimum shifted by offset, and their spacing is pixelPerMark times each
 * kind's distance. The pointer sits at the slider value taken directly as a pixel position,
 * independent of offset and pixelPerMark. The arithmetic is clamped or done in wider types, so
 * extreme settings do not overflow.
 */
#include "uxruler.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <limits>

class UxRulerPrivate
{
    Q_DECLARE_PUBLIC(UxRuler)
public:
    UxRulerPrivate(UxRuler *q, Qt::Orientation orientation)
        : q_ptr(q)
        , orientation(orientation)
    {
    }

    UxRuler *const q_ptr;
    Qt::Orientation orientation;
    // Distances count marks, not pixels; paintEvent multiplies them by pixelPerMark.
    int tinyMarkDistance = 1;
    int littleMarkDistance = 5;
    int mediumMarkDistance = 10;
    int bigMarkDistance = 50;
    // Subtracted from the minimum to find the first mark: with minimum 0, -20 starts the marks at
    // pixel 20.
    int offset = -20;
    double pixelPerMark = 10.0;
    bool showTinyMarks = false;
    bool showLittleMarks = true;
    bool showMediumMarks = true;
    bool showBigMarks = true;
    bool showEndMarks = true;
    bool showPointer = true;
    bool showEndLabel = true;
    bool lengthFixed = true;
    // Holds the length while lengthFixed is true and the end offset while it is false; read it
    // together with that flag.
    int endValue = 0;
    QString endLabel;
    // Text width in pixels, measured only for vertical rulers, where the rotated label has to be
    // shifted by it.
    int endLabelWidth = 0;
};

namespace
{
// Takes the private field by reference and repaints only on a real change. The bool overload below
// is needed because a bool cannot bind to int&.
void setIfChanged(UxRuler *ruler, int &field, int value)
{
    if (field == value)
        return;
    field = value;
    ruler->update(ruler->contentsRect());
}

void setIfChanged(UxRuler *ruler, bool &field, bool value)
{
    if (field == value)
        return;
    field = value;
    ruler->update(ruler->contentsRect());
}

// Positions far outside any widget are drawn at a bound instead of overflowing.
int pixel(double pos)
{
    return int(qBound(-1e7, pos, 1e7));
}

// Sums and differences of ints without overflow.
int clamped(qint64 value)
{
    return int(qBound(qint64(std::numeric_limits<int>::min()), value, qint64(std::numeric_limits<int>::max())));
}

// The pointer's corners, along the ruler and across it.
QRect pointerArea(Qt::Orientation orientation, int value)
{
    const int pos = pixel(value);
    if (orientation == Qt::Horizontal)
        return QRect(QPoint(pos - 5, 10), QPoint(pos + 5, 15));
    return QRect(QPoint(10, pos - 5), QPoint(15, pos + 5));
}
}

UxRuler::UxRuler(QWidget *parent)
    : UxRuler(Qt::Horizontal, 20, parent)
{
}

UxRuler::UxRuler(Qt::Orientation orientation, QWidget *parent, Qt::WindowFlags flags)
    : UxRuler(orientation, 20, parent, flags)
{
}

// size is the thickness across the ruler, fixed so that layouts stretch only its length; a
// negative size becomes 0. The other constructors use 20, which leaves room for marks that reach
// down to 17.
UxRuler::UxRuler(Qt::Orientation orientation, int size, QWidget *parent, Qt::WindowFlags flags)
    : QAbstractSlider(parent)
    , d_ptr(new UxRulerPrivate(this, orientation))
{
    setWindowFlags(flags);
    setRange(0, 100);
    setPageStep(10);
    setValue(0);
    if (orientation == Qt::Horizontal)
        setFixedHeight(qMax(0, size));
    else
        setFixedWidth(qMax(0, size));
}

UxRuler::~UxRuler() = default;

void UxRuler::setTinyMarkDistance(int distance)
{
    Q_D(UxRuler);
    setIfChanged(this, d->tinyMarkDistance, distance);
}

int UxRuler::tinyMarkDistance() const
{
    Q_D(const UxRuler);
    return d->tinyMarkDistance;
}

void UxRuler::setLittleMarkDistance(int distance)
{
    Q_D(UxRuler);
    setIfChanged(this, d->littleMarkDistance, distance);
}

int UxRuler::littleMarkDistance() const
{
    Q_D(const UxRuler);
    return d->littleMarkDistance;
}

void UxRuler::setMediumMarkDistance(int distance)
{
    Q_D(UxRuler);
    setIfChanged(this, d->mediumMarkDistance, distance);
}

int UxRuler::mediumMarkDistance() const
{
    Q_D(const UxRuler);
    return d->mediumMarkDistance;
}

void UxRuler::setBigMarkDistance(int distance)
{
    Q_D(UxRuler);
    setIfChanged(this, d->bigMarkDistance, distance);
}

int UxRuler::bigMarkDistance() const
{
    Q_D(const UxRuler);
    return d->bigMarkDistance;
}

void UxRuler::setShowTinyMarks(bool show)
{
    Q_D(UxRuler);
    setIfChanged(this, d->showTinyMarks, show);
}

bool UxRuler::showTinyMarks() const
{
    Q_D(const UxRuler);
    return d->showTinyMarks;
}

void UxRuler::setShowLittleMarks(bool show)
{
    Q_D(UxRuler);
    setIfChanged(this, d->showLittleMarks, show);
}

bool UxRuler::showLittleMarks() const
{
    Q_D(const UxRuler);
    return d->showLittleMarks;
}

void UxRuler::setShowMediumMarks(bool show)
{
    Q_D(UxRuler);
    setIfChanged(this, d->showMediumMarks, show);
}

bool UxRuler::showMediumMarks() const
{
    Q_D(const UxRuler);
    return d->showMediumMarks;
}

void UxRuler::setShowBigMarks(bool show)
{
    Q_D(UxRuler);
    setIfChanged(this, d->showBigMarks, show);
}

bool UxRuler::showBigMarks() const
{
    Q_D(const UxRuler);
    return d->showBigMarks;
}

void UxRuler::setShowEndMarks(bool show)
{
    Q_D(UxRuler);
    setIfChanged(this, d->showEndMarks, show);
}

bool UxRuler::showEndMarks() const
{
    Q_D(const UxRuler);
    return d->showEndMarks;
}

void UxRuler::setShowPointer(bool show)
{
    Q_D(UxRuler);
    setIfChanged(this, d->showPointer, show);
}

bool UxRuler::showPointer() const
{
    Q_D(const UxRuler);
    return d->showPointer;
}

void UxRuler::setShowEndLabel(bool show)
{
    Q_D(UxRuler);
    setIfChanged(this, d->showEndLabel, show);
}

bool UxRuler::showEndLabel() const
{
    Q_D(const UxRuler);
    return d->showEndLabel;
}

void UxRuler::setEndLabel(const QString &label)
{
    Q_D(UxRuler);
    d->endLabel = label;
    // Measured at the same 8-point size that paintEvent draws with, or the vertical label would be
    // misplaced.
    if (d->orientation == Qt::Vertical) {
        QFont font = this->font();
        font.setPointSize(8);
        d->endLabelWidth = QFontMetrics(font).horizontalAdvance(label);
    }
    update(contentsRect());
}

QString UxRuler::endLabel() const
{
    Q_D(const UxRuler);
    return d->endLabel;
}

// Applies a set of distances, scale and label at once. Inch, at 9 pixels per mark with distances
// 1, 2, 4 and 8, puts marks every 9, 18, 36 and 72 pixels. Custom and unknown styles return early
// and keep all settings.
void UxRuler::setRulerMetricStyle(MetricStyle style)
{
    struct Preset
    {
        int tiny, little, medium, big;
        bool tinyMarks;
        double pixels;
        const char *label;
    };
    Preset preset;
    switch (style) {
    case Pixel:
        preset = {0, 1, 5, 10, false, 10.0, "pixel"};
        break;
    case Inch:
        preset = {1, 2, 4, 8, true, 9.0, "inch"};
        break;
    case Millimetres:
        preset = {0, 1, 5, 10, false, 3.0, "mm"};
        break;
    case Centimetres:
        preset = {0, 1, 5, 10, false, 3.0, "cm"};
        break;
    case Metres:
        preset = {0, 1, 5, 10, false, 3.0, "m"};
        break;
    case Custom:
    default:
        return;
    }
    // Presets with tiny 0 hide the tiny marks and keep the distance set earlier.
    if (preset.tiny)
        setTinyMarkDistance(preset.tiny);
    setLittleMarkDistance(preset.little);
    setMediumMarkDistance(preset.medium);
    setBigMarkDistance(preset.big);
    setShowTinyMarks(preset.tinyMarks);
    setShowLittleMarks(true);
    setShowMediumMarks(true);
    setShowBigMarks(true);
    setShowEndMarks(true);
    setPixelPerMark(preset.pixels);
    setEndLabel(QString::fromLatin1(preset.label));
}

// Zero, negative and NaN rates are stored as given; paintEvent then draws no distance marks.
void UxRuler::setPixelPerMark(double rate)
{
    Q_D(UxRuler);
    d->pixelPerMark = rate;
    update(contentsRect());
}

double UxRuler::pixelPerMark() const
{
    Q_D(const UxRuler);
    return d->pixelPerMark;
}

// Without a fixed length the end offset is stored instead, so the length follows the widget: on a
// horizontal ruler 200 wide, length 150 stores 50, and after widening to 300 length() returns 250.
void UxRuler::setLength(int length)
{
    Q_D(UxRuler);
    setIfChanged(this, d->endValue, d->lengthFixed ? length : clamped(qint64(width()) - length));
}

int UxRuler::length() const
{
    Q_D(const UxRuler);
    return d->lengthFixed ? d->endValue : clamped(qint64(width()) - d->endValue);
}

// Changes only how endValue is read and converts nothing, so choose the mode before storing a
// length or an end offset.
void UxRuler::setLengthFixed(bool fix)
{
    Q_D(UxRuler);
    d->lengthFixed = fix;
}

bool UxRuler::lengthFixed() const
{
    Q_D(const UxRuler);
    return d->lengthFixed;
}

// A positive count raises the offset and so moves the marks towards the widget's origin; slideDown
// does the reverse. The sum is formed in 64 bits and clamped to int.
void UxRuler::slideUp(int count)
{
    Q_D(UxRuler);
    if (count == 0)
        return;
    d->offset = clamped(qint64(d->offset) + count);
    update(contentsRect());
}

void UxRuler::slideDown(int count)
{
    Q_D(UxRuler);
    if (count == 0)
        return;
    d->offset = clamped(qint64(d->offset) - count);
    update(contentsRect());
}

void UxRuler::setOffset(int offset)
{
    Q_D(UxRuler);
    setIfChanged(this, d->offset, offset);
}

int UxRuler::offset() const
{
    Q_D(const UxRuler);
    return d->offset;
}

int UxRuler::endOffset() const
{
    Q_D(const UxRuler);
    return d->lengthFixed ? clamped(qint64(width()) - d->endValue) : d->endValue;
}

// Repaints at once, and only the strip covering the old and new pointer: going from 40 to 60 on a
// horizontal ruler repaints x 35 to 65.
void UxRuler::slotNewValue(int newValue)
{
    Q_D(UxRuler);
    const int oldValue = value();
    if (newValue == oldValue)
        return;
    setValue(newValue);
    // setValue() bounds to the range, so a request for 150 at a maximum of 100 may leave the value
    // unchanged, with nothing to repaint.
    if (value() == oldValue)
        return;
    repaint(pointerArea(d->orientation, oldValue).united(pointerArea(d->orientation, value())));
}

void UxRuler::slotNewOffset(int offset)
{
    Q_D(UxRuler);
    if (d->offset == offset)
        return;
    d->offset = offset;
    repaint(contentsRect());
}

// Counterpart of endOffset(): converts to a length first when the length is fixed, so both modes
// read back the same offset at an unchanged width.
void UxRuler::slotEndOffset(int offset)
{
    Q_D(UxRuler);
    d->endValue = d->lengthFixed ? clamped(qint64(width()) - offset) : offset;
    repaint(contentsRect());
}

void UxRuler::paintEvent(QPaintEvent *)
{
    Q_D(UxRuler);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font = painter.font();
    font.setPointSize(8);
    painter.setFont(font);

    const bool horizontal = d->orientation == Qt::Horizontal;
    const double endOffset =
        d->lengthFixed ? double(horizontal ? height() : width()) - d->endValue : double(d->endValue);
    const double start = double(minimum()) - d->offset;
    const double end = double(maximum()) - endOffset;
    const int extent = horizontal ? width() : height();
    // Takes a position along the ruler and a span across it, so the mark code below serves both
    // orientations.
    auto line = [&](int pos, int from, int to) {
        if (horizontal)
            painter.drawLine(pos, from, pos, to);
        else
            painter.drawLine(from, pos, to, pos);
    };

    if (d->showEndLabel) {
        if (horizontal) {
            // The label stays at the minimum once the marks have slid past it, so it does not
            // leave the widget with them.
            painter.translate(qMax(double(minimum()), start), 0);
        } else {
            // After the rotation x runs upwards, so the label's start is pushed down by its whole
            // width. With start 20 and width 30 the text runs from y = 54 up to 24.
            painter.rotate(-90);
            painter.translate(-8 - qMax(double(minimum()), start) - d->endLabelWidth, 0);
        }
        painter.drawText(4, 10, d->endLabel);
        // Marks and pointer use plain widget coordinates, so the label's transform must be gone
        // before they are drawn.
        painter.resetTransform();
    }

    if (start < end) {
        // Ordered from shortest to longest line: each mark ends at 17, and a later kind covers an
        // earlier one at the same position.
        const struct
        {
            bool shown;
            int distance;
            int from;
        } kinds[] = {{d->showTinyMarks, d->tinyMarkDistance, 16},
                     {d->showLittleMarks, d->littleMarkDistance, 14},
                     {d->showMediumMarks, d->mediumMarkDistance, 10},
                     {d->showBigMarks, d->bigMarkDistance, 7}};
        for (const auto &kind : kinds) {
            const double step = d->pixelPerMark * kind.distance;
            // A step of no length (or a NaN) would never reach the end.
            if (!kind.shown || !(step > 0))
                continue;
            // Only the stretch inside the widget is walked, and a step below one pixel marks
            // every pixel: huge ranges and tiny steps cost no more than the widget is long.
            const double from = qMax(start, -1.0);
            const double to = qMin(end, double(extent) + 1);
            if (step < 1.0) {
                for (double p = std::ceil(from); p < to; ++p)
                    line(pixel(p), kind.from, 17);
                continue;
            }
            // Starts at the last mark at or before the visible stretch, so marks keep their phase
            // while scrolling: start -95 with step 10 gives i = 9 and p = -5, then 5 and 15.
            // Computing p from i rather than adding step repeatedly avoids rounding drift.
            for (double i = std::max(0.0, std::floor((from - start) / step));; ++i) {
                const double p = start + i * step;
                if (!(p < to))
                    break;
                line(pixel(p), kind.from, 17);
            }
        }
    }

    if (d->showEndMarks) {
        line(pixel(start), 3, 17);
        line(pixel(end), 3, 17);
    }

    if (d->showPointer) {
        // These corners match pointerArea; change both together.
        const int v = pixel(value());
        QPolygon triangle;
        if (horizontal)
            triangle << QPoint(v - 5, 10) << QPoint(v + 5, 10) << QPoint(v, 15);
        else
            triangle << QPoint(10, v - 5) << QPoint(10, v + 5) << QPoint(15, v);
        // Filled with the background brush so that marks under the pointer do not show through.
        painter.setBrush(painter.background());
        painter.drawPolygon(triangle, Qt::OddEvenFill);
    }
}
