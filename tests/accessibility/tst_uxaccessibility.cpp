// What a screen reader gets from the library's widgets, asked in process the way Qt's platform
// bridges ask: roles, names, descriptions, states, actions, and the events sent on changes.
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include <cstdio>
#include <unistd.h>
#include <vector>

#ifdef TANDRIL_HAS_DISPLAY
#include <UxSqueezedTextLabel>
#include <UxTitleWidget>
#endif
#ifdef TANDRIL_HAS_LAYOUT
#include <UxCollapsibleGroupBox>
#endif
#ifdef TANDRIL_HAS_MESSAGES
#include <UxMessageWidget>
#endif
#ifdef TANDRIL_HAS_CHARSELECT
#include <UxCharSelect>
#endif
#ifdef TANDRIL_HAS_PAGES
#include <UxPageWidget>
#include <UxPageWidgetItem>
#endif

using namespace Qt::StringLiterals;

namespace
{
// The events assistive tools would have been sent, by object and type.
struct EventLog
{
    // One accessibility event, copied out of the QAccessibleEvent because that object is only good
    // for the duration of the handler call.
    struct Entry
    {
        // Compared by address only and never dereferenced, so an entry may outlive the widget it
        // names.
        QObject *object;
        QAccessible::Event type;
        // A mask of the states that changed, not their new values. It stays all clear for events
        // other than StateChanged.
        QAccessible::State changed;
    };
    // In order of arrival, growing until a test or init() clears it.
    QList<Entry> entries;

    // Tells whether at least one such event came since the last clear. It gives neither count nor
    // order, so a test that wants to tie an event to one step clears the entries just before that
    // step.
    bool has(QObject *object, QAccessible::Event type) const
    {
        return std::any_of(entries.cbegin(), entries.cend(),
                           [&](const Entry &e) { return e.object == object && e.type == type; });
    }
};

// Qt takes a plain function as update handler, which has no object to work on, so recordEvent()
// finds the test's log through this pointer. It is null until initTestCase() sets it, and events
// before that are dropped.
EventLog *eventLog = nullptr;

void recordEvent(QAccessibleEvent *event)
{
    if (!eventLog)
        return;
    QAccessible::State changed;
    // Only an event of this type is a QAccessibleStateChangeEvent; the cast would be invalid for
    // the others.
    if (event->type() == QAccessible::StateChanged)
        changed = static_cast<QAccessibleStateChangeEvent *>(event)->changedStates();
    eventLog->entries.append({event->object(), event->type(), changed});
}

// Returns a usable interface or ends the whole program: a helper with a return value cannot use
// QVERIFY, which leaves with a bare return. Qt owns the interface, so callers must not delete it.
QAccessibleInterface *accessible(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    if (!iface || !iface->isValid())
        qFatal("no valid accessible interface for %s", object->metaObject()->className());
    return iface;
}

// Every interface below root, depth first.
void collect(QAccessibleInterface *root, QList<QAccessibleInterface *> &out)
{
    for (int i = 0; i < root->childCount(); ++i) {
        // A null child is skipped, so the collected list holds no null pointers.
        if (QAccessibleInterface *child = root->child(i)) {
            out.append(child);
            // The child is appended before its own descendants, so the list runs parent first,
            // then its subtree, then the next sibling.
            collect(child, out);
        }
    }
}

// Gives the first descendant in depth-first order whose role and name both match exactly, or null.
// The root itself is not considered, and markup or mnemonic ampersands left in a name would
// prevent a match.
QAccessibleInterface *findByName(QAccessibleInterface *root, const QString &name, QAccessible::Role role)
{
    QList<QAccessibleInterface *> all;
    collect(root, all);
    for (QAccessibleInterface *iface : std::as_const(all)) {
        if (iface->role() == role && iface->text(QAccessible::Name) == name)
            return iface;
    }
    return nullptr;
}
}

// Qt Test calls the private slots: initTestCase() once, then init(), a test and cleanup() for each
// test or data row. A slot ending in _data supplies the rows for the slot of the same name without
// the suffix. The tests share only the event log.
class TestUxAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

#ifdef TANDRIL_HAS_DISPLAY
    void squeezedLabelIsNamedByItsFullText();
    void titleWidgetIsAHeadingWithCommentAsDescription();
#endif
#ifdef TANDRIL_HAS_LAYOUT
    void collapsibleBoxHeaderIsAnExpandableButton();
    void collapsibleBoxAnnouncesStateChanges();
