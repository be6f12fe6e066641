/*
 * Shows one month as a grid of seven columns and seven rows, the weekday names above six weeks of
 * dates, and lets the user move the selected date. Keys, shortcuts, wheel and clicks are turned
 * into a date and handed to setDate(), which updates the month data, emits dateChanged() and asks
 * for a repaint. dateAtPosition() maps cells to dates for both painting and clicking, so the two
 * agree. A paint refreshes the text caches and today's date first, then draws the cells touched by
 * the exposed area.
 */
#include "uxdatetable.h"

#include "uxdatetoday.h"

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QStaticText>
#include <QStyleOptionViewItem>
#include <QWheelEvent>
#include <cmath>
#include <functional>

class UxDateTablePrivate
{
    Q_DECLARE_PUBLIC(UxDateTable)
public:
    explicit UxDateTablePrivate(UxDateTable *q)
        : q_ptr(q)
    {
    }

    void init(const QDate &initialDate);
    void storeDate(const QDate &newDate);
    void addShortcut(const char *name, QKeySequence::StandardKey key, const std::function<QDate()> &target);
    int firstDayOfWeek() const
    {
        Q_Q(const UxDateTable);
        return int(q->locale().firstDayOfWeek());
    }
    int weekdayOfColumn(int column) const;
    bool isWorkingDay(int weekday) const;
    void paintCell(QPainter *painter, int row, int column);
    struct CellText
    {
        QStaticText text;
        qreal width = 0;
    };
    const CellText &cellText(const QString &text, const QFont &font);
    void checkTextFont();
    void setHoveredPosition(int pos);

    UxDateTable *const q_ptr;
    QDate date;
    // Qt's numbering, 1 for Monday to 7 for Sunday, whatever day the locale starts its week on.
    int firstWeekdayOfMonth = 1;
    int daysInMonth = 0;
    // Largest text extent known so far; sizeHint() multiplies it up to the whole grid.
    QRectF maxCell = QRectF(0, 0, 0, 0);
    // One header row plus six weeks. Six are enough: at most 7 leading days and 31 days of the
    // month make 38 of the 42 cells.
    int weekRows = 7;
    int dayColumns = 7;
    int fontSize = 10;
    bool popupMenuEnabled = false;
    // Counted like the argument of dateAtPosition(), without the header row; -1 means no cell is
    // hovered.
    int hoveredPosition = -1;
    // Laid-out day numbers and names, plain and bold: a month repaints the same few dozen texts,
    // and shaping them on every paint cost more than the rest of the table.
    QHash<QString, CellText> plainTexts;
    QHash<QString, CellText> boldTexts;
    QFont textFont;
    qreal plainHeight = 0;
    qreal boldHeight = 0;
    // Read once per paint rather than once per cell.
    QDate paintToday;
};

// Drops the cached layouts when the system font changes, as they hold glyphs shaped for the old
// one. plainHeight is 0 before the first run, so that run fills in the heights even if the font
// equals the default textFont.
void UxDateTablePrivate::checkTextFont()
{
    const QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (font == textFont && plainHeight > 0)
        return;
    textFont = font;
    plainTexts.clear();
    boldTexts.clear();
    plainHeight = QFontMetricsF(font).height();
    QFont bold = font;
    bold.setBold(true);
    boldHeight = QFontMetricsF(bold).height();
}

// The cache is keyed by text alone and chosen by weight, so the font passed in must be textFont or
// its bold form. Use the returned reference before the next call: an insertion may move the hash's
// entries.
const UxDateTablePrivate::CellText &UxDateTablePrivate::cellText(const QString &text, const QFont &font)
{
    QHash<QString, CellText> &texts = font.bold() ? boldTexts : plainTexts;
    auto found = texts.find(text);
    if (found == texts.end()) {
        CellText entry;
        entry.text.setText(text);
        entry.text.setTextFormat(Qt::PlainText);
        entry.text.setPerformanceHint(QStaticText::AggressiveCaching);
        entry.text.prepare(QTransform(), font);
        entry.width = QFontMetricsF(font).horizontalAdvance(text);
        found = texts.insert(text, entry);
    }
    return *found;
}

