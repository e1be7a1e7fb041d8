#pragma once

#include "Views/PreviewPain/Geometry/CropGeometry.h"

// Angles are degrees, positive clockwise.

// Brings the sum of two angles back between -180 and 180.
double wrapAngle(double angle);

// The turn that makes the line level or upright, whichever is nearer: from -45 up to 45.
double straighteningAngle(CropGeometry::Segment line);

// The angle through which the pointer went around the pivot.
double sweptAngle(Plane::Point pivot, Plane::Point from, Plane::Point to);

// The angle slider straightens: it reaches a few degrees either way of its middle, in tenths, and each of its
// steps stands a tenth beyond the last, so that a step moves the angle by a tenth from where it is. Its
// middle is the quarter turn nearest the angle while the angle lies short of the slider's ends from there, so
// that a turn by 90 degrees can still be straightened with it, and otherwise the angle itself.
namespace AngleSlider {

inline constexpr int kStepsPerDegree = 10;
inline constexpr int kReach = 10;
inline constexpr int kMaximumSteps = kReach * kStepsPerDegree;

class Scale {
public:
    // The slider's position for an angle that comes from elsewhere, short of either end. The middle stays
    // while one of its steps stands there, and moves otherwise.
    int follow(double angle);
    double angleAt(int steps) const;

private:
    double m_middle = 0;
};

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
