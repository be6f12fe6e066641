#pragma once

#include <tandril_export.h>

#include <QString>
#include <QStringList>

class QWidget;

/**
 * Gives every labelled control of a window a keyboard accelerator ("&" marker), no two alike,
 * keeping the accelerators the texts already ask for wherever it can.
 *
 * manage() walks a widget tree once: buttons, check boxes, radio buttons, labels with buddies,
 * group boxes, tabs, dock-widget titles and menu-bar entries take part; editors, labels without
 * buddy and rich-text labels do not. Letters go to the heaviest candidates first: the start of a
 * text and of its words, and the letter the text already marks, weigh most. Only Latin-1
 * characters are given, compared without regard to case; letters of existing Alt+letter
 * shortcuts are left free. Pop-up menus reassign their entries each time they are about to be
 * shown (when the entries changed), and stacked widgets manage the active window again the
 * first time each page is shown.
 *
 * @code
 * auto *dialog = new SettingsDialog(this);
 * UxAcceleratorManager::setNoAccel(dialog->previewPane());
 * UxAcceleratorManager::manage(dialog);
 * @endcode
 */
class TANDRIL_EXPORT UxAcceleratorManager
{
public:
    /**
     * Assigns accelerators in widget and everything below it. With markChanges, every text
     * written until the next call shows its change: "(!)" before a new marker, "(&&)" where the
     * old one stood. A null widget only logs a debug message (after the reports are emptied).
     */
    static void manage(QWidget *widget, bool markChanges = false);

    /**
     * The texts changed since the last manage() call, as HTML table rows ("<tr><td>…</td></tr>",
     * texts HTML-escaped): texts that got an accelerator, texts whose accelerator moved (old and
     * new text), and texts that lost theirs.
     */
    static void last_manage(QString &added, QString &changed, QString &removed);

    /// Leaves widget and everything below it untouched by later runs, until widget is destroyed.
    static void setNoAccel(QWidget *widget);

    /// Adds names of standard actions: a text equal to one keeps its own marker more firmly.
    static void addStandardActionNames(const QStringList &names);
};
