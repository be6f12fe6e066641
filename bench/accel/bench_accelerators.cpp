/*
 * Times UxAcceleratorManager::manage() on a window of 10, 100 and 1000 buttons against bareWalk().
 * For each count a new scroll area is filled and shown before the clock starts. Each timed run
 * first restores the original texts, so that it does not start from what the run before left
 * behind; both sides pay for that step.
 */
#include <benchharness.h>

#include <UxAcceleratorManager>

#include <QApplication>
#include <QGridLayout>
#include <QPushButton>
#include <QScrollArea>

#include <memory>

namespace
{
// Texts drawn from a few words, so that many buttons compete for the same letters.
QString buttonText(int i)
{
    static const char *const words[] = {"Open", "Save",  "Close", "Print",   "Export", "Import", "Delete", "Rename",
                                        "Copy", "Paste", "Find",  "Replace", "Undo",   "Redo",   "Help",   "Quit"};
    // The number keeps texts apart when the words repeat: 1 gives "Save 1" and 17 gives "Save 17".
    return QString::fromLatin1(words[i % 16]) + u' ' + QString::number(i);
}

// A bare walk over the same buttons that reads each text and writes it back.
void bareWalk(QWidget *window)
{
    const auto buttons = window->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        const QString text = button->property("text").toString();
        // The added space makes the first write a real change and the second restores the text;
        // writing back an equal text would leave the button nothing to do.
        button->setProperty("text", QString(text + u' '));
        button->setProperty("text", text);
    }
}
}

int main(int argc, char **argv)
{
    BenchHarness bench(argc, argv, "Accelerator manager");

    for (const int count : {10, 100, 1000}) {
        QScrollArea scroll;
        auto *window = new QWidget;
        auto *grid = new QGridLayout(window);
        QList<QPushButton *> buttons;
        for (int i = 0; i < count; ++i) {
            auto *button = new QPushButton(buttonText(i));
            grid->addWidget(button, i / 10, i % 10);
            buttons << button;
        }
        // The scroll area owns the window from here on, so the buttons are deleted with it at the
        // end of each pass.
        scroll.setWidget(window);
        scroll.resize(900, 600);
        scroll.show();
        QApplication::processEvents();

        auto reset = [&buttons] {
            for (int i = 0; i < buttons.size(); ++i)
                buttons[i]->setText(buttonText(i));
        };
        bench.compare(
            QStringLiteral("manage() on %1 buttons").arg(count),
            [&] {
                reset();
                UxAcceleratorManager::manage(window);
            },
            [&] {
                reset();
                bareWalk(window);
            },
            count >= 1000 ? 5 : 50);
    }
    return bench.finish();
}
