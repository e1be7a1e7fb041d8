/*
 * Reads and writes a memory block through one position, with the content's size kept apart from
 * the block's capacity. OwnedMemoryByteStream adds a buffer of its own and opens the base class on
 * it again whenever the buffer changes or is emptied.
 */
#include "imaging/stream/MemoryByteStream.h"

#include <algorithm>

MemoryByteStream::MemoryByteStream(std::span<const uint8_t> bytes)
    : m_readable(bytes.data()), m_size(static_cast<uint32_t>(std::min<size_t>(bytes.size(), UINT32_MAX)))
{
}

void MemoryByteStream::Open(void* block, uint32_t length, bool empty)
{
    m_readable = m_writable = static_cast<uint8_t*>(block);
    m_capacity = length;
    m_position = 0;
    m_size = empty ? 0 : length;
}

void MemoryByteStream::Close()
{
    Open(nullptr, 0, true);
}

ImageStatus MemoryByteStream::Read(uint32_t count, void* destination)
{
    // Added in 64 bits, since Seek takes any position and a 32-bit sum could wrap.
    IMAGING_TRY(Require(uint64_t{m_position} + count <= m_size, ImageStatus::BadArgument));
    CopyBytes(destination, m_readable + m_position, count);
    m_position += count;
    return ImageStatus::Ok;
}

ImageStatus MemoryByteStream::Write(uint32_t count, const void* source)
{
    IMAGING_TRY(Require(uint64_t{m_position} + count <= m_capacity, ImageStatus::OutOfMemory));
    CopyBytes(m_writable + m_position, source, count);
    m_position += count;
    // Overwriting earlier bytes does not shorten the content.
    m_size = std::max(m_size, m_position);
    return ImageStatus::Ok;
}

ImageStatus MemoryByteStream::Seek(uint32_t position)
{
    m_position = position;
    return ImageStatus::Ok;
}

ImageStatus OwnedMemoryByteStream::Allocate(uint32_t capacity)
{
    Free();
    m_buffer = std::make_unique<uint8_t[]>(capacity);
    m_bufferSize = capacity;
    Reset();
    return ImageStatus::Ok;
}

void OwnedMemoryByteStream::Free()
{
    // Closed first, so that the base class keeps no pointer into the released buffer.
    Close();
    m_buffer.reset();
    m_bufferSize = 0;
}

ImageStatus OwnedMemoryByteStream::CopyOut(uint32_t count, void* destination) const
{
    // The limit is the capacity, not the size of the content.
    IMAGING_TRY(Require(count <= m_bufferSize, ImageStatus::BadArgument));
    CopyBytes(destination, m_buffer.get(), count);
    return ImageStatus::Ok;
}

ImageStatus OwnedMemoryByteStream::Assign(uint32_t count, const void* source)
{
    // Checked before Reset, so a refused Assign keeps the old content.
    IMAGING_TRY(Require(count <= m_bufferSize, ImageStatus::OutOfMemory));
    Reset();
    return Write(count, source);
}
