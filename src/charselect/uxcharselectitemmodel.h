#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <QFontMetrics>
#include <QList>

// The grid of a character selector: the code points in row order, wrapped at the column count.
// Every cell is computed on demand from the list, so a model of tens of thousands of code
// points costs no more than the list itself.
class UxCharSelectItemModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    UxCharSelectItemModel(const QList<uint> &codePoints, const QFont &font, QObject *parent = nullptr);
    ~UxCharSelectItemModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    void multiData(const QModelIndex &index, QModelRoleDataSpan roleDataSpan) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    Qt::DropActions supportedDropActions() const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;

    // Rewraps the grid; persistent indexes (current cell, selection) stay on their characters.
    void setColumnCount(int columns);
    // Resets the model: every cell's font and glyph check change.
    void setFont(const QFont &font);

    QList<uint> codePoints() const { return m_codePoints; }
    // The position of a cell in codePoints(), -1 for a cell past the end of the list.
    int position(const QModelIndex &index) const;

Q_SIGNALS:
    // A text was dropped on the grid; c is its first code point.
    void showCharRequested(uint c);

private:
    QVariant cellData(uint c, int role, bool printable) const;

    QList<uint> m_codePoints;
    QFont m_font;
    QFontMetrics m_metrics;
    int m_columns;
};
