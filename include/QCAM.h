/* Camlink commands cameras over PTP.
 *
 * - The order of calls is QCAM_Init, QCAM_Detect, QCAM_Open, any calls with the handle, QCAM_Close,
 * QCAM_Exit. Initialise, detect, open, close and exit from one thread at a time. Other calls may come from
 * any thread: those on one camera run one after the other, those on different cameras side by side.
 * - A call returns QCAM_COMPLETE or QCAM_ERROR. QCAM_GetErrorNumber tells why the last failure happened; a
 *   success leaves that record alone. Every call can fail with QCAM_ERRCODE_SEQUENCE (wrong moment),
 *   _PARAM (a null pointer, a value out of range), _INVALID_CAMERA and the errors of the link and the camera.
 * - Texts are NUL-terminated bytes. A text output needs QCAM_TEXT_SIZE bytes unless it says otherwise.
 * - A list is asked for twice: a null list gives the count; with a list, the count says how much room there
 *   is and receives the number of entries written.
 * - Values without a stated unit are the camera's own; the QCAM_Cap... calls list the ones it takes.
 */
#pragma once

#include <assert.h>
#include <stddef.h>
#include <stdint.h>

#define QCAM_EXPORT __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

typedef void* QCAM_HANDLE;

enum { QCAM_COMPLETE = 0, QCAM_ERROR = -1 };
enum { QCAM_TEXT_SIZE = 256, QCAM_VERSION_SIZE = 64 };

/* ---- Error codes ---- */

enum {
    QCAM_ERRCODE_NOERR = 0,
    /* Before QCAM_Init, with no free instance to open on, or after QCAM_Detect_Logo found a camera. */
    QCAM_ERRCODE_REFUSED = 1,
    QCAM_ERRCODE_SEQUENCE = 0x1001,
    QCAM_ERRCODE_PARAM = 0x1002,
    QCAM_ERRCODE_INVALID_CAMERA = 0x1003,
    QCAM_ERRCODE_LOADLIB = 0x1004,
    QCAM_ERRCODE_UNSUPPORTED = 0x1005,
    QCAM_ERRCODE_BUSY = 0x1006,
    QCAM_ERRCODE_AF_TIMEOUT = 0x1007,
    QCAM_ERRCODE_SHOOT_ERROR = 0x1008,
    QCAM_ERRCODE_FRAME_FULL = 0x1009,
    QCAM_ERRCODE_STANDBY = 0x1010,
    QCAM_ERRCODE_NO_DRIVER = 0x1011,
    QCAM_ERRCODE_NO_MODEL_MODULE = 0x1012,
    QCAM_ERRCODE_API_NOT_FOUND = 0x1013,
    QCAM_ERRCODE_API_MISMATCH = 0x1014,
    QCAM_ERRCODE_CANNOT_SHOOT = 0x1015,
    QCAM_ERRCODE_VENDOR_A001 = 0x1016,
    QCAM_ERRCODE_VENDOR_A002 = 0x1017,
    QCAM_ERRCODE_COMMUNICATION = 0x2001,
    QCAM_ERRCODE_TIMEOUT = 0x2002,
    QCAM_ERRCODE_COMBINATION = 0x2003,
    QCAM_ERRCODE_WRITE_ERROR = 0x2004,
    QCAM_ERRCODE_CARD_FULL = 0x2005,
    QCAM_ERRCODE_HARDWARE = 0x3001,
    QCAM_ERRCODE_INTERNAL = 0x9001,
    QCAM_ERRCODE_NO_RESOURCE = 0x9002,
    QCAM_ERRCODE_UNKNOWN = 0x9100
};

/* ---- API codes: they name a call in error records, change lists and lists of supported calls ---- */

