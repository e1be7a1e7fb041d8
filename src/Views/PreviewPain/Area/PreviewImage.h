#pragma once

#include "Platform/Dispatch.h"
#include "QLN/QLNImageInfo.h"

#include <QImage>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// A picture as a pyramid of halvings, each decoded in the background when a zoom first needs it. Level 0 is
// the finest. Areas that show the same bytes share one. Main thread.
class PreviewImage : public std::enable_shared_from_this<PreviewImage> {
public:
    // Null when the bytes are no picture. A positive maxEdge limits the finest level.
    static std::shared_ptr<PreviewImage> open(const Ref<QLNImageInfo>& source, int maxEdge);

    // Upright and unreduced.
    QSize size() const { return m_size; }

    // The coarsest level that still has a pixel for each one on the screen.
    int levelFor(double screenPixelsPerPixel) const;
    bool hasLevel(int level) const { return !m_levels[level].isNull(); }
    // That level, or the best stand-in; null before the first has arrived.
    QImage nearestTo(int level) const;
    bool hasFailed() const { return m_hasFailed; }
    // What the encoded bytes and the decoded levels take.
    std::uint64_t byteCount() const;
    // What a level will take once it is decoded.
    std::uint64_t byteCountOfLevel(int level) const;

    // One level is made at a time, so `done` may follow the making of another: ask again then.
    void request(int level, Platform::Task done);

private:
    static constexpr int kLevelCount = 7;

    PreviewImage(Ref<QLNImageInfo> source, QSize size, int finestEdge);

    int edgeOf(int level) const;
    QImage thisOrNextFiner(int level) const;
    void finish(int level, QImage pixels);

    Ref<QLNImageInfo> m_source;
    QSize m_size;
    int m_finestEdge;
    std::array<QImage, kLevelCount> m_levels;
    std::vector<Platform::Task> m_waiting;
    bool m_hasFailed = false;
};
