/*
 * Checks how accelerator letters are chosen and written into texts, first on plain text values and
 * then on real windows, menus and stacks. The fast assignment is compared with a slow, literal one
 * kept here, on random texts and on random windows of buttons. The widget tests build a window,
 * wait until it is active, run the manager and compare the texts and the reports of the last run.
 * Reports, marking mode, standard names and the computation counter outlive a single call, so
 * tests compare differences or clean up after themselves.
 */
#include "accel/uxaccelmanagers.h"
#include "accel/uxacceltext.h"

#include <UxAcceleratorManager>
#include <UxGuiItem>
#include <UxMessageBox>
#include <UxPageDialog>
#include <UxStandardGuiItem>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// The assignment exactly as defined: a full round over all texts for each letter given.
void referenceAssign(QList<UxAccelText> &list, QString &used)
{
    // The working copy is emptied text by text as letters are given out, while the list itself
    // receives the results.
    QList<UxAccelText> work = list;
    for (UxAccelText &text : list)
        text.assignedAccel = -1;
    auto bestCharacter = [&used](const UxAccelText &text, int *position) {
        // Starting at 0 and asking for strictly more means that characters of weight 0 or less are
        // never chosen, and that the leftmost of several equal weights wins.
        int best = 0;
        *position = -1;
        for (int pos = 0; pos < text.shownText.size() && pos < text.weights.size(); ++pos) {
            const QChar c = text.shownText.at(pos);
            // A letter counts as taken in either case. Characters above 255 are passed over, so
            // Cyrillic or Hebrew letters get no accelerator, while Latin-1 ones such as Ü may.
            if (used.contains(c, Qt::CaseInsensitive) || c.unicode() < 1 || c.unicode() > 255)
                continue;
            if (text.weights.at(pos) > best) {
                best = text.weights.at(pos);
                *position = pos;
            }
        }
        return best;
    };
    for (int round = 0; round < list.size(); ++round) {
        int bestWeight = 0;
        int bestIndex = -1;
        int bestPosition = -1;
        for (int i = 0; i < work.size(); ++i) {
            int position = -1;
            const int weight = bestCharacter(work.at(i), &position);
            // Strictly greater, so the earlier text wins when two offer the same weight.
            if (weight > bestWeight) {
                bestWeight = weight;
                bestIndex = i;
                bestPosition = position;
            }
        }
        // Nothing usable is left. Further rounds would see the same texts and the same used
        // letters, so they could not find more.
        if (bestIndex < 0)
            break;
        list[bestIndex].assignedAccel = bestPosition;
        used += list.at(bestIndex).shownText.at(bestPosition).toLower();
        // A default text takes the place of the served one so that it drops out of later rounds;
        // the indexes must stay in step with the result list.
        work[bestIndex] = UxAccelText();
    }
}

// A shown, active window holding a vertical column of widgets.
struct Window
{
    // Passing the dialog to the layout installs it there, so widgets added later become children
    // of the dialog and are deleted with it.
    Window() { layout = new QVBoxLayout(&dialog); }

    QPushButton *button(const QString &text, QWidget *parent = nullptr)
    {
        // Created without a parent; adding it to the layout gives it one. A parent passed in must
        // already have a layout, since it is used unchecked.
        auto *b = new QPushButton(text);
        (parent ? parent->layout() : layout)->addWidget(b);
        return b;
    }

    template<typename W>
    W *add(W *widget)
    {
        layout->addWidget(widget);
        return widget;
    }

    bool showActive(QWidget *window = nullptr)
    {
        // Tests with a window of their own pass it in; otherwise the built-in dialog is shown. The
        // result is false if the window has not become active before the wait times out.
        QWidget *w = window ? window : &dialog;
        w->show();
        QApplication::setActiveWindow(w);
        return QTest::qWaitForWindowActive(w);
    }

    QDialog dialog;
    QVBoxLayout *layout;
};

QStringList buttonTexts(const QList<QPushButton *> &buttons)
{
    QStringList texts;
    for (const QPushButton *b : buttons)
        texts << b->text();
    return texts;
}

QString reports()
{
    // Joins the three reports so that one comparison covers them all. A run that changed nothing
    // yields "added:|changed:|removed:".
    QString added;
    QString changed;
    QString removed;
    UxAcceleratorManager::last_manage(added, changed, removed);
    return u"added:"_s + added + u"|changed:"_s + changed + u"|removed:"_s + removed;
}

void showAndHide(QMenu *menu)
{
    // popup() returns at once, unlike exec(), and emits aboutToShow on the way, so the menu can be
    // hidden again without an event loop.
    menu->popup(QPoint(10, 10));
    menu->hide();
}
}

// Qt Test runs a function once for each row of the _data function of the same name, with init()
// and cleanup() around every row.
class TestUxAcceleratorManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void textValues_data();
    void textValues();
    void markedText_data();
    void markedText();
    void fastAssignmentEqualsFullRounds();
    void randomWindowsMatchFullRounds();
    void buttonsGetDistinctLetters_data();
    void buttonsGetDistinctLetters();
    void reportsListChangesEscaped();
    void traversalPicksControls();
    void nonCheckableGroupBoxKeepsItsMarker();
    void existingAltShortcutsAreLeftFree();
    void markingModeAndReadBack();
    void standardNamesHoldTheirMarker();
    void ignoredWidgetsAndTheirChildren();
    void ignoredWidgetForgottenWhenDestroyed();
    void tabWidgetTabsAndMainWindowTabBar();
    void mainWindowMenusAndToolBar();
    void menuRecomputedOnlyWhenChanged();
    void menuEntriesWithShortcutText();
    void menuActionDeletedBetweenShowings();
    void stackManagesPageWhenFirstShown();
    void stackPageDeletedBeforeShown();
    void messageBoxAndPageDialogGetDistinctLetters();
    void badTextsNeverCrash_data();
    void badTextsNeverCrash();
    void nullWidgetLogsDebugMessage();
    void accessibleNameAndShortcut();
};

