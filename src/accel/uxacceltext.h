#pragma once

#include <QList>
#include <QString>

// One candidate text of the accelerator manager: the text as shown (without its marker, cut at
// the first tab), the text as given, the position its marker asked for and the one it got, and
// a weight per shown character.
class UxAccelText
{
public:
    UxAccelText() = default;
    // initialWeight -1 stands for 50.
    UxAccelText(const QString &text, int initialWeight);

    // The text to write back: sourceText with the marker moved to assignedAccel (or, in
    // marking mode, with the new marker flagged by "(!)" and the old one shown as "(&&)").
    QString markedText(bool markingMode) const;

    // Finds the first usable "&" of text, removes it and returns the position of the character
    // it marked; -1 when there is none. "&&" stays in the text as it is.
    static int takeMarker(QString &text);

    bool operator==(const UxAccelText &other) const
    {
        return shownText == other.shownText && assignedAccel == other.assignedAccel && wantedAccel == other.wantedAccel;
    }
    bool operator!=(const UxAccelText &other) const { return !(*this == other); }

    QString shownText;
    QString sourceText;
    int assignedAccel = -1;
    int wantedAccel = -1;
    QList<int> weights;

private:
    void computeWeights(int initialWeight);
};

// Gives each text at most one accelerator character, no two texts the same (case-insensitive)
// and none in used; only Latin-1 characters are taken. The heaviest free character of any text
// is taken first (the earlier text, then the leftmost character, on equal weights) until no text
// has a free character of positive weight. Sets assignedAccel of every element and appends the
// lower-case form of each taken character to used.
void uxAssignAccelerators(QList<UxAccelText> &list, QString &used);

// The standard action names whose own marker earns extra weight.
QStringList &uxAccelStandardNames();
