#include "simulator/camlink/device/Properties.h"

namespace Simulator::Ptp {
namespace {

using Values = std::vector<std::int32_t>;

constexpr ZEB_PTP_DATA_TYPE kInt16 = ZEB_PTP_TYPE_INT16;
constexpr ZEB_PTP_DATA_TYPE kUint16 = ZEB_PTP_TYPE_UINT16;
constexpr ZEB_PTP_DATA_TYPE kInt32 = ZEB_PTP_TYPE_INT32;
constexpr ZEB_PTP_DATA_TYPE kUint32 = ZEB_PTP_TYPE_UINT32;
constexpr int kSlotCount = 7;

Property number(ZEB_PTP_DATA_TYPE type, std::int32_t value, Access access = Access::Setting)
{
    return {.type = type, .access = access, .value = value};
}

Property oneOf(ZEB_PTP_DATA_TYPE type, std::int32_t value, Values values, Access access = Access::Setting)
{
    return {type, access, value, {}, ZEB_PTP_FORM_ENUMERATION, std::move(values)};
}

Property range(ZEB_PTP_DATA_TYPE type, std::int32_t value, Values bounds, Access access = Access::Setting)
{
    return {type, access, value, {}, ZEB_PTP_FORM_RANGE, std::move(bounds)};
}

Property text(std::string value, Access access = Access::ReadOnly)
{
    return {.type = ZEB_PTP_TYPE_STRING, .access = access, .text = std::move(value)};
}

Property textOneOf(std::vector<std::string> texts)
{
    return {ZEB_PTP_TYPE_STRING, Access::Setting, 0, texts.front(), ZEB_PTP_FORM_ENUMERATION, {}, texts};
}

std::map<std::uint32_t, Property> singleProperties()
{
    using enum Access;
    const Values bias = {-200, -167, -133, -100, -67, -33, 0, 33, 67, 100, 133, 167, 200};
    const Values apertures = {280, 400, 560, 800, 1100};
    return {
        {kWhiteBalance, oneOf(kUint16, 2, {2, 4, 6, 0x8006, 0x8007, 0x8008, 0x8009, 0x800A})},
        {0x5007, oneOf(kUint16, 560, apertures)},                       // Aperture
        {0x500A, oneOf(kUint16, 0x8001, {1, 0x8001, 0x8002})},          // Focus mode
        {0x500B, oneOf(kUint16, 3, {1, 2, 3, 4})},                      // Metering
        {0x500D, oneOf(kUint32, 4000, {250, 1000, 4000, 1000000, -1})}, // Shutter, in microseconds, or bulb
        {0x500E, oneOf(kUint16, 2, {1, 2, 3, 4})},                      // Exposure program
        {kSensitivity, range(kInt32, 200, {100, 400, 100})},
        {0x5010, oneOf(kInt16, 0, bias)},
        {kDynamicRange, range(kUint16, 100, {100, 400, 100})},
        {0xD017, range(kUint16, 5500, {2500, 10000, 10})}, // Colour temperature
        {0xD037, oneOf(kUint16, 1, {1, 2})},               // Still or movie
        {0xD038, number(kUint32, 0, ReadOnly)},            // Error details
        {kCaptureFunctionEx, oneOf(kUint32, 1, {1, 3, 0x10000, 0x20000, 0x80000, 0x1000000}, Command)},
        {0xD10B, oneOf(kUint16, 2, {1, 2})},         // Release or focus priority
        {0xD153, number(kUint16, 0x0123, ReadOnly)}, // Body firmware
        {0xD156, number(kUint16, 0x0210, ReadOnly)}, // Lens firmware
        {0xD16E, number(kUint16, 1, ReadOnly)},      // Connection mode
        {0xD170, range(kUint16, 1, {1, 3, 1})},      // Zoom position
        {kPowerOff, number(kUint16, 0, Command)},
        {kConvertRaw, oneOf(kUint16, 0, {0, 1}, Selector)},
        {kProcessorCode, text("SIM-IOP-1")},
        {0xD186, text("SIM-CONDITION-1")},
        {0xD187, text("SIM-COMPATIBLE-1")},
        {kSlotNumber, range(kUint16, 1, {1, kSlotCount, 1}, Selector)},
        {0xD201, oneOf(kUint16, 4, {2, 3, 4})}, // Drive mode
        {0xD207, oneOf(kUint16, 1, {1, 2})},    // Priority mode
        {kCaptureFunction, oneOf(kUint16, 4, {0x200, 0x300, 0x500, 4, 5, 6, 14}, Command)},
        {kFocusStatus, number(kUint16, 1, ReadOnly)},
        {kCustomWhiteBalanceStatus, number(kUint16, 0, ReadOnly)},
        {0xD20B, text("", Setting)},               // Device name
        {0xD20C, oneOf(kUint16, 1, {1, 2, 3, 4})}, // Media record
        {kFramesLeft, number(kUint16, 120, ReadOnly)},
        {kErrorStatus, number(kUint16, 0, Command)},
        {kUpdateStatus, number(kUint16, 0, ReadOnly)},
        {0xD224, range(kUint16, 0, {0, 0x0005, 1}, ReadOnly)}, // Release status bits
        {0xD22D, oneOf(kUint16, 0, {0, 1, 2}, ReadOnly)},      // Recording status
        {0xD230, oneOf(kUint16, 1, {1, 2})},                   // Force mode
        {0xD240, oneOf(kUint16, 400, apertures)},              // Movie aperture
        {0xD241, textOneOf({"1,59.94", "1,60", "1,120"})},     // Movie shutter speed
        {0xD242, range(kInt32, 200, {100, 400, 100})},         // Movie sensitivity
        {0xD243, oneOf(kInt16, 0, bias)},                      // Movie exposure bias
        {0xD36A, number(kUint32, 0x03020104, ReadOnly)},       // Four battery levels
        {0xD36B, text("80,60,40,20")},                         // Their charge
        {0xD36D, text("SL1855,Simulated 18-55mm@@ F2.8-4,L0001")},
        {0xD38A, number(kUint16, 1, ReadOnly)},
        {0xD38B, number(kUint16, 2, ReadOnly)},
        {kZoomSelector, range(kUint16, 1, {1, 3, 1}, Selector)},
    };
}

/// The values of a slot, in the order of their codes, each with the property of the current settings.
constexpr std::pair<std::uint16_t, ZEB_PTP_DATA_TYPE> kSlotValues[] = {
    {0xD1A5, kUint16}, {0xD018, kUint16}, {0xD007, kUint16}, {0xD02E, kUint16}, {0xD001, kUint16},
    {0xD104, kInt16},  {0xD031, kInt16},  {0xD023, kUint16}, {0xD029, kUint16}, {0xD030, kUint16},
    {0xD189, kUint16}, {0x5005, kUint16}, {0xD00B, kInt16},  {0xD00C, kInt16},  {0xD017, kUint16},
    {0xD320, kInt16},  {0xD321, kInt16},  {0xD008, kInt16},  {0x5015, kInt16},  {0xD01C, kUint16},
    {0xD032, kInt16},  {0xD34D, kUint16}, {0xD00A, kUint16},
};

constexpr struct {
    const char* apertures;
    const char* focalLengths;
} kZoomPositions[] = {{"280,400,560", "18,27"}, {"400,560,800", "35,53"}, {"400,560,800,1100", "55,84"}};

} // namespace

Properties::Properties() : m_properties(singleProperties())
{
    m_properties[0xD001] = range(kUint16, 1, {1, 19, 1}); // Stockmode
    for (const auto& [code, type] : kSlotValues)
        m_properties.try_emplace(code, number(type, 0));

    // Both loops count down, so that the first slot and the first position stay selected.
    for (int slot = kSlotCount; slot >= 1; --slot) {
        (*this)[kSlotNumber].value = slot;
        std::uint16_t code = kSlotName;
        (*this)[code] = text("", Access::Setting);
        for (const auto& value : kSlotValues)
            (*this)[++code] = number(value.second, 0);
    }
    for (int position = std::size(kZoomPositions); position >= 1; --position) {
        (*this)[kZoomSelector].value = position;
        (*this)[kApertureList] = text(kZoomPositions[position - 1].apertures);
        (*this)[kFocalLengths] = text(kZoomPositions[position - 1].focalLengths);
    }
}

} // namespace Simulator::Ptp
