/*
 * Puts a pane between the folder tree and an outside delegate, being itself the tree's delegate by
 * private inheritance, so that outsiders cannot address it as one.
 */
#pragma once

#include "Views/LeftPain/FolderSelectPain/FolderView.h"

class FolderSelectPainView;

class FolderSelectPainViewDelegate {
public:
    virtual ~FolderSelectPainViewDelegate() = default;

    // Sent when a row is chosen, by the user or by the tree itself, as when the folder above the
    // selected one is collapsed.
    virtual void delegateFolderSelectPainDidSelectFolder(FolderSelectPainView* pane,
                                                         const std::string& path) = 0;
    // Sent when a path that was asked for has been shown.
    virtual void delegateFolderSelectPainDidChangeFolder(FolderSelectPainView* pane,
                                                         const std::string& path) = 0;
};

// The content of the folder section: holds the folder tree and relays its messages. Main thread.
class FolderSelectPainView final : public QWidget, private FolderViewDelegate {
public:
    explicit FolderSelectPainView(QWidget* parent = nullptr);

    void setDelegate(FolderSelectPainViewDelegate* delegate) { m_delegate = delegate; }
    FolderView* folderView() const { return m_folderView; }

    // Returns before the selection has moved, since the way is read in the background;
    // selectPath() may give the old path until then.
    void setSelectPath(const std::string& path);
    // Empty while nothing was selected yet.
    std::string selectPath() const;
    void folderRefresh();
    // Writes the selected path to the system log.
    void onGetSelectFolder() const;

private:
    void delegatefolderViewDidSelectFolder(FolderView* view, const std::string& path) override;
    void delegatefolderViewDidChangeFolder(FolderView* view, const std::string& path) override;

    FolderView* m_folderView;
    // Not owned.
    FolderSelectPainViewDelegate* m_delegate = nullptr;
};
