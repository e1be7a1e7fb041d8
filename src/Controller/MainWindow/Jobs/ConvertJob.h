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
    JobFailures run() override;
    void didFinish() override;
    FailureHeading failureHeading() const override { return {"ERROR_ALERT_TITLE_CONVERT_IMAGE_MSG", true}; }
    bool delegateAlertWindowControllerConfirmConvertCancel() override { return m_isFinishConvertImage; }
    void delegateAlertWindowControllerSetPreviewMode(int previewMode) override;

    // What converting one file gave: the core's result, and the seconds that it worked.
    struct Outcome {
        std::int64_t result;
        double seconds;
    };

    // These run on the camera queue.
    Outcome convertFile(const std::string& fileID);
    std::int64_t doConvertImage(const std::string& fileID, std::string& newFileID);

    ProgressStatusWindowConroller& progress() const;

    std::atomic<bool> m_isFinishConvertImage = false;
    std::optional<FileIDList> m_waitingTargets;
};
