// MainController: the current settings, their history, and the settings attached to files.

#include "QLN/MainController.h"

#include "QLN/Common/PathUtility.h"
#include "QLN/Common/TraceLog.h"
#include "QLN/ForceChanged.h"

#include <optional>

using namespace CoreResult;

namespace {

int64_t AttachCurrentSettings(const QLNFileInfo& record)
{
    return QDEV_AttachProfile(record.IsKdw() ? QDEV_ATTACH_TO_KDW : QDEV_ATTACH_TO_OTHER,
                              record.GetFullPath().c_str());
}

} // namespace

struct MainController::WriteBackOutcome {
    int64_t code = kOk;
    std::optional<CoreEvent> event;
    std::string subject; // the event's path or file ID
};

int64_t MainController::changeImage()
{
    if (!m_active.Get().m_settingsChanged) {
        return kOk;
    }
    // The event is sent once the lock is free, because its receiver may wait in a dialog.
    const WriteBackOutcome outcome = WriteBack();
    if (outcome.event == CoreEvent::AttachFailed) {
        m_events.Send(CoreEvent::AttachFailed, EventValue(&outcome.subject), EventValue(&outcome.code));
    } else if (outcome.event) {
        m_events.Send(*outcome.event, EventValue(&outcome.subject));
    }
    return outcome.code;
}

// A failure leaves the write pending, so that the next call tries again.
MainController::WriteBackOutcome MainController::WriteBack()
{
    const CriticalSectionLock lock(m_criticalSection);
    const uint64_t generation = m_fileController->GetGeneration();
    const ActiveFileState::Snapshot state = m_active.Get();
    if (!state.m_settingsChanged) {
        return {};
    }
    // By path, since a copy of the file in another folder has the same ID.
    const std::string path = AppendPathComponent(state.m_folder, state.m_fileName);
    Ref<QLNFileInfo> record = m_fileController->GetFileInfoByPath(path);
    if (record && state.m_isShootingCondition) {
        // Only a fresh inspection tells whether there are settings left to remove.
        Reinspect(*record, record->m_warning, generation);
        record = m_fileController->GetFileInfoByPath(path);
    }
    // The folder may have been left while this write was waiting for the camera.
    const bool isListed = static_cast<bool>(record);
    if (!isListed) {
        record = ExamineFile(state.m_folder, state.m_fileName, false);
    }
    if (!record) {
        m_active.MarkUnchanged(true);
        return {kFailed};
    }

    if (state.m_isShootingCondition && record->IsSupported() && record->HasAttachedSettings()) {
        if (const int64_t code = QDEV_DeleteAttachedProfile(path.c_str())) {
            return {code};
        }
        record->m_hasAttachedSettings = 0;
    } else if (!state.m_isShootingCondition && record->IsSupported() && !state.m_noProfileAttach) {
        if (const int64_t code = AttachCurrentSettings(*record)) {
            return {code, CoreEvent::AttachFailed, path};
        }
        record->m_hasAttachedSettings = 1;
    }

    m_active.MarkWritten(state);
    if (isListed && Reinspect(*record, record->m_warning, generation) == kFailed) {
        return {kOk, CoreEvent::ReinspectFailed, record->m_fileID};
    }
    return {};
}

int64_t MainController::ReflectShootingCondition()
{
    const Ref<QLNFileInfo> record = FindActiveRecord();
    if (!record) {
        return kFailed;
    }
    if (const int64_t code = QDEV_ReflectShootingCond()) {
        return code;
    }
    if (const int64_t code = RenewRAWSettings()) {
        return code;
    }
    ClearFileMark(record->m_fileID);
    record->m_hasAttachedSettings = 0;
    m_active.MarkChanged(true);
    return kOk;
}

int64_t MainController::RenewRAWSettings()
{
    return QDEV_RenewRAWSettings();
}

int64_t MainController::ClearRAWSettings()
{
    if (const int64_t code = QDEV_ClearRAWSettings()) {
        return code;
    }
    m_active.SetSettingsLoaded(false);
    return kOk;
}

int64_t MainController::SaveRawSettings()
{
    if (const int64_t code = QDEV_SaveRAWSettings()) {
        TRACE_LOG("Error QDEV_SaveRAWSettings Return Code = 0x%08x", static_cast<unsigned>(code));
        return code;
    }
    m_active.BeginHover();
    return kOk;
}

int64_t MainController::LoadRawSettings()
{
    const int64_t code = QDEV_LoadRAWSettings();
    if (code != kOk) {
        TRACE_LOG("Error QDEV_LoadRAWSettings Return Code = 0x%08x", static_cast<unsigned>(code));
    }
    // A failure matters only where it leaves a tried value in force: with none tried, or once the hover's
    // file was left, QDEV holds no value that the user did not choose.
    return m_active.EndHover(code == kOk) ? code : kOk;
}

int64_t MainController::PushHistory()
{
    return QDEV_PushHistory();
}

