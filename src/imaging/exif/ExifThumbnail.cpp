/*
 * Delivers the thumbnail of IFD1 as a size, raw JPEG bytes, an RGB or YCC image, or pixels in a
 * caller's buffer. The operations that serve every kind of thumbnail call ReadKind first, then go
 * to the strip readers or the JPEG decoder and convert if the stored form is not the wanted one.
 * JPEG bytes for decoding come through LoadJpeg, which puts stricter checks in front of ReadJpeg.
 * The directory is borrowed and must outlive this object; private helpers such as ReadKind use it
 * unchecked, so their callers test for null first.
 */
#include "imaging/exif/ExifThumbnail.h"

#include "imaging/colour/FromYccConverter.h"
#include "imaging/colour/ToYccConverter.h"
#include "imaging/jpeg/JpegDecoder.h"
#include "imaging/stream/MemoryByteStream.h"
#include "imaging/tiff/TiffStripReader.h"

using enum ImageStatus;
using TiffTag::JPEGInterchangeFormat;
using TiffTag::JPEGInterchangeFormatLength;

ExifThumbnail::Dimension ExifThumbnail::GetDimension(uint16_t tag) const
{
    if (!m_ifd1)
        return {};
    if (const auto value = m_ifd1->FindInteger(tag))
        return {*value};
    // Without both JPEG tags there is no header to consult, and the result is 0 with status Ok,
    // not a failure.
    for (const uint16_t jpegTag : {JPEGInterchangeFormat, JPEGInterchangeFormatLength}) {
        if (m_ifd1->GetListed(ThumbnailIfdTags, jpegTag, nullptr) != Ok)
            return {};
    }

    std::vector<uint8_t> bytes;
    if (const ImageStatus status = LoadJpeg(bytes); status != Ok)
        return {0, status};
    MemoryByteStream stream(bytes);
    // Parsing stops at the header; no picture is decoded to learn its size.
    JpegHeaderParser parser(stream);
    const ImageStatus status = parser.ReadHeader();
    return {tag == TiffTag::ImageWidth ? parser.GetFrame().width : parser.GetFrame().height, status};
}

// An absent tag reads as 0.
ImageStatus ExifThumbnail::ReadOptionalLong(uint16_t tag, uint32_t& value) const
{
    value = 0;
    // An absent tag passes before GetListed is asked. A tag that is present but cannot be read
    // gives InvalidTagValue, whatever GetListed's own status was.
    return Require(!m_ifd1->FindEntry(tag) || m_ifd1->GetListed(ThumbnailIfdTags, tag, &value) == Ok,
                   InvalidTagValue);
}

// A length or offset of 0 returns Ok and leaves the buffer untouched, so Ok alone does not prove
// that bytes were written. Otherwise the shared TIFF stream is left wherever the read ended.
ImageStatus ExifThumbnail::ReadJpeg(uint8_t* buffer, uint32_t size) const
{
    uint32_t length = 0;
    uint32_t offset = 0;
    IMAGING_TRY(Require(m_ifd1, WrongState));
    IMAGING_TRY(Require(m_ifd1->FindEntry(JPEGInterchangeFormatLength), TagAbsent));
    IMAGING_TRY(ReadOptionalLong(JPEGInterchangeFormatLength, length));
    if (length == 0)
        return Ok;
    IMAGING_TRY(Require(length <= kLongestJpeg, ThumbnailTooLarge));
    // The whole JPEG must fit: a length of 6000 with a buffer of 5000 fails before anything is
    // read.
    IMAGING_TRY(Require(length <= size, BadArgument));
    IMAGING_TRY(ReadOptionalLong(JPEGInterchangeFormat, offset));
    if (offset == 0)
        return Ok;
    IMAGING_TRY(m_ifd1->GetTiff().Seek(offset));
    return m_ifd1->GetTiff().ReadBytes(length, buffer);
}

ImageStatus ExifThumbnail::LoadJpeg(std::vector<uint8_t>& bytes) const
{
    constexpr uint32_t kSoiAndEoi = 4;
    uint32_t offset = 0;
    uint32_t length = 0;
    IMAGING_TRY(Require(m_ifd1, WrongState));
    IMAGING_TRY(ReadOptionalLong(JPEGInterchangeFormat, offset));
    IMAGING_TRY(ReadOptionalLong(JPEGInterchangeFormatLength, length));
    // Checked before the resize, so a bad tag cannot cause an allocation beyond 65535 bytes.
    IMAGING_TRY(Require(length <= kLongestJpeg, ThumbnailTooLarge));
    // ReadJpeg would accept a zero offset or length and write nothing, leaving the decoder a
    // buffer of zeros. The shortest length let through is two bytes of SOI and two of EOI.
    IMAGING_TRY(Require(offset != 0 && length >= kSoiAndEoi, UnsupportedLayout));
    bytes.resize(length);
    return ReadJpeg(bytes.data(), length);
}

ImageStatus ExifThumbnail::DecodeJpeg(std::unique_ptr<Image_YCCImage>& image) const
{
    image.reset();
    std::vector<uint8_t> bytes;
    IMAGING_TRY(LoadJpeg(bytes));
    MemoryByteStream stream(bytes);
    JpegDecoder decoder(stream);
    IMAGING_TRY(decoder.ReadHeader());
    return decoder.DecodeImage(image);
}

ImageStatus ExifThumbnail::ReadStrips(std::unique_ptr<Image_RGBBitmap>& bitmap) const
{
    bitmap.reset();
    if (!m_ifd1)
        return Ok;
    TiffRgbStripReader rgbReader(*m_ifd1);
    // Only WrongPhotometric leads on to the YCC reader. Any other failure concerns an RGB
    // thumbnail and is returned as it stands.
    if (const ImageStatus status = rgbReader.Open(); status != WrongPhotometric)
        return status == Ok ? rgbReader.ReadImage(bitmap) : status;
    TiffYccStripReader yccReader(*m_ifd1);
    IMAGING_TRY(yccReader.OpenWith(RgbRequiredTags, Ifd0TiffTags));
    return yccReader.ReadRgbImage(bitmap);
}

