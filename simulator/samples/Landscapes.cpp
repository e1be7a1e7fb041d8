/*
 * Paints outdoor views by calling the shared drawing functions from back to front, since a later
 * call covers an earlier one. Apart from the reef, which shades the whole canvas at once, each
 * scene starts with sky(). Scenes with a lake, sea or canal end with water(), which mirrors what
 * stands above its level by then. Functions that take random numbers share the canvas's generator,
 * so adding or moving such a call changes the random shapes after it as well.
 */
#include "simulator/samples/Plants.h"
#include "simulator/samples/Scenes.h"
#include "simulator/samples/Sky.h"
#include "simulator/samples/Things.h"

namespace Simulator::Samples {

void alpineLake(Canvas& canvas)
{
    // Horizon, trees and water share this level. The eye is only 0.01 up, so ground of height 0 at
    // z = 3 lands at 0.603, where the water covers it.
    constexpr float kShore = 0.6f;
    sky(canvas, kShore, {0x24508C, 0x6890C0, 0xE0B8B0, 0xFFD8A8});
    clouds(canvas, kShore, 0.5f, 0xFFD8C0, 0x8880A8);
    const Color forest = rgb(0x2C4430);
    const Color rock = rgb(0x74645C);
    const Color snow = rgb(0xF8F8FF);
    terrain(canvas, {.horizon = kShore,
                     .eyeHeight = 0.01f,
                     .nearest = 3,
                     .farthest = 11,
                     .height =
                         [](float x, float z) {
                             const float massif = 0.55f + 0.45f * ease(3.5f, 0, std::abs(x - 0.6f));
                             return 3.3f * crags(x * 0.36f + 11.3f, z * 0.36f + 4, 9) * ease(2.8f, 7.5f, z) *
                                    massif;
                         },
                     .ground =
                         [=](float x, float z, float height, float level) {
                             const float line = height + 0.5f * (fractal(x * 4, z * 4, 4) - 0.5f);
                             // Snow needs height and flatness together: flat ground, with a level
                             // of 1, starts to whiten at a line of 0.42, a slope with a level of
                             // 0.5 only at 1.25.
                             return mix(mix(forest, rock, ease(0.25f, 0.5f, line)), snow,
                                        ease(1.25f, 1.4f, line * 0.6f + level));
                         },
                     .sunSlope = 0.35f,
                     .sunlight = 0xFFB480,
                     .skylight = 0x5870A0,
                     .haze = 0xA8A8C8,
                     .visibility = 20});
    mist(canvas, kShore - 0.012f, 0.025f, 0xE0D0D8, 0.55f);
    pines(
        canvas, [](float) { return kShore; }, 650, 0.04f, rgb(0x14282C));
    water(canvas, kShore, 0.012f, 0x0C3448);
}

void dunes(Canvas& canvas)
{
    sky(canvas, 0.36f, {0x3070B0, 0x80B0D0, 0xF4DCC0});
    const Color sand = rgb(0xC88850);
    terrain(canvas, {.horizon = 0.33f,
                     .eyeHeight = 1.0f,
                     .nearest = 0.7f,
                     .farthest = 40,
                     .height =
                         [](float x, float z) {
                             const float wave = x * 0.55f + z * 0.08f +
                                                1.5f * noise(x * 0.35f + 3, z * 0.5f) +
                                                0.16f * std::sin(z * 2.4f);
                             const float phase = wave - std::floor(wave);
                             // Climbs over 0.66 of the wave and drops over the other 0.34, which
                             // gives a dune one long side and one steep one. Both terms reach 1 at
                             // the crest.
                             const float rise = std::min(phase / 0.66f, (1 - phase) / 0.34f);
                             const float ripples = std::sin(x * 120 + z * 70 + 14 * noise(x * 7, z * 7));
                             return rise * rise * (1.6f - 0.6f * rise) *
                                        (0.12f + 0.5f * noise(x * 0.4f, z * 0.4f + 9)) +
                                    0.0011f * ripples * ease(5, 1, z);
                         },
                     .ground = [=](float, float, float, float) { return sand; },
                     .sunSlope = 0.3f,
                     .sunlight = 0xFFD8A8,
                     .skylight = 0x6C5C80,
                     .haze = 0xF0D0B4,
                     .visibility = 15});
}

void mistyRidges(Canvas& canvas)
{
    sky(canvas, 0.45f, {0x7878A8, 0xE8A898, 0xFFD8A0});
    sun(canvas, {1.02, 0.29}, 0.028f, 0xFFB060);
    // Seven ridges from 0 to 1; the limit of 1.01 leaves room for the rounding that the sixths add
    // up.
    for (float nearness = 0; nearness < 1.01f; nearness += 1.0f / 6) {
        const Color color = mix(mix(rgb(0xE8A898), rgb(0x605888), ease(-0.1f, 0.65f, nearness)),
                                rgb(0x101428), ease(0.45f, 1, nearness));
        // Kept in a variable since another rough() would draw a new shape, and the pines would
        // miss their ridge.
        const Outline crest =
            rough(canvas, 0.4f + 0.5f * nearness, 0.07f + 0.08f * nearness, 3 - 1.6f * nearness);
        // True from 0.5 on, thus for the four nearest ridges. The trees go first, so that the
        // ridge covers whatever reaches below its crest.
        if (nearness > 0.4f)
            pines(canvas, crest, 520, 0.075f * nearness * nearness, color);
        ridge(canvas, crest, color, mix(color, rgb(0xF8C8B0), 0.6f * (1 - nearness * nearness)), 0.2f);
    }
    rays(canvas, {1.02, 0.29}, 0xFFB070, 0.22f);
    birds(canvas, {0.48, 0.2}, 7, 0x503850);
}

void greenHills(Canvas& canvas)
{
    sky(canvas, 0.42f, {0x3878C0, 0x90BCE0, 0xF0ECD8});
    clouds(canvas, 0.42f, 0.55f, 0xFFFFFF, 0xA8B4CC);
    const std::array crops = {rgb(0x6C9C30), rgb(0x98B438), rgb(0x4C8430), rgb(0xD8C050), rgb(0x7CA838)};
    terrain(
        canvas,
        {.horizon = 0.38f,
         .eyeHeight = 1.1f,
         .nearest = 0.8f,
         .farthest = 40,
         .height = [](float x,
                      float z) { return fractal(x * 0.55f + 5, z * 0.6f, 2) * (1.1f + z * 0.035f) - 0.2f; },
         .ground =
             [=](float x, float z, float, float) {
                 // One hash for each cell of a slanted grid, with noise bending the borders. The
                 // 50 holds the sums above 0: a cast cuts towards 0 and would merge the cells on
                 // either side of it.
                 const float field = hash(static_cast<int>(x * 0.7f + z * 0.4f + noise(x, z) * 0.4f + 50),
                                          static_cast<int>(z * 0.8f - x * 0.3f + 50));
                 const float furrows = std::sin((x + z * (field - 0.5f)) * 110) * ease(7, 1, z);
                 // 4.99 rather than 5 keeps a field of 1 on the last crop, index 4.
                 return crops[static_cast<std::size_t>(field * 4.99f)] *
                        (0.82f + 0.05f * furrows + 0.3f * fractal(x * 25, z * 25, 4));
             },
         .sunSlope = 0.3f,
         .sunlight = 0xFFE4A8,
         .skylight = 0x607888,
         .haze = 0xC8D8D8,
         .visibility = 15});
    // Offset and size grow by the same factor, so the trees stand in a straight row in
    // perspective. The seventh is 1.26^6, or about four times, as large as the first.
    for (float step = 0; step < 7; ++step) {
        const float nearness = std::pow(1.26f, step);
        cypress(canvas, {0.82f + 0.125f * nearness, 0.6f + 0.082f * nearness}, 0.075f * nearness);
    }
}

void mesas(Canvas& canvas)
{
    sky(canvas, 0.5f, {0x285890, 0x78A8C8, 0xF8D8B0});
    clouds(canvas, 0.5f, 0.35f, 0xFFF0E0, 0xC8A8A8);
    const Color dark = rgb(0x984428);
    const Color pale = rgb(0xE09860);
    const Color scrub = rgb(0x585C30);
    terrain(canvas, {.horizon = 0.47f,
                     .eyeHeight = 0.62f,
                     .nearest = 1,
                     .farthest = 40,
                     .height =
                         [](float x, float z) {
                             const float rock =
                                 fractal(x * 0.6f + 21.5f, z * 0.5f + 3, 8) - 0.25f * ease(4, 1.5f, z);
                             // Two steps in one: a broad slope from 0.44 to 0.66 and, near its
                             // top, a cliff that rises 0.5 between 0.62 and 0.65.
                             return 0.42f * ease(0.44f, 0.66f, rock) + 0.5f * ease(0.62f, 0.65f, rock) +
                                    0.25f * rock - 0.1f;
                         },
                     .ground =
                         [=](float x, float z, float height, float) {
                             const float bushes =
                                 ease(0.66f, 0.72f, fractal(x * 45, z * 45, 2)) * ease(0.15f, 0, height);
                             // The noise runs far faster along the height than along x, so the
                             // colours lie in level bands.
                             return mix(mix(dark, pale, fractal(height * 22, x * 0.6f, 4)), scrub, bushes);
                         },
                     .sunSlope = 0.4f,
                     .sunlight = 0xFFD8A8,
                     .skylight = 0x686488,
                     .haze = 0xD8BCB8,
                     .visibility = 22});
}

void balloons(Canvas& canvas)
{
    sky(canvas, 0.82f, {0x3868A8, 0x88B0D0, 0xF8D8B8, 0xFFC080});
    clouds(canvas, 0.8f, 0.35f, 0xFFF0DC, 0xD8B0B0);
    sun(canvas, {0.08, 0.76}, 0.014f, 0xFFB060);
    for (const float nearness : {0.0f, 0.25f, 0.55f, 1.0f}) {
        const Color color = mix(rgb(0xD0A0A0), rgb(0x38304C), nearness);
        ridge(canvas, rough(canvas, 0.8f + 0.16f * nearness, 0.035f, 5), color,
              mix(color, rgb(0xF8D0B0), 0.5f), 0.1f);
    }
    balloon(canvas, {0.54, 0.7}, 0.018f, 0xD87868, 0xF0D8C0);
    balloon(canvas, {0.3, 0.67}, 0.026f, 0x68A078, 0xF0E0B0);
    balloon(canvas, {0.14, 0.5}, 0.056f, 0x2878B0, 0xF8F0E0);
    balloon(canvas, {0.42, 0.27}, 0.145f, 0xE03828, 0xFFC030);
}

void savanna(Canvas& canvas)
{
    sky(canvas, 0.84f, {0x481830, 0xB03820, 0xF07818, 0xFFB030});
    clouds(canvas, 0.8f, 0.45f, 0xFF9840, 0x702428);
    sun(canvas, {0.52, 0.69}, 0.085f, 0xFF8020);
    ridge(canvas, rough(canvas, 0.8f, 0.03f, 2), rgb(0xA84020), rgb(0xC86020), 0.08f);
    // This tree stands at 0.86, just inside the meadow that starts at 0.85 and is drawn over its
    // foot. The large one comes after the grass and stands before it.
    tree(canvas, {0.2, 0.86}, 0.15f, {0x48180C, 0x48180C, 0x48180C, 0.0012f, 0.4f});
    meadow(canvas, 0.85f, 0x0C0404, 0x48180C);
    tree(canvas, {1.0, 0.9}, 0.66f, {0x140606, 0x140606, 0x200A08, 0.0036f, 0.4f});
    birds(canvas, {0.4, 0.36}, 9, 0x280C0C);
}

void winterValley(Canvas& canvas)
{
    sky(canvas, 0.6f, {0x88A8D0, 0xD0DCEC, 0xFCECE4});
    sun(canvas, {0.34, 0.26}, 0.022f, 0xA09078);
    for (const float nearness : {0.0f, 0.2f, 0.45f, 0.7f, 1.0f}) {
        const Outline slope = rolling(canvas, 0.5f + 0.38f * nearness, 0.055f);
        // Trees get fewer as they get larger: 330 of size 0.04 on the farthest slope, 186 of 0.054
        // on the next, 9 of 0.4 on the nearest.
        pines(canvas, slope, static_cast<int>(mix(330.0f, 9.0f, std::sqrt(nearness))),
              0.04f + 0.36f * nearness * nearness, mix(rgb(0xB0C0D8), rgb(0x142C3C), nearness));
        ridge(canvas, slope, rgb(0xFCF8F8), mix(rgb(0xD8E0F0), rgb(0xA0B8DC), nearness), 0.22f);
    }
    bokeh(canvas, 1300, 0.002f, 0.9f, {0xFFFFFF});
    bokeh(canvas, 110, 0.006f, 0.6f, {0xFFFFFF});
}

void eveningSail(Canvas& canvas)
{
    constexpr float kSea = 0.62f;
    sky(canvas, kSea, {0x203C70, 0x9868A0, 0xF88868, 0xFFC068});
    clouds(canvas, kSea, 0.6f, 0xFFB080, 0x604878);
    sun(canvas, {0.55, 0.54}, 0.034f, 0xFF9838);
    // Up to x = 1 the coast is pushed down to about 0.66, below the sea's level, where the water
    // covers it; from 1.4 on it stands clear at about 0.58. rough() runs once, in the capture, as
    // a call for each x would draw a new shape each time.
    ridge(
        canvas,
        [coast = rough(canvas, 0.58f, 0.03f, 6)](float x) { return coast(x) + 0.08f * ease(1.4f, 1, x); },
        rgb(0x784868), rgb(0xA86070), 0.08f);
    // The boats are placed slightly below the level, so that no gap shows between a hull and its
    // mirror image.
    sailboat(canvas, {0.92, kSea + 0.002}, 0.3f, 0xB86058, 0x201028);
    sailboat(canvas, {0.2, kSea + 0.001}, 0.06f, 0xA86060, 0x583048);
    water(canvas, kSea, 0.07f, 0x142848);
}

void reefFromAbove(Canvas& canvas)
{
    const std::array seaColors = {rgb(0xB8ECD8), rgb(0x30C8C0), rgb(0x0888A8), rgb(0x044478)};
    const Color dry = rgb(0xF4E4C4);
    const Color wet = rgb(0xCCB48C);
    canvas.shade(0, 1, [&](float x, float y, Color) {
        // The shore lies at 0. Without the noise, a canvas 1.5 wide runs from 1 at the top left to
        // -0.5 at the bottom right.
        const float depth = 1.02f - x * 0.72f - y * 0.42f + 0.3f * fractal(x * 1.8f, y * 1.8f + 4, 2) - 0.02f;
        const float swirl = fractal(x * 16, y * 16, 5);
        const float edge = depth + 0.05f * (swirl - 0.5f);
        const Color sand =
            mix(dry, wet, ease(-0.08f, -0.01f, depth)) * (0.92f + 0.12f * fractal(x * 70, y * 70, 3));
        // The blend at the end starts from the same -0.004, so leaving early here shows no seam.
        if (edge < -0.004f)
            return sand;

        Color sea = mix(seaColors[0], seaColors[1], ease(0, 0.22f, depth));
        sea = mix(mix(sea, seaColors[2], ease(0.2f, 0.65f, depth)), seaColors[3], ease(0.55f, 1.15f, depth));
        sea *= 1 - 0.33f * ease(0.56f, 0.66f, fractal(x * 5 + 9, y * 5, 6)) * ease(0.2f, 0.4f, depth);
        const float lace = crags(x * 34 + swirl * 3, y * 34, 3);
        // One line of surf at the shore and a weaker one at 0.13, which the last factor cuts off
        // sharply on its landward side.
        const float surf =
            ease(0.07f, 0, edge) + 0.85f * ease(0.07f, 0, std::abs(edge - 0.13f)) * ease(0.1f, 0.14f, edge);
        const float foam =
            ease(0.75f, 1.25f, lace + surf * 0.9f) + 0.16f * lace * lace * ease(1.2f, 0.2f, depth);
        return mix(sand, mix(sea, Color(1, 1, 1), std::min(foam, 1.0f)), ease(-0.004f, 0.002f, edge));
    });
    for (const auto& [place, color] :
         {std::pair(QPointF(1.3, 0.78), 0xE84838), std::pair(QPointF(1.39, 0.66), 0xF8B828),
          std::pair(QPointF(1.22, 0.92), 0x2880C0)}) {
        canvas.disc(place + QPointF(0.016, 0.012), 0.024, QColor(70, 50, 40, 70));
        flower(canvas, place, 0.026f, {8, 0.42f, 0xFFFFFF, static_cast<QRgb>(color), 0.04f});
    }
}

void canalHouses(Canvas& canvas)
{
    constexpr float kQuay = 0.66f;
    sky(canvas, kQuay, {0x3474C0, 0x98C4E8, 0xF0E8D8});
    clouds(canvas, kQuay, 0.5f, 0xFFFFFF, 0xB8C4D8);
    gabledHouses(canvas, kQuay);
    sailboat(canvas, {0.42, kQuay + 0.002}, 0.24f, 0xFFFFF8, 0x505C6C);
    birds(canvas, {1.1, 0.1}, 5, 0x404858);
    // The mirror reaches up to about 0.66 - 0.34 = 0.32, so the birds at 0.1 leave no image.
    water(canvas, kQuay, 0.03f, 0x103040);
}

} // namespace Simulator::Samples
