// The details of the test-event log's lines: the parameter line and the battery text.

#include "QLN/TestLoggerParamInfo.h"

using namespace ParameterLabels;

namespace {

using enum RawParameter;

// In the order of the line, which has Tessaline before HDR. The shift follows the white balance.
constexpr std::pair<RawParameter, const char*> kLineItems[] = {
    {FileType, "形:"},
    {ImageSize, "サ:"},
    {ImageQuality, "質:"},
    {ExposureBias, "増:"},
    {DynamicRange, "ダ:"},
    {WideDRange, "ワ:"},
    {Stockmode, "フ:"},
    {BlackImageTone, "モ:"},
    {MonochromaticColor, "モ:"},
    {GrainEffect, "グ:"},
    {GrainEffectSize, "粒:"},
    {VarnelEffect, "カ:"},
    {ColorVarnelBlue, "ブ:"},
    {SmoothSkinEffect, "ス:"},
    {WhiteBalance, "ホ:"},
    {HighlightTone, "ハ:"},
    {ShadowTone, "シ:"},
    {Color, "カ:"},
    {Sharpness, "シ:"},
    {NoiseReduction, "ノ:"},
    {Clarity, "明:"},
    {Tessaline, "点:"},
    {HDR, "Ｈ:"},
    {DigitalTeleConv, "デ:"},
    {ColorSpace, "色:"},
    {Rotation, "回:"},
};
// The shift has no RawParameter of its own, so it stands outside kLineItems and MakeString adds it
// by hand.
constexpr const char* kShiftItem = "Ｗ:";

// The order in which ReadParameters asks QDEV. Each answer goes to the slot of its parameter, so
// this order has no effect on the line, which follows kLineItems.
constexpr RawParameter kReadingOrder[] = {
    WhiteBalance,
    ExposureBias,
    DynamicRange,
    Stockmode,
    BlackImageTone,
    FileType,
    ImageSize,
    ImageQuality,
    ColorSpace,
    WideDRange,
    GrainEffect,
    VarnelEffect,
    SmoothSkinEffect,
    HighlightTone,
    ShadowTone,
    Color,
    Sharpness,
    NoiseReduction,
    Tessaline,
    Rotation,
    MonochromaticColor,
    GrainEffectSize,
    ColorVarnelBlue,
    Clarity,
    HDR,
    DigitalTeleConv,
};

// Only the lengths are compared. A new parameter has to be entered in both tables, and naming one
// twice while leaving another out would still pass.
static_assert(std::size(kLineItems) == kRawParameterCount && std::size(kReadingOrder) == kRawParameterCount);

constexpr std::pair<int64_t, const char*> kBatteryLevels[] = {
    {QDEV_BATTERY_EMPTY, "0%"}, {QDEV_BATTERY_10, "10%"},
    {QDEV_BATTERY_20, "20%"},   {QDEV_BATTERY_40, "40%"},
    {QDEV_BATTERY_60, "60%"},   {QDEV_BATTERY_80, "80%"},
    {QDEV_BATTERY_100, "100%"}, {QDEV_BATTERY_CHARGING, "Charging"},
    {QDEV_BATTERY_MAINS, "AC"},
};

// A missing text leaves no trace, neither label nor separator. The '&' therefore depends on
// whether the line already holds something, not on the item's place in the table. A text that is
// present but empty still gets its label.
void AppendItem(std::string& line, const char* label, const Text& text)
{
    if (!text) {
        return;
    }
    if (!line.empty()) {
        line += '&';
    }
    line += label;
    line += *text;
}

// Nothing unless both halves have a label.
Text JoinPair(const char* firstName, const Text& first, const char* secondName, const Text& second)
{
    return first && second ? Text(firstName + *first + secondName + *second) : std::nullopt;
}

// A failed read stores nothing, so the parameter keeps its empty slot and drops out of the line.
// White balance and monochromatic color have several values and getters of their own; every other
// entry of kReadingOrder must be known to FindRawParameterCalls, whose result is used directly.
void ReadParameter(RawParameter parameter, TestLogger::tagParamInfo& info)
{
    int64_t values[4] = {};
    if (parameter == WhiteBalance) {
        if (QDEV_GetWhiteBalance(&values[0], &values[1], &values[2], &values[3]) == QDEV_OK) {
            info.SetWhiteBalance(values[0], values[1], values[2], values[3]);
        }
    } else if (parameter == MonochromaticColor) {
        if (QDEV_GetMonochromaticColor(&values[0], &values[1]) == QDEV_OK) {
            info.SetMonochromaticColor(values[0], values[1]);
        }
    } else if (FindRawParameterCalls(parameter)->get(&values[0]) == QDEV_OK) {
        info.Set(parameter, values[0]);
    }
}

} // namespace

