/*
 * Translates a sort order or filter bits into the names of button pictures, without keeping any
 * state. An empty name means that there is no picture for the value, and ThumbnailToolButtons then
 * leaves the button alone. Most functions return views of literals; rating returns a string
 * because it composes the name.
 */
#include "Views/ThumbnailPain/Tools/ToolPictures.h"

#include "Views/ThumbnailPain/ThumbnailRecords.h"

#include <array>

namespace ToolPictures {

using namespace FileFilter;

std::string_view sort(SortOrder order)
{
    // Indexed by the value of SortOrder, so the names must stay in the order of its values.
    constexpr std::array kNames = {"NAME_DOWN", "NAME_UP", "DATE_DOWN", "DATE_UP",
                                   "SIZE_DOWN", "SIZE_UP", "FILE_UP",   "FILE_DOWN"};
    return IsValidSortOrder(order) ? kNames.at(static_cast<std::size_t>(order)) : "";
}

std::string rating(std::uint32_t filter)
{
    const int stars = static_cast<int>((filter & kRatingMask) >> kRatingShift);
    if (stars > ThumbnailRecords::kMaxRating)
        return {};
    // Three stars give STAR_3 for an exact match, STAR_3UP for or more and STAR_3DOWN for or less.
    std::string name = "STAR_" + std::to_string(stars);
    switch (filter & kRatingModeMask) {
    case kRatingExactly:
        return name;
    case kRatingOrMore:
        return name + "UP";
    case kRatingOrLess:
        return name + "DOWN";
    default:
        return {};
    }
}

std::string_view supportedOnly(std::uint32_t filter)
{
    return (filter & kUnsupported) != 0 ? "ALL_CAMREA" : "OTHER_CAMERA";
}

std::string_view kdwOnly(std::uint32_t filter)
{
    return (filter & kJpegAndTiff) != 0 ? "JPEG_ON" : "JPEG_OFF";
}

std::string_view link(std::uint32_t filter)
{
    return (filter & kLinkPairs) != 0 ? "LINK_JPEG_ON" : "LINK_JPEG_OFF";
}

std::string_view dock(std::uint32_t filter)
{
    // Five or fewer and zero or more both let every rating from 0 to 5 through, so neither counts
    // as a restriction. The shift binds tighter than the bitwise or, so only the star count is
    // shifted.
    constexpr std::uint32_t kFiveOrFewer = kRatingOrLess | ThumbnailRecords::kMaxRating << kRatingShift;
    constexpr std::uint32_t kNoneOrMore = kRatingOrMore;
    const std::uint32_t ratingFilter = filter & (kRatingModeMask | kRatingMask);
    // All bits of kAll must be set; a single one missing gives the marked picture.
    const bool showsAll =
        (filter & kAll) == kAll && (ratingFilter == kFiveOrFewer || ratingFilter == kNoneOrMore);
    return showsAll ? "DOCKMENU" : "DOCKMENU_MARK";
}

} // namespace ToolPictures
