#include "uxstandardguiitem.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPushButton>

namespace
{
QString tr(const char *text, const char *disambiguation = nullptr)
{
    return QCoreApplication::translate("UxStandardGuiItem", text, disambiguation);
}

bool mirrored(UxStandardGuiItem::BidiMode mode)
{
    return mode == UxStandardGuiItem::FollowLayoutDirection && QGuiApplication::layoutDirection() == Qt::RightToLeft;
}
}

namespace UxStandardGuiItem
{
UxGuiItem ok()
{
    return UxGuiItem(tr("&OK"), QStringLiteral("dialog-ok"));
}

UxGuiItem cancel()
{
    return UxGuiItem(tr("&Cancel"), QStringLiteral("dialog-cancel"));
}

UxGuiItem discard()
{
    return UxGuiItem(tr("&Discard"), QStringLiteral("edit-delete"), tr("Discard changes"),
                     tr("Pressing this button will discard all recent changes made in this dialog."));
}

UxGuiItem save()
{
    return UxGuiItem(tr("&Save"), QStringLiteral("document-save"), tr("Save data"));
}

UxGuiItem dontSave()
{
    return UxGuiItem(tr("&Do Not Save"), QString(), tr("Do not save data"));
}

UxGuiItem saveAs()
{
    return UxGuiItem(tr("Save &As…"), QStringLiteral("document-save-as"), tr("Save file with another name"));
}

UxGuiItem apply()
{
    return UxGuiItem(tr("&Apply"), QStringLiteral("dialog-ok-apply"), tr("Apply changes"),
                     tr("When you click <b>Apply</b>, the settings will be handed over to the program, "
                        "but the dialog will not be closed.\nUse this to try different settings."));
}

UxGuiItem clear()
{
    return UxGuiItem(tr("C&lear"), QStringLiteral("edit-clear"), tr("Clear input"), tr("Clear the input in the edit field"));
}

UxGuiItem help()
{
    return UxGuiItem(tr("&Help", "show help"), QStringLiteral("help-contents"), tr("Show help"));
}

UxGuiItem defaults()
{
    return UxGuiItem(tr("&Defaults"), QStringLiteral("document-revert"), tr("Reset all items to their default values"));
}

UxGuiItem close()
{
    return UxGuiItem(tr("&Close"), QStringLiteral("window-close"), tr("Close the current window or document"));
}

UxGuiItem closeWindow()
{
    return UxGuiItem(tr("&Close Window"), QStringLiteral("window-close"), tr("Close the current window."));
}

UxGuiItem closeDocument()
{
    return UxGuiItem(tr("&Close Document"), QStringLiteral("document-close"), tr("Close the current document."));
}

UxGuiItem back(BidiMode useBidi)
{
    const QString icon = mirrored(useBidi) ? QStringLiteral("go-next") : QStringLiteral("go-previous");
    return UxGuiItem(tr("&Back", "go back"), icon, tr("Go back one step"));
}

UxGuiItem forward(BidiMode useBidi)
{
    const QString icon = mirrored(useBidi) ? QStringLiteral("go-previous") : QStringLiteral("go-next");
    return UxGuiItem(tr("&Forward", "go forward"), icon, tr("Go forward one step"));
}

UxGuiItem print()
{
    return UxGuiItem(tr("&Print…"), QStringLiteral("document-print"), tr("Opens the print dialog to print the current document"));
}

UxGuiItem cont()
{
    return UxGuiItem(tr("C&ontinue"), QStringLiteral("arrow-right"), tr("Continue operation"));
}

UxGuiItem open()
{
    return UxGuiItem(tr("&Open…"), QStringLiteral("document-open"), tr("Open file"));
}

UxGuiItem quit()
{
    return UxGuiItem(tr("&Quit"), QStringLiteral("application-exit"), tr("Quit application"));
}

UxGuiItem adminMode()
{
    return UxGuiItem(tr("Administrator &Mode…"), QString(), tr("Enter Administrator Mode"),
                     tr("When you click <b>Administrator Mode</b> you will be prompted for the administrator (root) "
                        "password in order to make changes which require root privileges."));
}

UxGuiItem reset()
{
    return UxGuiItem(tr("&Reset"), QStringLiteral("edit-undo"), tr("Reset configuration"));
}

UxGuiItem del()
{
    return UxGuiItem(tr("&Delete"), QStringLiteral("edit-delete"), tr("Delete item(s)"));
}

UxGuiItem insert()
{
    return UxGuiItem(tr("&Insert", "Verb"));
}

UxGuiItem configure()
{
    return UxGuiItem(tr("Confi&gure…"), QStringLiteral("configure"));
}

UxGuiItem find()
{
    return UxGuiItem(tr("&Find"), QStringLiteral("edit-find"));
}

UxGuiItem stop()
{
    return UxGuiItem(tr("Stop"), QStringLiteral("process-stop"));
}

UxGuiItem add()
{
    return UxGuiItem(tr("Add"), QStringLiteral("list-add"));
}

UxGuiItem remove()
{
    return UxGuiItem(tr("Remove"), QStringLiteral("list-remove"));
}

UxGuiItem test()
{
    return UxGuiItem(tr("Test"));
}

UxGuiItem properties()
{
    return UxGuiItem(tr("Properties"), QStringLiteral("document-properties"));
}

UxGuiItem overwrite()
{
    return UxGuiItem(tr("&Overwrite"), QStringLiteral("document-replace"));
}

QPair<UxGuiItem, UxGuiItem> backAndForward()
{
    return qMakePair(back(FollowLayoutDirection), forward(FollowLayoutDirection));
}

UxGuiItem guiItem(StandardItem item)
{
    switch (item) {
    case Ok: return ok();
    case Cancel: return cancel();
    case Discard: return discard();
    case Save: return save();
    case DontSave: return dontSave();
    case SaveAs: return saveAs();
    case Apply: return apply();
    case Clear: return clear();
    case Help: return help();
    case Defaults: return defaults();
    case Close: return close();
    case Back: return back();
    case Forward: return forward();
    case Print: return print();
    case Continue: return cont();
    case Open: return open();
    case Quit: return quit();
    case AdminMode: return adminMode();
    case Reset: return reset();
    case Delete: return del();
    case Insert: return insert();
    case Configure: return configure();
    case Find: return find();
    case Stop: return stop();
    case Add: return add();
    case Remove: return remove();
    case Test: return test();
    case Properties: return properties();
    case Overwrite: return overwrite();
    case CloseWindow: return closeWindow();
    case CloseDocument: return closeDocument();
    case None: break;
    }
    return UxGuiItem();
}

QString standardItem(StandardItem item)
{
    switch (item) {
    case Ok: return QStringLiteral("ok");
    case Cancel: return QStringLiteral("cancel");
    case Discard: return QStringLiteral("discard");
    case Save: return QStringLiteral("save");
    case DontSave: return QStringLiteral("dontSave");
    case SaveAs: return QStringLiteral("saveAs");
    case Apply: return QStringLiteral("apply");
    case Help: return QStringLiteral("help");
    case Defaults: return QStringLiteral("defaults");
    case Close: return QStringLiteral("close");
    case Back: return QStringLiteral("back");
    case Forward: return QStringLiteral("forward");
    case Print: return QStringLiteral("print");
    case Continue: return QStringLiteral("continue");
    case Open: return QStringLiteral("open");
    case Quit: return QStringLiteral("quit");
    case AdminMode: return QStringLiteral("adminMode");
    case Delete: return QStringLiteral("delete");
    case Insert: return QStringLiteral("insert");
    case Configure: return QStringLiteral("configure");
    case Find: return QStringLiteral("find");
    case Stop: return QStringLiteral("stop");
    case Add: return QStringLiteral("add");
    case Remove: return QStringLiteral("remove");
    case Test: return QStringLiteral("test");
    case Properties: return QStringLiteral("properties");
    case Overwrite: return QStringLiteral("overwrite");
    case CloseWindow: return QStringLiteral("closeWindow");
    case CloseDocument: return QStringLiteral("closeDocument");
    case Clear:
    case Reset:
    case None:
        break;
    }
    return QString();
}

void assign(QPushButton *button, StandardItem item)
{
    UxGuiItem::assign(button, guiItem(item));
}
}
