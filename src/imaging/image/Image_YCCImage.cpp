/*
 * Keeps a luma plane and two chroma planes in one block, with the chroma reduced by the sampling
 * factors, and copies, pads and resamples them. Allocate insists on sides that are multiples of
 * the factors, and AllocateCovering rounds up to such sides. Neither sets the samples, so code
 * that fills only the picture's own part has to repeat its edges afterwards, as CopyBand does.
 * ConvertSampling pads its luma the same way, while its chroma is computed for the whole target.
 */
#include "imaging/image/Image_YCCImage.h"

#include "imaging/Arithmetic.h"

using enum ImageStatus;

namespace {

// Works in luma coordinates, which lets one formula read any source factors. It takes the target's
// chroma samples to lie two luma columns apart.
void ResampleChroma(const Image_YCCImage& source, Image_YCCImage& target, YccPlane plane)
{
    // The mean of the source's samples under luma column 2 * column and the one after it.
    const auto halved = [&](int32_t lumaRow, int32_t column) {
        // The target's height is rounded up to even, so its last row may lie below the source and
        // is clamped.
        const uint8_t* row =
            source.Row(plane, std::min(lumaRow, source.GetHeight() - 1) / source.subSamplingV);
        const int32_t right = std::min(2 * column + 1, source.GetWidth() - 1);
        // For column 3, a source factor of 1 averages samples 6 and 7, while a factor of 2 reads
        // sample 3 twice and so keeps it unchanged.
        return (row[2 * column / source.subSamplingH] + row[right / source.subSamplingH]) / 2;
    };
    // Centred chroma lies half a luma column right of a co-sited sample, a quarter of the chroma
    // spacing. Hence the 3 to 1 mix with the left neighbour: 100 with 60 on its left gives 90.
    // Column 0 has no neighbour and stays as it is.
    const bool movesToCoSited = source.HasFactors(2, 2) && target.subSamplingV == 1;

    for (int32_t y = 0; y < target.GetHeight(plane); ++y) {
        uint8_t* out = target.Row(plane, y);
        for (int32_t x = 0; x < target.GetWidth(plane); ++x) {
            if (target.subSamplingV == 2)
                out[x] = (halved(2 * y, x) + halved(2 * y + 1, x)) / 2;
            else if (movesToCoSited && x > 0)
                out[x] = (3 * halved(y, x) + halved(y, x - 1)) / 4;
            else
                out[x] = halved(y, x);
        }
    }
}

} // namespace

// A factor of 0 becomes 1. Other factors are taken as given until Allocate tests them.
Image_YCCImage::Image_YCCImage(uint16_t h, uint16_t v)
    : YccParameters{std::max<uint16_t>(h, 1), std::max<uint16_t>(v, 1)}
{
}

ImageStatus Image_YCCImage::Allocate(int32_t width, int32_t height)
{
    IMAGING_TRY(
        Require(IsSubSamplingFactor(subSamplingH) && IsSubSamplingFactor(subSamplingV), UnsupportedLayout));
    IMAGING_TRY(Require(width > 0 && height > 0 && width % subSamplingH == 0 && height % subSamplingV == 0,
                        BadArgument));

    const size_t lumaSize = static_cast<size_t>(width) * height;
    const size_t chromaSize = lumaSize / subSamplingH / subSamplingV;
    // A block of the same total size is kept along with its old samples; 16 x 16 at factors 2 and
    // 2 needs 256 + 2 * 64 = 384 bytes. Otherwise the old block is freed before the new one is
    // requested.
    if (const size_t size = lumaSize + 2 * chromaSize; size != m_blockSize || !m_block) {
        m_block.reset();
        m_block = std::make_unique_for_overwrite<uint8_t[]>(size);
        m_blockSize = size;
    }
    m_width = width;
    m_height = height;
    // Set even when the block is kept, since the same total can be divided differently between the
    // planes.
    m_planes = {m_block.get(), m_block.get() + lumaSize, m_block.get() + lumaSize + chromaSize};
    return Ok;
}

