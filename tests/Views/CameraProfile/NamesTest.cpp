/*
 * Checks the rules for two kinds of names: those of camera slots, which allow few characters, and
 * those of profiles, which become files. The first tests call the rules directly. The rest work
 * the name dialog through its field and buttons, since typed text, a proposed name and the
 * accepted result are each treated differently. Where a name is already taken, they also answer
 * the question that the dialog asks.
 */
#include "Views/CameraProfile/Names.h"

#include "Views/CameraProfile/CameraFixture.h"
#include "Views/CameraProfile/ProfileNameInputWindowController.h"

using namespace Testing;

TEST(SlotName, ProposalSpellsUmlautsOutAndMarksTheRest)
{
    // Umlauts are replaced first; the other way round, Ü and ß would end as # too. The emoji is
    // two UTF-16 units but gives one #, just as é does.
    EXPECT_EQ(SlotName::checkInputString(SlotName::replaceUmlautString("Über Straße é😀¥~")),
              "Ueber Strasse ##¥~");
}

TEST(SlotName, AllowsUpTo25PrintableCharacters)
{
    // An empty name is valid for a slot, and ¥ is allowed although it is not ASCII.
    for (const QString& name : {QString(), QString(25, 'x'), QString("a¥ \\~")})
        EXPECT_TRUE(SlotName::isValid(name)) << name.toStdString();
    for (const QString& name : {QString(26, 'x'), QString("ä"), QString("a\tb"), QString("\x7f")})
        EXPECT_FALSE(SlotName::isValid(name)) << name.toStdString();
}

TEST(ProfileName, CutNeverSplitsACharacter)
{
    // The limit is 40 UTF-16 units and the emoji needs two. After 39 x it would end at 41 and is
    // dropped whole; after 38 it fits exactly and only the y goes.
    EXPECT_EQ(ProfileName::cut(QString(39, 'x') + "😀"), QString(39, 'x'));
    EXPECT_EQ(ProfileName::cut(QString(38, 'x') + "😀y"), QString(38, 'x') + "😀");
}

// A name of blanks alone would be saved and listed as an empty-looking row.
TEST(ProfileName, NeedsMoreThanBlanks)
{
    for (const QString& name :
         {QString(), QString("   "), QString(" \u3000\u00a0"), QString("."), QString("..")})
        EXPECT_FALSE(ProfileName::isUsable(name)) << name.toStdString();
    // Only one or two dots are refused, being the names of the folder itself and its parent; three
    // dots make an ordinary file name.
    for (const QString& name : {QString(" a "), QString("..."), QString("x")})
        EXPECT_TRUE(ProfileName::isUsable(name)) << name.toStdString();
}

using ProfileNameDialog = CameraFixture;

TEST_F(ProfileNameDialog, FiltersTypingAndKeepsTheCursor)
{
    ProfileNameInputWindowController dialog("Title", "ad", profileFolder);
    dialog.showWindow();
    auto& field = child<QLineEdit>(dialog, "txtProfileName");

    // The cursor stands between a and d. If filtering / and : moved it to the end, the c would
    // land behind the d and give "abdc".
    field.setCursorPosition(1);
    QTest::keyClicks(&field, "b/:c");
    EXPECT_EQ(field.text(), "abcd");

    field.selectAll();
    // The * is filtered out but the selection it replaced is gone too, so the field is empty and
    // OK has to be disabled.
    QTest::keyClicks(&field, "*");
    EXPECT_FALSE(child(dialog, "btnOK").isEnabled());
    QTest::keyClicks(&field, "  ");
    EXPECT_FALSE(child(dialog, "btnOK").isEnabled());
    // Return must respect the disabled button and not accept the name by another way.
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());

    field.clear();
    // Typing stops at 40 characters, so the last five x are lost.
    QTest::keyClicks(&field, QString(45, 'x'));
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.profileName(), std::string(40, 'x'));
}

