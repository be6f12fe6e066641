// Every public widget, built with its default constructor and its own text properties filled in
// as a form would: each control a keyboard user can reach has an accessible name, so that a
// screen reader never announces a silent control.
#include "everywidget_table.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
bool isControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::Table:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::PageTabList:
    case QAccessible::PageTab:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
        return true;
    default:
        return false;
    }
}

void collectSilentControls(QAccessibleInterface *iface, const QString &path, QStringList &silent, int depth = 0)
{
    if (!iface || depth > 30)
        return;
    const QAccessible::State state = iface->state();
    if (state.invisible)
        return;
    const QString here =
        path + u'/' + (iface->object() ? QString::fromLatin1(iface->object()->metaObject()->className()) : u"item"_s);
    if (isControl(iface->role()) && state.focusable && !state.disabled
        && iface->text(QAccessible::Name).trimmed().isEmpty())
        silent.append(here);
    // Cells of item views are named by their models; their number is not bounded.
    if (iface->role() == QAccessible::Table || iface->role() == QAccessible::List || iface->role() == QAccessible::Tree)
        return;
    for (int i = 0; i < iface->childCount(); ++i)
        collectSilentControls(iface->child(i), here, silent, depth + 1);
}

// Every text an assistive tool can read from iface and its descendants.
void collectTexts(QAccessibleInterface *iface, QStringList &texts, int depth = 0)
{
    if (!iface || depth > 30)
        return;
    for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help})
        texts.append(iface->text(t));
    if (QAccessibleTextInterface *text = iface->textInterface())
        texts.append(text->text(0, text->characterCount()));
    if (iface->role() == QAccessible::Table || iface->role() == QAccessible::List || iface->role() == QAccessible::Tree)
        return;
    for (int i = 0; i < iface->childCount(); ++i)
        collectTexts(iface->child(i), texts, depth + 1);
}

QWidget *buildSample(const WidgetFactory &factory, QWidget *window)
{
    QWidget *widget = factory.create(window);
    for (const char *property : factory.stringProperties)
        widget->setProperty(property, QString(u"Sample "_s + QLatin1String(property)));
    widget->resize(600, 440);
    return widget;
}
}

class TestUxAccessibilityEveryWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(u"^(?!This plugin does not support propagateSizeHints).*"_s));
    }
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }
    void everyReachableControlHasAName_data();
    void everyReachableControlHasAName();
    void noSecretInAnyAccessibleText_data() { everyReachableControlHasAName_data(); }
    void noSecretInAnyAccessibleText();
};

void TestUxAccessibilityEveryWidget::everyReachableControlHasAName_data()
{
    QTest::addColumn<int>("index");
    if (everyWidget.empty())
        QSKIP("no widgets in this build");
    for (size_t i = 0; i < everyWidget.size(); ++i)
        QTest::newRow(everyWidget[i].className) << int(i);
}

void TestUxAccessibilityEveryWidget::everyReachableControlHasAName()
{
    QFETCH(int, index);
    QWidget window;
    window.resize(640, 480);
    QWidget *widget = buildSample(everyWidget[size_t(index)], &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(iface && iface->isValid());
    QStringList silent;
    collectSilentControls(iface, QString(), silent);
    QVERIFY2(silent.isEmpty(), qPrintable(u"controls without a name: "_s + silent.join(u", "_s)));
}

// What is typed into a line edit that hides its text (a password) never shows in an accessible
// name, description, value or text, of the line edit or of anything around it.
void TestUxAccessibilityEveryWidget::noSecretInAnyAccessibleText()
{
    QFETCH(int, index);
    QWidget window;
    window.resize(640, 480);
    QWidget *widget = buildSample(everyWidget[size_t(index)], &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QString secret = u"h1dden-Secr3t"_s;
    int hidden = 0;
    const QList<QLineEdit *> edits = widget->findChildren<QLineEdit *>();
    for (QLineEdit *edit : edits) {
        if (edit->echoMode() == QLineEdit::Normal)
            continue;
        edit->setText(secret);
        ++hidden;
    }
    if (hidden == 0)
        QSKIP("no line edit that hides its text");

    QStringList texts;
    collectTexts(QAccessible::queryAccessibleInterface(widget), texts);
    for (const QString &text : std::as_const(texts))
        QVERIFY2(!text.contains(secret), qPrintable(u"the secret is readable in: "_s + text));
}

QTEST_MAIN(TestUxAccessibilityEveryWidget)
#include "tst_uxaccessibility_everywidget.moc"
