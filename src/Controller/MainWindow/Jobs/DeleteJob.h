#pragma once

#include "Common/Alerts/ImageDeleteKDWConfirmWindowController.h"
#include "Controller/MainWindow/Jobs/LongJob.h"

// Deletes files once the user has confirmed it, and asks once more about each KDW file. Main thread.
class DeleteJob final : public LongJob, private ImageDeleteKDWConfirmWindowControllerDelegate {
public:
    explicit DeleteJob(WindowContext& context) : LongJob(context) {}

    void startDeleteImage(const FileIDList& targets);

private:
    bool confirmDeletionStart();
    void askAboutKdw(const std::string& fileName);

    JobFailures run() override;
    FailureHeading failureHeading() const override { return {"IMAGE_DELETE_ERROR"}; }

    // These two run on the camera queue.
    std::uint64_t answerFor(const QLNFileInfo& file);
    std::int64_t deleteImage(const QLNFileInfo& file);

    void delegateImageDeleteSetWindowPos(ImageDeleteKDWConfirmWindowController* question) override;
    void delegateImageDeleteSetApplyContinueFlag(ImageDeleteKDWConfirmWindowController*,
                                                 std::uint64_t flags) override;

    // The last answer about a KDW file. Written on the main thread only while the run waits for it.
    std::uint64_t m_ApplyContinue = 0;
};
