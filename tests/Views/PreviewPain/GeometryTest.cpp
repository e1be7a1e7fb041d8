/*
 * Checks the arithmetic behind cropping, zooming and sliding as plain functions, without a window.
 * Most tests walk through a table of inputs and hand-worked results. In the frame tests the y axis
 * points up, so a rectangle's origin is its lower left corner and the top edge is the one with the
 * larger y. A turned picture is given by its centre, its size and an angle in degrees.
 */
#include "Views/PreviewPain/CropSelection.h"
#include "Views/PreviewPain/Geometry/CropFitting.h"
#include "Views/PreviewPain/Geometry/PushSlide.h"
#include "Views/PreviewPain/Geometry/TurnAngles.h"
#include "Views/PreviewPain/Geometry/ZoomTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace CropGeometry;
using Plane::Rect;

namespace {

// Covers 0 to 100 on both axes.
const TurnedImage kSquare{{50, 50}, {100, 100}, 0};

TEST(CropGeometry, SegmentsThatTouchOrShareALineIntersect)
{
    EXPECT_TRUE(SegmentsIntersect({{0, 0}, {2, 0}}, {{1, 0}, {1, 5}}));
    // Two pieces of one line count as intersecting even with a gap between them, here from 1 to 5,
    // so a true result does not promise a common point.
    EXPECT_TRUE(SegmentsIntersect({{0, 0}, {1, 0}}, {{5, 0}, {6, 0}}));
    EXPECT_FALSE(SegmentsIntersect({{0, 0}, {2, 0}}, {{1, 0.1}, {1, 5}}));

    EXPECT_EQ(calcIntersection_ls({{0, 0}, {4, 4}}, {{0, 4}, {4, 0}}), (Point{2, 2}));
    // A segment of zero length is treated as a point: it is the intersection if it lies on the
    // other segment, otherwise there is none.
    EXPECT_EQ(calcIntersection_ls({{1, 0}, {1, 0}}, {{0, 0}, {4, 0}}), (Point{1, 0}));
    EXPECT_EQ(calcIntersection_ls({{0, 0}, {4, 0}}, {{5, 0}, {5, 0}}), std::nullopt);
    // The nearest point is the end (4, 0), not the foot of the perpendicular at x = 7: 3 across
    // and 4 up make 5.
    EXPECT_EQ(DistancePointToSegment({{0, 0}, {4, 0}}, {7, 4}), 5);

    Quad quad = CornersOf({0, 0, 4, 2});
    EXPECT_EQ(QuadCenter(quad), (Point{2, 1}));
    ClearQuad(quad);
    EXPECT_EQ(quad, Quad{});
}

TEST(CropFitting, AcceptsOnlyFiniteFramesOnThePicture)
{
    EXPECT_TRUE(CropFitting::validateCropFrame({10, 10, 50, 50}, kSquare));
    // Touching the outline is still allowed.
    EXPECT_TRUE(CropFitting::validateCropFrame({0, 0, 100, 100}, kSquare));
    EXPECT_FALSE(CropFitting::validateCropFrame({60, 60, 50, 50}, kSquare));
    EXPECT_FALSE(CropFitting::validateCropFrame({200, 200, 5, 5}, kSquare));
    EXPECT_FALSE(CropFitting::validateCropFrame({NAN, 10, 5, 5}, kSquare));
}

TEST(CropFitting, ResizingFollowsThePointerAsFarAsThePictureAllows)
{
    using enum CropCursorType;
    const TurnedImage image{{200, 200}, {400, 400}, 0};
    const Rect frame{100, 100, 200, 150};
    // The picture covers 0 to 400 on both axes, the frame 100 to 300 by 100 to 250. An edge
    // ignores the pointer's other coordinate. A corner pulled past the opposite one flips the
    // frame: (50, 40) against the fixed (100, 100) gives 50 by 60. With a ratio the longer pull
    // leads: 90 across at 3:2 makes 60 up. In the last case 299 across would fit, but only 250 are
    // left below the fixed corner, so the square stops at 250.
    const struct {
        CropCursorType grabbed;
        std::optional<CropRatio> ratio;
        Point pointer;
        Rect expected;
    } cases[] = {
        {RightEdge, {}, {350, 7}, {100, 100, 250, 150}},
        {LeftEdge, {}, {-80, 7}, {0, 100, 300, 150}},
        {TopEdge, {}, {7, 900}, {100, 100, 200, 300}},
        {BottomEdge, {}, {7, 50}, {100, 50, 200, 200}},
        {TopRight, {}, {50, 40}, {50, 40, 50, 60}},
        {BottomLeft, {}, {-50, -50}, {0, 0, 300, 250}},
        {TopRight, CropRatio{3, 2}, {190, 110}, {100, 100, 90, 60}},
        {TopRight, CropRatio{3, 2}, {900, 110}, {100, 100, 300, 200}},
        {TopRight, CropRatio{2, 3}, {110, 190}, {100, 100, 60, 90}},
        {BottomRight, CropRatio{1, 1}, {399, 0}, {100, 0, 250, 250}},
    };
    for (const auto& [grabbed, ratio, pointer, expected] : cases) {
        const Rect result =
            CropFitting::cropScaling(frame, {grabbed, getStartPoint(grabbed, frame), ratio}, pointer, image);
        // Equal origins and equal centres also mean equal sizes, so two distances compare the
        // whole rectangle.
        EXPECT_LT(Distance(result.origin(), expected.origin()) + Distance(result.center(), expected.center()),
                  1e-9)
            << pointer.x << ", " << pointer.y;
    }
}

TEST(CropFitting, AnEdgeStopsWhereItsCornerMeetsTheTurnedOutline)
{
    // A diamond: |x| + |y| <= 100.
    const TurnedImage diamond{{0, 0}, {100 * std::sqrt(2), 100 * std::sqrt(2)}, 45};
    const Rect frame{-10, -20, 40, 30};
    const auto resized = [&](CropCursorType grabbed, Point pointer) {
        return CropFitting::cropScaling(frame, {grabbed, getStartPoint(grabbed, frame)}, pointer, diamond);
    };
    // The frame spans x from -10 to 30 and y from -20 to 10. For the top edge the corner at x = 30
    // meets the outline first, at y = 100 - 30 = 70. For the left edge it is the corner at y =
    // -20, which gives x = -80.
    EXPECT_NEAR(resized(CropCursorType::TopEdge, {0, 95}).maxY(), 70, 1e-6);
    EXPECT_NEAR(resized(CropCursorType::LeftEdge, {-95, 0}).x, -80, 1e-6);
    const Rect corner = resized(CropCursorType::TopRight, {70, 60});
    // The pointer's 70 + 60 = 130 is outside, so the corner has to end on the side where x + y =
    // 100.
    EXPECT_NEAR(corner.maxX() + corner.maxY(), 100, 1e-6);
}

TEST(CropFitting, AFrameDraggedFarAwayEndsInTheCornerAtEveryQuarterTurn)
{
    std::mt19937 random(1);
    std::uniform_real_distribution<double> length(200, 900);
    for (const double angle : {-180.0, -90.0, 0.0, 90.0, 180.0}) {
        for (int round = 0; round < 50; ++round) {
            // Sides of at least 200 around (500, 500) cover 400 to 600 at every quarter turn, so
            // the starting frame is on the picture in each round. The sine and cosine of these
            // angles are not exact in floating point, which leaves the outline minutely tilted and
            // must not stop the frame early.
            const TurnedImage image{{500, 500}, {length(random), length(random)}, angle};
            const Rect moved = CropFitting::cropMoving({480, 480, 50, 40}, {5000, -5000}, image);
            ASSERT_NEAR(moved.maxX(), image.bounds().maxX(), 1e-6) << angle;
            ASSERT_NEAR(moved.y, image.bounds().y, 1e-6) << angle;
        }
    }
}

TEST(CropZones, EdgesTurnThePictureWhenTheRatioIsFixed)
{
    using enum CropCursorType;
    const Rect frame{100, 100, 200, 100};
    // The frame covers 100 to 300 by 100 to 200. With a fixed ratio an edge becomes a turning
    // zone, named after the half it is touched in: (95, 140) is left and below the middle at 150,
    // hence RotateLeftDown. Corners keep resizing either way. The last two rows mark the corner's
    // limit: 9 to the right still belongs to it, 10 no longer does.
    const struct {
        Point point;
        CropCursorType free;
        CropCursorType fixed;
    } cases[] = {
        {{200, 150}, Move, Move},
        {{95, 140}, LeftEdge, RotateLeftDown},
        {{305, 160}, RightEdge, RotateRightUp},
        {{150, 195}, TopEdge, RotateLeftUp},
        {{250, 91}, BottomEdge, RotateRightDown},
        {{105, 205}, TopLeft, TopLeft},
        {{309, 90}, BottomRight, BottomRight},
        {{310, 90}, RotateRightDown, RotateRightDown},
    };
    for (const auto& [point, free, fixed] : cases) {
        EXPECT_EQ(cropZoneAt(point, frame, true), free) << point.x;
        EXPECT_EQ(cropZoneAt(point, frame, false), fixed) << point.x;
    }
}

TEST(TurnAngles, ADragIsCaughtByTheMultipleOf45ThatLiesAhead)
{
    TurnSnap forward(44);
    // The drag's own angle keeps adding up behind the snap: 44.7 is caught and reported as 45,
    // 44.9 brings no new angle, and 45.1 comes out as it is, so the picture catches up with the
    // pointer without an offset.
    EXPECT_EQ(forward.advance(0.7), 45);
    EXPECT_EQ(forward.advance(0.2), std::nullopt);
    EXPECT_NEAR(*forward.advance(0.2), 45.1, 1e-9);

    TurnSnap backward(46);
    // The same going down: 45.3 is caught at 45, turning back to 45.4 still gives nothing, and
    // 45.6 is let go.
    EXPECT_EQ(backward.advance(-0.7), 45);
    EXPECT_EQ(backward.advance(0.1), std::nullopt);
    EXPECT_NEAR(*backward.advance(0.2), 45.6, 1e-9);

    // 190 wraps round to -170.
    EXPECT_EQ(TurnSnap(170).advance(20), -170);
}

TEST(TurnAngles, ALineIsMeasuredAgainstTheNearerAxis)
{
    // The line is built counterclockwise from the x axis. 100 degrees is 10 past the vertical and
    // -170 is 10 past the horizontal, so both give 10. An exact diagonal is equally far from both
    // axes and gives -45.
    for (const auto& [direction, expected] : {std::pair{30, 30}, {100, 10}, {-170, 10}, {-80, 10}, {-7, -7}})
        EXPECT_NEAR(straighteningAngle({{}, RotateClockwise({1, 0}, -direction)}), expected, 1e-9);
    EXPECT_NEAR(straighteningAngle({{0, 0}, {5, 5}}), -45, 1e-9);
}

TEST(ZoomTable, StepsFromFitToTheNearestScaleAndStopsAtTheEnds)
{
    // Ids run from 1 for the largest scale to 13 for the smallest, so zooming in lowers the id; 0
    // stands for fit. A fit of 0.4 lies between the scales 6 and 7. Above the largest scale
    // zooming in stays at fit, while below the smallest both directions lead to 13. Ids 1 and 13
    // stay where they are at their ends.
    const struct {
        int from;
        double fit;
        int in;
        int out;
    } cases[] = {{0, 0.4, 6, 7},    {0, 0.5, 5, 6}, {0, 5.0, 0, 1},
                 {0, 0.03, 13, 13}, {1, 0.4, 1, 2}, {13, 0.4, 12, 13}};
    for (const auto& [from, fit, in, out] : cases) {
        EXPECT_EQ(ZoomTable::steppedZoom(from, fit, ZoomStep::In), in) << fit;
        EXPECT_EQ(ZoomTable::steppedZoom(from, fit, ZoomStep::Out), out) << fit;
    }
}

TEST(ZoomTable, FindsTheRowOfAnIdWithFitLast)
{
    // The row is the id minus 1, except for fit, which follows in row 13. Ids outside the table
    // give -1.
    for (const auto& [zoomID, row] : {std::pair{1, 0}, {4, 3}, {13, 12}, {kZoomFit, 13}, {-1, -1}, {14, -1}})
        EXPECT_EQ(ZoomTable::getScaleTblIndex(zoomID), row) << zoomID;
}

TEST(ZoomTable, TheFirstStepFromFitLeavesFitOnlyWhereAScaleLiesOnThatSide)
{
    // Equality counts as well: at 4.0 there is nothing larger to step to, so zooming in stays at
    // fit. A negative or NaN fit, which has no place among the scales, leaves fit unchanged in
    // both directions.
    const struct {
        double fit;
        int in;
        int out;
    } cases[] = {
        {0.4, 6, 7},    {0.5, 5, 6},    {5.0, kZoomFit, 1},       {4.0, kZoomFit, 1},
        {0.03, 13, 13}, {0.06, 12, 13}, {-1, kZoomFit, kZoomFit}, {std::nan(""), kZoomFit, kZoomFit}};
    for (const auto& [fit, in, out] : cases) {
        EXPECT_EQ(ZoomTable::adjustScaleValue(fit, ZoomStep::In), in) << fit;
        EXPECT_EQ(ZoomTable::adjustScaleValue(fit, ZoomStep::Out), out) << fit;
    }
}

TEST(CropSelection, TruncatesItsOriginAndRoundsItsSize)
{
    // 10.7 is cut to 10, yet 99.9999999 becomes 100, so a hair's breadth of floating-point error
    // does not cost a pixel. The size is rounded: 1000.5 gives 1001 and 800.4 gives 800.
    EXPECT_EQ((CropSelection{.area = {10.7, 99.9999999, 1000.5, 800.4}}.pixelRect()),
              QRect(10, 100, 1001, 800));
    // One side under 240 is enough to be too small, however long the other is. 239.99999999 passes
    // as 240.
    EXPECT_TRUE((CropSelection{.area = {0, 0, 239.9, 3000}}.isBelowMinimumSize()));
    EXPECT_FALSE((CropSelection{.area = {0, 0, 240, 239.99999999}}.isBelowMinimumSize()));
}

TEST(PushSlide, TheIncomingPictureComesInAtAnEvenPace)
{
    using std::chrono::microseconds;
    // Even from the first frame: a curve that eases in would still be near the edge after a quarter.
    const std::pair<microseconds, int> cases[] = {{microseconds(-5'000), 800},  {microseconds(0), 800},
                                                  {microseconds(37'500), 600},  {microseconds(75'000), 400},
                                                  {microseconds(112'500), 200}, {microseconds(150'000), 0},
                                                  {microseconds(400'000), 0}};
    for (const auto& [elapsed, distance] : cases)
        EXPECT_EQ(PushSlide::distanceLeft(elapsed, 800), distance) << elapsed.count();
    EXPECT_EQ(PushSlide::distanceLeft(microseconds(75'000), 0), 0);
}

} // namespace
