#pragma once

#include <tandril_export.h>

#include <QAbstractSlider>
#include <memory>

class UxRulerPrivate;

/**
 * A thin horizontal or vertical ruler, for example beside a document view: tick marks of four
 * sizes at fixed pixel steps, end marks, an end label and a small triangle pointer.
 *
 * The slider value is the pointer position; minimum and maximum bound the marked stretch, all in
 * pixels. The ruler has no mouse or keyboard handling: the application moves the pointer and the
 * scale through the slots. A kind of tick whose step comes to 0 pixels or less is not drawn.
 *
 * @code
 * auto *ruler = new UxRuler(Qt::Horizontal, this);
 * ruler->setRulerMetricStyle(UxRuler::Millimetres);
 * connect(view, &View::cursorMoved, ruler, &UxRuler::slotNewValue);
 * @endcode
 */
class TANDRIL_EXPORT UxRuler : public QAbstractSlider
{
    Q_OBJECT
    /// Whether tiny marks are drawn (false by default).
    Q_PROPERTY(bool showTinyMarks READ showTinyMarks WRITE setShowTinyMarks)
    /// Whether little marks are drawn (true by default).
    Q_PROPERTY(bool showLittleMarks READ showLittleMarks WRITE setShowLittleMarks)
    /// Whether medium marks are drawn (true by default).
    Q_PROPERTY(bool showMediumMarks READ showMediumMarks WRITE setShowMediumMarks)
    /// Whether big marks are drawn (true by default).
    Q_PROPERTY(bool showBigMarks READ showBigMarks WRITE setShowBigMarks)
    /// Whether the pointer triangle is drawn (true by default).
    Q_PROPERTY(bool showPointer READ showPointer WRITE setShowPointer)
    /// Whether the end label is drawn (true by default).
    Q_PROPERTY(bool showEndLabel READ showEndLabel WRITE setShowEndLabel)
    /// Marks between two tiny marks (1 by default).
    Q_PROPERTY(int tinyMarkDistance READ tinyMarkDistance WRITE setTinyMarkDistance)
    /// Marks between two little marks (5 by default).
    Q_PROPERTY(int littleMarkDistance READ littleMarkDistance WRITE setLittleMarkDistance)
    /// Marks between two medium marks (10 by default).
    Q_PROPERTY(int mediumMarkDistance READ mediumMarkDistance WRITE setMediumMarkDistance)
    /// Marks between two big marks (50 by default).
    Q_PROPERTY(int bigMarkDistance READ bigMarkDistance WRITE setBigMarkDistance)
    /// Pixels per mark (10.0 by default).
    Q_PROPERTY(double pixelPerMark READ pixelPerMark WRITE setPixelPerMark)
    /// Whether length() is kept when the widget is resized (true by default).
    Q_PROPERTY(bool lengthFixed READ lengthFixed WRITE setLengthFixed)
    /// The label at the start of the ruler (empty by default).
    Q_PROPERTY(QString endLabel READ endLabel WRITE setEndLabel)
    /// The length of the marked stretch; see setLength().
    Q_PROPERTY(int length READ length WRITE setLength)
    /// The scroll offset of the scale in pixels (-20 by default).
    Q_PROPERTY(int offset READ offset)
    /// The distance of the end mark from the ruler's far end; see endOffset().
    Q_PROPERTY(int endOffset READ endOffset)

public:
    /// Presets of mark distances, pixels per mark and end label.
    enum MetricStyle {
        Custom = 0, ///< changes nothing
        Pixel = 1, ///< marks every 10 pixels, label "pixel"
        Inch = 2, ///< tiny marks every 9 pixels, label "inch"
        Millimetres = 3, ///< marks every 3 pixels, label "mm"
        Centimetres = 4, ///< marks every 3 pixels, label "cm"
        Metres = 5 ///< marks every 3 pixels, label "m"
    };
    Q_ENUM(MetricStyle)

