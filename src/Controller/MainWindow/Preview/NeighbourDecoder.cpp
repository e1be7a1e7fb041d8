#include "Controller/MainWindow/Preview/NeighbourDecoder.h"

#include "Common/AppShell.h"
#include "Controller/MainWindow/FileQueries.h"
#include "Controller/MainWindow/MainWindow.h"
#include "Controller/MainWindow/Preview/PreviewLoader.h"
#include "Controller/MainWindow/SelectionQueries.h"
#include "Controller/MainWindow/WindowContext.h"
#include "QLN/Common/ConversionStatusMonitor.h"
#include "QLN/Common/TraceLog.h"
#include "QLN/ImageUtility.h"
#include "QLN/QLNFileInfo.h"
#include "Views/PreviewPain/Area/PreviewImage.h"
#include "Views/PreviewPain/PreviewPainView.h"
#include "Views/PreviewPain/PreviewView.h"
#include "Views/ThumbnailPain/Strip/StripEntries.h"
#include "Views/ThumbnailPain/ThumbnailPainView.h"

#include <chrono>
#include <utility>

namespace {

// Longer than the gap between the repeats of a held key, so that a held key decodes nothing ahead.
constexpr std::chrono::milliseconds kRest{120};

// The next and the previous file.
constexpr int kNeighbourDistance = 1;

} // namespace

void NeighbourDecoder::didPaintSharp(const std::string& fileID)
{
    if (fileID != m_context.selection->firstSelectedFileID())
        return;
    // Letting go of a picture returns its pages to the system, which takes a millisecond, so what an arrow
    // key left too far behind goes once the frame that is being painted is on the screen. The file's own
    // entry is never dropped, as it lies nearest.
    m_context.tasks.postToMain(m_lifetime.guard([this, fileID] { trim(fileID); }));
    m_context.tasks.postToMainAfter(kRest, m_lifetime.guard([this, rest = m_rest] {
        if (rest == m_rest)
            decodeNext();
    }));
}

void NeighbourDecoder::cameraDidReport(ConversionStatus status)
{
    m_isCameraDeveloping = status == ConversionStatus::Converting;
}

Ref<QLNImageInfo> NeighbourDecoder::cachedPicture(const std::string& fileID)
{
    ++m_rest;
    const NeighbourCache::Entry* entry = m_cache.find(fileID);
    return entry ? entry->source : nullptr;
}

void NeighbourDecoder::trim(const std::string& fileID)
{
    const StripEntries& strip = m_context.window.thumbnailPainView->entries();
    m_cache.dropFartherThan(kNeighbourDistance, strip, fileID);
    // A neighbour that was shown meanwhile may have gained finer pixels than it was decoded at ahead, and
    // the bound holds for those too.
    static_cast<void>(m_cache.makeRoom(0, 0, strip, fileID));
}

DecodeAheadState NeighbourDecoder::state() const
{
    const PreviewView* area = m_context.window.previewPainView->getActivePreview();
    return {.isClosing = m_context.tasks.isClosing(),
            .isIdle = AppShell::shared().isIdle(),
            .isPreviewing = AppShell::shared().isOnlyMakingPreview(),
            .isLoading = m_context.preview->isLoading(),
            .isCameraDeveloping = m_isCameraDeveloping,
            .isActiveSharp = area && area->isImageSharp() &&
                             area->currentfileID() == m_context.selection->firstSelectedFileID(),
            .isDecoding = isDecoding()};
}

void NeighbourDecoder::decodeNext()
{
    if (!mayDecodeAhead(state()))
        return;
    const std::string active = m_context.selection->firstSelectedFileID();
    for (const std::string& fileID :
         neighboursToDecode(m_context.window.thumbnailPainView->entries(), active)) {
        if (m_cache.find(fileID) || m_unreadable.contains(fileID))
            continue;
        const Ref<QLNFileInfo> record = FileQueries::record(fileID);
        if (!record)
            continue;
        m_isReading = true;
        read(fileID, [this, fileID, rest = m_rest](const Ref<QLNImageInfo>& source) {
            didRead(fileID, rest, source);
        });
        return;
    }
}

