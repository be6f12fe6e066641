#pragma once

#include <tandril_export.h>

#include <QObject>

/**
 * Types shared by the password widgets.
 */
namespace UxPassword
{
Q_NAMESPACE_EXPORT(TANDRIL_EXPORT)

/**
 * When a password field offers the action that shows the typed text in the clear.
 */
enum class RevealMode {
    /// Offered for passwords the user types; a non-empty password set by the program cannot be
    /// revealed until the program sets an empty one. The default.
    OnlyNew = 0,
    /// Never offered.
    Never = 1,
    /// Always offered, also for passwords set by the program.
    Always = 2,
};
Q_ENUM_NS(RevealMode)
}
