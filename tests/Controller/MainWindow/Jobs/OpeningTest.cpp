#include "JobTest.h"

#include "Common/Alerts/ErrorAlertWindowController.h"
#include "Controller/AppDelegate.h"
#include "Controller/MainWindow/Jobs/OpenWith.h"
#include "Controller/MainWindow/SelectionQueries.h"
#include "Platform/Folders.h"
#include "Platform/Gui/FileNames.h"
#include "Platform/Strings.h"
#include "QLN/FolderHistory.h"

#include <QListWidget>
#include <QMenu>

class Opening : public JobTest {
protected:
    static Platform::Application application(const std::string& name, const std::string& version = {})
    {
        return {.location = "/applications/" + name + version,
                .identifier = name,
                .displayName = name,
                .version = version,
                .icon = {}};
    }

    Names offeredTitles() const
    {
        Names titles;
        for (const OpenWithItem& item :
             app.context().openWith->getOtherAppMenuItems(app.context().selection->selectedFileIDs()))
            titles.push_back(item.title.toStdString());
        return titles;
    }
};

TEST_F(Opening, TheFirstUsableFileChoosesTheFolderAndItsNeighboursAreSelected)
{
    writeThreeRawFiles();
    const std::string card = makeFolder("card");
    const std::string other = makeFolder("other");
    writeFile(card + "/0.txt", "notes");
    writeJpeg(card + "/c.jpg", {.shotNumber = 3});
    const Names opened = {writeJpeg(other + "/A.jpg"), writeKdw(card + "/B.KDW", {.shotNumber = 2}),
                          card + "/0.txt", card + "/0 missing.jpg",
                          writeJpeg(card + "/a.jpg", {.color = kGreen})};
    app.launchWithCamera();
    app.click("C.KDW");

    app.delegate().applicationOpenFiles(opened);
    ASSERT_TRUE(waitUntil([&] { return app.shown() == "a.jpg"; }));
    app.settle();
    EXPECT_THAT(app.strip(), ElementsAre("B.KDW", "a.jpg", "c.jpg"));
    EXPECT_THAT(app.selection(), ElementsAre("a.jpg", "B.KDW"));
    EXPECT_EQ(colorOf(), "green");
    EXPECT_EQ(FolderHistory::GetInstance()->GetList().at(0).fullPath, card);
    EXPECT_THAT(app.menuItem("MENU_OPEN_RECENT_FOLDER").menu()->actions().at(0)->text().toStdString(),
                testing::HasSubstr(std::filesystem::path(card).filename().string()));

    app.restart();
    EXPECT_TRUE(waitUntil([&] { return app.shown() == "a.jpg"; }));
}

// Whether at the start or from a later copy, files of which none can be opened are told in one dialog, and
// the folder, the strip and the selection stay as they were.
TEST_F(Opening, FilesOfWhichNoneCanBeOpenedAreToldAndChangeNothing)
{
    writeThreeRawFiles();
    const std::string card = makeFolder("card");
    writeFile(card + "/notes.txt", "notes");
    const std::string missing = "/nonexistent/x.KDW";
    const auto line = [](const std::string& path, const char* cause) {
        return Platform::toQString(path) + ": " + Platform::text(cause);
    };
    const auto expectTold = [](const char* heading, const QStringList& lines) {
        auto& dialog = waitForWindow<ErrorAlertWindowController>();
        EXPECT_EQ(dialog.alertTitleText()->text(), Platform::text(heading));
        QStringList shown;
        for (int row = 0; row < dialog.warnListView()->count(); ++row)
            shown.append(dialog.warnListView()->item(row)->text());
        EXPECT_EQ(shown, lines);
        dialog.btnOKErrorAlert()->click();
        EXPECT_TRUE(waitUntil([] { return visibleWindow<ErrorAlertWindowController>() == nullptr; }));
    };
    struct Case {
        Names paths;
        const char* heading;
        QStringList lines;
    };
    const Case cases[] = {
        {{missing}, "OPEN_FILES_REFUSED_1", {line(missing, "OPEN_FILE_MISSING")}},
        {{card}, "OPEN_FILES_REFUSED_1", {line(card, "OPEN_FILE_FOLDER")}},
        {{card + "/notes.txt", card + "/gone.jpg"},
         "OPEN_FILES_REFUSED",
         {line(card + "/notes.txt", "OPEN_FILE_NOT_A_PICTURE"),
          line(card + "/gone.jpg", "OPEN_FILE_MISSING")}},
    };
    app.launchWithCamera();
    app.click("B.KDW");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.paths.front());
        app.delegate().applicationOpenFiles(each.paths);
        expectTold(each.heading, each.lines);
        app.settle();
        EXPECT_EQ(app.context().config().FolderPath.get(), app.folder());
        EXPECT_THAT(app.strip(), ElementsAre("A.KDW", "B.KDW", "C.KDW"));
        EXPECT_THAT(app.selection(), ElementsAre("B.KDW"));
        EXPECT_EQ(app.shown(), "B.KDW");
    }

    app.quit();
    app.launch({missing});
    expectTold("OPEN_FILES_REFUSED_1", {line(missing, "OPEN_FILE_MISSING")});
    EXPECT_TRUE(waitUntil([&] { return app.shown() == "B.KDW"; }));
    EXPECT_THAT(app.selection(), ElementsAre("B.KDW"));
}

