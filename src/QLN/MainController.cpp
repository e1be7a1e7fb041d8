// MainController: its life and its file records. The other operations are in the MainController*.cpp
// files beside this one.

#include "QLN/MainController.h"

#include "QLN/ActiveImageRecollection.h"
#include "QLN/Common/PathUtility.h"
#include "QLN/Common/Text.h"
#include "QLN/Common/TraceLog.h"

#include <utility>

using namespace CoreResult;

namespace {

// A long pass reports each of its first files and then only now and again.
constexpr int32_t kProgressStep = 50;

template <size_t Size>
bool CopyToField(const std::string& text, char (&field)[Size])
{
    text.copy(field, Size - 1);
    return text.size() < Size;
}

} // namespace

// A record that is not registered. Null for a file that cannot be examined or is of no known type.
Ref<QLNFileInfo> MainController::ExamineFile(const std::string& folder, const std::string& name, bool warning)
{
    return ExamineFile(folder, name, CreateFileID(folder, name), warning);
}

Ref<QLNFileInfo> MainController::ExamineFile(const std::string& folder, const std::string& name,
                                             std::string fileID, bool warning)
{
    auto record = MakeRef<QLNFileInfo>(std::move(fileID), folder, name);
    if (record->m_fileID.empty() || record->m_fileType == ImageType::Unknown) {
        return nullptr;
    }

    int64_t supported = 0;
    int64_t attached = 0;
    char text[QDEV_TEXT_SIZE] = {};
    int64_t value4 = 0;
    int64_t unused[3] = {};
    TRACE_LOG_AS("Inspect", "-->QDEV_Inspect [%s]", name.c_str());
    const int64_t code = QDEV_Inspect(JoinPath(folder, name).c_str(), &supported, &attached, text, &value4,
                                      &unused[0], &record->m_objectInfo, &unused[1], &unused[2]);
    TRACE_LOG_AS("Inspect", "<--QDEV_Inspect");

    record->Setup();
    record->m_supported = code == QDEV_OK || code == QDEV_ERROR_NO_MATCHING_CAMERA ? supported : 0;
    record->m_hasAttachedSettings = attached;
    record->m_inspectValue4 = value4;
    record->m_inspectText = FixedText(text);
    record->m_warning = warning;
    return record;
}

MainController* MainController::GetInstance()
{
    // Never destroyed: End takes the core down, and a process that exits without it must not wait for
    // the monitors.
    static auto* const instance = new MainController;
    return instance;
}

int64_t MainController::Init()
{
    TRACE_SCOPE();
    InitParam parameters{};
    CopyToField(GetAppVersionString(), parameters.version);
    // A path that was cut short would name some other folder.
    if (!CopyToField(GetDebugFolderPath(GetAppParentFolder(), GetDesktopPath()) + "kvdbg",
                     parameters.debugFolder) ||
        !CopyToField(GetAppSupportPath(), parameters.appSupportFolder)) {
        return QDEV_ERROR_ARGUMENT;
    }
    if (const int64_t code = QDEV_Init(&parameters); code != QDEV_OK && code != QDEV_NOTHING_TO_DO) {
        return code;
    }

    m_updatePassCount.Cancel();
    m_active.Reset();
    m_fileController = std::make_unique<FileController>();
    m_imageController = std::make_unique<ImageController>();
    m_preferenceController = std::make_unique<PreferenceController>();
    m_preferenceController->LoadLayout();
    m_preferenceController->LoadConfig();
    ActiveImageRecollection::CreateInstance(ActiveImageRecollection::kDefaultCapacity)->Reload();

    const PreferenceLayout& layout = *m_preferenceController->m_preferenceLayout;
    QLNFileInfoArray::SetCurrentOrder(layout.SortCondition, layout.FilteringCondition);

    m_threadObserveFile = std::make_unique<ThreadObserveFile>();
    m_threadObserveSession = std::make_unique<ThreadObserveSession>();
    return kOk;
}

int64_t MainController::End()
{
    TRACE_SCOPE();
    // Both stop before either goes, since the callback of one may use the other.
    if (m_threadObserveSession) {
        m_threadObserveSession->Stop();
        m_threadObserveFile->Stop();
    }
    m_threadObserveSession.reset();
    m_threadObserveFile.reset();
    m_fileController.reset();
    m_imageController.reset();
    m_preferenceController.reset();

    m_active.Reset();
    ClearCustomSettings();
    {
        const std::lock_guard lock(m_cameraMutex);
        m_cameraInfo = {};
    }
    TRACE_LOG("\tLib Exit");
    return QDEV_Exit();
}

void MainController::SetCallback(CoreEventCallback callback, void* userParam)
{
    m_events.Set(callback, userParam);
}

std::string MainController::GetActiveFileID() const
{
    return m_active.Get().m_activeFileID;
}

void MainController::ClearActiveFileID()
{
    m_active.Deactivate();
}

