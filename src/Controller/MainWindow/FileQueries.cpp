/*
 * Answers questions about files from the core's records. Each lookup by ID goes through record,
 * and the result is tested for null before use, so an unknown file yields false, an empty path or
 * no entry. The list queries apply the same tests file by file and give false for an empty list.
 * Nothing is cached here, so two calls in a row can differ if the core has changed its records in
 * between.
 */
#include "Controller/MainWindow/FileQueries.h"

#include "QLN/Common/ThreadObserveSession.h"
#include "QLN/FileController.h"
#include "QLN/FileListOrder.h"
#include "QLN/MainController.h"

#include <algorithm>
#include <iterator>

namespace FileQueries {

namespace {

// Looks at the supported flag alone. Callers that need a connected camera ask for it themselves.
bool hasSupportedKdwRecord(const std::string& fileID)
{
    const Ref<QLNFileInfo> file = record(fileID);
    return file && file->IsKdw() && file->IsSupported();
}

// An effective rating of -1 marks a file that cannot be rated; 0 still counts as one that can.
bool canBeRated(const std::string& fileID)
{
    const Ref<QLNFileInfo> file = record(fileID);
    return file && file->GetEffectiveRating() != -1;
}

} // namespace

Ref<QLNFileInfo> record(const std::string& fileID)
{
    return MainController::GetInstance()->m_fileController->GetFileInfo(fileID);
}

std::vector<Ref<QLNFileInfo>> records(const FileIDList& fileIDs)
{
    std::vector<Ref<QLNFileInfo>> files;
    for (const std::string& fileID : fileIDs) {
        if (Ref<QLNFileInfo> file = record(fileID))
            files.push_back(std::move(file));
    }
    return files;
}

std::string fullPath(const std::string& fileID)
{
    const Ref<QLNFileInfo> file = record(fileID);
    return file ? file->GetFullPath() : std::string();
}

bool isCameraConnected()
{
    return MainController::GetInstance()->m_threadObserveSession->IsConnected();
}

bool isKdw(const std::string& fileID)
{
    const Ref<QLNFileInfo> file = record(fileID);
    return file && file->IsKdw();
}

bool isSupportKdw(const std::string& fileID)
{
    return isCameraConnected() && hasSupportedKdwRecord(fileID);
}

bool isSupportedFile(const std::string& fileID)
{
    const Ref<QLNFileInfo> file = record(fileID);
    return file && file->IsSupported() && (file->IsKdw() || file->HasAttachedSettings());
}

// With IsCameraInfoTwo this holds for every file that has a record, otherwise for multi-raw files
// only.
bool isDeferredDevelopment(const std::string& fileID)
{
    const Ref<QLNFileInfo> file = record(fileID);
    return file && (file->IsMultiRaw() || MainController::GetInstance()->IsCameraInfoTwo());
}

bool isSendable(const std::string& fileID)
{
    const Ref<QLNFileInfo> file = record(fileID);
    return file && file->m_sendError == 0;
}

bool isContainsKdw(const FileIDList& fileIDs)
{
    return std::ranges::any_of(fileIDs, isKdw);
}

// The camera is asked once, ahead of the list, so without one no record is looked up.
bool isContainsSupportKdw(const FileIDList& fileIDs)
{
    return isCameraConnected() && std::ranges::any_of(fileIDs, hasSupportedKdwRecord);
}

bool isContainsSupportRating(const FileIDList& fileIDs)
{
    return std::ranges::any_of(fileIDs, canBeRated);
}

FileIDList getSupportKdwList(const FileIDList& fileIDs)
{
    FileIDList supported;
    std::ranges::copy_if(fileIDs, std::back_inserter(supported), hasSupportedKdwRecord);
    return supported;
}

bool isMathcFiltering(const QLNFileInfo* record, std::uint32_t filter)
{
    if (!record)
        return false;
    // kAll is compared as a whole and comes first. Any other filter without a rating mode bit
    // matches nothing, whatever its remaining bits say.
    if (filter == FileFilter::kAll)
        return true;
    if ((filter & FileFilter::kRatingModeMask) == 0 || !PassesRatingTest(*record, filter))
        return false;
    if ((filter & FileFilter::kJpegAndTiff) == 0)
        return record->IsKdw();
    return (filter & FileFilter::kUnsupported) != 0 || record->IsSupported();
}

} // namespace FileQueries
