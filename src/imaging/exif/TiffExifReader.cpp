/*
 * Checks that the directories are parsed, then has a strip reader over ifd0 fill a new image, a
 * caller's DIB or pixel map, or one band of rows. Methods that give whole RGB pictures choose the
 * reader by the photometric tag, while the YCbCr and band methods go straight to theirs. Whole
 * pictures use a reader that lives for one call; bands keep theirs in the object between calls.
 * The two Open overloads hide how differently the readers are opened, so one template or generic
 * lambda serves both.
 */
#include "imaging/exif/TiffExifReader.h"

using enum ImageStatus;

namespace {

ImageStatus Open(TiffRgbStripReader& reader)
{
    return reader.Open();
}

ImageStatus Open(TiffYccStripReader& reader)
{
    return reader.OpenWith(YccRequiredTags, Ifd0TiffTags);
}

// Keeps the reader from the first band to the last.
template <typename Reader, typename Read>
ImageStatus ReadBand(std::optional<Reader>& reader, const TiffIfd& ifd, Read read)
{
    // An empty optional means that no reading is under way, so a reader is built and opened. One
    // kept from an earlier call is not opened again, which would lose its place.
    ImageStatus status = reader ? Ok : Open(reader.emplace(ifd));
    if (status == Ok)
        status = read(*reader);
    // The order of the test matters: after a failed Open or read, IsFinished is not asked. The
    // status is held in a local, so it outlives the reader.
    if (status != Ok || reader->IsFinished())
        reader.reset();
    return status;
}

uint32_t ValueOrStatus(ExifThumbnail::Dimension dimension)
{
    return dimension.status == Ok ? dimension.value : static_cast<uint32_t>(dimension.status);
}

} // namespace

bool TiffExifReader::HasPhotometric(Photometric photometric) const
{
    return ifd0 && ifd0->FindShort(TiffTag::PhotometricInterpretation) == static_cast<uint16_t>(photometric);
}

ImageStatus TiffExifReader::ReadImage(std::unique_ptr<Image_RGBBitmap>& bitmap) const
{
    bitmap.reset();
    IMAGING_TRY(RequireParsed());
    if (IsRgb()) {
        TiffRgbStripReader reader(*ifd0);
        IMAGING_TRY(Open(reader));
        return reader.ReadImage(bitmap);
    }
    // A picture that is neither RGB nor YCbCr is turned down before a reader is built.
    IMAGING_TRY(Require(IsYcc(), UnsupportedLayout));
    TiffYccStripReader reader(*ifd0);
    IMAGING_TRY(Open(reader));
    return reader.ReadRgbImage(bitmap);
}

ImageStatus TiffExifReader::ReadYccImage(std::unique_ptr<Image_YCCImage>& image) const
{
    image.reset();
    IMAGING_TRY(RequireParsed());
    TiffYccStripReader reader(*ifd0);
    IMAGING_TRY(Open(reader));
    return reader.ReadYccImage(image);
}

ImageStatus TiffExifReader::ReadRgbRows(std::unique_ptr<Image_RGBBitmap>& band, uint32_t maximumRows)
{
    band.reset();
    IMAGING_TRY(RequireParsed());
    // RGB and YCbCr bands have a reader each, so the two sequences advance independently. The row
    // limit is captured anew in each call and may change from band to band.
    return ReadBand(m_rgbBands, *ifd0,
                    [&](TiffRgbStripReader& reader) { return reader.ReadRows(band, maximumRows); });
}

ImageStatus TiffExifReader::ReadYccRows(std::unique_ptr<Image_YCCImage>& band, uint32_t maximumRows)
{
    band.reset();
    IMAGING_TRY(RequireParsed());
    return ReadBand(m_yccBands, *ifd0,
                    [&](TiffYccStripReader& reader) { return reader.ReadYccRows(band, maximumRows); });
}

ImageStatus TiffExifReader::ReadDib(uint8_t* buffer, uint32_t size) const
{
    Image_RGBBitmap bitmap;
    IMAGING_TRY(RequireParsed());
    // Dimension gives 0 for a tag that is not found, and AttachDib and Attach refuse a height or
    // width of 0, so this ends as BadArgument.
    IMAGING_TRY(
        AttachDib(bitmap, buffer, size, Dimension(TiffTag::ImageWidth), Dimension(TiffTag::ImageLength)));
    return ReadInto(bitmap, buffer);
}

ImageStatus TiffExifReader::ReadPixels(const Image_PixelMap* map) const
{
    Image_RGBBitmap bitmap;
    IMAGING_TRY(RequireParsed());
    IMAGING_TRY(AttachPixelMap(bitmap, map, Dimension(TiffTag::ImageWidth), Dimension(TiffTag::ImageLength)));
    return ReadInto(bitmap, nullptr);
}

// A DIB gets its header before the first band, so that what is read before a failure can be shown.
ImageStatus TiffExifReader::ReadInto(Image_RGBBitmap& bitmap, uint8_t* dibHeader) const
{
    // Instantiated once for each reader type. The header is written after Open has succeeded, so a
    // picture that cannot be opened leaves the caller's buffer as it was.
    const auto readWith = [&](auto reader) {
        IMAGING_TRY(Open(reader));
        if (dibHeader)
            WriteDibHeader(dibHeader, bitmap);
        return reader.ReadInto(bitmap);
    };
    if (IsRgb())
        return readWith(TiffRgbStripReader(*ifd0));
    IMAGING_TRY(Require(IsYcc(), UnsupportedLayout));
    // Only the status counts here, not the value. Any status but Ok is reported as
    // InvalidTagValue, still before the header is written.
    IMAGING_TRY(
        Require(ifd0->GetListed(Ifd0TiffTags, TiffTag::YCbCrCoefficients, nullptr) == Ok, InvalidTagValue));
    return readWith(TiffYccStripReader(*ifd0));
}

uint32_t TiffExifReader::GetThumbnailWidth() const
{
    const ExifThumbnail::Dimension width = Thumbnail().GetWidth();
    // This one status becomes 0; any other failure comes back as its number through ValueOrStatus.
    return width.status == ThumbnailTooLarge ? 0 : ValueOrStatus(width);
}

uint32_t TiffExifReader::GetThumbnailHeight() const
{
    return ValueOrStatus(Thumbnail().GetHeight());
}
