/*
 * Works out, item by item, whether a preview's context menu entry is shown and enabled. The tag
 * stored in each action picks a rule, which is judged by the shown file, the camera and the copied
 * profile. The application's status is applied afterwards to all items alike.
 */
#include "Controller/MainWindow/Requests/PreviewMenuRules.h"

#include "Common/AppShell.h"
#include "Controller/MainWindow/FileQueries.h"
#include "Controller/MainWindow/SelectionQueries.h"
#include "Controller/MainWindow/WindowContext.h"
#include "QLN/MainController.h"
#include "Views/PreviewPain/PreviewCodes.h"

#include <QMenu>

namespace {

// Both default to true, so a rule names only what it may withhold.
struct ItemState {
    bool isEnabled = true;
    bool isVisible = true;
};

ItemState stateOf(PreviewMenuTag tag, WindowContext& context)
{
    using namespace FileQueries;
    const SelectionQueries& selection = *context.selection;
    const std::string fileID = selection.shownFileID();
    const Ref<QLNFileInfo> file = record(fileID);
    // Also guards the pointer: the record may be null, and CopyProfile reads it only when this is
    // true.
    const bool canDevelop = file && file->m_sendError == 0 && isSupportKdw(fileID);
    const bool hasSlots = isCameraConnected() && context.core.IsCameraInfoOne();

    switch (tag) {
    case PreviewMenuTag::CopyProfile:
        return {.isVisible = canDevelop && file->HasAttachedSettings()};
    case PreviewMenuTag::PasteProfile:
        return {.isEnabled = canDevelop && context.core.CheckCopiedProfile()};
    case PreviewMenuTag::Convert:
        return {.isEnabled = canDevelop};
    case PreviewMenuTag::Rating:
        return {.isEnabled = isContainsSupportRating({fileID})};
    case PreviewMenuTag::CopyToCustomSettings:
        return {.isEnabled = isSupportedFile(fileID), .isVisible = hasSlots};
    case PreviewMenuTag::CopyToCustomSettingsSeparator:
        return {.isVisible = hasSlots};
    case PreviewMenuTag::UpdatePreview:
        return {.isEnabled = !selection.isHiddenUpdatePreviewButton(),
                .isVisible = isDeferredDevelopment(fileID)};
    case PreviewMenuTag::UpdatePreviewSeparator:
        return {.isVisible = isDeferredDevelopment(fileID)};
    // A tag without a rule stays visible and depends on the idle status alone.
    default:
        return {};
    }
}

} // namespace

void setPreviewMenuState(WindowContext& context, QMenu& menu)
{
    for (QAction* item : menu.actions()) {
        const ItemState state = stateOf(static_cast<PreviewMenuTag>(item->data().toInt()), context);
        item->setVisible(state.isVisible);
        // Work in progress greys out every item but hides none, so Convert stays in view,
        // disabled, until the status is idle.
        item->setEnabled(state.isEnabled && AppShell::shared().isIdle());
    }
}
