/*
 * Turns an inspection block, an image record and a modification time into a list of titled text
 * rows. SetImageInfo replaces a missing block with a zeroed one and passes everything to
 * BuildViewerData, which rebuilds the whole list each time. The helpers above it each turn one
 * kind of field into text and return an empty string for what they cannot show, so a row is kept
 * and only its value is blank. Titles and the names of codes come from Platform::localizedString,
 * so the rows hold the language in use when they were built.
 */
#include "QLN/QLNImageExifInfo.h"

#include "Platform/Strings.h"
#include "QLN/CodeScale.h"
#include "QLN/Common/LocalTime.h"
#include "QLN/Common/Text.h"
#include "QLN/Common/TraceLog.h"
#include "QLN/ExifCodeTables.h"

#include <array>
#include <charconv>
#include <span>

using namespace ExifCodeTables;

namespace {

// The monochromatic colour values are held in tenths of a step, so 10 is one step.
constexpr int64_t kTenthsPerStep = 10;

// Searches the table from the front, so the first row with the code decides. A code that is not in
// the table gives an empty string and not the bare number.
std::string GetCodeText(std::span<const Row> table, int64_t code)
{
    const auto row = std::find_if(table.begin(), table.end(), [&](const Row& r) { return r.code == code; });
    return row == table.end() ? std::string() : Platform::localizedString(row->key);
}

// The field is taken as a reference to an array, so its length is still part of the type when it
// is handed to FixedText.
template <size_t Size>
std::string FormatText(const char (&field)[Size])
{
    return std::string(FixedText(field));
}

// Only a plus sign has to be added, since std::to_string writes the minus itself and zero has no
// sign. With the prefix "R: ", 3 gives "R: +3", -2 gives "R: -2" and 0 gives "R: 0".
std::string FormatSignedValue(const char* prefix, int64_t value)
{
    return std::string(prefix) + (value > 0 ? "+" : "") + std::to_string(value);
}

// The level is looked up and not computed from the code, so nothing depends on how the codes are
// numbered. The P2 code gives "+2", the M4 code "-4", and a code outside the list an empty string.
std::string FormatNoiseReduction(int64_t code)
{
    constexpr std::pair<int64_t, int> kLevels[] = {
        {QDEV_NOISEREDUCTION_P4, 4},  {QDEV_NOISEREDUCTION_P3, 3},  {QDEV_NOISEREDUCTION_P2, 2},
        {QDEV_NOISEREDUCTION_P1, 1},  {QDEV_NOISEREDUCTION_0, 0},   {QDEV_NOISEREDUCTION_M1, -1},
        {QDEV_NOISEREDUCTION_M2, -2}, {QDEV_NOISEREDUCTION_M3, -3}, {QDEV_NOISEREDUCTION_M4, -4},
    };
    for (const auto& [levelCode, level] : kLevels) {
        if (levelCode == code)
            return FormatSignedValue("", level);
    }
    return {};
}

// QDEV_NO_NUMBER stands for a missing speed; a speed of 200 gives "ISO200".
std::string FormatIso(int64_t speed)
{
    return speed == QDEV_NO_NUMBER ? std::string() : "ISO" + std::to_string(speed);
}

// Needs both values, as half a pair is not shown. The values 30 and -20 give "WC: +3, MG: -2". The
// division drops any fraction before the sign is chosen, so 5 becomes 0 and is shown without a
// plus.
std::string FormatMonochromaticColor(int64_t warmCool, int64_t magentaGreen)
{
    if (warmCool == QDEV_NO_NUMBER || magentaGreen == QDEV_NO_NUMBER)
        return {};
    return FormatSignedValue("WC: ", warmCool / kTenthsPerStep) +
           FormatSignedValue(", MG: ", magentaGreen / kTenthsPerStep);
}

// The temperature counts only in the colour temperature mode, where 5600 gives "5600K" if the
// scale contains it and an empty string if not. Any other mode is shown by its name and kelvin is
// ignored.
std::string FormatWhiteBalance(int64_t mode, int64_t kelvin)
{
    if (mode != QDEV_WB_COLOR_TEMPERATURE)
        return GetCodeText(kWhiteBalance, mode);
    return kTemperatureScale.Contains(kelvin) ? std::to_string(kelvin) + "K" : std::string();
}

// These values are already whole steps, so unlike the monochromatic pair they are not divided: 2
// and -3 give "R: +2, B: -3".
std::string FormatShift(int64_t red, int64_t blue)
{
    if (red == QDEV_NO_NUMBER || blue == QDEV_NO_NUMBER)
        return {};
    return FormatSignedValue("R: ", red) + FormatSignedValue(", B: ", blue);
}

// Zero is a real coordinate here, so only QDEV_NO_NUMBER in either value leaves the text empty.
std::string FormatFocusArea(int64_t x, int64_t y)
{
    if (x == QDEV_NO_NUMBER || y == QDEV_NO_NUMBER)
        return {};
    return std::to_string(x) + ", " + std::to_string(y);
}

std::string FormatScenes(const ImageFileInfoRecord& image)
{
    std::string scenes;
    // Bounded by the record's own count and by QDEV_SCENE_COUNT, so a larger count in the record
    // does not lengthen the loop.
    for (int64_t index = 0; index < image.sceneCount && index < QDEV_SCENE_COUNT; ++index) {
        const int64_t code = image.scenes[index];
        const std::string scene = GetCodeText(kSceneRecognition, code);
        // The separator depends on the text so far and not on the index, so a skipped first code
        // leaves no " / " at the front. A code without a name is traced only from the second place
        // on.
        if (!scene.empty())
            scenes += scenes.empty() ? scene : " / " + scene;
        else if (index > 0)
            TRACE_LOG_AS("BuildViewerData", "skip SceneRecognition [0x%x]", static_cast<unsigned>(code));
    }
    return scenes;
}

// A megabyte is 1048576 bytes here, so 1572864 bytes give "1.50MB". A file of 1000 bytes gives
// "0.00MB", while a size of zero or less gives an empty string.
std::string FormatFileSize(int64_t bytes)
{
    constexpr double kBytesPerMegabyte = 1024 * 1024;
    if (bytes <= 0)
        return {};
    // Unlike printf, this does not take its decimal point from the locale.
    std::array<char, 32> digits{};
    const double megabytes = static_cast<double>(bytes) / kBytesPerMegabyte;
    // The buffer cannot run out: the largest 64-bit size is about 8.8 million million megabytes,
    // which takes 13 digits, a point and two decimals. No terminator is written, so result.ptr
    // marks the end of the text.
    const auto result = std::to_chars(digits.begin(), digits.end(), megabytes, std::chars_format::fixed, 2);
    return std::string(digits.begin(), result.ptr) + "MB";
}

std::string FormatModificationTime(std::optional<std::time_t> modified)
{
    return modified ? FormatLocalTime(*modified, "%Y/%m/%d %H:%M:%S") : std::string();
}

} // namespace

