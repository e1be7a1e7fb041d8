#pragma once

#include <cstdint>
#include <string>

class ThumbnailContentDelegate {
public:
    virtual ~ThumbnailContentDelegate() = default;

    // The user clicked a rating button.
    virtual void delegateThumbnailContentSetRating(const std::string& fileID, std::int64_t rating) = 0;
    // Whether a JPEG or TIFF file stands alone, that is, is not listed behind its KDW file.
    virtual bool delegateThumbnailContentIsExistParent(const std::string& fileID) = 0;
};
