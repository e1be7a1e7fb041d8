#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

enum class RawSettingRowId : std::int32_t {
    FileType,
    ImageSize,
    ImageQuality,
    ExposureBias,
    DynamicRange,
    WideDynamicRange,
    Stockmode,
    BlackImageTone,
    MonochromaticColor,
    GrainEffect,
    GrainEffectSize,
    ColorVarnelEffect,
    ColorVarnelBlue,
    SmoothSkinEffect,
    WhiteBalance,
    WhiteBalanceShift,
    HighlightTone,
    ShadowTone,
    Color,
    Sharpness,
    NoiseReduction,
    Clarity,
    Tessaline,
    HDR,
    DigitalTeleConv,
    ColorSpace,
    Rotation,
};

// A row's setting. Three rows have a second number: white balance (mode, kelvin), its shift (red, blue) and
// monochromatic colour (warm/cool, magenta/green). In the others it is 0.
struct SettingValue {
    std::int64_t value = 0;
    std::int64_t value2 = 0;

    bool operator==(const SettingValue&) const = default;
};

// One row of the list: what the camera allows for a parameter, and what the active file has.
struct RawSettingValueInfo {
    RawSettingRowId rowId = RawSettingRowId::FileType;
    QString title;
    std::vector<std::int64_t> values;
    std::vector<std::int64_t> values2;
    QStringList labels;
    SettingValue current;
};

// In the order in which they are shown.
using RawSettingRows = std::vector<RawSettingValueInfo>;
