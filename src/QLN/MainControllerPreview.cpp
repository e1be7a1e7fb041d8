// MainController: bringing a file into the camera, and a preview or a converted file out of it.

#include "QLN/MainController.h"

#include "Platform/PictureFirst.h"
#include "QLN/Common/PathUtility.h"
#include "QLN/Common/Text.h"
#include "QLN/Common/TraceLog.h"
#include "QLN/ImageUtility.h"
#include "QLN/TestLogger.h"

using namespace CoreResult;

// Evaluates the expression in a trace scope that is named after the step.
#define TRACED_STEP(function, step, expression)                                                              \
    [&] {                                                                                                    \
        TRACE_SCOPE_AS(function, step "()");                                                                 \
        return expression;                                                                                   \
    }()

namespace {

// What the camera holds at one moment. The path is compared with a record's full path to decide
// whether a file must be sent.
struct HeldImage {
    int64_t code = kOk;
    std::string path; // empty when the camera holds no file
};

// Having no file is a normal state here: QDEV_NOTHING_TO_DO becomes kOk with an empty path. That
// path differs from the full path of a record, so the callers go on to send their file.
HeldImage AskHeldImage(const char* function)
{
    // The buffer starts zeroed, so a call that writes nothing into it yields an empty path.
    char path[QDEV_TEXT_SIZE] = {};
    const int64_t code = TRACED_STEP(function, "QDEV_GetSentImage", QDEV_GetSentImage(path));
    return {code == QDEV_NOTHING_TO_DO ? kOk : code, std::string(FixedText(path))};
}

void NoteFirstError(QLNFileInfo* record, int64_t code)
{
    // The exchange succeeds only while m_sendError still holds kOk. If 5 is noted first and 7
    // later, the record keeps 5. Being atomic, it needs no lock against other threads that use the
    // field.
    int64_t none = kOk;
    if (record) {
        record->m_sendError.compare_exchange_strong(none, code);
    }
}

} // namespace

// Shows a file from its own picture data, without sending it to the camera. The active file
// returns at once with kOk, and sizeChanged is then left as the caller set it.
int64_t MainController::LoadImage(const std::string& fileID, int index, bool& sizeChanged)
{
    TRACE_SCOPE();
    if (fileID.empty()) {
        return kNoFileID;
    }
    if (fileID == GetActiveFileID()) {
        return kOk;
    }
    const Ref<QLNFileInfo> record = FindRecord(fileID);
    if (!record) {
        return kFailed;
    }
    m_active.Activate(*record);

    // The picture of a preview area is one that the user waits for.
    const std::shared_ptr<const Platform::PictureFirst> first = Platform::PictureFirst::hold();
    const auto info = MakeRef<QLNImageInfo>();
    // The leading :: picks the free function. Without it the name would resolve to this method,
    // which hides the free one inside the class.
    if (!::LoadImage(record->GetFullPath(), info.get(), record->m_maxEmbeddedImageSize, record.get())) {
        return kImageNotLoadable;
    }
    // The comparison has to come before SetImageInfo, which replaces the picture that the new one
    // is compared with.
    sizeChanged = CheckImageSizeChanged(m_imageController->GetImageInfo(index).get(), *info);
    m_imageController->SetImageInfo(index, info);
    return kOk;
}

// Works in two stages: PrepareForPreview brings the file and its settings into the camera, then
// DevelopPreview renders whatever the camera holds. The lock spans both, so another method that
// takes it cannot put a different file in between them.
int64_t MainController::PreviewImage(const std::string& fileID, int index, PreviewMode previewMode,
                                     bool& sizeChanged, bool force)
{
    TRACE_SCOPE();
    const CriticalSectionLock lock(m_criticalSection);
    const Ref<QLNFileInfo> record = FindRecordOrActive(fileID);
    if (!record) {
        return kFailed;
    }
    int64_t code = PrepareForPreview(record, force);
    if (code == kOk) {
        code = DevelopPreview(index, previewMode, sizeChanged);
    }
    // Success and failure are both logged here, as this method sees the whole preview through.
    // PrepareForPreview gets its own copy of the reference, so record still names the file that
    // was asked for.
    TestLogger::LogConversionPreview(code == kOk, record->GetFullPath());
    return code;
}

