#include "FrameBuffer.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace Bench {
namespace {

// The file is an X window dump: a header of big-endian 32-bit fields, a colour map, then the pixels.
enum HeaderField {
    kHeaderSize = 0,
    kWidth = 4,
    kHeight = 5,
    kBitsPerPixel = 11,
    kBytesPerLine = 12,
    kColorCount = 19,
};
constexpr std::size_t kHeaderFields = 25;
constexpr std::size_t kColorEntryBytes = 12;
constexpr std::uint32_t kTrueColorBits = 32;

// Every fourth pixel of every fourth line is plenty for patches a few hundred pixels wide, and keeps a look
// for each of the eight patches to a few milliseconds, which bounds how finely a key is timed.
constexpr int kSampleStep = 4;
// A flat area comes out of a JPEG decoder within a few levels of what was encoded; scaling adds a few more.
constexpr int kTolerance = 24;
// Every other pixel of every other line: a frame two pixels wide around a selected thumbnail still shows.
constexpr int kFingerprintStep = 2;

std::uint32_t field(const std::byte* header, HeaderField index)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(header) + 4 * static_cast<std::size_t>(index);
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
           std::uint32_t{bytes[3]};
}

bool isNear(std::uint32_t pixel, std::uint32_t color)
{
    for (int shift = 0; shift <= 16; shift += 8) {
        const int difference =
            static_cast<int>(pixel >> shift & 0xFF) - static_cast<int>(color >> shift & 0xFF);
        if (std::abs(difference) > kTolerance)
            return false;
    }
    return true;
}

} // namespace

FrameBuffer::FrameBuffer(const std::string& folder)
{
    const std::string path = folder + "/Xvfb_screen0";
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (file < 0 || fstat(file, &status) != 0)
        throw std::runtime_error("no frame buffer in " + folder);
    m_mapSize = static_cast<std::size_t>(status.st_size);
    void* map = mmap(nullptr, m_mapSize, PROT_READ, MAP_SHARED, file, 0);
    close(file);
    if (map == MAP_FAILED || m_mapSize < kHeaderFields * 4)
        throw std::runtime_error("cannot map the frame buffer " + path);
    m_map = static_cast<const std::byte*>(map);

    if (field(m_map, kBitsPerPixel) != kTrueColorBits)
        throw std::runtime_error("the frame buffer does not have 32 bits a pixel");
    m_width = static_cast<int>(field(m_map, kWidth));
    m_height = static_cast<int>(field(m_map, kHeight));
    m_bytesPerLine = field(m_map, kBytesPerLine);
    const std::size_t offset = field(m_map, kHeaderSize) + field(m_map, kColorCount) * kColorEntryBytes;
    if (offset + m_bytesPerLine * static_cast<std::size_t>(m_height) > m_mapSize)
        throw std::runtime_error("the frame buffer is shorter than its header says");
    m_pixels = m_map + offset;
}

FrameBuffer::~FrameBuffer()
{
    munmap(const_cast<std::byte*>(m_map), m_mapSize);
}

double FrameBuffer::share(std::uint32_t color) const
{
    long long matching = 0;
    long long samples = 0;
    for (int y = 0; y < m_height; y += kSampleStep) {
        // The server writes pixels in this machine's own order: blue, green, red, unused.
        const auto* line =
            reinterpret_cast<const std::uint32_t*>(m_pixels + m_bytesPerLine * static_cast<std::size_t>(y));
        for (int x = 0; x < m_width; x += kSampleStep, ++samples)
            matching += isNear(line[x], color) ? 1 : 0;
    }
    return samples == 0 ? 0 : static_cast<double>(matching) / static_cast<double>(samples);
}

std::uint64_t FrameBuffer::fingerprint() const
{
    // FNV-1a over a sparse grid of pixels.
    constexpr std::uint64_t kBasis = 14695981039346656037ULL;
    constexpr std::uint64_t kPrime = 1099511628211ULL;
    std::uint64_t hash = kBasis;
    for (int y = 0; y < m_height; y += kFingerprintStep) {
        const auto* line =
            reinterpret_cast<const std::uint32_t*>(m_pixels + m_bytesPerLine * static_cast<std::size_t>(y));
        for (int x = 0; x < m_width; x += kFingerprintStep)
            hash = (hash ^ line[x]) * kPrime;
    }
    return hash;
}

} // namespace Bench
