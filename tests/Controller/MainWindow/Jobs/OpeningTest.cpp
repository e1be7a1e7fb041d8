/*
 * Checks how pictures get into the window and out to other applications. Files arrive through
 * applicationOpenFiles while the app runs, or as arguments of launch; they decide the folder, the
 * selection and the shown picture, and paths that cannot be opened are told in an error dialog.
 * Later tests cover a refresh and the Open With menus, for which the workspace is given a made-up
 * list of applications by extension. Several tests leave the app and start it again, so the folder
 * and picture kept from the run before are part of what they check.
 */
#include "JobTest.h"

#include "Common/Alerts/ErrorAlertWindowController.h"
#include "Common/Alerts/QLNConfirmWindowController.h"
#include "Controller/AppDelegate.h"
#include "Controller/MainWindow/Browser/FolderCoordinator.h"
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
    // The version goes into the location but not into the identifier, so two versions of one
    // application differ in where they lie and share the rest.
    static Platform::Application application(const std::string& name, const std::string& version = {})
    {
        return {.location = "/applications/" + name + version,
                .identifier = name,
                .displayName = name,
                .version = version,
                .icon = {}};
    }

    // The titles follow the current selection, so a test selects first and then asks.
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
    // The files are written while this list is built, which has to happen before the app is asked
    // to open them. The list mixes another folder, a text file and a missing file with two usable
    // pictures in card.
    const Names opened = {writeJpeg(other + "/A.jpg"), writeKdw(card + "/B.KDW", {.shotNumber = 2}),
                          card + "/0.txt", card + "/0 missing.jpg",
                          writeJpeg(card + "/a.jpg", {.color = kGreen})};
    app.launchWithCamera();
    app.click("C.KDW");

    app.delegate().applicationOpenFiles(opened);
    ASSERT_TRUE(waitUntil([&] { return app.shown() == "a.jpg"; }));
    app.settle();
    // The strip shows the whole of card, so c.jpg is there without having been named, and it is
    // not selected. The strip and the selection do not share an order: B.KDW leads the one and
    // a.jpg the other.
    EXPECT_THAT(app.strip(), ElementsAre("B.KDW", "a.jpg", "c.jpg"));
    EXPECT_THAT(app.selection(), ElementsAre("a.jpg", "B.KDW"));
    EXPECT_EQ(colorOf(), "green");
    // The folder that was opened heads the history, and the menu of recent folders has to follow
    // it.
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
        // The dialog must be gone before the next case, or waitForWindow could find this one
        // again.
        EXPECT_TRUE(waitUntil([] { return visibleWindow<ErrorAlertWindowController>() == nullptr; }));
    };
    // Each line pairs a path as it was given with its cause. A folder is refused like a missing
    // file, with a cause of its own, and two refused paths take the heading without _1.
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
        // Both the stored folder and what the window shows are compared, since a refused path
        // could change one without the other.
        EXPECT_EQ(app.context().config().FolderPath.get(), app.folder());
        EXPECT_THAT(app.strip(), ElementsAre("A.KDW", "B.KDW", "C.KDW"));
        EXPECT_THAT(app.selection(), ElementsAre("B.KDW"));
        EXPECT_EQ(app.shown(), "B.KDW");
    }

    app.quit();
    // A start with nothing to open falls back to the last picture, B.KDW, once the refusal has
    // been told.
    app.launch({missing});
    expectTold("OPEN_FILES_REFUSED_1", {line(missing, "OPEN_FILE_MISSING")});
    EXPECT_TRUE(waitUntil([&] { return app.shown() == "B.KDW"; }));
    EXPECT_THAT(app.selection(), ElementsAre("B.KDW"));
}

