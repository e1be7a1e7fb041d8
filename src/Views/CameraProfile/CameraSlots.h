#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One of the camera's custom-setting slots, as the core last read it.
struct CameraSlot {
    std::int64_t number = 0; // from 1
    QString title;           // "Custom 3"
    QString name;
    std::int64_t stockmode = 0;
};

std::vector<CameraSlot> cameraSlots();
QString cameraSlotName(std::int64_t number);

bool isCameraConnected();
bool isCameraWithSlotsConnected();

// Empty for a code that is no Stockmode.
QString stockmodeName(std::int64_t code);

// Runs a call that needs the camera in the background and returns its result. Main thread; the event loop
// goes on meanwhile, so the caller disables whatever must not be used.
std::int64_t waitForCamera(const std::function<std::int64_t()>& call);
