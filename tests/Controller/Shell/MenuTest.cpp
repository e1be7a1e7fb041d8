/*
 * Checks the main menu of the running shell in front of a fake main window. A test sets the facts
 * that the window reports and the processing status of the shell, then uses items or keys and
 * reads two results: which items are usable or marked, and which commands the window noted.
 * Reading the commands also empties the record, so a check covers just what happened since the
 * last reading. Keys reach the menu only while the expected window is active, hence the waits for
 * activation.
 */
#include "Common/Alerts/ErrorAlertWindowController.h"
#include "Common/Alerts/QLNAlertWindowController.h"
#include "Controller/Windows/VersionInformationWindowController.h"
#include "Platform/Strings.h"
#include "ShellFixture.h"

#include <QLineEdit>
#include <QTest>

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Menu : public ShellFixture {
protected:
    void SetUp() override
    {
        launch();
        window().window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window().window()));
        // Drops what the launch itself noted, so that a test starts with an empty record.
        takeCommands();
    }

    void type(const char* keys) { QTest::keySequence(window().window(), QKeySequence(keys)); }
    // The search is recursive, so it also returns separators and the entries of nested submenus.
    QList<MenuItem*> allItems() { return application->mainMenu()->statusMenu().findChildren<MenuItem*>(); }

    // The title keys of the items that pass the test after validation.
    std::set<std::string> itemsThat(const std::function<bool(const MenuItem&)>& test)
    {
        // Enabled states and marks are read from the items, so they have to be brought up to date
        // first.
        AppShell::shared().updateMenuState();
        std::set<std::string> keys;
        for (const MenuItem* candidate : allItems()) {
            if (!candidate->isSeparator() && test(*candidate))
                keys.insert(candidate->objectName().toStdString());
        }
        return keys;
    }

    // Of a submenu, only the submenu itself.
    std::set<std::string> usableItems()
    {
        return itemsThat([&](const MenuItem& candidate) {
            // An item directly in a top menu has the status menu as its grandparent; entries of
            // nested submenus lie deeper and drop out.
            return candidate.isReachable() &&
                   candidate.parent()->parent() == &application->mainMenu()->statusMenu();
        });
    }

    // Compares the usable items before and after the change. The change stays in force, so calls
    // in a row add up, and an item that the change disables is not reported.
    std::set<std::string> itemsUnlockedBy(const std::function<void()>& change)
    {
        const std::set<std::string> before = usableItems();
        change();
        std::set<std::string> after = usableItems();
        std::erase_if(after, [&](const std::string& key) { return before.contains(key); });
        return after;
    }

    void open(const char* titleKey) { item(titleKey).submenu()->popup({0, 0}); }
};

} // namespace

TEST_F(Menu, EveryItemHasATextAndEveryShortcutOneOwner)
{
    QSet<QKeySequence> shortcuts;
    for (const MenuItem* candidate : allItems()) {
        const std::string key = candidate->objectName().toStdString();
        EXPECT_TRUE(candidate->isSeparator() || Platform::hasLocalizedString(key)) << key;
        // An item may have several shortcuts. The set spans the whole menu, so a key used twice
        // fails at its second owner, whose title key is printed.
        for (const QKeySequence& shortcut : candidate->shortcuts()) {
            EXPECT_FALSE(shortcut.isEmpty() || shortcuts.contains(shortcut)) << key;
            shortcuts.insert(shortcut);
        }
    }
}

