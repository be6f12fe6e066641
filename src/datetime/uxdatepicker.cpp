/*
 * Calendar panel: buttons for the year and month on top, the month table, and below it a button
 * for today, a text line and a list of weeks. The table holds the one current date. The controls
 * hand a new date to the table, whose dateChanged signal runs dateChangedSlot; that refreshes the
 * text, the labels and the week list and then emits the panel's own dateChanged. The month and
 * year controls and the week list beep when the table refuses a date. The buttons for stepping
 * give the focus back to the table, so the keyboard keeps working there.
 */
#include "uxdatepicker.h"

#include "frame/uxtextfunctions.h"
#include "uxdatepickerhelpers.h"
#include "uxdatetable.h"
#include "uxdatetoday.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <UxPopupFrame>

using namespace Qt::Literals::StringLiterals;

class UxDatePickerPrivate
{
    Q_DECLARE_PUBLIC(UxDatePicker)
public:
    explicit UxDatePickerPrivate(UxDatePicker *q)
        : q_ptr(q)
    {
    }

    void init(const QDate &date);
    QToolButton *addNavigationButton(const QString &name, const QString &toolTip);
    void fillWeeksCombo();
    QString yearText(const QDate &date) const;
    void setDateOrBeep(const QDate &date);

    UxDatePicker *const q_ptr;
    QToolButton *closeButton = nullptr;
    QComboBox *selectWeek = nullptr;
    QToolButton *todayButton = nullptr;
    QHBoxLayout *navigationLayout = nullptr;
    QToolButton *yearForward = nullptr;
    QToolButton *yearBackward = nullptr;
    QToolButton *monthForward = nullptr;
    QToolButton *monthBackward = nullptr;
    QToolButton *selectMonth = nullptr;
    QToolButton *selectYear = nullptr;
    QLineEdit *line = nullptr;
    DatePickerValidator *validator = nullptr;
    UxDateTable *table = nullptr;
    QSize maxMonthRect = QSize(-1, -1);
    // Year, weekday and locale for which the week list was filled; fillWeeksCombo compares them to
    // reuse its entries. QDate has no year 0, so the first call fills the list.
    int weeksYear = 0;
    int weeksWeekday = 0;
    QLocale weeksLocale;
    int fontSize = -1;
};

// The button gets an owner but no place in the layout; init() adds it. The tool tip serves as the
// accessible name too, as the arrow buttons show no text.
QToolButton *UxDatePickerPrivate::addNavigationButton(const QString &name, const QString &toolTip)
{
    Q_Q(UxDatePicker);
    auto *button = new QToolButton(q);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    return button;
}

