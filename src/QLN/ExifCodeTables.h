/*
 * Pairs QDEV codes with text keys, in one constant table for each setting. A code has meaning only
 * within its table: the QDEV_SWITCH and QDEV_EFFECT codes occur in several tables with different
 * keys, so a reader first picks the table by the setting and then looks for the code. The tables
 * differ in length and have no end row, so a search must go by the bound of the array and be ready
 * for a code that no row holds.
 */
#pragma once

#include "QDEV.h"

// The string keys of the codes in an ImageFileInfoRecord. The development settings share their keys with
// the RAW-settings editor, so that both name a setting alike.
namespace ExifCodeTables {

// One pair of a table. The braces of the tables make the compiler reject a constant that does not
// fit the 64 bits. The key points at a string literal, which lives as long as the program, so the
// pointer may be kept without a copy of the text.
struct Row {
    int64_t code;
    const char* key;
};

// RGB and YCC files have separate rows. Their keys lack the second underscore of the constants, so
// a key cannot be built from the name of its constant.
inline constexpr Row kImageQuality[] = {
    {QDEV_IMAGEQUALITY_SUPERFINE, "Exif_Val_ImageQuality_SUPERFINE"},
    {QDEV_IMAGEQUALITY_FINE, "Exif_Val_ImageQuality_FINE"},
    {QDEV_IMAGEQUALITY_NORMAL, "Exif_Val_ImageQuality_NORMAL"},
    {QDEV_IMAGEQUALITY_TIFF_RGB, "Exif_Val_ImageQuality_TIFFRGB"},
    {QDEV_IMAGEQUALITY_TIFF_YCC, "Exif_Val_ImageQuality_TIFFYCC"},
    {QDEV_IMAGEQUALITY_RAW, "Exif_Val_ImageQuality_RAW"},
};

// The lossless key also ends in COMPRESSED, so compare whole keys and not their endings.
inline constexpr Row kRawRecording[] = {
    {QDEV_RECORDING_UNCOMPRESSED, "Exif_Val_RawRecording_UNCOMPRESSED"},
    {QDEV_RECORDING_LOSSLESS, "Exif_Val_RawRecording_LOSSLESS_COMPRESSED"},
    {QDEV_RECORDING_COMPRESSED, "Exif_Val_RawRecording_COMPRESSED"},
};

// The capital P in OutPut belongs to the keys, which must match letter for letter wherever they
// are looked up.
inline constexpr Row kOutputDepth[] = {
    {QDEV_DEPTH_8BIT, "Exif_Val_OutPutDepth_8bit"},
    {QDEV_DEPTH_14BIT, "Exif_Val_OutPutDepth_14bit"},
    {QDEV_DEPTH_16BIT, "Exif_Val_OutPutDepth_16bit"},
};

// Shares its codes with kTessaline: QDEV_SWITCH_ON gives Exif_Val_DigitalTeleConv_ON here and
// RawSetting_Tessaline_ON there.
inline constexpr Row kDigitalTeleConv[] = {
    {QDEV_SWITCH_ON, "Exif_Val_DigitalTeleConv_ON"},
    {QDEV_SWITCH_OFF, "Exif_Val_DigitalTeleConv_OFF"},
};

// The key for sRGB ends in plain RGB, and the one for Adobe RGB in Adobe.
inline constexpr Row kColorSpace[] = {
    {QDEV_COLORSPACE_SRGB, "Exif_Val_ColorSpace_RGB"},
    {QDEV_COLORSPACE_ADOBE_RGB, "Exif_Val_ColorSpace_Adobe"},
};

// The aperture program has the key ending in Expose, which is easily taken for a different
// program.
inline constexpr Row kExposureProgram[] = {
    {QDEV_PROGRAM_NORMAL, "Exif_Val_ExposureProgram_Normal"},
    {QDEV_PROGRAM_APERTURE, "Exif_Val_ExposureProgram_Expose"},
    {QDEV_PROGRAM_SHUTTER, "Exif_Val_ExposureProgram_Shutter"},
    {QDEV_PROGRAM_MANUAL, "Exif_Val_ExposureProgram_Manual"},
};

// MultiSpot is the key of the multi pattern, and Spot that of spot metering; the two are separate
// codes.
inline constexpr Row kMeteringMode[] = {
    {QDEV_METERING_AVERAGE, "Exif_Val_MeteringMode_Average"},
    {QDEV_METERING_CENTER, "Exif_Val_MeteringMode_Center"},
    {QDEV_METERING_MULTI, "Exif_Val_MeteringMode_MultiSpot"},
    {QDEV_METERING_SPOT, "Exif_Val_MeteringMode_Spot"},
};

// These codes are a different family from the QDEV_HDR codes in kHdr, although both have names
// with 200, 400 and 800.
inline constexpr Row kDynamicRange[] = {
    {QDEV_DRANGE_100, "Exif_Val_DynamicRange_100"},
    {QDEV_DRANGE_200, "Exif_Val_DynamicRange_200"},
    {QDEV_DRANGE_400, "Exif_Val_DynamicRange_400"},
    {QDEV_DRANGE_800, "Exif_Val_DynamicRange_800"},
};

// GRISANT and GRENLO take four rows each: the plain one and the variants Y, R and G. Each variant
// is a code of its own, so a search compares the whole code and does not add a suffix to the plain
// key.
inline constexpr Row kStockmode[] = {
    {QDEV_STOCKMODE_ORVANE, "RawSetting_STOCKMODE_ORVANE"},
    {QDEV_STOCKMODE_TARSIL, "RawSetting_STOCKMODE_TARSIL"},
    {QDEV_STOCKMODE_MIRELL, "RawSetting_STOCKMODE_MIRELL"},
    {QDEV_STOCKMODE_CALDRA, "RawSetting_STOCKMODE_CALDRA"},
    {QDEV_STOCKMODE_BENTOR, "RawSetting_STOCKMODE_BENTOR"},
    {QDEV_STOCKMODE_GRISANT, "RawSetting_STOCKMODE_GRISANT"},
    {QDEV_STOCKMODE_GRISANT_Y, "RawSetting_STOCKMODE_GRISANT_Y"},
    {QDEV_STOCKMODE_GRISANT_R, "RawSetting_STOCKMODE_GRISANT_R"},
    {QDEV_STOCKMODE_GRISANT_G, "RawSetting_STOCKMODE_GRISANT_G"},
    {QDEV_STOCKMODE_UMBRELL, "RawSetting_STOCKMODE_UMBRELL"},
    {QDEV_STOCKMODE_DUSKETTE, "RawSetting_STOCKMODE_DUSKETTE"},
    {QDEV_STOCKMODE_GRENLO, "RawSetting_STOCKMODE_GRENLO"},
    {QDEV_STOCKMODE_GRENLO_Y, "RawSetting_STOCKMODE_GRENLO_Y"},
    {QDEV_STOCKMODE_GRENLO_R, "RawSetting_STOCKMODE_GRENLO_R"},
    {QDEV_STOCKMODE_GRENLO_G, "RawSetting_STOCKMODE_GRENLO_G"},
    {QDEV_STOCKMODE_SOLVADE, "RawSetting_STOCKMODE_SOLVADE"},
    {QDEV_STOCKMODE_PALMETRO, "RawSetting_STOCKMODE_PALMETRO"},
    {QDEV_STOCKMODE_ASHVEIL, "RawSetting_STOCKMODE_ASHVEIL"},
    {QDEV_STOCKMODE_VERNISH, "RawSetting_STOCKMODE_VERNISH"},
};

// Several keys are spelled unlike their constants: QDEV_WB_AS_SHOT gives ASSHOT,
// QDEV_WB_FLUORESCENT1 gives FLUORESCENTLIGHT1 and QDEV_WB_COLOR_TEMPERATURE gives
// ColorTemperature. Copy the key of a new row from the place that defines its text.
inline constexpr Row kWhiteBalance[] = {
    {QDEV_WB_AUTO, "RawSetting_WhiteBalance_AUTO"},
    {QDEV_WB_DAYLIGHT, "RawSetting_WhiteBalance_DAYLIGHT"},
    {QDEV_WB_INCANDESCENT, "RawSetting_WhiteBalance_INCANDESCENT"},
    {QDEV_WB_UNDERWATER, "RawSetting_WhiteBalance_UNDERWATER"},
    {QDEV_WB_FLUORESCENT1, "RawSetting_WhiteBalance_FLUORESCENTLIGHT1"},
    {QDEV_WB_FLUORESCENT2, "RawSetting_WhiteBalance_FLUORESCENTLIGHT2"},
    {QDEV_WB_FLUORESCENT3, "RawSetting_WhiteBalance_FLUORESCENTLIGHT3"},
    {QDEV_WB_SHADE, "RawSetting_WhiteBalance_SHADE"},
    {QDEV_WB_COLOR_TEMPERATURE, "RawSetting_WhiteBalance_ColorTemperature"},
    {QDEV_WB_CUSTOM1, "RawSetting_WhiteBalance_CUSTOM1"},
    {QDEV_WB_CUSTOM2, "RawSetting_WhiteBalance_CUSTOM2"},
    {QDEV_WB_CUSTOM3, "RawSetting_WhiteBalance_CUSTOM3"},
    {QDEV_WB_AUTO_WHITE_PRIORITY, "RawSetting_WhiteBalance_AUTO_WHITE_PRIORITY"},
    {QDEV_WB_AUTO_AMBIENCE_PRIORITY, "RawSetting_WhiteBalance_AUTO_AMBIENCE_PRIORITY"},
    {QDEV_WB_AS_SHOT, "RawSetting_WhiteBalance_ASSHOT"},
};

inline constexpr Row kTessaline[] = {
    {QDEV_SWITCH_ON, "RawSetting_Tessaline_ON"},
    {QDEV_SWITCH_OFF, "RawSetting_Tessaline_OFF"},
};

// The same three effect codes serve this table, kColorVarnelBlue, kGrainEffect and
// kSmoothSkinEffect. QDEV_EFFECT_WEAK alone therefore does not tell which setting is meant, and a
// wrong table would still yield a key, only for another setting.
inline constexpr Row kColorVarnelEffect[] = {
    {QDEV_EFFECT_OFF, "RawSetting_ColorVarnelEffect_OFF"},
    {QDEV_EFFECT_WEAK, "RawSetting_ColorVarnelEffect_Weak"},
    {QDEV_EFFECT_STRONG, "RawSetting_ColorVarnelEffect_Strong"},
};

inline constexpr Row kColorVarnelBlue[] = {
    {QDEV_EFFECT_OFF, "RawSetting_ColorVarnelBlue_OFF"},
    {QDEV_EFFECT_WEAK, "RawSetting_ColorVarnelBlue_Weak"},
    {QDEV_EFFECT_STRONG, "RawSetting_ColorVarnelBlue_Strong"},
};

inline constexpr Row kGrainEffect[] = {
    {QDEV_EFFECT_OFF, "RawSetting_GrainEffect_OFF"},
    {QDEV_EFFECT_WEAK, "RawSetting_GrainEffect_Weak"},
    {QDEV_EFFECT_STRONG, "RawSetting_GrainEffect_Strong"},
};

// Has no row for off; that state is found in kGrainEffect, which holds the strength.
inline constexpr Row kGrainEffectSize[] = {
    {QDEV_GRAINSIZE_SMALL, "RawSetting_GrainEffectSize_SMALL"},
    {QDEV_GRAINSIZE_LARGE, "RawSetting_GrainEffectSize_LARGE"},
};

inline constexpr Row kSmoothSkinEffect[] = {
    {QDEV_EFFECT_OFF, "RawSetting_SmoothSkinEffect_OFF"},
    {QDEV_EFFECT_WEAK, "RawSetting_SmoothSkinEffect_Weak"},
    {QDEV_EFFECT_STRONG, "RawSetting_SmoothSkinEffect_Strong"},
};

// The keys use short forms: QDEV_FOCUS_SINGLE gives AFS and QDEV_FOCUS_CONTINUOUS gives AFC.
inline constexpr Row kFocusMode[] = {
    {QDEV_FOCUS_MANUAL, "Exif_Val_FocusMode_MF"},
    {QDEV_FOCUS_SINGLE, "Exif_Val_FocusMode_AFS"},
    {QDEV_FOCUS_CONTINUOUS, "Exif_Val_FocusMode_AFC"},
};

inline constexpr Row kFocusPriority[] = {
    {QDEV_PRIORITY_RELEASE, "Exif_Val_FocusPriority_Release"},
    {QDEV_PRIORITY_FOCUS, "Exif_Val_FocusPriority_Focus"},
};

// EF stands for the front curtain and ES for the electronic shutter, which are easily confused.
inline constexpr Row kShutterType[] = {
    {QDEV_SHUTTER_MECHANICAL, "Exif_Val_ShutterType_MS"},
    {QDEV_SHUTTER_ELECTRONIC, "Exif_Val_ShutterType_ES"},
    {QDEV_SHUTTER_FRONT_CURTAIN, "Exif_Val_ShutterType_EF"},
};

// QDEV_COMPOSITE_NONE has a row too, with a key that ends in NON.
inline constexpr Row kCompositeImage[] = {
    {QDEV_COMPOSITE_NONE, "Exif_Val_CompositeImage_NON"},
    {QDEV_COMPOSITE_GENERAL, "Exif_Val_CompositeImage_GENERAL"},
    {QDEV_COMPOSITE_WHILE_SHOOTING, "Exif_Val_CompositeImage_SHOOTING"},
};

// 800 and 800PLUS are separate codes, so the second must not be treated as a variant of the first.
inline constexpr Row kHdr[] = {
    {QDEV_HDR_OFF, "Exif_Val_HDR_OFF"},         {QDEV_HDR_200, "Exif_Val_HDR_200"},
    {QDEV_HDR_400, "Exif_Val_HDR_400"},         {QDEV_HDR_800, "Exif_Val_HDR_800"},
    {QDEV_HDR_800PLUS, "Exif_Val_HDR_800PLUS"},
};

// Lists blending modes only, with no row for off. The keys say MultiExposure, shorter than the
// name of the table.
inline constexpr Row kMultipleExposure[] = {
    {QDEV_BLEND_ADDITIVE, "Exif_Val_MultiExposure_ADDITIVE"},
    {QDEV_BLEND_AVERAGE, "Exif_Val_MultiExposure_AVERAGE"},
    {QDEV_BLEND_BRIGHT, "Exif_Val_MultiExposure_BRIGHT"},
    {QDEV_BLEND_DARK, "Exif_Val_MultiExposure_DARK"},
};

// TRIPOD_NIGHT is a scene of its own beside NIGHT, so each needs an exact match.
inline constexpr Row kSceneRecognition[] = {
    {QDEV_SCENE_AUTO, "Exif_Val_SceneRecognition_AUTO"},
    {QDEV_SCENE_PERSON, "Exif_Val_SceneRecognition_PERSON"},
    {QDEV_SCENE_LANDSCAPE, "Exif_Val_SceneRecognition_LANDSCAPE"},
    {QDEV_SCENE_NIGHT, "Exif_Val_SceneRecognition_NIGHT"},
    {QDEV_SCENE_TRIPOD_NIGHT, "Exif_Val_SceneRecognition_TRIPOD_NIGHT"},
    {QDEV_SCENE_MACRO, "Exif_Val_SceneRecognition_MACRO"},
    {QDEV_SCENE_BACKLIGHT, "Exif_Val_SceneRecognition_BACKLIGHT"},
    {QDEV_SCENE_BEACH, "Exif_Val_SceneRecognition_BEACH"},
    {QDEV_SCENE_SUNSET, "Exif_Val_SceneRecognition_SUNSET"},
    {QDEV_SCENE_SNOW, "Exif_Val_SceneRecognition_SNOW"},
    {QDEV_SCENE_SKY, "Exif_Val_SceneRecognition_SKY"},
    {QDEV_SCENE_LEAF, "Exif_Val_SceneRecognition_LEAF"},
    {QDEV_SCENE_MOVING, "Exif_Val_SceneRecognition_MOVING"},
};

} // namespace ExifCodeTables
