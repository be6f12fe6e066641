#pragma once

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QDialog;
class QDialogButtonBox;

namespace UxMessageBox
{
// Ends the dialog with the standard button that was clicked (QDialogButtonBox::StandardButton
// value as result code). Other buttons leave the dialog open. Child of the dialog.
class DialogButtonsHelper : public QObject
{
    Q_OBJECT
public:
    DialogButtonsHelper(QDialog *dialog, QDialogButtonBox *buttons);

public Q_SLOTS:
    void onButtonClicked(QAbstractButton *button);

private:
    QPointer<QDialog> m_dialog;
    QPointer<QDialogButtonBox> m_buttons;
};
}
