/*
 * Builds a character picker in which the combos, search line, history and details pane follow one
 * current code point, held by the table. Choosing a block, searching, stepping the history or
 * following a link moves the table; its focusItemChanged signal then runs updateCurrentChar, which
 * announces the character, realigns the combos, records history and refreshes the details.
 * searchMode tells whether the table was filled by a search or from the combos, and historyEnabled
 * is switched off around moves that are not a choice of their own. init creates the widgets that
 * the other methods use unchecked, apart from the optional search line and font combo.
 */
#include "uxcharselect.h"

#include "frame/uxlogging.h"
#include "uxcharselectaccessible.h"
#include "uxcharselectdata.h"
#include "uxcharselecttable.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QFontComboBox>
#include <QFontInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>

namespace
{
// Highest code point that fits in a single QChar. Above it the QChar getters answer U+FFFD, and
// with allPlanesEnabled off such characters are kept out of the lists.
constexpr uint LastBmpCodePoint = 0xFFFF;
// Upper bound of Unicode: setCurrentCodePoint clamps to it when all planes are enabled, and
// linkClicked ignores larger values.
constexpr uint LastCodePoint = 0x10FFFF;
// Largest number of history entries; the oldest ones make room for new ones.
constexpr int HistoryLimit = 100;

UxCharSelectData *db()
{
    return UxCharSelectData::instance();
}

QString hex4(uint c, const QString &prefix = QString())
{
    return UxCharSelectData::formatCodePoint(c, 4, prefix, 16);
}

QString u4(uint c)
{
    return hex4(c, QStringLiteral("U+"));
}

// UTF-8 form of any code point below 0x110000, surrogates included (written as three bytes
// like any other BMP value), so that the representations never show a replacement character.
QByteArray utf8Bytes(uint c)
{
    QByteArray bytes;
    if (c < 0x80) {
        bytes.append(char(c));
    } else if (c < 0x800) {
        // Two bytes carry 5 + 6 bits: U+00E9 gives 0xC0 | 3 = C3 and 0x80 | 0x29 = A9.
        bytes.append(char(0xC0 | (c >> 6)));
        bytes.append(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // Three bytes carry 4 + 6 + 6 bits: U+20AC gives E2, 82, AC.
        bytes.append(char(0xE0 | (c >> 12)));
        bytes.append(char(0x80 | ((c >> 6) & 0x3F)));
        bytes.append(char(0x80 | (c & 0x3F)));
    } else {
        // Four bytes carry 3 + 6 + 6 + 6 bits: U+1F600 gives F0, 9F, 98, 80.
        bytes.append(char(0xF0 | (c >> 18)));
        bytes.append(char(0x80 | ((c >> 12) & 0x3F)));
        bytes.append(char(0x80 | ((c >> 6) & 0x3F)));
        bytes.append(char(0x80 | (c & 0x3F)));
    }
    return bytes;
}
} // namespace

// Declared ahead because EventWatcher points to this class, while the class itself holds an
// EventWatcher by value and so needs its full definition first.
class UxCharSelectPrivate;

namespace
{
// Tells the private object when the selector's layout direction changes and when the details
// pane is shown.
class EventWatcher : public QObject
{
public:
    explicit EventWatcher(UxCharSelectPrivate *d)
        : m_d(d)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    UxCharSelectPrivate *const m_d;
};
} // namespace

class UxCharSelectPrivate
{
    Q_DECLARE_PUBLIC(UxCharSelect)

public:
    // One history step. The search text is kept with the code point so that going back can bring
    // up the search results again, not just the character.
    struct HistoryItem
    {
        uint c;
        bool fromSearch;
        QString searchString;
    };

    UxCharSelectPrivate(UxCharSelect *q, QObject *actionOwner)
        : q_ptr(q)
        , actionParent(actionOwner)
    {
    }

    void init(UxCharSelect::Controls controls);
    void arrangeForDirection();
    void registerAction(QAction *action, const QList<QKeySequence> &shortcuts);

    void fontSelected();
    void sectionSelected(int index);
    void blockSelected(int index);
    void updateCurrentChar(uint c);
    void slotCodePointSelected(uint c);
    void searchEditChanged();
    void search();
    void linkClicked(const QUrl &url);
    void showDetails(uint c);
    void requestDetails(uint c);
    QString linkify(const QString &text) const;

    void addHistoryItem(uint c, bool fromSearch, const QString &searchString);
    void historySelected(int index);
    void updateBackForwardButtons();

    UxCharSelect *const q_ptr;

    QToolButton *backButton = nullptr;
    QToolButton *forwardButton = nullptr;
    QLineEdit *searchLine = nullptr;
    QFontComboBox *fontCombo = nullptr; // only with ShowFontCombo
    QFont chosenFont; // the family the font handler uses without a font combo
    QSpinBox *fontSizeSpinBox = nullptr;
    QComboBox *sectionCombo = nullptr;
    QComboBox *blockCombo = nullptr;
    UxCharSelectTable *charTable = nullptr;
    QTextBrowser *detailBrowser = nullptr;
    QSplitter *splitter = nullptr;
    // The actions made in init. Their owner may be another object than the selector, so the
    // destructor goes through this list to disconnect them.
    QList<QAction *> actions;

