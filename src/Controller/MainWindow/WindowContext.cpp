/*
 * Builds and owns the parts of one main window and gives them a common place to find each other.
 * Each part gets a reference to this context and reaches the others, the window and the core
 * through it, so they need no links among themselves. The core is a single instance that the
 * context refers to but does not own; the short accessors below lead to the controllers inside it.
 * Menu updates that the parts ask for are gathered here into one queued task.
 */
#include "Controller/MainWindow/WindowContext.h"

#include "Common/AppShell.h"
#include "Controller/MainWindow/AttentionPresenter.h"
#include "Controller/MainWindow/Browser/FilterController.h"
#include "Controller/MainWindow/Browser/FolderCoordinator.h"
#include "Controller/MainWindow/Browser/ThumbnailCoordinator.h"
#include "Controller/MainWindow/BusyIndicator.h"
#include "Controller/MainWindow/CameraCoordinator.h"
#include "Controller/MainWindow/Jobs/ConvertJob.h"
#include "Controller/MainWindow/Jobs/DeleteJob.h"
#include "Controller/MainWindow/Jobs/FileOpener.h"
#include "Controller/MainWindow/Jobs/HeldKeys.h"
#include "Controller/MainWindow/Jobs/OpenWith.h"
#include "Controller/MainWindow/Jobs/ProfileJobs.h"
#include "Controller/MainWindow/Jobs/RatingJobs.h"
#include "Controller/MainWindow/Jobs/SaveCopyJob.h"
#include "Controller/MainWindow/Jobs/ThumbnailRefresh.h"
#include "Controller/MainWindow/Layout/WindowLayout.h"
#include "Controller/MainWindow/MonitorControl.h"
#include "Controller/MainWindow/Preview/ConversionPreview.h"
#include "Controller/MainWindow/Preview/CropController.h"
#include "Controller/MainWindow/Preview/CropSaver.h"
#include "Controller/MainWindow/Preview/NeighbourDecoder.h"
#include "Controller/MainWindow/Preview/PreviewLoader.h"
#include "Controller/MainWindow/Preview/PreviewRenderer.h"
#include "Controller/MainWindow/Preview/ViewModeController.h"
#include "Controller/MainWindow/SelectionQueries.h"
#include "QLN/MainController.h"
#include "QLN/PreferenceController.h"

// The parts receive the context while it is still being built. Their constructors may keep the
// reference, but must not use a part that is created later, as its pointer is not set yet. Members
// are created in the order of their declaration in the class, whatever the order of this list, and
// destroyed in reverse; a part that needs another in its constructor or destructor depends on that
// order. The core must exist before the first context, since its pointer is dereferenced here.
WindowContext::WindowContext(MainWindow& mainWindow)
    : window(mainWindow),
      core(*MainController::GetInstance()),
      monitors(std::make_unique<MonitorControl>(*this)),
      busy(std::make_unique<BusyIndicator>(*this)),
      attention(std::make_unique<AttentionPresenter>(*this)),
      selection(std::make_unique<SelectionQueries>(*this)),
      panels(std::make_unique<WindowLayout>(*this)),
      neighbours(std::make_unique<NeighbourDecoder>(*this)),
      renderer(std::make_unique<PreviewRenderer>(*this)),
      preview(std::make_unique<PreviewLoader>(*this)),
      conversionPreview(std::make_unique<ConversionPreview>(*this)),
      viewModes(std::make_unique<ViewModeController>(*this)),
      crop(std::make_unique<CropController>(*this)),
      cropSaver(std::make_unique<CropSaver>(*this)),
      thumbnails(std::make_unique<ThumbnailCoordinator>(*this)),
      filter(std::make_unique<FilterController>(*this)),
      folders(std::make_unique<FolderCoordinator>(*this)),
      camera(std::make_unique<CameraCoordinator>(*this)),
      convertJob(std::make_unique<ConvertJob>(*this)),
      saveCopyJob(std::make_unique<SaveCopyJob>(*this)),
      deleteJob(std::make_unique<DeleteJob>(*this)),
      ratingJobs(std::make_unique<RatingJobs>(*this)),
      heldKeys(std::make_unique<HeldKeys>(*this)),
      profileJobs(std::make_unique<ProfileJobs>(*this)),
      thumbnailRefresh(std::make_unique<ThumbnailRefresh>(*this)),
      fileOpener(std::make_unique<FileOpener>(*this)),
      openWith(std::make_unique<OpenWith>(*this))
{
}

// Defined here and not in the header, because deleting the parts needs their complete types, which
// the includes above supply.
WindowContext::~WindowContext() = default;

// This and the next accessors dereference a pointer held by the core, so they may be called only
// while that controller exists. They are const for the context alone: what they return can be
// modified.
FileController& WindowContext::files() const
{
    return *core.m_fileController;
}

ImageController& WindowContext::images() const
{
    return *core.m_imageController;
}

ThreadObserveFile& WindowContext::folderWatch() const
{
    return *core.m_threadObserveFile;
}

PreferenceController& WindowContext::preferences() const
{
    return *core.m_preferenceController;
}

// Takes two steps, through the preference controller to its configuration, so both must exist. The
// same holds for the layout below.
PreferenceConfig& WindowContext::config() const
{
    return *preferences().m_preferenceConfig;
}

PreferenceLayout& WindowContext::layout() const
{
    return *preferences().m_preferenceLayout;
}

void WindowContext::updateMenuStatus()
{
    // The exchange sets the flag and returns its old value in one step. The first request finds
    // false and queues the update; further ones find true and leave, as the queued update will
    // cover them. Five selection changes before the main thread gets to it thus cause one update.
    if (m_isMenuUpdateQueued.exchange(true))
        return;
    tasks.postToMain([this] {
        // Cleared before the update and not after it, so that a request made while the menus are
        // being updated queues another round and is not lost.
        m_isMenuUpdateQueued = false;
        AppShell::shared().updateMenuState();
    });
}