// Builds the panel once. The widgets must exist before setFontSize and the connections, and the
// date is set last, when the slots are in place to show it.
void UxDatePickerPrivate::init(const QDate &date)
{
    Q_Q(UxDatePicker);
    auto *topLayout = new QVBoxLayout(q);
    topLayout->setSpacing(0);
    topLayout->setContentsMargins(0, 0, 0, 0);

    navigationLayout = new QHBoxLayout;
    navigationLayout->setSpacing(0);
    navigationLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addLayout(navigationLayout);

    yearBackward = addNavigationButton(u"yearBackward"_s,
                                       QCoreApplication::translate("UxDatePicker", "Previous year", "@info:tooltip"));
    monthBackward = addNavigationButton(u"monthBackward"_s,
                                        QCoreApplication::translate("UxDatePicker", "Previous month", "@info:tooltip"));
    selectMonth = addNavigationButton(u"selectMonth"_s,
                                      QCoreApplication::translate("UxDatePicker", "Select a month", "@info:tooltip"));
    selectYear = addNavigationButton(u"selectYear"_s,
                                     QCoreApplication::translate("UxDatePicker", "Select a year", "@info:tooltip"));
    selectYear->setCheckable(true);
    monthForward = addNavigationButton(u"monthForward"_s,
                                       QCoreApplication::translate("UxDatePicker", "Next month", "@info:tooltip"));
    yearForward = addNavigationButton(u"yearForward"_s,
                                      QCoreApplication::translate("UxDatePicker", "Next year", "@info:tooltip"));
    const int spacing = q->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    navigationLayout->addStretch();
    navigationLayout->addWidget(yearBackward);
    navigationLayout->addWidget(monthBackward);
    navigationLayout->addSpacing(spacing);
    navigationLayout->addWidget(selectMonth);
    navigationLayout->addWidget(selectYear);
    navigationLayout->addSpacing(spacing);
    navigationLayout->addWidget(monthForward);
    navigationLayout->addWidget(yearForward);
    navigationLayout->addStretch();

    line = new QLineEdit(q);
    line->setObjectName(u"dateLineEdit"_s);
    line->setAccessibleName(QCoreApplication::translate("UxDatePicker", "Date", "@label:textbox"));
    validator = new DatePickerValidator(q);
    table = new UxDateTable(q);
    table->setObjectName(u"dateTable"_s);
    table->setAccessibleName(QCoreApplication::translate("UxDatePicker", "Month", "@label:table"));
    q->setFocusProxy(table);

    const QFont generalFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // A font sized in pixels has a point size of -1; QFontInfo then gives the real one.
    fontSize = generalFont.pointSize();
    if (fontSize == -1)
        fontSize = QFontInfo(generalFont).pointSize();
    // One point above the system font: 10 becomes 11.
    ++fontSize;

    selectWeek = new QComboBox(q);
    selectWeek->setObjectName(u"weekCombo"_s);
    selectWeek->setFocusPolicy(Qt::NoFocus);
    selectWeek->setToolTip(QCoreApplication::translate("UxDatePicker", "Select a week", "@info:tooltip"));
    selectWeek->setAccessibleName(QCoreApplication::translate("UxDatePicker", "Select a week", "@info:tooltip"));
    todayButton = new QToolButton(q);
    todayButton->setObjectName(u"todayButton"_s);
    todayButton->setIcon(QIcon::fromTheme(u"go-jump-today"_s, q->style()->standardIcon(QStyle::SP_DialogApplyButton)));
    todayButton->setToolTip(QCoreApplication::translate("UxDatePicker", "Select the current day", "@info:tooltip"));
    todayButton->setAccessibleName(
        QCoreApplication::translate("UxDatePicker", "Select the current day", "@info:tooltip"));

    q->setFontSize(fontSize);
    line->setValidator(validator);
    line->installEventFilter(q);

    // Without an icon theme the style's arrows stand in.
    const bool rtl = q->layoutDirection() == Qt::RightToLeft;
    QStyle *style = q->style();
    auto icon = [style](const QString &name, QStyle::StandardPixmap fallback) {
        return QIcon::fromTheme(name, style->standardIcon(fallback));
    };
    // Forward points left in a right-to-left layout, both for theme icons and for the style's.
    yearForward->setIcon(icon(rtl ? u"arrow-left-double"_s : u"arrow-right-double"_s,
                              rtl ? QStyle::SP_MediaSeekBackward : QStyle::SP_MediaSeekForward));
    yearBackward->setIcon(icon(rtl ? u"arrow-right-double"_s : u"arrow-left-double"_s,
                               rtl ? QStyle::SP_MediaSeekForward : QStyle::SP_MediaSeekBackward));
    monthForward->setIcon(
        icon(rtl ? u"arrow-left"_s : u"arrow-right"_s, rtl ? QStyle::SP_ArrowLeft : QStyle::SP_ArrowRight));
    monthBackward->setIcon(
        icon(rtl ? u"arrow-right"_s : u"arrow-left"_s, rtl ? QStyle::SP_ArrowRight : QStyle::SP_ArrowLeft));

    QObject::connect(table, &UxDateTable::dateChanged, q, &UxDatePicker::dateChangedSlot);
    QObject::connect(table, &UxDateTable::tableClicked, q, &UxDatePicker::tableClickedSlot);
    QObject::connect(monthForward, &QToolButton::clicked, q, &UxDatePicker::monthForwardClicked);
    QObject::connect(monthBackward, &QToolButton::clicked, q, &UxDatePicker::monthBackwardClicked);
    QObject::connect(yearForward, &QToolButton::clicked, q, &UxDatePicker::yearForwardClicked);
    QObject::connect(yearBackward, &QToolButton::clicked, q, &UxDatePicker::yearBackwardClicked);
    // activated comes from the user's choice alone; setCurrentIndex in dateChangedSlot does not
    // raise it, so no loop arises.
    QObject::connect(selectWeek, &QComboBox::activated, q, &UxDatePicker::weekSelected);
    QObject::connect(todayButton, &QToolButton::clicked, q, &UxDatePicker::todayButtonClicked);
    QObject::connect(selectMonth, &QToolButton::clicked, q, &UxDatePicker::selectMonthClicked);
    QObject::connect(selectYear, &QToolButton::toggled, q, &UxDatePicker::selectYearClicked);
    QObject::connect(line, &QLineEdit::returnPressed, q, &UxDatePicker::lineEnterPressed);

    topLayout->addWidget(table);
    auto *bottomLayout = new QHBoxLayout;
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->setSpacing(0);
    topLayout->addLayout(bottomLayout);
    bottomLayout->addWidget(todayButton);
    bottomLayout->addWidget(line);
    bottomLayout->addWidget(selectWeek);

    table->setDate(date);
    // Called directly, so the line, labels and weeks are filled even if the table sends no signal
    // for this date.
    q->dateChangedSlot(date);
}

