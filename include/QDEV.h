/* QDEV, the conversion library: it examines picture files, keeps the development settings attached to them,
 * and has a camera on USB develop KDW files.
 *
 * - Every call may be made from any thread and returns a result code, QDEV_OK for success.
 * - Texts are NUL-terminated bytes. A text output needs room for QDEV_TEXT_SIZE bytes.
 * - A list is asked for twice: a null array gives the count; with an array, the count says how much room
 *   there is and receives the number of entries written.
 */
#pragma once

#include <assert.h>
#include <stddef.h>
#include <stdint.h>

#define QDEV_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Result codes ---- */

typedef int64_t QDEV_RESULT;

enum {
    QDEV_OK = 0,
    /* Success for QDEV_Init, QDEV_OpenUSB, QDEV_GetSentImage and QDEV_ClearCopiedProfile. */
    QDEV_NOTHING_TO_DO = 0x1001,
    QDEV_ERROR_ARGUMENT = 0x1002,
    QDEV_ERROR_LOAD_LIBRARY = 0x1004,
    QDEV_ERROR_UNSUPPORTED = 0x1005,
    QDEV_ERROR_NO_SETTINGS = 0x1006,
    QDEV_ERROR_NO_IMAGE = 0x1007,
    QDEV_ERROR_NO_CAMERA = 0x1008,
    QDEV_ERROR_IMAGE_REFUSED = 0x1009,
    QDEV_ERROR_NOT_OFFERED = 0x100A,
    QDEV_ERROR_CAMERA_MODE = 0x1015,
    QDEV_ERROR_COMBINATION = 0x2003,
    QDEV_ERROR_WRITE = 0x2004,
    QDEV_ERROR_SETTING_FILES_MISSING = 0x90001,
    /* From QDEV_Inspect: no camera can develop the file now, but the outputs are filled. */
    QDEV_ERROR_NO_MATCHING_CAMERA = 0x90002,
    QDEV_ERROR_SETTING_FILES_DAMAGED = 0x90003,
    QDEV_ERROR_CAPABILITY_NOT_EXIST = 0x90004,
    QDEV_ERROR_FILE_OPEN = 0x91001,
    QDEV_ERROR_FILE_READ = 0x91002,
    QDEV_ERROR_FILE_DELETE = 0x91003,
    QDEV_ERROR_FILE_RENAME = 0x91004,
    QDEV_ERROR_FILE_UNMATCH = 0x91005,
    QDEV_ERROR_FILE_CANCELLED = 0x91006,
    /* From QDEV_DeleteImage: the picture went to the trash, but the file of its settings and rating stayed.
     */
    QDEV_ERROR_SIDECAR_STAYED = 0x91007,
    /* The settings and rating could not be written: what stands at the name of their file is no file that
     * may be replaced, a folder say. */
    QDEV_ERROR_SIDECAR_BLOCKED = 0x91008
};

/* ---- Sizes ---- */

enum {
    QDEV_TEXT_SIZE = 1024,
    QDEV_PROFILE_NAME_SIZE = 256,
    QDEV_CUSTOM_NAME_SIZE = 30,
    QDEV_CUSTOM_SLOT_COUNT = 7,
    QDEV_CUSTOM_VALUE_COUNT = 23,
    QDEV_FORCE_CHANGED_CHECKED_COUNT = 12,
    QDEV_INQUIRY_VALUE_COUNT = 6,
    QDEV_SCENE_COUNT = 16
};

/* A picture's rating and attached settings lie beside it, in a file of its name followed by this suffix.
 * A new picture never takes a name whose sidecar's name is taken: the sidecar belongs to an earlier file. */
#define QDEV_SIDECAR_SUFFIX ".quillon"

