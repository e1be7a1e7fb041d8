#pragma once

#include "imaging/exif/JpegExifReader.h"
#include "imaging/writers/App2Segments.h"
#include "imaging/writers/ExifIfdSetWriter.h"

// Copies a scanned JPEG into an empty stream with a new Exif segment, and leaves the compressed picture
// untouched. All that precedes the TIFF header is copied as it is, so it lies at the same position in both.
// The source stays alive until Close, which must be called also after a failure.
class JpegExifRewriter : public ExifIfdSetWriter {
public:
    ImageStatus Open(JpegExifReader& source);
    ImageStatus Close();

protected:
    using ExifIfdSetWriter::ExifIfdSetWriter;
    ~JpegExifRewriter() { Close(); }

    ImageStatus RequireOpen() const { return Require(m_source, ImageStatus::WrongState); }
    ImageStatus OpenOn(JpegExifReader& source);
    uint32_t LengthPosition() const;
    ImageStatus SkipSourceExif() const;

    // Appends the source's JPEG thumbnail and enters its place in IFD1.
    ImageStatus ReadThumbnailPlace(uint32_t& offset, uint32_t& length) const;
    ImageStatus AppendThumbnail(uint32_t offset, uint32_t length);

    JpegExifReader* m_source = nullptr;

private:
    std::optional<WindowByteStream> m_window;
    std::optional<TiffStream> m_tiff;
};

// Keeps only the tags that Exif demands, beside the caller's own; the orientation is not among them.
// The caller's APP2 segments replace those that follow the source's Exif segment.
class JpegExifRebuilder final : public JpegExifRewriter {
public:
    explicit JpegExifRebuilder(ByteStream& destination) : JpegExifRewriter(destination) {}

    ImageStatus AddAPP2Segment(std::span<const uint8_t> data) { return m_app2Segments.Add(data); }
    ImageStatus CopyThumbnail();
    ImageStatus Write();

private:
    ImageStatus CopyJpegThumbnail();
    ImageStatus CopyRequiredTags();
    ImageStatus BuildIfds();
    ImageStatus CopySegmentsButApp2();

    App2Segments m_app2Segments;
};

// Keeps every tag that the library's lists know, and every other segment. The source's values replace
// the caller's, so change a value after CopyIfds. A thumbnail that does not fit is left out.
class JpegExifCopier final : public JpegExifRewriter {
public:
    explicit JpegExifCopier(ByteStream& destination) : JpegExifRewriter(destination) {}

    ImageStatus CopyIfds();
    ImageStatus CopyThumbnail();
    ImageStatus Write();

private:
    ImageStatus CopyAnyThumbnail();
    ImageStatus FinishAPP1();
};
