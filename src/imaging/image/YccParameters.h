#pragma once

#include "imaging/ImageStatus.h"
#include "imaging/image/Image_Rational.h"

#include <array>
#include <span>

// The weights of red, green and blue in luma: the YCbCrCoefficients tag.
using LumaCoefficients = std::array<Image_Rational, 3>;

inline constexpr LumaCoefficients kBt601Coefficients{{{299, 1000}, {587, 1000}, {114, 1000}}};

bool HaveDenominators(std::span<const Image_Rational> values);

// The same with 16 fractional bits.
struct LumaWeights {
    static constexpr int32_t kOne = 65536;

    explicit LumaWeights(const LumaCoefficients& coefficients = kBt601Coefficients);

    // The converters divide by green's weight, and by one minus each of the others.
    bool AreUsable() const { return weightG > 0 && weightG <= kOne && weightR < kOne && weightB < kOne; }

    int32_t weightR;
    int32_t weightG;
    int32_t weightB;
};

// Where a chroma sample lies among its luma samples: the YCbCrPositioning tag.
enum class ChromaPositioning : uint16_t { Centred = 1, CoSited = 2 };

constexpr bool IsValid(ChromaPositioning positioning)
{
    return positioning == ChromaPositioning::Centred || positioning == ChromaPositioning::CoSited;
}

// How TIFF and Exif describe YCbCr data. The defaults are the writers': 4:2:2, co-sited.
struct YccParameters {
    uint16_t subSamplingH = 2;
    uint16_t subSamplingV = 1;
    ChromaPositioning positioning = ChromaPositioning::CoSited;
    LumaCoefficients coefficients = kBt601Coefficients;

    // What thumbnails use: 4:2:2 co-sited, or 4:2:0 centred.
    static YccParameters ForThumbnail(uint16_t subSamplingV);

    // Takes 1x1, 2x1 and 2x2; null coefficients are the default. What came before a bad value is kept.
    ImageStatus Set(uint16_t h, uint16_t v, ChromaPositioning newPositioning,
                    const LumaCoefficients* newCoefficients);

    bool HasFactors(uint16_t h, uint16_t v) const { return subSamplingH == h && subSamplingV == v; }
};

constexpr bool IsSubSamplingFactor(uint16_t factor)
{
    return factor == 1 || factor == 2;
}