/* ---- Codes of the development parameters ----
 *
 * Exposure bias counts thirtieths of a stop, -150 to 150 in tens. These count tenths of a step: black image
 * tone (-90 to 90), monochromatic colour (-180 to 180), highlight and shadow tone (-20 to 40, in fives),
 * colour and sharpness (-40 to 40) and clarity (-50 to 50). White-balance shifts run from -9 to 9, colour
 * temperatures from 2500 to 10000 kelvin.
 */

enum { QDEV_FILETYPE_JPEG = 7, QDEV_FILETYPE_TIFF8 = 9, QDEV_FILETYPE_TIFF16 = 11 };

enum {
    QDEV_IMAGESIZE_S_3_2 = 1,
    QDEV_IMAGESIZE_S_16_9 = 2,
    QDEV_IMAGESIZE_S_1_1 = 3,
    QDEV_IMAGESIZE_M_3_2 = 4,
    QDEV_IMAGESIZE_M_16_9 = 5,
    QDEV_IMAGESIZE_M_1_1 = 6,
    QDEV_IMAGESIZE_L_3_2 = 7,
    QDEV_IMAGESIZE_L_16_9 = 8,
    QDEV_IMAGESIZE_L_1_1 = 9,
    QDEV_IMAGESIZE_S_4_3 = 10,
    QDEV_IMAGESIZE_S_65_24 = 11,
    QDEV_IMAGESIZE_S_5_4 = 12,
    QDEV_IMAGESIZE_S_7_6 = 13,
    QDEV_IMAGESIZE_L_4_3 = 14,
    QDEV_IMAGESIZE_L_65_24 = 15,
    QDEV_IMAGESIZE_L_5_4 = 16,
    QDEV_IMAGESIZE_L_7_6 = 17,
    QDEV_IMAGESIZE_M_4_3 = 18,
    QDEV_IMAGESIZE_M_65_24 = 19,
    QDEV_IMAGESIZE_M_5_4 = 20,
    QDEV_IMAGESIZE_M_7_6 = 21
};

/* The last three occur only in ImageFileInfoRecord. */
enum {
    QDEV_IMAGEQUALITY_FINE = 2,
    QDEV_IMAGEQUALITY_NORMAL = 3,
    QDEV_IMAGEQUALITY_SUPERFINE = 6,
    QDEV_IMAGEQUALITY_TIFF_RGB = 17,
    QDEV_IMAGEQUALITY_TIFF_YCC = 18,
    QDEV_IMAGEQUALITY_RAW = 19
};

enum { QDEV_DRANGE_100 = 100, QDEV_DRANGE_200 = 200, QDEV_DRANGE_400 = 400, QDEV_DRANGE_800 = 800 };

enum {
    QDEV_WIDEDRANGE_OFF = 0,
    QDEV_WIDEDRANGE_WEAK = 1,
    QDEV_WIDEDRANGE_STRONG = 2,
    QDEV_WIDEDRANGE_EXTRA_STRONG = 3
};

enum {
    QDEV_STOCKMODE_ORVANE = 1,
    QDEV_STOCKMODE_TARSIL = 2,
    QDEV_STOCKMODE_MIRELL = 3,
    QDEV_STOCKMODE_CALDRA = 4,
    QDEV_STOCKMODE_BENTOR = 5,
    QDEV_STOCKMODE_GRISANT = 6,
    QDEV_STOCKMODE_GRISANT_Y = 7,
    QDEV_STOCKMODE_GRISANT_R = 8,
    QDEV_STOCKMODE_GRISANT_G = 9,
    QDEV_STOCKMODE_UMBRELL = 10,
    QDEV_STOCKMODE_DUSKETTE = 11,
    QDEV_STOCKMODE_GRENLO = 12,
    QDEV_STOCKMODE_GRENLO_Y = 13,
    QDEV_STOCKMODE_GRENLO_R = 14,
    QDEV_STOCKMODE_GRENLO_G = 15,
    QDEV_STOCKMODE_SOLVADE = 16,
    QDEV_STOCKMODE_PALMETRO = 17,
    QDEV_STOCKMODE_ASHVEIL = 18,
    QDEV_STOCKMODE_VERNISH = 19
};

