#pragma once

#include "accel/uxacceltext.h"

#include <QObject>
#include <QSet>

class QMenu;
class QStackedWidget;
class QWidget;

// Reassigns a pop-up menu's accelerators each time it is about to be shown and its entries
// changed; a child of its menu.
class UxPopupAccelManager : public QObject
{
    Q_OBJECT
public:
    // Attaches a manager to menu unless it has one already.
    static void manage(QMenu *menu);
    // Number of full assignments made by all pop-up managers (for tests).
    static int computations();

private Q_SLOTS:
    void aboutToShow();

private:
    explicit UxPopupAccelManager(QMenu *menu);
    QList<UxAccelText> readMenuEntries() const;
    void calculateAccelerators();
    void writeMenuEntries(const QList<UxAccelText> &list) const;

    QMenu *const m_menu;
    QList<UxAccelText> m_entries;
    int m_count = -1;
};

// Manages the active window again when a page of its stack is shown for the first time; a
// child of its stack.
class QWidgetStackAccelManager : public QObject
{
    Q_OBJECT
public:
    // Attaches a manager to stack unless it has one already.
    static void manage(QStackedWidget *stack);

    bool eventFilter(QObject *watched, QEvent *e) override;

private Q_SLOTS:
    void currentChanged(int child);

private:
    explicit QWidgetStackAccelManager(QStackedWidget *stack);
    QStackedWidget *const m_stack;
    // Pages already managed once; they are not watched again when they become current.
    QSet<const QObject *> m_shown;
};

// Whether widget is in the set given to setNoAccel() (for tests).
bool uxAccelIsIgnored(const QObject *widget);

// The marking mode of the last manage() call.
bool uxAccelMarkingMode();

// Records the change text makes, in the reports of the last manage() call; false when the
// text stays as it is.
bool uxAccelRecordChange(const UxAccelText &text);