// Makes the file ready for editing without rendering it. Only a failure is logged, because no
// preview has been made yet.
int64_t MainController::PreSendImage(const std::string& fileID)
{
    TRACE_SCOPE();
    const CriticalSectionLock lock(m_criticalSection);
    const Ref<QLNFileInfo> record = FindRecordOrActive(fileID);
    if (!record) {
        return kFailed;
    }
    const int64_t code = PrepareForEditing(record);
    if (code != kOk) {
        TestLogger::LogConversionPreview(false, record->GetFullPath());
    }
    return code;
}

// The first half of a conversion: it places the file in the camera, and ConvertImage then converts
// the file held there. A failure is logged here with an empty output name, since ConvertImage logs
// only the conversions that it runs itself.
int64_t MainController::SendImagePreConv(const std::string& fileID)
{
    TRACE_SCOPE();
    const CriticalSectionLock lock(m_criticalSection);
    const Ref<QLNFileInfo> record = FindRecordOrActive(fileID);
    if (!record) {
        return kFailed;
    }
    const int64_t code = PrepareForConversion(record);
    if (code != kOk) {
        TestLogger::LogConversionImage(false, record->GetFullPath(), "");
    }
    return code;
}

// Takes no source file, because it converts the one that the camera holds. SendImagePreConv has to
// have placed the right file there first.
int64_t MainController::ConvertImage(const std::string& folder, std::string& newFileID)
{
    TRACE_SCOPE();
    // The source is asked for before the conversion and serves only the log entry, so the code of
    // this call does not affect the result.
    char source[QDEV_TEXT_SIZE] = {};
    QDEV_GetSentImage(source);
    std::string newName;
    const int64_t code = ConvertHeldImage(folder, newName, newFileID);
    TestLogger::LogConversionImage(code == kOk, std::string(FixedText(source)), newName);
    return code;
}

int64_t MainController::GetImageWidthAndHeight(std::span<const uint8_t> bytes, int32_t& width,
                                               int32_t& height)
{
    const JpegGeometry geometry = ReadJpegGeometry(bytes);
    // The JPEG stores its size before rotation. For an orientation that lies on its side the two
    // values are swapped: 6000 by 4000 is reported as 4000 wide and 6000 high.
    const bool turned = geometry.orientation >= kFirstTurnedOrientation;
    width = turned ? geometry.height : geometry.width;
    height = turned ? geometry.width : geometry.height;
    return kOk;
}

bool MainController::CheckImageSizeChanged(const QLNImageInfo* oldImage, const QLNImageInfo& newImage)
{
    // A pane without a picture counts as changed. So does a rotation, since 6000 by 4000 and 4000
    // by 6000 differ in both values.
    return !oldImage || oldImage->m_width != newImage.m_width || oldImage->m_height != newImage.m_height;
}

// The held file is asked for first, and pending edits are written back by changeImage before
// anything is sent, because SendToCamera clears the current settings. A failed write-back stops
// here, with those settings still in the camera.
int64_t MainController::PrepareForPreview(Ref<QLNFileInfo> record, bool force)
{
    const char* const function = "PreviewImage";
    const HeldImage held = AskHeldImage(function);
    if (held.code != kOk) {
        return held.code;
    }
    if (const int64_t code = TracedChangeImage(function, record)) {
        return code;
    }
    // With force the file is sent again even if the camera already holds it, which also bypasses
    // the shortcut for loaded settings below.
    const bool send = force || held.path != record->GetFullPath();
    if (send) {
        if (const int64_t code = SendToCamera(function, record->GetFullPath(), record.get())) {
            return code;
        }
    } else if (AreSettingsLoaded(*record)) {
        // The camera holds this file and its settings are loaded, so the preview can be developed
        // straight away.
        return kOk;
    }
    return ActivateWithSettings(function, *record, send, record.get());
}

