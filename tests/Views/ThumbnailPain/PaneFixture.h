#pragma once

#include "QLN/QLNFileInfo.h"
#include "Views/ThumbnailPain/Cell/ThumbnailItem.h"
#include "Views/ThumbnailPain/Strip/ThumbnailScrollView.h"
#include "Views/ThumbnailPain/ThumbnailPainView.h"
#include "support/TestCamera.h"
#include "support/Widgets.h"

#include <gmock/gmock.h>

using Names = std::vector<std::string>;

// Writes down what the pane reports, one line for each call.
class RecordingDelegate : public ThumbnailPainViewDelegate {
public:
    using Pane = ThumbnailPainView;

    Names take() { return std::exchange(calls, {}); }

    void delegateThumbnailPainSetDirection(Pane*, ThumbnailKeyCode keyCode,
                                           const std::string& fileID) override;
    void delegateThumbnailPainSetOpenPanelButtonState(Pane*, bool hidden) override;
    bool delegateThumbnailPainIsExistParent(Pane*, const std::string& fileID) override;
    void delegateThumbnailPainCopyToCustomSettings(Pane*, const std::string& id) override
    {
        note("slot", id);
    }
    void delegateThumbnailPainProfileCopy(Pane*, const std::string& id) override { note("copy", id); }
    void delegateThumbnailPainProfilePaste(Pane*, const std::string& id) override { note("paste", id); }
    void delegateThumbnailPainConvertImage(Pane*) override { calls.emplace_back("convert"); }
    void delegateThumbnailPainSaveImageCopy(Pane*) override { calls.emplace_back("save copy"); }
    void delegateThumbnailPainDeleteImage(Pane*) override { calls.emplace_back("delete"); }
    void delegateThumbnailPainOpenFolder(Pane*) override { calls.emplace_back("open folder"); }
    void delegateThumbnailPainSetRating(Pane*, const Names& fileIDs, std::int64_t rating,
                                        bool clicked) override;
    void delegateThumbnailPainChangeRating(Pane*, const Names& fileIDs, bool increase) override;
    void delegateThumbnailPainApplications(Pane*, QMenu& submenu) override;
    void delegateThumbnailPainDidSelect(Pane*, const std::string& id) override { note("select", id); }
    void delegateThumbnailPainDidDeSelect(Pane*, const std::string& id) override { note("deselect", id); }
    void delegateThumbnailPainActiveThumbnail(Pane*, const std::string& id) override { note("active", id); }

    Names calls;

private:
    void note(const std::string& what, const std::string& fileID) { calls.push_back(what + " " + fileID); }
};

// A pane on the screen, over a core whose records the test makes by hand. Its cells are 100 points square and
// five and a half of them are in view.
class ThumbnailPane : public testing::Test {
protected:
    static constexpr int kSide = 100;

    void SetUp() override;
    void TearDown() override;

    // The record of a supported file, whose ID is its name. The file itself is up to the test.
    QLNFileInfo& addRecord(const std::string& name, const std::string& fileID = {});
    // Files with the IDs "0", "1" and so on, which are missing on the disk.
    Names addNumbered(int count);
    void show(const Names& fileIDs);
    void resizeStrip(int width, int side);
    void connectCamera(const Testing::Camera& camera = {});
    void setFilter(std::uint32_t filter);
    // Lets the pane run its passes and deliver its reports.
    void settle();

    ThumbnailScrollView& strip() const { return *m_pane->thumbnailScrollView(); }
    ThumbnailDocumentView& document() const { return *strip().documentView(); }
    ThumbnailItem& cell(int index) const;
    // Through the window, so that the event finds its own way to a widget.
    void click(const QWidget& widget, Qt::KeyboardModifiers modifiers = {});
    Names selection() const { return m_pane->getSelectedFileIDList(); }
    QString label(const char* objectName) const;
    // Checks that each cell is in its place and shows its file's name and state, and that none in view is
    // missing.
    void expectCellsMatchTheList() const;

    std::string m_folder;
    RecordingDelegate m_delegate;
    std::unique_ptr<ThumbnailPainView> m_pane;
};
