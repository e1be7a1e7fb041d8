#pragma once

#include "imaging/stream/ByteStream.h"

enum class TiffByteOrder : uint16_t { None = 0, LittleEndian = 0x4949, BigEndian = 0x4D4D };

// A TIFF structure seen through a byte stream: its header, and reads and writes in its byte order.
// The order is fixed for good by ReadHeader or WriteHeader; typed access before that is WrongState.
// Arrays are untyped because a caller's buffer need not be aligned.
class TiffStream {
public:
    explicit TiffStream(ByteStream& stream) { Init(stream); }

    void Init(ByteStream& stream);
    static TiffByteOrder HostByteOrder();

    ImageStatus ReadHeader();
    ImageStatus WriteHeader(TiffByteOrder order); // None means the host's.

    ImageStatus ReadBytes(uint32_t count, void* bytes) { return ReadUnits(count, 1, bytes); }
    ImageStatus ReadShorts(uint32_t count, void* values) { return ReadUnits(count, 2, values); }
    ImageStatus ReadLongs(uint32_t count, void* values) { return ReadUnits(count, 4, values); }
    ImageStatus ReadRationals(uint32_t count, void* values) { return ReadUnits(2ull * count, 4, values); }

    ImageStatus WriteBytes(uint32_t count, const void* bytes) { return WriteUnits(count, 1, bytes); }
    ImageStatus WriteShorts(uint32_t count, const void* values) { return WriteUnits(count, 2, values); }
    ImageStatus WriteLongs(uint32_t count, const void* values) { return WriteUnits(count, 4, values); }
    ImageStatus WriteRationals(uint32_t count, const void* values)
    {
        return WriteUnits(2ull * count, 4, values);
    }

    // The same for numbers of 1, 2 or 4 bytes.
    ImageStatus ReadUnits(uint64_t count, uint32_t unitSize, void* units);
    ImageStatus WriteUnits(uint64_t count, uint32_t unitSize, const void* units);

    // Turns numbers between the file's order and the host's, in place.
    void ConvertUnits(size_t count, uint32_t unitSize, void* units) const;

    ImageStatus Seek(uint32_t position) { return m_stream->Seek(position); }
    ImageStatus SeekEnd() { return m_stream->SeekEnd(); }
    uint32_t Tell() const { return m_stream->Tell(); }

    // Reserves space at the end, at an even offset.
    ImageStatus AppendZeros(uint64_t count, uint32_t& offset);
    ImageStatus SetFirstIfdOffset(uint32_t offset);

    ByteStream& GetStream() const { return *m_stream; }
    TiffByteOrder GetByteOrder() const { return m_byteOrder; }
    uint32_t GetFirstIfdOffset() const { return m_firstIfdOffset; }

private:
    ImageStatus RequireByteOrder() const;
    ImageStatus WriteHeaderFields();

    ByteStream* m_stream = nullptr;
    TiffByteOrder m_byteOrder = TiffByteOrder::None;
    uint32_t m_firstIfdOffset = 0;
};