    // Set by search and cleared when the search line becomes empty. While it is set, blockSelected
    // does nothing, so combo changes cannot replace the results in the table.
    bool searchMode = false;
    // Off until init ends, and off again within the scope of a HistorySuspender.
    bool historyEnabled = false;
    // When off, blocks that start above 0xFFFF, and search results above it, are left out; when
    // on, the signals that carry a QChar are no longer emitted.
    bool allPlanesEnabled = false;
    // Index of the current entry in history. It is 0 while the history is empty, so it must not be
    // used as an index without a size check.
    int inHistory = 0;
    QList<HistoryItem> history;
    // May be null; registerAction then leaves the actions with the selector.
    QObject *actionParent = nullptr;
    // The details pane is hidden by the controls: its text is made when it is shown.
    bool detailsPending = false;
    EventWatcher eventWatcher{this};
};

bool EventWatcher::eventFilter(QObject *watched, QEvent *event)
{
    // The one filter serves both the selector and the details pane, hence the check of the watched
    // object. showDetails is called directly because the text is already known to be due, and
    // detailsPending keeps later shows from building it again.
    if (event->type() == QEvent::LayoutDirectionChange && watched == m_d->q_ptr)
        m_d->arrangeForDirection();
    else if (event->type() == QEvent::Show && watched == m_d->detailBrowser && m_d->detailsPending)
        m_d->showDetails(m_d->charTable->chr());
    // The filter just observes; the event must still reach the widget it was sent to.
    return false;
}

// A right-to-left QSplitter places its widgets one pixel too far right, cutting the outer
// frame and the first column of the grid. The splitter therefore always runs left to right
// and takes its two widgets in mirrored order; they keep the selector's direction.
void UxCharSelectPrivate::arrangeForDirection()
{
    Q_Q(UxCharSelect);
    const Qt::LayoutDirection direction = q->layoutDirection();
    splitter->setLayoutDirection(Qt::LeftToRight);
    charTable->setLayoutDirection(direction);
    detailBrowser->setLayoutDirection(direction);
    // insertWidget moves a widget that is already in the splitter: with table and pane in this
    // order, index 1 turns them into pane and table. If the controls left one of them out, there
    // is no order to mirror.
    if (splitter->indexOf(charTable) >= 0 && splitter->indexOf(detailBrowser) >= 0)
        splitter->insertWidget(direction == Qt::RightToLeft ? 1 : 0, charTable);
}

// Suspends history recording for a scope and restores the previous state, so that nested
// suspensions (stepping the history clears the search line, which suspends again) compose.
class HistorySuspender
{
public:
    explicit HistorySuspender(UxCharSelectPrivate *d)
        : m_d(d)
        , m_previous(d->historyEnabled)
    {
        d->historyEnabled = false;
    }
    ~HistorySuspender() { m_d->historyEnabled = m_previous; }
    // A copy would restore the saved state a second time, perhaps in the middle of another
    // suspension.
    HistorySuspender(const HistorySuspender &) = delete;
    HistorySuspender &operator=(const HistorySuspender &) = delete;

private:
    UxCharSelectPrivate *m_d;
    bool m_previous;
};

// Creates the widgets whatever the controls say, except for the search line and the font combo,
// and hides the unwanted ones, so the other methods can use them without a check. The order of
// creation, first values and connections matters: a signal that fires too early would reach a
// handler whose widgets are still null.
void UxCharSelectPrivate::init(UxCharSelect::Controls controls)
{
    Q_Q(UxCharSelect);

    auto *mainLayout = new QVBoxLayout(q);
    mainLayout->setContentsMargins(0, 0, 0, 0);

    if (controls & UxCharSelect::ShowSearchLine) {
        auto *searchLayout = new QHBoxLayout;
        mainLayout->addLayout(searchLayout);
        searchLine = new QLineEdit(q);
        searchLine->setObjectName(QStringLiteral("searchLine"));
        searchLayout->addWidget(searchLine);
        searchLine->setPlaceholderText(UxCharSelect::tr("Enter a search term or character\u2026", "@info:placeholder"));
        searchLine->setClearButtonEnabled(true);
        searchLine->setToolTip(UxCharSelect::tr("Enter a search term or character here", "@info:tooltip"));

        auto *findAction = new QAction(q);
        findAction->setObjectName(QStringLiteral("edit_find"));
        findAction->setText(UxCharSelect::tr("&Find\u2026", "@action"));
        findAction->setIcon(QIcon::fromTheme(QStringLiteral("edit-find")));
        QObject::connect(findAction, &QAction::triggered, q, [this]() {
            searchLine->setFocus(Qt::OtherFocusReason);
            searchLine->selectAll();
        });
        registerAction(findAction, QKeySequence::keyBindings(QKeySequence::Find));

        // Typing searches by itself from the third character on; Return also searches for shorter
        // texts.
        QObject::connect(searchLine, &QLineEdit::textChanged, q, [this]() { searchEditChanged(); });
        QObject::connect(searchLine, &QLineEdit::returnPressed, q, [this]() { search(); });

        // The history buttons alone do not call for a separator; it needs a font, size or block
        // control below it.
        if (controls & (UxCharSelect::ShowFontCombo | UxCharSelect::ShowFontSize | UxCharSelect::ShowBlockCombos)) {
            auto *line = new QFrame(q);
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            mainLayout->addWidget(line);
        }
    }

    // Created without a parent, since it is either added to the main layout or deleted further
    // down.
    auto *comboLayout = new QHBoxLayout;

    backButton = new QToolButton(q);
    backButton->setObjectName(QStringLiteral("backButton"));
    comboLayout->addWidget(backButton);
    backButton->setEnabled(false);
    backButton->setText(UxCharSelect::tr("Previous in History", "@action:button Goes to previous character"));
    backButton->setIcon(QIcon::fromTheme(QStringLiteral("go-previous")));
    backButton->setToolTip(UxCharSelect::tr("Go to previous character in history", "@info:tooltip"));

    forwardButton = new QToolButton(q);
    forwardButton->setObjectName(QStringLiteral("forwardButton"));
    comboLayout->addWidget(forwardButton);
    forwardButton->setEnabled(false);
    forwardButton->setText(UxCharSelect::tr("Next in History", "@action:button Goes to next character"));
    forwardButton->setIcon(QIcon::fromTheme(QStringLiteral("go-next")));
    forwardButton->setToolTip(UxCharSelect::tr("Go to next character in history", "info:tooltip"));

    auto *backAction = new QAction(q);
    backAction->setObjectName(QStringLiteral("go_back"));
    backAction->setText(UxCharSelect::tr("&Back", "@action go back"));
    backAction->setIcon(QIcon::fromTheme(QStringLiteral("go-previous")));
    // The action clicks the button instead of calling historySelected, so it has no effect while
    // the button is disabled at the start of the history.
    QObject::connect(backAction, &QAction::triggered, backButton, &QAbstractButton::animateClick);
    registerAction(backAction, QKeySequence::keyBindings(QKeySequence::Back));

    auto *forwardAction = new QAction(q);
    forwardAction->setObjectName(QStringLiteral("go_forward"));
    forwardAction->setText(UxCharSelect::tr("&Forward", "@action go forward"));
    forwardAction->setIcon(QIcon::fromTheme(QStringLiteral("go-next")));
    QObject::connect(forwardAction, &QAction::triggered, forwardButton, &QAbstractButton::animateClick);
    registerAction(forwardAction, QKeySequence::keyBindings(QKeySequence::Forward));

    // Back and forward swap their arrows in a right-to-left interface. The application's direction
    // is read once, here.
    if (QGuiApplication::layoutDirection() == Qt::RightToLeft) {
        const QIcon backIcon = backAction->icon();
        backAction->setIcon(forwardAction->icon());
        forwardAction->setIcon(backIcon);
    }

    // No range check is needed at this point, because historySelected ignores an index outside the
    // history.
    QObject::connect(backButton, &QToolButton::clicked, q, [this]() { historySelected(inHistory - 1); });
    QObject::connect(forwardButton, &QToolButton::clicked, q, [this]() { historySelected(inHistory + 1); });

    sectionCombo = new QComboBox(q);
    sectionCombo->setObjectName(QStringLiteral("sectionCombo"));
    sectionCombo->setToolTip(UxCharSelect::tr("Select a category", "@info:tooltip"));
    comboLayout->addWidget(sectionCombo);
    blockCombo = new QComboBox(q);
    blockCombo->setObjectName(QStringLiteral("blockCombo"));
    blockCombo->setToolTip(UxCharSelect::tr("Select a block to be displayed", "@info:tooltip"));
    blockCombo->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    comboLayout->addWidget(blockCombo, 1);
    // Filled before the connection below: adding the first item changes the current index, and
    // sectionSelected would then use the table, which does not exist yet.
    sectionCombo->addItems(db()->sectionNames());
    blockCombo->setMinimumWidth(q->fontMetrics().averageCharWidth() * 25);

    QObject::connect(sectionCombo, &QComboBox::currentIndexChanged, q, [this](int index) { sectionSelected(index); });
    QObject::connect(blockCombo, &QComboBox::currentIndexChanged, q, [this](int index) { blockSelected(index); });

    // The controls are fixed at construction, so a font combo left out could never be shown; it
    // is not built (it costs as much as the rest of a grid-only selector). Without it the font
    // handler starts from the font last given to the selector.
    if (controls & UxCharSelect::ShowFontCombo) {
        fontCombo = new QFontComboBox(q);
        fontCombo->setObjectName(QStringLiteral("fontCombo"));
        comboLayout->addWidget(fontCombo);
        fontCombo->setEditable(true);
        fontCombo->resize(fontCombo->sizeHint());
        fontCombo->setToolTip(UxCharSelect::tr("Set font", "@info:tooltip"));
    }
    chosenFont = q->font();

    fontSizeSpinBox = new QSpinBox(q);
    fontSizeSpinBox->setObjectName(QStringLiteral("fontSizeSpinBox"));
    comboLayout->addWidget(fontSizeSpinBox);
    fontSizeSpinBox->setRange(1, 400);
    fontSizeSpinBox->setSingleStep(1);
    fontSizeSpinBox->setValue(q->font().pointSize());
    fontSizeSpinBox->setToolTip(UxCharSelect::tr("Set font size", "@info:tooltip"));

    // Connected after the starting values are set, because fontSelected passes the font on to the
    // table, which is created further down.
    if (fontCombo)
        QObject::connect(fontCombo, &QFontComboBox::currentFontChanged, q, [this]() { fontSelected(); });
    QObject::connect(fontSizeSpinBox, &QSpinBox::valueChanged, q, [this]() { fontSelected(); });

    if ((controls & UxCharSelect::ShowHistoryButtons)
        || (controls & (UxCharSelect::ShowFontCombo | UxCharSelect::ShowFontSize | UxCharSelect::ShowBlockCombos)))
        mainLayout->addLayout(comboLayout);
    else
        delete comboLayout; // its widgets stay children of the selector and are hidden below
    if (!(controls & UxCharSelect::ShowHistoryButtons)) {
        backButton->hide();
        forwardButton->hide();
    }
    if (!(controls & UxCharSelect::ShowFontSize))
        fontSizeSpinBox->hide();
    if (!(controls & UxCharSelect::ShowBlockCombos)) {
        sectionCombo->hide();
        blockCombo->hide();
    }

    splitter = new QSplitter(q);
    splitter->setObjectName(QStringLiteral("splitter"));
    if (controls & (UxCharSelect::ShowCharacterTable | UxCharSelect::ShowDetailBrowser))
        mainLayout->addWidget(splitter);
    else
        splitter->hide();

    // Needed even when it is not shown, as it holds the current code point, the displayed
    // characters and the font that the getters return. The splitter takes it over if it is shown;
    // otherwise it stays a hidden child of the selector.
    charTable = new UxCharSelectTable(q, QFont());
    charTable->setObjectName(QStringLiteral("characterTable"));
    if (controls & UxCharSelect::ShowCharacterTable)
        splitter->addWidget(charTable);
    else
        charTable->hide();
    const QSize tableSize(200, 200);
    charTable->resize(tableSize);
    charTable->setMinimumSize(tableSize);
    charTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // Must come after the table is created and before its signals are connected: a font change
    // makes the table announce its cell again, and updateCurrentChar would then use detailBrowser,
    // which is still null.
    q->setCurrentFont(QFont());

    QObject::connect(charTable, &UxCharSelectTable::focusItemChanged, q, [this](uint c) { updateCurrentChar(c); });
    QObject::connect(charTable, &UxCharSelectTable::activated, q, [this](uint c) { slotCodePointSelected(c); });
    // Goes through the public setter, which selects the character's section and block before it
    // moves the table.
    QObject::connect(charTable, &UxCharSelectTable::showCharRequested, q, &UxCharSelect::setCurrentCodePoint);

    detailBrowser = new QTextBrowser(q);
    detailBrowser->setObjectName(QStringLiteral("detailBrowser"));
    if (controls & UxCharSelect::ShowDetailBrowser)
        splitter->addWidget(detailBrowser);
    else
        detailBrowser->hide();
    // The links hold bare hexadecimal numbers, not documents to load, so the browser must leave
    // them to linkClicked.
    detailBrowser->setOpenLinks(false);
    QObject::connect(detailBrowser, &QTextBrowser::anchorClicked, q, [this](const QUrl &url) { linkClicked(url); });
    // The filter installed below reports later changes of direction; the present one is applied by
    // hand.
    arrangeForDirection();
    q->installEventFilter(&eventWatcher);
    detailBrowser->installEventFilter(&eventWatcher);

    uxNameCharSelectControls(q);

    q->setFocusPolicy(Qt::StrongFocus);
    if (searchLine)
        q->setFocusProxy(searchLine);
    else
        q->setFocusProxy(charTable);

    {
        // The combo stood on "All" after it was filled: moved silently, so that the section
        // handler (which fills the block combo and the grid) runs once, below, not twice.
        const QSignalBlocker blocker(sectionCombo);
        sectionCombo->setCurrentIndex(1);
    }
    // Fills the block combo and the table with the section at index 1, so that the code point set
    // next finds both in place.
    sectionSelected(1);
    q->setCurrentCodePoint(0);
    // Switched on last, so that the moves made during setup leave the history empty.
    historyEnabled = true;
}

// Records the action and hands it to the action owner. Without an owner the action stays a child
// of the selector and its shortcuts are not set, so they cannot clash with those of the host. An
// action collection receives them as defaults; with another kind of owner they are set on the
// action itself.
void UxCharSelectPrivate::registerAction(QAction *action, const QList<QKeySequence> &shortcuts)
{
    actions.append(action);
    if (!actionParent)
        return;
    // Ownership moves here: the action can now outlive the selector.
    action->setParent(actionParent);
    // The action collection of the host application is reached by name only: this library does
    // not link the library that defines it.
    if (actionParent->inherits("UxActionCollection")) {
        // The call is resolved at run time from the method name and the argument types as spelled
        // here, so a mismatch shows up as a warning while running, not as a build error.
        QMetaObject::invokeMethod(actionParent, "addAction", Qt::AutoConnection, Q_ARG(QString, action->objectName()),
                                  Q_ARG(QAction *, action));
        QMetaObject::invokeMethod(actionParent, "setDefaultShortcuts", Qt::AutoConnection, Q_ARG(QAction *, action),
                                  Q_ARG(QList<QKeySequence>, shortcuts));
    } else {
        action->setShortcuts(shortcuts);
    }
}

// Joins the family from the combo, or from chosenFont without one, with the size from the spin
// box. The size of the source font is overridden: a chosenFont of 12 pt with the spin box at 20
// gives 20 pt.
void UxCharSelectPrivate::fontSelected()
{
    Q_Q(UxCharSelect);
    QFont font = fontCombo ? fontCombo->currentFont() : chosenFont;
    font.setPointSize(fontSizeSpinBox->value());
    {
        // The grid announces its current cell again after the reset; that is no new choice.
        const HistorySuspender suspend(this);
        charTable->setFont(font);
    }
    // Sent after the table has the font, because currentFont reads it from there.
    Q_EMIT q->currentFontChanged(font);
}

// Refills the block combo for a section, then the table. Index 0 is "All": the table gets the code
// points of the listed blocks together, and the block combo merely tells where the current cell
// lies. For other sections the table shows one block at a time.
void UxCharSelectPrivate::sectionSelected(int index)
{
    Q_Q(UxCharSelect);
    QList<uint> allCodePoints;
    QStringList names;
    QList<int> shownBlocks;
    const QList<int> blocks = db()->sectionBlocks(index);
    for (const int block : blocks) {
        // Only the first code point decides; the lists are built for "All" alone.
        if (!allPlanesEnabled && db()->blockFirstCodePoint(block) > LastBmpCodePoint)
            continue;
        names.append(db()->blockName(block));
        shownBlocks.append(block);
        if (index == 0)
            allCodePoints += db()->blockCodePoints(block);
    }
    {
        // Filled in one go; the first block is shown once the combo holds them all.
        const QSignalBlocker blocker(blockCombo);
        blockCombo->clear();
        blockCombo->addItems(names);
        // The block number goes along as item data, because positions in the combo do not match
        // block numbers: a section need not start at block 0, and blocks may have been skipped
        // above.
        for (int i = 0; i < shownBlocks.size(); ++i)
            blockCombo->setItemData(i, shownBlocks.at(i));
        blockCombo->setCurrentIndex(names.isEmpty() ? -1 : 0);
    }
    // The combo was silent while it was filled, so its handler is called by hand. For a section
    // without blocks the index is -1, which blockSelected ignores, leaving the table as it was.
    if (index != 0) {
        blockSelected(blockCombo->currentIndex());
    } else {
        charTable->setContents(allCodePoints);
        // The block handler ran while the combo was filled, before the grid changed; announce
        // the new contents once they are there.
        Q_EMIT q->displayedCharsChanged();
        // The combo stands on the first block after the refill; this moves it to the block of the
        // table's current cell.
        updateCurrentChar(charTable->chr());
    }
}

// Shows the chosen block. In a normal section its code points replace the table's contents; under
// "All" they are already there, and the table just moves to the first of them.
void UxCharSelectPrivate::blockSelected(int index)
{
    Q_Q(UxCharSelect);
    // An index of -1 means an empty or cleared combo. During a search the combo follows the
    // current result, so its changes must not load a block over the results.
    if (index == -1 || searchMode)
        return;
    const int block = blockCombo->itemData(index).toInt();
    // updateCurrentChar also sets this combo. Without the return, picking the tenth character of a
    // block under "All" would jump back to the first one.
    if (sectionCombo->currentIndex() == 0 && block == db()->blockOf(charTable->chr()))
        return; // under "All" the block follows the current cell; nothing to move
    const QList<uint> codePoints = db()->blockCodePoints(block);
    if (sectionCombo->currentIndex() > 0)
        charTable->setContents(codePoints);
    Q_EMIT q->displayedCharsChanged();
    if (!codePoints.isEmpty())
        charTable->setChar(codePoints.first());
}

// Handles a new current cell: the table's signal leads here, and sectionSelected calls it directly
// for "All". Setting the combos runs their handlers in turn, and these must not move the table
// again; blockSelected has a return for both cases in which the combos are set here.
void UxCharSelectPrivate::updateCurrentChar(uint c)
{
    Q_Q(UxCharSelect);
    // A QChar cannot hold a code point such as 0x1F600, so its signal is dropped once all planes
    // are enabled; listeners then rely on the code point signal.
    if (!allPlanesEnabled)
        Q_EMIT q->currentCharChanged(c <= LastBmpCodePoint ? QChar(c) : QChar(QChar::ReplacementCharacter));
    Q_EMIT q->currentCodePointChanged(c);
    // In an ordinary section the combos already match the table. In a search a new section runs
    // sectionSelected, which refills the block combo, so the section has to be set before the
    // block is looked up there.
    if (searchMode || sectionCombo->currentIndex() == 0) {
        const int block = db()->blockOf(c);
        if (searchMode)
            sectionCombo->setCurrentIndex(db()->sectionOf(block));
        const int item = blockCombo->findData(block);
        // The block is missing from the combo if it was left out for starting above 0xFFFF.
        if (item != -1)
            blockCombo->setCurrentIndex(item);
    }
    // The search text goes into the entry so that historySelected can repeat the search. A
    // selector without a search line keeps no history.
    if (searchLine)
        addHistoryItem(c, searchMode, searchLine->text());
    requestDetails(c);
}

// Reports that a character was activated in the table. The current cell does not change here, so
// the combos, history and details are left alone.
void UxCharSelectPrivate::slotCodePointSelected(uint c)
{
    Q_Q(UxCharSelect);
    if (!allPlanesEnabled)
        Q_EMIT q->charSelected(c <= LastBmpCodePoint ? QChar(c) : QChar(QChar::ReplacementCharacter));
    Q_EMIT q->codePointSelected(c);
}

// Leaves search mode when the text becomes empty; otherwise locks the combos and searches once the
// text is long enough. After typing two characters the combos are disabled but the table keeps its
// contents until Return is pressed or a third character follows.
void UxCharSelectPrivate::searchEditChanged()
{
    Q_Q(UxCharSelect);
    if (searchLine->text().isEmpty()) {
        sectionCombo->setEnabled(true);
        blockCombo->setEnabled(true);
        // Must be cleared before the block is loaded, since blockSelected returns at once in
        // search mode.
        searchMode = false;
        uint c;
        {
            const HistorySuspender suspend(this);
            // Read before the block replaces the results, because blockSelected moves the table to
            // the block's first character. The setter below then goes back to the character found
            // by the search.
            c = charTable->chr();
            blockSelected(blockCombo->currentIndex());
        }
        // Outside the suspended scope, so the return to this character may be recorded, unless a
        // caller such as historySelected has suspended recording itself.
        q->setCurrentCodePoint(c);
    } else {
        sectionCombo->setEnabled(false);
        blockCombo->setEnabled(false);
        if (searchLine->text().length() > 2)
            search();
    }
}

// Replaces the table's contents with the matches and moves to the first one. It runs from typing,
// from Return and from a history step.
void UxCharSelectPrivate::search()
{
    Q_Q(UxCharSelect);
    // Return can be pressed on an empty line, which must not start search mode.
    if (!searchLine || searchLine->text().isEmpty())
        return;
    // Set before the table changes: its signals run updateCurrentChar, which has to know that it
    // is showing results.
    searchMode = true;
    QList<uint> results = db()->search(searchLine->text());
    // Applied to single code points, unlike the block lists, where the first code point of a block
    // decides.
    if (!allPlanesEnabled)
        results.removeIf([](uint c) { return c > LastBmpCodePoint; });
    charTable->setContents(results);
    Q_EMIT q->displayedCharsChanged();
    if (!results.isEmpty())
        charTable->setChar(results.first());
}

// Follows a link written by linkify or showDetails, whose target is a hexadecimal number without a
// prefix, such as 00E9 or e9.
void UxCharSelectPrivate::linkClicked(const QUrl &url)
{
    Q_Q(UxCharSelect);
    const QString target = url.toString();
    // Six digits are enough for 10FFFF, and they cannot overflow the conversion to uint.
    if (target.size() > 6)
        return;
    bool ok = false;
    uint value = target.toUInt(&ok, 16);
    // A target that is not hexadecimal leads to U+0000.
    if (!ok)
        value = 0;
    if (value > LastCodePoint)
        return;
    // Ends a search first. In search mode blockSelected would not load the target's block, and the
    // table would still hold the results.
    if (searchLine)
        searchLine->clear();
    q->setCurrentCodePoint(value);
}

// Adds a step after the current one, as in a web browser: entries ahead of the current position
// are given up for the new one.
void UxCharSelectPrivate::addHistoryItem(uint c, bool fromSearch, const QString &searchString)
{
    if (!historyEnabled)
        return;
    // The same character announced twice in a row makes one entry.
    if (!history.isEmpty() && history.last().c == c)
        return;
    // With five entries and inHistory at 1, the entries 2 to 4 go and the new one gets index 2.
    while (history.size() > inHistory + 1)
        history.removeLast();
    // Room is made before the append, so the list never exceeds the limit: at 100 entries the
    // oldest goes and the new one brings it back to 100.
    while (history.size() >= HistoryLimit)
        history.removeFirst();
    history.append({c, fromSearch, searchString});
    // Taken from the final size, because removing entries at the front shifts the indexes.
    inHistory = int(history.size()) - 1;
    updateBackForwardButtons();
}

// Goes to an existing entry and restores how it was reached: search entries get their search text
// back, others leave search mode. The list stays as it is; just the position in it changes.
void UxCharSelectPrivate::historySelected(int index)
{
    Q_Q(UxCharSelect);
    if (index < 0 || index >= history.size())
        return;
    inHistory = index;
    updateBackForwardButtons();

    const HistoryItem item = history.at(index);
    // The moves below announce characters like any other. If they were recorded, addHistoryItem
    // would cut off the entries ahead, and going forward would no longer work.
    const HistorySuspender suspend(this);
    if (item.fromSearch && searchLine) {
        if (searchLine->text() != item.searchString) {
            searchLine->setText(item.searchString);
            // The text handler searches by itself only for texts longer than two characters.
            if (item.searchString.length() <= 2)
                search();
        }
        // A new search stops at its first result; this goes on to the character of the entry.
        charTable->setChar(item.c);
    } else {
        // Clearing the text ends search mode, so that the setter below can load the character's
        // block.
        if (searchLine)
            searchLine->clear();
        q->setCurrentCodePoint(item.c);
    }
}

// With three entries, index 0 enables forward alone, 1 enables both and 2 enables back alone. For
// an empty history the size is signed and gives -1, so both stay disabled.
void UxCharSelectPrivate::updateBackForwardButtons()
{
    backButton->setEnabled(inHistory > 0);
    forwardButton->setEnabled(inHistory < history.size() - 1);
}

// Turns numbers of four or five upper-case hexadecimal digits into links with the character and
// its name. The text must be HTML-escaped already, because the parts between the matches are
// copied as they are. A longer run such as 123456 does not match, as a word boundary is required
// on both sides.
QString UxCharSelectPrivate::linkify(const QString &text) const
{
    static const QRegularExpression hexPattern(QStringLiteral("\\b([\\dABCDEF]{4,5})\\b"),
                                               QRegularExpression::UseUnicodePropertiesOption);

    // One pass over the matches: a link written for one number is never searched again, so
    // the decimal entity or the name inside it cannot be taken for another number.
    QString result;
    // End of the part of the text already written. For "see 00E9" the match starts at 4: "see "
    // and the link are added, and this becomes 8.
    qsizetype copied = 0;
    QRegularExpressionMatchIterator it = hexPattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString hex = match.captured(1);
        const uint value = hex.toUInt(nullptr, 16);
        // This position is not advanced here, so the number is copied later as plain text.
        if (!allPlanesEnabled && value > LastBmpCodePoint)
            continue;
        QString link = QLatin1String("<a href=\"") + hex + QLatin1String("\">");
        // The left-to-right mark (8206) keeps a right-to-left character from reordering the number
        // and name that follow it.
        if (db()->isPrintable(value))
            link += QLatin1String("&#8206;&#") + QString::number(value) + QLatin1String(";&nbsp;");
        link += QLatin1String("U+") + hex + QLatin1Char(' ') + db()->codePointName(value).toHtmlEscaped()
            + QLatin1String("</a>");
        result += QStringView(text).mid(copied, match.capturedStart(1) - copied) + link;
        copied = match.capturedEnd(1);
    }
    result += QStringView(text).mid(copied);
    return result;
}

