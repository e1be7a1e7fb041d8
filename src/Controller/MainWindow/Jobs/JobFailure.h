#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A file that a job could not change, and the core's result for it.
struct JobFailure {
    std::string name;
    std::int64_t code;
};

using JobFailures = std::vector<JobFailure>;

// One line of a job's failure list: the file's name and, where the code tells it, the cause. Bytes, like
// the name.
std::string failureLine(const JobFailure& failure);
