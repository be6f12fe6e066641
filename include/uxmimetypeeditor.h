#pragma once

#include <tandril_export.h>

#include <QString>

class QWidget;

/// Starting the external MIME type editor.
namespace UxMimeTypeEditor
{
/**
 * Starts the program "uxeditfiletype", found on the executable search path, detached and with
 * the arguments "--parent", the native window id of @p widget's window in decimal (0 without a
 * widget), and @p mimeType; no shell is involved. Returns at once. When the program is missing
 * or cannot be started, a modal error dialog is shown (not waited for) that deletes itself when
 * closed. A @p mimeType that is empty or starts with "-" (which the program could take for an
 * option) starts nothing and is logged.
 */
TANDRIL_EXPORT void editMimeType(const QString &mimeType, QWidget *widget);
}