TestLogger::tagParamInfo TestLogger::ReadParameters()
{
    tagParamInfo info;
    for (const RawParameter parameter : kReadingOrder) {
        ReadParameter(parameter, info);
    }
    return info;
}

void TestLogger::tagParamInfo::Clear()
{
    *this = {};
}

// Overwrites the slot in every case, so a text from an earlier call does not survive a code
// without a label.
void TestLogger::tagParamInfo::Set(RawParameter parameter, int64_t code)
{
    const RawParameterCalls* calls = FindRawParameterCalls(parameter);
    int64_t count = 0;
    // With no list passed, only the number of offered values is asked for. An unknown parameter, a
    // failed query and a count of 0 all mean that nothing is offered.
    const bool offered = calls && calls->capability(&count, nullptr) == QDEV_OK && count != 0;
    Slot(parameter) = offered ? ValueLabel(parameter, code) : std::nullopt;
}

// Fills two places, the WhiteBalance slot and m_shift. They succeed or fail separately, so the
// line may show the shift without the mode or the mode without the shift.
void TestLogger::tagParamInfo::SetWhiteBalance(int64_t mode, int64_t temperature, int64_t shiftRed,
                                               int64_t shiftBlue)
{
    const Text modeLabel = ValueLabel(WhiteBalance, mode);
    const Text temperatureLabel = TemperatureLabel(temperature);
    if (mode == QDEV_WB_COLOR_TEMPERATURE) {
        Slot(WhiteBalance) = JoinPair("", modeLabel, " ", temperatureLabel);
    } else {
        // In the other modes the temperature is not shown, but it must still have a label, or the
        // mode is left out too.
        Slot(WhiteBalance) = temperatureLabel ? modeLabel : std::nullopt;
    }
    m_shift = JoinPair("R:", ShiftLabel(shiftRed), " B:", ShiftLabel(shiftBlue));
}

// Both halves are looked up in the labels of the same parameter. If either has none, the whole
// item is dropped.
void TestLogger::tagParamInfo::SetMonochromaticColor(int64_t warmCool, int64_t magentaGreen)
{
    Slot(MonochromaticColor) = JoinPair("WC:", ValueLabel(MonochromaticColor, warmCool),
                                        " MG:", ValueLabel(MonochromaticColor, magentaGreen));
}

std::string TestLogger::tagParamInfo::MakeString() const
{
    std::string line;
    for (const auto& [parameter, label] : kLineItems) {
        AppendItem(line, label, m_texts[static_cast<size_t>(parameter)]);
        // Done even when the white balance itself has no text, since m_shift is tested separately
        // by AppendItem.
        if (parameter == WhiteBalance) {
            AppendItem(line, kShiftItem, m_shift);
        }
    }
    return line;
}

// Returns an empty string for a code outside the table, which includes QDEV_BATTERY_NONE.
std::string TestLogger::tagBatteryInfo::LevelText(int64_t level)
{
    for (const auto& [code, text] : kBatteryLevels) {
        if (code == level) {
            return text;
        }
    }
    return {};
}

std::string TestLogger::tagBatteryInfo::MakeString() const
{
    const std::pair<const char*, int64_t> batteries[] = {{"ボディ1:", m_info.body1},
                                                         {"ボディ2:", m_info.body2},
                                                         {"グリップ1:", m_info.grip1},
                                                         {"グリップ2:", m_info.grip2}};
    std::string line;
    for (const auto& [label, level] : batteries) {
        // An absent battery is skipped here, before its level is looked up. With body 1 at 80%,
        // grip 1 at 100% and no others, the result is "ボディ1:80%&グリップ1:100%". An unknown level
        // would leave its label with nothing after it.
        if (level != QDEV_BATTERY_NONE) {
            AppendItem(line, label, LevelText(level));
        }
    }
    return line;
}