#endif
#ifdef TANDRIL_HAS_MESSAGES
    void messageWidgetIsAnAlertWithNamedButtons_data();
    void messageWidgetIsAnAlertWithNamedButtons();
    void messageWidgetAnnouncesItselfAndTextChanges();
#endif
#ifdef TANDRIL_HAS_CHARSELECT
    void charSelectCellsSayCharacterAndName_data();
    void charSelectCellsSayCharacterAndName();
    void charSelectControlsAreLabelled_data();
    void charSelectControlsAreLabelled();
#endif
#ifdef TANDRIL_HAS_PAGES
    void pageNavigationEntriesAreNamedAndSelected_data();
    void pageNavigationEntriesAreNamedAndSelected();
#endif

private:
    // Filled by recordEvent() through the eventLog pointer, not by the tests themselves.
    EventLog log;
};

void TestUxAccessibility::initTestCase()
{
    // Events reach the update handler only while the platform's accessibility bridge is on: the
    // test runs with an AT-SPI bus and QT_LINUX_ACCESSIBILITY_ALWAYS_ON.
    QTRY_VERIFY2(QAccessible::isActive(), "no active accessibility bridge");
    // From here on Qt hands its accessibility updates to recordEvent(). They are recorded only
    // once the next line has set the log.
    QAccessible::installUpdateHandler(recordEvent);
    eventLog = &log;
}

// Runs before each test and each data row. The warning filter is set here because Qt Test drops it
// after every test function; its negative lookahead lets through only messages that begin with the
// quoted text, and any other warning fails the test.
void TestUxAccessibility::init()
{
    // Top-level windows of the test platform warn about size hints they cannot pass on.
    QTest::failOnWarning(QRegularExpression(u"^(?!This plugin does not support propagateSizeHints).*"_s));
    // A new widget can get the address of one already destroyed, so entries left from an earlier
    // test could match the wrong object.
    log.entries.clear();
}

void TestUxAccessibility::cleanup()
{
    // Widgets on a test's stack are gone by now, so a top-level widget still listed here was left
    // behind by the test or by the widget under test.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

#ifdef TANDRIL_HAS_DISPLAY
void TestUxAccessibility::squeezedLabelIsNamedByItsFullText()
{
    const QString full = u"A rather long status line that cannot fit into the narrow label it is shown in"_s;
    QWidget window;
    auto *label = new UxSqueezedTextLabel(full, &window);
    // Far narrower than the text needs, which forces the label to shorten what it shows.
    label->setFixedWidth(80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // This and the next check establish that the displayed text really differs from the full one;
    // otherwise the name check below would prove nothing.
    QVERIFY(label->isSqueezed());
    QVERIFY(label->text() != full);

    QAccessibleInterface *iface = accessible(label);
    QCOMPARE(iface->role(), QAccessible::StaticText);
    QCOMPARE(iface->text(QAccessible::Name), full);
    // The tool tip holds the same full text; it is not read a second time.
    QCOMPARE(label->toolTip(), full);
    QCOMPARE(iface->text(QAccessible::Description), QString());

    // An explicit accessible name takes precedence over the label's text, and the interface
    // obtained earlier reports it without being queried again.
    label->setAccessibleName(u"Status"_s);
    QCOMPARE(iface->text(QAccessible::Name), u"Status"_s);
}

void TestUxAccessibility::titleWidgetIsAHeadingWithCommentAsDescription()
{
    UxTitleWidget title;
    title.setText(u"Network"_s);
    title.setComment(u"Proxy and <b>connection</b> settings"_s, UxTitleWidget::InfoKind);

    QAccessibleInterface *iface = accessible(&title);
    QCOMPARE(iface->role(), QAccessible::Heading);
    QCOMPARE(iface->text(QAccessible::Name), u"Network"_s);
    QCOMPARE(iface->text(QAccessible::Description), u"Proxy and connection settings"_s);
    // The window is never shown: setting the text and the comment must send these events even on a
    // hidden widget.
    QVERIFY(log.has(&title, QAccessible::NameChanged));
    QVERIFY(log.has(&title, QAccessible::DescriptionChanged));

    // Drops the NameChanged of the first setText(), which would otherwise satisfy the check below.
    log.entries.clear();
    title.setText(u"<i>Proxy</i>"_s);
    QCOMPARE(iface->text(QAccessible::Name), u"Proxy"_s);
    QVERIFY(log.has(&title, QAccessible::NameChanged));
}
#endif

#ifdef TANDRIL_HAS_LAYOUT
void TestUxAccessibility::collapsibleBoxHeaderIsAnExpandableButton()
{
    QWidget window;
    auto *box = new UxCollapsibleGroupBox(&window);
    // The ampersand marks the mnemonic. It must vanish from the name, giving "Details", and
    // reappear as the key binding Alt+D checked below.
    box->setTitle(u"&Details"_s);
    auto *edit = new QLineEdit(box);
    edit->setAccessibleName(u"Remark"_s);

    QAccessibleInterface *iface = accessible(box);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), u"Details"_s);
    QVERIFY(iface->state().expandable);
    // A new box starts collapsed. Both flags are checked here and after toggling, since they are
    // separate bits that must stay opposite.
    QVERIFY(iface->state().collapsed);
    QVERIFY(!iface->state().expanded);
    // The contents stay reachable below the header.
    QVERIFY(findByName(iface, u"Remark"_s, QAccessible::EditableText));

    QAccessibleActionInterface *actions = iface->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::toggleAction()), QStringList{u"Alt+D"_s});

    // Toggle opens the box and the press below closes it again, so both actions flip the same
    // state. The results are checked at once, without waiting for the event loop.
    actions->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(box->isExpanded());
    QVERIFY(iface->state().expanded);
    QVERIFY(!iface->state().collapsed);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!box->isExpanded());

    // A name the application gives wins over the title.
    box->setAccessibleName(u"More settings"_s);
    QCOMPARE(iface->text(QAccessible::Name), u"More settings"_s);
}

