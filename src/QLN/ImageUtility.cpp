/*
 * Loads image bytes with their size and orientation, and writes them back to disk. LoadImage
 * settles the type, narrows the byte range to the embedded JPEG for a KDW file, reads that range
 * and derives the geometry from the bytes. LoadImageInfo wraps it for a record, whose size is
 * filled in from the image only where it is still -1.
 */
#include "QLN/ImageUtility.h"

#include "Platform/SafeFile.h"
#include "QLN/Common/FileHandle.h"
#include "QLN/Common/TraceLog.h"
#include "QLN/KdwContainer.h"
#include "QLN/QLNFileInfo.h"
#include "imaging/exif/CExifMetaInfo.h"
#include "imaging/tiff/TiffTag.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace {

constexpr int64_t kUnknownSize = -1;

// A shorter KDW file is loaded as it is.
constexpr uint64_t kShortestKdwContainer = 93;

struct ByteRange {
    uint64_t offset = 0;
    uint64_t length = 0;
};

ImageType RecogniseImage(const std::string& path)
{
    // Content decides first; the name counts only when the content is not recognised, so a KDW
    // file named x.jpg is still KDW.
    if (const ImageType type = GetImageTypeFromFile(path); type != ImageType::Unknown) {
        return type;
    }
    // Indexed by the value of ImageType, so the names must keep the order of that enumeration.
    constexpr const char* kNames[] = {"Abort Unknown Image Type", "KDW", "JPEG", "TIFF"};
    const ImageType type = GetImageTypeFromExtension(path);
    TRACE_LOG_AS("LoadImage", "\t%s", kNames[static_cast<int>(type)]);
    return type;
}

void StoreRawSize(const FileHandle& file, uint64_t size, QLNFileInfo& record)
{
    int64_t width = kUnknownSize;
    int64_t height = kUnknownSize;
    // Both sizes become -1 if the directory gives none, which lets LoadImageInfo put in the
    // embedded JPEG's size later.
    ReadKdwRawSize(file, size, width, height);
    TRACE_LOG_AS("LoadImage", "\tKDW Size in TAG\t(%d, %d)", static_cast<int>(width),
                 static_cast<int>(height));
    record.m_width = width;
    record.m_height = height;
}

// Nothing when the JPEG does not lie wholly within the first size bytes.
std::optional<ByteRange> FindEmbeddedJpeg(const FileHandle& file, uint64_t size)
{
    std::array<uint8_t, kKdwDirectoryOffsetField> header{};
    if (!file.ReadAt(0, header)) {
        // A failed read gives an empty range, which LoadImage treats as an image without bytes,
        // not as a failure.
        return ByteRange{};
    }
    const ByteRange jpeg{ReadUInt32BE(&header[kKdwJpegOffsetField]),
                         ReadUInt32BE(&header[kKdwJpegLengthField])};
    // The 64-bit sum of two 32-bit numbers cannot wrap. With offset 4096 and length 1000, a size
    // of 5096 is enough and 5095 is not.
    return jpeg.offset + jpeg.length <= size ? std::optional(jpeg) : std::nullopt;
}

void StoreGeometry(QLNImageInfo& info)
{
    const JpegGeometry geometry = ReadJpegGeometry(info.GetBytes());
    info.m_width = geometry.width;
    info.m_height = geometry.height;
    info.m_rotation = geometry.orientation;
    // A frame stored as 4000 by 3000 with orientation 6 is reported as 3000 by 4000.
    if (geometry.orientation >= kFirstTurnedOrientation && geometry.orientation <= kLastTurnedOrientation) {
        std::swap(info.m_width, info.m_height);
    }
}

void SetIfUnknown(std::atomic<int64_t>& size, int64_t value)
{
    int64_t unknown = kUnknownSize;
    // Test and store are one atomic step, so a size set meanwhile by another thread is not
    // overwritten.
    size.compare_exchange_strong(unknown, value);
}

} // namespace

bool LoadImage(const std::string& path, QLNImageInfo* info, int64_t maxSize, QLNFileInfo* record)
{
    TRACE_SCOPE();
    if (path.empty() || !info) {
        TRACE_LOG("\tAbort");
        return false;
    }
    info->m_imageType = RecogniseImage(path);
    if (info->m_imageType == ImageType::Unknown) {
        return false;
    }

    const bool isKdw = info->m_imageType == ImageType::KDW;
    const auto file = OpenFileForReading(path);
    ByteRange range{0, GetFileHandleSize(file.get(), nullptr)};
    // The limit applies to KDW files only; the other types are read whole.
    if (isKdw && maxSize > 0) {
        range.length = std::min(range.length, static_cast<uint64_t>(maxSize));
    }
    TRACE_LOG("\tDataSize=%d", static_cast<int>(range.length));

    if (isKdw && range.length >= kShortestKdwContainer) {
        if (record) {
            // This happens before the JPEG is looked for, so the record's size is updated even
            // when the load then returns false.
            StoreRawSize(*file, range.length, *record);
        }
        const auto jpeg = FindEmbeddedJpeg(*file, range.length);
        if (!jpeg) {
            return false;
        }
        range = *jpeg;
    }

    // The length is tested first, so an empty range neither allocates nor reads.
    if (range.length == 0 || !info->Alloc(range.length) ||
        !file->ReadAt(range.offset, {info->GetData(), range.length})) {
        info->Clear(true);
    }
    // Runs after a failed read too, so that no geometry from an earlier load remains.
    StoreGeometry(*info);
    TRACE_LOG("\tWidth=%d, Height=%d, rotation=%d", info->m_width, info->m_height,
              static_cast<int>(info->m_rotation));
    return true;
}

Ref<QLNImageInfo> LoadImageInfo(QLNFileInfo* record)
{
    TRACE_SCOPE();
    auto info = MakeRef<QLNImageInfo>();
    if (!record || !LoadImage(record->GetFullPath(), info.get(), record->m_maxEmbeddedImageSize, record)) {
        return nullptr;
    }
    SetIfUnknown(record->m_width, info->m_width);
    SetIfUnknown(record->m_height, info->m_height);
    return info;
}

bool WriteImageFile(const std::string& path, const QLNImageInfo* info)
{
    return !path.empty() && info && !Platform::replaceFile(path, info->GetBytes());
}

JpegGeometry ReadJpegGeometry(std::span<const uint8_t> bytes)
{
    // The reader copies what it is given, which is wasted on a TIFF file of hundreds of megabytes.
    const bool isJpeg = bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8;
    // LoadBuffer takes a 32-bit size, and the cast would cut a larger one down to its low bits.
    if (!isJpeg || bytes.size() > std::numeric_limits<uint32_t>::max()) {
        return {};
    }

    CExifMetaInfo reader;
    uint32_t width = 0;
    uint32_t height = 0;
    if (reader.LoadBuffer(bytes.data(), static_cast<uint32_t>(bytes.size())) != CExifMetaInfo::kOk ||
        !reader.GetImageSize(width, height)) {
        return {};
    }
    JpegGeometry geometry{static_cast<int32_t>(width), static_cast<int32_t>(height)};
    // If parsing fails, the frame size is kept and the orientation stays 0, which means no
    // exchange of width and height.
    if (reader.Parse() == CExifMetaInfo::kOk) {
        reader.GetIfd0Integer(TiffTag::Orientation, geometry.orientation);
    }
    return geometry;
}
