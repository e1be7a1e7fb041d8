/*
 * Holds pictures decoded ahead in one list bounded by bytes, and works out which files to decode,
 * how far they lie from the active one and when decoding may start. Room has to be made before an
 * entry is inserted, as insertion itself checks no limit. Distances are taken from the strip on
 * each call, so they follow the active file.
 */
#include "Controller/MainWindow/Preview/NeighbourCache.h"

#include "Views/PreviewPain/Area/PreviewImage.h"
#include "Views/ThumbnailPain/Strip/StripEntries.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

constexpr int kNotInStrip = std::numeric_limits<int>::max();

} // namespace

const NeighbourCache::Entry* NeighbourCache::find(const std::string& fileID) const
{
    // The result points into m_entries, so it holds only until entries are next sorted, added or
    // dropped.
    const auto held = std::ranges::find(m_entries, fileID, &Held::fileID);
    return held == m_entries.end() ? nullptr : &held->entry;
}

Ref<QLNImageInfo> NeighbourCache::sameAs(const std::string& fileID, const Ref<QLNImageInfo>& image) const
{
    const Entry* entry = find(fileID);
    if (!entry || !image || entry->source == image)
        return image;
    const QLNImageInfo& source = *entry->source;
    // The sizes are compared first, so memcmp never reads past the shorter buffer.
    const bool isSame = source.GetSize() == image->GetSize() && source.m_imageType == image->m_imageType &&
                        std::memcmp(source.GetData(), image->GetData(), source.GetSize()) == 0;
    return isSame ? entry->source : image;
}

bool NeighbourCache::makeRoom(std::uint64_t bytes, int distance, const StripEntries& strip,
                              const std::string& activeFileID)
{
    const auto distanceOf = [&](const Held& held) {
        return distanceInStrip(strip, activeFileID, held.fileID).value_or(kNotInStrip);
    };
    // Nearest first, so that the farthest is at the back; files no longer in the strip sort last.
    std::ranges::stable_sort(m_entries,
                             [&](const Held& a, const Held& b) { return distanceOf(a) < distanceOf(b); });
    const auto fits = [&] { return byteCount(activeFileID) + bytes <= m_byteLimit; };
    // With a limit of 48 MB, 20 held at distance 1 and 20 at distance 2, asking 15 for distance 1
    // makes 55: the farther entry goes and 35 fits. Entries at the same distance stay, and what
    // was dropped stays dropped even when the result is false.
    while (!fits() && !m_entries.empty() && distanceOf(m_entries.back()) > distance)
        m_entries.pop_back();
    return fits();
}

void NeighbourCache::insert(const std::string& fileID, Entry entry)
{
    // Keeps one entry per file, which find and byteCount rely on.
    std::erase_if(m_entries, [&](const Held& held) { return held.fileID == fileID; });
    m_entries.push_back({fileID, std::move(entry)});
}

void NeighbourCache::dropFartherThan(int distance, const StripEntries& strip, const std::string& activeFileID)
{
    std::erase_if(m_entries, [&](const Held& held) {
        return distanceInStrip(strip, activeFileID, held.fileID).value_or(kNotInStrip) > distance;
    });
}

std::uint64_t NeighbourCache::byteCount(const std::string& exceptFileID) const
{
    std::uint64_t bytes = 0;
    for (const Held& held : m_entries) {
        if (held.fileID != exceptFileID)
            bytes += held.entry.picture->byteCount();
    }
    return bytes;
}

std::vector<std::string> neighboursToDecode(const StripEntries& strip, const std::string& activeFileID)
{
    const int active = strip.findFileId(activeFileID);
    if (active < 0)
        return {};
    std::vector<std::string> neighbours;
    for (const int index : {active + 1, active - 1}) {
        if (strip.hasIndex(index))
            neighbours.push_back(strip.at(index));
    }
    return neighbours;
}

std::optional<int> distanceInStrip(const StripEntries& strip, const std::string& activeFileID,
                                   const std::string& fileID)
{
    const int active = strip.findFileId(activeFileID);
    const int index = strip.findFileId(fileID);
    // Without this check, a missing file's -1 would pass for a neighbour of index 0.
    if (active < 0 || index < 0)
        return std::nullopt;
    return std::abs(index - active);
}

bool mayDecodeAhead(const DecodeAheadState& state)
{
    // While the camera develops the preview, the machine is as free as at rest, and the user may well move
    // on before the camera is done.
    const bool isMachineFree =
        state.isIdle ? !state.isLoading && !state.isCameraDeveloping : state.isPreviewing;
    return !state.isClosing && isMachineFree && state.isActiveSharp && !state.isDecoding;
}