enum {
    QCAM_API_Init = 0x1001,
    QCAM_API_Exit = 0x1002,
    QCAM_API_Detect = 0x1010,
    QCAM_API_Detect_Logo = 0x1011,
    QCAM_API_Open = 0x1021,
    QCAM_API_Close = 0x1022,
    QCAM_API_PowerOFF = 0x1023,
    QCAM_API_OpenEx = 0x1024,
    QCAM_API_GetVersionString = 0x1032,
    QCAM_API_GetErrorDetails = 0x1033,
    QCAM_API_GetDeviceInfo = 0x1041,
    QCAM_API_WriteDeviceName = 0x1042,
    QCAM_API_GetFirmwareVersion = 0x1043,
    QCAM_API_GetLensInfo = 0x1044,
    QCAM_API_GetLensVersion = 0x1045,
    QCAM_API_CheckBatteryInfo = 0x1046,
    QCAM_API_GetDeviceInfoEx = 0x1047,
    QCAM_API_CapPriorityMode = 0x1101,
    QCAM_API_SetPriorityMode = 0x1102,
    QCAM_API_GetPriorityMode = 0x1103,
    QCAM_API_CapRelease = 0x1111,
    QCAM_API_Release = 0x1112,
    QCAM_API_GetReleaseStatus = 0x1113,
    QCAM_API_GetRecordingStatus = 0x1114,
    QCAM_API_CapReleaseEx = 0x1115,
    QCAM_API_ReleaseEx = 0x1116,
    QCAM_API_CapReleaseStatus = 0x1118,
    QCAM_API_CapRecordingStatus = 0x1119,
    QCAM_API_GetBufferCapacity = 0x1200,
    QCAM_API_ReadImageInfo = 0x1201,
    QCAM_API_ReadPreview = 0x1202,
    QCAM_API_ReadImage = 0x1203,
    QCAM_API_DeleteImage = 0x1204,
    QCAM_API_CapAEMode = 0x1301,
    QCAM_API_SetAEMode = 0x1302,
    QCAM_API_GetAEMode = 0x1303,
    QCAM_API_CapShutterSpeed = 0x1304,
    QCAM_API_SetShutterSpeed = 0x1305,
    QCAM_API_GetShutterSpeed = 0x1306,
    QCAM_API_CapExposureBias = 0x1307,
    QCAM_API_SetExposureBias = 0x1308,
    QCAM_API_GetExposureBias = 0x1309,
    QCAM_API_CapSensitivity = 0x1311,
    QCAM_API_SetSensitivity = 0x1312,
    QCAM_API_GetSensitivity = 0x1313,
    QCAM_API_CapDynamicRange = 0x1314,
    QCAM_API_SetDynamicRange = 0x1315,
    QCAM_API_GetDynamicRange = 0x1316,
    QCAM_API_CapMeteringMode = 0x1317,
    QCAM_API_SetMeteringMode = 0x1318,
    QCAM_API_GetMeteringMode = 0x1319,
    QCAM_API_CapLensZoomPos = 0x1321,
    QCAM_API_SetLensZoomPos = 0x1322,
    QCAM_API_GetLensZoomPos = 0x1323,
    QCAM_API_CapAperture = 0x1324,
    QCAM_API_SetAperture = 0x1325,
    QCAM_API_GetAperture = 0x1326,
    QCAM_API_CapWBMode = 0x1331,
    QCAM_API_SetWBMode = 0x1332,
    QCAM_API_GetWBMode = 0x1333,
    QCAM_API_CapWBColorTemp = 0x1334,
    QCAM_API_SetWBColorTemp = 0x1335,
    QCAM_API_GetWBColorTemp = 0x1336,
    QCAM_API_CapMovieShutterSpeed = 0x1340,
    QCAM_API_SetMovieShutterSpeed = 0x1341,
    QCAM_API_GetMovieShutterSpeed = 0x1342,
    QCAM_API_CapMovieExposureBias = 0x1343,
    QCAM_API_SetMovieExposureBias = 0x1344,
    QCAM_API_GetMovieExposureBias = 0x1345,
    QCAM_API_CapMovieSensitivity = 0x1346,
    QCAM_API_SetMovieSensitivity = 0x1347,
    QCAM_API_GetMovieSensitivity = 0x1348,
    QCAM_API_CapMovieAperture = 0x1349,
    QCAM_API_SetMovieAperture = 0x134A,
    QCAM_API_GetMovieAperture = 0x134B,
    QCAM_API_CapMediaRecord = 0x1351,
    QCAM_API_SetMediaRecord = 0x1352,
    QCAM_API_GetMediaRecord = 0x1353,
    QCAM_API_CapForceMode = 0x1371,
    QCAM_API_SetForceMode = 0x1372,
    QCAM_API_SetBackupSettings = 0x1375,
    QCAM_API_GetBackupSettings = 0x1376,
    QCAM_API_SetDriveMode = 0x1377,
    QCAM_API_GetDriveMode = 0x1378,
    QCAM_API_CapDriveMode = 0x1379,
    QCAM_API_CapMode = 0x137A,
    QCAM_API_SetMode = 0x137B,
    QCAM_API_GetMode = 0x137C,
    QCAM_API_SendRAWFromPC = 0x1381,
    QCAM_API_SetRAWSettings = 0x1382,
    QCAM_API_GetRAWSettings = 0x1383,
    QCAM_API_ConvertRAWImage = 0x1384,
    QCAM_API_GetIOPCode = 0x1385,
    QCAM_API_GetTetherRAWConditionCode = 0x1386,
    QCAM_API_GetTetherRawCompatibilityCode = 0x1387,
    QCAM_API_SetCustomSettingParameter = 0x1388,
    QCAM_API_GetCustomSettingParameter = 0x1389,
    QCAM_API_CapProp = 0x1401,
    QCAM_API_SetProp = 0x1402,
    QCAM_API_GetProp = 0x1403,
    QCAM_API_GetSerialNo = 0x1501,
    QCAM_API_GetChangedProperty = 0x1502,
    QCAM_API_GetFirmwareFileVersion = 0x1503,
    QCAM_API_ClearAllImage = 0x1506,
    QCAM_API_GetModelDependentAPIInfo = 0x1507,
    QCAM_API_GetPropertyCaps = 0x1511,
    QCAM_API_SetPropertyValue = 0x1512,
    QCAM_API_GetPropertyValue = 0x1513,
    QCAM_API_FirmwareVersionUp = 0x4105,
    QCAM_API_LensVersionUp = 0x4106,
};

