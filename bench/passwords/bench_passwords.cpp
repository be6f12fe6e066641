#include <benchharness.h>

#include <UxNewPasswordWidget>
#include <UxPasswordLineEdit>

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>

// The status update after one keystroke: the password field gets one more character (and
// loses it again), for passwords of three lengths, beside a plain password line edit taking the
// same text: the difference is the cost of the status and the strength meter.
int main(int argc, char **argv)
{
    BenchHarness bench(argc, argv, "New-password status");

    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    auto *widget = new UxNewPasswordWidget(&host);
    auto *plain = new QLineEdit(&host);
    plain->setEchoMode(QLineEdit::Password);
    layout->addWidget(widget);
    layout->addWidget(plain);
    host.resize(500, 240);
    host.show();
    QApplication::processEvents();
    QLineEdit *field = widget->findChild<UxPasswordLineEdit *>(QStringLiteral("linePassword"))->lineEdit();

    for (const int length : {10, 1000, 30000}) {
        QString base;
        for (int i = 0; i < length; ++i)
            base += QChar(0x21 + (i * 37) % 0x3000);
        const QString longer = base + u'!';
        field->setText(base);
        plain->setText(base);
        bool flip = false;
        bench.compare(
            QStringLiteral("keystroke status update, %1 characters").arg(length),
            [&] {
                flip = !flip;
                field->setText(flip ? longer : base);
            },
            [&] {
                flip = !flip;
                plain->setText(flip ? longer : base);
            },
            length >= 30000 ? 20 : 200);
    }
    return bench.finish();
}
