/*
 * Keeps one table that gives each parameter its property-list key, neutral value and possible
 * values, and builds the settings' behaviour on it. Values from outside enter through `set`, which
 * checks them against the table, so later code can use them as lookup keys. What a user chose and
 * what developing uses are kept apart: the stored value stays, while `effective` replaces it where
 * another setting makes it meaningless.
 */
#include "simulator/develop/Settings.h"

#include "QDEV.h"
#include "simulator/develop/ImageSizes.h"
#include "simulator/develop/Stockmodes.h"

#include <algorithm>

namespace Simulator {
namespace {

using Values = std::vector<std::int64_t>;

struct Definition {
    const char* key;
    std::int64_t neutral;
    Values values;
};

Values range(std::int64_t first, std::int64_t last, std::int64_t step)
{
    Values values;
    // The loop ends only on hitting last + step exactly, so whole steps must lead from first to
    // last. The step may be negative: 40, -20, -5 gives 13 values.
    for (std::int64_t value = first; value != last + step; value += step)
        values.push_back(value);
    return values;
}

const Definition& definition(Parameter parameter)
{
    static const Values effect = {QDEV_EFFECT_OFF, QDEV_EFFECT_WEAK, QDEV_EFFECT_STRONG};
    static const Values onOff = {QDEV_SWITCH_ON, QDEV_SWITCH_OFF};
    // The rows must follow the order of the enum, whose value is the index. Each neutral value
    // must also be among the possible ones, because the constructor stores it unchecked while
    // `fromPropertyList` would refuse it. Changing a key makes lists written with the old one read
    // as neutral. The table is built on the first call, which C++ makes thread-safe.
    static const std::array<Definition, kParameterCount> definitions = {{
        {"FileType", QDEV_FILETYPE_JPEG, {QDEV_FILETYPE_JPEG, QDEV_FILETYPE_TIFF8, QDEV_FILETYPE_TIFF16}},
        {"ImageSize", QDEV_IMAGESIZE_L_3_2, imageSizeCodes()},
        {"ImageQuality",
         QDEV_IMAGEQUALITY_FINE,
         {QDEV_IMAGEQUALITY_SUPERFINE, QDEV_IMAGEQUALITY_FINE, QDEV_IMAGEQUALITY_NORMAL}},
        {"ExposureBias", 0, range(150, -150, -10)},
        {"DynamicRange", QDEV_DRANGE_100, {QDEV_DRANGE_100, QDEV_DRANGE_200, QDEV_DRANGE_400}},
        {"WideDRange",
         QDEV_WIDEDRANGE_OFF,
         {QDEV_WIDEDRANGE_OFF, QDEV_WIDEDRANGE_WEAK, QDEV_WIDEDRANGE_STRONG}},
        {"Stockmode", QDEV_STOCKMODE_ORVANE, range(QDEV_STOCKMODE_ORVANE, QDEV_STOCKMODE_VERNISH, 1)},
        {"BlackImageTone", 0, range(90, -90, -10)},
        {"MonochromaticWarmCool", 0, range(-180, 180, 10)},
        {"MonochromaticMagentaGreen", 0, range(-180, 180, 10)},
        {"GrainEffect", QDEV_EFFECT_OFF, effect},
        {"GrainEffectSize", QDEV_GRAINSIZE_SMALL, {QDEV_GRAINSIZE_SMALL, QDEV_GRAINSIZE_LARGE}},
        {"VarnelEffect", QDEV_EFFECT_OFF, effect},
        {"ColorVarnelBlue", QDEV_EFFECT_OFF, effect},
        {"SmoothSkinEffect", QDEV_EFFECT_OFF, effect},
        {"WhiteBalance",
         QDEV_WB_AUTO,
         {QDEV_WB_AS_SHOT, QDEV_WB_AUTO_WHITE_PRIORITY, QDEV_WB_AUTO, QDEV_WB_AUTO_AMBIENCE_PRIORITY,
          QDEV_WB_CUSTOM1, QDEV_WB_CUSTOM2, QDEV_WB_CUSTOM3, QDEV_WB_COLOR_TEMPERATURE, QDEV_WB_DAYLIGHT,
          QDEV_WB_SHADE, QDEV_WB_FLUORESCENT1, QDEV_WB_FLUORESCENT2, QDEV_WB_FLUORESCENT3,
          QDEV_WB_INCANDESCENT, QDEV_WB_UNDERWATER}},
        {"ColorTemperature", 5500, range(2500, 10000, 10)},
        {"ShiftRed", 0, range(-9, 9, 1)},
        {"ShiftBlue", 0, range(-9, 9, 1)},
        {"HighlightTone", 0, range(40, -20, -5)},
        {"ShadowTone", 0, range(40, -20, -5)},
        {"Color", 0, range(40, -40, -10)},
        {"Sharpness", 0, range(40, -40, -10)},
        {"NoiseReduction",
         QDEV_NOISEREDUCTION_0,
         {QDEV_NOISEREDUCTION_P4, QDEV_NOISEREDUCTION_P3, QDEV_NOISEREDUCTION_P2, QDEV_NOISEREDUCTION_P1,
          QDEV_NOISEREDUCTION_0, QDEV_NOISEREDUCTION_M1, QDEV_NOISEREDUCTION_M2, QDEV_NOISEREDUCTION_M3,
          QDEV_NOISEREDUCTION_M4}},
        {"Clarity", 0, range(50, -50, -10)},
        {"HDR", QDEV_HDR_OFF, range(QDEV_HDR_OFF, QDEV_HDR_800PLUS, 1)},
        {"DigitalTeleConv", QDEV_SWITCH_OFF, onOff},
        {"Tessaline", QDEV_SWITCH_OFF, onOff},
        {"ColorSpace", QDEV_COLORSPACE_SRGB, {QDEV_COLORSPACE_SRGB, QDEV_COLORSPACE_ADOBE_RGB}},
        {"Rotation", QDEV_ROTATION_0, range(QDEV_ROTATION_0, QDEV_ROTATION_270, 1)},
    }};
    return definitions[static_cast<std::size_t>(parameter)];
}

} // namespace

const std::vector<std::int64_t>& possibleValues(Parameter parameter)
{
    return definition(parameter).values;
}

Settings::Settings()
{
    for (std::size_t index = 0; index < kParameterCount; ++index)
        m_values[index] = definition(static_cast<Parameter>(index)).neutral;
}

std::optional<Settings> Settings::fromPropertyList(const Platform::PropertyList& list)
{
    Settings settings;
    for (std::size_t index = 0; index < kParameterCount; ++index) {
        const auto parameter = static_cast<Parameter>(index);
        const char* key = definition(parameter).key;
        const std::optional<std::int64_t> value = list.integer(key);
        // A key that is present but holds no integer, or an impossible one, rejects the whole
        // list. Only an absent key falls back to neutral, and unknown keys are ignored.
        if (list.contains(key) && !(value && settings.set(parameter, *value)))
            return std::nullopt;
    }
    return settings;
}

Platform::PropertyList Settings::toPropertyList() const
{
    Platform::PropertyList list;
    // Writes the stored values, including neutral ones and those that do not apply at present.
    for (std::size_t index = 0; index < kParameterCount; ++index)
        list.setInteger(definition(static_cast<Parameter>(index)).key, m_values[index]);
    return list;
}

bool Settings::set(Parameter parameter, std::int64_t value)
{
    const Values& values = possibleValues(parameter);
    // On refusal the earlier value stays.
    if (std::find(values.begin(), values.end(), value) == values.end())
        return false;
    m_values[static_cast<std::size_t>(parameter)] = value;
    return true;
}

bool Settings::isNeutral(Parameter parameter) const
{
    // Looks at the stored value, even if the parameter does not apply.
    return (*this)[parameter] == definition(parameter).neutral;
}

bool Settings::applies(Parameter parameter) const
{
    // The lookup cannot fail here, since `set` admits only Stockmodes from the table's range.
    const Palette palette = stockmode((*this)[Parameter::Stockmode]).palette;
    switch (parameter) {
    case Parameter::ImageQuality:
        return (*this)[Parameter::FileType] == QDEV_FILETYPE_JPEG;
    case Parameter::GrainEffectSize:
        return (*this)[Parameter::GrainEffect] != QDEV_EFFECT_OFF;
    case Parameter::BlackImageTone:
    case Parameter::MonochromaticWarmCool:
    case Parameter::MonochromaticMagentaGreen:
        // A Toned Stockmode fails both palette tests, so it takes neither these tints nor the
        // colour settings below.
        return palette == Palette::Grey;
    case Parameter::Color:
    case Parameter::VarnelEffect:
    case Parameter::ColorVarnelBlue:
        return palette == Palette::Color;
    default:
        return true;
    }
}

std::int64_t Settings::effective(Parameter parameter) const
{
    // The stored value is not touched: a colour setting has no effect in a Grey Stockmode and
    // returns when a Color one is chosen again.
    return applies(parameter) ? (*this)[parameter] : definition(parameter).neutral;
}

} // namespace Simulator
