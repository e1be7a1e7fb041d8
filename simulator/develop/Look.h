#pragma once

#include "simulator/develop/Settings.h"
#include "simulator/develop/Stockmodes.h"

namespace Simulator {

/// What the settings do to a single colour. Values are gamma-encoded and run from 0 to 1. It is too slow to
/// ask for each pixel: ColorTable samples it.
class Look {
public:
    explicit Look(const Settings& settings);

    /// The first step, which treats each channel by itself: exposure, white balance and the tonal range.
    float expose(int channel, float value) const;

    /// The second step: Stockmode, colour, tones and colour space.
    Rgb render(Rgb color) const;

private:
    Rgb deepen(Rgb color) const;
    float shapeTone(float value) const;

    Stockmode m_stockmode;
    Rgb m_gains;
    float m_highlightCompression;
    float m_shadowLift;
    float m_saturation;
    float m_highlightTone;
    float m_shadowTone;
    float m_varnel;
    float m_varnelBlue;
    Rgb m_monochromeTint;
    bool m_adobeRgb;
};

} // namespace Simulator
