#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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
    // A part of the screen, in pixels; right and bottom are outside it.
    struct Box {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };
    // The screen cut into square tiles of this many pixels, row by row.
    static constexpr int kTileSize = 32;
    // A fingerprint of each tile, which changes with almost any change in it. All of them together are
    // quick enough to be asked every millisecond.
    std::vector<std::uint64_t> tileFingerprints() const;
    // The tiles that a box covers at least in part, as indexes into tileFingerprints.
    std::vector<std::size_t> tilesOf(const Box& box) const;
    // Around what shows the colour, as share() sees it; empty when nothing does.
    Box boxOf(std::uint32_t color) const;

private:
    int tileColumns() const;
    int tileRows() const;

    const std::byte* m_map = nullptr;
    std::size_t m_mapSize = 0;
    const std::byte* m_pixels = nullptr;
    int m_width = 0;
    int m_height = 0;
    std::size_t m_bytesPerLine = 0;
};

} // namespace Bench
