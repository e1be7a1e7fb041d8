/*
 * Parse reads the TIFF header and IFD0 and follows their pointers to the Exif, interoperability,
 * GPS and thumbnail directories. It is all or nothing: the first failure frees whatever was read.
 * The orientation and thumbnail getters then work on the directories it left behind.
 */
#include "imaging/exif/ExifIfdSet.h"

#include "imaging/exif/ExifThumbnail.h"

using enum ImageStatus;

namespace {

// A missing directory or tag counts as upright.
int16_t OrientationOf(const TiffIfd* ifd)
{
    constexpr uint16_t kUpright = 1;
    return static_cast<int16_t>(ifd ? ifd->FindShort(TiffTag::Orientation).value_or(kUpright) : kUpright);
}

ImageStatus ReadIfd(TiffStream& tiff, uint32_t offset, std::unique_ptr<TiffIfd>& ifd)
{
    // Assigned before reading, so a failure leaves a partly read directory here until Parse frees
    // it.
    ifd = std::make_unique<TiffIfd>(tiff);
    return ifd->Read(offset);
}

// A pointer that is absent, or is not a single LONG, is not followed.
ImageStatus FollowPointer(const TiffIfd& parent, uint16_t tag, std::unique_ptr<TiffIfd>& child)
{
    uint32_t offset = 0;
    if (parent.GetDescribed({tag, TiffType::Long, 1}, &offset) != Ok)
        return Ok;
    const ImageStatus status = ReadIfd(parent.GetTiff(), offset, child);
    // A pointer that leads to a bad directory fails the whole parse, as NoExif unless memory ran
    // out.
    return status == Ok || status == OutOfMemory ? status : NoExif;
}

} // namespace

void ExifIfdSet::Init(ByteStream& stream)
{
    m_stream = &stream;
    Free();
}

ImageStatus ExifIfdSet::Parse(TiffStream& tiff, bool skipExif)
{
    Free();
    const ImageStatus status = ReadIfds(tiff, skipExif);
    if (status != Ok)
        Free();
    return status;
}

ImageStatus ExifIfdSet::ReadIfds(TiffStream& tiff, bool skipExif)
{
    IMAGING_TRY(tiff.ReadHeader());
    IMAGING_TRY(ReadIfd(tiff, tiff.GetFirstIfdOffset(), ifd0));
    if (!skipExif) {
        IMAGING_TRY(FollowPointer(*ifd0, TiffTag::ExifIfdPointer, exifIfd));
        // FollowPointer returns Ok for an absent pointer, so the one directory that is required is
        // demanded here.
        IMAGING_TRY(Require(exifIfd != nullptr, NoExif));
        IMAGING_TRY(FollowPointer(*exifIfd, TiffTag::InteropIfdPointer, interopIfd));
    }
    // An offset of zero ends the chain: there is no thumbnail directory.
    if (ifd0->GetNextIfdOffset() != 0)
        IMAGING_TRY(ReadIfd(tiff, ifd0->GetNextIfdOffset(), ifd1));
    IMAGING_TRY(FollowPointer(*ifd0, TiffTag::GpsIfdPointer, gpsIfd));
    if (ifd1) {
        IMAGING_TRY(FollowPointer(*ifd1, TiffTag::ExifIfdPointer, ifd1ExifIfd));
        IMAGING_TRY(FollowPointer(*ifd1, TiffTag::GpsIfdPointer, ifd1GpsIfd));
    }
    return Ok;
}

ImageStatus ExifIfdSet::ReadThumbnail(std::unique_ptr<Image_RGBBitmap>& bitmap) const
{
    return ExifThumbnail(ifd1.get()).ReadStrips(bitmap);
}

int16_t ExifIfdSet::GetOrientation() const
{
    return ifd0 ? OrientationOf(ifd0.get()) : kNotParsed;
}

int16_t ExifIfdSet::GetThumbnailOrientation() const
{
    // Unlike GetOrientation, this gives upright, not kNotParsed, before a parse.
    return OrientationOf(ifd1.get());
}
