/*
 * Runs a batch job on a background thread and lets it drive a progress window that lives on the
 * main thread. The job receives this manager, reports through updateProgressStatus and calls
 * checkCancelConfirm to learn whether to go on. The state, guarded by the mutex, carries the
 * user's answer from the window to the waiting job.
 */
#include "Controller/Progress/ProgressGenericMgr.h"

#include "Common/Alerts/QLNAlertWindowController.h"
#include "Controller/Progress/ProgressGenericWindowController.h"
#include "Platform/Dispatch.h"
#include "Platform/Gui/Text.h"
#include "QLN/MainController.h"

ProgressGenericMgr::ProgressGenericMgr(Param param, Job job)
    : m_userParam(std::move(param)), m_job(std::move(job))
{
}

ProgressGenericMgr::~ProgressGenericMgr()
{
    // The last reference may be dropped on any thread, and a widget must not be destroyed there.
    if (m_windowController)
        finishProgress();
}

void ProgressGenericMgr::showProgress()
{
    Platform::runOnMain([this] {
        m_windowController = std::make_unique<ProgressGenericWindowController>(
            static_cast<ProgressGenericDelegate&>(*this), static_cast<int>(m_userParam.fileIDList.size()),
            m_userParam.UIKeys);
        m_windowController->showWindow();
    });
}

void ProgressGenericMgr::setProgressWindowTitle(const QString& title)
{
    Platform::runOnMain([&] {
        if (m_windowController)
            m_windowController->setWindowTitle(title);
    });
}

void ProgressGenericMgr::setProgressCancelButtonTitle(const QString& title)
{
    Platform::runOnMain([&] {
        if (m_windowController)
            m_windowController->btnCancelProgress()->setText(title);
    });
}

void ProgressGenericMgr::execute()
{
    // The captured reference keeps the manager alive until the job returns; the manager must
    // therefore be owned by a shared_ptr before this call.
    Platform::postToBackground([self = shared_from_this()] { self->m_job(*self); });
}

bool ProgressGenericMgr::checkCancelConfirm()
{
    std::unique_lock lock(m_mutex);
    // Blocks the job while the question is open and returns at once otherwise. Never wait here on
    // the main thread, which is needed for the answer. The predicate also covers spurious wakeups.
    m_answered.wait(lock, [this] { return m_state != State::Asking; });
    return m_state == State::Cancelled;
}

void ProgressGenericMgr::setState(State state)
{
    const std::lock_guard lock(m_mutex);
    m_state = state;
    m_answered.notify_all();
}

void ProgressGenericMgr::updateProgressStatus(int index, const std::string& processTerget, int errorCount)
{
    // Arguments are copied because the update runs later, by which time the window may already be
    // closed; hence the check inside.
    Platform::postToMain([self = shared_from_this(), index, processTerget, errorCount] {
        if (self->m_windowController)
            self->m_windowController->setProgressStatus(index, processTerget, errorCount);
    });
}

bool ProgressGenericMgr::checkCameraConnected()
{
    m_isCameraConnected = MainController::GetInstance()->m_threadObserveSession->IsConnected();
    return m_isCameraConnected;
}

void ProgressGenericMgr::showAlertCameraDisconnected()
{
    Platform::runOnMain([] {
        QLNAlertWindowController alert;
        alert.setTitleTextValue(Platform::text("ERROR_TITLE_MSG"));
        alert.setAlertMessageTextValue(Platform::text("ERROR_ALERT_MESSAGE_ERROR_NO_CAMERA"));
        alert.btnCancelConfirm()->hide();
        alert.doModal();
    });
}

void ProgressGenericMgr::finishProgress()
{
    // Resetting an empty pointer does nothing, so finishing twice is harmless. The destructor
    // comes through here too, where shared_from_this can no longer be used.
    Platform::runOnMain([this] { m_windowController.reset(); });
}

void ProgressGenericMgr::cancel()
{
    // The window is dismissed before the state changes, so a waiting job wakes after that request.
    finishProgress();
    setState(State::Cancelled);
}
