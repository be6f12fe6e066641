/*
 * Demonstrates squeezed text labels and title widgets on one page, each part built by its own
 * function from a small table. The labels sit in a splitter, so dragging its handle changes their
 * width and with it how much text is cut. The titles go through five levels, with an icon chosen
 * by message type from the theme or, failing that, from the widget style. The page function stacks
 * both parts under short headings.
 */
#include "gallerypage.h"

#include <UxSqueezedTextLabel>
#include <UxTitleWidget>

#include <QFormLayout>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QSplitter>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

namespace
{
// Used for the three elide modes and the framed label alike, so the place of the cut can be
// compared on the same text. It is stored as UTF-8 and must be converted with fromUtf8.
const char *const longText = "/home/user/Documents/Projects/2024/Annual report/Drafts/chapter-three-final-revised.odt";

QWidget *createSqueezedLabels()
{
    // The labels form the left pane and the hint the right one. The splitter owns both once they
    // are added.
    auto *splitter = new QSplitter(Qt::Horizontal);

    auto *labels = new QFrame;
    labels->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto *form = new QFormLayout(labels);
    const struct
    {
        const char *name;
        Qt::TextElideMode mode;
    } modes[] = {{"Middle:", Qt::ElideMiddle}, {"Left:", Qt::ElideLeft}, {"Right:", Qt::ElideRight}};
    for (const auto &entry : modes) {
        auto *label = new UxSqueezedTextLabel(QString::fromUtf8(longText));
        label->setTextElideMode(entry.mode);
        // Lets the user select text with the mouse, which a label does not allow by default.
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(QString::fromLatin1(entry.name), label);
    }
    // The line break gives one line that is short and one that is long, so the two can be compared
    // within a single label.
    auto *twoLines = new UxSqueezedTextLabel(
        QStringLiteral("Short first line\nA second line that is much too long to fit into the narrow pane beside it"));
    form->addRow(QStringLiteral("Two lines:"), twoLines);
    auto *framed = new UxSqueezedTextLabel(QString::fromUtf8(longText));
    framed->setFrameStyle(QFrame::Box | QFrame::Plain);
    framed->setMargin(2);
    form->addRow(QStringLiteral("Framed:"), framed);
    splitter->addWidget(labels);

    auto *hint = new QLabel(QStringLiteral("Drag the handle to give the labels room or take it away. "
                                           "Squeezed labels show the full text as tool tip and offer "
                                           "\"Copy Full Text\" in their context menu."));
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignCenter);
    splitter->addWidget(hint);
    // Equal numbers give both panes the same share at first. QSplitter distributes its real width
    // in this proportion, so they need not be exact pixel widths.
    splitter->setSizes({300, 300});
    return splitter;
}

// Asks the icon theme first and falls back to the style's standard icon, so a title has an image
// even on a machine without a theme. The style must not be null, because the fallback is fetched
// whether or not it is needed.
QIcon iconFor(UxTitleWidget::MessageType type, const QStyle *style)
{
    switch (type) {
    case UxTitleWidget::InfoKind:
        return QIcon::fromTheme(QStringLiteral("dialog-information"),
                                style->standardIcon(QStyle::SP_MessageBoxInformation));
    case UxTitleWidget::WarningKind:
        return QIcon::fromTheme(QStringLiteral("dialog-warning"), style->standardIcon(QStyle::SP_MessageBoxWarning));
    case UxTitleWidget::ErrorKind:
        return QIcon::fromTheme(QStringLiteral("dialog-error"), style->standardIcon(QStyle::SP_MessageBoxCritical));
    // Plain titles leave the switch and get the general icon below. With each kind listed and no
    // default label, compilers can warn when a new kind is not handled.
    case UxTitleWidget::PlainKind:
        break;
    }
    return QIcon::fromTheme(QStringLiteral("configure"), style->standardIcon(QStyle::SP_ComputerIcon));
}

QWidget *createTitles()
{
    auto *titles = new QWidget;
    auto *layout = new QVBoxLayout(titles);
    // The page's layout already has margins; a second set would indent the titles against the
    // heading above them.
    layout->setContentsMargins(0, 0, 0, 0);
    const struct
    {
        const char *text;
        const char *comment;
        UxTitleWidget::MessageType type;
    } rows[] = {
        {"Level 1: General settings", "A plain comment, word-wrapped when it grows longer than the title.",
         UxTitleWidget::PlainKind},
        {"Level 2: Network", "An information comment is highlighted.", UxTitleWidget::InfoKind},
        {"Level 3: Storage", "A warning: the disk is almost full.", UxTitleWidget::WarningKind},
        {"Level 4: Accounts", "An error: the password was not accepted.", UxTitleWidget::ErrorKind},
        {"Level 5: About",
         "Level 5 and above use the application font's size. <a href=\"https://example.org\">A link</a> opens "
         "externally.",
         UxTitleWidget::PlainKind},
    };
    // Counts along with the rows, so the position in the table decides the heading level. The
    // level numbers written in the texts must be kept in step by hand.
    int level = 1;
    for (const auto &row : rows) {
        // Created with its parent: setting the text shows the title widget.
        auto *title = new UxTitleWidget(titles);
        title->setLevel(level);
        title->setText(QString::fromUtf8(row.text));
        title->setComment(QString::fromUtf8(row.comment), row.type);
        // Odd levels put the icon on the left and even ones on the right, so levels 1, 3 and 5
        // differ from 2 and 4.
        const auto alignment = level % 2 == 1 ? UxTitleWidget::ImageLeft : UxTitleWidget::ImageRight;
        // Uses the style of the title itself, so the fallback icon matches the widget it appears
        // in.
        title->setIcon(iconFor(row.type, title->style()), alignment);
        layout->addWidget(title);
        ++level;
    }
    return titles;
}

QWidget *createLabelsAndTitlesPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("<b>Squeezed text labels</b> with each elide mode")));
    layout->addWidget(createSqueezedLabels());
    layout->addSpacing(12);
    layout->addWidget(
        new QLabel(QStringLiteral("<b>Title widgets</b> at levels 1 to 5, icons alternating left and right")));
    layout->addWidget(createTitles());
    // Takes the spare height, so labels and titles keep their natural size at the top of the page.
    layout->addStretch();
    return page;
}

// Runs during static initialisation and passes on only the function, so the widgets are not built
// until that function is called.
const GalleryPageRegistration registration(20, "Labels and titles", createLabelsAndTitlesPage);
}