    /// A horizontal ruler of fixed height 20.
    explicit UxRuler(QWidget *parent = nullptr);
    /// A ruler of fixed height (horizontal) or width (vertical) 20.
    explicit UxRuler(Qt::Orientation orientation, QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    /// A ruler of fixed height (horizontal) or width (vertical) @p size.
    UxRuler(Qt::Orientation orientation, int size, QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~UxRuler() override;

    /// Sets the marks between tiny marks; 0 or less hides them.
    void setTinyMarkDistance(int distance);
    /// The marks between tiny marks.
    int tinyMarkDistance() const;
    /// Sets the marks between little marks; 0 or less hides them.
    void setLittleMarkDistance(int distance);
    /// The marks between little marks.
    int littleMarkDistance() const;
    /// Sets the marks between medium marks; 0 or less hides them.
    void setMediumMarkDistance(int distance);
    /// The marks between medium marks.
    int mediumMarkDistance() const;
    /// Sets the marks between big marks; 0 or less hides them.
    void setBigMarkDistance(int distance);
    /// The marks between big marks.
    int bigMarkDistance() const;

    /// Shows or hides tiny marks.
    void setShowTinyMarks(bool show);
    /// Whether tiny marks are shown.
    bool showTinyMarks() const;
    /// Shows or hides little marks.
    void setShowLittleMarks(bool show);
    /// Whether little marks are shown.
    bool showLittleMarks() const;
    /// Shows or hides medium marks.
    void setShowMediumMarks(bool show);
    /// Whether medium marks are shown.
    bool showMediumMarks() const;
    /// Shows or hides big marks.
    void setShowBigMarks(bool show);
    /// Whether big marks are shown.
    bool showBigMarks() const;
    /// Shows or hides the two end marks.
    void setShowEndMarks(bool show);
    /// Whether the end marks are shown (true by default).
    bool showEndMarks() const;
    /// Shows or hides the pointer.
    void setShowPointer(bool show);
    /// Whether the pointer is shown.
    bool showPointer() const;
    /// Shows or hides the end label.
    void setShowEndLabel(bool show);
    /// Whether the end label is shown.
    bool showEndLabel() const;

    /// Sets the end label, drawn in an 8-point font.
    void setEndLabel(const QString &label);
    /// The end label.
    QString endLabel() const;

    /// Applies the mark distances, pixels per mark and end label of @p style.
    void setRulerMetricStyle(MetricStyle style);

    /// Sets the pixels per mark; 0 or less draws no tick marks.
    void setPixelPerMark(double rate);
    /// The pixels per mark.
    double pixelPerMark() const;

    /**
     * Sets the length of the marked stretch: kept as it is when the length is fixed, else
     * stored as the distance from the widget's width.
     */
    void setLength(int length);
    /// The length of the marked stretch.
    int length() const;

    /// Fixes the length, or lets it follow the widget's width; stores only.
    void setLengthFixed(bool fix);
    /// Whether the length is fixed.
    bool lengthFixed() const;

    /// Scrolls the scale by @p count pixels towards the start.
    void slideUp(int count = 1);
    /// Scrolls the scale by @p count pixels towards the end.
    void slideDown(int count = 1);

    /// Sets the scroll offset of the scale.
    void setOffset(int offset);
    /// The scroll offset of the scale.
    int offset() const;

    /// The distance of the end mark from the widget's far end.
    int endOffset() const;

public Q_SLOTS:
    /// Moves the pointer to @p value, within the slider range.
    void slotNewValue(int value);
    /// Sets the offset and repaints at once.
    void slotNewOffset(int offset);
    /// Sets the end offset and repaints at once.
    void slotEndOffset(int offset);

protected:
    /// Paints marks, end marks, label and pointer.
    void paintEvent(QPaintEvent *event) override;

private:
    const std::unique_ptr<UxRulerPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxRuler)
};
