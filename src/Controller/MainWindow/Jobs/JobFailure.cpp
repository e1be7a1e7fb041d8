#include "Controller/MainWindow/Jobs/JobFailure.h"

#include "Platform/Gui/Text.h"
#include "QDEV.h"
#include "QLN/CoreResult.h"

#include <algorithm>
#include <iterator>

namespace {

struct FailureCause {
    std::int64_t code;
    const char* key;
};

// Only codes that tell a cause apart: the rest leave the job's own message to speak for them.
constexpr FailureCause kFailureCauses[] = {
    {QDEV_ERROR_WRITE, "FAILURE_CAUSE_WRITE"},
    {QDEV_ERROR_NO_CAMERA, "FAILURE_CAUSE_NO_CAMERA"},
    {CoreResult::kNoCamera, "FAILURE_CAUSE_NO_CAMERA"},
    {QDEV_ERROR_CAMERA_MODE, "FAILURE_CAUSE_CAMERA_MODE"},
    {QDEV_ERROR_UNSUPPORTED, "FAILURE_CAUSE_UNSUPPORTED"},
    {QDEV_ERROR_COMBINATION, "FAILURE_CAUSE_UNSUPPORTED"},
    {QDEV_ERROR_IMAGE_REFUSED, "FAILURE_CAUSE_CAMERA_REFUSED"},
    {QDEV_ERROR_FILE_OPEN, "FAILURE_CAUSE_FILE_OPEN"},
    {QDEV_ERROR_FILE_READ, "FAILURE_CAUSE_FILE_READ"},
    {QDEV_ERROR_FILE_DELETE, "FAILURE_CAUSE_FOLDER_LOCKED"},
    {QDEV_ERROR_FILE_RENAME, "FAILURE_CAUSE_FOLDER_LOCKED"},
    {QDEV_ERROR_SIDECAR_STAYED, "FAILURE_CAUSE_SIDECAR_STAYED"},
};

} // namespace

std::string failureLine(const JobFailure& failure)
{
    const auto* cause = std::ranges::find(kFailureCauses, failure.code, &FailureCause::code);
    if (cause == std::end(kFailureCauses))
        return failure.name;
    return failure.name + ": " + Platform::text(cause->key).toStdString();
}
