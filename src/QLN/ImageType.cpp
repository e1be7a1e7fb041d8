/*
 * Determines an image's type either from the end of its name or from its first 16 bytes. The two
 * ways are independent, and neither falls back on the other.
 */
#include "QLN/ImageType.h"

#include "QLN/Common/FileHandle.h"
#include "QLN/Common/Text.h"
#include "QLN/KdwContainer.h"

#include <array>

using namespace std::string_view_literals;

namespace {

// No ending is longer than this, which keeps the subtraction in the loop below from wrapping. A
// longer ending would need a higher value.
constexpr size_t kShortestName = 4;
constexpr uint64_t kLargestUntypedFile = 64;
// Two bytes of start marker, two of segment marker and two of segment length come before the
// identifier.
constexpr size_t kJpegIdentifierOffset = 6;

struct Ending {
    std::string_view text;
    ImageType type;
};

constexpr Ending kEndings[] = {
    {"TIFF", ImageType::TIFF}, {"JPEG", ImageType::JPEG}, {"KDW", ImageType::KDW},
    {"JPG", ImageType::JPEG},  {"TIF", ImageType::TIFF},
};

} // namespace

ImageType GetImageTypeFromExtension(std::string_view path)
{
    if (path.size() < kShortestName) {
        return ImageType::Unknown;
    }
    for (const Ending& ending : kEndings) {
        if (EqualsIgnoreCase(path.substr(path.size() - ending.text.size()), ending.text)) {
            return ending.type;
        }
    }
    return ImageType::Unknown;
}

bool GetImageTypeByExtension(std::string_view name, ImageType& type)
{
    type = GetImageTypeFromExtension(name);
    return type != ImageType::Unknown;
}

ImageType GetImageTypeFromHeader(std::span<const uint8_t, kImageHeaderSize> header)
{
    const std::string_view bytes(reinterpret_cast<const char*>(header.data()), header.size());
    const std::string_view identifier = bytes.substr(kJpegIdentifierOffset);
    if (bytes.starts_with(kKdwMagic)) {
        return ImageType::KDW;
    }
    if ((bytes.starts_with("\xFF\xD8\xFF\xE0") && identifier.starts_with("JFIF")) ||
        (bytes.starts_with("\xFF\xD8\xFF\xE1") && identifier.starts_with("Exif"))) {
        return ImageType::JPEG;
    }
    // The sv suffix keeps the zero bytes: as a plain C string, "MM\0*" would end after "MM" and
    // match far too much.
    if (bytes.starts_with("II*\0"sv) || bytes.starts_with("MM\0*"sv)) {
        return ImageType::TIFF;
    }
    return ImageType::Unknown;
}

ImageType GetImageTypeFromFile(const std::string& path)
{
    const auto file = OpenFileForReading(path);
    std::array<uint8_t, kImageHeaderSize> header{};
    if (!file || GetFileHandleSize(file.get(), nullptr) <= kLargestUntypedFile || !file->ReadAt(0, header)) {
        return ImageType::Unknown;
    }
    return GetImageTypeFromHeader(header);
}
