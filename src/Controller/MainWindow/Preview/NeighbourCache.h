#pragma once

#include "QLN/Common/Ref.h"
#include "QLN/QLNImageInfo.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PreviewImage;
class StripEntries;

// The pictures of the files around the active one, decoded ahead at the size at which the active area will
// show them. Each belongs to one file ID, so a file that has changed on disk is not found. The cache is
// bounded in bytes, and what lies farthest from the active file in the strip goes first. Main thread.
class NeighbourCache {
public:
    // Both neighbours of a fitted 24-megapixel picture on a small screen, or the next one on a large screen,
    // with their encoded bytes. The active file's own picture is not counted: the area holds it anyway.
    static constexpr std::uint64_t kByteLimit = std::uint64_t{48} << 20;

    struct Entry {
        Ref<QLNImageInfo> source;
        std::shared_ptr<PreviewImage> picture;
    };

    explicit NeighbourCache(std::uint64_t byteLimit = kByteLimit) : m_byteLimit(byteLimit) {}

    // Null for a file that is not held.
    const Entry* find(const std::string& fileID) const;
    // The held source when it has the same bytes as the image loaded for the file, so that the picture
    // decoded ahead goes on being shown; otherwise the image itself.
    Ref<QLNImageInfo> sameAs(const std::string& fileID, const Ref<QLNImageInfo>& image) const;

    // Makes room for `bytes` more for a file at `distance` from the active one, by dropping what lies
    // farther. False when they would still not fit.
    bool makeRoom(std::uint64_t bytes, int distance, const StripEntries& strip,
                  const std::string& activeFileID);
    void insert(const std::string& fileID, Entry entry);
    // What no single step can reach any longer goes at once, so that browsing on keeps nothing.
    void dropFartherThan(int distance, const StripEntries& strip, const std::string& activeFileID);

    // Of all that is held but the file's.
    std::uint64_t byteCount(const std::string& exceptFileID = {}) const;
    std::size_t size() const { return m_entries.size(); }

private:
    struct Held {
        std::string fileID;
        Entry entry;
    };

    std::uint64_t m_byteLimit;
    std::vector<Held> m_entries;
};

// The files to decode ahead, in this order: the one after the active file in the strip, then the one
// before it.
std::vector<std::string> neighboursToDecode(const StripEntries& strip, const std::string& activeFileID);

// Steps from the active file in the strip; none when either is not in it.
std::optional<int> distanceInStrip(const StripEntries& strip, const std::string& activeFileID,
                                   const std::string& fileID);

// What must hold before a picture is decoded ahead: the user rests on a sharp picture, neither a job, a load
// nor the camera needs the machine, or only the camera does for the preview, and the window is not closing.
struct DecodeAheadState {
    bool isClosing = false;
    bool isIdle = false;
    // Nothing but a preview is being loaded or developed.
    bool isPreviewing = false;
    bool isLoading = false;
    bool isCameraDeveloping = false;
    bool isActiveSharp = false;
    bool isDecoding = false;
};
bool mayDecodeAhead(const DecodeAheadState& state);
