#pragma once

#include <QString>
#include <functional>
#include <vector>

// Side-by-side timing: each case runs our code and the nearest Qt built-in in turns in the same
// process, takes the median of several rounds of each, and prints both times and their ratio.
// TANDRIL_BENCH_QUICK=1 runs one round of at most two iterations: a smoke run that only shows
// that every case still builds and runs.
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

    // Records that a case could not do its work (a widget not shown, a wrong result); the
    // benchmark then exits non-zero.
    void require(bool condition, const QString &what);

    // Rounds per case (after one warm-up call), and whether this is the brief smoke run, in which
    // cases may pick smaller inputs.
    int rounds() const { return m_rounds; }
    bool isQuick() const { return m_quick; }

    // The exit code: 1 when a case failed.
    int finish();

private:
    static double timeMs(const std::function<void()> &work, int iterations);
    static double median(std::vector<double> samples);
    int iterationsFor(int requested) const;
    int m_rounds = 7;
    bool m_quick = false;
    bool m_failed = false;
};