// The pattern matches each warning that does not begin with the excepted words, so any other
// warning fails the running test. The setting lasts for one test function, which is why it is made
// in init().
void TestUxAcceleratorManager::init()
{
    // The offscreen platform warns about window features it lacks.
    QTest::failOnWarning(QRegularExpression(u"^(?!This plugin does not support )"_s));
}

void TestUxAcceleratorManager::cleanup()
{
    // Finds windows and menus a test left behind. Those created on the heap without a parent
    // therefore need an owner, such as a unique_ptr.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestUxAcceleratorManager::textValues_data()
{
    // The wanted column is an index into the shown text, not into the source. In "Save &As" the
    // marker sits at 5 and is dropped, so the A that follows it is at 5 in "Save As".
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("wanted");
    QTest::newRow("marker") << u"&File"_s << u"File"_s << u"&File"_s << 0;
    QTest::newRow("inner marker") << u"Save &As"_s << u"Save As"_s << u"Save &As"_s << 5;
    // A doubled marker stands for a literal ampersand and stays doubled in the shown text, which
    // puts the Q at 8.
    QTest::newRow("doubled kept") << u"Save && &Quit"_s << u"Save && Quit"_s << u"Save && &Quit"_s << 8;
    QTest::newRow("trailing") << u"Trailing&"_s << u"Trailing&"_s << u"Trailing&"_s << -1;
    QTest::newRow("only markers") << u"&&&&&"_s << u"&&&&&"_s << u"&&&&&"_s << -1;
    // The marker is taken out although a blank follows, leaving two blanks; the wanted position 5
    // is the second of them. Its weight must be 0, as the test checks for every character that is
    // no letter or digit.
    QTest::newRow("marker before blank") << u"Fish & Chips"_s << u"Fish  Chips"_s << u"Fish & Chips"_s << 5;
    QTest::newRow("tab cut") << u"&Open\tCtrl+O"_s << u"Open"_s << u"&Open\tCtrl+O"_s << 0;
    // In marking mode "(&&)" shows where the marker was and "(!)" stands before the new one.
    // Reading such a text back must restore the marker to its old place.
    QTest::newRow("marking undone") << u"(&&)O(!)&pen"_s << u"Open"_s << u"&Open"_s << 0;
    // A marker in front of a surrogate pair is left in the text as it is and asks for nothing.
    QTest::newRow("surrogate after marker") << u"a&\U0001F600b"_s << u"a&\U0001F600b"_s << u"a&\U0001F600b"_s << -1;
    QTest::newRow("empty") << QString() << QString() << QString() << -1;
}

void TestUxAcceleratorManager::textValues()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, source);
    QFETCH(int, wanted);
    const UxAccelText value(text, -1);
    QCOMPARE(value.shownText, shown);
    QCOMPARE(value.sourceText, source);
    QCOMPARE(value.wantedAccel, wanted);
    // Before any assignment the assigned position equals the wanted one.
    QCOMPARE(value.assignedAccel, wanted);
    QCOMPARE(value.weights.size(), shown.size());
    for (int pos = 0; pos < shown.size(); ++pos) {
        if (!shown.at(pos).isLetterOrNumber())
            QCOMPARE(value.weights.at(pos), 0);
    }
}

void TestUxAcceleratorManager::markedText_data()
{
    // The assigned column is an index into the shown text. For "Op&en" and 0, the normal form is
    // "&Open", and the marking form "(!)&Op(&&)en" shows the new and the old place.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("assigned");
    QTest::addColumn<QString>("normal");
    QTest::addColumn<QString>("marking");
    QTest::newRow("moved right") << u"&Open"_s << 1 << u"O&pen"_s << u"(&&)O(!)&pen"_s;
    QTest::newRow("moved left") << u"Op&en"_s << 0 << u"&Open"_s << u"(!)&Op(&&)en"_s;
    QTest::newRow("new") << u"Close"_s << 1 << u"C&lose"_s << u"C(!)&lose"_s;
    // A text that gets no letter keeps its marker in the normal form; the marking form alone shows
    // the loss.
    QTest::newRow("lost") << u"&Apply"_s << -1 << u"&Apply"_s << u"(&&)Apply"_s;
    QTest::newRow("kept") << u"&Apply"_s << 0 << u"&Apply"_s << u"&Apply"_s;
    QTest::newRow("none either way") << u"Apply"_s << -1 << u"Apply"_s << u"Apply"_s;
    // The part after the tab is not shown text, but it must come back unchanged behind the marked
    // text.
    QTest::newRow("tab part kept") << u"Open\tCtrl+O"_s << 0 << u"&Open\tCtrl+O"_s << u"(!)&Open\tCtrl+O"_s;
    QTest::newRow("literal ampersand") << u"Save && Quit"_s << 0 << u"&Save && Quit"_s << u"(!)&Save && Quit"_s;
}

void TestUxAcceleratorManager::markedText()
{
    QFETCH(QString, text);
    QFETCH(int, assigned);
    QFETCH(QString, normal);
    QFETCH(QString, marking);
    UxAccelText value(text, -1);
    // Set by hand in place of a real assignment, so that the writing of the markers is tested on
    // its own.
    value.assignedAccel = assigned;
    QCOMPARE(value.markedText(false), normal);
    QCOMPARE(value.markedText(true), marking);
    // A marked text reads back as the text it came from.
    QCOMPARE(UxAccelText(value.markedText(true), -1).sourceText, text);
}

