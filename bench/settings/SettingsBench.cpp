// The pane reloads on the main thread after every render, so a reload must be small beside the render.

#include "QLN/MainController.h"
#include "Views/RawSettingPain/RawProfileView.h"
#include "Views/RawSettingPain/RawSettingPainView.h"
#include "Views/RawSettingPain/RawSettingView.h"
#include "support/Figures.h"
#include "support/Sandbox.h"
#include "support/TestCamera.h"
#include "support/TestPictures.h"
#include "support/Waiting.h"

#include <QApplication>

namespace {

// Returns the time of a pane reload over that of a fast preview of the same file. The file has to
// be inspected first, because its ID is then looked up by path.
double reloadOverRender(MainController& core)
{
    const std::string folder = Testing::makeFolder();
    const std::string path = Testing::writeKdw(folder + "/A.KDW", {.width = 1920, .height = 1280});
    core.Inspect(folder, "A.KDW", false);
    const std::string fileID = core.m_fileController->GetFileInfoByPath(path)->m_fileID;
    const auto render = [&] {
        bool isResized = false;
        core.PreviewImage(fileID, 0, PreviewMode::Fast, isResized, false);
    };
    // One render goes untimed before the pane is built, so neither side is measured on its first
    // use.
    render();

    RawSettingPainView pane;
    pane.profileView()->setCurrentFileID(fileID);
    // A pane with few rows would reload quickly and prove nothing, so this makes sure that there
    // is enough to reload.
    Bench::expectAtLeast("rows", pane.settingView()->tableView()->rowCount(), 20);
    return Bench::ratio([&] { pane.reloadData(); }, render);
}

} // namespace

int main(int argc, char** argv)
{
    const Testing::Sandbox sandbox;
    const QApplication application(argc, argv);
    MainController& core = *MainController::GetInstance();
    core.Init();
    Testing::plugCamera();
    // The session's events are dropped; the connection is polled below instead.
    core.m_threadObserveSession->SetCallback([](auto...) {}, nullptr);
    core.m_threadObserveSession->Start();
    // Nothing is measured without a connected camera: if the wait runs out, the process ends with
    // a failure.
    if (!Testing::waitUntil([&] { return core.m_threadObserveSession->IsConnected(); }))
        return EXIT_FAILURE;

    Bench::expectAtMost("reloading the pane / rendering a fast preview", reloadOverRender(core), 0.1);
    core.End();
    return Bench::exitStatus();
}
