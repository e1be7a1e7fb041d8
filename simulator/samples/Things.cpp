/*
 * Draws balloons, boats, buildings and birds from simple shapes, back to front, so that later
 * shapes hide the ends and edges of earlier ones. Things of one fixed form are drawn in units of
 * their own size, under a Placement that moves and scales the painter for as long as it lives.
 * Light that is shaded pixel by pixel, as in glow, takes picture units and so stays outside a
 * Placement. The rows of buildings work in picture units throughout and take their variety from
 * the canvas's random numbers, so one more or one fewer draw changes all that follows.
 */
#include "simulator/samples/Things.h"

#include "simulator/samples/Sky.h"

namespace Simulator::Samples {
namespace {

/// While it lives, the origin lies at the place and one unit is the size.
class Placement {
public:
    // Moves before it scales, so that the place is read in the caller's units; the other way
    // round, it would be multiplied by the size. The object needs a name, since an unnamed one
    // would end at once and undo the placement.
    Placement(Canvas& canvas, QPointF place, double size) : m_painter(canvas.painter())
    {
        m_painter.save();
        m_painter.translate(place);
        m_painter.scale(size, size);
    }
    ~Placement() { m_painter.restore(); }

private:
    QPainter& m_painter;
};

// The part of a balloon between two seams, each given from -1 at the left edge to 1 at the right.
QPainterPath gore(double left, double right)
{
    // Runs from the crown down the left seam to the mouth at 1.25, and back up the right one. The
    // seams are widest at -0.08 and draw in to 0.17 of that at the mouth.
    QPainterPath path({0, -1});
    path.cubicTo(left * 0.6, -1, left, -0.6, left, -0.08);
    path.cubicTo(left, 0.45, left * 0.45, 0.85, left * 0.17, 1.25);
    path.lineTo(right * 0.17, 1.25);
    path.cubicTo(right * 0.45, 0.85, right, 0.45, right, -0.08);
    path.cubicTo(right, -0.6, right * 0.6, -1, 0, -1);
    return path;
}

void houseWindow(Canvas& canvas, const QRectF& frame)
{
    const QColor white(0xF4EEE0);
    canvas.fill(frame.translated(0.002, 0.003), QColor(0, 0, 0, 60));
    canvas.fill(frame, white);
    // One draw for each window: about one in five is lit.
    const bool lamp = canvas.random() < 0.2f;
    // The inset leaves a rim of the white frame, so a frame must be more than 0.005 wide and high.
    canvas.fill(frame.adjusted(0.0025, 0.0025, -0.0025, -0.0025),
                lamp ? gradient(frame.topLeft(), frame.bottomLeft(), {0xFFDC90, 0xD88838})
                     : gradient(frame.topLeft(), frame.bottomRight(), {0x6888A8, 0x182434}));
    canvas.fill(QRectF(frame.center().x() - 0.0007, frame.top(), 0.0014, frame.height()), white);
    canvas.fill(QRectF(frame.left(), frame.top() + frame.height() * 0.36, frame.width(), 0.0014), white);
}

} // namespace

void balloon(Canvas& canvas, QPointF centre, float radius, QRgb first, QRgb second)
{
    constexpr int kGores = 11;
    const Placement placement(canvas, centre, radius);
    // Ropes, basket and flame come before the envelope, whose mouth at 1.25 then covers the upper
    // ends of the ropes.
    for (const double side : {-1.0, 1.0})
        canvas.stroke({side * 0.16, 1.24}, {side * 0.12, 1.35}, {side * 0.08, 1.46}, 0.012, QColor(0x302018));
    canvas.polygon({{{-0.1, 1.45}, {0.1, 1.45}, {0.085, 1.6}, {-0.085, 1.6}}},
                   gradient({-0.1, 0}, {0.1, 0}, {0xA87040, 0x402414}));
    canvas.ellipse({0, 1.31}, 0.025, 0.06, QColor(0xFFD070));

    // Each gore is filled from its left seam to the right edge of the balloon, and the next one
    // covers what is too much, so no gaps show between them. The cosine narrows the gores towards
    // the edges, as on a round body: seams 0, 5 and 10 lie at -1, -0.14 and 0.96. With an odd
    // number, both outermost gores have the first colour.
    for (int index = 0; index < kGores; ++index)
        canvas.fill(gore(-std::cos(M_PI * index / kGores), 1), QColor(index % 2 ? second : first));
    QRadialGradient roundness({-0.5, -0.35}, 1.75);
    roundness.setStops(
        {{0, QColor(255, 240, 200, 110)}, {0.4, QColor(120, 60, 60, 0)}, {1, QColor(24, 12, 56, 190)}});
    // One shading over the whole envelope, so that the gores look like a single round body.
    canvas.fill(gore(-1, 1), roundness);
}

void sailboat(Canvas& canvas, QPointF waterline, float height, QRgb sails, QRgb hull)
{
    const Placement placement(canvas, waterline, height);
    // Both sails are one path, so they share one gradient. It ends far below them, so the hull's
    // colour is only mixed in: about 55 % at the corner (0.36, -0.1).
    QPainterPath canvasSails({-0.015, -0.98});
    canvasSails.quadTo(-0.3, -0.55, -0.38, -0.14);
    canvasSails.lineTo(-0.015, -0.13);
    canvasSails.moveTo(0.015, -0.88);
    canvasSails.quadTo(0.27, -0.5, 0.36, -0.1);
    canvasSails.quadTo(0.2, -0.15, 0.05, -0.12);
    canvasSails.quadTo(0.09, -0.5, 0.015, -0.88);
    canvas.fill(canvasSails, gradient({0, -1}, {0.2, 0.7}, {sails, hull}));
    canvas.fill(QRectF(-0.006, -1, 0.012, 0.95), QColor(hull));
    // Painted last, to cover the foot of the mast. Its bottom lies on the waterline, at y = 0.
    canvas.polygon({{{-0.42, -0.07},
                     {-0.2, -0.07},
                     {-0.18, -0.1},
                     {0.08, -0.1},
                     {0.12, -0.075},
                     {0.42, -0.09},
                     {0.32, 0},
                     {-0.38, 0}}},
                   QColor(hull));
}

void lighthouse(Canvas& canvas, QPointF foot, float height)
{
    constexpr int kBands = 5;
    // In picture units, for the beam and the glow, which are drawn after the placement has ended.
    const QPointF lamp = foot - QPointF(0, height * 0.87);
    {
        const Placement placement(canvas, foot, height);
        // Each band reaches down to the common base, and the next one covers its lower part. The
        // half-width grows by 0.009 for each 0.16 down, the slope that also leads to 0.112 at the
        // base, so the edges line up. The base lies 0.1 below the foot.
        for (int band = 0; band < kBands; ++band) {
            const double top = -0.8 + 0.16 * band;
            const double half = 0.062 + 0.009 * band;
            canvas.polygon({{{-half, top}, {half, top}, {0.112, 0.1}, {-0.112, 0.1}}},
                           band % 2 ? gradient({-0.1, 0}, {0.1, 0}, {0xE86050, 0x98282C, 0x381428})
                                    : gradient({-0.1, 0}, {0.1, 0}, {0xFFE0C8, 0xB0A0B0, 0x403C60}));
            canvas.fill(QRectF(-0.02, top + 0.06, 0.018, 0.04), QColor(0x201828));
        }
        const QColor iron(0x1C1628);
        canvas.fill(QRectF(-0.045, -0.92, 0.09, 0.11), QColor(0xFFEEB0));
        canvas.fill(QRectF(-0.09, -0.815, 0.18, 0.02), iron);
        canvas.fill(QRectF(-0.09, -0.855, 0.18, 0.005), iron);
        for (int post = -3; post <= 3; ++post)
            canvas.fill(QRectF(post * 0.029 - 0.002, -0.855, 0.004, 0.045), iron);
        canvas.polygon({{{-0.065, -0.92}, {0, -1}, {0.065, -0.92}}}, iron);
    }
    const Color beam = rgb(0xFFE8B0);
    canvas.shade(0, 1, [&](float x, float y, Color under) {
        // Positive to the left of the lamp, the only side that is lit.
        const float along = static_cast<float>(lamp.x()) - x;
        // The distance from the beam's middle, which climbs by 0.08 for each unit to the left, in
        // half-widths that grow with the distance. At 0.5 from the lamp the half-width is 0.0455
        // and the strength 0.34. The absolute value keeps the divisor above zero on the dark side
        // as well.
        const float aside =
            (y - static_cast<float>(lamp.y()) + along * 0.08f) / (0.008f + std::abs(along) * 0.075f);
        return along < 0 ? under : lighten(under, beam * 0.65f * std::exp(-aside * aside - along * 1.3f));
    });
    glow(canvas, lamp, 0.028f, 0xFFE0A0);
}

void tent(Canvas& canvas, QPointF foot, float height)
{
    // Comes first, so that the tent stands in front of its own light, and before the placement,
    // since it takes picture units.
    glow(canvas, foot - QPointF(0, height * 0.3), height, 0xFF7820, 0.5f);
    const Placement placement(canvas, foot, height);
    canvas.polygon({{{-0.3, -1}, {0.75, -0.88}, {1.3, -0.04}, {0.4, 0.03}}},
                   gradient({0, 0}, {1, -0.9}, {0xF08020, 0x983810}));
    canvas.polygon({{{-0.3, -1}, {0.4, 0.03}, {-1, 0}}}, gradient({0, 0}, {0, -1}, {0xFFC050, 0xE87020}));
    canvas.polygon({{{-0.3, -0.78}, {-0.05, 0.02}, {-0.55, 0.01}}}, QColor(0xFFF0B8));
}

void towers(Canvas& canvas, float ground, float height, QRgb walls, float litShare)
{
    constexpr float kStorey = 0.0085f;
    constexpr float kBay = 0.0062f;
    for (float left = -0.02f; left < canvas.width();) {
        const float width = kBay * std::round(canvas.random(6, 13));
        // Tallest around 56 % of the width, falling to 0.3 of the height at 0.75 or more from
        // there.
        const float downtown = 0.3f + 0.7f * ease(0.75f, 0, std::abs(left - canvas.width() * 0.56f));
        const float top = ground - height * downtown * canvas.random(0.35f, 1);
        const Color wall = rgb(walls) * canvas.random(0.75f, 1.2f);
        canvas.fill(QRectF(left, top, width, ground - top), paint(wall));
        canvas.fill(QRectF(left, top, kBay * 0.6, ground - top), paint(wall * 1.45f));
        canvas.fill(QRectF(left + width * 0.25, top - 0.009, width * 0.5, 0.01), paint(wall));
        if (ground - top > height * 0.7f) {
            canvas.fill(QRectF(left + width / 2, top - 0.05, 0.0016, 0.05), paint(wall));
            canvas.disc({left + width / 2 + 0.0008, top - 0.05}, 0.002, QColor(0xFF5048));
        }

        const Color lamps = rgb(canvas.random() < 0.7f ? 0xFFCC78 : 0xB8E4FF);
        for (float y = top + kStorey; y < ground - kStorey; y += kStorey) {
            // Each storey has its own share of lit windows, from a tenth to twice litShare; from 1
            // upwards, all are lit.
            const float busy = litShare * canvas.random(0.1f, 2);
            // The first bay is left to the bright edge. A tower of 6 bays gets windows at bays 1
            // to 5; the 0.9 leaves room for rounding, which could otherwise drop the last one.
            for (float x = left + kBay; x < left + width - kBay * 0.9f; x += kBay) {
                const float opacity = canvas.random() < busy ? canvas.random(0.4f, 1) : 0.05f;
                canvas.fill(QRectF(x, y, kBay * 0.62, kStorey * 0.5), paint(lamps, opacity));
            }
        }
        // May overlap the last tower a little or leave a gap. The narrowest tower is 0.037 wide,
        // so the loop still moves on.
        left += width + canvas.random(-0.005f, 0.014f);
    }
}

void gabledHouses(Canvas& canvas, float ground)
{
    constexpr QRgb kWalls[] = {0xE8A830, 0x3C78A8, 0xC84830, 0xF0DCB8, 0x4C9080, 0xE07840, 0x8C3440};
    constexpr double kStorey = 0.068;
    constexpr double kBay = 0.044;
    double left = -0.03;
    for (std::size_t house = 0; left < canvas.width(); ++house) {
        const int bays = canvas.random() < 0.5f ? 3 : 4;
        // Gives 3, 4 or 5 storeys, as the cast drops the fraction.
        const int storeys = 3 + static_cast<int>(canvas.random(0.3f, 2.4f));
        // The 0.02 makes the margins equal: 3 bays give 0.152, with windows from 0.019 to 0.133.
        const double width = bays * kBay + 0.02;
        const double eaves = ground - storeys * kStorey - 0.02;
        const QPointF peak(left + width / 2, eaves - width * canvas.random(0.42f, 0.65f));
        const Color wall = rgb(kWalls[house % std::size(kWalls)]);

        // The chimney goes before the wall, which hides its foot behind the slope of the roof.
        canvas.fill(QRectF(left + width * 0.7, peak.y() + 0.005, 0.014, 0.08), QColor(0x6A3828));
        QLinearGradient light(peak, {left + width, ground});
        light.setStops({{0, paint(wall * 1.1f)}, {1, paint(wall * 0.72f)}});
        canvas.polygon({{{left, ground}, {left, eaves}, peak, {left + width, eaves}, {left + width, ground}}},
                       light);
        canvas.fill(QRectF(left, eaves, 0.003, ground - eaves), QColor(0, 0, 0, 70));
        for (const QPointF end : {QPointF(left, eaves), QPointF(left + width, eaves)})
            canvas.stroke(end, (end + peak) / 2, peak, 0.008, QColor(0x50302A));

        houseWindow(canvas, QRectF(peak.x() - 0.011, eaves - 0.04, 0.022, 0.03));
        for (int storey = 0; storey < storeys; ++storey) {
            for (int bay = 0; bay < bays; ++bay)
                houseWindow(canvas, QRectF(left + 0.019 + bay * kBay, eaves + 0.018 + storey * kStorey, 0.026,
                                           0.044));
        }
        // No gap between houses: the dark strip at each left edge is what sets a wall apart from
        // its neighbour.
        left += width;
    }
    canvas.fill(QRectF(0, ground - 0.014, canvas.width(), 0.016),
                gradient({0, ground - 0.014}, {0, ground}, {0x8A8074, 0x282420}));
}

void birds(Canvas& canvas, QPointF centre, int count, QRgb color)
{
    for (int bird = 0; bird < count; ++bird) {
        const QPointF place = centre + QPointF{canvas.random(-0.15f, 0.15f), canvas.random(-0.06f, 0.06f)};
        const Placement placement(canvas, place, canvas.random(0.007f, 0.014f));
        // Drawn once for both wings, so that they beat together; a negative value lifts the tips.
        const double beat = canvas.random(-0.7f, 0.1f);
        for (const double side : {-1.0, 1.0})
            canvas.stroke({0, 0}, {side * 0.4, -0.5}, {side, beat}, 0.15, QColor(color));
    }
}

} // namespace Simulator::Samples
