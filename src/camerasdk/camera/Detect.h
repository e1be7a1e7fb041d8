#pragma once

#include "camerasdk/Framework/CommonAPI.h"
#include "camerasdk/camera/CameraHandleData.h"

namespace Camlink {

/// Fills the process's list of cameras, whose positions the host opens them by.
class CCameraCommandDetect : public CCommand {
public:
    CCameraCommandDetect(long interfaces, const char* address, const char* modelName, long* count)
        : CCommand(QCAM_API_Detect, nullptr),
          m_interfaces(interfaces),
          m_address(address),
          m_modelName(modelName ? modelName : ""),
          m_count(count)
    {
    }

    void CheckParameter() override { require(m_count, SDKErr_NULL); }
    void CommandExec(CSDKAPI& instance, CPTPCommand& ptp) override;

    static void ClearDeviceArray();
    /// Fails if nothing has been detected since QCAM_Init.
    static std::vector<EnumDevice> GetDevices();
    static EnumDevice GetDevice(long index);

private:
    std::optional<EnumDevice> CheckDeviceHandle(CPTPCommand& ptp, ZEB_DEVICE device) const;

    const long m_interfaces;
    const char* const m_address;
    const std::string_view m_modelName;
    long* const m_count;
};

class CCameraCommandDetectLogo : public CCommand {
public:
    CCameraCommandDetectLogo(char* name, char* address, uint32_t timeout, int32_t* count)
        : CCommand(QCAM_API_Detect_Logo, nullptr),
          m_name(name),
          m_address(address),
          m_discoveryTimeout(timeout),
          m_count(count)
    {
    }

    void CheckParameter() override { require(m_name && m_address && m_count, SDKErr_NULL); }
    void CommandExec(CSDKAPI& instance, CPTPCommand& ptp) override;

private:
    char* const m_name;
    char* const m_address;
    const uint32_t m_discoveryTimeout;
    int32_t* const m_count;
};

class CCommandGetUSBSerialNumber : public CCommand {
public:
    CCommandGetUSBSerialNumber(long index, char* serialNumber, char* modelName)
        : CCommand(QCAM_API_GetSerialNo, nullptr),
          m_index(index),
          m_serialNumber(serialNumber),
          m_modelName(modelName)
    {
    }

    void CheckParameter() override;
    void CommandExec(CSDKAPI& instance, CPTPCommand& ptp) override;

private:
    const long m_index;
    char* const m_serialNumber;
    char* const m_modelName;
};

std::string dottedAddress(const ZEB_DEVICEINFO& info);

} // namespace Camlink
