/*
 * Builds a gallery page that shows message bars of four types, on the left as free-standing boxes
 * and on the right as bands attached to the edge of a view. createMessageBarsPage lays out the two
 * columns, and both columns make their bars through createBar. The right column then hands each
 * bar and its content widget to createView, which reads the bar's position to choose the stacking
 * order, so the position has to be set by then. The registration at the end receives the page
 * function itself, not a finished page.
 */
#include "gallerypage.h"

#include <UxMessageWidget>

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

namespace
{
// The parent may be null: createEdgeColumn passes none, and such a bar has no owner until
// createView puts it into a layout. Icon, actions, word wrap and close button are left to the
// caller, so that each example shows only what it switches on.
UxMessageWidget *createBar(QWidget *parent, UxMessageWidget::MessageType type, UxMessageWidget::Position position,
                           const QString &text)
{
    auto *bar = new UxMessageWidget(text, parent);
    bar->setMessageType(type);
    bar->setPosition(position);
    return bar;
}

// The widget is passed on as well as asked for its style, because a style may choose the icon by
// the widget's palette or screen. The null pointer means that no style option is given.
QIcon standardIcon(QWidget *widget, QStyle::StandardPixmap pixmap)
{
    return widget->style()->standardIcon(pixmap, nullptr, widget);
}

// Each bar is a child of the column and the parent of its own actions, so deleting the page
// deletes everything made here. The bars are meant to differ: between them they show one action,
// two actions, a link, a missing close button, a missing icon and wrapped text.
QWidget *createInlineColumn(QWidget *page)
{
    auto *column = new QWidget(page);
    auto *layout = new QVBoxLayout(column);
    // The grid of the page already has margins; a second set here would indent the column and put
    // its heading out of line with the introduction.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("<b>Inline</b>"), column));

    UxMessageWidget *positive = createBar(column, UxMessageWidget::Positive, UxMessageWidget::Inline,
                                          QStringLiteral("All 12 files were saved."));
    positive->setIcon(standardIcon(positive, QStyle::SP_DialogApplyButton));
    layout->addWidget(positive);

    UxMessageWidget *information = createBar(column, UxMessageWidget::Information, UxMessageWidget::Inline,
                                             QStringLiteral("A newer version of this document exists."));
    information->setIcon(standardIcon(information, QStyle::SP_MessageBoxInformation));
    // The bar is given as the parent because QWidget::addAction only lists an action and does not
    // take ownership of it.
    information->addAction(new QAction(QStringLiteral("Open it"), information));
    layout->addWidget(information);

    UxMessageWidget *warning = createBar(
        column, UxMessageWidget::Warning, UxMessageWidget::Inline,
        QStringLiteral("The document was changed by another program while you were editing it. Reload it to see "
                       "the other changes, or keep your version and overwrite the file when you save."));
    warning->setIcon(standardIcon(warning, QStyle::SP_MessageBoxWarning));
    // The text is two sentences long; without wrapping it would have to fit on a single line and
    // would push the column wide.
    warning->setWordWrap(true);
    warning->addAction(new QAction(standardIcon(warning, QStyle::SP_BrowserReload), QStringLiteral("Reload"), warning));
    warning->addAction(new QAction(QStringLiteral("Keep mine"), warning));
    layout->addWidget(warning);

    UxMessageWidget *error =
        createBar(column, UxMessageWidget::Error, UxMessageWidget::Inline,
                  QStringLiteral("Could not connect to the server. <a href=\"details\">Details</a>"));
    error->setIcon(standardIcon(error, QStyle::SP_MessageBoxCritical));
    error->setCloseButtonVisible(false);
    error->addAction(new QAction(QStringLiteral("Retry"), error));
    layout->addWidget(error);

    // createBar sets no icon and none is added afterwards, which is what the text of this bar
    // describes. Adding one here would make the text wrong.
    UxMessageWidget *plain = createBar(column, UxMessageWidget::Information, UxMessageWidget::Inline,
                                       QStringLiteral("Without icon and close button, word-wrapped: the text takes "
                                                      "the whole width of the bar and breaks where it must."));
    plain->setCloseButtonVisible(false);
    plain->setWordWrap(true);
    layout->addWidget(plain);
    // Takes up the spare height, so the bars stay together at the top instead of being spread over
    // the column.
    layout->addStretch();
    return column;
}

// A bordered "view" with a bar along its top (Header) or bottom (Footer) edge.
QWidget *createView(QWidget *page, UxMessageWidget *bar, QWidget *content)
{
    auto *view = new QFrame(page);
    view->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(view);
    layout->setContentsMargins(1, 1, 1, 1);
    // Without spacing the bar touches the content and reads as a band of the view; the default gap
    // would make it look like a separate box.
    layout->setSpacing(0);
    // Only Header is tested, so a bar with any other position, Inline included, goes below the
    // content. Adding the widgets to the layout also makes the view their parent, which gives an
    // owner to those created without one.
    if (bar->position() == UxMessageWidget::Header) {
        layout->addWidget(bar);
        layout->addWidget(content);
    } else {
        layout->addWidget(content);
        layout->addWidget(bar);
    }
    return view;
}

// Bars and content widgets are created without a parent, because the frame they belong in does not
// exist before createView runs. Each of them must be passed to createView, or nothing would delete
// it. The order of the views in the column is the order of the calls.
QWidget *createEdgeColumn(QWidget *page)
{
    auto *column = new QWidget(page);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    layout->addWidget(new QLabel(QStringLiteral("<b>Header</b>"), column));
    auto *list = new QListWidget;
    list->addItems({QStringLiteral("report-2024.odt"), QStringLiteral("budget.ods"), QStringLiteral("notes.txt")});
    // An item view asks for more height than three entries need; the cap keeps all four views on
    // the page at a moderate size.
    list->setMaximumHeight(90);
    UxMessageWidget *header = createBar(nullptr, UxMessageWidget::Error, UxMessageWidget::Header,
                                        QStringLiteral("The folder could not be read completely."));
    header->setIcon(standardIcon(header, QStyle::SP_MessageBoxCritical));
    header->addAction(new QAction(QStringLiteral("Try again"), header));
    layout->addWidget(createView(column, header, list));

    auto *list2 = new QListWidget;
    list2->addItems({QStringLiteral("inbox"), QStringLiteral("sent")});
    list2->setMaximumHeight(70);
    // Neither icon nor action is set, so this header can be compared with the fuller one above.
    UxMessageWidget *positiveHeader = createBar(nullptr, UxMessageWidget::Positive, UxMessageWidget::Header,
                                                QStringLiteral("Synchronised a moment ago."));
    layout->addWidget(createView(column, positiveHeader, list2));

    layout->addWidget(new QLabel(QStringLiteral("<b>Footer</b>"), column));
    auto *editor = new QPlainTextEdit;
    editor->setPlainText(QStringLiteral("Dear Ms Smith,\n\nthank you for your letter of the 3rd."));
    editor->setMaximumHeight(90);
    UxMessageWidget *footer = createBar(
        nullptr, UxMessageWidget::Warning, UxMessageWidget::Footer,
        QStringLiteral("This file is opened read-only because another program is using it. Changes can be saved "
                       "under a new name."));
    // Lets the long text grow in height, so the band follows the width of the view instead of
    // dictating it.
    footer->setWordWrap(true);
    footer->setIcon(standardIcon(footer, QStyle::SP_MessageBoxWarning));
    footer->addAction(new QAction(QStringLiteral("Save as…"), footer));
    layout->addWidget(createView(column, footer, editor));

    auto *editor2 = new QPlainTextEdit;
    editor2->setPlainText(QStringLiteral("TODO: spell-check"));
    editor2->setMaximumHeight(60);
    UxMessageWidget *infoFooter = createBar(nullptr, UxMessageWidget::Information, UxMessageWidget::Footer,
                                            QStringLiteral("Spell checking is turned off for this document."));
    infoFooter->setIcon(standardIcon(infoFooter, QStyle::SP_MessageBoxInformation));
    layout->addWidget(createView(column, infoFooter, editor2));
    layout->addStretch();
    return column;
}

QWidget *createMessageBarsPage()
{
    // Created without a parent, so the caller becomes the owner. Everything below hangs on this
    // widget, directly or through the columns.
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    // The numbers after the label are row 0, column 0, a span of one row and a span of two
    // columns, so the introduction runs across both columns.
    grid->addWidget(new QLabel(QStringLiteral("Message bars of the four types, as inline boxes and as header and "
                                              "footer bands of a view, with actions and word wrap."),
                               page),
                    0, 0, 1, 2);
    grid->addWidget(createInlineColumn(page), 1, 0);
    grid->addWidget(createEdgeColumn(page), 1, 1);
    // Equal stretch factors share the extra width evenly, although the texts on the two sides
    // differ in length.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    // Row 2 holds nothing and is the only row with a stretch factor, so it collects the spare
    // height and keeps rows 0 and 1 at the top.
    grid->setRowStretch(2, 1);
    return page;
}

// This constant is initialised with the program's static objects, when there may be no
// QApplication yet. Passing the function instead of calling it matters, since widgets cannot be
// created before the application object exists.
const GalleryPageRegistration registration(45, "Message bars", createMessageBarsPage);
}
