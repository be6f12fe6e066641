#include "uxcharselecttable.h"

#include "uxcharselectdata.h"
#include "uxcharselectitemmodel.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QWindow>

UxCharSelectTable::UxCharSelectTable(QWidget *parent, const QFont &font)
    : QTableView(parent)
    , m_font(font)
{
    setTabKeyNavigation(false);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);

    QPalette pal;
    pal.setBrush(backgroundRole(), QBrush(palette().color(QPalette::Base), Qt::SolidPattern));
    setPalette(pal);

    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->hide();

    setFocusPolicy(Qt::StrongFocus);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    setTextElideMode(Qt::ElideNone);

    m_resizeTimer = new QTimer(this);
    m_resizeTimer->setSingleShot(true);
    m_resizeTimer->setInterval(0);
    connect(m_resizeTimer, &QTimer::timeout, this, &UxCharSelectTable::resizeCells);

    connect(this, &QAbstractItemView::doubleClicked, this, &UxCharSelectTable::checkActivation);

    resizeCells();
}

UxCharSelectTable::~UxCharSelectTable() = default;

void UxCharSelectTable::setFont(const QFont &font)
{
    QTableView::setFont(font);
    m_font = font;
    m_widestGlyph = -1;
    if (m_model)
        m_model->setFont(font);
    resizeCells();
}

void UxCharSelectTable::setContents(const QList<uint> &list)
{
    m_codePoints = list;
    m_widestGlyph = -1;
    UxCharSelectItemModel *old = m_model;
    m_model = new UxCharSelectItemModel(m_codePoints, m_font, this);
    // Wrapped before the view sees it, so that the headers are built once, in the final
    // number of sections, instead of one column per character first.
    if (isVisible())
        m_model->setColumnCount(columnsFor(viewport()->width()));
    setModel(m_model);
    // Connected before the cells are laid out, so that the character that stays current in the
    // new contents is announced like any other change of the current cell.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &UxCharSelectTable::checkSelection);
    connect(m_model, &UxCharSelectItemModel::showCharRequested, this, &UxCharSelectTable::showCharRequested);
    resizeCells();
    // The view let go of the old model in setModel(); its selection model follows it.
    delete old;
}

void UxCharSelectTable::setChar(uint c)
{
    const qsizetype pos = m_codePoints.indexOf(c);
    if (pos < 0 || !m_model)
        return;
    const int columns = m_model->columnCount();
    setCurrentIndex(m_model->index(int(pos / columns), int(pos % columns)));
}

void UxCharSelectTable::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (index.isValid() && index.column() != 0 && m_model) {
        QTableView::scrollTo(m_model->index(index.row(), 0), hint);
        return;
    }
    QTableView::scrollTo(index, hint);
}

void UxCharSelectTable::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    if (event->size().width() == event->oldSize().width())
        return;
    // Hidden, the width is not final yet: the show lays the cells out. Until the window is on
    // screen (the last resizes of a show come before it is), the cells are laid out at once,
    // so that the first paint is the only one; later, many resizes in one event-loop pass cost
    // one layout.
    const QWindow *handle = window()->windowHandle();
    if (!isVisible())
        resizeCells(); // only marks the cells pending
    else if (!handle || !handle->isExposed())
        layOutNow();
    else if (!m_resizeTimer->isActive())
        m_resizeTimer->start();
}

void UxCharSelectTable::showEvent(QShowEvent *event)
{
    QTableView::showEvent(event);
    // The pending resize of the show has come before this event: the width is the final one.
    if (m_cellsPending)
        layOutNow();
}

void UxCharSelectTable::layOutNow()
{
    // Once more when a scroll bar came or went, so that no timer is left for after the show.
    for (int pass = 0; pass < 2; ++pass) {
        const int width = viewport()->width();
        resizeCells();
        if (viewport()->width() == width) {
            m_resizeTimer->stop();
            break;
        }
    }
}

