#pragma once

#include "imaging/writers/ExifIfdSetWriter.h"

// Copies a parsed TIFF file into an empty stream: the tags that the library's lists know, beside the
// caller's own; the thumbnail's strips; the picture's strips. The source stays alive until Close.
class TiffExifCopier : public ExifIfdSetWriter {
public:
    explicit TiffExifCopier(ByteStream& destination) : ExifIfdSetWriter(destination), m_tiff(destination) {}
    ~TiffExifCopier() { Close(); }

    ImageStatus Open(const ExifIfdSet& source);
    ImageStatus CopyExif();
    ImageStatus CopyThumbnail();
    ImageStatus CopyImageStrips();
    ImageStatus Close();

private:
    ImageStatus RequireOpen() const { return Require(m_source, ImageStatus::WrongState); }

    TiffStream m_tiff;
    const ExifIfdSet* m_source = nullptr;
};
