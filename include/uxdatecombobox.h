#pragma once

#include <tandril_export.h>

#include <QComboBox>
#include <QDate>
#include <QLocale>
#include <QMap>
#include <memory>

class UxDateComboBoxPrivate;

/**
 * An editable combo box for one date. The text is typed and read in the widget's locale with a
 * four-digit year; the drop-down opens a date menu with a date picker and keywords such as
 * "Tomorrow". An optional range limits what the keys, the wheel and the menu can enter; with
 * `WarnOnInvalid` an invalid or out-of-range entry is reported once per edit by an error box.
 *
 * @code
 * auto *due = new UxDateComboBox(this);
 * due->setOptions(due->options() | UxDateComboBox::WarnOnInvalid);
 * due->setDateRange(QDate::currentDate(), QDate::currentDate().addYears(1));
 * connect(due, &UxDateComboBox::dateEntered, this, &Task::setDueDate);
 * @endcode
 */
class TANDRIL_EXPORT UxDateComboBox : public QComboBox
{
    Q_OBJECT
    /// The date read from the text; today by default. Invalid while the text is not a date.
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dateChanged USER true)
    /// The earliest date entered by keys, wheel and menu; null (no limit) by default.
    Q_PROPERTY(QDate minimumDate READ minimumDate WRITE setMinimumDate RESET resetMinimumDate)
    /// The latest date entered by keys, wheel and menu; null (no limit) by default.
    Q_PROPERTY(QDate maximumDate READ maximumDate WRITE setMaximumDate RESET resetMaximumDate)
    /// How the box behaves; `EditDate | SelectDate | DatePicker | DateKeywords` by default.
    Q_PROPERTY(Options options READ options WRITE setOptions)

public:
    /// Behaviour switches.
    enum Option {
        EditDate = 0x0001, ///< the text can be typed
        SelectDate = 0x0002, ///< the date menu can be opened
        DatePicker = 0x0004, ///< the date menu holds the date picker
        DateKeywords = 0x0008, ///< the date menu holds the keywords or the date map
        WarnOnInvalid = 0x0010, ///< an error box reports an invalid or out-of-range date
    };
    /// A combination of `Option` values.
    Q_DECLARE_FLAGS(Options, Option)
    Q_FLAG(Options)

    /// A box showing today in the short format.
    explicit UxDateComboBox(QWidget *parent = nullptr);
    /// Destroys the box and its menu.
    ~UxDateComboBox() override;

    /// The date parsed from the current text (invalid when the text is not a date).
    QDate date() const;
    /// Whether the text is a date inside the range.
    bool isValid() const;
    /// Whether the text is empty.
    bool isNull() const;

    /// The behaviour switches.
    Options options() const;
    /// The format of the text (with a four-digit year); QLocale::ShortFormat by default.
    QLocale::FormatType displayFormat() const;

    /// The earliest allowed date; null when open.
    QDate minimumDate() const;
    /// The latest allowed date; null when open.
    QDate maximumDate() const;

    /// The custom entries of the date menu (see UxDatePickerPopup::setDateMap).
    QMap<QDate, QString> dateMap() const;

    /// Opens the date menu below (or above) the box, kept on its screen.
    void showPopup() override;
    /// The base handling.
    void hidePopup() override;

public Q_SLOTS:
    /// Shows @p date; emits `dateChanged` unless it is already the date. Not range-checked.
    void setDate(const QDate &date);
    /// Changes the behaviour and rebuilds the box.
    void setOptions(Options options);
    /// Changes the text format and rebuilds the box.
    void setDisplayFormat(QLocale::FormatType format);
    /**
     * Sets the allowed range and the warning texts ("%1" stands for the limit; empty texts use
     * the standard ones). Ignored unless both dates are valid and @p minDate is not after
     * @p maxDate. The shown date is not checked again.
     */
    void setDateRange(const QDate &minDate, const QDate &maxDate, const QString &minWarnMsg = QString(),
                      const QString &maxWarnMsg = QString());
    /// Opens both ends of the range and clears the texts.
    void resetDateRange();
    /// Sets the earliest date and its text, keeping the latest; ignored for an invalid date.
    void setMinimumDate(const QDate &minDate, const QString &minWarnMsg = QString());
    /// Opens the start of the range.
    void resetMinimumDate();
    /// Sets the latest date and its text, keeping the earliest; ignored for an invalid date.
    void setMaximumDate(const QDate &maxDate, const QString &maxWarnMsg = QString());
    /// Opens the end of the range.
    void resetMaximumDate();
    /// Replaces the keyword entries of the menu by @p dateMap.
    void setDateMap(QMap<QDate, QString> dateMap);

Q_SIGNALS:
    /// The user confirmed @p date (menu, keys, wheel or Return).
    void dateEntered(const QDate &date);
    /// The date changed, also programmatically; not emitted for an unchanged date.
    void dateChanged(const QDate &date);
    /// The text is being typed; @p date is its parse, possibly invalid.
    void dateEdited(const QDate &date);

protected:
    /// Stores @p date as the current value; called by `setDate`.
    virtual void assignDate(const QDate &date);

    /// The base handling.
    bool eventFilter(QObject *object, QEvent *event) override;
    /// Up and Down step a day, Page Up and Page Down a month, inside the range.
    void keyPressEvent(QKeyEvent *event) override;
    /// Reads the text, warns when needed and reports an edited date as changed.
    void focusOutEvent(QFocusEvent *event) override;
    /// The base handling.
    void mousePressEvent(QMouseEvent *event) override;
    /// One day on or back, inside the range.
    void wheelEvent(QWheelEvent *event) override;
    /// The base handling.
    void focusInEvent(QFocusEvent *event) override;
    /// The base handling.
    void resizeEvent(QResizeEvent *event) override;
    /// Rebuilds text, format and list when the widget's locale changes.
    void changeEvent(QEvent *event) override;

private:
    const std::unique_ptr<UxDateComboBoxPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxDateComboBox)
};

Q_DECLARE_OPERATORS_FOR_FLAGS(UxDateComboBox::Options)