/* ---- Events ----
 *
 * Nothing watches an idle camera, so an ordinary shot raises no event: ask with QCAM_ReadImageInfo. Events
 * arise in QCAM_SetDynamicRange, a custom white balance, a deletion, and any call that finds the camera gone.
 * The callback runs on the thread of that call, just before it returns and with no lock held, so it may call
 * Camlink. The callback is forgotten for good by the first QCAM_ReadImage, QCAM_DeleteImage,
 * QCAM_SendRAWFromPC, firmware update or custom white balance.
 */

enum {
    QCAM_EVENT_NEW_IMAGE = 1,
    QCAM_EVENT_PROPERTY_CHANGED = 2,
    QCAM_EVENT_NEW_LIVE_IMAGE = 3,
    /* Camlink closes the handle itself once a call finds the camera gone. If the link only broke or timed
     * out, calls fail with _COMMUNICATION or _TIMEOUT and closing is left to the host. */
    QCAM_EVENT_CAMERA_LOST = 7
};

typedef long (*QCAM_CALLBACK)(QCAM_HANDLE hCamera, long lEvent, unsigned long dwUserParam);

/* ---- Other constants ---- */

enum { QCAM_IF_USB = 0x01, QCAM_IF_NETWORK = 0x10, QCAM_IF_NETWORK_ADDRESS = 0x20 };

/* The data types and forms of ISO 15740. */
enum {
    QCAM_TYPE_INT8 = 1,
    QCAM_TYPE_UINT8 = 2,
    QCAM_TYPE_INT16 = 3,
    QCAM_TYPE_UINT16 = 4,
    QCAM_TYPE_INT32 = 5,
    QCAM_TYPE_UINT32 = 6,
    QCAM_TYPE_STRING = 0xFFFF
};
enum { QCAM_FORM_NONE = 0, QCAM_FORM_RANGE = 1, QCAM_FORM_ENUMERATION = 2 };

/* A release mode is a press joined with a way to let go, or either alone. */
enum {
    QCAM_RELEASE_SHOOT = 0x0100,
    QCAM_RELEASE_S1 = 0x0200,
    QCAM_RELEASE_S2 = 0x0300,
    QCAM_RELEASE_S1_BULB = 0x0400,
    QCAM_RELEASE_BULB = 0x0500,
    QCAM_RELEASE_CUSTOM_WB = 0x8000,
    QCAM_RELEASE_FOCUS = 0x9300,
    QCAM_RELEASE_ONE_PUSH_AF = 0xA000,
    QCAM_RELEASE_S1_OFF = 0x0004,
    QCAM_RELEASE_BULB_OFF = 0x0008,
    QCAM_RELEASE_BULB_S1_OFF = 0x000C
};
enum {
    QCAM_RELEASE_EX_S1 = 0x10000,
    QCAM_RELEASE_EX_S2 = 0x20000,
    QCAM_RELEASE_EX_SHOOT = 0x30000,
    QCAM_RELEASE_EX_CUSTOM_WB = 0x80000,
    QCAM_RELEASE_EX_ONE_PUSH_AF = 0x1000000,
    QCAM_RELEASE_EX_FOCUS = 0x8000000,
    QCAM_RELEASE_EX_S1_OFF = 1,
    QCAM_RELEASE_EX_S2_OFF = 2,
    QCAM_RELEASE_EX_BULB_OFF = 3
};
enum { QCAM_AF_FAILED = 0, QCAM_AF_SUCCESS = 1, QCAM_AF_UNCHECKED = 2, QCAM_AF_NO_MOVEMENT = 4 };

/* The low byte of QCAM_IMAGEINFORMATION.lFormat. */
enum {
    QCAM_IMAGE_RAW = 1,
    QCAM_IMAGE_LIVE = 4,
    QCAM_IMAGE_NONE = 5,
    QCAM_IMAGE_OTHER = 7,
    QCAM_IMAGE_TIFF = 9
};

enum { QCAM_SHUTTER_BULB = -1 };
enum { QCAM_RAWSETTINGS_VERSION = 0x10000 };
enum { QCAM_CUSTOM_SLOT_COUNT = 7, QCAM_CUSTOM_APPLY_TO_CURRENT = 0x8000 };
enum { QCAM_CHANGEDPROPERTY_MAX = 200 };

/* ---- Records ---- */

typedef struct QCAM_IMAGEINFORMATION {
    char strInternalName[32]; /* a name of 32 characters has no terminator */
    long lFormat;             /* QCAM_IMAGE_..., with bits 8 to 15 of the object's association type */
    long lDataSize;           /* bytes */
    long lImagePixHeight;
    long lImagePixWidth;
    long lImageBitDepth;
    long lPreviewSize; /* bytes */
    long hImage;
} QCAM_IMAGEINFORMATION;