void UxCharSelectPrivate::requestDetails(uint c)
{
    // Rich text is costly to lay out; a pane the controls leave out only needs it once shown.
    detailsPending = detailBrowser->isHidden();
    if (!detailsPending)
        showDetails(c);
}

void UxCharSelectPrivate::showDetails(uint c)
{
    // Cleared first, so that showing the pane again does not rebuild the same text.
    detailsPending = false;
    UxCharSelectData *data = db();
    const QString listStart = QStringLiteral("</p><ul style=\"margin-top: 0px;\">");
    const QString paragraphStart = QStringLiteral("<p style=\"margin-bottom: 0px;\">");

    QString html = QLatin1String("<p>") + UxCharSelect::tr("Character:") + QLatin1Char(' ')
        + data->displayHtml(c, charTable->font()) + QLatin1Char(' ') + u4(c) + QLatin1String("<br />");

    const QString name = data->codePointName(c);
    if (!name.isEmpty())
        html += UxCharSelect::tr("Name: ") + name.toHtmlEscaped() + QLatin1String("</p>");

    const QStringList aliases = data->aliasNames(c);
    const QStringList notes = data->noteTexts(c);
    const QList<uint> seeAlso = data->crossReferences(c);
    const QStringList equivalents = data->equivalentTexts(c);
    const QStringList approxEquivalents = data->approximateEquivalentTexts(c);
    const QList<uint> decomposition = UxCharSelectData::hangulDecomposition(c);
    // The heading appears if at least one of the lists below has an entry.
    if (!aliases.isEmpty() || !notes.isEmpty() || !seeAlso.isEmpty() || !equivalents.isEmpty()
        || !approxEquivalents.isEmpty() || !decomposition.isEmpty()) {
        html +=
            QLatin1String("<p><b>") + UxCharSelect::tr("Annotations and Cross References") + QLatin1String("</b></p>");
    }

    // Appends one labelled list to html, or nothing if there are no texts. Escaping comes before
    // linkify: the other way round, the links themselves would be escaped and shown as markup.
    const auto textList = [&](const QString &label, const QStringList &texts, bool link) {
        if (texts.isEmpty())
            return;
        html += paragraphStart + label + listStart;
        for (const QString &text : texts)
            html += QLatin1String("<li>") + (link ? linkify(text.toHtmlEscaped()) : text.toHtmlEscaped())
                + QLatin1String("</li>");
        html += QLatin1String("</ul>");
    };

    textList(UxCharSelect::tr("Alias names:"), aliases, false);
    textList(UxCharSelect::tr("Notes:"), notes, true);

    if (!seeAlso.isEmpty()) {
        html += paragraphStart + UxCharSelect::tr("See also:") + listStart;
        for (const uint r : seeAlso) {
            if (!allPlanesEnabled && r > LastBmpCodePoint)
                continue;
            // The target is lower-case and not padded, such as e9 for U+00E9; linkClicked reads it
            // as base 16 all the same.
            html += QLatin1String("<li><a href=\"") + QString::number(r, 16) + QLatin1String("\">");
            if (data->isPrintable(r))
                html += QLatin1String("&#8206;&#") + QString::number(r) + QLatin1String("; ");
            html += u4(r) + QLatin1Char(' ') + data->codePointName(r).toHtmlEscaped() + QLatin1String("</a></li>");
        }
        html += QLatin1String("</ul>");
    }

    textList(UxCharSelect::tr("Equivalents:"), equivalents, true);
    textList(UxCharSelect::tr("Approximate equivalents:"), approxEquivalents, true);

    if (!decomposition.isEmpty()) {
        html += paragraphStart + UxCharSelect::tr("Decomposition:") + listStart;
        for (const uint r : decomposition) {
            if (!allPlanesEnabled && r > LastBmpCodePoint)
                continue;
            html += QLatin1String("<li>") + linkify(hex4(r)) + QLatin1String("</li>");
        }
        html += QLatin1String("</ul>");
    }

    const QStringList unihan = data->ideographInfo(c);
    // The fields are addressed by position, so a record of another size, including an empty one,
    // is left out as a whole.
    if (unihan.size() == 7) {
        // Record order: definition, Cantonese, Mandarin, Tang, Korean, Japanese Kun, Japanese On.
        const std::pair<int, QString> lines[] = {
            {0, UxCharSelect::tr("Definition in English: ")},      {2, UxCharSelect::tr("Mandarin Pronunciation: ")},
            {1, UxCharSelect::tr("Cantonese Pronunciation: ")},    {6, UxCharSelect::tr("Japanese On Pronunciation: ")},
            {5, UxCharSelect::tr("Japanese Kun Pronunciation: ")}, {3, UxCharSelect::tr("Tang Pronunciation: ")},
            {4, UxCharSelect::tr("Korean Pronunciation: ")},
        };
        html += QLatin1String("<p><b>") + UxCharSelect::tr("CJK Ideograph Information") + QLatin1String("</b></p><p>");
        bool first = true;
        // Empty fields are skipped. The break therefore depends on whether a line was written
        // before, not on the position in the table.
        for (const auto &[field, label] : lines) {
            if (unihan.at(field).isEmpty())
                continue;
            if (!first)
                html += QLatin1String("<br>");
            first = false;
            html += label + unihan.at(field);
        }
        html += QLatin1String("</p>");
    }

    html += QLatin1String("<p><b>") + UxCharSelect::tr("General Character Properties") + QLatin1String("</b><br>")
        + UxCharSelect::tr("Block: ") + data->blockNameOf(c) + QLatin1String("<br>")
        + UxCharSelect::tr("Unicode category: ") + UxCharSelectData::categoryName(data->generalCategory(c))
        + QLatin1String("</p>");

    const QByteArray utf8 = utf8Bytes(c);
    html += QLatin1String("<p><b>") + UxCharSelect::tr("Various Useful Representations") + QLatin1String("</b><br>")
        + UxCharSelect::tr("UTF-8:");
    // The cast to uchar is needed where char is signed: the byte E2 would otherwise be widened to
    // 0xFFFFFFE2.
    for (const char byte : utf8)
        html += QLatin1Char(' ') + UxCharSelectData::formatCodePoint(uchar(byte), 2, QStringLiteral("0x"), 16);
    html += QLatin1String("<br>") + UxCharSelect::tr("UTF-16: ");
    // Above the BMP, UTF-16 needs a surrogate pair: U+1F600 becomes D83D and DE00.
    if (c > LastBmpCodePoint)
        html += hex4(QChar::highSurrogate(c), QStringLiteral("0x")) + QLatin1Char(' ')
            + hex4(QChar::lowSurrogate(c), QStringLiteral("0x"));
    else
        html += hex4(c, QStringLiteral("0x"));
    html += QLatin1String("<br>") + UxCharSelect::tr("C octal escaped UTF-8: ");
    // The same bytes in base 8: C3 and A9 of U+00E9 are 303 and 251.
    for (const char byte : utf8)
        html += UxCharSelectData::formatCodePoint(uchar(byte), 3, QStringLiteral("\\"), 8);
    // The ampersand is escaped so that the entity is shown as text instead of being turned into
    // the character.
    html += QLatin1String("<br>") + UxCharSelect::tr("XML decimal entity:") + QLatin1String(" &amp;#")
        + QString::number(c) + QLatin1String(";</p>");

    detailBrowser->setHtml(html);
}

