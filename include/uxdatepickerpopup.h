#pragma once

#include <tandril_export.h>

#include <QDate>
#include <QMap>
#include <QMenu>
#include <memory>

class UxDatePicker;
class UxDatePickerPopupPrivate;

/**
 * A menu for choosing a date: an embedded date picker, keyword entries ("Today", "Next Week",
 * ...) or entries of a custom date map, and a "No Date" entry, as the modes ask. The menu is
 * rebuilt each time it is about to show, so changes of modes, range or map apply then.
 *
 * @code
 * auto *menu = new UxDatePickerPopup(UxDatePickerPopup::DatePickerEntry | UxDatePickerPopup::KeywordEntries,
 *                                    QDate::currentDate(), this);
 * connect(menu, &UxDatePickerPopup::dateChanged, this, &Planner::setDueDate);
 * button->setMenu(menu);
 * @endcode
 */
class TANDRIL_EXPORT UxDatePickerPopup : public QMenu
{
    Q_OBJECT
    /// What the menu offers; `DatePickerEntry` by default.
    Q_PROPERTY(Modes modes READ modes WRITE setModes)

public:
    /// The parts of the menu.
    enum Mode {
        NoDateEntry = 1, ///< an entry "No Date" that reports a null date
        DatePickerEntry = 2, ///< the embedded date picker
        KeywordEntries = 4, ///< the keyword entries, or the entries of the date map when it is set
    };
    /// A combination of `Mode` values.
    Q_DECLARE_FLAGS(Modes, Mode)
    Q_FLAG(Modes)

    /// A menu with @p modes whose picker shows @p date.
    explicit UxDatePickerPopup(Modes modes = DatePickerEntry, QDate date = QDate::currentDate(),
                               QWidget *parent = nullptr);
    /// Destroys the menu and its picker.
    ~UxDatePickerPopup() override;

    /// The embedded picker (also when `DatePickerEntry` is off).
    UxDatePicker *datePicker() const;

    /// Sets the menu's parts; they apply at the next showing.
    void setModes(Modes modes);
    /// The menu's parts.
    Modes modes() const;

    /**
     * Leaves out dated entries outside [@p minDate, @p maxDate]; a null date leaves that side
     * open. Ignored when both are valid and @p maxDate is before @p minDate.
     */
    void setDateRange(const QDate &minDate, const QDate &maxDate);

    /// The custom entries shown instead of the keywords; empty by default.
    QMap<QDate, QString> dateMap() const;
    /**
     * Replaces the keyword entries by one entry per date, in date order. An empty text is shown
     * as the date in the long format; the text "separator" (any case) makes a separator.
     */
    void setDateMap(const QMap<QDate, QString> &map);

public Q_SLOTS:
    /// Shows @p date in the embedded picker; invalid dates are ignored.
    void setDate(QDate date);

Q_SIGNALS:
    /// A date was chosen; null for "No Date".
    void dateChanged(const QDate &date);

private:
    const std::unique_ptr<UxDatePickerPopupPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxDatePickerPopup)
};

Q_DECLARE_OPERATORS_FOR_FLAGS(UxDatePickerPopup::Modes)
