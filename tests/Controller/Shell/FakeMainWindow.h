/*
 * Lets shell tests run menu and lifecycle code against an empty QMainWindow, with the work behind
 * each command left out. Most commands go through note(), which appends one line of text to a
 * shared list that tests read back in call order. Most predicates go through holds(), which looks
 * for their own name in a set that the test fills. Both are given __func__, so the exact spelling
 * of an override is the string that a test has to use. The folder history is created with the fake
 * and destroyed with it.
 */
#pragma once

#include "Controller/MainWindowInterface.h"
#include "Platform/Dispatch.h"
#include "QLN/Common/PathUtility.h"
#include "QLN/FolderHistory.h"
#include "QLN/MainController.h"

#include <QMainWindow>

#include <set>
#include <sstream>

// A main window controller that notes its commands, as "name argument", and answers from a set of facts.
class FakeMainWindow final : public MainWindowInterface {
public:
    explicit FakeMainWindow(MainWindowDelegate& delegate) : m_delegate(delegate)
    {
        // The history is created and loaded before the delegate is called, so that the delegate
        // finds it in place.
        FolderHistory::Create(FolderHistory::kMaximumFromFile)->Load();
        m_delegate.setMenuRecentFolderHistory();
        // The monitor looks for a camera only while somebody listens.
        MainController::GetInstance()->m_threadObserveSession->SetCallback([](auto...) {}, nullptr);
    }

    // Pairs with Create in the constructor, so that a window made later in the same process, as
    // after a relaunch, starts with a history of its own.
    ~FakeMainWindow() override { FolderHistory::Destroy(); }

    // One entry per noted call, oldest first. A command without arguments is its bare name, with
    // no space after it.
    std::vector<std::string> commands;
    // The names of the predicates that hold.
    std::set<std::string> facts;
    // Menu indexes for which isEnableItem answers true. It starts empty, so an index is disabled
    // until a test adds it.
    std::set<int> enabledViewItems;
    std::uint32_t filterCondition = FileFilter::kDefault;
    int selectedRating = -1000;
    std::vector<OpenWithItem> applications;

    QMainWindow* window() override { return &m_window; }
    void showWindow() override { m_window.show(); }

    void closeMainWindow() override
    {
        m_window.hide();
        // The delegate is told from a posted task, so it need not have heard of the closing when
        // this method returns. The task captures this, so the fake has to outlive it.
        Platform::postToBackground([this] { m_delegate.closeMainWindow(); });
    }

    void openFiles(const std::vector<std::string>& paths) override
    {
        // Notes the bare name first; the loop then extends that same entry. A batch is thus one
        // command however many files it has: b.jpg and a.jpg in /x give "openFiles /x/b.jpg
        // /x/a.jpg", in the order received.
        note(__func__);
        for (const std::string& path : paths)
            commands.back() += " " + path;
    }

    // Asks IsDirectory instead of the facts, so a test makes a folder valid by creating it on
    // disk.
    bool isValidFolder(const std::string& path) override { return IsDirectory(path); }
    void changeSelectFolder(const std::string& path, const std::string& viewString) override
    {
        // An empty viewString still gets its separator, so the entry then ends with a space.
        note(__func__, path, viewString);
    }
    // The same single ID is returned whatever the facts say, even while isSelectedThumbnails
    // answers false.
    std::vector<std::string> getSelectedFileIDList() override { return {"a_JPG"}; }
    std::vector<OpenWithItem> getOtherAppMenuItems(const std::vector<std::string>&) override
    {
        return applications;
    }
    void selectApplication(const Platform::Application& application) override
    {
        note(__func__, application.identifier);
    }
    // The cast makes the entry hold the number of the enumerator, not its name.
    void doSort(SortOrder order) override { note(__func__, int(order)); }
    void updateCameraAccessindicator(ConversionStatus status) override { note(__func__, int(status)); }
    std::uint32_t getFilterCondition() override { return filterCondition; }
    int getSelectedThumbnailRating() override { return selectedRating; }
    bool isEnableItem(int menuIndex) override { return enabledViewItems.contains(menuIndex); }

