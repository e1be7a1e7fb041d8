/*
 * Carries out one pass over the watched folder: it lists the images, registers those without a
 * record, removes records whose files have gone, and reports the stages as events. The constructor
 * copies the folder and its counters under the watch's path lock, and CheckFolder then notes the
 * record generation that later steps compare against to see whether they may go on. Removal relies
 * on the IDs gathered during registration, so it runs only after registration got through all
 * names.
 */
#include "QLN/Common/FolderWatchCycle.h"

#include "QLN/Common/PathUtility.h"
#include "QLN/Common/TraceLog.h"
#include "QLN/MainController.h"

#include <algorithm>

namespace {

constexpr const char* kTraceName = "ThreadFileMonitoring";

// A large folder must not flood the user interface: after this many files only each such is reported.
constexpr int64_t kReportStep = 50;

// KDW files come first, last to first, so that their partners find them.
void ArrangeForRegistration(std::vector<std::string>& names)
{
    // With K for a KDW file and J for another, J1 K1 J2 K2 is partitioned into K1 K2 J1 J2, and
    // reversing the front part gives K2 K1 J1 J2.
    const auto others = std::stable_partition(names.begin(), names.end(), [](const std::string& name) {
        return GetImageTypeFromExtension(name) == ImageType::KDW;
    });
    std::reverse(names.begin(), others);
}

} // namespace

FolderWatchCycle::FolderWatchCycle(ThreadObserveFile& watch)
    : m_watch(watch), m_events(watch.m_events), m_files(*watch.m_fileController)
{
    const std::lock_guard lock(m_watch.m_pathLock);
    m_folder = m_watch.m_folderPath;
    m_foldersGiven = m_watch.m_foldersGiven;
    // A cycle that ends before Finish leaves the two counters apart, so the next cycle treats the
    // folder as a load again.
    m_folderChanged = m_foldersGiven != m_watch.m_foldersLoaded;
}

void FolderWatchCycle::Synchronise()
{
    if (!CheckFolder()) {
        return;
    }
    FolderListing listing = ListImages();
    if (!GoesOn()) {
        return;
    }
    FolderLoadProgress::totalCount = static_cast<int32_t>(listing.names.size());
    ArrangeForRegistration(listing.names);
    RegisterFiles(listing.names);

    if (listing.complete && GoesOn()) {
        RemoveVanishedFiles();
    }
    if (GoesOn()) {
        Finish();
        // After an incomplete listing the pass still sends its closing events, but this stays
        // false so that another cycle is due.
        m_whole = listing.complete;
    }
}

void FolderWatchCycle::ListOnly()
{
    if (CheckFolder()) {
        ListImages();
    }
}

bool FolderWatchCycle::CheckFolder()
{
    TRACE_LOG_AS(kTraceName, "set folderPath[%s]", m_folder.c_str());
    if (m_folder.empty() || m_folder.starts_with('*')) {
        return false;
    }
    TRACE_LOG_AS(kTraceName, "check exist folderPath[%s]", m_folder.c_str());
    if (!IsDirectory(m_folder)) {
        m_events.Send(CoreEvent::FolderMissing, EventValue(m_folder.c_str()));
        return false;
    }
    if (m_folderChanged) {
        TRACE_LOG_AS(kTraceName, "changed search folder");
        m_events.Send(CoreEvent::FolderLoadStarted, EventValue(m_folder.c_str()));
    }
    // Only now, since the receiver may have emptied the records for this very load.
    m_generation = m_files.GetGeneration();
    return true;
}

FolderListing FolderWatchCycle::ListImages()
{
    const auto isImage = [](std::string_view name) {
        return GetImageTypeFromExtension(name) != ImageType::Unknown;
    };
    return ListFolder(m_folder, isImage, [this] { return GoesOn(); });
}

void FolderWatchCycle::RegisterFiles(const std::vector<std::string>& names)
{
    m_seenIDs.reserve(names.size());
    for (const std::string& name : names) {
        if (!WaitWhileHeld()) {
            return;
        }
        RegisterFile(name);
    }
}

