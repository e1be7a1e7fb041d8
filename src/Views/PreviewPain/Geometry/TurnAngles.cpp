#include "Views/PreviewPain/Geometry/TurnAngles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kSnapInterval = 45;
constexpr double kSnapDistance = 0.5;

double directionOf(Plane::Point vector)
{
    return std::atan2(vector.y, vector.x) * (180 / std::numbers::pi);
}

// Positive while the target still lies ahead.
double distanceAhead(double target, double angle, bool isGoingForward)
{
    return isGoingForward ? target - angle : angle - target;
}

constexpr double kQuarterTurn = 90;

double nearestQuarterTurn(double angle)
{
    return std::round(angle / kQuarterTurn) * kQuarterTurn;
}

} // namespace

int AngleSlider::stepsFor(double angle)
{
    const double steps = (angle - nearestQuarterTurn(angle)) * kStepsPerDegree;
    return std::clamp(static_cast<int>(std::lround(steps)), -kMaximumSteps, kMaximumSteps);
}

double AngleSlider::angleAt(int steps, double movedFrom)
{
    return wrapAngle(nearestQuarterTurn(movedFrom) + static_cast<double>(steps) / kStepsPerDegree);
}

double wrapAngle(double angle)
{
    if (angle > 180)
        return angle - 360;
    return angle < -180 ? angle + 360 : angle;
}

double straighteningAngle(CropGeometry::Segment line)
{
    const double deviation = std::fmod(directionOf(line.direction()) + 45, 90) - 45;
    return deviation < -45 ? deviation + 90 : deviation;
}

double sweptAngle(Plane::Point pivot, Plane::Point from, Plane::Point to)
{
    return wrapAngle(directionOf(from - pivot) - directionOf(to - pivot));
}

std::optional<double> TurnSnap::advance(double step)
{
    m_rawAngle = wrapAngle(m_rawAngle + step);
    if (m_isSnapped) {
        const double held = distanceAhead(m_shownAngle, m_rawAngle, m_wasGoingForward);
        if (held > 0 && held < kSnapDistance)
            return std::nullopt;
    }

    m_wasGoingForward = m_rawAngle >= m_shownAngle;
    // Adding zero turns a negative zero, which would show as "-0.0", into a plain one.
    const double nearest = std::round(m_rawAngle / kSnapInterval) * kSnapInterval + 0.0;
    const double ahead = distanceAhead(nearest, m_rawAngle, m_wasGoingForward);
    m_isSnapped = ahead >= 0 && ahead < kSnapDistance;
    m_shownAngle = m_isSnapped ? nearest : m_rawAngle;
    return m_shownAngle;
}
