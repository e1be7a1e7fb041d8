#pragma once

#include "Platform/Dispatch.h"
#include "QLN/Common/Ref.h"
#include "QLN/MainController.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QLNImageInfo;
struct WindowContext;

// Has the camera develop the preview, and shows the result. Each request returns at once: it takes a snapshot
// of its area, waits its turn in the camera queue and is displayed unless the area has moved on meanwhile.
// The window is busy from the first request until the last has ended. A request for a file that the camera
// cannot develop, a JPEG or a TIFF among them, ends at once, and the camera never sees it. Main thread.
class PreviewRenderer {
public:
    // Called on the main thread when a request has ended, whatever became of it.
    using Completion = Platform::Task;

    // Two pictures whose proportions differ by less than this count as the same shape.
    static constexpr double kProportionTolerance = 0.01;

    explicit PreviewRenderer(WindowContext& context) : m_context(context) {}

    // Develops the file into the active area; a deferred-development file is only sent.
    void doPreviewImage(const std::string& fileID, Completion completion = {});

    // Develops the file into the active area in any case.
    void doUpdatePreview(const std::string& fileID, Completion completion = {});

    // Shows the file being edited with its current settings, after attaching them to it if asked to.
    void redisplay(bool attachesSettings, bool rendersPreview, Completion completion = {});

    // Shows the file being edited with a value that is only pointed at, while it is the file on which the
    // value was tried.
    void hoverPreview(const std::string& fileID, Completion completion);

    // The value last tried has been chosen, so the picture that shows it is the file's own.
    void hoverWasChosen() { m_hovers = {}; }

    void doUnDoSetting();
    void doReDoSetting();

    // For a new split mode or zoom, which may need a full-quality image.
    void doForcedPreviewImage();
    void doPreviewImageIfNessary();

    // The active area's update button was pressed.
    void updateActivePreview();

    // The next development sends its file even if the camera holds it.
    void forceNextSend() { m_forcesNextSend = true; }

    // A comparison begins: remembers the picture that later developments must resemble.
    void noteComparedImage();

    // Between these two the overlay stays and the status is not Idle. They nest.
    void beginWork(bool withBeforeSpinner);
    void endWork();

    // What is under way for the area, or for all areas, is no longer to be shown.
    void discardResults(int index);
    void discardAllResults();

    struct Target {
        std::string fileID;
        int index = 0;
        PreviewMode mode = PreviewMode::AsConfigured;
        std::uint64_t generation = 0;
    };
    Target activeTarget(const std::string& fileID) const;
    bool isCurrent(const Target& target) const;

    // Puts the image into the active area and its slot, and into the before area while that waits for it.
    void showImage(const Ref<QLNImageInfo>& loaded, const std::string& fileID);

    // The before area of a comparison is to receive the next developed image too.
    bool isNeedSetBeforeImage = false;
    // The next development only improves what is shown, so zoom and split mode stay.
    bool isNeedChangePreviewImage = false;
    // The next send comes back from a conversion and leaves the update button as it was.
    bool isResorePreview = false;

private:
    struct Development {
        std::int64_t result = 0;
        Ref<QLNImageInfo> image;
        bool sizeChanged = false;
        int orientation = 0;
    };

    struct ComparedImage {
        std::int64_t width = 0;
        std::int64_t height = 0;
        int orientation = 0;
    };

    // The pictures of an area around the hovers shown in it.
    struct HoverPictures {
        Ref<QLNImageInfo> before; // What it showed before the first of them.
        Ref<QLNImageInfo> shown;  // The last of them.
        std::string path;         // Of the file that they were tried on.
    };

    static bool refuses(const std::string& fileID, const Completion& completion);
    void putBackUntriedPictures();
    PreviewMode getPreviewImageMode() const;
    std::string activateEditedArea();
    void rerender(bool isForced);
    void stepHistory(HistoryStep step);
    void sendOnly(const std::string& fileID, Completion completion);
    void beginRendering(bool withBeforeSpinner);
    void finish(const Completion& completion);

    // These two run on the camera queue.
    Development develop(const Target& target, bool force, bool needsOrientation);
    int getImageRotation(const std::string& fileID);

    void displayDevelopment(const Target& target, const Development& development);
    void displayHover(const Target& target, const Development& development,
                      const Ref<QLNImageInfo>& shownBefore);
    void adaptViewModes(const Development& development, bool isAnotherPicture);
    void replaceImage(const Ref<QLNImageInfo>& image, const std::string& fileID);
    bool differsFromComparedImage(const std::string& fileID, int orientation) const;
    void reportFailure(const Target& target, std::int64_t result);

    WindowContext& m_context;
    int m_workCount = 0;
    std::array<std::uint64_t, 4> m_generations{};
    bool m_forcesNextSend = false;
    ComparedImage m_compared;
    std::array<HoverPictures, 4> m_hovers;

    // The camera queue's own: the last file whose orientation was read.
    std::string m_orientedFileID;
    int m_orientation = 0;
};
