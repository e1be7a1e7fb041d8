#pragma once

#include "imaging/stream/ByteStream.h"

#include <memory>
#include <span>

// A stream over a block of the caller's. It never grows beyond that block.
class MemoryByteStream : public ByteStream {
public:
    MemoryByteStream() = default;

    // For reading only: every write fails for lack of capacity.
    explicit MemoryByteStream(std::span<const uint8_t> bytes);

    void Open(void* block, uint32_t length, bool empty);
    void Close();

    ImageStatus Read(uint32_t count, void* destination) override;
    ImageStatus Write(uint32_t count, const void* source) override;
    uint32_t Tell() const override { return m_position; }
    ImageStatus Seek(uint32_t position) override;
    uint32_t Size() const override { return m_size; }
    ImageStatus SeekEnd() override { return Seek(m_size); }

    std::span<const uint8_t> Bytes() const { return {m_readable, m_size}; }

private:
    const uint8_t* m_readable = nullptr;
    uint8_t* m_writable = nullptr;
    uint32_t m_capacity = 0;
    uint32_t m_position = 0;
    uint32_t m_size = 0;
};

// A stream over a buffer of its own, of fixed capacity, in which writers assemble a segment.
class OwnedMemoryByteStream final : public MemoryByteStream {
public:
    OwnedMemoryByteStream() = default;
    explicit OwnedMemoryByteStream(uint32_t capacity) { Allocate(capacity); }

    ImageStatus Allocate(uint32_t capacity);
    void Free();
    void Reset() { Open(m_buffer.get(), m_bufferSize, true); }

    // The first bytes of the buffer, whatever the position.
    ImageStatus CopyOut(uint32_t count, void* destination) const;

    // Replaces the content, and leaves the position at its end.
    ImageStatus Assign(uint32_t count, const void* source);

private:
    using MemoryByteStream::Close;
    using MemoryByteStream::Open;

    std::unique_ptr<uint8_t[]> m_buffer;
    uint32_t m_bufferSize = 0;
};