typedef struct QCAM_RAWSETTINGS {
    long lStructVer; /* QCAM_RAWSETTINGS_VERSION */
    char IOPCode[QCAM_TEXT_SIZE];
    long ShootCond;
    long File;
    long Size;
    long Quality;
    long Exposure; /* in thirds of a step, -150 to 150 */
    long DRange;
    long WDRange;
    long Stockmode;
    long BlackImageTone;
    long MonochromaticColor_RG;
    long Grain;
    long ColorVarnl;
    long ColorVarnelBlue;
    long SmoothSkinEffect;
    long WBShootCond;
    long WB;
    long WBShift_R;
    long WBShift_B;
    long WBColorTemp;
    long HighLight;
    long Shadow;
    long ColorMode;
    long Sharpness;
    long Noise;
    long Clarity;
    long TSXMode;
    long ColorSpace;
    long DigitalTeleConv;
} QCAM_RAWSETTINGS;

typedef struct QCAM_CUSTOMSETTINGPARAM {
    long ImageSize;
    long ImageQuality;
    long DynamicRange;
    long WideDynamicRange;
    long Stockmode;
    long BlackImageTone;
    long lMonochromaticColor_RG;
    long GrainEffect;
    long ColorVarnelEffect;
    long ColorVarnelBlue;
    long SmoothSkinEffect;
    long WhiteBalance;
    long WBShift_R;
    long WBShift_B;
    long WBColorTemp;
    long HighLightTone;
    long ShadowTone;
    long ColorMode;
    long Sharpness;
    long NoiseReduction;
    long Clarity;
    long TSXMode;
    long ColorSpace;
} QCAM_CUSTOMSETTINGPARAM;

/* For each value, 0 or the number of the internal error that its transfer met. */
typedef struct QCAM_CUSTOMSETTINGRESULT {
    QCAM_CUSTOMSETTINGPARAM slot;
    QCAM_CUSTOMSETTINGPARAM current; /* a read does not touch it */
} QCAM_CUSTOMSETTINGRESULT;

#pragma pack(push, 1)

typedef struct QCAM_DEVICEINFORMATION {
    char strVendor[QCAM_TEXT_SIZE];
    char strManufacturer[QCAM_TEXT_SIZE];
    char strProduct[QCAM_TEXT_SIZE];
    char strFirmware[QCAM_TEXT_SIZE];
    char strAddress[QCAM_TEXT_SIZE]; /* dotted IPv4, empty over USB */
    char strSerialNo[QCAM_TEXT_SIZE];
    char strConnection[QCAM_TEXT_SIZE]; /* "USB", "ETHER" or "IP" */
    char reserved;
    char strDeviceName[64];
} QCAM_DEVICEINFORMATION;

typedef struct QCAM_LENSINFORMATION {
    char strModel[20];
    char strProductName[100];
    char strSerialNo[20];
    long lCapability1; /* device property 0xD38A */
    long lCapability2; /* device property 0xD38B */
    long reserved;
} QCAM_LENSINFORMATION;

/* A changed value, named by the API code of the call that reads it. */
typedef struct QCAM_PROPERTY {
    long lAPICode;
    long lValue[10]; /* that call's outputs, in order */
} QCAM_PROPERTY;

typedef struct QCAM_CHANGEDPROPERTY {
    uint16_t count;
    QCAM_PROPERTY property[QCAM_CHANGEDPROPERTY_MAX];
} QCAM_CHANGEDPROPERTY;

#pragma pack(pop)

static_assert(sizeof(QCAM_IMAGEINFORMATION) == 88, "layout");
static_assert(sizeof(QCAM_RAWSETTINGS) == 488, "layout");
static_assert(sizeof(QCAM_CUSTOMSETTINGRESULT) == 368, "layout");
static_assert(sizeof(QCAM_DEVICEINFORMATION) == 1857, "layout");
static_assert(sizeof(QCAM_LENSINFORMATION) == 164, "layout");
static_assert(sizeof(QCAM_CHANGEDPROPERTY) == 17602, "layout");

/* ---- The library ---- */

/* pLibraryPath is the path of the Camlink library. The transports, the model modules and QCAM.DAT are looked
 * for in its folder, or with null in the program's. As many cameras can be open at once as are on USB now, at
 * least one and at most four. Returns QCAM_ERRCODE_NO_RESOURCE when memory runs out. */
QCAM_EXPORT long QCAM_Init(const void* pLibraryPath);
/* Fails while a camera is open, and closes it and exits all the same. */
QCAM_EXPORT long QCAM_Exit(void);
/* Needs QCAM_VERSION_SIZE bytes, and the path that was given to QCAM_Init. */
QCAM_EXPORT long QCAM_GetVersionString(char* pVersionString);
/* The camera's last failure, or else the last one without a camera: with a null handle, or one that is
 * closed. A lost camera's last failure stays with its handle after Camlink has closed it, until a call with
 * that handle fails again or 16 more cameras are lost; it never takes the place of the last failure without a
 * camera. One of the outputs may be null. */
