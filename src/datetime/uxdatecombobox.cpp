/*
 * Combo box whose text is a date in the locale's format, with a calendar pop-up in place of the
 * item list. Typing runs editDate, which parses the text into the stored date, and date() parses
 * it again on demand. Keys, the wheel and the pop-up pass a date to enterDate, which goes through
 * setDate, rewrites the text, hides the pop-up and warns when needed. Code that rewrites the text
 * blocks the box's signals meanwhile, so that it is not taken for typing. A date outside the
 * limits can still be stored; isValid tells.
 */
#include "uxdatecombobox.h"

#include "frame/uxtextfunctions.h"
#include "uxdatepickerpopup.h"
#include "uxdatetoday.h"
#include "uxeditablecombo.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <UxMessageBox>

class UxDateComboBoxPrivate
{
    Q_DECLARE_PUBLIC(UxDateComboBox)
public:
    explicit UxDateComboBoxPrivate(UxDateComboBox *q)
        : q_ptr(q)
        , dateMenu(new UxDatePickerPopup(UxDatePickerPopup::DatePickerEntry | UxDatePickerPopup::KeywordEntries,
                                         UxDateToday::today(), q))
    {
    }

    // Must use the same format as parse(), or the text written here could not be read back. An
    // invalid date gives an empty text.
    QString formatDate(const QDate &value) const
    {
        Q_Q(const UxDateComboBox);
        const QLocale locale = q->locale();
        return locale.toString(value, fourDigitYearDateFormat(locale, displayFormat));
    }
    // Gives an invalid date for text that does not match the format, such as one half typed.
    QDate parse() const
    {
        Q_Q(const UxDateComboBox);
        const QLocale locale = q->locale();
        return locale.toDate(q->currentText(), fourDigitYearDateFormat(locale, displayFormat));
    }
    // Both limits belong to the range, and an invalid limit leaves its side open. An invalid value
    // is out of range even without limits.
    bool isInRange(const QDate &value) const
    {
        return value.isValid() && (!minDate.isValid() || value >= minDate) && (!maxDate.isValid() || value <= maxDate);
    }
    void initDateWidget();
    void updateDateWidget();
    void setSingleItem();
    void enterDate(const QDate &value);
    void warnDate();
    void editDate(const QString &text);
    void returnPressed();

    UxDateComboBox *const q_ptr;
    QDate minDate;
    QDate maxDate;
    UxDatePickerPopup *const dateMenu;
    // Last date parsed or assigned. Mutable because the const date() refreshes it from the text.
    mutable QDate date = UxDateToday::today();
    // WarnOnInvalid is not among the defaults, so warnDate shows no message until it is set.
    UxDateComboBox::Options options = UxDateComboBox::EditDate | UxDateComboBox::SelectDate | UxDateComboBox::DatePicker
        | UxDateComboBox::DateKeywords;
    QString minWarnMsg;
    QString maxWarnMsg;
    // Set by warnDate and cleared by the next edit: one wrong text is reported once.
    bool warningShown = false;
    // The text was edited, and neither setDate nor a loss of focus has settled it yet.
    bool edited = false;
    bool constructed = false;
    QLocale::FormatType displayFormat = QLocale::ShortFormat;
};

// The box holds a single item, the formatted date, at index 0; updateDateWidget relies on it.
void UxDateComboBoxPrivate::setSingleItem()
{
    Q_Q(UxDateComboBox);
    const QSignalBlocker blocker(q);
    q->clear();
    // Passing through AdjustToContents drops the size hint the box has cached for its previous
    // text. During construction there is none yet, and the switch would build the pop-up.
    if (constructed)
        q->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    q->addItem(formatDate(date));
    q->setCurrentIndex(0);
    q->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
}

// Applies the options. The text is written anew from the stored date, not parsed, so a date
// survives a change of format or locale.
void UxDateComboBoxPrivate::initDateWidget()
{
    Q_Q(UxDateComboBox);
    q->lineEdit()->setReadOnly(!(options & UxDateComboBox::EditDate));
    q->setMaxVisibleItems((options & (UxDateComboBox::SelectDate | UxDateComboBox::DatePicker)) ? 1 : 0);
    setSingleItem();
    UxDatePickerPopup::Modes modes;
    if (options & UxDateComboBox::DatePicker)
        modes |= UxDatePickerPopup::DatePickerEntry;
    if (options & UxDateComboBox::DateKeywords)
        modes |= UxDatePickerPopup::KeywordEntries;
    dateMenu->setModes(modes);
}

