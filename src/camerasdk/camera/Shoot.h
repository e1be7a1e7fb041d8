#pragma once

#include "camerasdk/Framework/CommonAPI.h"

// Pressing the shutter button: each press says what it means in a property, and then initiates a capture.
namespace Camlink {

class CCameraCommandShoot : public CCommand {
public:
    static constexpr uint32_t S2_TIMEOUT = 35000;

    /// The API code says whose numbers the mode is in, QCAM_Release's or QCAM_ReleaseEx's. Both outputs
    /// exist.
    CCameraCommandShoot(int apiCode, QCAM_HANDLE handle, long mode, long& shotTaken, long& status);

protected:
    bool IsExtended() const { return GetApiNumber() != QCAM_API_Release; }
    /// The two halves of the mode: the press, and the way of letting go.
    long Press() const { return m_mode & (IsExtended() ? 0xFFFF0000 : 0xFF00); }
    long LetGo() const { return m_mode & (IsExtended() ? 0xFFFF : 0xFF); }
    long CancelMode() const
    {
        return IsExtended() ? long(QCAM_RELEASE_EX_S1_OFF) : long(QCAM_RELEASE_S1_OFF);
    }
    bool IsBulbSpeed() const;
    bool IsMirrorupShooting() const;

    void SelectCaptureFunction(long function) const;
    void ShootingExec(uint32_t timeout) const;
    void Exec_ShootAny(long function, bool checksFocus) const;
    void Exec_ShootS1() const;
    void Exec_CancelS1() const { Exec_ShootAny(CancelMode(), false); }
    void Exec_ShootS2() const;
    /// A half press before a full one: a focus that takes too long does not hold up the shot.
    void FocusFirst() const;
    /// Lets go of the half press if `presses` fails and the camera still listens.
    void CancellingOnFailure(const std::function<void()>& presses) const;

    const long m_mode;
    long& m_shotTaken;
    long& m_status;

private:
    SDKErr GetGeneralError(SDKErr error) const;
    void CheckAfStatus() const;
};

/// A half press, the end of one, and the presses that need no more than one.
class CCameraCommandShootS1 : public CCameraCommandShoot {
public:
    using CCameraCommandShoot::CCameraCommandShoot;
    void CheckParameter() override;
    void CommandExec(CSDKAPI& instance, CPTPCommand& ptp) override;
};

class CCameraCommandShootS2 : public CCameraCommandShoot {
public:
    using CCameraCommandShoot::CCameraCommandShoot;
    void CommandExec(CSDKAPI& instance, CPTPCommand& ptp) override;
};

class CCameraCommandShootS1S2 : public CCameraCommandShootS1 {
public:
    using CCameraCommandShootS1::CCameraCommandShootS1;
    void CommandExec(CSDKAPI& instance, CPTPCommand& ptp) override;
};

class CCameraCommandStartBulb : public CCameraCommandShootS1 {
public:
    using CCameraCommandShootS1::CCameraCommandShootS1;
    void CommandExec(CSDKAPI& instance, CPTPCommand& ptp) override;
};

class CCameraCommandStopBulb : public CCameraCommandShoot {
public:
    using CCameraCommandShoot::CCameraCommandShoot;
    void CommandExec(CSDKAPI& instance, CPTPCommand& ptp) override;
};

class CCameraCommandSetAutoWhiteBalance : public CCameraCommandShoot {
public:
    static constexpr uint32_t AUTO_SET_WB_TIMEOUT = 45000;

    using CCameraCommandShoot::CCameraCommandShoot;
    void CheckParameter() override;
    void CommandExec(CSDKAPI& instance, CPTPCommand& ptp) override;
};

} // namespace Camlink
