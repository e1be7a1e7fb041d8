/*
 * Works out which items of a top-level menu are enabled, visible or marked, from the state of the
 * application, the main window, the camera and the preferences. Control enters at setMenuState,
 * which deals first with a busy application, then with an open preference window, and only then
 * hands the menu to the rules for its tag. Those rules write to the items in place, while the bool
 * helpers just answer for one item. Cropping and the preference window are recorded on
 * construction, so a validator describes the moment it was made; make a new one when either may
 * have changed.
 */
#include "Controller/Menu/MenuValidator.h"

#include "Common/AppShell.h"
#include "Controller/MainWindowInterface.h"
#include "Controller/Menu/MainMenuLayout.h"
#include "Platform/Gui/Text.h"
#include "QLN/Common/TraceLog.h"
#include "QLN/MainController.h"

namespace {

using enum MenuCommand;

bool isCameraConnected()
{
    return MainController::GetInstance()->m_threadObserveSession->IsConnected();
}

const PreferenceController& preferences()
{
    return *MainController::GetInstance()->m_preferenceController;
}

// Filter conditions are unsigned bit sets while a tag is an int, so the tag is converted before
// comparing. A flag in the top bit still matches: a tag of -2147483648 equals 0x80000000.
bool hasTag(const MenuItem& item, std::uint32_t tag)
{
    return static_cast<std::uint32_t>(item.tag()) == tag;
}

} // namespace

MenuValidator::MenuValidator(MainWindowInterface& controller, bool isPreferenceWindowOpen)
    : m_controller(controller),
      m_isPreferenceWindowOpen(isPreferenceWindowOpen),
      m_isCropping(AppShell::shared().isCroppingProcess())
{
}

void MenuValidator::setMenuState(MenuItem& menu) const
{
    // Cropping passes this test even when the application is not idle, because the rules below
    // have their own branches for it.
    if (!AppShell::shared().isIdle() && !m_isCropping) {
        // Everything is switched off first, so the preview exception has only to switch a few
        // items back on.
        setMenuStateForceChange(menu, false);
        if (AppShell::shared().isOnlyMakingPreview())
            setMenuStateWhileMakingPreview(menu);
        return;
    }
    // This path writes just the enabled flags; marks, titles and visibility stay as the last full
    // pass left them.
    if (m_isPreferenceWindowOpen)
        return setMenuStateForceChange(menu,
                                       menu.tag() == MenuTag::kApplication || menu.tag() == MenuTag::kHelp);

    // A menu whose tag is none of these values is left untouched.
    switch (static_cast<MenuTag::TopLevel>(menu.tag())) {
    case MenuTag::kApplication:
        return setMenuQLNState(menu);
    case MenuTag::kConversion:
        return setMenuConversionState(menu);
    case MenuTag::kView:
        return setMenuViewState(menu);
    case MenuTag::kThumbnail:
        return setMenuThumbnailState(menu);
    case MenuTag::kHelp:
        return setMenuHelpState(menu);
    case MenuTag::kFile:
        return setMenuFileState(menu);
    case MenuTag::kImage:
        return setMenuImageState(menu);
    }
}

bool MenuValidator::canPasteProfile() const
{
    // The cheaper general conditions come first, and && stops at the first false one, so the
    // selection is examined only when a copied profile exists.
    return AppShell::shared().isIdle() && !m_isPreferenceWindowOpen &&
           MainController::GetInstance()->CheckCopiedProfile() && m_controller.isSelectedSupportImages();
}

void MenuValidator::setMenuStateForceChange(MenuItem& menu, bool isEnable)
{
    // Reaches the menu's direct items and goes no deeper. Items inside a submenu keep their own
    // flags, but the user cannot get to them while the item above is disabled.
    for (MenuItem* item : menu.items())
        item->setEnabled(isEnable);
}

// A preview is ready in a second or so, and nothing else waits for it: the user may quit, and rate as fast as
// they browse.
void MenuValidator::setMenuStateWhileMakingPreview(MenuItem& menu) const
{
    if (menu.tag() == MenuTag::kApplication) {
        // Expects the menu to have been disabled already, so quitting becomes the one enabled item
        // here.
        menu.itemWithCommand(willTerminate).setEnabled(true);
    } else if (menu.tag() == MenuTag::kThumbnail && !m_isPreferenceWindowOpen) {
        // Enabling the submenu's own item is enough to open it; the marks are refreshed as well,
        // since the normal thumbnail rules do not run on this path.
        MenuItem& ratings = menu.submenuWithTag(MenuTag::kSetRating);
        ratings.setEnabled(m_controller.isSelectedRatingSupportImages());
        setMenuRatingState(ratings);
    }
}

