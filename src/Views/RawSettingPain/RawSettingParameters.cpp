/*
 * Reads the conversion settings that the core offers into a list of rows, and writes one changed
 * setting back. viewRawParameters walks kRows in order and read picks the reader for each entry; a
 * row whose reader returns false is left out. White balance mode and shift are two rows over one
 * setting of the core, so reading the shift relies on the mode's row above it, and writing either
 * sends the other along. The rows are a snapshot: writeRawSetting leaves them as they are, so a
 * caller must read them again to see the new value.
 */
#include "Views/RawSettingPain/RawSettingParameters.h"

#include "Platform/Gui/Text.h"
#include "QLN/MainController.h"
#include "Views/CameraProfile/CameraSlots.h"
#include "Views/RawSettingPain/RawSettingLabels.h"

#include <algorithm>

namespace {

using Row = RawSettingRowId;

struct RowDefinition {
    Row rowId;
    // Used by readPlain and by the default branch of write. The monochromatic colour and the two
    // white balance rows have calls of their own in both directions and ignore it.
    RawParameter parameter;
    const char* titleKey;
};

// In the order in which they are shown.
constexpr RowDefinition kRows[] = {
    {Row::FileType, RawParameter::FileType, "RawSetting_FileType"},
    {Row::ImageSize, RawParameter::ImageSize, "RawSetting_ImageSize"},
    {Row::ImageQuality, RawParameter::ImageQuality, "RawSetting_ImageQuality"},
    {Row::ExposureBias, RawParameter::ExposureBias, "RawSetting_ExposureBias"},
    {Row::DynamicRange, RawParameter::DynamicRange, "RawSetting_DynamicRange"},
    {Row::WideDynamicRange, RawParameter::WideDRange, "RawSetting_WideDynamicRange"},
    {Row::Stockmode, RawParameter::Stockmode, "RawSetting_Stockmode"},
    {Row::BlackImageTone, RawParameter::BlackImageTone, "RawSetting_BlackImageTone"},
    {Row::MonochromaticColor, RawParameter::MonochromaticColor, "RawSetting_MonochromaticColor"},
    {Row::GrainEffect, RawParameter::GrainEffect, "RawSetting_GrainEffect"},
    {Row::GrainEffectSize, RawParameter::GrainEffectSize, "RawSetting_GrainEffectSize"},
    {Row::ColorVarnelEffect, RawParameter::VarnelEffect, "RawSetting_ColorVarnelEffect"},
    {Row::ColorVarnelBlue, RawParameter::ColorVarnelBlue, "RawSetting_ColorVarnelBlue"},
    {Row::SmoothSkinEffect, RawParameter::SmoothSkinEffect, "RawSetting_SmoothSkinEffect"},
    {Row::WhiteBalance, RawParameter::WhiteBalance, "RawSetting_WhiteBalance"},
    {Row::WhiteBalanceShift, RawParameter::WhiteBalance, "RawSetting_WhiteBalanceShift"},
    {Row::HighlightTone, RawParameter::HighlightTone, "RawSetting_HighlightTone"},
    {Row::ShadowTone, RawParameter::ShadowTone, "RawSetting_ShadowTone"},
    {Row::Color, RawParameter::Color, "RawSetting_Color"},
    {Row::Sharpness, RawParameter::Sharpness, "RawSetting_Sharpness"},
    {Row::NoiseReduction, RawParameter::NoiseReduction, "RawSetting_NoiseReduction"},
    {Row::Clarity, RawParameter::Clarity, "RawSetting_Clarity"},
    {Row::Tessaline, RawParameter::Tessaline, "RawSetting_Tessaline"},
    {Row::ColorSpace, RawParameter::ColorSpace, "RawSetting_ColorSpace"},
    {Row::HDR, RawParameter::HDR, "RawSetting_HDR"},
    {Row::DigitalTeleConv, RawParameter::DigitalTeleConv, "RawSetting_DigitalTeleConv"},
    {Row::Rotation, RawParameter::Rotation, "RawSetting_Rotation"},
};

// Answers to the camera inquiry.
constexpr std::int64_t kOffersTiffDepths = 2;
// Affects only the title of the noise reduction row; its codes and labels are the same either way.
constexpr std::int64_t kSecondNoiseReduction = 2;

// Each of these fills in the row's lists and its current setting, and says whether there is such a row.

bool readPlain(MainController& core, RawParameter parameter, RawSettingValueInfo& row)
{
    // Any answer but kOk leaves the row out of the list.
    if (core.CapParameter(parameter, row.values) != CoreResult::kOk)
        return false;
    core.GetParameter(parameter, &row.current.value);
    // File type needs at least one choice to become a row. Another parameter with an empty list
    // still gets one, which currentValueLabel shows as blank.
    return row.rowId != Row::FileType || !row.values.empty();
}

bool readMonochromaticColor(MainController& core, RawSettingValueInfo& row)
{
    // Without a camera the row is left out and the core is not asked for the ranges.
    if (!isCameraConnected() || core.CapMonochromaticColor(row.values, row.values2) != CoreResult::kOk)
        return false;
    core.GetMonochromaticColor(&row.current.value, &row.current.value2);
    return true;
}

bool readWhiteBalance(MainController& core, RawSettingValueInfo& row)
{
    std::int64_t unused[4] = {};
    // Modes go to values and colour temperatures to values2. The other four outputs have no place
    // in this row and are dropped.
    if (core.CapWhiteBalance(row.values, row.values2, unused, unused + 1, unused + 2, unused + 3) !=
        CoreResult::kOk)
        return false;
    core.GetWhiteBalance(&row.current.value, &row.current.value2, unused, unused + 1);
    return true;
}

// The shift can be changed as far as the mode can, so its row carries the modes too.
bool readWhiteBalanceShift(MainController& core, const RawSettingRows& rowsAbove, RawSettingValueInfo& row)
{
    // Depends on WhiteBalance standing before WhiteBalanceShift in kRows. With the order reversed,
    // the lookup would return null and the shift would never get a row.
    const RawSettingValueInfo* whiteBalance = findRawSettingValue(rowsAbove, Row::WhiteBalance);
    if (!whiteBalance || !isCameraConnected())
        return false;
    row.values = whiteBalance->values;
    std::int64_t unused[2] = {};
    // The same call as in readWhiteBalance with the halves exchanged: here mode and temperature
    // are dropped and the shift is kept.
    core.GetWhiteBalance(unused, unused + 1, &row.current.value, &row.current.value2);
    return true;
}

bool read(MainController& core, RawParameter parameter, const RawSettingRows& rowsAbove,
          RawSettingValueInfo& row)
{
    switch (row.rowId) {
    case Row::MonochromaticColor:
        return readMonochromaticColor(core, row);
    case Row::WhiteBalance:
        return readWhiteBalance(core, row);
    case Row::WhiteBalanceShift:
        return readWhiteBalanceShift(core, rowsAbove, row);
    default:
        return readPlain(core, parameter, row);
    }
}

// A row that was not read counts as a default SettingValue. Without a camera there is no shift
// row, for example, so a change of mode is sent with that default as its shift.
SettingValue currentOrZero(const RawSettingRows& rows, Row rowId)
{
    const RawSettingValueInfo* row = findRawSettingValue(rows, rowId);
    return row ? row->current : SettingValue();
}

std::int64_t write(MainController& core, const RawSettingRows& rows, Row rowId, SettingValue setting)
{
    // The core takes mode and shift in one call, so changing one sends the other again. With a
    // shift of 2 and -3 in rows, choosing another mode sends that mode and its second value
    // followed by 2 and -3. Rows that are out of date would put an old value back into the other
    // half.
    const auto setWhiteBalance = [&core](SettingValue mode, SettingValue shift) {
        return core.SetWhiteBalance(mode.value, mode.value2, shift.value, shift.value2);
    };

    switch (rowId) {
    case Row::MonochromaticColor:
        return core.SetMonochromaticColor(setting.value, setting.value2);
    case Row::WhiteBalance:
        return setWhiteBalance(setting, currentOrZero(rows, Row::WhiteBalanceShift));
    case Row::WhiteBalanceShift:
        return setWhiteBalance(currentOrZero(rows, Row::WhiteBalance), setting);
    default:
        // The result of find is used without a check. That relies on writeRawSetting, which lets
        // through only ids present in rows, and on rows having been built from kRows.
        return core.SetParameter(std::ranges::find(kRows, rowId, &RowDefinition::rowId)->parameter,
                                 setting.value);
    }
}

} // namespace

