/*
 * Asks what to do with one RAW file and sends the owner a single word of flags. Delete and Skip go
 * straight to answer, while Cancel, Escape and the close box first open a second question. Of its
 * two replies, Stop also ends in answer, and Continue just removes the second question and leaves
 * this one open.
 */
#include "Common/Alerts/ImageDeleteKDWConfirmWindowController.h"

#include "Common/Alerts/ConfirmAlertWindowController.h"
#include "Platform/Gui/Text.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

ImageDeleteKDWConfirmWindowController::ImageDeleteKDWConfirmWindowController()
    : m_chkContinue(new QCheckBox(Platform::text("TOGGLE_APPLY_SUBSEQUENT_RAW"), this)),
      m_btnCancel(addButton("BUTTON_CANCEL", "btnCancel", [this] { askWhetherToStop(); })),
      m_btnSkip(addButton("BUTTON_SKIP", "btnSkip", [this] { answer(DeleteAnswer::kSkip); })),
      m_btnDelete(addButton("BUTTON_DELETE", "btnDelete", [this] { answer(DeleteAnswer::kDelete); }))
{
    setObjectName("ImageDeleteKDWConfirmWindowController");
    setTitleTextValue(Platform::text("TITLE_IMAGE_DELETE"));
    m_chkContinue->setObjectName("chkContinue");
    contentLayout()->addSpacing(contentLayout()->spacing());
    contentLayout()->addWidget(m_chkContinue);
    setKeyButtons(m_btnDelete, m_btnSkip);
    m_btnSkip->setFocus();
}

// Defined here, where ConfirmAlertWindowController is a complete type, because the unique_ptr must
// be able to delete it.
ImageDeleteKDWConfirmWindowController::~ImageDeleteKDWConfirmWindowController() = default;

void ImageDeleteKDWConfirmWindowController::setConfirmFileName(const std::string& fileName)
{
    setAlertMessageTextValue(Platform::text("RAW_DELETE_MSG", {fileName}));
}

void ImageDeleteKDWConfirmWindowController::windowDidLoad()
{
    if (m_delegate)
        m_delegate->delegateImageDeleteSetWindowPos(this);
}

void ImageDeleteKDWConfirmWindowController::windowWillClose()
{
    m_stopQuestion.reset();
}

void ImageDeleteKDWConfirmWindowController::askWhetherToStop()
{
    // A repeated Escape or close while the question is open must not replace it with a new one.
    if (m_stopQuestion)
        return;
    m_stopQuestion = std::make_unique<ConfirmAlertWindowController>(windowTitle());
    m_stopQuestion->setIsDeleteProcess(true);
    m_stopQuestion->setDelegate(this);
    m_stopQuestion->showWindow(Qt::ApplicationModal);
}

void ImageDeleteKDWConfirmWindowController::delegateAlertWindowControllerStopDeleteImage()
{
    answer(DeleteAnswer::kStop);
}

void ImageDeleteKDWConfirmWindowController::delegateAlertWindowControllerContinueDeleteImage()
{
    m_stopQuestion.reset();
}

void ImageDeleteKDWConfirmWindowController::answer(std::uint64_t choice)
{
    // The choice and the check box share one word: Skip with the box ticked is 2 | 0x10000 =
    // 0x10002.
    const std::uint64_t flags = choice | (m_chkContinue->isChecked() ? DeleteAnswer::kApplyToFollowing : 0);
    // The window is closed before the delegate hears the answer, so the delegate's work does not
    // run behind an open question.
    closeWindow();
    if (m_delegate)
        m_delegate->delegateImageDeleteSetApplyContinueFlag(this, flags);
}
