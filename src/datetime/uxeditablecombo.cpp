#include "uxeditablecombo.h"

#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>

namespace
{
// Installs the combo box's completer on the first event that can use it, then leaves.
class LazyComboCompleter : public QObject
{
public:
    LazyComboCompleter(QComboBox *combo, QLineEdit *edit)
        : QObject(edit)
        , m_combo(combo)
        , m_edit(edit)
    {
        combo->installEventFilter(this);
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::InputMethod:
            install();
            break;
        default:
            break;
        }
        return QObject::eventFilter(object, event);
    }

private:
    void install()
    {
        m_combo->removeEventFilter(this);
        m_edit->removeEventFilter(this);
        // Someone may have replaced the line edit or given it a completer in the meantime.
        if (m_combo->lineEdit() == m_edit && !m_edit->completer()) {
            auto *completer = new QCompleter(m_combo->model(), m_edit);
            completer->setCaseSensitivity(Qt::CaseInsensitive);
            completer->setCompletionMode(QCompleter::InlineCompletion);
            completer->setCompletionColumn(m_combo->modelColumn());
            m_combo->setCompleter(completer);
        }
        deleteLater();
    }

    QComboBox *const m_combo;
    QLineEdit *const m_edit;
};

// QComboBox::setLineEdit makes its default completer for a line edit that has none; this
// model-less stand-in, shared by every box, is held by the line edit only during that call.
QCompleter *standInCompleter()
{
    static QPointer<QCompleter> completer;
    if (!completer)
        completer = new QCompleter(QCoreApplication::instance());
    return completer;
}
}

void uxMakeComboEditable(QComboBox *combo)
{
    if (combo->isEditable())
        return;
    auto *edit = new QLineEdit(combo);
    edit->setPalette(combo->palette());
    edit->setCompleter(standInCompleter());
    combo->setLineEdit(edit);
    edit->setCompleter(nullptr);
    new LazyComboCompleter(combo, edit);
}
