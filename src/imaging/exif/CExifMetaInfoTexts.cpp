// The side of CExifMetaInfo that puts camera settings into words.

#include "imaging/exif/CExifMetaInfo.h"

#include "imaging/tiff/TiffIfd.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

using Result = CExifMetaInfo::Result;

namespace {

namespace MakerNoteTag {
// Unscoped inside a namespace, so the names stay qualified yet convert to the uint16_t tag
// parameters without a cast.
enum : uint16_t {
    Quality = 4096,
    WhiteBalance = 4098,
    Colour = 4099,
    ColourTemperature = 4101,
    Stockmode = 5121
};
}

struct Label {
    uint32_t value;
    const char* text;
};

constexpr Label kStockmodes[] = {
    {0, "ORVANE"}, {288, "MIRELL"}, {512, "Tarsil"}, {1280, "Bentor"}, {1281, "Caldra"}};

// Values of the Colour tag, not of Stockmode. GetStockmodeName turns to them only if Stockmode
// cannot be read.
constexpr Label kMonochromeStockmodes[] = {
    {768, "GRISANT"},          {769, "GRISANT+R FILTER"}, {770, "GRISANT+Ye FILTER"},
    {771, "GRISANT+G FILTER"}, {784, "UMBRELL"},
};

// Named because it is both a row of the table below and the one mode for which a temperature is
// looked up.
constexpr uint32_t kColourTemperatureMode = 4080;

constexpr Label kWhiteBalances[] = {
    {0, "AUTO"},       {256, "FINE"},     {512, "SHADE"},
    {768, "FL1"},      {769, "FL2"},      {770, "FL3"},
    {1024, "INC."},    {1536, "UW"},      {3840, "CUSTOM(CUSTOM1)"},
    {3841, "CUSTOM2"}, {3842, "CUSTOM3"}, {kColourTemperatureMode, "COLOR TEMPERATURE"},
};

// An unlisted value gives an empty text, which GetStockmodeName reports as unknown.
std::string LabelOf(std::span<const Label> labels, uint32_t value)
{
    for (const Label& label : labels) {
        if (label.value == value)
            return label.text;
    }
    return {};
}

// Not printf, whose decimal point follows the locale.
std::string Decimal(double value, int places)
{
    char digits[32];
    return {digits, std::to_chars(digits, std::end(digits), value, std::chars_format::fixed, places).ptr};
}

// The division of a whole number by ten comes last for a reason: LookupApexShutter compares its
// key for exact equality with a quotient formed the same way.
double RoundToTenths(double value)
{
    return std::floor((value + 0.05) * 10) / 10;
}

std::string WholeOrTenths(double value)
{
    return value == std::floor(value) ? Decimal(value, 0) : Decimal(RoundToTenths(value), 1);
}

} // namespace

// Cuts the Quality text at its first blank. A tag that cannot be read is not an error here: the
// result is kOk with an empty text, while a text without a blank gives kNothingToRead.
Result CExifMetaInfo::GetMakerNoteWord(std::string& text) const
{
    constexpr uint32_t kLongestText = 256;
    text.clear();
    std::string whole;
    if (GetMakerNoteText(MakerNoteTag::Quality, kLongestText, whole) != kOk)
        return kOk;
    const size_t blank = whole.find(' ');
    if (blank == std::string::npos)
        return kNothingToRead;
    text = whole.substr(0, blank);
    return kOk;
}

Result CExifMetaInfo::GetStockmodeName(std::string& text) const
{
    text.clear();
    uint16_t value = 0;
    // A Stockmode that is readable but not in the table ends as kUnknownValue; Colour is not tried
    // then.
    if (GetMakerNoteShort(MakerNoteTag::Stockmode, value) == kOk)
        text = LabelOf(kStockmodes, value);
    else if (GetMakerNoteShort(MakerNoteTag::Colour, value) == kOk)
        text = LabelOf(kMonochromeStockmodes, value);
    return text.empty() ? kUnknownValue : kOk;
}

// Returns kOk in each case, so the caller has to look at the text: it is empty for a tag that
// cannot be read and for an unlisted mode.
Result CExifMetaInfo::GetWhiteBalanceName(std::string& text) const
{
    text.clear();
    uint32_t mode = 0;
    if (GetMakerNoteInteger(MakerNoteTag::WhiteBalance, mode) != kOk)
        return kOk;
    uint32_t kelvin = 0;
    // With mode 4080 and a temperature of 5200 the text is "5200K". If the temperature cannot be
    // read, the table's plain label is used.
    if (mode == kColourTemperatureMode && GetMakerNoteInteger(MakerNoteTag::ColourTemperature, kelvin) == kOk)
        text = std::to_string(kelvin) + "K";
    else
        text = LabelOf(kWhiteBalances, mode);
    return kOk;
}

