#pragma once

#include <tandril_export.h>

#include <QChar>
#include <QFont>
#include <QList>
#include <QWidget>

#include <memory>

class UxCharSelectPrivate;

/**
 * A widget for picking a Unicode character: a grid of the characters of a Unicode block (or of
 * search results), section and block combos, font and size, a search line, back and forward
 * through the characters visited, and a details pane about the current character. Screen
 * readers hear each cell as the character and its Unicode name.
 *
 * By default only the Basic Multilingual Plane is used and the QChar accessors may be called;
 * after setAllPlanesEnabled(true) use the code-point accessors only.
 *
 * @code
 * auto *picker = new UxCharSelect(this, UxCharSelect::ShowCharacterTable | UxCharSelect::ShowSearchLine);
 * connect(picker, &UxCharSelect::codePointSelected, this, &Editor::insertCodePoint);
 * @endcode
 */
class TANDRIL_EXPORT UxCharSelect : public QWidget
{
    Q_OBJECT
    /// The grid's display font; the application font by default.
    Q_PROPERTY(QFont currentFont READ currentFont WRITE setCurrentFont)
    /// The current character, in BMP mode only.
    Q_PROPERTY(QChar currentChar READ currentChar WRITE setCurrentChar)
    /// The current code point.
    Q_PROPERTY(uint currentCodePoint READ currentCodePoint WRITE setCurrentCodePoint NOTIFY currentCodePointChanged)
    /// The characters in the grid, in BMP mode only.
    Q_PROPERTY(QList<QChar> displayedChars READ displayedChars)
    /// The code points in the grid, row by row.
    Q_PROPERTY(QList<uint> displayedCodePoints READ displayedCodePoints)
    /// Whether code points above U+FFFF are offered; false by default.
    Q_PROPERTY(bool allPlanesEnabled READ allPlanesEnabled WRITE setAllPlanesEnabled)

public:
    /// The child controls the selector shows.
    enum Control {
        ShowSearchLine = 0x01, ///< the search line
        ShowFontCombo = 0x02, ///< the font combo
        ShowFontSize = 0x04, ///< the font size spin box
        ShowBlockCombos = 0x08, ///< the section and block combos
        ShowCharacterTable = 0x10, ///< the character grid
        ShowDetailBrowser = 0x20, ///< the details pane
        ShowHistoryButtons = 0x40, ///< back and forward through the characters visited
        AllControls = 0x7F, ///< every control
    };
    /// A combination of Control values.
    Q_DECLARE_FLAGS(Controls, Control)
    Q_FLAG(Controls)

    /// A selector showing the controls given.
    explicit UxCharSelect(QWidget *parent = nullptr, Controls controls = AllControls);
    /// Also puts the "Find", "Back" and "Forward" actions into actionOwner.
    UxCharSelect(QWidget *parent, QObject *actionOwner, Controls controls = AllControls);
    /// Destroys the selector.
    ~UxCharSelect() override;

    /// Room for the controls and a grid of a useful size.
    QSize sizeHint() const override;

    /// The grid's display font.
    QFont currentFont() const;
    /// BMP mode only.
    QChar currentChar() const;
    /// The current code point.
    uint currentCodePoint() const;
    /// BMP mode only.
    QList<QChar> displayedChars() const;
    /// The code points in the grid, row by row.
    QList<uint> displayedCodePoints() const;

    /// Whether code points above U+FFFF are offered.
    bool allPlanesEnabled() const;
    /// Only changes the flag; the block list follows at the next section change.
    void setAllPlanesEnabled(bool all);

public Q_SLOTS:
    /// Sets the grid's font and the font controls.
    void setCurrentFont(const QFont &font);
    /// Same as setCurrentCodePoint(c.unicode()).
    void setCurrentChar(const QChar &c);
    /// Shows the block of the code point and makes it current.
    void setCurrentCodePoint(uint codePoint);

Q_SIGNALS:
    /// The grid's font changed.
    void currentFontChanged(const QFont &font);
    /// BMP mode only.
    void currentCharChanged(const QChar &c);
    /// Another code point became current.
    void currentCodePointChanged(uint codePoint);
    /// The grid shows other characters (another block, search results).
    void displayedCharsChanged();
    /// The user chose a character (double click, Return, Space); BMP mode only.
    void charSelected(const QChar &c);
    /// The user chose a code point (double click, Return, Space).
    void codePointSelected(uint codePoint);

private:
    const std::unique_ptr<UxCharSelectPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxCharSelect)
};

Q_DECLARE_OPERATORS_FOR_FLAGS(UxCharSelect::Controls)