    void initFolderSelectPain() override { note(__func__); }
    void closeTooltip() override { note(__func__); }
    void restoreActiveThumbnail(const std::string& path) override { note(__func__, path); }
    void changeFolderRefresh(const std::string& path) override { note(__func__, path); }
    void folderRefresh() override { note(__func__); }
    void openFolder() override { note(__func__); }
    void doProfileCopy() override { note(__func__); }
    void doProfilePaste() override { note(__func__); }
    void doProfileRegistere() override { note(__func__); }
    void doUnDoSetting() override { note(__func__); }
    void doReDoSetting() override { note(__func__); }
    void startConvertImage() override { note(__func__); }
    void doUpdatePreviewImage() override { note(__func__); }
    void onStepZoom() override { note(__func__); }
    void onStepOut() override { note(__func__); }
    void setPreviewActionMode(const std::string& identifier) override { note(__func__, identifier); }
    void setScaleValue(int zoomID) override { note(__func__, zoomID); }
    void didSelectPreviewPainSplitMode(int splitMode) override { note(__func__, splitMode); }
    void changeInformationDisplay() override { note(__func__); }
    void doFiltering(std::uint32_t tag) override { note(__func__, tag); }
    void doFilteringByRating(std::uint32_t tag) override { note(__func__, tag); }
    void doFilteringByRatingUpDown(std::uint32_t tag) override { note(__func__, tag); }
    void doSetRating(int rating) override { note(__func__, rating); }
    // A bool is streamed as a digit, so the entry reads "doChangeRating 1" or "doChangeRating 0".
    void doChangeRating(bool increase) override { note(__func__, increase); }
    void startSaveCopyImage() override { note(__func__); }
    void startDeleteImage() override { note(__func__); }
    void doRefreshThumbnail() override { note(__func__); }
    void selectThumbnailALL() override { note(__func__); }
    void didChangePreviewPainCropMode() override { note(__func__); }
    void onRotate90() override { note(__func__); }
    void didChangePreviewPainRotateArbitaryMode() override { note(__func__); }
    bool isBusyOverlayVisible() override { return holds(__func__); }
    bool isSelectedSupportImages() override { return holds(__func__); }
    bool isSelectedRatingSupportImages() override { return holds(__func__); }
    bool isSelectedThumbnails() override { return holds(__func__); }
    bool isShowThumbnailImages() override { return holds(__func__); }
    bool isShowEnableImage() override { return holds(__func__); }
    bool isActiveImagesSupported() override { return holds(__func__); }
    bool isActiveImageHasProfile() override { return holds(__func__); }
    bool isActiveImagesSupportedAndHasProfile() override { return holds(__func__); }
    bool isActiveImageMultiOrLarge() override { return holds(__func__); }
    bool isHiddenUpdatePreviewButton() override { return holds(__func__); }
    bool isEnableUnDo() override { return holds(__func__); }
    bool isEnableReDo() override { return holds(__func__); }
    bool isActiveImageSupportedCrop() override { return holds(__func__); }
    bool isEnableRotate90() override { return holds(__func__); }
    bool isEnableAngleAdjust() override { return holds(__func__); }
    bool isAngleAdjustMode() override { return holds(__func__); }
    bool isCropConfirming() override { return holds(__func__); }

private:
    // The set holds std::string, so the name is converted and compared by its characters, not by
    // its address. A name that was not added reads as false.
    bool holds(const char* predicate) const { return facts.contains(predicate); }

    void note(const char* command, const auto&... arguments)
    {
        std::ostringstream line;
        // The fold below puts one space before each argument and quotes nothing, so
        // setScaleValue(3) gives "setScaleValue 3", and a path with a space in it cannot be told
        // from two arguments.
        line << command;
        ((line << ' ' << arguments), ...);
        commands.push_back(line.str());
    }

    // Kept by reference, so the delegate has to outlive this object and the task that
    // closeMainWindow posts.
    MainWindowDelegate& m_delegate;
    QMainWindow m_window;
};
