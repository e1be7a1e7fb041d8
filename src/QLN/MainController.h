#pragma once

#include "QDEV.h"
#include "QLN/ActiveFileState.h"
#include "QLN/BatteryInfo.h"
#include "QLN/Common/CriticalSection.h"
#include "QLN/Common/ThreadObserveFile.h"
#include "QLN/Common/ThreadObserveSession.h"
#include "QLN/CoreEvent.h"
#include "QLN/CoreResult.h"
#include "QLN/FileController.h"
#include "QLN/ImageController.h"
#include "QLN/PassCount.h"
#include "QLN/PreferenceController.h"
#include "QLN/RawParameter.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

enum class PreviewMode : int32_t { AsConfigured = 0, Fast = 1, FullQuality = 2 };
enum class HistoryStep : int32_t { Undo = 0, Redo = 1 };

// The core's one object: it owns the stores and the monitors, knows which file is active, and wraps
// the calls into QDEV. Any thread may call it, but whatever needs the camera blocks and belongs on a
// background task. Results are 0, a CoreResult, or QDEV's code.
class MainController {
public:
    using CustomSettings = std::array<CustomSettingEntry, QDEV_CUSTOM_SLOT_COUNT>;
    using CodeList = std::vector<int64_t>;

    static MainController* GetInstance();

    // The owned objects exist from a successful Init to End. The monitors are not started.
    int64_t Init();

    // Waits for the monitors, whose callback may be waiting for the main thread.
    int64_t End();

    void SetCallback(CoreEventCallback callback, void* userParam);

    // The file whose settings QDEV holds, or the one last loaded for display.
    std::string GetActiveFileID() const;

    // Drops settings that are not yet written back; call changeImage first to keep them.
    void ClearActiveFileID();

    // ---- File records

    // Makes a new record for the file and registers it in place of one with the same ID.
    int64_t Inspect(const std::string& folder, const std::string& name, bool warning);

    // The same, but kCancelled when the file controller has left that generation.
    int64_t Inspect(const std::string& folder, const std::string& name, bool warning, uint64_t generation);
    // The same for a file whose ID the caller has just made, so that its status is not read twice.
    int64_t Inspect(const std::string& folder, const std::string& name, std::string fileID, bool warning,
                    uint64_t generation);

    // Inspects every record again; 0 at once when another pass runs, kCancelled when cancelled.
    int64_t UpdateFileInfo();
    int64_t RenameFileID(const std::string& oldID, const std::string& newID);
    void ClearFileMarks();
    void ClearFileMark(const std::string& fileID);

    // ---- Preview and conversion. To the sending calls an empty file ID means the active file.

    // Makes the file active and puts its own image into a preview area; nothing for the active file.
    int64_t LoadImage(const std::string& fileID, int index, bool& sizeChanged);

    // Puts the developed image into a preview area. With force the file is sent even if it is held.
    int64_t PreviewImage(const std::string& fileID, int index, PreviewMode previewMode, bool& sizeChanged,
                         bool force);

    // Both see to it that the camera holds the file with its settings.
    int64_t PreSendImage(const std::string& fileID);
    int64_t SendImagePreConv(const std::string& fileID);

    // Develops whatever the camera holds into a new file, so SendImagePreConv always comes first.
    int64_t ConvertImage(const std::string& folder, std::string& newFileID);

    // Writes the active file's changed settings back.
    int64_t changeImage();
    int64_t ReflectShootingCondition();
    int64_t RenewRAWSettings();
    int64_t ClearRAWSettings();

    // Put the settings aside for a hover preview, and take them back. LoadRawSettings fails only when a
    // value tried on the active file could not be taken back: it then stays in force as the file's edit.
    int64_t SaveRawSettings();
    int64_t LoadRawSettings();

    static int64_t GetImageWidthAndHeight(std::span<const uint8_t> bytes, int32_t& width, int32_t& height);
    static bool CheckImageSizeChanged(const QLNImageInfo* oldImage, const QLNImageInfo& newImage);

    // ---- RAW parameters. The capability calls append the allowed codes to their lists.

    // For the 24 parameters with one value; kFailed for the other two.
    int64_t GetParameter(RawParameter parameter, int64_t* value);
    int64_t SetParameter(RawParameter parameter, int64_t value);
    int64_t CapParameter(RawParameter parameter, CodeList& list);
    static int64_t GetCapabilityList(RawParameterCalls::Capability capability, CodeList& list);

