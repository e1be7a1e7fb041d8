/*
 * Draws trees, leaves, grass and flowers out of many small shapes, each varied by the canvas's
 * random numbers. The public functions scatter places and sizes and leave the shapes to the
 * helpers: tree() starts the recursive branch(), which ends in leafClump(), foliage() uses the
 * same clumps without branches, and flower() turns the painter for each petal(). Fields of blades
 * or sprigs are painted from the horizon to the front, so that near ones cover far ones. Functions
 * that move the painter save it first and restore it afterwards.
 */
#include "simulator/samples/Plants.h"

#include <numbers>

namespace Simulator::Samples {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

// An offset for an angle in radians, where 0 points straight up and angles grow clockwise, since y
// grows downwards: a quarter turn gives (length, 0).
QPointF polar(float angle, float length)
{
    return {std::sin(angle) * length, -std::cos(angle) * length};
}

void leafClump(Canvas& canvas, QPointF centre, float radius, float flatness, float leafSize, Color shaded,
               Color lit)
{
    const float tone = canvas.random(-0.25f, 0.25f);
    for (int leaf = 0; leaf < 45; ++leaf) {
        const float angle = canvas.random(0, kFullTurn);
        // The square root spreads the leaves evenly over the disc; a plain random length would
        // crowd them at the centre.
        const QPointF offset = polar(angle, std::sqrt(canvas.random()));
        // Light falls from the upper left: before the tone is added, the top of the clump has 0.8
        // and the bottom 0.2. The tone, one for the whole clump, can push the sum just past 0 or
        // 1, hence the clamp below.
        const auto light = static_cast<float>(0.5 - 0.3 * offset.y() - 0.15 * offset.x()) + tone;
        const QPointF place = centre + QPointF(offset.x(), offset.y() * flatness) * radius;
        const QPointF along = polar(canvas.random(0, kFullTurn), leafSize);
        const QPointF across(along.y() * 0.6, -along.x() * 0.6);
        canvas.polygon({{place + along, place + across, place - along, place - across}},
                       paint(mix(shaded, lit, std::clamp(light, 0.0f, 1.0f))));
    }
}

// Draws one limb, then two shorter ones from its end, until `forks` runs out. The 8 forks that
// tree() asks for make 511 limbs; the last two generations, 128 and 256 limbs, each end in a clump
// of leaves. The work doubles with each further fork.
void branch(Canvas& canvas, QPointF from, float angle, float length, int forks, const Tree& kind)
{
    QPointF reach = polar(angle, length);
    // Flattens the crown but not the trunk: limbs keep their full rise while long and take on the
    // whole flatness when short. With a leaf size of 0.004, the change runs from a length of 0.229
    // down to 0.088.
    reach.ry() *= mix(1.0f, kind.flatness, ease(0.26f, 0.1f, length / (kind.leafSize * 220)));
    const QPointF to = from + reach;
    canvas.stroke(from, from + reach / 2 + polar(canvas.random(0, kFullTurn), length * 0.13f), to,
                  length * (0.02f + 0.019f * static_cast<float>(forks)), QColor(kind.bark));
    if (forks <= 1)
        leafClump(canvas, to, length, kind.flatness, kind.leafSize, rgb(kind.shadedLeaves),
                  rgb(kind.litLeaves));
    if (forks == 0)
        return;
    for (const float side : {-1.0f, 1.0f}) {
        // The factor 0.85 bends each limb back towards the vertical, so that repeated turns to one
        // side don't curl the crown downwards too soon.
        const float turned = angle * 0.85f + side * canvas.random(0.25f, 0.7f);
        branch(canvas, to, turned, length * canvas.random(0.66f, 0.84f), forks - 1, kind);
    }
}

// Draws in the painter's own frame, with the root at the origin and the tip straight up, so the
// caller has to turn the painter first. The dark copy, shifted sideways, goes down before the
// petal and shows only as a shadow along one edge.
void petal(Canvas& canvas, float length, const Flower& kind, float brightness)
{
    const double half = length * kind.petalWidth;
    QPainterPath outline({0, 0});
    outline.cubicTo(half * 0.7, -length * 0.3, half * 1.5, -length * 0.96, 0, -length);
    outline.cubicTo(-half * 1.5, -length * 0.96, -half * 0.7, -length * 0.3, 0, 0);

    canvas.fill(outline.translated(half * 0.14, 0), paint(rgb(kind.base) * 0.35f, 0.22f));
    QLinearGradient colors(0, -length * kind.heart, 0, -length * 0.85);
    colors.setStops({{0, paint(rgb(kind.base) * brightness)}, {1, paint(rgb(kind.tip) * brightness)}});
    canvas.fill(outline, colors);
    for (const double vein : {-0.45, 0.0, 0.45}) {
        canvas.stroke({0, 0}, {half * vein * 1.6, -length * 0.7}, {half * vein * 0.5, -length * 0.94},
                      half * 0.06, paint(rgb(kind.base), 0.22f));
    }
}

} // namespace

