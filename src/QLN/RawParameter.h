#pragma once

#include <cstdint>

// The development parameters, in their fixed order.
enum class RawParameter {
    FileType,
    ImageSize,
    ImageQuality,
    ExposureBias,
    DynamicRange,
    WideDRange,
    Stockmode,
    BlackImageTone,
    MonochromaticColor, // two values
    GrainEffect,
    GrainEffectSize,
    VarnelEffect,
    ColorVarnelBlue,
    SmoothSkinEffect,
    WhiteBalance, // four values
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

constexpr int kRawParameterCount = 26;

// QDEV's three functions for a parameter with one value.
struct RawParameterCalls {
    using Capability = int64_t (*)(int64_t* count, int64_t* values);

    int64_t (*get)(int64_t* value);
    int64_t (*set)(int64_t value);
    Capability capability;
};

// Null for white balance and monochromatic colour.
const RawParameterCalls* FindRawParameterCalls(RawParameter parameter);