void TestUxAccessibility::collapsibleBoxAnnouncesStateChanges()
{
    UxCollapsibleGroupBox box;
    box.setTitle(u"Options"_s);
    log.entries.clear();
    box.expand();
    box.expand(); // already expanded: nothing to announce
    box.collapse();

    // The number of events matters here, which has() cannot tell, so the box's own state changes
    // are picked out first.
    QList<EventLog::Entry> changes;
    for (const EventLog::Entry &e : std::as_const(log.entries)) {
        if (e.object == &box && e.type == QAccessible::StateChanged)
            changes.append(e);
    }
    // Three calls but two real changes: the first expand() and the collapse().
    QCOMPARE(changes.size(), 2);
    for (const EventLog::Entry &e : std::as_const(changes)) {
        // Both bits flip on each change, so both are set in the mask in either direction:
        // collapsing also reports expanded as changed.
        QVERIFY(e.changed.expanded);
        QVERIFY(e.changed.collapsed);
    }
}
#endif

#ifdef TANDRIL_HAS_MESSAGES
void TestUxAccessibility::messageWidgetIsAnAlertWithNamedButtons_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    // The name is the message text and the description is the word for its type. The enum value
    // travels as an int and is cast back in the test.
    QTest::newRow("plain warning") << u"Disk almost full"_s << int(UxMessageWidget::Warning) << u"Disk almost full"_s
                                   << u"Warning"_s;
    // The markup must not be read out: the bold tags are gone from the expected name.
    QTest::newRow("rich error") << u"Could not save <b>report.txt</b>"_s << int(UxMessageWidget::Error)
                                << u"Could not save report.txt"_s << u"Error"_s;
    QTest::newRow("positive") << u"Saved"_s << int(UxMessageWidget::Positive) << u"Saved"_s << u"Success"_s;
}

void TestUxAccessibility::messageWidgetIsAnAlertWithNamedButtons()
{
    QFETCH(QString, text);
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QString, description);

    QWidget window;
    auto *message = new UxMessageWidget(text, &window);
    message->setMessageType(UxMessageWidget::MessageType(type));
    auto *retry = new QAction(u"&Retry"_s, message);
    // The action is expected to turn up as a button below the message, named "Retry" without its
    // ampersand.
    message->addAction(retry);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QAccessibleInterface *iface = accessible(message);
    QCOMPARE(iface->role(), QAccessible::AlertMessage);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
    QVERIFY(findByName(iface, u"Retry"_s, QAccessible::Button));
    // The test adds no such action; this button comes from the message widget itself.
    QAccessibleInterface *close = findByName(iface, u"Close"_s, QAccessible::Button);
    QVERIFY(close);
    QVERIFY(close->actionInterface());
    close->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Polled, because the widget need not be hidden by the time the action returns.
    QTRY_VERIFY(!message->isVisible());
}

