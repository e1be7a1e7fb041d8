#pragma once

#include "imaging/exif/ExifValue.h"

#include <iosfwd>
#include <map>
#include <span>
#include <string>

namespace Quillon::Exif {

enum class FileKind : uint32_t { Unknown = 0, Kdw = 1, JfifJpeg = 2, ExifJpeg = 3, Tiff = 4 };

FileKind DetectFileKind(std::span<const uint8_t, 16> firstBytes);

// 0 for a path that cannot be examined or is no regular file.
uint64_t GetRegularFileSize(const std::string& path);

// The tags of IFD0 and of the Exif IFD of a KDW, JPEG or TIFF file, read without loading its picture.
// The thumbnail loader finds the camera's small preview with it.
class ExifReader {
public:
    // Null unless a TIFF header stands where the kind of file puts it.
    static std::unique_ptr<ExifReader> ReadFile(const std::string& path);
    static std::unique_ptr<ExifReader> ReadMemory(const void* data, size_t size);

    // The stream stands at IFD0; base is the position of the TIFF header.
    ExifReader(std::istream& stream, bool bigEndian, uint64_t base);
    ExifReader(const ExifReader&) = default;

    // Takes copies of the other's entries, and nothing else.
    ExifReader& operator=(const ExifReader& other);

    const ExifEntry* FindTag(uint16_t tag) const;
    FileKind GetKind() const { return m_kind; }

    // For a KDW file: the position of its embedded JPEG's TIFF header, and that JPEG's length.
    bool GetKdwJpegInfo(uint32_t& position, uint32_t& length) const;

    // The JPEG behind TiffTag::PrivatePreview; 0 and null without one.
    uint64_t GetThumbnailSize() const;
    const void* GetThumbnailData() const;

private:
    static std::unique_ptr<ExifReader> ReadStream(std::istream& stream);
    const IValue* FindValue(uint16_t tag) const;

    std::map<uint16_t, ExifEntry> m_entries;
    FileKind m_kind = FileKind::Unknown;
    uint32_t m_kdwTiffPosition = UINT32_MAX;
    uint32_t m_kdwJpegLength = UINT32_MAX;
};

} // namespace Quillon::Exif