void UxDateTablePrivate::init(const QDate &initialDate)
{
    Q_Q(UxDateTable);
    q->setFontSize(10);
    q->setFocusPolicy(Qt::StrongFocus);
    q->setBackgroundRole(QPalette::Base);
    q->setAutoFillBackground(true);
    // The targets are lambdas so that they start from the date selected when the shortcut fires,
    // not from the one at construction.
    addShortcut("next", QKeySequence::Forward, [this] { return date.addMonths(1); });
    addShortcut("prior", QKeySequence::Back, [this] { return date.addMonths(-1); });
    addShortcut("beginMonth", QKeySequence::MoveToStartOfDocument,
                [this] { return QDate(date.year(), date.month(), 1); });
    addShortcut("endMonth", QKeySequence::MoveToEndOfDocument,
                [this] { return QDate(date.year(), date.month(), date.daysInMonth()); });
    addShortcut("beginWeek", QKeySequence::MoveToStartOfLine, [this] { return date.addDays(1 - date.dayOfWeek()); });
    addShortcut("endWeek", QKeySequence::MoveToEndOfLine, [this] { return date.addDays(7 - date.dayOfWeek()); });
    q->setAttribute(Qt::WA_Hover);
    // The stored date is still null here, so setDate() sees a change and fills in the month data
    // that painting needs.
    q->setDate(initialDate);
}

void UxDateTablePrivate::addShortcut(const char *name, QKeySequence::StandardKey key,
                                     const std::function<QDate()> &target)
{
    Q_Q(UxDateTable);
    auto *action = new QAction(q);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(key);
    // Keeps the shortcuts to the time when the table or a child has the focus, so they do not take
    // these keys from the rest of the window.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(action, &QAction::triggered, q, [q, target] { q->setDate(target()); });
    // Shortcuts only fire for actions a widget holds.
    q->addAction(action);
}

// Keeps the month data in step with the date. It expects a valid date and neither signals nor
// repaints; setDate() does both.
void UxDateTablePrivate::storeDate(const QDate &newDate)
{
    date = newDate;
    const QDate first(date.year(), date.month(), 1);
    firstWeekdayOfMonth = first.dayOfWeek();
    daysInMonth = date.daysInMonth();
    dayColumns = 7;
}

// Dark red marks days off; on a dark background the same red, lightened, so that it stays
// readable in a dark palette.
static QColor restDayColor(const QColor &background)
{
    const QColor red(Qt::darkRed);
    // Lightness runs from 0 to 255, so 128 splits dark from light; 250 means two and a half times
    // as bright.
    return background.lightness() < 128 ? red.lighter(250) : red;
}

int UxDateTablePrivate::weekdayOfColumn(int column) const
{
    // With a week starting on Sunday (7), column 0 gives 7 and column 1 gives 8, which wraps to 1,
    // Monday.
    const int weekday = column + firstDayOfWeek();
    return weekday > 7 ? weekday - 7 : weekday;
}

bool UxDateTablePrivate::isWorkingDay(int weekday) const
{
    // Qt lists the working days Monday first, so a week that wraps past Sunday (Sunday to
    // Thursday) does not run from its first to its last entry: ask for the day itself.
    Q_Q(const UxDateTable);
    return q->locale().weekdays().contains(Qt::DayOfWeek(weekday));
}

void UxDateTablePrivate::setHoveredPosition(int pos)
{
    Q_Q(UxDateTable);
    // Hover events arrive for small mouse movements too; without this test the table would repaint
    // while the pointer stays in one cell.
    if (pos == hoveredPosition)
        return;
    hoveredPosition = pos;
    q->update();
}

