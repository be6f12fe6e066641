/*
 * Builds a page of buttons that each open a message box and write its outcome to a shared answer
 * label, next to a question box embedded as a live preview. Each launcher passes the add lambda a
 * function that runs a box and returns the text to show; where the outcome is a button code,
 * answerName turns it into readable text. The preview is filled without being run, and a fresh
 * copy takes its place after each answer.
 */
#include "gallerypage.h"

#include <UxMessageBox>
#include <UxMessageDialog>
#include <UxStandardGuiItem>

#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaEnum>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace
{
// Finds the enum key through Qt's meta-object data. A code that matches no key gives a null
// pointer and is shown as a decimal number instead.
QString answerName(int code)
{
    const QMetaEnum codes = QMetaEnum::fromType<UxMessageBox::ButtonCode>();
    const char *key = codes.valueToKey(code);
    return key ? QString::fromLatin1(key) : QString::number(code);
}

const QStringList sampleFiles = {
    QStringLiteral("~/Documents/report-2024.odt"),
    QStringLiteral("~/Documents/budget.ods"),
    QStringLiteral("~/Pictures/holiday/beach.jpg"),
    QStringLiteral("~/Pictures/holiday/sunset.jpg"),
};

const QString sampleDetails = QStringLiteral("The file could not be written because the disk is full.\n"
                                             "Free space: 0 bytes. Needed: 2.4 MB.");

// A box built by the engine but not run, embedded in the page as a preview. Answering it shows
// the answer and builds it again.
QWidget *embeddedPreview(QLabel *answerLabel)
{
    auto *holder = new QWidget;
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    // Captures by value, because copies of this lambda live on in the finished handlers long after
    // embeddedPreview has returned.
    auto build = [holder, layout, answerLabel] {
        auto *dialog = new QDialog(holder);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, dialog);
        UxGuiItem::assign(buttons->button(QDialogButtonBox::Yes), UxStandardGuiItem::del());
        UxGuiItem::assign(buttons->button(QDialogButtonBox::No), UxStandardGuiItem::cancel());
        // DoNotExecute makes the call fill the dialog and come back without waiting for an answer.
        UxMessageBox::createUxMessageBox(
            dialog, buttons, QMessageBox::Question, QStringLiteral("Delete these files permanently?"), sampleFiles,
            QStringLiteral("Do not ask again"), nullptr, UxMessageBox::DoNotExecute, sampleDetails);
        // A QDialog is a window of its own even when it has a parent. Plain Qt::Widget flags turn
        // it into an ordinary child that the layout can place; changing flags also hides a widget,
        // so show() has to come after this.
        dialog->setWindowFlags(Qt::Widget);
        layout->addWidget(dialog);
        dialog->show();
        return dialog;
    };
    // The handler must be able to call the very function that installs it, which a lambda cannot
    // do by name. The shared pointer exists before the lambda is assigned, so the lambda can
    // capture it and reach the function through it later.
    auto rebuildOnAnswer = std::make_shared<std::function<void(QDialog *)>>();
    *rebuildOnAnswer = [=](QDialog *dialog) {
        QObject::connect(dialog, &QDialog::finished, holder, [=](int result) {
            // Printed in base 16, so a result of 16384 appears as 0x4000.
            answerLabel->setText(QStringLiteral("Preview answered with standard button 0x%1").arg(result, 0, 16));
            // The dialog is still emitting finished at this point, so it must not be deleted
            // directly; deletion waits for the event loop.
            dialog->deleteLater();
            (*rebuildOnAnswer)(build());
        });
    };
    (*rebuildOnAnswer)(build());
    return holder;
}