TEST_F(Menu, EachFactUnlocksItsOwnItems)
{
    // The order of the rows matters, because facts pile up. isEnableUnDo alone unlocks nothing;
    // MENU_UNDO appears one row later, when isActiveImagesSupported joins it. MENU_REDO comes with
    // isEnableReDo alone, since the supported image is already there.
    const std::pair<const char*, std::set<std::string>> steps[] = {
        {"isShowThumbnailImages", {"MENU_SELECT_ALL"}},
        {"isSelectedThumbnails", {"MENU_OPEN_FILES", "MENU_IMAGE_COPY", "MENU_IMAGE_DELETE"}},
        {"isSelectedRatingSupportImages", {"MENU_SET_RATING"}},
        {"isSelectedSupportImages", {"MENU_PASTE_CONVERSION_PROFILE"}},
        {"isShowEnableImage",
         {"MENU_ZOOM_IN", "MENU_ZOOM_OUT", "MENU_HAND_TOOL", "MENU_ZOOM", "MENU_FIT_ON_SCREEN",
          "MENU_ACTUAL_PIXELS", "MENU_STEP_ZOOM_IN", "MENU_STEP_ZOOM_OUT"}},
        {"isEnableUnDo", {}},
        {"isActiveImagesSupported", {"MENU_UNDO"}},
        {"isEnableReDo", {"MENU_REDO"}},
        {"isActiveImageHasProfile", {"MENU_COPY_CONVERSION_PROFILE"}},
        {"isActiveImagesSupportedAndHasProfile", {"MENU_REGISTER_CONVERSION_PROFILE"}},
        {"isActiveImageMultiOrLarge", {"UPDATE_PREVIEW_IMAGE_BUTTON_CAPTION"}},
        {"isActiveImageSupportedCrop", {"MENU_IMAGE_CROP"}},
        {"isEnableRotate90", {}},
    };
    for (const auto& step : steps)
        EXPECT_EQ(itemsUnlockedBy([&] { window().facts.insert(step.first); }), step.second) << step.first;
    // The camera comes last, on top of all the facts above. The result is a sorted set, so
    // ElementsAre has to name the keys in alphabetical order.
    EXPECT_THAT(itemsUnlockedBy([&] { connectCamera(); }),
                ElementsAre("MENU_BEFORE_AFTER", "MENU_CONVERT", "MENU_LIST_TARGET_FILE_ONLY"));
}

TEST_F(Menu, ShortcutsFollowTheStateOfTheMoment)
{
    // No facts are set yet, so the key finds its item disabled.
    type("Del");
    EXPECT_THAT(takeCommands(), IsEmpty());

    window().facts = {"isSelectedThumbnails", "isSelectedRatingSupportImages", "isShowEnableImage",
                      "isSelectedSupportImages"};
    for (const char* keys : {"Del", "3", "]", "Ctrl+1", "Ctrl+0", "Ctrl++", "Ctrl+V"})
        type(keys);
    // Seven keys give six commands: Ctrl+V adds none, because paste looks for a copied profile
    // itself and this test copies none.
    EXPECT_THAT(takeCommands(), ElementsAre("startDeleteImage", "doSetRating 3", "doChangeRating 1",
                                            "setScaleValue 4", "setScaleValue 0", "onStepZoom"));

    AppShell::shared().setProcessingStatus(ProcessingStatus::Converting);
    // Triggered directly and without a call to updateMenuState() in the test, so the item has to
    // heed the status of this moment. The facts that allowed rating above are still set.
    item("MENU_RATING_RATE2").trigger();
    for (const char* keys : {"Del", "3", "F5", "Ctrl+Q"})
        type(keys);
    // Even Ctrl+Q has no effect during a conversion.
    EXPECT_THAT(takeCommands(), IsEmpty());
    EXPECT_THAT(usableItems(), IsEmpty());

    AppShell::shared().setProcessingStatus(ProcessingStatus::EndConversion);
    // The same key that was ignored under Converting works again as soon as the status changes.
    type("F5");
    EXPECT_THAT(takeCommands(), ElementsAre("doRefreshThumbnail"));
}

