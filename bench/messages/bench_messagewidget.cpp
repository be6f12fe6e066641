/*
 * Times how long a message widget takes to appear, against a hand-built frame with the same text
 * and buttons that is simply shown. Two identical message widgets and the frame share one visible
 * window. One widget keeps the default style and the other gets a style without widget animation,
 * so the two comparisons separate the time spent on animation from the remaining cost. A timed run
 * hides its own widget first, so that each iteration starts from the same hidden state.
 */
#include <benchharness.h>

#include <UxMessageWidget>

#include <QAction>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace
{
// Overrides a single hint: the answer for SH_Widget_Animate is 0, and other hints go to the Fusion
// base style, so appearance and metrics stay those of a normal style.
class NoAnimationStyle : public QProxyStyle
{
public:
    NoAnimationStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        return hint == SH_Widget_Animate ? 0 : QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

const QString text = QStringLiteral("The document was changed by another program.");

UxMessageWidget *createMessage(QWidget *parent)
{
    auto *message = new UxMessageWidget(text, parent);
    message->setMessageType(UxMessageWidget::Warning);
    message->addAction(new QAction(QStringLiteral("Reload"), message));
    message->addAction(new QAction(QStringLiteral("Keep mine"), message));
    return message;
}

// The same content built by hand: text, two action buttons and a close button in a frame.
QFrame *createFrame(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QHBoxLayout(frame);
    layout->addWidget(new QLabel(text, frame));
    for (const QString &label : {QStringLiteral("Reload"), QStringLiteral("Keep mine"), QStringLiteral("Close")}) {
        auto *button = new QToolButton(frame);
        button->setDefaultAction(new QAction(label, button));
        layout->addWidget(button);
    }
    return frame;
}

// Shows the message and runs the event loop until it reports that it is fully shown.
void showToTheEnd(UxMessageWidget *message)
{
    message->hide();
    QEventLoop loop;
    bool done = false;
    // The signal may arrive while animatedShow() is still running. The flag records that case,
    // because a quit() before exec() has no effect and the loop would then wait for a signal that
    // has already passed.
    const auto connection = QObject::connect(message, &UxMessageWidget::showAnimationFinished, &loop, [&] {
        done = true;
        loop.quit();
    });
    message->animatedShow();
    if (!done)
        loop.exec();
    QObject::disconnect(connection);
    QCoreApplication::processEvents();
}

void showFrame(QFrame *frame)
{
    frame->hide();
    frame->show();
    QCoreApplication::processEvents();
}
}

int main(int argc, char **argv)
{
    BenchHarness bench(argc, argv, "Message widget");

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    UxMessageWidget *animated = createMessage(&window);
    UxMessageWidget *still = createMessage(&window);
    NoAnimationStyle noAnimation;
    // setStyle() does not take ownership, so the style object has to stay alive through the
    // comparisons below.
    still->setStyle(&noAnimation);
    QFrame *frame = createFrame(&window);
    layout->addWidget(animated);
    layout->addWidget(still);
    layout->addWidget(frame);
    layout->addStretch();
    window.resize(700, 400);
    window.show();
    QCoreApplication::processEvents();

    // Dominated by the 500 ms time line; few iterations keep the run short.
    bench.compare(
        QStringLiteral("animatedShow to the end vs QFrame show"), [&] { showToTheEnd(animated); },
        [&] { showFrame(frame); }, 2);
    bench.compare(
        QStringLiteral("animatedShow, style animations off, vs QFrame show"), [&] { showToTheEnd(still); },
        [&] { showFrame(frame); }, 200);
    return bench.finish();
}
