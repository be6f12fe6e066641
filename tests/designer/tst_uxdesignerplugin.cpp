// The Designer plug-in as Designer and QUiLoader use it: every listed widget offered with its
// group, header, icon and tool tip, a form with all of them loaded with the properties set, and
// the page widget's pages edited through its container extension.
#include "allwidgets_expected.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QPluginLoader>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QUiLoader>
#include <QtDesigner/QDesignerContainerExtension>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QExtensionManager>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <memory>

using namespace Qt::StringLiterals;

// The plug-in is loaded once and its widgets are kept in a table that two of the tests read. The
// loader test ignores the table and has QUiLoader find the plug-in by its folder.
class TestUxDesignerPlugin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void pluginOffersEveryListedWidget();
    void loaderBuildsTheFormWithPropertiesAndChildren();
    void pageWidgetPagesAreEditedThroughTheContainerExtension();

private:
    // Keyed by the name each widget reports. The pointers are borrowed from the plug-in and must
    // not be deleted here.
    QHash<QString, QDesignerCustomWidgetInterface *> offered;
    // The folder comes from a build definition and is joined with the file name as adjacent string
    // literals, so the definition has to be a quoted string.
    QPluginLoader plugin{QStringLiteral(TANDRIL_DESIGNER_PLUGIN_DIR "/libtandrildesigner.so")};
};

void TestUxDesignerPlugin::initTestCase()
{
    // Loaded in a step of its own so that a failure shows the loader's error text. When this
    // function fails, QtTest does not run the test functions.
    QVERIFY2(plugin.load(), qPrintable(plugin.errorString()));
    auto *collection = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(plugin.instance());
    QVERIFY(collection);
    const QList<QDesignerCustomWidgetInterface *> widgets = collection->customWidgets();
    // A second widget with the same name would replace the first in the table.
    for (QDesignerCustomWidgetInterface *widget : widgets)
        offered.insert(widget->name(), widget);
}

void TestUxDesignerPlugin::init()
{
    // The pattern matches every message, so any warning fails the test. QtTest drops the setting
    // after each test function, which is why it is made here and not once at the start.
    QTest::failOnWarning(QRegularExpression(u".*"_s));
}

