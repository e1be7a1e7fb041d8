#include "imaging/writers/TiffExifCopier.h"

#include "imaging/tiff/TiffStripCopier.h"

using enum ImageStatus;

ImageStatus TiffExifCopier::Open(const ExifIfdSet& source)
{
    IMAGING_TRY(Require(!m_source && source.ifd0, WrongState));
    Conclude(Ok);
    return Keep([&] {
        IMAGING_TRY(m_tiff.WriteHeader(source.ifd0->GetTiff().GetByteOrder()));
        IMAGING_TRY(CreateIfds(m_tiff));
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
        IMAGING_TRY(CopyThumbnailIfd(*m_source, Ifd0TiffTags));
        IMAGING_TRY(TiffStripCopier(*m_source->ifd1, *ifd1).CopyStrips());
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
    IMAGING_TRY(RequireOpen());
    const ImageStatus status = RewriteAll();
    Free();
    m_source = nullptr;
    return Conclude(status);
}