QWidget *createMessageBoxesPage()
{
    auto *page = new QWidget;
    auto *pageLayout = new QHBoxLayout(page);

    auto *launchers = new QGroupBox(QStringLiteral("Open a box"));
    auto *grid = new QGridLayout(launchers);
    auto *answer = new QLabel(QStringLiteral("Answers appear here."));
    answer->setWordWrap(true);
    int row = 0;
    // Captures by reference and is therefore usable only while this function runs. The click
    // handler inside runs later, so it copies the label pointer and the open function. Buttons
    // fill two columns: the fourth, with row at 3, goes to grid row 1, column 1.
    auto add = [&](const QString &title, std::function<QString()> open) {
        auto *button = new QPushButton(title);
        QObject::connect(button, &QPushButton::clicked, page, [answer, open] { answer->setText(open()); });
        grid->addWidget(button, row / 2, row % 2);
        ++row;
    };

    add(QStringLiteral("Question…"), [page] {
        return answerName(UxMessageBox::questionTwoActions(
            page, QStringLiteral("Save the changes to \"notes.txt\"?"), QString(), UxStandardGuiItem::save(),
            UxStandardGuiItem::dontSave(), QStringLiteral("GallerySaveQuestion")));
    });
    add(QStringLiteral("Warning with Cancel…"), [page] {
        return answerName(UxMessageBox::warningTwoActionsCancelList(
            page, QStringLiteral("These files exist already. Replace them?"), sampleFiles, QString(),
            UxStandardGuiItem::overwrite(), UxGuiItem(QStringLiteral("&Rename")), UxStandardGuiItem::cancel(),
            QString(), UxMessageBox::Options(UxMessageBox::Notify) | UxMessageBox::Dangerous));
    });
    add(QStringLiteral("Continue warning…"), [page] {
        return answerName(UxMessageBox::warningContinueCancel(
            page, QStringLiteral("Emptying the trash cannot be undone."), QString(), UxStandardGuiItem::cont(),
            UxStandardGuiItem::cancel(), QStringLiteral("GalleryEmptyTrash")));
    });
    add(QStringLiteral("Error…"), [page] {
        // This box offers no choice to report, so a fixed text stands in for the answer.
        UxMessageBox::error(page, QStringLiteral("The printer is not responding."));
        return QStringLiteral("Error acknowledged");
    });
    add(QStringLiteral("Detailed error…"), [page] {
        UxMessageBox::detailedError(page, QStringLiteral("Could not save \"report.odt\"."), sampleDetails);
        return QStringLiteral("Detailed error acknowledged");
    });
    add(QStringLiteral("Information with list…"), [page] {
        UxMessageBox::informationList(page, QStringLiteral("These files were copied:"), sampleFiles, QString(),
                                      QStringLiteral("GalleryCopiedInformation"));
        return QStringLiteral("Information acknowledged");
    });
    add(QStringLiteral("Message dialog…"), [page] {
        // Stays in scope after exec() returns, so the state of its check box can still be read for
        // the answer text.
        UxMessageDialog dialog(UxMessageDialog::WarningTwoActionsCancel,
                               QStringLiteral("The document has unsaved changes."), page);
        dialog.setCaption(QString());
        dialog.setIcon(QIcon());
        dialog.setDetails(QStringLiteral("Last saved 12 minutes ago."));
        dialog.setDontAskAgainText(QStringLiteral("Always do this"));
        dialog.setButtons(UxStandardGuiItem::save(), UxStandardGuiItem::discard(), UxStandardGuiItem::cancel());
        const int result = dialog.exec();
        return answerName(result) + (dialog.isDontAskAgainChecked() ? QStringLiteral(", remembered") : QString());
    });
    add(QStringLiteral("Ask again"), [] {
        UxMessageBox::enableAllMessages();
        return QStringLiteral("Every remembered answer is forgotten.");
    });
    // The variable row now counts the launchers. With 8 of them, (8 + 1) / 2 = 4 is the first free
    // grid row; adding 1 rounds up, so 7 would also give 4 and clear a half-filled last row. The
    // label spans both columns.
    grid->addWidget(answer, (row + 1) / 2, 0, 1, 2);
    // An empty row after the last one takes the spare height and keeps the buttons together at the
    // top.
    grid->setRowStretch(grid->rowCount(), 1);

    auto *preview = new QGroupBox(QStringLiteral("Preview: a question built without running it"));
    auto *previewLayout = new QVBoxLayout(preview);
    auto *previewAnswer = new QLabel;
    previewLayout->addWidget(embeddedPreview(previewAnswer));
    previewLayout->addWidget(previewAnswer);
    previewLayout->addStretch(1);

    pageLayout->addWidget(launchers);
    pageLayout->addWidget(preview, 1);
    return page;
}

const GalleryPageRegistration registration(40, "Message boxes", createMessageBoxesPage);
}
