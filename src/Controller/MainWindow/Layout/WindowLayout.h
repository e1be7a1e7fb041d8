#pragma once

#include "Common/CustomSplitView.h"
#include "Controller/MainWindow/Layout/SplitRules.h"

#include <optional>

struct WindowContext;

// The sizes of the window's panes: limits their dividers, opens and closes the three panels, and carries the
// sizes to and from the layout record. F11 takes the window into full screen and out. Main thread.
class WindowLayout final : private SplitViewDelegate {
public:
    explicit WindowLayout(WindowContext& context) : m_context(context) {}

    // Before the window is shown, and with its menus in place.
    void restore();
    void store();

    void didPushBtnOpenPanelLeft();
    void didPushBtnOpenPanelRight();
    void didPushBtnOpenPanelThumbnail();
    void expandThumbnailPanel();

    // The folder section was opened or closed; its tree may have had a height before.
    void folderSectionDidToggle(std::optional<int> treeHeight);
    void photoInfoSectionDidOpen();

private:
    int constrainMinCoordinate(CustomSplitView& splitView, int proposed, int divider) override;
    int constrainMaxCoordinate(CustomSplitView& splitView, int proposed, int divider) override;
    void resizeSubviewsWithOldSize(CustomSplitView& splitView, QSize oldSize) override;
    void splitViewDidResizeSubviews(CustomSplitView& splitView) override;

    void restoreSplits();
    void restoreFolderSection();
    void placeLeftDivider();
    void placeRightDivider();
    void placeThumbnailDivider();
    // The strip's height when it is open: the stored one, or on a first start a default.
    int thumbnailHeight() const;

    SplitRules::Columns columns() const;
    SplitRules::ThumbnailRows thumbnailRows() const;
    SplitRules::FolderRows folderRows() const;

    WindowContext& m_context;
    double m_thumbnailScrollRatio = 0.0;
};