/* Grain effect, Varnel effect, colour Varnel blue and smooth skin effect. */
enum { QDEV_EFFECT_OFF = 1, QDEV_EFFECT_WEAK = 2, QDEV_EFFECT_STRONG = 3 };

enum { QDEV_GRAINSIZE_OFF = 0, QDEV_GRAINSIZE_SMALL = 1, QDEV_GRAINSIZE_LARGE = 2 };

enum {
    QDEV_WB_AUTO = 2,
    QDEV_WB_DAYLIGHT = 4,
    QDEV_WB_INCANDESCENT = 6,
    QDEV_WB_UNDERWATER = 8,
    QDEV_WB_FLUORESCENT1 = 0x8001,
    QDEV_WB_FLUORESCENT2 = 0x8002,
    QDEV_WB_FLUORESCENT3 = 0x8003,
    QDEV_WB_SHADE = 0x8006,
    QDEV_WB_COLOR_TEMPERATURE = 0x8007,
    QDEV_WB_CUSTOM1 = 0x8008,
    QDEV_WB_CUSTOM2 = 0x8009,
    QDEV_WB_CUSTOM3 = 0x800A,
    QDEV_WB_AUTO_WHITE_PRIORITY = 0x8020,
    QDEV_WB_AUTO_AMBIENCE_PRIORITY = 0x8021,
    QDEV_WB_AS_SHOT = 0x9001
};

enum {
    QDEV_NOISEREDUCTION_P4 = 0x5000,
    QDEV_NOISEREDUCTION_P3 = 0x6000,
    QDEV_NOISEREDUCTION_P2 = 0x0000,
    QDEV_NOISEREDUCTION_P1 = 0x1000,
    QDEV_NOISEREDUCTION_0 = 0x2000,
    QDEV_NOISEREDUCTION_M1 = 0x3000,
    QDEV_NOISEREDUCTION_M2 = 0x4000,
    QDEV_NOISEREDUCTION_M3 = 0x7000,
    QDEV_NOISEREDUCTION_M4 = 0x8000
};

enum { QDEV_HDR_OFF = 0, QDEV_HDR_200 = 1, QDEV_HDR_400 = 2, QDEV_HDR_800 = 3, QDEV_HDR_800PLUS = 4 };

/* Digital tele-converter and Tessaline. */
enum { QDEV_SWITCH_ON = 1, QDEV_SWITCH_OFF = 2 };

enum { QDEV_COLORSPACE_SRGB = 1, QDEV_COLORSPACE_ADOBE_RGB = 2 };

/* Clockwise, on top of the picture's own orientation. */
enum { QDEV_ROTATION_0 = 1, QDEV_ROTATION_90 = 2, QDEV_ROTATION_180 = 3, QDEV_ROTATION_270 = 4 };

/* ---- Codes that only ImageFileInfoRecord uses ---- */

/* Marks an absent ISO speed, monochromatic colour, shift or focus position, and any other absent code. */
enum { QDEV_NO_NUMBER = 0xFFFF, QDEV_NO_CODE = -1 };

