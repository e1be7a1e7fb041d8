/*
 * Turns the codes of RAW conversion settings into the texts that a settings row shows.
 * lookupRawSettingLabel picks a source by row: a table of literal texts, a table of key endings
 * that Platform::text completes, or a helper that formats or names the code. currentValueLabel
 * works from the labels already stored in a row and writes the text itself where a setting is a
 * pair of numbers. possibleValueLabels calls it with extreme pairs to get the longest of those
 * texts. No state is kept between calls, and a code missing from its table gives an empty string,
 * not an error.
 */
#include "Views/RawSettingPain/RawSettingLabels.h"

#include "Platform/Gui/Text.h"
#include "QDEV.h"
#include "QLN/CodeScale.h"
#include "Views/CameraProfile/CameraSlots.h"

#include <algorithm>
#include <span>

namespace {

// One code and its text. Depending on the table, the text is either what the user reads or the
// last part of a translation key, so a table must go through the function that suits it: fixed or
// localized.
struct Label {
    std::int64_t code;
    const char* text;
};

using Table = std::span<const Label>;

// Texts that are shown as they stand.

constexpr Label kImageSize[] = {{QDEV_IMAGESIZE_S_3_2, "S 3:2"},     {QDEV_IMAGESIZE_M_3_2, "M 3:2"},
                                {QDEV_IMAGESIZE_L_3_2, "L 3:2"},     {QDEV_IMAGESIZE_S_16_9, "S 16:9"},
                                {QDEV_IMAGESIZE_M_16_9, "M 16:9"},   {QDEV_IMAGESIZE_L_16_9, "L 16:9"},
                                {QDEV_IMAGESIZE_S_1_1, "S 1:1"},     {QDEV_IMAGESIZE_M_1_1, "M 1:1"},
                                {QDEV_IMAGESIZE_L_1_1, "L 1:1"},     {QDEV_IMAGESIZE_S_4_3, "S 4:3"},
                                {QDEV_IMAGESIZE_M_4_3, "M 4:3"},     {QDEV_IMAGESIZE_L_4_3, "L 4:3"},
                                {QDEV_IMAGESIZE_S_65_24, "S 65:24"}, {QDEV_IMAGESIZE_M_65_24, "M 65:24"},
                                {QDEV_IMAGESIZE_L_65_24, "L 65:24"}, {QDEV_IMAGESIZE_S_5_4, "S 5:4"},
                                {QDEV_IMAGESIZE_M_5_4, "M 5:4"},     {QDEV_IMAGESIZE_L_5_4, "L 5:4"},
                                {QDEV_IMAGESIZE_S_7_6, "S 7:6"},     {QDEV_IMAGESIZE_M_7_6, "M 7:6"},
                                {QDEV_IMAGESIZE_L_7_6, "L 7:6"}};

constexpr Label kImageQuality[] = {{QDEV_IMAGEQUALITY_FINE, "FINE"},
                                   {QDEV_IMAGEQUALITY_NORMAL, "NORMAL"},
                                   {QDEV_IMAGEQUALITY_SUPERFINE, "SUPER FINE"}};

constexpr Label kDynamicRange[] = {
    {QDEV_DRANGE_100, "DR100"}, {QDEV_DRANGE_200, "DR200"}, {QDEV_DRANGE_400, "DR400"}};

// Each step has a constant of its own, so sign and number come from this table and not from
// arithmetic on the code.
constexpr Label kNoiseReduction[] = {
    {QDEV_NOISEREDUCTION_P4, "+4"}, {QDEV_NOISEREDUCTION_P3, "+3"}, {QDEV_NOISEREDUCTION_P2, "+2"},
    {QDEV_NOISEREDUCTION_P1, "+1"}, {QDEV_NOISEREDUCTION_0, "0"},   {QDEV_NOISEREDUCTION_M1, "-1"},
    {QDEV_NOISEREDUCTION_M2, "-2"}, {QDEV_NOISEREDUCTION_M3, "-3"}, {QDEV_NOISEREDUCTION_M4, "-4"}};

// The ends of string keys.

constexpr Label kFileType[] = {{QDEV_FILETYPE_JPEG, "JPEG"}, {QDEV_FILETYPE_TIFF8, "TIFF"}};

// QDEV_FILETYPE_TIFF8 is in both file type tables: it ends in TIFF where depths are not told apart
// and in TIFF_8Bit where they are. QDEV_FILETYPE_TIFF16 is only here, so without hasTiffDepths it
// gets an empty text.
constexpr Label kFileTypeWithDepths[] = {
    {QDEV_FILETYPE_JPEG, "JPEG"}, {QDEV_FILETYPE_TIFF8, "TIFF_8Bit"}, {QDEV_FILETYPE_TIFF16, "TIFF_16Bit"}};

// Spelling and case are part of the key, so Weak cannot be changed to capitals here alone, even
// though OFF has them.
constexpr Label kWideDynamicRange[] = {
    {QDEV_WIDEDRANGE_OFF, "OFF"}, {QDEV_WIDEDRANGE_WEAK, "Weak"}, {QDEV_WIDEDRANGE_STRONG, "Strong"}};

// Shared by four rows. The group that localized puts in front keeps their keys apart, so each row
// can have its own wording for the same code.
constexpr Label kEffect[] = {
    {QDEV_EFFECT_OFF, "OFF"}, {QDEV_EFFECT_WEAK, "Weak"}, {QDEV_EFFECT_STRONG, "Strong"}};

constexpr Label kGrainSize[] = {{QDEV_GRAINSIZE_SMALL, "SMALL"}, {QDEV_GRAINSIZE_LARGE, "LARGE"}};

constexpr Label kWhiteBalance[] = {{QDEV_WB_AUTO, "AUTO"},
                                   {QDEV_WB_DAYLIGHT, "DAYLIGHT"},
                                   {QDEV_WB_INCANDESCENT, "INCANDESCENT"},
                                   {QDEV_WB_UNDERWATER, "UNDERWATER"},
                                   {QDEV_WB_FLUORESCENT1, "FLUORESCENTLIGHT1"},
                                   {QDEV_WB_FLUORESCENT2, "FLUORESCENTLIGHT2"},
                                   {QDEV_WB_FLUORESCENT3, "FLUORESCENTLIGHT3"},
                                   {QDEV_WB_SHADE, "SHADE"},
                                   {QDEV_WB_COLOR_TEMPERATURE, "ColorTemperature"},
                                   {QDEV_WB_CUSTOM1, "CUSTOM1"},
                                   {QDEV_WB_CUSTOM2, "CUSTOM2"},
                                   {QDEV_WB_CUSTOM3, "CUSTOM3"},
                                   {QDEV_WB_AUTO_WHITE_PRIORITY, "AUTO_WHITE_PRIORITY"},
                                   {QDEV_WB_AUTO_AMBIENCE_PRIORITY, "AUTO_AMBIENCE_PRIORITY"},
                                   {QDEV_WB_AS_SHOT, "ASSHOT"}};

constexpr Label kSwitch[] = {{QDEV_SWITCH_ON, "ON"}, {QDEV_SWITCH_OFF, "OFF"}};

constexpr Label kHDR[] = {{QDEV_HDR_OFF, "OFF"},
                          {QDEV_HDR_200, "200"},
                          {QDEV_HDR_400, "400"},
                          {QDEV_HDR_800, "800"},
                          {QDEV_HDR_800PLUS, "800PLUS"}};

constexpr Label kColorSpace[] = {{QDEV_COLORSPACE_SRGB, "sRGB"}, {QDEV_COLORSPACE_ADOBE_RGB, "AdobeRGB"}};

constexpr Label kRotation[] = {
    {QDEV_ROTATION_0, "0"}, {QDEV_ROTATION_90, "90"}, {QDEV_ROTATION_180, "180"}, {QDEV_ROTATION_270, "270"}};

// An unknown code gives a null QString, which shows as blank. Should a code stand twice in a
// table, the first entry counts.
QString fixed(Table table, std::int64_t code)
{
    const auto entry = std::ranges::find(table, code, &Label::code);
    return entry == table.end() ? QString() : QString(entry->text);
}

// Joins prefix, group and key ending: group GrainEffect with QDEV_EFFECT_WEAK asks for
// RawSetting_GrainEffect_Weak. For an unknown code no key is built, so Platform::text is not asked
// for half a key.
QString localized(const std::string& group, Table table, std::int64_t code)
{
    const auto entry = std::ranges::find(table, code, &Label::code);
    return entry == table.end() ? QString() : Platform::text("RawSetting_" + group + "_" + entry->text);
}

// An empty optional becomes an empty QString, the same answer that the tables give for a code they
// do not have.
QString fromCore(const std::optional<std::string>& text)
{
    return text ? QString::fromStdString(*text) : QString();
}

} // namespace

