#pragma once

#include <chrono>

// The push from one picture to the next: the incoming one enters from the area's edge and pushes the other
// out, at an even pace over a fixed time. Any thread.
namespace PushSlide {

constexpr std::chrono::milliseconds kDuration{150};
// A frame comes at each refresh of the screen, as often as this when the screen does not say.
constexpr double kRefreshesPerSecond = 60;

// How far the incoming picture still lies from its place, in pixels of an area that wide, once this much
// of the slide has passed.
int distanceLeft(std::chrono::nanoseconds elapsed, int areaWidth);

} // namespace PushSlide
