#pragma once

#include "imaging/image/Image_RGBBitmap.h"
#include "imaging/image/Image_YCCImage.h"
#include "imaging/tiff/TagLists.h"
#include "imaging/tiff/TiffIfd.h"

// What the readers of uncompressed 8-bit images share: the image tags, the strip table and the place
// reached. The strips are checked against the stream before anything is allocated for their pixels.
class TiffStripReader {
public:
    bool IsFinished() const { return m_currentRow >= m_height; }

protected:
    static constexpr uint16_t kSamplesInPixel = 3;
    static constexpr uint32_t kBandRows = 16; // What ReadInto reads at a time.

    explicit TiffStripReader(const TiffIfd& ifd) : m_ifd(ifd) {}

    // The steps of opening, in their order.
    ImageStatus ReadLayout(Photometric photometric, RequiredTags required);
    ImageStatus CheckUncompressedBytes() const;
    ImageStatus LoadStrips();

    ImageStatus RequireOpen() const { return Require(m_isOpen, ImageStatus::WrongState); }
    // How many rows the next band holds: no more than are left, and at most `maximumRows` rounded down to
    // whole groups of `groupRows`. `maximumRows` must hold one group.
    ImageStatus NextBandRows(uint32_t maximumRows, uint32_t groupRows, uint32_t& rows) const;
    uint32_t StripsInPlane() const { return (m_height - 1) / m_rowsPerStrip + 1; }
    uint32_t RowsInStrip(uint32_t strip) const
    {
        return std::min(m_rowsPerStrip, m_height - strip * m_rowsPerStrip);
    }

    // The strip's byte count lies between the two, and its bytes in the stream.
    ImageStatus CheckStrip(size_t index, uint64_t least, uint64_t most) const;

    // Strips may overlap, so a small file can describe a huge image of which every strip fits.
    ImageStatus CheckStreamHolds(uint64_t rows, uint64_t bytesInRow) const;

    ImageStatus ReadFromStrip(size_t index, uint64_t offset, std::span<uint8_t> bytes) const;

    const TiffIfd& m_ifd;
    bool m_isOpen = false;
    uint32_t m_width = 0;
    uint32_t m_height = 0;
    uint32_t m_rowsPerStrip = 0;
    uint32_t m_currentRow = 0;
    PlanarConfiguration m_configuration = PlanarConfiguration::Chunky;
    std::vector<uint32_t> m_stripOffsets;

private:
    ImageStatus CheckPhotometric(Photometric expected) const;
    ImageStatus ReadImageTags();
    ImageStatus ReadBitsPerSample();

    uint16_t m_compression = 0;
    std::array<uint16_t, 3> m_bitsPerSample{};
    std::vector<uint32_t> m_stripByteCounts;
};

// RGB, chunky or planar. New bitmaps are packed.
class TiffRgbStripReader : public TiffStripReader {
public:
    explicit TiffRgbStripReader(const TiffIfd& ifd) : TiffStripReader(ifd) {}

    ImageStatus Open() { return OpenWith(RgbRequiredTags); }
    ImageStatus OpenWith(RequiredTags required);

    ImageStatus ReadImage(std::unique_ptr<Image_RGBBitmap>& bitmap);
    ImageStatus ReadRows(std::unique_ptr<Image_RGBBitmap>& bitmap, uint32_t maximumRows);

    // The whole image, band by band, into a bitmap of its size and of any format.
    ImageStatus ReadInto(Image_RGBBitmap& bitmap);

private:
    uint32_t PlaneCount() const { return m_configuration == PlanarConfiguration::Planar ? 3 : 1; }
    ImageStatus CheckRows(uint32_t rows) const;
    ImageStatus ReadRow(uint8_t* pixels, std::span<uint8_t> planeRow) const;
};

// Chunky YCbCr, in the data units of TIFF 6.0, section 21.
class TiffYccStripReader : public TiffStripReader {
public:
    explicit TiffYccStripReader(const TiffIfd& ifd) : TiffStripReader(ifd) {}

    ImageStatus Open() { return OpenWith(RgbRequiredTags, YccReaderTags); }
    ImageStatus OpenWith(RequiredTags required, TagList yccTags);

    ImageStatus ReadYccImage(std::unique_ptr<Image_YCCImage>& image);
    ImageStatus ReadYccRows(std::unique_ptr<Image_YCCImage>& image, uint32_t maximumRows);
    ImageStatus ReadRgbImage(std::unique_ptr<Image_RGBBitmap>& bitmap);

    // The whole image, band by band, into a bitmap of its size and of any format.
    ImageStatus ReadInto(const Image_RGBBitmap& bitmap);

private:
    ImageStatus ReadYccTags(TagList yccTags);
    ImageStatus CheckRows(uint32_t rows) const;

    YccParameters m_parameters;
};
