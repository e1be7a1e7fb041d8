/*
 * Puts a job's failures into words. failureLine() makes the line for one file and
 * failureMessageKey() picks the message above the list, both with the help of a table that maps
 * result codes to causes. The heading says what kind of job it was, which limits the causes that
 * may be named.
 */
#include "Controller/MainWindow/Jobs/JobFailure.h"

#include "Platform/Gui/Text.h"
#include "QDEV.h"
#include "QLN/CoreResult.h"

#include <algorithm>
#include <iterator>

namespace {

// One row of the table. The flags default to false, so a row spells them out only as far as the
// last one that it sets.
struct FailureCause {
    std::int64_t code;
    const char* key;
    bool isTheCamera = false;
    // The text names the file of the picture's settings and rating, which the user must find.
    bool namesSidecar = false;
    bool isARead = false;
};

// Names for the flags, which the rows give by position. A row for a read has to write !kCamera and
// !kNamesSidecar first to reach the third.
constexpr bool kCamera = true;
constexpr bool kNamesSidecar = true;
constexpr bool kRead = true;

// Only codes that tell a cause apart: the rest leave the job's own message to speak for them.
constexpr FailureCause kFailureCauses[] = {
    {QDEV_ERROR_WRITE, "FAILURE_CAUSE_WRITE"},
    {QDEV_ERROR_NO_CAMERA, "FAILURE_CAUSE_NO_CAMERA", kCamera},
    {CoreResult::kNoCamera, "FAILURE_CAUSE_NO_CAMERA", kCamera},
    {QDEV_ERROR_CAMERA_MODE, "FAILURE_CAUSE_CAMERA_MODE", kCamera},
    {QDEV_ERROR_UNSUPPORTED, "FAILURE_CAUSE_UNSUPPORTED", kCamera},
    {QDEV_ERROR_COMBINATION, "FAILURE_CAUSE_UNSUPPORTED", kCamera},
    {QDEV_ERROR_IMAGE_REFUSED, "FAILURE_CAUSE_CAMERA_REFUSED", kCamera},
    {QDEV_ERROR_FILE_OPEN, "FAILURE_CAUSE_FILE_OPEN", !kCamera, !kNamesSidecar, kRead},
    {QDEV_ERROR_FILE_READ, "FAILURE_CAUSE_FILE_READ", !kCamera, !kNamesSidecar, kRead},
    {QDEV_ERROR_FILE_DELETE, "FAILURE_CAUSE_FOLDER_LOCKED"},
    {QDEV_ERROR_FILE_RENAME, "FAILURE_CAUSE_FOLDER_LOCKED"},
    {QDEV_ERROR_SIDECAR_STAYED, "FAILURE_CAUSE_SIDECAR_STAYED"},
    {QDEV_ERROR_SIDECAR_BLOCKED, "FAILURE_CAUSE_SIDECAR_BLOCKED", !kCamera, kNamesSidecar},
};

// The pointer leads into the constant table and stays valid; it is null for a code without a row.
const FailureCause* causeOf(const JobFailure& failure)
{
    const auto* cause = std::ranges::find(kFailureCauses, failure.code, &FailureCause::code);
    return cause == std::end(kFailureCauses) ? nullptr : cause;
}

bool mayBeTheCamera(const JobFailure& failure)
{
    const FailureCause* cause = causeOf(failure);
    // An unknown code may be the camera's doing, so it counts as such.
    return !cause || cause->isTheCamera;
}

bool isOnlyTheSidecar(const JobFailure& failure)
{
    return failure.code == QDEV_ERROR_SIDECAR_STAYED;
}

} // namespace

std::string failureLine(const FailureHeading& heading, const JobFailure& failure)
{
    const FailureCause* cause = causeOf(failure);
    // In a job that only reads, a cause such as QDEV_ERROR_WRITE is left out and the line is the
    // bare name.
    if (!cause || (heading.onlyReads && !cause->isARead))
        return failure.name;
    const QString text = cause->namesSidecar
                             ? Platform::text(cause->key, {failure.name + QDEV_SIDECAR_SUFFIX})
                             : Platform::text(cause->key);
    return failure.name + ": " + text.toStdString();
}

std::string failureMessageKey(const FailureHeading& heading, const JobFailures& failures)
{
    // One failure that may be the camera's is enough for its suffix, while the sidecar's needs all
    // of them. For a heading IMAGE_DELETE_ERROR with neither flag set, one
    // QDEV_ERROR_SIDECAR_STAYED gives IMAGE_DELETE_ERROR_SIDECAR_1, and two give
    // IMAGE_DELETE_ERROR_SIDECAR. The number comes last, so each variant needs its text in both
    // forms.
    std::string key = heading.key;
    if (heading.mayBlameCamera && std::ranges::any_of(failures, mayBeTheCamera))
        key += "_CAMERA";
    else if (!heading.onlyReads && std::ranges::all_of(failures, isOnlyTheSidecar))
        key += "_SIDECAR";
    return failures.size() == 1 ? key + "_1" : key;
}