int64_t MainController::Inspect(const std::string& folder, const std::string& name, bool warning)
{
    // When the folder was left meanwhile, the record is not wanted, but nothing has failed.
    const int64_t code = Inspect(folder, name, warning, m_fileController->GetGeneration());
    return code == kCancelled ? kOk : code;
}

int64_t MainController::Inspect(const std::string& folder, const std::string& name, bool warning,
                                uint64_t generation)
{
    return Inspect(folder, name, CreateFileID(folder, name), warning, generation);
}

int64_t MainController::Inspect(const std::string& folder, const std::string& name, std::string fileID,
                                bool warning, uint64_t generation)
{
    const Ref<QLNFileInfo> record = ExamineFile(folder, name, std::move(fileID), warning);
    if (!record) {
        return kFailed;
    }
    return m_fileController->ReplaceFileInfo(record->m_fileID, record, generation) ? kOk : kCancelled;
}

int64_t MainController::UpdateFileInfo()
{
    TRACE_SCOPE();
    const PassCount::Claim pass(m_updatePassCount);
    if (!pass.WasGranted()) {
        return kOk;
    }
    const uint64_t generation = m_fileController->GetGeneration();
    const Ref<QLNFileInfoArray> records = m_fileController->SearchAllFileInfo();

    int64_t code = kOk;
    int32_t position = 0;
    for (const Ref<QLNFileInfo>& record : *records) {
        code = Reinspect(*record, FindLatestRecord(record)->m_warning, generation);
        if (position <= kProgressStep || position % kProgressStep == 0) {
            m_events.Send(CoreEvent::UpdateProgress);
        }
        if (code == kCancelled || pass.IsCancelled()) {
            return kCancelled;
        }
        ++position;
    }
    return code;
}

int64_t MainController::RenameFileID(const std::string& oldID, const std::string& newID)
{
    const uint64_t generation = m_fileController->GetGeneration();
    const Ref<QLNFileInfo> old = FindRecord(oldID);
    if (!old) {
        return kNoRecord;
    }
    const Ref<QLNFileInfo> record = ExamineFile(old->m_folder, old->m_fileName, old->m_warning);
    if (!record || newID.empty()) {
        return kFailed;
    }
    // The caller's ID has to resolve. Should the file have changed once more, the watch reports that.
    record->m_fileID = newID;

    const std::lock_guard lock(m_renameMutex);
    m_fileController->ReplaceFileInfo(oldID, record, generation);
    m_active.Rename(oldID, newID);
    return kOk;
}

void MainController::ClearFileMarks()
{
    const PassCount::Claim pass(m_updatePassCount);
    if (!pass.WasGranted()) {
        return;
    }
    const Ref<QLNFileInfoArray> records = m_fileController->SearchAllFileInfo();
    for (const Ref<QLNFileInfo>& record : *records) {
        ClearFileMark(record->m_fileID);
    }
}

void MainController::ClearFileMark(const std::string& fileID)
{
    if (const Ref<QLNFileInfo> record = FindRecord(fileID)) {
        record->m_warning = false;
    }
}

Ref<QLNFileInfo> MainController::FindRecord(const std::string& fileID) const
{
    return m_fileController->GetFileInfo(fileID);
}

Ref<QLNFileInfo> MainController::FindRecordOrActive(const std::string& fileID) const
{
    const std::lock_guard lock(m_renameMutex);
    return FindRecord(fileID.empty() ? GetActiveFileID() : fileID);
}

// What an inspection has put in the record's place, or else the record itself.
Ref<QLNFileInfo> MainController::FindLatestRecord(const Ref<QLNFileInfo>& record) const
{
    const Ref<QLNFileInfo> latest = FindRecord(record->m_fileID);
    return latest ? latest : record;
}

int64_t MainController::Reinspect(const QLNFileInfo& record)
{
    const int64_t code = Reinspect(record, record.m_warning, m_fileController->GetGeneration());
    return code == kCancelled ? kOk : code;
}

// A file that has changed on disk keeps its listed ID until the watch reports the change. Under its new
// ID it would be listed twice, and then the selection and the active file would lose their record.
int64_t MainController::Reinspect(const QLNFileInfo& record, bool warning, uint64_t generation)
{
    const Ref<QLNFileInfo> fresh = ExamineFile(record.m_folder, record.m_fileName, warning);
    if (!fresh) {
        return kFailed;
    }
    const std::lock_guard lock(m_renameMutex);
    if (FindRecord(record.m_fileID)) {
        fresh->m_fileID = record.m_fileID;
    }
    return m_fileController->ReplaceFileInfo(fresh->m_fileID, fresh, generation) ? kOk : kCancelled;
}

bool MainController::AreSettingsLoaded(const QLNFileInfo& record) const
{
    const ActiveFileState::Snapshot state = m_active.Get();
    return state.m_settingsLoaded && state.m_activeFileID == record.m_fileID;
}