void MenuValidator::setMenuQLNState(MenuItem& menu) const
{
    // Quitting stays possible during a crop, while the other items of this menu are switched off.
    for (MenuItem* item : menu.items())
        item->setEnabled(!m_isCropping || item->command() == willTerminate);
}

void MenuValidator::setMenuHelpState(MenuItem& menu) const
{
    setMenuStateForceChange(menu, !m_isCropping);
}

void MenuValidator::setMenuFileState(MenuItem& menu) const
{
    setMenuStateForceChange(menu, !m_isCropping);
    // Narrows the blanket enabling above, so it has to come second. During a crop the submenu is
    // already off and must not be switched on again.
    if (!m_isCropping)
        menu.submenuWithTag(MenuTag::kOpenWith).setEnabled(m_controller.isSelectedThumbnails());
}

void MenuValidator::setMenuConversionState(MenuItem& menu) const
{
    if (m_isCropping)
        return setMenuStateForceChange(menu, false);
    // Visibility and enabling are decided apart: this item is hidden unless the active image calls
    // for it, and the loop below may still disable it while it is shown.
    menu.itemWithCommand(doMenuUpdatePreviewImage).setVisible(m_controller.isActiveImageMultiOrLarge());
    for (MenuItem* item : menu.items())
        item->setEnabled(isConversionItemEnabled(*item));
}

bool MenuValidator::isConversionItemEnabled(const MenuItem& item) const
{
    switch (item.command()) {
    case doMenuUnDoSetting:
        return m_controller.isActiveImagesSupported() && m_controller.isEnableUnDo();
    case doMenuReDoSetting:
        return m_controller.isActiveImagesSupported() && m_controller.isEnableReDo();
    case doMenuConvertImage:
        return isCameraConnected() && m_controller.isSelectedSupportImages();
    case doMenuProfileCopy:
        return m_controller.isActiveImageHasProfile();
    case doMenuProfilePaste:
        return m_controller.isSelectedSupportImages();
    case doMenuProfileRegistere:
        return m_controller.isActiveImagesSupportedAndHasProfile();
    case doMenuUpdatePreviewImage:
        return !m_controller.isHiddenUpdatePreviewButton();
    default:
        // Items without a rule of their own, separators included, stay enabled.
        return true;
    }
}

void MenuValidator::setMenuViewState(MenuItem& menu) const
{
    for (MenuItem* item : menu.items()) {
        const bool isEnabled =
            m_isCropping ? isViewItemEnabledWhileCropping(*item) : isViewItemEnabled(*item);
        item->setEnabled(isEnabled);
        // Outside a crop a submenu's items follow the item that opens them. During a crop they are
        // not written here and keep their earlier flags.
        if (!m_isCropping)
            setMenuStateForceChange(*item, isEnabled);
    }
    menu.itemWithCommand(doMenuChangeInformationDisplay)
        .setMarked(preferences().m_preferenceConfig->InformationDisplayMode == 0);
}

bool MenuValidator::isViewItemEnabled(const MenuItem& item) const
{
    // The submenu test comes along with the tag because other items use the tag for their
    // command's argument: a plain item with argument 3 would otherwise pass for the split submenu,
    // whose tag is also 3.
    if (item.submenu() && item.tag() == MenuTag::kSplit)
        return true;
    if (item.submenu() && item.tag() == MenuTag::kBeforeAfter)
        return isCameraConnected() && m_controller.isShowEnableImage() &&
               m_controller.isActiveImagesSupported();
    // These two change the layout or the information shown, so they do not depend on an image
    // being on display.
    if (item.command() == doMenuSetSplitMode || item.command() == doMenuChangeInformationDisplay)
        return true;
    return m_controller.isShowEnableImage();
}

bool MenuValidator::isViewItemEnabledWhileCropping(const MenuItem& item) const
{
    switch (item.command()) {
    case doMenuSetScaleValue:
    case doMenuStepZoomIn:
    case doMenuStepZoomOut:
    case doMenuSetFullViewVisible:
        return m_controller.isEnableItem(MainWindowInterface::kZoomIndex);
    case doMenuChangeInformationDisplay:
        return m_controller.isEnableItem(MainWindowInterface::kInformationDisplayIndex);
    default:
        if (item.identifier() == "SingleScreen")
            return m_controller.isEnableItem(MainWindowInterface::kSingleScreenIndex);
        // Lets the zoom submenu open, so that the zoom commands in it can be reached during a
        // crop.
        return item.tag() == MenuTag::kZoom;
    }
}