enum { QDEV_RECORDING_UNCOMPRESSED = 0, QDEV_RECORDING_LOSSLESS = 2, QDEV_RECORDING_COMPRESSED = 3 };
enum { QDEV_DEPTH_8BIT = 1, QDEV_DEPTH_14BIT = 2, QDEV_DEPTH_16BIT = 3 };
enum {
    QDEV_PROGRAM_NORMAL = 1,
    QDEV_PROGRAM_APERTURE = 2,
    QDEV_PROGRAM_SHUTTER = 3,
    QDEV_PROGRAM_MANUAL = 4
};
enum { QDEV_METERING_AVERAGE = 1, QDEV_METERING_CENTER = 2, QDEV_METERING_MULTI = 3, QDEV_METERING_SPOT = 4 };
enum { QDEV_FOCUS_MANUAL = 1, QDEV_FOCUS_SINGLE = 0x8001, QDEV_FOCUS_CONTINUOUS = 0x8002 };
enum { QDEV_PRIORITY_RELEASE = 1, QDEV_PRIORITY_FOCUS = 2 };
enum { QDEV_SHUTTER_MECHANICAL = 1, QDEV_SHUTTER_ELECTRONIC = 2, QDEV_SHUTTER_FRONT_CURTAIN = 3 };
enum { QDEV_COMPOSITE_NONE = 1, QDEV_COMPOSITE_GENERAL = 2, QDEV_COMPOSITE_WHILE_SHOOTING = 3 };
enum { QDEV_BLEND_ADDITIVE = 1, QDEV_BLEND_AVERAGE = 2, QDEV_BLEND_BRIGHT = 3, QDEV_BLEND_DARK = 4 };

enum {
    QDEV_SCENE_AUTO = 0x00,
    QDEV_SCENE_PERSON = 0x10,
    QDEV_SCENE_LANDSCAPE = 0x20,
    QDEV_SCENE_NIGHT = 0x30,
    QDEV_SCENE_TRIPOD_NIGHT = 0x31,
    QDEV_SCENE_MACRO = 0x40,
    QDEV_SCENE_BACKLIGHT = 0x50,
    QDEV_SCENE_BEACH = 0x60,
    QDEV_SCENE_SUNSET = 0x70,
    QDEV_SCENE_SNOW = 0x80,
    QDEV_SCENE_SKY = 0x90,
    QDEV_SCENE_LEAF = 0xA0,
    QDEV_SCENE_MOVING = 0xB0
};

/* ---- Other codes ---- */

enum { QDEV_MULTISHOT_SINGLE = 0, QDEV_MULTISHOT_MULTI_RAW = 1, QDEV_MULTISHOT_PIXEL_SHIFT = 2 };
enum { QDEV_RATING_NONE = -1, QDEV_RATING_MAXIMUM = 5, QDEV_FAVORITES_NONE = -1 };
enum { QDEV_PREVIEW_FAST = 0, QDEV_PREVIEW_FULL = 1 };
enum { QDEV_STATUS_BUSY = 1, QDEV_STATUS_IDLE = 2 };
enum { QDEV_HISTORY_UNDO = 0, QDEV_HISTORY_REDO = 1 };
enum { QDEV_ATTACH_TO_KDW = 0, QDEV_ATTACH_TO_OTHER = 1 };

/* Added to a slot number, or given alone: the camera's current settings are written too. */
enum { QDEV_SLOT_CURRENT_SETTINGS = 0x8000 };

/* The place of the Stockmode among the values of a CustomSettingEntry. */
enum { QDEV_CUSTOM_VALUE_STOCKMODE = 4 };

enum {
    QDEV_BATTERY_NONE = 0,
    QDEV_BATTERY_EMPTY = 1,
    QDEV_BATTERY_10 = 7,
    QDEV_BATTERY_20 = 8,
    QDEV_BATTERY_40 = 9,
    QDEV_BATTERY_60 = 10,
    QDEV_BATTERY_80 = 11,
    QDEV_BATTERY_100 = 12,
    QDEV_BATTERY_CHARGING = 13,
    QDEV_BATTERY_MAINS = 255
};

/* Places among the values of a QDEV_INQUIRY. */
enum {
    QDEV_INQUIRY_BODY_BATTERIES = 0,       /* 1 or 2 */
    QDEV_INQUIRY_CUSTOM_SLOTS = 1,         /* 1: the camera has custom-setting slots */
    QDEV_INQUIRY_DEVELOPMENT = 2,          /* 2: developing is slow, so it waits until it is asked for */
    QDEV_INQUIRY_TIFF_DEPTHS = 3,          /* 2: 16-bit TIFF is offered */
    QDEV_INQUIRY_RESERVED = 4,             /* without meaning */
    QDEV_INQUIRY_NOISE_REDUCTION_TYPE = 5, /* 2: the second kind of noise reduction */
};

