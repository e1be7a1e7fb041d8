#pragma once

#include "QLN/MainController.h"
#include "Views/PreviewPain/Geometry/CropFitting.h"

// The part of the application's settings that the preview follows.
namespace PreviewSettings {

constexpr std::int64_t kFreeCropStyle = 0;

inline PreferenceConfig& config()
{
    return *MainController::GetInstance()->m_preferenceController->m_preferenceConfig;
}

inline bool isInformationHidden()
{
    return config().InformationDisplayMode != 0;
}

// None for a free crop.
inline std::optional<CropRatio> cropRatio()
{
    if (config().CropStyle == kFreeCropStyle)
        return std::nullopt;
    // The toolbar refuses a term below 1, but a settings file can hold one.
    const auto term = [](std::int64_t value) { return std::max(1.0, static_cast<double>(value)); };
    return CropRatio{term(config().CropRatioWidth), term(config().CropRatioHeight)};
}

} // namespace PreviewSettings
