#include "imaging/exif/ExifReader.h"

#include "imaging/stream/ByteStream.h"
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
constexpr uint64_t kEntrySize = 12;
constexpr uint64_t kValueFieldPosition = 8;
constexpr uint64_t kValueFieldSize = 4;

// Random access to a stream in which whatever lies beyond the end reads as zeros.
class Source {
public:
    Source(std::istream& stream, bool bigEndian) : m_buffer(*stream.rdbuf()), m_bigEndian(bigEndian)
    {
        m_size = std::max<std::streamoff>(m_buffer.pubseekoff(0, std::ios::end, std::ios::in), 0);
    }

    uint64_t Size() const { return m_size; }

    // The destination is already zeroed.
    void Read(uint64_t position, void* destination, uint64_t count)
    {
        if (count > 0 && Seek(position))
            m_buffer.sgetn(static_cast<char*>(destination), static_cast<std::streamsize>(count));
    }

    template <typename Number>
    Number Decode(const uint8_t* bytes) const
    {
        uint32_t value = 0;
        for (size_t i = 0; i < sizeof(Number); ++i)
            value = value << 8 | bytes[m_bigEndian ? i : sizeof(Number) - 1 - i];
        return static_cast<Number>(value);
    }

    template <typename Number>
    Number NumberAt(uint64_t position)
    {
        uint8_t bytes[sizeof(Number)] = {};
        Read(position, bytes, sizeof bytes);
        return Decode<Number>(bytes);
    }

    std::optional<uint64_t> FindSoi(uint64_t start, uint64_t positions)
    {
        if (!Seek(start))
            return std::nullopt;
        int current = m_buffer.sbumpc();
        for (uint64_t i = 0; i < positions && current != std::streambuf::traits_type::eof(); ++i) {
            const int next = m_buffer.sbumpc();
            if (current == 0xFF && next == 0xD8)
                return start + i;
            current = next;
        }
        return std::nullopt;
    }

private:
    bool Seek(uint64_t position)
    {
        return position < m_size &&
               m_buffer.pubseekpos(static_cast<std::streamoff>(position), std::ios::in) >= 0;
    }

    std::streambuf& m_buffer;
    bool m_bigEndian;
    uint64_t m_size = 0;
};

// Turns directories into entries. The file's counts and lengths are not trusted: together the values may
// take little more memory than the file is long.
class DirectoryReader {
public:
    DirectoryReader(Source& source, uint64_t base)
        : m_source(source), m_base(base), m_budget(source.Size() + kSlack)
    {
    }

    // The first entry of a tag wins.
    void ReadInto(std::map<uint16_t, ExifEntry>& entries, uint64_t position)
    {
        const auto count = m_source.NumberAt<uint16_t>(position);
        position += sizeof count;
        for (unsigned i = 0; i < count; ++i, position += kEntrySize) {
            uint8_t bytes[kEntrySize] = {};
            m_source.Read(position, bytes, sizeof bytes);
            const RawEntry entry{m_source.Decode<uint16_t>(bytes), m_source.Decode<uint16_t>(bytes + 2),
                                 m_source.Decode<uint32_t>(bytes + 4), bytes + kValueFieldPosition};
            if (!entries.contains(entry.tag))
                entries.try_emplace(entry.tag, entry.tag, ReadValue(entry));
            if (position >= m_source.Size())
                break; // All further entries are zeros like this one.
        }
    }

private:
    static constexpr uint64_t kSlack = 4096;

    struct RawEntry {
        uint16_t tag;
        uint16_t type;
        uint32_t count;
        const uint8_t* field;
    };

    std::unique_ptr<IValue> ReadValue(const RawEntry& entry)
    {
        switch (entry.type) {
        case TiffType::Byte:
            return std::make_unique<ValBYTE>(entry.field[0]);
        case TiffType::Ascii:
            return ReadBlock<ValASCII, char>(entry, 1);
        case TiffType::Short:
            return std::make_unique<ValUINT16>(m_source.Decode<uint16_t>(entry.field));
        case TiffType::Long:
            if (entry.tag == TiffTag::PrivatePreview)
                return ReadPreview(entry);
            return std::make_unique<ValUINT32>(m_source.Decode<uint32_t>(entry.field));
        case TiffType::Rational:
            return ReadRatios<ValURATIONAL, uint32_t>(entry);
        case TiffType::Undefined:
            return ReadBlock<ValBINARY, uint8_t>(entry, 0);
        case TiffType::SLong:
            return std::make_unique<ValINT32>(m_source.Decode<int32_t>(entry.field));
        case TiffType::SRational:
            return ReadRatios<ValSRATIONAL, int32_t>(entry);
        default:
            return nullptr;
        }
    }

