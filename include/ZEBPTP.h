/* The interface between Camlink and its two PTP transports, "ZEBPTP.dylib" (USB) and "ZEBPTPIP.dylib" (IP).
 *
 * - Both libraries export the same 31 names, so they are loaded at run time and never linked. Each entry
 *   point NAME has a function type NAME_FUNC here; ZEB_ENTRY_POINTS lists them all.
 * - A call returns 0 for success unless its comment says otherwise. After a failure ZEB_GetLastError tells
 *   why: ask with the session where the call took one, and with null (on the same thread) otherwise.
 * - Time-outs are milliseconds. Records are packed and little-endian.
 * - What a transport writes comes from a camera: a text may lack its terminator and a count may be any
 * number.
 */
#pragma once

#include <assert.h>
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Both belong to the transport. A device stays valid until ZEB_Exit, a session until ZEB_Close. */
typedef void* ZEB_DEVICE;
typedef void* ZEB_SESSION;

/* ---- Error codes: one of these, or the camera's PTP response ---- */

typedef int32_t ZEB_ERROR;

enum {
    ZEB_ERROR_LOAD_LIBRARY = -2, /* This and the next come from the caller's binding, not from a transport. */
    ZEB_ERROR_NOT_BOUND = -1,
    ZEB_OK = 0,
    ZEB_ERROR_NO_MEMORY = 1,
    ZEB_ERROR_ARGUMENT = 2,
    ZEB_ERROR_LINK_BROKEN = 3,
    ZEB_ERROR_TIMEOUT = 4,
    ZEB_ERROR_BUFFER_TOO_SMALL = 5,
    ZEB_ERROR_PROTOCOL = 6,
    ZEB_ERROR_NOT_INITIALIZED = 7,
    ZEB_ERROR_DEVICE_IN_USE = 8,
    ZEB_ERROR_DEVICE_GONE = 18,
    ZEB_ERROR_BROKEN = 255
};

/* ---- Codes of ISO 15740 ---- */

enum {
    ZEB_PTP_RESPONSE_OK = 0x2001,
    ZEB_PTP_RESPONSE_GENERAL_ERROR = 0x2002,
    ZEB_PTP_RESPONSE_SESSION_NOT_OPEN = 0x2003,
    ZEB_PTP_RESPONSE_OPERATION_NOT_SUPPORTED = 0x2005,
    ZEB_PTP_RESPONSE_INVALID_OBJECT_HANDLE = 0x2009,
    ZEB_PTP_RESPONSE_PROP_NOT_SUPPORTED = 0x200A,
    ZEB_PTP_RESPONSE_INVALID_OBJECT_FORMAT = 0x200B,
    ZEB_PTP_RESPONSE_STORE_FULL = 0x200C,
    ZEB_PTP_RESPONSE_ACCESS_DENIED = 0x200F,
    ZEB_PTP_RESPONSE_NO_VALID_OBJECT_INFO = 0x2015,
    ZEB_PTP_RESPONSE_DEVICE_BUSY = 0x2019,
    ZEB_PTP_RESPONSE_INVALID_PROP_FORMAT = 0x201B,
    ZEB_PTP_RESPONSE_INVALID_PROP_VALUE = 0x201C,
    ZEB_PTP_RESPONSE_INVALID_PARAMETER = 0x201D,
    ZEB_PTP_RESPONSE_SESSION_ALREADY_OPEN = 0x201E
};

enum {
    ZEB_PTP_OPERATION_GET_OBJECT_INFO = 0x1008,
    ZEB_PTP_OPERATION_GET_OBJECT = 0x1009,
    ZEB_PTP_OPERATION_SEND_OBJECT_INFO = 0x100C,
    ZEB_PTP_OPERATION_SEND_OBJECT = 0x100D,
    ZEB_PTP_OPERATION_INITIATE_CAPTURE = 0x100E,
    ZEB_PTP_OPERATION_GET_PROP_VALUE = 0x1015,
    ZEB_PTP_OPERATION_SET_PROP_VALUE = 0x1016,
    /* The vendor's own pair, for RAW files and firmware. */
    ZEB_PTP_OPERATION_SEND_FILE_INFO = 0x900C,
    ZEB_PTP_OPERATION_SEND_FILE = 0x900D
};

