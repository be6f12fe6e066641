/*
 * Tests the description of a button or action (text, icon, tool tip, help text, enabled state) and
 * the ready-made descriptions chosen by an enumeration. Data tables carry many of the
 * expectations: a row for a standard item gives its enumerator, and the test function builds the
 * item and compares its parts. Other tests cover copying, dressing a QPushButton, swapping the
 * arrows in right-to-left layouts, and translation at the time an item is built. Layout direction
 * and installed translators are application-wide state, so the former is reset in cleanup() and
 * the latter removed by the test itself.
 */
#include <UxGuiItem>
#include <UxStandardGuiItem>

#include <testicontheme.h>

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

class TestUxGuiItem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Icons are looked up by name and compared through QIcon::name(), and one must not be null, so
    // the theme has to be in place before the first test.
    void initTestCase() { TestIconTheme::install(); }
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }
    void cleanup()
    {
        // The direction is global, and backAndForwardFollowLayoutDirection() leaves it at
        // right-to-left; resetting it here also works when that test stops at a failed comparison.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void plainText_data();
    void plainText();
    void defaultItemIsEmptyAndEnabled();
    void iconNameAndIconObjectExcludeEachOther();
    void copiesAreIndependent();
    void assignDressesButtonButKeepsEnabledState();
    void standardItems_data();
    void standardItems();
    void outOfRangeStandardItemsAreEmpty_data();
    void outOfRangeStandardItemsAreEmpty();
    void backAndForwardFollowLayoutDirection();
    void standardItemTextsAreTranslatedInTheirContext();
};

void TestUxGuiItem::plainText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plain");
    // Read from the left: && gives one &, the & before Q is dropped and Q kept, and the & at the
    // end has nothing after it and vanishes, which leaves "Save & Quit".
    QTest::newRow("markers and escapes") << QStringLiteral("Save && &Quit&") << QStringLiteral("Save & Quit");
    QTest::newRow("lone marker") << QStringLiteral("&") << QString();
    QTest::newRow("three markers") << QStringLiteral("&&&") << QStringLiteral("&");
    QTest::newRow("no markers") << QStringLiteral("Plain") << QStringLiteral("Plain");
    // Only the marker goes; the brackets and the letter stay, so (&F) becomes (F).
    QTest::newRow("cjk mark is kept") << QStringLiteral("\u6587\u4EF6(&F)") << QStringLiteral("\u6587\u4EF6(F)");
    // The character after the marker takes two UTF-16 units, and both have to survive.
    QTest::newRow("surrogate pair") << QStringLiteral("&\U0001F600") << QStringLiteral("\U0001F600");
    // An unpaired high surrogate is invalid UTF-16 but must pass through unchanged, while the &
    // after it is still removed.
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + u'&' << QString(QChar(0xD800));
}

void TestUxGuiItem::plainText()
{
    QFETCH(QString, text);
    QFETCH(QString, plain);
    UxGuiItem item(text);
    QCOMPARE(item.plainText(), plain);
}

void TestUxGuiItem::defaultItemIsEmptyAndEnabled()
{
    const UxGuiItem item;
    QVERIFY(item.text().isEmpty());
    QVERIFY(item.plainText().isEmpty());
    QVERIFY(item.toolTip().isEmpty());
    QVERIFY(item.whatsThis().isEmpty());
    QVERIFY(item.isEnabled());
    QVERIFY(!item.hasIcon());
    QVERIFY(item.icon().isNull());

    // An empty icon name counts as no icon, the same as in a default item.
    const UxGuiItem noIcon(QStringLiteral("&Text"), QString());
    QVERIFY(!noIcon.hasIcon());
    QVERIFY(noIcon.icon().isNull());
}

void TestUxGuiItem::iconNameAndIconObjectExcludeEachOther()
{
    QPixmap red(16, 16);
    red.fill(Qt::red);
    const QIcon object(red);

    UxGuiItem item(QStringLiteral("Go"), QStringLiteral("go-next"));
    QVERIFY(item.hasIcon());
    QCOMPARE(item.iconName(), QStringLiteral("go-next"));
    QCOMPARE(item.icon().name(), QStringLiteral("go-next"));
    QVERIFY(!item.icon().isNull());

    item.setIcon(object);
    // Setting an object has to drop the name; a name left behind would make it unclear which of
    // the two icon() should return. isNull() is stricter than isEmpty() here.
    QVERIFY(item.iconName().isNull());
    QVERIFY(item.hasIcon());
    // Equal cache keys mean that the same icon data is handed back, not a lookalike.
    QCOMPARE(item.icon().cacheKey(), object.cacheKey());

    item.setIconName(QStringLiteral("go-previous"));
    QCOMPARE(item.icon().name(), QStringLiteral("go-previous"));
    QVERIFY(item.icon().cacheKey() != object.cacheKey());

    // An empty name leaves no icon at all, not even the earlier object.
    item.setIcon(object);
    item.setIconName(QString());
    QVERIFY(!item.hasIcon());
    QVERIFY(item.icon().isNull());

    // A null object is treated like an empty name, so hasIcon() does not merely record that a
    // setter was called.
    item.setIcon(QIcon());
    QVERIFY(!item.hasIcon());

    const UxGuiItem built(QStringLiteral("Object"), object, QStringLiteral("tip"), QStringLiteral("what"));
    QVERIFY(built.hasIcon());
    QVERIFY(built.iconName().isNull());
    QCOMPARE(built.toolTip(), QStringLiteral("tip"));
    QCOMPARE(built.whatsThis(), QStringLiteral("what"));
}

