/*
 * Turns a thumbnail from RGB, YCC or a source image into the form that the mode asks for, and
 * stores it in IFD1. The public methods convert or resample first; WriteSampledThumbnail then
 * chooses between an uncompressed strip, left to the base class, and a JPEG. A JPEG is encoded in
 * memory, and only a finished one is placed in the file, with IFD1 written ahead of its bytes and
 * linked to IFD0 at the end. The directories must have been created before.
 */
#include "imaging/writers/ExifImageWriter.h"

#include "imaging/Arithmetic.h"
#include "imaging/colour/FromYccConverter.h"
#include "imaging/colour/ToYccConverter.h"
#include "imaging/exif/ExifThumbnail.h"
#include "imaging/jpeg/JpegDct.h"
#include "imaging/jpeg/JpegHeaderWriter.h"
#include "imaging/stream/MemoryByteStream.h"

using enum ImageStatus;

namespace {

ImageStatus CheckMode(ThumbnailMode mode)
{
    return Require(mode >= ThumbnailMode::Rgb && mode <= ThumbnailMode::Jpeg420, BadArgument);
}

uint16_t VerticalFactor(ThumbnailMode mode)
{
    return mode == ThumbnailMode::Ycc420 || mode == ThumbnailMode::Jpeg420 ? 2 : 1;
}

} // namespace

// The base's Init has already set default lists, which are replaced here. An empty exifTags list
// is taken as it is and means no defaults; only an absent one falls back to ExifDefaultTags.
ExifImageWriter::ExifImageWriter(ByteStream& destination, TagList ifd0Tags, std::optional<TagList> exifTags)
    : ExifIfdSetWriter(destination)
{
    ifd0ExtraTags = ifd0Tags;
    exifDefaultTags = exifTags.value_or(ExifDefaultTags);
}

ImageStatus ExifImageWriter::SetScale(uint32_t& setting, int32_t scale)
{
    setting = scale >= 1 ? scale : kUnitQuantScale;
    return Require(scale >= 1, BadArgument);
}

ImageStatus ExifImageWriter::WriteThumbnailFromRGB(const Image_RGBBitmap* thumbnail, ThumbnailMode mode)
{
    IMAGING_TRY(CheckMode(mode));
    if (mode == ThumbnailMode::Rgb)
        return WriteThumbnail(thumbnail);
    Image_YCCImage image(YccParameters::ForThumbnail(VerticalFactor(mode)));
    IMAGING_TRY(ToYccConverter::ConvertWhole(image, thumbnail));
    return WriteSampledThumbnail(image, mode);
}

ImageStatus ExifImageWriter::WriteThumbnailFromImage(const void* dibOrPixelMap, ThumbnailMode mode)
{
    Image_RGBBitmap bitmap;
    IMAGING_TRY(AttachSourceImage(bitmap, dibOrPixelMap));
    return WriteThumbnailFromRGB(&bitmap, mode);
}

// A null thumbnail is refused here, whereas WriteJpegThumbnail takes it as no thumbnail.
ImageStatus ExifImageWriter::WriteThumbnailFromYCC(const Image_YCCImage* thumbnail, ThumbnailMode mode)
{
    IMAGING_TRY(CheckMode(mode));
    IMAGING_TRY(Require(thumbnail, BadArgument));
    if (mode == ThumbnailMode::Rgb) {
        const auto bitmap = Image_YCC2RGBConverter::ConvertImage(*thumbnail);
        return bitmap ? WriteThumbnail(bitmap.get()) : OutOfMemory;
    }
    // Each sampled mode has a horizontal factor of 2. A thumbnail without subsampling is therefore
    // resampled to 2 x 2 for Ycc420 and to 2 x 1 for Ycc422.
    if (thumbnail->HasFactors(2, VerticalFactor(mode)))
        return WriteSampledThumbnail(*thumbnail, mode);
    const auto resampled = Image_YCCImage::ConvertSampling(*thumbnail, VerticalFactor(mode));
    return resampled ? WriteSampledThumbnail(*resampled, mode) : BadArgument;
}

// Relies on the order of ThumbnailMode, in which the JPEG modes come last.
ImageStatus ExifImageWriter::WriteSampledThumbnail(const Image_YCCImage& thumbnail, ThumbnailMode mode)
{
    return mode >= ThumbnailMode::Jpeg422 ? WriteJpegThumbnail(&thumbnail) : WriteYccThumbnail(&thumbnail);
}

ImageStatus ExifImageWriter::WriteJpegThumbnail(const Image_YCCImage* thumbnail)
{
    if (!thumbnail)
        return Ok;
    IMAGING_TRY(RequireThumbnailIfd());

    // Coded first, so that a thumbnail that turns out too large leaves no trace in the file.
    OwnedMemoryByteStream jpeg(ExifThumbnail::kLongestJpeg);
    const ImageStatus status = EncodeThumbnail(*thumbnail, jpeg);
    // The memory stream is limited to the longest JPEG allowed, so running out of room there means
    // that the thumbnail is too large.
    IMAGING_TRY(status == OutOfMemory ? ThumbnailTooLarge : status);
    // Only the placing is under Keep. A failure to encode leaves m_failure alone, so the caller
    // can try a smaller scale or go on without a thumbnail.
    return Keep([&] { return PlaceJpegThumbnail(jpeg, *thumbnail); });
}