void TestUxAcceleratorManager::fastAssignmentEqualsFullRounds()
{
    // The fixed seed gives the same texts in every run, so a failure can be repeated from the
    // round and text number in its message.
    QRandomGenerator random(20261221);
    // Repeated vowels and both cases make clashes frequent. Markers, a tab, Latin-1 letters and
    // two letters beyond 255 bring the special cases into the mix.
    const QString alphabet = u"aaeeioubcdfgklmnrstABCDEFmn0123 &&-._\tÄäéß\u0416\u05D0"_s;
    for (int round = 0; round < 400; ++round) {
        // The upper bound is exclusive: 1 to 39 texts, each made of 0 to 13 characters.
        const int count = int(random.bounded(1, 40));
        QList<UxAccelText> texts;
        for (int i = 0; i < count; ++i) {
            QString text;
            const int length = int(random.bounded(0, 14));
            for (int c = 0; c < length; ++c)
                text += alphabet.at(random.bounded(alphabet.size()));
            const int weights[] = {-1, 0, 20, 50, 250, 300, -2000};
            texts.append(UxAccelText(text, weights[random.bounded(7)]));
        }
        // Every third round starts with two letters already taken, one of them in upper case, to
        // cover a used string that is neither empty nor all lower case.
        QString usedFast = round % 3 == 0 ? u"Ae"_s : QString();
        QString usedReference = usedFast;
        QList<UxAccelText> fast = texts;
        QList<UxAccelText> reference = texts;
        uxAssignAccelerators(fast, usedFast);
        referenceAssign(reference, usedReference);
        // Letters are appended as they are given out, so equal strings also mean that both ways
        // served the texts in the same order.
        QCOMPARE(usedFast, usedReference);
        for (int i = 0; i < count; ++i)
            QVERIFY2(fast.at(i).assignedAccel == reference.at(i).assignedAccel,
                     qPrintable(u"round %1, text %2 \"%3\""_s.arg(round).arg(i).arg(texts.at(i).sourceText)));
    }
}

void TestUxAcceleratorManager::randomWindowsMatchFullRounds()
{
    QRandomGenerator random(4711);
    // A small stock of words for up to 59 buttons makes equal texts common, so many buttons
    // compete for the same letters and some may end up without one.
    const QStringList words{u"Open"_s, u"&Open"_s,      u"Save"_s, u"Sa&ve"_s,    u"Close"_s, u"Print"_s, u"&Export"_s,
                            u"Quit"_s, u"Edit && Go"_s, u"Über"_s, u"\u0416ar"_s, u"Zoom"_s,  u"1 2 3"_s};
    for (int round = 0; round < 20; ++round) {
        Window w;
        QList<QPushButton *> buttons;
        QList<UxAccelText> reference;
        const int count = int(random.bounded(2, 60));
        for (int i = 0; i < count; ++i) {
            QString text = words.at(random.bounded(words.size()));
            if (random.bounded(2))
                text += u' ' + words.at(random.bounded(words.size())).toLower();
            buttons << w.button(text);
            // The weight 50 must be the one the manager uses for push buttons, and the order here
            // the one in which it visits them; otherwise ties would fall differently.
            reference << UxAccelText(text, 50);
        }
        QVERIFY(w.showActive());
        UxAcceleratorManager::manage(&w.dialog);
        QString used;
        referenceAssign(reference, used);
        // The comparison is on the final text, so a button without a letter has to keep its
        // original marker as well.
        for (int i = 0; i < count; ++i)
            QCOMPARE(buttons.at(i)->text(), reference.at(i).markedText(false));
    }
}

void TestUxAcceleratorManager::buttonsGetDistinctLetters_data()
{
    // Each row lists button texts from top to bottom and the texts expected after a run.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("expected");
    // Both ask for A. The earlier button gets it, and the later one moves on to the first d.
    QTest::newRow("clash on A") << QStringList{u"&Apply"_s, u"&Add"_s} << QStringList{u"&Apply"_s, u"A&dd"_s};
    // "Close" comes first, but a letter asked for by a marker outweighs the first letter of a
    // word. C goes to "Cancel", and "Close" takes l.
    QTest::newRow("marker beats first place")
        << QStringList{u"Close"_s, u"&Cancel"_s} << QStringList{u"C&lose"_s, u"&Cancel"_s};
    QTest::newRow("markers kept") << QStringList{u"&Open"_s, u"&Save"_s, u"E&xit"_s}
                                  << QStringList{u"&Open"_s, u"&Save"_s, u"E&xit"_s};
    // P is gone after "Print", and the p of "preview" is the same letter, so the second text falls
    // back to r.
    QTest::newRow("word starts") << QStringList{u"Print"_s, u"Print preview"_s}
                                 << QStringList{u"&Print"_s, u"P&rint preview"_s};
    QTest::newRow("case-insensitive") << QStringList{u"&a"_s, u"A"_s} << QStringList{u"&a"_s, u"A"_s};
    // A and B are both held by the first two buttons, which leaves "ab" with nothing and its text
    // unchanged.
    QTest::newRow("no letter left") << QStringList{u"&Ab"_s, u"&Ba"_s, u"ab"_s}
                                    << QStringList{u"&Ab"_s, u"&Ba"_s, u"ab"_s};
    QTest::newRow("no usable letter") << QStringList{u"..."_s, u"\u041F\u0440\u0438"_s, u"\u05E9\u05DC"_s}
                                      << QStringList{u"..."_s, u"\u041F\u0440\u0438"_s, u"\u05E9\u05DC"_s};
    // The Cyrillic letter is passed over in favour of G, while Ü lies within Latin-1 and can be
    // used.
    QTest::newRow("non-Latin with Latin-1")
        << QStringList{u"\u0416 Grüße"_s, u"Über"_s} << QStringList{u"\u0416 &Grüße"_s, u"&Über"_s};
    QTest::newRow("literal ampersand") << QStringList{u"Save && Quit"_s} << QStringList{u"&Save && Quit"_s};
    QTest::newRow("digits") << QStringList{u"1st"_s, u"2nd"_s} << QStringList{u"&1st"_s, u"&2nd"_s};
}