// Whatever the user can choose from the menus at a moment, its key does then, and nothing else: in front of a
// window that leaves the menus usable, and while a preview is made, which leaves quitting and rating open.
TEST_F(Menu, AKeyWorksWhereAndOnlyWhereItsItemCanBeChosen)
{
    window().facts = {"isSelectedSupportImages",
                      "isSelectedRatingSupportImages",
                      "isSelectedThumbnails",
                      "isShowThumbnailImages",
                      "isShowEnableImage",
                      "isActiveImagesSupported",
                      "isActiveImageHasProfile",
                      "isActiveImagesSupportedAndHasProfile",
                      "isActiveImageMultiOrLarge",
                      "isEnableUnDo",
                      "isEnableReDo",
                      "isActiveImageSupportedCrop"};
    const std::set<std::string> ratings = {"MENU_RATING_RATE0",    "MENU_RATING_RATE1",   "MENU_RATING_RATE2",
                                           "MENU_RATING_RATE3",    "MENU_RATING_RATE4",   "MENU_RATING_RATE5",
                                           "MENU_DECREASE_RATING", "MENU_INCREASE_RATING"};
    // Those of the application and help menus open windows or end the program. Paste, enabled while its menu
    // is closed, looks for a copied profile itself.
    const auto isNoted = [&](const MenuItem& candidate) {
        // Climbs from the item to the top menu that holds it, whose parent is the status menu. The
        // tag of that top menu decides, so entries of nested submenus are judged by it too.
        const QObject* menu = &candidate;
        while (menu->parent() != &application->mainMenu()->statusMenu())
            menu = menu->parent();
        const int tag = static_cast<const MenuItem*>(menu)->tag();
        return tag != MenuTag::kApplication && tag != MenuTag::kHelp &&
               candidate.command() != MenuCommand::doMenuProfilePaste;
    };

    ErrorAlertWindowController list;
    list.setAlertTitleTextValue("A failure");
    struct Moment {
        const char* name;
        ProcessingStatus status;
        bool isListInFront;
    };
    const Moment moments[] = {{"idle", ProcessingStatus::Idle, false},
                              {"idle behind a list", ProcessingStatus::Idle, true},
                              {"loading", ProcessingStatus::LoadingPreview, false},
                              {"developing behind a list", ProcessingStatus::Rendering, true}};
    // Each moment sets the status and the front window anew. The list is not closed between
    // moments, so activation and not visibility decides which window gets the keys.
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.name);
        AppShell::shared().setProcessingStatus(moment.status);
        QWidget& front = moment.isListInFront ? static_cast<QWidget&>(list) : *window().window();
        if (moment.isListInFront)
            list.showWindow();
        front.activateWindow();
        // Activation arrives through the event loop. A key sent earlier could be matched against
        // the window that was in front before.
        ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == &front; }));

        std::set<std::string> choosable;
        std::set<std::string> done;
        // For every item with a key, notes separately whether the menu offers it and whether its
        // key leads to a command. The two sets must agree in both directions.
        for (const MenuItem* candidate : allItems()) {
            if (candidate->shortcuts().isEmpty() || !isNoted(*candidate))
                continue;
            const std::string key = candidate->objectName().toStdString();
            // Repeated for each item, since the key sent just before may have changed the state.
            AppShell::shared().updateMenuState();
            if (candidate->isReachable())
                choosable.insert(key);
            QTest::keySequence(&front, candidate->shortcuts().front());
            // Taking the commands here empties the record, so a command counts for the one key
            // that caused it.
            if (!takeCommands().empty())
                done.insert(key);
        }
        EXPECT_EQ(done, choosable);
        // While idle, other items besides the ratings may be choosable. In the two busy moments
        // the ratings are all that is left; quitting does not show up because isNoted leaves out
        // the application menu.
        if (moment.status == ProcessingStatus::Idle)
            EXPECT_TRUE(std::ranges::includes(choosable, ratings));
        else
            EXPECT_EQ(choosable, ratings);
    }

    // The last moment left the list in front and the status at Rendering, so this shows that
    // quitting works from there too.
    QTest::keySequence(&list, QKeySequence("Ctrl+Q"));
    EXPECT_TRUE(waitUntil([&] { return application->isTerminated(); }));
}

// The keys of the menus act on the main window, which a modal window holds back.
TEST_F(Menu, AModalWindowKeepsTheKeysOfTheMenus)
{
    window().facts = {"isSelectedThumbnails", "isSelectedRatingSupportImages"};
    const WhenShown<VersionInformationWindowController> about([&](VersionInformationWindowController& shown) {
        AppShell::shared().updateMenuState();
        // Both items are enabled, so the missing commands and the program still running are owed
        // to the modal window and not to a disabled item.
        EXPECT_TRUE(item("MENU_QUIT_APP").isEnabled() && item("MENU_RATING_RATE2").isEnabled());
        for (const char* keys : {"Ctrl+Q", "2", "]"})
            QTest::keySequence(&shown, QKeySequence(keys));
        QTest::keyClick(&shown, Qt::Key_Escape);
    });
    item("MENU_ABOUT").trigger();
    EXPECT_EQ(about.count(), 1);
    EXPECT_FALSE(application->isTerminated());
    EXPECT_THAT(takeCommands(), IsEmpty());
}

