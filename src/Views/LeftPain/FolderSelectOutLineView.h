#pragma once

#include "Views/LeftPain/FolderSelectPain/FolderSelectPainView.h"
#include "Views/LeftPain/Sections/LeftPainOutlineView.h"

class FolderSelectOutLineView;

class FolderSelectOutLineViewDelegate {
public:
    virtual ~FolderSelectOutLineViewDelegate() = default;

    // The height of the outline's part of the split view.
    virtual double delegateFolderSelectOutLineViewResizeItem() = 0;
    // The section opened or closed. The pane still has the height it last had; it is null until it has
    // been shown once.
    virtual void delegateFolderSelectOutLineViewExpandCollapseItem(FolderSelectPainView* pane,
                                                                   const std::string& item) = 0;
    virtual void delegateFolderSelectOutLineViewdidSelectFolder(FolderSelectOutLineView* outline,
                                                                const std::string& folderPath) = 0;
    virtual void delegateFolderSelectOutLineViewdidChangeFolder(FolderSelectOutLineView* outline,
                                                                const std::string& folderPath) = 0;
};

// The upper half of the left pane: one collapsible section, which holds the folder tree. Main thread.
class FolderSelectOutLineView final : public QWidget,
                                      private SectionSource,
                                      private FolderSelectPainViewDelegate {
public:
    explicit FolderSelectOutLineView(QWidget* parent = nullptr);

    void setDelegate(FolderSelectOutLineViewDelegate* delegate) { m_delegate = delegate; }
    LeftPainOutlineView* folderSelectOutLineView() const { return m_outline; }
    // Never null, also while the section is closed.
    FolderSelectPainView* folderSelectPainView() const { return m_pane; }

    void setViewColor();
    void restoreExpandState();
    void expandCollapseItem(const std::string& header);
    bool isFoloderSelectExpanded() const;

    double minSplitPosition() const;
    double getPainSize(const std::string& content) const override;
    void resizeItem();
    void setColumnMaximunWidth(double width);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void sectionDidToggle(const std::string& header, bool isExpanded) override;
    void delegateFolderSelectPainDidSelectFolder(FolderSelectPainView* pane,
                                                 const std::string& path) override;
    void delegateFolderSelectPainDidChangeFolder(FolderSelectPainView* pane,
                                                 const std::string& path) override;

    LeftPainOutlineView* m_outline;
    FolderSelectPainView* m_pane;
    FolderSelectOutLineViewDelegate* m_delegate = nullptr;
    bool m_hasShownPane = false;
};
