/*
 * Declares one object that receives the reports of three parts of the left pane, so that the views
 * need to know only their delegate interfaces. Every override reaches the rest of the window
 * through the shared context.
 */
#pragma once

#include "Views/LeftPain/FolderSelectOutLineView.h"
#include "Views/LeftPain/PhotoInfoOutLineView.h"
#include "Views/LeftPain/Sections/LeftPainOutlineView.h"

struct WindowContext;

// Acts on what the folder tree, the histogram and the image information report. Main thread.
class LeftPaneRequests final : public FolderSelectOutLineViewDelegate,
                               public PhotoInfoOutLineViewDelegate,
                               public LeftPainOutlineViewDelegate {
public:
    // Does not register itself as a delegate; whoever creates it has to do that.
    explicit LeftPaneRequests(WindowContext& context) : m_context(context) {}

    double delegateFolderSelectOutLineViewResizeItem() override;
    // The pane may be null, which means that no height is known. The item is not used.
    void delegateFolderSelectOutLineViewExpandCollapseItem(FolderSelectPainView* pane,
                                                           const std::string& item) override;
    void delegateFolderSelectOutLineViewdidSelectFolder(FolderSelectOutLineView* outline,
                                                        const std::string& folderPath) override;
    void delegateFolderSelectOutLineViewdidChangeFolder(FolderSelectOutLineView* outline,
                                                        const std::string& folderPath) override;

    // The size of the splitter's last pane, as the folder request above gives that of the first.
    double delegatePhotoInfoOutLineViewHeight() override;
    void delegatePhotoInfoOutLineViewExpandCollapseItem(HIstogramPainView* pane) override;
    void delegateHistogramPainViewSetHistogramImageInfo(PhotoInfoOutLineView* outline) override;
    void delegateImageInformationPainViewViewExifInfo(PhotoInfoOutLineView* outline) override;
    // The result is the error code that is shown with the file name.
    void delegateImageInformationPainDidFailToRead(const std::string& fileName, std::int64_t result) override;

    void delegateLeftPainOutlineViewKeyDown(LeftPainOutlineView* outline, QKeyEvent* event) override;
    void delegateLeftPainOutlineViewKeyUp(LeftPainOutlineView* outline, QKeyEvent* event) override;

private:
    // Not owned. It must outlive this object, since every call goes through it.
    WindowContext& m_context;
};
