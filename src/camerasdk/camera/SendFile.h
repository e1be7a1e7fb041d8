#pragma once

#include "camerasdk/Framework/CommonAPI.h"

namespace Camlink {

/// Sends a file straight from the host's memory, with the vendor's pair of operations.
class CCameraCommandSendFile : public CCommand {
public:
    static constexpr uint32_t SEND_OBJECT_INFO_TIMEOUT = 600000;
    static constexpr uint32_t SEND_OBJECT_TIMEOUT = 600000;

    CCameraCommandSendFile(int apiCode, QCAM_HANDLE handle, const void* data, uint32_t size)
        : CCommand(apiCode, handle), m_data(data), m_size(size)
    {
    }

    void CheckParameter() override;

protected:
    /// `announcedSize` is the size in the byte order that the camera wants for this format.
    void Send(CPTPCommand& ptp, uint16_t format, uint32_t announcedSize) const;

    const void* const m_data;
    const uint32_t m_size;
};

class CCameraCommandSendRAWFromPC : public CCameraCommandSendFile {
public:
    using CCameraCommandSendFile::CCameraCommandSendFile;
    void CommandExec(CSDKAPI& instance, CPTPCommand& ptp) override;
};

/// Updates the body or the lens, by the API code, and then switches the camera off.
class CCameraCommandFirmwareVersionUp : public CCameraCommandSendFile {
public:
    using CCameraCommandSendFile::CCameraCommandSendFile;
    void CommandExec(CSDKAPI& instance, CPTPCommand& ptp) override;

private:
    void WaitFirmUpdate() const;
};

class CCameraCommandPowerControl : public CCommand {
public:
    explicit CCameraCommandPowerControl(QCAM_HANDLE handle) : CCommand(QCAM_API_PowerOFF, handle) {}
    void CommandExec(CSDKAPI& instance, CPTPCommand& ptp) override;
};

} // namespace Camlink
