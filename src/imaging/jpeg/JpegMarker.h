#pragma once

#include <cstdint>

// Marker codes, from T.81 table B.1.
namespace JpegMarker {

enum : uint16_t {
    Prefix = 0xFF00,
    SOF0 = 0xFFC0,
    DHT = 0xFFC4,
    RST0 = 0xFFD0,
    SOI = 0xFFD8,
    EOI = 0xFFD9,
    SOS = 0xFFDA,
    DQT = 0xFFDB,
    DRI = 0xFFDD,
    APP0 = 0xFFE0,
    APP1 = 0xFFE1,
    APP2 = 0xFFE2,
    Fill = 0xFFFF, // No marker: a fill byte, and the prefix of whatever follows (B.1.1.2).
};

inline constexpr uint16_t kRestartMarkerCount = 8;

} // namespace JpegMarker
