/*
 * Decides for each top-level action of the menu whether it can be chosen or seen, going by its
 * tag. The answer depends on whether the application is idle, on the file under the menu and on
 * the selection, and these last two need not agree.
 */
#include "Views/ThumbnailPain/Cell/ThumbnailMenuState.h"

#include "Common/AppShell.h"
#include "QLN/MainController.h"
#include "Views/ThumbnailPain/Cell/ThumbnailItemMenu.h"
#include "Views/ThumbnailPain/ThumbnailRecords.h"
#include "Views/ThumbnailPain/ThumbnailSelectedList.h"

namespace {

bool hasCustomSettingSlots()
{
    return ThumbnailRecords::isCameraConnected() && MainController::GetInstance()->IsCameraInfoOne();
}

bool hasSettingsForSlot(const std::string& fileID)
{
    // A file without a record has no settings to copy.
    const Ref<QLNFileInfo> record = ThumbnailRecords::find(fileID);
    return record && record->IsSupported() && (record->IsKdw() || record->HasAttachedSettings());
}

} // namespace

void updateThumbnailMenuState(QMenu& menu, const std::string& fileID, const ThumbnailSelectedList& selection)
{
    const std::vector<std::string> selected = selection.copySelectedList();
    for (QAction* action : menu.actions()) {
        // While the application is busy everything is disabled and the visibility is left alone.
        if (!AppShell::shared().isIdle()) {
            action->setEnabled(false);
            continue;
        }
        // A plain separator has no data, so toInt() gives 0, which matches no tag and leaves it
        // unchanged.
        switch (static_cast<ThumbnailMenuTag>(action->data().toInt())) {
        case ThumbnailMenuTag::CopyProfile:
            action->setVisible(ThumbnailRecords::isSupportedImageHasProfile(fileID));
            break;
        case ThumbnailMenuTag::PasteProfile:
            // Pasting covers the whole selection only if the clicked file is part of it. With A
            // and B selected and the menu opened on C, only C is checked.
            action->setEnabled(ThumbnailRecords::canConvert(
                                   selection.containsObject(fileID) ? selected : std::vector{fileID}) &&
                               MainController::GetInstance()->CheckCopiedProfile());
            break;
        case ThumbnailMenuTag::Convert:
            action->setEnabled(ThumbnailRecords::canConvert(selected));
            break;
        case ThumbnailMenuTag::SaveCopy:
        case ThumbnailMenuTag::Delete:
        case ThumbnailMenuTag::OpenWith:
            action->setEnabled(!selected.empty());
            break;
        case ThumbnailMenuTag::OpenFolder:
            break;
        case ThumbnailMenuTag::SetRating:
            action->setEnabled(ThumbnailRecords::isContainsSupportRating(selected));
            break;
        case ThumbnailMenuTag::CopyToCustomSettings:
            // The command is hidden when there are no slots, but only greyed out when this file
            // has nothing to put in them.
            action->setEnabled(hasSettingsForSlot(fileID));
            action->setVisible(hasCustomSettingSlots());
            break;
        case ThumbnailMenuTag::CustomSettingsSeparator:
            action->setVisible(hasCustomSettingSlots());
            break;
        }
    }
}
