#include "simulator/camera/CallControl.h"

#include "QDEV.h"

#include <algorithm>
#include <stdexcept>

namespace Simulator::CallControl {
namespace {

// The names that the library's exported functions hand to `admit`: a test holds this list to the library's
// exports, both ways, so that every call can be told to fail and no other name can.
#define SINGLE_VALUE_CALLS(name) "Get" #name, "Set" #name, "Cap" #name,
// clang-format off
constexpr std::string_view kCalls[] = {
    "Init", "Exit",
    "Inspect", "GetImageFileInfo", "CopyImage", "DeleteImage", "SetRating", "CropImage",
    "OpenUSB", "Inquire", "CheckBatteryInfo", "GetConversionStatus", "Close",
    "SendImage", "GetSentImage", "PreviewImage", "DeletePreviewImage", "ConvertImage",
    "ClearRAWSettings", "RenewRAWSettings", "ReflectShootingCond", "SaveRAWSettings", "LoadRAWSettings",
    "PushHistory", "RestoreHistory", "GetHistoryNum",
    // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): each prefix joins its parameter's name, as meant.
    QDEV_SINGLE_VALUE_PARAMETERS(SINGLE_VALUE_CALLS)
    "GetMonochromaticColor", "SetMonochromaticColor", "CapMonochromaticColor",
    "GetWhiteBalance", "SetWhiteBalance", "CapWhiteBalance",
    "AttachProfile", "LoadAttachedProfile", "DeleteAttachedProfile", "CopyAttachedProfile",
    "PasteAttachedProfile", "ClearCopiedProfile", "CheckCopiedProfile",
    "RegisterProfile", "RenameRegisteredProfile", "DeleteRegisteredProfile", "EnumRegisteredProfile",
    "LoadRegisteredProfile", "ApplyRegisteredProfile",
    "EnumCustomSettings", "SetCustomName", "SetCustomSettingsByAttachedProfile",
    "SetCustomSettingsByRegisteredProfile", "RegisterProfileByCustomSettings", "LoadCustomSettings",
    "ApplyCustomSettings"};
// clang-format on
#undef SINGLE_VALUE_CALLS

} // namespace

std::span<const std::string_view> calls()
{
    return kCalls;
}

bool isCall(std::string_view name)
{
    return std::ranges::find(kCalls, name) != std::end(kCalls);
}

void requireCall(std::string_view name)
{
    if (!isCall(name))
        throw std::invalid_argument(std::string(name) + " is not a call of the simulated library");
}

} // namespace Simulator::CallControl
