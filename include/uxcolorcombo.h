#pragma once

#include <tandril_export.h>

#include <QColor>
#include <QComboBox>
#include <QList>
#include <memory>

class UxColorComboPrivate;

/**
 * A combo box of colour swatches. The first entry, "Custom…", opens a modal QColorDialog; the
 * others are the colours given with `setColors`, or 26 standard colours. The closed box shows the
 * current colour as a rounded swatch. A new combo reports white, the first standard colour.
 *
 * @code
 * auto *combo = new UxColorCombo(parent);
 * combo->setColor(Qt::red);
 * connect(combo, &UxColorCombo::activated, this, &Chart::setSeriesColor);
 * @endcode
 */
class TANDRIL_EXPORT UxColorCombo : public QComboBox
{
    Q_OBJECT
    /// The current colour; never invalid once constructed.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY activated USER true)
    /// The colours offered after "Custom…"; the 26 standard colours when none were given.
    Q_PROPERTY(QList<QColor> colors READ colors WRITE setColors)

public:
    /// A combo of the standard colours with white current; emits `activated` with white.
    explicit UxColorCombo(QWidget *parent = nullptr);
    ~UxColorCombo() override;

    /**
     * Selects @p color: its row when it is listed, otherwise it becomes the custom colour shown
     * on the first row while the current row stays. An invalid colour is ignored. After
     * `showEmptyList` the rows are filled again first. Emits nothing.
     */
    void setColor(const QColor &color);
    /// The current colour; also follows rows highlighted in the pop-up.
    QColor color() const;

    /// Whether the current colour is the custom colour of the first row.
    bool isCustomColor() const;

    /**
     * Replaces the listed colours; an empty list brings back the standard colours. The current
     * colour stays as it is.
     */
    void setColors(const QList<QColor> &colors);
    /// The listed colours; the standard colours when none were set, so never empty.
    QList<QColor> colors() const;

    /// Removes every row, "Custom…" included; the next `setColor` fills the list again.
    void showEmptyList();

Q_SIGNALS:
    /// The user chose a row (or closed the custom dialog); carries the current colour.
    void activated(const QColor &col);
    /// The user moved over a row of the pop-up; carries that row's colour, now current.
    void highlighted(const QColor &col);

protected:
    /// Paints the combo frame and arrow and the current colour as a swatch; no label.
    void paintEvent(QPaintEvent *event) override;

private:
    const std::unique_ptr<UxColorComboPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxColorCombo)
};
