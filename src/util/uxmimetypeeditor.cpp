/*
 * Starts the external uxeditfiletype program on one MIME type, tied to the window of the calling
 * widget. The name is checked first, then the program is looked up in PATH and started detached,
 * so nothing here waits for it or learns what was edited.
 */
#include "uxmimetypeeditor.h"

#include "frame/uxlogging.h"

#include <uxmessagedialog.h>

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>

namespace
{
// Returns at once, without a nested event loop; the dialog therefore lives on the heap and deletes
// itself when closed.
void showError(const QString &text, QWidget *widget)
{
    auto *dialog = new UxMessageDialog(UxMessageDialog::Error, text, widget);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    dialog->show();
}
}

void UxMimeTypeEditor::editMimeType(const QString &mimeType, QWidget *widget)
{
    // Passed as one argument, never through a shell; a leading "-" would still read as an option.
    if (mimeType.isEmpty() || mimeType.startsWith(QLatin1Char('-'))) {
        qCWarning(tandrilLog) << "Not a MIME type name, the editor is not started:" << mimeType;
        return;
    }
    // A separate process cannot take a widget pointer, so it gets the top-level window's id as
    // decimal text.
    const QString windowId = widget ? QString::number(widget->window()->winId()) : QStringLiteral("0");
    const QStringList args{QStringLiteral("--parent"), windowId, mimeType};

    const QString exec = QStandardPaths::findExecutable(QStringLiteral("uxeditfiletype"));
    if (exec.isEmpty()) {
        showError(QCoreApplication::translate("QObject", "Could not find the \"uxeditfiletype\" executable in PATH."),
                  widget);
        return;
    }
    if (!QProcess::startDetached(exec, args, QString())) {
        showError(QCoreApplication::translate(
                      "QObject", "Could not start the \"uxeditfiletype\" executable, please check your installation."),
                  widget);
    }
}
