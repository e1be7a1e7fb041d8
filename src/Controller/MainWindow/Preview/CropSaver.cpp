/*
 * Takes a crop selection through its dialogs and has the core write the cropped image.
 * confirmCropArea runs the dialogs modally, and the confirm dialog calls back
 * delegateConfirmCropSave, which crops in the background and returns to the main thread to close
 * the dialog and deal with the result. m_isConfirming spans the dialogs; CropController asks for
 * it to refuse commands and keep its crop information hidden.
 */
#include "Controller/MainWindow/Preview/CropSaver.h"

#include "Controller/Crop/CropAlerts.h"
#include "Controller/MainWindow/AttentionPresenter.h"
#include "Controller/MainWindow/FileQueries.h"
#include "Controller/MainWindow/MainWindow.h"
#include "Controller/MainWindow/Preview/CropController.h"
#include "Controller/MainWindow/Preview/PreviewLoader.h"
#include "Controller/MainWindow/WindowContext.h"
#include "QDEV.h"
#include "QLN/Common/TraceLog.h"
#include "QLN/CoreResult.h"
#include "QLN/MainController.h"
#include "Views/PreviewPain/PreviewPainView.h"
#include "Views/PreviewPain/PreviewView.h"

#include <QPointer>

namespace {

const char* messageKeyOf(std::int64_t result, bool isNewFile)
{
    switch (result) {
    case QDEV_ERROR_WRITE:
        // A new file is refused, too, when its name or the name of its saved settings is taken.
        return isNewFile ? "CROP_SAVE_AS_WRITE_FAILED_MSG" : "ERROR_ALERT_MESSAGE_ERROR_FILE_WRITE_MSG";
    case QDEV_ERROR_FILE_READ:
        return "ERROR_ALERT_MESSAGE_ERROR_FILE_READ_MSG";
    case QDEV_ERROR_FILE_UNMATCH:
        return "ERROR_ALERT_MESSAGE_ERROR_FILE_UNMATCH";
    default:
        return "ERROR_ALERT_MESSAGE_ERROR_FILE_WRITE_MSG";
    }
}

} // namespace

void CropSaver::confirmCropArea(const CropSelection& crop)
{
    // Events are still handled while a modal dialog is open, so a second request can arrive here;
    // it is ignored.
    if (m_isConfirming)
        return;
    if (const Ref<QLNFileInfo> file = FileQueries::record(crop.fileID)) {
        // Set before the tooltip closes and the menus update, as both depend on it.
        m_isConfirming = true;
        m_context.crop->closeTooltip();
        m_context.updateMenuStatus();
        runDialogs(file->m_fileName, crop);
        m_isConfirming = false;
        m_context.updateMenuStatus();
    }
    // Reached also when the file has no record and no dialog was shown, so that the area does not
    // stay in its confirming state.
    m_context.window.previewPainView->getActivePreview()->setIsCropConfirming(false);
}

void CropSaver::runDialogs(const std::string& fileName, const CropSelection& crop)
{
    if (crop.isBelowMinimumSize()) {
        CropSizeAlertWindowController cropSizeAlert(fileName, crop);
        // Any answer but OK to the size alert ends the attempt, and the crop frame stays as it
        // was.
        if (runOverPreview(cropSizeAlert) != ModalResult::OK)
            return;
    }
    CropConfirmWindowController confirmCrop(fileName, crop, *this);
    runOverPreview(confirmCrop);
}

ModalResult CropSaver::runOverPreview(CropDialog& dialog)
{
    const QWidget& pane = *m_context.window.previewPainView;
    // Puts the dialog's centre on the pane's: with the pane's centre at (800, 500) on the screen
    // and a dialog of 400 by 200, whose centre is (199, 99), its corner goes to (601, 401).
    dialog.setWindowPos(pane.mapToGlobal(pane.rect().center()) - dialog.rect().center());
    return dialog.doModal();
}

void CropSaver::delegateConfirmCropSave(CropConfirmWindowController& dialog, const std::string& fileID,
                                        const std::string& savePath)
{
    // These values are copied out of the dialog first, since the background task must not depend
    // on the dialog still being there.
    const QSize size = dialog.crop().imageSize;
    const QRect frame = dialog.crop().pixelRect();
    const QDEV_CROP_AREA area{frame.x(), frame.y(), frame.width(), frame.height()};
    const double angle = dialog.crop().angle;
    TRACE_LOG("CropImage imageSize[%lf, %lf]", static_cast<double>(size.width()),
              static_cast<double>(size.height()));

    dialog.setEnabledUI(false);
    // QPointer turns null if the dialog is destroyed before the task ends. The path is also looked
    // up now, on the calling thread.
    m_context.tasks.postToBackground([=, this, path = FileQueries::fullPath(fileID),
                                      window = QPointer(&dialog)] {
        const std::int64_t result =
            path.empty() ? std::int64_t{QDEV_ERROR_FILE_READ}
                         : m_context.core.CropImage(path, savePath, size.width(), size.height(), area, angle);
        m_context.tasks.postToMain([=, this] {
            if (window) {
                window->setEnabledUI(true);
                // Closes with OK whatever the result; a failure is reported by cropDidEnd
                // afterwards.
                window->closeWindow(ModalResult::OK);
            }
            // Equal paths mean that the source file itself was overwritten, which selects a
            // different message if writing failed.
            cropDidEnd(result, savePath, savePath != path);
        });
    });
}

void CropSaver::cropDidEnd(std::int64_t result, const std::string& savePath, bool isNewFile)
{
    // After this one failure the frame is kept, so that the user can save it elsewhere.
    if (result != QDEV_ERROR_WRITE) {
        // A cancelled save comes this way too: it leaves the crop mode and reloads the preview,
        // but shows no error below.
        m_context.crop->leaveCropMode();
        m_context.preview->clearPreviewImageAndRAWSettings();
        m_context.preview->execPreview();
    }
    if (result != CoreResult::kOk && result != QDEV_ERROR_FILE_CANCELLED)
        m_context.attention->showModalFileError(messageKeyOf(result, isNewFile), savePath);
}
