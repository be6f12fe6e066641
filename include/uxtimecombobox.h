#pragma once

#include <tandril_export.h>

#include <QComboBox>
#include <QList>
#include <QLocale>
#include <QTime>
#include <memory>

class UxTimeComboBoxPrivate;

/**
 * An editable combo box for one time. The text follows the locale's time format through an
 * input mask; the drop-down lists times at a fixed interval (15 minutes by default) or from a
 * given list. Keys step by a minute or an hour inside the range; with `WarnOnInvalid` an
 * invalid or out-of-range entry is reported once per edit by an error box.
 *
 * @code
 * auto *start = new UxTimeComboBox(this);
 * start->setTimeRange(QTime(8, 0), QTime(18, 0), QString(), QString());
 * start->setTimeListInterval(30);
 * connect(start, &UxTimeComboBox::timeEntered, this, &Meeting::setStart);
 * @endcode
 */
class TANDRIL_EXPORT UxTimeComboBox : public QComboBox
{
    Q_OBJECT
    /// The current time; 00:00 by default.
    Q_PROPERTY(QTime time READ time WRITE setTime NOTIFY timeChanged USER true)
    /// The earliest allowed time; 00:00:00.000 by default.
    Q_PROPERTY(QTime minimumTime READ minimumTime WRITE setMinimumTime RESET resetMinimumTime)
    /// The latest allowed time; 23:59:59.999 by default.
    Q_PROPERTY(QTime maximumTime READ maximumTime WRITE setMaximumTime RESET resetMaximumTime)
    /// Minutes between generated list entries; 15 by default.
    Q_PROPERTY(int timeListInterval READ timeListInterval WRITE setTimeListInterval)
    /// How the box behaves; `EditTime | SelectTime` by default.
    Q_PROPERTY(Options options READ options WRITE setOptions)

public:
    /// Behaviour switches.
    enum Option {
        EditTime = 0x0001, ///< the text can be typed
        SelectTime = 0x0002, ///< the drop-down list can be used
        ForceTime = 0x0004, ///< `setTime` snaps to the next list entry (the last one for later times)
        WarnOnInvalid = 0x0008, ///< an error box reports an invalid or out-of-range time
    };
    /// A combination of `Option` values.
    Q_DECLARE_FLAGS(Options, Option)
    Q_FLAG(Options)

    /// A box at 00:00 with the default list.
    explicit UxTimeComboBox(QWidget *parent = nullptr);
    /// Destroys the box.
    ~UxTimeComboBox() override;

    /// The time parsed from the current text (invalid when it is not a time).
    QTime time() const;
    /// Whether the text is a time inside the range.
    bool isValid() const;
    /// Whether nothing is entered (only the mask's separators are left).
    bool isNull() const;

    /// The behaviour switches.
    Options options() const;
    /// The locale format of the text; QLocale::ShortFormat by default.
    QLocale::FormatType displayFormat() const;
    /// The earliest allowed time.
    QTime minimumTime() const;
    /// The latest allowed time.
    QTime maximumTime() const;
    /// Minutes between generated list entries.
    int timeListInterval() const;
    /// The times of the list entries, in list order.
    QList<QTime> timeList() const;

    /// The base handling.
    void showPopup() override;
    /// The base handling.
    void hidePopup() override;

public Q_SLOTS:
    /// Shows @p time (snapped with `ForceTime`); emits `timeChanged` unless it is unchanged.
    void setTime(const QTime &time);
    /// Changes the behaviour and rebuilds list and text.
    void setOptions(Options options);
    /// Changes the text format and rebuilds list, mask and text.
    void setDisplayFormat(QLocale::FormatType format);
    /**
     * Sets the allowed range and the warning texts ("%1" stands for the limit; empty texts use
     * the standard ones). Ignored when a time is invalid or @p maxTime is before @p minTime.
     */
    void setTimeRange(const QTime &minTime, const QTime &maxTime, const QString &minWarnMsg, const QString &maxWarnMsg);
    /// Back to 00:00:00.000 – 23:59:59.999 without texts.
    void resetTimeRange();
    /// Sets the earliest time and its text, keeping the latest.
    void setMinimumTime(const QTime &minTime, const QString &minWarnMsg = QString());
    /// Back to 00:00:00.000 without text.
    void resetMinimumTime();
    /// Sets the latest time and its text, keeping the earliest.
    void setMaximumTime(const QTime &maxTime, const QString &maxWarnMsg = QString());
    /// Back to 23:59:59.999 without text.
    void resetMaximumTime();
    /**
     * Generates the list every @p minutes from the minimum to the maximum, dropping a custom
     * list. Ignored for 0 or fewer minutes and when the interval does not divide the range.
     */
    void setTimeListInterval(int minutes);
    /**
     * Uses the valid times of @p timeList, sorted and without duplicates, as the list, and sets
     * the range to its first and last time. Ignored when it holds no valid time.
     */
    void setTimeList(QList<QTime> timeList, const QString &minWarnMsg = QString(),
                     const QString &maxWarnMsg = QString());

Q_SIGNALS:
    /// The user confirmed @p time (list or keys).
    void timeEntered(const QTime &time);
    /// The time changed, also programmatically; not emitted for an unchanged time.
    void timeChanged(const QTime &time);
    /// The text is being typed; @p time is its parse, possibly invalid.
    void timeEdited(const QTime &time);

protected:
    /// Stores @p time as the current value; called by `setTime`.
    virtual void assignTime(const QTime &time);

    /// The base handling.
    bool eventFilter(QObject *object, QEvent *event) override;
    /// Up and Down step a minute, Page Up and Page Down an hour, inside the range.
    void keyPressEvent(QKeyEvent *event) override;
    /// Warns about an invalid or out-of-range text when needed.
    void focusOutEvent(QFocusEvent *event) override;
    /// The base handling.
    void mousePressEvent(QMouseEvent *event) override;
    /// The base handling.
    void wheelEvent(QWheelEvent *event) override;
    /// The base handling.
    void focusInEvent(QFocusEvent *event) override;
    /// The base handling.
    void resizeEvent(QResizeEvent *event) override;
    /// Rebuilds text, format and list when the widget's locale changes.
    void changeEvent(QEvent *event) override;

private:
    const std::unique_ptr<UxTimeComboBoxPrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxTimeComboBox)
};

Q_DECLARE_OPERATORS_FOR_FLAGS(UxTimeComboBox::Options)
