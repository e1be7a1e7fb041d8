#include "Controller/MainWindow/Jobs/RatingJobs.h"

#include "Common/Alerts/QLNConfirmWindowController.h"
#include "Common/AppShell.h"
#include "Common/DialogWindow.h"
#include "Controller/Lifecycle/StandardError.h"
#include "Controller/MainWindow/AttentionPresenter.h"
#include "Controller/MainWindow/Browser/FolderCoordinator.h"
#include "Controller/MainWindow/Browser/ThumbnailCoordinator.h"
#include "Controller/MainWindow/JobScope.h"
#include "Controller/MainWindow/Jobs/JobFailure.h"
#include "Controller/MainWindow/MainWindow.h"
#include "Controller/MainWindow/WindowContext.h"
#include "Platform/Gui/Text.h"
#include "QLN/Common/TraceLog.h"
#include "QLN/FileController.h"
#include "QLN/MainController.h"
#include "QLN/PreferenceController.h"
#include "Views/PreviewPain/PreviewPainView.h"
#include "Views/PreviewPain/PreviewView.h"
#include "Views/ThumbnailPain/ThumbnailPainView.h"

#include <QPushButton>

#include <filesystem>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace {

using Admission = BatchJob::Admission;

constexpr std::int64_t kNoRating = -1;
constexpr std::int64_t kHighestRating = 5;

// Nothing when the step would leave the stars.
std::optional<std::int64_t> steppedRating(const QLNFileInfo& file, bool increase)
{
    const std::int64_t rating = file.GetEffectiveRating() + (increase ? 1 : -1);
    if (rating < 0 || rating > kHighestRating)
        return std::nullopt;
    return rating;
}

} // namespace

RatingJobs::RatingJobs(WindowContext& context) : m_context(context), m_runner(context) {}

RatingJobs::~RatingJobs() = default;

void RatingJobs::stop()
{
    m_runner.stop();
    if (m_question)
        m_question->closeWindow();
    writeByPath(std::exchange(m_heldRatings, {}));
}

// The camera queue writes them behind the preview in hand, and the end waits for that queue.
void RatingJobs::writeByPath(std::vector<HeldRating> ratings)
{
    if (ratings.empty())
        return;
    m_context.tasks.postToCamera([this, ratings = std::move(ratings)] {
        JobFailures failures;
        for (const HeldRating& held : ratings) {
            const std::int64_t result =
                m_context.core.SetRating(held.path, 0, held.isStep ? 1 : 0, held.rating);
            if (result != CoreResult::kOk)
                failures.push_back({std::filesystem::path(held.path).filename().string(), result});
        }
        if (failures.empty())
            return;
        const FailureHeading heading{"RATING_ERROR"};
        if (!m_context.tasks.isClosing()) {
            m_context.tasks.postToMain(
                [this, heading, failures] { m_context.attention->showFailures(heading, failures); });
            return;
        }
        // No window is left to list them.
        std::vector<std::string> lines;
        for (const JobFailure& failure : failures)
            lines.push_back(failureLine(heading, failure));
        StandardError::tell(Platform::localizedString(failureMessageKey(heading, failures)), lines);
    });
}

void RatingJobs::doSetRating(const FileIDList& targets, std::int64_t rating, FailureHandler onFailure)
{
    const auto sameForEveryFile = [rating](const QLNFileInfo&) { return std::optional(rating); };
    if (holdOrRefuse(targets, sameForEveryFile, false))
        return;
    start(targets, [this, rating, onFailure = std::move(onFailure)](const QLNFileInfo& file) {
        const std::int64_t result = setRating(file, rating);
        if (result != CoreResult::kOk && onFailure)
            m_context.tasks.postToMain([onFailure, result] { onFailure(result); });
        return result;
    });
}

void RatingJobs::doChangeRating(const FileIDList& targets, bool increase)
{
    const auto stepped = [increase](const QLNFileInfo& file) { return steppedRating(file, increase); };
    if (holdOrRefuse(targets, stepped, true))
        return;
    start(targets, [this, stepped](const QLNFileInfo& file) { return changeRating(file, stepped(file)); });
}

