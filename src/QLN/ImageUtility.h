#pragma once

#include "QLN/QLNImageInfo.h"

#include <string>

class QLNFileInfo;

// Loads a JPEG or TIFF file whole, or the JPEG embedded in a KDW file, which must lie within the first
// maxSize bytes (0 or less: anywhere). A record, when given, receives a KDW file's raw size. A file of
// a known type that cannot be read gives true and no bytes. Any thread may call it.
bool LoadImage(const std::string& path, QLNImageInfo* info, int64_t maxSize, QLNFileInfo* record);

// Loads the record's image and fills in the record's size if that is unknown; null on failure.
Ref<QLNImageInfo> LoadImageInfo(QLNFileInfo* record);

bool WriteImageFile(const std::string& path, const QLNImageInfo* info);

// The Exif orientations that exchange width and height.
constexpr uint32_t kFirstTurnedOrientation = 5;
constexpr uint32_t kLastTurnedOrientation = 8;

struct JpegGeometry {
    int32_t width = 0;
    int32_t height = 0;
    uint32_t orientation = 0;
};

// The frame size as stored and the Exif orientation; all 0 for anything but an Exif JPEG.
JpegGeometry ReadJpegGeometry(std::span<const uint8_t> bytes);
