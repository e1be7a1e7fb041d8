#pragma once

#include "imaging/exif/ExifIfdSet.h"
#include "imaging/exif/ExifThumbnail.h"
#include "imaging/jpeg/JpegDecoder.h"

// Reads a JPEG up to its scan: the directories of its first Exif segment, the places of its APP2
// segments, and the frame header. The stream outlives the reader.
class JpegExifReader : public ExifIfdSet {
public:
    explicit JpegExifReader(ByteStream& stream) : ExifIfdSet(stream), m_decoder(stream) {}
    JpegExifReader(const JpegExifReader&) = delete;
    JpegExifReader& operator=(const JpegExifReader&) = delete;

    // Succeeds only for a baseline JPEG with Exif. A failure leaves the reader closed.
    ImageStatus Scan();

    // Scans again without stepping over fill bytes. Always Ok: CheckExif tells how it went.
    ImageStatus Rescan();
    ImageStatus CheckExif() const;
    void Close();

    // Each scan appends its APP2 segments to those of the earlier ones.
    size_t GetAPP2Count() const { return m_app2Segments.size(); }
    uint16_t GetAPP2Length(size_t index) const { return m_app2Segments.at(index).length; }
    ImageStatus ReadAPP2Segment(int index, uint8_t* buffer, uint32_t size);

    // kNotParsed before a scan.
    int16_t GetWidth() const;
    int16_t GetHeight() const;

    // What GetWidth and GetHeight report, in full: the Exif dimensions if they lie inside the frame.
    struct Size {
        uint16_t width = 0;
        uint16_t height = 0;
    };
    Size GetSize() const;

    uint16_t GetFrameWidth() const { return m_decoder.GetFrame().width; }
    uint16_t GetFrameHeight() const { return m_decoder.GetFrame().height; }
    int32_t GetPixelXDimension() const; // -1 when absent.
    int32_t GetPixelYDimension() const;

    // With 1, the size is the frame's whatever Exif says.
    void SetUseFrameSize(int32_t value) { m_useFrameSize = static_cast<int16_t>(value); }
    int16_t GetUseFrameSize() const { return m_useFrameSize; }

    // The component order comes back as the output plane of each component, and 0xFF.
    ImageStatus GetYCbCrParameters(std::array<uint8_t, 4>& componentOrder, LumaCoefficients& coefficients,
                                   ChromaPositioning& positioning) const;

    // The picture, at the size of GetSize and in the colours that Exif describes.
    ImageStatus DecodeToRGB(std::unique_ptr<Image_RGBBitmap>& bitmap);
    ImageStatus DecodeToDIB(uint8_t* buffer, uint32_t size);
    ImageStatus DecodeToPixels(const Image_PixelMap* map);
    ImageStatus DecodeToYCC(std::unique_ptr<Image_YCCImage>& image);

    // The frame band by band. After the last band the next call starts again at the top.
    ImageStatus ReadMCURows(std::unique_ptr<Image_YCCImage>& band, uint32_t maxRows);

    // The thumbnail: see ExifThumbnail. A size that cannot be told is 0.
    int32_t GetThumbnailWidth() const { return static_cast<int32_t>(Thumbnail().GetWidth().value); }
    int32_t GetThumbnailHeight() const { return static_cast<int32_t>(Thumbnail().GetHeight().value); }
    ImageStatus ReadThumbnailData(uint8_t* buffer, uint32_t size) const
    {
        return Thumbnail().ReadJpeg(buffer, size);
    }
    ImageStatus DecodeThumbnail(std::unique_ptr<Image_YCCImage>& image) const
    {
        return Thumbnail().DecodeJpeg(image);
    }
    ImageStatus GetThumbnailRGB(std::unique_ptr<Image_RGBBitmap>& bitmap) const
    {
        return Thumbnail().ReadRgb(bitmap);
    }
    ImageStatus GetThumbnailYCC(std::unique_ptr<Image_YCCImage>& image, uint16_t subSamplingV) const
    {
        return Thumbnail().ReadYcc(image, subSamplingV);
    }
    ImageStatus GetThumbnailDIB(uint8_t* buffer, uint32_t size) const
    {
        return Thumbnail().ReadDib(buffer, size);
    }
    ImageStatus GetThumbnailPixels(const Image_PixelMap* map) const { return Thumbnail().ReadPixels(map); }

    JpegDecoder& GetDecoder() { return m_decoder; }

    // Where the Exif segment's TIFF header lies in the stream; 0 before a scan.
    uint32_t GetTiffHeaderPosition() const { return m_exifWindow ? m_exifWindow->GetStart() : 0; }

private:
    struct App2Segment {
        uint32_t offset = 0;
        uint16_t length = 0;
    };

    ImageStatus ScanSegments(bool stepOverFill);
    ImageStatus ParseSegment(uint16_t marker);
    ImageStatus ParseAPP1();
    ImageStatus ParseAPP2();
    std::optional<uint32_t> FindDimension(uint16_t tag) const;
    ExifThumbnail Thumbnail() const { return ExifThumbnail(ifd1.get()); }
    ImageStatus RequireScanned() const { return Require(ifd0 && exifIfd, ImageStatus::WrongState); }
    ImageStatus SetUpColour();
    ImageStatus CopyBandsInto(Image_YCCImage& image);

    JpegDecoder m_decoder;
    std::optional<WindowByteStream> m_exifWindow;
    std::optional<TiffStream> m_exifTiff;
    std::vector<App2Segment> m_app2Segments;
    int16_t m_useFrameSize = 0;
    LumaCoefficients m_ycbcrCoefficients = kBt601Coefficients;
    ChromaPositioning m_ycbcrPositioning = ChromaPositioning::Centred;
};