// Builds the rows straight away, so GetViewerData has the full set of titles before any file is
// chosen.
QLNImageExifInfo::QLNImageExifInfo()
{
    SetImageInfo(nullptr, nullptr, std::nullopt);
}

void QLNImageExifInfo::SetImageInfo(const InspectInfo* file, const ImageFileInfoRecord* image,
                                    std::optional<std::time_t> modified)
{
    BuildViewerData(file ? *file : InspectInfo{}, image, modified);
}

void QLNImageExifInfo::BuildViewerData(const InspectInfo& file, const ImageFileInfoRecord* read,
                                       std::optional<std::time_t> modified)
{
    // The vector is reused, so references to earlier rows become invalid here.
    m_items.clear();
    const auto add = [this](int32_t id, const char* titleKey, std::string value) {
        m_items.push_back({id, Platform::localizedString(titleKey), std::move(value)});
    };
    // Zero is a value of most fields, so a record that was never read must not be formatted as one.
    const ImageFileInfoRecord image = read ? *read : ImageFileInfoRecord{};
    // The value is formatted before this is called, even when there is no record; the text made
    // from the zeroed copy is then thrown away. A new formatter must therefore cope with a record
    // of zeros.
    const auto addRead = [&](int32_t id, const char* titleKey, std::string value) {
        add(id, titleKey, read ? std::move(value) : std::string());
    };

    // This row comes from the inspection block, so it uses add and is filled even when the image
    // record could not be read.
    add(0, "IMAGEINFOPAIN_MSG_DATETIMEORIGINAL", FormatText(file.dateTimeColon));
    addRead(1, "IMAGEINFOPAIN_MSG_IMAGEWIDTHLENGTH", FormatText(image.imageSize));
    addRead(2, "IMAGEINFOPAIN_MSG_MODEL", FormatText(image.model));
    addRead(3, "Exif_Param_CameraSerial", FormatText(image.cameraSerial));
    addRead(4, "Exif_Param_Lens", FormatText(image.lens));
    addRead(5, "Exif_Param_LensSerial", FormatText(image.lensSerial));
    addRead(6, "IMAGEINFOPAIN_MSG_FOCALLENGTH", FormatText(image.focalLength));
    addRead(7, "IMAGEINFOPAIN_MSG_SOFTWARE", FormatText(image.software));
    addRead(8, "Exif_Param_ImageQuality", GetCodeText(kImageQuality, image.imageQuality));
    addRead(9, "Exif_Param_RawRecording", GetCodeText(kRawRecording, image.rawRecording));
    addRead(10, "Exif_Param_OutPutDepth", GetCodeText(kOutputDepth, image.outputDepth));
    addRead(11, "Exif_Param_DigitalTeleConv", GetCodeText(kDigitalTeleConv, image.digitalTeleConv));
    addRead(12, "IMAGEINFOPAIN_MSG_COLORSPACE", GetCodeText(kColorSpace, image.colorSpace));
    addRead(13, "Exif_Param_ExposureProgram", GetCodeText(kExposureProgram, image.exposureProgram));
    addRead(14, "Exif_Param_MeteringMode", GetCodeText(kMeteringMode, image.meteringMode));
    addRead(15, "IMAGEINFOPAIN_MSG_EXPOSURETIME", FormatText(image.exposureTime));
    addRead(16, "IMAGEINFOPAIN_MSG_APERTUREVALUE", FormatText(image.aperture));
    addRead(17, "IMAGEINFOPAIN_MSG_ISOSPEED", FormatIso(image.isoSpeed));
    addRead(18, "IMAGEINFOPAIN_MSG_EXPOSUREBIASVALUE", FormatText(image.exposureBias));
    addRead(19, "Exif_Param_DynamicRange", GetCodeText(kDynamicRange, image.dynamicRange));
    addRead(20, "Exif_Param_Stocmode", GetCodeText(kStockmode, image.stockmode));
    addRead(21, "Exif_Param_MonochromaticColor",
            FormatMonochromaticColor(image.monochromaticWarmCool, image.monochromaticMagentaGreen));
    addRead(22, "Exif_Param_WhiteBalance", FormatWhiteBalance(image.whiteBalance, image.colorTemperature));
    addRead(23, "Exif_Param_WBShift", FormatShift(image.shiftRed, image.shiftBlue));
    // Where a scale has no text for the value, value_or turns the missing result into an empty
    // row.
    addRead(24, "Exif_Param_HighlightTone", kToneScale.FormatTenths(image.highlightTone).value_or(""));
    addRead(25, "Exif_Param_ShadowTone", kToneScale.FormatTenths(image.shadowTone).value_or(""));
    addRead(26, "Exif_Param_ColorMode", kColorAndSharpnessScale.FormatTenths(image.color).value_or(""));
    addRead(27, "Exif_Param_Sharpness", kColorAndSharpnessScale.FormatTenths(image.sharpness).value_or(""));
    addRead(28, "Exif_Param_NoiseReduction", FormatNoiseReduction(image.noiseReduction));
    addRead(29, "Exif_Param_Clarity", kClarityScale.FormatTenths(image.clarity).value_or(""));
    addRead(30, "Exif_Param_TSXMode", GetCodeText(kTessaline, image.tessaline));
    addRead(31, "Exif_Param_ColorVarnelEffect", GetCodeText(kColorVarnelEffect, image.varnelEffect));
    addRead(32, "Exif_Param_ColorVarnelBlue", GetCodeText(kColorVarnelBlue, image.colorVarnelBlue));
    addRead(33, "Exif_Param_GrainEffect", GetCodeText(kGrainEffect, image.grainEffect));
    addRead(34, "Exif_Param_GrainEffectSize", GetCodeText(kGrainEffectSize, image.grainEffectSize));
    addRead(35, "Exif_Param_SmoothSkinEffect", GetCodeText(kSmoothSkinEffect, image.smoothSkinEffect));
    addRead(36, "Exif_Param_FocusMode", GetCodeText(kFocusMode, image.focusMode));
    addRead(37, "Exif_Param_FocusPriority", GetCodeText(kFocusPriority, image.focusPriority));
    addRead(38, "Exif_Param_FocusAreaPosition", FormatFocusArea(image.focusAreaX, image.focusAreaY));
    // The IDs are not positions: 39 to 41 and 47 have no row. ID 42 is at index 39 of the list,
    // and the last one, 54, at index 50.
    addRead(42, "Exif_Param_ShutterType", GetCodeText(kShutterType, image.shutterType));
    addRead(43, "Exif_Param_CompositeImage", GetCodeText(kCompositeImage, image.compositeImage));
    addRead(44, "Exif_Param_HDRMode", GetCodeText(kHdr, image.hdr));
    addRead(45, "Exif_Param_MutiExposure", GetCodeText(kMultipleExposure, image.multipleExposure));
    addRead(46, "Exif_Param_SceneRecognition", FormatScenes(image));
    addRead(48, "Exif_Param_Copyright1", FormatText(image.copyright1));
    addRead(49, "Exif_Param_Copyright2", FormatText(image.copyright2));
    addRead(50, "Exif_Param_Artist", FormatText(image.artist));
    addRead(51, "Exif_Param_Comment", FormatText(image.comment));
    // The last three rows need no image record either, since they describe the file itself.
    add(52, "IMAGEINFOPAIN_MSG_FILENAME", FormatText(file.fileName));
    add(53, "IMAGEINFOPAIN_MSG_FILESIZE", FormatFileSize(static_cast<int64_t>(file.fileSize)));
    add(54, "IMAGEINFOPAIN_MSG_DATETIMEUPDATE", FormatModificationTime(modified));
}
