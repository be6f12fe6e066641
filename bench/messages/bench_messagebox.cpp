#include <benchharness.h>

#include <UxMessageBox>
#include <UxStandardGuiItem>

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

QStringList manyFiles()
{
    QStringList files;
    for (int i = 0; i < 200; ++i)
        files.append(QStringLiteral("~/Documents/archive/report-%1.odt").arg(i, 3, 10, QLatin1Char('0')));
    return files;
}

// A question box as the message box functions build it, laid out but not run.
void buildOurs(const QStringList &items)
{
    auto *dialog = new QDialog;
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, dialog);
    UxGuiItem::assign(buttons->button(QDialogButtonBox::Yes), UxStandardGuiItem::del());
    UxGuiItem::assign(buttons->button(QDialogButtonBox::No), UxStandardGuiItem::cancel());
    bool checked = false;
    UxMessageBox::createUxMessageBox(dialog, buttons, QMessageBox::Question,
                                     text + QStringLiteral("\n\n") + informative, items, ask, &checked,
                                     UxMessageBox::DoNotExecute, details);
    dialog->adjustSize();
    delete dialog;
}

// The same content in a QMessageBox. It has no item list of its own: the items go into a
// QListWidget placed in its grid above the buttons, laid out like ours.
void buildQt(const QStringList &items)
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
    box->adjustSize();
    delete box;
}
}

int main(int argc, char **argv)
{
    BenchHarness bench(argc, argv, "Message boxes");
    bench.compare(
        QStringLiteral("question box with check box and details vs QMessageBox"), [] { buildOurs({}); },
        [] { buildQt({}); }, 200);
    const QStringList files = manyFiles();
    bench.compare(
        QStringLiteral("the same with 200 items in a list"), [&] { buildOurs(files); }, [&] { buildQt(files); }, 50);
    return bench.finish();
}