void pine(Canvas& canvas, QPointF foot, float height, Color color)
{
    const int tiers = 9 + static_cast<int>(height * 130);
    const QPointF tip = foot - QPointF(0, height);
    QPolygonF outline({tip});
    for (const double side : {-1.0, 1.0}) {
        // Both sides are drawn from the tip down. Reversing the finished left side makes it run
        // from foot to tip, so the right side can carry on from the tip and the outline closes
        // without crossing itself. On the first pass there is one point and nothing changes.
        std::reverse(outline.begin(), outline.end());
        for (int tier = 1; tier <= tiers; ++tier) {
            const double down = 0.92 * tier / tiers;
            const double reach = side * height * (0.006 + 0.2 * down) * canvas.random(0.55f, 1.15f);
            // Each tier is two points: a bough end that hangs by a quarter of its reach, then a
            // notch closer to the trunk at the tier's own height. That gives the saw-toothed edge.
            outline << tip + QPointF(reach, height * down + std::abs(reach) * 0.25);
            outline << tip + QPointF(reach * 0.3, height * down);
        }
        outline << foot + QPointF(side * height * 0.015, height * 0.1);
    }
    canvas.polygon(outline, paint(color));
}

void pines(Canvas& canvas, const Outline& ground, int count, float height, Color color)
{
    for (int index = 0; index < count; ++index) {
        const float x = canvas.random(0, canvas.width());
        // Sizes run from 0.2 to 1.4 times `height`. Noise over x makes neighbours grow tall or
        // short together, and `height` picks the row of noise, so belts of different heights get
        // different groups.
        const float size = height * canvas.random(0.5f, 1) * (0.4f + noise(x * 6, height * 900));
        pine(canvas, {x, ground(x) + size * 0.12f}, size, color);
    }
}

void cypress(Canvas& canvas, QPointF foot, float height)
{
    canvas.ellipse(foot + QPointF(height * 0.45, 0), height * 0.5, height * 0.025,
                   paint(rgb(0x14280C), 0.45f));
    for (int tuft = 0; tuft < 700; ++tuft) {
        const float up = canvas.random();
        const float side = canvas.random(-1, 1);
        // The outline of the tree: no width at the foot or the tip, and widest a third of the way
        // up, at about 0.085 of the height to either side.
        const float girth = 0.22f * std::sqrt(up) * (1 - up);
        const Color color = mix(rgb(0x0C1E12), rgb(0x62782A), ease(0.5f, -1.3f, side) * canvas.random());
        canvas.ellipse(foot + QPointF(side * girth, -up) * height, height * 0.011, height * 0.028,
                       paint(color));
    }
}

void tree(Canvas& canvas, QPointF foot, float height, const Tree& kind)
{
    branch(canvas, foot, 0.05f, height * 0.27f, 8, kind);
}