TEST_F(Opening, AFileNamedAtTheStartIsShown)
{
    writeJpeg(app.path("A.jpg"));
    app.launch({writeJpeg(makeFolder("card") + "/X.jpg")});
    EXPECT_TRUE(waitUntil([&] { return app.shown() == "X.jpg"; }));
    EXPECT_THAT(app.strip(), ElementsAre("X.jpg"));
}

TEST_F(Opening, ARefreshReadsTheFolderAgainAndBringsThePreviewBack)
{
    writeThreeRawFiles();
    app.launchWithCamera();
    app.click("B.KDW");
    app.chooseSetting(kStockmode, kMonochrome);
    recordCalls();
    run("MENU_REFRESH");
    ASSERT_TRUE(waitUntil([&] { return app.shown() == "B.KDW"; }));
    app.settle();
    EXPECT_THAT(app.strip(), ElementsAre("A.KDW", "B.KDW", "C.KDW"));
    EXPECT_EQ(callCount("SendImage"), 1);
    EXPECT_EQ(colorOf(), "grey");
}

TEST_F(Opening, OtherApplicationsAreThoseThatOpenEverySelectedKind)
{
    const auto self = application(Platform::applicationIdentifier());
    app.workspace.applications[".jpg"] = {application("Viewer"), self, application("Paint", "2"),
                                          application("album"), application("Paint", "3")};
    app.workspace.applications[".KDW"] = {self, application("album"), application("Viewer"),
                                          application("Raw")};
    writeJpeg(app.path("A.jpg"));
    writeKdw(app.path("B.KDW"), {.shotNumber = 2});
    app.launch();

    app.select({"A.jpg"});
    EXPECT_THAT(offeredTitles(), ElementsAre("Viewer (default)", "album", "Paint （2）", "Paint （3）"));
    app.select({"A.jpg", "B.KDW"});
    EXPECT_THAT(offeredTitles(), ElementsAre("album", "Viewer"));
}

TEST_F(Opening, AnotherApplicationGetsEachPathAsItIs)
{
    const std::string name = "it's \"$(touch x)\" %s.jpg";
    app.workspace.applications[".jpg"] = {application("Viewer")};
    writeJpeg(app.path(name));
    app.launch();
    app.click(name);

    withPreviewMenu([](auto& items) {
        const auto withSubmenu =
            std::ranges::find_if(items, [](const auto& item) { return item.second->menu() != nullptr; });
        QMenu& submenu = *withSubmenu->second->menu();
        ASSERT_TRUE(waitUntil([&] { return !submenu.isEmpty(); }));
        submenu.actions().front()->trigger();
    });
    ASSERT_EQ(app.workspace.launches.size(), 1U);
    EXPECT_THAT(app.workspace.launches[0].second, ElementsAre(app.path(name)));
}

TEST_F(Opening, WithoutAnyOtherApplicationTheMenusSaySoInADisabledItem)
{
    app.workspace.applications[".KDW"] = {application(Platform::applicationIdentifier())};
    writeKdw(app.path("A.KDW"));
    app.launch();
    app.click("A.KDW");

    const auto saysNone = [](QMenu& submenu) {
        ASSERT_TRUE(waitUntil([&] { return !submenu.isEmpty(); }));
        ASSERT_EQ(submenu.actions().size(), 1);
        EXPECT_FALSE(submenu.actions().front()->isEnabled());
        EXPECT_EQ(submenu.actions().front()->text().toStdString(),
                  Platform::localizedString("MENU_OPEN_FILES_NONE"));
    };
    QAction& openWith = app.menuItem("MENU_OPEN_FILES");
    auto* fileMenu = qobject_cast<QMenu*>(openWith.associatedObjects().value(0));
    ASSERT_NE(fileMenu, nullptr);
    Q_EMIT fileMenu->aboutToShow();
    EXPECT_TRUE(openWith.isEnabled());
    saysNone(*openWith.menu());

    withPreviewMenu([&](auto& items) {
        const auto withSubmenu =
            std::ranges::find_if(items, [](const auto& item) { return item.second->menu() != nullptr; });
        saysNone(*withSubmenu->second->menu());
    });
}
