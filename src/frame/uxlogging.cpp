/*
 * Defines in one place the category that the header declares.
 */
#include "uxlogging.h"

Q_LOGGING_CATEGORY(tandrilLog, "orl.tandril", QtWarningMsg)
