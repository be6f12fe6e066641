#pragma once

#include <QDate>
#include <QWidget>
#include <memory>

class QMenu;
class UxDateTablePrivate;

// The month grid of the date picker: a header row of weekday names and six rows of days, the
// selected date's month in full with neighbouring days greyed.
class UxDateTable : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dateChanged)
    Q_PROPERTY(bool popupMenu READ popupMenuEnabled WRITE setPopupMenuEnabled)

public:
    explicit UxDateTable(QWidget *parent = nullptr);
    explicit UxDateTable(const QDate &date, QWidget *parent = nullptr);
    ~UxDateTable() override;

    // An invalid date returns false and changes nothing.
    bool setDate(const QDate &date);
    const QDate &date() const;

    void setFontSize(int size);
    int fontSize() const;

    void setPopupMenuEnabled(bool enable);
    bool popupMenuEnabled() const;

    QSize sizeHint() const override;

    // The date shown at grid position pos (7 × (row − 1) + column).
    virtual QDate dateAtPosition(int pos) const;

Q_SIGNALS:
    void dateChanged(const QDate &date);
    void tableClicked();
    // The menu is deleted once it has closed.
    void aboutToShowContextMenu(QMenu *menu, const QDate &date);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    const std::unique_ptr<UxDateTablePrivate> d_ptr;
    Q_DECLARE_PRIVATE(UxDateTable)
};
