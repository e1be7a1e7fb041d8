#include "support/Sandbox.h"
#include "support/TestCamera.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

/// What a program wrote on each stream. It runs in a folder of its own, so that any file that it made shows.
struct Answer {
    int status;
    std::string output;
    std::string errors;
};

// A program that took an option for a file could start and wait for the user.
constexpr int kLongestAnswerSeconds = 20;

// Where the documents send users: the programs of the build, without those of the tests.
const std::string kProgramsFolder = std::filesystem::path(QUILLON_PROGRAM).parent_path();

Answer run(const std::string& folder, const std::string& program, const std::string& arguments,
           const std::string& environment)
{
    const std::string errors = folder + "/../errors";
    const Testing::CommandResult result =
        Testing::runCommand("cd '" + folder + "' && QT_QPA_PLATFORM=offscreen " + environment + " timeout " +
                            std::to_string(kLongestAnswerSeconds) + " '" + kProgramsFolder + "/" + program +
                            "' " + arguments + " 2>'" + errors + "'");
    return {result.status, result.output, Testing::readFile(errors)};
}

// A word that starts with "-" is an option, unless it comes after "--": from there on every word is a name.
TEST(CommandLine, EveryProgramAnswersForHelpAndTakesNoOptionForAName)
{
    struct Case {
        const char* program;
        const char* arguments;
        int status;
        const char* said; // On standard output with 0, on standard error otherwise.
        const char* environment = "";
    };
    // Options are answered before Qt looks for a display, and Qt's own are taken with their values.
    constexpr const char* kNoDisplay = "QT_QPA_PLATFORM=xcb DISPLAY= WAYLAND_DISPLAY=";
    const Case cases[] = {
        {"quillon", "--help", 0, "^Usage: quillon \\[FILE...\\]"},
        {"quillon", "-h", 0, "^Usage: quillon"},
        {"quillon", "A.KDW -h", 0, "^Usage: quillon"},
        {"quillon", "--bogus", 2, "^quillon: unknown option --bogus\n\nUsage: quillon"},
        {"quillon", "-x.KDW", 2, "unknown option -x.KDW"},
        {"quillon", "--bogus", 2, "^quillon: unknown option --bogus\n\nUsage: quillon", kNoDisplay},
        {"quillon", "-style Fusion --reverse -qdebug -x.KDW", 2, "^quillon: unknown option -x.KDW\n",
         kNoDisplay},
        {"quillon", "--style=Fusion -platform", 2, "^quillon: -platform needs a value\n", kNoDisplay},
        {"quillon", "-h", 0, "^Usage: quillon", kNoDisplay},
        {"quillon", "-qwindowtitle -x.KDW A.KDW", 69, "^quillon: Quillon needs a graphical session",
         kNoDisplay},
        // After "--" every word is a name, for Qt as well: one that took "-platform offscreen" would start.
        {"quillon", "-- -x.KDW", 69, "^quillon: Quillon needs a graphical session", kNoDisplay},
        {"quillon", "-- --help", 69, "^quillon: Quillon needs a graphical session", kNoDisplay},
        {"quillon", "-- -platform offscreen", 69, "^quillon: Quillon needs a graphical session", kNoDisplay},
        {"quillon", "--bogus -- A.KDW", 2, "^quillon: unknown option --bogus\n"},
        {"quillon-camera", "--help", 0, "^Usage: quillon-camera.*ConvertImage"},
        {"quillon-camera", "-h", 0, "^Usage: quillon-camera"},
        {"quillon-camera", "fail -h", 0, "^Usage: quillon-camera"},
        {"quillon-camera", "fail Bogus 0x2004", 2, "Bogus is not one of the calls below.*ConvertImage"},
        {"quillon-camera", "fail convertimage 0x2004", 2, "convertimage is not one of the calls"},
        {"quillon-camera", "fail ../x 1", 2, "is not one of the calls"},
        {"quillon-camera", "--bogus", 2, "unknown option --bogus\n\nUsage: quillon-camera"},
        {"quillon-camera", "samples -q --size 150", 2, "unknown option -q"},
        {"quillon-camera", "wrap -x.jpg -y.KDW", 2, "unknown option -x.jpg"},
        {"quillon-camera", "plug --two", 2, "unknown option --two"},
        {"quillon-camera", "fail -- -x 1", 2, "^quillon-camera: -x is not one of the calls"},
        {"quillon-camera", "-- --help", 2, "^quillon-camera: unknown command --help"},
        {"quillon-camera", "--bogus -- plug", 2, "unknown option --bogus"},
        {"camlink-table", "--help", 0, "^Usage: camlink-table FILE"},
        {"camlink-table", "-h", 0, "^Usage: camlink-table FILE"},
        {"camlink-table", "-o T.DAT", 2, "unknown option -o\n\nUsage: camlink-table"},
        {"camlink-table", "T.DAT MODEL -m", 2, "unknown option -m"},
        {"camlink-table", "T.DAT MODEL", 2, "the module is missing"},
        {"camlink-table", "", 2, "the file is missing\n\nUsage: camlink-table"},
        {"camlink-table", "T.DAT -- -m", 2, "the module is missing"},
        {"camlink_host", "--help", 0, "^Usage: camlink_host PATH.*\n  -- +End the options"},
        {"camlink_host", "A.so -h", 0, "^Usage: camlink_host"},
        {"camlink_host", "--bogus A.so A.KDW", 2,
         "^camlink_host: unknown option --bogus\n\nUsage: camlink_host"},
        {"camlink_host", "A.so -x.KDW", 2, "unknown option -x.KDW"},
        {"camlink_host", "A.so", 2, "^Usage: camlink_host"},
        {"camlink_host", "-- -h", 2, "^Usage: camlink_host"},
        // It goes on to read the RAW file, which it takes for a name.
        {"camlink_host", "-- -x.so -y.KDW", 1, "^-y\\.KDW: No such file or directory\n"},
    };
    const std::string folder = Testing::makeFolder();
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.environment) + " " + each.program + " " + each.arguments);
        const Answer answer = run(folder, each.program, each.arguments, each.environment);
        EXPECT_EQ(answer.status, each.status);
        EXPECT_THAT(each.status == 0 ? answer.output : answer.errors, testing::ContainsRegex(each.said));
        EXPECT_EQ(each.status == 0 ? answer.errors : answer.output, "");
        EXPECT_TRUE(std::filesystem::is_empty(folder));
    }
    // A refused order leaves nothing behind for a call to find. Status would not show one whose name is no
    // call's, so the folder of orders is what tells.
    std::error_code none;
    for (const auto& order : std::filesystem::directory_iterator(Testing::cameraFolder() + "/calls", none))
        ADD_FAILURE() << "the refused orders left " << order.path().filename();
}

} // namespace