UxCharSelect::UxCharSelect(QWidget *parent, Controls controls)
    : UxCharSelect(parent, nullptr, controls)
{
}

UxCharSelect::UxCharSelect(QWidget *parent, QObject *actionOwner, Controls controls)
    : QWidget(parent)
    , d_ptr(new UxCharSelectPrivate(this, actionOwner))
{
    // init cannot run inside the constructor of the private object: it calls setCurrentFont and
    // setCurrentCodePoint on the selector, and these need d_ptr to be set.
    Q_D(UxCharSelect);
    d->init(controls);
}

UxCharSelect::~UxCharSelect()
{
    Q_D(UxCharSelect);
    // QWidget deletes the children after d_ptr is gone: none of their last signals may reach it.
    // These are the children connected to the selector (not every object below it, which would
    // cost a disconnect for each of the combos' and views' inner parts).
    const QObject *const senders[] = {d->searchLine,      d->backButton, d->forwardButton,
                                      d->sectionCombo,    d->blockCombo, d->fontCombo,
                                      d->fontSizeSpinBox, d->charTable,  d->detailBrowser};
    // The search line and the font combo are null if the controls left them out.
    for (const QObject *sender : senders) {
        if (sender)
            disconnect(sender, nullptr, this, nullptr);
    }
    for (QAction *action : std::as_const(d->actions))
        disconnect(action, nullptr, this, nullptr);
}

