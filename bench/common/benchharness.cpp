/*
 * Sets up the application that the benchmarks run in, times their callables and prints one table
 * row per case. A benchmark creates the harness first in main(), before any widget, and returns
 * finish() at the end; failures passed to require() are kept until then. Both kinds of case reduce
 * their rounds to a median of the time per iteration.
 */
#include "benchharness.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace
{
// Holds the one QApplication a process may have, so two harnesses must not exist at the same time.
std::unique_ptr<QApplication> s_app;
}

BenchHarness::BenchHarness(int &argc, char **argv, const char *suite)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform's note about size hints of windows is no result.
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    // Installed before the application is created, so that messages from its start are filtered
    // too. A message handler is a plain function pointer, so the lambda cannot capture; it reaches
    // the earlier handler because that is static.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (message != QLatin1String("This plugin does not support propagateSizeHints()"))
            previous(type, context, message);
    });
    s_app = std::make_unique<QApplication>(argc, argv);
    if (qEnvironmentVariableIntValue("TANDRIL_BENCH_QUICK")) {
        m_quick = true;
        m_rounds = 1;
    }
    std::printf("\n== %s ==\n%-58s %12s %12s %8s\n", suite, "case", "ours (ms)", "Qt (ms)", "ratio");
}

BenchHarness::~BenchHarness()
{
    // Widgets must be gone by now. Locals declared after the harness in main() are destroyed
    // before it.
    s_app.reset();
}

int BenchHarness::iterationsFor(int requested) const
{
    // In a quick run 50 becomes 2, while 1 stays 1.
    return m_quick ? std::min(requested, 2) : requested;
}

double BenchHarness::timeMs(const std::function<void()> &work, int iterations)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < iterations; ++i)
        work();
    // The mean per iteration: 10 iterations in 25,000,000 ns give 25 ms / 10 = 2.5 ms. The number
    // of iterations must not be 0.
    return timer.nsecsElapsed() / 1e6 / iterations;
}

double BenchHarness::median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    // Of 7 samples this takes index 3, the fourth smallest; of a single one, index 0. The list
    // must not be empty.
    return samples[samples.size() / 2];
}

void BenchHarness::compare(const QString &name, const std::function<void()> &ours, const std::function<void()> &qt,
                           int iterations)
{
    ours(); // warm-up: first-use costs (fonts, styles, caches) are not the case being measured
    qt();
    // The two sides take turns, each going first in every other round, so that a change in the
    // machine's load during the case weighs on both alike.
    const int perRound = iterationsFor(iterations);
    std::vector<double> oursSamples;
    std::vector<double> qtSamples;
    for (int round = 0; round < m_rounds; ++round) {
        if (round % 2 == 0) {
            oursSamples.push_back(timeMs(ours, perRound));
            qtSamples.push_back(timeMs(qt, perRound));
        } else {
            qtSamples.push_back(timeMs(qt, perRound));
            oursSamples.push_back(timeMs(ours, perRound));
        }
    }
    const double o = median(oursSamples);
    const double q = median(qtSamples);
    // Above 1 our side is the slower one: 3 ms against 1.5 ms prints 2.00. A Qt time of zero
    // prints 0.00 instead of dividing by it.
    std::printf("%-58s %12.4f %12.4f %8.2f\n", qPrintable(name), o, q, q > 0 ? o / q : 0.0);
    // Shows the row at once even when the output goes to a pipe, and keeps it if a later case
    // crashes.
    std::fflush(stdout);
}

void BenchHarness::measure(const QString &name, const std::function<void()> &ours, int iterations)
{
    ours();
    std::vector<double> samples;
    for (int round = 0; round < m_rounds; ++round)
        samples.push_back(timeMs(ours, iterationsFor(iterations)));
    const double o = median(samples);
    std::printf("%-58s %12.4f %12s %8s\n", qPrintable(name), o, "-", "-");
    std::fflush(stdout);
}

void BenchHarness::require(bool condition, const QString &what)
{
    if (condition)
        return;
    // Nothing clears this again, so one failure decides the exit code although the remaining cases
    // still run.
    m_failed = true;
    std::fprintf(stderr, "FAILED: %s\n", qPrintable(what));
}

int BenchHarness::finish()
{
    return m_failed ? 1 : 0;
}
