#pragma once

#include "camerasdk/Framework/CommonAPI.h"

namespace Camlink {

/// Writes or reads, by the API code, one of the camera's custom-setting slots.
class CCameraCommandCustomSettingParameter : public CCommand {
public:
    CCameraCommandCustomSettingParameter(int apiCode, QCAM_HANDLE handle, long slotWord, char* name,
                                         QCAM_CUSTOMSETTINGPARAM* values, QCAM_CUSTOMSETTINGRESULT* result);

    void CheckParameter() override;
    void CommandExec(CSDKAPI& instance, CPTPCommand& ptp) override;

private:
    void Exec_SetCustomSettingParameter() const;
    void Exec_GetCustomSettingParameter() const;
    SDKErr writeValue(uint16_t property, ZEB_PTP_DATA_TYPE type, long value) const;

    /// 0 for none.
    const long m_slot;
    const bool m_appliesToCurrent;
    char* const m_name;
    QCAM_CUSTOMSETTINGPARAM* const m_values;
    QCAM_CUSTOMSETTINGRESULT* const m_result;
};

/// Restores or reads, by the API code, the camera's whole configuration as one opaque object.
class CCameraCommandBackupSettings : public CCommand {
public:
    static constexpr uint32_t COMMAND_TIMEOUT = 60000;

    CCameraCommandBackupSettings(int apiCode, QCAM_HANDLE handle, long* size, void* backup)
        : CCommand(apiCode, handle), m_size(size), m_backup(backup)
    {
    }

    void CheckParameter() override;
    void CommandExec(CSDKAPI& instance, CPTPCommand& ptp) override;

private:
    void ExecSetBackupSettings(CPTPCommand& ptp) const;
    void ExecGetBackupSettings(CPTPCommand& ptp) const;

    long* const m_size;
    void* const m_backup;
};

} // namespace Camlink
