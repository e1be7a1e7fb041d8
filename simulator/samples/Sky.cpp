/*
 * Paints light and weather on a canvas one unit high and canvas.width() wide, with y growing
 * downwards. Most effects work out each pixel through canvas.shade from the colour already there,
 * so the order of calls shows in the picture: sky covers everything and comes first, and the rest
 * build on it. Random numbers are drawn outside the pixel functions, which only read what they
 * capture. glow also serves sun and moon.
 */
#include "simulator/samples/Sky.h"

namespace Simulator::Samples {
namespace {

// Leaves the root out, since the falloffs need the square; callers that need a true distance take
// the root themselves.
float squaredDistance(QPointF centre, float x, float y)
{
    const float across = x - static_cast<float>(centre.x());
    const float down = y - static_cast<float>(centre.y());
    return across * across + down * down;
}

// 1 at zero, 0.37 at 1 and 0.002 at 2.5, on either side, so what a caller divides by is the
// half-width of its band.
float bell(float value)
{
    return std::exp(-value * value);
}

} // namespace

void sky(Canvas& canvas, float horizon, std::initializer_list<QRgb> colors)
{
    canvas.fill(QRectF(0, 0, canvas.width(), 1), gradient({0, 0}, {0, horizon}, colors));
    canvas.blur(0.03f);
}

void glow(Canvas& canvas, QPointF centre, float radius, QRgb color, float strength)
{
    // Full strength at the centre, half at one radius and a tenth at three. It never reaches zero,
    // so the whole picture is shaded. The radius must not be 0.
    const Color light = rgb(color) * strength;
    canvas.shade(0, 1, [&](float x, float y, Color under) {
        return lighten(under, light / (1 + squaredDistance(centre, x, y) / (radius * radius)));
    });
}

void sun(Canvas& canvas, QPointF centre, float radius, QRgb halo)
{
    canvas.disc(centre, radius, QColor(0xFFF8E0));
    glow(canvas, centre, 0.1f + radius, halo, 0.9f);
    glow(canvas, centre, radius * 1.2f, 0xFFF0C0);
}

void moon(Canvas& canvas, QPointF centre, float radius, QRgb color)
{
    // The glow goes first, so that the disc painted below covers its brightest part.
    glow(canvas, centre, radius * 1.3f, color, 0.35f);
    const Color surface = rgb(color);
    const auto middle = static_cast<float>(centre.y());
    canvas.shade(middle - radius, middle + radius, [&](float x, float y, Color under) {
        const float outward = std::sqrt(squaredDistance(centre, x, y)) / radius;
        if (outward > 1)
            return under;
        // The pattern is read at the pixel's place in the picture, not relative to the centre, so
        // a moon that is moved shows other seas.
        const float seas = ease(0.47f, 0.62f, fractal(x / radius * 1.7f, y / radius * 1.7f, 6));
        const float craters = fractal(x / radius * 14, y / radius * 14, 3);
        return mix(under, surface * (1.06f - 0.2f * seas - 0.1f * craters), ease(1, 0.985f, outward));
    });
}

void clouds(Canvas& canvas, float horizon, float cover, QRgb lit, QRgb shaded)
{
    // Drawn once, before shading, so that all pixels read the same field of clouds.
    const float offset = canvas.random(0, 100);
    const float middle = canvas.width() / 2;
    const Color bright = rgb(lit);
    const Color dark = rgb(shaded);
    canvas.shade(0, horizon, [&](float x, float y, Color under) {
        // Perspective: the factor grows from 1.3 at the top to 6.25 at a horizon of 0.6, which
        // makes clouds smaller and closer together there. The 0.16 keeps the divisor above zero.
        const float distance = 1 / (horizon - y + 0.16f);
        const float across = (x - middle) * distance * 1.3f + offset;
        const float away = distance * 2.1f;
        // A cover of 0 gives 0.72 and a cover of 1 gives 0.32; where the density is lower, the sky
        // stays as it was.
        const float threshold = 0.72f - 0.4f * cover;
        const float density = fractal(across, away, 7);
        if (density < threshold)
            return under;
        // Compares the density with that at a point a little to the side: where that one is
        // denser, this pixel lies in its shade. Thick cloud is darkened as well.
        const float shadow = ease(-0.1f, 0.12f, fractal(across + 0.05f, away - 0.16f, 4) - density) * 0.6f +
                             ease(threshold, threshold + 0.3f, density) * 0.4f;
        const float opacity = ease(threshold, threshold + 0.17f, density) * ease(0, 0.16f, horizon - y);
        return mix(under, mix(bright, dark, shadow), opacity * 0.95f);
    });
}

void mist(Canvas& canvas, float level, float depth, QRgb color, float density)
{
    const Color vapour = rgb(color);
    canvas.shade(level - 2.5f * depth, level + 2.5f * depth, [&](float x, float y, Color under) {
        // The level shifts the pattern, so that layers at different heights get different wisps.
        // The wisps can lift the density above 1, hence the limit below.
        const float wisps = 0.3f + 1.4f * fractal(x * 2.5f + level * 40, y * 14, 4);
        return mix(under, vapour, std::min(1.0f, density * wisps * bell((y - level) / depth)));
    });
}

void rays(Canvas& canvas, QPointF source, QRgb color, float strength)
{
    const Color light = rgb(color) * strength;
    canvas.shade(0, 1, [&](float x, float y, Color under) {
        // With x before y, angle 0 points straight down from the source. The noise depends on the
        // angle alone, so a beam keeps its shape along its whole length.
        const float angle =
            std::atan2(x - static_cast<float>(source.x()), y - static_cast<float>(source.y()));
        const float beam =
            ease(0.35f, 0.8f, fractal(angle * 11, 0.5f, 3)) * ease(2.2f, 0.8f, std::abs(angle));
        return lighten(under, light * beam / (1 + 4 * squaredDistance(source, x, y)));
    });
}

void stars(Canvas& canvas, float horizon, int count)
{
    for (int star = 0; star < count; ++star) {
        // Braces fix the order of the two draws, x before y; parentheses would leave it to the
        // compiler.
        const QPointF place{canvas.random(0, canvas.width()), canvas.random(0, horizon)};
        // The seventh power makes most stars faint: a draw of 0.5 gives 0.008, and one of 0.9
        // gives 0.48.
        const float brightness = std::pow(canvas.random(), 7.0f);
        const Color color = mix(rgb(0xBCD4FF), rgb(0xFFE8C8), canvas.random());
        canvas.disc(place, 0.0005 + 0.0012 * brightness, paint(color, 0.35f + brightness));
    }
}

void milkyWay(Canvas& canvas)
{
    const Color outer = rgb(0x5A5AA8);
    const Color core = rgb(0xF0C0A8);
    canvas.shade(0, 1, [&](float x, float y, Color under) {
        // The distance from the slanting line x + 0.85y = 1.25, with its sign; 0.76 is about 1 /
        // sqrt(1 + 0.85 * 0.85).
        const float aside = (x + 0.85f * y - 1.25f) * 0.76f;
        const float cloud = fractal(x * 7, y * 7, 7);
        const float dust = ease(0.42f, 0.66f, fractal(x * 9 + 20, y * 9, 6)) * bell((aside - 0.01f) / 0.06f);
        const Color light =
            outer * bell(aside / 0.26f) * cloud + core * bell(aside / 0.1f) * cloud * (0.35f + y);
        return lighten(under, light * (1 - 0.85f * dust));
    });
}

void aurora(Canvas& canvas, float horizon)
{
    const Color green = rgb(0x38FF9C);
    const Color violet = rgb(0x9040D8);
    for (const float curtain : {0.0f, 1.0f, 2.0f}) {
        canvas.shade(0, horizon, [&](float x, float y, Color under) {
            // Leans the streaks together towards the top, around the upright one at x = 0.9.
            const float along = x + (x - 0.9f) * (0.5f - y) * 0.5f;
            const float hem = 0.27f + 0.1f * curtain +
                              0.1f * std::sin(along * (2.6f + curtain) + 2.3f * curtain) +
                              0.07f * noise(along * 6, curtain * 5) - 0.06f * x;
            const float above = hem - y;
            const float reach = 0.04f + 0.17f * fractal(along * 24, curtain * 9, 3);
            // Sharp at the hem and fading slowly upwards. Without the max, the exponential would
            // grow past 1 below the hem.
            const float light = ease(-0.035f, 0.02f, above) * std::exp(-std::max(0.0f, above) / reach) *
                                (0.2f + 0.8f * noise(along * 2.2f + 4, curtain * 3));
            return lighten(under, mix(green, violet, ease(0.04f, 0.26f, above)) * light);
        });
    }
}

void rainbow(Canvas& canvas, QPointF centre, float radius)
{
    canvas.shade(0, 1, [&](float x, float y, Color under) {
        // Counts in widths of 0.013, positive outside the bow: red peaks at 0.9, green at 0 and
        // blue at -1.2.
        const float band = (std::sqrt(squaredDistance(centre, x, y)) - radius) / 0.013f;
        const Color spectrum(bell(band - 0.9f) + 0.35f * bell(band + 1.8f), 0.8f * bell(band),
                             bell(band + 1.2f));
        const float inside = 0.13f * ease(0, -2, band) * ease(-30, 0, band);
        return lighten(under, (spectrum * 0.6f + Color(inside, inside, inside)) * ease(-0.1f, 0.6f, y));
    });
}

void bokeh(Canvas& canvas, int count, float radius, float opacity, std::initializer_list<QRgb> colors)
{
    canvas.painter().setCompositionMode(QPainter::CompositionMode_Screen);
    for (int index = 0; index < count; ++index) {
        // The sum of two draws gathers the spots around mid-height, with a few beyond the edges.
        const QPointF centre{canvas.random(0, canvas.width()),
                             (canvas.random() + canvas.random()) / 1.5 - 0.17};
        const float size = radius * canvas.random(0.55f, 1.15f);
        // Takes the colours in turn, so the list must not be empty when count is above 0.
        const Color color = rgb(colors.begin()[index % colors.size()]);
        const float strength = opacity * canvas.random(0.25f, 1);
        QRadialGradient light(centre, size);
        light.setStops(
            {{0, paint(color, strength * 0.8f)}, {0.9, paint(color, strength)}, {1, paint(color, 0)}});
        canvas.disc(centre, size, light);
    }
    // The mode belongs to the shared painter; left on Screen, it would change whatever is drawn
    // next.
    canvas.painter().setCompositionMode(QPainter::CompositionMode_SourceOver);
}

} // namespace Simulator::Samples