// Among several paths, the pictures of the first one's folder open, and every other path is told with its
// cause in the window, whether at the start or from a later copy. Standard error hears of them at the start;
// a later copy writes them to its own, so the copy that runs must not write them again.
TEST_F(Opening, PathsThatAreNotOpenedAmongOthersAreToldWithTheirCause)
{
    writeThreeRawFiles();
    const std::string card = makeFolder("card");
    const std::string other = makeFolder("other");
    const std::string good = writeJpeg(card + "/good.jpg");
    const std::string second = writeJpeg(card + "/second.jpg", {.shotNumber = 2});
    const std::string elsewhere = writeJpeg(other + "/elsewhere.jpg", {.shotNumber = 3});
    const std::string missing = "/nonexistent/x.KDW";
    // The folder fills a place in the text of OPEN_FILE_OTHER_FOLDER, which names the folder that
    // was opened instead. The other cause is given an empty one.
    const auto line = [](const std::string& path, const char* cause, const std::string& folder = {}) {
        return path + ": " + Platform::text(cause, {folder}).toStdString();
    };
    struct Case {
        Names paths;
        Names selected;
        const char* heading;
        Names lines;
    };
    // The first two rows differ only in order and must end alike. In the third, good.jpg opens
    // although elsewhere.jpg is named before it. In the last, good.jpg leads the selection
    // although second.jpg is named first. Two refusals beside an opened picture have a heading of
    // their own, OPEN_FILES_SOME_REFUSED.
    const Case cases[] = {
        {{good, missing}, {"good.jpg"}, "OPEN_FILES_REFUSED_1", {line(missing, "OPEN_FILE_MISSING")}},
        {{missing, good}, {"good.jpg"}, "OPEN_FILES_REFUSED_1", {line(missing, "OPEN_FILE_MISSING")}},
        {{elsewhere, good},
         {"good.jpg"},
         "OPEN_FILES_REFUSED_1",
         {line(elsewhere, "OPEN_FILE_OTHER_FOLDER", card)}},
        {{second, missing, elsewhere, good},
         {"good.jpg", "second.jpg"},
         "OPEN_FILES_SOME_REFUSED",
         {line(missing, "OPEN_FILE_MISSING"), line(elsewhere, "OPEN_FILE_OTHER_FOLDER", card)}},
    };
    const auto expectTold = [](const Case& each, const std::string& standardError, bool isOwnCommandLine) {
        auto& dialog = waitForWindow<ErrorAlertWindowController>();
        EXPECT_EQ(dialog.alertTitleText()->text(), Platform::text(each.heading));
        // Builds the whole block expected on standard error: the heading after the program's name,
        // then one indented line for each refused path.
        std::string told = "quillon: " + Platform::localizedString(each.heading) + "\n";
        Names shown;
        for (int row = 0; row < dialog.warnListView()->count(); ++row)
            shown.push_back(dialog.warnListView()->item(row)->text().toStdString());
        EXPECT_EQ(shown, each.lines);
        for (const std::string& line : each.lines)
            told += "  " + line + "\n";
        // Once for a start, and not at all for a hand-over.
        const std::size_t first = standardError.find(told);
        if (isOwnCommandLine) {
            EXPECT_NE(first, std::string::npos) << standardError;
            // Searching again from one character after the first match finds a second copy, if
            // there is one.
            EXPECT_EQ(standardError.find(told, first + 1), std::string::npos) << standardError;
        } else {
            // For a hand-over one refused line is enough to look for, because it would be there if
            // the block had been written in any form.
            EXPECT_THAT(standardError, testing::Not(testing::HasSubstr(each.lines.front())));
        }
        dialog.btnOKErrorAlert()->click();
    };

    app.launchWithCamera();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.paths.front());
        app.click("B.KDW");
        // GoogleTest allows one capture of standard error at a time, so each has to be read out
        // before the next begins. This one is read when good.jpg shows, before the dialog is
        // looked for.
        testing::internal::CaptureStderr();
        app.delegate().applicationOpenFiles(each.paths);
        ASSERT_TRUE(waitUntil([&] { return app.shown() == "good.jpg"; }));
        expectTold(each, testing::internal::GetCapturedStderr(), false);
        app.settle();
        EXPECT_EQ(app.selection(), each.selected);
        // Goes back to the first folder, because the next round begins with a click on B.KDW,
        // which card does not have.
        app.context().folders->didSelectFolder(app.folder());
        app.settle();
    }

    app.quit();
    // The capture has to begin before the launch, since the refusal is written during the start.
    testing::internal::CaptureStderr();
    app.launch(cases[0].paths, false);
    ASSERT_TRUE(waitUntil([&] { return app.shown() == "good.jpg"; }));
    expectTold(cases[0], testing::internal::GetCapturedStderr(), true);
}

TEST_F(Opening, AFileNamedAtTheStartIsShown)
{
    writeJpeg(app.path("A.jpg"));
    // The picture is written before the launch begins, as it is made while the argument is built.
    // A.jpg lies in the usual folder and must not appear in the strip.
    app.launch({writeJpeg(makeFolder("card") + "/X.jpg")});
    EXPECT_TRUE(waitUntil([&] { return app.shown() == "X.jpg"; }));
    EXPECT_THAT(app.strip(), ElementsAre("X.jpg"));
}

