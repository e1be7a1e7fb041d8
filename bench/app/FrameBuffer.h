#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Bench {

// The screen of an X server that keeps its frame buffer in a file (Xvfb's -fbdir), read as the user sees
// it, whatever program drew it. Any thread.
class FrameBuffer {
public:
    // The folder that was given to the server. The file appears once the server runs.
    explicit FrameBuffer(const std::string& folder);
    ~FrameBuffer();
    FrameBuffer(const FrameBuffer&) = delete;
    FrameBuffer& operator=(const FrameBuffer&) = delete;

    // The share of the screen, from 0 to 1, that shows the colour (0xRRGGBB), give or take what a JPEG
    // changes in a flat area.
    double share(std::uint32_t color) const;
    // Changes with almost any change on the screen, and is quick enough to be asked every millisecond.
    std::uint64_t fingerprint() const;

private:
    const std::byte* m_map = nullptr;
    std::size_t m_mapSize = 0;
    const std::byte* m_pixels = nullptr;
    int m_width = 0;
    int m_height = 0;
    std::size_t m_bytesPerLine = 0;
};

} // namespace Bench