TEST_F(Menu, ATextFieldKeepsItsKeys)
{
    // With these facts the keys 3 and Delete would rate and delete images if the field let them
    // through.
    window().facts = {"isSelectedThumbnails", "isSelectedRatingSupportImages"};
    auto* field = new QLineEdit;
    window().window()->setCentralWidget(field);
    field->show();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_3);
    QTest::keyClick(field, Qt::Key_Delete);
    // The cursor stands behind the typed 3, so Delete finds nothing to remove and the text stays.
    EXPECT_EQ(field->text(), "3");
    EXPECT_THAT(takeCommands(), IsEmpty());
}

TEST_F(Menu, CroppingLeavesOnlyQuitZoomAndTheImageMenu)
{
    window().facts = {"isShowEnableImage", "isSelectedThumbnails", "isActiveImageSupportedCrop",
                      "isEnableRotate90"};
    window().enabledViewItems = {MainWindowInterface::kInformationDisplayIndex};
    // Taken before cropping starts and compared at the end, to show that cropping leaves no item
    // changed behind it.
    const std::set<std::string> whileIdle = usableItems();

    AppShell::shared().setProcessingStatus(ProcessingStatus::Cropping);
    EXPECT_THAT(usableItems(), ElementsAre("MENU_IMAGE_CROP", "MENU_IMAGE_ROTATE", "MENU_QUIT_APP",
                                           "MENU_SHOW_FILENAME", "MENU_ZOOM"));
    EXPECT_TRUE(item("MENU_IMAGE_CROP").isChecked());
    type("Ctrl+R");
    type("Ctrl+1");
    window().facts.insert("isCropConfirming");
    type("Ctrl+K");
    // Three keys give one command. Ctrl+1 gives none although MENU_ZOOM is usable, and neither
    // does Ctrl+K once isCropConfirming is set.
    EXPECT_THAT(takeCommands(), ElementsAre("onRotate90"));

    // The idle snapshot was taken without this fact, so it has to go before the two can be
    // compared.
    window().facts.erase("isCropConfirming");
    AppShell::shared().setProcessingStatus(ProcessingStatus::Idle);
    EXPECT_EQ(usableItems(), whileIdle);
}

TEST_F(Menu, MarksShowTheStateAndNotTheLastClick)
{
    const auto marked = [&] { return itemsThat(&MenuItem::isChecked); };
    window().facts = {"isShowEnableImage"};
    // The scale mark comes from this call, not from the click on MENU_SCALE_VALUE_4 below.
    application->updateMenuScaleVal(4);
    AppShell::shared().updateMenuState();
    for (const char* key : {"MENU_SCALE_VALUE_4", "MENU_SORT_IN_FILE_SIZE_ASC", "MENU_RATING_FILTER_RATE2"})
        item(key).trigger();
    // The rating of a filter sits above the low 16 bits: two stars are 2 * 65536 = 131072, and
    // 0x30000 further down stands for three.
    EXPECT_THAT(takeCommands(), ElementsAre("setScaleValue 4", "doSort 5", "doFilteringByRating 131072"));
    // The fake window only notes the commands, so sorting and filter have not really changed. The
    // marks for file size and two stars must therefore not appear, although both items were
    // clicked.
    EXPECT_THAT(marked(), ElementsAre("MENU_LINK_ORIGINAL_RAW_FILE", "MENU_RATING_FILTER_RATE0",
                                      "MENU_RATING_GREATER_THAN", "MENU_SCALE_VALUE_4", "MENU_SHOW_FILENAME",
                                      "MENU_SORT_IN_FILE_NAME_ASC"));

    // Now the state itself changes and nothing is clicked. The filter is set in the layout and in
    // the window alike, and 99 matches no scale entry, so the scale mark disappears.
    PreferenceLayout& layout = *core().m_preferenceController->m_preferenceLayout;
    layout.FilteringCondition = window().filterCondition = FileFilter::kRatingOrLess | 0x30000;
    layout.SortCondition = SortOrder::DateDescending;
    config().InformationDisplayMode = 1;
    window().selectedRating = 0;
    application->updateMenuScaleVal(99);
    EXPECT_THAT(marked(), ElementsAre("MENU_RATING_FILTER_RATE3", "MENU_RATING_LESS_THAN",
                                      "MENU_RATING_RATE0", "MENU_SORT_IN_TIMESTAMP_DESC"));
    EXPECT_EQ(item("MENU_RATING_CRITERIA").text(), "Match: At Most");
}