// Fills short years up to four characters with zeros, 87 giving 0087, and cuts nothing longer.
QString UxDatePickerPrivate::yearText(const QDate &date) const
{
    Q_Q(const UxDatePicker);
    return q->locale().toString(date, u"yyyy"_s).rightJustified(4, QLatin1Char('0'));
}

// For moves by the user: a beep tells them that the table refused the date.
void UxDatePickerPrivate::setDateOrBeep(const QDate &date)
{
    if (!table->setDate(date))
        QApplication::beep();
}

// Lists the weeks of the table's year. Each entry carries, as user data, the date that choosing it
// selects, which weekSelected reads.
void UxDatePickerPrivate::fillWeeksCombo()
{
    Q_Q(UxDatePicker);
    const QLocale locale = q->locale();
    const QDate current = table->date();
    auto *model = qobject_cast<QStandardItemModel *>(selectWeek->model());
    // Stepping through a year keeps the entries; only the dates they carry follow the weekday.
    if (model && current.year() == weeksYear && locale == weeksLocale && model->rowCount() > 0) {
        if (current.dayOfWeek() != weeksWeekday) {
            // With entries on Wednesday (3) and a current Friday (5) the shift is 2, and each date
            // moves two days on within its week.
            const int shift = current.dayOfWeek() - weeksWeekday;
            const QSignalBlocker blocker(model); // the dates are not shown
            for (int row = 0; row < model->rowCount(); ++row) {
                QStandardItem *item = model->item(row);
                item->setData(item->data(Qt::UserRole).toDate().addDays(shift), Qt::UserRole);
            }
            weeksWeekday = current.dayOfWeek();
        }
        return;
    }
    selectWeek->clear();
    QList<QStandardItem *> items;
    const QDate last(current.year(), 12, 31);
    const int lastWeek = last.weekNumber();
    // Steps by 7 days from 1 January; the number shown is the ISO week of the day reached.
    for (QDate day(current.year(), 1, 1); day.isValid() && day <= last; day = day.addDays(7)) {
        int weekYear = 0;
        const int week = day.weekNumber(&weekYear);
        QString text = UxDatePicker::tr("Week %1").arg(locale.toString(week));
        // The star marks a week that ISO 8601 counts to a neighbouring year: 1 January 2021 lies
        // in week 53 of 2020 and is listed as "Week 53*".
        if (weekYear != current.year())
            text += QLatin1Char('*');
        // For Friday 8 January 2021 and a current Wednesday the entry carries 8 + (3 - 5), 6
        // January. At the ends of the year the date can fall in the previous or next one.
        auto *item = new QStandardItem(text);
        // Choosing a week keeps the weekday of the current date.
        item->setData(day.addDays(current.dayOfWeek() - day.dayOfWeek()), Qt::UserRole);
        // The test below adds an entry in a year such as 2012: the steps reach 30 December, a
        // Sunday in week 52, while the 31st begins week 1. Setting day to the 24th lets the loop's
        // own step land on the 31st.
        items.append(item);
        // The last week is always listed, even when 31 December is fewer than 7 days ahead.
        if (day < last && day.daysTo(last) < 7 && lastWeek != week)
            day = last.addDays(-7);
    }
    // appendRows hands the items to the model. Without a standard item model their contents are
    // copied and the items deleted, and the list is filled anew at each call, since the test for
    // reuse needs that model.
    if (model) {
        model->invisibleRootItem()->appendRows(items);
    } else {
        for (QStandardItem *item : std::as_const(items))
            selectWeek->addItem(item->text(), item->data(Qt::UserRole));
        qDeleteAll(items);
    }
    weeksYear = current.year();
    weeksWeekday = current.dayOfWeek();
    weeksLocale = locale;
}

