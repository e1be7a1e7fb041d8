/*
 * Gives the shell one object that owns the main window, the shared context and the helpers built
 * on that context. Calls from the shell arrive through the overridden methods, while core events
 * and pane requests are handled by the members at the end of the class, which are given the same
 * WindowContext. Beyond these owned objects the class keeps only a reference to its delegate.
 * Construction order matters: the window first, then the context, then the helpers.
 */
#pragma once

#include "Controller/MainWindow/CoreEventRouter.h"
#include "Controller/MainWindow/Requests/LeftPaneRequests.h"
#include "Controller/MainWindow/Requests/PreviewPaneRequests.h"
#include "Controller/MainWindow/Requests/SettingsPaneRequests.h"
#include "Controller/MainWindow/Requests/ThumbnailPaneRequests.h"
#include "Controller/MainWindow/WindowContext.h"
#include "Controller/MainWindowInterface.h"

// Sets the main window up and tears it down, and is the shell's one way to it. The work is done by the
// collaborators in the context: the menus reach them through MainWindowCommands.cpp, the panes through
// Requests/, and the core through the event router. Main thread.
class MainWindowController final : public MainWindowInterface {
public:
    // The delegate is held by reference, so it must outlive the controller.
    explicit MainWindowController(MainWindowDelegate& delegate);
    // After the body has run, the members are destroyed in reverse order of declaration: the pane
    // requests and the event router first, then the context they were given, and the window last.
    ~MainWindowController() override;

    // The application delegate's MainWindowFactory.
    static std::unique_ptr<MainWindowInterface> create(MainWindowDelegate& delegate);

    // Hands out the controller's own context, not a copy. The reference is valid only while the
    // controller lives.
    WindowContext& context() { return m_context; }

    QMainWindow* window() override;
    void showWindow() override;
    void initFolderSelectPain() override;
    void closeMainWindow() override;
    bool isBusyOverlayVisible() override;
    void updateCameraAccessindicator(ConversionStatus status) override;
    void closeTooltip() override;
    void processingStatusDidChange() override;
    void dialogDidClose() override;

    void openFiles(const std::vector<std::string>& paths) override;
    void restoreActiveThumbnail(const std::string& path) override;
    bool isValidFolder(const std::string& path) override;
    void changeSelectFolder(const std::string& path, const std::string& viewString) override;
    void changeFolderRefresh(const std::string& path) override;
    void folderRefresh() override;
    void openFolder() override;
    std::vector<std::string> getSelectedFileIDList() override;
    std::vector<OpenWithItem> getOtherAppMenuItems(const std::vector<std::string>& fileIDs) override;
    void selectApplication(const Platform::Application& application) override;

    void doProfileCopy() override;
    void doProfilePaste() override;
    void doProfileRegistere() override;
    void doUnDoSetting() override;
    void doReDoSetting() override;
    void startConvertImage() override;
    void doUpdatePreviewImage() override;

    void onStepZoom() override;
    void onStepOut() override;
    void setPreviewActionMode(const std::string& identifier) override;
    void setScaleValue(int zoomID) override;
    void didSelectPreviewPainSplitMode(int splitMode) override;
    void changeInformationDisplay() override;

    void doFiltering(std::uint32_t tag) override;
    void doFilteringByRating(std::uint32_t tag) override;
    void doFilteringByRatingUpDown(std::uint32_t tag) override;
    void doSort(SortOrder order) override;
    void doSetRating(int rating) override;
    void doChangeRating(bool increase) override;
    void startSaveCopyImage() override;
    void startDeleteImage() override;
    void doRefreshThumbnail() override;
    void selectThumbnailALL() override;

    // CropController's method of this name is a toggle: it leaves the crop mode if that is on, and
    // otherwise enters it only from an idle application whose active area can be cropped.
    void didChangePreviewPainCropMode() override;
    void onRotate90() override;
    void didChangePreviewPainRotateArbitaryMode() override;

    std::uint32_t getFilterCondition() override;
    int getSelectedThumbnailRating() override;
    bool isSelectedSupportImages() override;
    bool isSelectedRatingSupportImages() override;
    bool isSelectedThumbnails() override;
    bool isShowThumbnailImages() override;
    bool isShowEnableImage() override;
    bool isActiveImagesSupported() override;
    bool isActiveImageHasProfile() override;
    bool isActiveImagesSupportedAndHasProfile() override;
    bool isActiveImageMultiOrLarge() override;
    bool isHiddenUpdatePreviewButton() override;
    bool isEnableUnDo() override;
    bool isEnableReDo() override;
    bool isActiveImageSupportedCrop() override;
    bool isEnableRotate90() override;
    bool isEnableAngleAdjust() override;
    bool isAngleAdjustMode() override;
    bool isCropConfirming() override;
    bool isEnableItem(int menuIndex) override;

private:
    void initializeController();
    void connectPanes();
    bool windowShouldClose();

    MainWindowDelegate& m_delegate;
    // Declared before the context, so that it outlives the context on destruction. Owning it this
    // way also makes the controller uncopyable, which keeps the address of m_context fixed for the
    // members below.
    std::unique_ptr<MainWindow> m_window;
    WindowContext m_context;
    // This member and the pane requests after it are initialised from m_context, so they must stay
    // below it.
    CoreEventRouter m_events{m_context};
    ThumbnailPaneRequests m_thumbnailRequests{m_context};
    PreviewPaneRequests m_previewRequests{m_context};
    SettingsPaneRequests m_settingsRequests{m_context};
    LeftPaneRequests m_leftRequests{m_context};
};
