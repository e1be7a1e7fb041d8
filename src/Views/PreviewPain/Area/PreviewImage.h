#pragma once

#include "Platform/Dispatch.h"
#include "QLN/QLNImageInfo.h"

#include <QImage>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// A picture as a pyramid of halvings, each decoded in the background when a zoom first needs it. Level 0 is
// the finest. A picture decoded ahead has instead one rendition at exactly the size at which it will be
// shown, which is painted without scaling. Areas that show the same bytes share one. Main thread.
class PreviewImage : public std::enable_shared_from_this<PreviewImage> {
public:
    // Null when the bytes are no picture. A positive maxEdge limits the finest level.
    static std::shared_ptr<PreviewImage> open(const Ref<QLNImageInfo>& source, int maxEdge);

    // Upright and unreduced.
    QSize size() const { return m_size; }

    // The coarsest level that still has a pixel for each one on the screen.
    int levelFor(double screenPixelsPerPixel) const;
    // The longer edge, in pixels of the screen, of the picture shown at that scale.
    int edgeFor(double screenPixelsPerPixel) const;
    // What to paint at that scale: the rendition when it has that size, else as nearestTo, and the rendition
    // as the last stand-in.
    QImage pixelsFor(double screenPixelsPerPixel) const;
    // Whether pixelsFor has a pixel for each one on the screen.
    bool isSharpFor(double screenPixelsPerPixel) const;
    bool hasFailed() const { return m_hasFailed; }
    // What the encoded bytes, the decoded levels and the rendition take.
    std::uint64_t byteCount() const;
    // What a rendition with that longer edge will take once it is decoded.
    std::uint64_t byteCountOfEdge(int edge) const;

    // One level is made at a time, so `done` may follow the making of another: ask again then.
    void request(int level, Platform::Task done);
    // Decodes the rendition with this longer edge. `done` follows unless the picture is let go first.
    void requestRendition(int edge, Platform::Task done);

private:
    static constexpr int kLevelCount = 7;

    PreviewImage(Ref<QLNImageInfo> source, QSize size, int finestEdge);

    bool hasLevel(int level) const { return !m_levels[level].isNull(); }
    // That level, or the best stand-in; null before the first has arrived.
    QImage nearestTo(int level) const;
    int edgeOf(int level) const;
    bool hasRenditionFor(double screenPixelsPerPixel) const;
    QImage thisOrNextFiner(int level) const;
    void finish(int level, QImage pixels);

    Ref<QLNImageInfo> m_source;
    QSize m_size;
    int m_finestEdge;
    std::array<QImage, kLevelCount> m_levels;
    std::vector<Platform::Task> m_waiting;
    QImage m_rendition;
    int m_renditionEdge = 0;
    Platform::Task m_renditionDone;
    bool m_hasFailed = false;
};
