/*
 * Reads uncompressed RGB strips into bitmaps, whether the samples are interleaved or lie in
 * separate planes. OpenWith checks the layout and loads the strip tables that the other methods
 * index. The current row is the shared state: ReadRows starts there and moves it on with each row
 * read, while ReadImage and ReadInto first set it back to the top.
 */
#include "imaging/tiff/TiffStripReader.h"

using enum ImageStatus;

ImageStatus TiffRgbStripReader::OpenWith(RequiredTags required)
{
    IMAGING_TRY(ReadLayout(Photometric::Rgb, required));
    IMAGING_TRY(CheckUncompressedBytes());
    IMAGING_TRY(LoadStrips());
    IMAGING_TRY(Require(m_stripOffsets.size() == uint64_t{StripsInPlane()} * PlaneCount(), InvalidTagValue));
    m_isOpen = true;
    return Ok;
}

ImageStatus TiffRgbStripReader::ReadImage(std::unique_ptr<Image_RGBBitmap>& bitmap)
{
    m_currentRow = 0;
    return ReadRows(bitmap, UINT32_MAX);
}

ImageStatus TiffRgbStripReader::ReadRows(std::unique_ptr<Image_RGBBitmap>& bitmap, uint32_t maximumRows)
{
    bitmap.reset();
    uint32_t rows = 0;
    IMAGING_TRY(NextBandRows(maximumRows, 1, rows));
    IMAGING_TRY(CheckRows(rows));

    auto band = std::make_unique<Image_RGBBitmap>();
    IMAGING_TRY(
        band->Create(static_cast<int32_t>(m_width), static_cast<int32_t>(rows), BitmapFormat::Packed));
    std::vector<uint8_t> planeRow(m_width);
    for (int32_t y = 0; y < band->GetHeight(); ++y, ++m_currentRow)
        IMAGING_TRY(ReadRow(band->Row(y), planeRow));
    // The caller's pointer is set only once all rows are read, so after a failure it is null.
    bitmap = std::move(band);
    return Ok;
}

ImageStatus TiffRgbStripReader::CheckRows(uint32_t rows) const
{
    const uint64_t bytesInRow = uint64_t{m_width} * kSamplesInPixel;
    // Needs at least one row. With 8 rows per strip, 4 rows from row 6 end in row 9 and touch
    // strips 0 and 1.
    for (uint32_t strip = m_currentRow / m_rowsPerStrip; strip <= (m_currentRow + rows - 1) / m_rowsPerStrip;
         ++strip) {
        const uint64_t bytes = bytesInRow / PlaneCount() * RowsInStrip(strip);
        for (size_t plane = 0; plane < PlaneCount(); ++plane)
            IMAGING_TRY(CheckStrip(plane * StripsInPlane() + strip, bytes, bytes));
    }
    return CheckStreamHolds(rows, bytesInRow);
}

ImageStatus TiffRgbStripReader::ReadRow(uint8_t* pixels, std::span<uint8_t> planeRow) const
{
    const uint32_t strip = m_currentRow / m_rowsPerStrip;
    const uint64_t pixelsBefore = uint64_t{m_currentRow % m_rowsPerStrip} * m_width;
    if (m_configuration == PlanarConfiguration::Chunky)
        return ReadFromStrip(strip, pixelsBefore * kSamplesInPixel,
                             {pixels, size_t{m_width} * kSamplesInPixel});

    for (size_t plane = 0; plane < kSamplesInPixel; ++plane) {
        // Each plane's strips follow those of the plane before: with 4 strips per plane, strip 1
        // of plane 2 has index 9.
        IMAGING_TRY(ReadFromStrip(plane * StripsInPlane() + strip, pixelsBefore, planeRow));
        for (size_t x = 0; x < m_width; ++x)
            pixels[x * kSamplesInPixel + plane] = planeRow[x];
    }
    return Ok;
}

ImageStatus TiffRgbStripReader::ReadInto(Image_RGBBitmap& bitmap)
{
    IMAGING_TRY(RequireOpen());
    // ReadRows advances the row, so the band's first row is noted before the call.
    for (m_currentRow = 0; !IsFinished();) {
        const auto firstRow = static_cast<int32_t>(m_currentRow);
        std::unique_ptr<Image_RGBBitmap> band;
        IMAGING_TRY(ReadRows(band, kBandRows));
        IMAGING_TRY(bitmap.CopyPixelsFrom(*band, firstRow));
    }
    return Ok;
}