// Unlike PrepareForPreview, this has no early return when the settings are loaded: a file already
// in the camera still has its RAW settings renewed and its saved settings loaded again.
int64_t MainController::PrepareForEditing(Ref<QLNFileInfo> record)
{
    const char* const function = "PreSendImage";
    const HeldImage held = AskHeldImage(function);
    if (held.code != kOk) {
        return held.code;
    }
    if (const int64_t code = TracedChangeImage(function, record)) {
        return code;
    }
    const bool send = held.path != record->GetFullPath();
    if (!send) {
        // Without a send, the record is made active before RenewRAWSettings runs. After a send,
        // ActivateWithSettings does this.
        m_active.Activate(*record);
    }
    if (const int64_t code =
            send ? SendToCamera(function, record->GetFullPath(), record.get()) : RenewRAWSettings()) {
        return code;
    }
    return ActivateWithSettings(function, *record, send, record.get());
}

// Passes no error record to its helpers. A failure is therefore only returned, not kept on the
// file, and saved settings that cannot be read end the conversion instead of being replaced by the
// shooting conditions.
int64_t MainController::PrepareForConversion(Ref<QLNFileInfo> record)
{
    const char* const function = "SendImagePreConv";
    const HeldImage held = AskHeldImage(function);
    if (held.code != kOk) {
        return held.code;
    }
    const bool send = held.path != record->GetFullPath();
    // This test comes before changeImage, so a file that is ready with its settings loaded is left
    // as it stands and nothing is written back here.
    if (!send && AreSettingsLoaded(*record)) {
        return kOk;
    }
    if (const int64_t code = TracedChangeImage(function, record)) {
        return code;
    }
    if (const int64_t code = send ? SendToCamera(function, record->GetFullPath(), nullptr) : kOk) {
        return code;
    }
    return ActivateWithSettings(function, *record, send, nullptr);
}

// Writing settings back inspects the active file anew, which may be the caller's.
int64_t MainController::TracedChangeImage(const char* function, Ref<QLNFileInfo>& record)
{
    const int64_t code = TRACED_STEP(function, "changeImage", changeImage());
    // The caller's reference is replaced, as the new inspection may have put another record in
    // place of the old one. Going on with the old one would note errors and settings on a record
    // that is out of date.
    record = FindLatestRecord(record);
    return code;
}

// errorRecord, when given, keeps the first failure for the panes to show.
int64_t MainController::SendToCamera(const char* function, const std::string& path, QLNFileInfo* errorRecord)
{
    // The old settings are cleared before the connection is checked, so they are gone even when
    // the method ends with kNoCamera.
    if (const int64_t code = TRACED_STEP(function, "QDEV_ClearRAWSettings", ClearRAWSettings())) {
        return code;
    }
    if (!IsCameraConnected()) {
        return kNoCamera;
    }
    const int64_t code = TRACED_STEP(function, "QDEV_SendImage", QDEV_SendImage(path.c_str()));
    if (code == kOk) {
        return kOk;
    }
    // The record keeps QDEV's own code, while the caller may get the broader kSendRefused from
    // below. Failures before this point, such as kNoCamera, are not noted on the record.
    NoteFirstError(errorRecord, code);
    TRACE_SCOPE_AS(function, "Error QDEV_SendImage():0x%08x", static_cast<unsigned>(code));
    const int64_t result =
        code == QDEV_ERROR_IMAGE_REFUSED || code == QDEV_ERROR_COMBINATION ? kSendRefused : code;
    TRACE_LOG_AS(function, "\tReturn Code = 0x%08x", static_cast<unsigned>(result));
    return result;
}

