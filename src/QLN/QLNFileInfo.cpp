/*
 * Derives a file record's type, sort keys, times, size and rating from its name and its inspection
 * block. Constructors fill in the identity and then run Setup; code that changes the name or the
 * block later has to run it again. Copying is split: the copy constructor takes identity and
 * dimensions, and assignment carries over the inspection results. The date is kept both as a
 * sortable number and as a time value.
 */
#include "QLN/QLNFileInfo.h"

#include "QLN/Common/PathUtility.h"
#include "QLN/Common/Text.h"

#include <charconv>
#include <ctime>
#include <limits>
#include <sys/stat.h>

namespace {

constexpr int64_t kNoNumber = -1;
constexpr size_t kDateTimeLength = 19;

// A bracket that begins the stem does not count.
size_t FindLastBracket(std::string_view stem, char bracket)
{
    const size_t position = stem.rfind(bracket);
    return position == 0 ? std::string_view::npos : position;
}

// A sign, space or letter gives -1, so the result is never negative for a valid number. A number
// too large for int64_t becomes the maximum and sorts last.
int64_t ParseSortNumber(std::string_view digits)
{
    if (digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return kNoNumber;
    }
    int64_t number = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Empty parentheses end here too: from_chars leaves the number at 0, so "IMG()" gives 0 and
    // not -1.
    return result.ec == std::errc::result_out_of_range ? std::numeric_limits<int64_t>::max() : number;
}

int64_t FindSortNumber(std::string_view stem)
{
    const size_t opening = FindLastBracket(stem, '(');
    const size_t closing = FindLastBracket(stem, ')');
    // With no opening bracket counted, the digits are taken from index 1, which serves a stem such
    // as "(12)": closing is 3 and the result is 12. For "IMG(12)" they run from 4 to 6, also
    // giving 12.
    const size_t first = opening == std::string_view::npos ? 1 : opening + 1;
    if (closing == std::string_view::npos || closing < first) {
        return kNoNumber;
    }
    return ParseSortNumber(stem.substr(first, closing - first));
}

// Goes by the extension alone, in either case; the content is not examined.
ImageType TypeByExtension(const QLNFileInfo& record)
{
    if (record.HasExtension("KDW")) {
        return ImageType::KDW;
    }
    if (record.HasExtension("JPG") || record.HasExtension("JPEG")) {
        return ImageType::JPEG;
    }
    if (record.HasExtension("TIF") || record.HasExtension("TIFF")) {
        return ImageType::TIFF;
    }
    return ImageType::Unknown;
}

bool IsSameMoment(const std::tm& one, const std::tm& other)
{
    return one.tm_year == other.tm_year && one.tm_mon == other.tm_mon && one.tm_mday == other.tm_mday &&
           one.tm_hour == other.tm_hour && one.tm_min == other.tm_min && one.tm_sec == other.tm_sec;
}

// What std::mktime gives for a local time in standard time, without the look at the zone's file that mktime
// takes at every call when TZ is not set: localtime_r reads the zone once. A time in daylight saving, in a
// gap or with a field out of range is left to mktime.
std::time_t StandardLocalTime(std::tm calendar)
{
    // Two steps settle on the offset in force at that time, even across a change of the zone's offset.
    constexpr int kOffsetSteps = 2;
    // timegm normalises its argument, so it gets a copy and the calendar stays as it was for the
    // comparison below.
    std::tm asUniversal = calendar;
    const std::time_t universal = timegm(&asUniversal);
    std::time_t guess = universal;
    std::tm local{};
    // At nine hours east of UTC, noon is first read as 12:00 UTC; taking off the offset of 32400
    // seconds gives 03:00 UTC, and the second step confirms it.
    for (int step = 0; step < kOffsetSteps && localtime_r(&guess, &local); ++step) {
        guess = universal - local.tm_gmtoff;
    }
    // The guess counts only if it converts back to the same fields. 30 February, for instance,
    // comes back as a day in March and goes to mktime.
    if (localtime_r(&guess, &local) && local.tm_isdst == 0 && IsSameMoment(local, calendar)) {
        return guess;
    }
    return std::mktime(&calendar);
}

// Daylight saving is taken as not in effect.
int64_t ParseLocalTime(std::string_view text)
{
    // One byte longer than the field and zeroed, so the text is terminated even when it fills the
    // field.
    char terminated[sizeof(InspectInfo::dateTimeSlash) + 1] = {};
    text.copy(terminated, sizeof terminated - 1);
    std::tm calendar{};
    strptime(terminated, "%Y/%m/%d%t%T", &calendar);
    return StandardLocalTime(calendar);
}

} // namespace

QLNFileInfo::QLNFileInfo() : QLNFileInfo({}, {}, {}) {}

QLNFileInfo::QLNFileInfo(std::string fileID, std::string folder, std::string fileName)
    : m_fileID(std::move(fileID)), m_folder(std::move(folder)), m_fileName(std::move(fileName))
{
    Setup();
}