// A rating asked for while a preview is made would wait for it anyway, and is held rather than lost. So is
// one asked for after a held one and before the window has given it, which keeps the order.
bool RatingJobs::holdOrRefuse(const FileIDList& targets, const RatingOf& ratingOf, bool isStep)
{
    const AppShell& shell = AppShell::shared();
    if (shell.isIdle() && m_heldRatings.empty())
        return false;
    if (!shell.acceptsRating())
        return true;

    for (const Ref<QLNFileInfo>& file : FileQueries::records(targets)) {
        if (!FileQueries::isContainsSupportRating({file->m_fileID}))
            continue;
        const std::optional<std::int64_t> rating = ratingOf(*file);
        if (!rating)
            continue;
        HeldRating held{file->GetFullPath(), *rating, isStep};
        std::erase_if(m_heldRatings, [&](const HeldRating& earlier) { return earlier.path == held.path; });
        m_heldRatings.push_back(std::move(held));
        showRating(file->m_fileID, *rating);
    }
    if (!m_heldRatings.empty() && !std::exchange(m_isHeldRatingWaiting, true)) {
        m_context.tasks.runWhen([] { return AppShell::shared().isIdle(); },
                                [this] {
                                    m_isHeldRatingWaiting = false;
                                    giveHeldRatings();
                                });
    }
    return true;
}

// One job for all of them, which lists the files that failed once at its end. A file is found by its path,
// since the folder watch may have given it another ID meanwhile; one that the window no longer shows, as when
// another folder was chosen, still gets its rating.
void RatingJobs::giveHeldRatings()
{
    FileIDList targets;
    std::unordered_map<std::string, HeldRating> ratings;
    std::vector<HeldRating> unshown;
    for (HeldRating& held : std::exchange(m_heldRatings, {})) {
        const Ref<QLNFileInfo> file = m_context.files().GetFileInfoByPath(held.path);
        if (!file) {
            unshown.push_back(std::move(held));
            continue;
        }
        targets.push_back(file->m_fileID);
        ratings.emplace(file->m_fileID, std::move(held));
    }
    writeByPath(std::move(unshown));
    start(targets, [this, ratings = std::move(ratings)](const QLNFileInfo& file) {
        const HeldRating& held = ratings.at(file.m_fileID);
        const std::int64_t result =
            held.isStep ? changeRating(file, held.rating) : setRating(file, held.rating);
        if (result != CoreResult::kOk)
            m_context.tasks.postToMain([this, fileID = file.m_fileID] { showStoredRating(fileID); });
        return result;
    });
}

void RatingJobs::start(const FileIDList& targets, std::function<std::int64_t(const QLNFileInfo&)> write)
{
    if (!AppShell::shared().isIdle() || targets.empty())
        return;
    BatchJob job{targets, "MESSAGE_PROGRESS_TITLE_RATING", "MESSAGE_PROGRESS_COUNT_RATING", "RATING_ERROR"};
    job.admit = [](const QLNFileInfo& file) {
        return FileQueries::isContainsSupportRating({file.m_fileID}) ? Admission::Work : Admission::PassOver;
    };
    job.work = std::move(write);
    m_runner.start(std::move(job),
                   std::make_unique<JobScope>(m_context, ProcessingStatus::Rating, kFolderMonitors));
}

std::int64_t RatingJobs::setRating(const QLNFileInfo& file, std::int64_t rating)
{
    const std::string path = file.GetFullPath();
    TRACE_LOG("------set rating Target File %s", path.c_str());
    const std::int64_t result = m_context.core.SetRating(path, 0, 0, rating);
    TRACE_LOG("<------Finish SetRating %s, lRet = 0x%08x", path.c_str(), static_cast<unsigned>(result));
    if (result != CoreResult::kOk)
        TRACE_LOG("SetRating Faild.");
    return followWrite(file, result);
}

std::int64_t RatingJobs::changeRating(const QLNFileInfo& file, std::optional<std::int64_t> rating)
{
    TRACE_LOG("------change rating Target File %s", file.m_fileID.c_str());
    std::int64_t result = CoreResult::kOk;
    if (rating)
        result = followWrite(file, m_context.core.SetRating(file.GetFullPath(), 0, 1, *rating));
    TRACE_LOG("<------Finish Change Rating %s", file.m_fileID.c_str());
    return result;
}

// The ID holds the modification time in whole seconds, so a write may leave it unchanged. The file is
// inspected again in any case.
std::int64_t RatingJobs::followWrite(const QLNFileInfo& file, std::int64_t result)
{
    if (result != CoreResult::kOk)
        return result;
    if (const std::string newFileID = CreateFileID(file.m_folder, file.m_fileName); !newFileID.empty())
        m_context.thumbnails->updateFileInfo(file.m_fileID, newFileID, false);
    return result;
}

void RatingJobs::showRating(const std::string& fileID, std::int64_t rating)
{
    const Ref<QLNFileInfo> file = FileQueries::record(fileID);
    if (!file)
        return;
    file->m_rating = rating;
    m_context.window.thumbnailPainView->updateThumbnailItem(fileID);
    for (int index = 0; PreviewView* area = m_context.window.previewPainView->getPreviewAtIndex(index);
         ++index) {
        if (area->currentfileID() == fileID)
            area->setRatingState(file->GetEffectiveRating(), file->m_objectInfo.favorites);
    }
}