void trunks(Canvas& canvas, int count, float foot, float thickness, Color lit, Color shaded, bool birch)
{
    for (int index = 0; index < count; ++index) {
        // One trunk falls in each of `count` equal strips, which avoids wide gaps and heaps.
        const float x =
            (static_cast<float>(index) + canvas.random()) / static_cast<float>(count) * canvas.width();
        const float half = thickness * canvas.random(0.3f, 0.6f);
        const float lean = canvas.random(-0.035f, 0.035f);
        canvas.painter().save();
        canvas.painter().translate(x, foot);
        // The origin is at the foot by now, so the shear leans the trunk without moving its foot.
        // Its top, at -foot, is the upper edge of the picture.
        canvas.painter().shear(lean, 0);

        QLinearGradient bark(-half, 0, half, 0);
        bark.setStops({{0, paint(lit)}, {0.7, paint(shaded)}});
        canvas.polygon({{{-half * 1.3, 0},
                         {-half, -0.05},
                         {-half * 0.75, -foot},
                         {half * 0.75, -foot},
                         {half, -0.05},
                         {half * 1.3, 0}}},
                       bark);
        for (int mark = 0; mark < (birch ? 90 : 0); ++mark) {
            const float length = half * canvas.random(0.1f, 0.45f);
            const QPointF place{canvas.random(-1, 1) * (half * 0.8f - length), -canvas.random(0, foot)};
            canvas.ellipse(place, length, length * canvas.random(0.08f, 0.35f), paint(shaded * 0.3f, 0.8f));
        }
        canvas.painter().restore();
    }
}

void foliage(Canvas& canvas, float top, float bottom, int clumps, float leafSize, Color shaded, Color lit)
{
    for (int clump = 0; clump < clumps; ++clump) {
        // The product of two random numbers averages a quarter, so the clumps gather near `top`
        // and thin out downwards.
        const QPointF centre{canvas.random(0, canvas.width()),
                             mix(top, bottom, canvas.random() * canvas.random())};
        leafClump(canvas, centre, leafSize * 9, 0.6f, leafSize, shaded, lit);
    }
}

void meadow(Canvas& canvas, float horizon, QRgb shaded, QRgb lit, QRgb flowers, float flowering)
{
    constexpr int kBlades = 45000;
    canvas.fill(QRectF(0, horizon, canvas.width(), 1), gradient({0, horizon}, {0, 1}, {lit, shaded}));
    for (int blade = 0; blade < kBlades; ++blade) {
        // Blades come in order of nearness, far ones first. The power packs them towards the
        // horizon, where they are small: the middle blade has a nearness of only 0.19. The nearest
        // are rooted at 1.12, below the picture, so that their tips still fill its lower edge.
        const float nearness = std::pow(static_cast<float>(blade) / kBlades, 2.4f);
        const QPointF foot{canvas.random(0, canvas.width()), horizon + nearness * (1.12f - horizon)};
        const float height = (0.004f + 0.11f * nearness) * canvas.random(0.5f, 1);
        const QPointF tip = foot + polar(canvas.random(-0.2f, 0.4f), height);
        const float patch = noise(static_cast<float>(foot.x()) * 4, std::sqrt(nearness) * 14);
        const float light = canvas.random(0.1f, 0.8f) + 0.3f * patch - 0.2f * nearness;
        const QPointF half(height * 0.025, 0);
        canvas.polygon({{foot - half, tip, foot + half}}, paint(mix(rgb(shaded), rgb(lit), light)));

        // The patch that lightens the grass also decides where flowers gather. With a flowering of
        // 0.5, a patch of 0.5 and a nearness of 0.15, a quarter of the blades bloom; with the
        // default of 0 none do.
        if (canvas.random() >= flowering * patch * (1.15f - nearness))
            continue;
        for (const float brightness : {0.7f, 0.85f, 1.0f, 1.1f}) {
            const QPointF centre = tip + polar(canvas.random(0, kFullTurn), height * 0.07f);
            canvas.ellipse(centre, height * 0.13, height * 0.1, paint(rgb(flowers) * brightness));
        }
        canvas.disc(tip, height * 0.03, paint(rgb(shaded) * 0.6f));
    }
}

