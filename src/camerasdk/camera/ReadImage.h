#pragma once

#include "camerasdk/Framework/CommonAPI.h"

namespace Camlink {

class CCameraCommandGetBufferCapacity : public CCommand {
public:
    CCameraCommandGetBufferCapacity(QCAM_HANDLE handle, long* waiting, long* total)
        : CCommand(QCAM_API_GetBufferCapacity, handle), m_waiting(waiting), m_total(total)
    {
    }

    void CheckParameter() override { require(m_waiting && m_total, SDKErr_NULL); }
    void CommandExec(CSDKAPI& instance, CPTPCommand& ptp) override;

private:
    long* const m_waiting;
    long* const m_total;
};

/// Describes, reads or deletes the oldest waiting picture, or deletes them all, by the API code.
class CCameraCommandReadImage : public CCommand {
public:
    static constexpr uint32_t GET_OBJECT_TIMEOUT = 60000;

    /// `output` is the information record, or the buffer of `size` bytes.
    CCameraCommandReadImage(int apiCode, QCAM_HANDLE handle, void* output = nullptr, long size = 0)
        : CCommand(apiCode, handle), m_output(output), m_size(size)
    {
    }

    void CheckParameter() override;
    void CommandExec(CSDKAPI& instance, CPTPCommand& ptp) override;

private:
    void ExecReadImageInfo(CPTPCommand& ptp) const;
    void ExecReadImage(CPTPCommand& ptp) const;
    void DeleteObject(CPTPCommand& ptp, uint32_t object) const;

    void* const m_output;
    const long m_size;
};

} // namespace Camlink
