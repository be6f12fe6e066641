#pragma once

#include <tandril_export.h>

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QWidget>
#include <memory>

class UxFontChooserPrivate;

/**
 * A widget to pick a font: three lists side by side (family, style and size, the size also in a
 * spin box) above a sample text that shows the current choice. With `DifferenceBoxes`, a check
 * box above each column marks the attributes the user wants to change, and a column can only be
 * used while its box is checked.
 *
 * All font data is read from QFontDatabase when a list is filled.
 * @code
 * auto *chooser = new UxFontChooser(UxFontChooser::DisplayFlags(), this);
 * chooser->setFont(QFont(QStringLiteral("Serif"), 12));
 * connect(chooser, &UxFontChooser::fontSelected, editor, &QWidget::setFont);
 * @endcode
 */
class TANDRIL_EXPORT UxFontChooser : public QWidget
{
    Q_OBJECT
    /// The chosen font; fontSelected() follows it.
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontSelected USER true)
    /// Text colour of the sample; black by default.
    Q_PROPERTY(QColor color READ color WRITE setColor)
    /// Background colour of the sample; white by default.
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    /// Plain text of the sample, as the user may have edited it.
    Q_PROPERTY(QString sampleText READ sampleText WRITE setSampleText)

public:
    /// How the chooser is laid out and which families it offers.
    enum DisplayFlag {
        /// Lists only fixed-pitch families and hides the "Show only monospaced fonts" box.
        OnlyFixedFonts = 0x01,
        /// Puts the lists into a group box titled "Requested Font".
        FramedDisplay = 0x02,
        /// Shows a check box per column; a column is enabled only while its box is checked.
        DifferenceBoxes = 0x04,
    };
    /// A combination of DisplayFlag values.
    Q_DECLARE_FLAGS(DisplayFlags, DisplayFlag)
    Q_FLAG(DisplayFlags)

    /// The attributes the user marked as changed with the difference boxes.
    enum FontDiff {
        FamilyDiff = 0x01, ///< the family box is checked
        StyleDiff = 0x02, ///< the style box is checked
        SizeDiff = 0x04, ///< the size box is checked
    };
    /// A combination of FontDiff values.
    Q_DECLARE_FLAGS(FontDiffFlags, FontDiff)
    Q_FLAG(FontDiffFlags)

    /// Columns for enableColumn().
    enum FontColumn {
        FamilyColumn = 0x01, ///< the family list
        StyleColumn = 0x02, ///< the style list
        SizeColumn = 0x04, ///< the size list and the size spin box
    };
    Q_ENUM(FontColumn)

    /// Filters for createFontList(); several bits must all pass.
    enum FontListCriterion {
        FixedWidthCriterion = 0x01, ///< fixed-pitch families only
        ScalableCriterion = 0x02, ///< bitmap-scalable families only
        SmoothScalableCriterion = 0x04, ///< smoothly scalable families only
    };
    Q_ENUM(FontListCriterion)

    /// A chooser with `FramedDisplay`.
    explicit UxFontChooser(QWidget *parent = nullptr);
    /// A chooser with the given flags (0 for none of them).
    UxFontChooser(DisplayFlags flags, QWidget *parent);
    ~UxFontChooser() override;

    /**
     * Selects @p font in the three lists. A family that is not listed selects the first family,
     * a style that is not offered the first style; a size that is not listed is shown in the
     * nearest row of the standard sizes. @p onlyFixed refills the family list with fixed-pitch
     * families only (or with all families again) when it differs from the current filter.
     */
    void setFont(const QFont &font, bool onlyFixed = false);
    /// The chosen font.
    QFont font() const;

    /// Text colour of the sample; black by default.
    void setColor(const QColor &color);
    /// Text colour of the sample.
    QColor color() const;

    /// Background colour of the sample; white by default.
    void setBackgroundColor(const QColor &color);
    /// Background colour of the sample.
    QColor backgroundColor() const;

    /// Replaces the sample's plain text ("The Quick Brown Fox Jumps Over The Lazy Dog" by default).
    void setSampleText(const QString &text);
    /// The sample's plain text, as the user may have edited it.
    QString sampleText() const;

    /// Shows or hides the sample text edit.
    void setSampleBoxVisible(bool visible);

    /// Enables or disables the columns given as FontColumn bits.
    void enableColumn(int columns, bool state);

    /// Which difference boxes are checked; 0 without `DifferenceBoxes` or while none is.
    FontDiffFlags fontDiffFlags() const;

    /**
     * Replaces the family list by @p families (raw names of the font database). An empty list
     * restores the database's families (fixed-pitch ones only in fixed-only mode).
     */
    void setFontListItems(const QStringList &families);

    /// Minimum number of rows the three lists show; values below 1 mean 4 (the default).
    void setMinVisibleItems(int visibleItems);

    /**
     * The families of the font database that pass every test given as FontListCriterion bits
     * (0: all families), sorted case-sensitively. With `FixedWidthCriterion` the list is never
     * empty: it falls back to the single name "fixed".
     */
    static QStringList createFontList(uint criteria);

    /// The minimum size hint.
    QSize sizeHint() const override;

Q_SIGNALS:
    /// The chosen font changed, by the user or by setFont().
    void fontSelected(const QFont &font);

private:
    const std::unique_ptr<UxFontChooserPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxFontChooser)
};

Q_DECLARE_OPERATORS_FOR_FLAGS(UxFontChooser::DisplayFlags)
Q_DECLARE_OPERATORS_FOR_FLAGS(UxFontChooser::FontDiffFlags)
