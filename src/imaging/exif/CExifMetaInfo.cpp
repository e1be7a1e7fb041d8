/*
 * Holds a copy of a JPEG's bytes and answers tag queries after a parse. Both loads go through
 * AllocateBuffer, which drops the earlier parse and buffer before new bytes arrive. Parse scans
 * the buffer and keeps the reader, which owns the directories that m_ifd0 and m_exifIfd point
 * into. The getters take a directory, accept null for it, and reset their output when they fail.
 */
#include "imaging/exif/CExifMetaInfo.h"

#include "imaging/exif/JpegExifReader.h"

#include <filesystem>
#include <fstream>

using Result = CExifMetaInfo::Result;

CExifMetaInfo::CExifMetaInfo() = default;
CExifMetaInfo::~CExifMetaInfo() = default;

Result CExifMetaInfo::LoadFile(const std::string& path, int64_t maxBytes)
{
    // Only a regular file has a size, so a FIFO is refused before opening it could block.
    std::error_code error;
    const uint64_t size = std::filesystem::file_size(path, error);
    if (error)
        return kFailed;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return kFailed;
    if (const Result result = AllocateBuffer(size, maxBytes); result != kOk)
        return result;
    // Fails if the file has become shorter than the size taken above. An empty file loads with
    // kOk, and Parse then reports kNothingToRead.
    return file.read(reinterpret_cast<char*>(m_buffer.data()), std::ssize(m_buffer)) ? kOk : kFailed;
}

Result CExifMetaInfo::LoadBuffer(const void* data, uint32_t size, int64_t maxBytes)
{
    // The data may be a part of the old buffer, such as the JPEG inside a KDW file.
    const std::vector<uint8_t> oldBuffer = std::move(m_buffer);
    // The result may be shorter than the data given, so the copy below goes by the buffer's size.
    if (const Result result = AllocateBuffer(size, maxBytes); result != kOk)
        return result;
    CopyBytes(m_buffer.data(), data, m_buffer.size());
    return kOk;
}

Result CExifMetaInfo::AllocateBuffer(uint64_t size, int64_t maxBytes)
{
    Clear();
    // Zero means no limit. A larger input is cut to the limit, not refused, so metadata near the
    // start can be read without loading the whole file.
    if (maxBytes != 0)
        size = std::min(size, static_cast<uint64_t>(maxBytes));
    if (size > UINT32_MAX)
        return kNoMemory;
    try {
        m_buffer.resize(size);
    } catch (const std::bad_alloc&) {
        return kNoMemory;
    }
    return kOk;
}

Result CExifMetaInfo::Clear()
{
    ClearParse();
    // Assigning a new vector gives the memory back, which clear() would not do.
    m_buffer = std::vector<uint8_t>();
    return kOk;
}

Result CExifMetaInfo::Parse()
{
    ClearParse();
    if (m_buffer.empty())
        return kNothingToRead;
    m_stream = MemoryByteStream(m_buffer);
    auto reader = std::make_unique<JpegExifReader>(m_stream);
    // The reader is still local here, so a failed scan leaves no reader or directories behind.
    if (reader->Scan() != ImageStatus::Ok)
        return kNotExifJpeg;
    m_reader = std::move(reader);
    m_ifd0 = m_reader->ifd0.get();
    m_exifIfd = m_reader->exifIfd.get();
    return kOk;
}

// The directory pointers do not own anything and would dangle once the reader is gone. The reader
// was built on m_stream, so it goes before the stream is closed.
Result CExifMetaInfo::ClearParse()
{
    m_ifd0 = nullptr;
    m_exifIfd = nullptr;
    m_makerNoteIfd = nullptr;
    m_reader.reset();
    m_stream.Close();
    return kOk;
}

bool CExifMetaInfo::GetImageSize(uint32_t& width, uint32_t& height) const
{
    if (m_reader)
        return true;
    MemoryByteStream stream(m_buffer);
    JpegExifReader reader(stream);
    if (reader.Scan() != ImageStatus::Ok)
        return false;
    width = reader.GetFrameWidth();
    height = reader.GetFrameHeight();
    return true;
}

bool CExifMetaInfo::ProbeImageSize() const
{
    uint32_t width = 0;
    uint32_t height = 0;
    return GetImageSize(width, height);
}

Result CExifMetaInfo::GetInteger(const TiffIfd* ifd, uint16_t tag, uint32_t& value)
{
    const std::optional<uint32_t> found = ifd ? ifd->FindInteger(tag) : std::nullopt;
    // A missing tag reads as 0, so only the result tells it from a stored 0.
    value = found.value_or(0);
    return found ? kOk : kFailed;
}

Result CExifMetaInfo::GetShort(const TiffIfd* ifd, uint16_t tag, uint16_t& value)
{
    uint32_t wide = 0;
    const Result result = GetInteger(ifd, tag, wide);
    value = static_cast<uint16_t>(wide);
    return result;
}

Result CExifMetaInfo::GetRational(const TiffIfd* ifd, uint16_t tag, uint32_t& numerator,
                                  uint32_t& denominator)
{
    numerator = 0;
    // On failure the caller is left with 0/1, which can be divided without a check.
    denominator = 1;
    if (!ifd)
        return kFailed;
    // Signed entries are asked for as such; every other type is requested as an unsigned rational.
    const uint16_t type = ifd->GetType(tag) == TiffType::SRational ? TiffType::SRational : TiffType::Rational;
    Image_Rational value;
    if (ifd->GetDescribed({tag, type, 1}, &value) != ImageStatus::Ok)
        return kFailed;
    numerator = value.numerator;
    denominator = value.denominator;
    return kOk;
}

Result CExifMetaInfo::GetText(const TiffIfd* ifd, uint16_t tag, uint32_t maxLength, std::string& text)
{
    text.clear();
    std::vector<uint8_t> bytes;
    // Text over the limit fails instead of being cut. The limit applies to the stored bytes,
    // terminator and padding included: "AB" stored with two zero bytes needs a maxLength of 4.
    if (!ifd || maxLength == 0 || ifd->GetByteSize(tag) > maxLength ||
        ifd->ReadValue(tag, bytes) != ImageStatus::Ok)
        return kFailed;
    // Without a zero byte the search ends at the last byte, and the whole value is taken.
    text.assign(bytes.begin(), std::find(bytes.begin(), bytes.end(), 0));
    return kOk;
}