// What the last inspection found, which follows every successful write.
void RatingJobs::showStoredRating(const std::string& fileID)
{
    if (const Ref<QLNFileInfo> file = FileQueries::record(fileID))
        showRating(fileID, file->m_objectInfo.rating);
}

void RatingJobs::createFavoritesFileIDList(const FileIDList& thumbnailData)
{
    std::unordered_set<std::string> listed(m_favoritesfileIDList.begin(), m_favoritesfileIDList.end());
    for (const Ref<QLNFileInfo>& file : FileQueries::records(thumbnailData)) {
        if (file->m_rating == kNoRating && file->m_objectInfo.favorites >= 0 &&
            listed.insert(file->m_fileID).second)
            m_favoritesfileIDList.push_back(file->m_fileID);
    }
    m_favoritesFolder = m_context.config().FolderPath.get();
    TRACE_LOG("created favorites fileIDList[%ld]", static_cast<long>(m_favoritesfileIDList.size()));
}

void RatingJobs::clearFavoritesFileIDList()
{
    m_favoritesfileIDList.clear();
    TRACE_LOG("clear favorites fileIDList");
}

// The tree reports its folder again when it has found it, or when its subfolders change. The list of that
// folder's files still holds, and an offer that waits for the window must not be lost to the report.
void RatingJobs::folderChosenAgain(const std::string& folder)
{
    if (folder != m_favoritesFolder)
        clearFavoritesFileIDList();
}

// A load often ends while the first preview is still being made, or before the picture that a start, a folder
// or files opened from outside restore has begun to load, and may end during a job or a dialog, or while an
// alert is on the screen, such as the one that names the files that a start could not open. The question
// waits for their end rather than be lost, cover an empty preview or open on top of another window, and one
// waiting offer serves the list of the folder that is loaded when it is asked.
void RatingJobs::doConvertFavorites()
{
    if (m_favoritesfileIDList.empty() || std::exchange(m_isFavoritesOfferWaiting, true))
        return;
    m_context.tasks.runWhen(
        [this] {
            return AppShell::shared().isIdle() && !m_context.folders->isRestoring() &&
                   !DialogWindow::isAnyOpen();
        },
        [this] {
            m_isFavoritesOfferWaiting = false;
            offerConvertFavorites();
        });
}

void RatingJobs::offerConvertFavorites()
{
    // Emptied meanwhile when the folder was loaded again or another one was chosen.
    if (m_favoritesfileIDList.empty())
        return;
    // Taken now, since the folder tree may clear the list while the question is open.
    BatchJob job{m_favoritesfileIDList, "MESSAGE_PROGRESS_TITLE_FAVORITE_CONVERT",
                 "MESSAGE_PROGRESS_COUNT_FAVORITE_CONVERT", "FAVORITE_CONVERT_ERROR"};
    clearFavoritesFileIDList();
    auto scope =
        std::make_unique<JobScope>(m_context, ProcessingStatus::ConfirmingFavorites, kFolderMonitors);
    if (!confirmConvertFavoritesStart())
        return;

    TRACE_LOG("doBackgroundConvertFavorites START");
    scope->setStatus(ProcessingStatus::ConvertingFavorites);
    job.cancelTrace = "doBackgroundConvertFavorites CANCEL";
    job.admit = [](const QLNFileInfo& file) {
        return file.m_sendError == 0 ? Admission::Work : Admission::CountAsError;
    };
    job.work = [this](const QLNFileInfo& file) {
        return followWrite(file, m_context.core.ConvertFavoritesToRating(file.m_fileID, 0, 0));
    };
    m_runner.start(std::move(job), std::move(scope));
}

bool RatingJobs::confirmConvertFavoritesStart()
{
    QLNConfirmWindowController question;
    question.setTitleTextValue(Platform::text("MESSAGE_CAPTION_CONVERT_FAVORITE"));
    question.setMessageTextValue(Platform::text("MESSAGE_CONFIRM_CONVERT_FAVORITE"));
    question.btnOKConfirm()->setText(Platform::text("MESSAGE_TITLE_CONVERT_FAVORITE"));
    m_question = &question;
    TRACE_LOG("confirmConvertFavoritesStart. show modal confirm window");
    const bool isConfirmed = question.doModal() == ModalResult::OK && !m_context.tasks.isClosing();
    TRACE_LOG("confirmConvertFavoritesStart. convert %s.", isConfirmed ? "start" : "cancel");
    return isConfirmed;
}