QCAM_EXPORT long QCAM_GetErrorNumber(QCAM_HANDLE hCamera, long* pAPICode, long* pERRCode);
/* The camera's own detail on its last refusal. */
QCAM_EXPORT long QCAM_GetErrorDetails(QCAM_HANDLE hCamera, long* plERRCode);
/* What Camlink could not load since the last QCAM_Init, one line for each file: what it is for, its path and
 * why, such as "USB transport /opt/cam/lib/ZEBPTP.dylib: it is not there". A transport that is missing or was
 * refused is listed at QCAM_Init, which fails only when neither loads; a model module that is there but
 * cannot be used is listed when a camera that needs it is opened. Empty when everything loaded. lTextSize is
 * the room in bytes, at least 1: a text that does not fit is cut short at a line's end, or within its first
 * line when that alone is too long. Works before QCAM_Init and after a failed one too. */
QCAM_EXPORT long QCAM_GetLoadFailures(char* pText, long lTextSize);
/* Milliseconds, for the commands of the camera that is opened next. Property calls keep 15 seconds. */
QCAM_EXPORT long QCAM_SetCmdTimeout(long nTimeout);
/* Has no effect. */
QCAM_EXPORT long QCAM_SetShootingTimeout(long nTimeout);

/* ---- Finding, opening and closing cameras ---- */

/* lInterface is a set of QCAM_IF_...; pInterface is the address for QCAM_IF_NETWORK_ADDRESS. A model name in
 * pDeviceName keeps only such cameras. */
QCAM_EXPORT long QCAM_Detect(long lInterface, const char* pInterface, const char* pDeviceName, long* pCount);
/* Network discovery. Once it has found a camera, only QCAM_Init, QCAM_Exit and this call are served. */
QCAM_EXPORT long QCAM_Detect_Logo(char* CameraName, char* IPAddress, uint32_t TimeOut, int32_t* pCount);
/* One of the outputs may be null. A network camera has no serial number here. */
QCAM_EXPORT long QCAM_GetSerialNo(long devIndex, char* pSerialNo, char* pModelName);
QCAM_EXPORT long QCAM_Open(long devIndex, QCAM_HANDLE* phCamera, QCAM_CALLBACK callback,
                           unsigned long dwUserParam);
/* pDevice is "ENUM:<index>" or "IPV4:<address>". pOption, if given, receives the model module's name. */
QCAM_EXPORT long QCAM_OpenEx(const char* pDevice, QCAM_HANDLE* phCamera, long* plCameraMode, char* pOption);
QCAM_EXPORT long QCAM_Close(QCAM_HANDLE hCamera);
/* Success closes the handle. */
QCAM_EXPORT long QCAM_PowerOFF(QCAM_HANDLE hCamera);

/* ---- Information and firmware ---- */

QCAM_EXPORT long QCAM_GetDeviceInfo(QCAM_HANDLE hCamera, QCAM_DEVICEINFORMATION* pDevInfo);
/* Also lists the API codes that the camera supports. A count of 0 or less promises room for all (346). */
QCAM_EXPORT long QCAM_GetDeviceInfoEx(QCAM_HANDLE hCamera, QCAM_DEVICEINFORMATION* pDevInfo,
                                      long* plNumAPICode, long* plAPICode);
/* At most 16 characters; null clears the name. */
QCAM_EXPORT long QCAM_WriteDeviceName(QCAM_HANDLE hCamera, const char* deviceName);
QCAM_EXPORT long QCAM_GetFirmwareVersion(QCAM_HANDLE hCamera, char* pVersion);
QCAM_EXPORT long QCAM_GetLensVersion(QCAM_HANDLE hCamera, char* pVersion);
QCAM_EXPORT long QCAM_GetLensInfo(QCAM_HANDLE hCamera, QCAM_LENSINFORMATION* pLensInfo);
/* All eight outputs are needed; a failure sets them to 0. */
QCAM_EXPORT long QCAM_CheckBatteryInfo(QCAM_HANDLE hCamera, long* pBodyBatteryInfo, long* pGripBatteryInfo,
                                       long* pGripBattery2Info, long* pBodyBatteryRatio,
                                       long* pGripBatteryRatio, long* pGripBattery2Ratio,
                                       long* pBodyBattery2Info, long* pBodyBattery2Ratio);
/* Needs 6 bytes, and no camera. */
QCAM_EXPORT long QCAM_GetFirmwareFileVersion(const char* pFilePath, char* pFirmwareVersion);
/* These wait up to ten minutes for the update. Success switches the camera off and closes the handle. */
QCAM_EXPORT long QCAM_FirmwareVersionUp(QCAM_HANDLE hCamera, const void* pUpdateData, uint32_t dataSize);
QCAM_EXPORT long QCAM_LensVersionUp(QCAM_HANDLE hCamera, const void* pUpdateData, uint32_t dataSize);

/* ---- Shooting ---- */

QCAM_EXPORT long QCAM_CapRelease(QCAM_HANDLE hCamera, long* plNumReleaseMode, long* plReleaseMode);
QCAM_EXPORT long QCAM_CapReleaseEx(QCAM_HANDLE hCamera, long* plNumReleaseMode, long* plReleaseMode);
/* pShotOpt becomes 1 if a picture was taken; after a failed focus the call succeeds without one. pAfStatus
 * receives QCAM_AF_..., or the camera's verdict on a custom white balance. Own errors: _UNSUPPORTED (mode),
 * _AF_TIMEOUT, _SHOOT_ERROR, _COMBINATION (the white balance is not a custom one). */
