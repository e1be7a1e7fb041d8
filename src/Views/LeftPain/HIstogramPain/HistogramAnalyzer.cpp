/*
 * Analyses images one after another on a serial queue and reports to the listener on the main
 * thread. Each new image raises a generation number, and work or reports that carry an older
 * number are dropped. An image is either decoded to a bitmap that is kept, or counted while it is
 * decoded, depending on whether pixel values are wanted. The tasks share ownership of the state:
 * requestedImage belongs to the mutex, while the decoders and results belong to the queue.
 */
#include "Views/LeftPain/HIstogramPain/HistogramAnalyzer.h"

#include "Platform/PictureFirst.h"

#include <cstring>
#include <mutex>

namespace {

// Compares contents, so two separate objects with equal bytes match. Null or empty images never
// match, not even each other. The sizes are compared first, which keeps memcmp() within both
// buffers.
bool haveSameBytes(const Ref<QLNImageInfo>& a, const Ref<QLNImageInfo>& b)
{
    return a && b && a->GetSize() == b->GetSize() && a->GetSize() > 0 &&
           std::memcmp(a->GetData(), b->GetData(), a->GetSize()) == 0;
}

} // namespace

// What the queue's tasks need, since they may outlive the analyzer.
struct HistogramAnalyzer::Shared {
    // With the latest generation at 5, work of generation 4 is overtaken, even if both were for
    // the same image.
    bool isOvertaken(std::uint64_t generation) const { return generation != latestGeneration; }
    // Asked between the bands of a decode, which waits there while the preview decodes its picture, unless it
    // is overtaken meanwhile: the images requested after it wait in the queue, each with its bytes.
    bool isStillWanted(std::uint64_t generation) const
    {
        Platform::yieldToPictures([this, generation] { return !isOvertaken(generation); });
        return !isOvertaken(generation);
    }
    void analyzeHistogramData(const Ref<QLNImageInfo>& image, std::uint64_t generation);
    // Whether it decoded the bitmap of the analysed image, which the analysis had not kept.
    bool keepBitmap(std::uint64_t generation);

    std::mutex requestMutex;
    Ref<QLNImageInfo> requestedImage;
    std::atomic<std::uint64_t> latestGeneration = 0;
    std::atomic<bool> isBitmapWanted = false;

    // Only the queue touches these.
    HistogramDecoders decoders;
    // Set only after a complete analysis. While it is null, neither the shortcut for equal bytes
    // nor keepBitmap() can use a partial result.
    Ref<QLNImageInfo> analyzedImage;
    std::shared_ptr<const HistogramBitmap> heldBitmap;
    HistogramAnalysis analysis;
};

void HistogramAnalyzer::Shared::analyzeHistogramData(const Ref<QLNImageInfo>& image, std::uint64_t generation)
{
    if (isOvertaken(generation))
        return;
    // The earlier analysis stands and the caller reports it again, which the new generation needs
    // after its didStart. Only a missing bitmap is still fetched.
    if (haveSameBytes(image, analyzedImage)) {
        if (isBitmapWanted)
            keepBitmap(generation);
        return;
    }
    // The old bitmap goes first, so that there are never two.
    analyzedImage.reset();
    heldBitmap.reset();
    analysis = {};
    if (!image)
        return;

    const auto isWanted = [this, generation] { return isStillWanted(generation); };
    if (isBitmapWanted) {
        std::shared_ptr<const HistogramBitmap> bitmap = decoders.decode(image->GetBytes(), isWanted);
        // Leaves an empty analysis and no analysed image, so the same bytes are decoded afresh
        // when they are requested again.
        if (!bitmap || isOvertaken(generation))
            return;
        analysis.histogram.Calc(bitmap->pixels());
        analysis.uprightSize = bitmap->uprightSize();
        // The analysis gets its weak reference before the move below empties the local pointer.
        analysis.bitmap = bitmap;
        heldBitmap = std::move(bitmap);
    } else {
        const std::optional<QSize> size = decoders.count(image->GetBytes(), isWanted, analysis.histogram);
        // The rows were counted straight into the analysis, so the part counted before a stop or
        // failure has to be thrown away.
        if (!size || isOvertaken(generation)) {
            analysis = {};
            return;
        }
        analysis.uprightSize = *size;
    }
    analyzedImage = image;
}

