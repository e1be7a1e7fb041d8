#pragma once

#include "camerasdk/Framework/CommonAPI.h"

#include <array>
#include <optional>

namespace Camlink {

/// A call that reads, writes or describes one device property. It runs under the instance's lock, in a frame
/// of its own or inside a command. The hooks of the subclasses report a failure with `fail`.
class CParam : public CCommonAPI {
public:
    CParam(int apiCode, QCAM_HANDLE handle, long property, long type)
        : CCommonAPI(apiCode, handle), m_property(uint16_t(property)), m_type(ZEB_PTP_DATA_TYPE(type))
    {
    }

    /// After a query, the type that the camera reported.
    ZEB_PTP_DATA_TYPE DataType() const { return m_type; }

    // For model modules.
    QCAM_EXPORT static bool ConvertRGBGainStrToInt(std::string_view text, int16_t& r, int16_t& g, int16_t& b);
    QCAM_EXPORT static bool ConvertFocusAreaStrToInt(std::string_view text, int16_t& x, int16_t& y,
                                                     int16_t& size);

protected:
    const uint16_t m_property;
    ZEB_PTP_DATA_TYPE m_type;
};

class CParamForGetFunc : public CParam {
public:
    using CParam::CParam;

    /// A failure leaves the caller's value alone.
    SDKErr GetParamFunc();

    /// Year, month, day, hour, minute and second of a PTP DateTime.
    QCAM_EXPORT static std::optional<std::array<long, 6>> ConvertDateTimeStrToInt(std::string_view text);

protected:
    virtual void GetFunc_BeforeGetParam() = 0;
    virtual void* GetFunc_ReceiveValue() = 0;
    virtual uint32_t GetFunc_ReceiveSize() const = 0;
    virtual void GetFunc_AfterGetParam() = 0;
};

class CParamForGetInt : public CParamForGetFunc {
public:
    CParamForGetInt(int apiCode, QCAM_HANDLE handle, long property, long type, long* value)
        : CParamForGetFunc(apiCode, handle, property, type), m_value(value)
    {
    }

    /// False if the call has a table and the value is not in it.
    bool ConvertTOAPIValue(long& value, int kind) const;

protected:
    void GetFunc_BeforeGetParam() override { require(m_value, SDKErr_NULL); }
    void* GetFunc_ReceiveValue() override { return &m_received; }
    uint32_t GetFunc_ReceiveSize() const override { return 0; }
    void GetFunc_AfterGetParam() override { *m_value = m_received; }

    long* const m_value;
    int32_t m_received = 0;
};

class CParamForGetStr : public CParamForGetFunc {
public:
    CParamForGetStr(int apiCode, QCAM_HANDLE handle, long property, char* text,
                    uint32_t size = QCAM_TEXT_SIZE)
        : CParamForGetFunc(apiCode, handle, property, ZEB_PTP_TYPE_STRING), m_text(text), m_size(size)
    {
    }

protected:
    void GetFunc_BeforeGetParam() override;
    void* GetFunc_ReceiveValue() override { return m_received; }
    uint32_t GetFunc_ReceiveSize() const override { return m_size; }
    void GetFunc_AfterGetParam() override { CToolString::StrCopy(m_text, m_size, boundedText(m_received)); }

private:
    char* const m_text;
    const uint32_t m_size;
    char m_received[QCAM_TEXT_SIZE] = {};
};

class CParamForSetFunc : public CParam {
public:
    using CParam::CParam;

    virtual SDKErr SetParamFunc();
    virtual long SetFunc_ReturnValue(SDKErr error) { return SdkApiReturnValue(error); }

    QCAM_EXPORT static std::string ConvertRGBGainToStr(int r, int g, int b);

protected:
    virtual void SetFunc_BeforeSetParam() {}
    virtual SET_DEVICE_PROP_DATA SetFunc_SendValue() const = 0;
    /// The write, and then the correction of the camera's list of changes.
    SDKErr SetAndRecord();
};

class CParamForSetInt : public CParamForSetFunc {
public:
    CParamForSetInt(int apiCode, QCAM_HANDLE handle, long property, long type, long value)
        : CParamForSetFunc(apiCode, handle, property, type), m_value(value)
    {
    }