void FolderWatchCycle::RegisterFile(const std::string& name)
{
    // The ID is noted even when a record exists, because RemoveVanishedFiles takes an ID missing
    // from the set as a hint that the file is gone. The reference stays valid, since an
    // unordered_set does not move its elements when it grows.
    const std::string& fileID = *m_seenIDs.insert(CreateFileID(m_folder, name)).first;
    if (const Ref<QLNFileInfo> record = m_files.GetFileInfoByPath(JoinPath(m_folder, name))) {
        if (!fileID.empty() && fileID != record->m_fileID) {
            m_events.Send(CoreEvent::FileIDChanged, EventValue(&record->m_fileID), EventValue(&fileID));
        }
        return;
    }

    const int64_t code = MainController::GetInstance()->Inspect(m_folder, name, fileID, false, m_generation);
    // A cancelled inspection counts neither as progress nor as a failure.
    if (code == CoreResult::kCancelled) {
        return;
    }
    ++FolderLoadProgress::inspectedCount;
    if (code != CoreResult::kOk) {
        m_events.Send(CoreEvent::InspectFailed, code, EventValue(m_folder.c_str()), EventValue(name.c_str()));
        return;
    }
    ++m_counts.registered;
    // With 120 new files this sends 51 events: one for each of the first 50, and one for the
    // 100th.
    if (m_counts.registered <= kReportStep || m_counts.registered % kReportStep == 0) {
        m_events.Send(CoreEvent::FileAdded, EventValue(&fileID));
    }
}

void FolderWatchCycle::RemoveVanishedFiles()
{
    const Ref<QLNFileInfoArray> records = m_files.SearchAllFileInfo();
    for (const Ref<QLNFileInfo>& record : *records) {
        if (m_seenIDs.contains(record->m_fileID) || IsStillHere(*record)) {
            continue;
        }
        // Asked after the look at the disk and directly before the removal, so that a pause or a
        // change of folder in the meantime still stops it.
        if (!GoesOn()) {
            break;
        }
        DeleteOrphanedSettings(*record);
        m_files.RemoveFileInfo(record->m_fileID);
        ++m_counts.removed;
    }
    if (m_counts.removed > 0) {
        m_events.Send(CoreEvent::FilesRemoved);
    }
}

// A file that was not seen may have been registered by a job since the listing, or be out of reach
// only for the moment.
bool FolderWatchCycle::IsStillHere(const QLNFileInfo& record) const
{
    const std::string path = record.GetFullPath();
    // A record from another folder counts as gone and is cleared out, even though its file may
    // still exist.
    if (path != JoinPath(m_folder, record.m_fileName)) {
        return false;
    }
    const std::string fileID = CreateFileID(m_folder, record.m_fileName);
    // Without an ID the record stays unless the file is known to be gone. With one, the ID must
    // match, since another file may now stand under the same name.
    return fileID.empty() ? !IsFileGone(path) : fileID == record.m_fileID;
}

// Settings go only with a file that is certainly gone, and not with a whole card that was pulled out.
void FolderWatchCycle::DeleteOrphanedSettings(const QLNFileInfo& record)
{
    const std::string path = record.GetFullPath();
    if (record.HasAttachedSettings() && IsFileGone(path) && IsDirectory(record.m_folder) &&
        QDEV_DeleteAttachedProfile(path.c_str()) != QDEV_OK) {
        m_events.Send(CoreEvent::DeleteSettingsFailed, EventValue(path.c_str()));
    }
}

void FolderWatchCycle::Finish()
{
    if (m_counts.registered > 0 || m_counts.removed > 0) {
        m_events.Send(CoreEvent::FolderPassFinished, EventValue(&m_counts));
    }
    if (m_folderChanged) {
        TRACE_LOG_AS(kTraceName, "changed search folder finish[%s]", m_folder.c_str());
        m_events.Send(CoreEvent::FolderLoadFinished, EventValue(m_folder.c_str()));
        const std::lock_guard lock(m_watch.m_pathLock);
        // This stores the count from the start of the cycle. A folder given since then keeps the
        // counters apart and still gets its own load.
        m_watch.m_foldersLoaded = m_foldersGiven;
    }
}

bool FolderWatchCycle::GoesOn()
{
    const std::lock_guard lock(m_watch.m_pathLock);
    return GoesOnLocked();
}

// Once it has said no it keeps to that: a cycle that skipped files must not finish after a quick Resume.
bool FolderWatchCycle::GoesOnLocked()
{
    m_aborted = m_aborted || m_watch.m_stop || m_watch.m_paused || m_watch.m_folderPath != m_folder ||
                m_files.GetGeneration() != m_generation;
    return !m_aborted;
}

bool FolderWatchCycle::WaitWhileHeld()
{
    std::unique_lock lock(m_watch.m_pathLock);
    // The wait also ends when the cycle may no longer go on, so that a held cycle can be stopped.
    // The locked variant is needed because this thread already holds the path lock.
    m_watch.m_changed.wait(lock, [this] { return !m_watch.m_hold || !GoesOnLocked(); });
    return GoesOnLocked();
}