// The initialisers take what assignment leaves out. Size and shooting time must be copied here,
// since Setup replaces them only when the block has values for them.
QLNFileInfo::QLNFileInfo(const QLNFileInfo& other)
    : QLNBaseObj(),
      m_fileID(other.m_fileID),
      m_folder(other.m_folder),
      m_fileName(other.m_fileName),
      m_fileSize(other.m_fileSize),
      m_shootingTime(other.m_shootingTime),
      m_maxEmbeddedImageSize(other.m_maxEmbeddedImageSize),
      m_width(other.m_width.load()),
      m_height(other.m_height.load())
{
    *this = other;
    Setup();
}

QLNFileInfo& QLNFileInfo::operator=(const QLNFileInfo& other)
{
    if (this == &other) {
        return *this;
    }
    m_supported = other.m_supported;
    m_hasAttachedSettings = other.m_hasAttachedSettings.load();
    m_inspectValue4 = other.m_inspectValue4;
    m_invalid = other.m_invalid;
    m_sendError = other.m_sendError.load();
    m_settingsUnreadable = other.m_settingsUnreadable.load();
    m_warning = other.m_warning.load();
    m_pairPartner = other.m_pairPartner.load();
    m_inspectText = other.m_inspectText;
    m_standAlone = other.m_standAlone.load();
    m_objectInfo = other.m_objectInfo;
    // Puts the current rating into the block, because Setup copies the block's rating back to
    // m_rating. Without this a copy would lose a rating changed after the inspection.
    m_objectInfo.rating = other.m_rating;
    m_rating = m_objectInfo.rating;
    return *this;
}

void QLNFileInfo::Setup()
{
    // Without a dot rfind gives npos and the whole name is the stem. The stem must be set first,
    // as the next two keys are cut from it.
    m_stem.assign(m_fileName, 0, m_fileName.rfind('.'));
    m_sortPrefix.assign(m_stem, 0, FindLastBracket(m_stem, '('));
    m_sortNumber = FindSortNumber(m_stem);
    m_fileType = TypeByExtension(*this);

    m_dateTimeNumber = MakeDateTimeNumber(FixedText(m_objectInfo.dateTimeColon));
    // With no shooting time in the block, the earlier value stays.
    if (const std::string_view text = GetShootingTimeText(); !text.empty()) {
        m_shootingTime = ParseLocalTime(text);
    }
    if (m_objectInfo.fileSize != 0) {
        m_fileSize = m_objectInfo.fileSize;
    }
    m_rating = m_objectInfo.rating;
}

std::string QLNFileInfo::GetFullPath() const
{
    return AppendPathComponent(m_folder, m_fileName);
}

std::optional<std::time_t> QLNFileInfo::ReadModificationTime() const
{
    struct stat status {};
    if (stat(GetFullPath().c_str(), &status) != 0) {
        return std::nullopt;
    }
    return status.st_mtime;
}

bool QLNFileInfo::HasExtension(std::string_view extension) const
{
    const size_t dot = m_fileName.rfind('.');
    return dot != std::string::npos &&
           EqualsIgnoreCase(std::string_view(m_fileName).substr(dot + 1), extension);
}

bool QLNFileInfo::IsMultiRaw() const
{
    return IsKdw() && m_objectInfo.multiShotKind == QDEV_MULTISHOT_MULTI_RAW;
}

bool QLNFileInfo::IsPairPartnerOf(const QLNFileInfo& other) const
{
    return IsKdw() && m_objectInfo.pairKey == other.m_objectInfo.pairKey &&
           m_dateTimeNumber == other.m_dateTimeNumber;
}

int64_t QLNFileInfo::GetEffectiveRating() const
{
    // Reads the atomic once, so the value tested is also the one returned.
    const int64_t rating = m_rating;
    return rating == QDEV_RATING_NONE && m_objectInfo.favorites >= 0 ? 0 : rating;
}

std::string_view QLNFileInfo::GetCameraModel() const
{
    return FixedText(m_objectInfo.model);
}

std::string_view QLNFileInfo::GetShootingTimeText() const
{
    return FixedText(m_objectInfo.dateTimeSlash);
}

// Checks the length but not the separators, so dates with slashes give the same number as dates
// with colons.
int64_t QLNFileInfo::MakeDateTimeNumber(std::string_view text)
{
    if (text.size() != kDateTimeLength) {
        return kNoNumber;
    }
    const auto leadingDigits = [&](size_t start, size_t length) {
        unsigned value = 0;
        std::from_chars(text.data() + start, text.data() + start + length, value);
        return value;
    };
    int64_t number = leadingDigits(0, 4);
    // The two-digit parts start at 5, 8, 11, 14 and 17. Each moves the number two places: 2019,
    // 201905, 20190503 and so on, so numeric order is the order in time.
    for (size_t start = 5; start < kDateTimeLength; start += 3) {
        number = number * 100 + leadingDigits(start, 2);
    }
    return number;
}
