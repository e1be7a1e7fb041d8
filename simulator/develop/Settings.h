#pragma once

#include "Platform/PropertyList.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Simulator {

/// The 26 development parameters as 30 values: monochromatic colour has two, and white balance four.
enum class Parameter {
    FileType,
    ImageSize,
    ImageQuality,
    ExposureBias,
    DynamicRange,
    WideDRange,
    Stockmode,
    BlackImageTone,
    MonochromaticWarmCool,
    MonochromaticMagentaGreen,
    GrainEffect,
    GrainEffectSize,
    VarnelEffect,
    ColorVarnelBlue,
    SmoothSkinEffect,
    WhiteBalance,
    ColorTemperature,
    ShiftRed,
    ShiftBlue,
    HighlightTone,
    ShadowTone,
    Color,
    Sharpness,
    NoiseReduction,
    Clarity,
    HDR,
    DigitalTeleConv,
    Tessaline,
    ColorSpace,
    Rotation,
};

inline constexpr std::size_t kParameterCount = static_cast<std::size_t>(Parameter::Rotation) + 1;

/// The codes of QDEV.h that the parameter can take, in the order in which a menu shows them.
const std::vector<std::int64_t>& possibleValues(Parameter parameter);

/// A value for each parameter. New settings are neutral: they leave a picture as it is.
class Settings {
public:
    Settings();

    /// Nothing when a value is not a possible one. A missing value is neutral.
    static std::optional<Settings> fromPropertyList(const Platform::PropertyList& list);
    Platform::PropertyList toPropertyList() const;

    std::int64_t operator[](Parameter parameter) const
    {
        return m_values[static_cast<std::size_t>(parameter)];
    }

    /// Refuses a value that is not a possible one, so settings are always sound.
    bool set(Parameter parameter, std::int64_t value);

    bool isNeutral(Parameter parameter) const;

    /// False for a parameter that makes no sense with the others, such as colour in a monochrome Stockmode.
    bool applies(Parameter parameter) const;

    /// The value that developing uses: the neutral one where the parameter does not apply.
    std::int64_t effective(Parameter parameter) const;

    bool operator==(const Settings&) const = default;

private:
    std::array<std::int64_t, kParameterCount> m_values{};
};

} // namespace Simulator
