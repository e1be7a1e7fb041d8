#pragma once

#include "QDEV.h"

#include <cstdint>

// The level codes (QDEV_BATTERY_*) of the batteries in the camera's body and in its grip.
struct tagBATTERY_INFO {
    int64_t body1 = QDEV_BATTERY_NONE;
    int64_t body2 = QDEV_BATTERY_NONE;
    int64_t grip1 = QDEV_BATTERY_NONE;
    int64_t grip2 = QDEV_BATTERY_NONE;

    void Clear() { *this = {}; }
    void Copy(const tagBATTERY_INFO& source) { *this = source; }
    void Assign(const tagBATTERY_INFO& source) { Copy(source); }
    bool operator==(const tagBATTERY_INFO&) const = default;
};
