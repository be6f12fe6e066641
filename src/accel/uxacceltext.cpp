#include "accel/uxacceltext.h"

#include <algorithm>
#include <bitset>
#include <memory>
#include <queue>
#include <vector>

namespace
{
QStringList *standardNames()
{
    static QStringList names;
    return &names;
}

// Characters taken so far, by case folding: a character is blocked when any taken character
// folds to the same value (what QString::contains(c, Qt::CaseInsensitive) tests).
class UsedCharacters
{
public:
    explicit UsedCharacters(const QString &used)
        : m_bits(std::make_unique<std::bitset<0x10000>>())
    {
        for (const QChar c : used)
            add(c);
    }
    void add(QChar c) { m_bits->set(c.toCaseFolded().unicode()); }
    bool contains(QChar c) const { return m_bits->test(c.toCaseFolded().unicode()); }

private:
    std::unique_ptr<std::bitset<0x10000>> m_bits;
};

bool usable(QChar c)
{
    return c.unicode() >= 1 && c.unicode() <= 255;
}

// The candidate positions of one text, heaviest first (leftmost first among equals); a cursor
// walks past the ones whose character has been taken meanwhile.
struct Candidates
{
    std::vector<int> positions;
    size_t next = 0;

    int best(const UxAccelText &text, const UsedCharacters &used)
    {
        while (next < positions.size() && used.contains(text.shownText.at(positions[next])))
            ++next;
        return next < positions.size() ? positions[next] : -1;
    }
};
}

QStringList &uxAccelStandardNames()
{
    return *standardNames();
}

UxAccelText::UxAccelText(const QString &text, int initialWeight)
{
    shownText = text;
    // Undo the decoration that marking mode wrote in an earlier run.
    const int flagged = shownText.indexOf(u"(!)&");
    if (flagged >= 0)
        shownText.remove(flagged, 4);
    const int oldMarker = shownText.indexOf(u"(&&)");
    if (oldMarker >= 0)
        shownText.replace(oldMarker, 4, QStringLiteral("&"));
    sourceText = shownText;

    const int tab = shownText.indexOf(u'\t');
    if (tab >= 0)
        shownText.truncate(tab);
    assignedAccel = wantedAccel = takeMarker(shownText);
    computeWeights(initialWeight == -1 ? 50 : initialWeight);
}

int UxAccelText::takeMarker(QString &text)
{
    int p = 0;
    while ((p = text.indexOf(u'&', p)) >= 0) {
        if (p + 1 >= text.size())
            return -1;
        if (text.at(p + 1) == u'&') {
            p += 2;
            continue;
        }
        if (text.at(p + 1).isPrint()) {
            text.remove(p, 1);
            return p;
        }
        p += 2;
    }
    return -1;
}

void UxAccelText::computeWeights(int initialWeight)
{
    const bool standard = wantedAccel >= 0 && uxAccelStandardNames().contains(sourceText);
    weights.resize(shownText.size());
    bool wordStart = true;
    for (int pos = 0; pos < shownText.size(); ++pos) {
        int weight = initialWeight + 1;
        if (pos == 0)
            weight += 50;
        if (wordStart) {
            weight += 50;
            wordStart = false;
        }
        if (pos < 50)
            weight += 50 - pos;
        if (pos == wantedAccel) {
            weight += 150;
            if (standard)
                weight += 300;
        }
        if (!shownText.at(pos).isLetterOrNumber()) {
            weight = 0;
            wordStart = true;
        }
        weights[pos] = weight;
    }
}

QString UxAccelText::markedText(bool markingMode) const
{
    if (sourceText.isEmpty() || assignedAccel == wantedAccel)
        return sourceText;
    QString result = sourceText;
    if (!markingMode) {
        if (assignedAccel < 0)
            return sourceText;
        if (wantedAccel != -1)
            result.remove(wantedAccel, 1);
        result.insert(assignedAccel, u'&');
        return result;
    }
    int insertedAt = -1;
    if (assignedAccel >= 0) {
        // In sourceText the old marker still stands before the characters that follow it.
        insertedAt = wantedAccel >= 0 && wantedAccel <= assignedAccel ? assignedAccel + 1 : assignedAccel;
        result.insert(insertedAt, u"(!)&");
    }
    if (wantedAccel >= 0) {
        const int old = insertedAt >= 0 && insertedAt <= wantedAccel ? wantedAccel + 4 : wantedAccel;
        result.replace(old, 1, QStringLiteral("(&&)"));
    }
    return result;
}

void uxAssignAccelerators(QList<UxAccelText> &list, QString &used)
{
    UsedCharacters taken(used);
    std::vector<Candidates> candidates(list.size());
    // Heap of (weight, -index): the heaviest first, the earlier text among equals. A text's
    // entry may be stale (its character taken since); it is checked when it comes to the top.
    std::priority_queue<std::pair<int, int>> heap;
    for (int i = 0; i < list.size(); ++i) {
        UxAccelText &text = list[i];
        text.assignedAccel = -1;
        std::vector<int> &positions = candidates[i].positions;
        for (int pos = 0; pos < text.shownText.size() && pos < text.weights.size(); ++pos) {
            if (text.weights.at(pos) > 0 && usable(text.shownText.at(pos)))
                positions.push_back(pos);
        }
        std::stable_sort(positions.begin(), positions.end(),
                         [&text](int a, int b) { return text.weights.at(a) > text.weights.at(b); });
        const int best = candidates[i].best(text, taken);
        if (best >= 0)
            heap.emplace(text.weights.at(best), -i);
    }

    while (!heap.empty()) {
        const auto [weight, negIndex] = heap.top();
        heap.pop();
        const int i = -negIndex;
        UxAccelText &text = list[i];
        const int best = candidates[i].best(text, taken);
        if (best < 0)
            continue;
        // Weights only fall as characters are taken, so an entry still at its weight beats
        // every other entry in the heap.
        if (text.weights.at(best) != weight) {
            heap.emplace(text.weights.at(best), -i);
            continue;
        }
        text.assignedAccel = best;
        const QChar chosen = text.shownText.at(best).toLower();
        used += chosen;
        taken.add(chosen);
    }
}
