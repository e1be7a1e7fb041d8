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

// The message above a job's list of failures, by one rule for every job: `key` names the text for several
// files and key + "_1" the one for a single file. A job that works through the camera has a second pair,
// key + "_CAMERA" and key + "_CAMERA_1", which name the camera. It is taken only when a line's cause is the
// camera's, or a line tells no cause, so that the message must speak for every cause. Where every file went
// and only its sidecar stayed, as only a delete reports, key + "_SIDECAR" and key + "_SIDECAR_1" say so.
struct FailureHeading {
    std::string key;
    bool mayBlameCamera = false;
    // Work that only reads names no cause but a read's: a code that tells of a write or of the camera would
    // name a cause that is not one, so the message speaks for that file.
    bool onlyReads = false;
};

std::string failureMessageKey(const FailureHeading& heading, const JobFailures& failures);

// One line of a job's failure list: the file's name and, where the code tells it, the cause. Bytes, like
// the name.
std::string failureLine(const FailureHeading& heading, const JobFailure& failure);
