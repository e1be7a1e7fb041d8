#pragma once

#include "Common/CustomSplitView.h"

class IconButton;
class QAbstractButton;
class QLabel;
class ThumbnailSelectedPathImageView;
class ThumbnailSelectedPathView;

// Stacks the preview (subview 0) above the thumbnail panel (subview 1). A button on the divider closes and
// opens the panel; while it is closed the divider is a bar that shows the folder. Main thread.
class ThumbnailSplitView : public CustomSplitView {
public:
    explicit ThumbnailSplitView(QWidget* parent = nullptr);

    bool isExpandThumbnailPanel() const { return m_isExpandThumbnailPanel; }
    // Changes the button and the divider's thickness. Moving the divider is left to the caller.
    void setIsExpandThumbnailPanel(bool isExpanded);

    int dividerThickness() const override;

    // Connect to its clicked() to act on it.
    QAbstractButton* btnOpenPanelThumbnail() const;
    ThumbnailSelectedPathView* viewSelectedPath() const { return m_viewSelectedPath; }
    ThumbnailSelectedPathImageView* imgFolderIcon() const;
    QLabel* txtSelectedPath() const;

protected:
    void updateDividerButtonPosition() override;

private:
    void updateSelectedPathView();

    bool m_isExpandThumbnailPanel = true;
    IconButton* m_btnOpenPanelThumbnail;
    ThumbnailSelectedPathView* m_viewSelectedPath;
};
