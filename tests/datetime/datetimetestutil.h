#pragma once

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <UxMessageBox>

// Records the text of every message box the widgets show and answers it at once.
struct MessageBoxRecorder
{
    MessageBoxRecorder()
    {
        texts().clear();
        UxMessageBox::UxMessageBox_exec_hook = [](QDialog *dialog) {
            QStringList seen;
            const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
            for (QLabel *label : labels) {
                if (!label->text().isEmpty() && label->pixmap().isNull())
                    seen.append(label->text());
            }
            texts().append(seen.join(QLatin1Char('|')));
            return int(QDialogButtonBox::Ok);
        };
    }
    ~MessageBoxRecorder() { UxMessageBox::UxMessageBox_exec_hook = nullptr; }

    static QStringList &texts()
    {
        static QStringList list;
        return list;
    }
};

// The offscreen platform cannot raise popups, grab input for them or size windows natively.
inline void failOnUnexpectedWarnings()
{
    QTest::failOnWarning(
        QRegularExpression(QStringLiteral("^(?!This plugin does not support (raise|grabbing|propagateSizeHints))")));
}

// Runs action on the next popup menu that opens (polling from the event loop).
inline void whenMenuOpens(const std::function<void(QMenu *)> &action, int timeoutMs = 3000)
{
    auto *timer = new QTimer;
    auto *elapsed = new int(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, elapsed, action, timeoutMs] {
        *elapsed += 10;
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (menu || *elapsed > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            delete elapsed;
            if (menu)
                action(menu);
        }
    });
    timer->start(10);
}