QCAM_EXPORT long QCAM_Release(QCAM_HANDLE hCamera, long lReleaseMode, long* pShotOpt, long* pAfStatus);
QCAM_EXPORT long QCAM_ReleaseEx(QCAM_HANDLE hCamera, long lReleaseMode, long* pShotOpt, long* pStatus);
/* The status bits that can occur. The list, if given, needs room for 16; the count is only written. */
QCAM_EXPORT long QCAM_CapReleaseStatus(QCAM_HANDLE hCamera, long* plNum, long* plReleaseStatus);
QCAM_EXPORT long QCAM_GetReleaseStatus(QCAM_HANDLE hCamera, long* plReleaseStatus);
QCAM_EXPORT long QCAM_CapRecordingStatus(QCAM_HANDLE hCamera, long* plNum, long* plStatus);
QCAM_EXPORT long QCAM_GetRecordingStatus(QCAM_HANDLE hCamera, long* plStatus);

/* ---- Fetching pictures, always the oldest ----
 * Camlink learns of new pictures only when QCAM_ReadImageInfo (with none known yet) or QCAM_GetBufferCapacity
 * asks the camera. Until then the others find no picture, even right after a shot. */

/* The pictures that wait, and those plus the room left. */
QCAM_EXPORT long QCAM_GetBufferCapacity(QCAM_HANDLE hCamera, long* pShootFrameNum, long* pTotalFrameNum);
/* Succeeds with QCAM_IMAGE_NONE when no picture waits. */
QCAM_EXPORT long QCAM_ReadImageInfo(QCAM_HANDLE hCamera, QCAM_IMAGEINFORMATION* pImageInfo);
/* lDataSize is the room in bytes; less than the information says gives _PARAM. */
QCAM_EXPORT long QCAM_ReadPreview(QCAM_HANDLE hCamera, void* pData, long lDataSize);
/* As above. Success deletes the picture on the camera: pData is then the only copy. */
QCAM_EXPORT long QCAM_ReadImage(QCAM_HANDLE hCamera, void* pData, long lDataSize);
/* Fails with _SEQUENCE when no picture is known: ask with QCAM_ReadImageInfo first. */
QCAM_EXPORT long QCAM_DeleteImage(QCAM_HANDLE hCamera);
QCAM_EXPORT long QCAM_ClearAllImage(QCAM_HANDLE hCamera);

/* ---- Developing a RAW file: send, set, convert, then fetch the result like a shot ---- */

QCAM_EXPORT long QCAM_SendRAWFromPC(QCAM_HANDLE hCamera, const void* pImageBuff, uint32_t ulBuffSize);
QCAM_EXPORT long QCAM_SetRAWSettings(QCAM_HANDLE hCamera, const QCAM_RAWSETTINGS* pRAWSettings);
QCAM_EXPORT long QCAM_GetRAWSettings(QCAM_HANDLE hCamera, QCAM_RAWSETTINGS* pRAWSettings);
QCAM_EXPORT long QCAM_ConvertRAWImage(QCAM_HANDLE hCamera, long lQuality);
/* Three texts that say what the camera's development understands. */
QCAM_EXPORT long QCAM_GetIOPCode(QCAM_HANDLE hCamera, char* pIOPCode);
QCAM_EXPORT long QCAM_GetTetherRAWConditionCode(QCAM_HANDLE hCamera, char* pTetherRAWConditionCode);
QCAM_EXPORT long QCAM_GetTetherRawCompatibilityCode(QCAM_HANDLE hCamera, char* pTetherRawCompatibilityCode);

/* ---- Custom-setting slots and backup ---- */

/* lCustomSetting is a slot from 1 to 7, QCAM_CUSTOM_APPLY_TO_CURRENT, or both. A value that the camera
 * refuses does not fail the call: look at pResult. */
QCAM_EXPORT long QCAM_SetCustomSettingParameter(QCAM_HANDLE hCamera, long lCustomSetting,
                                                const char* pCustomname,
                                                const QCAM_CUSTOMSETTINGPARAM* pCustomSettingParameter,
                                                QCAM_CUSTOMSETTINGRESULT* pResult);
QCAM_EXPORT long QCAM_GetCustomSettingParameter(QCAM_HANDLE hCamera, long lCustomSetting, char* pCustomname,
                                                QCAM_CUSTOMSETTINGPARAM* pCustomSettingParameter,
                                                QCAM_CUSTOMSETTINGRESULT* pResult);
QCAM_EXPORT long QCAM_SetBackupSettings(QCAM_HANDLE hCamera, long lSize, const void* pBackup);
/* plSize receives the backup's size in bytes. With a buffer it states the room there, and too little gives
 * _PARAM; 0 or less promises enough. */
QCAM_EXPORT long QCAM_GetBackupSettings(QCAM_HANDLE hCamera, long* plSize, void* pBackup);

/* ---- Shooting properties: list the values, set one, get the current one ---- */