QSize UxCharSelect::sizeHint() const
{
    return QWidget::sizeHint();
}

QFont UxCharSelect::currentFont() const
{
    Q_D(const UxCharSelect);
    return d->charTable->font();
}

QChar UxCharSelect::currentChar() const
{
    Q_D(const UxCharSelect);
    // Reported as critical: a fatal message would end the process, and the call can still
    // answer (with U+FFFD for a character outside the BMP).
    if (d->allPlanesEnabled)
        qCCritical(tandrilLog, "You must use UxCharSelect::currentCodePoint instead of UxCharSelect::currentChar");
    const uint c = d->charTable->chr();
    return c <= LastBmpCodePoint ? QChar(c) : QChar(QChar::ReplacementCharacter);
}

uint UxCharSelect::currentCodePoint() const
{
    Q_D(const UxCharSelect);
    return d->charTable->chr();
}

// Gives one entry for each displayed code point, with U+FFFD standing for those outside the BMP,
// so that positions agree with displayedCodePoints.
QList<QChar> UxCharSelect::displayedChars() const
{
    Q_D(const UxCharSelect);
    if (d->allPlanesEnabled)
        qCCritical(tandrilLog,
                   "You must use UxCharSelect::displayedCodePoints instead of UxCharSelect::displayedChars");
    const QList<uint> codePoints = d->charTable->displayedCodePoints();
    QList<QChar> chars;
    chars.reserve(codePoints.size());
    for (const uint c : codePoints)
        chars.append(c <= LastBmpCodePoint ? QChar(c) : QChar(QChar::ReplacementCharacter));
    return chars;
}

