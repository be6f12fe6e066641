/*
 * Compares the time for 1,000 synthetic mouse moves on a widget with cursor auto-hide against the
 * same moves on a plain sibling. The two widgets have the same size and mouse tracking, so what
 * mainly separates them is the auto-hide handling.
 */
#include <benchharness.h>

#include <UxCursor>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

int main(int argc, char **argv)
{
    BenchHarness bench(argc, argv, "Event helpers");

    // The auto-hide filter sees every mouse move of the watched widget.
    QWidget host;
    host.resize(400, 200);
    auto *watched = new QWidget(&host);
    watched->setGeometry(0, 0, 200, 200);
    watched->setMouseTracking(true);
    auto *plain = new QWidget(&host);
    plain->setGeometry(200, 0, 200, 200);
    plain->setMouseTracking(true);
    UxCursor::setAutoHideCursor(watched, true);
    host.show();
    QApplication::processEvents();

    auto moves = [](QWidget *widget) {
        for (int i = 0; i < 1000; ++i) {
            // Walks the 200 by 200 widget row by row: i = 450 gives x 50, y 2. Successive
            // positions differ and all lie inside the widget.
            const QPointF pos(i % 200, (i / 200) % 200);
            QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(widget, &move);
        }
    };
    bench.compare(
        QStringLiteral("1,000 mouse moves, cursor auto-hide vs plain widget"), [&] { moves(watched); },
        [&] { moves(plain); }, 20);
    return bench.finish();
}