/* Whether the camera or the host has the say. */
QCAM_EXPORT long QCAM_CapPriorityMode(QCAM_HANDLE hCamera, long* plCount, long* plList);
QCAM_EXPORT long QCAM_SetPriorityMode(QCAM_HANDLE hCamera, long lValue);
QCAM_EXPORT long QCAM_GetPriorityMode(QCAM_HANDLE hCamera, long* plValue);

/* The exposure program. */
QCAM_EXPORT long QCAM_CapAEMode(QCAM_HANDLE hCamera, long* plCount, long* plList);
QCAM_EXPORT long QCAM_SetAEMode(QCAM_HANDLE hCamera, long lValue);
QCAM_EXPORT long QCAM_GetAEMode(QCAM_HANDLE hCamera, long* plValue);

/* In thirds of a step, -150 to 150. */
QCAM_EXPORT long QCAM_CapExposureBias(QCAM_HANDLE hCamera, long* plCount, long* plList);
QCAM_EXPORT long QCAM_SetExposureBias(QCAM_HANDLE hCamera, long lValue);
QCAM_EXPORT long QCAM_GetExposureBias(QCAM_HANDLE hCamera, long* plValue);

/* In thirds of a step, -150 to 150. */
QCAM_EXPORT long QCAM_CapMovieExposureBias(QCAM_HANDLE hCamera, long* plCount, long* plList);
QCAM_EXPORT long QCAM_SetMovieExposureBias(QCAM_HANDLE hCamera, long lValue);
QCAM_EXPORT long QCAM_GetMovieExposureBias(QCAM_HANDLE hCamera, long* plValue);

/* ISO. A range is listed step by step. */
QCAM_EXPORT long QCAM_CapSensitivity(QCAM_HANDLE hCamera, long* plCount, long* plList);
QCAM_EXPORT long QCAM_SetSensitivity(QCAM_HANDLE hCamera, long lValue);
QCAM_EXPORT long QCAM_GetSensitivity(QCAM_HANDLE hCamera, long* plValue);

/* ISO. A range is listed as its minimum and maximum. */
QCAM_EXPORT long QCAM_CapMovieSensitivity(QCAM_HANDLE hCamera, long* plCount, long* plList);
QCAM_EXPORT long QCAM_SetMovieSensitivity(QCAM_HANDLE hCamera, long lValue);
QCAM_EXPORT long QCAM_GetMovieSensitivity(QCAM_HANDLE hCamera, long* plValue);

/* A range is listed step by step. Setting it asks the camera what else changed, and may raise events. */
QCAM_EXPORT long QCAM_CapDynamicRange(QCAM_HANDLE hCamera, long* plCount, long* plList);
QCAM_EXPORT long QCAM_SetDynamicRange(QCAM_HANDLE hCamera, long lValue);
QCAM_EXPORT long QCAM_GetDynamicRange(QCAM_HANDLE hCamera, long* plValue);

/* How light is metered. */
QCAM_EXPORT long QCAM_CapMeteringMode(QCAM_HANDLE hCamera, long* plCount, long* plList);
QCAM_EXPORT long QCAM_SetMeteringMode(QCAM_HANDLE hCamera, long lValue);
QCAM_EXPORT long QCAM_GetMeteringMode(QCAM_HANDLE hCamera, long* plValue);

/* The mode of the camera. */
QCAM_EXPORT long QCAM_CapMode(QCAM_HANDLE hCamera, long* plCount, long* plList);
QCAM_EXPORT long QCAM_SetMode(QCAM_HANDLE hCamera, long lValue);
QCAM_EXPORT long QCAM_GetMode(QCAM_HANDLE hCamera, long* plValue);

/* The white balance. 0x8008 to 0x800C are the custom ones. */
QCAM_EXPORT long QCAM_CapWBMode(QCAM_HANDLE hCamera, long* plCount, long* plList);
QCAM_EXPORT long QCAM_SetWBMode(QCAM_HANDLE hCamera, long lValue);
QCAM_EXPORT long QCAM_GetWBMode(QCAM_HANDLE hCamera, long* plValue);

/* The colour temperature of the white balance. */
QCAM_EXPORT long QCAM_CapWBColorTemp(QCAM_HANDLE hCamera, long* plCount, long* plList);
QCAM_EXPORT long QCAM_SetWBColorTemp(QCAM_HANDLE hCamera, long lValue);
QCAM_EXPORT long QCAM_GetWBColorTemp(QCAM_HANDLE hCamera, long* plValue);

/* The aperture for movies. */
QCAM_EXPORT long QCAM_CapMovieAperture(QCAM_HANDLE hCamera, long* plCount, long* plList);
QCAM_EXPORT long QCAM_SetMovieAperture(QCAM_HANDLE hCamera, long lValue);
QCAM_EXPORT long QCAM_GetMovieAperture(QCAM_HANDLE hCamera, long* plValue);

/* What the camera writes to its own card. */
QCAM_EXPORT long QCAM_CapMediaRecord(QCAM_HANDLE hCamera, long* plCount, long* plList);
QCAM_EXPORT long QCAM_SetMediaRecord(QCAM_HANDLE hCamera, long lValue);
QCAM_EXPORT long QCAM_GetMediaRecord(QCAM_HANDLE hCamera, long* plValue);

