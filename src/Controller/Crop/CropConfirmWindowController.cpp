#include "Controller/Crop/CropConfirmWindowController.h"

#include "Common/UIUtility.h"
#include "Controller/Crop/CropAlerts.h"
#include "Platform/Gui/FileNames.h"
#include "Platform/Gui/Text.h"
#include "Platform/SafeFile.h"
#include "QDEV.h"
#include "QLN/Common/PathUtility.h"
#include "QLN/Common/TraceLog.h"
#include "QLN/MainController.h"

#include <QFileDialog>
#include <QPushButton>

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

constexpr QPoint kAlertOffset(50, 25);

std::string lowercased(const std::string& name)
{
    return QByteArray::fromStdString(name).toLower().toStdString();
}

// In lower case, since "IMG(1).JPG" and "IMG(1).jpg" are one file on a memory card.
std::set<std::string> namesInFolder(const std::string& folder)
{
    std::set<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; entry != end; entry.increment(error))
        names.insert(lowercased(entry->path().filename()));
    return names;
}

// What takes a number from the proposal: a picture of that stem, or an earlier file's sidecar under the new
// picture's name, which holds the rating and settings that the user gave that file and which the new
// picture would take over.
constexpr const char* kNumberTakenBy[] = {".kdw", ".tif", ".jpg", ".jpg" QDEV_SIDECAR_SUFFIX};

// The volume itself tells whether a typed name is taken: a memory card in any case of the letters, a
// disk that keeps "a.jpg" and "A.jpg" apart only in the case given.
bool isNameFree(const std::string& path)
{
    return !Platform::isNameTaken(path) && !Platform::isNameTaken(path + QDEV_SIDECAR_SUFFIX);
}

// The panel speaks Unicode, in which not every name can be spelled: what it hands back unchanged keeps its
// bytes.
std::string bytesOf(const QString& chosen, const std::string& offered)
{
    return chosen == Platform::toQString(offered) ? offered : Platform::toBytes(chosen);
}

std::optional<std::string> runSavePanel(QWidget* parent, const std::string& folder, const std::string& name)
{
    QFileDialog panel(parent, Platform::text("CROP_SAVE_PANEL_TITLE"), Platform::toQString(folder),
                      Platform::text("CROP_SAVE_PANEL_FILTER"));
    panel.setAcceptMode(QFileDialog::AcceptSave);
    // Its own question would let the crop take another picture's place: a taken name is refused instead.
    panel.setOption(QFileDialog::DontConfirmOverwrite);
    panel.setDefaultSuffix("jpg");
    panel.selectFile(Platform::toQString(name));
    UIUtility::prepareFileDialog(&panel);
    if (panel.exec() != QDialog::Accepted) {
        TRACE_LOG("cancel save as.");
        return std::nullopt;
    }
    if (panel.selectedFiles().isEmpty()) {
        TRACE_LOG("Error OnSaveAs...");
        return std::nullopt;
    }
    const QFileInfo chosen(panel.selectedFiles().constFirst());
    return JoinPath(bytesOf(chosen.path(), folder), bytesOf(chosen.fileName(), name));
}

} // namespace

CropConfirmWindowController::CropConfirmWindowController(const std::string& fileName, CropSelection crop,
                                                         CropConfirmWindowControllerDelegate& delegate)
    : CropDialog("CROP_CONFIRM_TITLE", "CROP_CONFIRM_MSG", fileName),
      m_crop(std::move(crop)),
      m_delegate(delegate),
      m_btnSave(addButton("BUTTON_SAVE", "btnSave", [this] { onSave(); })),
      m_btnSaveAs(addButton("BUTTON_SAVE_AS", "btnSaveAs", [this] { onSaveAs(); })),
      m_btnCancel(addButton("BUTTON_CANCEL", "btnCancel", [this] { onCancel(); }))
{
    addCropSize(m_crop);
    setKeyButtons(m_btnSaveAs, m_btnCancel);
    adjustSize();
}

void CropConfirmWindowController::setEnabledUI(bool enabled)
{
    for (QPushButton* button : {m_btnSave, m_btnSaveAs, m_btnCancel})
        button->setEnabled(enabled);
}

std::string CropConfirmWindowController::getOverwriteFileName(const std::string& sourcePath)
{
    const std::set<std::string> taken = namesInFolder(GetDirectoryPart(sourcePath));
    const std::string stem = std::filesystem::path(sourcePath).stem();
    for (int number = 1;; ++number) {
        const std::string candidate = stem + "(" + std::to_string(number) + ")";
        const auto isTaken = [&](const char* ending) {
            return taken.contains(lowercased(candidate + ending));
        };
        if (std::ranges::none_of(kNumberTakenBy, isTaken))
            return candidate + ".jpg";
    }
}

void CropConfirmWindowController::windowDidLoad()
{
    m_delegate.didInitalized_CropConfirmWindowController(*this);
    m_btnSaveAs->setFocus();
}

void CropConfirmWindowController::didPressReturn()
{
    if (focusWidget() == m_btnSave)
        m_btnSave->click();
    else
        CropDialog::didPressReturn();
}

void CropConfirmWindowController::didPushCloseBox()
{
    // Through the button, which is disabled while the crop is being written.
    m_btnCancel->click();
}

void CropConfirmWindowController::onCancel()
{
    closeWindow(ModalResult::Cancel);
}

void CropConfirmWindowController::onSave()
{
    const std::optional<std::string> source = sourcePath();
    if (source && showCropAlertWindow(GetFileNamePart(*source)))
        m_delegate.delegateConfirmCropSave(*this, m_crop.fileID, *source);
}

void CropConfirmWindowController::onSaveAs()
{
    const std::optional<std::string> source = sourcePath();
    if (!source)
        return;
    // Save As only ever makes a new file: replacing a picture is Save's alone, and only the source's.
    std::string folder = GetDirectoryPart(*source);
    std::string proposal = getOverwriteFileName(*source);
    std::optional<std::string> path;
    for (;;) {
        path = runSavePanel(this, folder, proposal);
        if (!path)
            return;
        // The panel lets any extension through.
        if (!lowercased(*path).ends_with(".jpg"))
            *path += ".jpg";
        if (isNameFree(*path))
            break;
        folder = GetDirectoryPart(*path);
        proposal = GetFileNamePart(*path);
        CropNameTakenAlertWindowController alert(proposal);
        alert.setWindowPos(pos() + kAlertOffset);
        alert.doModal();
    }
    TRACE_LOG("file saved '%s'", path->c_str());
    m_delegate.delegateConfirmCropSave(*this, m_crop.fileID, *path);
}

std::optional<std::string> CropConfirmWindowController::sourcePath() const
{
    const Ref<QLNFileInfo> record =
        MainController::GetInstance()->m_fileController->GetFileInfo(m_crop.fileID);
    // A crop is a JPEG, so it must never take the place of a file of another kind.
    if (!record || record->m_fileType != ImageType::JPEG)
        return std::nullopt;
    return record->GetFullPath();
}

bool CropConfirmWindowController::showCropAlertWindow(const std::string& fileName)
{
    CropAlertWindowController alert(fileName);
    alert.setWindowPos(pos() + kAlertOffset);
    return alert.doModal() == ModalResult::OK;
}
