#pragma once

#include "Views/PreviewPain/Geometry/CropGeometry.h"

// Angles are degrees, positive clockwise.

// Brings the sum of two angles back between -180 and 180.
double wrapAngle(double angle);

// The turn that makes the line level or upright, whichever is nearer: from -45 up to 45.
double straighteningAngle(CropGeometry::Segment line);

// The angle through which the pointer went around the pivot.
double sweptAngle(Plane::Point pivot, Plane::Point from, Plane::Point to);

// The angle slider straightens: it reaches a few degrees either way of the quarter turn nearest the angle,
// in tenths, so that a turn by 90 degrees can still be straightened with it. Larger turns are typed.
namespace AngleSlider {

inline constexpr int kStepsPerDegree = 10;
inline constexpr int kReach = 10;
inline constexpr int kMaximumSteps = kReach * kStepsPerDegree;

// The slider's position for the angle, at its end when the angle lies beyond its reach.
int stepsFor(double angle);
// The angle at that position, around the quarter turn nearest the angle that it moves from.
double angleAt(int steps, double movedFrom);

} // namespace AngleSlider

// Follows a turn by dragging. The angle is caught when it comes within half a degree of a multiple of 45
// that lies ahead, and stays there until the drag passes that angle or falls back.
class TurnSnap {
public:
    explicit TurnSnap(double angle = 0) : m_rawAngle(angle), m_shownAngle(angle) {}

    // The angle to show after this step; none while it stays caught.
    std::optional<double> advance(double step);

private:
    double m_rawAngle;
    double m_shownAngle;
    bool m_isSnapped = false;
    bool m_wasGoingForward = true;
};