/* ---- Records ---- */

typedef struct InitParam {
    char debugFolder[2048];
    char appSupportFolder[2048];
    char version[256];
} InitParam;

/* What QDEV_Inspect finds out about a file. */
typedef struct _QDEV_OBJECT_INFO {
    int64_t pairKey; /* shared by the files of one shot; 0: never pair */
    uint64_t fileSize;
    char fileName[256];
    char filePath[2048];
    char model[128];
    char dateTimeColon[20]; /* YYYY:MM:DD hh:mm:ss */
    char dateTimeSlash[20]; /* YYYY/MM/DD hh:mm:ss */
    int64_t rating;         /* 0 to 5, or QDEV_RATING_NONE */
    int64_t favorites;      /* the camera's favourite mark; negative: none */
    int64_t format;         /* QDEV_FILETYPE_*; 0 for a KDW file */
    int64_t multiShotKind;  /* QDEV_MULTISHOT_* */
    int64_t frameNumber;    /* in a pixel-shift series */
    int64_t frameTotal;
} _QDEV_OBJECT_INFO, InspectInfo;

/* What had to be changed for settings to fit a file: 1 for each such parameter, among the first
 * QDEV_FORCE_CHANGED_CHECKED_COUNT values. */
typedef struct ForceChangedInfo {
    int64_t values[QDEV_CUSTOM_VALUE_COUNT];
} ForceChangedInfo;

/* What a custom-setting slot did not take: non-zero for each such parameter. */
typedef struct CustomForceChangedInfo {
    int64_t values[QDEV_CUSTOM_VALUE_COUNT];
} CustomForceChangedInfo;

/* In pixels, from the top left of the bounding box of the turned picture. */
typedef struct QDEV_CROP_AREA {
    int64_t x;
    int64_t y;
    int64_t width;
    int64_t height;
} QDEV_CROP_AREA;

/* The numbers in these three are unaligned: copy them, never take their address. */
#pragma pack(push, 1)

typedef struct QDEV_INQUIRY {
    char model[256];
    char firmware[256];
    char reserved[1025];
    int64_t values[QDEV_INQUIRY_VALUE_COUNT];
} QDEV_INQUIRY;

typedef struct CustomSettingEntry {
    char name[QDEV_CUSTOM_NAME_SIZE];
    int64_t values[QDEV_CUSTOM_VALUE_COUNT];
} CustomSettingEntry;

typedef struct ImageFileInfoRecord {
    char imageSize[20];
    char model[256];
    char cameraSerial[256];
    char lens[256];
    char lensSerial[256];
    char focalLength[20];
    char software[256];
    int64_t imageQuality;
    int64_t rawRecording;
    int64_t outputDepth;
    int64_t digitalTeleConv;
    int64_t colorSpace;
    int64_t exposureProgram;
    int64_t meteringMode;
    char exposureTime[20];
    char aperture[20];
    int64_t isoSpeed;
    char exposureBias[20];
    int64_t dynamicRange;
    int64_t stockmode;
    int64_t monochromaticWarmCool;
    int64_t monochromaticMagentaGreen;
    int64_t whiteBalance;
    int64_t colorTemperature;
    int64_t shiftRed;
    int64_t shiftBlue;
    int64_t highlightTone;
    int64_t shadowTone;
    int64_t color;
    int64_t sharpness;
    int64_t noiseReduction;
    int64_t clarity;
    int64_t tessaline;
    int64_t varnelEffect;
    int64_t colorVarnelBlue;
    int64_t grainEffect;
    int64_t grainEffectSize;
    int64_t smoothSkinEffect;
    int64_t focusMode;
    int64_t focusPriority;
    int64_t focusAreaX;
    int64_t focusAreaY;
    int64_t shutterType;
    int64_t compositeImage;
    int64_t hdr;
    int64_t multipleExposure;
    int64_t sceneCount;
    int64_t scenes[QDEV_SCENE_COUNT];
    char copyright1[512];
    char copyright2[512];
    char artist[512];
    char comment[512];
} ImageFileInfoRecord;