Result CExifMetaInfo::GetInteropIndex(std::string& text) const
{
    // The TIFF header's place when APP1 follows SOI, then the entry count, then the first entry's head.
    constexpr uint64_t kDistanceToFirstValue = 12 + 2 + 8;
    constexpr size_t kLength = 3;
    text.clear();
    uint32_t offset = 0;
    // The 64-bit constants widen the sum, so an offset near 4294967295 cannot wrap around and pass
    // the size check. An offset of 1000 reads bytes 1022 to 1024 of the buffer.
    if (GetExifInteger(TiffTag::InteropIfdPointer, offset) != kOk ||
        offset + kDistanceToFirstValue + kLength > m_buffer.size())
        return kUnknownValue;
    const uint8_t* index = &m_buffer[offset + kDistanceToFirstValue];
    // Ends at the first NUL, or after three characters if there is none.
    text.assign(index, std::find(index, index + kLength, 0));
    return kOk;
}

ImageStatus CExifMetaInfo::GetExposureTime(Fraction<uint32_t>& seconds) const
{
    // The whole struct is the target of one RATIONAL, so Fraction must stay two adjacent numbers,
    // numerator first.
    return m_exifIfd ? m_exifIfd->ReadExactly({TiffTag::ExposureTime, TiffType::Rational, 1, &seconds})
                     : ImageStatus::NoExif;
}

ImageStatus CExifMetaInfo::GetShutterSpeedValue(Fraction<int32_t>& apex) const
{
    return m_exifIfd ? m_exifIfd->ReadExactly({TiffTag::ShutterSpeedValue, TiffType::SRational, 1, &apex})
                     : ImageStatus::NoExif;
}

// Prefers the stored time and falls back on the APEX value only if that cannot be read.
// ImageStatus::Ok may come with an empty text, namely for a zero denominator or an APEX value
// beyond the table's range.
ImageStatus CExifMetaInfo::GetExposureTimeText(std::string& text) const
{
    text.clear();
    if (Fraction<uint32_t> time; GetExposureTime(time) == ImageStatus::Ok) {
        const double numerator = time.numerator;
        if (time.numerator == 0)
            text = "0";
        else if (time.numerator < time.denominator)
            text = "1/" + WholeOrTenths(time.denominator / numerator);
        else if (time.denominator != 0)
            text = WholeOrTenths(numerator / time.denominator);
        return ImageStatus::Ok;
    }

    Fraction<int32_t> apex;
    IMAGING_TRY(GetShutterSpeedValue(apex));
    if (apex.denominator == 0)
        return ImageStatus::Ok;
    const double timeValue = static_cast<double>(apex.numerator) / apex.denominator;
    // An APEX value Tv means 2^-Tv seconds, so the sign only decides which side of the fraction
    // the figure goes on: 7 gives "1/125", -2 gives "4".
    if (const double nominal = LookupApexShutter(RoundToTenths(std::abs(timeValue))); nominal > 0)
        text = (timeValue > 0 ? "1/" : "") + Decimal(nominal, 0);
    return ImageStatus::Ok;
}

double CExifMetaInfo::LookupApexShutter(double key)
{
    // In tenths of a stop: where the customary figure is not 2^key to two significant digits.
    constexpr std::pair<int, double> kCustomary[] = {{5, 1.5},    {40, 15},     {50, 30},     {60, 60},
                                                     {70, 125},   {80, 250},    {90, 500},    {120, 4000},
                                                     {130, 8000}, {150, 32000}, {199, 950000}};
    constexpr double kLastTenths = 200;

    const double tenths = std::round(key * 10);
    // The negated range test also turns away NaN. The second test refuses keys between tenths:
    // 0.25 rounds to 3 tenths, and 0.3 is not 0.25.
    if (!(tenths >= 0 && tenths <= kLastTenths) || tenths / 10 != key)
        return -1;
    for (const auto& [customaryTenths, figure] : kCustomary) {
        if (customaryTenths == tenths)
            return figure;
    }
    const double exact = std::exp2(key);
    if (exact < 10)
        return RoundToTenths(exact);
    // The step keeps two significant digits: key 10 gives 1024, step 100, and so 1000. Key 7 would
    // give 130 this way, hence its row with 125 above.
    const double step = std::pow(10, std::floor(std::log10(exact)) - 1);
    return std::round(exact / step) * step;
}

Result CExifMetaInfo::ReduceFraction(int32_t numerator, int32_t denominator, int32_t& reducedNumerator,
                                     int32_t& reducedDenominator)
{
    if (denominator == 0) {
        reducedNumerator = 0;
        reducedDenominator = 1;
        return kFailed;
    }
    // In 64 bits, because the magnitude of the smallest int32_t does not fit an int32_t. The
    // divisor is positive as the denominator is not zero, so signs stay where they were: 6/-4
    // becomes 3/-2.
    const int64_t divisor = std::gcd(int64_t{numerator}, int64_t{denominator});
    reducedNumerator = static_cast<int32_t>(numerator / divisor);
    reducedDenominator = static_cast<int32_t>(denominator / divisor);
    return kOk;
}