/* The drive mode. */
QCAM_EXPORT long QCAM_CapDriveMode(QCAM_HANDLE hCamera, long* plCount, long* plList);
QCAM_EXPORT long QCAM_SetDriveMode(QCAM_HANDLE hCamera, long lValue);
QCAM_EXPORT long QCAM_GetDriveMode(QCAM_HANDLE hCamera, long* plValue);

/* Forces the camera into a mode; it cannot be read back. */
QCAM_EXPORT long QCAM_CapForceMode(QCAM_HANDLE hCamera, long* plCount, long* plList);
QCAM_EXPORT long QCAM_SetForceMode(QCAM_HANDLE hCamera, long lValue);

/* An extension bit of 1 means bulb, which reads and lists as QCAM_SHUTTER_BULB. */
QCAM_EXPORT long QCAM_CapShutterSpeed(QCAM_HANDLE hCamera, long* plCount, long* plList, long* plBulbCapable);
QCAM_EXPORT long QCAM_SetShutterSpeed(QCAM_HANDLE hCamera, long shutterSpeed, long extensionBit);
QCAM_EXPORT long QCAM_GetShutterSpeed(QCAM_HANDLE hCamera, long* pShutterSpeed, long* pExtensionBit);

/* A fraction: a hundred times its numerator in the high 32 bits, and its denominator in the low. */
QCAM_EXPORT long QCAM_CapMovieShutterSpeed(QCAM_HANDLE hCamera, long* plCount, int64_t* pllShutterSpeed);
QCAM_EXPORT long QCAM_SetMovieShutterSpeed(QCAM_HANDLE hCamera, int64_t llShutterSpeed);
QCAM_EXPORT long QCAM_GetMovieShutterSpeed(QCAM_HANDLE hCamera, int64_t* pllShutterSpeed);

/* Any of the three lists may be null. A lens without zoom has focal lengths of -1, or, when none are asked
 * for, no positions. */
QCAM_EXPORT long QCAM_CapLensZoomPos(QCAM_HANDLE hCamera, long* plNumZoomPos, long* plZoomPos,
                                     long* plFocusLength, long* pl35mmFocusLength);
QCAM_EXPORT long QCAM_SetLensZoomPos(QCAM_HANDLE hCamera, long lValue);
QCAM_EXPORT long QCAM_GetLensZoomPos(QCAM_HANDLE hCamera, long* plValue);

/* The F-numbers on offer depend on the zoom position. */
QCAM_EXPORT long QCAM_CapAperture(QCAM_HANDLE hCamera, long nZoomPos, long* pFNumberCount,
                                  long* pFNumberList);
QCAM_EXPORT long QCAM_SetAperture(QCAM_HANDLE hCamera, long lValue);
QCAM_EXPORT long QCAM_GetAperture(QCAM_HANDLE hCamera, long* plValue);

/* Takes the changes that were collected since the last call. It does not ask the camera for more. */
QCAM_EXPORT long QCAM_GetChangedProperty(QCAM_HANDLE hCamera, QCAM_CHANGEDPROPERTY* pChangedProperty);

/* ---- Any device property, by its PTP code. pValue is a long, or a text for QCAM_TYPE_STRING ---- */

/* peValueDataType is the expected QCAM_TYPE_... and receives the real one; peValueType receives
 * QCAM_FORM_.... An integer range gives its minimum and maximum in the list and its step in the count. For
 * texts, pValue is an array of pointers to text outputs and only the low 32 bits of the count are used. */
QCAM_EXPORT long QCAM_GetPropertyCaps(QCAM_HANDLE hCamera, long nPropertyCode, long* peValueDataType,
                                      long* peValueType, long* pnValueCount, void* pValue);
QCAM_EXPORT long QCAM_SetPropertyValue(QCAM_HANDLE hCamera, long nPropertyCode, long eDataType,
                                       const void* pValue);
QCAM_EXPORT long QCAM_GetPropertyValue(QCAM_HANDLE hCamera, long nPropertyCode, long eDataType, void* pValue);

/* ---- Calls that only the camera's model module knows ---- */

/* An unknown code gives an empty name. The code -1 gives the module's address and its version. */
QCAM_EXPORT long QCAM_GetModelDependentAPIInfo(QCAM_HANDLE hCamera, long lAPICode, char* pName,
                                               long* plArgumentCount, char* pDescription);
/* Up to ten arguments follow, each a long or a pointer; the result is the module's. Own errors:
 * _NO_MODEL_MODULE, _API_NOT_FOUND, _API_MISMATCH (a code for another of the three). */
QCAM_EXPORT long QCAM_CapProp(QCAM_HANDLE hCamera, long lAPICode, long lArgumentCount, ...);
QCAM_EXPORT long QCAM_SetProp(QCAM_HANDLE hCamera, long lAPICode, long lArgumentCount, ...);
QCAM_EXPORT long QCAM_GetProp(QCAM_HANDLE hCamera, long lAPICode, long lArgumentCount, ...);

#ifdef __cplusplus
}
#endif
