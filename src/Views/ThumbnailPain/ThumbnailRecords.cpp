/*
 * Answers questions about files by looking up the record of each ID through the controllers that
 * MainController holds. Most list queries go through anyRecord, which passes over IDs without a
 * record, while commonRating counts such a file as unrated. Nothing is cached here, so two calls
 * can differ when records change in between.
 */
#include "Views/ThumbnailPain/ThumbnailRecords.h"

#include "QLN/MainController.h"

#include <algorithm>

namespace ThumbnailRecords {
namespace {

template <typename Predicate>
bool anyRecord(const std::vector<std::string>& fileIDs, Predicate predicate)
{
    return std::any_of(fileIDs.begin(), fileIDs.end(), [&](const std::string& fileID) {
        const Ref<QLNFileInfo> record = find(fileID);
        return record && predicate(*record);
    });
}

} // namespace

Ref<QLNFileInfo> find(const std::string& fileID)
{
    return MainController::GetInstance()->m_fileController->GetFileInfo(fileID);
}

std::uint32_t currentFilter()
{
    return MainController::GetInstance()->m_preferenceController->m_preferenceLayout->FilteringCondition;
}

bool arePairsLinked()
{
    return (currentFilter() & FileFilter::kLinkPairs) != 0;
}

bool isCameraConnected()
{
    return MainController::GetInstance()->m_threadObserveSession->IsConnected();
}

int loadPercentage()
{
    const std::int64_t total = FolderLoadProgress::totalCount;
    const std::int64_t done = FolderLoadProgress::inspectedCount;
    // Both counters are read once into locals, so the test for zero and the division use the same
    // total. Capping done at total keeps the result within 100: 7 of 5 gives 100, 1 of 3 gives 33.
    return total < 1 ? 0 : static_cast<int>(std::min(done, total) * 100 / total);
}

bool isContainsSupportKdw(const std::vector<std::string>& fileIDs)
{
    // The camera is asked first, so without a connection no record is looked up.
    return isCameraConnected() && anyRecord(fileIDs, [](const QLNFileInfo& record) {
               return record.IsKdw() && record.IsSupported();
           });
}

bool isContainsSupportRating(const std::vector<std::string>& fileIDs)
{
    return anyRecord(fileIDs,
                     [](const QLNFileInfo& record) { return record.GetEffectiveRating() != kUnrated; });
}

bool isInvalidImagesOnly(const std::vector<std::string>& fileIDs)
{
    // IDs without a record don't count as sendable, so a list made up of them alone also gives
    // true.
    return !fileIDs.empty() &&
           !anyRecord(fileIDs, [](const QLNFileInfo& record) { return record.m_sendError == 0; });
}

bool canConvert(const std::vector<std::string>& fileIDs)
{
    return isContainsSupportKdw(fileIDs) && !isInvalidImagesOnly(fileIDs);
}

bool isSupportedImageHasProfile(const std::string& fileID)
{
    const Ref<QLNFileInfo> record = find(fileID);
    return record && record->m_sendError == 0 && record->IsSupported() && record->HasAttachedSettings();
}

std::optional<std::int64_t> commonRating(const std::vector<std::string>& fileIDs)
{
    std::optional<std::int64_t> common;
    for (const std::string& fileID : fileIDs) {
        const Ref<QLNFileInfo> record = find(fileID);
        const std::int64_t rating = record ? record->m_rating.load() : kUnrated;
        // For the first file value_or compares the rating with itself, so only the unrated test
        // can stop it. Ratings 3, 3 give 3; 3, 4 give nothing, and so does an empty list.
        if (rating == kUnrated || common.value_or(rating) != rating)
            return std::nullopt;
        common = rating;
    }
    return common;
}

} // namespace ThumbnailRecords