TEST_F(Menu, RecentFoldersAreShownLiterallyAndCheckedWhenChosen)
{
    const std::string folder = makeFolder();
    // The emoji takes two UTF-16 units, right after the 28 letters a. The shortened title must
    // drop it whole and not keep half of the pair; the full name stays in the tool tip.
    const std::string longName = std::string(28, 'a') + "\U0001F4F7" + std::string(31, 'z');
    FolderHistory::GetInstance()->AddPath("/gone", longName);
    FolderHistory::GetInstance()->AddPath(folder, "R&D <b>");
    application->setMenuRecentFolderHistory();
    // A reference, so that the check at the end sees the same list after it has been emptied.
    const std::vector<MenuItem*>& entries = item("MENU_OPEN_RECENT_FOLDER").items();
    ASSERT_EQ(entries.size(), 4u);
    // The folder added last comes first. Qt reads a single & in a menu text as the mark of a
    // mnemonic, so a literal one is doubled.
    EXPECT_EQ(entries[0]->text(), "R&&D <b>");
    EXPECT_EQ(entries[1]->text(), QString(28, 'a') + " ... " + QString(29, 'z'));
    EXPECT_TRUE(entries[1]->toolTip().contains(QString::fromStdString(longName)));

    const WhenShown<QLNAlertWindowController> warning([](QLNAlertWindowController& alert) {
        EXPECT_EQ(AppShell::shared().getProcessingStatus(), ProcessingStatus::ChoosingFolder);
        EXPECT_TRUE(alert.alertMessageText()->text().endsWith("zzz"));
        alert.btnOKConfirm()->click();
    });
    // The folder /gone does not exist, so choosing it brings up the warning and no command; the
    // one command checked below belongs to entries[0].
    entries[1]->trigger();
    EXPECT_EQ(warning.count(), 1);
    entries[0]->trigger();
    EXPECT_THAT(takeCommands(), ElementsAre("changeSelectFolder " + folder + " R&D <b>"));

    // The fourth entry clears the history, both in the menu and in FolderHistory.
    entries[3]->trigger();
    EXPECT_THAT(entries, IsEmpty());
    EXPECT_EQ(FolderHistory::GetInstance()->GetCount(), 0u);
}

TEST_F(Menu, OpeningTheFileMenuListsTheApplicationsWithTheDefaultFirst)
{
    window().facts = {"isSelectedThumbnails"};
    window().applications.resize(2);
    window().applications[0].title = "Cut & Paste";
    window().applications[1].title = "Viewer";
    window().applications[1].application.identifier = "viewer";
    window().applications[1].isDefault = true;

    open("MENU_FILE");
    const QMenu& menu = *item("MENU_OPEN_FILES").submenu();
    // The list of applications is filled in after the menu has opened, so its size is awaited.
    ASSERT_TRUE(waitUntil([&] { return menu.actions().size() == 3; }));
    EXPECT_EQ(menu.actions()[2]->text(), "Cut && Paste");
    // Viewer is second in the list but the default, so it moves to index 0, and the other
    // application ends up at index 2.
    menu.actions()[0]->trigger();
    EXPECT_THAT(takeCommands(), ElementsAre("selectApplication viewer"));
}

TEST_F(Menu, AboutAndHelp)
{
    const WhenShown<VersionInformationWindowController> about([](VersionInformationWindowController& shown) {
        EXPECT_EQ(child<QLabel>(shown, "versionText").text().toStdString(),
                  "Version " + Platform::applicationVersion() + "." + Platform::applicationBuildNumber());
        QTest::keyClick(&shown, Qt::Key_Escape);
    });
    item("MENU_ABOUT").trigger();
    item("MENU_HELP_KESTRAVO").trigger();
    EXPECT_EQ(about.count(), 1);
    EXPECT_THAT(workspace.openedAddresses, ElementsAre(Platform::applicationGuideAddress()));
}
