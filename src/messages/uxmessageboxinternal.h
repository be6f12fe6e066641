#pragma once

#include <uxmessagebox.h>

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
// The installed notify interface; runs the integration plug-in lookup first when none is.
UxMessageBoxNotifyInterface *notifyInterface();
bool isNotifyInterfaceLoaded();
// The installed store of remembered answers, with the same lookup.
UxMessageBoxDontAskAgainInterface *dontAskAgainInterface();

// WindowModal gives window modality; the dialog is modal in any case.
void applyOptions(QDialog *dialog, Options options);

// Applies the width rules of a message label against the screen width: word wrap when wider
// than half of it, and when still wider than 85 % a squeezed label (same text, parent, link
// setting and interaction flags) replaces the label, which is deleted. Returns the label to use.
QLabel *fitMessageLabelToScreen(QLabel *label, int screenWidth);
// The minimum width for an item list: the widest item plus the list's frame and scroll bar,
// at most 85 % of the screen width.
int itemListMinimumWidth(QListWidget *listWidget, int screenWidth);
}
