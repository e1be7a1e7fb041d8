#include "FrameBuffer.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
// FNV-1a over that grid.
constexpr std::uint64_t kBasis = 14695981039346656037ULL;
constexpr std::uint64_t kPrime = 1099511628211ULL;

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

int FrameBuffer::tileColumns() const
{
    return (m_width + kTileSize - 1) / kTileSize;
}

int FrameBuffer::tileRows() const
{
    return (m_height + kTileSize - 1) / kTileSize;
}

std::vector<std::uint64_t> FrameBuffer::tileFingerprints() const
{
    const int columns = tileColumns();
    std::vector<std::uint64_t> hashes(
        static_cast<std::size_t>(columns) * static_cast<std::size_t>(tileRows()), kBasis);
    for (int y = 0; y < m_height; y += kFingerprintStep) {
        const auto* line =
            reinterpret_cast<const std::uint32_t*>(m_pixels + m_bytesPerLine * static_cast<std::size_t>(y));
        std::uint64_t* row = hashes.data() + static_cast<std::size_t>(y / kTileSize * columns);
        for (int x = 0; x < m_width; x += kFingerprintStep) {
            std::uint64_t& hash = row[x / kTileSize];
            hash = (hash ^ line[x]) * kPrime;
        }
    }
    return hashes;
}

std::vector<std::size_t> FrameBuffer::tilesOf(const Box& box) const
{
    const int columns = tileColumns();
    const int rows = tileRows();
    std::vector<std::size_t> tiles;
    for (int row = std::max(0, box.top / kTileSize);
         row < std::min(rows, (box.bottom + kTileSize - 1) / kTileSize); ++row) {
        for (int column = std::max(0, box.left / kTileSize);
             column < std::min(columns, (box.right + kTileSize - 1) / kTileSize); ++column)
            tiles.push_back(static_cast<std::size_t>(row * columns + column));
    }
    return tiles;
}

FrameBuffer::Box FrameBuffer::boxOf(std::uint32_t color) const
{
    // The rows and columns that cross the largest area of the colour, so that a thumbnail of the same
    // picture does not widen the box.
    std::vector<int> rows(static_cast<std::size_t>(m_height / kSampleStep + 1));
    std::vector<int> columns(static_cast<std::size_t>(m_width / kSampleStep + 1));
    for (int y = 0; y < m_height; y += kSampleStep) {
        const auto* line =
            reinterpret_cast<const std::uint32_t*>(m_pixels + m_bytesPerLine * static_cast<std::size_t>(y));
        for (int x = 0; x < m_width; x += kSampleStep) {
            if (isNear(line[x], color)) {
                ++rows[static_cast<std::size_t>(y / kSampleStep)];
                ++columns[static_cast<std::size_t>(x / kSampleStep)];
            }
        }
    }
    const auto span = [](const std::vector<int>& counts) {
        const int most = *std::max_element(counts.begin(), counts.end());
        int first = -1;
        int last = -1;
        for (int index = 0; most > 0 && index < static_cast<int>(counts.size()); ++index) {
            if (2 * counts[static_cast<std::size_t>(index)] >= most) {
                first = first < 0 ? index : first;
                last = index;
            }
        }
        return std::pair{first * kSampleStep, (last + 1) * kSampleStep};
    };
    const auto [top, bottom] = span(rows);
    const auto [left, right] = span(columns);
    return top < 0 ? Box{} : Box{left, top, right, bottom};
}

} // namespace Bench
