/*
 * Tries the stream as a JPEG first and as a TIFF second, then records the picture's and the
 * thumbnail's layout in m_facts. The parser that succeeds becomes m_set, through which the
 * attribute getters reach their directories. IFD0 serves the orientation and the make and model
 * texts, the Exif directory the rest. Statuses from the parsers are partly translated on the way,
 * so that a caller can tell a file without Exif from one with an unsupported layout.
 */
#include "imaging/exif/ExifAttributeReader.h"

using enum ImageStatus;

namespace {

// Takes the null check off the getters: they may pass the directory of a reader that has nothing
// open and get NoExif.
ImageStatus ReadExactly(const TiffIfd* ifd, const TagRequest& request)
{
    IMAGING_TRY(Require(ifd, NoExif));
    return ifd->ReadExactly(request);
}

ImageStatus ReadConfiguration(const TiffIfd& ifd, PlanarConfiguration& configuration)
{
    return Require(ifd.GetListed(Ifd0TiffTags, TiffTag::PlanarConfiguration, &configuration) == Ok,
                   InvalidTagValue);
}

} // namespace

// Does not read from the stream, which is only borrowed and has to outlive its use here.
void ExifAttributeReader::Init(ByteStream& stream)
{
    Close();
    m_stream = &stream;
    m_facts = {};
}

// m_set points into one of the two optionals, so it must not outlast them. The stream and the
// facts are kept, and Open can be called again.
void ExifAttributeReader::Close()
{
    m_set = nullptr;
    m_jpeg.reset();
    m_tiff.reset();
}

ImageStatus ExifAttributeReader::Open()
{
    // Starting over drops the facts and directories of an earlier Open, so they cannot mix with
    // the new ones.
    Init(*m_stream);
    const ImageStatus asJpeg = OpenJpeg();
    // A JPEG that merely lacks Exif is final. After other failures the stream is tried as a TIFF,
    // and the status returned is then the TIFF's.
    IMAGING_TRY(Require(asJpeg != NoExif, JpegWithoutExif));
    if (asJpeg != Ok) {
        IMAGING_TRY(OpenTiff());
        IMAGING_TRY(DescribeTiff());
    }
    return DescribeThumbnail();
}

ImageStatus ExifAttributeReader::OpenJpeg()
{
    JpegExifReader& reader = m_jpeg.emplace(*m_stream);
    IMAGING_TRY(reader.Scan());
    // Set only after a successful scan, so a failed attempt leaves the getters answering NoExif
    // although m_jpeg holds a reader.
    m_set = &reader;
    m_facts.imageKind = ImageKind::Jpeg;
    m_facts.subSampling = {reader.GetDecoder().GetFrame().maxH, reader.GetDecoder().GetFrame().maxV};
    m_facts.width = reader.GetSize().width;
    m_facts.height = reader.GetSize().height;
    return Ok;
}

ImageStatus ExifAttributeReader::OpenTiff()
{
    TiffExifReader& reader = m_tiff.emplace(*m_stream);
    if (const ImageStatus status = reader.ParseExif(); status != Ok)
        return status == NoExif ? TiffWithoutExif : UnsupportedLayout;
    // The image kind is still None at this point; DescribeTiff fills it in.
    m_set = &reader;
    m_facts.width = reader.GetWidth();
    m_facts.height = reader.GetHeight();
    return Ok;
}

// A layout that is unknown closes the reader; after a malformed layout tag the attributes stay readable.
ImageStatus ExifAttributeReader::DescribeTiff()
{
    const TiffIfd& ifd0 = *m_set->ifd0;
    if (m_tiff->IsYcc() && ifd0.FindEntry(TiffTag::YCbCrSubSampling)) {
        m_facts.imageKind = ImageKind::YCbCr;
        return Require(ifd0.GetListed(Ifd0TiffTags, TiffTag::YCbCrSubSampling, m_facts.subSampling.data()) ==
                           Ok,
                       InvalidTagValue);
    }
    if (m_tiff->IsRgb()) {
        PlanarConfiguration configuration{};
        // A failure returns from here, ahead of the Close below, which is what keeps the
        // attributes readable.
        IMAGING_TRY(ReadConfiguration(ifd0, configuration));
        if (configuration == PlanarConfiguration::Chunky || configuration == PlanarConfiguration::Planar) {
            m_facts.imageKind =
                configuration == PlanarConfiguration::Planar ? ImageKind::RgbPlanar : ImageKind::RgbChunky;
            return Ok;
        }
    }
    Close();
    return InvalidTagValue;
}

