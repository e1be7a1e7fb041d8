/*
 * Reads and writes numbers in a TIFF file's byte order over a ByteStream, and handles the file's
 * header. ReadHeader or WriteHeader settles the byte order once after Init, and the calls that
 * move numbers fail with WrongState until then. Numbers are swapped only if the file's order
 * differs from the host's.
 */
#include "imaging/tiff/TiffStream.h"

#include <algorithm>
#include <bit>

using enum ImageStatus;

namespace {

constexpr uint16_t kMagic = 42;
constexpr uint32_t kHeaderSize = 8;
constexpr uint32_t kFirstIfdOffsetPosition = 4;
constexpr uint32_t kEntrySize = 12;
constexpr uint32_t kCountAndNextOffsetSize = 6;

bool IsByteOrder(TiffByteOrder order)
{
    return order == TiffByteOrder::LittleEndian || order == TiffByteOrder::BigEndian;
}

} // namespace

void TiffStream::Init(ByteStream& stream)
{
    m_stream = &stream;
    m_byteOrder = TiffByteOrder::None;
    m_firstIfdOffset = 0;
}

TiffByteOrder TiffStream::HostByteOrder()
{
    return std::endian::native == std::endian::little ? TiffByteOrder::LittleEndian
                                                      : TiffByteOrder::BigEndian;
}

ImageStatus TiffStream::ReadHeader()
{
    IMAGING_TRY(Require(m_byteOrder == TiffByteOrder::None, WrongState));
    IMAGING_TRY(Require(m_stream->Size() >= kHeaderSize, NotTiff));

    TiffByteOrder mark{};
    IMAGING_TRY(Seek(0));
    IMAGING_TRY(m_stream->Read(sizeof mark, &mark));
    IMAGING_TRY(Require(IsByteOrder(mark), NotTiff));
    // The order must be set before the next reads, which need it. The mark itself could be read
    // raw because its two bytes are equal.
    m_byteOrder = mark;

    uint16_t magic = 0;
    uint32_t offset = 0;
    IMAGING_TRY(ReadShorts(1, &magic));
    IMAGING_TRY(ReadLongs(1, &offset));
    IMAGING_TRY(Require(magic == kMagic, NotTiff));
    m_firstIfdOffset = offset;

    uint16_t entryCount = 0;
    IMAGING_TRY(Require(offset >= kHeaderSize && m_stream->Contains(offset, sizeof entryCount), NotTiff));
    IMAGING_TRY(Seek(offset));
    IMAGING_TRY(ReadShorts(1, &entryCount));
    // The whole first directory must lie in the stream. With 2 entries it takes 2 * 12 + 6 = 30
    // bytes, so at offset 8 the stream needs at least 38.
    return Require(m_stream->Contains(offset, kEntrySize * entryCount + kCountAndNextOffsetSize), NotTiff);
}

ImageStatus TiffStream::WriteHeader(TiffByteOrder order)
{
    IMAGING_TRY(Require(m_byteOrder == TiffByteOrder::None, WrongState));
    if (order == TiffByteOrder::None)
        order = HostByteOrder();
    IMAGING_TRY(Require(IsByteOrder(order), BadArgument));

    // Writing the fields requires a byte order, so it is set beforehand and withdrawn on failure,
    // which lets the caller try again.
    m_byteOrder = order;
    const ImageStatus status = WriteHeaderFields();
    if (status != Ok)
        m_byteOrder = TiffByteOrder::None;
    return status;
}

ImageStatus TiffStream::WriteHeaderFields()
{
    IMAGING_TRY(Seek(0));
    IMAGING_TRY(WriteShorts(1, &m_byteOrder));
    IMAGING_TRY(WriteShorts(1, &kMagic));
    return WriteLongs(1, &m_firstIfdOffset);
}

ImageStatus TiffStream::ReadUnits(uint64_t count, uint32_t unitSize, void* units)
{
    IMAGING_TRY(RequireByteOrder());
    IMAGING_TRY(Require(count * unitSize <= UINT32_MAX, BadArgument));
    IMAGING_TRY(m_stream->Read(static_cast<uint32_t>(count * unitSize), units));
    ConvertUnits(count, unitSize, units);
    return Ok;
}

ImageStatus TiffStream::WriteUnits(uint64_t count, uint32_t unitSize, const void* units)
{
    IMAGING_TRY(RequireByteOrder());
    IMAGING_TRY(Require(count * unitSize <= UINT32_MAX, OutOfMemory));
    auto remaining = static_cast<uint32_t>(count * unitSize);
    if (unitSize == 1 || m_byteOrder == HostByteOrder())
        return m_stream->Write(remaining, units);

    // The caller's numbers are const, so they are swapped in a copy. The buffer's 256 bytes are a
    // multiple of 2 and of 4, so no unit is split: 300 SHORTs go out as 256, 256 and 88 bytes.
    uint8_t swapped[256];
    for (auto* next = static_cast<const uint8_t*>(units); remaining > 0;) {
        const uint32_t chunk = std::min<uint32_t>(remaining, sizeof swapped);
        CopyBytes(swapped, next, chunk);
        ConvertUnits(chunk / unitSize, unitSize, swapped);
        IMAGING_TRY(m_stream->Write(chunk, swapped));
        next += chunk;
        remaining -= chunk;
    }
    return Ok;
}

void TiffStream::ConvertUnits(size_t count, uint32_t unitSize, void* units) const
{
    if (unitSize == 1 || m_byteOrder == HostByteOrder())
        return;
    auto* unit = static_cast<uint8_t*>(units);
    for (size_t i = 0; i < count; ++i, unit += unitSize)
        std::reverse(unit, unit + unitSize);
}

ImageStatus TiffStream::AppendZeros(uint64_t count, uint32_t& offset)
{
    static constexpr uint8_t kZeros[16384] = {};
    IMAGING_TRY(RequireByteOrder());
    IMAGING_TRY(SeekEnd());
    const uint32_t end = Tell();
    // TIFF wants offsets to be even. If the stream ends at 13, one more zero is written and the
    // room starts at 14. Behind a header the offset cannot be 0, which TiffIfd relies on to mean
    // that no room exists yet.
    const uint32_t padding = end & 1;
    for (uint64_t remaining = count + padding; remaining > 0;) {
        const auto chunk = static_cast<uint32_t>(std::min<uint64_t>(remaining, sizeof kZeros));
        IMAGING_TRY(m_stream->Write(chunk, kZeros));
        remaining -= chunk;
    }
    offset = end + padding;
    return Ok;
}

ImageStatus TiffStream::SetFirstIfdOffset(uint32_t offset)
{
    IMAGING_TRY(RequireByteOrder());
    m_firstIfdOffset = offset;
    // The field follows the 2-byte order mark and the 2-byte magic number. WriteHeader fills it
    // before any directory exists, so it is patched here once the offset is known.
    IMAGING_TRY(Seek(kFirstIfdOffsetPosition));
    return WriteLongs(1, &offset);
}

ImageStatus TiffStream::RequireByteOrder() const
{
    return Require(m_byteOrder != TiffByteOrder::None, WrongState);
}