QList<uint> UxCharSelect::displayedCodePoints() const
{
    Q_D(const UxCharSelect);
    return d->charTable->displayedCodePoints();
}

bool UxCharSelect::allPlanesEnabled() const
{
    Q_D(const UxCharSelect);
    return d->allPlanesEnabled;
}

// Sets just the flag: the block combo and the table keep what they hold until a section is chosen
// or a search runs.
void UxCharSelect::setAllPlanesEnabled(bool all)
{
    Q_D(UxCharSelect);
    d->allPlanesEnabled = all;
}

void UxCharSelect::setCurrentFont(const QFont &font)
{
    Q_D(UxCharSelect);
    // The combo and the spin box would each run the font handler; it runs once, below.
    {
        // The font combo may be null here, which QSignalBlocker accepts.
        const QSignalBlocker blockCombo(d->fontCombo);
        const QSignalBlocker blockSpinBox(d->fontSizeSpinBox);
        if (d->fontCombo)
            d->fontCombo->setCurrentFont(font);
        d->chosenFont = font;
        // A font sized in pixels has no point size (-1); the spin box would make it 1 pt.
        d->fontSizeSpinBox->setValue(font.pointSize() > 0 ? font.pointSize() : QFontInfo(font).pointSize());
    }
    // Rebuilds the font from the controls, so the size that takes effect is the one the spin box
    // accepted, between 1 and 400.
    d->fontSelected();
}

