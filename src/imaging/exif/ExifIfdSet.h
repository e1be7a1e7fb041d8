#pragma once

#include "imaging/tiff/TiffIfd.h"

#include <memory>

class Image_RGBBitmap;

// The seven directories that an Exif structure may link together (Exif 2.3, 4.6.2). Each may be null.
struct ExifIfds {
    std::unique_ptr<TiffIfd> ifd0;
    std::unique_ptr<TiffIfd> ifd1; // The thumbnail's.
    std::unique_ptr<TiffIfd> exifIfd;
    std::unique_ptr<TiffIfd> gpsIfd;
    std::unique_ptr<TiffIfd> ifd1ExifIfd;
    std::unique_ptr<TiffIfd> ifd1GpsIfd;
    std::unique_ptr<TiffIfd> interopIfd;

    void Free() { *this = {}; }
};

// The directories of one structure, read in one pass. A set is either complete or empty.
class ExifIfdSet : public ExifIfds {
public:
    explicit ExifIfdSet(ByteStream& stream) { Init(stream); }

    void Init(ByteStream& stream);

    // The TIFF stream has not read its header yet, and outlives the directories.
    ImageStatus Parse(TiffStream& tiff, bool skipExif);

    // What the getters of 16-bit values give for an empty set: a status in place of a value.
    static constexpr auto kNotParsed = static_cast<int16_t>(ImageStatus::WrongState);

    // Upright (1) unless the tag is a single SHORT.
    int16_t GetOrientation() const;
    int16_t GetThumbnailOrientation() const;

    // The uncompressed image of IFD1; null, and no failure, without that directory.
    ImageStatus ReadThumbnail(std::unique_ptr<Image_RGBBitmap>& bitmap) const;

    ByteStream& GetStream() const { return *m_stream; }

private:
    ImageStatus ReadIfds(TiffStream& tiff, bool skipExif);

    ByteStream* m_stream = nullptr;
};
