#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

enum class ImageType : int32_t { Unknown = 0, KDW = 1, JPEG = 2, TIFF = 3 };

constexpr size_t kImageHeaderSize = 16;

// By the last letters of the name, in any case; no "." is needed before them.
ImageType GetImageTypeFromExtension(std::string_view path);

// The same as a test for a supported file.
bool GetImageTypeByExtension(std::string_view name, ImageType& type);

// By content. A file of 64 bytes or less is of no known type.
ImageType GetImageTypeFromHeader(std::span<const uint8_t, kImageHeaderSize> header);
ImageType GetImageTypeFromFile(const std::string& path);
