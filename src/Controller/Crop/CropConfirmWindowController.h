#pragma once

#include "Controller/Crop/CropDialog.h"

class CropConfirmWindowController;

class CropConfirmWindowControllerDelegate {
public:
    virtual ~CropConfirmWindowControllerDelegate() = default;

    // The dialog is complete and about to open.
    virtual void didInitalized_CropConfirmWindowController(CropConfirmWindowController&) {}

    // The dialog stays open: the delegate disables it, writes dialog.crop(), enables it and closes it.
    virtual void delegateConfirmCropSave(CropConfirmWindowController& dialog, const std::string& fileID,
                                         const std::string& savePath) = 0;
};

// Asks where a crop goes: over its source, or into a new file.
class CropConfirmWindowController : public CropDialog {
public:
    CropConfirmWindowController(const std::string& fileName, CropSelection crop,
                                CropConfirmWindowControllerDelegate& delegate);

    const CropSelection& crop() const { return m_crop; }

    // While it is disabled, the user cannot end the dialog; closeWindow() always does.
    void setEnabledUI(bool enabled);

    // The first of "STEM(1).jpg", "STEM(2).jpg", ... whose stem no picture beside the source has, and whose
    // sidecar's name is free too.
    static std::string getOverwriteFileName(const std::string& sourcePath);

private:
    void windowDidLoad() override;
    void didPressReturn() override;
    void didPushCloseBox() override;

    void onSave();
    void onSaveAs();
    void onCancel();
    std::optional<std::string> sourcePath() const;
    bool showCropAlertWindow(const std::string& fileName);

    CropSelection m_crop;
    CropConfirmWindowControllerDelegate& m_delegate;
    QPushButton* m_btnSave;
    QPushButton* m_btnSaveAs;
    QPushButton* m_btnCancel;
};
