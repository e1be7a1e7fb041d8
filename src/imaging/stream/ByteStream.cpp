/*
 * Builds big-endian numbers, clamped seeks and chunked copies on the virtual calls of a stream,
 * and passes on the first failure.
 */
#include "imaging/stream/ByteStream.h"

#include <algorithm>
#include <cstring>

ImageStatus ByteStream::SeekWide(uint64_t position)
{
    // A plain cast would turn 0x100000010 into 16, a position that may well exist.
    return Seek(static_cast<uint32_t>(std::min<uint64_t>(position, UINT32_MAX)));
}

ImageStatus ByteStream::ReadBigEndian(uint16_t& value)
{
    uint8_t bytes[2];
    IMAGING_TRY(Read(sizeof bytes, bytes));
    // The bytes 12 34 give 0x1234. A failed read leaves value as it was.
    value = static_cast<uint16_t>(bytes[0] << 8 | bytes[1]);
    return ImageStatus::Ok;
}

ImageStatus ByteStream::WriteBigEndian(uint16_t value)
{
    const uint8_t bytes[] = {static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
    return Write(sizeof bytes, bytes);
}

void WindowByteStream::Open(ByteStream& inner, uint32_t start)
{
    m_inner = &inner;
    m_start = start;
}

ImageStatus CopyStream(ByteStream& source, ByteStream& destination, uint32_t count)
{
    constexpr uint32_t kChunkSize = 16384;
    uint8_t buffer[kChunkSize];
    while (count > 0) {
        // 40000 bytes go as 16384, 16384 and 7232.
        const uint32_t chunk = std::min(count, kChunkSize);
        IMAGING_TRY(source.Read(chunk, buffer));
        IMAGING_TRY(destination.Write(chunk, buffer));
        count -= chunk;
    }
    return ImageStatus::Ok;
}

ImageStatus CopyStreamRest(ByteStream& source, ByteStream& destination)
{
    // Remaining gives 0 beyond the end, which would pass for a successful empty copy.
    IMAGING_TRY(Require(source.Tell() <= source.Size(), ImageStatus::BadArgument));
    return CopyStream(source, destination, source.Remaining());
}

void CopyBytes(void* destination, const void* source, size_t count)
{
    if (count > 0)
        std::memcpy(destination, source, count);
}
