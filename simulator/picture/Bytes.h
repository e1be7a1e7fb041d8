#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Simulator {

/// Thrown wherever a file is not what its format says, or cannot be read to the end.
struct DamagedFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class ByteOrder { Little, Big };

/// The unsigned number in all of the bytes, of which there are at most four.
std::uint32_t decodeNumber(std::string_view bytes, ByteOrder order);
std::string encodeNumber(std::uint32_t value, std::size_t width, ByteOrder order);

/// A view of bytes in memory or in an open file, neither of which it owns. Every read is checked here.
class ByteReader {
public:
    explicit ByteReader(std::string_view memory) : m_memory(memory), m_size(memory.size()) {}

    /// `head` is the start of the file, if that was read already; what lies in it costs no system call.
    ByteReader(int descriptor, std::uint64_t size, std::string_view head = {})
        : m_memory(head), m_descriptor(descriptor), m_size(size)
    {
    }

    std::uint64_t size() const { return m_size; }
    bool holds(std::uint64_t offset, std::uint64_t length) const;
    bool matches(std::uint64_t offset, std::string_view expected) const;

    std::string read(std::uint64_t offset, std::uint64_t length) const;
    std::string readAll() const { return read(0, m_size); }
    std::uint32_t number(std::uint64_t offset, std::size_t width, ByteOrder order = ByteOrder::Big) const;
    ByteReader window(std::uint64_t offset, std::uint64_t length) const;

private:
    void require(std::uint64_t offset, std::uint64_t length) const;

    std::string_view m_memory;
    int m_descriptor = -1;
    std::uint64_t m_start = 0;
    std::uint64_t m_size;
};

} // namespace Simulator
