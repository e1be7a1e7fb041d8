// MainController: the camera connection, and the jobs that QDEV does on files.

#include "QLN/MainController.h"

#include "QLN/Common/Text.h"
#include "QLN/Common/TraceLog.h"

using namespace CoreResult;

namespace {

// The last option of QDEV_DeleteImage and QDEV_SetRating, which never varies.
constexpr int64_t kFixedOption = 1;

// Logs a failed call together with its file and hands the code back unchanged, so that callers can
// return it directly.
int64_t TraceFileFailure(const char* function, const char* call, const std::string& path, int64_t code)
{
    if (code != kOk) {
        TRACE_LOG_AS(function, "Error %s File Path = [%s]  Return Code = 0x%08x", call, path.c_str(),
                     static_cast<unsigned>(code));
    }
    return code;
}

} // namespace

int64_t MainController::OpenUSB()
{
    return QDEV_OpenUSB();
}

// Fills the text for display and the values that GetCameraInfo reads later. If the inquiry fails,
// both keep their former contents.
int64_t MainController::Inquire(std::string& cameraText)
{
    QDEV_INQUIRY inquiry{};
    if (const int64_t code = QDEV_Inquire(&inquiry)) {
        return code;
    }
    // After the fixed prefix, a model "X1" with firmware "1.02" gives "X1    V1.02".
    cameraText = "KESTRAVO " + std::string(FixedText(inquiry.model)) + "    V" +
                 std::string(FixedText(inquiry.firmware));

    // The lock is taken only for the copy, after QDEV has answered, so readers of the camera data
    // do not wait for the camera.
    const std::lock_guard lock(m_cameraMutex);
    // The bound comes from m_cameraInfo, so inquiry.values must have at least as many entries.
    for (size_t place = 0; place < m_cameraInfo.size(); ++place) {
        m_cameraInfo[place] = inquiry.values[place];
    }
    return kOk;
}

int64_t MainController::CheckBatteryInfo(tagBATTERY_INFO& info)
{
    // QDEV reports eight values, of which four are kept. The others still need a place to be
    // written to.
    int64_t unused[4] = {};
    const int64_t code = QDEV_CheckBatteryInfo(&info.body1, &info.grip1, &info.grip2, &unused[0], &unused[1],
                                               &unused[2], &info.body2, &unused[3]);
    // A failure is logged by the camera monitor, once however often it repeats, so that a camera that keeps
    // failing cannot fill the disk with these lines.
    if (code == QDEV_OK) {
        TRACE_LOG("-->QDEV_CheckBatteryInfo");
        TRACE_LOG("<--QDEV_CheckBatteryInfo return [%ld]", code);
    }
    return code;
}

// Pending edits are written back first, while the session is still open. The result is that of
// QDEV_Close alone; a failed write-back does not keep the session from being closed.
int64_t MainController::Close()
{
    changeImage();
    return QDEV_Close();
}

bool MainController::IsCameraConnected() const
{
    return m_threadObserveSession->IsConnected();
}

// The place is an index into the values of the last inquiry, such as QDEV_INQUIRY_CUSTOM_SLOTS,
// and must be smaller than the size of m_cameraInfo.
int64_t MainController::GetCameraInfo(size_t place) const
{
    const std::lock_guard lock(m_cameraMutex);
    return m_cameraInfo[place];
}

// QDEV chooses the name of the copy, so the caller learns it through newName, which is set only on
// success.
int64_t MainController::CopyImage(const std::string& path, const std::string& folder, int64_t flag,
                                  std::string& newName)
{
    char name[QDEV_TEXT_SIZE] = {};
    if (const int64_t code = QDEV_CopyImage(path.c_str(), folder.c_str(), flag, name)) {
        return code;
    }
    newName = FixedText(name);
    return kOk;
}

int64_t MainController::DeleteImage(const std::string& path, const char* secondPath, int64_t option)
{
    const int64_t code = QDEV_DeleteImage(path.c_str(), secondPath, option, kFixedOption);
    return TraceFileFailure(__func__, "QDEV_DeleteImage", path, code);
}

int64_t MainController::SetRating(const std::string& path, int64_t firstFlag, int64_t secondFlag,
                                  int64_t rating)
{
    const int64_t code = QDEV_SetRating(path.c_str(), firstFlag, secondFlag, kFixedOption, rating);
    return TraceFileFailure(__func__, "QDEV_SetRating", path, code);
}

int64_t MainController::ConvertFavoritesToRating(const std::string& fileID, int64_t firstFlag,
                                                 int64_t secondFlag)
{
    const Ref<QLNFileInfo> record = FindRecord(fileID);
    if (!record) {
        return kFailed;
    }
    // The path is copied once, so the call and the log line name the same file.
    const std::string path = record->GetFullPath();
    const int64_t code =
        QDEV_SetRating(path.c_str(), firstFlag, secondFlag, kFixedOption, record->m_objectInfo.favorites);
    // The log line carries this method's name instead of QDEV_SetRating, which tells these
    // failures apart from those of SetRating.
    return TraceFileFailure(__func__, "ConvertFavoritesToRating", path, code);
}

// All inputs are logged before the call, so a failed crop can be traced from the log. The result
// goes to outputPath, and the code of QDEV is returned unchanged.
int64_t MainController::CropImage(const std::string& path, const std::string& outputPath, int64_t imageWidth,
                                  int64_t imageHeight, const QDEV_CROP_AREA& area, double angle)
{
    TRACE_SCOPE();
    TRACE_LOG("\tFile Paht [%s] ", path.c_str());
    TRACE_LOG("\tOutput File Path [%s] ", outputPath.c_str());
    TRACE_LOG("\tCrop Area [%ld,%ld,%ld,%ld] angle[%lf]", area.x, area.y, area.width, area.height, angle);
    const int64_t code =
        QDEV_CropImage(path.c_str(), outputPath.c_str(), imageWidth, imageHeight, area, angle);
    if (code != kOk) {
        TRACE_LOG("Error CropImage Return Code = 0x%08x", static_cast<unsigned>(code));
    }
    return code;
}
