#pragma once

#include "imaging/ImageStatus.h"

#include <cstddef>

// What every reader and writer of the library works on. A stream holds less than 4 GiB.
// A failed read or write moves nothing; a seek beyond the data succeeds and fails the next read.
class ByteStream {
public:
    virtual ~ByteStream() = default;

    virtual ImageStatus Read(uint32_t count, void* destination) = 0;
    virtual ImageStatus Write(uint32_t count, const void* source) = 0;
    virtual uint32_t Tell() const = 0;
    virtual ImageStatus Seek(uint32_t position) = 0;
    virtual uint32_t Size() const = 0;
    virtual ImageStatus SeekEnd() = 0;

    // For positions computed from a file's own numbers: one that would wrap lands beyond any data.
    ImageStatus SeekWide(uint64_t position);

    bool Contains(uint64_t offset, uint64_t length) const { return offset + length <= Size(); }
    uint32_t Remaining() const { return Tell() < Size() ? Size() - Tell() : 0; }

    ImageStatus ReadBigEndian(uint16_t& value);
    ImageStatus WriteBigEndian(uint16_t value);
};

// Shows another stream from a fixed start, and shares its position. It makes the TIFF structure inside
// an APP1 segment look like a TIFF file.
class WindowByteStream final : public ByteStream {
public:
    WindowByteStream(ByteStream& inner, uint32_t start) { Open(inner, start); }

    void Open(ByteStream& inner, uint32_t start);
    uint32_t GetStart() const { return m_start; }

    ImageStatus Read(uint32_t count, void* destination) override { return m_inner->Read(count, destination); }
    ImageStatus Write(uint32_t count, const void* source) override { return m_inner->Write(count, source); }
    uint32_t Tell() const override { return m_inner->Tell() - m_start; }
    ImageStatus Seek(uint32_t position) override { return m_inner->SeekWide(uint64_t{position} + m_start); }
    uint32_t Size() const override { return m_inner->Size() > m_start ? m_inner->Size() - m_start : 0; }
    ImageStatus SeekEnd() override { return m_inner->SeekEnd(); }

private:
    ByteStream* m_inner = nullptr;
    uint32_t m_start = 0;
};

// Both copy from position to position. What was copied before a failure stays.
ImageStatus CopyStream(ByteStream& source, ByteStream& destination, uint32_t count);
ImageStatus CopyStreamRest(ByteStream& source, ByteStream& destination);

// Unlike memcpy, it accepts null pointers with a count of 0.
void CopyBytes(void* destination, const void* source, size_t count);