void UxCharSelect::setCurrentChar(const QChar &c)
{
    Q_D(UxCharSelect);
    if (d->allPlanesEnabled)
        qCCritical(tandrilLog,
                   "You should use UxCharSelect::setCurrentCodePoint instead of UxCharSelect::setCurrentChar");
    setCurrentCodePoint(c.unicode());
}

// Makes a code point current by selecting its section, then its block, then its cell. Values out
// of range are replaced, not refused: 0x110000 becomes 0x10FFFF with all planes enabled, and
// 0x1F600 becomes U+FFFD without them.
void UxCharSelect::setCurrentCodePoint(uint codePoint)
{
    Q_D(UxCharSelect);
    if (d->allPlanesEnabled && codePoint > LastCodePoint) {
        qCWarning(tandrilLog, "Code point outside Unicode range");
        codePoint = LastCodePoint;
    } else if (!d->allPlanesEnabled && codePoint > LastBmpCodePoint) {
        qCCritical(tandrilLog, "You must setAllPlanesEnabled(true) to use non-BMP characters");
        codePoint = QChar::ReplacementCharacter;
    }

    {
        // Changing the combos loads blocks and moves the table to their first characters; those
        // steps on the way must not enter the history.
        const HistorySuspender suspend(d);
        const int block = UxCharSelectData::instance()->blockOf(codePoint);
        // The section comes first, because its handler refills the block combo that is searched
        // next.
        d->sectionCombo->setCurrentIndex(UxCharSelectData::instance()->sectionOf(block));
        const int item = d->blockCombo->findData(block);
        if (item != -1)
            d->blockCombo->setCurrentIndex(item);
    }
    // Recording is back in its earlier state here, so of the moves made by this call this is the
    // one that can enter the history.
    d->charTable->setChar(codePoint);
}
