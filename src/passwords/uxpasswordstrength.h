#pragma once

#include <QString>

// A measure of a password's variety: the number of changes between classes of characters
// (digits, capitals, lower-case vowels and consonants, everything else), where characters seen
// earlier in the password are skipped and consonants alternating with vowels count once.
// Works on UTF-16 code units, in time linear in the length.
int uxEffectivePasswordLength(const QString &password);

// (20 × length + 80 × effective length) / max(reasonable length, 2), clamped to 0 … 100.
int uxPasswordStrength(const QString &password, int reasonableLength);