void UxDateComboBoxPrivate::updateDateWidget()
{
    Q_Q(UxDateComboBox);
    const QSignalBlocker blocker(q);
    dateMenu->setDate(date);
    QLineEdit *edit = q->lineEdit();
    // setText moves the cursor to the end, so its place is kept and restored.
    const int cursor = edit->cursorPosition();
    const QString text = formatDate(date);
    q->setItemText(0, text);
    edit->setText(text);
    edit->setCursorPosition(cursor);
}

// For typed text the date is already stored by editDate, so setDate returns early and sends no
// dateChanged; returnPressed sends it. For a key, the wheel or the pop-up, setDate makes the
// change and sends the signal.
void UxDateComboBoxPrivate::enterDate(const QDate &value)
{
    Q_Q(UxDateComboBox);
    // A slot on dateChanged may delete the box; nothing of it may be touched then.
    QPointer<UxDateComboBox> guard(q);
    q->setDate(value);
    if (!guard)
        return;
    const QString typed = q->lineEdit()->text();
    setSingleItem();
    if (!value.isValid()) {
        // An invalid date has no text of its own: keep what the user typed, to be corrected.
        const QSignalBlocker blocker(q);
        q->lineEdit()->setText(typed);
    }
    dateMenu->hide();
    warnDate();
    if (guard)
        Q_EMIT q->dateEntered(date);
}

void UxDateComboBoxPrivate::warnDate()
{
    Q_Q(UxDateComboBox);
    if (warningShown)
        return;
    date = parse();
    if (isInRange(date) || !(options & UxDateComboBox::WarnOnInvalid))
        return;
    QString text;
    auto limitText = [this](const QString &custom, const QDate &limit, const QString &standard) {
        if (!custom.isEmpty()) {
            QString result = custom;
            return result.replace(QLatin1String("%1"), formatDate(limit));
        }
        return standard.arg(formatDate(limit));
    };
    // The last branch needs no test: a valid date that is out of range and not below the minimum
    // is above the maximum.
    if (!date.isValid())
        text = QCoreApplication::translate("UxDateComboBox", "The date you entered is invalid", "@info");
    else if (minDate.isValid() && date < minDate)
        text = limitText(minWarnMsg, minDate,
                         QCoreApplication::translate("UxDateComboBox", "Date cannot be earlier than %1", "@info"));
    else
        text = limitText(maxWarnMsg, maxDate,
                         QCoreApplication::translate("UxDateComboBox", "Date cannot be later than %1", "@info"));
    // Set before the message appears: if that takes the focus from the box, focusOutEvent calls
    // warnDate again and must find it set.
    warningShown = true;
    UxMessageBox::error(q, text, QString(), UxMessageBox::Notify);
}

void UxDateComboBoxPrivate::editDate(const QString &text)
{
    Q_Q(UxDateComboBox);
    Q_UNUSED(text)
    warningShown = false;
    date = parse();
    edited = true;
    Q_EMIT q->dateEdited(date);
}

void UxDateComboBoxPrivate::returnPressed()
{
    Q_Q(UxDateComboBox);
    if (!edited)
        return;
    QPointer<UxDateComboBox> guard(q);
    enterDate(parse());
    if (!guard)
        return;
    date = parse();
    // setDate found the typed date already stored, so dateChanged is sent here, after dateEntered.
    Q_EMIT q->dateChanged(date);
}

UxDateComboBox::UxDateComboBox(QWidget *parent)
    : QComboBox(parent)
    , d_ptr(new UxDateComboBoxPrivate(this))
{
    Q_D(UxDateComboBox);
    d->dateMenu->setObjectName(QStringLiteral("dateMenu"));
    // Must come first: initDateWidget, updateDateWidget and the connections below need the line
    // edit.
    uxMakeComboEditable(this);
    // The editable text is the control a screen reader lands on: it is named like the box.
    lineEdit()->setAccessibleName(tr("Date", "@label:textbox"));
    setMaxVisibleItems(1);
    setInsertPolicy(QComboBox::NoInsert);
    d->initDateWidget();
    d->updateDateWidget();
    connect(d->dateMenu, &UxDatePickerPopup::dateChanged, this, [d](const QDate &chosen) {
        if (d->isInRange(chosen))
            d->enterDate(chosen);
    });
    connect(this, &QComboBox::editTextChanged, this, [d](const QString &text) { d->editDate(text); });
    connect(lineEdit(), &QLineEdit::returnPressed, this, [d] { d->returnPressed(); });
    d->constructed = true;
}

