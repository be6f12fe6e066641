#pragma once

#include <tandril_export.h>

#include <QChar>
#include <QFont>
#include <QList>
#include <QWidget>

#include <memory>

class UxCharSelectPrivate;

// A widget for picking a Unicode character: a grid of the characters of a Unicode block (or of
// search results), section and block combos, font and size, a search line, back and forward
// through the characters visited, and a details pane about the current character.
//
// By default only the Basic Multilingual Plane is used and the QChar accessors may be called;
// after setAllPlanesEnabled(true) use the code-point accessors only.
class TANDRIL_EXPORT UxCharSelect : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QFont currentFont READ currentFont WRITE setCurrentFont)
    Q_PROPERTY(QChar currentChar READ currentChar WRITE setCurrentChar)
    Q_PROPERTY(uint currentCodePoint READ currentCodePoint WRITE setCurrentCodePoint NOTIFY currentCodePointChanged)
    Q_PROPERTY(QList<QChar> displayedChars READ displayedChars)
    Q_PROPERTY(QList<uint> displayedCodePoints READ displayedCodePoints)
    Q_PROPERTY(bool allPlanesEnabled READ allPlanesEnabled WRITE setAllPlanesEnabled)

public:
    // The child controls the selector shows.
    enum Control {
        ShowSearchLine = 0x01,
        ShowFontCombo = 0x02,
        ShowFontSize = 0x04,
        ShowBlockCombos = 0x08,
        ShowCharacterTable = 0x10,
        ShowDetailBrowser = 0x20,
        ShowHistoryButtons = 0x40,
        AllControls = 0x7F,
    };
    Q_DECLARE_FLAGS(Controls, Control)
    Q_FLAG(Controls)

    explicit UxCharSelect(QWidget *parent = nullptr, Controls controls = AllControls);
    // Also puts the "Find", "Back" and "Forward" actions into actionOwner.
    UxCharSelect(QWidget *parent, QObject *actionOwner, Controls controls = AllControls);
    ~UxCharSelect() override;

    QSize sizeHint() const override;

    // The grid's display font.
    QFont currentFont() const;
    // BMP mode only.
    QChar currentChar() const;
    uint currentCodePoint() const;
    // BMP mode only.
    QList<QChar> displayedChars() const;
    // The code points in the grid, row by row.
    QList<uint> displayedCodePoints() const;

    bool allPlanesEnabled() const;
    // Only changes the flag; the block list follows at the next section change.
    void setAllPlanesEnabled(bool all);

public Q_SLOTS:
    void setCurrentFont(const QFont &font);
    void setCurrentChar(const QChar &c);
    void setCurrentCodePoint(uint codePoint);

Q_SIGNALS:
    void currentFontChanged(const QFont &font);
    // BMP mode only.
    void currentCharChanged(const QChar &c);
    void currentCodePointChanged(uint codePoint);
    void displayedCharsChanged();
    // The user chose a character (double click, Return, Space); BMP mode only.
    void charSelected(const QChar &c);
    void codePointSelected(uint codePoint);

private:
    const std::unique_ptr<UxCharSelectPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxCharSelect)
};

Q_DECLARE_OPERATORS_FOR_FLAGS(UxCharSelect::Controls)