#pragma pack(pop)

static_assert(sizeof(InitParam) == 4352, "layout");
static_assert(sizeof(InspectInfo) == 2536, "layout");
static_assert(offsetof(InspectInfo, model) == 2320 && offsetof(InspectInfo, rating) == 2488, "layout");
static_assert(sizeof(ForceChangedInfo) == 184 && sizeof(CustomForceChangedInfo) == 184, "layout");
static_assert(sizeof(QDEV_INQUIRY) == 1585 && offsetof(QDEV_INQUIRY, values) == 1537, "layout");
static_assert(sizeof(CustomSettingEntry) == 214, "layout");
static_assert(sizeof(ImageFileInfoRecord) == 3852, "layout");
static_assert(offsetof(ImageFileInfoRecord, isoSpeed) == 1416, "layout");
static_assert(offsetof(ImageFileInfoRecord, focusMode) == 1604, "layout");

/* ---- The library ---- */

QDEV_API QDEV_RESULT QDEV_Init(const InitParam* parameters);
QDEV_API QDEV_RESULT QDEV_Exit(void);

/* ---- Files: none of these needs a camera ---- */

QDEV_API QDEV_RESULT QDEV_Inspect(const char* path, int64_t* supported, int64_t* attached, char* text,
                                  int64_t* value4, int64_t* further1, InspectInfo* info, int64_t* further2,
                                  int64_t* further3);
QDEV_API QDEV_RESULT QDEV_GetImageFileInfo(const char* path, ImageFileInfoRecord* record);

/* Never overwrites: copyName receives the name that the copy was given in the folder. */
QDEV_API QDEV_RESULT QDEV_CopyImage(const char* path, const char* folder, int64_t option, char* copyName);

/* secondPath, which may be null, is deleted too. */
QDEV_API QDEV_RESULT QDEV_DeleteImage(const char* path, const char* secondPath, int64_t option,
                                      int64_t fixed);

/* Moves the file's modification time on by at least a second. */
QDEV_API QDEV_RESULT QDEV_SetRating(const char* path, int64_t firstFlag, int64_t secondFlag, int64_t fixed,
                                    int64_t rating);

/* Turns a JPEG file clockwise by angle degrees and cuts the area out. width and height are those of the
 * picture as displayed, before that turn. outputPath may be the source, which is then replaced. Any other
 * outputPath makes a new file with the source's sidecar: QDEV_ERROR_WRITE, and nothing written, when that
 * name or its sidecar's name is taken. */
QDEV_API QDEV_RESULT QDEV_CropImage(const char* sourcePath, const char* outputPath, int64_t width,
                                    int64_t height, QDEV_CROP_AREA area, double angle);

/* ---- The camera ---- */

QDEV_API QDEV_RESULT QDEV_OpenUSB(void);
QDEV_API QDEV_RESULT QDEV_Inquire(QDEV_INQUIRY* inquiry);

/* Any failure means that the camera is gone. */
QDEV_API QDEV_RESULT QDEV_CheckBatteryInfo(int64_t* body1, int64_t* grip1, int64_t* grip2, int64_t* further1,
                                           int64_t* further2, int64_t* further3, int64_t* body2,
                                           int64_t* further4);

/* Each output is QDEV_STATUS_BUSY or QDEV_STATUS_IDLE. */
QDEV_API QDEV_RESULT QDEV_GetConversionStatus(int64_t* transferring, int64_t* developing);
QDEV_API QDEV_RESULT QDEV_Close(void);