typedef uint32_t ZEB_PTP_DATA_TYPE;

enum {
    ZEB_PTP_TYPE_INT8 = 1,
    ZEB_PTP_TYPE_UINT8 = 2,
    ZEB_PTP_TYPE_INT16 = 3,
    ZEB_PTP_TYPE_UINT16 = 4,
    ZEB_PTP_TYPE_INT32 = 5,
    ZEB_PTP_TYPE_UINT32 = 6,
    ZEB_PTP_TYPE_STRING = 0xFFFF
};

typedef uint32_t ZEB_PTP_PROP_FORM_FLAG;
enum { ZEB_PTP_FORM_NONE = 0, ZEB_PTP_FORM_RANGE = 1, ZEB_PTP_FORM_ENUMERATION = 2 };

typedef uint32_t ZEB_PTP_PROP_GET_SET;
enum { ZEB_PTP_PROP_READ_ONLY = 0, ZEB_PTP_PROP_READ_WRITE = 1 };

typedef int32_t ZEB_PTP_DATA_DIRECTION;
enum { ZEB_PTP_DATA_NONE = 0, ZEB_PTP_DATA_FROM_CAMERA = 1, ZEB_PTP_DATA_TO_CAMERA = 2 };

/* The buffer of a read. An integer of any width arrives as 32 bits with the right sign. */
typedef void* GET_DEVICE_PROP_DATA;
/* The integer itself (the low 32 bits count), or the address of the text. */
typedef uint64_t SET_DEVICE_PROP_DATA;

/* ---- Records ---- */

enum {
    ZEB_TEXT_SIZE = 256,
    ZEB_PTP_OPERATIONS_MAX = 514,
    ZEB_PTP_PROPERTIES_MAX = 772,
    ZEB_CONNECTION_USB = 0,
    ZEB_CONNECTION_WIRELESS = 1,
    ZEB_CONNECTION_ETHERNET = 2
};

#pragma pack(push, 1)

typedef struct ZEB_ENUM_REQUEST {
    uint32_t UsbMode;
    uint32_t VendorID;
    uint32_t ProductID;
    uint32_t ProductID_2;
    char Reserved[ZEB_TEXT_SIZE];
    char CameraName[ZEB_TEXT_SIZE]; /* Empty for any. */
    const char* Address;            /* Dotted IPv4, or null for any. */
    uint32_t NetworkMode;           /* The interface bits 0x10 and 0x20. */
} ZEB_ENUM_REQUEST;

typedef struct _ZEB_DEVICEINFO {
    uint32_t Connection; /* ZEB_CONNECTION_... */
    uint8_t Address[4];  /* In dotted order. */
    char Name[ZEB_TEXT_SIZE];
    uint8_t Reserved[3832];
} ZEB_DEVICEINFO;

typedef struct _ZEB_PTP_DEVICE_INFO {
    uint16_t StandardVersion;
    uint32_t VendorExtensionID;
    uint16_t VendorExtensionVersion;
    char VendorExtensionDesc[ZEB_TEXT_SIZE];
    uint16_t FunctionalMode;
    uint32_t NumOperations;
    uint16_t Operations[ZEB_PTP_OPERATIONS_MAX];
    uint32_t NumProperties;
    uint16_t Properties[ZEB_PTP_PROPERTIES_MAX];
    char Manufacturer[ZEB_TEXT_SIZE];
    char Model[ZEB_TEXT_SIZE];
    char DeviceVersion[ZEB_TEXT_SIZE];
    char SerialNumber[ZEB_TEXT_SIZE];
} ZEB_PTP_DEVICE_INFO;

typedef struct _ZEB_PTP_STORAGE_INFO {
    uint16_t StorageType;
    uint16_t FilesystemType;
    uint16_t AccessCapability;
    uint64_t MaxCapacity;
    uint64_t FreeSpaceInBytes;
    uint32_t FreeSpaceInImages;
    char StorageDescription[ZEB_TEXT_SIZE];
    char VolumeLabel[ZEB_TEXT_SIZE];
} ZEB_PTP_STORAGE_INFO;

