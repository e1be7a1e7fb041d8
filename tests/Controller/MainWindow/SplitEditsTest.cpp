#include "WindowTest.h"

#include "Controller/MainWindow/JobScope.h"
#include "Platform/Gui/Text.h"
#include "Views/CameraProfile/ProfileNameInputWindowController.h"
#include "Views/RawSettingPain/RawProfileView.h"
#include "Views/RawSettingPain/RawSettingPainView.h"
#include "Views/RawSettingPain/RawSettingView.h"

#include <QAbstractButton>
#include <QTableWidget>

#include <fstream>
#include <sstream>

// Two areas side by side, each showing its own file: whatever gives settings goes to the file of the active
// area, the one that the strip selects, and never to the other area's.
class SplitEdits : public WindowTest {
protected:
    static constexpr const char* kTeleConverter = "RawSetting_DigitalTeleConv";
    static constexpr const char* kExposure = "RawSetting_ExposureBias";

    void SetUp() override
    {
        writeThreeRawFiles();
        app.launchWithCamera();
        // C.KDW in monochrome is the source of a registered profile and of copied settings.
        app.click("C.KDW");
        app.chooseSetting(kStockmode, kMonochrome);
        const WhenShown<ProfileNameInputWindowController> named(
            [](auto& dialog) { child<QAbstractButton>(dialog, "btnOK").click(); });
        app.choose("MENU_REGISTER_CONVERSION_PROFILE");
        app.settle();
        app.choose("MENU_COPY_CONVERSION_PROFILE");
        app.settle();
        showSideBySideWithTheLeftActive("A.KDW", "B.KDW");
    }

    std::string sidecarOf(const std::string& name) const
    {
        std::ifstream file(app.path(name) + ".quillon", std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

    void expectEdited(const std::string& name) const
    {
        EXPECT_EQ(app.shown(), name);
        EXPECT_THAT(app.selection(), ElementsAre(name));
        EXPECT_EQ(app.nameOf(app.window().profileView().currentFileID()), name);
        EXPECT_EQ(app.nameOf(app.context().core.GetActiveFileID()), name);
    }

    void applyFirstProfile()
    {
        QTableWidget& list = *app.window().profileView().userProfileView();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualRect(list.model()->index(0, 1)).center());
        app.settle();
    }
};

// By the way in which the settings are given.
class GivenInTheOtherArea : public SplitEdits, public testing::WithParamInterface<const char*> {
protected:
    void give()
    {
        const std::string way = GetParam();
        if (way == "AValueOfTheList")
            app.chooseSetting(kStockmode, kMonochrome);
        else if (way == "AProfile")
            applyFirstProfile();
        else
            app.choose("MENU_PASTE_CONVERSION_PROFILE");
    }
};

TEST_P(GivenInTheOtherArea, GoesToItsFileAlone)
{
    clickArea(1);
    expectEdited("B.KDW");
    give();
    app.settle();

    expectEdited("B.KDW");
    EXPECT_TRUE(hasSettings("B.KDW"));
    EXPECT_FALSE(hasSettings("A.KDW"));
    EXPECT_EQ(colorOf(1), "grey");
    EXPECT_EQ(colorOf(0), "red");

    clickArea(0);
    expectEdited("A.KDW");
    EXPECT_EQ(app.shownSetting(kStockmode), kAsShot);
    app.click("B.KDW");
    EXPECT_EQ(app.shownSetting(kStockmode), kMonochrome);
    EXPECT_FALSE(hasSettings("A.KDW"));
}

INSTANTIATE_TEST_SUITE_P(SplitEdits, GivenInTheOtherArea,
                         testing::Values("AValueOfTheList", "AProfile", "APaste"),
                         [](const auto& info) { return std::string(info.param); });

// What is given at once after a click on the other area goes to that area's file, as the click makes it
// active at its press; nothing reaches the file of the area left, which keeps showing it as it is. By the way
// in which it is given.
class GivenJustAfterTheClick : public SplitEdits, public testing::WithParamInterface<const char*> {
protected:
    static constexpr const char* kLeftExposure = "+1 EV";
    static constexpr const char* kRightExposure = "0 EV";

    static std::string tickedIn(const QMenu& menu)
    {
        for (const QAction* item : menu.actions()) {
            if (item->isChecked())
                return item->text().toStdString();
        }
        return {};
    }

