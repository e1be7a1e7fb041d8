/*
 * Carries out what the user picks in the main menu and passes changes back to that menu. The menu
 * made in createMainWindow hands the chosen item to perform, which selects the action by the
 * item's command and takes its argument, if there is one, from the item's tag, identifier or data.
 * Commands on folders, pictures and the view mostly go straight to the main window's controller,
 * while the preferences, the recent folders and quitting are handled by AppDelegate itself. In the
 * other direction, calls made through MainWindowDelegate refresh the recent folders and the scale
 * shown in the menu.
 */
#include "Controller/AppDelegate.h"

#include "Common/Alerts/QLNAlertWindowController.h"
#include "Common/AppShell.h"
#include "Controller/Menu/MainMenu.h"
#include "Controller/Windows/PreferenceWindowController.h"
#include "Controller/Windows/VersionInformationWindowController.h"
#include "Platform/Folders.h"
#include "Platform/Gui/FileNames.h"
#include "Platform/Gui/Text.h"
#include "QLN/FolderHistory.h"

// The window's controller is dereferenced before the command is looked at, so no item may arrive
// before createMainWindow has set it or after it is gone.
void AppDelegate::perform(MenuItem& item)
{
    using enum MenuCommand;
    MainWindowInterface& controller = *m_mainWindowController;

    // Inside this function the enumerators hide the methods of the same name, so those methods
    // need this-> to be called. There is no default, which lets the compiler warn of a command
    // without a case.
    switch (item.command()) {
    case None:
        return;
    case doMenuAbout:
        return this->doMenuAbout();
    case doMenuShowPreferenceWindow:
        return this->doMenuShowPreferenceWindow();
    case hide:
        return mainWindow()->showMinimized();
    case willTerminate:
        return this->willTerminate();

    case doMenuFolderRefresh:
        return controller.folderRefresh();
    case doMenuOpenFolder:
        return controller.openFolder();
    case doMenuSelectFolder:
        return this->doMenuSelectFolder(item);
    // Rebuilds the recent folders in the menu, so the item must not be used after this call.
    case doMenuDeleteRecentFolderHistory:
        return this->doMenuDeleteRecentFolderHistory();

    case doMenuProfileCopy:
        return controller.doProfileCopy();
    case doMenuProfilePaste:
        // Asked when the command runs; when the menu says no, the command does nothing.
        if (m_mainMenu->canPasteProfile())
            controller.doProfilePaste();
        return;
    case doMenuProfileRegistere:
        return controller.doProfileRegistere();
    case doMenuUnDoSetting:
        return controller.doUnDoSetting();
    case doMenuReDoSetting:
        return controller.doReDoSetting();
    case doMenuConvertImage:
        return controller.startConvertImage();
    case doMenuUpdatePreviewImage:
        return controller.doUpdatePreviewImage();

    case doMenuCrop:
        return controller.didChangePreviewPainCropMode();
    case doMenuRotate90:
        return controller.onRotate90();
    case doMenuRotateArbitary:
        return controller.didChangePreviewPainRotateArbitaryMode();

    case doMenuSetPreviewActionMode:
        return controller.setPreviewActionMode(item.identifier());
    // Both commands differ only in the tag that their items carry.
    case doMenuSetScaleValue:
    case doMenuSetFullViewVisible:
        return controller.setScaleValue(item.tag());
    case doMenuStepZoomIn:
        return controller.onStepZoom();
    case doMenuStepZoomOut:
        return controller.onStepOut();
    case doMenuSetSplitMode:
        return controller.didSelectPreviewPainSplitMode(item.tag());
    case doMenuChangeInformationDisplay:
        return controller.changeInformationDisplay();

    case doMenuFiltering:
        return controller.doFiltering(item.tag());
    case doMenuFilteringByRating:
        return controller.doFilteringByRating(item.tag());
    case doMenuFilteringByRatingUpDown:
        return controller.doFilteringByRatingUpDown(item.tag());
    case doMenuSort:
        // The cast checks nothing, so the tag of a sort item has to be a SortOrder value.
        return controller.doSort(static_cast<SortOrder>(item.tag()));
    case doMenuSetRating:
        return controller.doSetRating(item.tag());
    // The tag is only a direction here: 0 passes false, and 1 or -1 passes true.
    case doMenuChangeRating:
        return controller.doChangeRating(item.tag() != 0);
    case doMenuSaveImageCopy:
        return controller.startSaveCopyImage();
    case doMenuDelete:
        return controller.startDeleteImage();
    case doMenuSelectAll:
        return controller.selectThumbnailALL();
    case doMenuUpdateThumbnailList:
        return controller.doRefreshThumbnail();

    case doMenuShowHelp:
        return Platform::Workspace::shared().openAddress(Platform::applicationGuideAddress());
    }
}