typedef struct _ZEB_PTP_OBJECT_INFO {
    uint32_t StorageID;
    uint16_t ObjectFormat;
    uint16_t ProtectionStatus;
    uint32_t ObjectCompressedSize;
    uint16_t ThumbFormat;
    uint32_t ThumbCompressedSize;
    uint32_t ThumbPixWidth;
    uint32_t ThumbPixHeight;
    uint32_t ImagePixWidth;
    uint32_t ImagePixHeight;
    uint32_t ImageBitDepth;
    uint32_t ParentObject;
    uint16_t AssociationType;
    uint32_t AssociationDesc;
    uint32_t SequenceNumber;
    char Filename[ZEB_TEXT_SIZE];
    char CaptureDate[ZEB_TEXT_SIZE];
    char ModificationDate[ZEB_TEXT_SIZE];
    char Keywords[ZEB_TEXT_SIZE];
} ZEB_PTP_OBJECT_INFO;

/* In both descriptions the caller states the code, the type that it expects and the room in Values. The
 * transport writes the real type and the camera's count, which may exceed the room; it never writes past it.
 */
typedef struct _ZEB_PTP_DEVICE_PROP_DESC_INT {
    uint16_t DevicePropertyCode;
    ZEB_PTP_DATA_TYPE DataType;
    ZEB_PTP_PROP_GET_SET GetSet;
    int32_t FactoryDefaultValue;
    int32_t CurrentValue;
    ZEB_PTP_PROP_FORM_FLAG FormFlag;
    int32_t MinimumValue;
    int32_t MaximumValue;
    int32_t StepSize;
    uint32_t NumberOfValues;
    int32_t* Values;
} ZEB_PTP_DEVICE_PROP_DESC_INT;

typedef struct _ZEB_PTP_DEVICE_PROP_DESC_STR {
    uint16_t DevicePropertyCode;
    ZEB_PTP_DATA_TYPE DataType;
    ZEB_PTP_PROP_GET_SET GetSet;
    char FactoryDefaultValue[ZEB_TEXT_SIZE];
    char CurrentValue[ZEB_TEXT_SIZE];
    ZEB_PTP_PROP_FORM_FLAG FormFlag;
    char MinimumValue[ZEB_TEXT_SIZE];
    char MaximumValue[ZEB_TEXT_SIZE];
    char StepSize[ZEB_TEXT_SIZE];
    uint32_t NumberOfValues;
    char* Values; /* ZEB_TEXT_SIZE bytes for each. */
} ZEB_PTP_DEVICE_PROP_DESC_STR;

#pragma pack(pop)

static_assert(sizeof(ZEB_ENUM_REQUEST) == 540, "layout");
static_assert(offsetof(ZEB_ENUM_REQUEST, Address) == 528, "layout");
static_assert(sizeof(ZEB_DEVICEINFO) == 4096, "layout");
static_assert(sizeof(ZEB_PTP_DEVICE_INFO) == 3870, "layout");
static_assert(offsetof(ZEB_PTP_DEVICE_INFO, NumOperations) == 266, "layout");
static_assert(offsetof(ZEB_PTP_DEVICE_INFO, NumProperties) == 1298, "layout");
static_assert(offsetof(ZEB_PTP_DEVICE_INFO, Model) == 3102, "layout");
static_assert(sizeof(ZEB_PTP_OBJECT_INFO) == 1076, "layout");
static_assert(offsetof(ZEB_PTP_OBJECT_INFO, ImagePixWidth) == 26, "layout");
static_assert(offsetof(ZEB_PTP_OBJECT_INFO, Filename) == 52, "layout");
static_assert(sizeof(ZEB_PTP_DEVICE_PROP_DESC_INT) == 46, "layout");
static_assert(sizeof(ZEB_PTP_DEVICE_PROP_DESC_STR) == 1306, "layout");
static_assert(offsetof(ZEB_PTP_DEVICE_PROP_DESC_STR, FormFlag) == 522, "layout");

/* ---- Entry points ---- */

