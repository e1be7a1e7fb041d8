#pragma once

#include "camerasdk/Framework/CommonAPI.h"

#include <array>

// The commands that tell the host what it is talking to.
namespace Camlink {

class CCameraCommandGetDeviceInfo : public CCommand {
public:
    CCameraCommandGetDeviceInfo(int apiCode, QCAM_HANDLE handle, QCAM_DEVICEINFORMATION* record,
                                long* count = nullptr, long* apiCodes = nullptr)
        : CCommand(apiCode, handle), m_record(record), m_count(count), m_apiCodes(apiCodes)
    {
    }

    void CheckParameter() override;
    void CommandExec(CSDKAPI& instance, CPTPCommand& ptp) override;

private:
    void ReceiveZebDeviceInfo(const ZEB_DEVICEINFO& info) const;
    void ReceivePtpDeviceInfo(const ZEB_PTP_DEVICE_INFO& info) const;
    void ConvertPropToApi(const ZEB_PTP_DEVICE_INFO& info) const;
    void ReadDeviceName() const;

    QCAM_DEVICEINFORMATION* const m_record;
    long* const m_count;
    long* const m_apiCodes;
};

class CCameraCommandGetVersionString : public CCommand {
public:
    explicit CCameraCommandGetVersionString(char* text)
        : CCommand(QCAM_API_GetVersionString, nullptr), m_text(text)
    {
    }

    void CheckParameter() override { require(m_text, SDKErr_NULL); }
    void CommandExec(CSDKAPI& instance, CPTPCommand& ptp) override;

private:
    char* const m_text;
};

class CCameraCommandCheckBatteryInfo : public CCommand {
public:
    /// The body's battery, the grip's two, and the body's second.
    using Outputs = std::array<long*, 4>;

    CCameraCommandCheckBatteryInfo(QCAM_HANDLE handle, Outputs levels, Outputs ratios)
        : CCommand(QCAM_API_CheckBatteryInfo, handle), m_levels(levels), m_ratios(ratios)
    {
    }

    void CheckParameter() override;
    void CommandExec(CSDKAPI& instance, CPTPCommand& ptp) override;

private:
    const Outputs m_levels;
    const Outputs m_ratios;
};

/// Of the body or of the lens, by the API code.
class CCameraCommandGetFirmwareVersion : public CCommand {
public:
    CCameraCommandGetFirmwareVersion(int apiCode, QCAM_HANDLE handle, char* text)
        : CCommand(apiCode, handle), m_text(text)
    {
    }

    void CheckParameter() override { require(m_text, SDKErr_NULL); }
    void CommandExec(CSDKAPI& instance, CPTPCommand& ptp) override;

private:
    char* const m_text;
};

class CCameraCommandCheckLensInfo : public CCommand {
public:
    CCameraCommandCheckLensInfo(QCAM_HANDLE handle, QCAM_LENSINFORMATION* record)
        : CCommand(QCAM_API_GetLensInfo, handle), m_record(record)
    {
    }

    void CheckParameter() override;
    void CommandExec(CSDKAPI& instance, CPTPCommand& ptp) override;

private:
    QCAM_LENSINFORMATION* const m_record;
};

class CCameraCommandFirmwareFileVersion : public CCommand {
public:
    CCameraCommandFirmwareFileVersion(const char* path, char* text)
        : CCommand(QCAM_API_GetFirmwareFileVersion, nullptr), m_path(path), m_text(text)
    {
    }

    void CheckParameter() override { require(m_path && m_text, SDKErr_NULL); }
    void CommandExec(CSDKAPI& instance, CPTPCommand& ptp) override;

private:
    const char* const m_path;
    char* const m_text;
};

} // namespace Camlink
