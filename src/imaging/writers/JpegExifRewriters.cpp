/*
 * Writes a copy of a JPEG file with a new Exif segment, in one of two ways: JpegExifRebuilder
 * makes directories with the required tags and replaces the APP2 segments, while JpegExifCopier
 * carries over the source's directories and tags. Open copies what lies before the source's TIFF
 * header and creates the directories; Write finishes the segment and appends the rest of the
 * picture; Close rewrites the directories and gives the overall result. Thumbnails are copied
 * between Open and Write. Most steps run under Keep, so after a failure the following ones do
 * nothing.
 */
#include "imaging/writers/JpegExifRewriters.h"

#include "imaging/tiff/TiffStripCopier.h"

using enum ImageStatus;
using TiffTag::JPEGInterchangeFormat;
using TiffTag::JPEGInterchangeFormatLength;

namespace {

// The two length bytes and the six of the Exif identifier, which stand directly before the TIFF
// header.
constexpr uint32_t kLengthAndIdentifierSize = 8;

bool HasJpegThumbnail(const TiffIfd& ifd1)
{
    return ifd1.FindEntry(JPEGInterchangeFormat) && ifd1.FindEntry(JPEGInterchangeFormatLength);
}

// The source's value if it has the descriptor's type and count, else the default.
ImageStatus CopyOrDefault(const TiffIfd& source, TiffIfd& destination, const TagDescriptor& descriptor)
{
    // A descriptor without data gives only the entry, and a later step has to write its value.
    IMAGING_TRY(destination.EnsureEntry(descriptor));
    if (!descriptor.data)
        return Ok;
    std::vector<uint8_t> value(descriptor.ByteSize());
    const ImageStatus status = source.GetDescribed(descriptor, value.data());
    // Only a wrong type or count is replaced by the default. Other failures are returned.
    const bool isMalformed = status == WrongTagType || status == WrongTagCount;
    IMAGING_TRY(isMalformed ? Ok : status);
    return destination.SetDescribed(descriptor, isMalformed ? descriptor.data : value.data());
}

} // namespace

ImageStatus JpegExifRewriter::Open(JpegExifReader& source)
{
    // This check comes before the old failure is cleared, so a refused call leaves the state of a
    // file in progress as it was.
    IMAGING_TRY(Require(!m_source && source.ifd0, WrongState));
    Conclude(Ok);
    return Keep([&] { return OpenOn(source); });
}

ImageStatus JpegExifRewriter::OpenOn(JpegExifReader& source)
{
    IMAGING_TRY(GetStream().Seek(0));
    IMAGING_TRY(source.GetStream().Seek(0));
    // The start of the file is copied unchanged, so the TIFF header has the same position in both
    // files. LengthPosition and the cut in FinishAPP1 depend on that. The source's segment length
    // comes along and is overwritten later.
    IMAGING_TRY(CopyStream(source.GetStream(), GetStream(), source.GetTiffHeaderPosition()));

    // The window begins at the TIFF header, so positions in it are TIFF offsets.
    m_tiff.emplace(m_window.emplace(GetStream(), source.GetTiffHeaderPosition()));
    IMAGING_TRY(m_tiff->WriteHeader(source.ifd0->GetTiff().GetByteOrder()));
    IMAGING_TRY(CreateIfds(*m_tiff));
    // Set last, so that a rewriter counts as open only after each step has succeeded.
    m_source = &source;
    return Ok;
}

ImageStatus JpegExifRewriter::Close()
{
    if (!m_source)
        return Conclude(WrongState); // A failed Open's failure, if there was one.
    // The directories must be rewritten before Free releases them.
    const ImageStatus status = RewriteAll();
    m_source = nullptr;
    Free();
    return Conclude(status);
}

uint32_t JpegExifRewriter::LengthPosition() const
{
    // In a file that begins with SOI and the Exif segment, the header is at 12 and the length at
    // 4.
    return m_source->GetTiffHeaderPosition() - kLengthAndIdentifierSize;
}

ImageStatus JpegExifRewriter::SkipSourceExif() const
{
    ByteStream& source = m_source->GetStream();
    uint16_t length = 0;
    IMAGING_TRY(source.Seek(LengthPosition()));
    IMAGING_TRY(source.ReadBigEndian(length));
    // The length includes its own two bytes, so the sum is the first byte behind the segment: 4 +
    // 1000 = 1004. It is formed in 64 bits so that it cannot wrap.
    return source.SeekWide(uint64_t{LengthPosition()} + length);
}

ImageStatus JpegExifRewriter::ReadThumbnailPlace(uint32_t& offset, uint32_t& length) const
{
    IMAGING_TRY(m_source->ifd1->ReadExactly({JPEGInterchangeFormat, TiffType::Long, 1, &offset}));
    IMAGING_TRY(m_source->ifd1->ReadExactly({JPEGInterchangeFormatLength, TiffType::Long, 1, &length}));
    IMAGING_TRY(Require(offset != 0, UnsupportedLayout));
    return Require(length <= ExifThumbnail::kLongestJpeg, ThumbnailTooLarge);
}

