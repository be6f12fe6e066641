// Shows one real message box in a process of its own, answers it through the real exec() (ticking
// the check box if asked to) and exits, so that the default store writes its file at exit.
//
//   uxmessagebox-persisthelper <kind> <name> <answer> <tick|notick>
//   kind: question, withcancel, continue, information, or enable (forget the name, show nothing)
//   answer: yes, no, cancel, ok, escape
// Prints "shown=<0|1> result=<n>".

#include <modalanswer.h>

#include <uxmessagebox.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("uxmessagebox-persisthelper"));
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 5)
        return 2;
    const QString kind = args.at(1);
    const QString name = args.at(2);
    const QString answer = args.at(3);
    const bool tick = args.at(4) == QLatin1String("tick");

    if (kind == QLatin1String("enable")) {
        UxMessageBox::enableMessage(name);
        std::printf("shown=0 result=0\n");
        return 0;
    }

    ModalAnswer::when([=](QWidget *dialog) {
        if (tick) {
            auto *checkBox = dialog->findChild<QCheckBox *>();
            if (!checkBox)
                return;
            QTest::mouseClick(checkBox, Qt::LeftButton, {}, QPoint(4, checkBox->height() / 2));
        }
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        if (answer == QLatin1String("escape")) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        const QDialogButtonBox::StandardButton which = answer == QLatin1String("yes") ? QDialogButtonBox::Yes
            : answer == QLatin1String("no")                                           ? QDialogButtonBox::No
            : answer == QLatin1String("cancel")                                       ? QDialogButtonBox::Cancel
                                                                                      : QDialogButtonBox::Ok;
        if (QPushButton *button = buttons->button(which))
            button->click();
    });

    const QString text = QStringLiteral("Remove the file?");
    const UxGuiItem remove(QStringLiteral("&Remove")), keep(QStringLiteral("&Keep"));
    int result = -1;
    if (kind == QLatin1String("question")) {
        result = UxMessageBox::questionTwoActions(nullptr, text, QString(), remove, keep, name);
    } else if (kind == QLatin1String("withcancel")) {
        result = UxMessageBox::warningTwoActionsCancel(nullptr, text, QString(), remove, keep,
                                                       UxStandardGuiItem::cancel(), name);
    } else if (kind == QLatin1String("continue")) {
        result = UxMessageBox::warningContinueCancel(nullptr, text, QString(), UxStandardGuiItem::cont(),
                                                     UxStandardGuiItem::cancel(), name);
    } else if (kind == QLatin1String("information")) {
        UxMessageBox::information(nullptr, text, QString(), name);
        result = UxMessageBox::Ok;
    } else {
        return 2;
    }
    std::printf("shown=%d result=%d\n", ModalAnswer::wasAnswered() ? 1 : 0, result);
    return 0;
}
