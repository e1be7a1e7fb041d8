#pragma once

#include "simulator/picture/Exif.h"

#include <vector>

namespace Simulator {

inline constexpr std::uint8_t kMarkerApp0 = 0xE0;
inline constexpr std::uint8_t kMarkerApp1 = 0xE1;
inline constexpr std::uint8_t kMarkerApp2 = 0xE2;
inline constexpr std::uint8_t kMarkerApp14 = 0xEE;
inline constexpr std::uint8_t kMarkerComment = 0xFE;

/// A marker segment before the first scan (T.81, B.1.1.4), without its marker and length.
struct JpegSegment {
    std::uint8_t marker;
    ByteReader payload;

    bool isMetadata() const { return marker >= kMarkerApp0; }
    /// The TIFF structure, if this is the Exif segment.
    std::optional<ByteReader> exifBlock() const;
    bool isColorProfile() const;
};

/// Where things lie in a JPEG file. It refers to the bytes that it was read from.
struct JpegLayout {
    /// Reads the markers only. Throws DamagedFile.
    static JpegLayout read(const ByteReader& jpeg);

    std::optional<ByteReader> exifBlock() const;
    Exif exif() const;
    /// The ICC profile, or nothing.
    std::string colorProfile() const;

    Size size;
    int components = 0;
    bool isBaseline = false;
    std::vector<JpegSegment> segments;
    std::uint64_t scanOffset = 0;
};

// Whole segments, ready to be joined and handed to `withSegments`.
std::string segmentBytes(std::uint8_t marker, std::string_view payload);
std::string exifSegment(std::string_view block);
std::string exifSegment(const Exif& exif);
std::string colorProfileSegments(std::string_view profile);

/// The JPEG file with these segments in front, in place of its own metadata.
std::string withSegments(std::string_view jpeg, std::string_view segments);

} // namespace Simulator