int64_t MainController::RestoreHistory(HistoryStep step)
{
    // Nothing is marked before QDEV has agreed: a pending write of the shooting conditions would remove
    // the file's settings.
    if (const int64_t code =
            QDEV_RestoreHistory(step == HistoryStep::Redo ? QDEV_HISTORY_REDO : QDEV_HISTORY_UNDO)) {
        return code;
    }
    const Ref<QLNFileInfo> record = FindActiveRecord();
    const bool takesSettings = record && record->IsSupported() && record->IsKdw();
    const bool attaches = takesSettings && (step == HistoryStep::Undo || record->HasAttachedSettings());
    m_active.MarkChanged(!attaches && m_active.Get().m_isShootingCondition);

    return attaches && record->m_hasAttachedSettings.exchange(1) == 0 ? kUndoAttachedSettings : kOk;
}

int64_t MainController::GetHistoryNum(int64_t& count, int64_t& position)
{
    return QDEV_GetHistoryNum(&count, &position);
}

int64_t MainController::CopyAttachedProfile(const std::string& fileID)
{
    Ref<QLNFileInfo> record = FindRecordOrActive(fileID);
    if (!record) {
        return kFailed;
    }
    if (record->IsKdw() && AreSettingsLoaded(*record)) {
        // The copy is to carry the latest edits.
        if (const int64_t code = AttachCurrentSettings(*record)) {
            return code;
        }
        if (const int64_t code = Reinspect(*record)) {
            return code;
        }
        record = FindLatestRecord(record);
        m_active.MarkUnchanged(true);
    }
    if (const int64_t code = QDEV_ClearCopiedProfile(); code != kOk && code != QDEV_NOTHING_TO_DO) {
        return code;
    }
    return record->HasAttachedSettings() ? QDEV_CopyAttachedProfile(record->GetFullPath().c_str())
                                         : kNothingToCopy;
}

int64_t MainController::PasteAttachedProfile(const std::string& fileID)
{
    const Ref<QLNFileInfo> record = FindRecordOrActive(fileID);
    if (!record) {
        return kFailed;
    }
    const std::string path = record->GetFullPath();
    ForceChangedInfo changes{};
    if (const int64_t code = QDEV_PasteAttachedProfile(path.c_str(), &changes)) {
        return code;
    }
    record->m_warning = HasForceChangedParameter(changes);
    if (!record->IsKdw()) {
        return kOk;
    }
    // The flag describes the active file; a paste elsewhere must not turn its pending reset into a write.
    if (record->m_fileID == GetActiveFileID()) {
        if (const int64_t code = QDEV_LoadAttachedProfile(path.c_str())) {
            return code;
        }
        m_active.SetShootingCondition(false);
        m_active.SetSettingsLoaded(true);
    }
    return Reinspect(*record);
}

bool MainController::CheckCopiedProfile()
{
    int64_t copied = 0;
    return IsCameraConnected() && QDEV_CheckCopiedProfile(&copied) == kOk && copied == 1;
}

int64_t MainController::AttachProfile(const std::string& fileID)
{
    const Ref<QLNFileInfo> record = FindRecord(fileID);
    if (!record || !record->IsSupported()) {
        return kFailed;
    }
    if (const int64_t code = AttachCurrentSettings(*record)) {
        const std::string path = record->GetFullPath();
        m_events.Send(CoreEvent::AttachFailed, EventValue(&path), EventValue(&code));
        return code;
    }
    return Reinspect(*record);
}

int64_t MainController::DeleteAttachedProfile(const std::string& fileID)
{
    const Ref<QLNFileInfo> record = FindRecord(fileID);
    if (!record) {
        return kFailed;
    }
    TRACE_LOG("\tProf:%d, Type:%d, Support:%d", static_cast<int>(record->m_hasAttachedSettings),
              static_cast<int>(record->m_fileType), static_cast<int>(record->m_supported));
    if (!record->HasAttachedSettings() || !record->IsKdw() || !record->IsSupported()) {
        return kOk;
    }
    if (const int64_t code = QDEV_DeleteAttachedProfile(record->GetFullPath().c_str())) {
        return code;
    }
    record->m_warning = false;
    return Reinspect(*record);
}

int64_t MainController::ReloadAttachedProfile(const std::string& fileID, bool reload)
{
    // The user has moved on. Loaded now, these settings would be written to the file that is active.
    if (reload && fileID != GetActiveFileID()) {
        return kOk;
    }
    if (!reload) {
        if (const int64_t code = changeImage()) {
            return code;
        }
        if (fileID == GetActiveFileID()) {
            return kOk;
        }
        if (const int64_t code = ClearRAWSettings()) {
            return code;
        }
    }
    const Ref<QLNFileInfo> record = FindRecord(fileID);
    if (!record || !record->HasAttachedSettings() || !record->IsSupported() || !IsCameraConnected()) {
        return kOk;
    }
    if (const int64_t code = QDEV_LoadAttachedProfile(record->GetFullPath().c_str())) {
        // The picture is shown all the same, so the user must hear why its settings are missing.
        if (code == QDEV_ERROR_FILE_READ && !reload) {
            ReportUnreadableSettings(*record);
        }
        return code;
    }
    m_active.MarkUnchanged(false);
    if (reload) {
        m_active.MarkChanged(false);
    }
    return kOk;
}

void MainController::ReportUnreadableSettings(QLNFileInfo& record)
{
    if (record.m_settingsUnreadable.exchange(true)) {
        return;
    }
    const std::string path = record.GetFullPath();
    m_events.Send(CoreEvent::SettingsUnreadable, EventValue(&path));
}