QString lookupRawSettingLabel(RawSettingRowId rowId, std::int64_t code, bool hasTiffDepths)
{
    using enum RawSettingRowId;
    // There is no default, so a compiler that checks enum switches can report a row id without a
    // case.
    switch (rowId) {
    case FileType:
        // The two arrays differ in length, so both are turned into a Table first. Otherwise the
        // conditional would yield a bare pointer, from which no span can be made.
        return localized("FileType", hasTiffDepths ? Table(kFileTypeWithDepths) : Table(kFileType), code);
    case ImageSize:
        return fixed(kImageSize, code);
    case ImageQuality:
        return fixed(kImageQuality, code);
    case ExposureBias:
        return fromCore(FormatExposureBias(code));
    case DynamicRange:
        return fixed(kDynamicRange, code);
    case WideDynamicRange:
        return localized("WideDynamicRange", kWideDynamicRange, code);
    case Stockmode:
        return stockmodeName(code);
    case BlackImageTone:
        return fromCore(kBlackImageToneScale.FormatTenths(code));
    case GrainEffect:
        return localized("GrainEffect", kEffect, code);
    case GrainEffectSize:
        return localized("GrainEffectSize", kGrainSize, code);
    case ColorVarnelEffect:
        return localized("ColorVarnelEffect", kEffect, code);
    case ColorVarnelBlue:
        return localized("ColorVarnelBlue", kEffect, code);
    case SmoothSkinEffect:
        return localized("SmoothSkinEffect", kEffect, code);
    case WhiteBalance:
        return localized("WhiteBalance", kWhiteBalance, code);
    case HighlightTone:
    case ShadowTone:
        return fromCore(kToneScale.FormatTenths(code));
    case Color:
    case Sharpness:
        return fromCore(kColorAndSharpnessScale.FormatTenths(code));
    case NoiseReduction:
        return fixed(kNoiseReduction, code);
    case Clarity:
        return fromCore(kClarityScale.FormatTenths(code));
    case Tessaline:
        return localized("Tessaline", kSwitch, code);
    case HDR:
        return localized("HDR", kHDR, code);
    case DigitalTeleConv:
        return localized("DigitalTeleConv", kSwitch, code);
    case ColorSpace:
        return localized("ColorSpace", kColorSpace, code);
    case Rotation:
        // The keys use another group name than the row does: QDEV_ROTATION_90 gives
        // RawSetting_ADD_DIRECTION_90.
        return localized("ADD_DIRECTION", kRotation, code);
    case MonochromaticColor:
    // These settings are pairs of numbers, which one code cannot describe; currentValueLabel
    // writes their text.
    case WhiteBalanceShift:
        break;
    }
    return {};
}

