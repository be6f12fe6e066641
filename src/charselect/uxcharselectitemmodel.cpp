/*
 * Presents a flat list of code points as a table whose width can change, without storing anything
 * per cell. A cell's row and column are turned into a list position by position(), and the data,
 * flag and drag methods start from that position, so cells past the end of the list count as
 * blank. The values come from cellData(), which draws on the shared character database, the font
 * and its metrics. Rewrapping changes only the column count and moves the persistent indexes
 * along. A drop leaves the list as it is and is passed on as a signal.
 */
#include "uxcharselectitemmodel.h"

#include "uxcharselectdata.h"

#include <QGuiApplication>
#include <QMimeData>
#include <QPalette>

// Until setColumnCount() is called, all characters stand in one row. An empty list still gets one
// column, because rowCount() and position() rely on m_columns being at least 1.
UxCharSelectItemModel::UxCharSelectItemModel(const QList<uint> &codePoints, const QFont &font, QObject *parent)
    : QAbstractTableModel(parent)
    , m_codePoints(codePoints)
    , m_font(font)
    , m_metrics(font)
    , m_columns(codePoints.isEmpty() ? 1 : int(codePoints.size()))
{
}

UxCharSelectItemModel::~UxCharSelectItemModel() = default;

int UxCharSelectItemModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // Rounds up so that a partly filled last row counts: 10 code points in 4 columns give (10 + 3)
    // / 4 = 3 rows, the last with two blank cells.
    return int((m_codePoints.size() + m_columns - 1) / m_columns);
}

int UxCharSelectItemModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_columns;
}

int UxCharSelectItemModel::position(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return -1;
    // With 10 code points in 4 columns, row 2, column 1 is position 9, the last character; column
    // 3 would be 11 and yields -1.
    const qsizetype pos = qsizetype(index.row()) * m_columns + index.column();
    return pos < m_codePoints.size() ? int(pos) : -1;
}

QVariant UxCharSelectItemModel::data(const QModelIndex &index, int role) const
{
    const int pos = position(index);
    if (pos < 0)
        return role == Qt::BackgroundRole ? QVariant(QGuiApplication::palette().color(QPalette::Button)) : QVariant();
    return cellData(m_codePoints.at(pos), role, UxCharSelectData::instance()->isPrintable(m_codePoints.at(pos)));
}

// A painted cell asks for all its roles at once: the cell is found, and its character looked up,
// once for all of them.
void UxCharSelectItemModel::multiData(const QModelIndex &index, QModelRoleDataSpan roleDataSpan) const
{
    const int pos = position(index);
    if (pos < 0) {
        // Each role gets a value, if only an empty one, so that no entry keeps data from an
        // earlier use of the span.
        for (QModelRoleData &roleData : roleDataSpan)
            roleData.setData(roleData.role() == Qt::BackgroundRole
                                 ? QVariant(QGuiApplication::palette().color(QPalette::Button))
                                 : QVariant());
        return;
    }
    const uint c = m_codePoints.at(pos);
    const bool printable = UxCharSelectData::instance()->isPrintable(c);
    for (QModelRoleData &roleData : roleDataSpan)
        roleData.setData(cellData(c, roleData.role(), printable));
}

// The caller passes printable in, so that multiData() needs one database lookup for all roles.
QVariant UxCharSelectItemModel::cellData(uint c, int role, bool printable) const
{
    UxCharSelectData *db = UxCharSelectData::instance();
    switch (role) {
    case Qt::DisplayRole:
        if (printable)
            return QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
        return QVariant();
    case Qt::AccessibleTextRole: {
        // Said by screen readers for the cell: the character, then its name.
        const QString name = db->codePointName(c);
        if (printable)
            return QString(QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1) + QLatin1Char(' ') + name);
        return QString(UxCharSelectData::formatCodePoint(c, 4, QStringLiteral("U+"), 16) + QLatin1Char(' ') + name);
    }
    case Qt::AccessibleDescriptionRole:
        return UxCharSelectData::formatCodePoint(c, 4, QStringLiteral("U+"), 16);
    case Qt::ToolTipRole:
        return QString(db->displayHtml(c, m_font) + QLatin1String("<br />") + db->codePointName(c).toHtmlEscaped()
                       + QLatin1String("<br />") + tr("Unicode code point:") + QLatin1Char(' ')
                       + UxCharSelectData::formatCodePoint(c, 4, QStringLiteral("U+"), 16) + QLatin1String("<br />")
                       + tr("In decimal", "Character") + QLatin1Char(' ') + QString::number(c));
    case Qt::FontRole:
        return m_font;
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::UserRole:
        // Stays a uint inside the QVariant: the table view checks for exactly that type before
        // using the value.
        return c;
    case Qt::BackgroundRole: {
        const QPalette palette = QGuiApplication::palette();
        if (printable && m_metrics.inFontUcs4(c))
            return palette.color(QPalette::Base);
        return palette.color(QPalette::Button);
    }
    default:
        return QVariant();
    }
}

Qt::ItemFlags UxCharSelectItemModel::flags(const QModelIndex &index) const
{
    if (position(index) >= 0)
        return Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled | Qt::ItemIsEnabled;
    // Blank cells can't be selected or dragged, but still accept a drop.
    return Qt::ItemIsDropEnabled;
}

QStringList UxCharSelectItemModel::mimeTypes() const
{
    return {QStringLiteral("text/plain")};
}

QMimeData *UxCharSelectItemModel::mimeData(const QModelIndexList &indexes) const
{
    // The drag carries a single character, so any other number of indexes starts none.
    if (indexes.size() != 1)
        return nullptr;
    const int pos = position(indexes.first());
    if (pos < 0)
        return nullptr;
    auto *mime = new QMimeData;
    mime->setText(QString::fromUcs4(reinterpret_cast<const char32_t *>(&m_codePoints.at(pos)), 1));
    return mime;
}

Qt::DropActions UxCharSelectItemModel::supportedDropActions() const
{
    // Drags use this set too, by the base class default; without a move action, dragging a
    // character out never asks for its removal.
    return Qt::CopyAction;
}

bool UxCharSelectItemModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                                         const QModelIndex &parent)
{
    Q_UNUSED(row)
    Q_UNUSED(parent)
    if (action == Qt::IgnoreAction)
        return true;
    if (!data || !data->hasText() || column > 0)
        return false;
    const QString text = data->text();
    if (text.isEmpty())
        return false;
    // Only the first code point matters; a surrogate pair takes two units.
    const QList<uint> first = text.left(2).toUcs4();
    Q_EMIT showCharRequested(first.first());
    return true;
}

void UxCharSelectItemModel::setColumnCount(int columns)
{
    columns = qMax(columns, 1);
    if (columns == m_columns)
        return;
    // Must come before m_columns changes, while the views' indexes still match the old wrapping.
    Q_EMIT layoutAboutToBeChanged();
    const int oldColumns = m_columns;
    m_columns = columns;
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    const int rows = rowCount();
    for (const QModelIndex &old : before) {
        const qsizetype pos = qsizetype(old.row()) * oldColumns + old.column();
        const int row = int(pos / columns);
        // Position 7 moves from row 1, column 2 of 5 columns to row 2, column 1 of 3. A blank cell
        // whose new row no longer exists becomes an invalid index.
        after.append(row < rows ? index(row, int(pos % columns)) : QModelIndex());
    }
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged();
}

void UxCharSelectItemModel::setFont(const QFont &font)
{
    beginResetModel();
    m_font = font;
    // Kept in step with m_font, since the background colour depends on which glyphs these metrics
    // find.
    m_metrics = QFontMetrics(font);
    endResetModel();
}