// Files named at the start take it over, in the last folder or in another: only their folder loads, the last
// picture is not restored, and the one favourites question is about their folder once the named picture
// shows.
TEST_F(Opening, AStartWithFilesLoadsOnlyTheirFolderAndAsksOnceThePictureShows)
{
    // Reads the rating back from the file itself, so the test sees what was stored and not what
    // the window shows. The other values that QDEV_Inspect fills in are not used.
    const auto storedRating = [](const std::string& path) {
        std::int64_t values[6] = {};
        char text[QDEV_TEXT_SIZE] = {};
        _QDEV_OBJECT_INFO info{};
        QDEV_Inspect(path.c_str(), &values[0], &values[1], text, &values[2], &values[3], &info, &values[4],
                     &values[5]);
        return info.rating;
    };
    // Marked in the camera and unrated, so that the question about their folder turns the marks into ratings.
    const std::string card = makeFolder("card");
    const std::string last = writeJpeg(app.path("last.jpg"), {.shotNumber = 1, .rating = -1, .favorites = 2});
    const std::string here = writeJpeg(app.path("here.jpg"), {.shotNumber = 2, .rating = -1, .favorites = 3});
    const std::string there = writeJpeg(card + "/there.jpg", {.shotNumber = 3, .rating = -1, .favorites = 4});
    struct Case {
        std::string named;
        std::string folder;
        std::vector<std::pair<std::string, std::int64_t>> ratings;
    };
    // The order of the rows matters. The first consents only for card, so there.jpg goes from -1
    // to its mark of 4 while last.jpg and here.jpg stay at -1. The second consents for the usual
    // folder and turns those two into 2 and 3; run first, it would spoil the row for card.
    const Case cases[] = {
        {writeJpeg(card + "/named.jpg", {.shotNumber = 4}), card, {{there, 4}, {last, -1}, {here, -1}}},
        {writeJpeg(app.path("named.jpg"), {.shotNumber = 5}), app.folder(), {{last, 2}, {here, 3}}},
    };
    plugCamera();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.named);
        {
            // This first run makes last.jpg the picture to restore. The question is closed rather
            // than confirmed, so the marks are still unrated when the real start comes.
            const WhenShown<QLNConfirmWindowController> cancel([](auto& window) { window.close(); }, 2);
            app.launch();
            app.context().folders->didSelectFolder(app.folder());
            app.settle();
            app.click("last.jpg");
            app.quit();
        }
        // Declared before the handler that fills it, so that it outlives the handler.
        std::vector<std::pair<std::string, std::string>> asked;
        const WhenShown<QLNConfirmWindowController> question(
            [&](auto& window) {
                // Noted at the moment of the question: the folder and the picture then showing
                // prove that it came after the named picture and not before.
                asked.emplace_back(app.context().config().FolderPath.get(), app.shown());
                push(window, "btnOKConfirm");
            },
            2);
        app.launch({each.named}, false);
        ASSERT_TRUE(waitUntil([&] { return question.count() > 0; }));
        // Settling gives a second question the time to appear, and it would add a second entry to
        // asked.
        app.settle();
        EXPECT_THAT(asked, ElementsAre(std::pair(each.folder, std::string("named.jpg"))));
        for (const auto& [path, rating] : each.ratings)
            EXPECT_EQ(storedRating(path), rating) << path;
        app.quit();
    }
}

TEST_F(Opening, ARefreshReadsTheFolderAgainAndBringsThePreviewBack)
{
    writeThreeRawFiles();
    app.launchWithCamera();
    app.click("B.KDW");
    app.chooseSetting(kStockmode, kMonochrome);
    // Recording begins only now, so the transfers made by the click and the setting are not
    // counted. The refresh alone has to send the picture exactly once.
    recordCalls();
    run("MENU_REFRESH");
    ASSERT_TRUE(waitUntil([&] { return app.shown() == "B.KDW"; }));
    app.settle();
    EXPECT_THAT(app.strip(), ElementsAre("A.KDW", "B.KDW", "C.KDW"));
    EXPECT_EQ(callCount("SendImage"), 1);
    // Grey shows that the setting chosen before the refresh was read back with the file.
    EXPECT_EQ(colorOf(), "grey");
}

