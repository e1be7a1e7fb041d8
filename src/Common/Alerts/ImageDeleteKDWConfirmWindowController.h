#pragma once

#include "Common/Alerts/AlertWindowControllerDelegate.h"
#include "Common/Alerts/MessageWindow.h"

#include <memory>
#include <string>

class ConfirmAlertWindowController;
class ImageDeleteKDWConfirmWindowController;
class QCheckBox;

// The bits of the delete question's answer word.
namespace DeleteAnswer {
constexpr std::uint64_t kDelete = 1;
constexpr std::uint64_t kSkip = 2;
constexpr std::uint64_t kChoiceMask = 0xFFFF;
constexpr std::uint64_t kApplyToFollowing = 0x10000;
constexpr std::uint64_t kStop = 0x80000000;
} // namespace DeleteAnswer

class ImageDeleteKDWConfirmWindowControllerDelegate {
public:
    virtual ~ImageDeleteKDWConfirmWindowControllerDelegate() = default;

    // The window centres itself on the main window unless this moves it.
    virtual void delegateImageDeleteSetWindowPos(ImageDeleteKDWConfirmWindowController*) {}
    // Sent exactly once for each doModal, before it returns.
    virtual void delegateImageDeleteSetApplyContinueFlag(ImageDeleteKDWConfirmWindowController* window,
                                                         std::uint64_t flags) = 0;
};

// Asks before a RAW file is deleted: Delete, Skip, or Cancel, which in turn asks whether to stop the whole
// job. Return skips unless Delete has the focus. Main thread.
class ImageDeleteKDWConfirmWindowController : public MessageWindow, private AlertWindowControllerDelegate {
public:
    ImageDeleteKDWConfirmWindowController();
    ~ImageDeleteKDWConfirmWindowController() override;

    void setDelegate(ImageDeleteKDWConfirmWindowControllerDelegate* delegate) { m_delegate = delegate; }
    void setConfirmFileName(const std::string& fileName);

    QLabel* textMessage() const { return alertMessageText(); }
    QCheckBox* chkContinue() const { return m_chkContinue; }
    QPushButton* btnDelete() const { return m_btnDelete; }
    QPushButton* btnSkip() const { return m_btnSkip; }
    QPushButton* btnCancel() const { return m_btnCancel; }

protected:
    void windowDidLoad() override;
    void windowWillClose() override;
    void didPressEscape() override { askWhetherToStop(); }
    void didPushCloseBox() override { askWhetherToStop(); }

private:
    void delegateAlertWindowControllerStopDeleteImage() override;
    void delegateAlertWindowControllerContinueDeleteImage() override;

    void askWhetherToStop();
    void answer(std::uint64_t choice);

    ImageDeleteKDWConfirmWindowControllerDelegate* m_delegate = nullptr;
    QCheckBox* m_chkContinue;
    QPushButton* m_btnCancel;
    QPushButton* m_btnSkip;
    QPushButton* m_btnDelete;
    std::unique_ptr<ConfirmAlertWindowController> m_stopQuestion;
};
