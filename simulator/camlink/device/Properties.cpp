#include "simulator/camlink/device/Properties.h"

#include "simulator/camlink/device/Answers.h"
#include "simulator/picture/Bytes.h"

#include <set>

namespace Simulator::Ptp {
namespace {

bool isText(ZEB_PTP_DATA_TYPE type)
{
    return type == ZEB_PTP_TYPE_STRING;
}

bool accepts(const Property& property, const Request& request)
{
    if (property.access == Access::Command || property.form == ZEB_PTP_FORM_NONE)
        return true;
    if (isText(property.type))
        return std::count(property.texts.begin(), property.texts.end(), request.sent) != 0;
    const auto& values = property.values;
    if (property.form == ZEB_PTP_FORM_ENUMERATION)
        return std::count(values.begin(), values.end(), request.value) != 0;
    const std::int64_t offset = std::int64_t{request.value} - values.at(0);
    return offset >= 0 && request.value <= values.at(1) && offset % std::max(values.at(2), 1) == 0;
}

template <typename Description>
Description commonDescription(const Property& property, const Request& request)
{
    Description description{};
    description.DevicePropertyCode = static_cast<std::uint16_t>(request.parameter);
    description.DataType = property.type;
    description.GetSet = property.access != Access::ReadOnly;
    description.FormFlag = property.form;
    return description;
}

void describeInteger(const Property& property, Request& request)
{
    auto description = commonDescription<ZEB_PTP_DEVICE_PROP_DESC_INT>(property, request);
    description.CurrentValue = property.value;
    if (property.form == ZEB_PTP_FORM_RANGE) {
        description.MinimumValue = property.values.at(0);
        description.MaximumValue = property.values.at(1);
        description.StepSize = property.values.at(2);
    } else {
        std::string list;
        for (const std::int32_t value : property.values)
            list += bytesOf(value);
        description.NumberOfValues = static_cast<std::uint32_t>(property.values.size());
        fill(request.list, list);
    }
    fill(request.answer, bytesOf(description));
}

void describeText(const Property& property, Request& request)
{
    auto description = commonDescription<ZEB_PTP_DEVICE_PROP_DESC_STR>(property, request);
    copyText(description.CurrentValue, property.text);
    std::string list;
    for (std::string text : property.texts) {
        text.resize(ZEB_TEXT_SIZE);
        list += text;
    }
    description.NumberOfValues = static_cast<std::uint32_t>(property.texts.size());
    fill(request.list, list);
    fill(request.answer, bytesOf(description));
}

} // namespace

std::uint32_t Properties::key(std::uint16_t code) const
{
    std::uint16_t selector = 0;
    if (code >= kSlotName && code <= kLastSlotValue)
        selector = kSlotNumber;
    else if (code == kApertureList || code == kFocalLengths)
        selector = kZoomSelector;
    const auto selected = m_properties.find(selector);
    return selected == m_properties.end() ? code
                                          : static_cast<std::uint32_t>(selected->second.value) << 16 | code;
}

Property* Properties::find(std::uint16_t code)
{
    const auto found = m_properties.find(key(code));
    return found == m_properties.end() ? nullptr : &found->second;
}

std::vector<std::uint16_t> Properties::codes() const
{
    std::set<std::uint16_t> codes = {kChanges, kRawSettings};
    for (const auto& entry : m_properties)
        codes.insert(static_cast<std::uint16_t>(entry.first));
    return {codes.begin(), codes.end()};
}

ZEB_ERROR Properties::describe(Request& request)
{
    const Property* property = find(request.parameter);
    if (!property)
        return ZEB_PTP_RESPONSE_PROP_NOT_SUPPORTED;
    if (isText(request.type))
        describeText(*property, request);
    else
        describeInteger(*property, request);
    return ZEB_OK;
}

ZEB_ERROR Properties::read(Request& request)
{
    const Property* property = find(request.parameter);
    if (!property)
        return ZEB_PTP_RESPONSE_PROP_NOT_SUPPORTED;
    if (property->type != request.type)
        return ZEB_PTP_RESPONSE_INVALID_PROP_FORMAT;
    if (!isText(property->type))
        return answerWith(request, bytesOf(property->value));
    fill(request.answer, {property->text.c_str(), property->text.size() + 1});
    return ZEB_OK;
}

ZEB_ERROR Properties::write(const Request& request)
{
    Property* property = find(request.parameter);
    if (!property)
        return ZEB_PTP_RESPONSE_PROP_NOT_SUPPORTED;
    if (property->type != request.type)
        return ZEB_PTP_RESPONSE_INVALID_PROP_FORMAT;
    if (property->access == Access::ReadOnly)
        return ZEB_PTP_RESPONSE_ACCESS_DENIED;
    if (!accepts(*property, request))
        return ZEB_PTP_RESPONSE_INVALID_PROP_VALUE;
    property->value = request.value;
    property->text = request.sent;
    return ZEB_OK;
}

// A backup holds, for each setting, its key, its value and the length of its text (32 bits each), then the
// text.
std::string Properties::backup() const
{
    std::string bytes;
    for (const auto& [key, property] : m_properties) {
        if (property.access != Access::Setting)
            continue;
        const std::uint32_t fields[] = {key, static_cast<std::uint32_t>(property.value),
                                        static_cast<std::uint32_t>(property.text.size())};
        bytes += bytesOf(fields);
        bytes += property.text;
    }
    return bytes;
}

bool Properties::restore(std::string_view backup)
try {
    auto restored = m_properties;
    const ByteReader reader(backup);
    for (std::uint64_t offset = 0; offset < reader.size();) {
        const auto found = restored.find(reader.number(offset, 4, ByteOrder::Little));
        if (found == restored.end() || found->second.access != Access::Setting)
            return false;
        Property& property = found->second;
        property.value = static_cast<std::int32_t>(reader.number(offset + 4, 4, ByteOrder::Little));
        property.text = reader.read(offset + 12, reader.number(offset + 8, 4, ByteOrder::Little));
        offset += 12 + property.text.size();
    }
    m_properties = std::move(restored);
    return true;
} catch (const DamagedFile&) {
    return false;
}

} // namespace Simulator::Ptp
