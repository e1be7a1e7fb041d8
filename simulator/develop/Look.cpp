/*
 * Turns the settings into a few numbers once, in the constructor, and then maps single colours
 * with them. A colour passes through `expose`, channel by channel, and the result goes to
 * `render`, which mixes the channels. Most settings are read through `effective`, so one that does
 * not apply to the Stockmode acts as neutral. The object does not change after construction.
 */
#include "simulator/develop/Look.h"

#include "QDEV.h"

#include <algorithm>
#include <cmath>

namespace Simulator {
namespace {

constexpr float kGamma = 2.2f;
constexpr float kExposureCodesPerStop = 30;

// The embedded picture is taken to be balanced for this light.
constexpr float kBalancedKelvin = 5500;

/// The light that a white-balance mode corrects for: its temperature, and stops of green to take away.
struct Light {
    std::int64_t mode;
    float kelvin;
    float green;
};

constexpr Light kLights[] = {
    {QDEV_WB_AUTO_WHITE_PRIORITY, 5050, 0}, {QDEV_WB_AUTO_AMBIENCE_PRIORITY, 6100, 0},
    {QDEV_WB_DAYLIGHT, 5750, -0.03f},       {QDEV_WB_SHADE, 7600, 0},
    {QDEV_WB_FLUORESCENT1, 6600, 0.15f},    {QDEV_WB_FLUORESCENT2, 5000, 0.18f},
    {QDEV_WB_FLUORESCENT3, 4100, 0.22f},    {QDEV_WB_INCANDESCENT, 3000, 0},
    {QDEV_WB_UNDERWATER, 9000, 0.30f},      {QDEV_WB_CUSTOM1, 4600, 0},
    {QDEV_WB_CUSTOM2, 6500, -0.12f},        {QDEV_WB_CUSTOM3, 3700, -0.08f},
};

float number(const Settings& settings, Parameter parameter)
{
    return static_cast<float>(settings.effective(parameter));
}

float strength(const Settings& settings, Parameter effect)
{
    return static_cast<float>(settings.effective(effect) - QDEV_EFFECT_OFF);
}

Light lightOf(const Settings& settings)
{
    const std::int64_t mode = settings[Parameter::WhiteBalance];
    if (mode == QDEV_WB_COLOR_TEMPERATURE)
        return {mode, number(settings, Parameter::ColorTemperature), 0};
    for (const Light& light : kLights) {
        if (light.mode == mode)
            return light;
    }
    // Modes without a row, such as the neutral QDEV_WB_AUTO, get the balanced light and so no
    // correction.
    return {mode, kBalancedKelvin, 0};
}

Rgb channelGains(const Settings& settings)
{
    constexpr float kStopsPerMired = 0.0055f;
    constexpr float kStopsPerShift = 0.055f;
    const Light light = lightOf(settings);
    // Temperatures are compared by their reciprocals in mired. Shade at 7600 K gives (181.8 -
    // 131.6) * 0.0055 = 0.28 stops: red is multiplied by 1.21 and blue divided by it.
    const float warmth = (1e6f / kBalancedKelvin - 1e6f / light.kelvin) * kStopsPerMired;
    const float exposure = number(settings, Parameter::ExposureBias) / kExposureCodesPerStop;
    return {std::exp2(exposure + warmth + number(settings, Parameter::ShiftRed) * kStopsPerShift),
            std::exp2(exposure - light.green),
            std::exp2(exposure - warmth + number(settings, Parameter::ShiftBlue) * kStopsPerShift)};
}

Rgb monochromeTint(const Settings& settings)
{
    // These three settings are neutral, and the tint 0, unless the Stockmode's palette is Grey.
    const float warm = number(settings, Parameter::MonochromaticWarmCool) / 1500 +
                       number(settings, Parameter::BlackImageTone) / 1200;
    const float green = number(settings, Parameter::MonochromaticMagentaGreen) / 2500;
    return {warm - green, green, -warm - green};
}

// Adobe RGB shares its red and blue primaries with sRGB, so only green mixes in.
Rgb toAdobeRgb(const Rgb& color)
{
    const float green = std::pow(color[1], kGamma);
    // The mixing is done on linear light, hence the powers. Each pair of weights adds up to 1, so
    // greys and white keep their values.
    return {std::pow(0.7152f * std::pow(color[0], kGamma) + 0.2848f * green, 1 / kGamma), color[1],
            std::pow(0.9588f * std::pow(color[2], kGamma) + 0.0412f * green, 1 / kGamma)};
}

} // namespace

// `m_saturation` reads `m_stockmode`, which must therefore stay declared before it in the class. A
// Stockmode with saturation 0 stays at 0 whatever the colour setting.
Look::Look(const Settings& settings)
    : m_stockmode(stockmode(settings[Parameter::Stockmode])),
      m_gains(channelGains(settings)),
      m_highlightCompression(0.22f * std::log2(number(settings, Parameter::DynamicRange) / 100) +
                             0.12f * number(settings, Parameter::WideDRange) +
                             0.06f * number(settings, Parameter::HDR)),
      m_shadowLift(0.25f * number(settings, Parameter::WideDRange) +
                   0.22f * number(settings, Parameter::HDR)),
      m_saturation(m_stockmode.saturation * (1 + number(settings, Parameter::Color) / 90)),
      m_highlightTone(number(settings, Parameter::HighlightTone) / 55),
      m_shadowTone(number(settings, Parameter::ShadowTone) / 55),
      m_varnel(0.16f * strength(settings, Parameter::VarnelEffect)),
      m_varnelBlue(0.28f * strength(settings, Parameter::ColorVarnelBlue)),
      m_monochromeTint(monochromeTint(settings)),
      m_adobeRgb(settings[Parameter::ColorSpace] == QDEV_COLORSPACE_ADOBE_RGB)
{
}

float Look::expose(int channel, float value) const
{
    // Brightening rolls off towards white, as film does, where a plain gain would clip.
    const float gain = m_gains[channel];
    const float light = std::pow(value, kGamma);
    // With gain 2, light 0.5 becomes 1 / 1.25 = 0.8 and 1 stays 1. Above gain 2 the curve passes 1
    // before white, for example 1.15 at gain 4 and light 0.58, so the next line limits it.
    const float exposed = gain * light / (1 + std::max(0.0f, gain - 1) * light * light);
    value = std::pow(std::min(exposed, 1.0f), 1 / kGamma);

    // The lift is 0 at black and white and greatest at a third. The compression below acts mainly
    // on bright values and also lowers white a little, by a tenth of its strength.
    value += m_shadowLift * value * (1 - value) * (1 - value);
    return value - m_highlightCompression * value * value * value * (1.1f - value);
}

Rgb Look::render(Rgb color) const
{
    color = deepen(color);
    float brightness = 0;
    for (int channel = 0; channel < 3; ++channel)
        brightness += m_stockmode.brightness[channel] * color[channel];
    // The red filter has a negative weight for blue, so the sum can fall below 0.
    brightness = std::clamp(brightness, 0.0f, 1.0f);

    // Tints leave black and white as they are.
    const float midtones = 4 * brightness * (1 - brightness);
    for (int channel = 0; channel < 3; ++channel) {
        // Saturation 0 puts the brightness in all three channels, which makes the monochrome modes
        // grey. Above 1 the value can leave the range, and is limited before the tone curve, which
        // expects 0 to 1.
        const float saturated = brightness + (color[channel] - brightness) * m_saturation;
        const float tint = m_stockmode.shadowTint[channel] * (1 - brightness) +
                           m_stockmode.highlightTint[channel] * brightness + m_monochromeTint[channel];
        color[channel] =
            std::clamp(shapeTone(std::clamp(saturated, 0.0f, 1.0f)) + tint * midtones, 0.0f, 1.0f);
    }
    return m_adobeRgb ? toAdobeRgb(color) : color;
}

// The Varnel effects darken strong colours, which makes them look richer.
Rgb Look::deepen(Rgb color) const
{
    const float colorfulness =
        std::max({color[0], color[1], color[2]}) - std::min({color[0], color[1], color[2]});
    const float blueness = std::max(0.0f, color[2] - (color[0] + color[1]) / 2);
    // Greys have no colourfulness and pass unchanged. With `m_varnel` at 0.32, the colour 0.8,
    // 0.2, 0.2 is multiplied by 1 - 0.32 * 0.6 = 0.81.
    const float factor = (1 - m_varnel * colorfulness) * (1 - m_varnelBlue * blueness);
    return {color[0] * factor, color[1] * factor, color[2] * factor};
}

float Look::shapeTone(float value) const
{
    // An S-curve that fixes 0, 0.5 and 1. Contrast 0.35 moves 0.75 up to 0.78 and 0.25 down to
    // 0.22; a negative contrast does the reverse.
    value += m_stockmode.contrast * value * (1 - value) * (2 * value - 1);
    const float rest = 1 - value;
    // The highlight term peaks at 0.75 and the shadow term at 0.25. A positive shadow tone
    // darkens, so raising both settings adds contrast.
    value += m_highlightTone * value * value * value * rest - m_shadowTone * rest * rest * rest * value;
    return m_stockmode.fade + value * (1 - m_stockmode.fade);
}

} // namespace Simulator
