#pragma once

#include "imaging/image/Image_RGBBitmap.h"
#include "imaging/image/Image_YCCImage.h"
#include "imaging/tiff/TagLists.h"
#include "imaging/tiff/TiffIfd.h"

#include <functional>

// Writes an uncompressed image into a new directory, in two steps. A Prepare operation adds the image's
// entries and places the directory; WriteStrips later appends the pixels at the end of the file.
// Strips hold about 8 KiB, unless the directory already has a strip entry: then its count holds.
class TiffStripTable {
protected:
    explicit TiffStripTable(TiffIfd& ifd) : m_ifd(ifd) {}

    // The picture as the strips see it. A line is a row of pixels, or a row of YCbCr data units.
    struct Layout {
        uint32_t width;
        uint32_t height;
        uint64_t bytesInLine;
        uint32_t rowsInLine = 1;
        uint32_t planes = 1;
    };
    using PackLine = std::function<void(uint32_t plane, int32_t line, uint8_t* bytes)>;

    ImageStatus PrepareIfd(const Layout& layout, Photometric photometric, TagList extraTags);
    ImageStatus WriteLines(const Layout& layout, const PackLine& pack);

    // Runs the preparation of a file's first directory, and hangs a GPS directory of these tags on it.
    ImageStatus PrepareAroundGpsIfd(TagList gpsTags, TiffStream& tiff,
                                    const std::function<ImageStatus()>& prepare);

    TiffIfd& m_ifd;

private:
    ImageStatus Allocate();
    ImageStatus WriteStripTags(uint32_t width, uint32_t height, uint32_t rowsPerStrip);

    std::vector<uint32_t> m_stripOffsets;
    std::vector<uint32_t> m_stripByteCounts;
};

template <PlanarConfiguration kConfiguration>
class BasicRgbStripWriter : public TiffStripTable {
public:
    explicit BasicRgbStripWriter(TiffIfd& ifd) : TiffStripTable(ifd) {}

    ImageStatus PrepareForBitmap(const Image_RGBBitmap* bitmap);
    ImageStatus PrepareForSize(int32_t width, int32_t height);
    ImageStatus PrepareWithGpsIfd(int32_t width, int32_t height, TagList gpsTags, TiffStream& tiff);
    ImageStatus WriteStrips(const Image_RGBBitmap* bitmap); // Of any format.

private:
    static Layout LayoutFor(uint32_t width, uint32_t height);
};

using RgbStripWriter = BasicRgbStripWriter<PlanarConfiguration::Chunky>;
using PlanarRgbStripWriter = BasicRgbStripWriter<PlanarConfiguration::Planar>;

// Of the YCbCr tags it fills in those that the directory or the extra tags have.
class YccStripWriter : public TiffStripTable {
public:
    explicit YccStripWriter(TiffIfd& ifd) : TiffStripTable(ifd) {}

    ImageStatus SetYCCParameters(uint16_t h, uint16_t v, ChromaPositioning positioning,
                                 const LumaCoefficients* coefficients);
    const YccParameters& GetYCCParameters() const { return m_parameters; }

    // An image brings its own parameters.
    ImageStatus PrepareForImage(const Image_YCCImage* image, TagList extraTags = YccIfdTags);
    ImageStatus PrepareForSize(int32_t width, int32_t height, TagList extraTags);
    ImageStatus PrepareWithGpsIfd(const Image_YCCImage* image, TagList gpsTags, TiffStream& tiff);

    ImageStatus WriteStrips(const Image_YCCImage* image);

    // A bitmap of any format. Its size is rounded up to the factors.
    ImageStatus WriteStripsFromRGB(const Image_RGBBitmap* bitmap);

private:
    Layout LayoutFor(uint32_t width, uint32_t height) const;

    YccParameters m_parameters;
};
