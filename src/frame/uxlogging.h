#pragma once

#include <QLoggingCategory>

// The library's one logging category, "orl.tandril"; warnings and above are on by default.
Q_DECLARE_LOGGING_CATEGORY(tandrilLog)
