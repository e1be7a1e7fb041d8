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
// Short of either end, so that the handle can move both ways from the angle.
bool isInside(long steps)
{
    return std::abs(steps) < AngleSlider::kMaximumSteps;
}

// Far below a tenth of a step, and far above the error of adding tenths to an angle.
constexpr double kStepTolerance = 1e-6;

double nearestQuarterTurn(double angle)
{
    return std::round(angle / kQuarterTurn) * kQuarterTurn;
}

} // namespace

int AngleSlider::Scale::follow(double angle)
{
    const double steps = wrapAngle(angle - m_middle) * kStepsPerDegree;
    const long nearestStep = std::lround(steps);
    if (std::abs(steps - static_cast<double>(nearestStep)) < kStepTolerance && isInside(nearestStep))
        return static_cast<int>(nearestStep);

    const double quarterTurn = nearestQuarterTurn(angle);
    const long stepsFromQuarterTurn = std::lround((angle - quarterTurn) * kStepsPerDegree);
    if (!isInside(stepsFromQuarterTurn)) {
        m_middle = angle;
        return 0;
    }
    // The middle keeps what the angle has below a tenth, so that a step stands at the angle.
    m_middle = angle - static_cast<double>(stepsFromQuarterTurn) / kStepsPerDegree;
    return static_cast<int>(stepsFromQuarterTurn);
}

double AngleSlider::Scale::angleAt(int steps) const
{
    return wrapAngle(m_middle + static_cast<double>(steps) / kStepsPerDegree);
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