UxDatePicker::UxDatePicker(QWidget *parent)
    : UxDatePicker(UxDateToday::today(), parent)
{
}

UxDatePicker::UxDatePicker(const QDate &date, QWidget *parent)
    : QFrame(parent)
    , d_ptr(new UxDatePickerPrivate(this))
{
    Q_D(UxDatePicker);
    // An invalid date is replaced by today's, so the panel starts on a real day.
    d->init(date.isValid() ? date : UxDateToday::today());
}

UxDatePicker::~UxDatePicker() = default;

QSize UxDatePicker::sizeHint() const
{
    return QFrame::sizeHint();
}

// Returns the table's verdict and does not beep, unlike the buttons for stepping.
bool UxDatePicker::setDate(const QDate &date)
{
    Q_D(UxDatePicker);
    return d->table->setDate(date);
}

const QDate &UxDatePicker::date() const
{
    Q_D(const UxDatePicker);
    return d->table->date();
}

// Brings the other widgets in line with the table. The table must already hold date, for
// fillWeeksCombo reads it there and not from the argument.
void UxDatePicker::dateChangedSlot(const QDate &date)
{
    Q_D(UxDatePicker);
    const QLocale locale = this->locale();
    d->line->setText(locale.toString(date, fourDigitYearDateFormat(locale, QLocale::ShortFormat)));
    d->selectMonth->setText(locale.standaloneMonthName(date.month(), QLocale::LongFormat));
    d->fillWeeksCombo();
    const QDate firstDay(date.year(), 1, 1);
    // Index of the week's entry, with weeks starting on Monday. In 2021, which began on a Friday
    // (5), 3 January gives (3 + 5 - 2) / 7 = 0 and Monday the 4th gives 7 / 7 = 1.
    const int week = (date.dayOfYear() + firstDay.dayOfWeek() - 2) / 7;
    d->selectWeek->setCurrentIndex(qBound(0, week, d->selectWeek->count() - 1));
    d->selectYear->setText(d->yearText(date));
    Q_EMIT dateChanged(date);
}

void UxDatePicker::tableClickedSlot()
{
    Q_D(UxDatePicker);
    // A slot on dateSelected may delete the panel, so the second signal is sent only if it still
    // exists.
    QPointer<UxDatePicker> guard(this);
    Q_EMIT dateSelected(d->table->date());
    if (guard)
        Q_EMIT tableClicked();
}

void UxDatePicker::monthForwardClicked()
{
    Q_D(UxDatePicker);
    // addMonths keeps to the length of the month: 31 March goes to 30 April.
    d->setDateOrBeep(d->table->date().addMonths(1));
    d->table->setFocus();
}

void UxDatePicker::monthBackwardClicked()
{
    Q_D(UxDatePicker);
    d->setDateOrBeep(d->table->date().addMonths(-1));
    d->table->setFocus();
}

void UxDatePicker::yearForwardClicked()
{
    Q_D(UxDatePicker);
    // 29 February 2024 goes to 28 February 2025.
    d->setDateOrBeep(d->table->date().addYears(1));
    d->table->setFocus();
}

