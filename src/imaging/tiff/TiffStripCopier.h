#pragma once

#include "imaging/tiff/TiffIfd.h"

// Appends the strips of one TIFF image to another file, and enters their new places in its directory.
class TiffStripCopier {
public:
    TiffStripCopier(const TiffIfd& source, TiffIfd& destination)
        : m_source(source), m_destination(destination)
    {
    }

    ImageStatus CopyStrips();

private:
    const TiffIfd& m_source;
    TiffIfd& m_destination;
};

// Whether the numbers can be stored in the tag's entry, which may be SHORT or LONG, and storing them.
ImageStatus CheckIntegersFit(const TiffIfd& ifd, uint16_t tag, std::span<const uint32_t> values);
ImageStatus WriteIntegers(TiffIfd& ifd, uint16_t tag, std::span<const uint32_t> values);