    // GetFileType, SetFileType, CapFileType, GetImageSize and so on.
#define RAW_PARAMETER_WRAPPERS(Name)                                                                         \
    int64_t Get##Name(int64_t* value)                                                                        \
    {                                                                                                        \
        return GetParameter(RawParameter::Name, value);                                                      \
    }                                                                                                        \
    int64_t Set##Name(int64_t value)                                                                         \
    {                                                                                                        \
        return SetParameter(RawParameter::Name, value);                                                      \
    }                                                                                                        \
    int64_t Cap##Name(CodeList& list)                                                                        \
    {                                                                                                        \
        return CapParameter(RawParameter::Name, list);                                                       \
    }
    QDEV_SINGLE_VALUE_PARAMETERS(RAW_PARAMETER_WRAPPERS)
#undef RAW_PARAMETER_WRAPPERS

    int64_t GetMonochromaticColor(int64_t* warmCool, int64_t* magentaGreen);
    int64_t SetMonochromaticColor(int64_t warmCool, int64_t magentaGreen);
    int64_t CapMonochromaticColor(CodeList& warmCool, CodeList& magentaGreen);

    int64_t GetWhiteBalance(int64_t* mode, int64_t* temperature, int64_t* shiftRed, int64_t* shiftBlue);
    int64_t SetWhiteBalance(int64_t mode, int64_t temperature, int64_t shiftRed, int64_t shiftBlue);

    int64_t CapWhiteBalance(CodeList& modes, CodeList& temperatures, int64_t* shiftRedMinimum,
                            int64_t* shiftRedMaximum, int64_t* shiftBlueMinimum, int64_t* shiftBlueMaximum);

    // ---- Settings attached to files. To copy and paste an empty file ID means the active file.

    int64_t CopyAttachedProfile(const std::string& fileID);
    int64_t PasteAttachedProfile(const std::string& fileID);
    bool CheckCopiedProfile();
    int64_t AttachProfile(const std::string& fileID);
    int64_t DeleteAttachedProfile(const std::string& fileID);

    // With reload, takes up what was just attached to the active file. Without, puts another file's
    // settings in the place of the active file's, which are written back first.
    int64_t ReloadAttachedProfile(const std::string& fileID, bool reload);

    // ---- Undo history

    int64_t PushHistory();

    // kUndoAttachedSettings is a success: the undo gave the active file attached settings.
    int64_t RestoreHistory(HistoryStep step);
    int64_t GetHistoryNum(int64_t& count, int64_t& position);

    // ---- User profiles

    int64_t RegisterProfile(const std::string& fileID, const std::string& folder, const std::string& name);
    int64_t RenameRegisteredProfile(const std::string& folder, const std::string& name,
                                    const std::string& newName);
    int64_t DeleteRegisteredProfile(const std::string& folder, const std::string& name, int64_t flag);
    int64_t EnumRegisteredProfile(const std::string& folder, std::vector<std::string>& names);
    int64_t LoadRegisteredProfile(const std::string& folder, const std::string& name);
    int64_t ApplyRegisteredProfile(const std::string& folder, const std::string& name,
                                   const std::string& fileID);

    // Names are compared without case.
    bool IsRegisteredProfileName(const std::string& folder, const std::string& name);
    std::string MakeProfileName(const std::string& folder, const std::string& base, int64_t first);

    // ---- The camera's custom-setting slots, numbered from 1. changed: a value was not taken as it is.

    int64_t EnumCustomSettings();
    int64_t GetCustomSettingsCount() const;

    // A copy. Entry i is slot i + 1; read its name with FixedText.
    CustomSettings GetCustomSettings() const;
    void ClearCustomSettings();

    int64_t SetCustomName(int64_t slot, const std::string& name);
    int64_t LoadCustomSettings(int64_t slot, const std::string& fileID);
    int64_t ApplyCustomSettings(int64_t slot, const std::string& fileID);
    int64_t SetCustomSettingsByAttachedProfile(const std::string& path, int64_t slot,
                                               const std::string& slotName, bool& changed);
    int64_t SetCustomSettingsByRegisteredProfile(const std::string& folder, const std::string& profileName,
                                                 int64_t slot, const std::string& slotName, bool& changed);
    int64_t RegisterProfileByCustomSettings(const std::string& folder, const std::string& profileName,
                                            int64_t slot, bool& changed);

    // ---- The camera connection, driven by the camera monitor

    int64_t OpenUSB();
    int64_t Inquire(std::string& cameraText);
    int64_t CheckBatteryInfo(tagBATTERY_INFO& info);
    int64_t Close();