TEST_F(ProfileNameDialog, CleansAProposedNameWithoutCuttingIt)
{
    // The limit of 40 holds for typing only: a proposal of 50 characters comes back whole. Slashes
    // and line breaks are removed, which turns "../a\n/b" into "..ab".
    const std::pair<QString, std::string> accepted[] = {{"../a\n/b", "..ab"},
                                                        {QString(50, 'x'), std::string(50, 'x')}};
    for (const auto& [proposal, name] : accepted) {
        ProfileNameInputWindowController dialog("Title", proposal, profileFolder);
        dialog.showWindow();
        press(dialog, "btnOK");
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.profileName(), name);
    }
    // Cleaning leaves these empty, blank or as mere dots ("../" becomes ".."), so OK must not
    // close the dialog.
    for (const char* proposal : {"/", ".", "../", "\x01", "", "  "}) {
        ProfileNameInputWindowController dialog("Title", proposal, profileFolder);
        dialog.showWindow();
        press(dialog, "btnOK");
        EXPECT_TRUE(dialog.isVisible()) << proposal;
    }
}

TEST_F(ProfileNameDialog, AsksBeforeReusingAName)
{
    // Saved as "Dusk" and asked for as "DUSK": names that differ only in case count as the same.
    ASSERT_EQ(core.RegisterProfile(fileID, profileFolder, "Dusk"), 0);
    ProfileNameInputWindowController dialog(Platform::text("MENU_RENAME_CONVERSION_PROFILE"), "DUSK",
                                            profileFolder);
    dialog.showWindow();

    QString question;
    {
        const WhenShown<QLNAlertWindowController> declined([&](QLNAlertWindowController& alert) {
            question = alert.windowTitle() + ": " + alert.alertMessageText()->text();
            press(alert, "btnCancelConfirm");
        });
        press(dialog, "btnOK");
    }
    // Titled by the command that asked for the name, as every other question is.
    EXPECT_EQ(question, Platform::text("MENU_RENAME_CONVERSION_PROFILE") + ": " +
                            Platform::text("ERROR_ALERT_MESSAGE_ERROR_DUPLICATE_PROFILE_NAME_MSG"));
    EXPECT_TRUE(dialog.isVisible());

    {
        // Here the dialog is closed from outside while its question is still open. That must end
        // the press without counting as consent.
        const WhenShown<QLNAlertWindowController> cameraLost([&](auto&) { dialog.closeWindow(); });
        press(dialog, "btnOK");
        EXPECT_NE(dialog.result(), int(ModalResult::OK));
    }

    dialog.showWindow();
    pressAndAnswer(dialog, "btnOK");
    EXPECT_EQ(dialog.result(), int(ModalResult::OK));
}

// Blanks at the ends would give a file of that name and a row that looks like another profile's.
TEST_F(ProfileNameDialog, TakesTheNameWithoutBlanksAtItsEnds)
{
    ASSERT_EQ(core.RegisterProfile(fileID, profileFolder, "Dusk"), 0);
    // Blanks are trimmed at the ends only, so the two between "Mono" and "cool" stay. The search
    // for an existing profile uses the trimmed name, which is why " Dusk " asks.
    const struct {
        QString typed;
        std::string name;
        bool asksToReplace;
    } cases[] = {
        {"  Mono cool  ", "Mono cool", false},
        {"Mono  cool", "Mono  cool", false},
        {"\u3000Mono cool\u00a0", "Mono cool", false},
        {" Dusk ", "Dusk", true},
        {"dusk  ", "dusk", true},
    };
    for (const auto& [typed, name, asksToReplace] : cases) {
        ProfileNameInputWindowController dialog("Title", "", profileFolder);
        dialog.showWindow();
        auto& field = child<QLineEdit>(dialog, "txtProfileName");
        field.insert(typed);
        EXPECT_EQ(field.text(), typed) << "trimmed while typing";

        // Also covers the names that raise no question, for which it returns an empty text.
        const QString question = pressAndAnswer(dialog, "btnOK");
        EXPECT_EQ(!question.isEmpty(), asksToReplace) << name;
        EXPECT_EQ(dialog.result(), int(ModalResult::OK)) << name;
        EXPECT_EQ(dialog.profileName(), name);
    }

    ProfileNameInputWindowController dialog("Title", "", profileFolder);
    dialog.showWindow();
    QTest::keyClicks(&child<QLineEdit>(dialog, "txtProfileName"), " . ");
    press(dialog, "btnOK");
    EXPECT_TRUE(dialog.isVisible()) << "a name of dots alone is no name";
}