ImageStatus ExifThumbnail::ReadKind(Kind& kind) const
{
    // A JPEG thumbnail of a TIFF file describes itself as YCbCr, like the uncompressed ones.
    constexpr uint16_t kJpegCompression = 6;
    // Compression is looked at even when a photometric tag exists, since that tag alone would send
    // a JPEG to the strip readers.
    if (!m_ifd1->FindEntry(TiffTag::PhotometricInterpretation) ||
        m_ifd1->FindShort(TiffTag::Compression) == kJpegCompression) {
        kind = Kind::Jpeg;
        return Require(m_ifd1->FindEntry(JPEGInterchangeFormat), InvalidTagValue);
    }
    Photometric photometric{};
    IMAGING_TRY(m_ifd1->GetListed(Ifd0TiffTags, TiffTag::PhotometricInterpretation, &photometric));
    // Anything but RGB is provisionally called YCbCr, and the next line rejects the rest, so kind
    // counts only when the status is Ok.
    kind = photometric == Photometric::Rgb ? Kind::Rgb : Kind::YCbCr;
    return Require(photometric == Photometric::Rgb || photometric == Photometric::YCbCr, UnsupportedLayout);
}

ImageStatus ExifThumbnail::ReadAsStored(Kind kind, std::unique_ptr<Image_YCCImage>& image) const
{
    if (kind == Kind::Jpeg)
        return DecodeJpeg(image);
    TiffYccStripReader reader(*m_ifd1);
    IMAGING_TRY(reader.OpenWith(YccThumbnailRequiredTags, Ifd0TiffTags));
    return reader.ReadYccImage(image);
}

ImageStatus ExifThumbnail::ReadRgb(std::unique_ptr<Image_RGBBitmap>& bitmap) const
{
    bitmap.reset();
    if (!m_ifd1)
        return Ok;
    Kind kind{};
    IMAGING_TRY(ReadKind(kind));
    // ReadStrips handles both uncompressed kinds and converts YCbCr itself, so only a JPEG goes on
    // from here.
    if (kind != Kind::Jpeg)
        return ReadStrips(bitmap);
    std::unique_ptr<Image_YCCImage> image;
    IMAGING_TRY(DecodeJpeg(image));
    bitmap = Image_YCC2RGBConverter::ConvertImage(*image);
    return Require(bitmap != nullptr, OutOfMemory);
}

ImageStatus ExifThumbnail::ReadYcc(std::unique_ptr<Image_YCCImage>& image, uint16_t subSamplingV) const
{
    image.reset();
    // Checked before the directory, so a bad factor fails even when there is no thumbnail.
    IMAGING_TRY(Require(IsSubSamplingFactor(subSamplingV), BadArgument));
    if (!m_ifd1)
        return Ok;
    Kind kind{};
    IMAGING_TRY(ReadKind(kind));
    if (kind == Kind::Rgb) {
        std::unique_ptr<Image_RGBBitmap> bitmap;
        IMAGING_TRY(ReadStrips(bitmap));
        // The horizontal factor is fixed at 2; subSamplingV of 1 gives 4:2:2 and 2 gives 4:2:0.
        image = ToYccConverter::ConvertImage(*bitmap, 2, subSamplingV);
    } else {
        IMAGING_TRY(ReadAsStored(kind, image));
        // An image that already has the wanted factors is passed on without resampling.
        if (!image->HasFactors(2, subSamplingV))
            image = Image_YCCImage::ConvertSampling(*image, subSamplingV);
    }
    return Require(image != nullptr, OutOfMemory);
}

ImageStatus ExifThumbnail::ReadInto(Kind kind, Image_RGBBitmap& bitmap) const
{
    if (kind == Kind::Rgb) {
        std::unique_ptr<Image_RGBBitmap> stored;
        IMAGING_TRY(ReadStrips(stored));
        return bitmap.CopyPixelsFrom(*stored);
    }
    std::unique_ptr<Image_YCCImage> image;
    IMAGING_TRY(ReadAsStored(kind, image));
    // These overrides must stand between reading the image and converting it, because the
    // conversion is given nothing but the image to go by.
    image->coefficients = kBt601Coefficients;
    image->positioning = ChromaPositioning::CoSited;
    return FromYccConverter::ConvertInto(bitmap, *image);
}

// Without IFD1 this returns Ok before looking at the buffer, unlike ReadPixels, which checks its
// map first.
ImageStatus ExifThumbnail::ReadDib(uint8_t* buffer, uint32_t size) const
{
    if (!m_ifd1)
        return Ok;
    Kind kind{};
    Image_RGBBitmap bitmap;
    IMAGING_TRY(ReadKind(kind));
    IMAGING_TRY(AttachDib(bitmap, buffer, size, GetWidth().value, GetHeight().value));
    IMAGING_TRY(ReadInto(kind, bitmap));
    // Reached only once the pixels are in place; after a failed read this call is not made.
    WriteDibHeader(buffer, bitmap);
    return Ok;
}

ImageStatus ExifThumbnail::ReadPixels(const Image_PixelMap* map) const
{
    IMAGING_TRY(CheckPixelMap(map));
    if (!m_ifd1)
        return Ok;
    Kind kind{};
    Image_RGBBitmap bitmap;
    IMAGING_TRY(ReadKind(kind));
    IMAGING_TRY(AttachPixelMap(bitmap, map, GetWidth().value, GetHeight().value));
    return ReadInto(kind, bitmap);
}