void TestUxAcceleratorManager::buttonsGetDistinctLetters()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, expected);
    Window w;
    QList<QPushButton *> buttons;
    for (const QString &text : texts)
        buttons << w.button(text);
    QVERIFY(w.showActive());
    UxAcceleratorManager::manage(&w.dialog);
    QCOMPARE(buttonTexts(buttons), expected);
    // A second run finds nothing to change.
    UxAcceleratorManager::manage(&w.dialog);
    QCOMPARE(buttonTexts(buttons), expected);
    // The letters from the first run are now the wanted ones, so the second run must report
    // nothing.
    QCOMPARE(reports(), u"added:|changed:|removed:"_s);
}

void TestUxAcceleratorManager::reportsListChangesEscaped()
{
    // One button for each outcome: "&Apply" keeps A, "&Add" moves to d, the third gains F, and
    // "&a" is left without a letter because A is taken.
    Window w;
    w.button(u"&Apply"_s);
    w.button(u"&Add"_s);
    w.button(u"Fish && <Chips>"_s);
    w.button(u"&a"_s);
    QVERIFY(w.showActive());
    UxAcceleratorManager::manage(&w.dialog);
    QString added;
    QString changed;
    QString removed;
    UxAcceleratorManager::last_manage(added, changed, removed);
    // The reports are HTML table rows, so ampersands and angle brackets from the texts must arrive
    // escaped.
    QCOMPARE(changed, u"<tr><td>&amp;Add</td><td>A&amp;dd</td></tr>"_s);
    QCOMPARE(added, u"<tr><td>&amp;Fish &amp;&amp; &lt;Chips&gt;</td></tr>"_s);
    // It keeps its marker, but is reported as having lost it.
    QCOMPARE(removed, u"<tr><td>&amp;a</td></tr>"_s);
    QVERIFY(w.dialog.findChildren<QPushButton *>().last()->text() == u"&a"_s);

    UxAcceleratorManager::manage(&w.dialog, true);
    UxAcceleratorManager::last_manage(added, changed, removed);
    QCOMPARE(removed, u"<tr><td>&amp;a</td></tr>"_s);
    // Marking mode replaces the marker by "(&&)" where the letter was lost, whereas the normal run
    // before left the text alone.
    QCOMPARE(w.dialog.findChildren<QPushButton *>().last()->text(), u"(&&)a"_s);
}

void TestUxAcceleratorManager::traversalPicksControls()
{
    Window w;
    auto *form = new QFormLayout;
    w.layout->addLayout(form);
    // The text of an edit field is content, not a label, and must survive with its ampersand. The
    // same holds for the editable combo box below.
    auto *nameEdit = new QLineEdit(u"Name &field"_s);
    auto *nameLabel = new QLabel(u"Name:"_s);
    nameLabel->setBuddy(nameEdit);
    form->addRow(nameLabel, nameEdit);
    // Without a buddy a label has nothing to activate, so it gets no letter.
    auto *lonely = w.add(new QLabel(u"Notes"_s));
    auto *rich = w.add(new QLabel(u"<b>Rich</b> label"_s));
    // Has a buddy, yet stays untouched because its text is rich text, where a marker could land
    // inside a tag.
    rich->setBuddy(nameEdit);
    auto *combo = w.add(new QComboBox);
    combo->setEditable(true);
    combo->setEditText(u"Nothing"_s);
    auto *check = w.add(new QCheckBox(u"Notify me"_s));
    auto *radio = w.add(new QRadioButton(u"Radio"_s));
    // Shows that a radio button takes part even if it cannot take the focus.
    radio->setFocusPolicy(Qt::NoFocus);
    auto *group = w.add(new QGroupBox(u"Options"_s));
    group->setCheckable(true);
    group->setLayout(new QVBoxLayout);
    auto *inner = w.button(u"Inner"_s, group);
    auto *hidden = w.button(u"Hidden"_s);
    hidden->hide();
    // A window of its own inside the tree is left to its own run.
    auto *tool = new QWidget(&w.dialog, Qt::Tool);
    auto *toolButton = new QPushButton(u"Tool"_s, tool);
    QVERIFY(w.showActive());
    // Made visible on purpose: its button must be left out because it belongs to another window,
    // not because it is hidden.
    tool->show();

    UxAcceleratorManager::manage(&w.dialog);
    QCOMPARE(nameLabel->text(), u"&Name:"_s);
    QCOMPARE(nameEdit->text(), u"Name &field"_s);
    QCOMPARE(lonely->text(), u"Notes"_s);
    QCOMPARE(rich->text(), u"<b>Rich</b> label"_s);
    QCOMPARE(combo->currentText(), u"Nothing"_s);
    // N already belongs to the label "Name:", so the start of the second word is the next best
    // letter.
    QCOMPARE(check->text(), u"Notify &me"_s);
    QCOMPARE(radio->text(), u"&Radio"_s);
    QCOMPARE(group->title(), u"&Options"_s);
    QCOMPARE(inner->text(), u"&Inner"_s);
    QCOMPARE(hidden->text(), u"Hidden"_s);
    QCOMPARE(toolButton->text(), u"Tool"_s);
}

void TestUxAcceleratorManager::nonCheckableGroupBoxKeepsItsMarker()
{
    // The title of a group box that cannot be checked keeps its marker but does not reserve the
    // letter: the button inside may still take G.
    Window w;
    auto *group = w.add(new QGroupBox(u"&General"_s));
    group->setLayout(new QVBoxLayout);
    auto *inside = w.button(u"Go"_s, group);
    QVERIFY(w.showActive());
    UxAcceleratorManager::manage(&w.dialog);
    QCOMPARE(group->title(), u"&General"_s);
    QCOMPARE(inside->text(), u"&Go"_s);
}