    // From the last inquiry; QDEV.h says what the values mean.
    int64_t GetCameraInfo1() const
    {
        return GetCameraInfo(QDEV_INQUIRY_BODY_BATTERIES);
    }
    bool IsCameraInfoOne() const
    {
        return GetCameraInfo(QDEV_INQUIRY_CUSTOM_SLOTS) == 1;
    }
    bool IsCameraInfoTwo() const
    {
        return GetCameraInfo(QDEV_INQUIRY_DEVELOPMENT) == 2;
    }
    int64_t GetCameraInfo4() const
    {
        return GetCameraInfo(QDEV_INQUIRY_TIFF_DEPTHS);
    }
    int64_t GetCameraInfo5() const
    {
        return GetCameraInfo(QDEV_INQUIRY_RESERVED);
    }
    int64_t GetCameraInfo6() const
    {
        return GetCameraInfo(QDEV_INQUIRY_NOISE_REDUCTION_TYPE);
    }

    // ---- File jobs, which need no camera. Options and flags go to QDEV as they are.

    int64_t CopyImage(const std::string& path, const std::string& folder, int64_t flag, std::string& newName);
    int64_t DeleteImage(const std::string& path, const char* secondPath, int64_t option);
    int64_t SetRating(const std::string& path, int64_t firstFlag, int64_t secondFlag, int64_t rating);
    int64_t ConvertFavoritesToRating(const std::string& fileID, int64_t firstFlag, int64_t secondFlag);

    // The size is that of the image as displayed; the angle is in degrees.
    int64_t CropImage(const std::string& path, const std::string& outputPath, int64_t imageWidth,
                      int64_t imageHeight, const QDEV_CROP_AREA& area, double angle);

    std::unique_ptr<ThreadObserveFile> m_threadObserveFile;
    std::unique_ptr<ThreadObserveSession> m_threadObserveSession;
    std::unique_ptr<FileController> m_fileController;
    std::unique_ptr<ImageController> m_imageController;
    std::unique_ptr<PreferenceController> m_preferenceController;

    // m_updatePassCount.Cancel() stops a running UpdateFileInfo.
    PassCount m_updatePassCount;

private:
    MainController() = default;

    struct WriteBackOutcome;

    static Ref<QLNFileInfo> ExamineFile(const std::string& folder, const std::string& name, bool warning);
    static Ref<QLNFileInfo> ExamineFile(const std::string& folder, const std::string& name,
                                        std::string fileID, bool warning);
    Ref<QLNFileInfo> FindRecord(const std::string& fileID) const;
    Ref<QLNFileInfo> FindRecordOrActive(const std::string& fileID) const;
    Ref<QLNFileInfo> FindActiveRecord() const
    {
        return FindRecordOrActive("");
    }
    Ref<QLNFileInfo> FindLatestRecord(const Ref<QLNFileInfo>& record) const;
    int64_t Reinspect(const QLNFileInfo& record);
    int64_t Reinspect(const QLNFileInfo& record, bool warning, uint64_t generation);
    bool AreSettingsLoaded(const QLNFileInfo& record) const;
    bool IsCameraConnected() const;
    int64_t GetCameraInfo(size_t place) const;

    int64_t PrepareForPreview(Ref<QLNFileInfo> record, bool force);
    int64_t PrepareForEditing(Ref<QLNFileInfo> record);
    int64_t PrepareForConversion(Ref<QLNFileInfo> record);
    int64_t TracedChangeImage(const char* function, Ref<QLNFileInfo>& record);
    int64_t SendToCamera(const char* function, const std::string& path, QLNFileInfo* errorRecord);
    int64_t ActivateWithSettings(const char* function, const QLNFileInfo& record, bool sentNow,
                                 QLNFileInfo* errorRecord);
    // The picture is whole, but its attached settings cannot be read. Told once for each inspection.
    void ReportUnreadableSettings(QLNFileInfo& record);
    int64_t DevelopPreview(int index, PreviewMode previewMode, bool& sizeChanged);
    int64_t ConvertHeldImage(const std::string& folder, std::string& newName, std::string& newFileID);

    WriteBackOutcome WriteBack();
    int64_t NoteEdit(int64_t code);

    ActiveFileState m_active;
    CoreEventSender m_events;

    // Keeps the QDEV calls of a send, a preview and a write-back from interleaving.
    CriticalSection m_criticalSection;

    // Makes a record and the active file ID change their ID in one step.
    mutable std::mutex m_renameMutex;

    mutable std::mutex m_cameraMutex;
    std::array<int64_t, QDEV_INQUIRY_VALUE_COUNT> m_cameraInfo{};
    CustomSettings m_customSettings{};
    int64_t m_customSettingsCount = 0;
};
