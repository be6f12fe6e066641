#pragma once

#include <QDialogButtonBox>
#include <QString>
#include <functional>

class QWidget;

// Answers the next modal dialog: waits (from the event loop) until
// QApplication::activeModalWidget() is set, then acts on it. Call before the code that runs the
// dialog's exec(). Gives up silently after timeoutMs; wasAnswered() tells whether it acted.
class ModalAnswer
{
public:
    using Action = std::function<void(QWidget *dialog)>;

    // Runs action on the modal widget.
    static void when(Action action, int timeoutMs = 5000);
    // Clicks the push button whose plain text (accelerator markers removed) equals text.
    static void clickButton(const QString &text, int timeoutMs = 5000);
    // Clicks the button of the dialog's button box that has that standard role.
    static void clickStandardButton(QDialogButtonBox::StandardButton button, int timeoutMs = 5000);
    // Sends a key press and release to the modal widget's focus widget (or the widget itself).
    static void pressKey(int key, int timeoutMs = 5000);

    static bool wasAnswered();
};
