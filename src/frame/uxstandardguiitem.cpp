/*
 * Builds ready-made button descriptions, with translated texts and theme icon names, for common
 * dialog actions. Each action has its own builder function; guiItem() selects one by enum value,
 * and assign() puts the result on a push button. Nothing is cached: a builder translates at the
 * time of the call, so an item made earlier keeps its old language. A separate function maps the
 * enum values to untranslated identifiers.
 */
#include "uxstandardguiitem.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPushButton>

namespace
{
// The direction is read when an item is built; an item that already exists keeps its icon if the
// layout direction changes later. Modes other than FollowLayoutDirection never mirror.
bool mirrored(UxStandardGuiItem::BidiMode mode)
{
    return mode == UxStandardGuiItem::FollowLayoutDirection && QGuiApplication::layoutDirection() == Qt::RightToLeft;
}
}

namespace UxStandardGuiItem
{
UxGuiItem ok()
{
    // The context string and the source text together form the lookup key in the catalogue, here
    // and in the other builders. Changing either one detaches the existing translations. The
    // ampersand marks the shortcut letter and is part of the key.
    return UxGuiItem(QCoreApplication::translate("UxStandardGuiItem", "&OK"), QStringLiteral("dialog-ok"));
}

UxGuiItem cancel()
{
    return UxGuiItem(QCoreApplication::translate("UxStandardGuiItem", "&Cancel"), QStringLiteral("dialog-cancel"));
}

UxGuiItem discard()
{
    // The four arguments are the text, icon name, tool tip and What's This text, in that order.
    // The icon name is the same one del() uses, so the two differ on screen by their wording only.
    return UxGuiItem(
        QCoreApplication::translate("UxStandardGuiItem", "&Discard"), QStringLiteral("edit-delete"),
        QCoreApplication::translate("UxStandardGuiItem", "Discard changes"),
        QCoreApplication::translate("UxStandardGuiItem",
                                    "Pressing this button will discard all recent changes made in this dialog."));
}

UxGuiItem save()
{
    return UxGuiItem(QCoreApplication::translate("UxStandardGuiItem", "&Save"), QStringLiteral("document-save"),
                     QCoreApplication::translate("UxStandardGuiItem", "Save data"));
}

UxGuiItem dontSave()
{
    // The empty icon name makes hasIcon() false, so a button given this item shows text alone.
    return UxGuiItem(QCoreApplication::translate("UxStandardGuiItem", "&Do Not Save"), QString(),
                     QCoreApplication::translate("UxStandardGuiItem", "Do not save data"));
}

UxGuiItem saveAs()
{
    // The marker sits before "As", so the shortcut letter is A and does not clash with the S of
    // save(). It does match the A of apply().
    return UxGuiItem(QCoreApplication::translate("UxStandardGuiItem", "Save &As…"), QStringLiteral("document-save-as"),
                     QCoreApplication::translate("UxStandardGuiItem", "Save file with another name"));
}

UxGuiItem apply()
{
    // The adjacent literals are joined by the compiler into one source string, line break and tags
    // included, and the catalogue must hold exactly that string.
    return UxGuiItem(
        QCoreApplication::translate("UxStandardGuiItem", "&Apply"), QStringLiteral("dialog-ok-apply"),
        QCoreApplication::translate("UxStandardGuiItem", "Apply changes"),
        QCoreApplication::translate("UxStandardGuiItem",
                                    "When you click <b>Apply</b>, the settings will be handed over to the program, "
                                    "but the dialog will not be closed.\nUse this to try different settings."));
}

UxGuiItem clear()
{
    // The shortcut letter is L, which leaves C to cancel() and close() when they share a dialog
    // with this item.
    return UxGuiItem(QCoreApplication::translate("UxStandardGuiItem", "C&lear"), QStringLiteral("edit-clear"),
                     QCoreApplication::translate("UxStandardGuiItem", "Clear input"),
                     QCoreApplication::translate("UxStandardGuiItem", "Clear the input in the edit field"));
}

UxGuiItem help()
{
    // The third argument of translate() is a disambiguation, not a visible text. It is part of the
    // lookup key and separates this "&Help" from the same words used elsewhere in the context.
    return UxGuiItem(QCoreApplication::translate("UxStandardGuiItem", "&Help", "show help"),
                     QStringLiteral("help-contents"), QCoreApplication::translate("UxStandardGuiItem", "Show help"));
}

UxGuiItem defaults()
{
    return UxGuiItem(QCoreApplication::translate("UxStandardGuiItem", "&Defaults"), QStringLiteral("document-revert"),
                     QCoreApplication::translate("UxStandardGuiItem", "Reset all items to their default values"));
}

UxGuiItem close()
{
    return UxGuiItem(QCoreApplication::translate("UxStandardGuiItem", "&Close"), QStringLiteral("window-close"),
                     QCoreApplication::translate("UxStandardGuiItem", "Close the current window or document"));
}

UxGuiItem closeWindow()
{
    // This item has the icon and the shortcut letter of close(); closeDocument() shares the letter
    // but has an icon of its own.
    return UxGuiItem(QCoreApplication::translate("UxStandardGuiItem", "&Close Window"), QStringLiteral("window-close"),
                     QCoreApplication::translate("UxStandardGuiItem", "Close the current window."));
}

UxGuiItem closeDocument()
{
    return UxGuiItem(QCoreApplication::translate("UxStandardGuiItem", "&Close Document"),
                     QStringLiteral("document-close"),
                     QCoreApplication::translate("UxStandardGuiItem", "Close the current document."));
}

// Only the icon is mirrored, the text stays the same. In a right-to-left layout with
// FollowLayoutDirection, back gets "go-next", so that the arrow points to where the reader came
// from; otherwise it gets "go-previous".
UxGuiItem back(BidiMode useBidi)
{
    const QString icon = mirrored(useBidi) ? QStringLiteral("go-next") : QStringLiteral("go-previous");
    return UxGuiItem(QCoreApplication::translate("UxStandardGuiItem", "&Back", "go back"), icon,
                     QCoreApplication::translate("UxStandardGuiItem", "Go back one step"));
}

UxGuiItem forward(BidiMode useBidi)
{
    // The names are the reverse of those in back(), so the two arrows point in opposite directions
    // as long as both get the same mode.
    const QString icon = mirrored(useBidi) ? QStringLiteral("go-previous") : QStringLiteral("go-next");
    return UxGuiItem(QCoreApplication::translate("UxStandardGuiItem", "&Forward", "go forward"), icon,
                     QCoreApplication::translate("UxStandardGuiItem", "Go forward one step"));
}

UxGuiItem print()
{
    return UxGuiItem(
        QCoreApplication::translate("UxStandardGuiItem", "&Print…"), QStringLiteral("document-print"),
        QCoreApplication::translate("UxStandardGuiItem", "Opens the print dialog to print the current document"));
}

// The word "continue" is reserved in C++, so the function has a shorter name than its enum value
// Continue.
UxGuiItem cont()
{
    return UxGuiItem(QCoreApplication::translate("UxStandardGuiItem", "C&ontinue"), QStringLiteral("arrow-right"),
                     QCoreApplication::translate("UxStandardGuiItem", "Continue operation"));
}

UxGuiItem open()
{
    return UxGuiItem(QCoreApplication::translate("UxStandardGuiItem", "&Open…"), QStringLiteral("document-open"),
                     QCoreApplication::translate("UxStandardGuiItem", "Open file"));
}

UxGuiItem quit()
{
    return UxGuiItem(QCoreApplication::translate("UxStandardGuiItem", "&Quit"), QStringLiteral("application-exit"),
                     QCoreApplication::translate("UxStandardGuiItem", "Quit application"));
}

UxGuiItem adminMode()
{
    // The item is only a description and changes no privileges itself. It has no icon, since the
    // icon name is empty.
    return UxGuiItem(QCoreApplication::translate("UxStandardGuiItem", "Administrator &Mode…"), QString(),
                     QCoreApplication::translate("UxStandardGuiItem", "Enter Administrator Mode"),
                     QCoreApplication::translate(
                         "UxStandardGuiItem",
                         "When you click <b>Administrator Mode</b> you will be prompted for the administrator (root) "
                         "password in order to make changes which require root privileges."));
}

UxGuiItem reset()
{
    // The icon differs from that of defaults(), which helps to tell the two apart where both are
    // offered.
    return UxGuiItem(QCoreApplication::translate("UxStandardGuiItem", "&Reset"), QStringLiteral("edit-undo"),
                     QCoreApplication::translate("UxStandardGuiItem", "Reset configuration"));
}

// As with cont(), the full word is reserved in C++; the enum value is Delete.
UxGuiItem del()
{
    return UxGuiItem(QCoreApplication::translate("UxStandardGuiItem", "&Delete"), QStringLiteral("edit-delete"),
                     QCoreApplication::translate("UxStandardGuiItem", "Delete item(s)"));
}

UxGuiItem insert()
{
    // "Verb" is a disambiguation for translators, as in help(). Only the text is passed, so the
    // rest comes from the constructor's default arguments.
    return UxGuiItem(QCoreApplication::translate("UxStandardGuiItem", "&Insert", "Verb"));
}

UxGuiItem configure()
{
    return UxGuiItem(QCoreApplication::translate("UxStandardGuiItem", "Confi&gure…"), QStringLiteral("configure"));
}

UxGuiItem find()
{
    return UxGuiItem(QCoreApplication::translate("UxStandardGuiItem", "&Find"), QStringLiteral("edit-find"));
}

UxGuiItem stop()
{
    // Without an ampersand the button gets no shortcut letter from its text. The same holds for
    // add(), remove(), test() and properties().
    return UxGuiItem(QCoreApplication::translate("UxStandardGuiItem", "Stop"), QStringLiteral("process-stop"));
}

UxGuiItem add()
{
    return UxGuiItem(QCoreApplication::translate("UxStandardGuiItem", "Add"), QStringLiteral("list-add"));
}

UxGuiItem remove()
{
    return UxGuiItem(QCoreApplication::translate("UxStandardGuiItem", "Remove"), QStringLiteral("list-remove"));
}

UxGuiItem test()
{
    return UxGuiItem(QCoreApplication::translate("UxStandardGuiItem", "Test"));
}

UxGuiItem properties()
{
    return UxGuiItem(QCoreApplication::translate("UxStandardGuiItem", "Properties"),
                     QStringLiteral("document-properties"));
}

UxGuiItem overwrite()
{
    // The letter O is also used by ok() and open(). When visible buttons in one window share a
    // letter, Qt moves the focus between them instead of clicking one.
    return UxGuiItem(QCoreApplication::translate("UxStandardGuiItem", "&Overwrite"),
                     QStringLiteral("document-replace"));
}

QPair<UxGuiItem, UxGuiItem> backAndForward()
{
    // The first element is back and the second is forward. The mode is given explicitly, so both
    // icons follow the layout direction whatever default the functions declare.
    return qMakePair(back(FollowLayoutDirection), forward(FollowLayoutDirection));
}

UxGuiItem guiItem(StandardItem item)
{
    // There is no default label, so a compiler that checks enum switches can report a new value
    // that lacks a case here.
    switch (item) {
    case Ok:
        return ok();
    case Cancel:
        return cancel();
    case Discard:
        return discard();
    case Save:
        return save();
    case DontSave:
        return dontSave();
    case SaveAs:
        return saveAs();
    case Apply:
        return apply();
    case Clear:
        return clear();
    case Help:
        return help();
    case Defaults:
        return defaults();
    case Close:
        return close();
    // Called without an argument, back() and forward() use the mode declared as their default.
    case Back:
        return back();
    case Forward:
        return forward();
    case Print:
        return print();
    case Continue:
        return cont();
    case Open:
        return open();
    case Quit:
        return quit();
    case AdminMode:
        return adminMode();
    case Reset:
        return reset();
    case Delete:
        return del();
    case Insert:
        return insert();
    case Configure:
        return configure();
    case Find:
        return find();
    case Stop:
        return stop();
    case Add:
        return add();
    case Remove:
        return remove();
    case Test:
        return test();
    case Properties:
        return properties();
    case Overwrite:
        return overwrite();
    case CloseWindow:
        return closeWindow();
    case CloseDocument:
        return closeDocument();
    case None:
        break;
    }
    // Reached for None and for a number outside the enum: the item has no text and no icon.
    return UxGuiItem();
}

// The identifiers are fixed and untranslated, unlike the button texts, so they do not vary with
// the language. They follow the enum names with a small first letter, not the function names:
// Continue gives "continue" although its builder is cont().
QString standardItem(StandardItem item)
{
    switch (item) {
    case Ok:
        return QStringLiteral("ok");
    case Cancel:
        return QStringLiteral("cancel");
    case Discard:
        return QStringLiteral("discard");
    case Save:
        return QStringLiteral("save");
    case DontSave:
        return QStringLiteral("dontSave");
    case SaveAs:
        return QStringLiteral("saveAs");
    case Apply:
        return QStringLiteral("apply");
    case Help:
        return QStringLiteral("help");
    case Defaults:
        return QStringLiteral("defaults");
    case Close:
        return QStringLiteral("close");
    case Back:
        return QStringLiteral("back");
    case Forward:
        return QStringLiteral("forward");
    case Print:
        return QStringLiteral("print");
    case Continue:
        return QStringLiteral("continue");
    case Open:
        return QStringLiteral("open");
    case Quit:
        return QStringLiteral("quit");
    case AdminMode:
        return QStringLiteral("adminMode");
    case Delete:
        return QStringLiteral("delete");
    case Insert:
        return QStringLiteral("insert");
    case Configure:
        return QStringLiteral("configure");
    case Find:
        return QStringLiteral("find");
    case Stop:
        return QStringLiteral("stop");
    case Add:
        return QStringLiteral("add");
    case Remove:
        return QStringLiteral("remove");
    case Test:
        return QStringLiteral("test");
    case Properties:
        return QStringLiteral("properties");
    case Overwrite:
        return QStringLiteral("overwrite");
    case CloseWindow:
        return QStringLiteral("closeWindow");
    case CloseDocument:
        return QStringLiteral("closeDocument");
    case Clear:
    case Reset:
    case None:
        break;
    }
    // The null string is also the answer for a number outside the enum, so a caller has to be
    // ready for an empty result.
    return QString();
}

void assign(QPushButton *button, StandardItem item)
{
    // None does not leave the button as it was: the empty item clears its text, icon, tool tip and
    // help text. A null button is ignored by the called function.
    UxGuiItem::assign(button, guiItem(item));
}
}
