#pragma once

#include <QFont>
#include <QList>
#include <QTableView>

class QTimer;
class UxCharSelectItemModel;

// The character grid of a selector. Column count and cell sizes follow the viewport width; the
// grid never scrolls sideways.
class UxCharSelectTable : public QTableView
{
    Q_OBJECT

public:
    UxCharSelectTable(QWidget *parent, const QFont &font);
    ~UxCharSelectTable() override;

    void setFont(const QFont &font);
    QFont font() const { return m_font; }

    // Replaces the model by a new one holding list; the old model is deleted.
    void setContents(const QList<uint> &list);
    QList<uint> displayedCodePoints() const { return m_codePoints; }

    // Makes c the current cell when it is displayed; otherwise does nothing.
    void setChar(uint c);
    uint chr() const { return m_currentCodePoint; }

    UxCharSelectItemModel *charModel() const { return m_model; }

    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

    // Recomputes columns and cell sizes for the current width and font; a hidden grid does it
    // when it is shown.
    void resizeCells();

Q_SIGNALS:
    void activated(uint c);
    void focusItemChanged(uint c);
    void showCharRequested(uint c);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void checkSelection();
    void checkActivation(const QModelIndex &index);
    int widestGlyph();
    // Columns that fit width in the current font and contents.
    int columnsFor(int width);
    // Lays the cells out for the current width, again if a scroll bar came or went.
    void layOutNow();

    QFont m_font;
    UxCharSelectItemModel *m_model = nullptr;
    QList<uint> m_codePoints;
    uint m_currentCodePoint = 0;
    // Pending column recomputation after width changes; many resizes in one event-loop pass
    // cost one recomputation.
    QTimer *m_resizeTimer = nullptr;
    // Widest printable glyph of m_codePoints in m_font, -1 until measured.
    int m_widestGlyph = -1;
    // The cells wait for the grid to be shown: hidden, it has no final width.
    bool m_cellsPending = false;
};
