/*
 * Decides the display order of two records and whether a record passes the rating part of a
 * filter. ComesBefore picks one of the four ascending comparisons and swaps its arguments for a
 * descending order.
 */
#include "QLN/FileListOrder.h"

#include "QLN/QLNFileInfo.h"

#include <tuple>

// Relies on these two being the lowest and highest orders; a new one must lie between them and get
// a case in ComesBefore.
bool IsValidSortOrder(SortOrder order)
{
    return order >= SortOrder::NameDescending && order <= SortOrder::TypeDescending;
}

// The first difference decides, so the number counts before the whole stem.
bool CompareByName(const QLNFileInfo& a, const QLNFileInfo& b)
{
    return std::tie(a.m_sortPrefix, a.m_sortNumber, a.m_stem, a.m_fileType) <
           std::tie(b.m_sortPrefix, b.m_sortNumber, b.m_stem, b.m_fileType);
}

bool CompareByDate(const QLNFileInfo& a, const QLNFileInfo& b)
{
    return a.GetShootingTimeText() < b.GetShootingTimeText();
}

bool CompareBySize(const QLNFileInfo& a, const QLNFileInfo& b)
{
    return a.m_fileSize < b.m_fileSize;
}

bool CompareByType(const QLNFileInfo& a, const QLNFileInfo& b)
{
    return a.m_fileType == b.m_fileType ? CompareByName(a, b) : a.m_fileType < b.m_fileType;
}

// Swapping, unlike negating, keeps equal records equal: for two files of 5 bytes neither comes
// first, as sorting requires.
bool ComesBefore(const QLNFileInfo& a, const QLNFileInfo& b, SortOrder order)
{
    switch (order) {
    case SortOrder::NameDescending:
        return CompareByName(b, a);
    case SortOrder::NameAscending:
        return CompareByName(a, b);
    case SortOrder::DateDescending:
        return CompareByDate(b, a);
    case SortOrder::DateAscending:
        return CompareByDate(a, b);
    case SortOrder::SizeDescending:
        return CompareBySize(b, a);
    case SortOrder::SizeAscending:
        return CompareBySize(a, b);
    case SortOrder::TypeAscending:
        return CompareByType(a, b);
    case SortOrder::TypeDescending:
        return CompareByType(b, a);
    }
    return false;
}

// Only the exact value kAll skips the test. Otherwise, with 3 stars, "or more" passes 3 and
// refuses 2, and an unknown mode passes nothing.
bool PassesRatingTest(const QLNFileInfo& record, uint32_t filter)
{
    if (filter == FileFilter::kAll) {
        return true;
    }
    const int64_t stars = (filter & FileFilter::kRatingMask) >> FileFilter::kRatingShift;
    switch (filter & FileFilter::kRatingModeMask) {
    case FileFilter::kRatingOrLess:
        return record.GetEffectiveRating() <= stars;
    case FileFilter::kRatingExactly:
        return record.GetEffectiveRating() == stars;
    case FileFilter::kRatingOrMore:
        return record.GetEffectiveRating() >= stars;
    default:
        return false;
    }
}