void TestUxGuiItem::copiesAreIndependent()
{
    UxGuiItem original(QStringLiteral("&Original"), QStringLiteral("dialog-ok"), QStringLiteral("tip"));
    // Copy construction and assignment are checked separately, since either could leave later
    // changes shared with the original.
    UxGuiItem copy = original;
    UxGuiItem assigned;
    assigned = original;

    original.setText(QStringLiteral("&Changed"));
    original.setIconName(QStringLiteral("go-next"));
    original.setToolTip(QStringLiteral("other"));
    original.setWhatsThis(QStringLiteral("help"));
    original.setEnabled(false);

    for (const UxGuiItem &item : {copy, assigned}) {
        QCOMPARE(item.text(), QStringLiteral("&Original"));
        QCOMPARE(item.iconName(), QStringLiteral("dialog-ok"));
        QCOMPARE(item.toolTip(), QStringLiteral("tip"));
        QVERIFY(item.whatsThis().isEmpty());
        QVERIFY(item.isEnabled());
    }
    // The other direction: writing to a copy must reach neither the original nor the other copy.
    copy.setText(QStringLiteral("&Copy"));
    QCOMPARE(original.text(), QStringLiteral("&Changed"));
    QCOMPARE(assigned.text(), QStringLiteral("&Original"));
}

void TestUxGuiItem::assignDressesButtonButKeepsEnabledState()
{
    UxGuiItem item(QStringLiteral("&Apply"), QStringLiteral("dialog-ok"), QStringLiteral("Apply it"),
                   QStringLiteral("Applies"));
    // The item is disabled on purpose: the button below is enabled by default and has to stay so,
    // which shows that assign() leaves this state to the caller.
    item.setEnabled(false);
    QPushButton button;
    UxGuiItem::assign(&button, item);
    QCOMPARE(button.text(), QStringLiteral("&Apply"));
    QCOMPARE(button.toolTip(), QStringLiteral("Apply it"));
    QCOMPARE(button.whatsThis(), QStringLiteral("Applies"));
    QCOMPARE(button.icon().name(), QStringLiteral("dialog-ok"));
    QVERIFY(button.isEnabled());

    // Cancel has no tool tip, so the old "Apply it" must be cleared; skipping empty fields would
    // leave a wrong hint on a reused button.
    UxStandardGuiItem::assign(&button, UxStandardGuiItem::Cancel);
    QCOMPARE(button.text(), QStringLiteral("&Cancel"));
    QVERIFY(button.toolTip().isEmpty());

    UxGuiItem::assign(nullptr, item); // ignored
}

