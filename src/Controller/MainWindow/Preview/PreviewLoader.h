#pragma once

#include "Controller/MainWindow/Preview/PreviewRenderer.h"

#include <cstdint>
#include <optional>
#include <string>

// Shows the first selected file in the active area: its own image first, then the one that the camera
// develops. One load runs at a time, and of the files chosen meanwhile only the last is loaded. While a job
// or a dialog owns the status, a load waits for it. Main thread.
class PreviewLoader {
public:
    explicit PreviewLoader(WindowContext& context) : m_context(context) {}

    // Whether the processing status is one that a preview may replace by its own.
    static bool isPreviewAllowed();

    // The thumbnail pane has made the file active.
    void activate(const std::string& fileID);

    // Binds the settings pane to the first selected file and loads that, unless it is shown already.
    void updatePreviewImage();

    // The same, and the settings pane's buttons and the menus follow.
    void execPreview();

    // Loads the first selected file even if it is shown.
    void reloadPreviewImage();

    void setRawSettinrPainButtonState();
    void setSettingsControlsEnabled(bool canSave, bool canApply);
    void clearPreviewImageAndRAWSettings();

    // The next image keeps the zoom and the scroll position even if its size differs.
    void keepScaleValue() { m_isKeepScaleValue = true; }

    // A file that the camera refused is reported once, and again only after it was deselected.
    void noteInvalidFile(const std::string& fileID) { m_selectedInvalidID = fileID; }
    void forgetInvalidFile(const std::string& fileID);

    bool isLoading() const { return m_load.has_value(); }

private:
    struct EmbeddedImage {
        std::int64_t result = 0;
        Ref<QLNImageInfo> image;
        bool sizeChanged = false;
    };

    bool putOffLoad(const std::string& fileID);
    void startLoadPreviewImage(const std::string& fileID);
    // The file was chosen while the camera works for another: its own picture is decoded here and painted
    // while its load waits, with what describes the file.
    void showAheadOfLoad(const std::string& fileID);
    void showChosenPicture(const std::string& fileID, const Ref<QLNImageInfo>& picture);
    void embeddedImageDidLoad(const PreviewRenderer::Target& target, const EmbeddedImage& loaded,
                              std::optional<std::uint64_t> camera);
    void developLoadedFile(const PreviewRenderer::Target& target);
    void displayEmbeddedImage(const PreviewRenderer::Target& target, const EmbeddedImage& loaded);
    void clearCurrentProcessFileIDWithRestartCheck();

    // These run on the camera queue.
    EmbeddedImage doLoadImage(const PreviewRenderer::Target& target);
    void forgetIfHeld(const std::string& fileID);
    void releaseActiveFile();

    WindowContext& m_context;
    std::optional<PreviewRenderer::Target> m_load;
    bool m_isLoadReserved = false;
    bool m_isLoadWaiting = false;
    bool m_reloadsShownFile = false;
    bool m_isKeepScaleValue = true;
    bool m_isClearing = false;
    std::string m_selectedInvalidID;
    // The file whose picture the active area shows ahead of its load, which is still to come.
    std::string m_shownAhead;
    // The picture that was painted and counted by the histogram ahead of the load that is under way.
    Ref<QLNImageInfo> m_paintedAhead;
};
