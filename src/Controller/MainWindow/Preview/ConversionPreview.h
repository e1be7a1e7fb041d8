#pragma once

#include "QLN/Common/Ref.h"
#include "QLN/QLNImageInfo.h"

#include <string>
#include <vector>

enum class SplitMode;
struct WindowContext;

// What one preview area showed.
struct BackUpPreviewInfo {
    bool isUpdatePreviewHidden = true;
    Ref<QLNImageInfo> imageInfo;
    std::string fileID;
};

// Lends the preview to a conversion, which shows its results there, and afterwards brings back the selected
// file with its zoom, or the comparison that was on the screen. Main thread, unless noted.
class ConversionPreview {
public:
    explicit ConversionPreview(WindowContext& context) : m_context(context) {}

    // The settings pane is blank during a run of several files.
    void begin(bool hasSeveralFiles);

    // On the conversion's thread, after each file that it made. Shows it as the configuration says.
    void showConvertedFile(const std::string& newFileID);

    // After every run, also one that converted nothing, once the status is back at Idle. Reloads the strip.
    void end();

private:
    void prepareForConvertedFile();
    void savePreviewInfo();
    void restorePreviewInfo();

    WindowContext& m_context;
    bool m_hasSeveralFiles = false;
    bool m_didConvert = false;
    bool m_offeredUpdate = false;
    int m_scaleValue = 0;
    SplitMode m_beforeSplitMode{};
    std::vector<BackUpPreviewInfo> m_backUpImageInfoArray;
};
