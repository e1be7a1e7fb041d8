/*
 * Declares the receiver for the thumbnail pane, with one override for each event it handles and
 * two private helpers that the selection events share. The selection itself stays in the pane,
 * from which the methods read it whenever they need it, and the sole member is the context
 * reference.
 */
#pragma once

#include "Views/ThumbnailPain/ThumbnailPainViewDelegate.h"

struct WindowContext;

// Acts on what the thumbnail pane reports. Main thread.
class ThumbnailPaneRequests final : public ThumbnailPainViewDelegate {
public:
    // A delayed task may still use this object after an event has been handled, so it has to live
    // as long as the window's tasks can run.
    explicit ThumbnailPaneRequests(WindowContext& context) : m_context(context) {}

    void delegateThumbnailPainSetDirection(ThumbnailPainView* pane, ThumbnailKeyCode keyCode,
                                           const std::string& fileID) override;
    void delegateThumbnailPainSetOpenPanelButtonState(ThumbnailPainView* pane, bool hidden) override;
    bool delegateThumbnailPainIsExistParent(ThumbnailPainView* pane, const std::string& fileID) override;
    void delegateThumbnailPainCopyToCustomSettings(ThumbnailPainView* pane,
                                                   const std::string& fileID) override;
    void delegateThumbnailPainProfileCopy(ThumbnailPainView* pane, const std::string& fileID) override;
    // Pastes to the whole selection if the file belongs to it, otherwise to the file alone.
    void delegateThumbnailPainProfilePaste(ThumbnailPainView* pane, const std::string& fileID) override;
    void delegateThumbnailPainConvertImage(ThumbnailPainView* pane) override;
    void delegateThumbnailPainSaveImageCopy(ThumbnailPainView* pane) override;
    void delegateThumbnailPainDeleteImage(ThumbnailPainView* pane) override;
    void delegateThumbnailPainOpenFolder(ThumbnailPainView* pane) override;
    // The flag tells a click on the stars, which needs the display set and perhaps put back, from
    // other ways of rating. An empty list is ignored.
    void delegateThumbnailPainSetRating(ThumbnailPainView* pane, const std::vector<std::string>& fileIDList,
                                        std::int64_t rating, bool clicked) override;
    void delegateThumbnailPainChangeRating(ThumbnailPainView* pane,
                                           const std::vector<std::string>& fileIDList,
                                           bool increase) override;
    void delegateThumbnailPainApplications(ThumbnailPainView* pane, QMenu& submenu) override;
    void delegateThumbnailPainDidSelect(ThumbnailPainView* pane, const std::string& fileID) override;
    // Expects the pane to have taken the file out of its selection already, since it tells the
    // last deselection by finding nothing selected.
    void delegateThumbnailPainDidDeSelect(ThumbnailPainView* pane, const std::string& fileID) override;
    void delegateThumbnailPainActiveThumbnail(ThumbnailPainView* pane, const std::string& fileID) override;
    void delegateThumbnailPainSetDataSourceFinish() override;

private:
    // Refreshes what depends on the selection; it changes neither the selection nor the preview.
    void selectionDidChange();
    // Ends the comparison and resets the profile choice. It does nothing if a file is selected
    // again by the time it runs.
    void deSelectThumbnailPostProcessing();

    WindowContext& m_context;
};
