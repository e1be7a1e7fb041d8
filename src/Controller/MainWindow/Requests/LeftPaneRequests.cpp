/*
 * Passes on what the left pane reports: folder choices to the folder coordinator, opened and
 * closed sections to the panel layout, and keys to the thumbnail strip. Requests for the histogram
 * or the image information are answered only while an enabled image is shown. The objects here
 * hold no state of their own, so each call works from what the window and the selection say at
 * that moment.
 */
#include "Controller/MainWindow/Requests/LeftPaneRequests.h"

#include "Common/CustomSplitView.h"
#include "Controller/MainWindow/AttentionPresenter.h"
#include "Controller/MainWindow/Browser/FolderCoordinator.h"
#include "Controller/MainWindow/Layout/WindowLayout.h"
#include "Controller/MainWindow/MainWindow.h"
#include "Controller/MainWindow/SelectionQueries.h"
#include "Controller/MainWindow/WindowContext.h"
#include "QLN/ImageController.h"
#include "QLN/QLNImageInfo.h"
#include "Views/LeftPain/HIstogramPain/HIstogramPainView.h"
#include "Views/LeftPain/ImageInformationpain/ImageInformationpain.h"
#include "Views/PreviewPain/PreviewPainView.h"
#include "Views/ThumbnailPain/ThumbnailPainView.h"

double LeftPaneRequests::delegateFolderSelectOutLineViewResizeItem()
{
    // The folder section is the first pane of the splitter and the photo information the last,
    // which is why the two height requests read opposite ends of the same list.
    return m_context.window.folderSelectSplitView->sizes().front();
}

void LeftPaneRequests::delegateFolderSelectOutLineViewExpandCollapseItem(FolderSelectPainView* pane,
                                                                         const std::string&)
{
    // Without a pane the layout is told of the toggle but gets no height.
    m_context.panels->folderSectionDidToggle(pane ? std::optional(pane->height()) : std::nullopt);
}

void LeftPaneRequests::delegateFolderSelectOutLineViewdidSelectFolder(FolderSelectOutLineView*,
                                                                      const std::string& folderPath)
{
    m_context.folders->didSelectFolder(folderPath);
}

void LeftPaneRequests::delegateFolderSelectOutLineViewdidChangeFolder(FolderSelectOutLineView*,
                                                                      const std::string& folderPath)
{
    m_context.folders->didChangeFolder(folderPath);
}

double LeftPaneRequests::delegatePhotoInfoOutLineViewHeight()
{
    return m_context.window.folderSelectSplitView->sizes().back();
}

void LeftPaneRequests::delegatePhotoInfoOutLineViewExpandCollapseItem(HIstogramPainView*)
{
    m_context.panels->photoInfoSectionDidOpen();
}

void LeftPaneRequests::delegateHistogramPainViewSetHistogramImageInfo(PhotoInfoOutLineView*)
{
    if (!m_context.selection->isShowEnableImage())
        return;
    // The histogram goes by the slot of the active area, while the image information below goes by
    // file ID. If the slot is empty, the histogram keeps what it shows.
    if (const Ref<QLNImageInfo> image =
            m_context.images().GetImageInfo(m_context.window.previewPainView->activePreviewIndex()))
        m_context.window.histogram().setHistogramImageInfo(image.get());
}

void LeftPaneRequests::delegateImageInformationPainViewViewExifInfo(PhotoInfoOutLineView*)
{
    if (m_context.selection->isShowEnableImage())
        m_context.window.information().viewExifInfo(m_context.selection->shownFileID());
}

void LeftPaneRequests::delegateImageInformationPainDidFailToRead(const std::string& fileName,
                                                                 std::int64_t result)
{
    // A single failure is reported as a list of one, and marked as a read.
    m_context.attention->showFailures({.key = "IMAGE_INFORMATION_ERROR", .onlyReads = true},
                                      {{fileName, result}});
}

void LeftPaneRequests::delegateLeftPainOutlineViewKeyDown(LeftPainOutlineView*, QKeyEvent* event)
{
    // Left in the folder tree, the focus would make the next Left key leave the folder.
    ThumbnailPainView& thumbnails = *m_context.window.thumbnailPainView;
    // Focus moves before the key is handled, and only if the strip has something to show. The key
    // itself is passed on in either case.
    if (thumbnails.isExistValidData())
        thumbnails.setFocus();
    thumbnails.keyDown(event, true);
}

void LeftPaneRequests::delegateLeftPainOutlineViewKeyUp(LeftPainOutlineView*, QKeyEvent* event)
{
    // The release goes to the same view as the press, so that the strip sees both halves of a key.
    m_context.window.thumbnailPainView->keyUp(event);
}