QString colorTemperatureLabel(std::int64_t kelvin)
{
    return QString::number(kelvin) + "K";
}

QString currentValueLabel(const RawSettingValueInfo& row)
{
    const auto [value, value2] = row.current;
    // A row without choices stays blank, even when its current setting holds a number.
    if (row.values.empty())
        return {};
    if (row.rowId == RawSettingRowId::WhiteBalanceShift)
        return QString("R:%1 B:%2").arg(value).arg(value2);
    if (row.rowId == RawSettingRowId::MonochromaticColor) {
        // Integer division drops whatever is below a whole step: 30 and -20 show as 3 and -2,
        // while 15 shows as 1.
        return Platform::text("RawSetting_MonochromaticColor_WARMCOOL") +
               QString::number(value / kMonochromaticColorStep) + " " +
               Platform::text("RawSetting_MonochromaticColor_MAGENTAGREEN") +
               QString::number(value2 / kMonochromaticColorStep);
    }

    // The index found here is used for labels as well, so both lists must keep the same order. A
    // current value that is not among the choices shows as blank.
    const auto entry = std::ranges::find(row.values, value);
    if (entry == row.values.end())
        return {};
    const bool isTemperature =
        row.rowId == RawSettingRowId::WhiteBalance && value == QDEV_WB_COLOR_TEMPERATURE;
    // In colour temperature mode the kelvin number is shown in place of the mode's name. A
    // temperature that values2 does not list falls through to the mode's own label.
    if (isTemperature && std::ranges::find(row.values2, value2) != row.values2.end())
        return colorTemperatureLabel(value2);
    // value() gives an empty string if labels is shorter than values, where plain indexing would
    // read past its end.
    return row.labels.value(entry - row.values.begin());
}

QStringList possibleValueLabels(const RawSettingValueInfo& row)
{
    if (row.rowId != RawSettingRowId::WhiteBalanceShift && row.rowId != RawSettingRowId::MonochromaticColor) {
        QStringList labels = row.labels;
        // labels covers only the modes, yet currentValueLabel can also show a temperature, so
        // those are added: 3 modes and 2 temperatures make 5 texts.
        if (row.rowId == RawSettingRowId::WhiteBalance) {
            for (const std::int64_t kelvin : row.values2)
                labels.append(colorTemperatureLabel(kelvin));
        }
        return labels;
    }
    if (row.values.empty())
        return {};
    // The numbers are longest at either end of their ranges, and a second list may be missing.
    const auto ends = [](const std::vector<std::int64_t>& values) {
        // minmax must not be given an empty range. The single 0 also lets the inner loop below run
        // once; with an empty list there would be no texts at all.
        if (values.empty())
            return std::vector<std::int64_t>{0};
        const auto [low, high] = std::ranges::minmax(values);
        return std::vector<std::int64_t>{low, high};
    };
    QStringList labels;
    // The whole row is copied because currentValueLabel also looks at rowId and returns blank when
    // values is empty.
    RawSettingValueInfo extreme = row;
    // With values from -180 to 180 and values2 from -90 to 90, four pairs are tried: -180/-90,
    // -180/90, 180/-90 and 180/90. A list with one value has equal ends, so the same text then
    // comes twice, which makes no difference to the longest one.
    for (const std::int64_t value : ends(row.values)) {
        for (const std::int64_t value2 : ends(row.values2)) {
            extreme.current = {value, value2};
            labels.append(currentValueLabel(extreme));
        }
    }
    return labels;
}
