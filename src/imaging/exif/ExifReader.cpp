/*
 * Finds the TIFF header inside a KDW, JPEG or TIFF file and gathers the tags of IFD0 and the Exif
 * IFD into one map. Files and memory blocks both go through ReadStream, which tells the container
 * from the first sixteen bytes, checks byte order and magic number, and leaves the stream at IFD0
 * for the constructor to pick up. After construction the reader needs the stream no more: lookups
 * go to the map, and the values own their data.
 */
#include "imaging/exif/ExifReader.h"

#include "imaging/exif/ExifDirectoryReader.h"
#include "imaging/exif/ExifSource.h"
#include "imaging/stream/MemStreamBuf.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>

namespace Quillon::Exif {
namespace {

constexpr std::string_view kKdwSignature = "KESTRAVOCCD-RA";
constexpr uint64_t kKdwJpegOffsetPosition = 84;
constexpr uint64_t kKdwJpegLengthPosition = 88;
constexpr uint64_t kApp0LengthPosition = 4;
constexpr uint64_t kMarkerSize = 2;
constexpr uint64_t kSoiToTiffHeader = 12; // SOI, then APP1's marker, length and identifier.
constexpr uint16_t kTiffMagic = 42;

// The value classes share no numeric accessor, so each integer type is tried in turn. A null
// pointer fails every cast and ends in nullopt, as does a value of another type.
std::optional<uint32_t> AsOffset(const IValue* value)
{
    if (const auto* number = dynamic_cast<const ValUINT32*>(value))
        return number->GetElements().front();
    if (const auto* number = dynamic_cast<const ValINT32*>(value))
        return static_cast<uint32_t>(number->GetElements().front());
    // A negative number wraps: -1 becomes 4294967295.
    if (const auto* number = dynamic_cast<const ValUINT16*>(value))
        return number->GetElements().front();
    if (const auto* number = dynamic_cast<const ValBYTE*>(value))
        return number->GetElements().front();
    return std::nullopt;
}

// APP1 is taken to follow SOI, or APP0 in a JFIF file, without looking.
uint64_t TiffHeaderPosition(FileKind kind, ExifSource& bigEndianFile)
{
    switch (kind) {
    case FileKind::Kdw:
        return bigEndianFile.NumberAt<uint32_t>(kKdwJpegOffsetPosition) + kSoiToTiffHeader;
    case FileKind::JfifJpeg:
        // APP0's length counts itself but not its marker, and the SOI within kSoiToTiffHeader
        // makes up for that marker. With a length of 16, APP0 ends at 20 and the TIFF header lies
        // at 2 + 16 + 12 = 30.
        return kMarkerSize + bigEndianFile.NumberAt<uint16_t>(kApp0LengthPosition) + kSoiToTiffHeader;
    case FileKind::ExifJpeg:
        return kSoiToTiffHeader;
    default:
        return 0;
    }
}

} // namespace

FileKind DetectFileKind(std::span<const uint8_t, 16> firstBytes)
{
    const std::string_view start(reinterpret_cast<const char*>(firstBytes.data()), firstBytes.size());
    if (start.starts_with("II") || start.starts_with("MM"))
        return FileKind::Tiff;
    if (start.starts_with("\xFF\xD8\xFF\xE0"))
        return FileKind::JfifJpeg;
    if (start.starts_with("\xFF\xD8\xFF\xE1"))
        return FileKind::ExifJpeg;
    return start.starts_with(kKdwSignature) ? FileKind::Kdw : FileKind::Unknown;
}

uint64_t GetRegularFileSize(const std::string& path)
{
    std::error_code error;
    // This overload reports failure through error instead of throwing. The size it then returns is
    // the largest uintmax_t, which must not reach the caller.
    const uint64_t size = std::filesystem::file_size(path, error);
    return error ? 0 : size;
}

std::unique_ptr<ExifReader> ExifReader::ReadFile(const std::string& path)
{
    if (GetRegularFileSize(path) == 0)
        return nullptr;
    std::ifstream file(path, std::ios::binary);
    return file ? ReadStream(file) : nullptr;
}

std::unique_ptr<ExifReader> ExifReader::ReadMemory(const void* data, size_t size)
{
    // Both locals end with this call, which is fine because the reader has no member that refers
    // to the stream.
    MemStreamBuf buffer(data, size);
    std::istream stream(&buffer);
    return ReadStream(stream);
}

std::unique_ptr<ExifReader> ExifReader::ReadStream(std::istream& stream)
{
    // The container's own fields are read as big-endian; the TIFF part gets a second source in its
    // own byte order.
    ExifSource file(stream, true);
    std::array<uint8_t, 16> firstBytes{};
    file.Read(0, firstBytes.data(), firstBytes.size());
    const FileKind kind = DetectFileKind(firstBytes);
    if (kind == FileKind::Unknown)
        return nullptr;

    const uint64_t base = TiffHeaderPosition(kind, file);
    // If base lies beyond the end, both characters stay NUL and the check below rejects the file.
    std::string order(2, '\0');
    file.Read(base, order.data(), order.size());
    const bool bigEndian = order == "MM";
    ExifSource tiff(stream, bigEndian);
    if ((!bigEndian && order != "II") || tiff.NumberAt<uint16_t>(base + 2) != kTiffMagic)
        return nullptr;

    // TIFF offsets count from the header: base 12 and offset 8 give 20.
    const uint64_t ifd0 = base + tiff.NumberAt<uint32_t>(base + 4);
    // ExifSource reads through the stream buffer, so a short read sets no fail bit that would stop
    // this seek.
    stream.seekg(static_cast<std::streamoff>(std::min(ifd0, tiff.Size())));
    auto reader = std::make_unique<ExifReader>(stream, bigEndian, base);
    reader->m_kind = kind;
    if (kind == FileKind::Kdw) {
        reader->m_kdwTiffPosition = static_cast<uint32_t>(base);
        reader->m_kdwJpegLength = file.NumberAt<uint32_t>(kKdwJpegLengthPosition);
    }
    return reader;
}

ExifReader::ExifReader(std::istream& stream, bool bigEndian, uint64_t base)
{
    // Must come before the ExifSource is built, as its constructor moves the position to the end
    // to measure the stream.
    const auto ifd0 = static_cast<uint64_t>(stream.tellg());
    ExifSource source(stream, bigEndian);
    DirectoryReader directories(source, base);
    directories.ReadInto(m_entries, ifd0);
    // The pointer is an entry of IFD0, so that directory has to be read first. Both directories
    // fill the same map.
    if (const auto offset = AsOffset(FindValue(TiffTag::ExifIfdPointer)))
        directories.ReadInto(m_entries, base + *offset);
}

// Kind and KDW positions stay those of the target, so GetKdwJpegInfo goes on describing the file
// it was read from.
ExifReader& ExifReader::operator=(const ExifReader& other)
{
    if (this != &other)
        m_entries = other.m_entries;
    return *this;
}

// The pointer leads into the map and is good only until the reader is assigned to or destroyed.
const ExifEntry* ExifReader::FindTag(uint16_t tag) const
{
    const auto found = m_entries.find(tag);
    return found == m_entries.end() ? nullptr : &found->second;
}

// Null either for an absent tag or for an entry that carries no value.
const IValue* ExifReader::FindValue(uint16_t tag) const
{
    const ExifEntry* entry = FindTag(tag);
    return entry ? entry->GetValue() : nullptr;
}

// On false, both outputs keep what the caller had in them.
bool ExifReader::GetKdwJpegInfo(uint32_t& position, uint32_t& length) const
{
    if (m_kind != FileKind::Kdw)
        return false;
    position = m_kdwTiffPosition;
    length = m_kdwJpegLength;
    return true;
}

uint64_t ExifReader::GetThumbnailSize() const
{
    const IValue* value = FindValue(TiffTag::PrivatePreview);
    return value ? value->GetSize() : 0;
}

const void* ExifReader::GetThumbnailData() const
{
    const IValue* value = FindValue(TiffTag::PrivatePreview);
    return value ? value->GetData() : nullptr;
}

} // namespace Quillon::Exif
