/*
 * Builds a gallery page around a main window that is embedded in the page and filled with library
 * actions. The creation function makes the actions first and then places them in menus and tool
 * bars. Several action objects go into both, so a menu entry and its tool bar counterpart share
 * one state. User choices flow through signals either to the text editor, which changes its font
 * or wrapping, or to a small reporting lambda that writes to the status bar. The registration
 * object at the end hands the creation function to the gallery.
 */
#include "gallerypage.h"

#include <UxActionMenu>
#include <UxDualAction>
#include <UxFontAction>
#include <UxFontSizeAction>
#include <UxGuiItem>
#include <UxRecentFilesMenu>
#include <UxSelectAction>
#include <UxToggleAction>
#include <UxToggleFullScreenAction>
#include <UxToolBarLabelAction>
#include <UxToolBarPopupAction>
#include <UxToolBarSpacerAction>

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace
{
// A search field for the tool bar, the buddy of the "Find:" label.
class FindFieldAction : public QWidgetAction
{
public:
    using QWidgetAction::QWidgetAction;

protected:
    // Qt calls this once for each tool bar or other container the action is added to, so every
    // container gets a line edit of its own, owned by the given parent. Text typed into one would
    // not appear in another.
    QWidget *createWidget(QWidget *parent) override
    {
        auto *edit = new QLineEdit(parent);
        edit->setPlaceholderText(QStringLiteral("harbour"));
        edit->setMaximumWidth(140);
        return edit;
    }
};

QWidget *createActionsPage()
{
    // The page is returned without a parent, so the caller takes it over. Everything below ends up
    // beneath it in the object tree and is destroyed with it.
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("A main window whose menus and tool bars hold the library's actions. "
                                                "The status bar reports what is chosen.")));

    auto *window = new QMainWindow;
    // A QMainWindow is a top-level window by default. Clearing the window flag lets the layout
    // embed it as an ordinary child widget.
    window->setWindowFlags(Qt::Widget);
    auto *editor = new QPlainTextEdit;
    editor->setPlainText(QStringLiteral("Dear Ms Okonkwo,\n\nthe ferry to Lantern Isle leaves at nine.\n"));
    window->setCentralWidget(editor);
    QStatusBar *status = window->statusBar();
    // Captures the status bar pointer by value, because the connected lambdas copy this one and
    // run long after the function has returned. Each message disappears after 4000 ms.
    const auto report = [status](const QString &text) { status->showMessage(text, 4000); };

    // Select actions: one as combo boxes, one as a tool button with its menu.
    auto *zoom = new UxSelectAction(QIcon::fromTheme(QStringLiteral("zoom-in")), QStringLiteral("&Zoom"), window);
    zoom->setItems({QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"), QStringLiteral("150%"),
                    QStringLiteral("200%")});
    // Positions count from zero, so 2 selects "100%". Keep the number in step with the list above
    // when entries are added or removed.
    zoom->setCurrentItem(2);
    zoom->setToolTip(QStringLiteral("Zoom level"));
    // The status bar is also the context object, so the connection ends when it is destroyed and
    // the lambda cannot use a dangling pointer.
    QObject::connect(zoom, &UxSelectAction::textTriggered, status,
                     [report](const QString &t) { report(QStringLiteral("Zoom: ") + t); });
    auto *view =
        new UxSelectAction(QIcon::fromTheme(QStringLiteral("view-list-details")), QStringLiteral("&View"), window);
    view->setToolBarMode(UxSelectAction::MenuMode);
    view->setToolButtonPopupMode(QToolButton::InstantPopup);
    view->setItems({QStringLiteral("&Outline"), QStringLiteral("&Page"), QString(), QStringLiteral("&Draft")});
    view->setCurrentItem(1);
    QObject::connect(view, &UxSelectAction::textTriggered, status,
                     [report](const QString &t) { report(QStringLiteral("View: ") + t); });

    auto *fontAction = new UxFontAction(QStringLiteral("Font &Family"), window);
    fontAction->setFont(editor->font().family());
    // Copies the editor's present font and changes only the family, so a size chosen through the
    // size action survives. The size handler below works the same way round and keeps the family.
    QObject::connect(fontAction, &UxSelectAction::textTriggered, editor, [editor](const QString &family) {
        QFont font = editor->font();
        font.setFamily(family);
        editor->setFont(font);
    });
    auto *sizeAction = new UxFontSizeAction(QStringLiteral("Font &Size"), window);
    sizeAction->setFontSize(11);
    QObject::connect(sizeAction, &UxFontSizeAction::fontSizeChanged, editor, [editor](int size) {
        // QFont accepts only point sizes above zero, so zero and negative values are ignored and
        // the editor keeps its font.
        if (size <= 0)
            return;
        QFont font = editor->font();
        font.setPointSize(size);
        editor->setFont(font);
    });

    auto *wrap = new UxToggleAction(QIcon::fromTheme(QStringLiteral("format-text-direction-ltr")),
                                    QStringLiteral("&Wrap Lines"), window);
    wrap->setCheckedState(UxGuiItem(QStringLiteral("Stop &Wrapping")));
    // Checked before the handler is connected, so the handler does not run here. The editor needs
    // no call either, since QPlainTextEdit wraps at the widget width by default and already
    // matches the checked state.
    wrap->setChecked(true);
    QObject::connect(wrap, &QAction::toggled, editor, [editor](bool on) {
        editor->setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    });
    auto *record = new UxDualAction(QStringLiteral("&Record Macro"), QStringLiteral("Stop &Recording"), window);
    record->setInactiveIcon(QIcon::fromTheme(QStringLiteral("media-record")));
    record->setActiveIcon(QIcon::fromTheme(QStringLiteral("media-playback-stop")));
    // The flag is the new state: true reports the start of a recording, false its end.
    QObject::connect(record, &UxDualAction::activeChangedByUser, status, [report](bool on) {
        report(on ? QStringLiteral("Recording a macro") : QStringLiteral("Macro recorded"));
    });
    auto *fullScreen = new UxToggleFullScreenAction(window, window);

    auto *back =
        new UxToolBarPopupAction(QIcon::fromTheme(QStringLiteral("go-previous")), QStringLiteral("&Back"), window);
    for (const QString &place : {QStringLiteral("Letter to Ms Okonkwo"), QStringLiteral("Ferry timetable"),
                                 QStringLiteral("Lantern Isle notes")})
        back->popupMenu()->addAction(place);
    auto *insert = new UxActionMenu(QIcon::fromTheme(QStringLiteral("list-add")), QStringLiteral("&Insert"), window);
    insert->setPopupMode(QToolButton::InstantPopup);
    // The entries have the action menu as their parent and are destroyed with it.
    insert->addAction(new QAction(QStringLiteral("&Date"), insert));
    insert->addSeparator();
    insert->addAction(new QAction(QStringLiteral("&Signature"), insert));

    // Must exist before the label action, which takes it as its buddy.
    auto *findField = new FindFieldAction(window);
    auto *findLabel = new UxToolBarLabelAction(findField, QStringLiteral("&Find:"), window);

    auto *recent = new UxRecentFilesMenu(window);
    // The group is chosen before the list is queried or filled, so both steps work on the
    // gallery's own entries. The samples are added only when the list is empty, which leaves
    // existing entries alone and avoids adding the samples again.
    recent->setGroup(QStringLiteral("GalleryRecentFiles"));
    if (recent->recentFiles().isEmpty()) {
        recent->addUrl(QUrl::fromLocalFile(QStringLiteral("/home/ada/Letters/ferry-booking.odt")));
        recent->addUrl(QUrl::fromLocalFile(QStringLiteral("/home/ada/Notes/lantern-isle.txt")),
                       QStringLiteral("Lantern Isle"));
        recent->addUrl(QUrl(QStringLiteral("https://example.org/timetables/harbour.pdf")));
    }
    QObject::connect(recent, &UxRecentFilesMenu::urlTriggered, status,
                     [report](const QUrl &url) { report(QStringLiteral("Open ") + url.toDisplayString()); });

    QMenu *file = window->menuBar()->addMenu(QStringLiteral("&File"));
    file->addMenu(recent);
    QMenu *format = window->menuBar()->addMenu(QStringLiteral("F&ormat"));
    format->addAction(zoom);
    format->addAction(view);
    format->addAction(sizeAction);
    format->addSeparator();
    format->addAction(wrap);
    format->addAction(record);
    format->addAction(insert);
    QMenu *settings = window->menuBar()->addMenu(QStringLiteral("&Settings"));
    settings->addAction(fullScreen);

    QToolBar *main = window->addToolBar(QStringLiteral("Main"));
    // Adding an action to a tool bar does not copy it. Toggling line wrapping or changing the zoom
    // here therefore also changes the entry in the Format menu.
    main->addAction(back);
    main->addAction(insert);
    main->addAction(view);
    main->addAction(zoom);
    main->addAction(wrap);
    main->addAction(record);
    // Each tool bar gets a spacer object of its own, since one action can appear only once in a
    // given tool bar.
    main->addAction(new UxToolBarSpacerAction(window));
    main->addAction(findLabel);
    main->addAction(findField);
    QToolBar *text = window->addToolBar(QStringLiteral("Text"));
    // Puts a break before the second tool bar, so it starts on a new row instead of continuing
    // beside the first.
    window->insertToolBarBreak(text);
    text->addAction(fontAction);
    text->addAction(sizeAction);
    text->addAction(new UxToolBarSpacerAction(window));
    text->addAction(fullScreen);

    window->setMinimumSize(760, 360);
    // Reparents the main window to the page, and with it the actions created as its children. The
    // stretch of 1 gives it the spare height, while the introductory label keeps its own.
    layout->addWidget(window, 1);
    return page;
}

// Constructed during static initialisation, so the page is registered without an explicit call.
// Only the function pointer is passed; no widget is built here.
GalleryPageRegistration registration(81, "Actions, tool bars and recent files", createActionsPage);
}
