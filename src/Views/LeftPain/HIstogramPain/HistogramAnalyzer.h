#pragma once

#include "Platform/Dispatch.h"
#include "QLN/QLNImageInfo.h"
#include "Views/LeftPain/HIstogramPain/HistogramBitmap.h"

#include <functional>

struct HistogramAnalysis {
    // The analyzer alone holds the bitmap, and lets it go before it decodes the next image, so that there
    // are never two. Expired then, for no image, and for one that cannot be decoded.
    std::weak_ptr<const HistogramBitmap> bitmap;
    QLNCtrlHistogram histogram;
};

// Decodes and counts images on a serial queue. Only the latest one matters: an image that was overtaken
// is not decoded, and one that was just counted is not counted again. Requests may come from any thread.
class HistogramAnalyzer {
public:
    // Given whether the image is still wanted, which it stops being once another has been requested.
    using Decoder = std::function<std::shared_ptr<const HistogramBitmap>(std::span<const std::uint8_t>,
                                                                         const std::function<bool()>&)>;

    // Both are called on the main thread, only for the latest image and only while the analyzer lives.
    struct Listener {
        std::function<void()> didStart;
        std::function<void(const HistogramAnalysis&)> didFinish;
    };

    explicit HistogramAnalyzer(Listener listener, Decoder decoder = HistogramBitmap::decode);
    ~HistogramAnalyzer();

    // No image gives an empty analysis.
    void startAnalyzeData(const Ref<QLNImageInfo>& image);

private:
    struct Shared;

    Listener m_listener;
    std::shared_ptr<Shared> m_shared;
    Platform::SerialQueue m_calcQueue;
    Platform::Lifetime m_lifetime;
};
