#include <benchharness.h>

#include <UxSqueezedTextLabel>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>

int main(int argc, char **argv)
{
    BenchHarness bench(argc, argv, "Squeezed label");

    const QString text = QStringLiteral(
        "/home/user/Documents/Projects/2024/Annual report/Drafts/chapter-three-final-revised-with-comments.odt");

    // Both labels are children of one shown window, so that every resize is delivered at once.
    QWidget host;
    host.resize(900, 120);
    auto *ours = new UxSqueezedTextLabel(text, &host);
    ours->setGeometry(0, 0, 100, 30);
    auto *plain = new QLabel(&host);
    plain->setGeometry(0, 40, 100, 30);
    host.show();
    QApplication::processEvents();

    // 40 widths from 100 to 880 pixels, which takes the text from squeezed to shown in full.
    auto widthAt = [](int step) { return 100 + step * 20; };
    bench.compare(
        QStringLiteral("squeezed label resizing through widths"),
        [&] {
            for (int step = 0; step < 40; ++step)
                ours->resize(widthAt(step), 30);
        },
        [&] {
            const QFontMetrics metrics = plain->fontMetrics();
            for (int step = 0; step < 40; ++step) {
                plain->resize(widthAt(step), 30);
                plain->setText(metrics.elidedText(text, Qt::ElideMiddle, plain->contentsRect().width()));
            }
        },
        50);
    return bench.finish();
}