/* Runs on a thread of the transport. */
typedef int (*ZEB_PTP_EVENT_CALLBACK)(ZEB_SESSION session, uint16_t code, uint32_t* parameters,
                                      uint32_t count, uint32_t userValue);

typedef int ZEB_Init_FUNC(const char* profileName);
typedef int ZEB_Exit_FUNC(void);
typedef ZEB_ERROR ZEB_GetLastError_FUNC(ZEB_SESSION session);

/* The number of devices written, or -1. */
typedef int ZEB_EnumDevice_FUNC(const ZEB_ENUM_REQUEST* request, uint32_t requestSize, ZEB_DEVICE* devices,
                                uint32_t capacity, uint32_t timeout);
/* The only optional one; -1 for failure. Both texts have ZEB_TEXT_SIZE bytes and receive the first camera
 * found. */
typedef int ZEB_EnumDeviceLogo_FUNC(char* name, char* address, int* count, uint32_t timeout);
typedef int ZEB_GetDeviceInfo_FUNC(ZEB_DEVICE device, ZEB_DEVICEINFO* info, uint32_t timeout);

/* Null for failure. */
typedef ZEB_SESSION ZEB_Open_FUNC(ZEB_DEVICE device);
typedef int ZEB_Close_FUNC(ZEB_SESSION session);

typedef int ZEB_PTP_GetDeviceInfo_FUNC(ZEB_SESSION session, ZEB_PTP_DEVICE_INFO* info, uint32_t timeout);
typedef int ZEB_PTP_OpenSession_FUNC(ZEB_SESSION session, uint32_t timeout);
typedef int ZEB_PTP_CloseSession_FUNC(ZEB_SESSION session, uint32_t timeout);
typedef int ZEB_PTP_SetPtpEventCallback_FUNC(ZEB_SESSION session, ZEB_PTP_EVENT_CALLBACK callback,
                                             uint32_t userValue);
typedef int ZEB_PTP_ResetPtpEventCallback_FUNC(ZEB_SESSION session, uint32_t timeout);

/* A count or size goes in as the room and comes back as what the camera sent. */
typedef int ZEB_PTP_GetStorageIDs_FUNC(ZEB_SESSION session, uint32_t* storageIDs, uint32_t* count,
                                       uint32_t timeout);
typedef int ZEB_PTP_GetStorageInfo_FUNC(ZEB_SESSION session, uint32_t storageID, ZEB_PTP_STORAGE_INFO* info,
                                        uint32_t timeout);
typedef int ZEB_PTP_GetNumObjects_FUNC(ZEB_SESSION session, uint32_t storageID, uint32_t format,
                                       uint32_t* count, uint32_t timeout);
typedef int ZEB_PTP_GetObjectHandles_FUNC(ZEB_SESSION session, uint32_t storageID, uint32_t format,
                                          uint32_t* handles, uint32_t* count, uint32_t timeout);
typedef int ZEB_PTP_GetObjectInfo_FUNC(ZEB_SESSION session, uint32_t handle, ZEB_PTP_OBJECT_INFO* info,
                                       uint32_t timeout);
typedef int ZEB_PTP_GetObject_FUNC(ZEB_SESSION session, uint32_t handle, uint8_t* buffer, uint32_t* size,
                                   uint32_t timeout);
typedef int ZEB_PTP_GetThumb_FUNC(ZEB_SESSION session, uint32_t handle, uint8_t* buffer, uint32_t* size,
                                  uint32_t timeout);
typedef int ZEB_PTP_DeleteObject_FUNC(ZEB_SESSION session, uint32_t handle, uint32_t timeout);
typedef int ZEB_PTP_InitiateCapture_FUNC(ZEB_SESSION session, uint32_t storageID, uint32_t format,
                                         uint32_t timeout);

typedef int ZEB_PTP_GetDevicePropDesc_Int_FUNC(ZEB_SESSION session, uint16_t code,
                                               ZEB_PTP_DEVICE_PROP_DESC_INT* description, uint32_t timeout);
typedef int ZEB_PTP_GetDevicePropDesc_Str_FUNC(ZEB_SESSION session, uint16_t code,
                                               ZEB_PTP_DEVICE_PROP_DESC_STR* description, uint32_t timeout);