void MenuValidator::setMenuThumbnailState(MenuItem& menu) const
{
    if (m_isCropping)
        return setMenuStateForceChange(menu, false);

    for (MenuItem* item : menu.items()) {
        item->setEnabled(isThumbnailItemEnabled(*item));
        // Sort items are taken first because their tag is a sort order, not a filter flag, and
        // must not be compared with one.
        if (item->command() == doMenuSort)
            setMenuSortOrderState(*item);
        else if (hasTag(*item, FileFilter::kLinkPairs))
            item->setMarked(preferences().m_preferenceLayout->FilteringCondition & FileFilter::kLinkPairs);
    }
    // The loop above handles direct items only, so the two rating submenus are visited separately.
    for (MenuItem* item : menu.submenuWithTag(MenuTag::kRatingFilter).items())
        setMenuFilterByRatingState(*item);
    setMenuRatingState(menu.submenuWithTag(MenuTag::kSetRating));
}

bool MenuValidator::isThumbnailItemEnabled(const MenuItem& item) const
{
    switch (item.command()) {
    case doMenuSelectAll:
        return m_controller.isShowThumbnailImages();
    case doMenuFiltering:
        // Just the filter for unsupported files needs a camera; the other filters are available
        // without one.
        return !hasTag(item, FileFilter::kUnsupported) || isCameraConnected();
    case doMenuSaveImageCopy:
    case doMenuDelete:
        return m_controller.isSelectedThumbnails();
    default:
        // For the remaining items only the tag of the rating submenu matters, which needs a
        // selection that can be rated.
        return item.tag() != MenuTag::kSetRating || m_controller.isSelectedRatingSupportImages();
    }
}

void MenuValidator::setMenuSortOrderState(MenuItem& item) const
{
    item.setMarked(static_cast<SortOrder>(item.tag()) ==
                   preferences().m_preferenceLayout->SortCondition.get());
}

void MenuValidator::setMenuFilterByRatingState(MenuItem& item) const
{
    // The relation item sits among the rating choices but opens a submenu, so its children are
    // marked and its title rewritten instead of the item being marked itself.
    if (item.tag() == MenuTag::kRatingRelation) {
        for (MenuItem* relation : item.items())
            setMenuFilterByRatingUpDownState(*relation);
        setRatingRelationTitle(item, m_controller.getFilterCondition());
    } else if (!item.isSeparator()) {
        // The mask drops unrelated filter bits, such as the link pairs flag, before the
        // comparison; without it an extra filter would clear the rating mark.
        item.setMarked(hasTag(item, m_controller.getFilterCondition() & FileFilter::kRatingMask));
    }
}

void MenuValidator::setMenuFilterByRatingUpDownState(MenuItem& item) const
{
    item.setMarked(hasTag(item, m_controller.getFilterCondition() & FileFilter::kRatingModeMask));
}

void MenuValidator::setRatingRelationTitle(MenuItem& relationItem, std::uint32_t filterCondition)
{
    // The title names the current relation, so it must be set again whenever the filter condition
    // changes.
    const std::string relation = Platform::localizedString(ratingRelationKey(filterCondition));
    relationItem.setText(Platform::text("MENU_RATING_CRITERIA", {relation}));
}

void MenuValidator::setMenuRatingState(MenuItem& menu) const
{
    TRACE_LOG("---> update rating menu state");
    const int rating = m_controller.getSelectedThumbnailRating();
    // Both tests are needed. With a rating of 3, the item that sets 3 is marked, while an item of
    // another command that happens to carry 3 is cleared. A rating that no item carries leaves the
    // menu without a mark.
    for (MenuItem* item : menu.items())
        item->setMarked(item->command() == doMenuSetRating && item->tag() == rating);
    TRACE_LOG("<--- update rating menu state");
}

void MenuValidator::setMenuImageState(MenuItem& menu) const
{
    // While the crop is being confirmed, items are disabled but keep their visibility and marks,
    // so the menu does not change shape under the question.
    if (m_controller.isCropConfirming())
        return setMenuStateForceChange(menu, false);

    // Outside a crop, Crop is the one visible item; the rotation items appear once cropping
    // begins.
    for (MenuItem* item : menu.items())
        item->setVisible(m_isCropping || item->command() == doMenuCrop);

    MenuItem& crop = menu.itemWithCommand(doMenuCrop);
    // Crop shows the mode as a mark, whereas being enabled depends on the active image.
    crop.setMarked(m_isCropping);
    crop.setEnabled(m_controller.isActiveImageSupportedCrop());
    menu.itemWithCommand(doMenuRotate90).setEnabled(m_controller.isEnableRotate90());

    MenuItem& anyAngle = menu.itemWithCommand(doMenuRotateArbitary);
    anyAngle.setEnabled(m_controller.isEnableAngleAdjust());
    anyAngle.setMarked(m_controller.isAngleAdjustMode());
}
