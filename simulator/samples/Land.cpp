/*
 * Renders ground in perspective, ridges as silhouettes and water as a mirror, all over what the
 * canvas already holds. terrain() walks away from the viewer and lets each Column hide farther
 * ground behind nearer. ridge() takes an Outline, which rough() and rolling() make from one random
 * number each. water() reads the rows above its level, so it has to follow everything it should
 * mirror.
 */
#include "simulator/samples/Land.h"

#include <utility>

namespace Simulator::Samples {
namespace {

/// One column of pixels, filled from the bottom up as ever more distant ground rises into view.
class Column {
public:
    Column(Canvas& canvas, int index)
        : m_canvas(&canvas), m_index(index), m_top(static_cast<float>(canvas.size().height))
    {
    }

    float top() const { return m_top; }

    // Writes a pixel only once it is covered in full, and keeps its colour so far in m_partial.
    // From 10 to 8.4, row 9 is set and 0.6 of row 8 is held; a later rise to 7.5 adds the other
    // 0.4 and sets it. Ground no higher than m_top changes nothing.
    void raise(float newTop, Color color)
    {
        newTop = std::max(newTop, 0.0f);
        while (m_top > newTop) {
            const float row = std::ceil(m_top) - 1;
            const float reached = std::max(newTop, row);
            m_partial += color * (m_top - reached);
            m_top = reached;
            if (reached == row)
                m_canvas->set(m_index, static_cast<int>(row), std::exchange(m_partial, Color()));
        }
    }