// Makes the record active and gives the camera its settings: the saved ones if the file has them,
// otherwise its shooting conditions. sentNow tells whether the file was sent just before. A null
// errorRecord means that no pane shows the file.
int64_t MainController::ActivateWithSettings(const char* function, const QLNFileInfo& record, bool sentNow,
                                             QLNFileInfo* errorRecord)
{
    m_active.Activate(record);
    if (record.HasAttachedSettings()) {
        const std::string path = record.GetFullPath();
        const int64_t code =
            TRACED_STEP(function, "QDEV_LoadAttachedProfile", QDEV_LoadAttachedProfile(path.c_str()));
        if (code == kOk) {
            // Loading has just made the current settings equal to the saved ones, so they are
            // marked unchanged. Without this, changeImage could take them for edits of the user.
            m_active.MarkUnchanged(false);
            m_active.SetSettingsLoaded(true);
            return kOk;
        }
        // Inspecting the file has read the picture, so what cannot be read is its saved settings. The panes
        // show the picture with its shooting conditions and the user is told; the saved settings stay as
        // they are until the user gives new ones. A conversion of a file that nobody looks at fails instead.
        if (code != QDEV_ERROR_FILE_READ || !errorRecord) {
            NoteFirstError(errorRecord, code);
            return code;
        }
        ReportUnreadableSettings(*errorRecord);
    }
    // A file that was just sent starts with its shooting conditions anyway.
    if (!sentNow) {
        // A file that was already in the camera may still carry other settings, so they are put
        // back to its shooting conditions explicitly.
        ReflectShootingCondition();
    }
    m_active.MarkUnchanged(true);
    m_active.SetSettingsLoaded(true);
    return kOk;
}

int64_t MainController::DevelopPreview(int index, PreviewMode previewMode, bool& sizeChanged)
{
    const char* const function = "PreviewImage";
    // AsConfigured leaves the choice to the preferences, where a DevelopmentMode other than 0
    // means full quality. For the other modes the caller's wish decides, and the preference is not
    // read.
    const bool fullQuality = previewMode == PreviewMode::AsConfigured
                                 ? m_preferenceController->m_preferenceConfig->DevelopmentMode != 0
                                 : previewMode == PreviewMode::FullQuality;
    const int64_t quality = fullQuality ? QDEV_PREVIEW_FULL : QDEV_PREVIEW_FAST;
    uint8_t* bytes = nullptr;
    int64_t size = 0;
    const int64_t code =
        TRACED_STEP(function, "QDEV_PreviewImage", QDEV_PreviewImage(quality, &bytes, &size));
    TRACE_LOG_AS(function, "result=0x%08x", static_cast<unsigned>(code));
    if (code != kOk) {
        return code;
    }

    const auto info = MakeRef<QLNImageInfo>();
    info->SetData(bytes, static_cast<uint64_t>(size), true);
    info->m_previewMode = fullQuality;
    // The size is read from the JPEG itself and must be filled in before the comparison below,
    // which looks at m_width and m_height.
    TRACED_STEP(function, "GetImageWidthAndHeight",
                GetImageWidthAndHeight(info->GetBytes(), info->m_width, info->m_height));
    sizeChanged = TRACED_STEP(function, "CheckImageSizeChanged",
                              CheckImageSizeChanged(m_imageController->GetImageInfo(index).get(), *info));
    TRACED_STEP(function, "SetImageInfo", m_imageController->SetImageInfo(index, info));
    // QDEV supplied the preview buffer, so it is handed back to QDEV once the picture is set. The
    // code of this last call is the result of the method.
    return TRACED_STEP(function, "QDEV_DeletePreviewImage", QDEV_DeletePreviewImage(bytes));
}

int64_t MainController::ConvertHeldImage(const std::string& folder, std::string& newName,
                                         std::string& newFileID)
{
    char name[QDEV_TEXT_SIZE] = {};
    const int64_t converted = QDEV_ConvertImage(folder.c_str(), name);
    // The name is taken over before the code is tested, so ConvertImage can log whatever name QDEV
    // gave even when the conversion failed.
    newName = FixedText(name);
    if (converted != kOk) {
        return converted;
    }
    // The case of the extension does not matter, so "a.kdw" and "a.KDW" both take the KDW kind.
    // Other extensions take QDEV_ATTACH_TO_OTHER.
    const int64_t kind =
        EqualsIgnoreCase(GetExtension(newName), "KDW") ? QDEV_ATTACH_TO_KDW : QDEV_ATTACH_TO_OTHER;
    if (const int64_t code = QDEV_AttachProfile(kind, JoinPath(folder, newName).c_str())) {
        return code;
    }
    // The profile is attached first, so the inspection sees the finished file. newFileID is set
    // only after all steps have succeeded; a failure in a later step still leaves the converted
    // file's name in newName.
    if (const int64_t code = Inspect(folder, newName, false)) {
        return code;
    }
    newFileID = CreateFileID(folder, newName);
    return kOk;
}
