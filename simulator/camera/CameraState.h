#pragma once

#include "QDEV.h"

#include <array>
#include <chrono>
#include <optional>
#include <string>

// Whether the simulated camera is plugged in, and what it says about itself. The state is a file, so that one
// process can plug the camera in while another uses it. Functions that write throw std::system_error.
namespace Simulator {

inline constexpr char kMake[] = "KESTRAVO";
inline constexpr char kModel[] = "Simulator";

struct Camera {
    std::string model = kModel;
    std::string firmware = "1.00";
    /// By QDEV_INQUIRY_*: one body battery, slots, quick development, 16-bit TIFF.
    std::array<std::int64_t, QDEV_INQUIRY_VALUE_COUNT> inquiry = {1, 1, 1, 2, 0, 1};
    /// Body 1, body 2, grip 1 and grip 2.
    std::array<std::int64_t, 4> batteries = {QDEV_BATTERY_100};
    /// Added to each transfer and development.
    std::chrono::milliseconds delay{0};
    /// Differs each time that the camera is plugged in, so that no pull of the cable goes unnoticed.
    std::int64_t connection = 0;

    bool hasSlots() const { return inquiry[QDEV_INQUIRY_CUSTOM_SLOTS] == 1; }
    bool offersTiff16() const { return inquiry[QDEV_INQUIRY_TIFF_DEPTHS] == 2; }
};

/// $QUILLON_SIMULATOR_DIR, or a folder under $XDG_STATE_HOME.
std::string simulatorFolder();

/// Writes a file of that folder, making the folders on the way.
void writeStateFile(const std::string& name, std::string_view bytes);

std::optional<Camera> pluggedCamera();
/// The camera whose cable was pulled last, as it was then: a camera keeps its batteries, its delay and what
/// it is over a replug.
std::optional<Camera> unpluggedCamera();
void plug(Camera camera);
/// Pulls the cable. The camera is kept aside for `unpluggedCamera`.
void unplug();

/// Changes the camera without pulling its cable.
void update(const Camera& camera);

} // namespace Simulator
