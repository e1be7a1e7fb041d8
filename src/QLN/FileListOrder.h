#pragma once

#include <cstdint>

class QLNFileInfo;

// The numbers are stored in the layout file.
enum class SortOrder : int32_t {
    NameDescending = 0,
    NameAscending = 1,
    DateDescending = 2,
    DateAscending = 3,
    SizeDescending = 4,
    SizeAscending = 5,
    TypeAscending = 6,
    TypeDescending = 7,
};

// The bits of a file list's filter.
namespace FileFilter {

constexpr uint32_t kJpegAndTiff = 0x1;
constexpr uint32_t kUnsupported = 0x2;
constexpr uint32_t kLinkPairs = 0x8000;

constexpr int kRatingShift = 16;
constexpr uint32_t kRatingMask = 0xF0000;
constexpr uint32_t kRatingOrLess = 0x100000;
constexpr uint32_t kRatingExactly = 0x200000;
constexpr uint32_t kRatingOrMore = 0x400000;
constexpr uint32_t kRatingModeMask = kRatingOrLess | kRatingExactly | kRatingOrMore;

// Every record, flat: exactly this value skips the rating test.
constexpr uint32_t kAll = kJpegAndTiff | kUnsupported;
constexpr uint32_t kDefault = kRatingOrMore | kLinkPairs | kAll;

} // namespace FileFilter

bool IsValidSortOrder(SortOrder order);

// Each is true when a comes before b in ascending order.
bool CompareByName(const QLNFileInfo& a, const QLNFileInfo& b);
bool CompareByDate(const QLNFileInfo& a, const QLNFileInfo& b);
bool CompareBySize(const QLNFileInfo& a, const QLNFileInfo& b);
bool CompareByType(const QLNFileInfo& a, const QLNFileInfo& b);

// Under an order that is not valid, nothing comes before anything.
bool ComesBefore(const QLNFileInfo& a, const QLNFileInfo& b, SortOrder order);

bool PassesRatingTest(const QLNFileInfo& record, uint32_t filter);
