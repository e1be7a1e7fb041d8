#pragma once

#include "imaging/image/YccParameters.h"

#include <memory>

enum YccPlane : size_t { kPlaneY, kPlaneCb, kPlaneCr };

inline constexpr YccPlane kYccPlanes[] = {kPlaneY, kPlaneCb, kPlaneCr};
inline constexpr YccPlane kChromaPlanes[] = {kPlaneCb, kPlaneCr};
inline constexpr uint8_t kNeutralChroma = 128;

// Planar 8-bit luma and chroma. The factors must not change while there are planes.
class Image_YCCImage : public YccParameters {
public:
    // A factor of 0 means 1.
    Image_YCCImage(uint16_t h, uint16_t v);
    explicit Image_YCCImage(const YccParameters& parameters) : YccParameters(parameters) {}

    // The size is a multiple of the factors. The samples are not cleared.
    ImageStatus Allocate(int32_t width, int32_t height);
    ImageStatus AllocateCovering(int32_t width, int32_t height); // Rounds the size up first.
    ImageStatus SetCoefficients(const LumaCoefficients& newCoefficients);

    bool HasPlanes() const { return m_block != nullptr; }
    int32_t GetWidth(YccPlane plane = kPlaneY) const { return m_width / FactorH(plane); }
    int32_t GetHeight(YccPlane plane = kPlaneY) const { return m_height / FactorV(plane); }
    int32_t FactorH(YccPlane plane) const { return plane == kPlaneY ? 1 : subSamplingH; }
    int32_t FactorV(YccPlane plane) const { return plane == kPlaneY ? 1 : subSamplingV; }

    // Rows lie back to back, GetWidth(plane) samples apart.
    uint8_t* Row(YccPlane plane, int32_t row) const
    {
        return m_planes[plane] + static_cast<size_t>(GetWidth(plane)) * row;
    }

    // Outside the picture at the top left, whose size is given in luma samples, they repeat the picture's
    // last column and row in every plane or in one.
    void RepeatEdgesOutside(int32_t width, int32_t height);
    void RepeatEdgeOutside(YccPlane plane, int32_t width, int32_t height);

    // Fills the destination from the source's rows from firstRow on, and repeats the edge beyond them.
    static ImageStatus CopyBand(Image_YCCImage& destination, const Image_YCCImage* source, int32_t firstRow);

    // A copy in 4:2:2 co-sited for targetV 1, else in 4:2:0 centred, with the default coefficients.
    static std::unique_ptr<Image_YCCImage> ConvertSampling(const Image_YCCImage& source, uint16_t targetV);

private:
    int32_t m_width = 0;
    int32_t m_height = 0;
    std::unique_ptr<uint8_t[]> m_block;
    size_t m_blockSize = 0;
    std::array<uint8_t*, 3> m_planes{};
};