    /// False if the call has a table and the value is not in it.
    bool ConvertTODevPropValue(long& value, int kind) const;

protected:
    SET_DEVICE_PROP_DATA SetFunc_SendValue() const override { return uint32_t(m_value); }

    long m_value;
};

/// A write that also corrects the value that waits in the camera's list of changes.
class CCameraParamForSetInt : public CParamForSetInt {
public:
    using CParamForSetInt::CParamForSetInt;
    SDKErr SetParamFunc() override;
};

/// The same, as the base of a model module's own writes.
class CCameraParamForSetFunc : public CParamForSetFunc {
public:
    using CParamForSetFunc::CParamForSetFunc;
    QCAM_EXPORT SDKErr SetParamFunc() override;
};

class CParamForSetStr : public CParamForSetFunc {
public:
    CParamForSetStr(int apiCode, QCAM_HANDLE handle, long property, const char* text)
        : CParamForSetFunc(apiCode, handle, property, ZEB_PTP_TYPE_STRING), m_text(text)
    {
    }

protected:
    void SetFunc_BeforeSetParam() override { require(m_text, SDKErr_NULL); }
    SET_DEVICE_PROP_DATA SetFunc_SendValue() const override { return reinterpret_cast<uintptr_t>(m_text); }

    const char* m_text;
};

class CParamForGetCapsFunc : public CParam {
public:
    using CParam::CParam;

    /// A failure leaves the caller's list and count alone.
    SDKErr GetCapsFunc();
    ZEB_PTP_PROP_FORM_FLAG Form() const { return m_form; }

    QCAM_EXPORT static std::optional<std::pair<int32_t, int32_t>>
    QueryMinMaxValue(std::span<const int32_t> values);

protected:
    virtual void GetCapsFunc_BeforeGetParam() = 0;
    /// Where the values go, and the room there.
    virtual PropertyDescription GetCapsFunc_ReceiveBuffer() = 0;
    /// Hands the values to the caller.
    virtual void GetCapsFunc_AfterGetParam() = 0;

    ZEB_PTP_PROP_FORM_FLAG m_form = ZEB_PTP_FORM_NONE;
    uint32_t m_receivedCount = 0;
};

class CParamForGetCapsInt : public CParamForGetCapsFunc {
public:
    CParamForGetCapsInt(int apiCode, QCAM_HANDLE handle, long property, long type, long* count, long* list)
        : CParamForGetCapsFunc(apiCode, handle, property, type), m_count(count), m_list(list)
    {
    }

    int32_t Step() const { return m_step; }
    /// Lists what was received once more, a range step by step. A failure is recorded.
    bool ConvertToEnum(long* count, long* list) const;

protected:
    void GetCapsFunc_BeforeGetParam() override;
    PropertyDescription GetCapsFunc_ReceiveBuffer() override;
    void GetCapsFunc_AfterGetParam() override;
    std::span<int32_t> Received() { return {m_received, m_receivedCount}; }

    long* const m_count;
    long* const m_list;

private:
    int32_t m_received[760] = {};
    int32_t m_step = 0;
    bool m_hasReceived = false;
};

class CParamForGetCapsStr : public CParamForGetCapsFunc {
public:
    CParamForGetCapsStr(int apiCode, QCAM_HANDLE handle, long property, int32_t* count, char** list)
        : CParamForGetCapsFunc(apiCode, handle, property, ZEB_PTP_TYPE_STRING), m_count(count), m_list(list)
    {
    }

    std::string_view ReceivedText(size_t index) const { return boundedText(m_received[index]); }

protected:
    void GetCapsFunc_BeforeGetParam() override;
    PropertyDescription GetCapsFunc_ReceiveBuffer() override;
    void GetCapsFunc_AfterGetParam() override;

private:
    int32_t* const m_count;
    char** const m_list;
    char m_received[100][QCAM_TEXT_SIZE] = {};
};

} // namespace Camlink