UxDateComboBox::~UxDateComboBox() = default;

QDate UxDateComboBox::date() const
{
    Q_D(const UxDateComboBox);
    d->date = d->parse();
    return d->date;
}

// Compares with the stored date, not with the text. Limits are not checked: an out-of-range date
// is stored and shown, and an invalid one is stored and shown as an empty text.
void UxDateComboBox::setDate(const QDate &date)
{
    Q_D(UxDateComboBox);
    if (date == d->date)
        return;
    d->edited = false;
    assignDate(date);
    d->updateDateWidget();
    Q_EMIT dateChanged(date);
}

void UxDateComboBox::assignDate(const QDate &date)
{
    Q_D(UxDateComboBox);
    d->date = date;
}

bool UxDateComboBox::isValid() const
{
    Q_D(const UxDateComboBox);
    return d->isInRange(date());
}

// Tells whether the text is empty; text that is no date is not null, yet not valid.
bool UxDateComboBox::isNull() const
{
    return lineEdit()->text().isEmpty();
}

UxDateComboBox::Options UxDateComboBox::options() const
{
    Q_D(const UxDateComboBox);
    return d->options;
}

void UxDateComboBox::setOptions(Options options)
{
    Q_D(UxDateComboBox);
    if (options == d->options)
        return;
    d->options = options;
    d->initDateWidget();
    d->updateDateWidget();
}

QLocale::FormatType UxDateComboBox::displayFormat() const
{
    Q_D(const UxDateComboBox);
    return d->displayFormat;
}

void UxDateComboBox::setDisplayFormat(QLocale::FormatType format)
{
    Q_D(UxDateComboBox);
    if (format == d->displayFormat)
        return;
    d->displayFormat = format;
    d->initDateWidget();
    d->updateDateWidget();
}

QDate UxDateComboBox::minimumDate() const
{
    Q_D(const UxDateComboBox);
    return d->minDate;
}

QDate UxDateComboBox::maximumDate() const
{
    Q_D(const UxDateComboBox);
    return d->maxDate;
}

// Takes both limits or neither: an invalid or reversed pair leaves the old limits and messages in
// place. The current date is not checked against the new range.
void UxDateComboBox::setDateRange(const QDate &minDate, const QDate &maxDate, const QString &minWarnMsg,
                                  const QString &maxWarnMsg)
{
    Q_D(UxDateComboBox);
    if (!minDate.isValid() || !maxDate.isValid() || maxDate < minDate)
        return;
    d->minDate = minDate;
    d->maxDate = maxDate;
    d->dateMenu->setDateRange(minDate, maxDate);
    d->minWarnMsg = minWarnMsg;
    d->maxWarnMsg = maxWarnMsg;
}

void UxDateComboBox::resetDateRange()
{
    Q_D(UxDateComboBox);
    d->minDate = QDate();
    d->maxDate = QDate();
    d->minWarnMsg.clear();
    d->maxWarnMsg.clear();
    d->dateMenu->setDateRange(QDate(), QDate());
}

// Equal limits are accepted and leave one day: with a maximum of 10 March, a minimum of 10 March
// is taken and 11 March ignored, its message included.
void UxDateComboBox::setMinimumDate(const QDate &minDate, const QString &minWarnMsg)
{
    Q_D(UxDateComboBox);
    if (!minDate.isValid() || (d->maxDate.isValid() && d->maxDate < minDate))
        return;
    d->minDate = minDate;
    d->minWarnMsg = minWarnMsg;
    d->dateMenu->setDateRange(d->minDate, d->maxDate);
}

void UxDateComboBox::resetMinimumDate()
{
    Q_D(UxDateComboBox);
    d->minDate = QDate();
    d->minWarnMsg.clear();
    d->dateMenu->setDateRange(d->minDate, d->maxDate);
}

void UxDateComboBox::setMaximumDate(const QDate &maxDate, const QString &maxWarnMsg)
{
    Q_D(UxDateComboBox);
    if (!maxDate.isValid() || (d->minDate.isValid() && maxDate < d->minDate))
        return;
    d->maxDate = maxDate;
    d->maxWarnMsg = maxWarnMsg;
    d->dateMenu->setDateRange(d->minDate, d->maxDate);
}

