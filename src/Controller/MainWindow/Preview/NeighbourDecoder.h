#pragma once

#include "Controller/MainWindow/Preview/NeighbourCache.h"
#include "Platform/Dispatch.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>

enum class ConversionStatus : std::int32_t;
struct WindowContext;

// Decodes the pictures of the active file's neighbours while the user rests on it, so that an arrow key or a
// click paints the next file at once. One file at a time is read and decoded, on background threads, and
// nothing is decoded ahead during a job. While the camera develops a preview it goes on, since that leaves
// the machine free and the user may move on meanwhile. The file's own load still follows, and keeps the
// picture when its bytes are the same. Main thread, except for cameraDidReport.
class NeighbourDecoder {
public:
    explicit NeighbourDecoder(WindowContext& context) : m_context(context) {}

    // An area has painted the file's picture sharp.
    void didPaintSharp(const std::string& fileID);
    // Any thread.
    void cameraDidReport(ConversionStatus status);

    // The load of the file begins. The picture decoded ahead for it, or null.
    Ref<QLNImageInfo> cachedPicture(const std::string& fileID);

    using Show = std::function<void(const Ref<QLNImageInfo>&)>;
    // The file was chosen while its load waits for the camera. Its picture is read and decoded as a
    // neighbour's is, at once when it is not held already, and `show` gets it once it can be painted sharp.
    // Of the files chosen while one is decoded, only the last is decoded next; one that cannot be read is
    // never shown.
    void decodeChosen(const std::string& fileID, Show show);
    // See NeighbourCache::sameAs.
    Ref<QLNImageInfo> sameAs(const std::string& fileID, const Ref<QLNImageInfo>& image) const
    {
        return m_cache.sameAs(fileID, image);
    }

    const NeighbourCache& cache() const { return m_cache; }
    bool isDecoding() const { return m_isReading || !m_decoding.expired(); }

private:
    DecodeAheadState state() const;
    // Drops what lies too far from the active file.
    void trim(const std::string& fileID);
    void decodeNext();
    void didRead(const std::string& fileID, std::uint64_t rest, const Ref<QLNImageInfo>& source);
    void didDecode(std::uint64_t rest);
    // Reads the file's picture in the background; `done` follows on the main thread, with null when it
    // could not be read.
    void read(const std::string& fileID, Show done);
    void decodeChosenNext();
    void didReadChosen(const std::string& fileID, const Ref<QLNImageInfo>& source);
    void didDecodeChosen(const std::string& fileID, const Ref<QLNImageInfo>& source);
    // Holds the picture and decodes it at the size at which the active area shows it; `done` follows unless
    // it is let go first. False when the bound leaves no room for it.
    bool decodeToShow(const std::string& fileID, const Ref<QLNImageInfo>& source,
                      const std::shared_ptr<PreviewImage>& picture, Platform::Task done);

    WindowContext& m_context;
    NeighbourCache m_cache;
    // Counts the loads, so that what a rest began is dropped once the user has moved on.
    std::uint64_t m_rest = 0;
    bool m_isReading = false;
    // Weak, since a picture that is let go while it decodes never reports back.
    std::weak_ptr<PreviewImage> m_decoding;
    std::atomic<bool> m_isCameraDeveloping = false;
    std::unordered_set<std::string> m_unreadable;
    // The file chosen last whose picture is still to be shown and what shows it; whether a file chosen is
    // being read or decoded, and the picture that is decoded for it.
    std::string m_chosen;
    Show m_showChosen;
    bool m_isDecodingChosen = false;
    std::shared_ptr<PreviewImage> m_decodingChosen;
    Platform::Lifetime m_lifetime;
};