void TestUxGuiItem::standardItems_data()
{
    // The enumerator travels as int, and standardItems() casts it back to StandardItem. The name
    // column holds what standardItem() returns, and the plain literals in the rows are converted
    // to QString to match the column type.
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("iconName");
    QTest::addColumn<QString>("toolTip");

    using namespace UxStandardGuiItem;
    QTest::newRow("ok") << int(Ok) << "ok"
                        << "&OK"
                        << "dialog-ok"
                        << "";
    QTest::newRow("cancel") << int(Cancel) << "cancel"
                            << "&Cancel"
                            << "dialog-cancel"
                            << "";
    QTest::newRow("discard") << int(Discard) << "discard"
                             << "&Discard"
                             << "edit-delete"
                             << "Discard changes";
    QTest::newRow("save") << int(Save) << "save"
                          << "&Save"
                          << "document-save"
                          << "Save data";
    // An empty icon name in a row also states that hasIcon() must be false.
    QTest::newRow("dontSave") << int(DontSave) << "dontSave"
                              << "&Do Not Save"
                              << ""
                              << "Do not save data";
    QTest::newRow("saveAs") << int(SaveAs) << "saveAs"
                            << "Save &As\u2026"
                            << "document-save-as"
                            << "Save file with another name";
    QTest::newRow("apply") << int(Apply) << "apply"
                           << "&Apply"
                           << "dialog-ok-apply"
                           << "Apply changes";
    // Clear has an empty name although its item is complete; Reset further down is the same, so an
    // empty name alone does not mean that an item is missing.
    QTest::newRow("clear") << int(Clear) << ""
                           << "C&lear"
                           << "edit-clear"
                           << "Clear input";
    QTest::newRow("help") << int(Help) << "help"
                          << "&Help"
                          << "help-contents"
                          << "Show help";
    QTest::newRow("defaults") << int(Defaults) << "defaults"
                              << "&Defaults"
                              << "document-revert"
                              << "Reset all items to their default values";
    QTest::newRow("close") << int(Close) << "close"
                           << "&Close"
                           << "window-close"
                           << "Close the current window or document";
    // These arrows are the left-to-right ones; guiItem() is given no direction, and a later test
    // shows that Back keeps go-previous under right-to-left too.
    QTest::newRow("back") << int(Back) << "back"
                          << "&Back"
                          << "go-previous"
                          << "Go back one step";
    QTest::newRow("forward") << int(Forward) << "forward"
                             << "&Forward"
                             << "go-next"
                             << "Go forward one step";
    QTest::newRow("print") << int(Print) << "print"
                           << "&Print\u2026"
                           << "document-print"
                           << "Opens the print dialog to print the current document";
    QTest::newRow("continue") << int(Continue) << "continue"
                              << "C&ontinue"
                              << "arrow-right"
                              << "Continue operation";
    QTest::newRow("open") << int(Open) << "open"
                          << "&Open\u2026"
                          << "document-open"
                          << "Open file";
    QTest::newRow("quit") << int(Quit) << "quit"
                          << "&Quit"
                          << "application-exit"
                          << "Quit application";
    QTest::newRow("adminMode") << int(AdminMode) << "adminMode"
                               << "Administrator &Mode\u2026"
                               << ""
                               << "Enter Administrator Mode";
    QTest::newRow("reset") << int(Reset) << ""
                           << "&Reset"
                           << "edit-undo"
                           << "Reset configuration";
    QTest::newRow("delete") << int(Delete) << "delete"
                            << "&Delete"
                            << "edit-delete"
                            << "Delete item(s)";
    QTest::newRow("insert") << int(Insert) << "insert"
                            << "&Insert"
                            << ""
                            << "";
    QTest::newRow("configure") << int(Configure) << "configure"
                               << "Confi&gure\u2026"
                               << "configure"
                               << "";
    QTest::newRow("find") << int(Find) << "find"
                          << "&Find"
                          << "edit-find"
                          << "";
    QTest::newRow("stop") << int(Stop) << "stop"
                          << "Stop"
                          << "process-stop"
                          << "";
    QTest::newRow("add") << int(Add) << "add"
                         << "Add"
                         << "list-add"
                         << "";
    QTest::newRow("remove") << int(Remove) << "remove"
                            << "Remove"
                            << "list-remove"
                            << "";
    QTest::newRow("test") << int(Test) << "test"
                          << "Test"
                          << ""
                          << "";
    QTest::newRow("properties") << int(Properties) << "properties"
                                << "Properties"
                                << "document-properties"
                                << "";
    QTest::newRow("overwrite") << int(Overwrite) << "overwrite"
                               << "&Overwrite"
                               << "document-replace"
                               << "";
    QTest::newRow("closeWindow") << int(CloseWindow) << "closeWindow"
                                 << "&Close Window"
                                 << "window-close"
                                 << "Close the current window.";
    QTest::newRow("closeDocument") << int(CloseDocument) << "closeDocument"
                                   << "&Close Document"
                                   << "document-close"
                                   << "Close the current document.";
}

void TestUxGuiItem::standardItems()
{
    QFETCH(int, which);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, iconName);
    QFETCH(QString, toolTip);

    const auto standard = UxStandardGuiItem::StandardItem(which);
    const UxGuiItem item = UxStandardGuiItem::guiItem(standard);
    QCOMPARE(UxStandardGuiItem::standardItem(standard), name);
    QCOMPARE(item.text(), text);
    QCOMPARE(item.iconName(), iconName);
    // Ties the two accessors together: an item without an icon name may not report an icon, and
    // one with a name must.
    QCOMPARE(item.hasIcon(), !iconName.isEmpty());
    QCOMPARE(item.toolTip(), toolTip);
    QVERIFY(item.isEnabled());
}

void TestUxGuiItem::outOfRangeStandardItemsAreEmpty_data()
{
    QTest::addColumn<int>("which");
    // None and numbers outside the enumeration are handled alike. 0x7fffffff is the largest 32-bit
    // int, so adding one to it before a range check would overflow.
    QTest::newRow("None") << 0;
    QTest::newRow("32") << 32;
    QTest::newRow("-1") << -1;
    QTest::newRow("huge") << 0x7fffffff;
}

