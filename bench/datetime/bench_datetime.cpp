#include <benchharness.h>

#include <UxDatePicker>
#include <UxDateTimeEdit>
#include <UxTimeComboBox>

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace
{
double onceMs(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}
}

// The first editor of a process, timed in a fresh process of its own: "ours" or "qt".
int timeFirstEditor(int argc, char **argv, const QByteArray &which)
{
    QApplication app(argc, argv);
    QWidget host;
    {
        // Widgets in general (style, fonts) are not what this case measures.
        QComboBox warm(&host);
        warm.setEditable(true);
        warm.addItem(QStringLiteral("x"));
    }
    const double ms = onceMs([&] {
        if (which == "ours")
            delete new UxDateTimeEdit(&host);
        else
            delete new QDateTimeEdit(&host);
    });
    std::printf("%.4f\n", ms);
    return 0;
}

double firstEditorMs(const char *program, const char *which)
{
    QProcess process;
    process.start(QString::fromLocal8Bit(program), {QStringLiteral("--first"), QString::fromLatin1(which)});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return -1;
    return process.readAllStandardOutput().trimmed().toDouble();
}

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--first") == 0) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return timeFirstEditor(argc, argv, argv[2]);
    }
    const char *program = argv[0];
    BenchHarness bench(argc, argv, "Date and time");
    QWidget host;
    host.resize(900, 700);
    host.setLocale(QLocale(QStringLiteral("en_US")));

    // The median of five fresh processes for each side.
    QList<double> oursFirst;
    QList<double> qtFirst;
    for (int run = 0; run < 5; ++run) {
        oursFirst.append(firstEditorMs(program, "ours"));
        qtFirst.append(firstEditorMs(program, "qt"));
    }
    std::sort(oursFirst.begin(), oursFirst.end());
    std::sort(qtFirst.begin(), qtFirst.end());
    const double o = oursFirst.at(2);
    const double q = qtFirst.at(2);
    if (oursFirst.first() < 0 || qtFirst.first() < 0) {
        std::printf("the first-editor processes did not run\n");
        return 1;
    }
    std::printf("%-58s %12.4f %12.4f %8.2f\n", "date-time editor construction, first in a process", o, q,
                q > 0 ? o / q : 0.0);
    std::fflush(stdout);

    delete new UxDateTimeEdit(&host);
    delete new QDateTimeEdit(&host);
    // Eight more, so that the measured one below is the tenth and later.
    for (int i = 0; i < 8; ++i) {
        delete new UxDateTimeEdit(&host);
        delete new QDateTimeEdit(&host);
    }
    bench.compare(
        QStringLiteral("date-time editor construction, tenth and later"), [&] { delete new UxDateTimeEdit(&host); },
        [&] { delete new QDateTimeEdit(&host); }, 50);

    // The same editor showing the zone box, which every editor shares; both editors are really
    // shown (the host is visible) and both display a zone.
    host.show();
    QApplication::processEvents();
    bench.compare(
        QStringLiteral("date-time editor with zone box, shown"),
        [&] {
            auto *editor = new UxDateTimeEdit(&host);
            editor->setOptions(editor->options() | UxDateTimeEdit::ShowTimeZone | UxDateTimeEdit::SelectTimeZone);
            editor->setGeometry(0, 0, 450, 33);
            editor->show();
            editor->repaint();
            delete editor;
        },
        [&] {
            auto *editor = new QDateTimeEdit(&host);
            editor->setDisplayFormat(editor->displayFormat() + QStringLiteral(" t"));
            editor->setGeometry(0, 0, 450, 33);
            editor->show();
            editor->repaint();
            delete editor;
        },
        20);

    auto *picker = new UxDatePicker(QDate(2024, 1, 1), &host);
    picker->setGeometry(0, 40, 300, 260);
    auto *calendar = new QCalendarWidget(&host);
    calendar->setGeometry(320, 40, 300, 260);
    calendar->setSelectedDate(QDate(2024, 1, 1));
    auto *ourTime = new UxTimeComboBox(&host);
    ourTime->setGeometry(0, 320, 150, 30);
    ourTime->setTimeListInterval(1);
    auto *qtTime = new QTimeEdit(&host);
    qtTime->setGeometry(320, 320, 150, 30);
    // Made after the host was shown: each is shown on its own.
    for (QWidget *widget : {static_cast<QWidget *>(picker), static_cast<QWidget *>(calendar),
                            static_cast<QWidget *>(ourTime), static_cast<QWidget *>(qtTime)})
        widget->show();
    QApplication::processEvents();

    bench.compare(
        QStringLiteral("stepping through 365 days with a repaint each"),
        [&] {
            const QDate start(2024, 1, 1);
            for (int day = 0; day < 365; ++day) {
                picker->setDate(start.addDays(day));
                picker->repaint();
            }
        },
        [&] {
            const QDate start(2024, 1, 1);
            for (int day = 0; day < 365; ++day) {
                calendar->setSelectedDate(start.addDays(day));
                calendar->repaint();
            }
        },
        3);

    // Each change of range rebuilds the list of 1440 entries at interval 1.
    int flip = 0;
    bench.compare(
        QStringLiteral("time list at interval 1 rebuilt, with a repaint"),
        [&] {
            ourTime->setMinimumTime((++flip % 2) ? QTime(0, 1) : QTime(0, 0));
            ourTime->repaint();
        },
        [&] {
            qtTime->setTimeRange((++flip % 2) ? QTime(0, 1) : QTime(0, 0), QTime(23, 59, 59, 999));
            qtTime->repaint();
        },
        20);

    // A change of format replaces every entry's text: the whole list is made again.
    bench.measure(
        QStringLiteral("time list at interval 1, every entry replaced"),
        [&] {
            ourTime->setDisplayFormat((++flip % 2) ? QLocale::LongFormat : QLocale::ShortFormat);
            ourTime->repaint();
        },
        20);

    // The same at interval 15 (97 entries), to show how the rebuild grows with the list.
    auto *coarse = new UxTimeComboBox(&host);
    coarse->setGeometry(0, 360, 150, 30);
    coarse->show();
    bench.measure(
        QStringLiteral("time list at interval 15 rebuilt, with a repaint"),
        [&] {
            coarse->setMinimumTime((++flip % 2) ? QTime(0, 1) : QTime(0, 0));
            coarse->repaint();
        },
        20);

    const bool ok = ourTime->count() >= 1440 && picker->date() == QDate(2024, 12, 30);
    if (!ok)
        std::printf("a case did not do its work: %d entries, picker at %s\n", int(ourTime->count()),
                    qPrintable(picker->date().toString(Qt::ISODate)));
    const int result = bench.finish();
    return ok ? result : 1;
}
