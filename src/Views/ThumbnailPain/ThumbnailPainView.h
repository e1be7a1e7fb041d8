#pragma once

#include "Platform/Dispatch.h"
#include "QLN/FileListOrder.h"
#include "Views/ThumbnailPain/ThumbnailPainViewDelegate.h"
#include "Views/ThumbnailPain/ThumbnailSelectedList.h"
#include "Views/ThumbnailPain/Tools/ThumbnailNumbercategoryView.h"

#include <QWidget>

#include <atomic>
#include <mutex>

class CustomProgressIndicator;
class QAbstractButton;
class QLabel;
class QTimer;
class SortAndFilteringCategoryView;
class StripEntries;
class ThumbnailCellHandler;
class ThumbnailKeyHandler;
class ThumbnailProcessingView;
class ThumbnailScrollView;
class ThumbnailSelectedPathImageView;
class ThumbnailSelectedPathView;
class ThumbnailSelection;
class ThumbnailToolDocView;

// The thumbnail pane: the strip of the folder's files with their selection, the column of counters and
// tools beside it, and the folder path or the load progress below. The first selected file is the active
// one. It needs an initialised core. Main thread, unless noted.
class ThumbnailPainView : public QWidget, public ThumbnailNumbercategoryViewDelegate {
public:
    explicit ThumbnailPainView(QWidget* parent = nullptr);
    ~ThumbnailPainView() override;

    ThumbnailPainViewDelegate* delegate() const { return m_delegate; }
    void setDelegate(ThumbnailPainViewDelegate* delegate) { m_delegate = delegate; }
    void setViewColor();

    // Call it before the core ends: the pane empties itself, leaves the core and its delegate alone from
    // then on, and joins the threads that read thumbnails.
    void shutDown();

    // ---- The files of the strip

    // The file IDs in display order. Files that leave the strip stay selected.
    void setDataSource(std::vector<std::string> fileIDs);
    const StripEntries& entries() const { return *m_entries; }
    // -1 for a file that is not in the strip.
    int getFileIndexInThumbnailContent(const std::string& fileID) const;
    int findThumbnailItemIndexWithFileIDStr(const std::string& fileID) const;
    void refreshThumbnailItem();
    void updateThumbnailPain();

    // Any thread.
    std::vector<std::string> getFileIDList() const;
    bool isExistValidData() const;
    // The file keeps its place and its picture, which `redraw` reads anew. Waits for the main thread.
    void updateFileInfo(const std::string& fileID, const std::string& newFileID, bool redraw);
    void updateThumbnailItem(const std::string& fileID);
    void thumbnailRedraw();
    // For background senders of lists, to keep their turns. The main thread never takes it.
    std::mutex& lock_() { return m_lock; }

    // ---- The selection. Any thread, except deSelectAll and selectOnly.

    // Changes made through these three are neither redrawn nor reported.
    ThumbnailSelectedList& selectedThumbnailList() const;
    void setSelectedFileIDList(std::vector<std::string> fileIDs);
    void clearSelectedList();

    std::vector<std::string> getSelectedFileIDList() const;
    std::vector<std::string> getSelectedFileIDListToCopy() const { return getSelectedFileIDList(); }
    std::vector<std::string> getReSelectThumbnailList() const { return getSelectedFileIDList(); }

    void selectAll();
    void deSelectAll();
    // Makes the file the only selected one, as a click on its cell does, and reports it so. Nothing happens
    // when the strip does not show it.
    void selectOnly(const std::string& fileID);
    void changeActive();
    bool isSelectAll() const;
    void setIsSelectAll(bool isSelectAll);
    bool isDeSelectAll() const;
    void setIsDeSelectAll(bool isDeSelectAll);

    bool isContainsSupportKdw(const std::vector<std::string>& fileIDs) const;
    bool isContainsSupportRating(const std::vector<std::string>& fileIDs) const;
    bool isInvalidImagesOnly() const;
    bool isSelectedSupportImages() const;
    bool isSelectedRatingSupportImages() const;
    bool isSupportedImageHasProfile(const std::string& fileID) const;

    // ---- The arrow keys, which other views pass on

    // A key that the pane has no use for is left ignored, unless it comes from another view.
    void keyDown(QKeyEvent* event, bool fromOthreController);
    void keyUp(QKeyEvent* event);
    // From the first press of an arrow key until it repeats or comes up. Any thread.
    bool isKeyPress() const;

