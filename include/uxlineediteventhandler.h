#pragma once

#include <tandril_export.h>

class QObject;

/**
 * Event helpers for line edits, attached through event filters that the line edit owns.
 *
 * @code
 * UxLineEditEventHandler::catchReturnKey(nameEdit);   // Return does not reach the dialog
 * UxLineEditEventHandler::handleUrlDrops(pathEdit);   // dropped files replace the text
 * @endcode
 */
namespace UxLineEditEventHandler
{
/**
 * Makes a QLineEdit consume Return and Enter: without modifiers (or with only the keypad
 * modifier) it emits the line edit's returnPressed(); with other modifiers nothing is emitted.
 * Either way the key press goes no further, so a dialog's default button is not triggered.
 * Objects that are not line edits are left alone.
 */
TANDRIL_EXPORT void catchReturnKey(QObject *lineEdit);

/**
 * Makes drops of URLs replace the whole text of a QLineEdit, with the cursor at its end. The
 * dropped plain text is used when there is one, otherwise the URLs themselves (local files as
 * paths), separated by spaces. Drops without URLs behave as the line edit normally does. A null
 * object is ignored.
 */
TANDRIL_EXPORT void handleUrlDrops(QObject *lineEdit);
}
