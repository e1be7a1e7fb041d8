// MainController: user profiles and the camera's custom-setting slots.

#include "QLN/MainController.h"

#include "QLN/Common/TraceLog.h"
#include "QLN/ForceChanged.h"
#include "QLN/ListBuffer.h"
#include "QLN/ProfileNames.h"

using namespace CoreResult;

namespace {

// One entry of the name list, exactly as QDEV lays it out: fixed-size texts, one directly after
// another. A further member would shift the entries after the first, because EnumRegisteredProfile
// passes an array of these as plain char memory.
struct ProfileNameSlot {
    char text[QDEV_PROFILE_NAME_SIZE];
};

// For calls that write settings into a file by its path. They do not inspect the file afterwards,
// so the record is brought up to date by hand.
void NoteAppliedSettings(QLNFileInfo& record, const ForceChangedInfo& changes)
{
    record.m_warning = HasForceChangedParameter(changes);
    record.m_hasAttachedSettings = 1;
}

// Runs one of the calls that QDEV answers with a CustomForceChangedInfo, named as its wrapper is.
template <typename Call>
int64_t CallSlotWriter(const char* function, bool& changed, Call call)
{
    // Zeroed beforehand, so changed gets a defined value even when the call fails without filling
    // it in.
    CustomForceChangedInfo changes{};
    const int64_t code = call(&changes);
    if (code != kOk) {
        // The function name also forms the QDEV name in the log line, so a wrapper that uses this
        // must be called the same as its QDEV function without the prefix.
        TRACE_LOG_AS(function, "Error QDEV_%s Return Code = 0x%08x", function, static_cast<unsigned>(code));
    }
    changed = IsCustomResultChanged(changes);
    return code;
}

} // namespace

int64_t MainController::RegisterProfile(const std::string& /*fileID*/, const std::string& folder,
                                        const std::string& name)
{
    return QDEV_RegisterProfile(folder.c_str(), name.c_str());
}

int64_t MainController::RenameRegisteredProfile(const std::string& folder, const std::string& name,
                                                const std::string& newName)
{
    return QDEV_RenameRegisteredProfile(folder.c_str(), name.c_str(), newName.c_str());
}

int64_t MainController::DeleteRegisteredProfile(const std::string& folder, const std::string& name,
                                                int64_t flag)
{
    return QDEV_DeleteRegisteredProfile(folder.c_str(), name.c_str(), flag);
}

// Asks for the count first and for the names second. The names are appended only when both calls
// have succeeded, so on failure the vector stays as it was passed in.
int64_t MainController::EnumRegisteredProfile(const std::string& folder, std::vector<std::string>& names)
{
    TRACE_SCOPE();
    ListBuffer<ProfileNameSlot> slots;
    if (const int64_t code = QDEV_EnumRegisteredProfile(folder.c_str(), &slots.count, nullptr)) {
        return code;
    }
    if (const int64_t code = QDEV_EnumRegisteredProfile(folder.c_str(), &slots.count,
                                                        reinterpret_cast<char*>(slots.Allocate()))) {
        return code;
    }
    for (const ProfileNameSlot& slot : slots.Entries()) {
        names.emplace_back(FixedText(slot.text));
    }
    return kOk;
}

// Loads the profile into the current settings, not into a file. That is an edit of the active file
// like any other, so it is marked as changed and saved by the next changeImage.
int64_t MainController::LoadRegisteredProfile(const std::string& folder, const std::string& name)
{
    ForceChangedInfo changes{};
    if (const int64_t code = QDEV_LoadRegisteredProfile(folder.c_str(), name.c_str(), &changes)) {
        return code;
    }
    // There may be no active record. The warning is then dropped, but the profile has been loaded
    // all the same.
    if (const Ref<QLNFileInfo> record = FindActiveRecord()) {
        record->m_warning = HasForceChangedParameter(changes);
    }
    m_active.MarkChanged(false);
    return kOk;
}

// Writes the profile to the file at the record's path. In contrast to LoadRegisteredProfile, the
// changed mark of the active file is not touched.
int64_t MainController::ApplyRegisteredProfile(const std::string& folder, const std::string& name,
                                               const std::string& fileID)
{
    const Ref<QLNFileInfo> record = FindRecord(fileID);
    if (!record) {
        return kFailed;
    }
    ForceChangedInfo changes{};
    if (const int64_t code = QDEV_ApplyRegisteredProfile(folder.c_str(), name.c_str(),
                                                         record->GetFullPath().c_str(), &changes)) {
        return code;
    }
    // The record is looked up again after the call, so that the flags go to the latest one for
    // this file.
    NoteAppliedSettings(*FindLatestRecord(record), changes);
    return kOk;
}

bool MainController::IsRegisteredProfileName(const std::string& folder, const std::string& name)
{
    std::vector<std::string> names;
    EnumRegisteredProfile(folder, names);
    return ContainsProfileName(name, names);
}

// Counts up from first until the name is free. With base "Look", first 1 and the names Look1 and
// Look2 taken, the result is Look3; a gap is filled, so Look1 and Look3 give Look2. The name is
// not reserved: that happens only when a profile is registered under it.
std::string MainController::MakeProfileName(const std::string& folder, const std::string& base, int64_t first)
{
    std::vector<std::string> names;
    EnumRegisteredProfile(folder, names);
    int64_t number = first;
    while (ContainsProfileName(base + std::to_string(number), names)) {
        ++number;
    }
    return base + std::to_string(number);
}

