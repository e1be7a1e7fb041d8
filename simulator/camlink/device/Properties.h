#pragma once

#include "simulator/camlink/device/Request.h"

#include <map>
#include <string>
#include <vector>

namespace Simulator::Ptp {

/// The device properties that the camera itself acts on.
enum PropertyCode : std::uint16_t {
    kWhiteBalance = 0x5005,
    kSensitivity = 0x500F,
    kDynamicRange = 0xD007,
    kCaptureFunctionEx = 0xD039,
    kPowerOff = 0xD17B,
    kConvertRaw = 0xD183,
    kProcessorCode = 0xD184,
    kRawSettings = 0xD185,
    kSlotNumber = 0xD18C,
    kSlotName = 0xD18D,
    kLastSlotValue = 0xD1A4,
    kCaptureFunction = 0xD208,
    kFocusStatus = 0xD209,
    kCustomWhiteBalanceStatus = 0xD20A,
    kFramesLeft = 0xD20E,
    kChanges = 0xD212,
    kErrorStatus = 0xD21C,
    kUpdateStatus = 0xD21D,
    kZoomSelector = 0xD38C,
    kApertureList = 0xD38D,
    kFocalLengths = 0xD38E,
};

enum class Access {
    Setting,  ///< Takes the values of its form, and is part of a backup.
    Selector, ///< Takes the values of its form.
    Command,  ///< Takes any value.
    ReadOnly,
};

struct Property {
    ZEB_PTP_DATA_TYPE type = ZEB_PTP_TYPE_UINT16;
    Access access = Access::Setting;
    std::int32_t value = 0;
    std::string text;
    ZEB_PTP_PROP_FORM_FLAG form = ZEB_PTP_FORM_NONE;
    std::vector<std::int32_t> values; ///< An enumeration, or a range's minimum, maximum and step.
    std::vector<std::string> texts;   ///< The enumeration of a text property.
};

/// A camera's device properties. Those of a custom slot or a zoom position exist once for each; a code means
/// the one that is selected. Not thread-safe.
class Properties {
public:
    /// As the camera leaves the factory.
    Properties();

    Property* find(std::uint16_t code);
    /// For a property that must exist; it is made if it does not.
    Property& operator[](std::uint16_t code) { return m_properties[key(code)]; }
    void remove(std::uint16_t code) { m_properties.erase(key(code)); }
    std::vector<std::uint16_t> codes() const;

    ZEB_ERROR describe(Request& request);
    ZEB_ERROR read(Request& request);
    ZEB_ERROR write(const Request& request);

    std::string backup() const;
    /// Changes nothing if the bytes are no backup.
    bool restore(std::string_view backup);

private:
    std::uint32_t key(std::uint16_t code) const;

    std::map<std::uint32_t, Property> m_properties; // The selector's value, then the code.
};

} // namespace Simulator::Ptp