// A file without a second directory is fine and leaves the thumbnail kind at None. A failure here
// is returned by Open, but the directories stay open.
ImageStatus ExifAttributeReader::DescribeThumbnail()
{
    const TiffIfd* ifd1 = m_set->ifd1.get();
    if (!ifd1)
        return Ok;
    m_facts.thumbnailWidth = static_cast<uint16_t>(ExifThumbnail(ifd1).GetWidth().value);
    m_facts.thumbnailHeight = static_cast<uint16_t>(ExifThumbnail(ifd1).GetHeight().value);

    // The null output asks only whether the tag is acceptable. JPEG is tested first, so it wins
    // over any photometric tag.
    if (ifd1->GetListed(ThumbnailIfdTags, TiffTag::JPEGInterchangeFormat, nullptr) == Ok) {
        m_facts.thumbnailKind = ThumbnailKind::Jpeg;
        // The status is ignored on purpose of the check below: an unreadable length stays 0 and
        // passes.
        ifd1->GetListed(ThumbnailIfdTags, TiffTag::JPEGInterchangeFormatLength, &m_facts.jpegThumbnailLength);
        return Require(m_facts.jpegThumbnailLength <= ExifThumbnail::kLongestJpeg, ThumbnailTooLarge);
    }

    Photometric photometric{};
    if (ifd1->GetListed(Ifd0TiffTags, TiffTag::PhotometricInterpretation, &photometric) != Ok)
        return Ok;
    if (photometric == Photometric::YCbCr) {
        m_facts.thumbnailKind = ThumbnailKind::YCbCr;
        return Ok;
    }
    PlanarConfiguration configuration{};
    IMAGING_TRY(Require(photometric == Photometric::Rgb, InvalidTagValue));
    IMAGING_TRY(ReadConfiguration(*ifd1, configuration));
    m_facts.thumbnailKind =
        configuration == PlanarConfiguration::Planar ? ThumbnailKind::RgbPlanar : ThumbnailKind::RgbChunky;
    return Ok;
}

ImageStatus ExifAttributeReader::GetOrientation(uint16_t& value) const
{
    return ReadExactly(Ifd0(), {TiffTag::Orientation, TiffType::Short, 1, &value});
}

ImageStatus ExifAttributeReader::GetLength(uint16_t tag, uint32_t& length) const
{
    IMAGING_TRY(Require(Ifd0(), NoExif));
    IMAGING_TRY(Require(Ifd0()->FindEntry(tag), TagAbsent));
    length = Ifd0()->GetCount(tag);
    return Ok;
}

ImageStatus ExifAttributeReader::GetText(uint16_t tag, std::span<char> text) const
{
    uint32_t length = 0;
    IMAGING_TRY(GetLength(tag, length));
    IMAGING_TRY(Require(length > 0, WrongTagCount));
    IMAGING_TRY(Require(length <= text.size(), BadArgument));
    // The stored length doubles as the expected count, so this last check can only fail on the
    // type or the reading.
    return ReadExactly(Ifd0(), {tag, TiffType::Ascii, length, text.data()});
}

ImageStatus ExifAttributeReader::GetDateTime(uint16_t tag, std::span<char> text) const
{
    // The sizeof includes the literal's NUL: 19 characters and 1 make the 20 that Exif prescribes.
    constexpr uint32_t kLength = sizeof "YYYY:MM:DD HH:MM:SS";
    IMAGING_TRY(Require(text.size() >= kLength, BadArgument));
    return GetExif({tag, TiffType::Ascii, kLength, text.data()});
}

ImageStatus ExifAttributeReader::GetFourBytes(uint16_t tag, std::span<uint8_t> bytes) const
{
    IMAGING_TRY(Require(bytes.size() >= 4, BadArgument));
    return GetExif({tag, TiffType::Undefined, 4, bytes.data()});
}

ImageStatus ExifAttributeReader::GetExif(const TagRequest& request) const
{
    return ReadExactly(m_set ? m_set->exifIfd.get() : nullptr, request);
}
