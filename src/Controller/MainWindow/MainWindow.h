#pragma once

#include <QMainWindow>

#include <functional>
#include <string>
#include <vector>

class CustomSplitView;
class FolderSelectOutLineView;
class FolderView;
class HIstogramPainView;
class ImageInformationpain;
class MainSplitView;
class PhotoInfoOutLineView;
class PreviewPainView;
class ProcessingView;
class RawProfileView;
class RawSettingPainView;
class ThumbnailPainView;
class ThumbnailSplitView;
class TitlePainView;
class ToolbarView;

// The window and its panes, without any behaviour of its own: it reports to its handlers. The panes are
// never null and live as long as the window. Main thread.
class MainWindow final : public QMainWindow {
public:
    struct Handlers {
        std::function<bool()> shouldClose;
        std::function<void(const std::vector<std::string>&)> openFiles;
    };

    MainWindow();

    void setHandlers(Handlers handlers) { m_handlers = std::move(handlers); }
    void setViewColor();

    // Gives every pane its size now. Qt would wait until the window is shown.
    void layOutNow();

    FolderView& folderView() const;
    HIstogramPainView& histogram() const;
    ImageInformationpain& information() const;
    RawProfileView& profileView() const;

    TitlePainView* const titlePainView;
    ToolbarView* const toolbarView;
    PreviewPainView* const previewPainView;
    ThumbnailPainView* const thumbnailPainView;
    FolderSelectOutLineView* const folderSelectOutLineView;
    PhotoInfoOutLineView* const photoInfoOutlineView;
    RawSettingPainView* const rawSettingPainView;

    MainSplitView* const mainSplitView;
    ThumbnailSplitView* const thumbnailSplitView;
    CustomSplitView* const folderSelectSplitView;

    ProcessingView* const progressIndicatorView;
    ProcessingView* const progressThumbnailPainView;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    Handlers m_handlers;
};
