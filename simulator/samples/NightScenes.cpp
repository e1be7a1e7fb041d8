/*
 * Paints six night and twilight pictures, one free function for each, on a canvas that the caller
 * supplies. A picture is built from the back forwards, sky first, so a later call covers an
 * earlier one and the order of the lines is part of the picture. Heights are fractions measured
 * downwards, and a line that several layers share, such as a shore, is one constant passed to all
 * that must meet there.
 */
#include "simulator/samples/Plants.h"
#include "simulator/samples/Scenes.h"
#include "simulator/samples/Sky.h"
#include "simulator/samples/Things.h"

namespace Simulator::Samples {
namespace {

// The lambdas outlive this call, so they capture by value. `place` shifts the sampled patch of
// noise, which gives each scene its own peaks. ease() holds the land flat up to z = 2.8 and lets
// it reach full height at 6.5.
Terrain snowyPeaks(float horizon, float place, float height)
{
    const Color rock = rgb(0x384050);
    const Color snow = rgb(0xF0F4FF);
    return {.horizon = horizon,
            .eyeHeight = 0.01f,
            .nearest = 3,
            .farthest = 10,
            .height =
                [=](float x, float z) {
                    return height * crags(x * 0.5f + place, z * 0.5f, 9) * ease(2.8f, 6.5f, z);
                },
            .ground = [=](float, float, float,
                          float level) { return mix(rock, snow, ease(0.55f, 0.72f, level)); },
            .sunSlope = 0.4f,
            .sunlight = 0x508888,
            .skylight = 0x203858,
            .haze = 0x184050,
            .visibility = 16};
}

} // namespace

void northernLights(Canvas& canvas)
{
    constexpr float kShore = 0.7f;
    sky(canvas, kShore, {0x040818, 0x081C38, 0x145058});
    stars(canvas, kShore, 2200);
    aurora(canvas, kShore);
    terrain(canvas, snowyPeaks(kShore, 31, 1.5f));
    water(canvas, kShore, 0.015f, 0x04101C);
}

void cityAtDusk(Canvas& canvas)
{
    constexpr float kQuay = 0.66f;
    sky(canvas, kQuay, {0x101C48, 0x384488, 0xB868A0, 0xFFA870});
    clouds(canvas, kQuay, 0.4f, 0xE890A0, 0x383868);
    towers(canvas, kQuay, 0.36f, 0x584C80, 0.12f);
    towers(canvas, kQuay, 0.52f, 0x202850, 0.33f);
    mist(canvas, kQuay, 0.07f, 0xF09868, 0.3f);
    towers(canvas, kQuay, 0.17f, 0x10142C, 0.45f);
    for (float x = 0.01f; x < canvas.width(); x += 0.03f)
        canvas.disc({x, kQuay - 0.008}, 0.0028, QColor(0xFFE0A0));
    water(canvas, kQuay, 0.035f, 0x080C24);
}

void lighthouseBeam(Canvas& canvas)
{
    constexpr float kSea = 0.72f;
    sky(canvas, kSea, {0x0C1C44, 0x28508C, 0x8890B8, 0xF8B890});
    stars(canvas, 0.35f, 250);
    clouds(canvas, kSea, 0.45f, 0xC8A0B0, 0x283460);
    water(canvas, kSea, 0.06f, 0x0C1C38);
    lighthouse(canvas, {1.1, 0.64}, 0.44f);
    // y grows downwards, so the added 0.45 sinks the rocks towards the left. The farthest ridge is
    // unsunk from x = 1.05 and fully sunk by x = 0.45; for the nearest, both points lie 0.22
    // further left, at 0.83 and 0.23.
    for (const float nearness : {0.0f, 0.5f, 1.0f}) {
        const Outline rocks = rough(canvas, 0.63f + 0.13f * nearness, 0.035f, 9);
        const Color color = mix(rgb(0x282844), rgb(0x0A0C18), nearness);
        ridge(
            canvas, [&](float x) { return rocks(x) + 0.45f * ease(1.05f, 0.45f, x + 0.22f * nearness); },
            color, color * 0.6f, 0.3f);
    }
}

void campUnderStars(Canvas& canvas)
{
    sky(canvas, 0.85f, {0x04061C, 0x101840, 0x483860});
    milkyWay(canvas);
    stars(canvas, 0.85f, 9000);
    ridge(canvas, rough(canvas, 0.76f, 0.09f, 2.5f), rgb(0x14162C), rgb(0x242444), 0.2f);
    // pines() sets each foot below this outline, so the ridge over the same outline is painted
    // after the trees to cover their feet.
    const Outline ground = rolling(canvas, 0.88f, 0.012f);
    pines(canvas, ground, 70, 0.2f, rgb(0x04060C));
    ridge(canvas, ground, rgb(0x06080C), rgb(0x020304), 0.1f);
    tent(canvas, {0.98, 0.93}, 0.075f);
}

void moonrise(Canvas& canvas)
{
    sky(canvas, 0.75f, {0x141C48, 0x404888, 0xC890A8});
    stars(canvas, 0.4f, 260);
    moon(canvas, {0.38, 0.33}, 0.125f, 0xFFF0D4);
    Terrain peaks = snowyPeaks(0.9f, 57.2f, 3.3f);
    peaks.sunlight = 0xD08890;
    peaks.skylight = 0x3C4880;
    peaks.haze = 0x686098;
    terrain(canvas, peaks);
    mist(canvas, 0.9f, 0.06f, 0x8880B0, 0.8f);
    const Outline ground = rolling(canvas, 0.96f, 0.02f);
    pines(canvas, ground, 90, 0.13f, rgb(0x0C1028));
    ridge(canvas, ground, rgb(0x0C1028), rgb(0x080A18), 0.1f);
}

void streetLights(Canvas& canvas)
{
    sky(canvas, 1, {0x040C1C, 0x102038, 0x281420});
    bokeh(canvas, 30, 0.22f, 0.3f, {0xE05820, 0x1070B0, 0xB02058});
    // Softens only what is painted so far: the 30 large lights blur, and the smaller ones added
    // afterwards keep their edges.
    canvas.blur(0.08f);
    bokeh(canvas, 55, 0.085f, 0.5f, {0xFFA030, 0xFF5038, 0x28B0D8, 0xFFC860});
    bokeh(canvas, 50, 0.042f, 0.7f, {0xFFD890, 0xFF9030, 0x70E0D0});
}

} // namespace Simulator::Samples