bool HistogramAnalyzer::Shared::keepBitmap(std::uint64_t generation)
{
    // There is nothing to add without an analysed image, with a bitmap already held, or for an
    // overtaken request.
    if (!analyzedImage || heldBitmap || isOvertaken(generation))
        return false;
    std::shared_ptr<const HistogramBitmap> bitmap =
        decoders.decode(analyzedImage->GetBytes(), [this, generation] { return isStillWanted(generation); });
    // The histogram and size found earlier stay valid when only the bitmap could not be had.
    if (!bitmap || isOvertaken(generation))
        return false;
    analysis.bitmap = bitmap;
    heldBitmap = std::move(bitmap);
    return true;
}

HistogramAnalyzer::HistogramAnalyzer(Listener listener, HistogramDecoders decoders)
    : m_listener(std::move(listener)), m_shared(std::make_shared<Shared>())
{
    m_shared->decoders = std::move(decoders);
}

HistogramAnalyzer::~HistogramAnalyzer()
{
    // Raising the number overtakes all queued and running work. The wake-up then lets a decode
    // that is waiting for the preview notice this and stop.
    ++m_shared->latestGeneration;
    Platform::wakeYieldingWork();
}

std::function<void(Platform::Task)> HistogramAnalyzer::reporter(std::uint64_t generation)
{
    return [this, generation, token = m_lifetime.token()](Platform::Task message) {
        // The generation is tested on the main thread, just before delivery, because a newer image
        // may be requested after the report was posted.
        Platform::postToMain(token.guard([this, generation, message = std::move(message)] {
            if (!m_shared->isOvertaken(generation))
                message();
        }));
    };
}

void HistogramAnalyzer::startAnalyzeData(const Ref<QLNImageInfo>& image)
{
    // Held until the task is posted, so that tasks enter the queue in the order of their
    // generations, whichever threads they come from.
    const std::lock_guard lock(m_shared->requestMutex);
    // The same object again starts no work and sends no report. The same goes for null when no
    // image was set.
    if (image == m_shared->requestedImage)
        return;
    m_shared->requestedImage = image;
    const std::uint64_t generation = ++m_shared->latestGeneration;
    Platform::wakeYieldingWork();
    const auto report = reporter(generation);

    // An empty histogram does not wait for the decoding that it overtook.
    if (image)
        report([this] { m_listener.didStart(); });
    else
        report([this] { m_listener.didFinish({}); });

    // Null is queued as well, to release the old bitmap, but its empty report has already gone
    // out. The analysis is copied here on the queue, so the main thread never reads the shared
    // one.
    m_calcQueue.post([this, shared = m_shared, image, generation, report] {
        shared->analyzeHistogramData(image, generation);
        if (image)
            report([this, analysis = shared->analysis] { m_listener.didFinish(analysis); });
    });
}

void HistogramAnalyzer::setBitmapWanted(bool isWanted)
{
    // Only a change from unwanted to wanted goes on. Turning it off does not free a held bitmap,
    // which stays until a different image is analysed.
    if (m_shared->isBitmapWanted.exchange(isWanted) == isWanted || !isWanted)
        return;
    const std::lock_guard lock(m_shared->requestMutex);
    if (!m_shared->requestedImage)
        return;
    // The number is read and not raised, since the image is the same. If the analysis queued
    // before this task keeps the bitmap itself, keepBitmap() returns false and nothing is reported
    // twice.
    const std::uint64_t generation = m_shared->latestGeneration;
    m_calcQueue.post([this, shared = m_shared, generation, report = reporter(generation)] {
        if (shared->keepBitmap(generation))
            report([this, analysis = shared->analysis] { m_listener.didFinish(analysis); });
    });
}
