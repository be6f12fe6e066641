#pragma once

#include <tandril_export.h>
#include <uxguiitem.h>

#include <QObject>
#include <QPair>

class QPushButton;

/**
 * The catalogue of standard GUI items (OK, Cancel, Save, …) with translated texts, theme icon
 * names and help texts. Texts are translated when an item is asked for, in the context
 * "UxStandardGuiItem".
 *
 * @code
 * UxStandardGuiItem::assign(okButton, UxStandardGuiItem::Ok);
 * UxGuiItem save = UxStandardGuiItem::save();
 * @endcode
 */
namespace UxStandardGuiItem
{
Q_NAMESPACE_EXPORT(TANDRIL_EXPORT)

/// The standard items, by number.
enum StandardItem {
    None = 0, ///< no item: guiItem() gives an empty item
    Ok, ///< "&OK", icon "dialog-ok"
    Cancel, ///< "&Cancel", icon "dialog-cancel"
    Discard, ///< "&Discard": throw the changes away
    Save, ///< "&Save", icon "document-save"
    DontSave, ///< "&Do Not Save": close without saving
    SaveAs, ///< "Save &As…", icon "document-save-as"
    Apply, ///< "&Apply", icon "dialog-ok-apply"
    Clear, ///< "C&lear", icon "edit-clear"
    Help, ///< "&Help", icon "help-contents"
    Defaults, ///< "&Defaults", icon "document-revert"
    Close, ///< "&Close", icon "window-close"
    Back, ///< "&Back", the arrow pointing back
    Forward, ///< "&Forward", the arrow pointing forward
    Print, ///< "&Print…", icon "document-print"
    Continue, ///< "C&ontinue", icon "arrow-right"
    Open, ///< "&Open…", icon "document-open"
    Quit, ///< "&Quit", icon "application-exit"
    AdminMode, ///< "Administrator &Mode…": run as administrator
    Reset, ///< "&Reset", icon "edit-undo"
    Delete, ///< "&Delete", icon "edit-delete"
    Insert, ///< "&Insert"
    Configure, ///< "Confi&gure…", icon "configure"
    Find, ///< "&Find", icon "edit-find"
    Stop, ///< "Stop", icon "process-stop"
    Add, ///< "Add", icon "list-add"
    Remove, ///< "Remove", icon "list-remove"
    Test, ///< "Test"
    Properties, ///< "Properties", icon "document-properties"
    Overwrite, ///< "&Overwrite", icon "document-replace"
    CloseWindow, ///< "&Close Window", icon "window-close"
    CloseDocument, ///< "&Close Document", icon "document-close"
};
Q_ENUM_NS(StandardItem)

/// How Back and Forward choose their arrows.
enum BidiMode {
    FollowLayoutDirection = 0, ///< mirrored in a right-to-left application
    IgnoreLayoutDirection = 1, ///< always the left-to-right arrows
};
Q_ENUM_NS(BidiMode)

/// The item of that number (Back and Forward ignore the layout direction); empty for None and
/// numbers outside the catalogue.
TANDRIL_EXPORT UxGuiItem guiItem(StandardItem item);
/// The item's name ("ok", "saveAs", …); empty for Clear, Reset, None and unknown numbers.
TANDRIL_EXPORT QString standardItem(StandardItem item);
/// Dresses the button with the item of that number, as UxGuiItem::assign() does; a null button
/// is ignored.
TANDRIL_EXPORT void assign(QPushButton *button, StandardItem item);

/// @name The standard items, one function each
/// @{

/// The item of that name, with its text translated now; cont() is Continue, del() is Delete.
TANDRIL_EXPORT UxGuiItem ok();
TANDRIL_EXPORT UxGuiItem cancel();
TANDRIL_EXPORT UxGuiItem discard();
TANDRIL_EXPORT UxGuiItem save();
TANDRIL_EXPORT UxGuiItem dontSave();
TANDRIL_EXPORT UxGuiItem saveAs();
TANDRIL_EXPORT UxGuiItem apply();
TANDRIL_EXPORT UxGuiItem clear();
TANDRIL_EXPORT UxGuiItem help();
TANDRIL_EXPORT UxGuiItem close();
TANDRIL_EXPORT UxGuiItem closeWindow();
TANDRIL_EXPORT UxGuiItem closeDocument();
TANDRIL_EXPORT UxGuiItem defaults();
/// Back; with FollowLayoutDirection the arrow is mirrored in a right-to-left application.
TANDRIL_EXPORT UxGuiItem back(BidiMode useBidi = IgnoreLayoutDirection);
/// Forward; with FollowLayoutDirection the arrow is mirrored in a right-to-left application.
TANDRIL_EXPORT UxGuiItem forward(BidiMode useBidi = IgnoreLayoutDirection);
/// The item of that name, with its text translated now; cont() is Continue, del() is Delete.
TANDRIL_EXPORT UxGuiItem print();
TANDRIL_EXPORT UxGuiItem cont();
TANDRIL_EXPORT UxGuiItem open();
TANDRIL_EXPORT UxGuiItem quit();
TANDRIL_EXPORT UxGuiItem adminMode();
TANDRIL_EXPORT UxGuiItem reset();
TANDRIL_EXPORT UxGuiItem del();
TANDRIL_EXPORT UxGuiItem insert();
TANDRIL_EXPORT UxGuiItem configure();
TANDRIL_EXPORT UxGuiItem find();
TANDRIL_EXPORT UxGuiItem stop();
TANDRIL_EXPORT UxGuiItem add();
TANDRIL_EXPORT UxGuiItem remove();
TANDRIL_EXPORT UxGuiItem test();
TANDRIL_EXPORT UxGuiItem properties();
TANDRIL_EXPORT UxGuiItem overwrite();
/// @}

/// Back and Forward with the arrows mirrored in a right-to-left application.
TANDRIL_EXPORT QPair<UxGuiItem, UxGuiItem> backAndForward();
}
