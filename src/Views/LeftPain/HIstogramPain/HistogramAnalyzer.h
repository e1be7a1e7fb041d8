#pragma once

#include "Platform/Dispatch.h"
#include "QLN/QLNImageInfo.h"
#include "Views/LeftPain/HIstogramPain/HistogramBitmap.h"

#include <functional>

struct HistogramAnalysis {
    // The analyzer alone holds the bitmap, and lets it go before it decodes the next image, so that there
    // are never two. Expired then, when the analysis kept no bitmap, for no image, and for one that cannot
    // be decoded.
    std::weak_ptr<const HistogramBitmap> bitmap;
    // Empty for no image, and for one that cannot be decoded.
    QSize uprightSize;
    QLNCtrlHistogram histogram;
};

// How the analyzer reads an image. Each is given whether the image is still wanted, which it stops being
// once another has been requested.
struct HistogramDecoders {
    using IsWanted = std::function<bool()>;

    std::function<std::shared_ptr<const HistogramBitmap>(std::span<const std::uint8_t>, const IsWanted&)>
        decode = &HistogramBitmap::decode;
    std::function<std::optional<QSize>(std::span<const std::uint8_t>, const IsWanted&, QLNCtrlHistogram&)>
        count = &HistogramBitmap::count;
};

// Decodes and counts images on a serial queue. Only the latest one matters: an image that was overtaken
// is not decoded, and one that was just counted is not counted again. Only the values under the pointer need
// the full-size bitmap, so it is kept only while they are wanted; otherwise an image is counted as it is
// decoded and none of it is kept. Requests may come from any thread.
class HistogramAnalyzer {
public:
    // Both are called on the main thread, only for the latest image and only while the analyzer lives.
    struct Listener {
        std::function<void()> didStart;
        std::function<void(const HistogramAnalysis&)> didFinish;
    };

    explicit HistogramAnalyzer(Listener listener, HistogramDecoders decoders = {});
    ~HistogramAnalyzer();

    // No image gives an empty analysis.
    void startAnalyzeData(const Ref<QLNImageInfo>& image);

    // While wanted, analyses keep the bitmap. Once it becomes wanted, the latest image is decoded again if
    // its analysis kept none, and the listener hears of that analysis again, with the bitmap.
    void setBitmapWanted(bool isWanted);

private:
    struct Shared;

    // Reports to the listener on the main thread unless the generation was overtaken meanwhile.
    std::function<void(Platform::Task)> reporter(std::uint64_t generation);

    Listener m_listener;
    std::shared_ptr<Shared> m_shared;
    Platform::SerialQueue m_calcQueue;
    Platform::Lifetime m_lifetime;
};