    template <typename Class, typename Element>
    std::unique_ptr<IValue> ReadBlock(const RawEntry& entry, uint64_t terminatorSize)
    {
        const bool isInline = entry.count <= kValueFieldSize;
        if (!isInline && !Spend(entry.count))
            return nullptr;
        std::vector<Element> block(entry.count + terminatorSize);
        if (isInline)
            CopyBytes(block.data(), entry.field, entry.count);
        else
            m_source.Read(Target(entry), block.data(), entry.count);
        return std::make_unique<Class>(std::move(block));
    }

    template <typename Class, typename Number>
    std::unique_ptr<IValue> ReadRatios(const RawEntry& entry)
    {
        const uint64_t count = std::max(entry.count, 1u);
        if (!Spend(count * sizeof(Ratio<Number>)))
            return nullptr;
        std::vector<Ratio<Number>> ratios(count);
        m_source.Read(Target(entry), ratios.data(), count * sizeof(Ratio<Number>));
        for (Ratio<Number>& ratio : ratios) {
            const auto* bytes = reinterpret_cast<const uint8_t*>(&ratio);
            ratio = {m_source.Decode<Number>(bytes), m_source.Decode<Number>(bytes + sizeof(Number))};
        }
        return std::make_unique<Class>(std::move(ratios));
    }

    // The entry points to the offset and the length of a JPEG, which may begin a little after that offset.
    std::unique_ptr<IValue> ReadPreview(const RawEntry& entry)
    {
        const auto offset = m_source.NumberAt<uint32_t>(Target(entry));
        const auto length = m_source.NumberAt<uint32_t>(Target(entry) + sizeof offset);
        if (!Spend(length))
            return nullptr;
        std::vector<uint8_t> jpeg(length);
        if (const auto start = m_source.FindSoi(m_base + offset, length))
            m_source.Read(*start, jpeg.data(), length);
        return std::make_unique<ValBINARY>(std::move(jpeg));
    }

    uint64_t Target(const RawEntry& entry) const { return m_base + m_source.Decode<uint32_t>(entry.field); }

    bool Spend(uint64_t bytes)
    {
        if (bytes > m_budget)
            return false;
        m_budget -= bytes;
        return true;
    }

    Source& m_source;
    uint64_t m_base;
    uint64_t m_budget;
};

std::optional<uint32_t> AsOffset(const IValue* value)
{
    if (const auto* number = dynamic_cast<const ValUINT32*>(value))
        return number->GetElements().front();
    if (const auto* number = dynamic_cast<const ValINT32*>(value))
        return static_cast<uint32_t>(number->GetElements().front());
    if (const auto* number = dynamic_cast<const ValUINT16*>(value))
        return number->GetElements().front();
    if (const auto* number = dynamic_cast<const ValBYTE*>(value))
        return number->GetElements().front();
    return std::nullopt;
}

// APP1 is taken to follow SOI, or APP0 in a JFIF file, without looking.
uint64_t TiffHeaderPosition(FileKind kind, Source& bigEndianFile)
{
    switch (kind) {
    case FileKind::Kdw:
        return bigEndianFile.NumberAt<uint32_t>(kKdwJpegOffsetPosition) + kSoiToTiffHeader;
    case FileKind::JfifJpeg:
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
    MemStreamBuf buffer(data, size);
    std::istream stream(&buffer);
    return ReadStream(stream);
}

std::unique_ptr<ExifReader> ExifReader::ReadStream(std::istream& stream)
{
    Source file(stream, true);
    std::array<uint8_t, 16> firstBytes{};
    file.Read(0, firstBytes.data(), firstBytes.size());
    const FileKind kind = DetectFileKind(firstBytes);
    if (kind == FileKind::Unknown)
        return nullptr;

    const uint64_t base = TiffHeaderPosition(kind, file);
    std::string order(2, '\0');
    file.Read(base, order.data(), order.size());
    const bool bigEndian = order == "MM";
    Source tiff(stream, bigEndian);
    if ((!bigEndian && order != "II") || tiff.NumberAt<uint16_t>(base + 2) != kTiffMagic)
        return nullptr;

    const uint64_t ifd0 = base + tiff.NumberAt<uint32_t>(base + 4);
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
    const auto ifd0 = static_cast<uint64_t>(stream.tellg());
    Source source(stream, bigEndian);
    DirectoryReader directories(source, base);
    directories.ReadInto(m_entries, ifd0);
    if (const auto offset = AsOffset(FindValue(TiffTag::ExifIfdPointer)))
        directories.ReadInto(m_entries, base + *offset);
}

ExifReader& ExifReader::operator=(const ExifReader& other)
{
    if (this != &other)
        m_entries = other.m_entries;
    return *this;
}

const ExifEntry* ExifReader::FindTag(uint16_t tag) const
{
    const auto found = m_entries.find(tag);
    return found == m_entries.end() ? nullptr : &found->second;
}

const IValue* ExifReader::FindValue(uint16_t tag) const
{
    const ExifEntry* entry = FindTag(tag);
    return entry ? entry->GetValue() : nullptr;
}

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