// Draws one cell at the painter's origin, so the caller must translate to the cell's corner first.
// It also relies on checkTextFont() and paintToday having been brought up to date for this paint.
void UxDateTablePrivate::paintCell(QPainter *painter, int row, int column)
{
    Q_Q(UxDateTable);
    const QLocale locale = q->locale();
    // Fractional sizes spread the leftover pixels over the grid; whole numbers would leave a strip
    // at the edge when the width is not a multiple of seven.
    const double cellWidth = q->width() / double(dayColumns);
    const double cellHeight = q->height() / double(weekRows);
    const QRectF cell(0, 0, cellWidth - 1, cellHeight - 1);
    QString text;
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    QColor textColor;
    QColor background;
    const int weekday = weekdayOfColumn(column);
    const QColor baseColor = q->palette().color(q->backgroundRole());
    int pos = -1;

    if (row == 0) {
        text = locale.dayName(weekday, QLocale::ShortFormat);
        font.setWeight(QFont::Bold);
        const QColor window = q->palette().color(QPalette::Window);
        textColor = isWorkingDay(weekday) ? q->palette().color(QPalette::WindowText) : restDayColor(window);
        painter->setPen(window);
        painter->setBrush(window);
        painter->drawRect(cell);
    } else {
        // Row 1, column 0 is position 0; row 2, column 3 is position 10.
        pos = 7 * (row - 1) + column;
        const QDate cellDate = q->dateAtPosition(pos);
        if (cellDate.isValid())
            text = locale.toString(cellDate.day());
        if (cellDate.isValid() && cellDate.year() == date.year() && cellDate.month() == date.month()) {
            background = baseColor;
            textColor = q->palette().color(q->foregroundRole());
            // The test for the selected date comes after the one for today, so a selected today
            // keeps its bold font but takes the highlight colours.
            if (cellDate == paintToday) {
                font.setBold(true);
                textColor = q->palette().color(QPalette::LinkVisited);
            }
            if (cellDate == date) {
                background = q->palette().color(QPalette::Highlight);
                textColor = q->palette().color(QPalette::HighlightedText);
            }
            if (cellDate.dayOfWeek() == 7)
                textColor = restDayColor(baseColor);
        } else {
            background = baseColor;
            textColor = q->palette().color(QPalette::Disabled, QPalette::Text);
        }
        const bool hovered = pos == hoveredPosition;
        // Other cells need no panel, because the widget has already filled its background with the
        // base colour.
        if (background != baseColor || hovered) {
            QStyleOptionViewItem option;
            option.initFrom(q);
            option.rect = cell.toRect();
            if (background != baseColor) {
                // The style picks the panel colour itself from the palette, so the wanted
                // background is passed as the highlight of a selected item.
                option.palette.setColor(QPalette::Highlight, background);
                option.state |= QStyle::State_Selected;
            }
            // initFrom() sets the mouse-over state when the pointer is anywhere over the table, so
            // it must be cleared for a selected cell that is not itself hovered.
            if (hovered && q->isEnabled())
                option.state |= QStyle::State_MouseOver;
            else
                option.state &= ~QStyle::State_MouseOver;
            option.showDecorationSelected = true;
            option.viewItemPosition = QStyleOptionViewItem::OnlyOne;
            q->style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, q);
        }
    }

    painter->setPen(textColor);
    painter->setFont(font);
    // Centred by hand: the rectangle form of drawText lays the text out as a paragraph, which
    // costs more than the rest of the cell.
    QRectF drawn(0, 0, 0, font.bold() ? boldHeight : plainHeight);
    if (!text.isEmpty()) {
        const CellText &laidOut = cellText(text, font);
        drawn.setWidth(laidOut.width);
        const QPointF origin(cell.center().x() - drawn.width() / 2, cell.center().y() - drawn.height() / 2);
        painter->drawStaticText(origin, laidOut.text);
    }

    if (row == 0) {
        painter->setPen(q->palette().color(q->foregroundRole()));
        painter->drawLine(QPointF(0, cellHeight), QPointF(cellWidth, cellHeight));
    }
    // Texts wider or higher than setFontSize() measured, such as bold ones, enlarge the cell that
    // later size hints are based on.
    if (drawn.width() > maxCell.width())
        maxCell.setWidth(drawn.width());
    if (drawn.height() > maxCell.height())
        maxCell.setHeight(drawn.height());
}

UxDateTable::UxDateTable(QWidget *parent)
    : UxDateTable(UxDateToday::today(), parent)
{
}

UxDateTable::UxDateTable(const QDate &date, QWidget *parent)
    : QWidget(parent)
    , d_ptr(new UxDateTablePrivate(this))
{
    Q_D(UxDateTable);
    // Falling back to today guarantees a valid date, which setDate() would otherwise refuse,
    // leaving the month data unset.
    d->init(date.isValid() ? date : UxDateToday::today());
}

UxDateTable::~UxDateTable() = default;

// Returns false only for an invalid date; setting the current date again returns true without a
// signal. The date is stored before dateChanged() is emitted, so slots that call date() or
// dateAtPosition() already get the new month.
bool UxDateTable::setDate(const QDate &date)
{
    Q_D(UxDateTable);
    if (!date.isValid())
        return false;
    if (date != d->date) {
        d->storeDate(date);
        Q_EMIT dateChanged(date);
        update();
    }
    return true;
}

