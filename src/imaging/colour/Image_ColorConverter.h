#pragma once

#include "imaging/image/Image_RGBBitmap.h"
#include "imaging/image/Image_YCCImage.h"

// Moves pixels between a bitmap and YCC images, in either direction. The caller names the bitmap (the
// target) and a rectangle of it once, then converts one YCC band after another, from the top down.
class Image_ColorConverter {
public:
    virtual ~Image_ColorConverter() = default;

    virtual ImageStatus SetTarget(const Image_RGBBitmap* target, int32_t x, int32_t y, int32_t width,
                                  int32_t height);
    ImageStatus SetWholeTarget(const Image_RGBBitmap& target);

    // Converts the band from (x, y) on, as far as the rectangle has rows left.
    ImageStatus Convert(const Image_YCCImage* band, int32_t x = 0, int32_t y = 0);

    // After a band was filled from its corner: repeats the edge into what the rectangle did not reach.
    ImageStatus PadBand(Image_YCCImage& band) const;

    int32_t GetRowsLeft() const { return m_rowsLeft; }

    // The steps of Convert: bind the band, then run the driver for centred or for co-sited chroma.
    virtual ImageStatus Begin(const Image_YCCImage* band, int32_t x, int32_t y, int32_t& rows);
    void ConvertRows(int32_t rows);
    virtual void ConvertRowsSited(int32_t rows) = 0;

protected:
    explicit Image_ColorConverter(BitmapFormat format) : m_format(format) {}

    // With centred chroma: the band's current row, or the two that share the current chroma row.
    // Each serves both horizontal factors.
    virtual void ConvertRow() = 0;
    virtual void ConvertRowPair() = 0;
    virtual void FinishOddRow() {}

    // The rectangle's part of the band's current row, or of the row so many luma rows from it.
    uint8_t* BandRow(YccPlane plane, int32_t offset = 0) const;
    uint8_t* TargetRow(int32_t offset = 0) const;
    int32_t ChromaWidth() const { return m_halfWidthChroma ? (m_width + 1) / 2 : m_width; }

    int32_t m_width = 0;
    int32_t m_targetRow = 0; // The next one; whoever converts a row advances it.
    int32_t m_bandRow = 0;   // The drivers advance it.
    int32_t m_rowsLeft = 0;  // Those that no band has taken yet.
    bool m_halfWidthChroma = false;
    bool m_halfHeightChroma = false;

private:
    BitmapFormat m_format;
    const Image_RGBBitmap* m_target = nullptr;
    int32_t m_targetColumn = 0;
    const Image_YCCImage* m_band = nullptr;
    int32_t m_bandColumn = 0;
    int32_t m_boundRows = 0;
};

// The arithmetic of a computing class takes its weights from each band. BadArgument if it cannot.
ImageStatus TakeWeights(const Image_YCCImage* band, LumaWeights& weights);
