#include <benchharness.h>

#include <UxMessageBox>
#include <UxStandardGuiItem>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

namespace
{
const QString text = QStringLiteral("Delete the selected files permanently?");
const QString informative = QStringLiteral("Deleted files cannot be restored from the trash.");
const QString details = QStringLiteral("The files are on a network share that keeps no copies.\n"
                                       "Free space after deletion: 12.4 GB.");
const QString ask = QStringLiteral("Do not ask again");

// Six sentences: wider than half of the screen on one line, so both boxes wrap them.
QString longMessage()
{
    QStringList sentences;
    for (int i = 0; i < 6; ++i)
        sentences.append(QStringLiteral("The file number %1 could not be written to the disk.").arg(i + 1));
    return sentences.join(u' ');
}

// Either laid out only (as an application that reads the size before showing would do) or
// shown and painted once.
enum class Finish { LaidOut, Shown };

void finish(QDialog *dialog, Finish how, BenchHarness &bench)
{
    if (how == Finish::LaidOut) {
        dialog->adjustSize();
        return;
    }
    dialog->show();
    QCoreApplication::processEvents();
    bench.require(dialog->isVisible() && !dialog->size().isEmpty(), QStringLiteral("box shown"));
}

QStringList manyFiles()
{
    QStringList files;
    for (int i = 0; i < 200; ++i)
        files.append(QStringLiteral("~/Documents/archive/report-%1.odt").arg(i, 3, 10, QLatin1Char('0')));
    return files;
}

// A question box as the message box functions build it, laid out but not run.
void buildOurs(const QStringList &items, Finish how, BenchHarness &bench)
{
    auto *dialog = new QDialog;
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, dialog);
    UxGuiItem::assign(buttons->button(QDialogButtonBox::Yes), UxStandardGuiItem::del());
    UxGuiItem::assign(buttons->button(QDialogButtonBox::No), UxStandardGuiItem::cancel());
    bool checked = false;
    UxMessageBox::createUxMessageBox(dialog, buttons, QMessageBox::Question,
                                     text + QStringLiteral("\n\n") + informative, items, ask, &checked,
                                     UxMessageBox::DoNotExecute, details);
    finish(dialog, how, bench);
    delete dialog;
}

// The same content in a QMessageBox. It has no item list of its own: the items go into a
// QListWidget placed in its grid above the buttons, laid out like ours.
void buildQt(const QStringList &items, Finish how, BenchHarness &bench)
{
    auto *box = new QMessageBox(QMessageBox::Question, QString(), text, QMessageBox::Yes | QMessageBox::No);
    box->setInformativeText(informative);
    box->setCheckBox(new QCheckBox(ask));
    box->setDetailedText(details);
    if (!items.isEmpty()) {
        auto *grid = qobject_cast<QGridLayout *>(box->layout());
        auto *list = new QListWidget;
        list->addItems(items);
        list->setSelectionMode(QAbstractItemView::NoSelection);
        grid->addWidget(list, grid->rowCount(), 0, 1, grid->columnCount());
    }
    finish(box, how, bench);
    delete box;
}

// An error box with a message that wraps: a fixed-size box.
void buildOursError(const QString &message, Finish how, BenchHarness &bench)
{
    auto *dialog = new QDialog;
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, dialog);
    UxMessageBox::createUxMessageBox(dialog, buttons, QMessageBox::Critical, message, {}, {}, nullptr,
                                     UxMessageBox::DoNotExecute);
    finish(dialog, how, bench);
    delete dialog;
}

void buildQtError(const QString &message, Finish how, BenchHarness &bench)
{
    auto *box = new QMessageBox(QMessageBox::Critical, QString(), message, QMessageBox::Ok);
    finish(box, how, bench);
    delete box;
}
}

int main(int argc, char **argv)
{
    BenchHarness bench(argc, argv, "Message boxes");
    const QStringList none;
    const QStringList files = manyFiles();
    const QString message = longMessage();
    for (const Finish how : {Finish::LaidOut, Finish::Shown}) {
        const QString suffix = how == Finish::Shown ? QStringLiteral(", shown") : QString();
        bench.compare(
            QStringLiteral("question box with check box and details vs QMessageBox") + suffix,
            [&] { buildOurs(none, how, bench); }, [&] { buildQt(none, how, bench); }, 200);
        bench.compare(
            QStringLiteral("the same with 200 items in a list") + suffix, [&] { buildOurs(files, how, bench); },
            [&] { buildQt(files, how, bench); }, 50);
        bench.compare(
            QStringLiteral("error box with a wrapped six-sentence message") + suffix,
            [&] { buildOursError(message, how, bench); }, [&] { buildQtError(message, how, bench); }, 200);
    }
    return bench.finish();
}