const QDate &UxDateTable::date() const
{
    Q_D(const UxDateTable);
    return d->date;
}

void UxDateTable::setFontSize(int size)
{
    Q_D(UxDateTable);
    d->fontSize = size;
    const QFontMetricsF metrics(font());
    double width = 0;
    double height = 0;
    // The cell must hold the widest short weekday name plus a small margin, and any two-digit day,
    // measured here as "88". The result replaces whatever extent painting had built up.
    for (int day = 1; day <= 7; ++day) {
        const QRectF rect = metrics.boundingRect(locale().dayName(day, QLocale::ShortFormat));
        width = qMax(width, rect.width());
        height = qMax(height, rect.height());
    }
    const QRectF digits = metrics.boundingRect(QStringLiteral("88"));
    d->maxCell = QRectF(0, 0, qMax(width + 2, digits.width()), qMax(height + 4, digits.height()));
}

int UxDateTable::fontSize() const
{
    Q_D(const UxDateTable);
    return d->fontSize;
}

void UxDateTable::setPopupMenuEnabled(bool enable)
{
    Q_D(UxDateTable);
    d->popupMenuEnabled = enable;
}

bool UxDateTable::popupMenuEnabled() const
{
    Q_D(const UxDateTable);
    return d->popupMenuEnabled;
}

QSize UxDateTable::sizeHint() const
{
    Q_D(const UxDateTable);
    // With a largest text of 30 by 16, the hint is 30 × 7 = 210 wide and (16 + 2) × 7 = 126 high.
    if (d->maxCell.width() > 0 && d->maxCell.height() > 0)
        return QSize(qRound(d->maxCell.width() * d->dayColumns), qRound(d->maxCell.height() + 2) * d->weekRows);
    return QSize(-1, -1);
}

QDate UxDateTable::dateAtPosition(int pos) const
{
    Q_D(const UxDateTable);
    // The offset is the number of days shown before the 1st. With a Monday week and the 1st on a
    // Wednesday it is (3 - 1 + 7) % 7 = 2, so position 2 is the 1st. If the 1st is a Monday it is
    // 0 and becomes 7, which puts the 1st at the start of the second week. Adding 7 before the
    // remainder keeps it from going negative when the week starts later than the 1st's weekday.
    int offset = (d->firstWeekdayOfMonth - d->firstDayOfWeek() + 7) % 7;
    if (offset < 1)
        offset += 7; // at least one day of the previous month is always shown
    return QDate(d->date.year(), d->date.month(), 1).addDays(pos - offset);
}

bool UxDateTable::event(QEvent *event)
{
    Q_D(UxDateTable);
    // Hover events are delivered because init() sets WA_Hover. The size checks guard the divisions
    // below, and the header row is reported as -1 so that it is not highlighted.
    if (event->type() == QEvent::HoverMove && width() > 0 && height() > 0) {
        const QPointF pos = static_cast<QHoverEvent *>(event)->position();
        const int row = int(pos.y() * 7 / height());
        // Mirrored like a click: truncating 7 − x × 7 / width − 1 instead would mark the
        // neighbouring cell.
        const int visualColumn = int(pos.x() * 7 / width());
        const int column = layoutDirection() == Qt::RightToLeft ? 6 - visualColumn : visualColumn;
        d->setHoveredPosition(row <= 0 ? -1 : column + 7 * (row - 1));
    } else if (event->type() == QEvent::HoverLeave) {
        d->setHoveredPosition(-1);
    }
    return QWidget::event(event);
}

