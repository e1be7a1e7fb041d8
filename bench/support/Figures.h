#pragma once

#include <benchmark/benchmark.h> // For DoNotOptimize.

#include <functional>
#include <string_view>
#include <vector>

// A benchmark is a main() that makes a Testing::Sandbox, measures ratios and returns exitStatus().
// Both sides of a ratio come from the same run, so a figure means the same on any machine.
namespace Bench {

using Work = std::function<void()>;

// The shortest of several runs, which is the one that other programs disturbed least.
double seconds(const Work& work, int runs = 1);

// The time of the work over the time of the baseline. The two take turns.
double ratio(const Work& work, const Work& baseline, int runs = 5);

// The same for work that times itself, in seconds, such as another program that says when it is done.
using TimedWork = std::function<double()>;
double timedRatio(const TimedWork& work, const TimedWork& baseline, int runs = 5);

// The middle one of the values: a few on either side that other programs disturbed do not move it.
double median(std::vector<double> values);

// Each prints one line: name, measured value, target.
void expectAtMost(std::string_view name, double measured, double target);
void expectAtLeast(std::string_view name, double measured, double target);
void report(std::string_view name, double measured); // A figure without a target.

// Non-zero once a figure has missed its target.
int exitStatus();

} // namespace Bench
