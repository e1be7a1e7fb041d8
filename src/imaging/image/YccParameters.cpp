/*
 * Checks subsampling, positioning and luma coefficients before storing them, and turns coefficient
 * fractions into 16-bit fixed point.
 */
#include "imaging/image/YccParameters.h"

using enum ImageStatus;

bool HaveDenominators(std::span<const Image_Rational> values)
{
    return std::all_of(values.begin(), values.end(),
                       [](Image_Rational value) { return value.denominator != 0; });
}

LumaWeights::LumaWeights(const LumaCoefficients& coefficients)
    : weightR(Image_Rational::ToFixed16(coefficients[0])),
      weightG(Image_Rational::ToFixed16(coefficients[1])),
      weightB(Image_Rational::ToFixed16(coefficients[2]))
{
}

YccParameters YccParameters::ForThumbnail(uint16_t subSamplingV)
{
    return {2, subSamplingV, subSamplingV == 2 ? ChromaPositioning::Centred : ChromaPositioning::CoSited};
}

ImageStatus YccParameters::Set(uint16_t h, uint16_t v, ChromaPositioning newPositioning,
                               const LumaCoefficients* newCoefficients)
{
    // With h >= v, 1x2 is refused while 1x1, 2x1 and 2x2 pass. Nothing has been stored yet at this
    // point.
    IMAGING_TRY(Require(IsSubSamplingFactor(h) && IsSubSamplingFactor(v) && h >= v, BadArgument));
    subSamplingH = h;
    subSamplingV = v;
    IMAGING_TRY(Require(IsValid(newPositioning), BadArgument));
    positioning = newPositioning;

    const LumaCoefficients& source = newCoefficients ? *newCoefficients : kBt601Coefficients;
    // Runs from blue to red and stores as it checks: a zero denominator for green leaves the new
    // blue beside the old red and green.
    for (size_t i = source.size(); i-- > 0;) {
        IMAGING_TRY(Require(source[i].denominator != 0, BadArgument));
        coefficients[i] = source[i];
    }
    return Ok;
}