    // A value menu that opens here shows the right file's value.
    void give()
    {
        const std::string way = GetParam();
        if (way == "ARating") {
            app.press(Qt::Key_2);
        } else if (way == "AValueByKeys") {
            QTableWidget& table = *app.window().rawSettingPainView->settingView()->tableView();
            table.setCurrentCell(table.findItems(Platform::text(kExposure), Qt::MatchExactly).at(0)->row(),
                                 1);
            table.setFocus();
            QTest::keyClick(&table, Qt::Key_Space);
            ASSERT_TRUE(waitUntil([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }));
            QMenu& menu = *qobject_cast<QMenu*>(QApplication::activePopupWidget());
            EXPECT_EQ(tickedIn(menu), kRightExposure);
            QTest::keyClick(&menu, Qt::Key_Down);
            QTest::keyClick(&menu, Qt::Key_Return);
        } else if (way == "AValueByMouse") {
            QMenu& menu = app.openSetting(kExposure);
            EXPECT_EQ(tickedIn(menu), kRightExposure);
            const QList<QAction*> items = menu.actions();
            menu.setActiveAction(*std::ranges::find(items, QString(kLeftExposure), &QAction::text));
            QTest::keyClick(&menu, Qt::Key_Return);
        } else if (way == "APaste") {
            app.press(QKeySequence(Qt::CTRL | Qt::Key_V));
        } else if (way == "AProfile") {
            applyFirstProfile();
        } else {
            app.press(QKeySequence(Qt::CTRL | Qt::Key_Z));
        }
        app.settle();
    }
};

TEST_P(GivenJustAfterTheClick, GoesToTheClickedAreasFileAlone)
{
    // The left file has an edit of its own, which an undo could take back.
    app.chooseSetting(kExposure, kLeftExposure);
    const std::string left = sidecarOf("A.KDW");
    ASSERT_FALSE(left.empty());

    // What the click brings is waited for, but not the moment at which a click and a double click part.
    pressArea(1);
    app.settle();
    give();

    expectEdited("B.KDW");
    EXPECT_TRUE(app.area(1).isActive());
    EXPECT_EQ(hasSettings("B.KDW"), std::string(GetParam()) != "AnUndo");
    EXPECT_TRUE(sidecarOf("A.KDW") == left) << "the file of the area left was written";
    EXPECT_EQ(app.shown(0), "A.KDW");
    EXPECT_EQ(app.shown(1), "B.KDW");
    EXPECT_EQ(colorOf(0), "red");

    clickArea(0);
    EXPECT_EQ(app.shownSetting(kExposure), kLeftExposure);
}

INSTANTIATE_TEST_SUITE_P(SplitEdits, GivenJustAfterTheClick,
                         testing::Values("ARating", "AValueByKeys", "AValueByMouse", "APaste", "AProfile",
                                         "AnUndo"),
                         [](const auto& info) { return std::string(info.param); });

// An undo after the other area was made active takes back that file's last edit, and nothing of the file that
// was left.
TEST_F(SplitEdits, AnUndoInTheOtherAreaTakesBackOnlyItsFilesLastEdit)
{
    app.chooseSetting(kStockmode, kMonochrome);
    const std::string left = sidecarOf("A.KDW");
    ASSERT_FALSE(left.empty());

    clickArea(1);
    expectEdited("B.KDW");
    EXPECT_FALSE(app.isEnabled("MENU_UNDO"));
    app.chooseSetting(kStockmode, kMonochrome);
    app.chooseSetting(kTeleConverter, "On");
    app.choose("MENU_UNDO");
    app.settle();

    expectEdited("B.KDW");
    EXPECT_EQ(app.shownSetting(kStockmode), kMonochrome);
    EXPECT_EQ(app.shownSetting(kTeleConverter), "Off");
    EXPECT_EQ(sidecarOf("A.KDW"), left);
    EXPECT_EQ(colorOf(0), "grey");
    EXPECT_EQ(colorOf(1), "grey");

    clickArea(0);
    expectEdited("A.KDW");
    EXPECT_EQ(app.shownSetting(kTeleConverter), "Off");
    app.click("B.KDW");
    EXPECT_EQ(app.shownSetting(kStockmode), kMonochrome);
    EXPECT_EQ(app.shownSetting(kTeleConverter), "Off");
    EXPECT_EQ(sidecarOf("A.KDW"), left);
}

// A job holds the window while the user moves to A.KDW, so its load waits, and the camera keeps B.KDW's
// settings. The window is idle for a moment after the job before that load begins; what the profile pane is
// given then goes to A.KDW, which the strip selects, B.KDW keeps its own settings, and the window does not
// turn back to it. By what is clicked in the profile pane.
class GivenAsAJobEnds : public SplitEdits, public testing::WithParamInterface<const char*> {
protected:
    void give()
    {
        RawProfileView& pane = app.window().profileView();
        const std::string way = GetParam();
        if (way == "AProfile") {
            applyFirstProfile();
        } else if (way == "ASlot") {
            QTableWidget& slots = *pane.cameraProfileView();
            QTest::mouseClick(slots.viewport(), Qt::LeftButton, {},
                              slots.visualRect(slots.model()->index(0, 0)).center());
        } else {
            pane.reflectPhotographingConditionsBtn()->click();
        }
        app.settle();
    }
};

TEST_P(GivenAsAJobEnds, GoesToTheFileThatTheStripHasMovedTo)
{
    clickArea(1);
    app.chooseSetting(kExposure, "+1 EV");
    const std::string own = sidecarOf("B.KDW");
    {
        const JobScope job(app.context(), ProcessingStatus::ApplyingSettings);
        QTest::keyClick(app.window().windowHandle(), Qt::Key_Left);
        ASSERT_THAT(app.selection(), ElementsAre("A.KDW"));
        ASSERT_EQ(app.nameOf(app.context().core.GetActiveFileID()), "B.KDW");
    }
    ASSERT_TRUE(AppShell::shared().isIdle());
    give();

    expectEdited("A.KDW");
    EXPECT_EQ(hasSettings("A.KDW"), std::string(GetParam()) != "TheShootingConditions");
    EXPECT_EQ(sidecarOf("B.KDW"), own);
    app.click("B.KDW");
    EXPECT_EQ(app.shownSetting(kExposure), "+1 EV");
}

INSTANTIATE_TEST_SUITE_P(SplitEdits, GivenAsAJobEnds,
                         testing::Values("AProfile", "ASlot", "TheShootingConditions"),
                         [](const auto& info) { return std::string(info.param); });