TEST_F(Opening, OtherApplicationsAreThoseThatOpenEverySelectedKind)
{
    const auto self = application(Platform::applicationIdentifier());
    // The first application listed for a kind is its default. The running application is listed
    // too, and must not be offered to itself.
    app.workspace.applications[".jpg"] = {application("Viewer"), self, application("Paint", "2"),
                                          application("album"), application("Paint", "3")};
    app.workspace.applications[".KDW"] = {self, application("album"), application("Viewer"),
                                          application("Raw")};
    writeJpeg(app.path("A.jpg"));
    writeKdw(app.path("B.KDW"), {.shotNumber = 2});
    app.launch();

    app.select({"A.jpg"});
    // After the default the names are sorted without regard to case, so album comes before Paint.
    // Two entries with the same name are told apart by their version.
    EXPECT_THAT(offeredTitles(), ElementsAre("Viewer (default)", "album", "Paint （2）", "Paint （3）"));
    app.select({"A.jpg", "B.KDW"});
    // Only what both kinds list is left, so Paint and Raw drop out. The first entries differ,
    // Viewer for one and the application itself for the other, and no title is marked as the
    // default.
    EXPECT_THAT(offeredTitles(), ElementsAre("album", "Viewer"));
}

TEST_F(Opening, AnotherApplicationGetsEachPathAsItIs)
{
    // Quotes, a space, a dollar sign and a percent sign would be changed by a shell or a format
    // string. The path has to arrive as one unaltered argument.
    const std::string name = "it's \"$(touch x)\" %s.jpg";
    app.workspace.applications[".jpg"] = {application("Viewer")};
    writeJpeg(app.path(name));
    app.launch();
    app.click(name);

    withPreviewMenu([](auto& items) {
        // The item is recognized by having a submenu, not by its tag. The menu must contain one,
        // as the result is used without a check.
        const auto withSubmenu =
            std::ranges::find_if(items, [](const auto& item) { return item.second->menu() != nullptr; });
        QMenu& submenu = *withSubmenu->second->menu();
        // The submenu is filled after the menu appears, so it has to be waited for.
        ASSERT_TRUE(waitUntil([&] { return !submenu.isEmpty(); }));
        submenu.actions().front()->trigger();
    });
    // An ASSERT inside the lambda leaves only the lambda. This one stops the test itself before
    // launches[0] is read.
    ASSERT_EQ(app.workspace.launches.size(), 1U);
    EXPECT_THAT(app.workspace.launches[0].second, ElementsAre(app.path(name)));
}

TEST_F(Opening, WithoutAnyOtherApplicationTheMenusSaySoInADisabledItem)
{
    // The application itself is the only one listed for the kind, which leaves nothing to offer.
    app.workspace.applications[".KDW"] = {application(Platform::applicationIdentifier())};
    writeKdw(app.path("A.KDW"));
    app.launch();
    app.click("A.KDW");

    const auto saysNone = [](QMenu& submenu) {
        ASSERT_TRUE(waitUntil([&] { return !submenu.isEmpty(); }));
        // Exactly one item, disabled, so the text can be read but not chosen.
        ASSERT_EQ(submenu.actions().size(), 1);
        EXPECT_FALSE(submenu.actions().front()->isEnabled());
        EXPECT_EQ(submenu.actions().front()->text().toStdString(),
                  Platform::localizedString("MENU_OPEN_FILES_NONE"));
    };
    QAction& openWith = app.menuItem("MENU_OPEN_FILES");
    // The menu is reached through the objects the action belongs to. value(0) gives null for an
    // empty list, qobject_cast passes that on, and the next line catches it.
    auto* fileMenu = qobject_cast<QMenu*>(openWith.associatedObjects().value(0));
    ASSERT_NE(fileMenu, nullptr);
    // Sends the signal that opening the menu would send, without showing it, so that the submenu
    // gets filled.
    Q_EMIT fileMenu->aboutToShow();
    // The entry stays enabled although its only item is not, so that the submenu can be opened and
    // the reason read.
    EXPECT_TRUE(openWith.isEnabled());
    saysNone(*openWith.menu());

    withPreviewMenu([&](auto& items) {
        const auto withSubmenu =
            std::ranges::find_if(items, [](const auto& item) { return item.second->menu() != nullptr; });
        saysNone(*withSubmenu->second->menu());
    });
}