void UxDateTable::paintEvent(QPaintEvent *event)
{
    Q_D(UxDateTable);
    if (width() <= 0 || height() <= 0)
        return;
    QPainter painter(this);
    d->checkTextFont();
    // Read afresh on each paint, so the mark for today moves on with the first repaint after
    // midnight.
    d->paintToday = UxDateToday::today();
    const QRect area = event->rect();
    const double cellWidth = width() / double(d->dayColumns);
    const double cellHeight = height() / double(d->weekRows);
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    // In right-to-left layouts the columns are counted from the right edge.
    const double left = rightToLeft ? width() - area.right() - 1 : area.left();
    const double right = rightToLeft ? width() - area.left() : area.right() + 1;
    // In a table 700 wide, an exposed strip from 250 to 349 gives columns 2 to 4. Rounding up may
    // include one column more than is touched, which costs a little drawing but misses nothing;
    // the bounds keep the indexes inside the grid.
    const int firstColumn = qBound(0, int(std::floor(left / cellWidth)), d->dayColumns - 1);
    const int lastColumn = qBound(0, int(std::ceil(right / cellWidth)), d->dayColumns - 1);
    const int firstRow = qBound(0, int(std::floor(area.top() / cellHeight)), d->weekRows - 1);
    const int lastRow = qBound(0, int(std::ceil((area.bottom() + 1) / cellHeight)), d->weekRows - 1);
    for (int column = firstColumn; column <= lastColumn; ++column) {
        // Column 0 is the first day of the week in both directions: right to left it starts one
        // cell width in from the right edge.
        const double x = rightToLeft ? width() - (column + 1) * cellWidth : column * cellWidth;
        for (int row = firstRow; row <= lastRow; ++row) {
            painter.save();
            painter.translate(x, row * cellHeight);
            d->paintCell(&painter, row, column);
            painter.restore();
        }
    }
}

void UxDateTable::keyPressEvent(QKeyEvent *event)
{
    Q_D(UxDateTable);
    switch (event->key()) {
    case Qt::Key_Up:
        // One row up or down is one week, and moving past the end of the month simply shows the
        // neighbouring month.
        setDate(d->date.addDays(-d->dayColumns));
        break;
    case Qt::Key_Down:
        setDate(d->date.addDays(d->dayColumns));
        break;
    case Qt::Key_Left:
    case Qt::Key_Minus:
        setDate(d->date.addDays(-1));
        break;
    case Qt::Key_Right:
    case Qt::Key_Plus:
        setDate(d->date.addDays(1));
        break;
    case Qt::Key_N:
        setDate(UxDateToday::today());
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Q_EMIT tableClicked();
        break;
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
        break;
    default:
        // Unknown keys beep only when pressed without a modifier, so key combinations the table
        // does not handle stay silent.
        if (!event->modifiers())
            QApplication::beep();
        break;
    }
}

void UxDateTable::wheelEvent(QWheelEvent *event)
{
    Q_D(UxDateTable);
    // A wheel notch is 120 units, positive when turned away from the user: +120 goes back one
    // month and -240 goes forward two. addMonths() shortens the day if needed, so 31 March goes
    // back to 28 or 29 February.
    setDate(d->date.addMonths(-(event->angleDelta().y() / 120)));
    event->accept();
}

void UxDateTable::mousePressEvent(QMouseEvent *event)
{
    Q_D(UxDateTable);
    // QWidget passes double clicks on to this handler by default; filtering them out keeps the
    // second click from emitting tableClicked() again.
    if (event->type() != QEvent::MouseButtonPress)
        return;
    if (!isEnabled()) {
        QApplication::beep();
        return;
    }
    if (width() <= 0 || height() <= 0)
        return;
    const QPoint pos = event->position().toPoint();
    // In a table 210 by 210, a click at x 100, y 65 gives row 455 / 210 = 2 and column 700 / 210 =
    // 3, hence position 10.
    const int row = 7 * pos.y() / height();
    int column = pos.x() * 7 / width();
    if (layoutDirection() == Qt::RightToLeft)
        column = 6 - column;
    if (row <= 0 || row >= d->weekRows || column < 0 || column >= d->dayColumns)
        return;
    // Worked out before setDate(), because a click on a neighbouring month's day changes the month
    // and the same position would then mean another date.
    const QDate clicked = dateAtPosition(7 * (row - 1) + column);
    setDate(clicked);
    update();
    // A slot may delete the table in response to the click, for instance by closing what holds it,
    // so no member is touched afterwards unless the guard still stands.
    QPointer<UxDateTable> guard(this);
    Q_EMIT tableClicked();
    if (!guard)
        return;
    if (event->button() == Qt::RightButton && d->popupMenuEnabled) {
        auto *menu = new QMenu;
        menu->addSection(locale().toString(d->date, QLocale::LongFormat));
        // The menu has no parent: it is freed once it has closed.
        connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
        // Receivers add their entries here, before the menu is shown. popup() returns at once, so
        // the menu is still open when this handler ends.
        Q_EMIT aboutToShowContextMenu(menu, clicked);
        menu->popup(event->globalPosition().toPoint());
    }
}

void UxDateTable::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
}

void UxDateTable::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
}
