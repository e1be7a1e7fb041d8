/*
 * Converts between numbers and bytes, and reads ranges of bytes from memory or through a file
 * descriptor. A call to number goes through read to decodeNumber. Both read and window call
 * require first, which turns a range beyond the reader's size into a DamagedFile exception. holds
 * and matches answer false for such a range instead.
 */
#include "simulator/picture/Bytes.h"

#include <cerrno>
#include <unistd.h>

namespace Simulator {

std::uint32_t decodeNumber(std::string_view bytes, ByteOrder order)
{
    std::uint32_t value = 0;
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        const char byte = bytes[order == ByteOrder::Big ? index : bytes.size() - 1 - index];
        // The cast keeps a byte such as 0xFF from being sign-extended over the higher bits. Bytes
        // 01 02 give 258 in Big and 513 in Little.
        value = value << 8 | static_cast<std::uint8_t>(byte);
    }
    return value;
}

std::string encodeNumber(std::uint32_t value, std::size_t width, ByteOrder order)
{
    std::string bytes(width, '\0');
    for (std::size_t index = 0; index < width; ++index, value >>= 8)
        bytes[order == ByteOrder::Little ? index : width - 1 - index] = static_cast<char>(value);
    return bytes;
}

bool ByteReader::holds(std::uint64_t offset, std::uint64_t length) const
{
    // Subtracting after the first comparison avoids a sum that could wrap round. With size 10,
    // offset 8 and length 3, the test 3 <= 2 fails.
    return offset <= m_size && length <= m_size - offset;
}

bool ByteReader::matches(std::uint64_t offset, std::string_view expected) const
{
    return holds(offset, expected.size()) && read(offset, expected.size()) == expected;
}

std::string ByteReader::read(std::uint64_t offset, std::uint64_t length) const
{
    require(offset, length);
    // A range that lies only partly in memory is read wholly from the file.
    if (m_start + offset + length <= m_memory.size())
        return std::string(m_memory.substr(m_start + offset, length));

    std::string bytes(length, '\0');
    for (std::size_t filled = 0; filled < length;) {
        const auto position = static_cast<off_t>(m_start + offset + filled);
        // pread may deliver less than was asked for, so the loop goes on from there. A count of 0
        // means that the file ended before its stated size.
        const ssize_t count = pread(m_descriptor, bytes.data() + filled, length - filled, position);
        if (count > 0)
            filled += static_cast<std::size_t>(count);
        else if (count == 0 || errno != EINTR)
            throw DamagedFile("the file cannot be read");
    }
    return bytes;
}

std::uint32_t ByteReader::number(std::uint64_t offset, std::size_t width, ByteOrder order) const
{
    return decodeNumber(read(offset, width), order);
}

ByteReader ByteReader::window(std::uint64_t offset, std::uint64_t length) const
{
    require(offset, length);
    ByteReader part = *this;
    part.m_start += offset;
    part.m_size = length;
    return part;
}

void ByteReader::require(std::uint64_t offset, std::uint64_t length) const
{
    if (!holds(offset, length))
        throw DamagedFile("the file ends too early");
}

} // namespace Simulator