void TestUxDesignerPlugin::cleanup()
{
    // Checked at once, without waiting, so each test has to have destroyed its widgets by the time
    // it returns.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestUxDesignerPlugin::pluginOffersEveryListedWidget()
{
    // With distinct expected names, equal sizes together with the lookups below also rule out a
    // widget that is offered but not expected.
    QCOMPARE(offered.size(), qsizetype(expectedWidgets.size()));
    for (const ExpectedWidget &expected : expectedWidgets) {
        const QString name = QLatin1String(expected.className);
        QDesignerCustomWidgetInterface *widget = offered.value(name);
        QVERIFY2(widget, expected.className);
        QCOMPARE(widget->group(), u"Tandril"_s);
        QCOMPARE(widget->includeFile(), QLatin1String(expected.header));
        QVERIFY2(!widget->icon().isNull(), expected.className);
        // The tool tip is the class comment's first sentence, not a placeholder.
        QVERIFY2(!widget->toolTip().isEmpty() && widget->toolTip() != name, expected.className);
        // A widget counts as a container exactly when the expected form places a child inside it.
        QCOMPARE(widget->isContainer(), expected.childName != nullptr);
        QVERIFY(widget->domXml().contains(u"class=\""_s + name + u'"'));

        // Lives on the stack and owns the created widget, so both are gone before the next round.
        QWidget parent;
        QWidget *created = widget->createWidget(&parent);
        QVERIFY(created);
        QCOMPARE(created->parentWidget(), &parent);
        // Compares the exact class name, so a plain base class standing in for the real widget is
        // noticed.
        QCOMPARE(QLatin1String(created->metaObject()->className()), name);
    }
}

void TestUxDesignerPlugin::loaderBuildsTheFormWithPropertiesAndChildren()
{
    QUiLoader loader;
    // Without the default folders, only the plug-in from the build folder added next can supply
    // the widgets.
    loader.clearPluginPaths();
    loader.addPluginPath(QStringLiteral(TANDRIL_DESIGNER_PLUGIN_DIR));
    const QStringList available = loader.availableWidgets();
    for (const ExpectedWidget &expected : expectedWidgets)
        QVERIFY2(available.contains(QLatin1String(expected.className)), expected.className);

    QFile file(QStringLiteral(TANDRIL_ALLWIDGETS_UI));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Loaded without a parent, so the form belongs to this function and the smart pointer deletes
    // it.
    std::unique_ptr<QWidget> form(loader.load(&file));
    QVERIFY2(form, qPrintable(loader.errorString()));

    for (const ExpectedWidget &expected : expectedWidgets) {
        auto *widget = form->findChild<QWidget *>(QLatin1String(expected.objectName));
        QVERIFY2(widget, expected.objectName);
        QCOMPARE(QLatin1String(widget->metaObject()->className()), QLatin1String(expected.className));
        QCOMPARE(widget->toolTip(), QLatin1String(expected.className) + u" tip"_s);
        // Each text ends in its property's name, so two properties that got swapped are noticed:
        // one called title must hold the sample text, a space and "title".
        for (const char *property : expected.stringProperties) {
            QCOMPARE(widget->property(property).toString(), QLatin1String(sampleText) + u' ' + QLatin1String(property));
        }
        if (expected.childName) {
            auto *child = form->findChild<QLabel *>(QLatin1String(expected.childName));
            QVERIFY2(child, expected.childName);
            // Asks for an ancestor, not the direct parent, because a container may keep its
            // content in an inner widget.
            QVERIFY(widget->isAncestorOf(child));
        }
    }
}

void TestUxDesignerPlugin::pageWidgetPagesAreEditedThroughTheContainerExtension()
{
    QDesignerCustomWidgetInterface *pageWidget = offered.value(u"UxPageWidget"_s);
    if (!pageWidget)
        QSKIP("this build has no page widget");

    // The part of Designer's form editor that extensions are registered with.
    struct FormEditor : QDesignerFormEditorInterface
    {
        // The manager is a child of the form editor and is deleted with it.
        FormEditor() { setExtensionManager(new QExtensionManager(this)); }
    } core;
    // Has to come before the extension is asked for below, since the plug-in learns only here
    // which manager to use.
    pageWidget->initialize(&core);
    QVERIFY(pageWidget->isInitialized());

    std::unique_ptr<QWidget> pages(pageWidget->createWidget(nullptr));
    // The extension is looked up for this one widget and is not deleted by the test.
    auto *container = qt_extension<QDesignerContainerExtension *>(core.extensionManager(), pages.get());
    QVERIFY(container);
    QCOMPARE(container->count(), 0);

    auto *general = new QLabel(u"General settings"_s);
    general->setWindowTitle(u"General"_s);
    auto *network = new QLabel(u"Network settings"_s);
    network->setObjectName(u"network"_s);
    container->addWidget(general);
    // Inserted at the front, so the page added second comes first.
    container->insertWidget(0, network);
    QCOMPARE(container->count(), 2);
    QCOMPARE(container->widget(0), network);
    QCOMPARE(container->widget(1), general);

    container->setCurrentIndex(1);
    QCOMPARE(container->currentIndex(), 1);

    // Designer keeps a removed page's widget for undo.
    QPointer<QWidget> removed = container->widget(0);
    container->remove(0);
    QCOMPARE(container->count(), 1);
    QVERIFY(removed);
    QCOMPARE(container->widget(0), general);
    // Nothing else deletes the page once it is taken out, and cleanup() would find it if it were
    // left as a top-level widget.
    delete removed;
}

QTEST_MAIN(TestUxDesignerPlugin)
#include "tst_uxdesignerplugin.moc"
