#pragma once

#include "simulator/picture/Bitmap.h"
#include "simulator/picture/Bytes.h"

namespace Simulator {

/// The application reads no more than the first 6 MiB of a KDW file.
inline constexpr std::size_t kLargestEmbeddedJpeg = (6 << 20) - 1024;

bool isKdw(const ByteReader& file);

/// Throws DamagedFile.
ByteReader embeddedJpeg(const ByteReader& kdw);

/// A KDW file around the JPEG file. Zeroes stand in for the sensor data.
std::string makeKdw(std::string_view jpeg, std::size_t sensorDataSize = 0);

} // namespace Simulator
