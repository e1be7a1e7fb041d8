/*
 * Loads raw bytes into CExifMetaInfo and traps when its answers disagree: GetImageSize must
 * succeed exactly when Parse gives kOk, and exactly when both sizes are above zero.
 */
#include "imaging/exif/CExifMetaInfo.h"
#include "imaging/tiff/TiffTag.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CExifMetaInfo info;
    // Zero at the start, so a failed GetImageSize that leaves them alone still passes.
    uint32_t first = 0;
    uint32_t second = 0;
    std::string text;
    info.LoadBuffer(data, size);
    const bool hasSize = info.GetImageSize(first, second);
    if (hasSize != (info.Parse() == CExifMetaInfo::kOk) || hasSize != (first > 0 && second > 0))
        __builtin_trap();
    info.GetIfd0Integer(TiffTag::Orientation, first);
    info.GetIfd0Rational(TiffTag::XResolution, first, second);
    info.GetIfd0Text(TiffTag::Make, UINT32_MAX, text);
    info.GetExposureTimeText(text);
    info.GetInteropIndex(text);
    return 0;
}