/* ---- The picture that the camera holds ---- */

/* The current settings become the file's shooting conditions. */
QDEV_API QDEV_RESULT QDEV_SendImage(const char* path);
QDEV_API QDEV_RESULT QDEV_GetSentImage(char* path);

/* quality is QDEV_PREVIEW_*. The JPEG lives until it is handed to QDEV_DeletePreviewImage. */
QDEV_API QDEV_RESULT QDEV_PreviewImage(int64_t quality, uint8_t** bytes, int64_t* size);
QDEV_API QDEV_RESULT QDEV_DeletePreviewImage(uint8_t* bytes);

/* Never overwrites: fileName receives the name that the new file was given in the folder. */
QDEV_API QDEV_RESULT QDEV_ConvertImage(const char* folder, char* fileName);

/* ---- The current settings and their history ---- */

/* Drops the settings, their history and the picture that the camera holds. */
QDEV_API QDEV_RESULT QDEV_ClearRAWSettings(void);
QDEV_API QDEV_RESULT QDEV_RenewRAWSettings(void);
QDEV_API QDEV_RESULT QDEV_ReflectShootingCond(void);

/* One snapshot, outside the history. */
QDEV_API QDEV_RESULT QDEV_SaveRAWSettings(void);
QDEV_API QDEV_RESULT QDEV_LoadRAWSettings(void);

/* Push before a change. Undo is possible while position > 0, redo while position < count. */
QDEV_API QDEV_RESULT QDEV_PushHistory(void);
QDEV_API QDEV_RESULT QDEV_RestoreHistory(int64_t direction);
QDEV_API QDEV_RESULT QDEV_GetHistoryNum(int64_t* count, int64_t* position);

/* ---- The development parameters ----
 *
 * QDEV_Get<name>, QDEV_Set<name> and QDEV_Cap<name> read, change and list the values of a parameter.
 * QDEV_Cap<name> fails for a parameter that is not offered with the current settings.
 */

/* Applies X to the name of each parameter that has one value. */
/* clang-format off */
#define QDEV_SINGLE_VALUE_PARAMETERS(X) \
    X(FileType) X(ImageSize) X(ImageQuality) X(ExposureBias) X(DynamicRange) X(WideDRange) X(Stockmode) \
    X(BlackImageTone) X(GrainEffect) X(GrainEffectSize) X(VarnelEffect) X(ColorVarnelBlue) \
    X(SmoothSkinEffect) X(HighlightTone) X(ShadowTone) X(Color) X(Sharpness) X(NoiseReduction) X(Clarity) \
    X(HDR) X(DigitalTeleConv) X(Tessaline) X(ColorSpace) X(Rotation)
/* clang-format on */

#define QDEV_DECLARE_PARAMETER(name)                                                                         \
    QDEV_API QDEV_RESULT QDEV_Get##name(int64_t* value);                                                     \
    QDEV_API QDEV_RESULT QDEV_Set##name(int64_t value);                                                      \
    QDEV_API QDEV_RESULT QDEV_Cap##name(int64_t* count, int64_t* values);
QDEV_SINGLE_VALUE_PARAMETERS(QDEV_DECLARE_PARAMETER)
#undef QDEV_DECLARE_PARAMETER

QDEV_API QDEV_RESULT QDEV_GetMonochromaticColor(int64_t* warmCool, int64_t* magentaGreen);
QDEV_API QDEV_RESULT QDEV_SetMonochromaticColor(int64_t warmCool, int64_t magentaGreen);
QDEV_API QDEV_RESULT QDEV_CapMonochromaticColor(int64_t* warmCoolCount, int64_t* warmCoolValues,
                                                int64_t* magentaGreenCount, int64_t* magentaGreenValues);