void UxDatePicker::yearBackwardClicked()
{
    Q_D(UxDatePicker);
    d->setDateOrBeep(d->table->date().addYears(-1));
    d->table->setFocus();
}

void UxDatePicker::selectMonthClicked()
{
    Q_D(UxDatePicker);
    d->table->setFocus();
    const QDate date = d->table->date();
    const QLocale locale = this->locale();
    QMenu popup(d->selectMonth);
    popup.setObjectName(u"monthMenu"_s);
    const int months = QDate(date.year(), 12, 31).month();
    QAction *activeAction = nullptr;
    for (int month = 1; month <= months; ++month) {
        QAction *action = popup.addAction(locale.standaloneMonthName(month, QLocale::LongFormat));
        action->setData(month);
        if (month == date.month())
            activeAction = action;
    }
    popup.setActiveAction(activeAction);
    QPointer<UxDatePicker> guard(this);
    // The menu opens with the current month over the button and runs its own event loop, in which
    // the panel may be deleted. The result is null when nothing was chosen.
    QAction *chosen = popup.exec(d->selectMonth->mapToGlobal(QPoint(0, 0)), activeAction);
    if (!guard || !chosen)
        return;
    const int month = chosen->data().toInt();
    // The first of the month gives its length: from 31 May, June yields min(31, 30), the 30th.
    const QDate first(date.year(), month, 1);
    d->setDateOrBeep(QDate(date.year(), month, qMin(date.day(), first.daysInMonth())));
}

void UxDatePicker::selectYearClicked()
{
    Q_D(UxDatePicker);
    // toggled also fires when uncheckYearSelector releases the button; that call must not open a
    // second pop-up.
    if (!d->selectYear->isChecked())
        return;
    const QDate date = d->table->date();
    auto *popup = new UxPopupFrame(this);
    popup->setObjectName(u"yearPopup"_s);
    auto *picker = new UxDatePickerPrivateYearSelector(date, popup);
    picker->setObjectName(u"yearSelector"_s);
    picker->resize(picker->sizeHint());
    picker->setYear(date.year());
    picker->selectAll();
    popup->setMainWidget(picker);
    connect(picker, &UxDatePickerPrivateYearSelector::closeMe, popup, &UxPopupFrame::close);
    picker->setFocus();

    QPointer<UxDatePicker> guard(this);
    // The pop-up and the picker inside it may be gone after exec, so the picker is read only while
    // this guard holds. Deleting a null pointer does nothing.
    QPointer<UxPopupFrame> popupGuard(popup);
    const int result = popup->exec(d->selectYear->mapToGlobal(QPoint(0, d->selectMonth->height())));
    if (!guard)
        return;
    if (result && popupGuard) {
        const int year = picker->year();
        // 29 February 2024 and the year 2023 give 28 February, since that month has 28 days.
        const QDate first(year, date.month(), 1);
        d->setDateOrBeep(QDate(year, date.month(), qMin(date.day(), first.daysInMonth())));
    }
    delete popupGuard.data();
    uncheckYearSelector();
}

void UxDatePicker::uncheckYearSelector()
{
    Q_D(UxDatePicker);
    d->selectYear->setChecked(false);
    d->selectYear->update();
}

void UxDatePicker::lineEnterPressed()
{
    Q_D(UxDatePicker);
    const QDate date = d->validator->toDate(d->line->text());
    if (!date.isValid()) {
        QApplication::beep();
        return;
    }
    QPointer<UxDatePicker> guard(this);
    // Sent before the table takes the date, so date() still gives the old one in a slot.
    Q_EMIT dateEntered(date);
    if (!guard)
        return;
    d->table->setDate(date);
    d->table->setFocus();
}

void UxDatePicker::todayButtonClicked()
{
    Q_D(UxDatePicker);
    d->table->setDate(UxDateToday::today());
    d->table->setFocus();
}

void UxDatePicker::weekSelected(int index)
{
    Q_D(UxDatePicker);
    d->setDateOrBeep(d->selectWeek->itemData(index).toDate());
    d->table->setFocus();
}

