#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// Picture files for tests, made by the simulator. Link quillon_test_camera.
namespace Testing {

// As stored, a picture has four flat quarters: red at the top left, green at the top right, blue at the
// bottom left and grey at the bottom right. Files of one model, date and shot number pair up.
struct Picture {
    int width = 96;
    int height = 64;
    int orientation = 1;
    std::optional<std::uint32_t> color; // 0xRRGGBB all over, in place of the quarters.
    bool detailed = false;              // Adds gradients and fine texture, as a photograph has.
    // A flat rectangle of this colour over the middle half of the width and the height, which a judge
    // that reads the screen looks for.
    std::optional<std::uint32_t> patch;

    bool hasExif = true;
    std::string model = "Simulator";
    std::string dateTime = "2024:05:17 10:30:00";
    int shotNumber = 1;
    int rating = 0; // -1 with favourites of 0 or more: a favourite mark that awaits conversion.
    int favorites = -1;
    int multiShotKind = 0;
    int frameNumber = 0;
    int frameTotal = 0;
    int exifMetering = 5; // As Exif numbers it: pattern metering, the camera's own.

    std::size_t rawBytes = 256; // The sensor data behind a KDW file's embedded JPEG.
};

inline constexpr std::uint32_t kTopLeftColor = 0xC04030;
inline constexpr std::uint32_t kTopRightColor = 0x40A050;
inline constexpr std::uint32_t kBottomLeftColor = 0x3050C0;
inline constexpr std::uint32_t kBottomRightColor = 0x808080;

std::string jpegBytes(const Picture& picture = {});
std::string kdwBytes(const Picture& picture = {});
std::string tiffBytes(const Picture& picture = {}, int bitsPerSample = 8);

// Each returns the path: writeKdw(folder + "/A.KDW", {.shotNumber = 2, .rating = 3}).
std::string writeJpeg(const std::string& path, const Picture& picture = {});
std::string writeKdw(const std::string& path, const Picture& picture = {});
std::string writeTiff(const std::string& path, const Picture& picture = {}, int bitsPerSample = 8);

} // namespace Testing
