#pragma once

#include "Controller/MainWindow/Jobs/LongJob.h"

#include <atomic>

class ProgressStatusWindowConroller;

// Has the camera develop KDW files into new files, one after another. Main thread.
class ConvertJob final : public LongJob {
public:
    explicit ConvertJob(WindowContext& context) : LongJob(context) {}

    // Converts those of the files that the camera supports.
    void startConvertImage(const FileIDList& targets);

private:
    std::vector<std::string> run() override;
    void didFinish() override;
    const char* failureMessage(std::size_t) const override { return "ERROR_ALERT_TITLE_CONVERT_IMAGE_MSG"; }
    bool delegateAlertWindowControllerConfirmConvertCancel() override { return m_isFinishConvertImage; }
    void delegateAlertWindowControllerSetPreviewMode(int previewMode) override;

    // These run on the camera queue. The first gives the seconds that it worked, or nothing for a failure.
    std::optional<double> convertFile(const std::string& fileID);
    std::optional<std::string> doConvertImage(const std::string& fileID);

    ProgressStatusWindowConroller& progress() const;

    std::atomic<bool> m_isFinishConvertImage = false;
};
