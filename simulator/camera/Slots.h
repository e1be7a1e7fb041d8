#pragma once

#include "QDEV.h"
#include "simulator/develop/Settings.h"

#include <string>

// The camera's custom-setting slots. They last when it is unplugged.
namespace Simulator {

/// What a slot holds, in the order of a CustomSettingEntry.
inline constexpr std::array<Parameter, QDEV_CUSTOM_VALUE_COUNT> kSlotParameters = {
    Parameter::ImageSize,
    Parameter::ImageQuality,
    Parameter::DynamicRange,
    Parameter::WideDRange,
    Parameter::Stockmode,
    Parameter::BlackImageTone,
    Parameter::MonochromaticWarmCool,
    Parameter::MonochromaticMagentaGreen,
    Parameter::GrainEffect,
    Parameter::GrainEffectSize,
    Parameter::VarnelEffect,
    Parameter::ColorVarnelBlue,
    Parameter::SmoothSkinEffect,
    Parameter::WhiteBalance,
    Parameter::ColorTemperature,
    Parameter::ShiftRed,
    Parameter::ShiftBlue,
    Parameter::HighlightTone,
    Parameter::ShadowTone,
    Parameter::Color,
    Parameter::Sharpness,
    Parameter::NoiseReduction,
    Parameter::Clarity};

/// What belongs to one picture or one conversion, and so has no place in a slot.
inline constexpr std::array kParametersOutsideSlots = {
    Parameter::FileType,  Parameter::ExposureBias, Parameter::HDR,     Parameter::DigitalTeleConv,
    Parameter::Tessaline, Parameter::ColorSpace,   Parameter::Rotation};

static_assert(kSlotParameters[QDEV_CUSTOM_VALUE_STOCKMODE] == Parameter::Stockmode);
static_assert(kSlotParameters.size() + kParametersOutsideSlots.size() == kParameterCount);

/// The settings that the camera shoots with are kept like a slot, under this number.
inline constexpr int kCurrentSettingsSlot = 0;

struct Slot {
    std::string name;
    Settings settings;
};

/// The other settings, with the slot's parameters taken from the first.
Settings withSlotParameters(const Settings& slot, Settings others);

/// A slot that was never written, or is damaged, is as it left the factory.
Slot readSlot(int number);

/// Throws std::system_error.
void writeSlot(int number, const Slot& slot);

} // namespace Simulator