// Up, Down, Page Up and Page Down in the line act on the table: the event is sent on at once, the
// focus follows, and true keeps it from the line. Other keys go on to the line as usual.
bool UxDatePicker::eventFilter(QObject *object, QEvent *event)
{
    Q_D(UxDatePicker);
    if (object == d->line && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Up || key == Qt::Key_Down) {
            QApplication::sendEvent(d->table, event);
            d->table->setFocus();
            return true;
        }
    }
    return QFrame::eventFilter(object, event);
}

void UxDatePicker::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
}

void UxDatePicker::changeEvent(QEvent *event)
{
    Q_D(UxDatePicker);
    if (event->type() == QEvent::EnabledChange && isEnabled())
        d->table->setFocus();
    QFrame::changeEvent(event);
}

// Needs the month and year buttons and the table, so init() calls it after making them. The fonts
// are set before measuring, as the metrics are taken from the month button.
void UxDatePicker::setFontSize(int size)
{
    Q_D(UxDatePicker);
    d->fontSize = size;
    for (QToolButton *button : {d->selectMonth, d->selectYear}) {
        QFont font = button->font();
        font.setPointSize(size);
        button->setFont(font);
    }
    d->table->setFontSize(size);

    const QFontMetrics metrics(d->selectMonth->font());
    const QLocale locale = this->locale();
    QString longestMonth;
    int widest = -1;
    for (int month = 1;; ++month) {
        const QString name = locale.standaloneMonthName(month, QLocale::LongFormat);
        // standaloneMonthName gives a null string past month 12, which ends the loop.
        if (name.isNull())
            break;
        const QRect rect = metrics.boundingRect(name);
        if (rect.width() > widest) {
            widest = rect.width();
            longestMonth = name;
        }
        d->maxMonthRect.setWidth(qMax(d->maxMonthRect.width(), rect.width()));
        d->maxMonthRect.setHeight(qMax(d->maxMonthRect.height(), rect.height()));
    }

    // The minimum size fits the widest month name, two spaces and the style's own frame, so the
    // buttons beside it stay put as the month changes.
    QStyleOptionToolButton option;
    option.initFrom(d->selectMonth);
    option.text = longestMonth;
    option.rect.setHeight(d->maxMonthRect.height());
    const QSize contents(metrics.size(Qt::TextShowMnemonic, longestMonth).width()
                             + 2 * metrics.horizontalAdvance(QLatin1Char(' ')),
                         d->maxMonthRect.height());
    d->selectMonth->setMinimumSize(style()->sizeFromContents(QStyle::CT_ToolButton, &option, contents, d->selectMonth));
}

int UxDatePicker::fontSize() const
{
    Q_D(const UxDatePicker);
    return d->fontSize;
}

void UxDatePicker::setCloseButton(bool enable)
{
    Q_D(UxDatePicker);
    // Asking for the present state does nothing, so there is never a second button.
    if (enable == (d->closeButton != nullptr))
        return;
    if (enable) {
        d->closeButton = new QToolButton(this);
        d->closeButton->setObjectName(u"closeButton"_s);
        d->closeButton->setAutoRaise(true);
        const int spacing = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
        d->navigationLayout->addSpacing(spacing);
        d->navigationLayout->addWidget(d->closeButton);
        const QString text = QCoreApplication::translate("UxDatePicker", "Close", "@action:button");
        d->closeButton->setToolTip(text);
        d->closeButton->setAccessibleName(text);
        d->closeButton->setIcon(
            QIcon::fromTheme(u"window-close"_s, style()->standardIcon(QStyle::SP_TitleBarCloseButton)));
        // Closes the top-level window that holds the panel, not just the panel.
        connect(d->closeButton, &QToolButton::clicked, this, [this] { window()->close(); });
    } else {
        delete d->closeButton;
        d->closeButton = nullptr;
    }
    updateGeometry();
}

bool UxDatePicker::hasCloseButton() const
{
    Q_D(const UxDatePicker);
    return d->closeButton != nullptr;
}
