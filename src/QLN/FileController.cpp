/*
 * Keeps the records of a folder and their pair groups in step under one mutex. The public methods
 * take the lock and hand over to Put, Remove and Search, which expect it to be held and must not
 * take it again, because it is not recursive. A change goes to both the record list and the
 * groups. A search sets the current order first and then fills a new list, either group by group
 * or record by record.
 */
#include "QLN/FileController.h"

#include "QLN/Common/LocalTime.h"
#include "QLN/Common/PathUtility.h"
#include "QLN/Common/TraceLog.h"
#include "QLN/FilePairGroups.h"

#include <sys/stat.h>

namespace {

// The two conditions are independent: an unsupported JPEG file needs both filter bits.
bool PassesKindTest(const QLNFileInfo& record, uint32_t filter)
{
    const bool isJpegOrTiff = record.m_fileType == ImageType::JPEG || record.m_fileType == ImageType::TIFF;
    return (!isJpegOrTiff || (filter & FileFilter::kJpegAndTiff)) &&
           (record.IsSupported() || (filter & FileFilter::kUnsupported));
}

// A head that fails the kind test hides its whole group. One that fails only the rating test
// leaves its members eligible: with a head of 1 star, a member of 4 stars and a filter for 3 or
// more, the member is listed alone.
void ListGroup(const FilePairGroup& group, uint32_t filter, QLNFileInfoArray& result)
{
    if (!PassesKindTest(*group.head, filter)) {
        return;
    }
    const bool headIsListed = PassesRatingTest(*group.head, filter);
    if (headIsListed) {
        result.AppendFileInfo(group.head);
    }
    if (!(filter & FileFilter::kJpegAndTiff)) {
        return;
    }
    for (const Ref<QLNFileInfo>& member : group.members) {
        if (PassesRatingTest(*member, filter)) {
            // Set on the shared record itself, so each linked search that lists the member writes
            // it anew.
            member->m_standAlone = !headIsListed;
            result.AppendFileInfo(member);
        }
    }
}

} // namespace

std::string CreateFileID(const std::string& folder, const std::string& name)
{
    std::string id = AppendPathComponent(folder, name);
    // Needs the full path, so it comes before the folder is cut off.
    struct stat status {};
    if (stat(id.c_str(), &status) != 0) {
        return {};
    }

    // A path without "/" contributes no name, and a name without "." an empty extension.
    const size_t slash = id.rfind('/');
    id.erase(0, slash == std::string::npos ? slash : slash + 1);
    // Only the last dot is replaced: "a.b.JPG" begins the ID with "a.b_JPG_", and "README" with
    // "README__".
    if (const size_t dot = id.rfind('.'); dot != std::string::npos) {
        id[dot] = '_';
    } else {
        id += '_';
    }
    id += '_';
    id += std::to_string(static_cast<int32_t>(status.st_size));
    id += '_';
    id += FormatLocalTime(status.st_mtime, "%Y%m%d%H%M%S");
    return id;
}

FileController::FileController() : m_pairGroups(std::make_unique<FilePairGroups>()) {}

// Defined here because deleting the groups needs the complete FilePairGroups type.
FileController::~FileController()
{
    Clear();
}

Ref<QLNFileInfo> FileController::GetFileInfo(const std::string& fileID) const
{
    const std::lock_guard lock(m_mutex);
    return Ref(m_records.FindByFileID(fileID));
}

Ref<QLNFileInfo> FileController::GetFileInfoByPath(const std::string& path) const
{
    const std::lock_guard lock(m_mutex);
    return Ref(m_records.FindByPath(path));
}

Ref<QLNFileInfoArray> FileController::SearchFileInfo(SortOrder sortOrder, uint32_t filter)
{
    const std::lock_guard lock(m_mutex);
    return Search(sortOrder, filter);
}

void FileController::SearchFileIDs(SortOrder sortOrder, uint32_t filter, std::vector<std::string>& fileIDs)
{
    // The lock is held only for the search; the loop walks a list of its own.
    const Ref<QLNFileInfoArray> records = SearchFileInfo(sortOrder, filter);
    fileIDs.clear();
    for (const Ref<QLNFileInfo>& record : *records) {
        fileIDs.push_back(record->m_fileID);
    }
}

Ref<QLNFileInfoArray> FileController::SearchAllFileInfo()
{
    const std::lock_guard lock(m_mutex);
    return Search(QLNFileInfoArray::GetCurrentSortOrder(), FileFilter::kAll);
}

void FileController::AddFileInfo(const Ref<QLNFileInfo>& record)
{
    const std::lock_guard lock(m_mutex);
    Put(record->m_fileID, record);
}

bool FileController::ReplaceFileInfo(const std::string& fileID, const Ref<QLNFileInfo>& record,
                                     uint64_t generation)
{
    const std::lock_guard lock(m_mutex);
    // Compared under the lock, so that no Clear can come between the test and the change. The
    // caller must have read the generation before it began to prepare the record.
    if (generation != m_generation) {
        return false;
    }
    // The record has a new ID. Whatever already bears that ID goes first, or two records would
    // share it.
    if (fileID != record->m_fileID) {
        Remove(record->m_fileID);
    }
    Put(fileID, record);
    return true;
}

void FileController::RemoveFileInfo(const std::string& fileID)
{
    const std::lock_guard lock(m_mutex);
    Remove(fileID);
}

void FileController::Clear()
{
    const std::lock_guard lock(m_mutex);
    ++m_generation;
    m_pairGroups->Clear();
    m_records.Clear();
}

void FileController::ClearPairGroups()
{
    const std::lock_guard lock(m_mutex);
    // The records stay, yet a ReplaceFileInfo prepared before this call is now refused.
    ++m_generation;
    m_pairGroups->Clear();
}

void FileController::Put(const std::string& fileID, const Ref<QLNFileInfo>& record)
{
    // This reference keeps the replaced record alive until the groups have used it to find the
    // place of the new one. It is null for a new ID.
    const Ref earlier(m_records.FindByFileID(fileID));
    // The same object has come back, so it leaves its group before it is added again.
    if (earlier == record) {
        m_pairGroups->RemoveFromPairGroups(*record);
    }
    m_records.ReplaceFileInfo(fileID, record);
    m_pairGroups->AddToPairGroups(record, earlier.get());
}

void FileController::Remove(const std::string& fileID)
{
    // Holds the record through both removals; an unknown ID changes nothing.
    if (const Ref record{m_records.FindByFileID(fileID)}) {
        m_pairGroups->RemoveFromPairGroups(*record);
        m_records.RemoveFileInfo(*record);
    }
}

Ref<QLNFileInfoArray> FileController::Search(SortOrder sortOrder, uint32_t filter)
{
    // Places the waiting groups while the order under which they came is still current.
    const auto& groups = m_pairGroups->GetGroups();
    if (m_records.setSortOrder(sortOrder, filter)) {
        m_pairGroups->Sort();
    }

    TRACE_SCOPE_AS("SearchFileInfo");
    auto result = MakeRef<QLNFileInfoArray>();
    // With linked pairs, the groups set the sequence, and each listed head is followed by its
    // members.
    if (filter & FileFilter::kLinkPairs) {
        TRACE_SCOPE_AS("SearchFileInfo");
        for (const auto& group : groups) {
            ListGroup(*group, filter, *result);
        }
        return result;
    }
    for (const Ref<QLNFileInfo>& record : m_records) {
        if (PassesRatingTest(*record, filter) && PassesKindTest(*record, filter)) {
            result->AppendFileInfo(record);
        }
    }
    return result;
}