    /// The topmost pixel is part ground and part sky.
    void finish()
    {
        const float row = std::floor(m_top);
        if (row != m_top)
            raise(row, m_canvas->at(m_index, static_cast<int>(row)));
    }

private:
    Canvas* m_canvas;
    int m_index;
    float m_top;
    Color m_partial;
};

} // namespace

// Slice by slice from front to back. With the sun at the side, a shadow falls along its own slice.
void terrain(Canvas& canvas, const Terrain& land)
{
    const int width = canvas.size().width;
    const int slices = canvas.size().height;
    const int middle = width / 2; // A whole column, so that one column stands straight ahead.
    // Equal ratios put the slices close together near the viewer: 0.8 to 40 in 800 steps grows z
    // by about 0.5 percent each.
    const float growth = std::pow(land.farthest / land.nearest, 1.0f / static_cast<float>(slices));
    const QVector3D toSun = QVector3D(-1, land.sunSlope + 0.15f, -0.25f).normalized();
    const Color sunlight = rgb(land.sunlight) * 1.5f;
    const Color skylight = rgb(land.skylight);
    const Color haze = rgb(land.haze);

    std::vector<Column> columns;
    for (int index = 0; index < width; ++index)
        columns.emplace_back(canvas, index);
    std::vector<float> heights(width + 1);
    std::vector<float> heightsBefore(width + 1);

    float z = land.nearest;
    for (int slice = 0; slice <= slices; ++slice, z *= growth) {
        const float spacing = canvas.pixel() * z;
        const auto placeOf = [&](int index) { return static_cast<float>(index - middle) * spacing; };
        std::swap(heights, heightsBefore);
        for (int index = 0; index <= width; ++index)
            heights[index] = land.height(placeOf(index), z);
        // The first slice only gives the second one heights to take its slopes from.
        if (slice == 0)
            continue;

        const float hazeShare = 1 - std::exp(-(z - land.nearest) / land.visibility);
        float shadowHeight = heights[0];
        for (int index = 0; index < width; ++index) {
            const float x = placeOf(index);
            const float height = heights[index];
            // The shadow sinks to the right by the sun's slope until higher ground takes over.
            // This comes before the test for hidden ground, which still casts a shadow.
            shadowHeight = std::max(shadowHeight - land.sunSlope * spacing, height);
            // Ground at eye height lands on the horizon. With a horizon of 0.38, ground 1 below
            // the eye at z = 2 lands at 0.88, here turned into pixels.
            const float top = (land.horizon + (land.eyeHeight - height) / z) / canvas.pixel();
            if (top >= columns[index].top())
                continue;

            const float slopeAcross = (heights[index + 1] - height) / spacing;
            // The same column lay at x / growth one slice before, so the part of the rise that
            // comes from moving sideways is taken off.
            const float slopeAway = (height - heightsBefore[index]) / (z - z / growth) - slopeAcross * x / z;
            const QVector3D normal = QVector3D(-slopeAcross, 1, -slopeAway).normalized();
            const float sunShare = std::max(0.0f, QVector3D::dotProduct(normal, toSun)) *
                                   ease(0.006f * z, 0, shadowHeight - height);
            const Color light = sunlight * sunShare + skylight * (0.45f + 0.55f * normal.y());
            columns[index].raise(top, mix(land.ground(x, z, height, normal.y()) * light, haze, hazeShare));
        }
    }
    for (Column& column : columns)
        column.finish();
}

Outline rough(Canvas& canvas, float level, float height, float frequency)
{
    // Drawn once, outside the lambda, so that each x belongs to the same outline.
    const float place = canvas.random(0, 100);
    return [=](float x) { return level - 2 * height * (fractal(x * frequency, place, 8) - 0.5f); };
}

Outline rolling(Canvas& canvas, float level, float height)
{
    const float phase = canvas.random(0, 100);
    // The weights add up to 1, so the crest stays within height of level.
    return [=](float x) {
        return level + height * (0.7f * std::sin(x * 2.3f + phase) + 0.3f * std::sin(x * 5.1f + 2 * phase));
    };
}

void ridge(Canvas& canvas, const Outline& outline, Color crest, Color foot, float depth)
{
    const int width = canvas.size().width;
    const int height = canvas.size().height;
    std::vector<float> tops(width);
    for (int column = 0; column < width; ++column)
        tops[column] = outline(static_cast<float>(column) * canvas.pixel());
    const float highest = *std::min_element(tops.begin(), tops.end());

    canvas.shade(highest, 1, [&](float x, float y, Color under) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): x is never negative, and std::lround costs a call.
        const float top = tops[static_cast<int>(x * static_cast<float>(height) + 0.5f)];
        if (y <= top)
            return under;
        // The fade starts halfway between this column's crest and the highest one: for 0.8 and
        // 0.7, at 0.75.
        const Color color = mix(crest, foot, ease(0, depth, y - (top + highest) / 2));
        return mix(under, color, std::min(1.0f, (y - top) / canvas.pixel()));
    });
}

void water(Canvas& canvas, float level, float waves, QRgb deep)
{
    const int lastColumn = canvas.size().width - 1;
    // The last row above the water. Sampling stops there, since the rows below are being
    // overwritten.
    const int lastRow = static_cast<int>(level / canvas.pixel()) - 1;
    const float middle = canvas.width() / 2;
    const Color body = rgb(deep);
    canvas.shade(level, 1, [&](float x, float y, Color) {
        const float below = y - level;
        const float distance = 1 / (below + 0.06f);
        const float swell = fractal((x - middle) * distance * 3.5f, distance * 22, 4) - 0.5f;
        const float reach = waves * (0.15f + 3 * below);
        const int column =
            std::clamp(static_cast<int>((x + swell * reach * 0.6f) / canvas.pixel()), 0, lastColumn);

        // Each wave has slopes that mirror higher and lower things.
        Color mirrored;
        for (const float spread : {-0.12f, -0.04f, 0.04f, 0.12f}) {
            // Still water at 0.7 under a level of 0.6 mirrors 0.5.
            const float source = level - below + (swell * 2 + spread) * reach;
            mirrored +=
                canvas.at(column, std::clamp(static_cast<int>(source / canvas.pixel()), 0, lastRow)) / 4;
        }
        return mix(mirrored, body, std::clamp(0.16f + 0.9f * below + swell * waves * 9, 0.0f, 1.0f));
    });
}

} // namespace Simulator::Samples