void TestUxAccessibility::messageWidgetAnnouncesItselfAndTextChanges()
{
    QWidget window;
    auto *message = new UxMessageWidget(&window);
    // Hidden explicitly, so that showing the window does not show the message with it.
    message->hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    log.entries.clear();

    message->setText(u"Connection lost"_s);
    QVERIFY(log.has(message, QAccessible::NameChanged));
    // Changing the text of a hidden message renames it but raises no alert; that comes only with
    // animatedShow().
    QVERIFY(!log.has(message, QAccessible::Alert));
    message->animatedShow();
    QTRY_VERIFY(log.has(message, QAccessible::Alert));
    QTRY_VERIFY(!message->isShowAnimationRunning());
}
#endif

#ifdef TANDRIL_HAS_CHARSELECT
void TestUxAccessibility::charSelectCellsSayCharacterAndName_data()
{
    QTest::addColumn<uint>("codePoint");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    // The name is the character, a space and its Unicode name; the description is the code point
    // in at least four hex digits, so 0xC5 becomes U+00C5.
    QTest::newRow("A ring") << 0xC5u << u"\u00C5 LATIN CAPITAL LETTER A WITH RING ABOVE"_s << u"U+00C5"_s;
    QTest::newRow("digit") << 0x37u << u"7 DIGIT SEVEN"_s << u"U+0037"_s;
    // Nothing to show for a control character: the code point stands in for it.
    QTest::newRow("control") << 0x07u << u"U+0007 <control>"_s << u"U+0007"_s;
}

void TestUxAccessibility::charSelectCellsSayCharacterAndName()
{
    QFETCH(uint, codePoint);
    QFETCH(QString, name);
    QFETCH(QString, description);

    UxCharSelect selector;
    selector.setCurrentCodePoint(codePoint);
    auto *table = selector.findChild<QAbstractItemView *>(u"characterTable"_s);
    QVERIFY(table);
    const int position = selector.displayedCodePoints().indexOf(codePoint);
    // indexOf() gives -1 for a code point that is not displayed, which would make a meaningless
    // row and column below.
    QVERIFY(position >= 0);
    const int columns = table->model()->columnCount();

    QAccessibleTableInterface *grid = accessible(table)->tableInterface();
    QVERIFY(grid);
    // The grid is filled row by row, so a position splits into row and column by the column count.
    // With 16 columns, for example, position 37 would be row 2, column 5.
    QAccessibleInterface *cell = grid->cellAt(position / columns, position % columns);
    QVERIFY(cell);
    QCOMPARE(cell->role(), QAccessible::Cell);
    QCOMPARE(cell->text(QAccessible::Name), name);
    QCOMPARE(cell->text(QAccessible::Description), description);
    // Setting the current code point must also select its cell, not merely display it.
    QVERIFY(cell->state().selected);
}

void TestUxAccessibility::charSelectControlsAreLabelled_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("name");
    QTest::newRow("search") << u"searchLine"_s << u"Search characters"_s;
    QTest::newRow("section") << u"sectionCombo"_s << u"Category"_s;
    QTest::newRow("block") << u"blockCombo"_s << u"Unicode block"_s;
    QTest::newRow("font") << u"fontCombo"_s << u"Font"_s;
    QTest::newRow("size") << u"fontSizeSpinBox"_s << u"Font size"_s;
    QTest::newRow("grid") << u"characterTable"_s << u"Characters"_s;
    QTest::newRow("details") << u"detailBrowser"_s << u"Character details"_s;
    QTest::newRow("back") << u"backButton"_s << u"Previous in History"_s;
    QTest::newRow("forward") << u"forwardButton"_s << u"Next in History"_s;
}

void TestUxAccessibility::charSelectControlsAreLabelled()
{
    QFETCH(QString, objectName);
    QFETCH(QString, name);
    UxCharSelect selector;
    // Children are looked up by object name, so renaming one in the widget makes this null and
    // fails its row.
    auto *child = selector.findChild<QWidget *>(objectName);
    QVERIFY(child);
    QAccessibleInterface *iface = accessible(child);
    // On Linux Qt names a combo box by its current item and tells screen readers its label by a
    // relation; elsewhere the accessible name is the name.
    if (iface->role() == QAccessible::ComboBox) {
        QCOMPARE(child->accessibleName(), name);
        const auto labels = iface->relations(QAccessible::Label);
        // Exactly one label is expected; each relation is a pair whose first part is the labelling
        // interface.
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.constFirst().first->text(QAccessible::Name), name);
    } else {
        QCOMPARE(iface->text(QAccessible::Name), name);
    }
    // Demands a description of combo boxes only: for any other role the second half is already
    // true.
    QVERIFY(!iface->text(QAccessible::Description).isEmpty() || iface->role() != QAccessible::ComboBox);
}
#endif

