/*
 * Builds the tooltip text in one pass over the files, which counts KDW files, selected KDW files
 * and files per rating. The totals come first, then the lines for the ratings that pass the
 * filter, from five down to zero. Each selection query locks by itself, so the numbers may stem
 * from slightly different moments if the selection changes meanwhile.
 */
#include "Views/ThumbnailPain/Tools/CountersToolTip.h"

#include "Platform/Gui/Text.h"
#include "QLN/FileListOrder.h"
#include "Views/ThumbnailPain/ThumbnailRecords.h"
#include "Views/ThumbnailPain/ThumbnailSelectedList.h"

#include <array>

using ThumbnailRecords::kMaxRating;
using ThumbnailRecords::kUnrated;

namespace {

bool isMatchRateCondition(std::uint32_t filter, int rating)
{
    // The filter packs the number of stars and the comparison mode into separate bits. With 3
    // stars, kRatingOrLess matches 0 to 3 and kRatingOrMore matches 3 to 5.
    const int stars = static_cast<int>((filter & FileFilter::kRatingMask) >> FileFilter::kRatingShift);
    switch (filter & FileFilter::kRatingModeMask) {
    case FileFilter::kRatingOrLess:
        return rating <= stars;
    case FileFilter::kRatingOrMore:
        return rating >= stars;
    case FileFilter::kRatingExactly:
        return rating == stars;
    default:
        // A filter without a known mode lists no rating at all.
        return false;
    }
}

// Only the ratings that the filter lets through are listed.
QString appendRatingInformation(const QString& text, int rate, int num, const std::string& formatKey,
                                std::uint32_t filter)
{
    return isMatchRateCondition(filter, rate) ? text + Platform::text(formatKey, {num}) : text;
}

} // namespace

QString countersToolTip(const std::vector<std::string>& fileIDs, const ThumbnailSelectedList& selection,
                        std::uint32_t filter)
{
    int kdwTotal = 0;
    int kdwSelected = 0;
    std::array<int, kMaxRating + 1> filesByRating{};
    for (const std::string& fileID : fileIDs) {
        const Ref<QLNFileInfo> record = ThumbnailRecords::find(fileID);
        // The file still counts in fileIDs.size() below, but in no other number.
        if (!record)
            continue;
        if (record->IsKdw()) {
            ++kdwTotal;
            kdwSelected += selection.containsObject(fileID) ? 1 : 0;
        }
        // The rating is copied once, so the range test and the index agree. Unrated files share
        // slot 0 with those rated 0, and values outside the range are left out of the rating
        // lines.
        if (const std::int64_t rating = record->m_rating; rating >= kUnrated && rating <= kMaxRating)
            ++filesByRating.at(rating == kUnrated ? 0 : rating);
    }

    QString text = Platform::text("ToolTip_Format_ThumbItems",
                                  {selection.count(), kdwSelected, fileIDs.size(), kdwTotal});
    for (int rating = kMaxRating; rating >= 0; --rating) {
        text = appendRatingInformation(text, rating, filesByRating.at(rating),
                                       "ToolTip_Format_ThumbItemsRate" + std::to_string(rating), filter);
    }
    return text;
}
