#pragma once

#include "Controller/MainWindow/WindowTasks.h"

#include <functional>
#include <memory>

class AttentionPresenter;
class BusyIndicator;
class CameraCoordinator;
class ConversionPreview;
class ConvertJob;
class CropController;
class CropSaver;
class DeleteJob;
class FileController;
class FileOpener;
class FilterController;
class FolderCoordinator;
class HeldKeys;
class ImageController;
class MainController;
class MainWindow;
class MonitorControl;
class NeighbourDecoder;
class OpenWith;
class PreferenceController;
class PreviewLoader;
class PreviewRenderer;
class ProfileJobs;
class RatingJobs;
class SaveCopyJob;
class SelectionQueries;
class ThreadObserveFile;
class ThumbnailCoordinator;
class ThumbnailRefresh;
class ViewModeController;
class WindowLayout;
struct PreferenceConfig;
struct PreferenceLayout;

// What the collaborators behind MainWindowController share: the window, the core, the tasks and each other.
// They are made in the order below, so a constructor may only use those above its own.
struct WindowContext {
    explicit WindowContext(MainWindow& mainWindow);
    ~WindowContext();

    MainWindow& window;
    MainController& core;
    WindowTasks tasks;

    FileController& files() const;
    ImageController& images() const;
    ThreadObserveFile& folderWatch() const;
    PreferenceController& preferences() const;
    PreferenceConfig& config() const;
    PreferenceLayout& layout() const;

    // Has the menus look at the window again, once for all requests of this turn. A change of the processing
    // status needs no request. Any thread.
    void updateMenuStatus();

    // Set by MainWindowController, which knows the application delegate.
    std::function<void()> closeMainWindow;
    std::function<void()> setMenuRecentFolderHistory;
    std::function<void(int scaleValue)> updateMenuScaleValue;

    const std::unique_ptr<MonitorControl> monitors;
    const std::unique_ptr<BusyIndicator> busy;
    const std::unique_ptr<AttentionPresenter> attention;
    const std::unique_ptr<SelectionQueries> selection;
    const std::unique_ptr<WindowLayout> panels;

    const std::unique_ptr<NeighbourDecoder> neighbours;
    const std::unique_ptr<PreviewRenderer> renderer;
    const std::unique_ptr<PreviewLoader> preview;
    const std::unique_ptr<ConversionPreview> conversionPreview;
    const std::unique_ptr<ViewModeController> viewModes;
    const std::unique_ptr<CropController> crop;
    const std::unique_ptr<CropSaver> cropSaver;

    const std::unique_ptr<ThumbnailCoordinator> thumbnails;
    const std::unique_ptr<FilterController> filter;
    const std::unique_ptr<FolderCoordinator> folders;
    const std::unique_ptr<CameraCoordinator> camera;

    const std::unique_ptr<ConvertJob> convertJob;
    const std::unique_ptr<SaveCopyJob> saveCopyJob;
    const std::unique_ptr<DeleteJob> deleteJob;
    const std::unique_ptr<RatingJobs> ratingJobs;
    const std::unique_ptr<HeldKeys> heldKeys;
    const std::unique_ptr<ProfileJobs> profileJobs;
    const std::unique_ptr<ThumbnailRefresh> thumbnailRefresh;
    const std::unique_ptr<FileOpener> fileOpener;
    const std::unique_ptr<OpenWith> openWith;

private:
    std::atomic<bool> m_isMenuUpdateQueued = false;
};
