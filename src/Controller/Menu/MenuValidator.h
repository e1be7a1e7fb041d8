#pragma once

#include <cstdint>

class MainWindowInterface;
class MenuItem;

// The rules that enable, hide and mark the items of the main menu. It keeps no state. Main thread.
class MenuValidator {
public:
    MenuValidator(MainWindowInterface& controller, bool isPreferenceWindowOpen);

    // Applies the rules to the items of one top-level menu.
    void setMenuState(MenuItem& menu) const;

    bool canPasteProfile() const;

    static void setRatingRelationTitle(MenuItem& relationItem, std::uint32_t filterCondition);

private:
    static void setMenuStateForceChange(MenuItem& menu, bool isEnable);

    void setMenuStateWhileMakingPreview(MenuItem& menu) const;
    void setMenuQLNState(MenuItem& menu) const;
    void setMenuConversionState(MenuItem& menu) const;
    void setMenuViewState(MenuItem& menu) const;
    void setMenuThumbnailState(MenuItem& menu) const;
    void setMenuHelpState(MenuItem& menu) const;
    void setMenuFileState(MenuItem& menu) const;
    void setMenuImageState(MenuItem& menu) const;

    bool isConversionItemEnabled(const MenuItem& item) const;
    bool isViewItemEnabled(const MenuItem& item) const;
    bool isViewItemEnabledWhileCropping(const MenuItem& item) const;
    bool isThumbnailItemEnabled(const MenuItem& item) const;

    void setMenuSortOrderState(MenuItem& item) const;
    void setMenuFilterByRatingState(MenuItem& item) const;
    void setMenuFilterByRatingUpDownState(MenuItem& item) const;
    void setMenuRatingState(MenuItem& menu) const;

    MainWindowInterface& m_controller;
    bool m_isPreferenceWindowOpen;
    bool m_isCropping;
};