void UxCharSelectTable::keyPressEvent(QKeyEvent *event)
{
    if (!m_model) {
        QTableView::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const QModelIndex index = currentIndex();
        const QVariant value = index.data(Qt::UserRole);
        if (index.isValid() && value.typeId() == QMetaType::UInt
            && UxCharSelectData::instance()->isPrintable(value.toUInt()))
            Q_EMIT activated(value.toUInt());
        event->accept();
        return;
    }
    case Qt::Key_Space:
        Q_EMIT activated(0x20);
        event->accept();
        return;
    default:
        QTableView::keyPressEvent(event);
    }
}

void UxCharSelectTable::checkSelection()
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    const QVariant value = selected.first().data(Qt::UserRole);
    if (value.typeId() != QMetaType::UInt)
        return;
    m_currentCodePoint = value.toUInt();
    Q_EMIT focusItemChanged(m_currentCodePoint);
}

void UxCharSelectTable::checkActivation(const QModelIndex &index)
{
    const QVariant value = index.data(Qt::UserRole);
    if (value.typeId() == QMetaType::UInt && UxCharSelectData::instance()->isPrintable(value.toUInt()))
        Q_EMIT activated(value.toUInt());
}

int UxCharSelectTable::widestGlyph()
{
    // Measured once per contents and font: under "All" this visits tens of thousands of glyphs,
    // which a width change must not repeat.
    if (m_widestGlyph >= 0)
        return m_widestGlyph;
    const QFontMetrics fm(m_font);
    UxCharSelectData *db = UxCharSelectData::instance();
    int widest = 0;
    for (const uint c : std::as_const(m_codePoints)) {
        if (!db->isPrintable(c))
            continue;
        // The QChar overload measures the glyph without shaping a string around it.
        const QRect box = c <= 0xFFFF ? fm.boundingRect(QChar(c))
                                      : fm.boundingRect(QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1));
        widest = qMax(widest, box.width());
    }
    m_widestGlyph = widest;
    return widest;
}

int UxCharSelectTable::columnsFor(int width)
{
    const QFontMetrics fm(m_font);
    const int focusMargin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this);
    const int cell = qMax(fm.height(), qMax(2 * fm.xHeight(), widestGlyph())) + 2 * focusMargin + 2;
    return qMax(width / qMax(cell, 1), 1);
}

void UxCharSelectTable::resizeCells()
{
    if (!m_model)
        return;
    // A hidden grid has no final width yet; it is laid out when it is shown. Its current cell
    // is kept all the same (a new model or a reset has none).
    m_cellsPending = !isVisible();
    if (m_cellsPending) {
        setChar(m_currentCodePoint);
        return;
    }

    const int w = viewport()->width();
    const QFontMetrics fm(m_font);
    const int columns = columnsFor(w);
    m_model->setColumnCount(columns);

    const uint remembered = m_currentCodePoint;
    setUpdatesEnabled(false);
    // Each resized section would start a timer of the view that repaints its column or row
    // once more after the first paint; the whole grid is repainted below anyway, once.
    const QSignalBlocker columnSignals(horizontalHeader());
    const QSignalBlocker rowSignals(verticalHeader());

    const int colW = w / columns;
    const int remainder = w - columns * colW;
    horizontalHeader()->setMinimumSectionSize(colW);
    for (int i = 0; i < columns; ++i)
        setColumnWidth(i, i < remainder ? colW + 1 : colW);

    int rowH = 3 * fm.xHeight();
    if (fm.xHeight() < 2 || rowH < fm.height() + 4)
        rowH = qMax(fm.height(), 1) + 4;
    verticalHeader()->setMinimumSectionSize(rowH);
    verticalHeader()->setDefaultSectionSize(rowH);

    setUpdatesEnabled(true);
    // The hidden header places sections right to left from its own width, which is only
    // brought up to date with the viewport here.
    updateGeometries();
    setChar(remembered);
    // A scroll bar that came or went changed the width the cells were made for.
    if (viewport()->width() != w)
        m_resizeTimer->start();
}