void lavenderRows(Canvas& canvas, float horizon)
{
    constexpr int kSprigs = 130000;
    constexpr float kRowSpacing = 1.25f;
    canvas.fill(QRectF(0, horizon, canvas.width(), 1),
                gradient({0, horizon}, {0, 1}, {0x74508C, 0x241C34, 0x181820}));
    for (int sprig = 0; sprig < kSprigs; ++sprig) {
        const float below = 0.004f + std::pow(static_cast<float>(sprig) / kSprigs, 1.7f) * (1.2f - horizon);
        // How many rows fit across the picture at this depth: with a width of 1.5, 12 rows at 0.1
        // below the horizon and 2 at 0.6. The offsets across and down both grow with `below`, so
        // each row is a straight line from one vanishing point. `below` starts at 0.004, which
        // keeps the divisions finite.
        const float rows = canvas.width() / (below * kRowSpacing);
        const float row = std::round(canvas.random(-0.65f, 0.55f) * rows);
        const float angle = canvas.random(-1.35f, 1.35f);
        const float reach =
            below * 0.4f * canvas.random(0.85f, 1.05f) * (0.9f + 0.2f * noise(1 / below, row));
        const QPointF tip =
            QPointF(canvas.width() * 0.56f + row * kRowSpacing * below, horizon + below * 1.2f) +
            polar(angle, reach) * 1.15;

        // The angle stays within 1.35, short of a quarter turn, so the cosine is positive; a
        // negative one would have no real power of 1.5.
        const float light = std::pow(std::cos(angle), 1.5f) * canvas.random(0.3f, 1.1f);
        const Color color =
            mix(mix(rgb(0x281C58), rgb(0xB088F0), light), rgb(0xE0A0B8), ease(0.12f, -0.08f, below));
        const QPointF along = polar(angle * 0.5f, 0.001f + below * 0.026f);
        const QPointF across(along.y() * 0.24, -along.x() * 0.24);
        canvas.polygon({{tip + along, tip + across, tip - along, tip - across}}, paint(color));
    }
}

void flower(Canvas& canvas, QPointF centre, float radius, const Flower& kind)
{
    QPainter& painter = canvas.painter();
    painter.save();
    painter.translate(centre);
    painter.rotate(canvas.random(0, 360));
    painter.scale(1, 0.92);
    const float step = 360.0f / static_cast<float>(kind.petals);
    // The second ring lies over the first, turned by half a step to fill its gaps, and is a little
    // shorter and brighter.
    for (const float layer : {0.0f, 1.0f}) {
        for (int index = 0; index < kind.petals; ++index) {
            painter.save();
            painter.rotate(step * (static_cast<float>(index) + layer / 2 + canvas.random(-0.15f, 0.15f)));
            const float length = radius * (canvas.random(0.92f, 1.03f) - 0.1f * layer);
            petal(canvas, length, kind, canvas.random(0.84f, 0.9f) + 0.12f * layer);
            painter.restore();
        }
    }

    // Each floret lies a golden angle on from the one before.
    constexpr float kGoldenAngle = 2.39996f;
    const int florets = 30 + static_cast<int>(radius * 1100);
    const float heart = radius * kind.heart;
    canvas.disc({0, 0}, heart, QColor(0x5A2C08));
    for (int index = 0; index < florets; ++index) {
        // The square root gives each floret the same share of the area, so they are packed as
        // closely at the rim as in the middle.
        const float outward = std::sqrt(static_cast<float>(index) / static_cast<float>(florets));
        const QPointF place = polar(static_cast<float>(index) * kGoldenAngle, heart * outward);
        const double size = heart * (0.65 + 0.4 * outward) / std::sqrt(florets);
        const Color color = mix(rgb(0x8A5A10), rgb(0xFFC028), outward);
        canvas.disc(place, size, paint(color));
        canvas.disc(place - QPointF(size, size) * 0.25, size * 0.45, paint(lighten(color, rgb(0x807030))));
    }
    painter.restore();
}

} // namespace Simulator::Samples