void AppDelegate::doMenuAbout()
{
    VersionInformationWindowController().doModal();
}

// doModal comes last because it runs the window's own loop: the delegate must be set by then for
// closePreferenceWindow to be reached, and the menu must already know that the window is open.
void AppDelegate::doMenuShowPreferenceWindow()
{
    m_prefWindowController = std::make_unique<PreferenceWindowController>();
    m_prefWindowController->setDelegatePreferenceWindow(this);
    m_mainMenu->setPreferenceWindowOpen(true);
    m_prefWindowController->doModal();
}

// Does the same whether the preferences were confirmed or not. Releasing the pointer leaves the
// deletion to Qt alone, and a second call finds null and only resets the menu.
void AppDelegate::closePreferenceWindow(bool)
{
    // The window asks for its end from its own button and inside its own modal loop, so it goes once both are
    // over.
    if (m_prefWindowController)
        m_prefWindowController.release()->deleteLater();
    m_mainMenu->setPreferenceWindowOpen(false);
}

void AppDelegate::doMenuSelectFolder(const MenuItem& item)
{
    // Copies, since changing the folder rebuilds the submenu and so destroys the item.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a reference would dangle.
    const std::string fullPath = item.identifier();
    // The identifier is the path to go to; the data holds the text that the user sees for it,
    // which the alert shows too.
    const std::string viewString = item.data().toByteArray().toStdString();
    if (m_mainWindowController->isValidFolder(fullPath))
        m_mainWindowController->changeSelectFolder(fullPath, viewString);
    else
        alertFolderSelect(viewString);
}

void AppDelegate::alertFolderSelect(const std::string& viewString)
{
    QLNAlertWindowController alert;
    alert.setTitleTextValue(Platform::text("ERROR_TITLE_MSG"));
    alert.setAlertMessageTextValue(Platform::text("ERROR_ALERT_MESSAGE_NOT_EXIST_FOLDER") + "\n\n" +
                                   Platform::toQString(viewString));
    // There is nothing to choose, so only the other button is left.
    alert.btnCancelConfirm()->hide();
    alert.setContentWidth(2 * alert.contentWidth());

    // The status covers the time the alert is open. Afterwards it becomes Idle, whatever it was
    // before.
    AppShell::shared().setProcessingStatus(ProcessingStatus::ChoosingFolder);
    alert.doModal();
    AppShell::shared().setProcessingStatus(ProcessingStatus::Idle);
}

void AppDelegate::doMenuDeleteRecentFolderHistory()
{
    FolderHistory::GetInstance()->Clear();
    FolderHistory::GetInstance()->Save();
    // Comes after the clearing, since the submenu is built anew from the history.
    setMenuRecentFolderHistory();
}

// May be called while there is no menu, before a successful start or after the end, and then does
// nothing; the same holds for updateMenuScaleVal.
void AppDelegate::setMenuRecentFolderHistory()
{
    if (m_mainMenu)
        m_mainMenu->setMenuRecentFolderHistory();
}

void AppDelegate::updateMenuScaleVal(int zoomID)
{
    if (m_mainMenu)
        m_mainMenu->updateMenuScaleVal(zoomID);
}
