/*
 * Opens the crop confirmation dialog on a file in a scratch folder and checks what Save and Save
 * As let through. The fixture is the dialog's delegate, so an accepted save ends as a path in
 * `saved`, and a refused one leaves that list empty. Alerts and file panels run inside the click
 * that opens them, so the WhenShown object that answers one has to exist before the click. Its
 * count can then be read straight after.
 */
#include "Controller/Crop/CropAlerts.h"
#include "Controller/Crop/CropConfirmWindowController.h"
#include "QLN/MainController.h"
#include "support/Sandbox.h"
#include "support/Widgets.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <filesystem>

#include <gmock/gmock.h>

using namespace Testing;
using testing::ElementsAre;

namespace {

class CropDialogs : public testing::Test, public CropConfirmWindowControllerDelegate {
protected:
    void SetUp() override
    {
        // A failed Init stops the set-up here and gtest skips the test body, but TearDown still
        // runs End.
        ASSERT_EQ(MainController::GetInstance()->Init(), 0);
        folder = makeFolder();
    }

    void TearDown() override { MainController::GetInstance()->End(); }

    // Writes nothing and leaves the dialog open: keeping the path is enough to tell whether and
    // where a crop would have gone, and one dialog can serve several saves.
    void delegateConfirmCropSave(CropConfirmWindowController&, const std::string&,
                                 const std::string& path) override
    {
        saved.push_back(path);
    }

    // The selection names its file by ID, so the record goes into the file controller before the
    // dialog is built. The ID is the same for every call, which limits a test to one registered
    // file.
    std::unique_ptr<CropConfirmWindowController> open(const std::string& name)
    {
        writeFile(folder + "/" + name, "picture");
        const auto record = MakeRef<QLNFileInfo>("id", folder, name);
        // The content is no real picture; the type comes from the extension alone.
        record->m_fileType = GetImageTypeFromExtension(name);
        MainController::GetInstance()->m_fileController->AddFileInfo(record);

        auto dialog =
            std::make_unique<CropConfirmWindowController>(name, CropSelection{.fileID = "id"}, *this);
        dialog->showWindow();
        return dialog;
    }

    static void push(QWidget& dialog, const char* button) { child<QPushButton>(dialog, button).click(); }

    // An empty name takes the proposal.
    static void answerPanel(QFileDialog& panel, const QString& name)
    {
        if (!name.isEmpty())
            child<QLineEdit>(panel, "fileNameEdit").setText(name);
        // accept is protected in QFileDialog but public in QDialog, hence the cast. The call is
        // virtual, so the panel's own checks of the name still run.
        static_cast<QDialog&>(panel).accept();
    }

