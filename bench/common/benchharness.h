#pragma once

#include <QString>
#include <functional>

// Side-by-side timing: each case runs our code and the nearest Qt built-in alternately in the
// same process, takes the median of several rounds, and prints both times and their ratio.
class BenchHarness
{
public:
    BenchHarness(int &argc, char **argv, const char *suite);
    ~BenchHarness();

    // Runs each callable `iterations` times per round; the ratio is ours / Qt's.
    void compare(const QString &name, const std::function<void()> &ours, const std::function<void()> &qt,
                 int iterations = 100);
    // A case without a Qt counterpart: only our time.
    void measure(const QString &name, const std::function<void()> &ours, int iterations = 100);

    int finish();

private:
    double medianMs(const std::function<void()> &work, int iterations) const;
    int m_rounds = 7;
};
