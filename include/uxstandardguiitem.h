#pragma once

#include <tandril_export.h>
#include <uxguiitem.h>

#include <QObject>
#include <QPair>

class QPushButton;

// The catalogue of standard GUI items (OK, Cancel, Save, …) with translated texts and icon names.
namespace UxStandardGuiItem
{
Q_NAMESPACE_EXPORT(TANDRIL_EXPORT)

enum StandardItem {
    None = 0,
    Ok,
    Cancel,
    Discard,
    Save,
    DontSave,
    SaveAs,
    Apply,
    Clear,
    Help,
    Defaults,
    Close,
    Back,
    Forward,
    Print,
    Continue,
    Open,
    Quit,
    AdminMode,
    Reset,
    Delete,
    Insert,
    Configure,
    Find,
    Stop,
    Add,
    Remove,
    Test,
    Properties,
    Overwrite,
    CloseWindow,
    CloseDocument,
};
Q_ENUM_NS(StandardItem)

// How Back and Forward choose their arrows.
enum BidiMode {
    FollowLayoutDirection = 0, // mirrored in a right-to-left application
    IgnoreLayoutDirection = 1, // always the left-to-right arrows
};
Q_ENUM_NS(BidiMode)

// The item of that number (Back and Forward ignore the layout direction); empty for None and
// numbers outside the catalogue.
TANDRIL_EXPORT UxGuiItem guiItem(StandardItem item);
// The item's name ("ok", "saveAs", …); empty for Clear, Reset, None and unknown numbers.
TANDRIL_EXPORT QString standardItem(StandardItem item);
TANDRIL_EXPORT void assign(QPushButton *button, StandardItem item);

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
TANDRIL_EXPORT UxGuiItem back(BidiMode useBidi = IgnoreLayoutDirection);
TANDRIL_EXPORT UxGuiItem forward(BidiMode useBidi = IgnoreLayoutDirection);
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

// Back and Forward with the arrows mirrored in a right-to-left application.
TANDRIL_EXPORT QPair<UxGuiItem, UxGuiItem> backAndForward();
}
