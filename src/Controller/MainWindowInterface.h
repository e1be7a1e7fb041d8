#pragma once

#include "Controller/Menu/OpenWithMenu.h"
#include "QLN/FileListOrder.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QMainWindow;
enum class ConversionStatus : std::int32_t;

// What the main window controller tells the application delegate, beyond what AppShell offers everyone.
class MainWindowDelegate {
public:
    virtual ~MainWindowDelegate() = default;

    // The monitors are stopped and their callbacks cleared: end the application. Any thread.
    virtual void closeMainWindow() = 0;

    // Main thread.
    virtual void setMenuRecentFolderHistory() = 0;
    virtual void updateMenuScaleVal(int zoomID) = 0;
};

// What the application shell needs of the main window controller. A command acts on the selection and checks
// the processing status itself. Main thread, unless noted.
//
// The controller is destroyed once the event loop and every background task have ended, and before the core
// ends. So closeMainWindow must release whatever a task could wait on.
class MainWindowInterface {
public:
    // The rows of the View menu that isEnableItem decides about while cropping.
    enum ViewMenuIndex { kZoomIndex = 18, kSingleScreenIndex = 21, kInformationDisplayIndex = 22 };

    virtual ~MainWindowInterface() = default;

    // The shell adds its menus to the window's menuBar().
    virtual QMainWindow* window() = 0;
    virtual void showWindow() = 0;
    virtual void initFolderSelectPain() = 0;
    // Hides the window and starts the tear-down, which ends in the delegate's closeMainWindow. A second
    // call does nothing.
    virtual void closeMainWindow() = 0;
    virtual bool isBusyOverlayVisible() = 0;
    virtual void updateCameraAccessindicator(ConversionStatus status) = 0;
    virtual void closeTooltip() = 0;
    // On the thread that changed it, with the status locked: it may only queue work.
    virtual void processingStatusDidChange() {}
    // A dialog has left the screen.
    virtual void dialogDidClose() {}

    // Files and folders
    virtual void openFiles(const std::vector<std::string>& paths) = 0;
    virtual void restoreActiveThumbnail(const std::string& path) = 0;
    virtual bool isValidFolder(const std::string& path) = 0;
    virtual void changeSelectFolder(const std::string& path, const std::string& viewString) = 0;
    virtual void changeFolderRefresh(const std::string& path) = 0;
    virtual void folderRefresh() = 0;
    virtual void openFolder() = 0;
    virtual std::vector<std::string> getSelectedFileIDList() = 0;
    // Called on a background task.
    virtual std::vector<OpenWithItem> getOtherAppMenuItems(const std::vector<std::string>& fileIDs) = 0;
    virtual void selectApplication(const Platform::Application& application) = 0;

    // Conversion
    virtual void doProfileCopy() = 0;
    virtual void doProfilePaste() = 0;
    virtual void doProfileRegistere() = 0;
    virtual void doUnDoSetting() = 0;
    virtual void doReDoSetting() = 0;
    virtual void startConvertImage() = 0;
    virtual void doUpdatePreviewImage() = 0;

    // View
    virtual void onStepZoom() = 0;
    virtual void onStepOut() = 0;
    // "zoomin", "zoomout" or "move".
    virtual void setPreviewActionMode(const std::string& identifier) = 0;
    virtual void setScaleValue(int zoomID) = 0;
    virtual void didSelectPreviewPainSplitMode(int splitMode) = 0;
    virtual void changeInformationDisplay() = 0;

    // Thumbnail. The tags are bits of FileFilter; doFiltering's is 0 for all files, 1 for RAW files only,
    // 2 for supported files only, or kLinkPairs.
    virtual void doFiltering(std::uint32_t tag) = 0;
    virtual void doFilteringByRating(std::uint32_t tag) = 0;
    virtual void doFilteringByRatingUpDown(std::uint32_t tag) = 0;
    virtual void doSort(SortOrder order) = 0;
    virtual void doSetRating(int rating) = 0;
    virtual void doChangeRating(bool increase) = 0;
    virtual void startSaveCopyImage() = 0;
    virtual void startDeleteImage() = 0;
    virtual void doRefreshThumbnail() = 0;
    virtual void selectThumbnailALL() = 0;

    // Image
    virtual void didChangePreviewPainCropMode() = 0;
    virtual void onRotate90() = 0;
    virtual void didChangePreviewPainRotateArbitaryMode() = 0;

    // What the menus are enabled and marked from. They are asked at every change of the processing status
    // and before every shortcut, so they must not wait.
    virtual std::uint32_t getFilterCondition() = 0;
    virtual int getSelectedThumbnailRating() = 0;
    virtual bool isSelectedSupportImages() = 0;
    virtual bool isSelectedRatingSupportImages() = 0;
    virtual bool isSelectedThumbnails() = 0;
    virtual bool isShowThumbnailImages() = 0;
    virtual bool isShowEnableImage() = 0;
    virtual bool isActiveImagesSupported() = 0;
    virtual bool isActiveImageHasProfile() = 0;
    virtual bool isActiveImagesSupportedAndHasProfile() = 0;
    virtual bool isActiveImageMultiOrLarge() = 0;
    virtual bool isHiddenUpdatePreviewButton() = 0;
    virtual bool isEnableUnDo() = 0;
    virtual bool isEnableReDo() = 0;
    virtual bool isActiveImageSupportedCrop() = 0;
    virtual bool isEnableRotate90() = 0;
    virtual bool isEnableAngleAdjust() = 0;
    virtual bool isAngleAdjustMode() = 0;
    virtual bool isCropConfirming() = 0;
    virtual bool isEnableItem(int menuIndex) = 0;
};

// Called once the core is up. The delegate may be used from the controller's constructor on.
using MainWindowFactory = std::function<std::unique_ptr<MainWindowInterface>(MainWindowDelegate&)>;
