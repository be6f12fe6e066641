#include "uxcharselectaccessible.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

void uxNameCharSelectControls(QWidget *selector)
{
    struct Text
    {
        const char *source;
        const char *comment;
    };
    struct Name
    {
        const char *objectName;
        Text text;
    };
    static const Name names[] = {
        {"searchLine", QT_TRANSLATE_NOOP3("UxCharSelect", "Search characters", "@info:accessible")},
        {"sectionCombo", QT_TRANSLATE_NOOP3("UxCharSelect", "Category", "@info:accessible")},
        {"blockCombo", QT_TRANSLATE_NOOP3("UxCharSelect", "Unicode block", "@info:accessible")},
        {"fontCombo", QT_TRANSLATE_NOOP3("UxCharSelect", "Font", "@info:accessible")},
        {"fontSizeSpinBox", QT_TRANSLATE_NOOP3("UxCharSelect", "Font size", "@info:accessible")},
        {"characterTable", QT_TRANSLATE_NOOP3("UxCharSelect", "Characters", "@info:accessible")},
        {"detailBrowser", QT_TRANSLATE_NOOP3("UxCharSelect", "Character details", "@info:accessible")},
    };
    for (const Name &name : names) {
        auto *child = selector->findChild<QWidget *>(QLatin1String(name.objectName));
        if (!child)
            continue;
        const QString text = QCoreApplication::translate("UxCharSelect", name.text.source, name.text.comment);
        child->setAccessibleName(text);
        auto *combo = qobject_cast<QComboBox *>(child);
        // An editable combo's line edit is a control of its own.
        if (combo && combo->lineEdit())
            combo->lineEdit()->setAccessibleName(text);
        // On Linux Qt names a combo box by its current item and tells screen readers its label
        // through a label relation, which needs a buddy label. The row has no room for visible
        // labels: the label stays hidden and only serves the relation.
        if (combo) {
            auto *label = new QLabel(text, selector);
            label->setObjectName(QLatin1String(name.objectName) + QLatin1String("Label"));
            label->setBuddy(combo);
            label->hide();
        }
    }
}