void TestUxGuiItem::outOfRangeStandardItemsAreEmpty()
{
    QFETCH(int, which);
    const auto standard = UxStandardGuiItem::StandardItem(which);
    const UxGuiItem item = UxStandardGuiItem::guiItem(standard);
    QVERIFY(item.text().isEmpty());
    QVERIFY(!item.hasIcon());
    QVERIFY(item.isEnabled());
    QVERIFY(UxStandardGuiItem::standardItem(standard).isEmpty());
    // The button starts with a text, so an empty one afterwards shows that assign() wrote the
    // empty item instead of returning early.
    QPushButton button(QStringLiteral("before"));
    UxStandardGuiItem::assign(&button, standard);
    QVERIFY(button.text().isEmpty());
}

void TestUxGuiItem::backAndForwardFollowLayoutDirection()
{
    const auto whatsThisOfApply = UxStandardGuiItem::apply().whatsThis();
    QVERIFY(whatsThisOfApply.contains(QLatin1String("</b>, the settings will be handed over to the program, but the "
                                                    "dialog will not be closed.\nUse this")));

    auto pair = UxStandardGuiItem::backAndForward();
    QCOMPARE(pair.first.iconName(), QStringLiteral("go-previous"));
    QCOMPARE(pair.second.iconName(), QStringLiteral("go-next"));

    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // The pair already held does not follow the change, so it has to be requested again; only the
    // icons trade places, while text and tool tip stay with Back.
    pair = UxStandardGuiItem::backAndForward();
    QCOMPARE(pair.first.iconName(), QStringLiteral("go-next"));
    QCOMPARE(pair.second.iconName(), QStringLiteral("go-previous"));
    QCOMPARE(pair.first.text(), QStringLiteral("&Back"));
    QCOMPARE(pair.first.toolTip(), QStringLiteral("Go back one step"));
    // Still right-to-left here: guiItem() and IgnoreLayoutDirection keep go-previous for Back,
    // while FollowLayoutDirection gives Forward that same arrow.
    QCOMPARE(UxStandardGuiItem::guiItem(UxStandardGuiItem::Back).iconName(), QStringLiteral("go-previous"));
    QCOMPARE(UxStandardGuiItem::back(UxStandardGuiItem::IgnoreLayoutDirection).iconName(),
             QStringLiteral("go-previous"));
    QCOMPARE(UxStandardGuiItem::forward(UxStandardGuiItem::FollowLayoutDirection).iconName(),
             QStringLiteral("go-previous"));
}

// A translator installed after the items are first built changes the next items built: the
// texts are looked up on every call, in the context and with the disambiguation translators use.
class FixedTranslator : public QTranslator
{
public:
    // A null string means "not translated"; Qt then asks the next translator and finally falls
    // back to the source text. That is how cancel() keeps &Cancel below.
    QString translate(const char *context, const char *source, const char *disambiguation, int) const override
    {
        if (qstrcmp(context, "UxStandardGuiItem") != 0)
            return QString();
        // qstrcmp() accepts null, so a lookup without disambiguation just fails to match here.
        if (qstrcmp(source, "&Help") == 0 && qstrcmp(disambiguation, "show help") == 0)
            return QStringLiteral("&Hilfe");
        if (qstrcmp(source, "&Insert") == 0 && qstrcmp(disambiguation, "Verb") == 0)
            return QStringLiteral("&Einf\u00FCgen");
        // Matches only a lookup with a null disambiguation; an item that passed any text along,
        // even an empty one, would stay &OK.
        if (qstrcmp(source, "&OK") == 0 && !disambiguation)
            return QStringLiteral("&Gut");
        return QString();
    }
    // The base class reports empty while no catalogue is loaded, and installTranslator() sends
    // LanguageChange only for a translator that is not empty.
    bool isEmpty() const override { return false; }
};

void TestUxGuiItem::standardItemTextsAreTranslatedInTheirContext()
{
    // Built once before the translator exists, so a text cached on first use would show up as
    // &Help after the installation.
    QCOMPARE(UxStandardGuiItem::help().text(), QStringLiteral("&Help"));
    FixedTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QCOMPARE(UxStandardGuiItem::help().text(), QStringLiteral("&Hilfe"));
    QCOMPARE(UxStandardGuiItem::insert().text(), QStringLiteral("&Einf\u00FCgen"));
    QCOMPARE(UxStandardGuiItem::ok().text(), QStringLiteral("&Gut"));
    QCOMPARE(UxStandardGuiItem::cancel().text(), QStringLiteral("&Cancel"));
    // The translator is a local object, and later lookups must not reach it; the last check shows
    // that the source text returns.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(UxStandardGuiItem::ok().text(), QStringLiteral("&OK"));
}

// Creates the QApplication that the QPushButton and QPixmap objects above need.
QTEST_MAIN(TestUxGuiItem)
#include "tst_uxguiitem.moc"
