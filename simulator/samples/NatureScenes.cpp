/*
 * Paints fields, woods and close-ups of flowers, layer by layer from the sky forward. Where rays()
 * and glow() are used they come last, so that their light lies over everything. blur() softens all
 * that is drawn by then, so its place among the calls decides what is out of focus:
 * autumnBirches(), daisy() and blossom() put their background before it and their subject after
 * it.
 */
#include "simulator/samples/Plants.h"
#include "simulator/samples/Scenes.h"
#include "simulator/samples/Sky.h"

namespace Simulator::Samples {

void lavenderField(Canvas& canvas)
{
    constexpr float kHorizon = 0.48f;
    sky(canvas, kHorizon, {0x5868A8, 0xD098B0, 0xFFCC90});
    clouds(canvas, kHorizon, 0.45f, 0xFFD0B0, 0x9078A8);
    sun(canvas, {0.45, 0.39}, 0.022f, 0xFFA850);
    ridge(canvas, rough(canvas, 0.44f, 0.035f, 2.5f), rgb(0xA07098), rgb(0xD898A0), 0.08f);
    // Placed 0.005 below the horizon, so that the rows drawn next cover the foot.
    tree(canvas, {1.12, kHorizon + 0.005}, 0.2f, {0x281820, 0x202028, 0x686038, 0.003f, 0.9f});
    lavenderRows(canvas, kHorizon);
    glow(canvas, {0.45, 0.41}, 0.16f, 0xFF9858, 0.3f);
}

void poppyField(Canvas& canvas)
{
    constexpr float kHorizon = 0.46f;
    sky(canvas, kHorizon, {0x2C70C8, 0x80B8E8, 0xE0ECF0});
    clouds(canvas, kHorizon, 0.55f, 0xFFFFFF, 0xA8B8D4);
    ridge(canvas, rough(canvas, 0.41f, 0.04f, 2), rgb(0x88A8C0), rgb(0xB8D0D0), 0.1f);
    // The crest stays between 0.431 and 0.459, above the horizon at 0.46, so the hill shows along
    // the whole meadow.
    ridge(canvas, rolling(canvas, 0.445f, 0.014f), rgb(0x689058), rgb(0x98B068), 0.05f);
    tree(canvas, {0.36, kHorizon + 0.005}, 0.24f, {0x382818, 0x183818, 0x80A838, 0.0036f, 0.9f});
    meadow(canvas, kHorizon, 0x1C4014, 0xA8C050, 0xE82818, 0.3f);
}

void wheatAfterRain(Canvas& canvas)
{
    constexpr float kHorizon = 0.68f;
    sky(canvas, kHorizon, {0x242C40, 0x445470, 0x8C98A4});
    clouds(canvas, kHorizon, 0.85f, 0x98A0B0, 0x242C40);
    // Drawn before the hills and the wheat, which hide its lower end.
    rainbow(canvas, {0.62, 0.92}, 0.7f);
    ridge(canvas, rolling(canvas, 0.665f, 0.012f), rgb(0x405858), rgb(0x607050), 0.04f);
    tree(canvas, {0.5, kHorizon + 0.005}, 0.26f, {0x302010, 0x203410, 0xA8B038, 0.0038f, 0.85f});
    meadow(canvas, kHorizon, 0x785010, 0xFFD868);
}

void forestLight(Canvas& canvas)
{
    const Color air = rgb(0xC8D890);
    sky(canvas, 0.8f, {0xE8F0B0, 0xB0CC88, 0x80A878});
    for (const float nearness : {0.15f, 0.35f, 0.6f, 1.0f}) {
        const float foot = 0.76f + 0.17f * nearness;
        const Color dark = mix(air, rgb(0x0C1810), std::sqrt(nearness));
        // Gives 11, 8, 6 and 3 trunks from far to near. They stand 0.02 below the ridge's level,
        // more than its height of 0.012, so the ridge drawn after them hides their ends.
        trunks(canvas, static_cast<int>(mix(17.0f, 3.0f, std::sqrt(nearness))), foot + 0.02f,
               0.004f + 0.05f * nearness, mix(air, rgb(0x686030), nearness), dark);
        foliage(canvas, -0.03f, 0.6f - 0.35f * nearness, 120, 0.003f + 0.005f * nearness, dark,
                mix(air, rgb(0x88B828), nearness));
        const Color moss = mix(air, rgb(0x1C3410), std::sqrt(nearness));
        ridge(canvas, rough(canvas, foot, 0.012f, 9), moss, dark, 0.12f);
        foliage(canvas, foot, foot + 0.12f, 130, 0.002f + 0.004f * nearness, dark,
                mix(air, rgb(0x689828), nearness));
    }
    rays(canvas, {0.14, 0.08}, 0xFFF0B0, 0.75f);
    glow(canvas, {0.14, 0.08}, 0.08f, 0xFFF8D0);
}

void autumnBirches(Canvas& canvas)
{
    sky(canvas, 0.8f, {0xF8D070, 0xE8A040, 0xA86828});
    foliage(canvas, 0, 1.4f, 600, 0.012f, rgb(0x884010), rgb(0xFFD860));
    trunks(canvas, 26, 0.86f, 0.013f, rgb(0xF8E4B8), rgb(0xB88850), true);
    canvas.blur(0.005f);
    foliage(canvas, -0.03f, 0.7f, 420, 0.006f, rgb(0xC86810), rgb(0xFFD848));
    meadow(canvas, 0.84f, 0x482008, 0xE89828);
    // A foot at 1.04 is below the picture, so the near trunks run out of it.
    trunks(canvas, 8, 1.04f, 0.052f, rgb(0xFFFAEC), rgb(0x9C8C7C), true);
    foliage(canvas, -0.05f, 0.42f, 150, 0.011f, rgb(0xD06008), rgb(0xFFD030));
    glow(canvas, {0.3, 0.2}, 0.2f, 0xFFD890, 0.35f);
}

void daisy(Canvas& canvas)
{
    const Flower kind{21, 0.105f, 0xC01858, 0xFFA8C0, 0.24f};
    sky(canvas, 1, {0x487030, 0x1C4428, 0x0C2018});
    bokeh(canvas, 30, 0.2f, 0.35f, {0x88B038, 0x387850});
    flower(canvas, {0.24, 0.72}, 0.19f, kind);
    flower(canvas, {0.42, 0.2}, 0.12f, kind);
    canvas.blur(0.035f);
    bokeh(canvas, 36, 0.05f, 0.28f, {0xF0F0A0, 0xB8E080});
    canvas.stroke({0.96, 0.5}, {0.94, 0.85}, {1.02, 1.05}, 0.026, QColor(0x3C6C24));
    // A highlight: the same curve moved 0.007 to the left, still inside the stem, which reaches
    // 0.013 to each side.
    canvas.stroke({0.953, 0.5}, {0.933, 0.85}, {1.013, 1.05}, 0.007, QColor(0x70A040));
    flower(canvas, {0.96, 0.46}, 0.37f, kind);
}

void blossom(Canvas& canvas)
{
    const Flower kind{5, 0.42f, 0xE86890, 0xFFF4F6, 0.15f};
    const auto bough = [&](QPointF from, QPointF through, QPointF to, float size, int flowers) {
        canvas.stroke(from, through, to, size * 0.28f, QColor(0x402824));
        for (int index = 0; index < flowers; ++index) {
            const float share = canvas.random(0.15f, 1);
            // The point at this share of the curve that stroke() draws, so that each twig starts
            // on the bough. At 0.5 it is a quarter of from, half of through and a quarter of to.
            const QPointF onBough = mix(mix(from, through, share), mix(through, to, share), share);
            // Braces evaluate the two random numbers from left to right. Parentheses would leave
            // the order open, and one seed could give two pictures.
            const QPointF place =
                onBough + QPointF{canvas.random(-1.5f, 1.5f), canvas.random(-1.5f, 1.5f)} * size;
            // The twig goes first, so that the flower covers its end.
            canvas.stroke(onBough, (onBough + place) / 2, place, size * 0.07f, QColor(0x584028));
            flower(canvas, place, size * canvas.random(0.7f, 1.1f), kind);
        }
    };
    sky(canvas, 1, {0x4890D8, 0x90C4EC, 0xE0DCF0});
    bough({0.7, 0.3}, {0.4, 0.25}, {0.1, 0.05}, 0.04f, 26);
    bough({0.7, 1.0}, {0.55, 0.85}, {0.2, 0.88}, 0.045f, 26);
    canvas.blur(0.022f);
    bokeh(canvas, 24, 0.035f, 0.3f, {0xFFE0EC});
    bough({0.2, 0.63}, {0.4, 0.7}, {0.56, 0.62}, 0.046f, 8);
    bough({-0.04, 0.8}, {0.3, 0.62}, {0.46, 0.26}, 0.056f, 17);
}

} // namespace Simulator::Samples