void TestUxAcceleratorManager::existingAltShortcutsAreLeftFree()
{
    Window w;
    auto *open = w.button(u"&Open"_s);
    auto *other = w.button(u"Save"_s);
    auto *action = new QAction(&w.dialog);
    // Alt+O is the second shortcut in the list, so looking at an action's first shortcut alone
    // would miss it.
    action->setShortcuts({QKeySequence(u"Ctrl+S"_s), QKeySequence(u"Alt+O"_s)});
    w.dialog.addAction(action);
    auto *chord = new QAction(other);
    // Here Alt+S is the second step of a key sequence, on an action that belongs to a child widget
    // instead of the window; S must still stay free.
    chord->setShortcut(QKeySequence(u"Ctrl+K, Alt+S"_s));
    other->addAction(chord);
    QVERIFY(w.showActive());
    UxAcceleratorManager::manage(&w.dialog);
    // O is reserved by the action, so even a button that asks for it has to move to p.
    QCOMPARE(open->text(), u"O&pen"_s);
    QCOMPARE(other->text(), u"S&ave"_s);
}

void TestUxAcceleratorManager::markingModeAndReadBack()
{
    // One button keeps its letter, one has to move and one gets a new letter, so that each form of
    // decoration can be seen. Unchanged texts are not decorated.
    Window w;
    auto *other = w.button(u"&Other"_s);
    auto *open = w.button(u"&Open"_s);
    auto *fresh = w.button(u"Close"_s);
    QVERIFY(w.showActive());
    UxAcceleratorManager::manage(&w.dialog, true);
    QCOMPARE(other->text(), u"&Other"_s);
    QCOMPARE(open->text(), u"(&&)O(!)&pen"_s);
    QCOMPARE(fresh->text(), u"(!)&Close"_s);
    QCOMPARE(
        reports(),
        u"added:<tr><td>(!)&amp;Close</td></tr>|changed:<tr><td>&amp;Open</td><td>(&amp;&amp;)O(!)&amp;pen</td></tr>|removed:"_s);

    // A normal run reads the decorated texts back as they were before.
    UxAcceleratorManager::manage(&w.dialog);
    // Had the decoration been taken for part of the text, the brackets would still be there.
    QCOMPARE(open->text(), u"O&pen"_s);
    QCOMPARE(fresh->text(), u"&Close"_s);
}

void TestUxAcceleratorManager::standardNamesHoldTheirMarker()
{
    // Without the name, "&Quit" loses its Q to the earlier, heavier menu-bar-like text.
    Window w;
    // The dock title outweighs a push button, so it wins the Q although the button asks for it
    // with a marker.
    auto *dock = new QDockWidget(u"Quarry"_s);
    auto *main = new QMainWindow;
    // The main window has no parent, so this owner deletes it; the Window object is used just to
    // show and activate it.
    std::unique_ptr<QMainWindow> owner(main);
    main->setCentralWidget(new QWidget);
    auto *central = new QVBoxLayout(main->centralWidget());
    auto *quit = new QPushButton(u"&Quit"_s);
    central->addWidget(quit);
    main->addDockWidget(Qt::LeftDockWidgetArea, dock);
    QVERIFY(w.showActive(main));
    UxAcceleratorManager::manage(main);
    QCOMPARE(dock->windowTitle(), u"&Quarry"_s);
    QCOMPARE(quit->text(), u"Q&uit"_s);

    // Both texts are put back first; otherwise the second run would take the letters just assigned
    // for the wanted ones.
    dock->setWindowTitle(u"Quarry"_s);
    quit->setText(u"&Quit"_s);
    UxAcceleratorManager::addStandardActionNames({u"&Quit"_s});
    UxAcceleratorManager::manage(main);
    QCOMPARE(quit->text(), u"&Quit"_s);
    // With its name registered the button holds on to Q, and the dock title has to give way and
    // take u.
    QCOMPARE(dock->windowTitle(), u"Q&uarry"_s);
    // The names outlive this test, and a leftover "&Quit" would change the results of later ones.
    uxAccelStandardNames().clear();
}

void TestUxAcceleratorManager::ignoredWidgetsAndTheirChildren()
{
    Window w;
    auto *before = w.button(u"&Alpha"_s);
    auto *box = w.add(new QWidget);
    box->setLayout(new QVBoxLayout);
    auto *inside = w.button(u"&Alpha"_s, box);
    // A child of a child of the ignored widget, to show that the whole branch below it is skipped.
    auto *deeper = new QPushButton(u"Bravo"_s, inside);
    auto *after = w.button(u"Alpha"_s);
    UxAcceleratorManager::setNoAccel(box);
    QVERIFY(w.showActive());
    UxAcceleratorManager::manage(&w.dialog);
    QCOMPARE(before->text(), u"&Alpha"_s);
    QCOMPARE(inside->text(), u"&Alpha"_s);
    QCOMPARE(deeper->text(), u"Bravo"_s);
    // Its first letter is held by the first button, so it takes l; the ignored "&Alpha" in between
    // neither gains nor loses anything.
    QCOMPARE(after->text(), u"A&lpha"_s);
    // Managing the ignored widget itself does nothing either.
    UxAcceleratorManager::manage(box);
    QCOMPARE(deeper->text(), u"Bravo"_s);
}

void TestUxAcceleratorManager::ignoredWidgetForgottenWhenDestroyed()
{
    Window w;
    QVERIFY(w.showActive());
    auto *ignored = new QPushButton(u"Bravo"_s);
    UxAcceleratorManager::setNoAccel(ignored);
    // Registered twice on purpose: deleting the widget once must be enough to forget it.
    UxAcceleratorManager::setNoAccel(ignored);
    const QObject *address = ignored;
    QVERIFY(uxAccelIsIgnored(address));
    delete ignored;
    // Looked up before the loop below creates buttons, one of which may get the same address.
    const bool forgotten = !uxAccelIsIgnored(address);

    // The allocator often hands the freed address to a later widget of that size (not under the
    // address sanitizer); when one gets it, it must take part like any other.
    QPushButton *reused = nullptr;
    // Buttons at other addresses are kept alive until the search ends, so that the allocator
    // cannot hand out the same blocks again.
    std::vector<std::unique_ptr<QPushButton>> spares;
    for (int i = 0; i < 64 && !reused; ++i) {
        auto button = std::make_unique<QPushButton>(u"Charlie"_s);
        if (static_cast<const QObject *>(button.get()) == address)
            reused = button.release();
        else
            spares.push_back(std::move(button));
    }
    spares.clear();
    QVERIFY(forgotten);
    // No button landed on the old address, so there is nothing further to check.
    if (!reused)
        return;
    w.layout->addWidget(reused);
    QVERIFY(!uxAccelIsIgnored(reused));
    // A widget added to the layout of a visible window is shown later from the event loop, so this
    // has to wait.
    QTRY_VERIFY(reused->isVisible());
    UxAcceleratorManager::manage(&w.dialog);
    QCOMPARE(reused->text(), u"&Charlie"_s);
}