    std::string folder;
    std::vector<std::string> saved;
};

TEST_F(CropDialogs, SaveNeedsAClearYes)
{
    const auto dialog = open("IMG.JPG");
    // Return is among the refusals: it must not count as a yes, so a user who presses it twice
    // from the dialog overwrites nothing.
    const std::function<void(CropAlertWindowController&)> refusals[] = {
        [](auto& alert) { push(alert, "btnCancel"); },
        [](auto& alert) { QTest::keyClick(&alert, Qt::Key_Escape); },
        [](auto& alert) { QTest::keyClick(&alert, Qt::Key_Return); },
        [](auto& alert) { alert.close(); },
    };
    for (const auto& refuse : refusals) {
        const WhenShown<CropAlertWindowController> answer(refuse);
        push(*dialog, "btnSave");
        EXPECT_EQ(answer.count(), 1);
    }
    EXPECT_TRUE(saved.empty() && dialog->isVisible());

    const WhenShown<CropAlertWindowController> answer([](auto& alert) { push(alert, "btnOK"); });
    // The dialog opens with the focus on Save As, so Save needs it before Return can press it.
    child(*dialog, "btnSave").setFocus();
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_THAT(saved, ElementsAre(folder + "/IMG.JPG"));
}

TEST_F(CropDialogs, NothingIsSavedOverAnotherKindOfFileOrAVanishedOne)
{
    const WhenShown<CropAlertWindowController> answer([](auto& alert) { push(alert, "btnOK"); }, 2);
    const auto dialog = open("IMG.KDW");
    push(*dialog, "btnSave");
    // The file stays on disk and just its record goes. Save and Save As must then both do nothing
    // and leave the dialog open.
    MainController::GetInstance()->m_fileController->RemoveFileInfo("id");
    push(*dialog, "btnSave");
    push(*dialog, "btnSaveAs");
    EXPECT_TRUE(saved.empty() && dialog->isVisible());
}

// A sidecar left behind holds an earlier picture's rating and settings, which the crop must not take over.
TEST_F(CropDialogs, TheProposalSkipsEveryNumberThatAPictureOrItsSidecarHas)
{
    // Number 1 is taken by a JPG, 2 by a raw file, 3 by a name in other case and 4 by a sidecar
    // alone. The .jpeg, the .png and the raw file's sidecar do not block 5, so (5).jpg is offered.
    // The %1 would be replaced if the name went through QString::arg.
    for (const char* name : {"a.b%1(1).JPG", "a.b%1(2).kdw", "A.B%1(3).tif", "a.b%1(4).JPG.quillon",
                             "a.b%1(5).jpeg", "a.b%1(5).png", "a.b%1(5).KDW.quillon"})
        writeFile(folder + "/" + name, "");
    EXPECT_EQ(CropConfirmWindowController::getOverwriteFileName(folder + "/a.b%1.JPG"), "a.b%1(5).jpg");
}

TEST_F(CropDialogs, SaveAsAlwaysEndsInAJpegName)
{
    const auto dialog = open("IMG.JPG");
    // The proposal is IMG(1).jpg, "other" gains the extension, and IMG.KDW keeps its own and gets
    // .jpg after it, so the result cannot land on a raw file.
    for (const char* typed : {"", "other", "IMG.KDW"}) {
        const WhenShown<QFileDialog> answer([&](QFileDialog& panel) { answerPanel(panel, typed); });
        child(*dialog, "btnSaveAs").setFocus();
        QTest::keyClick(dialog.get(), Qt::Key_Return);
    }
    EXPECT_THAT(saved, ElementsAre(folder + "/IMG(1).jpg", folder + "/other.jpg", folder + "/IMG.KDW.jpg"));

    saved.clear();
    const WhenShown<QFileDialog> cancel([](QFileDialog& panel) { panel.reject(); });
    push(*dialog, "btnSaveAs");
    EXPECT_TRUE(saved.empty() && dialog->isVisible());
}

// Replacing a picture is Save's alone: Save As refuses every name that is taken, by a picture or by a
// sidecar, and asks again.
TEST_F(CropDialogs, SaveAsNeverReplacesAFile)
{
    const auto dialog = open("IMG.JPG");
    writeFile(folder + "/taken.jpg", "other picture");
    writeFile(folder + "/taken.png.jpg", "other picture");
    writeFile(folder + "/rated.jpg.quillon", "saved settings");
    // The link's target does not exist, so a check that follows links would take this name for a
    // free one.
    std::filesystem::create_symlink(folder + "/nowhere", folder + "/link.jpg");
    // Each pair is the typed name and the one refused after the extension is added: "taken" is
    // refused as taken.jpg. IMG.JPG is the dialog's own source, and rated.jpg exists through its
    // sidecar alone.
    const std::pair<const char*, const char*> cases[] = {
        {"taken.jpg", "taken.jpg"}, {"taken", "taken.jpg"},   {"taken.png", "taken.png.jpg"},
        {"IMG.JPG", "IMG.JPG"},     {"link.jpg", "link.jpg"}, {"rated.jpg", "rated.jpg"},
    };
    // Qt's own question, answered as a hurried user would.
    const WhenShown<QMessageBox> consent(
        [](QMessageBox& question) { question.button(QMessageBox::Yes)->click(); }, std::size(cases));
    for (const auto& [typed, refused] : cases) {
        // The first showing types the name. The second comes after the refusal: it notes the name
        // offered again and cancels, or the panel would keep coming back.
        int showings = 0;
        QString offeredAgain;
        const WhenShown<QFileDialog> answer(
            [&](QFileDialog& panel) {
                if (++showings == 1) {
                    answerPanel(panel, typed);
                } else {
                    offeredAgain = child<QLineEdit>(panel, "fileNameEdit").text();
                    panel.reject();
                }
            },
            2);
        QString named;
        const WhenShown<CropNameTakenAlertWindowController> refusal([&](auto& alert) {
            named = child<QLabel>(alert, "txtFileName").text();
            push(alert, "btnOK");
        });
        push(*dialog, "btnSaveAs");
        EXPECT_EQ(refusal.count(), 1) << typed;
        EXPECT_EQ(named, refused) << typed;
        EXPECT_EQ(offeredAgain, refused) << typed;
    }
    EXPECT_TRUE(saved.empty() && dialog->isVisible());
    EXPECT_EQ(readFile(folder + "/taken.jpg"), "other picture");
    EXPECT_EQ(readFile(folder + "/rated.jpg.quillon"), "saved settings");
}

TEST_F(CropDialogs, TheDialogCannotBeDismissedWhileTheCropIsWritten)
{
    const auto dialog = open("IMG.JPG");
    // With this focus Return would press Save As if the disabled dialog still took keys.
    EXPECT_EQ(dialog->focusWidget(), &child(*dialog, "btnSaveAs"));
    dialog->setEnabledUI(false);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    dialog->close();
    // Lets a close that was merely queued take effect before the check.
    QApplication::processEvents();
    EXPECT_TRUE(dialog->isVisible());

    dialog->setEnabledUI(true);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(CropDialogs, TheSizeWarningOpensOnTheScreenWithTheRoundedSize)
{
    CropSizeAlertWindowController alert("IMG.JPG", {.area = {0, 0, 239.6, 3000}});
    // Puts the corner of the alert 20 pixels from the far corner of the screen, so it has to be
    // moved back for its centre to be on the screen. The width of 239.6 is shown rounded to 240.
    alert.setWindowPos(alert.screen()->geometry().bottomRight() - QPoint(20, 20));
    const WhenShown<CropSizeAlertWindowController> answer([](CropSizeAlertWindowController& shown) {
        EXPECT_EQ(child<QLabel>(shown, "txtCropSize").text(), "240 × 3000 pixels");
        EXPECT_TRUE(shown.screen()->geometry().contains(shown.geometry().center()));
        push(shown, "btnOK");
    });
    EXPECT_EQ(alert.doModal(), ModalResult::OK);
}

} // namespace
