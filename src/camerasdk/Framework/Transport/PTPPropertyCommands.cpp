// The commands on device properties: writing and reading a value, and describing what it may be.
#include "camerasdk/Framework/Transport/PTPCommand.h"

namespace Camlink {

using Entry = CZEBPTPLib::EntryPoints;

SDKErr CPTPCommand::SetDeviceProperty(ZEB_SESSION session, uint16_t code, ZEB_PTP_DATA_TYPE type,
                                      SET_DEVICE_PROP_DATA value, uint32_t timeout)
{
    if (CheckDataType(type) == UnknownData)
        return SDKErr_VALUE;
    if (type == ZEB_PTP_TYPE_STRING && value == 0)
        return SDKErr_NULL;
    return call(&Entry::ZEB_PTP_SetDevicePropValue, session, code, type, value, timeout);
}

SDKErr CPTPCommand::GetDeviceProperty(ZEB_SESSION session, uint16_t code, ZEB_PTP_DATA_TYPE type,
                                      void* buffer, uint32_t size, uint32_t timeout)
{
    if (CheckDataType(type) == UnknownData)
        return SDKErr_VALUE;
    return buffer ? call(&Entry::ZEB_PTP_GetDevicePropValue, session, code, type, buffer, size, timeout)
                  : SDKErr_NULL;
}

SDKErr CPTPCommand::GetDevicePropertyDesc(ZEB_SESSION session, uint16_t code,
                                          PropertyDescription& description, uint32_t timeout)
{
    switch (CheckDataType(description.type)) {
    case IntegerData:
        return describeInteger(session, code, description, timeout);
    case StringData:
        return describeString(session, code, description, timeout);
    default:
        return SDKErr_VALUE;
    }
}

SDKErr CPTPCommand::describeInteger(ZEB_SESSION session, uint16_t code, PropertyDescription& description,
                                    uint32_t timeout)
{
    auto* values = static_cast<int32_t*>(description.values);
    ZEB_PTP_DEVICE_PROP_DESC_INT record{.DevicePropertyCode = code,
                                        .DataType = description.type,
                                        .GetSet = ZEB_PTP_PROP_READ_WRITE,
                                        .NumberOfValues = description.count,
                                        .Values = values};
    const SDKErr error = call(&Entry::ZEB_PTP_GetDevicePropDesc_Int, session, code, &record, timeout);
    description.type = record.DataType;
    if (error)
        return error;
    if (description.type == ZEB_PTP_TYPE_STRING)
        return SDKErr_WRONG_TYPE;
    description.form = record.FormFlag;
    description.count = record.NumberOfValues;
    if (description.form == ZEB_PTP_FORM_RANGE) {
        description.count = 2;
        values[0] = record.MinimumValue;
        values[1] = record.MaximumValue;
        if (description.step)
            *static_cast<int32_t*>(description.step) = record.StepSize;
        return SDKErr_NONE;
    }
    return description.form == ZEB_PTP_FORM_ENUMERATION ? SDKErr_NONE : SDKErr_UNEXPECTED;
}

SDKErr CPTPCommand::describeString(ZEB_SESSION session, uint16_t code, PropertyDescription& description,
                                   uint32_t timeout)
{
    auto* values = static_cast<char*>(description.values);
    ZEB_PTP_DEVICE_PROP_DESC_STR record{.DevicePropertyCode = code,
                                        .DataType = ZEB_PTP_TYPE_STRING,
                                        .GetSet = ZEB_PTP_PROP_READ_WRITE,
                                        .NumberOfValues = description.count,
                                        .Values = values};
    const SDKErr error = call(&Entry::ZEB_PTP_GetDevicePropDesc_Str, session, code, &record, timeout);
    description.type = record.DataType;
    if (error)
        return error;
    if (description.type != ZEB_PTP_TYPE_STRING)
        return SDKErr_WRONG_TYPE;
    description.form = record.FormFlag;
    switch (description.form) {
    case ZEB_PTP_FORM_NONE:
        description.count = 1;
        CToolString::StrCopy(values, ZEB_TEXT_SIZE, boundedText(record.CurrentValue));
        return SDKErr_NONE;
    case ZEB_PTP_FORM_RANGE:
        description.count = 2;
        CToolString::StrCopy(values, ZEB_TEXT_SIZE, boundedText(record.MinimumValue));
        CToolString::StrCopy(values + ZEB_TEXT_SIZE, ZEB_TEXT_SIZE, boundedText(record.MaximumValue));
        if (description.step)
            CToolString::StrCopy(static_cast<char*>(description.step), ZEB_TEXT_SIZE,
                                 boundedText(record.StepSize));
        return SDKErr_NONE;
    case ZEB_PTP_FORM_ENUMERATION:
        description.count = record.NumberOfValues;
        return SDKErr_NONE;
    default:
        return SDKErr_UNEXPECTED;
    }
}

CPTPCommand::DataKind CPTPCommand::CheckDataType(ZEB_PTP_DATA_TYPE type)
{
    if (type >= ZEB_PTP_TYPE_INT8 && type <= ZEB_PTP_TYPE_UINT32)
        return IntegerData;
    return type == ZEB_PTP_TYPE_STRING ? StringData : UnknownData;
}

} // namespace Camlink
