/*
 * Serves a picture at any zoom from cached halvings or from one rendition of exact size. request()
 * and requestRendition() post the decoding to the background and store the result back on the main
 * thread, where the callbacks run. The background tasks hold the source and only a weak pointer to
 * the picture, so dropping its last owner cancels the work. The caches have no lock and belong to
 * the main thread.
 */
#include "Views/PreviewPain/Area/PreviewImage.h"

#include "Platform/Gui/ImageDecoder.h"
#include "Platform/PictureFirst.h"

#include <QColorSpace>

#include <cmath>

namespace {

int longerEdge(QSize size)
{
    return std::max(size.width(), size.height());
}

QImage decodeLevel(const QLNImageInfo& source, int edge, std::function<bool()> isWanted)
{
    QImage pixels =
        Platform::decodeImage(source.GetBytes(), {.maxEdge = edge, .isWanted = std::move(isWanted)}).image;
    // Pixels with another valid colour space are converted to sRGB; those without one stay as they
    // are.
    if (pixels.colorSpace().isValid() && pixels.colorSpace() != QColorSpace::SRgb)
        pixels.convertToColorSpace(QColorSpace::SRgb);
    return pixels;
}

QImage reduce(const QImage& finer, int edge)
{
    // A very long picture could lose its short edge: 4000 by 10 reduced to 125 gives a height of
    // 0, which is raised to 1.
    const QSize size = finer.size().scaled(edge, edge, Qt::KeepAspectRatio).expandedTo({1, 1});
    return finer.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

std::shared_ptr<PreviewImage> PreviewImage::open(const Ref<QLNImageInfo>& source, int maxEdge)
{
    const QSize size = Platform::readImageSize(source->GetBytes());
    if (size.isEmpty())
        return nullptr;
    // A limit of 0 or less means full size. A limit above the picture's own edge has no effect, so
    // such requests share one entry.
    const int finestEdge = maxEdge > 0 ? std::min(maxEdge, longerEdge(size)) : longerEdge(size);

    // Weak entries let a picture go with its last user. The sweep comes first, so that lock() in
    // the loop finds a living picture.
    static std::vector<std::weak_ptr<PreviewImage>> shown;
    std::erase_if(shown, [](const auto& entry) { return entry.expired(); });
    for (const auto& entry : shown) {
        std::shared_ptr<PreviewImage> image = entry.lock();
        if (image->m_source == source && image->m_finestEdge == finestEdge)
            return image;
    }
    std::shared_ptr<PreviewImage> image(new PreviewImage(source, size, finestEdge));
    shown.push_back(image);
    return image;
}

PreviewImage::PreviewImage(Ref<QLNImageInfo> source, QSize size, int finestEdge)
    : m_source(std::move(source)), m_size(size), m_finestEdge(finestEdge)
{
}

int PreviewImage::levelFor(double screenPixelsPerPixel) const
{
    const double neededEdge = longerEdge(m_size) * screenPixelsPerPixel;
    int level = 0;
    // With a longer edge of 4000, unlimited, and a scale of 0.3, 1200 pixels are needed: level 1
    // has 2000 and level 2 only 1000, so level 1 is chosen.
    while (level + 1 < kLevelCount && edgeOf(level + 1) >= neededEdge)
        ++level;
    return level;
}

QImage PreviewImage::nearestTo(int level) const
{
    // Finer levels are tried first because they lose no detail; coarser ones follow only when no
    // finer one has arrived.
    QImage pixels = thisOrNextFiner(level);
    while (pixels.isNull() && ++level < kLevelCount)
        pixels = m_levels[level];
    return pixels;
}

int PreviewImage::edgeFor(double screenPixelsPerPixel) const
{
    return static_cast<int>(std::lround(longerEdge(m_size) * screenPixelsPerPixel));
}

QImage PreviewImage::pixelsFor(double screenPixelsPerPixel) const
{
    if (hasRenditionFor(screenPixelsPerPixel))
        return m_rendition;
    const QImage level = nearestTo(levelFor(screenPixelsPerPixel));
    return level.isNull() ? m_rendition : level;
}

bool PreviewImage::isSharpFor(double screenPixelsPerPixel) const
{
    // Counts only the exact level, not a finer one that nearestTo() would offer in its place.
    return hasRenditionFor(screenPixelsPerPixel) || hasLevel(levelFor(screenPixelsPerPixel));
}

bool PreviewImage::hasRenditionFor(double screenPixelsPerPixel) const
{
    // The edge is recorded when the rendition is requested, before its pixels exist, so both tests
    // are needed.
    return !m_rendition.isNull() && m_renditionEdge == edgeFor(screenPixelsPerPixel);
}

std::uint64_t PreviewImage::byteCount() const
{
    std::uint64_t bytes = m_source->GetSize() + static_cast<std::uint64_t>(m_rendition.sizeInBytes());
    for (const QImage& level : m_levels)
        bytes += static_cast<std::uint64_t>(level.sizeInBytes());
    return bytes;
}

std::uint64_t PreviewImage::byteCountOfEdge(int edge) const
{
    constexpr std::uint64_t kBytesPerPixel = 4;
    // For a 6000 by 4000 picture, an edge of 1500 gives 1500 * 1000 * 4, or 6,000,000 bytes.
    const QSize size = m_size.scaled(edge, edge, Qt::KeepAspectRatio);
    return static_cast<std::uint64_t>(size.width()) * static_cast<std::uint64_t>(size.height()) *
           kBytesPerPixel;
}

void PreviewImage::request(int level, Platform::Task done)
{
    m_waiting.push_back(std::move(done));
    // More than one waiting callback means that a decode is already running. This one joins it,
    // and its own level is not started.
    if (m_waiting.size() > 1)
        return;

    // The panes' work beside it waits for this decode, whose picture the user is waiting to see.
    Platform::postToBackground([image = weak_from_this(), source = m_source, finer = thisOrNextFiner(level),
                                level, edge = edgeOf(level),
                                first = Platform::PictureFirst::hold()]() mutable {
        if (image.expired())
            return;
        // A picture that has been overtaken, as by each repeat of a held key, stops decoding at once.
        const auto isWanted = [image] { return !image.expired(); };
        // Scaling a finer level that is already in memory avoids decoding the source again.
        QImage pixels = finer.isNull() ? decodeLevel(*source, edge, isWanted) : reduce(finer, edge);
        // Let go as soon as the pixels are ready, so that waiting work need not wait for the main
        // thread too.
        first.reset();
        Platform::postToMain([image, level, pixels = std::move(pixels)] {
            // The shared pointer also keeps the picture alive while finish() runs its callbacks,
            // which may drop the last other owner.
            if (const std::shared_ptr<PreviewImage> stillShown = image.lock())
                stillShown->finish(level, pixels);
        });
    });
}

void PreviewImage::requestRendition(int edge, Platform::Task done)
{
    m_renditionEdge = edge;
    // The old rendition goes at once, so until the new one arrives pixelsFor() can offer only the
    // levels.
    m_rendition = {};
    m_renditionDone = std::move(done);
    Platform::postToBackground([image = weak_from_this(), source = m_source, edge] {
        if (image.expired())
            return;
        const auto isWanted = [image] { return !image.expired(); };
        QImage pixels = decodeLevel(*source, edge, isWanted);
        Platform::postToMain([image, edge, pixels = std::move(pixels)] {
            const std::shared_ptr<PreviewImage> stillShown = image.lock();
            // A later request for another edge makes this result stale, and it is dropped.
            if (!stillShown || stillShown->m_renditionEdge != edge)
                return;
            stillShown->m_rendition = pixels;
            // The member is emptied before the call, so the callback can request another rendition
            // without losing its new callback.
            if (const Platform::Task done = std::exchange(stillShown->m_renditionDone, {}))
                done();
        });
    });
}

// A finest edge of 1001 gives 501 at level 1 and 16 at level 6. The result is at least 1.
int PreviewImage::edgeOf(int level) const
{
    // Rounded up, as the JPEG decoder's own reductions are.
    return ((m_finestEdge - 1) >> level) + 1;
}

QImage PreviewImage::thisOrNextFiner(int level) const
{
    // Stops at level 0 even when that is empty; the null image then tells request() to decode from
    // the source.
    while (level > 0 && !hasLevel(level))
        --level;
    return m_levels[level];
}

void PreviewImage::finish(int level, QImage pixels)
{
    // Reflects the latest level only: a later success clears it. A failed level stays null and can
    // be requested again.
    m_hasFailed = pixels.isNull();
    m_levels[level] = std::move(pixels);
    // The list is emptied before the callbacks run, so a request() made inside one finds no decode
    // running and starts its own.
    for (const Platform::Task& done : std::exchange(m_waiting, {}))
        done();
}
