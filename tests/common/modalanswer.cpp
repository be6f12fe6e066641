/*
 * Answers modal dialogs from the event loop, because the caller is blocked in the dialog's exec()
 * by then. The click and key helpers wrap their input in an action and hand it to when(), which
 * queues poll(); that looks again every 10 ms until a modal widget is visible or the deadline has
 * passed. The answered flag is shared by the whole process and reset by each new request.
 */
#include "modalanswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace
{
bool s_answered = false;

void poll(const ModalAnswer::Action &action, QDeadlineTimer deadline)
{
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible()) {
        // Set before the action runs, so it tells that a dialog was found, even if the wanted
        // button was not in it.
        s_answered = true;
        action(modal);
        return;
    }
    if (deadline.hasExpired())
        return;
    QTimer::singleShot(10, [action, deadline] { poll(action, deadline); });
}

QString withoutMarkers(QString text)
{
    // A doubled ampersand is a literal one and is parked as \x01 while the markers are removed:
    // "&Save && Quit" becomes "Save & Quit".
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}
}

void ModalAnswer::when(Action action, int timeoutMs)
{
    s_answered = false;
    const QDeadlineTimer deadline(timeoutMs);
    QTimer::singleShot(0, [action, deadline] { poll(action, deadline); });
}

void ModalAnswer::clickButton(const QString &text, int timeoutMs)
{
    when(
        [text](QWidget *dialog) {
            const auto buttons = dialog->findChildren<QAbstractButton *>();
            for (QAbstractButton *button : buttons) {
                if (withoutMarkers(button->text()) == text) {
                    button->click();
                    return;
                }
            }
            qWarning("ModalAnswer: no button '%s' in the modal dialog", qPrintable(text));
        },
        timeoutMs);
}

void ModalAnswer::clickStandardButton(QDialogButtonBox::StandardButton which, int timeoutMs)
{
    when(
        [which](QWidget *dialog) {
            const auto boxes = dialog->findChildren<QDialogButtonBox *>();
            for (QDialogButtonBox *box : boxes) {
                if (QPushButton *button = box->button(which)) {
                    button->click();
                    return;
                }
            }
            qWarning("ModalAnswer: no such standard button in the modal dialog");
        },
        timeoutMs);
}

void ModalAnswer::pressKey(int key, int timeoutMs)
{
    when(
        [key](QWidget *dialog) {
            QWidget *target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
            QTest::keyClick(target, Qt::Key(key));
        },
        timeoutMs);
}

bool ModalAnswer::wasAnswered()
{
    return s_answered;
}
