/*
 * Checks how the folders are derived from the XDG variables, the user-dirs.dirs file and the home,
 * by changing the environment and asking again.
 */
#include "Platform/Folders.h"

#include "support/Sandbox.h"

#include <gtest/gtest.h>

TEST(Folders, FollowXdgAndFallBackToTheHome)
{
    const std::string home = Testing::home();
    const std::string dataHome = Platform::applicationSupportFolder();
    setenv("XDG_DATA_HOME", "/data/", 1);
    EXPECT_EQ(Platform::settingsFolder(), "/data/com.kestravo.quillon/Quillon");
    // The XDG rules ignore a relative path, so the default below the home applies.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(Platform::applicationSupportFolder(), home + "/.local/share");
    // Puts the earlier data folder back for whatever runs later in this process.
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);

    const std::string configuration = Testing::makeFolder("configuration");
    setenv("XDG_CONFIG_HOME", configuration.c_str(), 1);
    EXPECT_EQ(Platform::desktopFolder(), home + "/Desktop");
    // The reader has to skip the commented line, expand $HOME, unescape the quotes, drop a
    // trailing slash and accept a last line without a newline.
    Testing::writeFile(configuration + "/user-dirs.dirs", "# XDG_DESKTOP_DIR=\"/comment\"\n"
                                                          "XDG_DESKTOP_DIR=\"$HOME/Mon \\\"bureau\\\"\"\n"
                                                          "XDG_PICTURES_DIR=\"/media/photos/\"");
    EXPECT_EQ(Platform::desktopFolder(), home + "/Mon \"bureau\"");
    EXPECT_EQ(Platform::picturesFolder(), "/media/photos");
}

TEST(Folders, ExpandsOnlyTheUsersOwnTilde)
{
    EXPECT_EQ(Platform::expandTilde("~"), Testing::home());
    EXPECT_EQ(Platform::expandTilde("~/Pictures"), Testing::home() + "/Pictures");
    EXPECT_EQ(Platform::expandTilde("~other/a"), "~other/a");
    EXPECT_EQ(Platform::expandTilde("/a/~/b"), "/a/~/b");
}

TEST(Folders, FindsTheExecutable)
{
    EXPECT_TRUE(std::filesystem::exists(Platform::executableFolder() + "/platform_tests"));
}
