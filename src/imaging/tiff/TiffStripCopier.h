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