#ifdef TANDRIL_HAS_PAGES
void TestUxAccessibility::pageNavigationEntriesAreNamedAndSelected_data()
{
    QTest::addColumn<int>("face");
    QTest::addColumn<int>("entryRole");
    // The role expected of a single navigation entry depends on the face; both list faces share
    // ListItem.
    QTest::newRow("list") << int(UxPageView::List) << int(QAccessible::ListItem);
    QTest::newRow("flat list") << int(UxPageView::FlatList) << int(QAccessible::ListItem);
    QTest::newRow("tree") << int(UxPageView::Tree) << int(QAccessible::TreeItem);
    QTest::newRow("tabbed") << int(UxPageView::Tabbed) << int(QAccessible::PageTab);
}

void TestUxAccessibility::pageNavigationEntriesAreNamedAndSelected()
{
    QFETCH(int, face);
    QFETCH(int, entryRole);
    const auto role = QAccessible::Role(entryRole);

    UxPageWidget pages;
    pages.setFaceType(UxPageView::FaceType(face));
    pages.addPage(new QWidget, u"General"_s);
    UxPageWidgetItem *network = pages.addPage(new QWidget, u"Network"_s);
    // The second page is made current, so a view that merely leaves its first entry selected
    // fails.
    pages.setCurrentPage(network);
    pages.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pages));

    QAccessibleInterface *root = accessible(&pages);
    QAccessibleInterface *general = findByName(root, u"General"_s, role);
    QAccessibleInterface *current = findByName(root, u"Network"_s, role);
    QVERIFY(general);
    QVERIFY(current);
    QVERIFY(current->state().selected);
    QVERIFY(!general->state().selected);
    // Only tabs are also pressed: the action must switch the current page and move the selection
    // to "General" at once.
    if (role == QAccessible::PageTab) {
        QVERIFY(general->actionInterface());
        general->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(pages.currentPage()->name(), u"General"_s);
        QVERIFY(general->state().selected);
    }

    QAccessibleInterface *search = findByName(root, u"Search pages"_s, QAccessible::EditableText);
    QVERIFY(search);
    // Tabs are not searched: the search line is there, but hidden.
    QCOMPARE(search->state().invisible, face == UxPageView::Tabbed);
}
#endif

// Accessibility events reach an update handler only while the platform's bridge is on, which
// takes an X display, a D-Bus session and the AT-SPI bus: the program starts itself again in
// such a session unless it runs in one.
int main(int argc, char **argv)
{
    // The variable marks the second start. Without it the program would launch itself again
    // without end.
    if (!qEnvironmentVariableIsSet("TANDRIL_ATSPI_SESSION")) {
        // These settings must be made before execvp(), since the new process inherits the
        // environment as it stands at that call.
        qputenv("TANDRIL_ATSPI_SESSION", "1");
        qputenv("QT_QPA_PLATFORM", "xcb");
        // The bus launcher needs the system's data folders (its settings schemas); the test gets
        // its own folders back from the session script.
        if (qEnvironmentVariableIsSet("XDG_DATA_DIRS"))
            qputenv("TANDRIL_TEST_XDG_DATA_DIRS", qgetenv("XDG_DATA_DIRS"));
        qputenv("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
        // With -a, xvfb-run picks a free display number, and -s hands the quoted options to the X
        // server. The casts only satisfy execvp(), which takes non-const pointers but does not
        // alter the strings.
        std::vector<char *> command = {const_cast<char *>("xvfb-run"),
                                       const_cast<char *>("-a"),
                                       const_cast<char *>("-s"),
                                       const_cast<char *>("-screen 0 1280x1024x24"),
                                       const_cast<char *>("dbus-run-session"),
                                       const_cast<char *>("--"),
                                       const_cast<char *>(TANDRIL_ATSPI_SESSION_SCRIPT)};
        // Starts at argv[0], so the session script receives the test program followed by its
        // arguments, and options such as a single test's name survive the restart.
        command.insert(command.end(), argv, argv + argc);
        // execvp() finds the end of the list by this null pointer.
        command.push_back(nullptr);
        execvp(command.front(), command.data());
        // Reached only if xvfb-run could not be started, since a successful execvp() does not
        // return. 127 is the shell's usual status for a command not found.
        std::perror("xvfb-run");
        return 127;
    }
    // Created only in the process that runs inside the session, so that Qt connects to that
    // session's display and bus.
    QApplication app(argc, argv);
    TestUxAccessibility test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_uxaccessibility.moc"