RawSettingRows viewRawParameters()
{
    MainController& core = *MainController::GetInstance();
    const bool hasTiffDepths = core.GetCameraInfo4() == kOffersTiffDepths;
    const bool hasSecondNoiseReduction = core.GetCameraInfo6() == kSecondNoiseReduction;

    RawSettingRows rows;
    for (const RowDefinition& definition : kRows) {
        RawSettingValueInfo row;
        row.rowId = definition.rowId;
        // rows holds just the entries read so far, and readWhiteBalanceShift searches them for the
        // mode.
        if (!read(core, definition.parameter, rows, row))
            continue;

        const bool isRenamed = row.rowId == Row::NoiseReduction && hasSecondNoiseReduction;
        row.title = Platform::text(isRenamed ? "RawSetting_NoiseReductionType2" : definition.titleKey);
        // Each code gets a label, even an empty one, so that labels and values stay at matching
        // positions.
        for (const std::int64_t code : row.values)
            row.labels << lookupRawSettingLabel(row.rowId, code, hasTiffDepths);
        rows.push_back(std::move(row));
    }
    return rows;
}

// The pointer leads into rows itself, so it must not be used once rows has been changed or
// destroyed. It is null if there is no such row.
const RawSettingValueInfo* findRawSettingValue(const RawSettingRows& rows, RawSettingRowId rowId)
{
    const auto row = std::ranges::find(rows, rowId, &RawSettingValueInfo::rowId);
    return row == rows.end() ? nullptr : &*row;
}

// False has two meanings: the row is not in the list, in which case the core is not called, or the
// core did not accept the setting.
bool writeRawSetting(const RawSettingRows& rows, RawSettingRowId rowId, SettingValue setting)
{
    return findRawSettingValue(rows, rowId) &&
           write(*MainController::GetInstance(), rows, rowId, setting) == CoreResult::kOk;
}