void TestUxAcceleratorManager::tabWidgetTabsAndMainWindowTabBar()
{
    Window w;
    // Tabs and buttons draw on one set of letters: "General" gets G, "Graphics" moves to r, and
    // the button loses its G and takes o. A tab without text stays empty.
    auto *tabs = w.add(new QTabWidget);
    tabs->addTab(new QWidget, u"&General"_s);
    tabs->addTab(new QWidget, u"Graphics"_s);
    tabs->addTab(new QWidget, QString());
    auto *button = w.button(u"&Go"_s);
    QVERIFY(w.showActive());
    UxAcceleratorManager::manage(&w.dialog);
    QCOMPARE(tabs->tabText(0), u"&General"_s);
    QCOMPARE(tabs->tabText(1), u"G&raphics"_s);
    QCOMPARE(tabs->tabText(2), QString());
    QCOMPARE(button->text(), u"G&o"_s);

    QMainWindow main;
    main.setCentralWidget(new QPushButton(u"Tabs"_s));
    // A tab bar sitting directly in the main window is left alone and its text reserves nothing,
    // so the central button can have the T.
    auto *bar = new QTabBar(&main);
    bar->addTab(u"Tabs"_s);
    bar->show();
    QVERIFY(w.showActive(&main));
    UxAcceleratorManager::manage(&main);
    QCOMPARE(bar->tabText(0), u"Tabs"_s);
    QCOMPARE(qobject_cast<QPushButton *>(main.centralWidget())->text(), u"&Tabs"_s);
}

void TestUxAcceleratorManager::mainWindowMenusAndToolBar()
{
    QMainWindow main;
    QMenu *file = main.menuBar()->addMenu(u"File"_s);
    QAction *open = file->addAction(u"Open..."_s);
    file->addSeparator();
    QAction *quit = file->addAction(u"Quit"_s);
    QMenu *edit = main.menuBar()->addMenu(u"Edit"_s);
    QAction *find = edit->addAction(u"Find"_s);
    QMenu *recent = file->addMenu(u"Recent"_s);
    QAction *first = recent->addAction(u"Report"_s);
    QToolBar *tools = main.addToolBar(u"Tools"_s);
    // The same action sits in the menu and on the tool bar, so a marker written for the menu must
    // not show up in the tool bar's label.
    tools->addAction(open);
    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    auto *fetch = new QPushButton(u"Fetch"_s);
    layout->addWidget(fetch);
    main.setCentralWidget(central);
    Window w;
    QVERIFY(w.showActive(&main));

    UxAcceleratorManager::manage(&main);
    // Menu-bar entries weigh more than buttons; each menu has letters of its own.
    QCOMPARE(file->title(), u"&File"_s);
    QCOMPARE(edit->title(), u"&Edit"_s);
    // F and E belong to the menu bar, which leaves t as the first free letter of "Fetch".
    QCOMPARE(fetch->text(), u"Fe&tch"_s);
    QCOMPARE(open->text(), u"&Open..."_s);
    QCOMPARE(quit->text(), u"&Quit"_s);
    QCOMPARE(recent->title(), u"&Recent"_s);
    // F is also used in the menu bar, but the entries of a menu compete just with each other.
    QCOMPARE(find->text(), u"&Find"_s);
    QCOMPARE(first->text(), u"&Report"_s);
    // The tool bar keeps a label without the marker (and without the dots).
    QCOMPARE(open->iconText(), u"Open"_s);
}

void TestUxAcceleratorManager::menuRecomputedOnlyWhenChanged()
{
    QMenu menu;
    QAction *alpha = menu.addAction(u"Alpha"_s);
    UxAcceleratorManager::manage(&menu);
    QCOMPARE(alpha->text(), u"&Alpha"_s);
    UxAcceleratorManager::manage(&menu);
    // Managing the same menu again must reuse its manager; a second one would do the work twice.
    QCOMPARE(menu.findChildren<UxPopupAccelManager *>().size(), 1);

    // The counter is shared by all menus and keeps growing from test to test, so the checks use
    // the difference from this start value.
    const int start = UxPopupAccelManager::computations();
    showAndHide(&menu);
    showAndHide(&menu);
    // The markers written by the manager itself must not count as a change of the menu.
    QCOMPARE(UxPopupAccelManager::computations(), start);

    QAction *another = menu.addAction(u"Another"_s);
    showAndHide(&menu);
    // "Alpha" already carries its marker on A and keeps it, so the new entry moves to n.
    QCOMPARE(another->text(), u"A&nother"_s);
    QCOMPARE(UxPopupAccelManager::computations(), start + 1);
    showAndHide(&menu);
    QCOMPARE(UxPopupAccelManager::computations(), start + 1);

    // A changed text with the same number of entries is noticed too.
    another->setText(u"&Beta"_s);
    alpha->setText(u"Beta"_s);
    showAndHide(&menu);
    QCOMPARE(UxPopupAccelManager::computations(), start + 2);
    // The first entry comes earlier, but the marker in the second wins B, leaving e.
    QCOMPARE(alpha->text(), u"B&eta"_s);
    QCOMPARE(another->text(), u"&Beta"_s);
}

