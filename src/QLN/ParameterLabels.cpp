/*
 * Turns a parameter's numeric code into the menu text that belongs to it. ValueLabel picks a table
 * or a numeric scale by parameter; tables are searched by Find, while scales format the number
 * themselves. Either path yields nullopt when it has no wording for the code, so a caller can tell
 * an unknown code from a known one. Temperatures and shifts have entry points of their own because
 * they are bare numbers and not menu codes. The tables are constants and no state is kept between
 * calls.
 */
#include "QLN/ParameterLabels.h"

#include "QLN/CodeScale.h"

#include <span>

namespace ParameterLabels {

namespace {

struct Label {
    int64_t code;
    const char* text;
};

constexpr Label kFileType[] = {{7, "JPEG"}, {9, "TIFF"}, {11, "TIFF16"}};
constexpr Label kImageSize[] = {
    {1, "S 3:2"},    {2, "S 16:9"}, {3, "S 1:1"},    {4, "M 3:2"},  {5, "M 16:9"},   {6, "M 1:1"},
    {7, "L 3:2"},    {8, "L 16:9"}, {9, "L 1:1"},    {10, "S 4:3"}, {11, "S 65:24"}, {12, "S 5:4"},
    {13, "S 7:6"},   {14, "L 4:3"}, {15, "L 65:24"}, {16, "L 5:4"}, {17, "L 7:6"},   {18, "M 4:3"},
    {19, "M 65:24"}, {20, "M 5:4"}, {21, "M 7:6"},
};
// The codes have gaps, so 4 and 5 find no label. The tables are searched by code and must not be
// indexed by position.
constexpr Label kImageQuality[] = {{2, "FINE"}, {3, "NORMAL"}, {6, "SUPER FINE"}};
constexpr Label kDynamicRange[] = {{100, "DR100"}, {200, "DR200"}, {400, "DR400"}, {800, "DR800"}};
// OFF is 0 here but 1 in kEffect, so the two tables cannot be merged although their wording
// overlaps.
constexpr Label kWideDRange[] = {{0, "OFF"}, {1, "弱"}, {2, "強"}, {3, "強強"}};
constexpr Label kStockmode[] = {
    {1, "ORVANE"},
    {2, "Tarsil"},
    {3, "MIRELL"},
    {4, "Caldra"},
    {5, "Bentor"},
    {6, "グリサント"},
    {7, "グリサント+Yeフィルター"},
    {8, "グリサント+Rフィルター"},
    {9, "グリサント+Gフィルター"},
    {10, "アンブレル"},
    {11, "ダスケット"},
    {12, "GRENLO"},
    {13, "GRENLO+Yeフィルター"},
    {14, "GRENLO+Rフィルター"},
    {15, "GRENLO+Gフィルター"},
    {16, "SOLVADE"},
    {17, "パルメトロ"},
    {18, "Ashveil"},
};
constexpr Label kEffect[] = {{1, "OFF"}, {2, "弱"}, {3, "強"}};
constexpr Label kGrainSize[] = {{0, "OFF"}, {1, "小"}, {2, "大"}};
// These are modes only. 0x8007 says that a colour temperature was set; the kelvin figure itself is
// worded by TemperatureLabel.
constexpr Label kWhiteBalance[] = {
    {2, "AUTO"},           {4, "晴れ"},           {6, "電球"},
    {8, "水中"},           {0x8001, "蛍光灯1"},   {0x8002, "蛍光灯2"},
    {0x8003, "蛍光灯3"},   {0x8006, "日陰"},      {0x8007, "色温度設定"},
    {0x8008, "カスタム1"}, {0x8009, "カスタム2"}, {0x800A, "カスタム3"},
    {0x8020, "AUTO 強"},   {0x8021, "AUTO 弱"},   {0x9001, "撮影時WB"},
};
// The codes do not follow the order of the strengths: 0x0000 is "+2", while "0" is 0x2000. The
// step cannot be computed from the code.
constexpr Label kNoiseReduction[] = {
    {0x5000, "+4"}, {0x6000, "+3"}, {0x0000, "+2"}, {0x1000, "+1"}, {0x2000, "0"},
    {0x3000, "-1"}, {0x4000, "-2"}, {0x7000, "-3"}, {0x8000, "-4"},
};
// Not a boolean: OFF is 2, and 0 has no label.
constexpr Label kSwitch[] = {{1, "ON"}, {2, "OFF"}};
// Here the code is an index, 2 for "400", whereas kDynamicRange uses the number itself as its
// code.
constexpr Label kHdr[] = {{0, "OFF"}, {1, "200"}, {2, "400"}, {3, "800"}, {4, "800PLUS"}};
constexpr Label kColorSpace[] = {{1, "sRGB"}, {2, "Adobe RGB"}};
constexpr Label kRotation[] = {{1, "初期状態"}, {2, "右90度回転"}, {3, "180度回転"}, {4, "左90度回転"}};

constexpr CodeScale kMonochromaticColor{-180, 180, 10};
constexpr CodeScale kShift{-9, 9, 1};

// The scan returns the first match, so a code entered twice in a table would show its earlier
// text.
Text Find(std::span<const Label> labels, int64_t code)
{
    for (const Label& label : labels) {
        if (label.code == code) {
            return label.text;
        }
    }
    return std::nullopt;
}

} // namespace

Text ValueLabel(RawParameter parameter, int64_t code)
{
    using enum RawParameter;
    switch (parameter) {
    case FileType:
        return Find(kFileType, code);
    case ImageSize:
        return Find(kImageSize, code);
    case ImageQuality:
        return Find(kImageQuality, code);
    case ExposureBias:
        return FormatExposureBias(code);
    case DynamicRange:
        return Find(kDynamicRange, code);
    case WideDRange:
        return Find(kWideDRange, code);
    case Stockmode:
        return Find(kStockmode, code);
    case BlackImageTone:
        return kBlackImageToneScale.FormatTenths(code);
    case MonochromaticColor:
        return kMonochromaticColor.FormatTenths(code);
    // These four effects share one table, so a change to kEffect rewords all of them.
    case GrainEffect:
    case VarnelEffect:
    case ColorVarnelBlue:
    case SmoothSkinEffect:
        return Find(kEffect, code);
    case GrainEffectSize:
        return Find(kGrainSize, code);
    case WhiteBalance:
        return Find(kWhiteBalance, code);
    case HighlightTone:
    case ShadowTone:
        return kToneScale.FormatTenths(code);
    case Color:
    case Sharpness:
        return kColorAndSharpnessScale.FormatTenths(code);
    case NoiseReduction:
        return Find(kNoiseReduction, code);
    case Clarity:
        return kClarityScale.FormatTenths(code);
    case HDR:
        return Find(kHdr, code);
    case DigitalTeleConv:
    case Tessaline:
        return Find(kSwitch, code);
    case ColorSpace:
        return Find(kColorSpace, code);
    case Rotation:
        return Find(kRotation, code);
    }
    // Reached by a parameter value that matches no case. Without a default label, a compiler that
    // checks switches over enums can report an enumerator that was added without a case.
    return std::nullopt;
}

Text TemperatureLabel(int64_t kelvin)
{
    // Zero is tested before the range and gives a text that is present, so it is not reported like
    // an unknown temperature.
    if (kelvin == 0) {
        return "";
    }
    // The explicit Text gives both branches a common type, which std::string and std::nullopt
    // lack.
    return kTemperatureScale.Contains(kelvin) ? Text(std::to_string(kelvin) + "K") : std::nullopt;
}

Text ShiftLabel(int64_t shift)
{
    // std::to_string writes no plus sign: 3 gives "3" and -3 gives "-3".
    return kShift.Contains(shift) ? Text(std::to_string(shift)) : std::nullopt;
}

} // namespace ParameterLabels
