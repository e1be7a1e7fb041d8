#pragma once

#include "camerasdk/Framework/CommonAPI.h"
#include "camerasdk/camera/CameraHandleData.h"

namespace Camlink {

class ModelTable;

/// What the two ways of opening a camera share, and the ways of ending it.
class CCommandOpenClose : public CCommand {
public:
    static size_t SessionCount();
    /// These two run under the instance's lock and free the instance.
    static void Close_CameraHandle(CSDKAPI& instance, uint32_t timeout);
    /// For a camera that has switched itself off. Its module is not told, and stays loaded until QCAM_Exit.
    static void DisposeCameraHandle(CSDKAPI& instance);
    static void UnloadOrphanedModules();

    void CommandExec(CSDKAPI& instance, CPTPCommand& ptp) override;

protected:
    CCommandOpenClose(int apiCode, QCAM_HANDLE* opened) : CCommand(apiCode, nullptr), m_opened(opened) {}

    std::shared_ptr<CSDKAPI> FindInstance() const override;
    void ChooseDevice(long index);
    void Open_IsShootingCamera(CPTPCommand& ptp, ZEB_SESSION session) const;

    /// Fails if this is no camera to work with.
    virtual void ExamineCamera(CPTPCommand& ptp, ZEB_SESSION session) = 0;
    virtual std::string FallbackModule(const ModelTable& table, const std::string& base) const = 0;
    /// `module` is the name of the one that was loaded, if any.
    virtual void DidOpen(CCameraHandleData& camera, const std::string& module) = 0;

private:
    QCAM_HANDLE* const m_opened;
    EnumDevice m_device;
};

class CCameraCommandOpen : public CCommandOpenClose {
public:
    CCameraCommandOpen(long index, QCAM_HANDLE* opened, QCAM_CALLBACK callback, unsigned long userValue)
        : CCommandOpenClose(QCAM_API_Open, opened),
          m_index(index),
          m_callback(callback),
          m_userValue(userValue)
    {
    }

    void CheckParameter() override { ChooseDevice(m_index); }

private:
    void ExamineCamera(CPTPCommand& ptp, ZEB_SESSION session) override
    {
        Open_IsShootingCamera(ptp, session);
    }
    std::string FallbackModule(const ModelTable& table, const std::string& base) const override;
    void DidOpen(CCameraHandleData& camera, const std::string& module) override;

    const long m_index;
    const QCAM_CALLBACK m_callback;
    const unsigned long m_userValue;
};

class CCameraCommandOpenEx : public CCommandOpenClose {
public:
    CCameraCommandOpenEx(const char* deviceText, QCAM_HANDLE* opened, long* mode, char* option)
        : CCommandOpenClose(QCAM_API_OpenEx, opened), m_deviceText(deviceText), m_mode(mode), m_option(option)
    {
    }

    void CheckParameter() override;

private:
    long indexOfAddress(std::string_view address) const;
    void ExamineCamera(CPTPCommand& ptp, ZEB_SESSION session) override;
    std::string FallbackModule(const ModelTable& table, const std::string& base) const override;
    void DidOpen(CCameraHandleData& camera, const std::string& module) override;

    const char* const m_deviceText;
    long* const m_mode;
    char* const m_option;
};

class CCameraCommandClose : public CCommand {
public:
    explicit CCameraCommandClose(QCAM_HANDLE handle) : CCommand(QCAM_API_Close, handle) {}

    void CommandExec(CSDKAPI& instance, CPTPCommand&) override
    {
        CCommandOpenClose::Close_CameraHandle(instance, GetCmdTimeout());
    }
};

} // namespace Camlink