void UxDateComboBox::resetMaximumDate()
{
    Q_D(UxDateComboBox);
    d->maxDate = QDate();
    d->maxWarnMsg.clear();
    d->dateMenu->setDateRange(d->minDate, d->maxDate);
}

QMap<QDate, QString> UxDateComboBox::dateMap() const
{
    Q_D(const UxDateComboBox);
    return d->dateMenu->dateMap();
}

void UxDateComboBox::setDateMap(QMap<QDate, QString> dateMap)
{
    Q_D(UxDateComboBox);
    d->dateMenu->setDateMap(dateMap);
}

bool UxDateComboBox::eventFilter(QObject *object, QEvent *event)
{
    return QComboBox::eventFilter(object, event);
}

// Up and Page Up go forward in time. addMonths keeps to the length of the month, so Page Up on 31
// January gives the last day of February, and Page Down then 28 or 29 January.
void UxDateComboBox::keyPressEvent(QKeyEvent *event)
{
    Q_D(UxDateComboBox);
    QDate next;
    switch (event->key()) {
    case Qt::Key_Up:
        next = d->date.addDays(1);
        break;
    case Qt::Key_Down:
        next = d->date.addDays(-1);
        break;
    case Qt::Key_PageUp:
        next = d->date.addMonths(1);
        break;
    case Qt::Key_PageDown:
        next = d->date.addMonths(-1);
        break;
    default:
        QComboBox::keyPressEvent(event);
        return;
    }
    // Accepted even when the date is refused, so the key is not passed on to the parent. An
    // invalid stored date stays invalid when days or months are added and is refused too.
    event->accept();
    if (d->isInRange(next))
        d->enterDate(next);
}

void UxDateComboBox::wheelEvent(QWheelEvent *event)
{
    Q_D(UxDateComboBox);
    // One day for each event, however far the wheel turned: 120 and 240 both add one.
    const QDate next = d->date.addDays(event->angleDelta().y() >= 0 ? 1 : -1);
    event->accept();
    if (d->isInRange(next))
        d->enterDate(next);
}

void UxDateComboBox::focusOutEvent(QFocusEvent *event)
{
    Q_D(UxDateComboBox);
    QPointer<UxDateComboBox> guard(this);
    d->date = d->parse();
    d->warnDate();
    if (!guard)
        return;
    // An edit is reported on leaving the box, even if the date is invalid or out of range. The
    // flag is cleared first, so a slot that moves the focus does not cause a second signal.
    if (d->edited) {
        d->edited = false;
        Q_EMIT dateChanged(d->date);
        if (!guard)
            return;
    }
    QComboBox::focusOutEvent(event);
}

void UxDateComboBox::showPopup()
{
    Q_D(UxDateComboBox);
    if (!isEditable() || !(d->options & SelectDate))
        return;
    d->dateMenu->setDate(d->date);
    const QScreen *screen = this->screen();
    const QRect s = screen ? screen->geometry() : QRect();
    const QPoint p = mapToGlobal(QPoint(0, 0));
    const QSize hint = d->dateMenu->sizeHint();
    // Below the box, or above it when the bottom of the screen is in the way: top 1000, height 30,
    // pop-up 200 and screen bottom 1079 give 1230, so y becomes 800.
    int y = p.y() + height();
    if (p.y() + height() + hint.height() > s.bottom())
        y = p.y() - hint.height();
    int x = p.x();
    if (p.x() + hint.width() > s.right())
        x = s.right() - hint.width();
    // Applied last, so the left and top edges win when the pop-up is larger than the screen.
    x = qMax(x, s.left());
    y = qMax(y, s.top());
    d->dateMenu->popup(QPoint(x, y));
}

void UxDateComboBox::hidePopup()
{
    QComboBox::hidePopup();
}

void UxDateComboBox::mousePressEvent(QMouseEvent *event)
{
    QComboBox::mousePressEvent(event);
}

void UxDateComboBox::focusInEvent(QFocusEvent *event)
{
    QComboBox::focusInEvent(event);
}

void UxDateComboBox::resizeEvent(QResizeEvent *event)
{
    QComboBox::resizeEvent(event);
}

void UxDateComboBox::changeEvent(QEvent *event)
{
    Q_D(UxDateComboBox);
    QComboBox::changeEvent(event);
    // Text, format and mask follow the widget's locale.
    if (event->type() == QEvent::LocaleChange) {
        d->initDateWidget();
        d->updateDateWidget();
    }
}
