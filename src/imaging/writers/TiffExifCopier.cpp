/*
 * Carries the directories, thumbnail and picture strips of a parsed TIFF over to a new one. Open
 * writes the header and creates the directories, the Copy methods fill them from m_source, and
 * Close rewrites and frees them. A set m_source is what marks the copier as open.
 */
#include "imaging/writers/TiffExifCopier.h"

#include "imaging/tiff/TiffStripCopier.h"

using enum ImageStatus;
using TiffTag::JPEGInterchangeFormat;
using TiffTag::JPEGInterchangeFormatLength;

namespace {

// A JPEG thumbnail that is also the directory's one strip, as the TIFF writers make it: the copied strip
// is the JPEG, and the tags that Exif readers look for follow it.
bool IsJpegStrip(const TiffIfd& ifd1)
{
    const auto offset = ifd1.FindInteger(JPEGInterchangeFormat);
    const auto length = ifd1.FindInteger(JPEGInterchangeFormatLength);
    // A missing strip tag compares unequal to the value present, so it also makes this false.
    return offset && length && ifd1.GetCount(TiffTag::StripOffsets) == 1 &&
           ifd1.FindInteger(TiffTag::StripOffsets) == offset &&
           ifd1.FindInteger(TiffTag::StripByteCounts) == length;
}

} // namespace

ImageStatus TiffExifCopier::Open(const ExifIfdSet& source)
{
    IMAGING_TRY(Require(!m_source && source.ifd0, WrongState));
    Conclude(Ok);
    return Keep([&] {
        IMAGING_TRY(m_tiff.WriteHeader(source.ifd0->GetTiff().GetByteOrder()));
        IMAGING_TRY(CreateIfds(m_tiff));
        // Set last, so that after a failed Open the Copy methods are refused.
        m_source = &source;
        return Ok;
    });
}

ImageStatus TiffExifCopier::CopyExif()
{
    IMAGING_TRY(RequireOpen());
    return Keep([&] { return CopyMainIfds(*m_source, Ifd0TiffTags); });
}

ImageStatus TiffExifCopier::CopyThumbnail()
{
    IMAGING_TRY(RequireOpen());
    if (!m_source->ifd1)
        return Ok;
    return Keep([&] {
        const bool isJpeg = IsJpegStrip(*m_source->ifd1);
        if (isJpeg) {
            // Only the entries are made before the directory is copied; their values must wait
            // until CopyStrips has settled where the strip lies in the new file.
            IMAGING_TRY(ifd1->AddEntry(JPEGInterchangeFormat, TiffType::Long, 1));
            IMAGING_TRY(ifd1->AddEntry(JPEGInterchangeFormatLength, TiffType::Long, 1));
        }
        IMAGING_TRY(CopyThumbnailIfd(*m_source, Ifd0TiffTags));
        IMAGING_TRY(TiffStripCopier(*m_source->ifd1, *ifd1).CopyStrips());
        if (isJpeg) {
            IMAGING_TRY(ifd1->WriteInteger(JPEGInterchangeFormat, *ifd1->FindInteger(TiffTag::StripOffsets)));
            IMAGING_TRY(ifd1->WriteInteger(JPEGInterchangeFormatLength,
                                           *ifd1->FindInteger(TiffTag::StripByteCounts)));
        }
        return CopyThumbnailChildren(*m_source);
    });
}

ImageStatus TiffExifCopier::CopyImageStrips()
{
    IMAGING_TRY(RequireOpen());
    return Keep([&] { return TiffStripCopier(*m_source->ifd0, *ifd0).CopyStrips(); });
}

ImageStatus TiffExifCopier::Close()
{
    if (!m_source)
        return Conclude(WrongState); // A failed Open's failure, if there was one.
    const ImageStatus status = RewriteAll();
    Free();
    // The destructor calls Close again; with no source it then takes the early return and does not
    // touch the freed directories.
    m_source = nullptr;
    return Conclude(status);
}
