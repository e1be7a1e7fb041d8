#include "Views/LeftPain/HIstogramPain/HistogramAnalyzer.h"

#include <cstring>
#include <mutex>

namespace {

bool haveSameBytes(const Ref<QLNImageInfo>& a, const Ref<QLNImageInfo>& b)
{
    return a && b && a->GetSize() == b->GetSize() && a->GetSize() > 0 &&
           std::memcmp(a->GetData(), b->GetData(), a->GetSize()) == 0;
}

} // namespace

// What the queue's tasks need, since they may outlive the analyzer.
struct HistogramAnalyzer::Shared {
    bool isOvertaken(std::uint64_t generation) const { return generation != latestGeneration; }
    void analyzeHistogramData(const Ref<QLNImageInfo>& image, std::uint64_t generation);

    std::mutex requestMutex;
    Ref<QLNImageInfo> requestedImage;
    std::atomic<std::uint64_t> latestGeneration = 0;

    // Only the queue touches these.
    Decoder decoder;
    Ref<QLNImageInfo> analyzedImage;
    std::shared_ptr<const HistogramBitmap> heldBitmap;
    HistogramAnalysis analysis;
};

void HistogramAnalyzer::Shared::analyzeHistogramData(const Ref<QLNImageInfo>& image, std::uint64_t generation)
{
    if (isOvertaken(generation) || haveSameBytes(image, analyzedImage))
        return;
    // The old bitmap goes first, so that there are never two.
    analyzedImage.reset();
    heldBitmap.reset();
    analysis = {};
    if (!image)
        return;

    std::shared_ptr<const HistogramBitmap> bitmap =
        decoder(image->GetBytes(), [this, generation] { return !isOvertaken(generation); });
    if (!bitmap || isOvertaken(generation))
        return;
    analysis.histogram.Calc(bitmap->pixels());
    analysis.bitmap = bitmap;
    heldBitmap = std::move(bitmap);
    analyzedImage = image;
}

HistogramAnalyzer::HistogramAnalyzer(Listener listener, Decoder decoder)
    : m_listener(std::move(listener)), m_shared(std::make_shared<Shared>())
{
    m_shared->decoder = std::move(decoder);
}

HistogramAnalyzer::~HistogramAnalyzer()
{
    ++m_shared->latestGeneration;
}

void HistogramAnalyzer::startAnalyzeData(const Ref<QLNImageInfo>& image)
{
    const std::lock_guard lock(m_shared->requestMutex);
    if (image == m_shared->requestedImage)
        return;
    m_shared->requestedImage = image;
    const std::uint64_t generation = ++m_shared->latestGeneration;

    const auto report = [this, generation, token = m_lifetime.token()](Platform::Task message) {
        Platform::postToMain(token.guard([this, generation, message = std::move(message)] {
            if (!m_shared->isOvertaken(generation))
                message();
        }));
    };

    // An empty histogram does not wait for the decoding that it overtook.
    if (image)
        report([this] { m_listener.didStart(); });
    else
        report([this] { m_listener.didFinish({}); });

    m_calcQueue.post([this, shared = m_shared, image, generation, report] {
        shared->analyzeHistogramData(image, generation);
        if (image)
            report([this, analysis = shared->analysis] { m_listener.didFinish(analysis); });
    });
}
