/*
 * Rates a password from 0 to 100 by its length and by how often the kind of character changes. The
 * length function classifies each character it has not met before, and the strength function
 * weighs that count against the plain length.
 */
#include "passwords/uxpasswordstrength.h"

#include <algorithm>
#include <bitset>
#include <memory>

namespace
{
enum class CharClass { Digit, Upper, Vowel, Consonant, Special };

CharClass classify(QChar c)
{
    switch (c.category()) {
    case QChar::Number_DecimalDigit:
        return CharClass::Digit;
    case QChar::Letter_Uppercase:
        return CharClass::Upper;
    case QChar::Letter_Lowercase:
        switch (c.unicode()) {
        case u'a':
        case u'e':
        case u'i':
        case u'o':
        case u'u':
            return CharClass::Vowel;
        default:
            return CharClass::Consonant;
        }
    default:
        return CharClass::Special;
    }
}
}

int uxEffectivePasswordLength(const QString &password)
{
    // One bit per UTF-16 code unit replaces the search of the prefix for every character.
    const auto seen = std::make_unique<std::bitset<0x10000>>();
    // Starting from Vowel means a first consonant adds nothing, while any other first character
    // adds one. "Ab1" counts 3, but "12" counts 1, since the digit class does not change.
    CharClass previous = CharClass::Vowel;
    int count = 0;
    for (const QChar c : password) {
        if (seen->test(c.unicode()))
            continue;
        seen->set(c.unicode());
        const CharClass current = classify(c);
        switch (current) {
        case CharClass::Vowel:
            if (previous != CharClass::Consonant)
                ++count;
            break;
        case CharClass::Consonant:
            if (previous != CharClass::Vowel)
                ++count;
            break;
        default:
            if (current != previous)
                ++count;
            break;
        }
        previous = current;
    }
    return count;
}

int uxPasswordStrength(const QString &password, int reasonableLength)
{
    // "Ab1" against a reasonable length of 8 gives (60 + 240) / 8 = 37. The lower bound of 2
    // prevents division by zero.
    const qint64 score = (20 * qint64(password.size()) + 80 * qint64(uxEffectivePasswordLength(password)))
        / std::max(reasonableLength, 2);
    return int(std::clamp<qint64>(score, 0, 100));
}
