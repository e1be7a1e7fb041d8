#pragma once

#include "QDEV.h"
#include "QLN/Common/QLNBaseObj.h"
#include "QLN/Common/Ref.h"
#include "QLN/ImageType.h"

#include <atomic>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

// The record of one image file. Once it is registered only its atomic members change, so any thread
// may read it. Every inspection makes a new record: keep the file ID, and look the record up again
// after anything that may have inspected the file.
class QLNFileInfo final : public QLNBaseObj {
public:
    static constexpr int64_t kMaxEmbeddedImageSize = 0x600000;

    QLNFileInfo();
    QLNFileInfo(std::string fileID, std::string folder, std::string fileName);
    QLNFileInfo(const QLNFileInfo& other);

    // Takes the inspection results only; identity, sort keys and dimensions stay.
    QLNFileInfo& operator=(const QLNFileInfo& other);

    // Derives type, sort keys, times, size and rating from m_fileName and m_objectInfo.
    void Setup();

    std::string GetFullPath() const;
    // The file's own, read from the disk now: the block holds only times of the shot. None when the file
    // cannot be examined.
    std::optional<std::time_t> ReadModificationTime() const;
    bool HasExtension(std::string_view extension) const;
    bool IsMultiRaw() const;
    bool IsKdw() const { return m_fileType == ImageType::KDW; }
    bool IsSupported() const { return m_supported == 1; }
    bool HasAttachedSettings() const { return m_hasAttachedSettings == 1; }
    // Without attached settings that can be read, the file is shown with its shooting conditions.
    bool IsShownAsShot() const { return !HasAttachedSettings() || m_settingsUnreadable; }

    // True when this is a KDW record of the same shot as the other.
    bool IsPairPartnerOf(const QLNFileInfo& other) const;

    // The rating that filters test: an unrated file counts as 0 when it has a favourites value.
    int64_t GetEffectiveRating() const;

    // Texts of m_objectInfo.
    std::string_view GetCameraModel() const;
    std::string_view GetShootingTimeText() const;

    // "2019:05:03 14:07:09" gives 20190503140709, a text of another length -1.
    static int64_t MakeDateTimeNumber(std::string_view text);

    std::string m_fileID;
    std::string m_folder;
    std::string m_fileName;
    std::string m_stem;
    std::string m_sortPrefix;  // the stem up to its last "("
    int64_t m_sortNumber = -1; // the number in its last parentheses
    ImageType m_fileType = ImageType::Unknown;
    uint64_t m_fileSize = 0;
    int64_t m_supported = 0;
    std::string m_inspectText;
    int64_t m_inspectValue4 = 1;
    int64_t m_invalid = 0;
    int64_t m_shootingTime = 0;
    int64_t m_maxEmbeddedImageSize = kMaxEmbeddedImageSize;
    _QDEV_OBJECT_INFO m_objectInfo{};
    int64_t m_dateTimeNumber = -1;

    // 0 to 5, or -1. Read and write this one: m_objectInfo keeps what the inspection found.
    std::atomic<int64_t> m_rating = 0;
    std::atomic<int64_t> m_hasAttachedSettings = 0;
    std::atomic<bool> m_warning = false; // QDEV had to change a parameter by force
    std::atomic<int64_t> m_width = -1;
    std::atomic<int64_t> m_height = -1;
    std::atomic<int64_t> m_sendError = 0; // the first failure in sending the file to the camera
    // Its attached settings could not be read, and the user has been told so.
    std::atomic<bool> m_settingsUnreadable = false;

    // The KDW record of a paired JPEG or TIFF. Not counted: only the file controller follows it.
    std::atomic<QLNFileInfo*> m_pairPartner = nullptr;

    // False for a KDW record and for a record that is listed linked behind one.
    std::atomic<bool> m_standAlone = true;
};