ImageStatus Image_YCCImage::AllocateCovering(int32_t width, int32_t height)
{
    // Rounding up to a multiple of 0 is undefined, so this cannot wait for the check in Allocate.
    IMAGING_TRY(Require(subSamplingH > 0 && subSamplingV > 0, UnsupportedLayout));
    return Allocate(RoundUp(width, subSamplingH), RoundUp(height, subSamplingV));
}

ImageStatus Image_YCCImage::SetCoefficients(const LumaCoefficients& newCoefficients)
{
    for (size_t i = 0; i < coefficients.size(); ++i) {
        IMAGING_TRY(Require(newCoefficients[i].denominator != 0, ZeroDenominator));
        coefficients[i] = newCoefficients[i];
    }
    return Ok;
}

// T.81 leaves the samples beyond the picture to the encoder. Repeating the edge keeps the blocks that
// hold it smooth, so that quantisation spends nothing on a step at the edge and does not blur it.
void Image_YCCImage::RepeatEdgesOutside(int32_t width, int32_t height)
{
    if (width <= 0 || height <= 0)
        return;
    for (const YccPlane plane : kYccPlanes)
        RepeatEdgeOutside(plane, std::min(width, m_width), std::min(height, m_height));
}

// Needs a width and height of at least 1, as it reads the last picture column and, below the
// picture, the row above.
void Image_YCCImage::RepeatEdgeOutside(YccPlane plane, int32_t width, int32_t height)
{
    const int64_t columns = DivideRoundingUp(width, FactorH(plane));
    const int64_t rows = DivideRoundingUp(height, FactorV(plane));
    // Goes top down, so that a row below the picture copies one already complete. Rows lie back to
    // back, which makes the start of the next row the end of this one. With 5 picture columns in
    // 8, samples 5 to 7 repeat sample 4.
    for (int32_t y = 0; y < GetHeight(plane); ++y) {
        uint8_t* row = Row(plane, y);
        if (y < rows)
            std::fill(row + columns, Row(plane, y + 1), row[columns - 1]);
        else
            std::copy(Row(plane, y - 1), row, row);
    }
}

ImageStatus Image_YCCImage::CopyBand(Image_YCCImage& destination, const Image_YCCImage* source,
                                     int32_t firstRow)
{
    // No source, or one wider than the destination, counts as success and leaves the destination
    // untouched.
    if (!source || destination.m_width < source->m_width)
        return Ok;
    IMAGING_TRY(Require(destination.HasFactors(source->subSamplingH, source->subSamplingV), BadArgument));
    // The first row must also begin a chroma row, or luma and chroma would be copied from
    // different heights.
    IMAGING_TRY(Require(firstRow >= 0 && firstRow % source->subSamplingV == 0, BadArgument));

    // From a source of 40 rows, a band of 16 starting at row 32 gets 8, and the padding fills the
    // rest. Past the end the count is 0, and nothing is copied or padded.
    const int32_t rows = std::clamp(source->m_height - firstRow, 0, destination.m_height);
    for (const YccPlane plane : kYccPlanes) {
        const int32_t factor = source->FactorV(plane);
        for (int32_t y = 0; y < rows / factor; ++y)
            std::copy_n(source->Row(plane, firstRow / factor + y), source->GetWidth(plane),
                        destination.Row(plane, y));
    }
    destination.RepeatEdgesOutside(source->m_width, rows);
    return Ok;
}

std::unique_ptr<Image_YCCImage> Image_YCCImage::ConvertSampling(const Image_YCCImage& source,
                                                                uint16_t targetV)
{
    // Any targetV other than 1 is treated as 2.
    auto target = std::make_unique<Image_YCCImage>(ForThumbnail(targetV == 1 ? 1 : 2));
    if (!source.HasPlanes() ||
        target->Allocate(RoundUp(source.m_width, 2), RoundUp(source.m_height, 2)) != Ok)
        return nullptr;
    // Luma is copied unchanged; a change of sampling affects only the chroma planes.
    for (int32_t y = 0; y < source.m_height; ++y)
        std::copy_n(source.Row(kPlaneY, y), source.m_width, target->Row(kPlaneY, y));
    target->RepeatEdgeOutside(kPlaneY, source.m_width, source.m_height);
    for (const YccPlane plane : kChromaPlanes)
        ResampleChroma(source, *target, plane);
    return target;
}
