#pragma once

#include "QLN/BatteryInfo.h"

#include <QString>

// The title pane's battery levels as rich text, with the low ones in red. `bodyBatteries` is how many the
// camera's body takes.
QString batteryLine(const tagBATTERY_INFO& levels, std::int64_t bodyBatteries);

// Empty for a level that has no value to show.
QString batteryRemainToString(std::int64_t level);