void NeighbourDecoder::didRead(const std::string& fileID, std::uint64_t rest, const Ref<QLNImageInfo>& source)
{
    m_isReading = false;
    if (rest != m_rest)
        return;
    const std::shared_ptr<PreviewImage> picture = source ? PreviewImage::open(source, 0) : nullptr;
    if (!picture) {
        m_unreadable.insert(fileID);
        decodeNext();
        return;
    }
    // The user may have begun something while the file was read.
    if (!mayDecodeAhead(state()))
        return;

    // Held from now on, so that a key pressed during the decode waits for this one instead of starting
    // another.
    if (decodeToShow(fileID, source, picture, m_lifetime.guard([this, rest] { didDecode(rest); })))
        m_decoding = picture;
}

bool NeighbourDecoder::decodeToShow(const std::string& fileID, const Ref<QLNImageInfo>& source,
                                    const std::shared_ptr<PreviewImage>& picture, Platform::Task done)
{
    const std::string active = m_context.selection->firstSelectedFileID();
    const StripEntries& strip = m_context.window.thumbnailPainView->entries();
    const PreviewView& area = *m_context.window.previewPainView->getActivePreview();
    const int edge = picture->edgeFor(area.scaleToShow(*picture, *source, fileID));
    const std::optional<int> distance = distanceInStrip(strip, active, fileID);
    if (!distance ||
        !m_cache.makeRoom(picture->byteCount() + picture->byteCountOfEdge(edge), *distance, strip, active))
        return false;
    m_cache.insert(fileID, {source, picture});
    picture->requestRendition(edge, std::move(done));
    return true;
}

void NeighbourDecoder::didDecode(std::uint64_t rest)
{
    m_decoding.reset();
    if (rest == m_rest)
        decodeNext();
}

void NeighbourDecoder::read(const std::string& fileID, Show done)
{
    const Ref<QLNFileInfo> record = FileQueries::record(fileID);
    if (!record) {
        done(nullptr);
        return;
    }
    m_context.tasks.postToBackground([this, done = std::move(done), token = m_lifetime.token(),
                                      path = record->GetFullPath(),
                                      maxSize = record->m_maxEmbeddedImageSize] {
        TRACE_SCOPE_AS("decodeAhead");
        // Without the record, which is the core's load's to fill in.
        auto source = MakeRef<QLNImageInfo>();
        if (!LoadImage(path, source.get(), maxSize, nullptr) || source->GetSize() == 0)
            source = nullptr;
        else if (source->m_imageType == ImageType::KDW)
            source->m_fromKdw = true;
        m_context.tasks.postToMain(token.guard([done, source] { done(source); }));
    });
}

void NeighbourDecoder::decodeChosen(const std::string& fileID, Show show)
{
    if (const NeighbourCache::Entry* entry = m_cache.find(fileID)) {
        m_chosen.clear();
        show(entry->source);
        return;
    }
    m_chosen = fileID;
    m_showChosen = std::move(show);
    if (!m_isDecodingChosen)
        decodeChosenNext();
}

void NeighbourDecoder::decodeChosenNext()
{
    if (m_chosen.empty() || m_context.tasks.isClosing())
        return;
    m_isDecodingChosen = true;
    read(m_chosen,
         [this, fileID = m_chosen](const Ref<QLNImageInfo>& source) { didReadChosen(fileID, source); });
}

void NeighbourDecoder::didReadChosen(const std::string& fileID, const Ref<QLNImageInfo>& source)
{
    const std::shared_ptr<PreviewImage> picture =
        source && fileID == m_chosen ? PreviewImage::open(source, 0) : nullptr;
    if (picture && decodeToShow(fileID, source, picture, m_lifetime.guard([this, fileID, source] {
            didDecodeChosen(fileID, source);
        }))) {
        // Held here too, since the bound may let it go before it is shown, and then its decode never ends.
        m_decodingChosen = picture;
        return;
    }
    // Unreadable, too large for the bound, or passed over already: the file's own load tells of it.
    if (fileID == m_chosen)
        m_chosen.clear();
    m_isDecodingChosen = false;
    decodeChosenNext();
}

void NeighbourDecoder::didDecodeChosen(const std::string& fileID, const Ref<QLNImageInfo>& source)
{
    // Alive until the area has it.
    const std::shared_ptr<PreviewImage> picture = std::exchange(m_decodingChosen, nullptr);
    m_isDecodingChosen = false;
    if (fileID != m_chosen) {
        decodeChosenNext();
        return;
    }
    m_chosen.clear();
    std::exchange(m_showChosen, {})(source);
}
