#pragma once

#include "ZEBPTP.h"

#include <cstdint>
#include <span>
#include <string_view>

#define PTP_SIMULATOR_EXPORT __attribute__((visibility("default")))

namespace Simulator::Ptp {

/// The operation codes of ISO 15740, and the vendor's two.
enum class Operation : std::uint16_t {
    GetDeviceInfo = 0x1001,
    OpenSession = 0x1002,
    CloseSession = 0x1003,
    GetStorageIDs = 0x1004,
    GetStorageInfo = 0x1005,
    GetNumObjects = 0x1006,
    GetObjectHandles = 0x1007,
    GetObjectInfo = 0x1008,
    GetObject = 0x1009,
    GetThumb = 0x100A,
    DeleteObject = 0x100B,
    SendObjectInfo = 0x100C,
    SendObject = 0x100D,
    InitiateCapture = 0x100E,
    DescribeProperty = 0x1014,
    GetProperty = 0x1015,
    SetProperty = 0x1016,
    ResetProperty = 0x1017,
    TerminateOpenCapture = 0x1018,
    InitiateOpenCapture = 0x101C,
    SendFileInfo = 0x900C,
    SendFile = 0x900D,
};

/// One PTP transaction. It refers to the buffers of the transport's caller.
struct Request {
    Operation operation;
    std::uint32_t parameter = 0; ///< A property code or an object handle.
    ZEB_PTP_DATA_TYPE type = 0;  ///< Zero for a block of bytes.
    std::int32_t value = 0;      ///< The integer that is written.
    std::string_view sent;       ///< The text or the data that is written.

    std::span<std::uint8_t> answer; ///< The room for the answer; for a description, up to its list's address.
    std::span<std::uint8_t> list;   ///< The room for a description's values.
    std::uint32_t answered = 0;     ///< How many bytes the camera claims to have sent.
    std::uint32_t timeout = 0;      ///< The milliseconds that the caller allows; the camera takes no notice.
};

} // namespace Simulator::Ptp
