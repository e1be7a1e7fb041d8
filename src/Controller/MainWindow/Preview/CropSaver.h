#pragma once

#include "Controller/Crop/CropConfirmWindowController.h"

#include <cstdint>

struct WindowContext;

// Takes a confirmed crop through its dialogs and has the core write it. Main thread.
class CropSaver final : private CropConfirmWindowControllerDelegate {
public:
    explicit CropSaver(WindowContext& context) : m_context(context) {}

    void confirmCropArea(const CropSelection& crop);

    // Whether one of the dialogs is open.
    bool isCropConfirming() const { return m_isConfirming; }

private:
    void delegateConfirmCropSave(CropConfirmWindowController& dialog, const std::string& fileID,
                                 const std::string& savePath) override;

    void runDialogs(const std::string& fileName, const CropSelection& crop);
    ModalResult runOverPreview(CropDialog& dialog);
    void cropDidEnd(std::int64_t result, const std::string& savePath, bool isNewFile);

    WindowContext& m_context;
    bool m_isConfirming = false;
};