// All entries are added before IFD1 is written, the optional image tags included. The JPEG is
// appended behind it, and LinkThumbnail comes last, so IFD0 does not point to an unfinished
// thumbnail.
ImageStatus ExifImageWriter::PlaceJpegThumbnail(const MemoryByteStream& jpeg, const Image_YCCImage& thumbnail)
{
    IMAGING_TRY(ifd1->AddEntriesFromList(JpegThumbnailTags));
    if (m_describesJpegThumbnailAsImage) {
        IMAGING_TRY(ifd1->AddEntriesFromList(JpegThumbnailImageTags));
        IMAGING_TRY(ifd1->AddEntriesFromList(YccSubsamplingTag));
    }
    IMAGING_TRY(AddThumbnailPointers());
    IMAGING_TRY(ifd1->Write());

    TiffStream& tiff = ifd1->GetTiff();
    uint32_t offset = 0;
    IMAGING_TRY(tiff.AppendZeros(jpeg.Size(), offset));
    IMAGING_TRY(tiff.Seek(offset));
    IMAGING_TRY(tiff.WriteBytes(jpeg.Size(), jpeg.Bytes().data()));
    IMAGING_TRY(ifd1->WriteList(JpegThumbnailTags));
    // Must follow WriteList, whose values for these tags would otherwise replace the real offset
    // and length.
    IMAGING_TRY(ifd1->WriteInteger(TiffTag::JPEGInterchangeFormat, offset));
    IMAGING_TRY(ifd1->WriteInteger(TiffTag::JPEGInterchangeFormatLength, jpeg.Size()));
    if (m_describesJpegThumbnailAsImage)
        IMAGING_TRY(DescribeJpegThumbnail(offset, jpeg.Size(), thumbnail));
    return LinkThumbnail();
}

// The size is the frame's, whole MCUs, as a decoder of the strip finds it.
ImageStatus ExifImageWriter::DescribeJpegThumbnail(uint32_t offset, uint32_t length,
                                                   const Image_YCCImage& thumbnail)
{
    // With 2 x 2 sampling an MCU is 16 x 16, so a thumbnail of 160 x 120 is described as 160 x
    // 128, in one strip of 128 rows.
    const uint32_t height = RoundUp(thumbnail.GetHeight(), kBlockSide * thumbnail.subSamplingV);
    IMAGING_TRY(ifd1->WriteList(JpegThumbnailImageTags));
    IMAGING_TRY(ifd1->WriteInteger(TiffTag::ImageWidth,
                                   RoundUp(thumbnail.GetWidth(), kBlockSide * thumbnail.subSamplingH)));
    IMAGING_TRY(ifd1->WriteInteger(TiffTag::ImageLength, height));
    IMAGING_TRY(ifd1->WriteInteger(TiffTag::StripOffsets, offset));
    IMAGING_TRY(ifd1->WriteInteger(TiffTag::RowsPerStrip, height));
    IMAGING_TRY(ifd1->WriteInteger(TiffTag::StripByteCounts, length));
    const std::array<uint16_t, 2> factors{thumbnail.subSamplingH, thumbnail.subSamplingV};
    return ifd1->WriteValue(TiffTag::YCbCrSubSampling, factors.data());
}

ImageStatus ExifImageWriter::EncodeThumbnail(const Image_YCCImage& thumbnail, ByteStream& jpeg) const
{
    // The copy is enlarged to whole MCUs, so that the encoder finds complete blocks in the chroma
    // planes too. With 2 x 1 sampling, 150 x 100 becomes 160 x 104. SOF0 is written from this copy
    // and declares the enlarged size.
    Image_YCCImage padded(thumbnail.subSamplingH, thumbnail.subSamplingV);
    IMAGING_TRY(padded.Allocate(RoundUp(thumbnail.GetWidth(), kBlockSide * padded.subSamplingH),
                                RoundUp(thumbnail.GetHeight(), kBlockSide * padded.subSamplingV)));
    IMAGING_TRY(Image_YCCImage::CopyBand(padded, &thumbnail, 0));

    JpegHeaderWriter writer(jpeg);
    std::array<JpegQuantTable, 3> quantTables;
    IMAGING_TRY(writer.WriteSOI());
    IMAGING_TRY(writer.WriteScaledTables(m_thumbnailQuantScale, quantTables));
    IMAGING_TRY(writer.WriteSOF0ForImage(&padded));
    IMAGING_TRY(writer.WriteSOS());
    IMAGING_TRY(writer.EncodeImage(padded));
    return writer.WriteEOI();
}
