#pragma once

#include <uxmessagebox.h>

#include <QString>
#include <QWindow>
#include <QtGlobal>

class QDialog;
class QLabel;
class QListWidget;
class QWidget;
class UxMessageBoxDontAskAgainInterface;
class UxMessageBoxNotifyInterface;

// What the message box functions and the message dialog share with the engine.
namespace UxMessageBox
{
// A message wider than this share of the screen is wrapped.
constexpr double WrapWidthShare = 0.5;
// A message still wider than this share when wrapped is elided; item lists are never wider.
constexpr double MaximumWidthShare = 0.85;
// Details of this many characters or more go into a scrollable browser instead of a label.
constexpr qsizetype BrowserDetailsLength = 512;

inline bool detailsNeedBrowser(const QString &details)
{
    return details.size() >= BrowserDetailsLength;
}

// For a window of another process (no widget of ours has that id): makes the dialog native
// and the foreign window its transient parent, for as long as the dialog lives.
void makeTransientForForeignWindow(QWidget *dialog, WId parentId);

// The installed notify interface; runs the integration plug-in lookup first when none is.
UxMessageBoxNotifyInterface *notifyInterface();
bool isNotifyInterfaceLoaded();
// The installed store of remembered answers, with the same lookup.
UxMessageBoxDontAskAgainInterface *dontAskAgainInterface();

// WindowModal gives window modality; the dialog is modal in any case.
void applyOptions(QDialog *dialog, Options options);

// Applies the width rules of a message label against the screen width: word wrap when wider
// than WrapWidthShare of it, and when still wider than MaximumWidthShare a squeezed label (same text, parent, link
// setting and interaction flags) replaces the label, which is deleted. Returns the label to use.
QLabel *fitMessageLabelToScreen(QLabel *label, int screenWidth);
// The minimum width for an item list: the widest item plus the list's frame and scroll bar,
// at most MaximumWidthShare of the screen width.
int itemListMinimumWidth(QListWidget *listWidget, int screenWidth);
}