QDEV_API QDEV_RESULT QDEV_GetWhiteBalance(int64_t* mode, int64_t* temperature, int64_t* shiftRed,
                                          int64_t* shiftBlue);
QDEV_API QDEV_RESULT QDEV_SetWhiteBalance(int64_t mode, int64_t temperature, int64_t shiftRed,
                                          int64_t shiftBlue);

/* The temperatures are a range when the step is above 0, and a list when it is 0. */
QDEV_API QDEV_RESULT QDEV_CapWhiteBalance(int64_t* modeCount, int64_t* modes, int64_t* temperatureStep,
                                          int64_t* temperatureCount, int64_t* temperatures,
                                          int64_t* temperatureMinimum, int64_t* temperatureMaximum,
                                          int64_t* shiftRedMinimum, int64_t* shiftRedMaximum,
                                          int64_t* shiftBlueMinimum, int64_t* shiftBlueMaximum);

/* ---- Settings attached to a file, and the clipboard ---- */

/* kind is QDEV_ATTACH_TO_*. The file keeps its size and its modification time. */
QDEV_API QDEV_RESULT QDEV_AttachProfile(int64_t kind, const char* path);
QDEV_API QDEV_RESULT QDEV_LoadAttachedProfile(const char* path);
QDEV_API QDEV_RESULT QDEV_DeleteAttachedProfile(const char* path);
QDEV_API QDEV_RESULT QDEV_CopyAttachedProfile(const char* path);
QDEV_API QDEV_RESULT QDEV_PasteAttachedProfile(const char* path, ForceChangedInfo* changed);
QDEV_API QDEV_RESULT QDEV_ClearCopiedProfile(void);
QDEV_API QDEV_RESULT QDEV_CheckCopiedProfile(int64_t* copied);

/* ---- Profiles registered under a name in a folder ---- */

QDEV_API QDEV_RESULT QDEV_RegisterProfile(const char* folder, const char* name);
QDEV_API QDEV_RESULT QDEV_RenameRegisteredProfile(const char* folder, const char* name, const char* newName);
QDEV_API QDEV_RESULT QDEV_DeleteRegisteredProfile(const char* folder, const char* name, int64_t option);

/* names has QDEV_PROFILE_NAME_SIZE bytes for each name. */
QDEV_API QDEV_RESULT QDEV_EnumRegisteredProfile(const char* folder, int64_t* count, char* names);
QDEV_API QDEV_RESULT QDEV_LoadRegisteredProfile(const char* folder, const char* name,
                                                ForceChangedInfo* changed);
QDEV_API QDEV_RESULT QDEV_ApplyRegisteredProfile(const char* folder, const char* name, const char* path,
                                                 ForceChangedInfo* changed);

/* ---- The camera's custom-setting slots, numbered from 1 ---- */

QDEV_API QDEV_RESULT QDEV_EnumCustomSettings(int64_t* count, CustomSettingEntry* entries);
QDEV_API QDEV_RESULT QDEV_SetCustomName(int64_t slot, const char* name);
QDEV_API QDEV_RESULT QDEV_SetCustomSettingsByAttachedProfile(const char* path, int64_t slot,
                                                             const char* slotName,
                                                             CustomForceChangedInfo* changed);
QDEV_API QDEV_RESULT QDEV_SetCustomSettingsByRegisteredProfile(const char* folder, const char* name,
                                                               int64_t slot, const char* slotName,
                                                               CustomForceChangedInfo* changed);
QDEV_API QDEV_RESULT QDEV_RegisterProfileByCustomSettings(const char* folder, const char* name, int64_t slot,
                                                          CustomForceChangedInfo* changed);
QDEV_API QDEV_RESULT QDEV_LoadCustomSettings(int64_t slot, ForceChangedInfo* changed);
QDEV_API QDEV_RESULT QDEV_ApplyCustomSettings(int64_t slot, const char* path, ForceChangedInfo* changed);

#ifdef __cplusplus
}
#endif