ImageStatus JpegExifRewriter::AppendThumbnail(uint32_t offset, uint32_t length)
{
    // The source offset counts in the stream of the source's TIFF structure and the new one in
    // m_window, so each is used with its own stream.
    ByteStream& source = m_source->ifd1->GetTiff().GetStream();
    IMAGING_TRY(source.Seek(offset));
    IMAGING_TRY(m_window->SeekEnd());
    const uint32_t newOffset = m_window->Tell();
    IMAGING_TRY(CopyStream(source, *m_window, length));
    IMAGING_TRY(ifd1->WriteInteger(JPEGInterchangeFormat, newOffset));
    return ifd1->WriteInteger(JPEGInterchangeFormatLength, length);
}

ImageStatus JpegExifRebuilder::CopyThumbnail()
{
    IMAGING_TRY(RequireOpen());
    return Keep([&] { return CopyJpegThumbnail(); });
}

// Has to run before Write, which places IFD1. If the source has no JPEG thumbnail, IFD1 stays
// empty and BuildIfds leaves it out.
ImageStatus JpegExifRebuilder::CopyJpegThumbnail()
{
    IMAGING_TRY(Require(m_source->ifd1 && ifd1, WrongState));
    if (!HasJpegThumbnail(*m_source->ifd1))
        return Ok;
    uint32_t offset = 0;
    uint32_t length = 0;
    IMAGING_TRY(ReadThumbnailPlace(offset, length));
    for (const TagDescriptor& descriptor : JpegThumbnailTags)
        IMAGING_TRY(CopyOrDefault(*m_source->ifd1, *ifd1, descriptor));
    return AppendThumbnail(offset, length);
}

ImageStatus JpegExifRebuilder::CopyRequiredTags()
{
    for (const TagDescriptor& descriptor : ResolutionTags)
        IMAGING_TRY(CopyOrDefault(*m_source->ifd0, *ifd0, descriptor));
    IMAGING_TRY(
        CopyOrDefault(*m_source->ifd0, *ifd0, *FindDescriptor(Ifd0ExifTags, TiffTag::YCbCrPositioning)));
    for (const uint16_t tag :
         {TiffTag::ComponentsConfiguration, TiffTag::FlashpixVersion, TiffTag::ColorSpace})
        IMAGING_TRY(CopyOrDefault(*m_source->exifIfd, *exifIfd, *FindDescriptor(ExifTags, tag)));

    const JpegExifReader::Size size = m_source->GetSize();
    for (const auto& [tag, fallback] : {std::pair{TiffTag::PixelXDimension, size.width},
                                        std::pair{TiffTag::PixelYDimension, size.height}}) {
        IMAGING_TRY(exifIfd->EnsureListed(ExifTags, tag));
        // The source's own dimension wins; the size that the reader reports is used only if the
        // tag gives no integer.
        IMAGING_TRY(exifIfd->WriteInteger(tag, m_source->exifIfd->FindInteger(tag).value_or(fallback)));
    }
    IMAGING_TRY(exifIfd->EnsureListed(ExifTags, TiffTag::ExifVersion));
    // The version is not taken from the source, because the rebuilt directories follow
    // kExifVersion.
    return exifIfd->SetListed(ExifTags, TiffTag::ExifVersion, kExifVersion);
}

ImageStatus JpegExifRebuilder::BuildIfds()
{
    IMAGING_TRY(RequireThumbnailIfd());
    // Comes first, since AddPointerTo skips a directory that is still empty. Each parent is then
    // written before its children, whose offsets go back into it.
    IMAGING_TRY(CopyRequiredTags());
    IMAGING_TRY(AddPointerTo(exifIfd.get(), *ifd0, TiffTag::ExifIfdPointer));
    IMAGING_TRY(AddPointerTo(gpsIfd.get(), *ifd0, TiffTag::GpsIfdPointer));
    IMAGING_TRY(AddPointerTo(interopIfd.get(), *exifIfd, TiffTag::InteropIfdPointer));

    IMAGING_TRY(ifd0->Write());
    IMAGING_TRY(ifd0->GetTiff().SetFirstIfdOffset(ifd0->GetOffset()));
    IMAGING_TRY(WriteChild(exifIfd.get(), *ifd0, TiffTag::ExifIfdPointer));
    IMAGING_TRY(WriteChild(interopIfd.get(), *exifIfd, TiffTag::InteropIfdPointer));
    IMAGING_TRY(WriteChild(gpsIfd.get(), *ifd0, TiffTag::GpsIfdPointer));

    if (ifd1->HasEntries()) {
        IMAGING_TRY(AddThumbnailPointers());
        IMAGING_TRY(ifd1->Write());
        IMAGING_TRY(LinkThumbnail());
    }
    return FinishExifSegment(LengthPosition());
}