    // ---- The tools. The pane only shows their state: connect to the buttons' clicked() to act on them.

    void setSortButtonState(SortOrder order);
    void setFilteringButtonState(std::uint32_t filter);
    void setRatingFilterButtonState(std::uint32_t filter);
    void delegateThumbnailNumbercategoryViewUpdateTooltip(ThumbnailNumbercategoryView& view) override;
    void pushToolDocButton(QWidget* sender);
    void closeDocMenu();
    void centerToolsButton();

    QAbstractButton* thumbnailSortButton() const;
    QAbstractButton* thumbnailTargetOnlySupportButton() const;
    QAbstractButton* thumbnailTargetOnlyKDWButton() const;
    QAbstractButton* thumbnailKDWLinkButton() const;
    QAbstractButton* thumbnailTargetRatingButton() const;
    QAbstractButton* docMenuButton() const;
    QWidget* viewTools() const;
    ThumbnailToolDocView* toolDocView() const;
    SortAndFilteringCategoryView* sortAndFilterGroupView() const { return m_column; }

    // ---- Progress. Any thread; requests take effect in the order they reach the main thread.

    // The full form: spinner, percentage and bar, in place of the path bar.
    void setProgressHidden(bool hidden);
    void showProgress() { setProgressHidden(false); }
    void hideProgress() { setProgressHidden(true); }
    // While a folder is loading the percentage only grows.
    void setProgressNum(int percentage);
    void resetProgressNum();
    bool isFolderLoading() const { return m_isFolderLoading; }
    void setIsFolderLoading(bool isLoading) { m_isFolderLoading = isLoading; }

    // The light form: the spinner alone. Showing and hiding are always queued.
    void setProgressOnlyHidden(bool hidden);
    void showProgressOnly();
    void hideProgressOnly();
    // Hides or shows the progress area as it is.
    void showProgressIndicator(bool hidden);

    // ---- The folder path and the other parts

    void setSelectedPath(const std::string& path);
    void setSelectedFolderPathHidden(bool hidden);

    QLabel* lblLoadProgress() const;
    CustomProgressIndicator* loadProgress() const;
    ThumbnailSelectedPathView* viewSelectedPath() const { return m_viewSelectedPath; }
    ThumbnailSelectedPathImageView* imgFolderIcon() const;
    QLabel* txtSelectedPath() const;
    ThumbnailScrollView* thumbnailScrollView() const { return m_thumbnailScrollView; }

    // The state of the preview pane, as the pane was last told.
    int activePreviewIndex() const { return m_activePreviewIndex; }
    void setActivePreviewIndex(int index) { m_activePreviewIndex = index; }
    int splitMode() const { return m_splitMode; }
    void setSplitMode(int mode) { m_splitMode = mode; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override { keyDown(event, false); }
    void keyReleaseEvent(QKeyEvent* event) override { keyUp(event); }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void layOut();
    void viewWillStartLiveResize();
    // The cells follow the pane's height; the size is passed for form's sake and not used.
    void onResizeCollectionItem(QSize size);
    void adjustItemSizeForScrollerStyle();
    void replaceEntries(std::vector<std::string> fileIDs);
    std::shared_ptr<const StripEntries> shareEntries() const;
    void onMain(Platform::Task task);

    ThumbnailPainViewDelegate* m_delegate = nullptr;
    ThumbnailScrollView* m_thumbnailScrollView;
    SortAndFilteringCategoryView* m_column;
    ThumbnailSelectedPathView* m_viewSelectedPath;
    ThumbnailProcessingView* m_progress;
    QTimer* m_liveResizeTimer;
    std::unique_ptr<ThumbnailSelection> m_selection;
    std::unique_ptr<ThumbnailKeyHandler> m_keys;
    std::unique_ptr<ThumbnailCellHandler> m_cells;

    // Shared with the strip, which shows it as soon as it is free to. Only the main thread replaces it.
    std::shared_ptr<StripEntries> m_entries;
    mutable std::mutex m_entriesMutex;

    int m_referenceIndex = -1;
    int m_activePreviewIndex = 0;
    int m_splitMode = 0;
    bool m_isShutDown = false;
    std::atomic<bool> m_isFolderLoading = false;
    std::mutex m_lock;
    Platform::Lifetime m_lifetime;
};