/* The size counts only for a text, of which at most that many bytes are written. */
typedef int ZEB_PTP_GetDevicePropValue_FUNC(ZEB_SESSION session, uint16_t code, ZEB_PTP_DATA_TYPE type,
                                            GET_DEVICE_PROP_DATA buffer, uint32_t size, uint32_t timeout);
typedef int ZEB_PTP_SetDevicePropValue_FUNC(ZEB_SESSION session, uint16_t code, ZEB_PTP_DATA_TYPE type,
                                            SET_DEVICE_PROP_DATA value, uint32_t timeout);
typedef int ZEB_PTP_ResetDevicePropValue_FUNC(ZEB_SESSION session, uint32_t code);

typedef int ZEB_PTP_InitiateOpenCapture_FUNC(ZEB_SESSION session, uint32_t storageID, uint32_t format,
                                             uint32_t timeout);
typedef int ZEB_PTP_TerminateOpenCapture_FUNC(ZEB_SESSION session, uint32_t timeout);

/* Any PTP operation. Data to the camera is only read. The response and its parameters may be null. */
typedef int ZEB_PTP_VendorExtensionOperation_FUNC(ZEB_SESSION session, uint16_t operation,
                                                  ZEB_PTP_DATA_DIRECTION direction, uint32_t* parameters,
                                                  int parameterCount, uint8_t* data, int* dataSize,
                                                  uint32_t* response, uint32_t* responseParameters,
                                                  int* responseParameterCount, uint32_t timeout);
typedef int ZEB_SetDeviceBusyRetryInfo_FUNC(ZEB_SESSION session, uint32_t interval, uint32_t timeout);

/* Applies X to the name of every entry point. */
#define ZEB_ENTRY_POINTS(X)                                                                                  \
    X(ZEB_Init)                                                                                              \
    X(ZEB_Exit)                                                                                              \
    X(ZEB_GetLastError)                                                                                      \
    X(ZEB_EnumDevice)                                                                                        \
    X(ZEB_EnumDeviceLogo)                                                                                    \
    X(ZEB_GetDeviceInfo)                                                                                     \
    X(ZEB_Open)                                                                                              \
    X(ZEB_Close)                                                                                             \
    X(ZEB_PTP_GetDeviceInfo)                                                                                 \
    X(ZEB_PTP_OpenSession)                                                                                   \
    X(ZEB_PTP_CloseSession)                                                                                  \
    X(ZEB_PTP_SetPtpEventCallback)                                                                           \
    X(ZEB_PTP_ResetPtpEventCallback)                                                                         \
    X(ZEB_PTP_GetStorageIDs)                                                                                 \
    X(ZEB_PTP_GetStorageInfo)                                                                                \
    X(ZEB_PTP_GetNumObjects)                                                                                 \
    X(ZEB_PTP_GetObjectHandles)                                                                              \
    X(ZEB_PTP_GetObjectInfo)                                                                                 \
    X(ZEB_PTP_GetObject)                                                                                     \
    X(ZEB_PTP_GetThumb)                                                                                      \
    X(ZEB_PTP_DeleteObject)                                                                                  \
    X(ZEB_PTP_InitiateCapture)                                                                               \
    X(ZEB_PTP_GetDevicePropDesc_Int)                                                                         \
    X(ZEB_PTP_GetDevicePropDesc_Str)                                                                         \
    X(ZEB_PTP_GetDevicePropValue)                                                                            \
    X(ZEB_PTP_SetDevicePropValue)                                                                            \
    X(ZEB_PTP_ResetDevicePropValue)                                                                          \
    X(ZEB_PTP_InitiateOpenCapture)                                                                           \
    X(ZEB_PTP_TerminateOpenCapture)                                                                          \
    X(ZEB_PTP_VendorExtensionOperation)                                                                      \
    X(ZEB_SetDeviceBusyRetryInfo)

#define ZEB_DECLARE(name) __attribute__((visibility("default"))) name##_FUNC name;
ZEB_ENTRY_POINTS(ZEB_DECLARE)
#undef ZEB_DECLARE

#ifdef __cplusplus
}
#endif
