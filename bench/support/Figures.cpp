/*
 * Times work against a baseline, prints each figure and remembers whether one missed its target.
 * Figures with a target pass through judge(), which sets the shared flag behind exitStatus(), so a
 * benchmark asks for the status last. The flag has no lock, so figures belong on one thread.
 */
#include "support/Figures.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <iomanip>
#include <iostream>
#include <limits>

namespace Bench {
namespace {

// Any real time is shorter than infinity, so the first run always replaces it.
constexpr double kUnmeasured = std::numeric_limits<double>::infinity();

bool anyMissed = false;

// The two-decimal format stays on the stream, so a target of 1.5 printed after it reads 1.50.
std::ostream& startLine(std::string_view name, double measured)
{
    return std::cout << std::left << std::setw(72) << name << std::right << std::fixed << std::setprecision(2)
                     << std::setw(9) << measured;
}

void judge(std::string_view name, double measured, std::string_view relation, double target, bool met)
{
    anyMissed = anyMissed || !met;
    startLine(name, measured) << "   " << relation << ' ' << target << (met ? "" : "   MISSED") << std::endl;
}

} // namespace

double seconds(const Work& work, int runs)
{
    double shortest = kUnmeasured;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        shortest = std::min(shortest, elapsed.count());
    }
    return shortest;
}

double ratio(const Work& work, const Work& baseline, int runs)
{
    return timedRatio([&] { return seconds(work); }, [&] { return seconds(baseline); }, runs);
}

double timedRatio(const TimedWork& work, const TimedWork& baseline, int runs)
{
    double workTime = kUnmeasured;
    double baselineTime = kUnmeasured;
    for (int run = 0; run < runs; ++run) {
        baselineTime = std::min(baselineTime, baseline());
        workTime = std::min(workTime, work());
    }
    // The two minima may come from different turns: baselines of 2 and 3 with works of 5 and 4
    // give 4 / 2 = 2.
    return workTime / baselineTime;
}

double median(std::vector<double> values)
{
    // Needs at least one value. Of four values this takes index 2, the upper of the middle two.
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

void expectAtMost(std::string_view name, double measured, double target)
{
    judge(name, measured, "at most", target, measured <= target);
}

void expectAtLeast(std::string_view name, double measured, double target)
{
    judge(name, measured, "at least", target, measured >= target);
}

void report(std::string_view name, double measured)
{
    startLine(name, measured) << std::endl;
}

int exitStatus()
{
    return anyMissed ? 1 : 0;
}

} // namespace Bench
