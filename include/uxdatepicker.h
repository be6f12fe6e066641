#pragma once

#include <tandril_export.h>

#include <QDate>
#include <QFrame>
#include <memory>

class UxDatePickerPrivate;

/**
 * A month calendar for picking one date: navigation by month and year, a month menu, a year
 * entry, a week selector, a line edit for typing a date and a button for today. Month and day
 * names, digits, the first day of the week and the working days come from the widget's locale.
 *
 * @code
 * auto *picker = new UxDatePicker(QDate(2024, 5, 17), this);
 * connect(picker, &UxDatePicker::dateSelected, this, &Planner::showDay);
 * @endcode
 */
class TANDRIL_EXPORT UxDatePicker : public QFrame
{
    Q_OBJECT
    /// The selected date; today by default.
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dateChanged USER true)
    /// Whether a button that closes the picker's window ends the navigation row; off by default.
    Q_PROPERTY(bool closeButton READ hasCloseButton WRITE setCloseButton)
    /// Point size of the month and year buttons; the general system font's size plus 1 by default.
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize)

public:
    /// A picker showing today.
    explicit UxDatePicker(QWidget *parent = nullptr);
    /// A picker showing @p date (today when it is invalid).
    explicit UxDatePicker(const QDate &date, QWidget *parent = nullptr);
    /// Destroys the picker.
    ~UxDatePicker() override;

    /// The base widget's size hint.
    QSize sizeHint() const override;

    /// Selects @p date and shows its month; returns false and changes nothing for an invalid date.
    bool setDate(const QDate &date);
    /// The selected date.
    const QDate &date() const;

    /// Sets the point size of the month and year buttons and the cell size of the month table.
    void setFontSize(int size);
    /// The last size given to `setFontSize`.
    int fontSize() const;

    /// Adds or removes the close button at the end of the navigation row.
    void setCloseButton(bool enable);
    /// Whether the close button is shown.
    bool hasCloseButton() const;

protected:
    /// Sends Page Up, Page Down, Up and Down typed in the line edit to the month table.
    bool eventFilter(QObject *object, QEvent *event) override;
    /// The base handling.
    void resizeEvent(QResizeEvent *event) override;
    /// Gives the month table focus when the picker becomes enabled; passes every change on.
    void changeEvent(QEvent *event) override;

protected Q_SLOTS:
    /// Shows @p date in the line edit, month and year buttons and week list; emits `dateChanged`.
    void dateChangedSlot(const QDate &date);
    /// Emits `dateSelected` and `tableClicked`.
    void tableClickedSlot();
    /// One month on (beeps when the table refuses).
    void monthForwardClicked();
    /// One month back (beeps when the table refuses).
    void monthBackwardClicked();
    /// One year on (beeps when the table refuses).
    void yearForwardClicked();
    /// One year back (beeps when the table refuses).
    void yearBackwardClicked();
    /// Opens the month menu at the month button.
    void selectMonthClicked();
    /// Opens the year entry when the year button has been checked.
    void selectYearClicked();
    /// Unchecks the year button.
    void uncheckYearSelector();
    /// Reads the typed date; beeps when it is not a date.
    void lineEnterPressed();
    /// Selects today.
    void todayButtonClicked();
    /// Selects the same weekday in the week of list entry @p index.
    void weekSelected(int index);

Q_SIGNALS:
    /// The shown date changed, for any reason.
    void dateChanged(const QDate &date);
    /// The user clicked a day or pressed Return or Enter in the month table.
    void dateSelected(const QDate &date);
    /// The user typed a date and pressed Return.
    void dateEntered(const QDate &date);
    /// Emitted after `dateSelected`.
    void tableClicked();

private:
    const std::unique_ptr<UxDatePickerPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxDatePicker)
};