void TestUxAcceleratorManager::menuEntriesWithShortcutText()
{
    QMenu menu;
    QAction *open = menu.addAction(u"Open\tCtrl+O"_s);
    QAction *options = menu.addAction(u"Options"_s);
    UxAcceleratorManager::manage(&menu);
    // The entry with shortcut text gives up the O although it comes first, and the part behind the
    // tab stays in place.
    QCOMPARE(open->text(), u"O&pen\tCtrl+O"_s);
    QCOMPARE(options->text(), u"&Options"_s);
}

void TestUxAcceleratorManager::menuActionDeletedBetweenShowings()
{
    // Both texts begin with O; the first entry gets it and the second takes n.
    QMenu menu;
    QAction *one = menu.addAction(u"One"_s);
    QAction *two = menu.addAction(u"Only"_s);
    UxAcceleratorManager::manage(&menu);
    QCOMPARE(two->text(), u"O&nly"_s);
    // Deleted while the menu is about to show.
    connect(
        &menu, &QMenu::aboutToShow, one, [one] { delete one; }, Qt::DirectConnection);
    menu.popup(QPoint(10, 10));
    menu.hide();
    showAndHide(&menu);
    // Deleting the action takes it out of the menu and also drops the connection whose context it
    // was, so the second showing does not run the lambda again.
    QCOMPARE(menu.actions().size(), 1);
    // Recomputed for the one entry left, which keeps the letter it asks for.
    QCOMPARE(two->text(), u"O&nly"_s);
    const int computed = UxPopupAccelManager::computations();
    two->setText(u"Only"_s);
    showAndHide(&menu);
    QCOMPARE(UxPopupAccelManager::computations(), computed + 1);
    // Without its marker the entry is free to choose again, and O became available when the other
    // action went away.
    QCOMPARE(two->text(), u"&Only"_s);
}

void TestUxAcceleratorManager::stackManagesPageWhenFirstShown()
{
    Window w;
    auto *stack = w.add(new QStackedWidget);
    auto *pageOne = new QWidget;
    pageOne->setLayout(new QVBoxLayout);
    auto *alpha = w.button(u"Alpha"_s, pageOne);
    auto *pageTwo = new QWidget;
    pageTwo->setLayout(new QVBoxLayout);
    auto *another = w.button(u"Another"_s, pageTwo);
    stack->addWidget(pageOne);
    stack->addWidget(pageTwo);
    auto *bravo = w.button(u"&Bravo"_s);
    QVERIFY(w.showActive());
    UxAcceleratorManager::manage(&w.dialog);
    QCOMPARE(alpha->text(), u"&Alpha"_s);
    // The second page is not visible yet, so the first run has to leave it alone.
    QCOMPARE(another->text(), u"Another"_s);

    stack->setCurrentIndex(1);
    // A is free again although "Alpha" still carries it, because that page is hidden now.
    QCOMPARE(another->text(), u"&Another"_s);
    QCOMPARE(bravo->text(), u"&Bravo"_s);
    // Only the first showing of a page manages the window.
    another->setText(u"Another"_s);
    stack->setCurrentIndex(0);
    stack->setCurrentIndex(1);
    // The marker was removed by hand and does not come back, since this page has been shown
    // before.
    QCOMPARE(another->text(), u"Another"_s);
    QCOMPARE(stack->findChildren<QWidgetStackAccelManager *>().size(), 1);
}

void TestUxAcceleratorManager::stackPageDeletedBeforeShown()
{
    Window w;
    auto *stack = w.add(new QStackedWidget);
    stack->addWidget(new QPushButton(u"First"_s));
    auto *doomed = new QPushButton(u"Doomed"_s);
    stack->addWidget(doomed);
    auto *last = new QPushButton(u"Last"_s);
    stack->addWidget(last);
    QVERIFY(w.showActive());
    UxAcceleratorManager::manage(&w.dialog);
    stack->setCurrentIndex(1);
    stack->setCurrentIndex(0);
    // Removing the page moves "Last" from index 2 to 1. The index shown next has been seen before,
    // but the page behind it has not and must still be managed.
    delete doomed;
    stack->setCurrentIndex(1);
    QCOMPARE(last->text(), u"&Last"_s);
    // Emptying the stack reports index -1.
    while (stack->count())
        delete stack->widget(0);
    QCOMPARE(stack->currentIndex(), -1);
}