int64_t MainController::EnumCustomSettings()
{
    // Read aside, so that the lock is not held while the camera answers.
    int64_t count = 0;
    // A copy of the present entries serves as the buffer, so slots that QDEV does not fill keep
    // their former contents.
    CustomSettings entries = GetCustomSettings();
    int64_t code = QDEV_EnumCustomSettings(&count, nullptr);
    // A count outside the fixed array is treated as 0, and the second call is then skipped, as
    // QDEV could otherwise write past the end of entries.
    const int64_t announced = count >= 1 && count <= QDEV_CUSTOM_SLOT_COUNT ? count : 0;
    if (announced > 0) {
        code = QDEV_EnumCustomSettings(&count, entries.data());
    }

    const std::lock_guard lock(m_cameraMutex);
    // The second call may report another count. If 3 slots were announced and it answers 5, then 3
    // is stored. After a failure the count is 0, and the old entries stay but are no longer
    // counted.
    m_customSettingsCount = code == kOk ? std::clamp<int64_t>(count, 0, announced) : 0;
    if (m_customSettingsCount > 0) {
        m_customSettings = entries;
    }
    return code;
}

int64_t MainController::GetCustomSettingsCount() const
{
    const std::lock_guard lock(m_cameraMutex);
    return m_customSettingsCount;
}

// Returns a copy made under the lock, so the caller can read it while another thread enumerates
// the slots again.
MainController::CustomSettings MainController::GetCustomSettings() const
{
    const std::lock_guard lock(m_cameraMutex);
    return m_customSettings;
}

void MainController::ClearCustomSettings()
{
    const std::lock_guard lock(m_cameraMutex);
    m_customSettings = {};
    m_customSettingsCount = 0;
    // The inquiry's value for the slots is reset under the same lock, so GetCameraInfo cannot
    // report slots that have just been cleared.
    m_cameraInfo[QDEV_INQUIRY_CUSTOM_SLOTS] = 0;
}

int64_t MainController::SetCustomName(int64_t slot, const std::string& name)
{
    return QDEV_SetCustomName(slot, name.c_str());
}

// Loads a slot into the current settings and then attaches these to the given file. A file without
// a record is passed over with kOk, whereas ApplyCustomSettings reports kNoRecord.
int64_t MainController::LoadCustomSettings(int64_t slot, const std::string& fileID)
{
    const Ref<QLNFileInfo> record = FindRecord(fileID);
    if (!record) {
        return kOk;
    }
    // The slot passes through the current settings, which may be another file's.
    const bool isActive = fileID == GetActiveFileID();
    // If another file is active, its unsaved edits are written back first, since loading the slot
    // overwrites the current settings. When the target itself is active, its settings are meant to
    // be replaced, so nothing is saved.
    if (const int64_t code = isActive ? kOk : changeImage()) {
        return code;
    }
    ForceChangedInfo changes{};
    if (const int64_t code = QDEV_LoadCustomSettings(slot, &changes)) {
        return code;
    }
    // If the target is not the active file, the camera now has settings that do not belong to the
    // active one. Marking them as not loaded stops them from being taken for its own.
    m_active.SetSettingsLoaded(isActive);
    // The inspection after a successful write notes the attached settings; a failed one must not.
    FindLatestRecord(record)->m_warning = HasForceChangedParameter(changes);
    return AttachProfile(fileID);
}

// Lets QDEV write the slot into the file by its path, so neither changeImage nor the loaded mark
// is involved, as they are in LoadCustomSettings.
int64_t MainController::ApplyCustomSettings(int64_t slot, const std::string& fileID)
{
    const Ref<QLNFileInfo> record = FindRecord(fileID);
    if (!record) {
        return kNoRecord;
    }
    ForceChangedInfo changes{};
    if (const int64_t code = QDEV_ApplyCustomSettings(slot, record->GetFullPath().c_str(), &changes)) {
        TRACE_LOG("Error QDEV_ApplyCustomSettings Return Code = 0x%08x", static_cast<unsigned>(code));
        return code;
    }
    NoteAppliedSettings(*FindLatestRecord(record), changes);
    return kOk;
}

int64_t MainController::SetCustomSettingsByAttachedProfile(const std::string& path, int64_t slot,
                                                           const std::string& slotName, bool& changed)
{
    // __func__ has to be taken here, outside the lambda. Inside it, the name would be that of the
    // lambda's call operator, and the log line would name no QDEV function.
    return CallSlotWriter(__func__, changed, [&](CustomForceChangedInfo* changes) {
        return QDEV_SetCustomSettingsByAttachedProfile(path.c_str(), slot, slotName.c_str(), changes);
    });
}

int64_t MainController::SetCustomSettingsByRegisteredProfile(const std::string& folder,
                                                             const std::string& profileName, int64_t slot,
                                                             const std::string& slotName, bool& changed)
{
    return CallSlotWriter(__func__, changed, [&](CustomForceChangedInfo* changes) {
        return QDEV_SetCustomSettingsByRegisteredProfile(folder.c_str(), profileName.c_str(), slot,
                                                         slotName.c_str(), changes);
    });
}

int64_t MainController::RegisterProfileByCustomSettings(const std::string& folder,
                                                        const std::string& profileName, int64_t slot,
                                                        bool& changed)
{
    // Goes the other way, from a slot to a registered profile, but reports its changes in the same
    // structure and so shares the helper.
    return CallSlotWriter(__func__, changed, [&](CustomForceChangedInfo* changes) {
        return QDEV_RegisterProfileByCustomSettings(folder.c_str(), profileName.c_str(), slot, changes);
    });
}