// The order here is that of the new file: the Exif segment, the caller's APP2 segments, then what
// followed the source's Exif segment.
ImageStatus JpegExifRebuilder::Write()
{
    IMAGING_TRY(RequireOpen());
    return Keep([&] {
        IMAGING_TRY(BuildIfds());
        IMAGING_TRY(m_app2Segments.Write(GetStream()));
        IMAGING_TRY(SkipSourceExif());
        return CopySegmentsButApp2();
    });
}

ImageStatus JpegExifRebuilder::CopySegmentsButApp2()
{
    ByteStream& source = m_source->GetStream();
    for (;;) {
        uint16_t marker = 0;
        uint16_t length = 0;
        IMAGING_TRY(m_source->GetDecoder().ReadMarkerAfterFill(marker));
        // Start is the marker itself, two bytes back, so fill bytes before it are not copied.
        const uint32_t start = source.Tell() - sizeof marker;
        IMAGING_TRY(source.ReadBigEndian(length));
        // The length does not count the marker: a length of 16 makes a segment of 18 bytes.
        const uint32_t size = sizeof marker + length;

        IMAGING_TRY(source.Seek(start));
        // Behind SOS comes coded data without a length, so the walk ends here and the rest is
        // copied as it is.
        if (marker == JpegMarker::SOS)
            return CopyStreamRest(source, GetStream());
        IMAGING_TRY(marker == JpegMarker::APP2 ? source.SeekWide(uint64_t{start} + size)
                                               : CopyStream(source, GetStream(), size));
    }
}

// Comes before CopyThumbnail and Write: it places IFD0, into which the thumbnail is linked and
// which FinishAPP1 requires.
ImageStatus JpegExifCopier::CopyIfds()
{
    IMAGING_TRY(RequireOpen());
    return Keep([&] { return CopyMainIfds(*m_source, Ifd0ExifTags); });
}

ImageStatus JpegExifCopier::CopyThumbnail()
{
    IMAGING_TRY(RequireOpen());
    return Keep([&] { return CopyAnyThumbnail(); });
}

ImageStatus JpegExifCopier::CopyAnyThumbnail()
{
    const TiffIfd* source = m_source->ifd1.get();
    // Strips are preferred if the source has both kinds of thumbnail. Without either, IFD1 stays
    // unplaced and IFD0 gets no link to it.
    if (source && source->FindEntry(TiffTag::StripOffsets) && source->FindEntry(TiffTag::StripByteCounts)) {
        IMAGING_TRY(CopyThumbnailIfd(*m_source, Ifd0TiffTags));
        IMAGING_TRY(TiffStripCopier(*source, *ifd1).CopyStrips());
    } else if (source && HasJpegThumbnail(*source)) {
        uint32_t offset = 0;
        uint32_t length = 0;
        IMAGING_TRY(CopyThumbnailIfd(*m_source, ThumbnailIfdTags));
        IMAGING_TRY(ReadThumbnailPlace(offset, length));
        IMAGING_TRY(AppendThumbnail(offset, length));
    } else {
        return Ok;
    }
    return CopyThumbnailChildren(*m_source);
}

ImageStatus JpegExifCopier::FinishAPP1()
{
    IMAGING_TRY(RequireThumbnailIfd());
    IMAGING_TRY(Require(ifd0->IsPlaced(), WrongState));
    if (!IsThumbnailTooLarge(LengthPosition()))
        return WriteSegmentLength(LengthPosition(), GetStream().Size());

    // The segment can be cut where IFD1 begins only if nothing else lies behind it.
    const uint32_t cut = ifd1->GetOffset();
    IMAGING_TRY(Require(ifd0->GetOffset() < cut, NoExif));
    // The offset of IFD1 has been saved in cut by now, because this call releases the directory.
    IMAGING_TRY(DropThumbnail());
    // Cut is a TIFF offset, so the header's position is added: 12 + 900 ends the segment at 912,
    // with length 908. The stream is left there, and the picture then overwrites the thumbnail.
    return WriteSegmentLength(LengthPosition(), m_source->GetTiffHeaderPosition() + cut);
}

ImageStatus JpegExifCopier::Write()
{
    IMAGING_TRY(RequireOpen());
    return Keep([&] {
        IMAGING_TRY(FinishAPP1());
        IMAGING_TRY(SkipSourceExif());
        IMAGING_TRY(CopyStreamRest(m_source->GetStream(), GetStream()));

        // A stream cannot shrink, and the end of a thumbnail that was cut off may still lie behind the
        // picture.
        const std::vector<uint8_t> zeros(GetStream().Remaining());
        // If the cut thumbnail reached to 70000 and the picture ends at 60000, the last 10000
        // bytes are cleared. If nothing remains, the write is empty.
        return GetStream().Write(static_cast<uint32_t>(zeros.size()), zeros.data());
    });
}