void TestUxAcceleratorManager::messageBoxAndPageDialogGetDistinctLetters()
{
    // Returns an empty string if all is well and otherwise names the first problem, so that a
    // failed comparison prints it.
    auto distinctAndKept = [](QWidget *window, const QHash<QWidget *, QString> &before) -> QString {
        QStringList letters;
        const auto widgets = window->findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            auto *button = qobject_cast<QAbstractButton *>(widget);
            auto *label = qobject_cast<QLabel *>(widget);
            // Considers visible buttons and labels with a buddy, and of these just the ones whose
            // earlier text was recorded.
            if (!widget->isVisibleTo(window) || !(button || (label && label->buddy())) || !before.contains(widget))
                continue;
            const QString text = button ? button->text() : label->text();
            if (text.isEmpty() || (button && button->focusPolicy() == Qt::NoFocus))
                continue;
            const QKeySequence mnemonic = QKeySequence::mnemonic(text);
            if (mnemonic.isEmpty())
                return u"no accelerator: "_s + text;
            // In lower case, so that equal letters are recognised as shared whatever their case in
            // the text.
            const QString letter = mnemonic.toString().toLower();
            if (letters.contains(letter))
                return u"shared accelerator: "_s + text;
            letters << letter;
            const QString old = before.value(widget);
            // A text that asked for a letter must come through unchanged; one without a marker may
            // get any free letter.
            if (UxAccelText(old, -1).wantedAccel >= 0 && old != text)
                return u"lost its marker: "_s + old;
        }
        // At least three letters are demanded, so that the check cannot pass merely because it
        // found nothing to look at.
        return letters.size() >= 3 ? QString() : u"too few controls"_s;
    };
    auto snapshot = [](QWidget *window) {
        // Has to be taken before the manager runs, since the comparison needs the original texts.
        QHash<QWidget *, QString> texts;
        const auto widgets = window->findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            if (auto *button = qobject_cast<QAbstractButton *>(widget))
                texts.insert(widget, button->text());
            else if (auto *label = qobject_cast<QLabel *>(widget); label && label->buddy())
                texts.insert(widget, label->text());
        }
        return texts;
    };

    Window w;
    auto *box = new QDialog;
    std::unique_ptr<QDialog> boxOwner(box);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel, box);
    UxGuiItem::assign(buttons->button(QDialogButtonBox::Yes), UxStandardGuiItem::save());
    UxGuiItem::assign(buttons->button(QDialogButtonBox::No), UxStandardGuiItem::dontSave());
    UxGuiItem::assign(buttons->button(QDialogButtonBox::Cancel), UxStandardGuiItem::cancel());
    bool ask = false;
    UxMessageBox::createUxMessageBox(box, buttons, QMessageBox::Warning, u"Save the changes to the ledger?"_s,
                                     {u"ledger.ods"_s}, u"Do not ask again"_s, &ask, UxMessageBox::DoNotExecute);
    QVERIFY(w.showActive(box));
    // Taken after showing, so it holds the texts exactly as the manager will find them.
    QHash<QWidget *, QString> before = snapshot(box);
    UxAcceleratorManager::manage(box);
    QCOMPARE(distinctAndKept(box, before), QString());
    box->hide();

    UxPageDialog pages;
    auto *general = new QWidget;
    auto *form = new QFormLayout(general);
    auto *name = new QLineEdit;
    // The form mixes texts with and without markers, and two check boxes begin with S, of which
    // the later one has the marker and must keep it.
    auto *nameLabel = new QLabel(u"&Name:"_s);
    nameLabel->setBuddy(name);
    form->addRow(nameLabel, name);
    auto *path = new QLineEdit;
    auto *pathLabel = new QLabel(u"Folder:"_s);
    pathLabel->setBuddy(path);
    form->addRow(pathLabel, path);
    form->addRow(new QCheckBox(u"Show hidden files"_s));
    form->addRow(new QCheckBox(u"&Sort folders first"_s));
    pages.addPage(general, u"General"_s);
    pages.addPage(new QCheckBox(u"Spell check"_s), u"Editing"_s);
    QVERIFY(w.showActive(&pages));
    before = snapshot(&pages);
    UxAcceleratorManager::manage(&pages);
    QCOMPARE(distinctAndKept(&pages, before), QString());
}

void TestUxAcceleratorManager::badTextsNeverCrash_data()
{
    // The expected text is the one after all the runs of the test, for the button and the menu
    // entry alike.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("only markers") << u"&&&&"_s << u"&&&&"_s;
    QTest::newRow("odd markers") << u"&&&&&"_s << u"&&&&&"_s;
    // A marker at the end has no character to mark and stays, while G gets a marker of its own.
    QTest::newRow("trailing") << u"Go&"_s << u"&Go&"_s;
    // The marker between the two surrogate pairs stays as text, and x is the sole character that
    // can take an accelerator.
    QTest::newRow("surrogates") << u"\U0001F600&\U0001F601x"_s << u"\U0001F600&\U0001F601&x"_s;
    QTest::newRow("right-to-left") << u"\u05E9\u05DC\u05D5\u05DD abc"_s << u"\u05E9\u05DC\u05D5\u05DD &abc"_s;
    QTest::newRow("long") << QString(5000, u'z') << u"&"_s + QString(5000, u'z');
    // An odd number, so that pairing the ampersands leaves one over; nothing may be added or lost.
    QTest::newRow("long markers") << QString(3001, u'&') << QString(3001, u'&');
}

void TestUxAcceleratorManager::badTextsNeverCrash()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    Window w;
    auto *button = w.button(text);
    QMenu menu;
    QAction *action = menu.addAction(text);
    QVERIFY(w.showActive());
    UxAcceleratorManager::manage(&w.dialog);
    UxAcceleratorManager::manage(&menu);
    // Switching marking on and off again must lead back to the plain result, so the final texts
    // are the same as after a single run.
    UxAcceleratorManager::manage(&w.dialog, true);
    UxAcceleratorManager::manage(&w.dialog);
    QCOMPARE(button->text(), expected);
    QCOMPARE(action->text(), expected);
}

void TestUxAcceleratorManager::nullWidgetLogsDebugMessage()
{
    Window w;
    w.button(u"&Apply"_s);
    w.button(u"&Add"_s);
    QVERIFY(w.showActive());
    // This run leaves reports and marking mode set, so that the call with null has something to
    // clear.
    UxAcceleratorManager::manage(&w.dialog, true);
    QVERIFY(reports() != u"added:|changed:|removed:"_s);
    // Debug output of the category is switched on so that the message appears; ignoreMessage()
    // fails the test if it does not.
    QLoggingCategory::setFilterRules(u"orl.tandril.debug=true"_s);
    QTest::ignoreMessage(QtDebugMsg, "null pointer given to manage");
    UxAcceleratorManager::manage(nullptr);
    // The filter rules apply to the whole process, so they are reset before the checks, which may
    // leave the function early.
    QLoggingCategory::setFilterRules(QString());
    QCOMPARE(reports(), u"added:|changed:|removed:"_s);
    QVERIFY(!uxAccelMarkingMode());
}

void TestUxAcceleratorManager::accessibleNameAndShortcut()
{
    Window w;
    w.button(u"&Apply"_s);
    // Asks for A but has to move to d. Screen readers must get the name without the marker and the
    // shortcut that really applies, not the one in the original text.
    auto *add = w.button(u"&Add"_s);
    QVERIFY(w.showActive());
    UxAcceleratorManager::manage(&w.dialog);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(add);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), u"Add"_s);
    QCOMPARE(iface->text(QAccessible::Accelerator), u"Alt+d"_s);
}

QTEST_MAIN(TestUxAcceleratorManager)
#include "tst_uxacceleratormanager.moc"
