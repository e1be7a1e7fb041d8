#pragma once

#include "Controller/MainWindow/Jobs/LongJob.h"

// Asks for a folder and copies files into it. The folder watch keeps running, so copies that land in the
// current folder appear like any new file. Main thread.
class SaveCopyJob final : public LongJob {
public:
    explicit SaveCopyJob(WindowContext& context) : LongJob(context) {}

    void startSaveCopyImage(const FileIDList& targets);

private:
    void selectFolderForSaveCopyImage();
    void saveCopyImage(const std::string& folder);

    JobFailures run() override;
    FailureHeading failureHeading() const override { return {"IMAGE_COPY_ERROR"}; }

    std::string m_copyFolderPath;
};
