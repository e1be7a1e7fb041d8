/*
 * Runs Workspace against a desktop entry written for the purpose, and then in an environment where
 * nothing can be opened. The first test proves the launch by a file that the started program
 * creates, the second collects what reaches the failure handler.
 */
#include "Platform/Gui/Workspace.h"

#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Platform;

TEST(Workspace, FindsAnApplicationAndHandsItTheFileWithoutAShell)
{
    const std::filesystem::path data =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
    std::filesystem::create_directories(data / "applications");
    // The temporary streams close at the end of their statements, so both files are complete
    // before Workspace looks for applications.
    std::ofstream(data / "applications/toucher.desktop")
        << "[Desktop Entry]\nType=Application\nName=Toucher\nExec=touch %F\nMimeType=image/jpeg;\n";
    std::ofstream(data / "applications/mimeapps.list")
        << "[Added Associations]\nimage/jpeg=toucher.desktop;\n"
        << "[Default Applications]\nimage/jpeg=toucher.desktop\n";
    // The file does not exist yet, so touch creates it only if the name arrives unchanged. A shell
    // would act on the quotes, the semicolon and the $(false), and the E9 byte is not UTF-8.
    const std::string file = data / "$(false); 'caf\xE9'.jpg";

    Workspace& workspace = Workspace::shared();
    const std::optional<Application> toucher = workspace.defaultApplicationForFile(file);
    ASSERT_TRUE(toucher);
    EXPECT_EQ(toucher->identifier, "toucher");
    EXPECT_EQ(toucher->displayName, "Toucher");
    // Listed once, although its own entry, the added associations and the defaults all name it.
    EXPECT_EQ(std::ranges::count(workspace.applicationsForFile(file), *toucher), 1);
    EXPECT_EQ(std::ranges::count(workspace.applicationsForFile("a.tif"), *toucher), 0);

    ASSERT_TRUE(workspace.openFiles({file}, *toucher));
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(file); }));
    EXPECT_FALSE(workspace.openFiles({file}, Application()));
}

// With no file manager on the bus and no program to open addresses, the user must hear of it.
TEST(Workspace, AFolderOrAddressThatNothingOpensGoesToTheHandler)
{
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray path = qgetenv("PATH");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("PATH", "");
    std::vector<std::pair<OpenTarget, std::string>> failures;
    // The handler refers to a local vector, so it has to be removed before the test ends.
    Workspace::setOpenFailureHandler(
        [&](OpenTarget target, const std::string& what) { failures.emplace_back(target, what); });

    Workspace& workspace = Workspace::shared();
    workspace.openAddress("https://example.invalid/guide");
    workspace.showFolder("/tmp");
    workspace.revealFiles({"/tmp/a.jpg"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return failures.size() == 3; }));
    Workspace::setOpenFailureHandler({});
    // The tests after this one in the same process need both.
    qputenv("PATH", path);
    // A null value means the variable was not set, and then it must stay unset instead of becoming
    // empty.
    if (!bus.isNull())
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
    EXPECT_EQ(failures, (std::vector<std::pair<OpenTarget, std::string>>{
                            {OpenTarget::Address, "https://example.invalid/guide"},
                            {OpenTarget::Folder, "/tmp"},
                            {OpenTarget::Folder, "/tmp/"}}));
}
